#!/usr/bin/env bash
# Checks the include rules of app/README.md: which folder of the program may
# include which, which Qt modules a folder may use, and that libs/ and platform/
# never include the program. Prints one line per violation, naming the file,
# the line and the include, and exits 1 when there is any.
#
#   scripts/check-includes.sh [ROOT]     ROOT defaults to the repository root
#   PYTHON3 names the interpreter (default: python3 from PATH).
set -euo pipefail
ROOT="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
QT_HEADERS="${QT_HEADERS:-$(pkg-config --variable=includedir Qt5Core 2>/dev/null || true)}"

# -S: the standard library is all the check needs; the site packages only slow the start.
exec "${PYTHON3:-python3}" -S - "$ROOT" "$QT_HEADERS" <<'PY'
import os, re, sys

root, qt_headers = sys.argv[1], sys.argv[2]

# Folders of app/, lowest first. A folder may include itself and what its rule names.
RULES = {
    "Common/Core": [],
    "Common/Palette": ["Common/Core"],
    "Database": ["Common/Core"],
    "Utils": ["Common/Core"],
    "Common/Net": ["Common/Core", "Common/Palette"],
    "Common/ImageFiles": ["Common/Core", "Common/Palette"],
    "Common/Image": ["Common/Core", "Common/Palette", "Common/ImageFiles", "Database"],
}
BELOW_UI = ["Common", "Database", "Utils"]
SERVICES = BELOW_UI + ["DeviceManage"]
RULES["DeviceManage"] = SERVICES
RULES["UI/Common"] = SERVICES + ["UI/Common"]
RULES["UI/AnalysePanels"] = SERVICES + ["UI/Common"]
# The palette dialogs and the chooser, hosted by the image page.
RULES["UI/Palette"] = SERVICES + ["UI/Common"]
RULES["ReportDocument"] = SERVICES
SHARED_UI = SERVICES + ["UI/Common", "UI/AnalysePanels", "UI/Palette", "ReportDocument"]
# The video page's sources: no widgets, below the page that drives them.
RULES["UI/VideoAnalyse/Sources"] = ["Common", "Database"]
APP_TOP = ("Common", "Database", "Utils", "ReportDocument", "DeviceManage", "UI")

# Qt modules a folder may use; None means any.
QT_ONLY = {"Common/Core": {"QtCore", "QtGui"}, "UI/VideoAnalyse/Sources": {"QtCore", "QtGui"}}
NO_WIDGETS = ("Common/Image", "Common/ImageFiles", "DeviceManage", "ReportDocument")
WIDGET_MODULES = {"QtWidgets", "QtPrintSupport", "QtCharts", "QtDataVisualization",
                  "QtMultimediaWidgets"}

def qt_module_map():
    names = {}
    if not qt_headers or not os.path.isdir(qt_headers):
        return names
    for module in sorted(os.listdir(qt_headers)):
        folder = os.path.join(qt_headers, module)
        if module.startswith("Qt") and os.path.isdir(folder):
            for name in os.listdir(folder):
                names.setdefault(name, module)
    return names

QT = qt_module_map()

def folder_of(rel):
    """The rule folder of a path below app/ ('Common/Core/x.h' -> 'Common/Core')."""
    parts = rel.split("/")
    if len(parts) < 2:
        return ""  # main.cpp and files at the top
    if parts[0] == "Common" and len(parts) >= 3:
        return "Common/" + parts[1]
    if parts[0] == "UI" and len(parts) >= 3:
        if parts[1] == "Common":
            return "UI/Common"  # UI/Common and UI/Common/Canvas share the rule
        if parts[1] == "VideoAnalyse" and len(parts) >= 4 and parts[2] == "Sources":
            return "UI/VideoAnalyse/Sources"
        return "UI/" + parts[1]
    if parts[0] == "Utils":
        return "Utils"
    return parts[0]

def allowed(src, dst):
    if src == "" or src == dst:
        return True
    if src == "UI/MainWindow":
        return True  # the core window holds the pages
    if dst.startswith(src + "/"):
        return True  # a page's own sub-folders
    if src.startswith("UI/") and src not in RULES:
        rule = SHARED_UI  # a page: never another page
    else:
        rule = RULES.get(src)
        if rule is None:
            return True
    return any(dst == r or dst.startswith(r + "/") for r in rule)

include_re = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
problems = []

def check_file(path, rel_app):
    src = folder_of(rel_app) if rel_app is not None else None
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = include_re.match(line)
            if not m:
                continue
            kind, name = m.groups()
            shown = os.path.relpath(path, root)
            if rel_app is None:  # libs/, platform/
                if kind == '"' and (name.split("/")[0] in APP_TOP or "app/" in name):
                    problems.append(f"{shown}:{number}: includes the program: {name}")
                continue
            if kind == '"' and name.split("/")[0] in APP_TOP:
                dst = folder_of(name)
                if not allowed(src, dst):
                    problems.append(f"{shown}:{number}: {src or 'app'} may not include {dst}: {name}")
            elif kind == "<":
                module = name.split("/")[0] if "/" in name else QT.get(name)
                if module is None or not module.startswith("Qt"):
                    continue
                only = QT_ONLY.get(src)
                if only is not None and module not in only:
                    problems.append(f"{shown}:{number}: {src} may use only {', '.join(sorted(only))}: <{name}> is {module}")
                elif src in NO_WIDGETS and module in WIDGET_MODULES:
                    problems.append(f"{shown}:{number}: {src} may not use widgets: <{name}> is {module}")

SOURCE = re.compile(r"\.(h|hpp|hh|c|cc|cpp|cxx)$")
app = os.path.join(root, "app")
for top, dirs, files in os.walk(app):
    dirs[:] = [d for d in dirs if d not in ("tests", "resources")]
    for name in files:
        if SOURCE.search(name):
            path = os.path.join(top, name)
            check_file(path, os.path.relpath(path, app))
for area in ("libs", "platform"):
    for top, dirs, files in os.walk(os.path.join(root, area)):
        for name in files:
            if SOURCE.search(name):
                check_file(os.path.join(top, name), None)

for p in sorted(problems):
    print(p)
if problems:
    print(f"check-includes: {len(problems)} include(s) break the rules of app/README.md", file=sys.stderr)
    sys.exit(1)
PY
