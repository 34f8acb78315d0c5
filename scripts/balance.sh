#!/usr/bin/env bash
# The balance sweep: the bot plays every shipped level (0-199, 20 games each, greedy and random),
# gives the levels no strategy won a second, larger budget (200 games of greedy), sweeps every 50th
# level from 200 to 5000, plays endless games, and draws the charts and the summary into
# docs/balance/ (the committed record of the last sweep).
#   scripts/balance.sh [BUILD_DIR]   (default: build; the bot must be built: cmake --build build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bot="$build/bot"
[ -x "$bot" ] || { echo "balance: no $bot (build first)" >&2; exit 1; }
python=/usr/bin/python3
[ -x "$python" ] || python=python3
out=docs/balance
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bot" levels --from 0 --to 199 --games 20 --strategy greedy,random --out "$work/near"
# Levels neither strategy won: a budget of 200 greedy games each.
unwon=$("$python" - "$work/near" <<'PY'
import csv, sys
won = {}
for s in ("greedy", "random"):
    for row in csv.DictReader(open(f"{sys.argv[1]}/levels-{s}.csv")):
        won[row["level"]] = won.get(row["level"], 0) + int(row["wins"])
print(",".join(l for l, w in sorted(won.items(), key=lambda x: int(x[0])) if w == 0))
PY
)
mkdir -p "$work/retry"
if [ -n "$unwon" ]; then
  echo "balance: levels not won in 20 games: $unwon; 200 more games each" >&2
  "$bot" levels --levels "$unwon" --games 200 --strategy greedy --out "$work/retry"
fi
"$bot" levels --from 200 --to 5000 --every 50 --games 20 --strategy greedy,random --out "$work/far"
# Endless games of the greedy bot last until the time-out: 10 minutes of play is the measure.
"$bot" endless --games 40 --max-seconds 600 --strategy greedy,random --out "$work/endless"

mkdir -p "$out/data"
"$python" "$build/balance.py" --out "$out" "$work/near" "$work/retry" "$work/far" "$work/endless"
# The tables behind the charts, for whoever wants to look closer (the per-game files stay out).
for d in near retry far endless; do
  for f in "$work/$d"/levels-*.csv "$work/$d"/endless-*.csv "$work/$d"/run-*.json; do
    [ -e "$f" ] && cp "$f" "$out/data/$d-$(basename "$f")"
  done
done
# How the sweep was played, from the runs' own records.
"$python" - "$work" >>"$out/summary.md" <<'PY'
import glob, json, os, sys
runs = []
for f in sorted(glob.glob(f"{sys.argv[1]}/*/run-*.json")):
    r = json.load(open(f))
    runs.append((os.path.basename(os.path.dirname(f)), r))
print("\n## How this sweep was played\n")
print("The bot's player ([bots/README.md](../../bots/README.md)): agreement and tutorial done, five wins")
print("counted (merge results may carry every mark, bombs included, from level 40 on), 2 push-ups and")
print("2 merge props at each start, no revives. A level game that goes on for 300 s of play is a")
print("time-out, an endless game ends at 600 s. Seeds: base 1; the same command plays the same games")
print("again, and `--keep-replays` writes each one's replay file.\n")
print("| run | strategy | games | jobs | wall seconds | games per second |")
print("|---|---|---|---|---|---|")
for name, r in runs:
    print(f"| {name} | {r['strategy']} | {r['games']} | {r['jobs']} | {r['seconds']:.1f} | {r['games_per_second']:.1f} |")
PY
echo "balance: charts and summary in $out/" >&2
