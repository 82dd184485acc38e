#pragma once

#include <QList>
#include <QString>

// One row of CtrlEditBar: a tool item on the edit bar of a page.
struct CtrlEditBarData
{
    qint32 editbar_id = 0;
    QString editbar_name;
    qint32 menu_id = 0;
    qint32 editbar_position = 0;
    qint32 editbar_status_id = 0;
    QString editbar_desc;
};

// The table CtrlEditBar: the 61 edit-bar items of the first five pages,
// created with their defaults and loaded at start-up.
class TableCtrlEditBar
{
public:
    static const QString TABLE_NAME; // "CtrlEditBar"

    static bool createTable();
    static bool exist();
    static bool initRows();
    static bool loadData();
    static void initCache();
    static bool init();
};
