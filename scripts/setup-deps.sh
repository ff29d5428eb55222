#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need.
# Does nothing (in about a second) when everything is already there.
# `setup-deps.sh fuzz` adds what the fuzz build needs (clang and its libFuzzer runtime).
# `setup-deps.sh web` adds what the browser build needs: emscripten, the tools that fetch and
# build the libraries' Debian sources (scripts/build-web-deps.sh), the picture and font
# packers, and Chromium with Node for the browser test.
# `setup-deps.sh checks` adds clang-format and clang-tidy (`make format`, `make tidy`).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev libdeflate-dev
  libbox2d-dev libopenal-dev libsndfile1-dev libsqlite3-dev
  libcurl4-openssl-dev nlohmann-json3-dev libfontconfig-dev
  fonts-noto-cjk
  xvfb xauth openbox xdotool x11-utils xclip
  libgtest-dev libgmock-dev libbenchmark-dev
  openssl xdg-user-dirs sqlite3
  desktop-file-utils appstream man-db
)
[ "${1:-}" = fuzz ] && packages+=(clang libclang-rt-14-dev)
[ "${1:-}" = web ] && packages+=(emscripten dpkg-dev tcl webp fonttools python3-cairo
  libwebp-dev libogg-dev libvorbis-dev libflac-dev libopus-dev chromium)
[ "${1:-}" = checks ] && packages+=(clang-format clang-tidy)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup-deps: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
