#!/usr/bin/env bash
# Format check run by CI: every tracked *.cpp / *.h must already be as clang-format (with the
# project's .clang-format) would write it. Prints each file that drifts, one per line, and exits 1
# when any does; `make format` rewrites them. CLANG_FORMAT picks another binary (the layout differs
# a little between clang-format versions; CI uses Debian's `clang-format` package).
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format="${CLANG_FORMAT:-clang-format}"
command -v "$clang_format" >/dev/null ||
  { echo "check_format: '$clang_format' not found (scripts/setup.sh installs it)" >&2; exit 2; }

drifting=0
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue  # tracked but deleted in the work tree
  if ! out=$("$clang_format" --dry-run --Werror --style=file "$file" 2>&1); then
    if [[ "$out" == *"[-Wclang-format-violations]"* ]]; then
      echo "$file"
      drifting=$((drifting + 1))
    else
      # Not a layout difference: clang-format itself failed (unreadable file, bad .clang-format).
      echo "check_format: clang-format failed on $file:" >&2
      echo "$out" >&2
      exit 2
    fi
  fi
done < <(git ls-files -z -- '*.cpp' '*.h')

if [ "$drifting" -ne 0 ]; then
  echo "check_format: $drifting file(s) differ from clang-format's layout; run 'make format'" >&2
  exit 1
fi
