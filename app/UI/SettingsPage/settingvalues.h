#pragma once

#include <QVariant>
#include <QVector>

// The control values a confirm hands to the save worker, taken on the GUI
// thread: one per row of the key table (SettingKeys::all(), same order) in the
// row's form (an int for index and colour rows, a bool for check rows, a
// QString for hotkey rows), and whether the hotkeys are switched off.
struct SettingValues
{
    QVector<QVariant> values;
    bool hotkeysDeactivated = false;
};
