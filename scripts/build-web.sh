#!/usr/bin/env bash
# Builds the browser version into DIR/site (default build-web/site): the libraries once
# (scripts/build-web-deps.sh), then the game with emscripten.
#   scripts/build-web.sh [DIR] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-web}"
jobs="${2:-$(nproc)}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}" # emcc's optimizer needs Debian's acorn
deps="$(JOBS="$jobs" scripts/build-web-deps.sh)"
emcmake cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOILPOOL_WEB_DEPS="$deps" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch" >/dev/null
cmake --build "$dir" -j "$jobs"
