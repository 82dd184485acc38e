#include "Database/tablefolderpath.h"

#include "Database/databaseconnection.h"
#include "Database/tablesupport.h"

const QString tablefolderpath::TABLE_NAME = QStringLiteral("FolderPath");

namespace {

RowCache<FolderPathData> s_cache;

const QString &createSql()
{
    static const QString sql = QStringLiteral(
        "CREATE TABLE FolderPath (folder_id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,folder_path "
        "TEXT NOT NULL);");
    return sql;
}

// A null path breaks NOT NULL and is reported.
const QString &insertSql()
{
    static const QString sql = QStringLiteral("INSERT INTO FolderPath(folder_path) VALUES (:1)");
    return sql;
}

const QString &deleteSql()
{
    static const QString sql = QStringLiteral("DELETE FROM FolderPath WHERE folder_path=(:1)");
    return sql;
}

const QString &selectSql()
{
    static const QString sql = QStringLiteral("SELECT folder_id, folder_path FROM FolderPath");
    return sql;
}

} // namespace

bool tablefolderpath::createTable()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(createSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool tablefolderpath::exist()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    bool found = false;
    if (!TableSupport::tableExists(query, TABLE_NAME, &found)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return found;
}

bool tablefolderpath::loadData()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(selectSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    QList<FolderPathData> rows;
    while (query.next()) {
        FolderPathData data;
        data.folder_id = query.value(QStringLiteral("folder_id")).toInt();
        data.folder_path = query.value(QStringLiteral("folder_path")).toString();
        rows.append(data);
    }
    s_cache.replace(rows);
    return true;
}

bool tablefolderpath::init()
{
    if (!exist() && !createTable())
        return false;
    loadData();
    return true;
}

bool tablefolderpath::addFolderPath(const QString &path)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execBatch(query, insertSql(), {QVariantList{path}})) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool tablefolderpath::deleteFolderPath(const QString &path)
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execBatch(query, deleteSql(), {QVariantList{path}})) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

QList<FolderPathData> tablefolderpath::getFolderPaths()
{
    return s_cache.rows();
}
