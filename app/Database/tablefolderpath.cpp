/*
 * Stores folder paths in a table and keeps a cache of them for reading. addFolderPath and
 * deleteFolderPath run a statement on the table, while getFolderPaths answers from the cache, so
 * loadData has to run in between for a change to show. There are no default rows, which is why
 * init uses a different helper from the menu tables.
 */
#include "Database/tablefolderpath.h"

#include "Database/tablesupport.h"

const QString tablefolderpath::TABLE_NAME = QStringLiteral("FolderPath");

namespace {

RowCache<FolderPathData> s_cache;

// Statement texts, built once on first use.
struct Statements
{
    // AUTOINCREMENT keeps the id of a deleted folder from being given out again. Nothing makes
    // folder_path unique, so adding a path twice gives two rows.
    QString create = QStringLiteral(
        "CREATE TABLE FolderPath (folder_id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,folder_path "
        "TEXT NOT NULL);");
    // A null path breaks NOT NULL and is reported.
    QString insert = QStringLiteral("INSERT INTO FolderPath(folder_path) VALUES (:1)");
    // Matches by path, not by id, so duplicates of a path go together. A path that is not stored
    // deletes nothing and is no SQL error.
    QString remove = QStringLiteral("DELETE FROM FolderPath WHERE folder_path=(:1)");
    QString select = QStringLiteral("SELECT folder_id, folder_path FROM FolderPath");
};

const Statements &sql()
{
    static const Statements statements;
    return statements;
}

FolderPathData readRow(const QSqlQuery &query)
{
    FolderPathData data;
    data.folder_id = query.value(QStringLiteral("folder_id")).toInt();
    data.folder_path = query.value(QStringLiteral("folder_path")).toString();
    return data;
}

} // namespace

bool tablefolderpath::createTable()
{
    return TableSupport::exec(FERVISTA_DB_SITE, sql().create);
}

bool tablefolderpath::exist()
{
    return TableSupport::tableExists(FERVISTA_DB_SITE, TABLE_NAME);
}

bool tablefolderpath::loadData()
{
    return TableSupport::loadRows(FERVISTA_DB_SITE, sql().select, readRow, &s_cache);
}

bool tablefolderpath::init()
{
    return TableSupport::initAndLoad<tablefolderpath>();
}

// Binds a batch of one column with one value, hence one row; the database assigns folder_id.
bool tablefolderpath::addFolderPath(const QString &path)
{
    return TableSupport::execBatch(FERVISTA_DB_SITE, sql().insert, {QVariantList{path}});
}

bool tablefolderpath::deleteFolderPath(const QString &path)
{
    return TableSupport::execBatch(FERVISTA_DB_SITE, sql().remove, {QVariantList{path}});
}

QList<FolderPathData> tablefolderpath::getFolderPaths()
{
    return s_cache.rows();
}
