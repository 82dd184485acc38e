#include "Database/tableupdatesetting.h"

#include "Database/databaseconnection.h"
#include "Database/tablesupport.h"

#include <atomic>

const QString TableUpdateSetting::TABLE_NAME = QStringLiteral("UpdateSetting");

namespace {

const QString kAutoCheck = QStringLiteral("AutoCheck");

std::atomic<int> s_autoCheck{0};

const QString &createSql()
{
    static const QString sql = QStringLiteral(
        "CREATE TABLE UpdateSetting (settingName TEXT NOT NULL PRIMARY KEY,settingValue INTEGER NOT "
        "NULL);");
    return sql;
}

const QString &insertSql()
{
    static const QString sql = QStringLiteral(
        "INSERT OR REPLACE INTO UpdateSetting(settingName, settingValue) VALUES (:1, :2)");
    return sql;
}

const QString &selectSql()
{
    static const QString sql =
        QStringLiteral("SELECT settingValue FROM UpdateSetting WHERE settingName = :1;");
    return sql;
}

const QString &updateSql()
{
    static const QString sql =
        QStringLiteral("UPDATE UpdateSetting SET settingValue = :1 WHERE settingName = :2;");
    return sql;
}

} // namespace

bool TableUpdateSetting::createTable()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(createSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableUpdateSetting::exist()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    bool found = false;
    if (!TableSupport::tableExists(query, TABLE_NAME, &found)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return found;
}

bool TableUpdateSetting::initRows()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execPrepared(query, insertSql(), QVariantList{kAutoCheck, 0})) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableUpdateSetting::loadData()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execPrepared(query, selectSql(), QVariantList{kAutoCheck})) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    while (query.next())
        s_autoCheck = query.value(QStringLiteral("settingValue")).toInt();
    return true;
}

bool TableUpdateSetting::init()
{
    s_autoCheck = 0;
    if (!exist()) {
        if (!createTable() || !initRows())
            return false;
    }
    loadData();
    return true;
}

bool TableUpdateSetting::isAutoUpdate()
{
    return s_autoCheck != 0;
}

void TableUpdateSetting::setAutoUpdate(int value)
{
    s_autoCheck = value;
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execPrepared(query, updateSql(), QVariantList{value, kAutoCheck}))
        FERVISTA_DB_WARN(query);
}
