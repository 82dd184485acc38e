#!/usr/bin/env bash
# Checks the rule of app/README.md against the sources and the build:
# - below app/UI/, no UI/ include and no widget module (Qt Widgets, Charts,
#   DataVisualization, PrintSupport, MultimediaWidgets): in the includes, in the Qt
#   modules a folder's fervista_module() call names and in the modules it depends on;
# - a folder includes only its own headers and those of the modules its call names
#   (directly or through them), and uses only the Qt modules they name;
# - every module folder is a row of the README's table and every row a module, under the
#   same target name; every source file of app/ belongs to a module;
# - libs/ and platform/ never include the program.
# A quoted include is resolved against the including file's folder first, as the compiler
# does (always when written with ".."), and checked as the path it names there.
# Prints one line per violation, naming the file and the include or the declaration, and
# exits 1 when there is any.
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
app = os.path.join(root, "app")

WIDGET_MODULES = {"Widgets", "PrintSupport", "Charts", "DataVisualization", "MultimediaWidgets"}

# Modules below UI/ allowed to break the rule, with the reason. Delete an entry once its
# folder keeps the rule.
BELOW_UI_EXCEPTIONS = {}

# What each Qt module brings with it.
QT_BRINGS = {
    "Gui": {"Core"}, "Widgets": {"Gui"}, "Network": {"Core"}, "Sql": {"Core"},
    "Concurrent": {"Core"}, "Xml": {"Core"}, "Test": {"Core"}, "PrintSupport": {"Widgets"},
    "Multimedia": {"Network", "Gui"}, "MultimediaWidgets": {"Multimedia", "Widgets"},
    "Charts": {"Widgets"}, "DataVisualization": {"Gui"}, "OpenGL": {"Widgets"},
}

problems = []

def shown(path):
    return os.path.relpath(path, root)

# ---- the build: one fervista_module() call per folder -------------------------------

def cmake_words(text):
    """The words of a CMake argument list, comments dropped."""
    text = re.sub(r"#[^\n]*", "", text)
    return re.findall(r'"[^"]*"|[^\s"]+', text)

KEYWORDS = {"NAME", "DEPENDS", "QT", "PRIVATE_QT", "LIBS", "PRIVATE_LIBS", "SOURCES"}
CALL_RE = re.compile(r"^\s*fervista_module\s*\(", re.M)

def parse_module(path, folder):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    calls = list(CALL_RE.finditer(text))
    if not calls:
        return None
    if len(calls) > 1:
        problems.append(f"{shown(path)}: one fervista_module() call per folder, found {len(calls)}")
    start = calls[0].end()
    depth, end = 1, start
    while end < len(text) and depth:
        depth += {"(": 1, ")": -1}.get(text[end], 0)
        end += 1
    fields = {k: [] for k in KEYWORDS}
    key = None
    for word in cmake_words(text[start:end - 1]):
        if word in KEYWORDS:
            key = word
        elif key:
            fields[key].append(word)
    # Links outside the call would hide dependencies from this check.
    rest = text[:calls[0].start()] + text[end:]
    if re.search(r"\btarget_link_libraries\s*\(", rest):
        problems.append(f"{shown(path)}: links outside fervista_module(); name them in the call")
    name = fields["NAME"][0] if fields["NAME"] else ""
    return {"folder": folder, "name": name, "path": path, "depends": fields["DEPENDS"],
            "qt": fields["QT"] + fields["PRIVATE_QT"]}

modules = {}  # folder -> module
for top, dirs, files in os.walk(app):
    dirs[:] = sorted(d for d in dirs if d not in ("tests", "resources"))
    if top != app and "CMakeLists.txt" in files:
        folder = os.path.relpath(top, app).replace(os.sep, "/")
        module = parse_module(os.path.join(top, "CMakeLists.txt"), folder)
        if module:
            modules[folder] = module
by_name = {m["name"]: m for m in modules.values()}

def closure(module):
    """The module and every module it builds on."""
    seen, todo = set(), [module["name"]]
    while todo:
        name = todo.pop()
        if name in seen or name not in by_name:
            continue
        seen.add(name)
        todo.extend(by_name[name]["depends"])
    return [by_name[n] for n in seen]

def qt_closure(module):
    have = set()
    todo = [q for m in closure(module) for q in m["qt"]]
    while todo:
        q = todo.pop()
        if q not in have:
            have.add(q)
            todo.extend(QT_BRINGS.get(q, ()))
    return have

def below_ui(folder):
    return not (folder == "UI" or folder.startswith("UI/"))

for folder, module in sorted(modules.items()):
    where = shown(module["path"])
    if not module["name"]:
        problems.append(f"{where}: fervista_module() without NAME")
    for dep in module["depends"]:
        if dep not in by_name:
            problems.append(f"{where}: {module['name']} depends on {dep}, which is no module of app/")
    if not below_ui(folder) or folder in BELOW_UI_EXCEPTIONS:
        continue
    for q in module["qt"]:
        if q in WIDGET_MODULES:
            problems.append(f"{where}: {folder} is below UI/ and may not use the widget module Qt5::{q}")
    for dep in module["depends"]:
        if dep in by_name and not below_ui(by_name[dep]["folder"]):
            problems.append(f"{where}: {folder} is below UI/ and may not depend on {dep} ({by_name[dep]['folder']})")

# ---- the README's table agrees with the build ----------------------------------------

readme = os.path.join(app, "README.md")
ROW_RE = re.compile(r"^\s+([A-Za-z][\w/]*?)/\s+(\w+):")
rows = {}
if os.path.exists(readme):
    # The table is the drawn tree, the block that starts with "app/".
    with open(readme, encoding="utf-8") as f:
        block = None
        for line in f:
            if line.startswith("```"):
                block = [] if block is None else None
                continue
            if block is not None:
                block.append(line)
                m = ROW_RE.match(line) if block[0].startswith("app/") else None
                if m:
                    rows[m.group(1)] = m.group(2)
    for folder, module in sorted(modules.items()):
        if folder not in rows:
            problems.append(f"app/README.md: the module {module['name']} ({folder}/) has no row in the table")
        elif rows[folder] != module["name"]:
            problems.append(f"app/README.md: {folder}/ is named {rows[folder]} in the table but {module['name']} in the build")
    for folder, name in sorted(rows.items()):
        if folder not in modules:
            problems.append(f"app/README.md: the table names {folder}/ ({name}), which is no module of the build")
else:
    problems.append("app/README.md: missing")

# ---- the includes --------------------------------------------------------------------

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

def module_of(rel):
    """The module whose folder holds the path below app/ (the deepest one)."""
    folder = os.path.dirname(rel)
    while folder:
        if folder in modules:
            return modules[folder]
        folder = os.path.dirname(folder)
    return None

APP_TOP = {rel.split("/")[0] for rel in modules} | {"UI", "Common"}

def resolved_locally(path, name):
    """The file a quoted include names relative to the including file's folder, as the
    compiler looks first: when it is there, or whenever it is written with "..". None when
    the include is looked up on the include path."""
    local = os.path.normpath(os.path.join(os.path.dirname(path), name))
    if ".." in name.replace("\\", "/").split("/") or os.path.isfile(local):
        return local
    return None
include_re = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

def check_file(path, rel_app):
    src = module_of(rel_app) if rel_app is not None else None
    if rel_app is not None and src is None and "/" in rel_app:
        problems.append(f"{shown(path)}: belongs to no module; its folder needs a CMakeLists.txt with fervista_module()")
        return
    reach = {m["folder"] for m in closure(src)} if src else None
    qt_have = qt_closure(src) if src else None
    strict = src is not None and below_ui(src["folder"]) and src["folder"] not in BELOW_UI_EXCEPTIONS
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = include_re.match(line)
            if not m:
                continue
            kind, name = m.groups()
            written = name
            here = f"{shown(path)}:{number}"
            # A quoted include found beside the including file (or written with "..") is
            # checked as the path it names; one that leaves app/ is no include of the program.
            local = resolved_locally(path, name) if kind == '"' else None
            inside = local is not None and local.startswith(app + os.sep)
            if inside:
                name = os.path.relpath(local, app).replace(os.sep, "/")
                if name != written:
                    written = f"{written} ({name})"
            if rel_app is None:  # libs/, platform/
                if kind == '"' and (inside or name.split("/")[0] in APP_TOP or "app/" in name):
                    problems.append(f"{here}: includes the program: {written}")
                continue
            if src is None:
                continue  # main.cpp: the program links everything
            if local is not None and not inside:
                continue
            if kind == '"' and (inside or name.split("/")[0] in APP_TOP):
                dst = module_of(name)
                if strict and not below_ui(name):
                    problems.append(f"{here}: {src['folder']} is below UI/ and may not include {written}")
                elif dst is None or dst["folder"] not in reach:
                    problems.append(f"{here}: {src['folder']} may not include {written}: "
                                    f"{src['name']} does not depend on {dst['name'] if dst else 'a module holding it'}")
            elif kind == "<":
                module = name.split("/")[0] if "/" in name else QT.get(name)
                if module is None or not module.startswith("Qt"):
                    continue
                qt = module[2:]
                if strict and qt in WIDGET_MODULES:
                    problems.append(f"{here}: {src['folder']} is below UI/ and may not use widgets: <{name}> is {module}")
                elif qt not in qt_have:
                    problems.append(f"{here}: {src['folder']} may use only {', '.join(sorted(qt_have))}: <{name}> is {module}")

SOURCE = re.compile(r"\.(h|hpp|hh|c|cc|cpp|cxx)$")
for top, dirs, files in os.walk(app):
    dirs[:] = [d for d in dirs if d not in ("tests", "resources")]
    for name in files:
        if SOURCE.search(name):
            path = os.path.join(top, name)
            check_file(path, os.path.relpath(path, app).replace(os.sep, "/"))
for area in ("libs", "platform"):
    for top, dirs, files in os.walk(os.path.join(root, area)):
        for name in files:
            if SOURCE.search(name):
                check_file(os.path.join(top, name), None)

for p in sorted(problems):
    print(p)
if problems:
    print(f"check-includes: {len(problems)} problem(s) with the rule of app/README.md", file=sys.stderr)
    sys.exit(1)
PY
