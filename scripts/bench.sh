#!/usr/bin/env bash
# Runs every benchmark of build/bench (built by scripts/build.sh) and ends with one line per
# benchmark case: what it measured against its targets ("ok ..." or "MISSED ..."). Benchmarks that
# draw through OpenGL run on a virtual X server when no display is set. Arguments go to each program
# (for instance --benchmark_filter=...).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
run=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  run=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
summary=""
for program in "$BUILD_DIR"/bench/bench_*; do
  [ -x "$program" ] || continue
  output=$("${run[@]}" "$program" "$@" 2>&1) || true
  echo "$output"
  summary+=$(echo "$output" | awk '/^BM_/ { i = match($0, / (ok|MISSED) /); if (i) print $1 ": " substr($0, i + 1) }')$'\n'
done
echo
echo "Targets:"
printf '%s' "$summary"
