#pragma once

#include <QList>
#include <QString>

// One row of CtrlMenu: an entry of the main menu.
struct CtrlMenuData
{
    qint32 menu_id = 0;
    qint32 menu_status = 0;
    QString menu_name;
    QString menu_desc;
};

// The table CtrlMenu: the seven main-menu entries, created with their defaults
// and loaded at start-up.
class TableCtrlMenu
{
public:
    static const QString TABLE_NAME; // "CtrlMenu"

    static bool createTable();
    static bool exist();
    static bool initRows();
    static bool loadData();
    static void initCache();
    static bool init();
};
