#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite, then the tests of the code that
# threads share under ThreadSanitizer (scripts/tsan.sh; TSAN=0 skips them), then the fuzz targets
# for a bounded time (FUZZ_SECONDS each, FUZZ_BUDGET in all; FUZZ_SECONDS=0 skips them).
#
# The suite runs one of two ways (SUITE):
# - plain (the default): the everyday build (benchmarks left out; BENCH=1 builds them too), the
#   suite in one process, twice and shuffled, the tests that start the client under ctest, and the
#   header check built beside them. With SANITIZE=1 the whole suite then runs a second time, built
#   with AddressSanitizer and UndefinedBehaviorSanitizer (scripts/sanitize.sh), in the build that
#   the fuzz targets share.
# - sanitize (.ci/run): only that sanitizer build, with the header check in it; the suite runs once
#   there, shuffled, the tests that start the client among them (the client built the same way).
#   CI's budget, a fresh clone on two cores, holds one build of the whole code: a finding of the
#   sanitizers fails the run as a failed test does, so a second, plain build would add time, not
#   faults found. Only the plain build's compiler is asked as well: scripts/gcc-check.sh compiles the
#   plain build's files with g++ without making objects, beside the tests (GCC_CHECK=0 skips it).
# Extra arguments go to ctest and to the sanitizer run.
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
scripts/check-raw-numbers.sh
scripts/check-format.sh
scripts/find-prim-copies.py
phase checks
# The everyday build and its suite (SUITE=plain).
plain_suite() {
  # The benchmarks are run by scripts/bench.sh, not here: this build leaves them out (BENCH=1 keeps them).
  # The header check (every header of src/ compiled on its own) is built below, beside the tests.
  FRESH=(-DKES_UNITY_BUILD="$KES_FRESH" -DKES_PCH="$KES_FRESH" -DKES_HEADER_CHECK_IN_ALL=OFF)
  if [ "${BENCH:-0}" = "1" ]; then scripts/build.sh "${FRESH[@]}"; else scripts/build.sh -DKES_BUILD_BENCH=OFF "${FRESH[@]}"; fi
  phase build
  JOBS=${JOBS:-$(nproc)}
  BUILD_DIR=${BUILD_DIR:-build}
  # Every test runs in one process, twice and in shuffled order (no test may lean on what another left
  # behind), and once more under the sanitizers below. Only the end-to-end tests that start the client
  # executable and watch its window take a process of their own, under ctest: they take seconds each
  # and share no state with the test process. So do the demo's walks (Demo/*), one process each,
  # side by side.
  ALONE='KestruneProcess.*:CursorOnScreen.*:Demo/*'
  CTEST=(ctest --test-dir "$BUILD_DIR" --output-on-failure --no-tests=error -j "$JOBS"
         -R '^(KestruneProcess|CursorOnScreen)[.]|^Demo/' "$@")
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
}
# The builds are fresh ones on CI: the library folders and the test files compile in batches of files,
# the test files with a precompiled header (KES_UNITY_BUILD, KES_PCH), in every build here.
# KES_FRESH=OFF compiles file by file.
export KES_FRESH=${KES_FRESH:-ON}
case "${SUITE:-plain}" in
  plain)
    plain_suite "$@"
    if [ "${SANITIZE:-0}" = "1" ]; then
      scripts/sanitize.sh "$@"
      phase sanitize
    fi;;
  sanitize)
    # The ThreadSanitizer build (another build of the whole library) is made beside the sanitizer
    # run's tests, in the time they leave idle; its tests run after them, below.
    beside=""
    [ "${TSAN:-1}" != "0" ] && beside="TSAN_BUILD_ONLY=1 scripts/tsan.sh"
    # The plain build compiles with g++, this one with clang: the files of the plain build are
    # compiled with g++ too, without objects (scripts/gcc-check.sh), at the lowest priority beside
    # it, so that a file the plain build refuses fails this run as well. GCC_CHECK=0 skips it.
    gcc_log=$(mktemp)
    gcc_pid=""
    if [ "${GCC_CHECK:-1}" != "0" ]; then
      # The ThreadSanitizer build compiles the library's batches with the system's compiler: when
      # that is g++, they are left to it (a file it refuses fails the run there).
      leave_out=""
      if [ "${TSAN:-1}" != "0" ] && ! echo | "${CXX:-c++}" -dM -E -x c++ - | grep -q __clang__; then
        leave_out=kestrune_thread_tests
      fi
      # Three compilers at once (GCC_CHECK_JOBS): beside the sanitizer build and its tests, more
      # would outgrow the machine's memory.
      JOBS=${GCC_CHECK_JOBS:-3} GCC_CHECK_LEAVE_OUT=$leave_out nice -n 19 scripts/gcc-check.sh >"$gcc_log" 2>&1 &
      gcc_pid=$!
    fi
    failed=()
    SANITIZE_HEADER_CHECK=1 SANITIZE_BESIDE="$beside" scripts/sanitize.sh --gtest_shuffle "$@" ||
      failed+=("the suite or the header check in the sanitizer build")
    phase sanitize
    if [ -n "$gcc_pid" ]; then
      if wait "$gcc_pid"; then tail -n 1 "$gcc_log"; else cat "$gcc_log"; failed+=("the plain build's files with g++"); fi
      phase gcc-check-rest
    fi
    rm -f "$gcc_log"
    if [ "${#failed[@]}" != 0 ]; then
      for what in "${failed[@]}"; do echo "test.sh: FAILED: $what"; done
      exit 1
    fi;;
  *) echo "test.sh: SUITE is plain or sanitize, not ${SUITE}"; exit 2;;
esac
if [ "${TSAN:-1}" != "0" ]; then
  scripts/tsan.sh
  phase tsan
fi
if [ "${FUZZ_SECONDS:-30}" != "0" ]; then
  scripts/fuzz.sh
  phase fuzz
fi
