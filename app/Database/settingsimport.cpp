#include "Database/settingsimport.h"

#include "Database/tablecommonsetting.h"
#include "Database/tablereportsetting.h"
#include "Database/tableshortcutssetting.h"
#include "Database/tablesupport.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>

#include <sqlite3.h>

namespace {

// One import at a time: the connection name is fixed.
QMutex s_importMutex;

// Progress callbacks come every kProgressOps virtual-machine steps; an import
// that needs more than kMaxProgressCalls of them is interrupted.
constexpr int kProgressOps = 1000;
constexpr int kMaxProgressCalls = 50000;

int interruptWhenSpent(void *calls)
{
    int *count = static_cast<int *>(calls);
    return ++*count > kMaxProgressCalls ? 1 : 0;
}

// The SQLite connection behind a QSQLITE connection (Debian's driver uses the
// system library this program links).
sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// The columns both setting tables are read by.
const char *const kSettingColumns[] = {"setting_id", "setting_name", "setting_value",
                                       "setting_value_type", "setting_value_desc"};

// Runs sql with the table name bound to ":table_name".
bool execForTable(QSqlQuery &query, const QString &sql, const QString &table)
{
    if (!query.prepare(sql))
        return false;
    query.bindValue(QStringLiteral(":table_name"), table, QSql::In);
    return query.exec();
}

// Only a stored table of that name with the setting columns stored in it counts:
// a view, a virtual table or a computed column runs code of the file's own
// making when it is read.
bool isSettingTable(QSqlQuery &query, const QString &table, bool *found)
{
    *found = false;
    if (!execForTable(query,
                      QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND "
                                     "name = :table_name"),
                      table))
        return false;
    const bool stored = query.next()
                        && query.value(0).toString().trimmed().startsWith(
                            QLatin1String("CREATE TABLE"), Qt::CaseInsensitive);
    query.finish();
    if (!stored)
        return true;

    // hidden is 0 for a plain column, 2 or 3 for a computed one.
    if (!execForTable(query,
                      QStringLiteral(
                          "SELECT name FROM pragma_table_xinfo(:table_name) WHERE hidden = 0"),
                      table))
        return false;
    QStringList plain;
    while (query.next())
        plain.append(query.value(0).toString());
    if (query.lastError().isValid())
        return false;
    query.finish();
    for (const char *column : kSettingColumns) {
        if (!plain.contains(QLatin1String(column), Qt::CaseInsensitive))
            return true;
    }
    *found = true;
    return true;
}

bool readFrom(const QSqlDatabase &db, ImportedSettings *settings)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    for (const QString &table : SPECIAL_SETTING_TABLES) {
        bool found = false;
        if (!isSettingTable(query, table, &found)) {
            FERVISTA_DB_WARN(query);
            return false;
        }
        if (!found)
            return false;
    }
    if (!TableCommonSetting::readRows(query, &settings->commonSettings,
                                      SettingsImport::kMaxRowsPerTable)
        || !TableReportSetting::readRows(query, &settings->reportSettings,
                                         SettingsImport::kMaxRowsPerTable)) {
        if (query.lastError().isValid())
            FERVISTA_DB_WARN(query);
        else
            qWarning().noquote() << "xxxx" << "a setting table holds too many rows";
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
        int progressCalls = 0;
        if (db.open()) {
            // The whole import is bounded: every text or blob, and the work done.
            sqlite3 *handle = sqliteHandle(db);
            if (handle) {
                sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
                sqlite3_progress_handler(handle, kProgressOps, &interruptWhenSpent, &progressCalls);
                ok = readFrom(db, &settings);
                sqlite3_progress_handler(handle, 0, nullptr, nullptr);
            } else {
                qWarning().noquote() << "xxxx" << "not an SQLite connection";
            }
        } else {
            qWarning().noquote() << "xxxx" << db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(SPECIAL_SETTING_NAME);
    if (ok)
        *out = settings;
    return ok;
}
