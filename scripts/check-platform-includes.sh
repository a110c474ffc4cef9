#!/usr/bin/env bash
# Only src/platform may include the headers of the platform libraries (SDL, OpenGL, FreeType,
# fontconfig, iconv, FFmpeg, X11, libzip, libcurl, sockets) and of the operating system's own interfaces (POSIX
# files, processes, memory maps, folders). Fails and lists the offending lines otherwise. Tests may
# use the operating system's interfaces to drive the client (child processes, signals, file modes).
# Usage: scripts/check-platform-includes.sh [ROOT]  (ROOT defaults to this repository)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]'
libraries='(curl/[^>"]*|SDL[^>"]*|SDL2/[^>"]*|GL/[^>"]*|GLES[^>"]*|EGL/[^>"]*|ft2build\.h|freetype/[^>"]*|fontconfig/[^>"]*|X11/[^>"]*|iconv\.h|zip\.h|zipconf\.h|libav[a-z]*/[^>"]*|libsw[a-z]*/[^>"]*|sys/socket\.h|netinet/[^>"]*|arpa/inet\.h|netdb\.h|sys/un\.h)'
posix='(fcntl\.h|unistd\.h|strings\.h|dirent\.h|dlfcn\.h|poll\.h|pthread\.h|signal\.h|spawn\.h|termios\.h|sys/[^>"]*)'
sources=(--include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc')
hits=$( (grep -rnE "${sources[@]}" "$include$libraries[>\"]" src tests tools bench 2>/dev/null || true
  grep -rnE "${sources[@]}" "$include$posix[>\"]" src tools bench 2>/dev/null || true) | grep -v '^src/platform/' || true)
if [ -n "$hits" ]; then
  echo "Platform headers included outside src/platform/:" >&2
  echo "$hits" >&2
  exit 1
fi
echo "check-platform-includes: ok"
