#!/usr/bin/env bash
# Installs what is needed, builds everything but the benchmarks (BENCH=1 builds them too) and runs
# the whole test suite, then the tests of the code that threads share under ThreadSanitizer
# (scripts/tsan.sh; TSAN=0 skips them), then the fuzz targets for a bounded time (FUZZ_SECONDS each;
# FUZZ_SECONDS=0 skips them). With SANITIZE=1 (as .ci/run sets it) the whole suite runs a second
# time, built with AddressSanitizer and UndefinedBehaviorSanitizer (scripts/sanitize.sh), in the
# build that the fuzz targets share.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-platform-includes.sh
scripts/check-layers.sh
scripts/check-format.sh
# The benchmarks are run by scripts/bench.sh, not here: this build leaves them out (BENCH=1 keeps them).
if [ "${BENCH:-0}" = "1" ]; then scripts/build.sh; else scripts/build.sh -DKES_BUILD_BENCH=OFF; fi
JOBS=${JOBS:-$(nproc)}
BUILD_DIR=${BUILD_DIR:-build}
CTEST=(ctest --test-dir "$BUILD_DIR" --output-on-failure --no-tests=error -j "$JOBS" "$@")
# Every test again, all in one process, twice and in shuffled order: no test may lean on what another
# left behind. The end-to-end tests that start the client executable are left out of this run: they
# take seconds each and share no state with the test process.
REPEAT=("$BUILD_DIR/tests/kestrune_tests" --gtest_repeat=2 --gtest_shuffle --gtest_brief=1
        "--gtest_filter=-KestruneProcess.*:CursorOnScreen.*")
# Tests that draw with OpenGL need a display: without one, run them on a virtual X server.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${CTEST[@]}"
  xvfb-run -a -s "-screen 0 1280x1024x24" "${REPEAT[@]}"
else
  "${CTEST[@]}"
  "${REPEAT[@]}"
fi
if [ "${SANITIZE:-0}" = "1" ]; then
  scripts/sanitize.sh "$@"
fi
if [ "${TSAN:-1}" != "0" ]; then
  scripts/tsan.sh
fi
if [ "${FUZZ_SECONDS:-30}" != "0" ]; then
  scripts/fuzz.sh
fi
