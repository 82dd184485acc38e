#pragma once

// Helpers shared by the table classes. They run statements but never warn:
// the table operation that called them writes the warning, so the log names it.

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

// Warning of a failed statement: "xxxx" and the driver's error text.
#define FERVISTA_DB_WARN(query) qWarning().noquote() << "xxxx" << (query).lastError().text()

namespace TableSupport {

// "select * from sqlite_master WHERE tbl_name = :table_name;" with the name bound.
// False when the statement failed; *found tells whether the table is there.
bool tableExists(QSqlQuery &query, const QString &tableName, bool *found);

// Prepares sql, binds one list per placeholder (in placeholder order) and runs
// the lists as one batch, the i-th element of each list forming the i-th row.
bool execBatch(QSqlQuery &query, const QString &sql, const QVector<QVariantList> &columns);

// Prepares sql, binds single values positionally and runs it once.
bool execPrepared(QSqlQuery &query, const QString &sql, const QVariantList &values);

// The default rows of a setting table as five column lists: ids, names,
// values (integers), value types, descriptions.
QVector<QVariantList> settingColumns(const QList<SettingData> &rows);

// Runs the SELECT of a setting table and reads its rows (value as the driver gives it).
bool readSettingRows(QSqlQuery &query, const QString &sql, QList<SettingData> *rows);

// Runs the UPDATE of a setting table with ":setting_name" and ":setting_value" bound.
bool updateSettingValue(QSqlQuery &query, const QString &sql, const QString &name,
                        const QVariant &value);

} // namespace TableSupport

// Row cache of a setting table: the rows in table order and an index from
// setting_name to the row (a later row of the same name wins), under one lock.
template <typename Row>
class NamedRowCache
{
public:
    void replace(const QList<Row> &rows)
    {
        QMutexLocker lock(&m_mutex);
        m_rows = rows;
        m_index.clear();
        for (int i = 0; i < m_rows.size(); ++i)
            m_index.insert(m_rows.at(i).setting_name, i);
    }

    bool find(const QString &name, Row *row) const
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_index.constFind(name);
        if (it == m_index.constEnd())
            return false;
        *row = m_rows.at(it.value());
        return true;
    }

    QVariant value(const QString &name) const
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_index.constFind(name);
        return it == m_index.constEnd() ? QVariant() : m_rows.at(it.value()).setting_value;
    }

    // Replaces the cached value; false when no row carries the name.
    bool setValue(const QString &name, const QVariant &value)
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_index.constFind(name);
        if (it == m_index.constEnd())
            return false;
        m_rows[it.value()].setting_value = value;
        return true;
    }

    QList<Row> rows() const
    {
        QMutexLocker lock(&m_mutex);
        return m_rows;
    }

private:
    mutable QMutex m_mutex;
    QList<Row> m_rows;
    QHash<QString, int> m_index;
};

// Plain row cache of the tables read without an index.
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

private:
    mutable QMutex m_mutex;
    QList<Row> m_rows;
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
