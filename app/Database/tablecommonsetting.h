#pragma once

#include "Database/settingdata.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// The table CommonSetting: fifteen general settings, read from a cache and
// written through to the file. All state is class-wide; instances carry nothing.
class TableCommonSetting
{
public:
    static const QString TABLE_NAME; // "CommonSetting"

    static bool createTable();
    static bool exist();
    static bool initRows();
    static bool loadData();
    static void initCache();
    static bool init();

    // Cached value of the named setting; invalid when no row has that name.
    static QVariant settingValue(const QString &name);

    QVariant getSettingValue(const QString &name) const;
    SettingData getSetting(const QString &name) const;
    QVariant getDefaultValue(const QString &name) const;
    void setSettingValue(const QString &name, QVariant value);

    // Reads every row of the table through query, whatever its connection (also
    // that of another settings file); false when the statement or a row fails,
    // or when maxRows is not negative and the table holds more rows.
    static bool readRows(QSqlQuery &query, QList<SettingData> *rows, int maxRows = -1);
};
