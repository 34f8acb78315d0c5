#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build side by side for the same time, each from its committed
# seeds plus what earlier runs of this build found (kept in BUILD/fuzz-work/<name>/corpus), and
# prints the executions of each. Exits non-zero when any target found a crash, a hang, a
# sanitizer report or a broken property; its input is then in BUILD/fuzz-work/<name>/findings/.
#   fuzz/run.sh BUILD [SECONDS] [TARGET…]
set -uo pipefail

build=${1:?usage: fuzz/run.sh BUILD [SECONDS] [TARGET...]}
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
here=$(cd "$(dirname "$0")" && pwd)

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$build"/fuzz/fuzz_*; do targets+=("${exe##*/fuzz_}"); done
fi

pids=()
for name in "${targets[@]}"; do
  exe=$build/fuzz/fuzz_$name
  [ -x "$exe" ] || { echo "fuzz: no target $exe" >&2; exit 2; }
  work=$build/fuzz-work/$name
  mkdir -p "$work/corpus" "$work/findings"
  dict=()
  [ -f "$here/dict/$name.dict" ] && dict=(-dict="$here/dict/$name.dict")
  # -timeout: an input that runs 10 s is a hang; -max_len: room for a whole save file.
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "${dict[@]}" "$work/corpus" "$here/corpus/$name" >"$work/log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  name=${targets[$i]}
  work=$build/fuzz-work/$name
  if wait "${pids[$i]}"; then status=clean; else status="FOUND SOMETHING (see $work/log)"; failed=1; fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1)
  printf '%-16s %12s executions in %s s  %s\n' "$name" "${execs:-?}" "$seconds" "$status"
done
exit $failed
