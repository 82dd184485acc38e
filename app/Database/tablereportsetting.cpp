#include "Database/tablereportsetting.h"

#include "Database/databaseconnection.h"
#include "Database/tablesupport.h"

const QString TableReportSetting::TABLE_NAME = QStringLiteral("ReportSetting");

namespace {

SettingData row(qint32 id, const char *name, int value, const char *desc)
{
    SettingData data;
    data.setting_id = id;
    data.setting_name = QString::fromUtf8(name);
    data.setting_value = value;
    data.setting_value_type = 0;
    data.setting_value_desc = QString::fromUtf8(desc);
    return data;
}

const QList<SettingData> s_defaultRows = {
    row(1, "reports_format", 1, "报表格式设置"),
    row(2, "reports_thermo_scale_type", 0, "报表温标显示设置"),
    row(3, "auto_load_smart_analyze_result", 0, "自动加载智能分析数据标识"),
    row(4, "use_default_logo", 0, "报表默认图表使用标识"),
    row(5, "use_export_auto_save", 1, "报表导出后自动打开报表"),
    row(6, "image_embed_file_name", 0, "图像列表文件名显示标识"),
    row(7, "image_embed_report_create_date", 1, "图像列表报表生成日期显示标识"),
    row(8, "image_embed_report_create_time", 1, "图像列表报表生成时间显示标识"),
    row(9, "image_embed_capture_date", 0, "图像列表图片拍摄日期显示标识"),
    row(10, "image_embed_capture_time", 0, "图像列表图片拍摄时间显示标识"),
    row(11, "image_embed_distance", 1, "图像列表距离显示标识"),
    row(12, "image_embed_emissivity", 1, "图像列表发射率显示标识"),
    row(13, "image_embed_humidity", 1, "图像列表湿度显示标识"),
    row(14, "image_embed_high_temperature", 1, "图像列表最高温显示标识"),
    row(15, "image_embed_low_temperature", 1, "图像列表最低温显示标识"),
    row(16, "image_embed_gps_info", 1, "图像列表平均温显示标识"),
    row(17, "action_redo_count", 0, "图像列表gps数据显示标"),
    row(18, "REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP", 0, "图像列表反射温度显示标识"),
    row(19, "REPORTS_SETTING_IMAGE_EMBED_ATMOSPHERIC_TRANSMITTANCE", 0, "图像列表大气透过率显示标识"),
    row(20, "REPORTS_SETTING_IMAGE_EMBED_OPTICS_TRANSMITTANCE", 0, "图像列表光学透过率显示标"),
    row(21, "image_embed_dev_type", 0, "图像列表设备型号显示标识"),
    row(22, "object_embed_high_temperature", 1, "对象列表最高温显示标识"),
    row(23, "object_embed_low_temperature", 1, "对象列表最低温显示标识"),
    row(24, "object_embed_average_temperature", 1, "对象列表平均温显示标识"),
    row(25, "object_embed_distance", 0, "对象列表距离显示标识"),
    row(26, "object_embed_emissivity", 1, "对象列表发射率显示标识"),
    row(27, "object_embed_humidity", 0, "对象列表湿度显示标识"),
    row(28, "object_embed_reflect_temperature", 0, "对象列表反射温度显示标识"),
    row(29, "object_embed_Atmospheric_transmittance", 0, "对象列表大气透过率显示标识"),
    row(30, "object_embed_optics_transmittance", 0, "对象列表光学透过率显示标识"),
};

NamedRowCache<SettingData> s_cache;

const QString &createSql()
{
    static const QString sql = QStringLiteral(
        "CREATE TABLE ReportSetting (setting_id INTEGER PRIMARY KEY NOT NULL,setting_name TEXT "
        "NOT NULL,setting_value TEXT NOT NULL,setting_value_type INTEGER,setting_value_desc TEXT);");
    return sql;
}

// Default rows whose key exists are skipped; any other failure is reported.
const QString &insertSql()
{
    static const QString sql = QStringLiteral(
        "INSERT INTO ReportSetting(setting_id, setting_name, setting_value, setting_value_type, "
        "setting_value_desc) VALUES (:1, :2, :3, :4, :5) ON CONFLICT DO NOTHING");
    return sql;
}

const QString &selectSql()
{
    static const QString sql = QStringLiteral(
        "SELECT setting_id, setting_name, setting_value, setting_value_type, setting_value_desc "
        "FROM ReportSetting");
    return sql;
}

const QString &updateSql()
{
    static const QString sql = QStringLiteral(
        "UPDATE ReportSetting SET setting_value = :setting_value WHERE setting_name = "
        ":setting_name;");
    return sql;
}

} // namespace

bool TableReportSetting::createTable()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(createSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableReportSetting::exist()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    bool found = false;
    if (!TableSupport::tableExists(query, TABLE_NAME, &found)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return found;
}

bool TableReportSetting::initRows()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execBatch(query, insertSql(), TableSupport::settingColumns(s_defaultRows))) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableReportSetting::readRows(QSqlQuery &query, QList<SettingData> *rows)
{
    return TableSupport::readSettingRows(query, selectSql(), rows);
}

bool TableReportSetting::loadData()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    QList<SettingData> rows;
    if (!readRows(query, &rows)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    s_cache.replace(rows);
    return true;
}

void TableReportSetting::initCache()
{
    s_cache.replace(s_defaultRows);
}

bool TableReportSetting::init()
{
    initCache();
    if (!exist()) {
        if (!createTable() || !initRows())
            return false;
    }
    loadData();
    return true;
}

QVariant TableReportSetting::getSettingValue(const QString &name) const
{
    return s_cache.value(name);
}

SettingData TableReportSetting::getSetting(const QString &name) const
{
    SettingData data;
    if (!s_cache.find(name, &data))
        return SettingData();
    return data;
}

QVariant TableReportSetting::getDefaultValue(const QString &name) const
{
    return defaultRowValue(s_defaultRows, name);
}

void TableReportSetting::setSettingValue(const QString &name, QVariant value)
{
    if (!s_cache.setValue(name, value))
        return;
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::updateSettingValue(query, updateSql(), name, value))
        FERVISTA_DB_WARN(query);
}
