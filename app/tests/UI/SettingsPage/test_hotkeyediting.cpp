// The hotkey field's capture of key combinations, and the page's hotkey
// editing: conflicts and reserved keys, focus loss, clear, restore one,
// restore all and the module switch. Real mouse and key events throughout.

#include "settingspagetestsupport.h"

#include "UI/SettingsPage/hotkeylineedit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifier Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifier Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifier Alt = Qt::AltModifier;

// A key press as the X server reports it: key, modifiers and the text typed.
void press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString &text = QString())
{
    // The event goes straight to the target, whether or not it has the focus. Tests rely on this
    // to show that a field which is not being edited ignores keys.
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
}

// A double click is what turns editing on. The focus is checked too, since losing it ends the
// editing and later presses would then be ignored.
void startEditing(HotKeyLineEdit *field)
{
    QTest::mouseDClick(field->editor(), Qt::LeftButton);
    ASSERT_TRUE(field->editor()->isEditing());
    ASSERT_TRUE(field->editor()->hasFocus());
}

// One key press on a field that holds F7. In shown, F7 therefore means the press was refused and
// an empty text means the field was emptied. The text is what the keyboard would deliver: with
// Ctrl a letter arrives as its control code, so S, the 19th letter, comes as 0x13.
struct CaptureCase
{
    const char *what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
    const char *shown; // the field afterwards
};

// A single field without a page around it, so conflicts with other shortcuts play no part in these
// tests.
class HotkeyFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        field = std::make_unique<HotKeyLineEdit>();
        field->resize(245, 30);
        // The second argument is the shortcut's key; it comes back as the third argument of
        // sigEditFinished.
        field->setHotKey(QStringLiteral("F7"), QStringLiteral("shortcut_menu_help"));
        field->show();
        field->activateWindow();
        // Only a widget in the active window can have the keyboard focus, which startEditing
        // asserts.
        ASSERT_TRUE(QTest::qWaitForWindowActive(field.get()));
    }
    std::unique_ptr<HotKeyLineEdit> field;
};

} // namespace

// Function keys are taken with or without a modifier, letters with one; digits, signs, Space and
// Home are refused even with one. Delete empties the field only when pressed alone: with Ctrl it
// is refused. Shift+1 reaches the field as the exclamation mark key, not as the digit.
TEST_F(HotkeyFieldTest, KeyPressesAreCapturedOrRefused)
{
    const CaptureCase cases[] = {
        {"Ctrl+S", Qt::Key_S, Ctrl, "\x13", "Ctrl+S"},
        {"Shift+A keeps the Shift", Qt::Key_A, Shift, "A", "Shift+A"},
        {"F8", Qt::Key_F8, None, "", "F8"},
        {"Ctrl+F10", Qt::Key_F10, Ctrl, "", "Ctrl+F10"},
        {"Alt+F2", Qt::Key_F2, Alt, "", "Alt+F2"},
        {"digit 5", Qt::Key_5, None, "5", "F7"},
        {"Ctrl+1", Qt::Key_1, Ctrl, "1", "F7"},
        {"Ctrl+minus", Qt::Key_Minus, Ctrl, "-", "F7"},
        {"Ctrl+Space", Qt::Key_Space, Ctrl, " ", "F7"},
        {"Shift+Home", Qt::Key_Home, Shift, "", "F7"},
        {"Shift+1 is an exclamation mark", Qt::Key_Exclam, Shift, "!", "F7"},
        {"Ctrl+Delete", Qt::Key_Delete, Ctrl, "", "F7"},
        {"Escape", Qt::Key_Escape, None, "\x1b", "F7"},
        {"Backspace empties", Qt::Key_Backspace, None, "\b", ""},
        {"Delete empties", Qt::Key_Delete, None, "\x7f", ""},
    };
    QSignalSpy finished(field.get(), &HotKeyLineEdit::sigEditFinished);
    for (const CaptureCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Puts F7 back for each row, as the previous row may have left another text or none.
        field->setHotKey(QStringLiteral("F7"), QStringLiteral("shortcut_menu_help"));
        startEditing(field.get());
        // Cleared after the double click, so the count below covers the key press alone.
        finished.clear();
        press(field->editor(), c.key, c.modifiers, QString::fromLatin1(c.text));
        EXPECT_EQ(field->hotKeyText(), QString::fromLatin1(c.shown));
        // A refused press reports as well, with the restored text. This has to be an ASSERT, since
        // the lines below read element 0.
        ASSERT_EQ(finished.size(), 1);
        EXPECT_EQ(finished.at(0).at(1).toString(), QString::fromLatin1(c.shown));
        EXPECT_EQ(finished.at(0).at(2).toString(), QStringLiteral("shortcut_menu_help"));
    }
}

TEST_F(HotkeyFieldTest, ModifiersAloneAndIdleFieldsChangeNothing)
{
    QSignalSpy finished(field.get(), &HotKeyLineEdit::sigEditFinished);
    // Not double-clicked: read-only, keys are swallowed.
    field->editor()->setFocus();
    press(field->editor(), Qt::Key_F9);
    EXPECT_EQ(field->hotKeyText(), QStringLiteral("F7"));
    EXPECT_TRUE(field->editor()->isReadOnly());
    EXPECT_EQ(finished.size(), 0);

    QSignalSpy doubleClicked(field.get(), &HotKeyLineEdit::sigLineEditDoubleClicked);
    startEditing(field.get());
    EXPECT_EQ(doubleClicked.size(), 1);
    EXPECT_FALSE(field->editor()->isReadOnly());
    // A combination is captured when its main key goes down; a modifier by itself must neither
    // report nor change the text.
    for (Qt::Key modifier : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt, Qt::Key_Meta})
        press(field->editor(), modifier, Ctrl);
    EXPECT_EQ(finished.size(), 0);
    EXPECT_EQ(field->hotKeyText(), QStringLiteral("F7"));

    // Editing stays on: each key captures again; a refused one brings back the last accepted.
    press(field->editor(), Qt::Key_S, Ctrl, "\x13");
    press(field->editor(), Qt::Key_5, None, "5");
    EXPECT_EQ(field->hotKeyText(), QStringLiteral("Ctrl+S"));
    // One report for the accepted Ctrl+S and one for the refused 5. The field went back to Ctrl+S
    // and not to F7, so an accepted key becomes the new text to fall back on.
    EXPECT_EQ(finished.size(), 2);

    // Losing the focus ends the editing.
    QSignalSpy lost(field.get(), &HotKeyLineEdit::sigLostFocus);
    // From here F9, which an editing field would accept, has to leave Ctrl+S untouched.
    field->editor()->clearFocus();
    EXPECT_EQ(lost.size(), 1);
    EXPECT_TRUE(field->editor()->isReadOnly());
    press(field->editor(), Qt::Key_F9);
    EXPECT_EQ(field->hotKeyText(), QStringLiteral("Ctrl+S"));
}

// ---------------------------------------------------------------- the page

class HotkeyPageTest : public SettingPageTest
{
protected:
    // The page must be visible and active before the tab is clicked, because the tests that follow
    // depend on focus moving between its widgets.
    void SetUp() override
    {
        SettingPageTest::SetUp();
        showPage();
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        QTest::mouseClick(w<QPushButton>("btnHotkeySetting"), Qt::LeftButton);
    }
    HotKeyLineEdit *field(const char *name) const { return w<HotKeyLineEdit>(name); }
    // The text the page currently holds for a shortcut, which can differ from what the field
    // displays during a conflict. A key missing from the map reads as an empty text, just like a
    // cleared one.
    QString index(const char *key) const { return page->hotKeyTexts().value(QString::fromLatin1(key)); }
};

// While a conflict is marked, the field displays the refused combination but the page's index
// keeps the last valid one.
TEST_F(HotkeyPageTest, ConflictsAreMarkedAndUndoneOnFocusLoss)
{
    HotKeyLineEdit *help = field("lineHkeyHelp");
    struct Case
    {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *text;
    };
    // Ctrl+S is the factory key of the fixed save entry and F6 that of lineHkeySetting. Ctrl+Z and
    // Alt+A belong to no shortcut in either key table, so they conflict only by being reserved.
    const Case cases[] = {
        {"held by the fixed save key", Qt::Key_S, Ctrl, "\x13"},
        {"held by another menu key", Qt::Key_F6, None, ""},
        {"reserved Ctrl+Z", Qt::Key_Z, Ctrl, "\x1a"},
        {"reserved Alt+A", Qt::Key_A, Alt, "a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        startEditing(help);
        EXPECT_EQ(page->currentHotKeyEdit(), help);
        press(help->editor(), c.key, c.modifiers, QString::fromLatin1(c.text));
        EXPECT_TRUE(help->isWarningShown());
        // Still F7 although the field shows something else, so a conflicting key does not enter
        // the page's values.
        EXPECT_EQ(index("shortcut_menu_help"), QStringLiteral("F7"));
        // A refused press shows the conflicting text again; the marker stays.
        press(help->editor(), Qt::Key_5, None, "5");
        EXPECT_NE(help->hotKeyText(), QStringLiteral("F7"));
        EXPECT_TRUE(help->isWarningShown());
        // The focus moves to another field: the last valid text comes back.
        QTest::mouseClick(field("lineHkeySetting")->editor(), Qt::LeftButton);
        EXPECT_EQ(help->hotKeyText(), QStringLiteral("F7"));
        EXPECT_FALSE(help->isWarningShown());
        // The single click gave the other field the focus without starting an edit there, so no
        // field is current.
        EXPECT_EQ(page->currentHotKeyEdit(), nullptr);
    }
    // A free key is taken into the index at once.
    startEditing(help);
    // F9 is no shortcut's factory key, so it is accepted without waiting for a confirm.
    press(help->editor(), Qt::Key_F9);
    EXPECT_FALSE(help->isWarningShown());
    EXPECT_EQ(index("shortcut_menu_help"), QStringLiteral("F9"));
    EXPECT_TRUE(w<QPushButton>("btnConfirmSetting")->isEnabled());
}

TEST_F(HotkeyPageTest, ClearGivesTheKeyFreeForAnotherShortcut)
{
    HotKeyLineEdit *help = field("lineHkeyHelp");
    HotKeyLineEdit *setting = field("lineHkeySetting");
    startEditing(help);
    // The clear button takes the focus; the field stays current for it.
    QTest::mouseClick(w<QPushButton>("btnClearHkey"), Qt::LeftButton);
    EXPECT_EQ(help->hotKeyText(), QString());
    // Clearing takes the key out of the index too; otherwise F7 would still count as held and the
    // next step would be marked as a conflict.
    EXPECT_EQ(index("shortcut_menu_help"), QString());
    EXPECT_EQ(page->currentHotKeyEdit(), nullptr);

    startEditing(setting);
    press(setting->editor(), Qt::Key_F7);
    EXPECT_FALSE(setting->isWarningShown());
    EXPECT_EQ(index("shortcut_menu_setting"), QStringLiteral("F7"));
    // Several shortcuts may be empty at once.
    QTest::mouseClick(w<QPushButton>("btnClearHkey"), Qt::LeftButton);
    // Both shortcuts are now empty, and two equal empty texts must not be taken for a conflict.
    EXPECT_EQ(index("shortcut_menu_setting"), QString());
    EXPECT_FALSE(setting->isWarningShown());
    EXPECT_FALSE(help->isWarningShown());

    // After the focus went to something other than a button, clear does nothing.
    HotKeyLineEdit *report = field("lineHkeyReportEdit");
    startEditing(report);
    // Focus moving to a combo box drops the current field, unlike focus moving to the clear
    // button. The later click on clear then has no field to work on, and F4 stays.
    w<QComboBox>("cbModuleNameHkey")->setFocus();
    EXPECT_EQ(page->currentHotKeyEdit(), nullptr);
    QTest::mouseClick(w<QPushButton>("btnClearHkey"), Qt::LeftButton);
    EXPECT_EQ(report->hotKeyText(), QStringLiteral("F4"));
}

// Restoring one field obeys the conflict rule and may be refused; restoring all replaces every
// shortcut together, so keys that were swapped around don't block each other.
TEST_F(HotkeyPageTest, RestoreOneAndRestoreAll)
{
    HotKeyLineEdit *help = field("lineHkeyHelp");
    HotKeyLineEdit *setting = field("lineHkeySetting");
    startEditing(help);
    press(help->editor(), Qt::Key_F9);
    QTest::mouseClick(w<QPushButton>("btnRecoverHkey"), Qt::LeftButton);
    EXPECT_EQ(help->hotKeyText(), QStringLiteral("F7"));
    // After a restore the field stays current, whereas after a clear it does not.
    EXPECT_EQ(page->currentHotKeyEdit(), help);

    // Its factory key held by another shortcut: the field stays as it is.
    startEditing(help);
    press(help->editor(), Qt::Key_F9);
    startEditing(setting);
    // help gave up F7 when it took F9, so setting can have it. That is what blocks the restore of
    // help below.
    press(setting->editor(), Qt::Key_F7);
    startEditing(help);
    QTest::mouseClick(w<QPushButton>("btnRecoverHkey"), Qt::LeftButton);
    EXPECT_EQ(help->hotKeyText(), QStringLiteral("F9"));
    EXPECT_EQ(index("shortcut_menu_help"), QStringLiteral("F9"));

    // A conflicting text, then restore: the focus loss undoes it first.
    startEditing(help);
    // The click on restore first takes the focus away, which brings F9 back and removes the
    // marker. The restore to F7 is then refused because setting still holds that key, so F9
    // remains.
    press(help->editor(), Qt::Key_S, Ctrl, "\x13");
    ASSERT_TRUE(help->isWarningShown());
    QTest::mouseClick(w<QPushButton>("btnRecoverHkey"), Qt::LeftButton);
    EXPECT_FALSE(help->isWarningShown());
    EXPECT_EQ(help->hotKeyText(), QStringLiteral("F9"));

    // Restore all: every field, the fixed ones too, and every marker.
    startEditing(setting);
    press(setting->editor(), Qt::Key_Z, Ctrl, "\x1a");
    ASSERT_TRUE(setting->isWarningShown());
    QTest::mouseClick(w<QPushButton>("btnRecoverDefaultHkey"), Qt::LeftButton);
    // Field and index are both checked, as a conflict can make them differ. After the steps above
    // help has to be back at F7 and setting at F6.
    for (const DocumentedKey &key : documentedKeys()) {
        if (key.form != 'h')
            continue;
        EXPECT_EQ(field(key.control)->hotKeyText(), key.factory.toString()) << key.key;
        EXPECT_EQ(index(key.key), key.factory.toString()) << key.key;
        EXPECT_FALSE(field(key.control)->isWarningShown()) << key.key;
    }
    for (const DocumentedFixedKey &key : documentedFixedKeys())
        EXPECT_EQ(field(key.control)->hotKeyText(), QString::fromLatin1(key.factory));
}

// The combo's index is also the index of the list in the stack, so the order of firstFields must
// follow the combo's entries.
TEST_F(HotkeyPageTest, ModuleComboSwitchesTheHotkeyList)
{
    auto *modules = w<QComboBox>("cbModuleNameHkey");
    // Guards the loop below, which assumes six modules and six entries in firstFields.
    ASSERT_EQ(modules->count(), 6);
    const char *const firstFields[] = {"lineHkeyFileManage",        "lineHkeyCustomSave",
                                       "lineHkeyChooseMultipleObj", "lineHkeyChooseCurous",
                                       "lineHkeyInsertPic",         "lineHkeyVideoStop"};
    for (int i = 0; i < 6; ++i) {
        modules->setCurrentIndex(i);
        EXPECT_EQ(w<QStackedWidget>("hotkeyStackedWidget")->currentIndex(), i);
        EXPECT_EQ(modules->toolTip(), modules->currentText());
        // A widget on a hidden stack page is not visible, so this shows that the right list is in
        // front and not just that the index changed.
        EXPECT_TRUE(field(firstFields[i])->isVisible()) << firstFields[i];
    }
    // The fixed keys cannot be edited.
    modules->setCurrentIndex(1);
    QTest::mouseDClick(field("lineHkeyCustomSave")->editor(), Qt::LeftButton);
    EXPECT_FALSE(field("lineHkeyCustomSave")->editor()->isEditing());
}
