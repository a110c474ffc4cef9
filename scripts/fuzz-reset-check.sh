#!/usr/bin/env bash
# Checks that the game-packet fuzz target (fuzz_gamepackets) starts every input from the same state:
# with KES_FUZZ_PICTURES set it writes, for each input, the digest of the pictures the input drew.
# Every seed runs once in one process, each after all the seeds before it, and once alone in a
# process of its own (as libFuzzer runs a crash's input again); the digests must agree. A state one
# input leaves to the next (a chat line, an item in a list, a window, the clock) shows as another
# picture. Fails and lists the seeds whose pictures differ. The fuzz build (scripts/fuzz.sh) must
# hold the target.
# Usage: scripts/fuzz-reset-check.sh [SEED_DIR]  (FUZZ_BUILD_DIR as for scripts/fuzz.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
exe="$PWD/$BUILD_DIR/tests/fuzz/fuzz_gamepackets"
seeds=$(cd "${1:-tests/fuzz/seeds/gamepackets}" && pwd)
[ -x "$exe" ] || { echo "fuzz-reset-check: no $exe (build it with scripts/fuzz.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The scratch folders go into the check's own temporary folder: a process alone there has the first
# slot (tests/fuzz/fuzz_scratch.h), whatever else runs on the machine.
mkdir "$work/tmp"
export TMPDIR="$work/tmp"
export KES_FUZZ_PICTURES=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The first digest line after each input's start: a leak check may run the input again.
digests() { awk '/^Running: / {name = $2; sub(/.*\//, "", name); taken = 0} /^pictures / && !taken {print name, $2, $3; taken = 1}'; }
(cd "$work" && "$exe" -runs=1 "$seeds"/* 2>&1) | digests | sort >"$work/together"
one() { (cd "$2" && "$3" -runs=1 "$1" 2>&1) | awk '/^Running: / {name = $2; sub(/.*\//, "", name)} /^pictures / {print name, $2, $3; exit}'; }
export -f one
alone() {
  find "$seeds" -maxdepth 1 -type f -print0 | xargs -0 -r -P "${JOBS:-4}" -I{} bash -c 'one "$@"' _ {} "$work" "$exe" | sort
}
alone >"$work/alone"
alone >"$work/again"
count=$(wc -l <"$work/alone")
[ "$count" -gt 0 ] || { echo "fuzz-reset-check: no digests written" >&2; exit 1; }
# A seed that draws otherwise in two fresh processes depends on more than its input: it is listed,
# but no reset can make it agree. Processes side by side take other scratch slots, so a seed that
# shows its working folder (a replay's "saved to" line) runs again twice one process at a time,
# and its digest from then counts.
join "$work/alone" "$work/again" | awk '$2 != $4 || $3 != $5 {print $1}' >"$work/unsteady"
if [ -s "$work/unsteady" ]; then
  single() { while read -r name; do one "$seeds/$name" "$work" "$exe"; done <"$work/unsteady" | sort; }
  single >"$work/single"
  single >"$work/single.again"
  join "$work/single" "$work/single.again" | awk '$2 != $4 || $3 != $5 {print $1}' >"$work/unsteady"
  join -v 1 "$work/alone" "$work/single" | sort - "$work/single" >"$work/alone.single"
  mv "$work/alone.single" "$work/alone"
fi
if [ -s "$work/unsteady" ]; then
  echo "fuzz-reset-check: these seeds draw otherwise in two fresh processes (left out):"
  sed 's/^/  /' "$work/unsteady"
fi
for run in together alone; do
  awk 'FILENAME == ARGV[1] {left[$1] = 1; next} !($1 in left)' "$work/unsteady" "$work/$run" >"$work/$run.kept"
done
[ -s "$work/alone.kept" ] || { echo "fuzz-reset-check: no seed left to compare" >&2; exit 1; }
if ! diff "$work/together.kept" "$work/alone.kept" >"$work/diff"; then
  echo "fuzz-reset-check: these seeds draw otherwise after other inputs (after | alone):"
  cat "$work/diff"
  exit 1
fi
echo "fuzz-reset-check: $(wc -l <"$work/alone.kept") of $count seeds draw the same after other inputs as alone"
