#!/usr/bin/env bash
# Runs the window sweep of a test build and leaves its PNG files (one per window, language
# and size) in a folder to look through.
#   tools/window_sweep/window_sweep.sh [FOLDER] [LANGUAGE]
# FOLDER defaults to window-sweep/ in the current folder; LANGUAGE (english, schinese,
# german) limits the sweep to one language. BUILD names the test build (build/test).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(realpath -m "${1:-window-sweep}")
language=${2:-}
program="${BUILD:-$root/build/test}/bin/fervista_window_sweep_test"
if [ ! -x "$program" ]; then
  echo "window_sweep.sh: $program is missing; build the target fervista_window_sweep_test first" >&2
  exit 2
fi
filter='*'
if [ -n "$language" ]; then
  filter="*/${language}_*:WindowSweepTable.*:WindowSweepMeasures.*"
fi
mkdir -p "$folder"
status=0
QT_QPA_PLATFORM=offscreen "$program" --png-dir="$folder" --gtest_filter="$filter" --gtest_brief=1 || status=$?
echo "window_sweep.sh: $(ls "$folder"/*.png 2>/dev/null | wc -l) pictures in $folder"
exit $status
