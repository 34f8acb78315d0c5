"""Creates players on the server under load test; writes their ids and keys as a Lua table."""
import sys
import urllib.parse
import urllib.request

url, count, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
rows = []
for i in range(count):
    pid = 100001 + i
    form = {"cz": "xjsj", "id": pid, "fs": 0, "sj": 0, "kpggcs": 0, "cpggcs": 0, "jlggcs": 0, "dbggcs": 0}
    with urllib.request.urlopen(url, urllib.parse.urlencode(form).encode()) as r:
        key = r.read().decode().strip()
    score = {"cz": "scsj", "id": pid, "fs": 1 + i % 5000, "sj": 30, "key": key}
    urllib.request.urlopen(url, urllib.parse.urlencode(score).encode()).read()
    rows.append('{id=%d, key="%s"}' % (pid, key))
with open(out, "w") as f:
    f.write("return {" + ",".join(rows) + "}\n")
