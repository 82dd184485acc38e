// The settings import on hostile settings files: each file is an exported copy
// of a real store changed through SQLite, and each must be refused at once,
// without reading more than a settings file holds.

#include "storefixture.h"

#include "Database/settingsimport.h"
#include "Database/tableshortcutssetting.h"

#include <QFile>
#include <QSqlDatabase>
#include <QStringList>

namespace {

// Adds n rows of new names to CommonSetting.
QString addCommonRows(int n)
{
    return QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i "
                          "< %1) INSERT INTO CommonSetting SELECT 1000 + i, 'extra_' || i, '0', 0, "
                          "'' FROM r")
        .arg(n);
}

struct HostileFile
{
    const char *what;
    QStringList statements; // run on the exported copy
    bool imports;
};

} // namespace

TEST_F(StoreTest, ImportRefusesHostileSettingsFiles)
{
    const QString exported = m_home->path() + "/exported.db";
    ASSERT_TRUE(DatabaseConnection::exportDatabaseFile(exported));
    const QString dropCommon = QStringLiteral("DROP TABLE CommonSetting");

    const HostileFile files[] = {
        {"the exported file itself", {}, true},
        {"a view named like the table",
         {dropCommon, "CREATE VIEW CommonSetting AS SELECT * FROM ReportSetting"},
         false},
        {"a view that never ends",
         {dropCommon,
          "CREATE VIEW CommonSetting AS WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
          "FROM r) SELECT i AS setting_id, 'n' || i AS setting_name, zeroblob(1000000) AS "
          "setting_value, 0 AS setting_value_type, '' AS setting_value_desc FROM r"},
         false},
        {"a virtual table",
         {dropCommon,
          "CREATE VIRTUAL TABLE CommonSetting USING fts5(setting_id, setting_name, "
          "setting_value, setting_value_type, setting_value_desc)"},
         false},
        {"a computed value column",
         {dropCommon,
          "CREATE TABLE CommonSetting (setting_id INTEGER, setting_name TEXT, setting_value TEXT "
          "AS (hex(zeroblob(1000000))), setting_value_type INTEGER, setting_value_desc TEXT)",
          "INSERT INTO CommonSetting (setting_id, setting_name) VALUES (1, 'temperature_unit')"},
         false},
        {"a table without a setting column",
         {dropCommon, "CREATE TABLE CommonSetting (setting_id INTEGER, setting_name TEXT)"},
         false},
        {"as many rows as a table may hold", {addCommonRows(SettingsImport::kMaxRowsPerTable - 15)},
         true},
        {"one row more than a table may hold",
         {addCommonRows(SettingsImport::kMaxRowsPerTable - 15 + 1)},
         false},
        {"a value as long as allowed",
         {QStringLiteral("UPDATE ReportSetting SET setting_value = zeroblob(%1) WHERE "
                         "setting_name = 'reports_format'")
              .arg(SettingsImport::kMaxValueBytes)},
         true},
        {"a value longer than allowed",
         {QStringLiteral("UPDATE ReportSetting SET setting_value = zeroblob(%1) WHERE "
                         "setting_name = 'reports_format'")
              .arg(SettingsImport::kMaxValueBytes + 1)},
         false},
    };

    int index = 0;
    for (const HostileFile &file : files) {
        SCOPED_TRACE(file.what);
        const QString path = m_home->path() + QStringLiteral("/hostile-%1.db").arg(index++);
        ASSERT_TRUE(QFile::copy(exported, path));
        {
            RawDatabase raw(path);
            for (const QString &sql : file.statements)
                ASSERT_TRUE(raw.exec(sql)) << qPrintable(sql);
        }
        ImportedSettings settings;
        settings.commonSettings.append(SettingData());
        EXPECT_EQ(SettingsImport::readSettingsFile(path, &settings), file.imports);
        EXPECT_FALSE(QSqlDatabase::contains(SPECIAL_SETTING_NAME));
        if (file.imports) {
            EXPECT_GE(settings.commonSettings.size(), 15);
            EXPECT_EQ(settings.reportSettings.size(), 30);
        } else {
            // A refused file leaves what the caller holds as it was.
            EXPECT_EQ(settings.commonSettings.size(), 1);
            EXPECT_TRUE(settings.reportSettings.isEmpty());
        }
    }
}
