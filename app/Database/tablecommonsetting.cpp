/*
 * Keeps the general settings in one file-wide SettingTable, s_table, which is built from the table
 * name and the default rows. Most methods just forward to it, and those that may touch the
 * program's own table also pass FERVISTA_DB_SITE. Start-up goes through init, which hands the
 * class itself to a helper shared with other tables.
 */
#include "Database/tablecommonsetting.h"

#include "Database/tablesupport.h"

// Must stay above s_table: objects of one source file are constructed in the order of their
// definitions, and s_table takes this name in its constructor.
const QString TableCommonSetting::TABLE_NAME = QStringLiteral("CommonSetting");

namespace {

using TableSupport::settingRow;

// Name, default rows (in table order) and cache of the table.
SettingTable s_table(TableCommonSetting::TABLE_NAME, {
    settingRow(1, "temperature_unit", 0, "温度单位设置"),
    settingRow(2, "distance_unit", 0, "距离设置"),
    settingRow(3, "precision_level", 1, "温度精度设置"),
    settingRow(4, "global_thermo_scale", 0, "全局温标设置"),
    settingRow(5, "image_thermo_scale", 0, "图片温标设置"),
    settingRow(6, "thermo_scale_color", 7, "温标颜色设置"),
    settingRow(7, "thermo_scale_font_size", 3, "温标字体大小设置"),
    settingRow(8, "action_redo_count", 1, "操作撤回设置"),
    settingRow(9, "file_delete_link", 0, "文件夹删除关联本地"),
    settingRow(10, "analyzeobj_position_show", 0, "分析对象坐标显示"),
    settingRow(11, "analyzeobj_curous_show", 0, "线分析对象光标"),
    settingRow(12, "analyzeobj_curous_pos_default", 0, "分析对象默认位置"),
    settingRow(13, "palette_save", 0, "色带条"),
    settingRow(14, "thermo_scale_font_color", 7, "分析对象字体颜色设置"),
    settingRow(15, "mouse_curous_show", 0, "鼠标跟随点光标"),
});

} // namespace

bool TableCommonSetting::createTable()
{
    return s_table.createTable(FERVISTA_DB_SITE);
}

bool TableCommonSetting::exist()
{
    return s_table.exist(FERVISTA_DB_SITE);
}

bool TableCommonSetting::initRows()
{
    return s_table.initRows(FERVISTA_DB_SITE);
}

// The statement runs on the caller's query, so no FERVISTA_DB_SITE is passed and the program's own
// connection is not involved unless the query belongs to it.
bool TableCommonSetting::readRows(QSqlQuery &query, QList<SettingData> *rows, int maxRows)
{
    return s_table.readRows(query, rows, maxRows);
}

bool TableCommonSetting::loadData()
{
    return s_table.loadData(FERVISTA_DB_SITE);
}

void TableCommonSetting::initCache()
{
    s_table.initCache();
}

bool TableCommonSetting::init()
{
    return TableSupport::initWithDefaultRows<TableCommonSetting>();
}

// Static twin of getSettingValue for callers without an instance; both ask the same s_table.
QVariant TableCommonSetting::settingValue(const QString &name)
{
    return s_table.value(name);
}

QVariant TableCommonSetting::getSettingValue(const QString &name) const
{
    return s_table.value(name);
}

SettingData TableCommonSetting::getSetting(const QString &name) const
{
    return s_table.setting(name);
}

QVariant TableCommonSetting::getDefaultValue(const QString &name) const
{
    return s_table.defaultValue(name);
}

void TableCommonSetting::setSettingValue(const QString &name, QVariant value)
{
    s_table.setValue(FERVISTA_DB_SITE, name, value);
}
