#!/usr/bin/env bash
# Start-up time and idle memory of a program against a minimal Qt window, as whole processes,
# alternating, on a virtual X display: the time from the start until the program's first
# window is mapped (xwininfo), and the resident size 3 s later. Each start gets a fresh home
# folder (no settings, no data) and a temporary folder of its own, where the single-instance
# guard keeps its socket: an instance of another job under the same user is never handed over to. Prints the medians and their ratios, and with JSON given writes
# them there as one benchmark run ("StartupAgainstMinimalWindow") for scripts/bench.sh's table.
#   bench/measure_startup.sh PROGRAM [RUNS] [JSON]        (RUNS defaults to 7)
set -euo pipefail
PROGRAM="$(readlink -f "$1")"
RUNS="${2:-7}"
JSON="${3:-}"
WORK="$(mktemp -d)"
trap 'kill "$XVFB" 2>/dev/null || true; rm -rf "$WORK"' EXIT

# The anchor: a QApplication and one shown QWidget, nothing else.
cat > "$WORK/minimal.cpp" <<'EOF'
#include <QApplication>
#include <QWidget>
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("minimal");
    window.resize(800, 600);
    window.show();
    return app.exec();
}
EOF
g++ -O2 -fPIC -std=c++17 "$WORK/minimal.cpp" -o "$WORK/minimal" $(pkg-config --cflags --libs Qt5Widgets)

DISPLAY_NUMBER=$((90 + RANDOM % 400))
Xvfb ":$DISPLAY_NUMBER" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
export DISPLAY=":$DISPLAY_NUMBER"
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done

# True when a child of the root window is mapped and viewable.
viewable() {
  local id
  for id in $(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ {print $1}'); do
    xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable" && return 0
  done
  return 1
}

# One start: prints "seconds-to-first-window resident-MB".
measure() {
  local program="$1" home="$WORK/home-$RANDOM$RANDOM"
  mkdir -p "$home/tmp"
  local start end pid
  start=$(date +%s.%N)
  HOME="$home" TMPDIR="$home/tmp" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" "$program" >/dev/null 2>&1 &
  pid=$!
  # Until a top-level window is viewable (only one program runs on the display at a time).
  until viewable; do
    kill -0 "$pid" 2>/dev/null || { echo "measure_startup: $program ended before showing a window" >&2; return 1; }
    sleep 0.005
  done
  end=$(date +%s.%N)
  sleep 3
  local rss
  rss=$(awk '/^VmRSS:/ {print $2 / 1024}' "/proc/$pid/status")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(echo "$end - $start" | bc -l) $rss"
}

: > "$WORK/program.txt"
: > "$WORK/minimal.txt"
for i in $(seq "$RUNS"); do
  measure "$PROGRAM" >> "$WORK/program.txt"
  measure "$WORK/minimal" >> "$WORK/minimal.txt"
done

python3 - "$WORK/program.txt" "$WORK/minimal.txt" "$RUNS" "$JSON" <<'EOF'
import json, statistics, sys
def read(path):
    rows = [tuple(map(float, line.split())) for line in open(path) if line.strip()]
    return statistics.median(r[0] for r in rows), statistics.median(r[1] for r in rows)
pt, pm = read(sys.argv[1])
mt, mm = read(sys.argv[2])
print("start to first window: program %.3f s, minimal Qt window %.3f s, ratio %.2f" % (pt, mt, pt / mt))
print("resident after 3 s:    program %.1f MB, minimal Qt window %.1f MB, ratio %.2f" % (pm, mm, pm / mm))
if sys.argv[4]:
    run = {"name": "StartupAgainstMinimalWindow", "run_type": "iteration", "iterations": int(sys.argv[3]),
           "real_time": pt, "cpu_time": pt, "time_unit": "s",
           "start_s": pt, "minimal_start_s": mt, "start_ratio": pt / mt,
           "resident_MB": pm, "minimal_resident_MB": mm, "memory_ratio": pm / mm}
    with open(sys.argv[4], "w") as f:
        json.dump({"benchmarks": [run]}, f, indent=1)
EOF
