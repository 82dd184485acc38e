/*
 * Persists an id and a JSON text per row in its own SQLite table and hands out the rows from a
 * process-wide cache. loadData, reached also through reload, is the only step that fills the
 * cache; init stops after making sure the table exists. Writes bypass the cache, so getTaskList
 * returns the rows of the last successful load, or an empty list before the first.
 */
#include "Database/tabletaskwithsvseries.h"

#include "Database/tablesupport.h"

const QString TableTaskWithSVSeries::TABLE_NAME = QStringLiteral("TaskWithSVSeries");

namespace {

RowCache<TaskDataWithSVSeries> s_cache;

// Statement texts, built once on first use.
struct Statements
{
    QString create = QStringLiteral(
        "CREATE TABLE TaskWithSVSeries (taskId TEXT NOT NULL PRIMARY KEY,taskJson TEXT);");
    QString insert = QStringLiteral(
        "INSERT OR REPLACE INTO TaskWithSVSeries(taskId,taskJson) VALUES (:1,:2)");
    QString remove = QStringLiteral("DELETE FROM TaskWithSVSeries WHERE taskId=(:1)");
    QString select = QStringLiteral("SELECT taskId, taskJson FROM TaskWithSVSeries");
};

const Statements &sql()
{
    // A local static is initialised under the language's own guard, so several threads may make
    // the first call at once.
    static const Statements statements;
    return statements;
}

TaskDataWithSVSeries readRow(const QSqlQuery &query)
{
    TaskDataWithSVSeries data;
    data.taskId = query.value(QStringLiteral("taskId")).toString();
    data.taskJson = query.value(QStringLiteral("taskJson")).toString();
    return data;
}

} // namespace

bool TableTaskWithSVSeries::createTable()
{
    return TableSupport::exec(FERVISTA_DB_SITE, sql().create);
}

bool TableTaskWithSVSeries::exist()
{
    return TableSupport::tableExists(FERVISTA_DB_SITE, TABLE_NAME);
}

bool TableTaskWithSVSeries::loadData()
{
    return TableSupport::loadRows(FERVISTA_DB_SITE, sql().select, readRow, &s_cache);
}

bool TableTaskWithSVSeries::init()
{
    return TableSupport::initCreateOnly<TableTaskWithSVSeries>();
}

bool TableTaskWithSVSeries::reload()
{
    return loadData();
}

bool TableTaskWithSVSeries::addTaskData(const QList<TaskDataWithSVSeries> rows)
{
    // Both lists grow together, so index i in each belongs to the same row.
    QVector<QVariantList> columns(2);
    for (const TaskDataWithSVSeries &data : rows) {
        columns[0] << data.taskId;
        columns[1] << data.taskJson;
    }
    return TableSupport::execBatch(FERVISTA_DB_SITE, sql().insert, columns);
}

bool TableTaskWithSVSeries::deleteTaskData(const QString &id)
{
    return TableSupport::execBatch(FERVISTA_DB_SITE, sql().remove, {QVariantList{id}});
}

QList<TaskDataWithSVSeries> TableTaskWithSVSeries::getTaskList()
{
    // Returns a copy, so the caller may change the list without touching the cache.
    return s_cache.rows();
}
