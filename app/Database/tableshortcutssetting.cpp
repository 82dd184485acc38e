/*
 * Keeps the keyboard shortcuts in a table with a cache looked up by setting name, and defines the
 * lists and names shared by shortcut checks and the settings import. The default rows feed
 * initRows, initCache and getDefaultValue, while loadData fills the cache from the table.
 * setSettingValue goes through the cache with an UPDATE statement, and restoreCachedValue touches
 * the cache alone. readRows stands apart: it reads through the caller's query into the caller's
 * list and never changes the cache.
 */
#include "Database/tableshortcutssetting.h"

#include "Database/tablesupport.h"

// None of the default shortcuts below uses one of these sequences; keep it so when adding a row.
// Like the other constants here it is built during static initialisation, so static objects in
// other source files must not rely on it while they are being constructed.
const QStringList HOTKEY_RESERVED_LIST = {
    QStringLiteral("Alt+A"),  QStringLiteral("Ctrl+Alt+L"), QStringLiteral("Ctrl+Alt+W"),
    QStringLiteral("Ctrl+A"), QStringLiteral("Ctrl+C"),     QStringLiteral("Ctrl+X"),
    QStringLiteral("Ctrl+V"), QStringLiteral("Ctrl+Z"),
};

// The plus sign is not among them, since it joins the parts of a sequence such as Ctrl+Shift+S.
const QList<QChar> HOTKEY_FORBIDDEN_CHARS = {
    QLatin1Char('['), QLatin1Char(']'), QLatin1Char('~'), QLatin1Char('`'), QLatin1Char(','),
    QLatin1Char('^'), QLatin1Char('?'), QLatin1Char('*'), QLatin1Char('\\'), QLatin1Char('/'),
    QLatin1Char('-'), QLatin1Char('.'), QLatin1Char('\''), QLatin1Char(';'), QLatin1Char(':'),
    QLatin1Char('"'), QLatin1Char('\''), QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('{'),
    QLatin1Char('}'), QLatin1Char('|'), QLatin1Char('('), QLatin1Char(')'), QLatin1Char('!'),
    QLatin1Char('@'), QLatin1Char('#'), QLatin1Char('$'), QLatin1Char('%'), QLatin1Char('&'),
};

// Multi-letter key names in short spelling, for instance Ins, Del and PgUp; a comparison with the
// long form would miss.
const QStringList HOTKEY_KEY_NAMES = {
    QStringLiteral("CapsLock"),  QStringLiteral("Space"),     QStringLiteral("Menu"),
    QStringLiteral("Return"),    QStringLiteral("Backspace"), QStringLiteral("Esc"),
    QStringLiteral("Ins"),       QStringLiteral("Del"),       QStringLiteral("End"),
    QStringLiteral("Home"),      QStringLiteral("PgUp"),      QStringLiteral("PgDown"),
    QStringLiteral("NumLock"),   QStringLiteral("ScrollLock"), QStringLiteral("Enter"),
    QStringLiteral("Pause"),
};

// One or more ASCII letters or digits, without anchors: a plain search also succeeds inside
// Ctrl+S, and only an exact match rejects it because of the plus sign.
const QString HOTKEY_TEXT_PATTERN = QStringLiteral("[a-zA-Z0-9]+");

// The connection name under which the settings import opens its copy of another settings file.
const QString SPECIAL_SETTING_NAME = QStringLiteral("KX17B_SPECIAL");

// Tables that a file must have to be accepted for import. ShortcutsSetting is not listed, because
// a file may lack it and still supply the other settings; readShortcutSettings asks for it
// separately.
const QStringList SPECIAL_SETTING_TABLES = {
    QStringLiteral("CommonSetting"),
    QStringLiteral("ReportSetting"),
};

const QString TableShortcutsSetting::TABLE_NAME = QStringLiteral("ShortcutsSetting");

namespace {

// Every default row gets setting_value_type 1. The module index groups the rows: 0 general, 1 menu
// bar, 2 file manager, 3 picture toolbar, 4 video toolbar, 5 report editor.
ShortcutSettingData row(qint32 id, const char *name, const char *key, qint32 module,
                        const char *desc)
{
    ShortcutSettingData data;
    data.setting_id = id;
    data.setting_name = QString::fromUtf8(name);
    data.setting_value = QString::fromUtf8(key);
    data.setting_value_type = 1;
    data.setting_module_index = module;
    data.setting_value_desc = QString::fromUtf8(desc);
    return data;
}

// The names are the keys for lookups and updates, yet the table does not force them to be unique,
// so a new row needs an unused name as well as an unused id. Keep odd spellings such as
// shortcut_menu_img_algothrim: files already written contain them. Row 12 holds just the modifier
// Ctrl+ with no key after it, so code that parses these values must not expect a complete
// sequence.
const QList<ShortcutSettingData> s_defaultRows = {
    row(1, "shortcut_custom_save", "Ctrl+S", 0, "通用-保存"),
    row(2, "shortcut_custom_saveas", "Ctrl+Shift+S", 0, "通用-另存为"),
    row(3, "shortcut_custom_quit", "Alt+F4", 0, "通用-退出"),
    row(4, "shortcut_custom_delete", "Delete", 0, "通用-删除选中"),
    row(5, "shortcut_menu_file_manage", "F1", 1, "菜单栏-文件管理"),
    row(6, "shortcut_menu_pic_analyze", "F2", 1, "菜单栏-图片分析"),
    row(7, "shortcut_menu_video_analyze", "F3", 1, "菜单栏-视频分析"),
    row(8, "shortcut_menu_report_edit", "F4", 1, "菜单栏-报表编辑"),
    row(9, "shortcut_menu_img_algothrim", "F5", 1, "菜单栏-图像优化"),
    row(10, "shortcut_menu_setting", "F6", 1, "菜单栏-选项"),
    row(11, "shortcut_menu_help", "F7", 1, "菜单栏-帮助"),
    row(12, "shortcut_file_manage_choose", "Ctrl+", 2, "文件管理-选择多个对象"),
    row(13, "shortcut_pic_toolbar_choose_curous", "A", 3, "图片工具栏-选择温标"),
    row(14, "shortcut_pic_toolbar_paint_point", "P", 3, "图片工具栏-画点"),
    row(15, "shortcut_pic_toolbar_paint_line", "L", 3, "图片工具栏-画线"),
    row(16, "shortcut_pic_toolbar_paint__tdiff_line", "D", 3, "图片工具栏-画温差线"),
    row(17, "shortcut_pic_toolbar_paint_rect", "R", 3, "图片工具栏-画矩形"),
    row(18, "shortcut_pic_toolbar_paint_round", "C", 3, "图片工具栏-画圆形"),
    row(19, "shortcut_pic_toolbar_paint_polygon", "S", 3, "图片工具栏-画多边形"),
    row(20, "shortcut_pic_toolbar_stroke_tool", "O", 3, "图片工具栏-描边工具"),
    row(21, "shortcut_pic_toolbar_mark_tool", "Q", 3, "图片工具栏-三相标注工具"),
    row(22, "shortcut_pic_toolbar_recover_size", "E", 3, "图片工具栏-还原实际大小"),
    row(23, "shortcut_video_toolbar_stop", "Ctrl+W", 4, "视频工具栏-停止"),
    row(24, "shortcut_video_toolbar_start_pause", "Space", 4, "视频工具栏-开始播放/暂停播放"),
    row(25, "shortcut_video_toolbar_pre_frame", "Left", 4, "视频工具栏-上一帧"),
    row(26, "shortcut_video_toolbar_next_frame", "Right", 4, "视频工具栏-下一帧"),
    row(27, "shortcut_video_toolbar_skip_frame", "Enter", 4, "视频工具栏-帧数跳转"),
    row(28, "shortcut_report_edit_insert_pic", "Ctrl+I", 5, "报表编辑栏-插入图片"),
    row(29, "shortcut_report_edit_insert_text", "Ctrl+T", 5, "报表编辑栏-插入文本"),
    row(30, "shortcut_report_edit_insert_excel", "Ctrl+F", 5, "报表编辑栏-插入表格"),
    row(31, "shortcut_report_edit_insert_arrow", "Ctrl+U", 5, "报表编辑栏-插入箭头"),
    row(32, "shortcut_report_edit_insert_histogram", "Ctrl+H", 5, "报表编辑栏-插入直方图"),
    row(33, "shortcut_report_edit_insert_graph", "Ctrl+J", 5, "报表编辑栏-插入曲线图"),
    row(34, "shortcut_report_edit_insert_analyzeobj", "Ctrl+K", 5, "报表编辑栏-插入分析对象"),
};

// Unlike the plain RowCache of the menu tables, this cache also finds and changes a value by its
// name.
NamedRowCache<ShortcutSettingData> s_cache;

// Statement texts, built once on first use.
struct Statements
{
    // Fails when the table exists. Only the id and the name are mandatory; a shortcut may be
    // stored as NULL.
    QString create = QStringLiteral(
        "CREATE TABLE ShortcutsSetting (setting_id INTEGER PRIMARY KEY NOT NULL,setting_name TEXT "
        "NOT NULL,setting_value TEXT,setting_value_type INTEGER,setting_module_index "
        "INTEGER,setting_value_desc TEXT);");
    // Default rows whose key exists are skipped; any other failure is reported.
    QString insert = QStringLiteral(
        "INSERT INTO ShortcutsSetting(setting_id, setting_name, setting_value, "
        "setting_value_type, setting_module_index, setting_value_desc) VALUES (:1, :2, :3, :4, "
        ":5, :6) ON CONFLICT DO NOTHING");
    // Also run by readRows on other settings files, so a column added here must exist in those
    // files too or their import fails.
    QString select = QStringLiteral(
        "SELECT setting_id, setting_name, setting_value, setting_value_type, "
        "setting_module_index, setting_value_desc FROM ShortcutsSetting");
    // A name that matches no row updates nothing, and SQL does not count that as an error.
    QString update = QStringLiteral(
        "UPDATE ShortcutsSetting SET setting_value = :setting_value WHERE setting_name = "
        ":setting_name;");
};

const Statements &sql()
{
    static const Statements statements;
    return statements;
}

// The key sequences are bound as text.
QVector<QVariantList> columnsOf(const QList<ShortcutSettingData> &rows)
{
    // Six lists for :1 to :6 of the insert statement, in the same order.
    QVector<QVariantList> columns(6);
    for (const ShortcutSettingData &data : rows) {
        columns[0] << data.setting_id;
        columns[1] << data.setting_name;
        columns[2] << data.setting_value.toString();
        columns[3] << data.setting_value_type;
        columns[4] << data.setting_module_index;
        columns[5] << data.setting_value_desc;
    }
    return columns;
}

ShortcutSettingData readRow(const QSqlQuery &query)
{
    ShortcutSettingData data;
    data.setting_id = query.value(QStringLiteral("setting_id")).toInt();
    data.setting_name = query.value(QStringLiteral("setting_name")).toString();
    // Kept as the QVariant the driver returns, so a NULL shortcut stays a null variant, where the
    // name and description turn into plain strings.
    data.setting_value = query.value(QStringLiteral("setting_value"));
    data.setting_value_type = query.value(QStringLiteral("setting_value_type")).toInt();
    data.setting_module_index = query.value(QStringLiteral("setting_module_index")).toInt();
    data.setting_value_desc = query.value(QStringLiteral("setting_value_desc")).toString();
    return data;
}

} // namespace

bool TableShortcutsSetting::createTable()
{
    return TableSupport::exec(FERVISTA_DB_SITE, sql().create);
}

bool TableShortcutsSetting::exist()
{
    return TableSupport::tableExists(FERVISTA_DB_SITE, TABLE_NAME);
}

bool TableShortcutsSetting::initRows()
{
    return TableSupport::execBatch(FERVISTA_DB_SITE, sql().insert, columnsOf(s_defaultRows));
}

bool TableShortcutsSetting::loadData()
{
    return TableSupport::loadRows(FERVISTA_DB_SITE, sql().select, readRow, &s_cache);
}

void TableShortcutsSetting::initCache()
{
    s_cache.replace(s_defaultRows);
}

bool TableShortcutsSetting::init()
{
    return TableSupport::initWithDefaultRows<TableShortcutsSetting>();
}

QList<ShortcutSettingData> TableShortcutsSetting::getAllSettings() const
{
    return s_cache.rows();
}

// Searches the built-in rows, so shortcut_custom_save gives Ctrl+S even after the user has chosen
// another sequence.
QVariant TableShortcutsSetting::getDefaultValue(const QString &name) const
{
    return defaultRowValue(s_defaultRows, name);
}

QVariant TableShortcutsSetting::getSettingValue(const QString &name) const
{
    return s_cache.value(name);
}

bool TableShortcutsSetting::setSettingValue(const QString &name, QVariant value)
{
    return s_cache.writeValue(FERVISTA_DB_SITE, sql().update, name, value);
}

// Passes neither a statement nor FERVISTA_DB_SITE, so the stored row keeps its value.
void TableShortcutsSetting::restoreCachedValue(const QString &name, const QVariant &value)
{
    s_cache.setValue(name, value);
}

// On success rows holds the whole table. On false the list is not to be used: it is empty after a
// failed statement or too many rows, but may hold the first part of the table when a later step
// failed.
bool TableShortcutsSetting::readRows(QSqlQuery &query, QList<ShortcutSettingData> *rows, int maxRows)
{
    rows->clear();
    // A missing table or column shows up here, before any row is read.
    if (!query.exec(sql().select))
        return false;
    while (query.next()) {
        // Checked before appending, so the list never grows past the limit. With maxRows 2, two
        // rows pass, while a third finds the size already 2 and refuses the table. Zero accepts
        // only an empty table, and a negative value switches the check off.
        if (maxRows >= 0 && rows->size() >= maxRows) {
            rows->clear();
            return false;
        }
        rows->append(readRow(query));
    }
    // A step that failed (a value too long, an interrupted read) ends the rows early.
    return !query.lastError().isValid();
}
