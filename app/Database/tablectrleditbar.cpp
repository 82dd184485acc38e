/*
 * Defines the tool items of five pages as a compact list and expands them at program start into
 * full default rows with computed ids and prefixed names. Those rows feed two paths: initRows
 * turns them into column lists and inserts them into the table, while initCache puts them straight
 * into the cache without a database. loadData fills the same cache from the table instead. init
 * ties the steps together through a helper shared with the other tables.
 */
#include "Database/tablectrleditbar.h"

#include "Database/tablesupport.h"

const QString TableCtrlEditBar::TABLE_NAME = QStringLiteral("CtrlEditBar");

namespace {

// The part of a row that differs from item to item; the rest is derived from the page and the
// position in its list. The literals are later decoded with fromUtf8, so the compiler must store
// them as UTF-8 or the Chinese descriptions come out garbled.
struct Item
{
    const char *word;
    const char *desc;
};

// The prefix keeps names apart when pages share a word: smart_analysis appears on pages 1 to 4 and
// becomes file_mod_smart_analysis, image_mod_smart_analysis and so on.
struct Page
{
    qint32 menuId;
    const char *prefix;
    QList<Item> items;
};

// Items of each page's edit bar, in bar order.
const QList<Page> s_pages = {
    {1, "file_mod_", {
        {"import_fold", "导入文件夹"},
        {"import_cloud_file", "导入云文件"},
        {"import_wifi_file", "隔空导入"},
        {"smart_analysis", "智能分析"},
        {"batch_analysis", "批量分析"},
        {"quick_report_wizard", "快速报表向导"},
        {"export_report", "报表导出"},
        {"rename", "修改文件名"},
        {"text_comment", "文字注释"},
        {"voice_comment", "语音注释"},
        {"position_comment", "位置注释"},
        {"sort_files", "文件排序"},
    }},
    {2, "image_mod_", {
        {"import_image", "导入图片"},
        {"save_image", "保存图片"},
        {"export_measure_data", "导出测温数据"},
        {"smart_analysis", "智能分析"},
        {"export_report", "导出报表"},
        {"color_tape", "色带"},
        {"isotherm", "等温线设置"},
        {"histogram", "直方图"},
        {"curve_chat", "曲线图"},
        {"object_data", "对象数据"},
        {"image_fusion", "图片融合"},
        {"show_mode", "3d模式"},
        {"comment", "注释"},
        {"temperature_display", "温标显示方式"},
        {"analysis_setting", "分析对象设置"},
    }},
    {3, "video_mod_", {
        {"link_device", "连接设备"},
        {"open_video", "打开录像"},
        {"export_measure_data", "导出测温数据"},
        {"smart_analysis", "智能分析"},
        {"control_device", "控制设备"},
        {"color_tape", "色带"},
        {"snapshot", "截图拍照"},
        {"record_video", "开始录像"},
        {"auto_snapshot", "视频自动截图"},
        {"analysis_data_curve", "分析对象温度曲线"},
        {"temperature_display", "温标显示方式"},
        {"analysis_setting", "分析对象设置"},
    }},
    {4, "report_mod_", {
        {"import_file", "导入文件"},
        {"print_report", "打印报表"},
        {"save_report", "保存报表"},
        {"files_sort", "文件排序"},
        {"smart_analysis", "智能分析"},
        {"insert_image", "插入图片"},
        {"insert_logo", "插入logo"},
        {"insert_comment", "插入注释"},
        {"insert_text", "插入文本"},
        {"insert_table", "插入表格"},
        {"insert_arrows", "插入箭头"},
        {"histogram", "直方图"},
        {"curve_chat", "曲线图"},
        {"object_data", "对象数据"},
        {"delete_selected", "删除选中"},
        {"set_template", "添加为模板"},
    }},
    {5, "optimization_mod_", {
        {"import_file", "导入文件"},
        {"import_cloud_file", "导入云文件"},
        {"save_image", "保存图片"},
        {"image_stitching", "图片拼接"},
        {"resolution_reconstruction", "超分辨率重建"},
        {"trend_analysis", "趋势分析"},
    }},
};

// Rows page by page, each page in position order; id = menu id * 1000 + position + 1.
QList<CtrlEditBarData> buildDefaultRows()
{
    QList<CtrlEditBarData> rows;
    for (const Page &page : s_pages) {
        for (int position = 0; position < page.items.size(); ++position) {
            CtrlEditBarData data;
            data.menu_id = page.menuId;
            data.editbar_position = position;
            // Page 2, position 0 gives 2001 and page 4, position 15 gives 4016; ids stay unique
            // while a page has at most 1000 items. The id follows the position, so an item put at
            // the front of page 5 takes over 5001 and moves the others up. On a table that already
            // holds 5001 to 5006 the insert would skip those ids and add only 5007, a second
            // trend_analysis. Append new items at the end of a page to keep stored ids valid.
            data.editbar_id = page.menuId * 1000 + position + 1;
            data.editbar_status_id = 1;
            data.editbar_name = QString::fromUtf8(page.prefix)
                                + QString::fromUtf8(page.items.at(position).word);
            data.editbar_desc = QString::fromUtf8(page.items.at(position).desc);
            rows.append(data);
        }
    }
    return rows;
}

// Needs s_pages to be constructed already, so it must stay below it in this file.
const QList<CtrlEditBarData> s_defaultRows = buildDefaultRows();

RowCache<CtrlEditBarData> s_cache;

// Statement texts, built once on first use.
struct Statements
{
    // Without IF NOT EXISTS the statement fails on a table that is already there, so exist has to
    // be asked first.
    QString create = QStringLiteral(
        "CREATE TABLE CtrlEditBar (editbar_id INTEGER PRIMARY KEY NOT NULL, editbar_name TEXT NOT "
        "NULL, menu_id INTEGER NOT NULL, editbar_position INTEGER, editbar_status_id INTEGER, "
        "editbar_desc TEXT);");
    // Default rows whose key exists are skipped; any other failure is reported.
    QString insert = QStringLiteral(
        "INSERT INTO CtrlEditBar (editbar_id, editbar_name, menu_id, editbar_position, "
        "editbar_status_id, editbar_desc) VALUES (:1, :2, :3, :4, :5, :6) ON CONFLICT DO "
        "NOTHING;");
    // No ORDER BY, so SQL promises no row order; code that needs the bar order must go by menu_id
    // and editbar_position.
    QString select = QStringLiteral(
        "SELECT editbar_id, editbar_name, menu_id, editbar_position, editbar_status_id, "
        "editbar_desc FROM CtrlEditBar;");
};

const Statements &sql()
{
    static const Statements statements;
    return statements;
}

// Turns rows into one value list per column, the shape a batch insert binds. The 61 default rows
// become six lists of 61 values, starting with 1001, file_mod_import_fold, 1, 0 and 1. The order
// of the lists must match the placeholders :1 to :6 of the insert statement, and each list needs a
// value for every row.
QVector<QVariantList> columnsOf(const QList<CtrlEditBarData> &rows)
{
    QVector<QVariantList> columns(6);
    for (const CtrlEditBarData &data : rows) {
        columns[0] << data.editbar_id;
        columns[1] << data.editbar_name;
        columns[2] << data.menu_id;
        columns[3] << data.editbar_position;
        columns[4] << data.editbar_status_id;
        columns[5] << data.editbar_desc;
    }
    return columns;
}

// Looks columns up by name, so the order in the select may change but the names may not. A NULL in
// one of the nullable columns reads as 0 or an empty string.
CtrlEditBarData readRow(const QSqlQuery &query)
{
    CtrlEditBarData data;
    data.editbar_id = query.value(QStringLiteral("editbar_id")).toInt();
    data.editbar_name = query.value(QStringLiteral("editbar_name")).toString();
    data.menu_id = query.value(QStringLiteral("menu_id")).toInt();
    data.editbar_position = query.value(QStringLiteral("editbar_position")).toInt();
    data.editbar_status_id = query.value(QStringLiteral("editbar_status_id")).toInt();
    data.editbar_desc = query.value(QStringLiteral("editbar_desc")).toString();
    return data;
}

} // namespace

bool TableCtrlEditBar::createTable()
{
    return TableSupport::exec(FERVISTA_DB_SITE, sql().create);
}

bool TableCtrlEditBar::exist()
{
    return TableSupport::tableExists(FERVISTA_DB_SITE, TABLE_NAME);
}

bool TableCtrlEditBar::initRows()
{
    return TableSupport::execBatch(FERVISTA_DB_SITE, sql().insert, columnsOf(s_defaultRows));
}

bool TableCtrlEditBar::loadData()
{
    return TableSupport::loadRows(FERVISTA_DB_SITE, sql().select, readRow, &s_cache);
}

// Replaces the whole cache with the defaults and leaves the table alone, so the two may differ
// until the next loadData.
void TableCtrlEditBar::initCache()
{
    s_cache.replace(s_defaultRows);
}

bool TableCtrlEditBar::init()
{
    return TableSupport::initWithDefaultRows<TableCtrlEditBar>();
}
