/*
 * Keeps id and JSON text pairs in one SQLite table, with a copy of the rows in memory for reading.
 * Statements go through TableSupport on the calling thread's connection, and getStandingList
 * answers from the shared cache alone. init creates a missing table but reads nothing, so a caller
 * must run reload before the list shows stored rows, and again after an add or delete.
 */
#include "Database/tablestandingwithsvseries.h"

#include "Database/tablesupport.h"

const QString TableStandingWithSVSeries::TABLE_NAME = QStringLiteral("StandingWithSVSeries");

namespace {

RowCache<StandingDataWithSVSeries> s_cache;

// Statement texts, built once on first use.
struct Statements
{
    QString create = QStringLiteral(
        "CREATE TABLE StandingWithSVSeries (standingId TEXT NOT NULL PRIMARY KEY,standingJson TEXT);");
    // When the key exists, the old row is deleted and the new one inserted; of two rows with the
    // same id in one batch, the later one stays.
    QString insert = QStringLiteral(
        "INSERT OR REPLACE INTO StandingWithSVSeries(standingId,standingJson) VALUES (:1,:2)");
    QString remove = QStringLiteral("DELETE FROM StandingWithSVSeries WHERE standingId=(:1)");
    QString select = QStringLiteral("SELECT standingId, standingJson FROM StandingWithSVSeries");
};

const Statements &sql()
{
    static const Statements statements;
    return statements;
}

StandingDataWithSVSeries readRow(const QSqlQuery &query)
{
    StandingDataWithSVSeries data;
    data.standingId = query.value(QStringLiteral("standingId")).toString();
    data.standingJson = query.value(QStringLiteral("standingJson")).toString();
    return data;
}

} // namespace

bool TableStandingWithSVSeries::createTable()
{
    return TableSupport::exec(FERVISTA_DB_SITE, sql().create);
}

bool TableStandingWithSVSeries::exist()
{
    return TableSupport::tableExists(FERVISTA_DB_SITE, TABLE_NAME);
}

bool TableStandingWithSVSeries::loadData()
{
    return TableSupport::loadRows(FERVISTA_DB_SITE, sql().select, readRow, &s_cache);
}

bool TableStandingWithSVSeries::init()
{
    return TableSupport::initCreateOnly<TableStandingWithSVSeries>();
}

bool TableStandingWithSVSeries::reload()
{
    return loadData();
}

bool TableStandingWithSVSeries::addStandingData(const QList<StandingDataWithSVSeries> rows)
{
    // Turns rows into one list per placeholder: (a, x) and (b, y) become {a, b} and {x, y}.
    QVector<QVariantList> columns(2);
    for (const StandingDataWithSVSeries &data : rows) {
        columns[0] << data.standingId;
        columns[1] << data.standingJson;
    }
    return TableSupport::execBatch(FERVISTA_DB_SITE, sql().insert, columns);
}

bool TableStandingWithSVSeries::deleteStandingData(const QString &id)
{
    // A delete that matches no row still succeeds.
    return TableSupport::execBatch(FERVISTA_DB_SITE, sql().remove, {QVariantList{id}});
}

QList<StandingDataWithSVSeries> TableStandingWithSVSeries::getStandingList()
{
    return s_cache.rows();
}
