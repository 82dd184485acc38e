#!/usr/bin/env python3
"""Settings files for the import tests, each made from a file the program exported.

    make_import_fixtures.py EXPORTED.db OUTPUT_FOLDER

Writes into OUTPUT_FOLDER:
  unchanged.db      the exported file as it is
  no-shortcuts.db   without the table ShortcutsSetting
  missing-rows.db   without the rows palette_save, image_embed_file_name and shortcut_menu_help
  colour-9.db       thermo_scale_color 9
  colour-minus1.db  thermo_scale_color -1
  index-range.db    temperature_unit 7 and reports_format -3, indexes no item stands for
  hotkeys.db        menu hotkeys: help "Ctrl+S" (held by the fixed save key), report "5"
                    (refused), setting "Ctrl+Z" (reserved), picture "F9" (free), video
                    "F2" (free once picture moved); video tool bar skip frame "Enter" (its
                    own factory key)
  text.db           a text file with the name of a database
"""
import shutil
import sqlite3
import sys
from pathlib import Path


def variant(source, target, statements):
    shutil.copyfile(source, target)
    with sqlite3.connect(target) as db:
        for statement, *values in statements:
            db.execute(statement, values)
    db.close()


def update(table, name, value):
    return (f"UPDATE {table} SET setting_value = ? WHERE setting_name = ?", value, name)


def main():
    source, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source, out / "unchanged.db")
    variant(source, out / "no-shortcuts.db", [("DROP TABLE ShortcutsSetting",)])
    variant(source, out / "missing-rows.db", [
        ("DELETE FROM CommonSetting WHERE setting_name = 'palette_save'",),
        ("DELETE FROM ReportSetting WHERE setting_name = 'image_embed_file_name'",),
        ("DELETE FROM ShortcutsSetting WHERE setting_name = 'shortcut_menu_help'",),
    ])
    variant(source, out / "colour-9.db", [update("CommonSetting", "thermo_scale_color", "9")])
    variant(source, out / "colour-minus1.db", [update("CommonSetting", "thermo_scale_color", "-1")])
    variant(source, out / "index-range.db", [
        update("CommonSetting", "temperature_unit", "7"),
        update("ReportSetting", "reports_format", "-3"),
    ])
    variant(source, out / "hotkeys.db", [
        update("ShortcutsSetting", "shortcut_menu_help", "Ctrl+S"),
        update("ShortcutsSetting", "shortcut_menu_report_edit", "5"),
        update("ShortcutsSetting", "shortcut_menu_setting", "Ctrl+Z"),
        update("ShortcutsSetting", "shortcut_menu_pic_analyze", "F9"),
        update("ShortcutsSetting", "shortcut_menu_video_analyze", "F2"),
        update("ShortcutsSetting", "shortcut_video_toolbar_skip_frame", "Enter"),
    ])
    (out / "text.db").write_text("not a settings file\n" * 200)


if __name__ == "__main__":
    main()
