#!/usr/bin/env bash
# Builds the libFuzzer target of QFileAnalysis (radiometric JPEGs and frame-record files)
# with clang and runs it bounded.
# Usage: scripts/fuzz.sh [RUNS]   (default 20000)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

RUNS="${1:-20000}"
bash "$ROOT/scripts/install-deps.sh"
BUILD="$ROOT/build/fuzz"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFERVISTA_FUZZ=ON -DFERVISTA_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target fuzz_open_file make_radiometric_jpeg make_frame_record

# Scratch files live in memory when possible: every run writes and saves one.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  WORK="$(mktemp -d -p /dev/shm qfa-fuzz.XXXXXX)"
else
  WORK="$(mktemp -d)"
fi
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/corpus" "$WORK/scratch"

# Seeds: files from the project's own tools, one per parameter-block layout they write (the
# full layout's models are refused by the tools), and records long enough to open.
TOOL="$BUILD/bin/make_radiometric_jpeg"
"$TOOL" --size 16x12 --model "384*288-D" "$WORK/corpus/extended.jpg"
"$TOOL" --size 16x12 --model "640*480-KAEZ" --extras --gps "$WORK/corpus/extended-extras.jpg"
"$TOOL" --size 12x8 --model "VX412" --extras "$WORK/corpus/packed.jpg"
"$TOOL" --size 8x6 --model "DQE652" --scene flat "$WORK/corpus/short.jpg"
"$TOOL" --size 192x176 --model "DQE652" --scene gradient "$WORK/corpus/multi-segment.jpg"
RECORDER="$BUILD/bin/make_frame_record"
"$RECORDER" --size 16x12 --frames 30 --model "KAE616" --gps --analyser "$WORK/corpus/extended.irqz"
"$RECORDER" --size 12x8 --frames 50 --model "VX652" --analyser "$WORK/corpus/vx.irqz"
"$RECORDER" --size 8x6 --frames 80 --model "DQE652" --gps "$WORK/corpus/short.irqz"

export QFA_FUZZ_DIR="$WORK/scratch"
"$BUILD/bin/fuzz_open_file" -runs="$RUNS" -max_len=131072 -rss_limit_mb=4096 \
  -artifact_prefix="$ROOT/build/fuzz/" "$WORK/corpus"
