#pragma once

#include "Database/settingdata.h"
#include "Database/tableshortcutssetting.h"

#include <QList>
#include <QString>

// Settings read from another settings file (normally an exported copy of the
// database) for the settings page to take over.
struct ImportedSettings
{
    QList<SettingData> commonSettings;
    QList<SettingData> reportSettings;
};

class SettingsImport
{
public:
    // A setting table holds a short, known list of rows; a file whose table
    // holds more is refused.
    static constexpr int kMaxRowsPerTable = 256;
    // Longest text or blob read from the file; a longer one fails the import.
    static constexpr int kMaxValueBytes = 64 * 1024;

    // Reads a private copy of the file (with its write-ahead log or journal, whose
    // committed changes count) under the connection SPECIAL_SETTING_NAME: the file
    // and its folder stay exactly as they were. Reads CommonSetting and ReportSetting. False, with out untouched, when the
    // file is missing, is no database, lacks one of SPECIAL_SETTING_TABLES as a
    // stored table with the setting columns (a view, a virtual table or a
    // computed setting column does not count), has a table of more than
    // kMaxRowsPerTable rows or a value longer than kMaxValueBytes, or needs more
    // work than a settings file ever does.
    static bool readSettingsFile(const QString &path, ImportedSettings *out);

    // Reads ShortcutsSetting of such a file the same way, under the same
    // connection name and within the same bounds; false, with out untouched,
    // where readSettingsFile would refuse the file, and when ShortcutsSetting
    // is missing or not a stored table with the shortcut columns.
    static bool readShortcutSettings(const QString &path, QList<ShortcutSettingData> *out);
};
