/*
 * Turns key presses into hotkey texts and judges them. capture ignores lone modifiers, lets
 * candidateText build the text from the scan code through one shared US keymap, and asks isRefused
 * for the verdict. checkConflict is a separate step for a finished text, comparing it with the
 * other actions' hotkeys and the reserved list. If the keymap cannot be built, the event's own key
 * and text are used.
 */
#include "Database/hotkeyrules.h"

#include "Database/tableshortcutssetting.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <xkbcommon/xkbcommon.h>

namespace HotkeyRules {

namespace {

// A US English keymap, built once and kept for the run.
class UsKeymap
{
public:
    UsKeymap()
    {
        // Without environment names, XKB_DEFAULT_* variables cannot change the layout that is
        // built.
        m_context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
        if (!m_context)
            return;
        xkb_context_set_log_level(m_context, XKB_LOG_LEVEL_CRITICAL);
        const xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
        m_keymap = xkb_keymap_new_from_names(m_context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    }
    ~UsKeymap()
    {
        // Both unref calls accept null, so a constructor that stopped early needs no special case.
        xkb_keymap_unref(m_keymap);
        xkb_context_unref(m_context);
    }
    UsKeymap(const UsKeymap &) = delete;
    UsKeymap &operator=(const UsKeymap &) = delete;

    bool isValid() const { return m_keymap != nullptr; }

    // Keysym of a key code at a shift level of the first layout; 0 when none.
    xkb_keysym_t keysym(quint32 keycode, bool shifted) const
    {
        if (!m_keymap || keycode < xkb_keymap_min_keycode(m_keymap)
            || keycode > xkb_keymap_max_keycode(m_keymap))
            return XKB_KEY_NoSymbol;
        const xkb_keysym_t *syms = nullptr;
        int count = 0;
        if (shifted)
            count = xkb_keymap_key_get_syms_by_level(m_keymap, keycode, 0, 1, &syms);
        // A key without a shifted level falls back to its plain one.
        if (count <= 0)
            count = xkb_keymap_key_get_syms_by_level(m_keymap, keycode, 0, 0, &syms);
        return count == 1 ? syms[0] : XKB_KEY_NoSymbol;
    }

private:
    xkb_context *m_context = nullptr;
    xkb_keymap *m_keymap = nullptr;
};

const UsKeymap &usKeymap()
{
    // Built on first use; C++ guarantees that this happens once, even with several threads.
    static const UsKeymap keymap;
    return keymap;
}

bool isPrintable(QChar c)
{
    return c.isPrint();
}

} // namespace

bool isModifierOnly(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return true;
    default:
        return false;
    }
}

bool usLayoutAvailable()
{
    return usKeymap().isValid();
}

QString candidateText(int key, Qt::KeyboardModifiers modifiers, const QString &text,
                      quint32 nativeScanCode)
{
    if (isModifierOnly(key))
        return QString();

    int usKey = key;
    QString usText = text;
    // Keypad keys do not depend on the layout.
    if (nativeScanCode != 0 && !(modifiers & Qt::KeypadModifier)) {
        // On a French layout the key right of Tab reports "A"; its scan code gives "q" here, so
        // the hotkey becomes Q.
        const xkb_keysym_t sym =
            usKeymap().keysym(nativeScanCode, modifiers.testFlag(Qt::ShiftModifier));
        const uint32_t ucs = sym != XKB_KEY_NoSymbol ? xkb_keysym_to_utf32(sym) : 0;
        // Control characters such as Return (0x0d) and Delete (0x7f) keep the event's own key, as
        // do characters beyond 0xffff, which do not fit one QChar.
        if (ucs >= 0x20 && ucs != 0x7f && ucs <= 0xffff && isPrintable(QChar(ucs))) {
            const QChar c(ucs);
            usText = QString(c);
            // Qt key codes of letters equal their uppercase character.
            usKey = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        }
    }

    Qt::KeyboardModifiers kept = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Shift is dropped when the character already shows it: Ctrl+Shift+5 reads as "%" and gives
    // "Ctrl+%". Shift+A and Shift+F5 keep it, since their names do not change with Shift.
    if (modifiers & Qt::ShiftModifier) {
        const bool printable = !usText.isEmpty() && isPrintable(usText.at(0));
        const QChar c = printable ? usText.at(0) : QChar();
        if (!printable || c.isLetter() || c.isDigit() || c == QLatin1Char(' '))
            kept |= Qt::ShiftModifier;
    }
    return QKeySequence(usKey | int(kept)).toString(QKeySequence::NativeText);
}

QString candidateText(const QKeyEvent &event)
{
    return candidateText(event.key(), event.modifiers(), event.text(), event.nativeScanCode());
}

bool isRefused(const QString &candidate)
{
    if (candidate.isEmpty())
        return true;
    const QChar first = candidate.at(0);
    if (first >= QLatin1Char('0') && first <= QLatin1Char('9'))
        return true;
    const int size = candidate.size();
    // "Ctrl+5" is refused here, while "Ctrl+F5" passes because "F" stands before the digit.
    if (size > 2 && candidate.at(size - 2) == QLatin1Char('+')
        && candidate.at(size - 1) >= QLatin1Char('0') && candidate.at(size - 1) <= QLatin1Char('9'))
        return true;
    for (const QChar c : HOTKEY_FORBIDDEN_CHARS) {
        if (candidate.contains(c))
            return true;
    }
    // A name matches anywhere in the text, so it also refuses combinations that contain it.
    for (const QString &name : HOTKEY_KEY_NAMES) {
        if (candidate.contains(name, Qt::CaseSensitive))
            return true;
    }
    return false;
}

Capture capture(const QKeyEvent &event, QString *candidate)
{
    candidate->clear();
    if (isModifierOnly(event.key()))
        return Capture::Ignored;
    *candidate = candidateText(event);
    // A refused text is still handed back in candidate; after Ignored it is empty.
    return isRefused(*candidate) ? Capture::Refused : Capture::Accepted;
}

Conflict checkConflict(const QString &name, const QString &text,
                       const QMap<QString, QString> &hotkeys)
{
    // An empty text means no hotkey, which several actions may share.
    if (text.isEmpty())
        return Conflict::None;
    for (auto it = hotkeys.cbegin(); it != hotkeys.cend(); ++it) {
        // The action's own entry is skipped, so finishing with an unchanged text is no duplicate.
        if (it.key() != name && it.value() == text)
            return Conflict::Duplicate;
    }
    if (HOTKEY_RESERVED_LIST.contains(text, Qt::CaseSensitive))
        return Conflict::Reserved;
    return Conflict::None;
}

} // namespace HotkeyRules
