#pragma once

// Helpers shared by the table classes. A helper that takes a StatementSite runs
// its statement on the calling thread's connection and, when it fails, warns in
// the name of the table operation at that site. Helpers that take a query never
// warn: their caller does.

#include "Database/databaseconnection.h"
#include "Database/settingdata.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QtDebug>

// File, line and function of the table operation a statement runs for, as the
// logging macros record them.
struct StatementSite
{
    const char *file;
    int line;
    const char *function;
};

#define FERVISTA_DB_SITE (StatementSite{QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC})

// Warning of a failed statement: "xxxx" and the driver's error text.
#define FERVISTA_DB_WARN(query) TableSupport::warn(FERVISTA_DB_SITE, (query))

namespace TableSupport {

void warn(const StatementSite &site, const QSqlQuery &query);

// "select * from sqlite_master WHERE tbl_name = :table_name;" with the name bound.
// False when the statement failed; *found tells whether the table is there.
bool tableExists(QSqlQuery &query, const QString &tableName, bool *found);

// Prepares sql, binds one list per placeholder (in placeholder order) and runs
// the lists as one batch, the i-th element of each list forming the i-th row.
bool execBatch(QSqlQuery &query, const QString &sql, const QVector<QVariantList> &columns);

// Prepares sql, binds single values positionally and runs it once.
bool execPrepared(QSqlQuery &query, const QString &sql, const QVariantList &values);

// The same on the calling thread's connection, warning at site on failure.
bool exec(const StatementSite &site, const QString &sql); // no parameters
bool tableExists(const StatementSite &site, const QString &tableName); // false also on failure
bool execBatch(const StatementSite &site, const QString &sql, const QVector<QVariantList> &columns);
bool execPrepared(const StatementSite &site, const QString &sql, const QVariantList &values);

// A default row of a setting table: an integer value and value type 0.
SettingData settingRow(qint32 id, const char *name, int value, const char *desc);

// Runs the UPDATE of a setting table with ":setting_name" and ":setting_value" bound.
bool updateSettingValue(QSqlQuery &query, const QString &sql, const QString &name,
                        const QVariant &value);

// Runs the SELECT sql and replaces the cache by its rows, each read by readRow,
// in result order. On failure the cache keeps what it held.
template <typename Row, typename Cache>
bool loadRows(const StatementSite &site, const QString &sql, Row (*readRow)(const QSqlQuery &),
              Cache *cache)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(sql)) {
        warn(site, query);
        return false;
    }
    QList<Row> rows;
    while (query.next())
        rows.append(readRow(query));
    cache->replace(rows);
    return true;
}

// Start-up of a table with default rows: seed the cache; a missing table is
// created and filled (false, without loading, when either fails); then load,
// whatever the load gives.
template <class Table>
bool initWithDefaultRows(void (*seedCache)() = &Table::initCache)
{
    seedCache();
    if (!Table::exist()) {
        if (!Table::createTable() || !Table::initRows())
            return false;
    }
    Table::loadData();
    return true;
}

// Start-up of a table read without default rows: create it when missing, then load.
template <class Table>
bool initAndLoad()
{
    if (!Table::exist() && !Table::createTable())
        return false;
    Table::loadData();
    return true;
}

// Start-up of a table that is created but not read.
template <class Table>
bool initCreateOnly()
{
    if (Table::exist())
        return true;
    return Table::createTable();
}

} // namespace TableSupport

// Plain row cache: the rows in table order, under one lock.
template <typename Row>
class RowCache
{
public:
    void replace(const QList<Row> &rows)
    {
        QMutexLocker lock(&m_mutex);
        m_rows = rows;
    }

    QList<Row> rows() const
    {
        QMutexLocker lock(&m_mutex);
        return m_rows;
    }

protected:
    mutable QMutex m_mutex;
    QList<Row> m_rows;
};

// Row cache of a setting table: the rows in table order and an index from
// setting_name to the row (a later row of the same name wins), under one lock.
template <typename Row>
class NamedRowCache : private RowCache<Row>
{
public:
    using RowCache<Row>::rows;

    void replace(const QList<Row> &rows)
    {
        QMutexLocker lock(&this->m_mutex);
        this->m_rows = rows;
        m_index.clear();
        for (int i = 0; i < this->m_rows.size(); ++i)
            m_index.insert(this->m_rows.at(i).setting_name, i);
    }

    bool find(const QString &name, Row *row) const
    {
        QMutexLocker lock(&this->m_mutex);
        const auto it = m_index.constFind(name);
        if (it == m_index.constEnd())
            return false;
        *row = this->m_rows.at(it.value());
        return true;
    }

    QVariant value(const QString &name) const
    {
        QMutexLocker lock(&this->m_mutex);
        const auto it = m_index.constFind(name);
        return it == m_index.constEnd() ? QVariant() : this->m_rows.at(it.value()).setting_value;
    }

    // Replaces the cached value; false when no row carries the name.
    bool setValue(const QString &name, const QVariant &value)
    {
        QMutexLocker lock(&this->m_mutex);
        const auto it = m_index.constFind(name);
        if (it == m_index.constEnd())
            return false;
        this->m_rows[it.value()].setting_value = value;
        return true;
    }

    // Changes the cached value of the row named name, then writes it with the
    // setting table's UPDATE sql. Nothing happens for a name that no row
    // carries; a failed write is warned at site and the cache keeps the value.
    void writeValue(const StatementSite &site, const QString &sql, const QString &name,
                    const QVariant &value)
    {
        if (!setValue(name, value))
            return;
        QSqlQuery query(DatabaseConnection::threadDatabase());
        if (!TableSupport::updateSettingValue(query, sql, name, value))
            TableSupport::warn(site, query);
    }

private:
    QHash<QString, int> m_index;
};

// Value of the first default row named name; invalid when there is none.
template <typename Row>
QVariant defaultRowValue(const QList<Row> &defaults, const QString &name)
{
    for (const Row &row : defaults) {
        if (row.setting_name == name)
            return row.setting_value;
    }
    return QVariant();
}

// State and statements of a table of SettingData rows (CommonSetting and
// ReportSetting): both have the same columns and statements and differ only in
// their name and default rows.
class SettingTable
{
public:
    SettingTable(const QString &tableName, const QList<SettingData> &defaultRows);

    bool createTable(const StatementSite &site) const;
    bool exist(const StatementSite &site) const;
    bool initRows(const StatementSite &site) const;
    bool loadData(const StatementSite &site);
    void initCache();
    // Reads every row through query, whatever its connection; never warns. With
    // maxRows not negative, a table of more rows is refused (false) once the row
    // after the last allowed one is reached.
    bool readRows(QSqlQuery &query, QList<SettingData> *rows, int maxRows = -1) const;

    QVariant value(const QString &name) const { return m_cache.value(name); }
    // The cached row of that name; the all-zero record when there is none.
    SettingData setting(const QString &name) const;
    QVariant defaultValue(const QString &name) const;
    void setValue(const StatementSite &site, const QString &name, const QVariant &value);

private:
    const QString m_tableName;
    const QList<SettingData> m_defaultRows;
    const QString m_createSql;
    const QString m_insertSql;
    const QString m_selectSql;
    const QString m_updateSql;
    NamedRowCache<SettingData> m_cache;
};
