#!/usr/bin/env bash
# Configures and builds into build/: everything (client, tests, tools, benchmarks), or only the
# targets BUILD_TARGETS names (scripts/run.sh builds the client, the tools and the demo data).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} -DKES_WERROR=ON -DKES_BUILD_TESTS=ON -DKES_BUILD_BENCH=ON "$@"
targets=()
for target in ${BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$BUILD_DIR" "${targets[@]}"
