#!/usr/bin/env bash
# Installs what is needed, builds the client, the tools and the demo data, and starts the client
# on the demo data. The tests and the benchmarks are scripts/test.sh's: this build leaves them out,
# in the same configuration as that script's fresh build (files compiled in batches), so that either
# script goes on from what the other built. KES_FRESH=OFF compiles file by file, as test.sh's does.
# Extra arguments are passed to the client after the launcher token. Ctrl+C closes it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
fresh=${KES_FRESH:-ON}
BUILD_TARGETS="kestrune kes_tools demo_data" scripts/build.sh -DKES_BUILD_BENCH=OFF -DKES_UNITY_BUILD="$fresh" \
  -DKES_PCH="$fresh" -DKES_HEADER_CHECK_IN_ALL=OFF
RUN_DIR=build/demo-run
mkdir -p "$RUN_DIR"
if [ -d build/demo ]; then cp -a build/demo/. "$RUN_DIR"/; fi
cd "$RUN_DIR"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No display: a virtual X server of its own session, so Ctrl+C reaches only the client, which
  # then shuts down in order before the server goes.
  display=99
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  setsid Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  echo "run: no display found; the client runs on the virtual display :$display (Ctrl+C to stop)" >&2
  DISPLAY=":$display" ../src/kestrune plume "$@"
  exit $?
fi
exec ../src/kestrune plume "$@"
