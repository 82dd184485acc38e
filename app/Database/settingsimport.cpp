#include "Database/settingsimport.h"

#include "Database/tablecommonsetting.h"
#include "Database/tablereportsetting.h"
#include "Database/tableshortcutssetting.h"
#include "Database/tablesupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>
#include <QTemporaryDir>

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

// The columns the setting tables are read by; ShortcutsSetting has one more.
const QStringList kSettingColumns = {QStringLiteral("setting_id"), QStringLiteral("setting_name"),
                                     QStringLiteral("setting_value"),
                                     QStringLiteral("setting_value_type"),
                                     QStringLiteral("setting_value_desc")};
const QStringList kShortcutColumns = kSettingColumns + QStringList{QStringLiteral("setting_module_index")};

// Runs sql with the table name bound to ":table_name".
bool execForTable(QSqlQuery &query, const QString &sql, const QString &table)
{
    if (!query.prepare(sql))
        return false;
    query.bindValue(QStringLiteral(":table_name"), table, QSql::In);
    return query.exec();
}

// Only a stored table of that name with the given columns stored in it counts:
// a view, a virtual table or a computed column runs code of the file's own
// making when it is read.
bool isSettingTable(QSqlQuery &query, const QString &table, const QStringList &columns, bool *found)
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
    for (const QString &column : columns) {
        if (!plain.contains(column, Qt::CaseInsensitive))
            return true;
    }
    *found = true;
    return true;
}

// A read of rows that failed: the statement, or a table of too many rows.
void warnReadFailure(const QSqlQuery &query)
{
    if (query.lastError().isValid())
        FERVISTA_DB_WARN(query);
    else
        qWarning().noquote() << "xxxx" << "a setting table holds too many rows";
}

bool readFrom(const QSqlDatabase &db, ImportedSettings *settings)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    for (const QString &table : SPECIAL_SETTING_TABLES) {
        bool found = false;
        if (!isSettingTable(query, table, kSettingColumns, &found)) {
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
        warnReadFailure(query);
        return false;
    }
    return true;
}

bool readShortcutsFrom(const QSqlDatabase &db, QList<ShortcutSettingData> *rows)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool found = false;
    if (!isSettingTable(query, TableShortcutsSetting::TABLE_NAME, kShortcutColumns, &found)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    if (!found)
        return false;
    if (!TableShortcutsSetting::readRows(query, rows, SettingsImport::kMaxRowsPerTable)) {
        warnReadFailure(query);
        return false;
    }
    return true;
}

// A file larger than this, with its log, is no settings file and is not copied.
constexpr qint64 kMaxCopyBytes = qint64(512) << 20;

// The chosen file is never opened itself: even a read-only connection leaves "-wal" and
// "-shm" beside a file in WAL mode, and a hot journal would be rolled back in the user's
// folder. A private copy of the file with its write-ahead log or journal, whose committed
// changes SQLite then takes in, is read instead.
class PrivateCopy
{
public:
    explicit PrivateCopy(const QString &path) : m_dir(QDir::tempPath() + QStringLiteral("/fervista-import-XXXXXX"))
    {
        const QStringList logs = {QString(), QStringLiteral("-wal"), QStringLiteral("-journal")};
        qint64 total = 0;
        for (const QString &log : logs) {
            const QFileInfo from(path + log);
            if (from.isFile())
                total += from.size();
        }
        if (!m_dir.isValid() || total > kMaxCopyBytes) {
            qWarning().noquote() << "xxxx" << "settings file not copied for reading:" << path;
            return;
        }
        const QString copy = m_dir.filePath(QStringLiteral("settings.db"));
        for (const QString &log : logs) {
            if (!log.isEmpty() && !QFileInfo(path + log).isFile())
                continue;
            if (!QFile::copy(path + log, copy + log)
                || !QFile::setPermissions(copy + log, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
                qWarning().noquote() << "xxxx" << "cannot copy" << path + log;
                return;
            }
        }
        m_path = copy;
    }
    QString path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Opens a private copy of path under SPECIAL_SETTING_NAME, bounds every value and the
// work done, and hands the connection to read.
template <typename Read>
bool readBounded(const QString &path, Read read)
{
    // SQLite would create a missing file; only an existing file is read.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;

    QMutexLocker lock(&s_importMutex);
    const PrivateCopy copy(path);
    if (copy.path().isEmpty())
        return false;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), SPECIAL_SETTING_NAME);
        db.setDatabaseName(copy.path());
        int progressCalls = 0;
        if (db.open()) {
            sqlite3 *handle = sqliteHandle(db);
            if (handle) {
                sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, SettingsImport::kMaxValueBytes);
                sqlite3_progress_handler(handle, kProgressOps, &interruptWhenSpent, &progressCalls);
                ok = read(db);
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
    return ok;
}

} // namespace

bool SettingsImport::readSettingsFile(const QString &path, ImportedSettings *out)
{
    ImportedSettings settings;
    if (!readBounded(path, [&settings](const QSqlDatabase &db) { return readFrom(db, &settings); }))
        return false;
    *out = settings;
    return true;
}

bool SettingsImport::readShortcutSettings(const QString &path, QList<ShortcutSettingData> *out)
{
    QList<ShortcutSettingData> rows;
    if (!readBounded(path, [&rows](const QSqlDatabase &db) { return readShortcutsFrom(db, &rows); }))
        return false;
    *out = rows;
    return true;
}
