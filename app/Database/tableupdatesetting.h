#pragma once

#include <QString>

// The table UpdateSetting: whether the program looks for updates by itself
// (row "AutoCheck"; any value other than 0 means on).
class TableUpdateSetting
{
public:
    static const QString TABLE_NAME; // "UpdateSetting"

    static bool createTable();
    static bool exist();
    static bool initRows();
    static bool loadData();
    static bool init();

    // Whether the cached value is not 0; runs no statement.
    static bool isAutoUpdate();
    // Caches value and writes it to the "AutoCheck" row.
    static void setAutoUpdate(int value);
};
