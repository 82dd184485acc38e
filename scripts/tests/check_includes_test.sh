#!/usr/bin/env bash
# The include check on small trees: each planted violation fails the check and
# is named with its file and include; allowed includes pass.
set -uo pipefail
CHECK="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/check-includes.sh"
# The interpreter itself, found once: python3 on PATH may be a version manager's shim that
# costs more than the check.
PYTHON3="${PYTHON3:-$(python3 -c 'import sys; print(sys.executable)')}"
export PYTHON3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# tree FILE INCLUDE: a tree holding one file with one include line
tree() {
  rm -rf "$work/t"; mkdir -p "$work/t/$(dirname "$1")"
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
expect fail app/DeviceManage/a.cpp      '<QPushButton>'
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
expect pass app/UI/Common/Canvas/a.cpp  '"Common/Image/infraredimage.h"'
expect pass app/UI/Common/Canvas/a.cpp  '"UI/Common/uiresources.h"'
expect pass app/UI/HelpPage/a.cpp       '"UI/AnalysePanels/x.h"'
expect pass app/ReportDocument/a.cpp    '"UI/Common/Canvas/graphicsview.h"'
expect pass app/ReportDocument/a.cpp    '"UI/AnalysePanels/histogramimage.h"'
expect pass app/ReportDocument/a.cpp    '<QWidget>'
expect pass app/UI/ReportEdit/a.cpp     '"ReportDocument/reportpage.h"'
expect pass app/UI/MainWindow/a.cpp     '"UI/HelpPage/helppage.h"'
expect pass app/main.cpp                '"UI/MainWindow/mainwindow.h"'
expect pass libs/thermometry/src/a.cpp  '"measure_base.h"'

if [ $failures -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "check-includes: every case as expected"
