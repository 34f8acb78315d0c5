#!/usr/bin/env bash
# Times the bot's full sweep of the shipped levels: levels 0-199, 20 games each, the greedy
# strategy, on every core (goal: under a minute). Prints the wall time and the games per second.
#   bench/bot_sweep.sh [BUILD_DIR]   (default: build)
set -euo pipefail
build=${1:-build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
start=$(date +%s.%N)
"$build/bot" levels --from 0 --to 199 --games 20 --strategy greedy --out "$out" >/dev/null
end=$(date +%s.%N)
python3 - "$start" "$end" "$out/run-levels-greedy.json" <<'PY'
import json, sys
start, end, run = float(sys.argv[1]), float(sys.argv[2]), json.load(open(sys.argv[3]))
print(f"sweep of levels 0-199, 20 games each: {end - start:.1f} s wall on {run['jobs']} jobs, "
      f"{run['games_per_second']:.1f} games/s, {run['errors']} errors")
PY
