#!/usr/bin/env bash
# Load test of quillaby-server on loopback, bounded in time, with Redis beside it for scale:
#   leaderboard reads  (wrk, "xzphb")        against redis-benchmark ZREVRANGE 0 99
#   durable best-score writes (wrk, "scsj")  against redis-benchmark ZADD with appendfsync always
# Usage: bench/server_load/run.sh [--threads N] [BUILD_DIR] [SECONDS] [CONNECTIONS]
#   (needs wrk, redis-server, redis-benchmark; --threads: the server's network threads, default 2)
set -euo pipefail
threads=2
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --threads) threads="$2"; shift 2 ;;
    --threads=*) threads="${1#*=}"; shift ;;
    *) args+=("$1"); shift ;;
  esac
done
build="${args[0]:-build}"
secs="${args[1]:-10}"
conns="${args[2]:-8}"  # connections of each load generator
here="$(cd "$(dirname "$0")" && pwd)"
server="$build/quillaby-server"
for tool in wrk redis-server redis-benchmark python3; do
  command -v "$tool" >/dev/null || { echo "server_load: $tool is missing (apt-get install wrk redis-server redis-tools)" >&2; exit 2; }
done
[ -x "$server" ] || { echo "server_load: no $server (build first)" >&2; exit 2; }

work="$(mktemp -d)"
port=18765
rport=16379
pids=()
cleanup() { for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

"$server" --listen "127.0.0.1:$port" --db "sqlite:$work/load.db" --threads "$threads" --rate 0 --log-file /dev/null &
pids+=($!)
for _ in $(seq 50); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done

# 1000 players with a score each, their keys written for the write script.
python3 "$here/seed.py" "http://127.0.0.1:$port/tesselar/php_sql.php" 1000 "$work/players.lua"

url="http://127.0.0.1:$port/tesselar/php_sql.php"
echo "== leaderboard reads (xzphb), $threads server threads, $conns connections, ${secs}s"
wrk -t2 -c"$conns" -d"${secs}s" --latency -s "$here/read.lua" "$url" | tee "$work/read.txt"
echo "== durable best-score writes (scsj), $threads server threads, $conns connections, ${secs}s"
PLAYERS="$work/players.lua" wrk -t2 -c"$conns" -d"${secs}s" --latency -s "$here/write.lua" "$url" | tee "$work/write.txt"

redis-server --port "$rport" --dir "$work" --appendonly yes --appendfsync always --save "" --daemonize no >/dev/null &
pids+=($!)
for _ in $(seq 50); do redis-cli -p "$rport" ping >/dev/null 2>&1 && break; sleep 0.1; done
for i in $(seq 1000); do echo "ZADD board $((RANDOM * 7)) $((100000 + i))"; done | redis-cli -p "$rport" >/dev/null
echo "== redis ZREVRANGE 0 99 (1000 members) and ZADD (appendfsync always)"
redis-benchmark -p "$rport" -c "$conns" -n 200000 --csv ZREVRANGE board 0 99 WITHSCORES | tee "$work/rread.txt"
redis-benchmark -p "$rport" -c "$conns" -n 50000 -r 1000 --csv ZADD board __rand_int__ __rand_int__ | tee "$work/rwrite.txt"

rps() { awk '/Requests\/sec/ {print $2}' "$1"; }
rrps() { awk -F, 'NR > 1 {gsub(/"/, "", $2); print $2}' "$1" | tail -1; }
p99() { awk '/^ +99%/ {print $2}' "$1"; }
read_rps=$(rps "$work/read.txt"); write_rps=$(rps "$work/write.txt")
rread=$(rrps "$work/rread.txt"); rwrite=$(rrps "$work/rwrite.txt")
echo
echo "summary: reads ${read_rps}/s (p99 $(p99 "$work/read.txt")), writes ${write_rps}/s (p99 $(p99 "$work/write.txt"))"
echo "summary: redis ZREVRANGE ${rread}/s, ZADD ${rwrite}/s"
awk -v a="$read_rps" -v b="$rread" -v c="$write_rps" -v d="$rwrite" \
  'BEGIN {printf "summary: ratio to redis: reads %.2f, writes %.2f\n", a / b, c / d}'
