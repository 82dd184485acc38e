/*
 * Compares the settings page's control values with the stored ones, writes the rows that differ in
 * one transaction and announces them through GlobalAttribute. changedRows yields the list that
 * writeChanges and announceChanges both take, and its indexes point into the key table. The list
 * also carries the old values that writeChanges needs to put the caches back, so it has to be made
 * before anything is written.
 */
#include "UI/SettingsPage/settingssave.h"

#include "Common/Core/globalattribute.h"
#include "Database/databaseconnection.h"
#include "UI/SettingsPage/settingeditionrules.h"
#include "UI/SettingsPage/settingkeys.h"

#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QtDebug>

namespace SettingsSave {

namespace {

const char *const kVideoMenuHotkey = "shortcut_menu_video_analyze";

void emitGroup(GlobalAttribute *attribute, SettingGroup group, const QMap<QString, bool> &map)
{
    if (map.isEmpty())
        return;
    if (group == SettingGroup::PictureParams)
        emit attribute->sglUpdateReportDefaultPicParam(map);
    else if (group == SettingGroup::ObjectParams)
        emit attribute->sglUpdateReportDefaultObjectParam(map);
}

} // namespace

QVector<SettingChange> changedRows(const SettingValues &values, int edition)
{
    const QVector<SettingKey> &keys = SettingKeys::all();
    const bool videoHotkeys = settingEditionRules(edition).videoHotkeys;
    QVector<SettingChange> changes;
    // The two lists run in step by position. The shorter one ends the loop, so a row without a
    // control value counts as unchanged.
    for (int i = 0; i < keys.size() && i < values.values.size(); ++i) {
        const SettingKey &key = keys.at(i);
        if (!videoHotkeys && qstrcmp(key.key, kVideoMenuHotkey) == 0)
            continue;
        const QVariant stored = SettingKeys::storedValue(key);
        const QVariant control = values.values.at(i);
        if (SettingKeys::equalsStored(key, control, stored))
            continue;
        changes.append({i, stored, SettingKeys::writtenValue(key, control)});
    }
    return changes;
}

bool writeChanges(const QVector<SettingChange> &changes)
{
    if (changes.isEmpty())
        return true;
    const QVector<SettingKey> &keys = SettingKeys::all();
    QSqlDatabase db = DatabaseConnection::threadDatabase();
    if (!db.transaction()) {
        qWarning().noquote() << "xxxx" << db.lastError().text();
        return false;
    }
    int written = 0;
    bool ok = true;
    for (const SettingChange &change : changes) {
        ++written; // the cache takes the value even when the statement fails
        if (!SettingKeys::write(keys.at(change.index), change.written)) {
            ok = false;
            break;
        }
    }
    if (ok && !db.commit()) {
        qWarning().noquote() << "xxxx" << db.lastError().text();
        ok = false;
    }
    if (ok)
        return true;

    if (!db.rollback())
        qWarning().noquote() << "xxxx" << db.lastError().text();
    // The count includes the row that failed, because its cache was already changed: if the third
    // of five writes fails, changes 0 to 2 get their stored values back.
    for (int i = 0; i < written; ++i)
        SettingKeys::restoreCached(keys.at(changes.at(i).index), changes.at(i).stored);
    return false;
}

void announceChanges(const QVector<SettingChange> &changes, bool hotkeysDeactivated)
{
    GlobalAttribute *attribute = GlobalAttribute::instance();
    const QVector<SettingKey> &keys = SettingKeys::all();
    SettingGroup group = SettingGroup::None;
    QMap<QString, bool> map;
    for (const SettingChange &change : changes) {
        const SettingKey &key = keys.at(change.index);
        // A change of group sends off the map gathered so far. Rows of groups A, A, none, A give a
        // map of two keys, one single announcement and a map of one key, so a group's rows travel
        // together only while they are adjacent.
        if (key.group != group) {
            emitGroup(attribute, group, map);
            map.clear();
            group = key.group;
        }
        if (key.group == SettingGroup::None)
            SettingKeys::announce(key, attribute, change.written);
        else
            map.insert(QString::fromLatin1(key.key), change.written.toInt() != 0);
    }
    // The loop sends a map only when the group changes, so the last one is still pending here.
    emitGroup(attribute, group, map);
    emit attribute->sglUpdateShortcutEnable(!hotkeysDeactivated);
}

} // namespace SettingsSave
