#!/usr/bin/env bash
# Checks that every thread the client and the demo server start runs in a ThreadSanitizer test:
# each file of src/ and tools/ that starts one (std::thread, std::jthread, std::async, a class of
# NThread) is in scripts/tsan.sh's list thread_starts, and each file listed there starts one.
# Fails and names the files.
# Usage: scripts/check-threads.sh [ROOT]  (ROOT defaults to this repository)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
[ -f "$root/scripts/tsan.sh" ] || { echo "check-threads: no scripts/tsan.sh in $root" >&2; exit 1; }
cd "$root"
listed=$(sed -n '/^thread_starts=(/,/^)/p' scripts/tsan.sh | sed -n 's/^ *"\([^"=]*\)=.*/\1/p' | sort -u)
pattern='std::j?thread[[:space:]]*[({]|std::j?thread[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[[:space:]]*[({]|std::async[[:space:]]*\(|pthread_create|SDL_CreateThread|public[[:space:]]+NThread\b'
folders=()
for folder in src tools; do [ -d "$folder" ] && folders+=("$folder"); done
starting=""
if [ ${#folders[@]} -gt 0 ]; then
  starting=$(grep -rlE --include='*.cpp' --include='*.h' "$pattern" "${folders[@]}" | grep -v '_test\.cpp$' | sort -u || true)
fi
status=0
for file in $starting; do
  if ! grep -qxF "$file" <<<"$listed"; then
    echo "check-threads: $file starts a thread that no test of scripts/tsan.sh's thread_starts runs" >&2
    status=1
  fi
done
for file in $listed; do
  if ! grep -qxF "$file" <<<"$starting"; then
    echo "check-threads: $file is in scripts/tsan.sh's thread_starts but starts no thread" >&2
    status=1
  fi
done
exit $status
