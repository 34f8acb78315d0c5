#!/usr/bin/env bash
# Opens the game in a window; on a machine without a display says so and points to the driver.
set -euo pipefail
bin="$1"; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: run headless instead, e.g. '$bin --headless --drive' (see README, 'Driving the game')." >&2
  exit 1
fi
exec "$bin" "$@"
