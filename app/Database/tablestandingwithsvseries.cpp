#include "Database/tablestandingwithsvseries.h"

#include "Database/databaseconnection.h"
#include "Database/tablesupport.h"

const QString TableStandingWithSVSeries::TABLE_NAME = QStringLiteral("StandingWithSVSeries");

namespace {

RowCache<StandingDataWithSVSeries> s_cache;

const QString &createSql()
{
    static const QString sql = QStringLiteral(
        "CREATE TABLE StandingWithSVSeries (standingId TEXT NOT NULL PRIMARY KEY,standingJson TEXT);");
    return sql;
}

const QString &insertSql()
{
    static const QString sql = QStringLiteral(
        "INSERT OR REPLACE INTO StandingWithSVSeries(standingId,standingJson) VALUES (:1,:2)");
    return sql;
}

const QString &deleteSql()
{
    static const QString sql = QStringLiteral("DELETE FROM StandingWithSVSeries WHERE standingId=(:1)");
    return sql;
}

const QString &selectSql()
{
    static const QString sql = QStringLiteral("SELECT standingId, standingJson FROM StandingWithSVSeries");
    return sql;
}

} // namespace

bool TableStandingWithSVSeries::createTable()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(createSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableStandingWithSVSeries::exist()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    bool found = false;
    if (!TableSupport::tableExists(query, TABLE_NAME, &found)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return found;
}

bool TableStandingWithSVSeries::loadData()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(selectSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    QList<StandingDataWithSVSeries> rows;
    while (query.next()) {
        StandingDataWithSVSeries data;
        data.standingId = query.value(QStringLiteral("standingId")).toString();
        data.standingJson = query.value(QStringLiteral("standingJson")).toString();
        rows.append(data);
    }
    s_cache.replace(rows);
    return true;
}

bool TableStandingWithSVSeries::init()
{
    if (exist())
        return true;
    return createTable();
}

bool TableStandingWithSVSeries::reload()
{
    return loadData();
}

bool TableStandingWithSVSeries::addStandingData(const QList<StandingDataWithSVSeries> rows)
{
    QVector<QVariantList> columns(2);
    for (const StandingDataWithSVSeries &data : rows) {
        columns[0] << data.standingId;
        columns[1] << data.standingJson;
    }
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execBatch(query, insertSql(), columns)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableStandingWithSVSeries::deleteStandingData(const QString &id)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execBatch(query, deleteSql(), {QVariantList{id}})) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

QList<StandingDataWithSVSeries> TableStandingWithSVSeries::getStandingList()
{
    return s_cache.rows();
}
