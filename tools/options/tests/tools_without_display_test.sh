#!/usr/bin/env bash
# Every tool that writes files runs on a machine without a display: no DISPLAY, no
# WAYLAND_DISPLAY and no QT_QPA_PLATFORM. Each must end with 0 and write its file.
#   tools_without_display_test.sh BIN_FOLDER SOURCE_FOLDER
set -uo pipefail
bin=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# run NAME EXPECTED ARGUMENTS...: EXPECTED is the file or folder (not empty) it must write.
run() {
  local name=$1 expected=$2
  shift 2
  local out rc
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/$name" "$@" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then
    echo "FAIL: $name ended with $rc: $out"
    failures=$((failures + 1))
  elif [ -d "$expected" ] && [ -z "$(ls -A "$expected")" ]; then
    echo "FAIL: $name wrote nothing into $expected"
    failures=$((failures + 1))
  elif [ ! -s "$expected" ] && [ ! -d "$expected" ]; then
    echo "FAIL: $name did not write $expected"
    failures=$((failures + 1))
  fi
}

run make_radiometric_jpeg "$work/scene.jpg" "$work/scene.jpg"
run make_frame_record "$work/scene.irqz" "$work/scene.irqz"
run make_ir_video "$work/video.mp4" --size 64x48 --frames 5 "$work/video.mp4"
run make_image_kinds "$work/kinds" "$work/kinds"
run make_stitch_series "$work/series" "$work/series"
run make_manual "$work/manual/FervistaUserManual.pdf" "$source/docs/manual" "$work/manual"
run make_sample_report "$work/report/sample.pdf" "$work/report"
run make_sample_report "$work/report/sample.docx" "$work/report"
run make_report_templates "$work/templates" "$work/templates"
for painter in make_task_icons make_palette_icons make_video_page_icons make_panel_icons make_image_page_icons make_sardel_pictures; do
  run "$painter" "$work/$painter" "$work/$painter"
done

if [ $failures -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all tools wrote their files without a display"
