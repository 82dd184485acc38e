// The drawing tool bar: ids, checked state, tooltips with hotkeys, shortcuts
// and the enable and hide operations.

#include "canvastestsupport.h"

#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Database/tableshortcutssetting.h"
#include "UI/Common/Canvas/graphicstool.h"

#include <QPushButton>
#include <QSignalSpy>

namespace {

// The position in this table is the tool id minus one, so the order must match the ids that
// sglGraphicsToolChanged carries. Id 5, for example, is kButtons[4], btnToolRect. An entry moved
// or inserted here shifts each id after it and breaks the ranges used in the tests below.
const char *const kButtons[] = {"btnToolSelect",   "btnToolPoint",    "btnToolSLine",     "btnToolDLine",
                                "btnToolRect",     "btnToolEllipse",  "btnToolPolygon",   "btnToolStroke",
                                "btnThreePhase",   "btnDeleteChoice", "btnDeleteAll",     "btnLeftRotation",
                                "btnRightRotation", "btnToolHImage",  "btnToolVImage",    "btnToolHVImage",
                                "btnResetSize",    "btnCollection",   "btnDimming"};

// The tool id must lie in 1 to 19, since it indexes the table without a check. The result is null
// when the bar has no child of that name; the first test asserts this for each id, and the other
// callers use the pointer directly.
QPushButton *button(const GraphicsTool &bar, int tool)
{
    return bar.findChild<QPushButton *>(QLatin1String(kButtons[tool - 1]));
}

// Gives 0 when no button is checked, the id when exactly one is, and -1 when several are. With
// tools 2 and 5 checked, found goes from 2 to -1, and a third checked tool leaves it at -1, so a
// broken exclusive selection cannot pass for a valid id.
int checkedTool(const GraphicsTool &bar)
{
    int found = 0;
    for (int tool = 1; tool <= 19; ++tool) {
        if (button(bar, tool)->isChecked())
            found = found ? -1 : tool;
    }
    return found;
}

// Stores a hotkey for the lifetime of the guard.
class ShortcutGuard
{
public:
    ShortcutGuard(const char *key, const QString &value) : m_key(QLatin1String(key))
    {
        // The old value has to be read before the new one is written, or the destructor would put
        // the test's own hotkey back.
        m_old = TableShortcutsSetting().getSettingValue(m_key);
        TableShortcutsSetting().setSettingValue(m_key, value);
    }
    // Runs also when a failed ASSERT leaves the test early, so the changed hotkey does not reach
    // later tests through the settings table.
    ~ShortcutGuard() { TableShortcutsSetting().setSettingValue(m_key, m_old); }

private:
    QString m_key;
    QVariant m_old;
};

TEST(GraphicsTool, ClicksReportTheirIdAndCheckOnlyDrawingTools)
{
    GraphicsTool bar;
    EXPECT_EQ(checkedTool(bar), 0) << "nothing is checked after construction";
    QSignalSpy changed(&bar, &GraphicsTool::sglGraphicsToolChanged);
    for (int tool = 1; tool <= 19; ++tool) {
        SCOPED_TRACE(kButtons[tool - 1]);
        QPushButton *b = button(bar, tool);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->minimumSize(), QSize(24, 24));
        EXPECT_EQ(b->maximumSize(), QSize(28, 28));
        b->click();
        // Each click must emit exactly once, so the count equals the id of the tool just clicked.
        // This is an ASSERT because last() on an empty spy is not valid.
        ASSERT_EQ(changed.count(), tool);
        EXPECT_EQ(changed.last().at(0).toInt(), tool);
        // Ids 1 to 9 are the drawing tools and stay checked one at a time. Id 10 and above are
        // one-time actions: clicking 10 must also clear the check that 9 left behind, hence 0.
        EXPECT_EQ(checkedTool(bar), tool <= 9 ? tool : 0);
    }

    button(bar, 5)->click();
    // A plain checkable button would switch itself off on the second click, leaving no active
    // tool.
    button(bar, 5)->click();
    EXPECT_EQ(checkedTool(bar), 5) << "a second click leaves the tool checked";
    bar.resetTool();
    EXPECT_EQ(checkedTool(bar), 1);
    // resetTool does more than move the check to tool 1: it also emits the signal, so listeners
    // learn of the change as they do after a click.
    EXPECT_EQ(changed.last().at(0).toInt(), 1);
    bar.uncheckAllTools();
    EXPECT_EQ(checkedTool(bar), 0);

    QSignalSpy hide(&bar, &GraphicsTool::sglClickHideButton);
    bar.findChild<QPushButton *>(QStringLiteral("btnLeftHide"))->click();
    EXPECT_EQ(hide.count(), 1);
}

TEST(GraphicsTool, TooltipsCarryTheStoredHotkey)
{
    // The guards come before the bar because the tooltips are expected to be right straight after
    // construction. Being destroyed in reverse order, they also restore the settings after the bar
    // is gone.
    ShortcutGuard rect("shortcut_pic_toolbar_paint_rect", QStringLiteral("Ctrl+J"));
    ShortcutGuard point("shortcut_pic_toolbar_paint_point", QString());
    GraphicsTool bar;
    EXPECT_EQ(button(bar, 5)->toolTip(), QStringLiteral("Rectangle(Ctrl+J)"));
    // An empty hotkey drops the brackets as well, so the tip is "Point" and not "Point()".
    EXPECT_EQ(button(bar, 2)->toolTip(), QStringLiteral("Point"));
    // The hotkeys in this and the next tips, apart from Ctrl+J, are not set by the test. They rest
    // on what the settings table already holds.
    EXPECT_EQ(button(bar, 1)->toolTip(), QStringLiteral("Select(A)"));
    EXPECT_EQ(button(bar, 10)->toolTip(), QStringLiteral("Delete selected(Delete)"));
    EXPECT_EQ(button(bar, 17)->toolTip(), QStringLiteral("Restore size(E)"));
    EXPECT_EQ(button(bar, 11)->toolTip(), QStringLiteral("Delete all"));
    EXPECT_EQ(button(bar, 9)->toolTip(), QStringLiteral("Three-phase(Q)"));
    EXPECT_EQ(button(bar, 5)->shortcut(), QKeySequence(QStringLiteral("Ctrl+J")));
    EXPECT_TRUE(button(bar, 2)->shortcut().isEmpty());

    // A hotkey change from the settings page applies at once.
    emit GlobalAttribute::instance()->sglUpdateShortcutPicPaintRect(QStringLiteral("Shift+R"));
    // The new hotkey travels in the signal's argument and is not written to the table here.
    // Tooltip and shortcut are checked together, as they must not drift apart.
    EXPECT_EQ(button(bar, 5)->toolTip(), QStringLiteral("Rectangle(Shift+R)"));
    EXPECT_EQ(button(bar, 5)->shortcut(), QKeySequence(QStringLiteral("Shift+R")));
    emit GlobalAttribute::instance()->sglUpdateShortcutCustomDelete(QString());
    EXPECT_EQ(button(bar, 10)->toolTip(), QStringLiteral("Delete selected"));
    EXPECT_TRUE(button(bar, 10)->shortcut().isEmpty());

    // Tooltips follow the language.
    Translator::instance()->changeLanguage(QStringLiteral("schinese"));
    // The text is kept so that English can be restored before the comparisons; later tests expect
    // English.
    const QString chinese = button(bar, 11)->toolTip();
    Translator::instance()->changeLanguage(QStringLiteral("english"));
    EXPECT_NE(chinese, QStringLiteral("Delete all"));
    EXPECT_FALSE(chinese.isEmpty());
    EXPECT_EQ(button(bar, 11)->toolTip(), QStringLiteral("Delete all"));
}

TEST(GraphicsTool, HotkeysClickTheirButtonsWhileEnabled)
{
    GraphicsTool bar;
    bar.show();
    bar.activateWindow();
    // Qt matches a shortcut only in the active window, so without this wait the key presses below
    // could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
    QSignalSpy changed(&bar, &GraphicsTool::sglGraphicsToolChanged);

    QTest::keyClick(&bar, Qt::Key_R);
    // The count is checked first because wait() only sees signals that arrive after it starts. A
    // click already reported would otherwise run into the timeout.
    ASSERT_TRUE(changed.count() == 1 || changed.wait(30000));
    EXPECT_EQ(changed.last().at(0).toInt(), 5);
    EXPECT_EQ(checkedTool(bar), 5);

    // A shortcut presses its button at once and clicks it a moment later.
    emit GlobalAttribute::instance()->sglUpdateShortcutEnable(false);
    QTest::keyClick(&bar, Qt::Key_P);
    QTest::keyClick(&bar, Qt::Key_E);
    // An unchanged signal count alone would prove little, since a click follows its key press with
    // a delay. The pressed state would show at once.
    EXPECT_FALSE(button(bar, 2)->isDown()) << "no tool reacts while hotkeys are off";
    EXPECT_FALSE(button(bar, 17)->isDown());
    EXPECT_TRUE(button(bar, 2)->shortcut().isEmpty());
    EXPECT_EQ(changed.count(), 1);

    emit GlobalAttribute::instance()->sglUpdateShortcutEnable(true);
    QTest::keyClick(&bar, Qt::Key_E);
    EXPECT_TRUE(button(bar, 17)->isDown());
    ASSERT_TRUE(changed.count() == 2 || changed.wait(30000));
    EXPECT_EQ(changed.last().at(0).toInt(), 17);
    // Tool 17 is an action, so it clears the check that the R key had put on tool 5.
    EXPECT_EQ(checkedTool(bar), 0);
}

TEST(GraphicsTool, EnablingAndHiding)
{
    GraphicsTool bar;
    bar.show();
    // isVisible() is true for a child only while its window is shown, which the last loop of this
    // test depends on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

    // Tool 18, btnCollection, is the one button that stays usable when the tools are disabled.
    bar.setToolsDisabled(true);
    for (int tool = 1; tool <= 19; ++tool)
        EXPECT_EQ(button(bar, tool)->isEnabled(), tool == 18) << kButtons[tool - 1];
    bar.setToolsDisabled(false);

    bar.setImageToolsEnabled(false);
    for (int tool = 1; tool <= 19; ++tool) {
        // These are the two rotations, the three mirror buttons and btnDimming. btnCollection, id
        // 18, sits between them and is not part of the group, so the range cannot simply run from
        // 12 to 19.
        const bool imageTool = (tool >= 12 && tool <= 16) || tool == 19;
        EXPECT_EQ(button(bar, tool)->isEnabled(), !imageTool) << kButtons[tool - 1];
    }
    bar.setImageToolsEnabled(true);

    bar.setToolEnabled(false);
    EXPECT_FALSE(button(bar, 1)->isEnabled());
    // The hide button has to stay usable while the tools are off, so setToolEnabled must not
    // disable the bar as a whole.
    EXPECT_TRUE(bar.findChild<QPushButton *>(QStringLiteral("btnLeftHide"))->isEnabled());
    bar.setToolEnabled(true);
    EXPECT_TRUE(button(bar, 1)->isEnabled());

    bar.hideImageOnlyTools(true);
    // After true and then false the image-only tools are still hidden, so passing false is no way
    // to bring them back.
    bar.hideImageOnlyTools(false);
    for (int tool = 1; tool <= 19; ++tool) {
        // What remains visible is 1 to 7, 10, 11 and 17. This set is wider than imageTool above:
        // it adds 8, 9 and 18.
        const bool imageOnly = tool == 8 || tool == 9 || (tool >= 12 && tool <= 16) || tool >= 18;
        EXPECT_EQ(button(bar, tool)->isVisible(), !imageOnly) << kButtons[tool - 1];
    }
    // The third dividing line goes with the hidden group, while the second still separates visible
    // buttons.
    EXPECT_FALSE(bar.findChild<QWidget *>(QStringLiteral("labelDividingLine3"))->isVisible());
    EXPECT_TRUE(bar.findChild<QWidget *>(QStringLiteral("labelDividingLine2"))->isVisible());
}

} // namespace
