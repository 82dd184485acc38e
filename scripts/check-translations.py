#!/usr/bin/env python3
"""Checks the translation catalogues in app/resources/language/.

Every catalogue must hold exactly the IDs of english.ts, in the same order, in
context "QObject", and compile with lrelease. The languages named in
checked-languages.txt must also be complete:
  - no entry marked unfinished, obsolete or vanished, none empty, except the
    IDs that stay untranslated in every language (NEVER_TRANSLATED);
  - no translation equal to its English text, except the IDs of the
    language's allow-list (allow-list/<language>.txt), each with its reason;
  - placeholders (%1, %L1, %n), markup tags and line breaks as in English;
  - leading and trailing characters the code relies on kept: surrounding
    spaces, a leading "#" run, a trailing ":" and a trailing "...".
Every problem is printed as "<language>: <ID>: <what>"; the exit status is 1
when there is any.
"""

import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

REFERENCE = "english"
CONTEXT = "QObject"
NEVER_TRANSLATED = frozenset({
    "PUBLIC_MODULE_COPYRIGHT",
    "REPORT_ELEMENTTYPE_SURFACE_TEMPERATURE",
    "REPORT_ELEMENT_TYPE_RELATIVE_TEMPERATURE",
})
ALL_LANGUAGES = (
    "english", "schinese", "italian", "polish", "russian", "spanish", "turkish",
    "hungarian", "korean", "japanese", "tchinese", "french", "german", "portuguese",
)

PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")
MARKUP = re.compile(r"</?[A-Za-z][^<>]*>")
COLONS = (":", "\uff1a")          # ASCII and full-width
ELLIPSES = ("...", "\u2026", "\u2026\u2026", "\u3002\u3002\u3002")


class Message:
    __slots__ = ("id", "text", "type")

    def __init__(self, msg_id, text, msg_type):
        self.id = msg_id
        self.text = text
        self.type = msg_type


class Catalogue:
    def __init__(self, language):
        self.language = language
        self.messages = []
        self.problems = []     # (ID or "-", what)

    def problem(self, msg_id, what):
        self.problems.append((msg_id, what))


def read_catalogue(path, language):
    cat = Catalogue(language)
    if not os.path.isfile(path):
        cat.problem("-", "catalogue %s is missing" % path)
        return cat
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        cat.problem("-", "not well-formed XML: %s" % e)
        return cat
    if root.tag != "TS":
        cat.problem("-", "root element is <%s>, not <TS>" % root.tag)
        return cat
    for context in root.findall("context"):
        name = (context.findtext("name") or "").strip()
        for message in context.findall("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            msg_id = source if source is not None else "-"
            if name != CONTEXT:
                cat.problem(msg_id, 'in context "%s", not "%s"' % (name, CONTEXT))
                continue
            if message.find("comment") is not None or message.get("numerus") == "yes":
                cat.problem(msg_id, "carries a disambiguation comment or plural forms")
            if source is None or translation is None:
                cat.problem(msg_id, "message without <source> or <translation>")
                continue
            cat.messages.append(Message(source, translation.text or "", translation.get("type", "")))
    return cat


def check_structure(cat, reference_ids):
    """The catalogue holds exactly the reference IDs, once each, in the same order."""
    counts = collections.Counter(m.id for m in cat.messages)
    for msg_id, n in sorted(counts.items()):
        if n > 1:
            cat.problem(msg_id, "appears %d times" % n)
    ids = set(counts)
    reference = set(reference_ids)
    for msg_id in reference_ids:
        if msg_id not in ids:
            cat.problem(msg_id, "missing (english.ts holds it)")
    for m in cat.messages:
        if m.id not in reference:
            cat.problem(m.id, "not in english.ts")
    common = [m.id for m in cat.messages if m.id in reference and counts[m.id] == 1]
    expected = [i for i in reference_ids if i in ids and counts[i] == 1]
    if common != expected:
        for got, want in zip(common, expected):
            if got != want:
                cat.problem(got, "out of the order of english.ts (expected %s here)" % want)
                break


def read_allow_list(path):
    """ID -> reason; problems as (ID, what). Missing file: empty list."""
    entries, problems = {}, []
    if not os.path.isfile(path):
        return entries, problems
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split(None, 1)
            msg_id = parts[0]
            reason = parts[1].strip() if len(parts) > 1 else ""
            if not reason:
                problems.append((msg_id, "allow-list line %d gives no reason" % number))
            if msg_id in entries:
                problems.append((msg_id, "allow-list names it twice"))
            entries[msg_id] = reason
    return entries, problems


def _ending(text, choices):
    return any(text.endswith(c) for c in choices)


def _leading_hashes(text):
    return len(text) - len(text.lstrip("#"))


def check_entry(msg_id, english, text):
    """Problems of one translation measured against its English text."""
    problems = []
    if sorted(PLACEHOLDER.findall(english)) != sorted(PLACEHOLDER.findall(text)):
        problems.append("placeholders %s, English has %s"
                        % (PLACEHOLDER.findall(text), PLACEHOLDER.findall(english)))
    if sorted(MARKUP.findall(english)) != sorted(MARKUP.findall(text)):
        problems.append("markup %s, English has %s"
                        % (MARKUP.findall(text), MARKUP.findall(english)))
    if english.count("\n") != text.count("\n"):
        problems.append("%d line breaks, English has %d" % (text.count("\n"), english.count("\n")))
    if english[:1].isspace() != text[:1].isspace() or english[-1:].isspace() != text[-1:].isspace():
        problems.append("leading or trailing space differs from English")
    if _leading_hashes(english) != _leading_hashes(text):
        problems.append('leading "#" differs from English')
    stripped_en, stripped = english.rstrip(), text.rstrip()
    if _ending(stripped_en, COLONS) and not _ending(stripped, COLONS):
        problems.append('lost the trailing ":"')
    if _ending(stripped_en, ELLIPSES) and not _ending(stripped, ELLIPSES):
        problems.append('lost the trailing "..."')
    return problems


def check_complete(cat, english, allow, allow_problems):
    for msg_id, what in allow_problems:
        cat.problem(msg_id, what)
    for msg_id in allow:
        if msg_id not in english:
            cat.problem(msg_id, "allow-listed but not in english.ts")
    for m in cat.messages:
        if m.id not in english:
            continue
        en = english[m.id]
        if m.id in NEVER_TRANSLATED:
            if m.text:
                cat.problem(m.id, "must stay untranslated (empty) in every language")
            continue
        if m.type in ("obsolete", "vanished"):
            cat.problem(m.id, "marked %s" % m.type)
        elif m.type == "unfinished":
            cat.problem(m.id, "marked unfinished")
        if not m.text.strip():
            cat.problem(m.id, "empty")
            continue
        if cat.language != REFERENCE:
            if m.text == en and m.id not in allow:
                cat.problem(m.id, "equals its English text %r (translate it or allow-list it)" % en)
            elif m.text != en and m.id in allow:
                cat.problem(m.id, "allow-listed but translated: drop it from the allow-list")
        for what in check_entry(m.id, en, m.text):
            cat.problem(m.id, what)


def compile_with_lrelease(cat, path, lrelease, workdir):
    if not lrelease:
        cat.problem("-", "lrelease not found")
        return
    out = os.path.join(workdir, cat.language + ".qm")
    proc = subprocess.run([lrelease, "-silent", path, "-qm", out],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if proc.returncode != 0 or not os.path.isfile(out) or os.path.getsize(out) == 0:
        cat.problem("-", "lrelease failed: %s" % proc.stdout.strip())


def read_language_list(path):
    languages = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if line:
                languages.append(line)
    return languages


def run(folder, checked, lrelease, out=sys.stdout, languages=ALL_LANGUAGES):
    """Checks the catalogues of `languages` in the folder, those in `checked` for
    completeness too; prints and returns the list of (language, ID, what)."""
    found = []
    for language in checked:
        if language not in ALL_LANGUAGES:
            found.append((language, "-", "is not a language of the program"))
    reference = read_catalogue(os.path.join(folder, REFERENCE + ".ts"), REFERENCE)
    english = {m.id: m.text for m in reference.messages}
    reference_ids = [m.id for m in reference.messages]
    with tempfile.TemporaryDirectory() as workdir:
        for language in languages:
            path = os.path.join(folder, language + ".ts")
            cat = reference if language == REFERENCE else read_catalogue(path, language)
            check_structure(cat, reference_ids)
            compile_with_lrelease(cat, path, lrelease, workdir)
            if language in checked:
                allow, allow_problems = read_allow_list(
                    os.path.join(folder, "allow-list", language + ".txt"))
                check_complete(cat, english, allow, allow_problems)
            for msg_id, what in cat.problems:
                found.append((language, msg_id, what))
    for language, msg_id, what in found:
        print("%s: %s: %s" % (language, msg_id, what), file=out)
    return found


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--folder", default=os.path.join(here, "..", "app", "resources", "language"),
                        help="folder of the .ts files")
    parser.add_argument("--lrelease", default=None, help="lrelease program (default: from PATH)")
    parser.add_argument("--language", action="append", default=[],
                        help="also check this language for completeness (may repeat)")
    args = parser.parse_args(argv)
    folder = os.path.normpath(args.folder)
    lrelease = args.lrelease or shutil.which("lrelease") or shutil.which("lrelease-qt5")
    checked = read_language_list(os.path.join(folder, "checked-languages.txt"))
    checked += [l for l in args.language if l not in checked]
    found = run(folder, checked, lrelease)
    bad = sorted({language for language, _, _ in found})
    print("%d problems in %d catalogues; complete languages checked: %s"
          % (len(found), len(bad), ", ".join(checked)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
