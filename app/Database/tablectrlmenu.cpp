/*
 * Holds the seven main-menu entries as default rows and moves them between the table and a cache.
 * initRows writes the defaults to the table, loadData reads the table into the cache, and
 * initCache fills the cache from the defaults without a database. init runs the start-up through
 * the helper shared with the other tables.
 */
#include "Database/tablectrlmenu.h"

#include "Database/tablesupport.h"

const QString TableCtrlMenu::TABLE_NAME = QStringLiteral("CtrlMenu");

namespace {

// Every default entry starts with menu_status 1. Both texts are decoded as UTF-8, which the
// Chinese descriptions depend on.
CtrlMenuData row(qint32 id, const char *name, const char *desc)
{
    CtrlMenuData data;
    data.menu_id = id;
    data.menu_status = 1;
    data.menu_name = QString::fromUtf8(name);
    data.menu_desc = QString::fromUtf8(desc);
    return data;
}

// The ids 1 to 5 are also the menu_id values of the pages in tablectrleditbar.cpp, so renumbering
// an entry here means renumbering its edit-bar page there.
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

// Statement texts, built once on first use.
struct Statements
{
    // Fails when the table exists, as there is no IF NOT EXISTS.
    QString create = QStringLiteral(
        "CREATE TABLE 'CtrlMenu' ('menu_id' INTEGER NOT NULL,'menu_name' TEXT NOT "
        "NULL,'menu_status' INTEGER NOT NULL,'menu_desc' TEXT,PRIMARY KEY ('menu_id'));");
    // Default rows whose key exists are skipped; any other failure is reported.
    QString insert = QStringLiteral(
        "INSERT INTO CtrlMenu(menu_id, menu_name, menu_status, menu_desc) VALUES (:1, :2, :3, "
        ":4) ON CONFLICT DO NOTHING");
    QString select =
        QStringLiteral("SELECT menu_id, menu_name, menu_status, menu_desc FROM CtrlMenu");
};

const Statements &sql()
{
    static const Statements statements;
    return statements;
}

// One list per column, in the order of :1 to :4 in the insert statement. That order puts the name
// before the status, unlike the fields of CtrlMenuData.
QVector<QVariantList> columnsOf(const QList<CtrlMenuData> &rows)
{
    QVector<QVariantList> columns(4);
    for (const CtrlMenuData &data : rows) {
        columns[0] << data.menu_id;
        columns[1] << data.menu_name;
        columns[2] << data.menu_status;
        columns[3] << data.menu_desc;
    }
    return columns;
}

CtrlMenuData readRow(const QSqlQuery &query)
{
    CtrlMenuData data;
    data.menu_id = query.value(QStringLiteral("menu_id")).toInt();
    data.menu_name = query.value(QStringLiteral("menu_name")).toString();
    data.menu_status = query.value(QStringLiteral("menu_status")).toInt();
    data.menu_desc = query.value(QStringLiteral("menu_desc")).toString();
    return data;
}

} // namespace

bool TableCtrlMenu::createTable()
{
    return TableSupport::exec(FERVISTA_DB_SITE, sql().create);
}

bool TableCtrlMenu::exist()
{
    return TableSupport::tableExists(FERVISTA_DB_SITE, TABLE_NAME);
}

bool TableCtrlMenu::initRows()
{
    return TableSupport::execBatch(FERVISTA_DB_SITE, sql().insert, columnsOf(s_defaultRows));
}

bool TableCtrlMenu::loadData()
{
    return TableSupport::loadRows(FERVISTA_DB_SITE, sql().select, readRow, &s_cache);
}

void TableCtrlMenu::initCache()
{
    s_cache.replace(s_defaultRows);
}

bool TableCtrlMenu::init()
{
    return TableSupport::initWithDefaultRows<TableCtrlMenu>();
}
