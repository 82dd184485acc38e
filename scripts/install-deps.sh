#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: when all
# packages are already present it returns without touching apt.
set -euo pipefail

PACKAGES=(
  # build tools
  build-essential cmake ninja-build pkg-config ccache git
  clang libclang-rt-14-dev lld
  # Qt 5
  qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libsqlite3-dev libqt5svg5-dev
  libqt5charts5-dev libqt5datavisualization5-dev qtmultimedia5-dev
  qttools5-dev qttools5-dev-tools libxkbcommon-dev
  # Qt's own texts (file, print and colour dialogs, standard buttons) in the program's language
  qttranslations5-l10n
  # voice notes: Qt Multimedia's back-ends and the GStreamer elements they play WAV through
  libqt5multimedia5-plugins gstreamer1.0-plugins-good
  # media, vision, networking, formats
  ffmpeg libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  libopencv-dev libpoco-dev libprotobuf-dev protobuf-compiler libjsoncpp-dev
  libssl-dev zlib1g-dev libcurl4-openssl-dev libpoppler-qt5-dev libzip-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth libimage-exiftool-perl sqlite3 python3 python3-docx fonts-dejavu-core
  # the loopback FTP server of the camera import tests
  python3-pyftpdlib
  # the real RTSP server of the stream tests: GStreamer's RTSP server library with its
  # Python bindings, and the H.264 elements it serves (x264enc, rtph264pay, avdec_h264)
  python3-gi gir1.2-gstreamer-1.0 gir1.2-gst-plugins-base-1.0 gir1.2-gst-rtsp-server-1.0
  libgstrtspserver-1.0-0 gstreamer1.0-rtsp gstreamer1.0-plugins-base gstreamer1.0-plugins-ugly
  gstreamer1.0-plugins-bad gstreamer1.0-libav
  # VLC's RTSP server (its stream output), which serves RTP over UDP only
  vlc-bin vlc-plugin-base
  # Mesa's software OpenGL renderer: the 3-D view under Xvfb
  libgl1-mesa-dri
  libreoffice-writer-nogui poppler-utils
  # python-docx: reads the exported .docx reports in the tests, and the report export's benchmark anchor
  python3-docx
  # fonts: the CJK family stands in for the style sheet's "Source Han Sans CN"
  fonts-noto-cjk
  # the user manual's font: its Chinese text stays searchable and copyable in the PDF
  fonts-wqy-microhei
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# Another install may hold the package lock for a while: wait for it instead of failing.
APT=(apt-get -o DPkg::Lock::Timeout=900)
$SUDO "${APT[@]}" update -qq
$SUDO "${APT[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
