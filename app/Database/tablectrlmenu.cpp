#include "Database/tablectrlmenu.h"

#include "Database/databaseconnection.h"
#include "Database/tablesupport.h"

const QString TableCtrlMenu::TABLE_NAME = QStringLiteral("CtrlMenu");

namespace {

CtrlMenuData row(qint32 id, const char *name, const char *desc)
{
    CtrlMenuData data;
    data.menu_id = id;
    data.menu_status = 1;
    data.menu_name = QString::fromUtf8(name);
    data.menu_desc = QString::fromUtf8(desc);
    return data;
}

const QList<CtrlMenuData> s_defaultRows = {
    row(1, "file_manager", "文件管理"),
    row(2, "image_analysis", "图片分析"),
    row(3, "video_analysis", "视频分析"),
    row(4, "report", "报表编辑"),
    row(5, "image_optimization", "图像优化"),
    row(6, "option", "选项"),
    row(7, "help", "帮助"),
};

RowCache<CtrlMenuData> s_cache;

const QString &createSql()
{
    static const QString sql = QStringLiteral(
        "CREATE TABLE 'CtrlMenu' ('menu_id' INTEGER NOT NULL,'menu_name' TEXT NOT "
        "NULL,'menu_status' INTEGER NOT NULL,'menu_desc' TEXT,PRIMARY KEY ('menu_id'));");
    return sql;
}

// Default rows whose key exists are skipped; any other failure is reported.
const QString &insertSql()
{
    static const QString sql = QStringLiteral(
        "INSERT INTO CtrlMenu(menu_id, menu_name, menu_status, menu_desc) VALUES (:1, :2, :3, "
        ":4) ON CONFLICT DO NOTHING");
    return sql;
}

const QString &selectSql()
{
    static const QString sql =
        QStringLiteral("SELECT menu_id, menu_name, menu_status, menu_desc FROM CtrlMenu");
    return sql;
}

} // namespace

bool TableCtrlMenu::createTable()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(createSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableCtrlMenu::exist()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    bool found = false;
    if (!TableSupport::tableExists(query, TABLE_NAME, &found)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return found;
}

bool TableCtrlMenu::initRows()
{
    QVector<QVariantList> columns(4);
    for (const CtrlMenuData &data : s_defaultRows) {
        columns[0] << data.menu_id;
        columns[1] << data.menu_name;
        columns[2] << data.menu_status;
        columns[3] << data.menu_desc;
    }
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execBatch(query, insertSql(), columns)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableCtrlMenu::loadData()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(selectSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    QList<CtrlMenuData> rows;
    while (query.next()) {
        CtrlMenuData data;
        data.menu_id = query.value(QStringLiteral("menu_id")).toInt();
        data.menu_name = query.value(QStringLiteral("menu_name")).toString();
        data.menu_status = query.value(QStringLiteral("menu_status")).toInt();
        data.menu_desc = query.value(QStringLiteral("menu_desc")).toString();
        rows.append(data);
    }
    s_cache.replace(rows);
    return true;
}

void TableCtrlMenu::initCache()
{
    s_cache.replace(s_defaultRows);
}

bool TableCtrlMenu::init()
{
    initCache();
    if (!exist()) {
        if (!createTable() || !initRows())
            return false;
    }
    loadData();
    return true;
}
