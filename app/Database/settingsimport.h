#pragma once

#include "Database/settingdata.h"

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

    // Opens the file read-only under the connection SPECIAL_SETTING_NAME and
    // reads CommonSetting and ReportSetting. False, with out untouched, when the
    // file is missing, is no database, lacks one of SPECIAL_SETTING_TABLES as a
    // stored table with the setting columns (a view, a virtual table or a
    // computed setting column does not count), has a table of more than
    // kMaxRowsPerTable rows or a value longer than kMaxValueBytes, or needs more
    // work than a settings file ever does.
    static bool readSettingsFile(const QString &path, ImportedSettings *out);
};
