#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

class GlobalAttribute;

// The settings table that holds a key.
enum class SettingTable { Common, Report, Shortcuts };

// How a control's value is formed, compared and written.
enum class SettingForm {
    Index, // combo box: the current index, written as an integer
    ColourIndex, // eight colour buttons: the first checked one, 8 when none
    Check, // check box: written as the integer 1 or 0
    CheckText, // check box written as the text "1" or "0"
    Hotkey, // hotkey field: the key-sequence text
};

// Report contents announced together as one map.
enum class SettingGroup { None, PictureParams, ObjectParams };

// One row of the key table: the key, where it is stored, the control that
// shows it, and the signal of GlobalAttribute that announces a change (for a
// row of a group, the group's map signal does).
struct SettingKey
{
    int row; // 1 to 73
    SettingTable table;
    const char *key;
    const char *control; // object name; for a colour row, the buttons' container
    SettingForm form;
    SettingGroup group;
    void (GlobalAttribute::*intSignal)(int);
    void (GlobalAttribute::*boolSignal)(bool);
    void (GlobalAttribute::*textSignal)(QString);
    bool imported; // taken over from an imported settings file
};

// A shortcut the page shows and restores but never saves or imports.
struct FixedHotkey
{
    const char *key;
    const char *control;
};

namespace SettingKeys {

// The 73 rows in row order: general settings (1-19), report contents (20-44),
// changeable hotkeys (45-73).
const QVector<SettingKey> &all();
// The five fixed shortcuts: save, save as, delete, quit, choose several.
const QVector<FixedHotkey> &fixedHotkeys();
// Index into all() of a row number; -1 outside 1..73.
int indexOfRow(int row);

// The value cached by the key's table; invalid when the table has no such row.
QVariant storedValue(const SettingKey &key);
// The factory value from the table's default rows.
QVariant defaultValue(const SettingKey &key);
// Writes through the key's table (cache, then file); false when the statement failed.
bool write(const SettingKey &key, const QVariant &value);
// Puts a value back into the table's cache without writing the file.
void restoreCached(const SettingKey &key, const QVariant &value);

// The value written for a control value (an int, bool or QString by form).
QVariant writtenValue(const SettingKey &key, const QVariant &controlValue);
// Whether a control value equals the stored value: numbers also as decimal
// text; a check row reads any other text, and no value, as 0; a hotkey row
// needs the identical text; no stored value never equals an index or hotkey.
bool equalsStored(const SettingKey &key, const QVariant &controlValue, const QVariant &stored);
// Emits the key's own signal with a written value (not for group rows).
void announce(const SettingKey &key, GlobalAttribute *attribute, const QVariant &value);

} // namespace SettingKeys
