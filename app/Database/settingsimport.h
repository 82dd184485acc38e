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
    // Opens the file read-only under the connection SPECIAL_SETTING_NAME and
    // reads CommonSetting and ReportSetting. False, with out untouched, when the
    // file is missing, is no database, or lacks one of SPECIAL_SETTING_TABLES.
    static bool readSettingsFile(const QString &path, ImportedSettings *out);

    // Reads ShortcutsSetting of such a file the same way, under the same
    // connection name. False, with out untouched, when the file is missing,
    // is no database, or the table cannot be read.
    static bool readShortcutSettings(const QString &path, QList<ShortcutSettingData> *out);
};
