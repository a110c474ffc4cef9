#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and runs each for a bounded time on
# its seeds: FUZZ_SECONDS per target (default 30), shortened so that all targets together take at
# most about FUZZ_BUDGET seconds of wall time (default 240) however many targets there are (at least
# 1 s a target: libFuzzer runs a target's whole seed corpus before it looks at the time, so the
# shortest share still runs every seed). Fails when a target finds a crash. The header check is
# left to the normal build. The mutations follow a fixed random seed (FUZZ_SEED, default 1), so that
# a run on a slower machine (CI) tries a prefix of what a longer run here has already tried, and a
# fault it finds is one a developer finds first; FUZZ_SEED=0 draws a new seed each run, to explore
# further.
set -euo pipefail
cd "$(dirname "$0")/.."
FUZZ_SECONDS=${FUZZ_SECONDS:-30}
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
if ! ls tests/fuzz/*_fuzz.cpp >/dev/null 2>&1; then echo "fuzz: no targets"; exit 0; fi
# The unit tests stay in this build once scripts/sanitize.sh has put them there.
tests=OFF
if [ -f "$BUILD_DIR/CMakeCache.txt" ] && grep -q '^KES_BUILD_TESTS:BOOL=ON' "$BUILD_DIR/CMakeCache.txt"; then tests=ON; fi
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKES_WERROR=ON \
  -DKES_FUZZ=ON -DKES_BUILD_TESTS=$tests -DKES_BUILD_BENCH=OFF -DKES_HEADER_CHECK_IN_ALL=OFF \
  ${KES_FRESH:+-DKES_UNITY_BUILD=$KES_FRESH -DKES_PCH=$KES_FRESH} >/dev/null
began=$SECONDS
cmake --build "$BUILD_DIR"
echo "fuzz: build $((SECONDS - began)) s"
JOBS=${JOBS:-$(nproc)}
# Every target is a link fuzz_<name> to the one program that holds them all (tests/fuzz/CMakeLists.txt).
fuzz_links() { find "$BUILD_DIR/tests/fuzz" -maxdepth 1 -type l -name 'fuzz_*' | sort; }
targets=$(fuzz_links | wc -l)
FUZZ_BUDGET=${FUZZ_BUDGET:-240}
if [ "$targets" -gt 0 ]; then
  # A run takes about a second beyond its fuzzing time (its start, its seeds, the leak check at its
  # end): the share leaves that second out, so that the runs end within the budget.
  share=$(( FUZZ_BUDGET * JOBS / targets - 1 ))
  [ "$share" -lt 1 ] && share=1
  [ "$share" -lt "$FUZZ_SECONDS" ] && FUZZ_SECONDS=$share
fi
echo "fuzz: $targets targets, $FUZZ_SECONDS s each, $JOBS at a time"
# Leaks inside system libraries that keep caches for the life of the process (fontconfig's
# configuration, say) are the sanitizer run's suppressions here too; the client's own are never.
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
status=0
run_one() {
  local exe=$1 name work
  name=$(basename "$exe"); name=${name#fuzz_}
  work=$(mktemp -d)
  mkdir -p "$work/corpus"
  if [ -d "tests/fuzz/seeds/$name" ]; then cp -a "tests/fuzz/seeds/$name/." "$work/corpus/"; fi
  # A target's own libFuzzer options, one a line, in tests/fuzz/<name>.options.
  local options=()
  if [ -f "tests/fuzz/$name.options" ]; then mapfile -t options < <(grep -v '^#' "tests/fuzz/$name.options"); fi
  # An absolute place for a crash's input: a target may be in a scratch folder of its own then.
  if (cd "$work" && "$OLDPWD/$exe" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/" \
        -print_final_stats=0 -seed="$FUZZ_SEED" "${options[@]}" corpus >"$work/log" 2>&1); then
    echo "fuzz $name: ok"
    rm -rf "$work"
  else
    echo "fuzz $name: FAILED (log and crash input in $work)"; tail -40 "$work/log"
    return 1
  fi
}
export -f run_one
export FUZZ_SECONDS FUZZ_SEED=${FUZZ_SEED:-1}
fuzz_links |
  xargs -r -P "$JOBS" -I{} bash -c 'run_one "$@"' _ {} || status=1
exit $status
