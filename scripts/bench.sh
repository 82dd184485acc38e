#!/usr/bin/env bash
# Builds the benchmarks as a release and runs every program, even after one has crashed or
# failed a check, then bench/measure_startup.sh on the program; ends with a table of every
# figure against its target (bench/targets.tsv) and exits non-zero when any program failed.
# Arguments go to every program, e.g. --benchmark_filter=Gather. FERVISTA_BENCH_SMOKE=1 runs
# each benchmark once.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$ROOT/scripts/install-deps.sh" || exit 1
BUILD="$ROOT/build/bench"
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=Release -DFERVISTA_BUILD_TESTS=OFF -DFERVISTA_BUILD_BENCH=ON || exit 1

RESULTS="$BUILD/results"
rm -rf "$RESULTS"
mkdir -p "$RESULTS"
failed=()
for b in "$BUILD"/bin/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  name="$(basename "$b")"
  echo "== $name"
  "$b" --benchmark_out="$RESULTS/$name.json" --benchmark_out_format=json "$@"
  rc=$?
  printf '%s\t%s\n' "$name" "$rc" >> "$RESULTS/exit-codes.tsv"
  [ "$rc" -eq 0 ] || failed+=("$name")
done

# Start-up time and idle memory of the program against a minimal Qt window, unless a
# --benchmark_filter leaves them out.
startup="StartupAgainstMinimalWindow"
for arg in "$@"; do
  case "$arg" in
    --benchmark_filter=*) [[ "$startup" =~ ${arg#--benchmark_filter=} ]] || startup="" ;;
  esac
done
if [ -n "$startup" ]; then
  echo "== measure_startup"
  runs=7
  case "${FERVISTA_BENCH_SMOKE:-0}" in ""|0) ;; *) runs=1 ;; esac
  bash "$ROOT/bench/measure_startup.sh" "$BUILD/bin/Fervista" "$runs" "$RESULTS/measure_startup.json"
  rc=$?
  printf '%s\t%s\n' measure_startup "$rc" >> "$RESULTS/exit-codes.tsv"
  [ "$rc" -eq 0 ] || failed+=(measure_startup)
fi

python3 - "$RESULTS" "$ROOT/bench/targets.tsv" <<'EOF'
import json, os, re, sys

results, targets_file = sys.argv[1], sys.argv[2]
targets = []  # (program, benchmark pattern, figure, comparison, value, what it stands for)
with open(targets_file) as f:
    for line in f:
        if not line.strip() or line.startswith("#"):
            continue
        program, pattern, figure, op, value, note = (line.rstrip("\n").split("\t") + [""] * 6)[:6]
        targets.append((program, re.compile(pattern), figure, op, float(value), note))

exit_codes = {}
with open(os.path.join(results, "exit-codes.tsv")) as f:
    for line in f:
        name, rc = line.split()
        exit_codes[name] = int(rc)

STANDARD = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
            "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit",
            "error_occurred", "error_message", "label", "aggregate_name", "aggregate_unit"}
rows = []
for program in sorted(exit_codes):
    path = os.path.join(results, program + ".json")
    runs = []
    if os.path.exists(path):
        try:
            with open(path) as f:
                runs = json.load(f).get("benchmarks", [])
        except ValueError:
            runs = []
    if exit_codes[program] != 0:
        rows.append((program, "(program)", "exit code", str(exit_codes[program]), "0", "FAILED"))
    for run in runs:
        name = run["name"]
        if run.get("error_occurred"):
            rows.append((program, name, "check", run.get("error_message", ""), "", "FAILED"))
            continue
        figures = {"real_time": (run["real_time"], run["time_unit"]), "cpu_time": (run["cpu_time"], run["time_unit"])}
        for key, value in run.items():
            if key not in STANDARD and isinstance(value, (int, float)):
                figures[key] = (value, "")
        matched = [t for t in targets if t[0] == program and t[1].search(name)]
        shown = set()
        for _, _, figure, op, limit, note in matched:
            if figure not in figures:
                rows.append((program, name, figure, "missing", op + " %g" % limit, "not met"))
                continue
            value, unit = figures[figure]
            met = value <= limit if op == "<=" else value >= limit
            rows.append((program, name, figure, "%.4g %s" % (value, unit), "%s %g %s" % (op, limit, note),
                         "met" if met else "not met"))
            shown.add(figure)
        for figure, (value, unit) in figures.items():
            if figure not in shown and (figure == "real_time" or figure not in ("cpu_time",)):
                rows.append((program, name, figure, "%.4g %s" % (value, unit), "-", "no target"))

widths = [max(len(r[i]) for r in rows + [("program", "benchmark", "figure", "value", "target", "status")])
          for i in range(6)]
def show(r):
    print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
print()
show(("program", "benchmark", "figure", "value", "target", "status"))
for r in rows:
    show(r)
print()
for status in ("FAILED", "not met", "met", "no target"):
    print("%-10s %d" % (status, sum(1 for r in rows if r[5] == status)))
EOF

if [ "${#failed[@]}" -ne 0 ]; then
  echo "bench.sh: ${#failed[@]} program(s) failed: ${failed[*]}" >&2
  exit 1
fi
