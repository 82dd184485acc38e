// Hotkey editor rules: which key presses give which text, which texts are
// refused, and which finished hotkeys conflict.

#include "rawdatabase.h"

#include "Database/hotkeyrules.h"
#include "Database/tableshortcutssetting.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSet>

namespace {

// Short forms for the tables below. None is a set of flags, while the other three are single flags
// that become a set when joined with |.
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifier Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifier Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifier Alt = Qt::AltModifier;

// X key codes (evdev + 8) of a few keys.
constexpr quint32 kKeycode1 = 10;
// Named after the US layout. A French keyboard has A in the place of code 24 and Q in the place of
// code 38, which the layout test relies on.
constexpr quint32 kKeycodeQ = 24;
constexpr quint32 kKeycodeA = 38;

// One key press and what capture() must make of it. The text is what the event carries, which for
// Ctrl with a letter can be a control character: Q is the 17th letter, so Ctrl+Q carries 0x11.
struct KeyCase
{
    const char *what;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
    // 0 stands for no known physical key, and the event's own key then decides.
    quint32 scanCode;
    HotkeyRules::Capture expected;
    const char *candidate;
};

} // namespace

TEST(HotkeyRules, KeyPressesGiveTextsOrAreRefused)
{
    using C = HotkeyRules::Capture;
    // A refused press still fills in the candidate; only a modifier pressed alone leaves it empty.
    // Shift disappears when the symbol already contains it: Shift with Key_Exclam gives "!", while
    // Shift with F2 stays "Shift+F2".
    const KeyCase cases[] = {
        {"Ctrl+Q", Qt::Key_Q, Ctrl, "\x11", 0, C::Accepted, "Ctrl+Q"},
        {"Ctrl+1", Qt::Key_1, Ctrl, "1", 0, C::Refused, "Ctrl+1"},
        {"digit first", Qt::Key_5, None, "5", 0, C::Refused, "5"},
        {"Delete", Qt::Key_Delete, None, "\x7f", 0, C::Refused, "Del"},
        {"Escape", Qt::Key_Escape, None, "\x1b", 0, C::Refused, "Esc"},
        {"Home", Qt::Key_Home, None, "", 0, C::Refused, "Home"},
        {"Space", Qt::Key_Space, None, " ", 0, C::Refused, "Space"},
        {"Return", Qt::Key_Return, None, "\r", 0, C::Refused, "Return"},
        {"Ctrl+End", Qt::Key_End, Ctrl, "", 0, C::Refused, "Ctrl+End"},
        {"reserved is captured", Qt::Key_L, Ctrl | Alt, "", 0, C::Accepted, "Ctrl+Alt+L"},
        {"F5", Qt::Key_F5, None, "", 0, C::Accepted, "F5"},
        {"Alt+F4", Qt::Key_F4, Alt, "", 0, C::Accepted, "Alt+F4"},
        {"Shift kept for a letter", Qt::Key_S, Ctrl | Shift, "\x13", 0, C::Accepted, "Ctrl+Shift+S"},
        {"Shift kept without text", Qt::Key_F2, Shift, "", 0, C::Accepted, "Shift+F2"},
        {"Shift dropped for a symbol", Qt::Key_Exclam, Shift, "!", 0, C::Refused, "!"},
        {"forbidden character", Qt::Key_Minus, Ctrl, "", 0, C::Refused, "Ctrl+-"},
        {"Shift alone", Qt::Key_Shift, Shift, "", 0, C::Ignored, ""},
        {"Ctrl alone", Qt::Key_Control, Ctrl, "", 0, C::Ignored, ""},
        {"Alt alone", Qt::Key_Alt, Alt, "", 0, C::Ignored, ""},
        {"Meta alone", Qt::Key_Meta, Qt::MetaModifier, "", 0, C::Ignored, ""},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The two zeros after the scan code are the native virtual key and the native modifiers.
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0,
                        QString::fromLatin1(c.text));
        QString candidate;
        EXPECT_EQ(HotkeyRules::capture(event, &candidate), c.expected);
        // A null QString equals an empty one, so the ignored rows pass whether capture() clears
        // the candidate or leaves it untouched.
        EXPECT_EQ(candidate, QString::fromLatin1(c.candidate));
    }
}

TEST(HotkeyRules, KeysAreReadOnTheUsLayout)
{
    // These cases need a US keymap to translate scan codes, so they are skipped on a machine that
    // cannot provide one.
    if (!HotkeyRules::usLayoutAvailable())
        GTEST_SKIP() << "no keyboard description data for a US keymap";
    using C = HotkeyRules::Capture;
    // Presses as a French layout reports them; the scan code decides.
    const KeyCase cases[] = {
        {"digit key giving '&'", Qt::Key_Ampersand, None, "&", kKeycode1, C::Refused, "1"},
        {"Ctrl on the digit key", Qt::Key_Ampersand, Ctrl, "", kKeycode1, C::Refused, "Ctrl+1"},
        {"Shift on the digit key", Qt::Key_1, Shift, "1", kKeycode1, C::Refused, "!"},
        {"key giving 'a' is Q", Qt::Key_A, Ctrl, "", kKeycodeQ, C::Accepted, "Ctrl+Q"},
        {"key giving 'q' is A", Qt::Key_Q, Shift, "Q", kKeycodeA, C::Accepted, "Shift+A"},
        {"keypad keeps the event's key", Qt::Key_1, Qt::KeypadModifier, "1", 87, C::Refused, "1"},
        {"function key keeps the event's key", Qt::Key_F3, Ctrl, "", 69, C::Accepted, "Ctrl+F3"},
    };
    // For "Shift on the digit key" the event says Key_1, but code 10 with Shift is "!" on the US
    // layout, and Shift is then dropped as part of the symbol. The keypad and function key rows
    // also carry a scan code, yet keep the key of the event.
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.what);
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0,
                        QString::fromLatin1(c.text));
        QString candidate;
        EXPECT_EQ(HotkeyRules::capture(event, &candidate), c.expected);
        EXPECT_EQ(candidate, QString::fromLatin1(c.candidate));
    }
}

TEST(HotkeyRules, TextRules)
{
    // Digits are refused as a key of their own, not inside a name: "Alt+9" is refused and "F12" is
    // not. Key names match by exact case, so "Ctrl+del" passes although "Del" is in the list. An
    // empty text is refused here, while checkConflict() accepts it as a hotkey left unset.
    const struct
    {
        const char *text;
        bool refused;
    } cases[] = {
        {"A", false},        {"Ctrl+Shift+S", false}, {"F12", false},   {"Ctrl+F1", false},
        {"7", true},         {"Alt+9", true},         {"Ctrl+[", true}, {"Ctrl+'", true},
        {"Ctrl+Ins", true},  {"PgDown", true},        {"Pause", true},  {"Shift+Enter", true},
        {"Ctrl+del", false}, {"", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HotkeyRules::isRefused(QString::fromLatin1(c.text)), c.refused) << c.text;
}

TEST(HotkeyRules, FinishedHotkeysConflict)
{
    using F = HotkeyRules::Conflict;
    // The texts now on the editor page by setting name, including the setting being edited.
    // checkConflict() has to leave that entry out, or F7 would clash with itself.
    const QMap<QString, QString> page = {
        {"shortcut_menu_help", "F7"},
        {"shortcut_custom_save", "Ctrl+S"},
        {"shortcut_video_toolbar_stop", "Ctrl+W"},
        {"shortcut_menu_setting", ""},
    };
    // Reserved texts are caught at this stage and not while typing: capture() accepts Ctrl+Alt+L
    // above. The comparison is by exact case, so "ctrl+z" is not taken for the reserved "Ctrl+Z".
    const struct
    {
        const char *name;
        const char *text;
        F expected;
    } cases[] = {
        {"shortcut_menu_help", "", F::None},
        {"shortcut_menu_help", "F7", F::None}, // its own text
        {"shortcut_menu_help", "Ctrl+S", F::Duplicate},
        {"shortcut_menu_setting", "Ctrl+W", F::Duplicate},
        {"shortcut_menu_help", "Ctrl+Alt+L", F::Reserved},
        {"shortcut_menu_help", "Ctrl+Z", F::Reserved},
        {"shortcut_menu_help", "ctrl+z", F::None},
        {"shortcut_menu_help", "Ctrl+Q", F::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HotkeyRules::checkConflict(c.name, c.text, page), c.expected)
            << c.name << " " << c.text;
}

TEST(HotkeyRules, RuleTables)
{
    EXPECT_EQ(HOTKEY_RESERVED_LIST,
              (QStringList{"Alt+A", "Ctrl+Alt+L", "Ctrl+Alt+W", "Ctrl+A", "Ctrl+C", "Ctrl+X",
                           "Ctrl+V", "Ctrl+Z"}));
    // The list has 30 entries but 29 different characters, so one occurs twice. The loop looks up
    // 29 different characters, and together the three checks fix the exact set.
    EXPECT_EQ(HOTKEY_FORBIDDEN_CHARS.size(), 30);
    EXPECT_EQ(QSet<QChar>(HOTKEY_FORBIDDEN_CHARS.begin(), HOTKEY_FORBIDDEN_CHARS.end()).size(), 29);
    for (const char c : QByteArray("[]~`,^?*\\/-.';:\"<>{}|()!@#$%&"))
        EXPECT_TRUE(HOTKEY_FORBIDDEN_CHARS.contains(QLatin1Char(c))) << c;
    // The order counts too, as these are list comparisons.
    EXPECT_EQ(HOTKEY_KEY_NAMES,
              (QStringList{"CapsLock", "Space", "Menu", "Return", "Backspace", "Esc", "Ins", "Del",
                           "End", "Home", "PgUp", "PgDown", "NumLock", "ScrollLock", "Enter",
                           "Pause"}));
    EXPECT_EQ(HOTKEY_TEXT_PATTERN, QStringLiteral("[a-zA-Z0-9]+"));
    EXPECT_EQ(SPECIAL_SETTING_NAME, QStringLiteral("KX17B_SPECIAL"));
    EXPECT_EQ(SPECIAL_SETTING_TABLES, (QStringList{"CommonSetting", "ReportSetting"}));
}
