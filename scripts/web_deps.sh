#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_ttf, SDL2_image, SDL2_mixer, FreeType) with
# emscripten from Debian's source packages, into one install prefix:
#   scripts/web_deps.sh [PREFIX]        (default: build-web/deps in the repository)
# Emscripten's own SDL ports download their sources at build time, which our machines cannot do;
# Debian's archive is reachable, so the sources come from there through a private apt
# configuration (the machine's /etc/apt is left as it is).
# The result is cached: when PREFIX holds a build of the same source versions, by the same script
# and cmake/web files and the same emscripten, the script returns at once. A failed run leaves no
# stamp, so the next run builds again.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
prefix=${1:-$repo/build-web/deps}
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
marker="$prefix/.web-deps-prefix"
work="$prefix.work"
stamp="$prefix/web-deps.stamp"

say() { echo "web_deps: $*"; }
die() { echo "web_deps: FAILED: $*" >&2; exit 1; }

# Two builds at once (make web beside another make web) would clear each other's prefix.
exec 9>"$prefix.lock"
flock 9 || die "lock $prefix.lock"

# The source versions this script was made with (Debian 12). If the archive no longer has one
# (a point release replaced it), the archive's current version is built instead, with a warning.
pinned=(
  freetype=2.12.1+dfsg-5+deb12u4
  libsdl2=2.26.5+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-image=2.6.3+dfsg-1
  libsdl2-mixer=2.6.2+dfsg-2
)

# Debian packages the build itself needs; installed the way scripts/setup.sh installs packages.
tools=(emscripten node-acorn cmake ninja-build dpkg-dev xz-utils)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || die "installing tools: need root or sudo for ${missing[*]}"
    sudo_cmd=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq || die "installing tools: apt-get update"
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    die "installing tools: apt-get install ${missing[*]}"
fi

emcc_version=$(emcc --version 2>/dev/null | head -n1) || die "emcc does not run"
want=$(
  printf 'script %s\n' "$(cat "${BASH_SOURCE[0]}" "$repo"/cmake/web/* | sha256sum | cut -d' ' -f1)"
  printf 'emcc %s\n' "$emcc_version"
  printf 'pinned %s\n' "${pinned[@]}"
)
if [ -f "$stamp" ] && [ "$(sed -n '/^built /!p' "$stamp")" = "$want" ]; then
  say "up to date in $prefix ($(grep '^built ' "$stamp" | cut -d' ' -f2 | paste -sd' '))"
  exit 0
fi

# emcc -O2 runs its JavaScript optimizer under node, which must find Debian's acorn.
acorn=$(dpkg -L node-acorn | grep '/acorn/package.json$' | head -n1)
[ -n "$acorn" ] || die "node-acorn: no acorn/package.json in the package"
node_path=$(dirname "$(dirname "$acorn")")
export NODE_PATH="$node_path"

# A rebuild starts from an empty prefix; only a folder this script made is ever cleared.
if [ -n "$(ls -A "$prefix")" ] && [ ! -f "$marker" ]; then
  die "prefix $prefix is not empty and was not made by this script"
fi
say "building into $prefix (work dir $work)"
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src" "$prefix"
touch "$marker"

# A private apt configuration with only deb-src entries for this Debian release.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || die "apt: no VERSION_CODENAME in /etc/os-release"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
{
  echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian $codename main"
  echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian $codename-updates main"
  echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian-security $codename-security main"
} >"$work/apt/sources.list"
apt_opts=(
  -o "Dir::Etc::sourcelist=$work/apt/sources.list" -o "Dir::Etc::sourceparts=-"
  -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
  -o "APT::Sandbox::User=$(id -un)"
)
say "apt: reading the source index of $codename"
apt-get "${apt_opts[@]}" -qq update || die "apt: update of the private source index"

built=()
for pv in "${pinned[@]}"; do
  pkg=${pv%%=*}
  say "fetch $pv"
  if ! (cd "$work/src" && apt-get "${apt_opts[@]}" -qq source "$pv" >"$work/$pkg-fetch.log" 2>&1); then
    say "WARNING: $pv is not in the archive, fetching its current version"
    (cd "$work/src" && apt-get "${apt_opts[@]}" -qq source "$pkg" >"$work/$pkg-fetch.log" 2>&1) ||
      die "fetch $pkg (see $work/$pkg-fetch.log)"
  fi
  dscs=("$work/src/${pkg}_"*.dsc)
  version=$(sed -n 's/^Version: //p' "${dscs[0]}")
  built+=("$pkg=$version")
done

src_dir() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

# One package: configure with emcmake, build, install into the prefix.
build() {
  local pkg=$1 src
  shift
  src=$(src_dir "$pkg")
  [ -n "$src" ] || die "build $pkg: no unpacked source"
  say "build $pkg"
  local log="$work/$pkg.log" t0=$SECONDS
  {
    emcmake cmake -S "$src" -B "$work/build/$pkg" -G Ninja \
      -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_C_FLAGS="-fwasm-exceptions" -DCMAKE_CXX_FLAGS="-fwasm-exceptions" \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" &&
      cmake --build "$work/build/$pkg" -j "$(nproc)" &&
      cmake --install "$work/build/$pkg"
  } >"$log" 2>&1 || {
    tail -n 30 "$log" >&2
    die "build $pkg (log: $log)"
  }
  say "built $pkg in $((SECONDS - t0)) s"
}

build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# PNG and JPEG through the bundled stb_image (PNG saving through the bundled miniz); the formats
# the game never loads are left out to keep the download small.
build libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_BMP=ON \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
# WAVE and Ogg Vorbis (the bundled stb_vorbis) are what the game plays.
build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF

# The game's web CMake includes PREFIX/web-flags.cmake; it and the files it reads are copied here
# so that the prefix stands on its own.
cp "$repo"/cmake/web/* "$prefix/"
printf 'set(QUILLABY_WEB_NODE_PATH "%s")\ninclude("${CMAKE_CURRENT_LIST_DIR}/web-deps.cmake")\n' \
  "$node_path" >"$prefix/web-flags.cmake"

{
  echo "$want"
  printf 'built %s\n' "${built[@]}"
} >"$stamp"
rm -rf "$work/build" "$work/src" "$work/apt"
say "done: ${built[*]}"
