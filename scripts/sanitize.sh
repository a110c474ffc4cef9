#!/usr/bin/env bash
# Builds the whole unit-test suite with AddressSanitizer and UndefinedBehaviorSanitizer (every
# undefined-behaviour finding is fatal) and runs it. The build is the one of the fuzz targets
# (FUZZ_BUILD_DIR, default build-fuzz, clang): the library is compiled once for both, and
# scripts/fuzz.sh afterwards finds its targets built. Benchmarks and the header check (the normal
# build has it; SANITIZE_HEADER_CHECK=1 builds it here, beside the tests) are left out; the tools are
# built because the tests run them. Leaks inside the system libraries named in tests/sanitizer/lsan.supp
# (fontconfig, D-Bus) are not reported.
#
# The test program runs as shards side by side (GoogleTest's sharding), each one process for its
# share of the tests, and not as one process per test as under ctest: a program this size built
# with AddressSanitizer takes most of a second of processor time to start, which over a thousand
# tests cost more than the tests themselves. There are twice as many shards as JOBS (SHARDS sets
# them): the end-to-end tests wait for a client's screen to settle, and a core whose shard waits
# runs another shard meanwhile. The demo's walks (Demo/*, one for each subject) each take about as
# long as a shard of the rest, so each is a process of its own, started first, and the shards of
# the rest run at a lower priority (nice): the walks, which wait on their clients' screens, then
# have the cores they need and the shards fill what they leave. Leaks are looked for as each
# process ends. Extra arguments go to the test program (a --gtest_filter, say: the walks are then
# not split out).
set -euo pipefail
cd "$(dirname "$0")/.."

# The demo's walks, each run as a process of its own when no filter is given.
WALK_FILTER='Demo/*'

# The full names of the walks, one a line, from the built test program's list.
walk_names() {
  (cd "$SANITIZE_BUILD/tests" && ./kestrune_tests --gtest_list_tests --gtest_filter="$WALK_FILTER") |
    awk '/^[^ ]/ {suite = $1} /^  / {print suite $1}'
}

# Runs part $1 of the built test program (SANITIZE_BUILD, SANITIZE_SHARDS) into the log $2; the rest
# are the test program's arguments. Part "walkN" is the demo's walk N of WALKS alone; a number is
# that shard of the other tests (of every test when SANITIZE_SPLIT_WALK is 0), at a lower priority
# when the walks run beside them. A part that hangs is stopped after 45 minutes: CI's budget holds
# the build and 45 minutes more.
run_shard() {
  local index=$1 log=$2
  shift 2
  local shard=() priority=() filter=()
  if [[ "$index" == walk* ]]; then
    filter=(--gtest_filter="${WALKS[${index#walk}]}")
    # The walks share a few lanes, one walk at a time in each: a walk is a client, a display and a
    # server beside its test process, and all of them at once outgrow the machine's memory.
    priority=(flock "$SANITIZE_LANES/$((${index#walk} % SANITIZE_WALK_LANES))")
  else
    shard=(GTEST_TOTAL_SHARDS="$SANITIZE_SHARDS" GTEST_SHARD_INDEX="$index")
    if [ "$SANITIZE_SPLIT_WALK" = 1 ]; then
      priority=(nice -n "$SANITIZE_SHARD_NICE")
      filter=(--gtest_filter="-$WALK_FILTER")
    fi
  fi
  (cd "$SANITIZE_BUILD/tests" &&
    env "${shard[@]}" "${priority[@]}" timeout 2700 ./kestrune_tests "$@" "${filter[@]}" >"$log" 2>&1)
}

# The name a part goes by in the run's output.
shard_name() {
  if [[ "$1" == walk* ]]; then echo "walk ${WALKS[${1#walk}]}"; else echo "shard $(($1 + 1))/$SANITIZE_SHARDS"; fi
}

# True when a shard's log shows every test passed and then LeakSanitizer itself broke down while it
# stopped the process's threads to look for leaks ("Tracer caught signal"): a fault of the tool, seen
# rarely with this compiler's LeakSanitizer, and no finding. A leak, or any other report, reads
# differently and never matches.
leak_check_crashed() {
  grep -qE '^\[  PASSED  \]' "$1" && grep -q '^Tracer caught signal' "$1" &&
    grep -q 'LeakSanitizer has encountered a fatal error' "$1" && ! grep -qE '^\[  FAILED  \]|ERROR: ' "$1"
}

# Runs the shards and shows the output of those that fail. A shard whose leak check broke down runs
# once more, so its leaks are still looked for.
run_shards() {
  local logs i status=0
  logs=$(mktemp -d)
  local parts=() pids=()
  WALKS=()
  [ "$SANITIZE_SPLIT_WALK" = 1 ] && mapfile -t WALKS < <(walk_names)
  if [ "$SANITIZE_SPLIT_WALK" = 1 ] && [ "${#WALKS[@]}" = 0 ]; then
    echo "sanitize: the test program listed no walks ($WALK_FILTER)"
    return 1
  fi
  for i in "${!WALKS[@]}"; do parts+=("walk$i"); done
  for ((i = 0; i < SANITIZE_SHARDS; i++)); do parts+=("$i"); done
  # Each part notes its own wall time: the critical path shows in the run's output.
  local began=$SECONDS
  for i in "${parts[@]}"; do
    (
      status=0
      run_shard "$i" "$logs/$i" "$@" || status=$?
      echo $((SECONDS - began)) >"$logs/$i.seconds"
      exit $status
    ) &
    pids+=($!)
  done
  local n part
  for n in "${!pids[@]}"; do
    part=${parts[$n]}
    local passed=0
    if wait "${pids[$n]}"; then
      passed=1
    elif leak_check_crashed "$logs/$part"; then
      echo "sanitize: $(shard_name "$part"): LeakSanitizer broke down after the tests passed; once more:"
      grep -m1 '^Tracer caught signal' "$logs/$part"
      run_shard "$part" "$logs/$part" "$@" && passed=1
    fi
    if [ $passed = 1 ]; then
      echo "sanitize: $(shard_name "$part"): $(grep -E '^\[  PASSED  \]' "$logs/$part" | tail -1) ($(cat "$logs/$part.seconds") s)"
    else
      status=1
      echo "sanitize: $(shard_name "$part") FAILED ($(cat "$logs/$part.seconds") s):"
      cat "$logs/$part"
    fi
  done
  rm -rf "$logs"
  return $status
}
# The second entry: the script runs itself under the virtual X server to run the shards.
if [ "${1:-}" = "--run-shards" ]; then
  shift
  run_shards "$@"
  exit
fi

BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
# With SANITIZE_HEADER_CHECK=1 (CI, where this is the only build of the suite) the header check is
# built here too.
header_check=OFF
[ "${SANITIZE_HEADER_CHECK:-0}" = "1" ] && header_check=ON
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKES_WERROR=ON \
  -DKES_FUZZ=ON -DKES_BUILD_TESTS=ON -DKES_BUILD_BENCH=OFF -DKES_HEADER_CHECK=$header_check \
  -DKES_HEADER_CHECK_IN_ALL=OFF ${KES_FRESH:+-DKES_UNITY_BUILD=$KES_FRESH -DKES_PCH=$KES_FRESH} >/dev/null
began=$SECONDS
cmake --build "$BUILD_DIR"
echo "sanitize: build $((SECONDS - began)) s"
# The header check (some 900 files, each parsed on its own: a sixth of the build's time on two
# cores) builds beside the tests, at the lowest priority: it then takes only the time the tests leave
# idle, and on few cores the demo walk, alone at the end, leaves a core of it. SANITIZE_BESIDE, a
# command, runs after it the same way (scripts/test.sh builds the ThreadSanitizer tests there); its
# own failure is not this run's: what it prepares fails again where it is used.
header_log=$(mktemp)
beside_log=$(mktemp)
(
  if [ "$header_check" = ON ]; then
    hc_began=$SECONDS
    nice -n 19 cmake --build "$BUILD_DIR" --target header_check >"$header_log" 2>&1 && hc_status=0 || hc_status=$?
    echo "sanitize: header check built in $((SECONDS - hc_began)) s, beside the tests" >>"$header_log"
  fi
  if [ -n "${SANITIZE_BESIDE:-}" ]; then
    beside_began=$SECONDS
    nice -n 19 bash -c "$SANITIZE_BESIDE" >"$beside_log" 2>&1 || true
    echo "sanitize: $SANITIZE_BESIDE took $((SECONDS - beside_began)) s, beside the tests" >>"$beside_log"
  fi
  exit ${hc_status:-0}
) &
beside_pid=$!
root=$(pwd)
build=$(cd "$BUILD_DIR" && pwd)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The OpenGL driver is unloaded when its display closes, and what it still holds would then read as
# leaked: the preloaded library keeps every loaded module (tests/sanitizer/keepmodules.c).
export LD_PRELOAD="$build/tests/sanitizer/libkes_keep_modules.so${LD_PRELOAD:+:$LD_PRELOAD}"
# Only failing tests are printed, with the sanitizers' reports.
export GTEST_BRIEF=1
# The software rasteriser of the virtual displays draws in each client's own thread here: its
# helper threads wait on each other at every frame, and with every core busy with the shards and
# the other walks that costs more processor time than it saves (a tenth of a walk's).
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
export SANITIZE_BUILD=$build
# At most 12 shards by default: each is a process of over half a gigabyte under AddressSanitizer.
shards=$((2 * ${JOBS:-$(nproc)}))
[ "$shards" -gt 12 ] && shards=12
export SANITIZE_SHARDS=${SHARDS:-$shards}
# The walks run in at most four lanes beside the shards (WALK_LANES).
lanes=${JOBS:-$(nproc)}
[ "$lanes" -gt 4 ] && lanes=4
export SANITIZE_WALK_LANES=${WALK_LANES:-$lanes}
SANITIZE_LANES=$(mktemp -d)
export SANITIZE_LANES
# The walks are split out unless the arguments choose the tests themselves.
SANITIZE_SPLIT_WALK=1
for arg in "$@"; do [[ "$arg" == --gtest_filter=* ]] && SANITIZE_SPLIT_WALK=0; done
export SANITIZE_SPLIT_WALK SANITIZE_SHARD_NICE=${SHARD_NICE:-5}

status=0
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$root/scripts/sanitize.sh" --run-shards "$@" || status=$?
else
  run_shards "$@" || status=$?
fi
if wait "$beside_pid"; then
  tail -n 1 "$header_log"
else
  cat "$header_log"
  echo "sanitize: the header check FAILED"
  status=1
fi
tail -n 1 "$beside_log"
rm -f "$header_log" "$beside_log"
rm -rf "$SANITIZE_LANES"
exit $status
