#!/usr/bin/env bash
# Builds the libraries the browser build links against, for WebAssembly, from Debian's own source
# packages: the versions the desktop build uses, nothing fetched from anywhere else.
#
#   scripts/build-web-deps.sh     builds them if needed, then prints the prefix (include/, lib/)
#
# The result lives outside the clone, in OILPOOL_WEB_CACHE (default ~/.cache/oilpool-web), in a
# folder named after the source versions, emscripten's version and this script, so it is built
# once per machine and reused by every later build and CI run. apt-get source runs with an apt
# configuration of our own inside that folder, which leaves the system's sources and lists alone.
# The build runs on JOBS cores (default: all).
set -euo pipefail

cache_root="${OILPOOL_WEB_CACHE:-$HOME/.cache/oilpool-web}"
jobs="${JOBS:-$(nproc)}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}" # emcc's optimizer needs Debian's acorn

# The binary packages whose source versions we build, in build order.
dev_packages=(zlib1g-dev libpng-dev libwebp-dev libfreetype-dev libsdl2-dev libsdl2-ttf-dev
  libsdl2-image-dev libbox2d-dev libsqlite3-dev libogg-dev libvorbis-dev libflac-dev libopus-dev
  libsndfile1-dev)

pinned=() # source=version, as installed
for p in "${dev_packages[@]}"; do
  line="$(dpkg-query -W -f '${source:Package}=${source:Version}' "$p" 2>/dev/null)" || {
    echo "build-web-deps: $p is not installed (run scripts/setup-deps.sh web)" >&2
    exit 1
  }
  pinned+=("$line")
done
key="$({ printf '%s\n' "${pinned[@]}"; emcc --version | head -1; cat "$0"; } | sha256sum | cut -c1-16)"
prefix="$cache_root/$key"
if [ -f "$prefix/done" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache_root"
log="$cache_root/$key.log"
: >"$log"
trap 'echo "build-web-deps: failed; the last lines of $log:" >&2; tail -20 "$log" >&2' ERR
echo "build-web-deps: building the web libraries once, into $prefix (log: $log)" >&2
rm -rf "$prefix"
work="$prefix/work"
mkdir -p "$work"/{apt/lists/partial,apt/archives/partial,apt/sources.list.d,src,build}

# Our own apt configuration: Debian's source lists, with every state file kept in the cache.
codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
cat >"$work/apt/sources.list" <<EOF
deb-src http://deb.debian.org/debian $codename main
deb-src http://deb.debian.org/debian $codename-updates main
deb-src http://deb.debian.org/debian-security $codename-security main
EOF
apt_opts=(-o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/sources.list.d" -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt" -o "Dir::Cache::archives=$work/apt/archives"
  -o "Debug::NoLocking=1")
apt-get "${apt_opts[@]}" update -qq >>"$log" 2>&1

# The installed version where the archive still has it, else the archive's update of it (a
# point release moves the archive on before every machine has upgraded).
for entry in "${pinned[@]}"; do
  name="${entry%%=*}"
  if ! (cd "$work/src" && apt-get "${apt_opts[@]}" source -qq "$entry" >>"$log" 2>&1); then
    echo "build-web-deps: $entry has left the archive; taking its current update" >>"$log"
    (cd "$work/src" && apt-get "${apt_opts[@]}" source -qq "$name" >>"$log" 2>&1)
  fi
  dsc="$(ls "$work/src/${name}_"*.dsc | tail -1)"
  version="$(sed -n 's/^Version: //p' "$dsc")"
  upstream="${version#*:}"
  echo "$name=$version" >>"$prefix/versions"
  mv "$work/src/$name-${upstream%-*}" "$work/src/$name"
done

# Configure checks that run a test program run it in Node. emcmake's default flag for that is
# one today's Node refuses, and Node's own fetch would take the module's file name for an
# address.
emulator="$(command -v node);--no-experimental-fetch"

cmake_lib() { # cmake_lib <source package> [cmake options...]
  local name="$1"
  shift
  echo "build-web-deps: $name" >&2
  emcmake cmake -S "$work/src/$name" -B "$work/build/$name" -G Ninja \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF \
    -DCMAKE_POLICY_DEFAULT_CMP0074=NEW "$@" >>"$log" 2>&1
  cmake --build "$work/build/$name" -j "$jobs" >>"$log" 2>&1
  cmake --install "$work/build/$name" >>"$log" 2>&1
}

# zlib's own configure script, which builds only the static library asked for.
echo "build-web-deps: zlib" >&2
(cd "$work/src/zlib" && emconfigure ./configure --static --prefix="$prefix" &&
  emmake make -j "$jobs" libz.a && emmake make install) >>"$log" 2>&1
cmake_lib libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
  -DZLIB_ROOT="$prefix"
cmake_lib libwebp -DWEBP_USE_THREAD=OFF -DWEBP_ENABLE_SIMD=OFF -DWEBP_BUILD_ANIM_UTILS=OFF \
  -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF \
  -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF \
  -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF
# The game's font is plain OpenType: only zlib (for compressed fonts, shared with libpng).
cmake_lib freetype -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake_lib libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SVG=OFF
cmake_lib box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# SQLite's tree makes its one-file amalgamation with native tools (tclsh), then emcc compiles it.
echo "build-web-deps: sqlite3" >&2
mkdir -p "$work/build/sqlite3"
(cd "$work/build/sqlite3" && "$work/src/sqlite3/configure" --disable-tcl &&
  make sqlite3.c sqlite3.h &&
  emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -c sqlite3.c -o sqlite3.o &&
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$prefix/include/") >>"$log" 2>&1

cmake_lib libogg -DINSTALL_DOCS=OFF
cmake_lib libvorbis
cmake_lib flac -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOCS=OFF \
  -DINSTALL_MANPAGES=OFF -DWITH_STACK_PROTECTOR=OFF
# Opus 1.3.1's release left out a file its CMakeLists includes, which only sets the default
# build type: an empty one stands in (the type is given here).
touch "$work/src/opus/opus_buildtype.cmake"
cmake_lib opus -DOPUS_STACK_PROTECTOR=OFF
cmake_lib libsndfile -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DENABLE_MPEG=OFF \
  -DENABLE_CPACK=OFF -DBUILD_REGTEST=OFF -DINSTALL_MANPAGES=OFF

# Only the installed libraries are kept; the sources and build trees are large.
rm -rf "$work"
touch "$prefix/done"
echo "$prefix"
