#!/usr/bin/env bash
# The include check on copies of the tree: each planted violation fails the check and
# is named with its file and include or declaration; allowed includes pass.
set -uo pipefail
REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
CHECK="$REPO/scripts/check-includes.sh"
# The interpreter itself, found once: python3 on PATH may be a version manager's shim that
# costs more than the check.
PYTHON3="${PYTHON3:-$(python3 -c 'import sys; print(sys.executable)')}"
export PYTHON3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The module declarations and the README of the real tree, without their sources.
mkdir -p "$work/skeleton"
(cd "$REPO" && find app -path app/tests -prune -o \( -name CMakeLists.txt -o -name README.md \) -print |
  while read -r f; do mkdir -p "$work/skeleton/$(dirname "$f")"; cp "$f" "$work/skeleton/$f"; done)

# tree FILE INCLUDE: the declarations and one file with one include line
tree() {
  rm -rf "$work/t"; cp -r "$work/skeleton" "$work/t"; mkdir -p "$work/t/$(dirname "$1")"
  printf '#pragma once\n#include %s\n' "$2" > "$work/t/$1"
}

# expect pass|fail FILE INCLUDE
expect() {
  local want=$1 file=$2 include=$3 out rc
  tree "$file" "$include"
  out=$(bash "$CHECK" "$work/t" 2>&1); rc=$?
  if [ "$want" = pass ] && [ $rc -ne 0 ]; then
    echo "FAIL: $file with $include should pass: $out"; failures=$((failures + 1))
  elif [ "$want" = fail ]; then
    if [ $rc -eq 0 ]; then
      echo "FAIL: $file with $include should fail"; failures=$((failures + 1))
    elif ! grep -qF "$file" <<<"$out" || ! grep -qF "${include//[<>\"]/}" <<<"$out"; then
      echo "FAIL: $file with $include: the report does not name both: $out"; failures=$((failures + 1))
    fi
  fi
}

expect fail app/Common/Core/a.h         '"Common/Palette/loadpalettedata.h"'
expect fail app/Common/Core/a.cpp       '"Database/tablesupport.h"'
expect fail app/Common/Core/a.cpp       '<QWidget>'
expect fail app/Common/Core/a.cpp       '<QtNetwork/QTcpSocket>'
expect fail app/Database/a.cpp          '"Common/Image/infraredimage.h"'
expect fail app/Common/Palette/a.cpp    '"Common/Net/httpinterface.h"'
expect fail app/Common/ImageFiles/a.cpp '"Common/Image/infraredimage.h"'
expect fail app/Common/Image/a.cpp      '"UI/Common/uiresources.h"'
expect fail app/Common/Image/a.cpp      '<QLabel>'
expect fail app/Database/a.cpp          '<QWidget>'
expect fail app/Utils/a.cpp             '<QApplication>'
expect fail app/Common/Net/a.cpp        '<QtCharts/QChart>'
expect fail app/Common/Net/a.cpp        '"UI/Common/uiresources.h"'
expect fail app/DeviceManage/a.cpp '<QPrinter>'
expect fail app/DeviceManage/a.cpp '"UI/VideoAnalyse/videoanalysepage.h"'
expect fail app/UI/Common/a.cpp         '<QPrinter>'
expect fail app/UI/HelpPage/a.cpp       '"UI/AnalysePanels/x.h"'
expect fail app/UI/Common/Canvas/a.cpp  '"UI/Common/uiresources.h"'
expect fail app/UI/Common/a.cpp         '"ReportDocument/reportpage.h"'
expect fail app/UI/AnalysePanels/a.cpp  '"ReportDocument/reportpage.h"'
expect fail app/ReportDocument/a.cpp    '"UI/ReportEdit/reporteditpage.h"'
expect fail app/UI/Common/a.cpp         '"UI/HelpPage/helppage.h"'
expect fail app/UI/ImageAnalyse/a.cpp   '"UI/VideoAnalyse/videopage.h"'
expect fail libs/thermometry/src/a.cpp  '"Common/Core/commonfunction.h"'
expect fail platform/tcore/src/a.cpp    '"../../app/Common/Core/x.h"'

expect pass app/Common/Core/a.cpp       '<QImage>'
expect pass app/Common/Core/a.cpp       '"Common/Core/configinfo.h"'
expect pass app/Common/Image/a.cpp      '"Database/tablecommonsetting.h"'
expect pass app/Common/Image/a.cpp      '"QFileAnalysis.h"'
expect pass app/UI/Common/Canvas/a.cpp  '"Common/ImageFiles/imagefilekinds.h"'
expect pass app/UI/Common/a.cpp         '"Common/Image/infraredimage.h"'
expect pass app/UI/ImageAnalyse/a.cpp   '"UI/AnalysePanels/x.h"'
expect pass app/UI/ReportEdit/a.cpp     '<QPrinter>'
expect pass app/UI/VideoAnalyse/a.cpp   '"DeviceManage/videoplayer.h"'
expect fail app/ReportDocument/a.cpp    '"UI/Common/Canvas/graphicsview.h"'
expect fail app/ReportDocument/a.cpp    '"UI/AnalysePanels/histogramimage.h"'
expect fail app/ReportDocument/a.cpp    '<QWidget>'
expect pass app/UI/ReportEdit/a.cpp     '"ReportDocument/reportpage.h"'

# Written with "..": resolved against the including file's folder first.
expect fail app/Common/Core/a.cpp       '"../../UI/Common/uiresources.h"'
expect fail app/ReportDocument/a.cpp    '"../UI/ReportEdit/reporteditpage.h"'
expect fail app/Database/a.cpp          '"../Common/Image/infraredimage.h"'
expect fail app/UI/Common/Canvas/a.cpp  '"../uiresources.h"'
expect fail libs/thermometry/src/a.cpp  '"../../../app/Common/Core/x.h"'
expect pass app/Common/Image/a.cpp      '"../Core/configinfo.h"'
expect pass app/UI/ImageAnalyse/a.cpp   '"../AnalysePanels/x.h"'
expect pass app/UI/Common/a.cpp         '"Canvas/graphicsview.h"'
expect pass libs/thermometry/src/a.cpp  '"../include/measure_base.h"'
expect pass app/UI/MainWindow/a.cpp     '"UI/HelpPage/helppage.h"'
expect pass app/main.cpp                '"UI/MainWindow/mainwindow.h"'
expect pass libs/thermometry/src/a.cpp  '"measure_base.h"'

# The whole tree passes as it stands; each planted fault in a copy of it fails the check,
# named in its report.
mkdir -p "$work/full"
(cd "$REPO" && cp -r libs platform "$work/full/" && mkdir -p "$work/full/app" &&
  for f in app/*; do [ "$f" = app/tests ] || cp -r "$f" "$work/full/app/"; done)
out=$(bash "$CHECK" "$work/full" 2>&1) || { echo "FAIL: the tree as it stands: $out"; failures=$((failures + 1)); }

# planted NAME EXPECTED COMMAND...: a fresh copy, the fault planted by COMMAND (run in it)
planted() {
  local name=$1 expected=$2 out rc; shift 2
  rm -rf "$work/p"; cp -r "$work/full" "$work/p"
  (cd "$work/p" && "$@") || { echo "FAIL: $name: could not plant"; failures=$((failures + 1)); return; }
  out=$(bash "$CHECK" "$work/p" 2>&1); rc=$?
  if [ $rc -eq 0 ]; then
    echo "FAIL: $name should fail"; failures=$((failures + 1))
  elif ! grep -qF "$expected" <<<"$out"; then
    echo "FAIL: $name: the report does not name $expected: $out"; failures=$((failures + 1))
  fi
}
planted "a widget include below UI/" "app/Common/Image/infraredimage.h" \
  sed -i '0,/#include </s//#include <QWidget>\n#include </' app/Common/Image/infraredimage.h
planted "a widget module below UI/" "Qt5::Widgets" \
  sed -i 's/^  QT Sql$/  QT Sql Widgets/' app/Database/CMakeLists.txt
planted "a UI/ module below UI/" "FervistaUICommon" \
  sed -i 's/^  DEPENDS FervistaPalette$/  DEPENDS FervistaPalette FervistaUICommon/' app/Common/Net/CMakeLists.txt
planted "an include written with .. below UI/" "../../UI/Common/uiresources.h" \
  sed -i '0,/#include </s//#include "..\/..\/UI\/Common\/uiresources.h"\n#include </' app/Common/Image/infraredimage.h
planted "a link beside the declaration" "app/Utils/CMakeLists.txt" \
  sh -c 'echo "target_link_libraries(FervistaUtils PUBLIC Qt5::Widgets)" >> app/Utils/CMakeLists.txt'
planted "a module missing from the README" "FervistaHelpPage" \
  sed -i '/^  UI\/HelpPage\//d' app/README.md
planted "a README row under another name" "FervistaCanvas" \
  sed -i 's/^\(  UI\/Common\/Canvas\/ *\)FervistaCanvas:/\1FervistaDrawing:/' app/README.md
planted "a README row that is no module" "Gadgets/" \
  sed -i 's/^\(  Utils\/ .*\)$/\1\n  Gadgets\/                FervistaGadgets: gadgets/' app/README.md
planted "a folder without its declaration" "app/Utils/Logger/qzmessagelogger.cpp" \
  sh -c 'sed -i "s/fervista_module(/add_library(/" app/Utils/CMakeLists.txt'
planted "a source folder that is no module" "app/Gadgets/gadget.cpp" \
  sh -c 'mkdir app/Gadgets && echo "int gadget();" > app/Gadgets/gadget.cpp'

if [ $failures -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "check-includes: every case as expected"
