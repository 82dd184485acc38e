#include "Database/tablerecentrecord.h"

#include "Database/databaseconnection.h"
#include "Database/tablesupport.h"

const QString TableRecentRecord::TABLE_NAME = QStringLiteral("ReportRecentRecord");

namespace {

RowCache<ReportRecentData> s_cache;

const QString &createSql()
{
    static const QString sql = QStringLiteral(
        "CREATE TABLE ReportRecentRecord (report_format integer NOT NULL,local_path TEXT NOT "
        "NULL,actual_path TEXT NOT NULL,save_time integer NOT NULL);");
    return sql;
}

const QString &countSql()
{
    static const QString sql = QStringLiteral("SELECT COUNT(*) FROM ReportRecentRecord");
    return sql;
}

// A record that breaks a NOT NULL column fails and is reported.
const QString &insertSql()
{
    static const QString sql = QStringLiteral(
        "INSERT INTO ReportRecentRecord(report_format,local_path,actual_path,save_time) VALUES "
        "(:1,:2,:3,:4)");
    return sql;
}

const QString &deleteSql()
{
    static const QString sql = QStringLiteral(
        "DELETE FROM ReportRecentRecord where save_time IN (SELECT save_time from "
        "ReportRecentRecord order by save_time ASC limit :1) ");
    return sql;
}

const QString &selectSql()
{
    static const QString sql = QStringLiteral(
        "SELECT report_format, local_path, actual_path,save_time FROM ReportRecentRecord order by "
        "save_time DESC");
    return sql;
}

} // namespace

bool TableRecentRecord::createTable()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(createSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableRecentRecord::exist()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    bool found = false;
    if (!TableSupport::tableExists(query, TABLE_NAME, &found)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return found;
}

bool TableRecentRecord::loadData()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(selectSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    QList<ReportRecentData> rows;
    while (query.next()) {
        ReportRecentData data;
        data.report_format = query.value(QStringLiteral("report_format")).toInt();
        data.local_path = query.value(QStringLiteral("local_path")).toString();
        data.actual_path = query.value(QStringLiteral("actual_path")).toString();
        data.save_time = query.value(QStringLiteral("save_time")).toLongLong();
        rows.append(data);
    }
    s_cache.replace(rows);
    return true;
}

bool TableRecentRecord::init()
{
    if (!exist() && !createTable())
        return false;
    loadData();
    return true;
}

bool TableRecentRecord::addReportRecent(const ReportRecentData record)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(countSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    const int count = query.first() ? query.value(0).toInt() : 0;
    if (count >= RECORD_LIMIT)
        deleteLastReportRecent(count);

    const QVector<QVariantList> columns = {
        QVariantList{record.report_format},
        QVariantList{record.local_path},
        QVariantList{record.actual_path},
        QVariantList{record.save_time},
    };
    if (!TableSupport::execBatch(query, insertSql(), columns)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableRecentRecord::deleteLastReportRecent(const int count)
{
    const int limit = count - (RECORD_LIMIT - 1);
    // A limit below one would read as "no limit" and delete every row.
    if (limit <= 0)
        return true;
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execPrepared(query, deleteSql(), QVariantList{limit})) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

QList<ReportRecentData> TableRecentRecord::getReportRecentList()
{
    loadData();
    return s_cache.rows();
}
