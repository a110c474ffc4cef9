#!/usr/bin/env bash
# Builds the tests of the code that threads share under ThreadSanitizer (build-tsan/, the program
# kestrune_thread_tests of tests/CMakeLists.txt: the library, those test files and the few support
# files they use) and runs them: the system library, background work, the music fades, and the map
# load with its far-model thread while the world ticks (the resource, texture and video caches it
# shares), the count of an unclosed replay's records and the demo server's rounds. Extra arguments replace the test filter (e.g. scripts/tsan.sh '*' for every test of
# those files). With TSAN_BUILD_ONLY=1 it only builds them (scripts/test.sh does so beside the
# sanitizer run's tests).
set -euo pipefail
cd "$(dirname "$0")/.."
# Every file of src/ and tools/ that starts a thread (or names the code a thread runs), and the
# tests of kestrune_thread_tests that run that thread. scripts/check-threads.sh fails on a thread
# start in a file missing here, and on a file listed here that starts none.
thread_starts=(
  "src/core/syslib/nthread.cpp=NThread*"
  "src/core/syslib/nasyncworkthread.h=AsyncWork*:NAsyncWork*:CAsyncWork*:*RequestQueueScan*"
  "src/world/worldloader.h=WorldLoad*"
  "src/core/sound/soundmgr.cpp=SoundMgr*"
  "src/network/replayrecordcount.cpp=ReplayRecordCount*"
  "tools/demoserver/server.cpp=DemoServerSockets*"
)
scripts/check-threads.sh
thread_tests=""
for start in "${thread_starts[@]}"; do thread_tests+="${start#*=}:"; done
FILTER=${1:-"NObject*:NMessage*:NSemaphore*:NRecycle*:FormatToStatic*:${thread_tests%:}"}
BUILD_DIR=${TSAN_BUILD_DIR:-build-tsan}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKES_WERROR=ON -DKES_TSAN=ON \
  -DKES_BUILD_TESTS=ON -DKES_BUILD_BENCH=OFF -DKES_HEADER_CHECK=OFF \
  ${KES_FRESH:+-DKES_UNITY_BUILD=$KES_FRESH -DKES_PCH=$KES_FRESH} >/dev/null
began=$SECONDS
cmake --build "$BUILD_DIR" --target kestrune_thread_tests
echo "tsan: build $((SECONDS - began)) s"
[ "${TSAN_BUILD_ONLY:-0}" = 1 ] && exit 0
program="$BUILD_DIR/tests/kestrune_thread_tests"
# Every name of the filter must find tests in the program: a test file missing from its list would
# otherwise leave its races unlooked-for without a word.
IFS=: read -ra patterns <<<"$FILTER"
for pattern in "${patterns[@]}"; do
  [ "${pattern:0:1}" = "-" ] && continue
  if ! "$program" --gtest_list_tests --gtest_filter="$pattern" | grep -c '^  ' >/dev/null; then
    echo "tsan: no test of kestrune_thread_tests matches $pattern (tests/CMakeLists.txt lists its files)"
    exit 1
  fi
done
# Repeat the runs: races show up by chance.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" \
  "$program" --gtest_filter="$FILTER" --gtest_repeat="${TSAN_REPEAT:-20}" --gtest_brief=1
