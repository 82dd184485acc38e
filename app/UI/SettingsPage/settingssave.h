#pragma once

#include "UI/SettingsPage/settingvalues.h"

#include <QVariant>
#include <QVector>

// A row whose control value differs from the store.
struct SettingChange
{
    int index = 0; // into SettingKeys::all()
    QVariant stored; // the cached value before the save
    QVariant written; // the value the save writes
};

// The save of the settings page, without widgets: compare, write in one
// transaction, announce. Runs on the page's worker thread (or any thread with
// a connection of its own to the store).
namespace SettingsSave {

// The rows whose value differs from the store, in row order. In an edition
// without video hotkeys the video-analysis menu hotkey is left out.
QVector<SettingChange> changedRows(const SettingValues &values, int edition);

// Writes the changes in one transaction on the calling thread's connection.
// On any failure the transaction is rolled back, the caches get their old
// values back and the result is false. Nothing to write is a success.
bool writeChanges(const QVector<SettingChange> &changes);

// Emits the change signals of GlobalAttribute in row order (a group's map
// after its last row, holding the group's changed keys), then
// sglUpdateShortcutEnable with the negation of hotkeysDeactivated.
void announceChanges(const QVector<SettingChange> &changes, bool hotkeysDeactivated);

} // namespace SettingsSave
