// The add-task dialog: a given ledger or one chosen among the stored ones,
// what a confirm needs, the task record it builds, and the ways to leave it.
// The program runs in America/Santiago (see CMakeLists.txt).

#include "taskaccounttestsupport.h"

#include "Database/tablestandingwithsvseries.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/timesearchwidget.h"
#include "UI/TaskAccount/addtaskdialog.h"
#include "UI/TaskAccount/mytreewidget.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

// 2024-03-05 00:00 in America/Santiago (UTC-3 then), from `date -d`.
const qint64 March5Midnight = 1709607600000LL;
// 2024-09-08 in America/Santiago: the clocks jump from 00:00 to 01:00, so the
// day starts at 01:00 -03.
const qint64 September8Start = 1725768000000LL;

// Builds a ledger of one top node with two bays, the first holding two devices. Node ids are the
// ledger id with one digit appended, so id 1700000000003 gives 17000000000030 for the top node and
// 17000000000034 for bay 2. The expected trees in the tests spell these ids out, so the digits and
// their order must not change.
StandingWithSVSeries ledger(const QString &id, const QString &name, const QString &prefix)
{
    StandingWithSVSeries s;
    s.standingId = id;
    // The id doubles as the date in milliseconds, so it has to be a decimal number; other text
    // would turn into 0.
    s.date = id.toLongLong();
    s.name = name;
    // The prefix goes into each node name, which lets a test tell by name alone whose tree is
    // shown when two ledgers are in play.
    s.childEntities = {node(prefix, 0, id + "0",
                            {node(prefix + " bay 1", 1, id + "1", {node(prefix + " breaker", 2, id + "2"),
                                                                   node(prefix + " transformer", 2, id + "3")}),
                             node(prefix + " bay 2", 1, id + "4")})};
    return s;
}

// Empties the ledger table, so that the entry counts checked in the choose mode depend on the
// test's own rows. The fatal asserts need a void function and leave just this helper; the calling
// test runs on.
void clearStore()
{
    ASSERT_TRUE(TableStandingWithSVSeries::reload());
    for (const StandingDataWithSVSeries &row : TableStandingWithSVSeries::getStandingList())
        ASSERT_TRUE(TableStandingWithSVSeries::deleteStandingData(row.standingId));
}

// Drives one dialog through its widgets the way a user would. The widgets are looked up by object
// name at each call, so renaming one in the form breaks the lookups here. The methods are const
// because they change the dialog through pointers to its children.
struct Dialog
{
    AddTaskDialog dialog;

    QTreeWidget *tree() const { return child<MyTreeWidget>(&dialog, "treeWidgetTask")->treeWidget(); }
    QLineEdit *edit(const char *name) const { return child<QLineEdit>(&dialog, name); }
    CustomComboBox *combo() const { return child<CustomComboBox>(&dialog, "comboBoxStandingName"); }
    TimeSearchWidget *dates() const { return child<TimeSearchWidget>(&dialog, "widgetTimeSearch"); }
    // The press goes to the middle of the button as a real mouse event, so the button has to be
    // able to take input at that moment.
    void click(const char *button) const
    {
        auto *b = child<QPushButton>(&dialog, button);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    }
    // Toggles the check box of a named node. The click makes the item current and the space key
    // then acts on the current item, so the order matters. A second call for the same node would
    // take the tick away again.
    void tick(const QString &name) const
    {
        QTreeWidgetItem *item = itemNamed(tree(), name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        clickItem(tree(), item);
        QTest::keyClick(tree(), Qt::Key_Space);
    }
    // Picks a range through the calendar popup: open it from the start field, set the days,
    // confirm. The popup is fetched after the click on the field, and the range counts once its
    // confirm button is pressed.
    void pickDates(const QDate &start, const QDate &end) const
    {
        auto *startBox = child<QLineEdit>(dates(), "lineStartDateTime");
        QTest::mouseClick(startBox, Qt::LeftButton, Qt::NoModifier, startBox->rect().center());
        dates()->popup()->setDateRange(start, end);
        auto *confirm = child<QPushButton>(dates()->popup(), "btnCalendarConfirm");
        QTest::mouseClick(confirm, Qt::LeftButton, Qt::NoModifier, confirm->rect().center());
    }
    void clearDates() const
    {
        // A test has no pointer resting on the widget, so the enter event is sent by hand before
        // the clear button is used. sendEvent returns after the event was handled, so its effect
        // is in place when the click comes.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(dates(), &enter);
        auto *clear = child<QPushButton>(dates(), "btnClearDate");
        QTest::mouseClick(clear, Qt::LeftButton, Qt::NoModifier, clear->rect().center());
    }
    // Keys are added to what the field already holds; nothing is cleared first.
    void type(const char *field, const QString &text) const { QTest::keyClicks(edit(field), text); }
    // Confirm inside exec(): true when the dialog closed.
    bool confirmCloses() const
    {
        click("btnConfirm");
        return !dialog.isVisible();
    }
};

TEST(AddTaskDialog, FixedLedgerMode)
{
    Dialog d;
    d.dialog.setStandingJson(standingToJsonText(ledger("1700000000000", "North substation", "North")));
    EXPECT_TRUE(d.dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(d.dialog.size(), QSize(1280, 720));
    // The dialog is not shown here, so isVisible() would be false for both fields. isHidden()
    // tells whether the widget itself is switched off, which is what separates the two modes.
    EXPECT_FALSE(d.edit("lineEditStandingName")->isHidden());
    EXPECT_TRUE(d.combo()->isHidden());
    EXPECT_EQ(d.edit("lineEditStandingName")->text(), QStringLiteral("North substation"));
    EXPECT_TRUE(d.edit("lineEditStandingName")->isReadOnly());
    EXPECT_EQ(child<QLabel>(&d.dialog, "labelStandingTitle")->toolTip(), QStringLiteral("Ledger name"));
    EXPECT_EQ(child<QLabel>(&d.dialog, "lbTitleAdd")->text(), QStringLiteral("Create task"));
    EXPECT_EQ(child<QLabel>(&d.dialog, "labelTaskUserName")->toolTip(), QStringLiteral("Inspection personnel:"));
    QTreeWidgetItem *top = itemNamed(d.tree(), "North");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->checkState(0), Qt::Unchecked);
    EXPECT_EQ(childNames(top), QStringList({"North bay 1", "North bay 2"}));

    // A text that does not parse keeps what is shown.
    d.dialog.setStandingJson(QStringLiteral("{\"standingId\": "));
    EXPECT_EQ(d.edit("lineEditStandingName")->text(), QStringLiteral("North substation"));
    EXPECT_NE(itemNamed(d.tree(), "North"), nullptr);

    // With nothing loaded before, there is nothing to keep: an unreadable text leaves the name and
    // the tree empty.
    Dialog fresh;
    fresh.dialog.setStandingJson(QStringLiteral("not json"));
    EXPECT_TRUE(fresh.edit("lineEditStandingName")->text().isEmpty());
    EXPECT_EQ(fresh.tree()->topLevelItemCount(), 0);
}

// Takes away one requirement at a time. Each refused confirm leaves the dialog open with its
// state, so the steps build on each other: neither ticks nor date, a date alone, a tick alone, and
// finally both.
TEST(AddTaskDialog, ConfirmNeedsTicksAndADate)
{
    Dialog d;
    d.dialog.setStandingJson(standingToJsonText(ledger("1700000000000", "North substation", "North")));
    // Taken before the dialog runs. The task id is a millisecond clock value made on the way, so
    // it must lie between this moment and the one after getTask().
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const int result = execWhile(d.dialog, [&d] {
        EXPECT_FALSE(d.confirmCloses()); // nothing ticked, no date
        d.pickDates(QDate(2024, 3, 5), QDate(2024, 3, 9));
        EXPECT_FALSE(d.confirmCloses()); // nothing ticked
        // The tick is set before the date is cleared, so the next refusal can come from the
        // missing date alone.
        d.tick("North breaker");
        d.clearDates();
        EXPECT_FALSE(d.confirmCloses()); // the date was cleared
        d.pickDates(QDate(2024, 3, 5), QDate(2024, 3, 9));
        d.type("lineEditTaskName", QStringLiteral("Spring round"));
        d.type("lineEditTaskAddress", QStringLiteral("Bay 1"));
        d.type("lineEditUserName", QStringLiteral("Li Wei"));
        EXPECT_TRUE(d.confirmCloses());
    });
    EXPECT_EQ(result, int(QDialog::Accepted));
    const TaskWithSVSeries task = d.dialog.getTask();
    EXPECT_GE(task.taskId, before);
    EXPECT_LE(task.taskId, QDateTime::currentMSecsSinceEpoch());
    EXPECT_EQ(task.taskName, QStringLiteral("Spring round"));
    EXPECT_EQ(task.taskAddress, QStringLiteral("Bay 1"));
    EXPECT_EQ(task.userName, QStringLiteral("Li Wei"));
    // The time is the start of the first day picked; the end, 9 March, does not show in it.
    EXPECT_EQ(task.taskTime, March5Midnight);
    EXPECT_EQ(task.standingId, QStringLiteral("1700000000000"));
    EXPECT_EQ(task.standingName, QStringLiteral("North substation"));
    EXPECT_TRUE(task.taskWeather.isEmpty());
    ASSERT_EQ(task.childEntities.size(), 1);
    // The tree is cut down to the ticked node and its ancestors. The ticked breaker keeps North
    // and bay 1, while the transformer and bay 2 drop out.
    EXPECT_EQ(task.childEntities.first(),
              node("North", 0, "17000000000000",
                   {node("North bay 1", 1, "17000000000001", {node("North breaker", 2, "17000000000002")})}));
}

// On this day local midnight does not exist. A time built from 00:00 would be invalid or fall on
// the wrong hour, so the expected value is the first moment that does exist, 01:00. Start and end
// are the same day, which is a valid range.
TEST(AddTaskDialog, DayStartsWhereSummerTimeBeginsAtMidnight)
{
    Dialog d;
    d.dialog.setStandingJson(standingToJsonText(ledger("1700000000000", "North substation", "North")));
    const int result = execWhile(d.dialog, [&d] {
        d.tick("North");
        d.pickDates(QDate(2024, 9, 8), QDate(2024, 9, 8));
        EXPECT_TRUE(d.confirmCloses());
    });
    ASSERT_EQ(result, int(QDialog::Accepted));
    EXPECT_EQ(d.dialog.getTask().taskTime, September8Start);
    // Ticking the top node takes the whole tree along. The name given to the comparison ledger can
    // stay empty because just its nodes are compared.
    EXPECT_EQ(d.dialog.getTask().childEntities.first(), ledger("1700000000000", "", "North").childEntities.first());
}

TEST(AddTaskDialog, ChooseLedgerMode)
{
    clearStore();
    const StandingWithSVSeries a = ledger("1700000000001", "Alpha line", "Alpha");
    const StandingWithSVSeries b = ledger("1700000000003", "Bravo line", "Bravo");
    // The middle row holds text that does not parse. It must be left out of the list without
    // shifting the others, so three rows give two entries.
    ASSERT_TRUE(TableStandingWithSVSeries::addStandingData({{a.standingId, standingToJsonText(a)},
                                                            {"1700000000002", "{broken"},
                                                            {b.standingId, standingToJsonText(b)}}));
    Dialog d;
    d.dialog.loadStandingList();
    EXPECT_TRUE(d.edit("lineEditStandingName")->isHidden());
    EXPECT_FALSE(d.combo()->isHidden());
    EXPECT_EQ(child<QLabel>(&d.dialog, "labelStandingTitle")->toolTip(), QStringLiteral("Select ledger"));
    ASSERT_EQ(d.combo()->count(), 2);
    EXPECT_EQ(d.combo()->itemText(0), QStringLiteral("Alpha line"));
    EXPECT_EQ(d.combo()->itemText(1), QStringLiteral("Bravo line"));
    // Nothing is chosen in advance, so the tree stays empty until the user picks a ledger.
    EXPECT_EQ(d.combo()->currentIndex(), -1);
    EXPECT_EQ(d.tree()->topLevelItemCount(), 0);

    const int result = execWhile(d.dialog, [&d] {
        d.pickDates(QDate(2024, 3, 5), QDate(2024, 3, 5));
        EXPECT_FALSE(d.confirmCloses()); // no ledger chosen
        // From index -1 the first press of the down key lands on entry 0, and the change of entry
        // fills the tree.
        QTest::keyClick(d.combo(), Qt::Key_Down);
        EXPECT_EQ(d.combo()->currentIndex(), 0);
        EXPECT_NE(itemNamed(d.tree(), "Alpha"), nullptr);
        d.tick("Alpha bay 2");
        // The entry after Alpha is Bravo: the broken row between them has none.
        QTest::keyClick(d.combo(), Qt::Key_Down);
        EXPECT_EQ(d.combo()->currentIndex(), 1);
        EXPECT_EQ(itemNamed(d.tree(), "Alpha"), nullptr);
        ASSERT_NE(itemNamed(d.tree(), "Bravo"), nullptr);
        // The new tree starts unticked. Ticks belong to the tree that was replaced, so the confirm
        // below is refused although a node was ticked before and the date is still set.
        EXPECT_EQ(itemNamed(d.tree(), "Bravo")->checkState(0), Qt::Unchecked);
        EXPECT_FALSE(d.confirmCloses()); // the ticks went with Alpha
        d.tick("Bravo bay 2");
        EXPECT_TRUE(d.confirmCloses());
    });
    ASSERT_EQ(result, int(QDialog::Accepted));
    const TaskWithSVSeries task = d.dialog.getTask();
    EXPECT_EQ(task.standingId, b.standingId);
    EXPECT_EQ(task.standingName, QStringLiteral("Bravo line"));
    EXPECT_EQ(task.childEntities.first(), node("Bravo", 0, "17000000000030", {node("Bravo bay 2", 1, "17000000000034")}));
    EXPECT_EQ(task.taskTime, March5Midnight);
}

// With an empty store no choice is possible. The date is set first, so the refusal is due to the
// absent ledger and ticks, and cancelling still gets the user out.
TEST(AddTaskDialog, ChooseLedgerModeWithoutLedgers)
{
    clearStore();
    Dialog d;
    d.dialog.loadStandingList();
    EXPECT_EQ(d.combo()->count(), 0);
    const int result = execWhile(d.dialog, [&d] {
        d.pickDates(QDate(2024, 3, 5), QDate(2024, 3, 5));
        EXPECT_FALSE(d.confirmCloses());
        d.click("btnCancel");
    });
    EXPECT_EQ(result, int(QDialog::Rejected));
}

TEST(AddTaskDialog, CancelCloseAndEscapeReject)
{
    // The first two entries are object names of buttons; the last is a marker for the key press.
    const char *const ways[] = {"btnCancel", "btnCloseAdd", "escape"};
    for (const char *way : ways) {
        SCOPED_TRACE(way);
        Dialog d;
        d.dialog.setStandingJson(standingToJsonText(ledger("1700000000000", "North substation", "North")));
        const int result = execWhile(d.dialog, [&d, way] {
            // The form is filled so that a confirm would succeed. The rejected result and the
            // default task therefore come from the way out and not from missing input.
            d.tick("North");
            d.pickDates(QDate(2024, 3, 5), QDate(2024, 3, 5));
            if (QByteArray(way) == "escape")
                QTest::keyClick(&d.dialog, Qt::Key_Escape);
            else
                d.click(way);
        });
        EXPECT_EQ(result, int(QDialog::Rejected));
        EXPECT_EQ(d.dialog.getTask(), TaskWithSVSeries());
    }
}

// The dialog is frameless, so it has to follow the mouse by itself. From (200, 15) to (240, 35)
// the pointer travels 40 right and 20 down, and the window must move by the same amount.
TEST(AddTaskDialog, TitleBarDragMovesTheDialog)
{
    Dialog d;
    d.dialog.move(100, 80);
    d.dialog.show();
    // Read back after show() instead of assuming (100, 80), since the window system may place the
    // window elsewhere.
    const QPoint start = d.dialog.pos();
    QWidget *head = child<QWidget>(&d.dialog, "AddHeadWidget");
    sendMouse(head, QEvent::MouseButtonPress, QPoint(200, 15), Qt::LeftButton, Qt::LeftButton);
    // A move event names no button that caused it; the held left button is in the last argument,
    // and in the release that set is empty.
    sendMouse(head, QEvent::MouseMove, QPoint(240, 35), Qt::NoButton, Qt::LeftButton);
    sendMouse(head, QEvent::MouseButtonRelease, QPoint(240, 35), Qt::LeftButton, Qt::MouseButtons());
    EXPECT_EQ(d.dialog.pos(), start + QPoint(40, 20));
}

// Saves a picture for a person to look at and compares nothing in it. The dialog is shown before
// the tick and the typing, as both send input events to its widgets.
TEST(AddTaskDialog, Rendered)
{
    Dialog d;
    d.dialog.setStandingJson(standingToJsonText(ledger("1700000000000", "North substation", "North")));
    d.dialog.show();
    d.tick("North bay 1");
    d.type("lineEditTaskName", QStringLiteral("Spring round"));
    saveArtefact(d.dialog.grab().toImage(), QStringLiteral("add_task_dialog.png"));
}

} // namespace
