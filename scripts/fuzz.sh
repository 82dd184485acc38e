#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (everything built with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs one of them bounded, on seeds made by the
# project's own tools and writers.
# Usage: scripts/fuzz.sh TARGET [RUNS]   (RUNS: inputs to run, default 20000; FUZZ_SECONDS
#        bounds the run's time as well; FUZZ_SEED fixes libFuzzer's seed, else it draws one)
#        scripts/fuzz.sh --list           the targets, one a line
#        scripts/fuzz.sh --build          builds every target and the seed tools, runs none
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# target: largest input in bytes
declare -A MAX_LEN=(
  [open_file]=131072         # radiometric JPEGs and frame records
  [image_kinds]=262144       # the kind test and both containers, on whole files
  [infrared_image]=262144    # InfraredImage loads of every kind
  [floatblock_json]=65536    # the JSON of a well-formed float-block file
  [record_proto]=131072      # the message of a well-formed protobuf-record file
  [image_analysis]=262144    # every image kind through QivraImageAnalysis, saved and reopened
  [settings_import]=262144   # a settings file to import
  [drag_payload]=65536       # the body of both drag payloads
  [report_page]=65536        # the JSON of a report page
  [report_files]=65536       # a report cache stream and the JSON of a page template
  [http_replies]=65536       # a raw HTTP reply through the reply parsing alone
  [json_replies]=65536       # a raw HTTP reply to every client request
)
MAX_LEN+=([camera_old_replies]=131072)  # a camera's raw reply to the older query protocol
MAX_LEN+=([camera_new_replies]=131072)  # a camera's raw reply to the newer protocol
MAX_LEN+=([live_frames]=65536)          # a camera byte and one radiometric frame
MAX_LEN+=([gallery_replies]=65536)      # the body of a gallery server's reply
MAX_LEN+=([ftp_listing]=65536)          # an FTP directory listing
MAX_LEN+=([ir_packets]=65536)           # IR data stream packets, each after its length
MAX_LEN+=([ir_video]=262144)            # an IR video file through the decoder
MAX_LEN+=([recorded_video]=262144)      # an IR video file through the video analysis library
MAX_LEN+=([stream_file]=262144)         # a decoder byte and a video file through StreamDecoder
MAX_LEN+=([custom_palette]=65536)       # the custom palette JSON of the configuration
MAX_LEN+=([ledger_csv]=65536)           # a ledger CSV file to import
TARGETS=(open_file image_kinds infrared_image floatblock_json record_proto image_analysis settings_import
         drag_payload report_page report_files http_replies json_replies)
TARGETS+=(camera_old_replies camera_new_replies live_frames gallery_replies ftp_listing)
TARGETS+=(ir_packets ir_video recorded_video stream_file custom_palette ledger_csv)
# Targets whose code prints a line per request, cut list or damaged frame: the streams they print
# to stay closed (libFuzzer's -close_fd_mask: 1 stdout, 2 stderr; reports still come through
# libFuzzer's own copy of stderr).
declare -A QUIET=([camera_old_replies]=2 [camera_new_replies]=2 [live_frames]=2 [gallery_replies]=2)
QUIET+=([ir_packets]=1 [ir_video]=3 [recorded_video]=3 [stream_file]=3)
# Qt 5.15's JSON parser loses the value of a key that a later duplicate key replaces
# ({"a":[1],"a":2}). Qt's frames carry no frame pointers, so for the targets whose code parses
# JSON with Qt the leak check unwinds each allocation's stack the slow way, deep enough for the
# suppression of QJsonDocument::fromJson (app/tests/support/lsan.supp) to find it. The slow
# unwinder halves their speed, so the other targets keep the fast one.
declare -A QT_JSON=([gallery_replies]=1 [json_replies]=1 [report_page]=1 [report_files]=1)
QT_JSON+=([custom_palette]=1 [infrared_image]=1 [image_kinds]=1 [record_proto]=1)

if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${TARGETS[@]}"
  exit 0
fi
TARGET="${1:-}"
if [ "$TARGET" != "--build" ] && { [ -z "$TARGET" ] || [ -z "${MAX_LEN[$TARGET]:-}" ]; }; then
  echo "usage: scripts/fuzz.sh TARGET [RUNS]; targets: ${TARGETS[*]}" >&2
  exit 2
fi
RUNS="${2:-20000}"

BUILD="$ROOT/build/fuzz"
TOOLS=(make_radiometric_jpeg make_frame_record make_image_kinds make_ir_video)
# FUZZ_PREBUILT=1: the targets were built (--build) and runs may go side by side, so the
# build folder is left alone.
if [ "${FUZZ_PREBUILT:-0}" != 1 ] || [ "$TARGET" = "--build" ]; then
  bash "$ROOT/scripts/install-deps.sh"
  # The shared libraries use the sanitizer runtime of the programs (clang links it into
  # programs only unless it is the shared one).
  RUNTIME="$(clang -print-runtime-dir)"
  LINK="-shared-libasan -Wl,-rpath,$RUNTIME"
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFERVISTA_FUZZ=ON -DFERVISTA_SANITIZE=ON -DFERVISTA_BUILD_TESTS=OFF \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DCMAKE_EXE_LINKER_FLAGS="$LINK" -DCMAKE_SHARED_LINKER_FLAGS="$LINK" >/dev/null
  if [ "$TARGET" = "--build" ]; then
    cmake --build "$BUILD" -j "$JOBS" --target "${TARGETS[@]/#/fuzz_}" "${TOOLS[@]}"
    exit 0
  fi
  cmake --build "$BUILD" -j "$JOBS" --target "fuzz_$TARGET" "${TOOLS[@]}"
fi

# Scratch files live in memory when possible: every run writes one or more.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  WORK="$(mktemp -d -p /dev/shm fervista-fuzz.XXXXXX)"
else
  WORK="$(mktemp -d)"
fi
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/tools" "$WORK/corpus" "$WORK/scratch"
# libFuzzer's C++ library may load before the shared sanitizer runtime; nothing of it
# allocates through the runtime's interceptors before that runtime is up.
export ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0:verify_asan_link_order=0"
export LSAN_OPTIONS="suppressions=$ROOT/app/tests/support/lsan.supp"
export QT_QPA_PLATFORM=offscreen

# Files of the project's tools: one radiometric JPEG per parameter-block layout they write
# (the full layout's models are refused by them), frame records long enough to open, and the
# float-block and protobuf-record pictures.
TOOL="$BUILD/bin/make_radiometric_jpeg"
T="$WORK/tools"
"$TOOL" --size 16x12 --model "384*288-D" "$T/extended.jpg"
"$TOOL" --size 16x12 --model "640*480-KAEZ" --extras --gps "$T/extended-extras.jpg"
"$TOOL" --size 12x8 --model "VX412" --extras "$T/packed.jpg"
"$TOOL" --size 8x6 --model "DQE652" --scene flat "$T/short.jpg"
"$TOOL" --size 192x176 --model "DQE652" --scene gradient "$T/multi-segment.jpg"
RECORDER="$BUILD/bin/make_frame_record"
"$RECORDER" --size 16x12 --frames 30 --model "KAE616" --gps --analyser "$T/extended.irqz"
"$RECORDER" --size 12x8 --frames 50 --model "VX652" --analyser "$T/vx.irqz"
"$RECORDER" --size 8x6 --frames 80 --model "DQE652" --gps "$T/short.irqz"
"$BUILD/bin/make_image_kinds" "$T" >/dev/null
# IR videos of the recorder: each frame code, parameter rows before and after, a curve,
# analysis objects, user data, sound, and a file without IR data.
VIDEO="$BUILD/bin/make_ir_video"
"$VIDEO" --size 32x24 --ir-size 16x8 --frames 4 --compression 3 --curve 64 --objects 2 \
  --user-data '{"stream_param":{"ir_video_width":16}}' "$T/irvideo-range.mp4" >/dev/null
"$VIDEO" --size 16x16 --frames 5 --compression 2 --header-type 1 "$T/irvideo-delta.mp4" >/dev/null
"$VIDEO" --size 16x16 --frames 3 --compression 0 --rows 0 --audio "$T/irvideo-raw-audio.mp4" >/dev/null
"$VIDEO" --size 16x16 --frames 3 --no-ir "$T/irvideo-plain.mp4" >/dev/null
"$VIDEO" --size 64x48 --frames 3 --rows 7 --device KAW864 --curve 32 "$T/irvideo-kaw.mp4" >/dev/null
# Replies, frames and listings of the project's peers and frame writer (the FTP listings
# need pyftpdlib: the system's interpreter has it when the first one found lacks it).
SEED_PYTHON=python3
if ! python3 -c "import pyftpdlib" 2>/dev/null && [ -x /usr/bin/python3 ]; then
  SEED_PYTHON=/usr/bin/python3
fi
"$SEED_PYTHON" "$ROOT/scripts/fuzz_seeds.py" "$T"

BIN="$BUILD/bin/fuzz_$TARGET"
if [ "$TARGET" = "open_file" ]; then
  cp "$T"/*.jpg "$T"/*.irqz "$WORK/corpus/"
  export QFA_FUZZ_DIR="$WORK/scratch"
else
  # The target turns the tools' files, or its own writers' output, into its seeds.
  FERVISTA_FUZZ_SEED_SOURCE="$T" FERVISTA_FUZZ_SEEDS="$WORK/corpus" "$BIN"
  export FERVISTA_FUZZ_DIR="$WORK/scratch"
fi

mkdir -p "$BUILD/artifacts"
if [ -n "${QT_JSON[$TARGET]:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi
EXTRA=()
if [ -n "${QUIET[$TARGET]:-}" ]; then
  EXTRA+=(-close_fd_mask="${QUIET[$TARGET]}")
fi
if [ -n "${FUZZ_SEED:-}" ]; then
  EXTRA+=(-seed="$FUZZ_SEED")
fi
if [ -n "${FUZZ_SECONDS:-}" ]; then
  EXTRA+=(-max_total_time="$FUZZ_SECONDS")
fi
"$BIN" -runs="$RUNS" -max_len="${MAX_LEN[$TARGET]}" -rss_limit_mb=4096 -timeout=60 "${EXTRA[@]}" \
  -artifact_prefix="$BUILD/artifacts/$TARGET-" "$WORK/corpus"
