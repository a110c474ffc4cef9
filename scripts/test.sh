#!/usr/bin/env bash
# Installs what is needed, builds everything but the benchmarks (BENCH=1 builds them too) and runs
# the whole test suite (in one process, repeated and shuffled; the tests that start the client under
# ctest; extra arguments go to ctest and to the sanitizer run), then the tests of the code that
# threads share under ThreadSanitizer (scripts/tsan.sh; TSAN=0 skips them), then the fuzz targets
# for a bounded time (FUZZ_SECONDS each; FUZZ_SECONDS=0 skips them). With SANITIZE=1 (as .ci/run sets it) the whole suite runs a second
# time, built with AddressSanitizer and UndefinedBehaviorSanitizer (scripts/sanitize.sh), in the
# build that the fuzz targets share.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each phase prints its wall time as it ends, to see where a CI run's budget goes.
SECONDS=0
phase_began=0
phase() {
  echo "test.sh: phase $1: $((SECONDS - phase_began)) s (total $SECONDS s)"
  phase_began=$SECONDS
}
scripts/install-deps.sh
scripts/check-platform-includes.sh
scripts/check-layers.sh
scripts/check-format.sh
phase checks
# The benchmarks are run by scripts/bench.sh, not here: this build leaves them out (BENCH=1 keeps them).
# Every build here is a fresh one on CI: the library folders compile in batches of files and the test
# files with a precompiled header (KES_UNITY_BUILD, KES_PCH), in this build and in those of the
# sanitizer, ThreadSanitizer and fuzz runs below. KES_FRESH=OFF compiles file by file.
export KES_FRESH=${KES_FRESH:-ON}
# The header check (every header of src/ compiled on its own) is built below, beside the tests.
FRESH=(-DKES_UNITY_BUILD="$KES_FRESH" -DKES_PCH="$KES_FRESH" -DKES_HEADER_CHECK_IN_ALL=OFF)
if [ "${BENCH:-0}" = "1" ]; then scripts/build.sh "${FRESH[@]}"; else scripts/build.sh -DKES_BUILD_BENCH=OFF "${FRESH[@]}"; fi
phase build
JOBS=${JOBS:-$(nproc)}
BUILD_DIR=${BUILD_DIR:-build}
# Every test runs in one process, twice and in shuffled order (no test may lean on what another left
# behind), and once more under the sanitizers below. Only the end-to-end tests that start the client
# executable and watch its window take a process of their own, under ctest: they take seconds each
# and share no state with the test process.
ALONE='KestruneProcess.*:CursorOnScreen.*'
CTEST=(ctest --test-dir "$BUILD_DIR" --output-on-failure --no-tests=error -j "$JOBS"
       -R '^(KestruneProcess|CursorOnScreen)[.]' "$@")
REPEAT=("$BUILD_DIR/tests/kestrune_tests" --gtest_repeat=2 --gtest_shuffle --gtest_brief=1
        "--gtest_filter=-$ALONE")
# Tests that draw with OpenGL need a display: without one, run them on a virtual X server.
on_display() {
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  else
    "$@"
  fi
}
# The single test process leaves the other cores free: the header check is built on them meanwhile,
# at a lower priority so that it takes only what the tests leave.
header_log=$(mktemp)
nice -n 10 cmake --build "$BUILD_DIR" --target header_check -j "$JOBS" >"$header_log" 2>&1 &
header_pid=$!
# What failed is said again at the very end: CI shows only the tail of a long output.
failed=()
ctest_log=$(mktemp)
on_display "${CTEST[@]}" 2>&1 | tee "$ctest_log" || failed+=("the client-process tests under ctest")
phase ctest-own-process
on_display "${REPEAT[@]}" || failed+=("the repeated, shuffled suite")
phase repeat-shuffle
if ! wait "$header_pid"; then
  cat "$header_log"
  failed+=("the header check")
fi
rm -f "$header_log"
phase header-check-rest
if [ "${#failed[@]}" != 0 ]; then
  if [[ " ${failed[*]} " == *ctest* ]]; then
    echo "test.sh: the client-process tests printed:"
    tail -n 150 "$ctest_log"
  fi
  rm -f "$ctest_log"
  for what in "${failed[@]}"; do echo "test.sh: FAILED: $what"; done
  exit 1
fi
rm -f "$ctest_log"
if [ "${SANITIZE:-0}" = "1" ]; then
  scripts/sanitize.sh "$@"
  phase sanitize
fi
if [ "${TSAN:-1}" != "0" ]; then
  scripts/tsan.sh
  phase tsan
fi
if [ "${FUZZ_SECONDS:-30}" != "0" ]; then
  scripts/fuzz.sh
  phase fuzz
fi
