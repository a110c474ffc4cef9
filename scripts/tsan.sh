#!/usr/bin/env bash
# Builds the test program under ThreadSanitizer (build-tsan/) and runs the tests of the code that
# threads share: the system library, background work, the music fades, and the map load with its
# far-model thread while the world ticks (the resource, texture and video caches it shares). Extra
# arguments replace the test filter (e.g. scripts/tsan.sh '*').
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${TSAN_BUILD_DIR:-build-tsan}
FILTER=${1:-'NObject*:NMessage*:NSemaphore*:NThread*:NRecycle*:FormatToStatic*:AsyncWork*:RequestQueue*:NAsyncWork*:CAsyncWork*:SoundMgr*:WorldLoad*'}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKES_WERROR=ON -DKES_TSAN=ON \
  -DKES_BUILD_TESTS=ON -DKES_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --target kestrune_tests
# Repeat the runs: races show up by chance.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" \
  "$BUILD_DIR/tests/kestrune_tests" --gtest_filter="$FILTER" --gtest_repeat="${TSAN_REPEAT:-20}" --gtest_brief=1
