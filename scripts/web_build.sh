#!/usr/bin/env bash
# The game for the browser: the dependencies (scripts/web_deps.sh, cached), the native build's
# staged resources, then the emscripten build of web/ into build-web/game/www: index.html,
# quillaby.js, quillaby.wasm, quillaby.data and their .gz twins, ready for
# `quillaby-server --web build-web/game/www`.
#   scripts/web_build.sh [NATIVE_BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build}
web=build-web
jobs=$(nproc)

scripts/web_deps.sh "$web/deps"
# The resources as the native build stages them (index, font, every file).
[ -f "$native/CMakeCache.txt" ] || cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$native" -j "$jobs" --target stage_resources
# The page's resources: the staged ones, with the CJK font cut down to the characters the game
# shows (5 MB → about 130 KB; web/subset_font.py, Debian's python3-fonttools).
rm -rf "$web/resources"
cp -r "$native/resources" "$web/resources"
font=fonts/wqy-microhei.ttc
/usr/bin/python3 web/subset_font.py . "$native/resources/$font" "$web/resources/$font"
# json is header-only: the web build takes Debian's copy, alone, beside the dependencies.
mkdir -p "$web/deps/include"
[ -d "$web/deps/include/nlohmann" ] || cp -r /usr/include/nlohmann "$web/deps/include/"

# The configure preset of web/ (CMakePresets.json): emscripten's toolchain, build-web/deps and
# build-web/resources.
(cd web && cmake --preset web >/dev/null)
cmake --build "$web/game" -j "$jobs"
# The browser test's driver (puppeteer-core, pinned by tests/web/package-lock.json).
npm ci --prefix tests/web --no-audit --no-fund >/dev/null
ls -l "$web/game/www" >&2
