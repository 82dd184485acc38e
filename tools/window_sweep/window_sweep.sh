#!/usr/bin/env bash
# Runs the window sweep of a test build and leaves its PNG files (one per window, language
# and size: LANGUAGE-WIDTHxHEIGHT-WINDOW.png) in a folder to look through.
#   tools/window_sweep/window_sweep.sh [FOLDER]
# FOLDER defaults to window-sweep/ in the current folder; BUILD names the test build
# (build/test). The sweep runs as six shares, each with one main window of one language
# and size, one after the other; then the rows of known findings that no case finds any more
# fail the run.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(realpath -m "${1:-window-sweep}")
program="${BUILD:-$root/build/test}/bin/fervista_window_sweep_test"
if [ ! -x "$program" ]; then
  echo "window_sweep.sh: $program is missing; build the target fervista_window_sweep_test first" >&2
  exit 2
fi
mkdir -p "$folder"
rm -rf "$folder/findings"
status=0
for share in 0 1 2 3 4 5; do
  QT_QPA_PLATFORM=offscreen GTEST_TOTAL_SHARDS=6 GTEST_SHARD_INDEX=$share \
    "$program" --png-dir="$folder" --gtest_brief=1 || status=1
done
QT_QPA_PLATFORM=offscreen "$program" --png-dir="$folder" --judge-known-findings \
  --gtest_filter='WindowSweepKnownFindings.*' --gtest_brief=1 || status=1
echo "window_sweep.sh: $(ls "$folder"/*.png 2>/dev/null | wc -l) pictures in $folder"
exit $status
