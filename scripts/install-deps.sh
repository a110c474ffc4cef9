#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the client needs.
# Idempotent: packages already present are not fetched again. Needs root (or sudo).
set -euo pipefail

PACKAGES=(
  # tool chain
  build-essential cmake ninja-build ccache pkg-config git clang clang-format python3
  # the linker the build prefers (CMakeLists.txt, KES_USE_LLD)
  lld
  # window, input, sound (Xlib and its XTest extension move the pointer and press keys in the
  # end-to-end runs)
  libsdl2-dev libsdl2-mixer-dev libx11-dev libxtst-dev
  # video
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
  # 3D device (OpenGL through SDL; Mesa's software rasteriser under Xvfb for headless runs)
  libgl-dev libgl1-mesa-dri xvfb xauth
  # text drawing and code pages
  libfreetype-dev libfontconfig-dev fonts-nanum fonts-dejavu-core
  # data formats and services (lua5.1 brings luac5.1, which compiles the demo's data scripts)
  liblua5.1-0-dev lua5.1 libjsoncpp-dev libpng-dev zlib1g-dev libjpeg62-turbo-dev libdeflate-dev
  libcurl4-openssl-dev
  # skin archives
  libzip-dev
  # tests and benchmarks (ffmpeg makes the compressed test sounds at build time)
  googletest libgtest-dev libgmock-dev libbenchmark-dev ffmpeg
  # locales with a decimal comma (files written at exit must not follow the process locale)
  locales-all
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
