#!/usr/bin/env python3
"""Breaks copies of the real catalogues on purpose and expects the catalogue
check to name the language and the ID of each fault; the intact copies pass."""

import importlib.util
import io
import os
import re
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FOLDER = os.path.join(ROOT, "app", "resources", "language")

_spec = importlib.util.spec_from_file_location(
    "check_translations", os.path.join(ROOT, "scripts", "check-translations.py"))
check = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check)

LRELEASE = os.environ.get("LRELEASE") or shutil.which("lrelease") or shutil.which("lrelease-qt5")

# Hand-picked per language: an ID with placeholders and an allow-listed ID (the
# language's own name, which every language shows as it stands). English is the
# reference and has no allow-list.
HAND_PICKED = {
    "english": ("FILE_MANAGER_LABEL", None),
    "schinese": ("FILE_MANAGER_DOWNLOAD_FINISHED", "SETTING_PAGE_LANGUAGE_SCHINESE"),
    "italian": ("FILE_MANAGER_LABEL", "SETTING_PAGE_LANGUAGE_ITALIAN"),
    "polish": ("FILE_MANAGER_DOWNLOAD_FINISHED", "SETTING_PAGE_LANGUAGE_POLISH"),
    "russian": ("FILE_MANAGER_LABEL", "SETTING_PAGE_LANGUAGE_RUSSIAN"),
    "spanish": ("FILE_MANAGER_DOWNLOAD_FINISHED", "SETTING_PAGE_LANGUAGE_SPANISH"),
    "turkish": ("FILE_MANAGER_LABEL", "SETTING_PAGE_LANGUAGE_TURKEY"),
    "hungarian": ("FILE_MANAGER_DOWNLOAD_FINISHED", "SETTING_PAGE_LANGUAGE_HUNGARIAN"),
    "korean": ("FILE_MANAGER_LABEL", "SETTING_PAGE_LANGUAGE_KOREAN"),
    "japanese": ("FILE_MANAGER_DOWNLOAD_FINISHED", "SETTING_PAGE_LANGUAGE_JAPANESE"),
    "tchinese": ("FILE_MANAGER_LABEL", "SETTING_PAGE_LANGUAGE_TCHINESE"),
    "french": ("FILE_MANAGER_DOWNLOAD_FINISHED", "SETTING_PAGE_LANGUAGE_FRENCH"),
    "german": ("FILE_MANAGER_LABEL", "SETTING_PAGE_LANGUAGE_GERMAN"),
    "portuguese": ("FILE_MANAGER_DOWNLOAD_FINISHED", "SETTING_PAGE_LANGUAGE_PORTUGUESE"),
}
WITH_COLON = "CLOUD_FOLDER_NAME"        # "Folder name:"
WITH_ELLIPSIS = "CLOUD_PLEASE_ENTER"    # "Please enter..."
PLAIN = "PUBLIC_MODULE_APP_CANCEL"      # "Cancel"
NEVER = "PUBLIC_MODULE_COPYRIGHT"


def checked_languages():
    return check.read_language_list(os.path.join(FOLDER, "checked-languages.txt"))


def entry_pattern(msg_id):
    return re.compile(r"(<source>%s</source>\s*<translation)([^>]*)>([^<]*)(</translation>)"
                      % re.escape(msg_id))


class BrokenCopy:
    """A temporary copy of the language folder whose files can be edited."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="catalogues-")
        self.folder = os.path.join(self.dir, "language")
        shutil.copytree(FOLDER, self.folder,
                        ignore=shutil.ignore_patterns("glossary", "*.md"))

    def close(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def _edit(self, name, change):
        path = os.path.join(self.folder, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        changed = change(text)
        assert changed != text, "the edit of %s changed nothing" % name
        with open(path, "w", encoding="utf-8") as f:
            f.write(changed)

    def text(self, language, msg_id):
        with open(os.path.join(self.folder, language + ".ts"), encoding="utf-8") as f:
            return entry_pattern(msg_id).search(f.read()).group(3)

    def set_entry(self, language, msg_id, text=None, attributes=None):
        def change(content):
            def repl(m):
                attrs = m.group(2) if attributes is None else attributes
                body = m.group(3) if text is None else text
                return m.group(1) + attrs + ">" + body + m.group(4)
            return entry_pattern(msg_id).sub(repl, content, count=1)
        self._edit(language + ".ts", change)

    def remove_entry(self, language, msg_id):
        self._edit(language + ".ts", lambda c: re.sub(
            r"\s*<message>\s*<source>%s</source>.*?</message>" % re.escape(msg_id), "", c,
            count=1, flags=re.S))

    def drop_allowed(self, language, msg_id):
        self._edit(os.path.join("allow-list", language + ".txt"),
                   lambda c: re.sub(r"(?m)^%s\s.*\n" % re.escape(msg_id), "", c))

    def run(self, language):
        return check.run(self.folder, checked_languages(), LRELEASE, out=io.StringIO(),
                         languages=[language])


class CatalogueCheck(unittest.TestCase):
    def setUp(self):
        self.copy = BrokenCopy()

    def tearDown(self):
        self.copy.close()

    def assertNamed(self, found, language, msg_id, what):
        hits = [f for f in found if f[0] == language and f[1] == msg_id and what in f[2]]
        self.assertTrue(hits, "%s %s: expected a problem containing %r, got %r"
                        % (language, msg_id, what, found))

    def test_every_checked_language_has_its_hand_picked_cases(self):
        for language in checked_languages():
            self.assertIn(language, HAND_PICKED, "add the hand-picked cases of " + language)

    def test_the_intact_catalogues_pass(self):
        found = check.run(FOLDER, checked_languages(), LRELEASE, out=io.StringIO())
        self.assertEqual(found, [])

    def test_broken_entries_are_named(self):
        for language in checked_languages():
            placeholder_id, allowed_id = HAND_PICKED[language]
            # Every catalogue, English included.
            cases = [
                (PLAIN, "marked unfinished",
                 lambda c: c.set_entry(language, PLAIN, attributes=' type="unfinished"')),
                (PLAIN, "marked obsolete",
                 lambda c: c.set_entry(language, PLAIN, attributes=' type="obsolete"')),
                (PLAIN, "empty", lambda c: c.set_entry(language, PLAIN, "")),
                (NEVER, "must stay untranslated", lambda c: c.set_entry(language, NEVER, "x")),
            ]
            # Translations, measured against the English texts.
            if language != check.REFERENCE:
                cases += [
                    (placeholder_id, "placeholders",
                     lambda c: c.set_entry(language, placeholder_id,
                                           c.text(language, placeholder_id).replace("%1", "", 1))),
                    (placeholder_id, "placeholders",
                     lambda c: c.set_entry(language, placeholder_id,
                                           c.text(language, placeholder_id).replace("%2", "%3", 1))),
                    (placeholder_id, "markup",
                     lambda c: c.set_entry(language, placeholder_id,
                                           "&lt;b&gt;" + c.text(language, placeholder_id))),
                    (placeholder_id, "line breaks",
                     lambda c: c.set_entry(language, placeholder_id,
                                           c.text(language, placeholder_id) + "\n")),
                    (PLAIN, "missing", lambda c: c.remove_entry(language, PLAIN)),
                    (WITH_COLON, 'trailing ":"',
                     lambda c: c.set_entry(language, WITH_COLON,
                                           c.text(language, WITH_COLON).rstrip(":\uff1a \u00a0"))),
                    (WITH_ELLIPSIS, 'trailing "..."',
                     lambda c: c.set_entry(language, WITH_ELLIPSIS,
                                           c.text(language, WITH_ELLIPSIS).rstrip("."))),
                    (allowed_id, "equals its English text",
                     lambda c: c.drop_allowed(language, allowed_id)),
                    (allowed_id, "allow-listed but translated",
                     lambda c: c.set_entry(language, allowed_id, "Xx")),
                    (PLAIN, "equals its English text",
                     lambda c: c.set_entry(language, PLAIN, "Cancel")),
                ]
            for msg_id, what, breaker in cases:
                with self.subTest(language=language, id=msg_id, fault=what):
                    copy = BrokenCopy()
                    try:
                        breaker(copy)
                        self.assertNamed(copy.run(language), language, msg_id, what)
                    finally:
                        copy.close()

    def test_markup_of_the_english_text_must_be_kept(self):
        self.copy.set_entry("english", "FILE_MANAGER_LABEL",
                            "&lt;b&gt;%1&lt;/b&gt; files in total, %2 selected")
        for language in checked_languages():
            if language == check.REFERENCE:
                continue
            with self.subTest(language=language):
                self.assertNamed(self.copy.run(language), language, "FILE_MANAGER_LABEL", "markup")

    def test_an_unlisted_language_is_checked_for_structure_only(self):
        unlisted = [l for l in check.ALL_LANGUAGES if l not in checked_languages()]
        if not unlisted:
            self.skipTest("every language is complete")
        language = unlisted[0]
        # Unfinished or empty entries are fine while the language is in progress.
        self.copy.set_entry(language, WITH_COLON, "", attributes=' type="unfinished"')
        self.assertEqual(self.copy.run(language), [])
        self.copy.remove_entry(language, PLAIN)
        self.assertNamed(self.copy.run(language), language, PLAIN, "missing")

    def test_an_allow_list_entry_needs_a_reason(self):
        language = next(l for l in checked_languages() if l != check.REFERENCE)
        _, allowed_id = HAND_PICKED[language]
        self.copy._edit(os.path.join("allow-list", language + ".txt"),
                        lambda c: re.sub(r"(?m)^(%s)\s.*$" % re.escape(allowed_id), r"\1", c))
        self.assertNamed(self.copy.run(language), language, allowed_id, "gives no reason")


if __name__ == "__main__":
    if not LRELEASE:
        sys.exit("lrelease not found")
    unittest.main(verbosity=1)
