#include "Database/tablecommonsetting.h"

#include "Database/databaseconnection.h"
#include "Database/tablesupport.h"

const QString TableCommonSetting::TABLE_NAME = QStringLiteral("CommonSetting");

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
    row(1, "temperature_unit", 0, "温度单位设置"),
    row(2, "distance_unit", 0, "距离设置"),
    row(3, "precision_level", 1, "温度精度设置"),
    row(4, "global_thermo_scale", 0, "全局温标设置"),
    row(5, "image_thermo_scale", 0, "图片温标设置"),
    row(6, "thermo_scale_color", 7, "温标颜色设置"),
    row(7, "thermo_scale_font_size", 3, "温标字体大小设置"),
    row(8, "action_redo_count", 1, "操作撤回设置"),
    row(9, "file_delete_link", 0, "文件夹删除关联本地"),
    row(10, "analyzeobj_position_show", 0, "分析对象坐标显示"),
    row(11, "analyzeobj_curous_show", 0, "线分析对象光标"),
    row(12, "analyzeobj_curous_pos_default", 0, "分析对象默认位置"),
    row(13, "palette_save", 0, "色带条"),
    row(14, "thermo_scale_font_color", 7, "分析对象字体颜色设置"),
    row(15, "mouse_curous_show", 0, "鼠标跟随点光标"),
};

NamedRowCache<SettingData> s_cache;

const QString &createSql()
{
    static const QString sql = QStringLiteral(
        "CREATE TABLE CommonSetting (setting_id INTEGER PRIMARY KEY NOT NULL,setting_name TEXT "
        "NOT NULL,setting_value TEXT NOT NULL,setting_value_type INTEGER,setting_value_desc TEXT);");
    return sql;
}

// Default rows whose key exists are skipped; any other failure is reported.
const QString &insertSql()
{
    static const QString sql = QStringLiteral(
        "INSERT INTO CommonSetting(setting_id, setting_name, setting_value, setting_value_type, "
        "setting_value_desc) VALUES (:1, :2, :3, :4, :5) ON CONFLICT DO NOTHING");
    return sql;
}

const QString &selectSql()
{
    static const QString sql = QStringLiteral(
        "SELECT setting_id, setting_name, setting_value, setting_value_type, setting_value_desc "
        "FROM CommonSetting");
    return sql;
}

const QString &updateSql()
{
    static const QString sql = QStringLiteral(
        "UPDATE CommonSetting SET setting_value = :setting_value WHERE setting_name = "
        ":setting_name;");
    return sql;
}

} // namespace

bool TableCommonSetting::createTable()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!query.exec(createSql())) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableCommonSetting::exist()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    bool found = false;
    if (!TableSupport::tableExists(query, TABLE_NAME, &found)) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return found;
}

bool TableCommonSetting::initRows()
{
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::execBatch(query, insertSql(), TableSupport::settingColumns(s_defaultRows))) {
        FERVISTA_DB_WARN(query);
        return false;
    }
    return true;
}

bool TableCommonSetting::readRows(QSqlQuery &query, QList<SettingData> *rows)
{
    return TableSupport::readSettingRows(query, selectSql(), rows);
}

bool TableCommonSetting::loadData()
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

void TableCommonSetting::initCache()
{
    s_cache.replace(s_defaultRows);
}

bool TableCommonSetting::init()
{
    initCache();
    if (!exist()) {
        if (!createTable() || !initRows())
            return false;
    }
    loadData();
    return true;
}

QVariant TableCommonSetting::settingValue(const QString &name)
{
    return s_cache.value(name);
}

QVariant TableCommonSetting::getSettingValue(const QString &name) const
{
    return s_cache.value(name);
}

SettingData TableCommonSetting::getSetting(const QString &name) const
{
    SettingData data;
    if (!s_cache.find(name, &data))
        return SettingData();
    return data;
}

QVariant TableCommonSetting::getDefaultValue(const QString &name) const
{
    return defaultRowValue(s_defaultRows, name);
}

void TableCommonSetting::setSettingValue(const QString &name, QVariant value)
{
    if (!s_cache.setValue(name, value))
        return;
    QSqlQuery query(DatabaseConnection::threadDatabase());
    if (!TableSupport::updateSettingValue(query, updateSql(), name, value))
        FERVISTA_DB_WARN(query);
}
