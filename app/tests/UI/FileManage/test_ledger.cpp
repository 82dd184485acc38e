// The task synchronisation dialog: simple tasks kept in the Task table of the
// settings database (read back with plain SQL), their albums from the image
// folders, and the upload to the loopback peer as the camera.

#include "cloudtestsupport.h"
#include "editionscope.h"
#include "iconfile.h"

#include "Common/Net/httpinterface.h"
#include "Database/databaseconnection.h"
#include "Database/tablefolderpath.h"
#include "Database/tabletask.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/FileManage/ledgerdlg.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QIcon>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStackedWidget>

namespace {

// One record of Task as text. Tasks and albums share the table: a task has an empty pid, while an
// album row carries the id of its task in pid and leaves time and place empty.
struct Row
{
    QString id;
    QString pid;
    QString name;
    QString time;
    QString place;
};

// Every row of Task in storage order, read with SQL of its own.
QList<Row> taskRows()
{
    QList<Row> rows;
    QSqlQuery query(DatabaseConnection::threadDatabase());
    // A query that fails gives an empty list, which a caller can't tell from an empty table.
    if (!query.exec(QStringLiteral("SELECT Id, Pid, Name, Time, Place FROM Task ORDER BY rowid")))
        return rows;
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                     query.value(3).toString(), query.value(4).toString()});
    return rows;
}

// With tasks true this keeps the rows whose pid is empty, which are the tasks; with false it keeps
// the album rows. The order of the input stays, so the result also shows the storage order.
QStringList names(const QList<Row> &rows, bool tasks)
{
    QStringList out;
    for (const Row &row : rows) {
        if (row.pid.isEmpty() == tasks)
            out << row.name;
    }
    return out;
}

// Matches an id in braces with lower-case hex digits, anchored at both ends so that nothing may
// precede or follow it.
const QRegularExpression kUuid(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));

// Gives each test an empty Task table, one known folder tree and a dialog that talks to the
// loopback peer. A test stores its tasks first and builds the LedgerDlg afterwards, then drives it
// by simulated input and compares the widgets with what taskRows() reads from the database.
class LedgerTest : public PeerTest
{
protected:
    void SetUp() override
    {
        // A fatal assertion only leaves the function it stands in, so the wrapper is needed to
        // stop here when the base set-up fails.
        ASSERT_NO_FATAL_FAILURE(PeerTest::SetUp());
        QSqlQuery query(DatabaseConnection::threadDatabase());
        // Each init() comes before the DELETE on its table, because a DELETE on a table that
        // doesn't exist fails and would end the set-up. The rows are deleted because the tests
        // compare whole tables and counts.
        ASSERT_TRUE(TableTask::init());
        ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM Task")));
        ASSERT_TRUE(tablefolderpath::init());
        ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM FolderPath")));
        ASSERT_TRUE(m_root.isValid());
        // Albums: Site > (Line 1 > Bay, Line 2 > Bay, Store)
        for (const char *folder : {"Site/Line 1/Bay", "Site/Line 2/Bay", "Site/Store"})
            ASSERT_TRUE(QDir().mkpath(m_root.filePath(QString::fromLatin1(folder))));
        ASSERT_TRUE(tablefolderpath::addFolderPath(m_root.filePath(QStringLiteral("Site"))));
        // A root that is gone is left out.
        ASSERT_TRUE(tablefolderpath::addFolderPath(m_root.filePath(QStringLiteral("gone"))));
        // Runs after both paths are added and before a dialog is built; the test with the large
        // folder repeats this order when it adds more roots.
        ASSERT_TRUE(tablefolderpath::loadData());
        LedgerDlg::setCameraPort(peer().portText());
        // Half of the value that TearDown puts back, so a request without a timely answer is given
        // up sooner.
        HttpInterface::setRequestTimeout(1500);
    }
    void TearDown() override
    {
        // The port and the timeout are set on the classes, not on one dialog, so they would carry
        // over into later tests if they weren't put back here.
        LedgerDlg::setCameraPort(QStringLiteral("23021"));
        HttpInterface::setRequestTimeout(3000);
    }

    // Stored tasks made without the dialog, each with the albums given.
    static void storeTasks(const QList<QPair<QString, QStringList>> &tasks)
    {
        // Rows are collected as task, its albums, next task, and so on. Tests that count or index
        // the rows of taskRows() depend on this order.
        QList<TaskData> rows;
        int n = 0;
        for (const auto &task : tasks) {
            // The counter is padded to twelve digits, so the first task gets
            // {00000000-0000-0000-0000-000000000001}. It starts again with every call, so the
            // table has to be emptied before a second call or the ids repeat. An album row appends
            // its name to this id, which keeps it distinct as long as a task doesn't list an album
            // twice.
            const QString id = QStringLiteral("{00000000-0000-0000-0000-%1}").arg(++n, 12, 10, QLatin1Char('0'));
            rows.append({id, QString(), task.first, QStringLiteral("2024-03-05"), QStringLiteral("Substation")});
            for (const QString &album : task.second)
                rows.append({id + album, id, album, QString(), QString()});
        }
        // On failure this returns from the helper alone, which is why callers wrap storeTasks() in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(TableTask::addTaskData(rows));
    }

    static QListWidget *taskList(QWidget *d) { return child<QListWidget>(d, "list_Task"); }
    static QStringList entries(QWidget *d)
    {
        QStringList out;
        for (int i = 0; i < taskList(d)->count(); ++i)
            out << taskList(d)->item(i)->text();
        return out;
    }
    static QStringList albums(QWidget *d)
    {
        auto *list = child<QListWidget>(d, "list_Album");
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and not
    // to the list itself. The check box is reached by a point 10 pixels from the left edge of the
    // entry; the centre of the entry misses it.
    static void clickEntry(QWidget *d, int row, bool onCheckBox = false)
    {
        QListWidget *list = taskList(d);
        const QRect rect = list->visualItemRect(list->item(row));
        const QPoint pos = onCheckBox ? QPoint(rect.left() + 10, rect.center().y()) : rect.center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    }
    static QTreeWidget *albumTree(QWidget *d) { return child<QTreeWidget>(d, "tree_Album"); }
    // Replaces the text by key events, as a user would. QLineEdit emits textEdited for these but
    // not for setText(), so code that listens for edits is exercised too. In an empty field the
    // Delete key has no effect.
    static void type(QWidget *d, const char *field, const QString &text)
    {
        auto *edit = child<QLineEdit>(d, field);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, text);
    }

    // Every test runs on a fixture object of its own, so it gets a fresh directory, which is
    // removed together with the fixture.
    QTemporaryDir m_root;
};

// The proposed name is the first free one of n, n1, n2 and so on. With n and n1 stored, in either
// order, it is n2; with n1 alone it is n, since the plain name is still free.
TEST_F(LedgerTest, ProposedNamesSkipTakenOnes)
{
    const QString n = text("LEDGER_NEW_TASK");
    const QList<QPair<QStringList, QString>> cases {
        {{}, n}, {{n}, n + "1"}, {{n, n + "1"}, n + "2"}, {{n + "1", n}, n + "2"}, {{n + "1"}, n},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first.join(',').toStdString());
        // Names left from the case before would count as taken, and storeTasks() would hand out
        // the same ids again.
        QSqlQuery(DatabaseConnection::threadDatabase()).exec(QStringLiteral("DELETE FROM Task"));
        QList<QPair<QString, QStringList>> tasks;
        for (const QString &name : c.first)
            tasks.append({name, {}});
        ASSERT_NO_FATAL_FAILURE(storeTasks(tasks));
        LedgerDlg dialog(QStringLiteral("127.0.0.1"));
        dialog.show();
        EXPECT_EQ(entries(&dialog), c.first);
        clickOn(&dialog, "btn_Add_Task");
        EXPECT_EQ(child<QLineEdit>(&dialog, "line_Name")->text(), c.second);
        EXPECT_EQ(entries(&dialog).last(), c.second);
        // While a new task is open the upload button and the task list are both disabled, so the
        // user can't leave the unsaved entry by clicking another one.
        EXPECT_FALSE(child<QPushButton>(&dialog, "btn_TaskUpload")->isEnabled());
        EXPECT_FALSE(taskList(&dialog)->isEnabled());
    }
}

// The limit is 40 units, where a character in U+4E00..U+9FA5 counts 2 and the others used here
// count 1. So 21 ideographs make 42 units and are cut to 20, and 41 letters are cut to 40. With 39
// letters and one ideograph the sum is 41, and the ideograph goes as a whole, leaving 39 units.
TEST_F(LedgerTest, NameAndPlaceAreCutAtFortyUnits)
{
    const QString ideographs = QString(21, QChar(0x70ED)); // 热
    const QString latin = QString(41, QLatin1Char('a'));
    struct Case
    {
        QString typed;
        QString kept;
    };
    const Case cases[] = {
        {ideographs.left(20), ideographs.left(20)},
        {ideographs, ideographs.left(20)},
        {latin.left(40), latin.left(40)},
        {latin, latin.left(40)},
        {latin.left(39) + QChar(0x70ED), latin.left(39)},
        // Outside U+4E00..U+9FA5 a character counts 1.
        {QString(40, QChar(0x3042)) + QLatin1Char('b'), QString(40, QChar(0x3042))},
    };
    LedgerDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.show();
    clickOn(&dialog, "btn_Add_Task");
    // One dialog serves all the cases, because type() clears the field before each text.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        type(&dialog, "line_Name", c.typed);
        EXPECT_EQ(child<QLineEdit>(&dialog, "line_Name")->text(), c.kept);
        // The entry in the task list follows the name field while it is typed, and shows the cut
        // text, not the typed one.
        EXPECT_EQ(entries(&dialog).last(), c.kept);
        type(&dialog, "line_Place", c.typed);
        EXPECT_EQ(child<QLineEdit>(&dialog, "line_Place")->text(), c.kept);
    }
}

TEST_F(LedgerTest, BlankOrDuplicateTasksAreRefused)
{
    ASSERT_NO_FATAL_FAILURE(storeTasks({{"Line 1 check", {}}}));
    struct Case
    {
        QString name;
        QString place;
        const char *message; // null: saved
    };
    const Case cases[] = {
        {"   ", "Hall", "LEDGER_PLEASE_ENTER_TASK_NAME"},
        {"North", " \t ", "LEDGER_PLEASE_ENTER_TASK_LOCATION"},
        {"Line 1 check", "Hall", "LEDGER_TASK_NAME_REPEAT_TIPS"},
        {"Line1 check", "Hall", nullptr},
        {" Line 1 check", "Hall", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Taken anew for each case, since the cases that save leave their task in the table for
        // the next ones.
        const QList<Row> before = taskRows();
        LedgerDlg dialog(QStringLiteral("127.0.0.1"));
        dialog.show();
        clickOn(&dialog, "btn_Add_Task");
        type(&dialog, "line_Name", c.name);
        type(&dialog, "line_Place", c.place);
        // Created before the click, so that it is in place when saving raises the warning.
        NextWarning warning;
        clickOn(&dialog, "btn_Save");
        if (c.message) {
            EXPECT_TRUE(warning.says(text(c.message))) << warning.texts.join('|').toStdString();
            EXPECT_EQ(taskRows().size(), before.size());
            // A refused save stays on page 1, where the task is edited; a successful one goes back
            // to page 0.
            EXPECT_EQ(child<QStackedWidget>(&dialog, "stackedWidget")->currentIndex(), 1);
        } else {
            EXPECT_EQ(warning.seen(), 0);
            // The new task stands last and under the name as typed, so a leading space is stored
            // and not trimmed.
            EXPECT_EQ(names(taskRows(), true), names(before, true) << c.name);
            EXPECT_EQ(child<QStackedWidget>(&dialog, "stackedWidget")->currentIndex(), 0);
        }
    }
}

TEST_F(LedgerTest, SaveWritesTheTaskAndOneRowPerAlbum)
{
    LedgerDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.show();
    QTreeWidget *tree = albumTree(&dialog);
    // One root (the gone one is left out), its folders below.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Site"));
    clickOn(&dialog, "btn_Add_Task");
    type(&dialog, "line_Name", QStringLiteral("Spring round"));
    type(&dialog, "line_Place", QStringLiteral("Substation 7"));
    // Set directly instead of typed, so the result doesn't depend on the display format of the
    // date field.
    child<QDateEdit>(&dialog, "date_Time")->setDate(QDate(2024, 3, 5));
    // Checking "Line 1" checks its subtree; the two "Bay" folders are one album.
    clickItem(tree, treeItem(tree, QStringLiteral("Line 1")), true);
    EXPECT_EQ(albums(&dialog), QStringList({"Line 1", "Bay"}));
    clickItem(tree, treeItem(tree, QStringLiteral("Line 2")), true);
    EXPECT_EQ(albums(&dialog), QStringList({"Line 1", "Bay", "Line 2"}));
    // A double click on a chosen album drops it and unchecks its folders.
    auto *list = child<QListWidget>(&dialog, "list_Album");
    // Entry 1 is "Bay", which stands for the folders of that name under both lines.
    doubleClickAt(list->viewport(), list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(albums(&dialog), QStringList({"Line 1", "Line 2"}));
    // A double click on a folder checks it alone.
    clickItem(tree, treeItem(tree, QStringLiteral("Store")), false, true);
    EXPECT_EQ(treeItem(tree, QStringLiteral("Store"))->checkState(0), Qt::Checked);
    // The double click has left "Store" checked, so the first click on its box clears it and the
    // second sets it again. The album must then be listed once and at the end.
    clickItem(tree, treeItem(tree, QStringLiteral("Store")), true);
    clickItem(tree, treeItem(tree, QStringLiteral("Store")), true);
    EXPECT_EQ(albums(&dialog), QStringList({"Line 1", "Line 2", "Store"}));

    clickOn(&dialog, "btn_Save");
    const QList<Row> rows = taskRows();
    // One task and its three albums. The check is fatal because the lines below index into the
    // list.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(kUuid.match(rows[0].id).hasMatch()) << rows[0].id.toStdString();
    EXPECT_TRUE(rows[0].pid.isEmpty());
    EXPECT_EQ(rows[0].name, QStringLiteral("Spring round"));
    EXPECT_EQ(rows[0].time, QStringLiteral("2024-03-05"));
    EXPECT_EQ(rows[0].place, QStringLiteral("Substation 7"));
    const QStringList expected {"Line 1", "Line 2", "Store"};
    // The album rows follow the task in the order of the album list, so expected[0] belongs to
    // rows[1].
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(kUuid.match(rows[i].id).hasMatch());
        EXPECT_EQ(rows[i].pid, rows[0].id);
        EXPECT_EQ(rows[i].name, expected[i - 1]);
        EXPECT_TRUE(rows[i].time.isEmpty() && rows[i].place.isEmpty());
    }
    EXPECT_TRUE(child<QPushButton>(&dialog, "btn_TaskUpload")->isEnabled());
    EXPECT_EQ(entries(&dialog), QStringList {"Spring round"});
}

// Saving this way opens the next new task at once: the name is proposed again and the place is
// emptied, but the chosen albums stay. "Round A" doesn't take the standard name, so the proposal
// carries no number.
TEST_F(LedgerTest, SaveAndContinueKeepsAddingWithTheSameAlbums)
{
    LedgerDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.show();
    clickOn(&dialog, "btn_Add_Task");
    type(&dialog, "line_Name", QStringLiteral("Round A"));
    type(&dialog, "line_Place", QStringLiteral("Hall"));
    clickItem(albumTree(&dialog), treeItem(albumTree(&dialog), QStringLiteral("Store")), true);
    clickOn(&dialog, "btn_SaveAndContinue");
    EXPECT_EQ(child<QLineEdit>(&dialog, "line_Name")->text(), text("LEDGER_NEW_TASK"));
    EXPECT_TRUE(child<QLineEdit>(&dialog, "line_Place")->text().isEmpty());
    EXPECT_EQ(albums(&dialog), QStringList {"Store"});
    type(&dialog, "line_Place", QStringLiteral("Yard"));
    clickOn(&dialog, "btn_Save");
    EXPECT_EQ(names(taskRows(), true), QStringList({"Round A", text("LEDGER_NEW_TASK")}));
    // Album rows are not shared between tasks, so the same album is stored once for each of them.
    EXPECT_EQ(names(taskRows(), false), QStringList({"Store", "Store"}));
}

// Saving a change replaces the stored task: its rows come back under a new id behind those of the
// other tasks. Code that holds the id of a task across a save would therefore hold a stale one.
TEST_F(LedgerTest, ModifyGivesANewIdAndMovesTheTaskToTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(storeTasks({{"A", {"Line 1"}}, {"B", {"Store"}}}));
    const QString oldId = taskRows().first().id;
    LedgerDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.show();
    clickEntry(&dialog, 0);
    EXPECT_EQ(child<QLabel>(&dialog, "lab_Head")->text(), text("LEDGER_MODIFY_TASK"));
    // The name of an existing task can't be edited, so this test changes the place and the albums.
    EXPECT_TRUE(child<QLineEdit>(&dialog, "line_Name")->isReadOnly());
    EXPECT_EQ(albums(&dialog), QStringList {"Line 1"});
    EXPECT_EQ(treeItem(albumTree(&dialog), QStringLiteral("Line 1"))->checkState(0), Qt::Checked);
    type(&dialog, "line_Place", QStringLiteral("New place"));
    clickItem(albumTree(&dialog), treeItem(albumTree(&dialog), QStringLiteral("Store")), true);
    clickOn(&dialog, "btn_Save");
    EXPECT_EQ(entries(&dialog), QStringList({"B", "A"}));
    const QList<Row> rows = taskRows();
    EXPECT_EQ(names(rows, true), QStringList({"B", "A"}));
    const Row a = rows.at(2);
    EXPECT_EQ(a.name, QStringLiteral("A"));
    EXPECT_NE(a.id, oldId);
    EXPECT_EQ(a.place, QStringLiteral("New place"));
    QStringList aAlbums;
    for (const Row &row : rows) {
        // Album rows must move to the new id along with their task; one that kept the old pid
        // would belong to no task.
        EXPECT_NE(row.pid, oldId);
        if (row.pid == a.id)
            aAlbums << row.name;
    }
    EXPECT_EQ(aAlbums, QStringList({"Line 1", "Store"}));
}

TEST_F(LedgerTest, LeavingAChangedTaskAsksAndOpensTheClickedTask)
{
    ASSERT_NO_FATAL_FAILURE(storeTasks({{"A", {}}, {"B", {}}, {"C", {}}}));
    LedgerDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.show();
    // Without a change nothing is asked.
    clickEntry(&dialog, 0);
    {
        // The box would be modal, so an answer stands ready even though none is expected: should
        // it appear, it is closed and counted, and the test fails instead of hanging.
        ModalAnswer<CustomTipsBox> ask([](CustomTipsBox *box) { box->done(0); });
        clickEntry(&dialog, 1);
        EXPECT_EQ(ask.seen, 0);
    }
    EXPECT_EQ(child<QLineEdit>(&dialog, "line_Name")->text(), QStringLiteral("B"));
    // A changed place: confirming saves B (it moves to the end) and opens C.
    type(&dialog, "line_Place", QStringLiteral("Moved"));
    ModalAnswer<CustomTipsBox> ask([](CustomTipsBox *box) { clickOn(box, "btnCTBConfirm"); });
    clickEntry(&dialog, 2);
    EXPECT_EQ(ask.seen, 1);
    EXPECT_EQ(entries(&dialog), QStringList({"A", "C", "B"}));
    EXPECT_EQ(child<QLineEdit>(&dialog, "line_Name")->text(), QStringLiteral("C"));
    EXPECT_EQ(child<QStackedWidget>(&dialog, "stackedWidget")->currentIndex(), 1);
    // C was clicked at row 2, but saving B moves B to the end and C up to row 1. The selection has
    // to follow the task and not the clicked row number.
    EXPECT_EQ(taskList(&dialog)->currentRow(), 1);
    // B has no albums, so the last row of the table is its task row.
    EXPECT_EQ(taskRows().last().place, QStringLiteral("Moved"));
}

TEST_F(LedgerTest, DeleteRemovesEveryCheckedTaskWithoutAQuestion)
{
    ASSERT_NO_FATAL_FAILURE(storeTasks({{"A", {"x"}}, {"B", {"y", "z"}}, {"C", {}}, {"D", {"w"}}}));
    LedgerDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.show();
    // The rows of A, B and D are checked, which leaves C.
    for (int row : {0, 1, 3})
        taskList(&dialog)->item(row)->setCheckState(Qt::Checked);
    ModalAnswer<CustomTipsBox> ask([](CustomTipsBox *box) { box->done(0); });
    clickOn(&dialog, "btn_Del");
    EXPECT_EQ(ask.seen, 0);
    EXPECT_EQ(entries(&dialog), QStringList {"C"});
    const QList<Row> rows = taskRows();
    // Of the eight stored rows only that of C is left, so the album rows x, y, z and w went with
    // their tasks.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].name, QStringLiteral("C"));
    // Select all and none.
    auto *all = child<QCheckBox>(&dialog, "check_Task");
    all->setChecked(true);
    EXPECT_EQ(taskList(&dialog)->item(0)->checkState(), Qt::Checked);
    all->setChecked(false);
    EXPECT_EQ(taskList(&dialog)->item(0)->checkState(), Qt::Unchecked);
}

// Every album of the tree carries the folder picture of the edition: edition 8's own, the
// standard one in the others.
TEST_F(LedgerTest, AlbumIconsByEdition)
{
    // Edition 8's picture is the standard one under a path of its own: the path tells them apart.
    const QString standard = QStringLiteral(":/image/manager/file.png");
    const QString sardel = QStringLiteral(":/image_sardel/manager/file.png");
    const QImage picture = QIcon(standard).pixmap(16, 16).toImage();
    ASSERT_FALSE(picture.isNull());
    // Both paths must load and draw the same picture, as the loop below compares every icon with
    // this single image.
    ASSERT_EQ(QIcon(sardel).pixmap(16, 16).toImage(), picture);
    const struct
    {
        int edition;
        // A reference to one of the two strings above, which outlive the loop.
        const QString &icon;
    } cases[] = {{8, sardel}, {1, standard}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        // Has to exist before the dialog, so that the tree is filled under the edition of this
        // case.
        EditionScope edition(c.edition);
        LedgerDlg dialog(QStringLiteral("127.0.0.1"));
        QTreeWidget *tree = albumTree(&dialog);
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        // Walks the tree breadth first: each item taken from the front adds its children at the
        // back.
        QList<QTreeWidgetItem *> pending{tree->topLevelItem(0)};
        int seen = 0;
        while (!pending.isEmpty()) {
            QTreeWidgetItem *item = pending.takeFirst();
            // The path shows which file was chosen, which the pixels can't, since they are equal
            // for both; the next check shows that the file really loads.
            EXPECT_EQ(fervistatest::iconFile(item->icon(0)), c.icon) << item->text(0).toStdString();
            EXPECT_EQ(item->icon(0).pixmap(16, 16).toImage(), picture) << item->text(0).toStdString();
            for (int i = 0; i < item->childCount(); ++i)
                pending << item->child(i);
            ++seen;
        }
        // Site, Line 1, Bay, Line 2, Bay, Store.
        EXPECT_EQ(seen, 6);
    }
}

// The root itself counts towards the 101, so of the 130 folders in "many" 100 become its children.
// The numbers are padded to three digits so that the order by name is the order by number, and the
// last one kept is f099.
TEST_F(LedgerTest, AlbumTreeTakesAtMost101FoldersOfARoot)
{
    QTemporaryDir big;
    for (int i = 0; i < 130; ++i)
        ASSERT_TRUE(QDir().mkpath(big.filePath(QStringLiteral("many/f%1").arg(i, 3, 10, QLatin1Char('0')))));
    ASSERT_TRUE(QDir().mkpath(big.filePath(QStringLiteral("few/one"))));
    ASSERT_TRUE(tablefolderpath::addFolderPath(big.filePath(QStringLiteral("many"))));
    ASSERT_TRUE(tablefolderpath::addFolderPath(big.filePath(QStringLiteral("few"))));
    ASSERT_TRUE(tablefolderpath::loadData());
    LedgerDlg dialog(QStringLiteral("127.0.0.1"));
    QTreeWidget *tree = albumTree(&dialog);
    // "Site" from the set-up, then "many" and "few" in the order they were added. The root that is
    // gone adds no item.
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    QTreeWidgetItem *many = tree->topLevelItem(1);
    EXPECT_EQ(many->text(0), QStringLiteral("many"));
    ASSERT_EQ(many->childCount(), 100);
    EXPECT_EQ(many->child(99)->text(0), QStringLiteral("f099"));
    // The count starts again for the next root.
    EXPECT_EQ(tree->topLevelItem(2)->childCount(), 1);
}

TEST_F(LedgerTest, UploadSendsTheCheckedTasksToTheCamera)
{
    ASSERT_NO_FATAL_FAILURE(storeTasks({{"A", {"Line 1", "Store"}}, {"B", {"x"}}, {"C", {}}}));
    LedgerDlg dialog(QStringLiteral("127.0.0.1"));
    dialog.show();
    EXPECT_EQ(child<QLineEdit>(&dialog, "line_Ip")->text(), QStringLiteral("127.0.0.1"));
    {
        // With no task checked the click only warns, and no request may reach the peer. The block
        // ends this watcher before the next one is made.
        NextWarning warning;
        clickOn(&dialog, "btn_TaskUpload");
        EXPECT_TRUE(warning.says(text("LEDGER_PLEASE_SELECT_TASK_TIPS")));
        EXPECT_TRUE(peer().requests(QStringLiteral("/api/v1/measure/setTaskList")).isEmpty());
    }
    taskList(&dialog)->item(0)->setCheckState(Qt::Checked);
    taskList(&dialog)->item(2)->setCheckState(Qt::Checked);
    // The upload reads the clock itself, so its time can't be known exactly; the readings before
    // and after the click enclose it.
    const QTime before = QTime::currentTime();
    {
        NextWarning warning;
        clickOn(&dialog, "btn_TaskUpload");
        EXPECT_TRUE(warning.says(text("LEDGER_TASK_UPLOAD_SUCCESS_TIPS"))) << warning.texts.join('|').toStdString();
    }
    const QTime after = QTime::currentTime();
    const PeerRequest request = onlyRequest(QStringLiteral("/api/v1/measure/setTaskList"));
    ASSERT_TRUE(request.body.startsWith("jsonObject="));
    // The body is the field name followed by plain JSON, so the prefix is cut off before parsing.
    // An unexpected body would parse to an empty list and fail the size check below.
    const QJsonArray list =
        QJsonDocument::fromJson(request.body.mid(int(qstrlen("jsonObject=")))).object().value("task_list").toArray();
    ASSERT_EQ(list.size(), 2);
    const QJsonObject a = list[0].toObject();
    EXPECT_EQ(a.value("name").toString(), QStringLiteral("A"));
    EXPECT_EQ(a.value("address").toString(), QStringLiteral("Substation"));
    // The task's day at the time of day of the upload.
    const qint64 time = qint64(a.value("time").toDouble());
    EXPECT_GE(time, QDateTime(QDate(2024, 3, 5), before).toMSecsSinceEpoch());
    EXPECT_LE(time, QDateTime(QDate(2024, 3, 5), after).toMSecsSinceEpoch());
    // Albums keep their stored order and are numbered from 1 in sn.
    EXPECT_EQ(a.value("album_list").toArray(),
              (QJsonArray {QJsonObject {{"sn", 1}, {"name", "Line 1"}}, QJsonObject {{"sn", 2}, {"name", "Store"}}}));
    EXPECT_EQ(list[1].toObject().value("name").toString(), QStringLiteral("C"));
    EXPECT_TRUE(list[1].toObject().value("album_list").toArray().isEmpty());
    // Uploading changes nothing in the table.
    EXPECT_EQ(taskRows().size(), 6);
}

// A wrong reply and a slow one end alike: the failure is reported, the address dialog opens once,
// and the address entered there is taken over into line_Ip.
TEST_F(LedgerTest, ARefusedUploadOffersAnotherAddress)
{
    ASSERT_NO_FATAL_FAILURE(storeTasks({{"A", {}}}));
    for (const char *fault : {"wrong_message", "slow"}) {
        SCOPED_TRACE(fault);
        ASSERT_TRUE(peer().setFault(QStringLiteral("/api/v1/measure/setTaskList"), QString::fromLatin1(fault)));
        LedgerDlg dialog(QStringLiteral("127.0.0.1"));
        dialog.show();
        taskList(&dialog)->item(0)->setCheckState(Qt::Checked);
        NextWarning warning;
        // The warning and the address dialog both come up while the click on the upload button is
        // still being handled, so both helpers must be in place before it.
        ModalAnswer<SelectConnectType> address([](SelectConnectType *d) {
            clickOn(d, "btnSCTTypeLAN");
            auto *edit = child<QLineEdit>(d, "editSCTTypeLAN");
            edit->clear();
            // Differs from the address the dialog was built with, as otherwise the check of
            // line_Ip would pass without any change.
            QTest::keyClicks(edit, QStringLiteral("127.0.0.2"));
            clickOn(d, "btnSCTConfirm");
        });
        clickOn(&dialog, "btn_TaskUpload");
        EXPECT_TRUE(warning.says(text("LEDGER_TASK_UPLOAD_FAIL_TIPS"))) << warning.texts.join('|').toStdString();
        EXPECT_EQ(address.seen, 1);
        EXPECT_EQ(child<QLineEdit>(&dialog, "line_Ip")->text(), QStringLiteral("127.0.0.2"));
    }
}

TEST_F(LedgerTest, ScreenshotOfATaskBeingEdited)
{
    ASSERT_NO_FATAL_FAILURE(storeTasks({{"Spring round", {"Line 1", "Bay"}}, {"Transformer check", {"Store"}}}));
    LedgerDlg dialog(QStringLiteral("192.168.1.20"));
    dialog.show();
    clickEntry(&dialog, 0);
    // One task is open for editing and the other is checked, so the picture shows both states.
    taskList(&dialog)->item(1)->setCheckState(Qt::Checked);
    drainEvents(); // layouts settle before the picture
    // QPixmap::save() doesn't create missing directories. The macro must expand to a string
    // literal, because the file name is joined to it at compile time.
    QDir().mkpath(QStringLiteral(FERVISTA_FILEMANAGE_ARTEFACT_DIR));
    ASSERT_TRUE(dialog.grab().save(QStringLiteral(FERVISTA_FILEMANAGE_ARTEFACT_DIR "/task_sync_dialog.png")));
}

} // namespace
