/*
 * Keeps the settings for report export and for the values shown in a report's image and object
 * lists. As with the general settings, the default rows and the cache live in one file-wide
 * SettingTable, and the methods pass their calls on to it. Calls that may reach the program's
 * database carry FERVISTA_DB_SITE; the getters and initCache do not. readRows instead works on a
 * query supplied by the caller.
 */
#include "Database/tablereportsetting.h"

#include "Database/tablesupport.h"

// Defined before s_table on purpose, because the constructor of s_table reads it during static
// initialisation.
const QString TableReportSetting::TABLE_NAME = QStringLiteral("ReportSetting");

namespace {

using TableSupport::settingRow;

// Name, default rows (in table order) and cache of the table.
SettingTable s_table(TableReportSetting::TABLE_NAME, {
    settingRow(1, "reports_format", 1, "报表格式设置"),
    settingRow(2, "reports_thermo_scale_type", 0, "报表温标显示设置"),
    settingRow(3, "auto_load_smart_analyze_result", 0, "自动加载智能分析数据标识"),
    settingRow(4, "use_default_logo", 0, "报表默认图表使用标识"),
    settingRow(5, "use_export_auto_save", 1, "报表导出后自动打开报表"),
    settingRow(6, "image_embed_file_name", 0, "图像列表文件名显示标识"),
    settingRow(7, "image_embed_report_create_date", 1, "图像列表报表生成日期显示标识"),
    settingRow(8, "image_embed_report_create_time", 1, "图像列表报表生成时间显示标识"),
    settingRow(9, "image_embed_capture_date", 0, "图像列表图片拍摄日期显示标识"),
    settingRow(10, "image_embed_capture_time", 0, "图像列表图片拍摄时间显示标识"),
    settingRow(11, "image_embed_distance", 1, "图像列表距离显示标识"),
    settingRow(12, "image_embed_emissivity", 1, "图像列表发射率显示标识"),
    settingRow(13, "image_embed_humidity", 1, "图像列表湿度显示标识"),
    settingRow(14, "image_embed_high_temperature", 1, "图像列表最高温显示标识"),
    settingRow(15, "image_embed_low_temperature", 1, "图像列表最低温显示标识"),
    settingRow(16, "image_embed_gps_info", 1, "图像列表平均温显示标识"),
    settingRow(17, "action_redo_count", 0, "图像列表gps数据显示标"),
    settingRow(18, "REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP", 0, "图像列表反射温度显示标识"),
    settingRow(19, "REPORTS_SETTING_IMAGE_EMBED_ATMOSPHERIC_TRANSMITTANCE", 0, "图像列表大气透过率显示标识"),
    settingRow(20, "REPORTS_SETTING_IMAGE_EMBED_OPTICS_TRANSMITTANCE", 0, "图像列表光学透过率显示标"),
    settingRow(21, "image_embed_dev_type", 0, "图像列表设备型号显示标识"),
    settingRow(22, "object_embed_high_temperature", 1, "对象列表最高温显示标识"),
    settingRow(23, "object_embed_low_temperature", 1, "对象列表最低温显示标识"),
    settingRow(24, "object_embed_average_temperature", 1, "对象列表平均温显示标识"),
    settingRow(25, "object_embed_distance", 0, "对象列表距离显示标识"),
    settingRow(26, "object_embed_emissivity", 1, "对象列表发射率显示标识"),
    settingRow(27, "object_embed_humidity", 0, "对象列表湿度显示标识"),
    settingRow(28, "object_embed_reflect_temperature", 0, "对象列表反射温度显示标识"),
    settingRow(29, "object_embed_Atmospheric_transmittance", 0, "对象列表大气透过率显示标识"),
    settingRow(30, "object_embed_optics_transmittance", 0, "对象列表光学透过率显示标识"),
});

} // namespace

bool TableReportSetting::createTable()
{
    return s_table.createTable(FERVISTA_DB_SITE);
}

bool TableReportSetting::exist()
{
    return s_table.exist(FERVISTA_DB_SITE);
}

bool TableReportSetting::initRows()
{
    return s_table.initRows(FERVISTA_DB_SITE);
}

// Reads into the caller's list, not into the cache, so rows of another settings file can be looked
// at without changing the settings in use.
bool TableReportSetting::readRows(QSqlQuery &query, QList<SettingData> *rows, int maxRows)
{
    return s_table.readRows(query, rows, maxRows);
}

bool TableReportSetting::loadData()
{
    return s_table.loadData(FERVISTA_DB_SITE);
}

void TableReportSetting::initCache()
{
    s_table.initCache();
}

// The static methods have the same names and signatures as in the other tables that start through
// this helper; change them together.
bool TableReportSetting::init()
{
    return TableSupport::initWithDefaultRows<TableReportSetting>();
}

// The names in the default rows come in more than one style, such as reports_format and
// REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP, so copy the spelling from that list when asking for a
// value.
QVariant TableReportSetting::getSettingValue(const QString &name) const
{
    return s_table.value(name);
}

SettingData TableReportSetting::getSetting(const QString &name) const
{
    return s_table.setting(name);
}

// For reports_format this is the 1 in the list above, whatever value is in use now.
QVariant TableReportSetting::getDefaultValue(const QString &name) const
{
    return s_table.defaultValue(name);
}

// The s_table here is separate from the one in tablecommonsetting.cpp, since each sits in an
// unnamed namespace; a value set here leaves the general settings as they are.
void TableReportSetting::setSettingValue(const QString &name, QVariant value)
{
    s_table.setValue(FERVISTA_DB_SITE, name, value);
}
