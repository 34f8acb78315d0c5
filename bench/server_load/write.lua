-- Best-score uploads, each one higher than the last for its player, so every one is a real write.
local players = dofile(os.getenv("PLAYERS"))
local n = 0
local thread_no = 0
function setup(thread)
  thread:set("offset", thread_no)
  thread_no = thread_no + 1
end
function request()
  n = n + 1
  local p = players[(n * 2 + offset) % #players + 1]
  local body = string.format("cz=scsj&id=%d&fs=%d&sj=60&key=%s", p.id, 1000 + n, p.key)
  return wrk.format("POST", nil, {["Content-Type"] = "application/x-www-form-urlencoded"}, body)
end
