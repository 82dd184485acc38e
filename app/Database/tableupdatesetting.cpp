/*
 * Keeps one integer setting in a table row and mirrors it in an atomic. Loading copies the row
 * into the atomic, reads are answered from the atomic, and a write changes the atomic first and
 * then the row. The write is a plain UPDATE, so the default row has to be inserted before a value
 * can be stored.
 */
#include "Database/tableupdatesetting.h"

#include "Database/databaseconnection.h"
#include "Database/tablesupport.h"

#include <atomic>

const QString TableUpdateSetting::TABLE_NAME = QStringLiteral("UpdateSetting");

namespace {

const QString kAutoCheck = QStringLiteral("AutoCheck");

std::atomic<int> s_autoCheck{0};

// Statement texts, built once on first use.
struct Statements
{
    QString create = QStringLiteral(
        "CREATE TABLE UpdateSetting (settingName TEXT NOT NULL PRIMARY KEY,settingValue INTEGER NOT "
        "NULL);");
    // settingName is the primary key, so running this again for the same name resets its row
    // instead of adding a second one.
    QString insert = QStringLiteral(
        "INSERT OR REPLACE INTO UpdateSetting(settingName, settingValue) VALUES (:1, :2)");
    QString select =
        QStringLiteral("SELECT settingValue FROM UpdateSetting WHERE settingName = :1;");
    QString update =
        QStringLiteral("UPDATE UpdateSetting SET settingValue = :1 WHERE settingName = :2;");
};

const Statements &sql()
{
    static const Statements statements;
    return statements;
}

// Takes the place of a cache seeded with default rows.
void resetCache()
{
    s_autoCheck = 0;
}

} // namespace

bool TableUpdateSetting::createTable()
{
    return TableSupport::exec(FERVISTA_DB_SITE, sql().create);
}

bool TableUpdateSetting::exist()
{
    return TableSupport::tableExists(FERVISTA_DB_SITE, TABLE_NAME);
}

bool TableUpdateSetting::initRows()
{
    return TableSupport::execPrepared(FERVISTA_DB_SITE, sql().insert, QVariantList{kAutoCheck, 0});
}

bool TableUpdateSetting::loadData()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execPrepared(query, sql().select, QVariantList{kAutoCheck})) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    // Without a matching row the body does not run: the cached value stays as it was and the load
    // still counts as a success.
    while (query.next())
        s_autoCheck = query.value(QStringLiteral("settingValue")).toInt();
    return true;
}

bool TableUpdateSetting::init()
{
    return TableSupport::initWithDefaultRows<TableUpdateSetting>(resetCache);
}

bool TableUpdateSetting::isAutoUpdate()
{
    return s_autoCheck != 0;
}

void TableUpdateSetting::setAutoUpdate(int value)
{
    s_autoCheck = value;
    // The bind order follows the UPDATE text, value first and name second, the reverse of the
    // insert.
    TableSupport::execPrepared(FERVISTA_DB_SITE, sql().update, QVariantList{value, kAutoCheck});
}
