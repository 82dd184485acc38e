/*
 * Runs the table classes' SQL and holds the shared logic of the setting tables. tableExists,
 * execBatch and execPrepared come in two layers: the overload taking a query just returns false on
 * failure, and the one taking a site opens a query on the calling thread's connection, delegates
 * to the first and warns with the query's error. SettingTable builds its statements once from the
 * table name and serves reads from its cache; initCache seeds that with the defaults, loadData
 * swaps in the stored rows, and setValue changes the cache before the table.
 */
#include "Database/tablesupport.h"

#include <QSqlDriver>

namespace TableSupport {

void warn(const StatementSite &site, const QSqlQuery &query)
{
    // Logging with the recorded site makes the message name the table operation instead of this
    // helper.
    QMessageLogger(site.file, site.line, site.function).warning().noquote()
        << "xxxx" << query.lastError().text();
}

// An index or trigger on the table carries the same tbl_name, so several rows may match; the first
// one settles it. A missing table is a success with *found false, unlike a failed statement.
bool tableExists(QSqlQuery &query, const QString &tableName, bool *found)
{
    static const QString sql =
        QStringLiteral("select * from sqlite_master WHERE tbl_name = :table_name;");
    *found = false;
    if (!query.prepare(sql))
        return false;
    query.bindValue(QStringLiteral(":table_name"), tableName, QSql::In);
    if (!query.exec())
        return false;
    *found = query.first();
    return true;
}

// Placeholders are filled in the order of columns, so columns[0] belongs to the first one in sql,
// and the lists must have the same length.
bool execBatch(QSqlQuery &query, const QString &sql, const QVector<QVariantList> &columns)
{
    if (!query.prepare(sql))
        return false;
    for (const QVariantList &column : columns)
        query.addBindValue(column, QSql::In);

    // Several rows are written in one transaction, so the file is synced once.
    // Rows written before a failing one are committed all the same.
    auto *driver = const_cast<QSqlDriver *>(query.driver());
    // One row needs no explicit transaction, as SQLite commits a lone statement by itself. When
    // beginTransaction fails, for instance because one is already open, the batch still runs and
    // no commit is attempted here.
    const bool transaction = !columns.isEmpty() && columns.first().size() > 1 && driver
                             && driver->beginTransaction();
    const bool ok = query.execBatch();
    // A failed commit is rolled back so the connection is not left inside an open transaction.
    if (transaction && !driver->commitTransaction()) {
        driver->rollbackTransaction();
        return false;
    }
    return ok;
}

bool execPrepared(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value, QSql::In);
    return query.exec();
}

bool exec(const StatementSite &site, const QString &sql)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(sql)) {
        warn(site, query);
        return false;
    }
    return true;
}

bool tableExists(const StatementSite &site, const QString &tableName)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    bool found = false;
    // A failed lookup looks like a missing table to the caller. The CREATE TABLE of SettingTable
    // has no IF NOT EXISTS, so running it after such a failure gives an error on an existing table
    // and leaves its rows alone.
    if (!tableExists(query, tableName, &found)) {
        warn(site, query);
        return false;
    }
    return found;
}

bool execBatch(const StatementSite &site, const QString &sql, const QVector<QVariantList> &columns)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!execBatch(query, sql, columns)) {
        warn(site, query);
        return false;
    }
    return true;
}

bool execPrepared(const StatementSite &site, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!execPrepared(query, sql, values)) {
        warn(site, query);
        return false;
    }
    return true;
}

SettingData settingRow(qint32 id, const char *name, int value, const char *desc)
{
    SettingData data;
    data.setting_id = id;
    data.setting_name = QString::fromUtf8(name);
    data.setting_value = value;
    data.setting_value_type = 0;
    data.setting_value_desc = QString::fromUtf8(desc);
    return data;
}

// Binding by name makes the order free: the UPDATE of SettingTable mentions :setting_value first.
// A name that matches no row still gives true, since the statement itself succeeds.
bool updateSettingValue(QSqlQuery &query, const QString &sql, const QString &name,
                        const QVariant &value)
{
    if (!query.prepare(sql))
        return false;
    query.bindValue(QStringLiteral(":setting_name"), name, QSql::In);
    query.bindValue(QStringLiteral(":setting_value"), value, QSql::In);
    return query.exec();
}

} // namespace TableSupport

// The statements of both setting tables; only the table name differs.
SettingTable::SettingTable(const QString &tableName, const QList<SettingData> &defaultRows)
    : m_tableName(tableName)
    , m_defaultRows(defaultRows)
    , m_createSql(QStringLiteral("CREATE TABLE %1 (setting_id INTEGER PRIMARY KEY NOT "
                                 "NULL,setting_name TEXT NOT NULL,setting_value TEXT NOT "
                                 "NULL,setting_value_type INTEGER,setting_value_desc TEXT);")
                      .arg(tableName))
    // Default rows whose key exists are skipped; any other failure is reported.
    , m_insertSql(QStringLiteral("INSERT INTO %1(setting_id, setting_name, setting_value, "
                                 "setting_value_type, setting_value_desc) VALUES (:1, :2, :3, "
                                 ":4, :5) ON CONFLICT DO NOTHING")
                      .arg(tableName))
    , m_selectSql(QStringLiteral("SELECT setting_id, setting_name, setting_value, "
                                 "setting_value_type, setting_value_desc FROM %1")
                      .arg(tableName))
    , m_updateSql(QStringLiteral("UPDATE %1 SET setting_value = :setting_value WHERE "
                                 "setting_name = :setting_name;")
                      .arg(tableName))
{
}

bool SettingTable::createTable(const StatementSite &site) const
{
    return TableSupport::exec(site, m_createSql);
}

bool SettingTable::exist(const StatementSite &site) const
{
    return TableSupport::tableExists(site, m_tableName);
}

// Five column lists: ids, names, values (integers), value types, descriptions.
bool SettingTable::initRows(const StatementSite &site) const
{
    QVector<QVariantList> columns(5);
    for (const SettingData &data : m_defaultRows) {
        columns[0] << data.setting_id;
        columns[1] << data.setting_name;
        columns[2] << data.setting_value.toInt();
        columns[3] << data.setting_value_type;
        columns[4] << data.setting_value_desc;
    }
    return TableSupport::execBatch(site, m_insertSql, columns);
}

// The value is kept as the driver gives it.
bool SettingTable::readRows(QSqlQuery &query, QList<SettingData> *rows, int maxRows) const
{
    rows->clear();
    if (!query.exec(m_selectSql))
        return false;
    while (query.next()) {
        // With maxRows 2, the third row arrives while the list holds 2, so the list is emptied and
        // the read refused; the query then carries no error.
        if (maxRows >= 0 && rows->size() >= maxRows) {
            rows->clear();
            return false;
        }
        SettingData data;
        data.setting_id = query.value(QStringLiteral("setting_id")).toInt();
        data.setting_name = query.value(QStringLiteral("setting_name")).toString();
        // The column has TEXT affinity: a default bound as the integer 1 is read back as the
        // string "1", while initCache puts the integer itself in the cache.
        data.setting_value = query.value(QStringLiteral("setting_value"));
        data.setting_value_type = query.value(QStringLiteral("setting_value_type")).toInt();
        data.setting_value_desc = query.value(QStringLiteral("setting_value_desc")).toString();
        rows->append(data);
    }
    // A step that failed (a value too long, an interrupted read) ends the rows early.
    return !query.lastError().isValid();
}

bool SettingTable::loadData(const StatementSite &site)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    QList<SettingData> rows;
    if (!readRows(query, &rows)) {
        TableSupport::warn(site, query);
        return false;
    }
    // Reached only after a complete read, so a failure keeps the earlier rows. The swap does not
    // merge: a default that the table lacks is gone from the cache.
    m_cache.replace(rows);
    return true;
}

void SettingTable::initCache()
{
    m_cache.replace(m_defaultRows);
}

SettingData SettingTable::setting(const QString &name) const
{
    SettingData data;
    if (!m_cache.find(name, &data))
        return SettingData();
    return data;
}

QVariant SettingTable::defaultValue(const QString &name) const
{
    return defaultRowValue(m_defaultRows, name);
}

void SettingTable::setValue(const StatementSite &site, const QString &name, const QVariant &value)
{
    m_cache.writeValue(site, m_updateSql, name, value);
}
