#!/usr/bin/env bash
# Opens the game in a window; on a machine without a display says so and points to the driver.
# A local score server (SQLite in the game's data folder) runs on loopback for as long as the
# game does, so the leaderboard works with no other setup; one already listening is used as it is.
set -euo pipefail
bin="$1"; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: run headless instead, e.g. '$bin --headless --drive' (see README, 'Driving the game')." >&2
  exit 1
fi
server="$(dirname "$bin")/quillaby-server"
listen="127.0.0.1:8765"
data="${XDG_DATA_HOME:-$HOME/.local/share}/quillaby/quillaby"
if [ -x "$server" ] && ! (exec 3<>"/dev/tcp/${listen%:*}/${listen#*:}") 2>/dev/null; then
  mkdir -p "$data"
  "$server" --listen "$listen" --db "sqlite:$data/server.db" 2>>"$data/server.log" &
  server_pid=$!
  trap 'kill -TERM "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null || true' EXIT
fi
"$bin" "$@"
