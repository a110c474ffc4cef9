#!/usr/bin/env bash
# Installs what is needed, builds the client and starts it on the demo data.
# Extra arguments are passed to the client after the launcher token.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
RUN_DIR=build/demo-run
mkdir -p "$RUN_DIR"
if [ -d build/demo ]; then cp -a build/demo/. "$RUN_DIR"/; fi
cd "$RUN_DIR"
exec ../src/kestrune plume "$@"
