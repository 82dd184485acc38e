// The local ledger and task lists over the real tables: pages, add, rename
// in place, delete, the context menu, the detail views, the task filters.
// The program runs in America/Santiago (see CMakeLists.txt).

#include "listtestsupport.h"
#include "taskaccounttestsupport.h"

#include "Common/Net/standingrecords.h"
#include "Database/tablestandingwithsvseries.h"
#include "Database/tabletaskwithsvseries.h"
#include "UI/Common/timesearchwidget.h"
#include "UI/Common/customcombobox.h"
#include "UI/TaskAccount/accountdetailmanager.h"
#include "UI/TaskAccount/addtaskdialog.h"
#include "UI/TaskAccount/mytreewidget.h"
#include "UI/TaskAccount/addaccountdialog.h"
#include "UI/TaskAccount/localaccountmanager.h"
#include "UI/TaskAccount/localtaskmanager.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Day starts in America/Santiago, from `date -d`: 2024-09-07 00:00 -04, and
// 2024-09-08, whose clocks jump from 00:00 to 01:00 (-03).
const qint64 September7Start = 1725681600000LL;
// Exactly 86,400,000 ms after the start of the 7th, which is a full 24-hour day. The 8th itself
// lasts 23 hours, and its first instant already reads 01:00.
const qint64 September8Start = 1725768000000LL;

// Index of the page shown by the named stack. In the name-list stacks 0 is the no-data page and 1
// the list; in "stackedWidget" 0 is the add page and 1 the detail page.
int page(QWidget *parent, const char *stack)
{
    return child<QStackedWidget>(parent, stack)->currentIndex();
}

// Stores a ledger with a root and one bay below it. The id has to be numeric, since it also serves
// as the date, and the node ids extend it: "1001" gives root "10010" and bay "10011". Tests find
// the nodes by the derived names, such as "North bay".
void storeLedger(const QString &id, const QString &name)
{
    StandingWithSVSeries s;
    s.standingId = id;
    s.date = id.toLongLong();
    s.name = name;
    s.childEntities = {node(name + " root", 0, id + "0", {node(name + " bay", 1, id + "1")})};
    TableStandingWithSVSeries::addStandingData({{id, standingToJsonText(s)}});
}

// Maps ledger id to name. The map sorts by id, so it says nothing about the order of the rows;
// tests that care about order read the list widget instead.
QMap<QString, QString> storedNames()
{
    TableStandingWithSVSeries::reload();
    QMap<QString, QString> names;
    for (const StandingDataWithSVSeries &row : TableStandingWithSVSeries::getStandingList()) {
        StandingWithSVSeries s;
        if (jsonTextToStanding(row.standingJson, &s))
            names.insert(row.standingId, s.name);
    }
    return names;
}

// Types a new name into the item's editor, opened by a double click.
void rename(QListWidget *list, QListWidgetItem *item, const QString &text)
{
    // The item must be inside the visible part of the list, because the double click goes to its
    // rectangle in the viewport.
    doubleClick(list->viewport(), list->visualItemRect(item).center());
    QLineEdit *editor = nullptr;
    // An editor that was closed may still be a child for a while, so the visible one is taken.
    for (QLineEdit *candidate : list->viewport()->findChildren<QLineEdit *>())
        if (candidate->isVisible())
            editor = candidate;
    // Leaves this function only; the calling test carries on and fails at its next check of the
    // names.
    ASSERT_NE(editor, nullptr);
    // With the old name selected, the typed text replaces it instead of being added to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits and closes through a queued call.
    QCoreApplication::processEvents();
    // processEvents() does not deliver deferred deletions here, so they are sent explicitly.
    // Otherwise the closed editor would still be among the children at the next rename.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sends the event directly to the viewport, so the list has handled it by the time the menu's
// visibility is read. The result tells whether a menu opened at that point.
bool menuAt(QListWidget *list, const QPoint &pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(list->viewport(), &event);
    return child<QMenu>(list, "listWidgetMenu")->isVisible();
}

class LocalListsTest : public ::testing::Test
{
protected:
    void SetUp() override { clearStores(); }
    // Clearing afterwards as well keeps this test's rows away from whatever runs next on the same
    // tables.
    void TearDown() override { clearStores(); }
};

TEST_F(LocalListsTest, LedgerListPagesAndAdd)
{
    LocalAccountManager list;
    list.resize(1280, 720);
    list.show();
    EXPECT_EQ(page(&list, "stackedWidgetAccountNameList"), 0);
    EXPECT_EQ(page(&list, "stackedWidget"), 0);
    // Import is not offered while the list is empty, which is why tests of that button need a
    // stored ledger first.
    EXPECT_FALSE(child<QPushButton>(&list, "btnImportExcel")->isVisible());
    EXPECT_FALSE(child<QPushButton>(&list, "btnDeleteAccount")->isEnabled());
    EXPECT_EQ(child<QLabel>(&list, "labelNoAccountList")->text(), QStringLiteral("No data"));

    // Add from the big button: the editor is answered like a user would.
    ModalReplies replies;
    // Called with the modal window while the click below is still being handled, so it has to
    // close the window itself, here through the confirm button.
    replies.other = [](QWidget *modal) {
        auto *editor = qobject_cast<AddAccountDialog *>(modal);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(child<QLineEdit>(editor, "lineEditStandingName"), "Harbour");
        clickButton(editor, "btnConfirm");
    };
    // Returns after the editor has been answered and closed, so the checks can follow directly.
    clickButton(&list, "addAccountBtn");
    auto *names = child<QListWidget>(&list, "widgetAccountList");
    EXPECT_EQ(itemTexts(names), QStringList{"Harbour"});
    EXPECT_EQ(page(&list, "stackedWidgetAccountNameList"), 1);
    EXPECT_EQ(storedNames().values(), QStringList{"Harbour"});

    // Cancelled: nothing stored.
    replies.other = [](QWidget *modal) { clickButton(modal, "btnCancel"); };
    // Uses the smaller add button, which belongs to the list page that is showing now that a
    // ledger exists.
    clickButton(&list, "btnAddAccount");
    EXPECT_EQ(itemTexts(names), QStringList{"Harbour"});
}

TEST_F(LocalListsTest, LedgerRenameDeleteAndMenu)
{
    storeLedger("1001", "North");
    storeLedger("1002", "South");
    storeLedger("1003", "East");
    LocalAccountManager list;
    list.resize(1280, 720);
    list.show();
    auto *names = child<QListWidget>(&list, "widgetAccountList");
    // The names are not in alphabetical order, so this also shows that the list follows the order
    // of storing.
    ASSERT_EQ(itemTexts(names), (QStringList{"North", "South", "East"}));
    // Each item carries its ledger's id under this role, which ties a row to its record even when
    // names change or repeat.
    EXPECT_EQ(names->item(0)->data(Qt::UserRole + 1).toString(), QStringLiteral("1001"));

    // A blank name puts the old one back and stores nothing.
    rename(names, names->item(0), "   ");
    EXPECT_EQ(itemTexts(names), (QStringList{"North", "South", "East"}));
    EXPECT_EQ(storedNames().value("1001"), QStringLiteral("North"));
    // Spaces around a name are kept; the rewritten row comes last.
    rename(names, names->item(0), " North yard ");
    EXPECT_EQ(itemTexts(names), (QStringList{"South", "East", " North yard "}));
    EXPECT_EQ(storedNames().value("1001"), QStringLiteral(" North yard "));

    // The menu opens over an item only; its Delete acts on the current ledger at once.
    EXPECT_FALSE(menuAt(names, QPoint(20, names->viewport()->height() - 5)));
    // After the rename the rows are South, East and North yard, so row 1 is East. The click makes
    // it the current ledger, the one the menu's Delete will remove.
    clickListItem(names, names->item(1));
    EXPECT_EQ(page(&list, "stackedWidget"), 1);
    EXPECT_TRUE(child<QPushButton>(&list, "btnDeleteAccount")->isEnabled());
    ASSERT_TRUE(menuAt(names, names->visualItemRect(names->item(1)).center()));
    auto *entries = child<QListWidget>(&list, "menuListWidget");
    // The menu's entries are items of a list widget inside it, not menu actions, so the first one
    // is clicked through that widget's viewport.
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, Qt::NoModifier,
                      entries->visualItemRect(entries->item(0)).center());
    EXPECT_FALSE(child<QMenu>(names, "listWidgetMenu")->isVisible());
    EXPECT_EQ(itemTexts(names), (QStringList{"South", " North yard "}));
    EXPECT_EQ(page(&list, "stackedWidget"), 0);

    // Deleting the last ledgers leaves the no-data page and the add page.
    for (int i = 0; i < 2; ++i) {
        // Row 0 is right both times, because the remaining ledger moves up after the first
        // deletion. The click is needed each time, since the button acts on a selected ledger.
        clickListItem(names, names->item(0));
        clickButton(&list, "btnDeleteAccount");
    }
    EXPECT_TRUE(storedNames().isEmpty());
    EXPECT_EQ(page(&list, "stackedWidgetAccountNameList"), 0);
    EXPECT_EQ(page(&list, "stackedWidget"), 0);
}

TEST_F(LocalListsTest, DetailChangeKeepsTheRow)
{
    storeLedger("1001", "North");
    storeLedger("1002", "South");
    LocalAccountManager list;
    list.resize(1280, 720);
    list.show();
    auto *names = child<QListWidget>(&list, "widgetAccountList");
    clickListItem(names, names->item(1));
    EXPECT_EQ(page(&list, "stackedWidget"), 1);
    auto *detail = child<AccountDetailManager>(&list, "pageAccountDetail");
    ASSERT_NE(detail, nullptr);
    // The test raises the signal itself, so the list's reaction is checked without a real edit in
    // the detail page.
    emit detail->sglStandChanged();
    // The second row is used on purpose: a selection that fell back to the first row would show
    // here.
    EXPECT_EQ(names->currentRow(), 1);
    EXPECT_EQ(page(&list, "stackedWidget"), 1);
    EXPECT_EQ(itemTexts(names), (QStringList{"North", "South"}));
}

TEST_F(LocalListsTest, LedgerListWithTheEditorOpen)
{
    storeLedger("1001", "North substation");
    storeLedger("1002", "Harbour line");
    LocalAccountManager list;
    list.resize(1280, 720);
    list.show();
    ModalReplies replies;
    QStringList shots;
    // The shots are collected by reference, since the callback runs inside the click and the list
    // of files is checked after it.
    replies.other = [&list, &shots](QWidget *modal) {
        auto *editor = qobject_cast<AddAccountDialog *>(modal);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(child<QLineEdit>(editor, "lineEditStandingName"), "West plant");
        auto shot = [&]() {
            // The editor is a window of its own and not part of what the list's grab returns, so
            // it is painted onto the picture afterwards.
            QImage image = list.grab().toImage();
            QPainter painter(&image);
            // Centres the editor on the list: with a list 1280 wide and an editor 800 wide, it
            // would start at x = 240.
            const QPoint at((image.width() - editor->width()) / 2, (image.height() - editor->height()) / 2);
            editor->render(&painter, at);
            return image;
        };
        shots.append(saveArtefact(shot(), "ledger_list_editor_tree.png"));
        // Switches the same open editor from the tree to the sheet, so the typed name is carried
        // into the second picture.
        clickButton(editor, "btnAccountSheet");
        shots.append(saveArtefact(shot(), "ledger_list_editor_sheet.png"));
        clickButton(editor, "btnCancel");
    };
    clickButton(&list, "btnAddAccount");
    // Fails as well when the callback gave up early, for example because another window had
    // opened. The pictures themselves are not compared.
    EXPECT_EQ(shots.size(), 2);
}

// The id is used twice, as text for the row's key and as a number inside the JSON. The time is in
// milliseconds since the epoch, and no ledger is set.
void storeTask(qint64 id, const QString &name, qint64 time)
{
    TaskWithSVSeries t;
    t.taskId = id;
    t.taskName = name;
    t.taskTime = time;
    TableTaskWithSVSeries::addTaskData({{QString::number(id), taskToJsonText(t)}});
}

// A task list window with the user's filter actions. It has to be created after the tasks are
// stored, as the tests expect them to be listed from the start.
struct TaskList
{
    LocalTaskManager list;
    TaskList()
    {
        list.resize(1280, 720);
        list.show();
    }
    QListWidget *names() const { return child<QListWidget>(&list, "widgetTaskList"); }
    TimeSearchWidget *dates() const { return child<TimeSearchWidget>(&list, "widgetTimeSearch"); }
    // Follows the user's path: a click on the start box opens the popup, the range is set there,
    // and the confirm button applies it. Both days belong to the range.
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
        // The pointer is made to enter the date widget first, as it would before a user could
        // reach the clear button.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(dates(), &enter);
        clickButton(dates(), "btnClearDate");
    }
    void key(const QString &text) const
    {
        // The old text is deleted separately, because typing an empty key sends no keystrokes and
        // would leave it standing. Return then applies the filter, also when the box is empty.
        auto *edit = child<QLineEdit>(&list, "lineEditKeyFilter");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

TEST_F(LocalListsTest, TaskFiltersByWholeLocalDaysAndKeyWord)
{
    {
        // In its own scope, so this window is gone before the tasks are stored.
        TaskList empty;
        EXPECT_EQ(page(&empty.list, "stackedWidgetTaskNameList"), 0);
        EXPECT_EQ(page(&empty.list, "stackedWidget"), 0);
    }
    // The times lie on both sides of each midnight, one millisecond apart, so a bound that is off
    // by the smallest step puts a task on the wrong day.
    storeTask(1, "Pump late", September8Start - 1);   // 2024-09-07 23:59:59.999
    storeTask(2, "Pump first", September8Start);      // first instant of 2024-09-08
    storeTask(3, "Valve", September7Start);           // 2024-09-07 00:00
    storeTask(4, "Before", September7Start - 1);      // 2024-09-06 23:59:59.999
    TaskList t;
    // Shown in the order of storing, not by time: "Before" is the oldest and comes last.
    EXPECT_EQ(itemTexts(t.names()), (QStringList{"Pump late", "Pump first", "Valve", "Before"}));

    t.pickDates(QDate(2024, 9, 7), QDate(2024, 9, 7));
    // The 7th runs from its first instant up to 1 ms before the 8th starts. "Valve" sits on the
    // lower edge and "Pump late" on the upper one, while "Before" misses by 1 ms.
    EXPECT_EQ(itemTexts(t.names()), (QStringList{"Pump late", "Valve"}));
    // The day whose midnight does not exist still counts from its first instant.
    t.pickDates(QDate(2024, 9, 8), QDate(2024, 9, 8));
    EXPECT_EQ(itemTexts(t.names()), QStringList{"Pump first"});

    // The date range has to go first, so that the key word is tested alone.
    t.clearDates();
    // Spaces around the key are ignored; with them the filter would match nothing here.
    t.key("  Pump ");
    EXPECT_EQ(itemTexts(t.names()), (QStringList{"Pump late", "Pump first"}));
    // The key is case-sensitive, so the lower-case word finds none of the "Pump" tasks.
    t.key("pump");
    EXPECT_TRUE(itemTexts(t.names()).isEmpty());
    // No match is not the same as no tasks: the list page stays, empty, and the no-data page is
    // not shown.
    EXPECT_EQ(page(&t.list, "stackedWidgetTaskNameList"), 1);
    t.key("");
    EXPECT_EQ(t.names()->count(), 4);
    // Both filters together.
    t.pickDates(QDate(2024, 9, 7), QDate(2024, 9, 8));
    // The two days let tasks 1, 2 and 3 through, and the key then drops "Valve".
    t.key("Pump");
    EXPECT_EQ(itemTexts(t.names()), (QStringList{"Pump late", "Pump first"}));
}

TEST_F(LocalListsTest, TaskDeleteReturnsToTheAddPage)
{
    // Ids of this size do not fit into 32 bits, so the check at the end also shows that they come
    // back from the table whole.
    storeTask(1700000000001, "Pump", September8Start);
    storeTask(1700000000002, "Valve", September8Start);
    TaskList t;
    EXPECT_FALSE(child<QPushButton>(&t.list, "btnDeleteTask")->isEnabled());
    clickListItem(t.names(), t.names()->item(1));
    EXPECT_EQ(page(&t.list, "stackedWidget"), 1);
    // No modal replies are set up, as deleting a task is expected to act without asking.
    clickButton(&t.list, "btnDeleteTask");
    EXPECT_EQ(page(&t.list, "stackedWidget"), 0);
    EXPECT_EQ(itemTexts(t.names()), QStringList{"Pump"});
    // Read again from the table, so the deletion is shown to be stored and not just taken out of
    // the window.
    TableTaskWithSVSeries::reload();
    ASSERT_EQ(TableTaskWithSVSeries::getTaskList().size(), 1);
    EXPECT_EQ(TableTaskWithSVSeries::getTaskList()[0].taskId, QStringLiteral("1700000000001"));
}

TEST_F(LocalListsTest, TaskAddStoresTheDialogsTask)
{
    // The ledger must exist before the dialog opens, since the dialog offers the stored ledgers to
    // choose from.
    storeLedger("1001", "North");
    TaskList t;
    EXPECT_EQ(page(&t.list, "stackedWidgetTaskNameList"), 0);
    ModalReplies replies;
    replies.other = [](QWidget *modal) {
        auto *dialog = qobject_cast<AddTaskDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        // One step down chooses the stored ledger, whose nodes the tree must then show for the bay
        // to be found.
        QTest::keyClick(child<CustomComboBox>(dialog, "comboBoxStandingName"), Qt::Key_Down);
        QTest::keyClicks(child<QLineEdit>(dialog, "lineEditTaskName"), "Spring round");
        QTreeWidget *tree = child<MyTreeWidget>(dialog, "treeWidgetTask")->treeWidget();
        QTreeWidgetItem *bay = itemNamed(tree, "North bay");
        ASSERT_NE(bay, nullptr);
        clickItem(tree, bay);
        // The click makes the bay the current item and Space then ticks it, as from the keyboard.
        QTest::keyClick(tree, Qt::Key_Space);
        // The dialog has a date widget of its own under the same name as the list's, so it is
        // looked up inside the dialog.
        auto *dates = child<TimeSearchWidget>(dialog, "widgetTimeSearch");
        auto *startBox = child<QLineEdit>(dates, "lineStartDateTime");
        QTest::mouseClick(startBox, Qt::LeftButton, Qt::NoModifier, startBox->rect().center());
        dates->popup()->setDateRange(QDate(2024, 9, 8), QDate(2024, 9, 8));
        clickButton(dates->popup(), "btnCalendarConfirm");
        clickButton(dialog, "btnConfirm");
    };
    clickButton(&t.list, "addTaskBtn");
    EXPECT_EQ(itemTexts(t.names()), QStringList{"Spring round"});
    EXPECT_EQ(page(&t.list, "stackedWidgetTaskNameList"), 1);
    TableTaskWithSVSeries::reload();
    const QList<TaskDataWithSVSeries> rows = TableTaskWithSVSeries::getTaskList();
    ASSERT_EQ(rows.size(), 1);
    TaskWithSVSeries task;
    ASSERT_TRUE(jsonTextToTask(rows[0].taskJson, &task));
    // The row's key and the id inside its JSON must agree, because one is text and the other a
    // number kept separately.
    EXPECT_EQ(rows[0].taskId, QString::number(task.taskId));
    // The task takes the first instant of the chosen day as its time, here 01:00 local time
    // because midnight does not exist.
    EXPECT_EQ(task.taskTime, September8Start);
    EXPECT_EQ(task.standingId, QStringLiteral("1001"));
    // The new task passes the day filter of its own day.
    t.pickDates(QDate(2024, 9, 8), QDate(2024, 9, 8));
    EXPECT_EQ(itemTexts(t.names()), QStringList{"Spring round"});
}

} // namespace
