#!/usr/bin/env bash
# Runs every benchmark of build/bench (built by scripts/build.sh), each BENCH_REPETITIONS times
# (default 3), and ends with one line per target of every benchmark case: the figure's minimum,
# median and maximum over the repetitions against its limit ("ok" or "MISSED", judged by the median),
# and one line per figure kept without a limit ("figure", the same three numbers).
# Benchmarks that draw through OpenGL run on a virtual X server when no display is set. Arguments go
# to each program (for instance --benchmark_filter=...); BENCH_PROGRAMS="hpak_read sprite_draw"
# runs only those.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
repetitions=${BENCH_REPETITIONS:-3}
run=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  run=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

programs=()
if [ -n "${BENCH_PROGRAMS:-}" ]; then
  for name in $BENCH_PROGRAMS; do programs+=("$BUILD_DIR/bench/bench_$name"); done
else
  programs=("$BUILD_DIR"/bench/bench_*)
fi
for program in "${programs[@]}"; do
  [ -x "$program" ] || { echo "bench: $program is not built" >&2; continue; }
  status=0
  "${run[@]}" "$program" --benchmark_repetitions="$repetitions" \
    --benchmark_out="$results/$(basename "$program").json" --benchmark_out_format=json "$@" 2>&1 || status=$?
  # A program that stopped early is said in the summary, not left out of it.
  if [ "$status" != 0 ]; then echo "$status" >"$results/$(basename "$program").json.exit"; fi
done

echo
echo "Targets (min / median / max of $repetitions runs):"
python3 - "$results" <<'EOF'
import json, os, statistics, sys

folder = sys.argv[1]
for file in sorted(os.listdir(folder)):
    if file.endswith(".exit"):
        with open(os.path.join(folder, file)) as f:
            print(f"{file[:-len('.json.exit')]}: ERROR the program ended with status {f.read().strip()}")
        continue
    try:
        with open(os.path.join(folder, file)) as f:
            runs = json.load(f).get("benchmarks", [])
    except (OSError, ValueError):
        print(f"{file}: no results")
        continue
    cases = {}
    for run in runs:
        if run.get("run_type") != "iteration":
            continue
        if run.get("error_occurred"):
            cases.setdefault(run["run_name"], {})["error"] = run.get("error_message", "error")
            continue
        case = cases.setdefault(run["run_name"], {})
        for name, value in run.items():
            for suffix, sign in (("_max", "<="), ("_min", ">="), ("_figure", "")):
                if name.endswith(suffix) and name[: -len(suffix)] in run:
                    figure = name[: -len(suffix)]
                    entry = case.setdefault(figure, {"sign": sign, "limit": value, "values": []})
                    entry["values"].append(run[figure])
    for case, figures in cases.items():
        if "error" in figures:
            print(f"{case}: ERROR {figures['error']}")
            continue
        for figure, entry in figures.items():
            values = sorted(entry["values"])
            median = statistics.median(values)
            if not entry["sign"]:
                print(f"{case}: figure {figure} {values[0]:.3g} / {median:.3g} / {values[-1]:.3g} (no limit)")
                continue
            holds = median <= entry["limit"] if entry["sign"] == "<=" else median >= entry["limit"]
            print(f"{case}: {'ok' if holds else 'MISSED'} {figure} {values[0]:.3g} / {median:.3g} / "
                  f"{values[-1]:.3g} {entry['sign']} {entry['limit']:.3g}")
EOF
