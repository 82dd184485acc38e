/*
 * Remembers exported reports in a table that is trimmed as new ones arrive. addReportRecent counts
 * the rows, has deleteLastReportRecent remove the oldest when the limit is reached, and then
 * inserts the new record. These steps change only the table; getReportRecentList brings the cache
 * up to date before returning it.
 */
#include "Database/tablerecentrecord.h"

#include "Database/databaseconnection.h"
#include "Database/tablesupport.h"

const QString TableRecentRecord::TABLE_NAME = QStringLiteral("ReportRecentRecord");

namespace {

RowCache<ReportRecentData> s_cache;

// Statement texts, built once on first use.
struct Statements
{
    // The table has no key of its own, so rows are told apart only by their values, and the same
    // report may be stored more than once.
    QString create = QStringLiteral(
        "CREATE TABLE ReportRecentRecord (report_format integer NOT NULL,local_path TEXT NOT "
        "NULL,actual_path TEXT NOT NULL,save_time integer NOT NULL);");
    QString count = QStringLiteral("SELECT COUNT(*) FROM ReportRecentRecord");
    // A record that breaks a NOT NULL column fails and is reported.
    QString insert = QStringLiteral(
        "INSERT INTO ReportRecentRecord(report_format,local_path,actual_path,save_time) VALUES "
        "(:1,:2,:3,:4)");
    // Picks the :1 oldest rows but deletes by their save_time, so rows sharing a chosen time go
    // too: with :1 = 1 and two rows tied for oldest, both are removed.
    QString remove = QStringLiteral(
        "DELETE FROM ReportRecentRecord where save_time IN (SELECT save_time from "
        "ReportRecentRecord order by save_time ASC limit :1) ");
    QString select = QStringLiteral(
        "SELECT report_format, local_path, actual_path,save_time FROM ReportRecentRecord order by "
        "save_time DESC");
};

const Statements &sql()
{
    static const Statements statements;
    return statements;
}

ReportRecentData readRow(const QSqlQuery &query)
{
    ReportRecentData data;
    data.report_format = query.value(QStringLiteral("report_format")).toInt();
    data.local_path = query.value(QStringLiteral("local_path")).toString();
    data.actual_path = query.value(QStringLiteral("actual_path")).toString();
    // Milliseconds since 1970 no longer fit in 32 bits, so toInt would not do here.
    data.save_time = query.value(QStringLiteral("save_time")).toLongLong();
    return data;
}

} // namespace

bool TableRecentRecord::createTable()
{
    return TableSupport::exec(FERVISTA_DB_SITE, sql().create);
}

bool TableRecentRecord::exist()
{
    return TableSupport::tableExists(FERVISTA_DB_SITE, TABLE_NAME);
}

bool TableRecentRecord::loadData()
{
    return TableSupport::loadRows(FERVISTA_DB_SITE, sql().select, readRow, &s_cache);
}

bool TableRecentRecord::init()
{
    return TableSupport::initAndLoad<TableRecentRecord>();
}

bool TableRecentRecord::addReportRecent(const ReportRecentData record)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(sql().count)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    const int count = query.first() ? query.value(0).toInt() : 0;
    // Trimming comes before the insert: 30 rows with distinct times drop to 29, and the new record
    // makes 30 again.
    if (count >= RECORD_LIMIT)
        deleteLastReportRecent(count);

    // Four columns of one value each, in the order of :1 to :4.
    const QVector<QVariantList> columns = {
        QVariantList{record.report_format},
        QVariantList{record.local_path},
        QVariantList{record.actual_path},
        QVariantList{record.save_time},
    };
    if (!TableSupport::execBatch(query, sql().insert, columns)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableRecentRecord::deleteLastReportRecent(const int count)
{
    // Leaves room for one more row: a count of 30 gives 1, and a count of 35 gives 6, which leaves
    // 29.
    const int limit = count - (RECORD_LIMIT - 1);
    // A limit below one would read as "no limit" and delete every row.
    if (limit <= 0)
        return true;
    return TableSupport::execPrepared(FERVISTA_DB_SITE, sql().remove, QVariantList{limit});
}

QList<ReportRecentData> TableRecentRecord::getReportRecentList()
{
    // Reloading on each call is what makes records added since the last load appear.
    loadData();
    return s_cache.rows();
}
