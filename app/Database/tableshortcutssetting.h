#pragma once

#include <QChar>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// One row of ShortcutsSetting: the key-sequence text of one action.
struct ShortcutSettingData
{
    qint32 setting_id = 0;
    QString setting_name;
    QVariant setting_value;
    qint32 setting_value_type = 0;
    qint32 setting_module_index = 0; // 0 common, 1 menu bar, 2 file manager, 3 image, 4 video, 5 report
    QString setting_value_desc;
};

// Hotkeys the editor never records.
extern const QStringList HOTKEY_RESERVED_LIST;
// Characters a captured hotkey must not contain (the apostrophe stands twice).
extern const QList<QChar> HOTKEY_FORBIDDEN_CHARS;
// Key names a captured hotkey must neither equal nor contain.
extern const QStringList HOTKEY_KEY_NAMES;
// Validator pattern of the hotkey line edits.
extern const QString HOTKEY_TEXT_PATTERN;
// Connection name under which another settings file is opened for import.
extern const QString SPECIAL_SETTING_NAME;
// Tables that a settings file must hold to be imported.
extern const QStringList SPECIAL_SETTING_TABLES;

// The table ShortcutsSetting: 34 hotkeys, read from a cache and written
// through to the file. All state is class-wide; instances carry nothing.
class TableShortcutsSetting
{
public:
    static const QString TABLE_NAME; // "ShortcutsSetting"

    static bool createTable();
    static bool exist();
    static bool initRows();
    static bool loadData();
    static void initCache();
    static bool init();

    QList<ShortcutSettingData> getAllSettings() const;
    QVariant getDefaultValue(const QString &name) const;
    QVariant getSettingValue(const QString &name) const;
    // False only when the write to the file failed (the cache keeps the value).
    bool setSettingValue(const QString &name, QVariant value);
    // Puts a value back into the cache without writing the file.
    void restoreCachedValue(const QString &name, const QVariant &value);

    // Reads every row of the table through query, whatever its connection (also
    // that of another settings file); false when the statement fails. With
    // maxRows not negative, a table of more rows is refused.
    static bool readRows(QSqlQuery &query, QList<ShortcutSettingData> *rows, int maxRows = -1);
};
