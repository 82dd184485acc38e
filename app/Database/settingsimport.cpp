#include "Database/settingsimport.h"

#include "Database/tablecommonsetting.h"
#include "Database/tablereportsetting.h"
#include "Database/tableshortcutssetting.h"
#include "Database/tablesupport.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>

namespace {

// One import at a time: the connection name is fixed.
QMutex s_importMutex;

bool readFrom(const QSqlDatabase &db, ImportedSettings *settings)
{
    QSqlQuery query(db);
    for (const QString &table : SPECIAL_SETTING_TABLES) {
        bool found = false;
        if (!TableSupport::tableExists(query, table, &found)) {
            FERVISTA_DB_WARN(query);
            return false;
        }
        if (!found)
            return false;
    }
    if (!TableCommonSetting::readRows(query, &settings->commonSettings)
        || !TableReportSetting::readRows(query, &settings->reportSettings)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

} // namespace

bool SettingsImport::readSettingsFile(const QString &path, ImportedSettings *out)
{
    // SQLite would create a missing file; only an existing file is read.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;

    QMutexLocker lock(&s_importMutex);
    ImportedSettings settings;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), SPECIAL_SETTING_NAME);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open())
            ok = readFrom(db, &settings);
        else
            qWarning().noquote() << "xxxx" << db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(SPECIAL_SETTING_NAME);
    if (ok)
        *out = settings;
    return ok;
}

bool SettingsImport::readShortcutSettings(const QString &path, QList<ShortcutSettingData> *out)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;

    QMutexLocker lock(&s_importMutex);
    QList<ShortcutSettingData> rows;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), SPECIAL_SETTING_NAME);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            ok = TableShortcutsSetting::readRows(query, &rows);
            if (!ok)
                FERVISTA_DB_WARN(query);
        } else {
            qWarning().noquote() << "xxxx" << db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(SPECIAL_SETTING_NAME);
    if (ok)
        *out = rows;
    return ok;
}
