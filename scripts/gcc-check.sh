#!/usr/bin/env bash
# Compiles, without making objects, every file that scripts/run.sh and scripts/test.sh compile in
# their default configuration (the unity batches as those builds make them; with BENCH=1 the
# benchmarks too, as test.sh's), with the compiler that configuration uses, Debian's g++: CI
# builds with clang alone, and g++ warns of what clang does not (a file-local type in a file it
# sees as included, say). The warnings of the front end are the ones that differ between the two;
# those of GCC's optimiser (-Wmaybe-uninitialized and the like) need a whole build and are not
# looked for here. The header check is left out: clang's, in CI's build, finds the headers that
# lean on others (the standard library is the same), and every header is parsed here with the
# files that include it.
#
# GCC_CHECK_DIR (default build-gcc-check) holds only the configuration; JOBS compilers run at once
# (default: every core). GCC_CHECK_LEAVE_OUT names a target whose files another build of the same
# run compiles with g++ anyway (scripts/test.sh's ThreadSanitizer build, the library's batches):
# they are not parsed twice. Fails, showing the compiler's words, when a file does not compile
# cleanly.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${GCC_CHECK_DIR:-build-gcc-check}
JOBS=${JOBS:-$(nproc)}
began=$SECONDS
# The configuration of scripts/test.sh's plain suite and scripts/run.sh (KES_FRESH on).
bench=OFF
[ "${BENCH:-0}" = "1" ] && bench=ON
CC=gcc CXX=g++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKES_WERROR=ON \
  -DKES_BUILD_TESTS=ON -DKES_BUILD_BENCH=$bench -DKES_UNITY_BUILD=ON -DKES_PCH=ON -DKES_HEADER_CHECK_IN_ALL=OFF >/dev/null
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# Each compile of the default targets, its object and dependency files dropped, one a line.
ninja -C "$BUILD_DIR" -t commands all | grep -E ' -c [^ ]+$' |
  sed -E 's/^[^ ]*ccache //; s/ -MD -MT [^ ]+ -MF [^ ]+//; s/ -o [^ ]+ -c / -fsyntax-only -c /' >"$logs/commands"
if [ -n "${GCC_CHECK_LEAVE_OUT:-}" ]; then
  ninja -C "$BUILD_DIR" -t commands "$GCC_CHECK_LEAVE_OUT" | grep -oE ' -c [^ ]+$' | sort -u >"$logs/left-out"
  grep -vFf "$logs/left-out" "$logs/commands" >"$logs/kept" || true
  mv "$logs/kept" "$logs/commands"
fi
count=$(wc -l <"$logs/commands")
# Runs one command (its line number $1) in the build folder; its words are kept when it fails.
export BUILD_DIR logs
xargs -a <(seq "$count") -P "$JOBS" -n 1 bash -c '
  line=$(sed -n "${1}p" "$logs/commands")
  (cd "$BUILD_DIR" && bash -c "$line") >"$logs/$1.out" 2>&1 || echo "$1" >>"$logs/failed"' _ || true
if [ -s "$logs/failed" ]; then
  for n in $(sort -n "$logs/failed"); do cat "$logs/$n.out"; done
  echo "gcc-check: $(wc -l <"$logs/failed") of $count files do not compile cleanly with g++ ($((SECONDS - began)) s)"
  exit 1
fi
echo "gcc-check: $count files compile cleanly with g++ ($((SECONDS - began)) s)"
