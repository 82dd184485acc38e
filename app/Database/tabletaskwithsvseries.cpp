#include "Database/tabletaskwithsvseries.h"

#include "Database/databaseconnection.h"
#include "Database/tablesupport.h"

const QString TableTaskWithSVSeries::TABLE_NAME = QStringLiteral("TaskWithSVSeries");

namespace {

RowCache<TaskDataWithSVSeries> s_cache;

const QString &createSql()
{
    static const QString sql = QStringLiteral(
        "CREATE TABLE TaskWithSVSeries (taskId TEXT NOT NULL PRIMARY KEY,taskJson TEXT);");
    return sql;
}

const QString &insertSql()
{
    static const QString sql = QStringLiteral(
        "INSERT OR REPLACE INTO TaskWithSVSeries(taskId,taskJson) VALUES (:1,:2)");
    return sql;
}

const QString &deleteSql()
{
    static const QString sql = QStringLiteral("DELETE FROM TaskWithSVSeries WHERE taskId=(:1)");
    return sql;
}

const QString &selectSql()
{
    static const QString sql = QStringLiteral("SELECT taskId, taskJson FROM TaskWithSVSeries");
    return sql;
}

} // namespace

bool TableTaskWithSVSeries::createTable()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(createSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableTaskWithSVSeries::exist()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    bool found = false;
    if (!TableSupport::tableExists(query, TABLE_NAME, &found)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return found;
}

bool TableTaskWithSVSeries::loadData()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(selectSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    QList<TaskDataWithSVSeries> rows;
    while (query.next()) {
        TaskDataWithSVSeries data;
        data.taskId = query.value(QStringLiteral("taskId")).toString();
        data.taskJson = query.value(QStringLiteral("taskJson")).toString();
        rows.append(data);
    }
    s_cache.replace(rows);
    return true;
}

bool TableTaskWithSVSeries::init()
{
    if (exist())
        return true;
    return createTable();
}

bool TableTaskWithSVSeries::reload()
{
    return loadData();
}

bool TableTaskWithSVSeries::addTaskData(const QList<TaskDataWithSVSeries> rows)
{
    QVector<QVariantList> columns(2);
    for (const TaskDataWithSVSeries &data : rows) {
        columns[0] << data.taskId;
        columns[1] << data.taskJson;
    }
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execBatch(query, insertSql(), columns)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableTaskWithSVSeries::deleteTaskData(const QString &id)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execBatch(query, deleteSql(), {QVariantList{id}})) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

QList<TaskDataWithSVSeries> TableTaskWithSVSeries::getTaskList()
{
    return s_cache.rows();
}
