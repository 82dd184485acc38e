/*
 * Stores tasks and their albums in one SQLite table, linked by Pid, and answers tree queries from
 * memory. init creates the table when it is missing and loads it at once, so both getters can
 * serve stored rows after start-up; adds and deletes need a reload to become visible. Both getters
 * scan the whole cache through rowsWithPid and differ only in the Pid they ask for.
 */
#include "Database/tabletask.h"

#include "Database/tablesupport.h"

const QString TableTask::TABLE_NAME = QStringLiteral("Task");

namespace {

RowCache<TaskData> s_cache;

// Statement texts, built once on first use.
struct Statements
{
    QString create = QStringLiteral(
        "CREATE TABLE Task (Id TEXT NOT NULL PRIMARY KEY,Pid TEXT,Name TEXT NOT NULL,Time "
        "TEXT,Place TEXT);");
    // Rows whose Id exists are skipped; a row without Id or Name fails and is reported.
    QString insert = QStringLiteral(
        "INSERT INTO Task(Id,Pid,Name,Time,Place) VALUES (:1,:2,:3,:4,:5) ON CONFLICT(Id) DO "
        "NOTHING");
    QString removeId = QStringLiteral("DELETE FROM Task WHERE Id=(:1)");
    QString removePid = QStringLiteral("DELETE FROM Task WHERE Pid=(:1)");
    QString select = QStringLiteral("SELECT Id, Pid, Name, Time, Place FROM Task");
};

const Statements &sql()
{
    static const Statements statements;
    return statements;
}

TaskData readRow(const QSqlQuery &query)
{
    TaskData data;
    data.Id = query.value(QStringLiteral("Id")).toString();
    data.Pid = query.value(QStringLiteral("Pid")).toString();
    data.Name = query.value(QStringLiteral("Name")).toString();
    data.Time = query.value(QStringLiteral("Time")).toString();
    data.Place = query.value(QStringLiteral("Place")).toString();
    return data;
}

// The cached rows whose Pid is pid, in cache order.
QList<TaskData> rowsWithPid(const QString &pid)
{
    QList<TaskData> matching;
    // Works on a copy taken under the cache lock, so a reload in another thread cannot change the
    // rows during the scan.
    const QList<TaskData> rows = s_cache.rows();
    for (const TaskData &data : rows) {
        if (data.Pid == pid)
            matching.append(data);
    }
    return matching;
}

} // namespace

bool TableTask::createTable()
{
    return TableSupport::exec(FERVISTA_DB_SITE, sql().create);
}

bool TableTask::exist()
{
    return TableSupport::tableExists(FERVISTA_DB_SITE, TABLE_NAME);
}

bool TableTask::loadData()
{
    return TableSupport::loadRows(FERVISTA_DB_SITE, sql().select, readRow, &s_cache);
}

bool TableTask::init()
{
    return TableSupport::initAndLoad<TableTask>();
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
    return TableSupport::execBatch(FERVISTA_DB_SITE, sql().insert, columns);
}

bool TableTask::deleteIdTaskData(const QString &id)
{
    // Removes the one row only; rows whose Pid is this id stay until deletePidTaskData is called
    // with it.
    return TableSupport::execBatch(FERVISTA_DB_SITE, sql().removeId, {QVariantList{id}});
}

bool TableTask::deletePidTaskData(const QString &pid)
{
    return TableSupport::execBatch(FERVISTA_DB_SITE, sql().removePid, {QVariantList{pid}});
}

QList<TaskData> TableTask::getRootTaskData()
{
    // A null QString equals an empty one, so rows with a NULL Pid and rows with an empty Pid both
    // count as roots.
    return rowsWithPid(QString());
}

QList<TaskData> TableTask::getChildTaskData(const QString &id)
{
    // An empty id gives the root tasks, the same as getRootTaskData.
    return rowsWithPid(id);
}
