#include "Database/tabletask.h"

#include "Database/databaseconnection.h"
#include "Database/tablesupport.h"

const QString TableTask::TABLE_NAME = QStringLiteral("Task");

namespace {

RowCache<TaskData> s_cache;

const QString &createSql()
{
    static const QString sql = QStringLiteral(
        "CREATE TABLE Task (Id TEXT NOT NULL PRIMARY KEY,Pid TEXT,Name TEXT NOT NULL,Time "
        "TEXT,Place TEXT);");
    return sql;
}

// Rows whose Id exists are skipped; a row without Id or Name fails and is reported.
const QString &insertSql()
{
    static const QString sql = QStringLiteral(
        "INSERT INTO Task(Id,Pid,Name,Time,Place) VALUES (:1,:2,:3,:4,:5) ON CONFLICT(Id) DO "
        "NOTHING");
    return sql;
}

const QString &deleteIdSql()
{
    static const QString sql = QStringLiteral("DELETE FROM Task WHERE Id=(:1)");
    return sql;
}

const QString &deletePidSql()
{
    static const QString sql = QStringLiteral("DELETE FROM Task WHERE Pid=(:1)");
    return sql;
}

const QString &selectSql()
{
    static const QString sql = QStringLiteral("SELECT Id, Pid, Name, Time, Place FROM Task");
    return sql;
}

} // namespace

bool TableTask::createTable()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(createSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableTask::exist()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    bool found = false;
    if (!TableSupport::tableExists(query, TABLE_NAME, &found)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return found;
}

bool TableTask::loadData()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(selectSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    QList<TaskData> rows;
    while (query.next()) {
        TaskData data;
        data.Id = query.value(QStringLiteral("Id")).toString();
        data.Pid = query.value(QStringLiteral("Pid")).toString();
        data.Name = query.value(QStringLiteral("Name")).toString();
        data.Time = query.value(QStringLiteral("Time")).toString();
        data.Place = query.value(QStringLiteral("Place")).toString();
        rows.append(data);
    }
    s_cache.replace(rows);
    return true;
}

bool TableTask::init()
{
    if (!exist() && !createTable())
        return false;
    loadData();
    return true;
}

bool TableTask::reload()
{
    return loadData();
}

bool TableTask::addTaskData(const QList<TaskData> rows)
{
    QVector<QVariantList> columns(5);
    for (const TaskData &data : rows) {
        columns[0] << data.Id;
        columns[1] << data.Pid;
        columns[2] << data.Name;
        columns[3] << data.Time;
        columns[4] << data.Place;
    }
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execBatch(query, insertSql(), columns)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableTask::deleteIdTaskData(const QString &id)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execBatch(query, deleteIdSql(), {QVariantList{id}})) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableTask::deletePidTaskData(const QString &pid)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execBatch(query, deletePidSql(), {QVariantList{pid}})) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

QList<TaskData> TableTask::getRootTaskData()
{
    QList<TaskData> roots;
    const QList<TaskData> rows = s_cache.rows();
    for (const TaskData &data : rows) {
        if (data.Pid.isEmpty())
            roots.append(data);
    }
    return roots;
}

QList<TaskData> TableTask::getChildTaskData(const QString &id)
{
    QList<TaskData> children;
    const QList<TaskData> rows = s_cache.rows();
    for (const TaskData &data : rows) {
        if (data.Pid == id)
            children.append(data);
    }
    return children;
}
