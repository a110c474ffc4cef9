#!/usr/bin/env bash
# Only src/platform may include the headers of the platform libraries (SDL, OpenGL, FreeType,
# fontconfig, iconv, FFmpeg, X11, sockets). Fails and lists the offending lines otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL[^>"]*|SDL2/[^>"]*|GL/[^>"]*|GLES[^>"]*|EGL/[^>"]*|ft2build\.h|freetype/[^>"]*|fontconfig/[^>"]*|X11/[^>"]*|iconv\.h|libav[a-z]*/[^>"]*|libsw[a-z]*/[^>"]*|sys/socket\.h|netinet/[^>"]*|arpa/inet\.h|netdb\.h|sys/un\.h)[>"]'
hits=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' "$pattern" src tests tools bench 2>/dev/null | grep -v '^src/platform/' || true)
if [ -n "$hits" ]; then
  echo "Platform headers included outside src/platform/:" >&2
  echo "$hits" >&2
  exit 1
fi
echo "check-platform-includes: ok"
