/*
 * Runs SQL on an SQLite file through a Qt connection of its own, which lasts as long as the
 * object. Only the connection's name is kept; queries look the connection up by it. Reading table
 * names goes through the general row query, so a failure there gives an empty list after a
 * warning.
 */
#include "rawdatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>

namespace {
// Makes each connection name unique; addDatabase with a name already in use would replace that
// connection.
std::atomic<int> s_rawCounter{0};
}

RawDatabase::RawDatabase(const QString &file)
    : m_name(QStringLiteral("raw_check_%1").arg(s_rawCounter++))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(file);
    db.open();
}

RawDatabase::~RawDatabase()
{
    // The false keeps the lookup from opening a closed connection. The temporary handle is gone
    // before removeDatabase, which needs the connection to be unused.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

QList<QVariantList> RawDatabase::rows(const QString &sql, const QVariantList &values) const
{
    QList<QVariantList> result;
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning("raw query failed: %s", qPrintable(query.lastError().text()));
        return result;
    }
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        result << row;
    }
    return result;
}

bool RawDatabase::exec(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    if (!query.prepare(sql))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

QStringList RawDatabase::tables() const
{
    // The underscore is a wildcard in LIKE, hence the escape.
    QStringList names;
    for (const QVariantList &row :
         rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                             "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name")))
        names << row.at(0).toString();
    return names;
}

