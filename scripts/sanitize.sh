#!/usr/bin/env bash
# Builds the whole unit-test suite with AddressSanitizer and UndefinedBehaviorSanitizer (every
# undefined-behaviour finding is fatal) and runs it. The build is the one of the fuzz targets
# (FUZZ_BUILD_DIR, default build-fuzz, clang): the library is compiled once for both, and
# scripts/fuzz.sh afterwards finds its targets built. Benchmarks are left out; the tools are built
# because the tests run them. Leaks inside the system libraries named in tests/sanitizer/lsan.supp
# (fontconfig, D-Bus) are not reported. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKES_FUZZ=ON -DKES_BUILD_TESTS=ON -DKES_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR"
root=$(pwd)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Mesa unloads its software driver when the display closes; what the driver still holds then has no
# module left to belong to and reads as leaked. Loaded from the start, the driver stays, and its
# memory stays reachable.
mesa_driver=$(find /usr/lib /usr/lib64 -path '*/dri/swrast_dri.so' -print -quit 2>/dev/null || true)
if [ -n "$mesa_driver" ]; then export LD_PRELOAD="$mesa_driver${LD_PRELOAD:+:$LD_PRELOAD}"; fi
JOBS=${JOBS:-$(nproc)}
CTEST=(ctest --test-dir "$BUILD_DIR" --output-on-failure --no-tests=error -j "$JOBS" "$@")
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${CTEST[@]}"
else
  "${CTEST[@]}"
fi
