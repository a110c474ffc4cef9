#!/usr/bin/env bash
# Configures and builds everything (client, tests, tools, benchmarks) into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} -DKES_WERROR=ON -DKES_BUILD_TESTS=ON -DKES_BUILD_BENCH=ON "$@"
cmake --build "$BUILD_DIR"
