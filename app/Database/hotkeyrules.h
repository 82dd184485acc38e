#pragma once

#include <QMap>
#include <QString>
#include <Qt>

class QKeyEvent;

// Rules of the hotkey editor: how a key press becomes a hotkey text, which
// texts it refuses, and which finished texts conflict.
namespace HotkeyRules {

enum class Capture {
    Ignored,  // a modifier pressed alone
    Refused,  // the edit keeps its previous text
    Accepted, // the edit shows the candidate
};

enum class Conflict {
    None,      // accepted and recorded
    Duplicate, // another action already has the text
    Reserved,  // one of HOTKEY_RESERVED_LIST
};

// True for Shift, Ctrl, Meta (Super) and Alt (AltGr) pressed alone.
bool isModifierOnly(int key);

// Candidate text of a key press, read as on the US English layout: the key
// is mapped from its scan code through a US keymap, falling back to the
// event's own key and text when that is not possible. Ctrl, Alt and Meta are
// kept; Shift only when the key gives no printable character, or a letter,
// digit or space. Empty for a modifier pressed alone.
QString candidateText(int key, Qt::KeyboardModifiers modifiers, const QString &text,
                      quint32 nativeScanCode);
QString candidateText(const QKeyEvent &event);

// Whether a candidate is refused: first character a digit; "+" and a digit at
// the end of a text longer than 2; a character of HOTKEY_FORBIDDEN_CHARS; or a
// text of HOTKEY_KEY_NAMES contained in it.
bool isRefused(const QString &candidate);

// Candidate and verdict of a key press in one step.
Capture capture(const QKeyEvent &event, QString *candidate);

// Conflict test when the hotkey of action name is finished with text; hotkeys
// is the page's map from action name to hotkey text.
Conflict checkConflict(const QString &name, const QString &text,
                       const QMap<QString, QString> &hotkeys);

// Whether a US keymap could be built (the mapping falls back otherwise).
bool usLayoutAvailable();

} // namespace HotkeyRules
