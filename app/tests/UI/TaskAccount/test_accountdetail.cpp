// The ledger view: the pictures of a clicked node grouped by day, the date and
// level filters, the tree edits written to the ledger table, the search, the
// cloud upload, the push to a camera (the loopback peer, which checks the
// signatures) and the temperature trend of chosen tiles. The program runs in
// America/Santiago (see CMakeLists.txt), where 2024-09-08 begins at 01:00.

#include "detailtestsupport.h"
#include "peerserver.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/translator.h"
#include "Common/Net/cloudgalleryclient.h"
#include "Common/Net/httpinterface.h"
#include "Database/tablestandingwithsvseries.h"
#include "Database/tabletaskwithsvseries.h"
#include "UI/TaskAccount/addtaskdialog.h"
#include "UI/Common/imagetrendlauncher.h"
#include "UI/Common/timesearchwidget.h"
#include "UI/TaskAccount/accountdetailmanager.h"
#include "UI/TaskAccount/mytreewidget.h"
#include "UI/TaskAccount/nodeimages.h"
#include "UI/TaskAccount/selectlevelwidget.h"
#include "UI/TaskAccount/taskdatewidget.h"
#include "UI/TaskAccount/taskimagewidget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

// Decimal digits only, because gridLedger also reads this id as the number it stores as the
// ledger's date.
const QString LedgerId = QStringLiteral("1700000000042");

QString at(qint64 time)
{
    return QString::number(time);
}

// Builds one root, Grid, with four nodes below it. Feeder holds the leaves F5, F6, F7 and F12 in
// that order, although F12 gets the earliest pictures, so tree order and day order differ. Spare
// must stay third among its siblings, because the edit test finds it by index 2.
StandingWithSVSeries gridLedger()
{
    StandingWithSVSeries s;
    s.standingId = LedgerId;
    s.date = LedgerId.toLongLong();
    s.name = QStringLiteral("East ledger");
    s.childEntities = {node("Grid", 0, "20",
                            {node("Feeder", 1, "21",
                                  {node("F5", 2, "22"), node("F6", 2, "23"), node("F7", 2, "24"), node("F12", 2, "25")}),
                             node("DST", 1, "26"), node("Spare", 1, "27"), node("..", 1, "28")})};
    return s;
}

// The picture folders are written once for the suite, while each test gets its own view filled
// with a fresh gridLedger. The helpers below work the view by mouse and read back its widgets and
// the stored ledger row.
class AccountDetail : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        using namespace album;
        // F12: two folders of one day, 7 + 5 pictures (one ".JPG"), levels in turn;
        // a JPEG without infrared data and a folder whose name is no number are skipped.
        ASSERT_EQ(writePictures("Grid/Feeder/F12", at(March5 + 8 * 3600000LL), 7, "f12a", Levels).size(), 7);
        // Four pictures here and the ".JPG" one make five, which with the seven of the earlier
        // folder gives the twelve tiles expected for 2024-03-05. The plain JPEG and the folder
        // "camera" must add nothing to that number.
        ASSERT_EQ(writePictures("Grid/Feeder/F12", at(March5 + 15 * 3600000LL), 4, "f12b", {3, 4, 7, 0}).size(), 4);
        ASSERT_TRUE(writePicture(folder("Grid/Feeder/F12", at(March5 + 15 * 3600000LL)) + "/IRI_f12b_04.JPG", 1));
        ASSERT_TRUE(writePlainJpeg(folder("Grid/Feeder/F12", at(March5 + 8 * 3600000LL)) + "/IRI_plain.jpg"));
        ASSERT_EQ(writePictures("Grid/Feeder/F12", "camera", 2, "named").size(), 2);
        // F5, F6 and F7 get five, six and seven pictures on three following days: one fewer than a
        // full row of tiles, exactly one row, and one more.
        ASSERT_EQ(writePictures("Grid/Feeder/F5", at(March5 + Day + 3600000LL), 5, "f5").size(), 5);
        ASSERT_EQ(writePictures("Grid/Feeder/F6", at(March5 + 2 * Day + 3600000LL), 6, "f6").size(), 6);
        ASSERT_EQ(writePictures("Grid/Feeder/F7", at(March5 + 3 * Day + 3600000LL), 7, "f7").size(), 7);
        // The last millisecond of 7 September and, on the next line, the first of 8 September. The
        // two folders are one millisecond apart and must still come under different days.
        ASSERT_EQ(writePictures("Grid/DST", at(September8Start - 1), 2, "sep7").size(), 2);
        ASSERT_EQ(writePictures("Grid/DST", at(September8Start), 3, "sep8").size(), 3);
        // A picture the node ".." would reach outside its folder.
        ASSERT_TRUE(writePicture(CommonFunction::getAppDataPath() + "/AlbumSourceImage/task/" + at(March5)
                                     + "/IRI_outside.jpg",
                                 1));
    }

    void SetUp() override
    {
        view.resize(1011, 760);
        view.show();
        view.setStandingJson(standingToJsonText(gridLedger()));
    }

    QTreeWidget *tree() const { return child<MyTreeWidget>(&view, "treeWidgetAccount")->treeWidget(); }
    MyTreeWidget *treeWidget() const { return child<MyTreeWidget>(&view, "treeWidgetAccount"); }
    QWidget *area() const { return child<QWidget>(&view, "scrollAreaWidgetContents"); }
    QPushButton *button(const char *name) const { return child<QPushButton>(&view, name); }
    SelectLevelWidget *levels() const { return view.findChild<SelectLevelWidget *>(); }
    TimeSearchWidget *dates() const { return child<TimeSearchWidget>(&view, "widgetTimeSearch"); }
    void click(QAbstractButton *b) const { QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center()); }
    // Clicks a node and returns once its pictures are shown. A failed ASSERT leaves only this
    // method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void showNode(const QString &name)
    {
        QTreeWidgetItem *item = itemNamed(tree(), name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        QSignalSpy shown(&view, &AccountDetailManager::sglImagesShown);
        clickItem(tree(), item);
        // wait() reports only signals that arrive after it starts, so an emission during the click
        // has to be accepted first; otherwise a fast answer would cost 20 seconds and fail.
        ASSERT_TRUE(shown.count() == 1 || shown.wait(20000)) << name.toStdString();
    }
    // Collects the heading texts in child order, which the tests take for display order. They are
    // read straight after a filter change, so headings of the former display must no longer be
    // children of the area.
    QStringList headings() const
    {
        QStringList texts;
        for (TaskDateWidget *heading : area()->findChildren<TaskDateWidget *>())
            texts.append(heading->findChild<QLabel *>("labelDateTime")->text());
        return texts;
    }
    // The tile containers, in display order.
    QList<QWidget *> containers() const
    {
        QList<QWidget *> list;
        for (QWidget *w : area()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!qobject_cast<TaskDateWidget *>(w))
                list.append(w);
        return list;
    }
    // Sets the range in the calendar itself rather than clicking days, but opens and confirms it
    // with the mouse. Both ends belong to the range: 8 to 8 September means that one day.
    void pickDates(const QDate &start, const QDate &end) const
    {
        auto *startBox = child<QLineEdit>(dates(), "lineStartDateTime");
        QTest::mouseClick(startBox, Qt::LeftButton, Qt::NoModifier, startBox->rect().center());
        dates()->popup()->setDateRange(start, end);
        click(child<QPushButton>(dates()->popup(), "btnCalendarConfirm"));
    }
    void clearDates() const
    {
        // A synthetic click moves no pointer, so the widget is told of the entering mouse before
        // its clear button is clicked.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(dates(), &enter);
        click(child<QPushButton>(dates(), "btnClearDate"));
    }
    // Opens the level pop-up, clicks the named boxes in it and applies it.
    void filterLevels(const QList<const char *> &boxes) const
    {
        click(button("btnFilter"));
        EXPECT_TRUE(levels()->isVisible());
        // A click toggles a box, so naming the same box in a second call ticks it again.
        for (const char *name : boxes)
            click(child<QCheckBox>(levels(), name));
        click(button("btnFilter"));
        EXPECT_FALSE(levels()->isVisible());
    }
    QJsonObject storedLedger() const
    {
        EXPECT_TRUE(TableStandingWithSVSeries::reload());
        for (const StandingDataWithSVSeries &row : TableStandingWithSVSeries::getStandingList())
            if (row.standingId == LedgerId)
                return QJsonDocument::fromJson(row.standingJson.toUtf8()).object();
        return {};
    }

    AccountDetailManager view;
};

TEST_F(AccountDetail, DaysAndTileLayout)
{
    EXPECT_EQ(child<QLabel>(&view, "labelAccountName")->text(), QStringLiteral("East ledger"));
    EXPECT_EQ(button("btnAddTask")->text(), QStringLiteral("Create task"));
    EXPECT_TRUE(tilesOf(area()).isEmpty());

    ASSERT_NO_FATAL_FAILURE(showNode("Feeder"));
    // Feeder has no folders of its own; these are the days of its four leaves, sorted by date, so
    // F12 comes first although it is the last leaf.
    EXPECT_EQ(headings(), QStringList({"2024-03-05(12)", "2024-03-06(5)", "2024-03-07(6)", "2024-03-08(7)"}));
    struct Row
    {
        int tiles;
        int height;
        bool grid;
    };
    // Six tiles fill a row of 115 pixels: 12 tiles need two rows, 230, and 7 need two as well.
    // Five do not fill a row and get a horizontal layout, while six already use the grid.
    const Row rows[] = {{12, 230, true}, {5, 115, false}, {6, 115, true}, {7, 230, true}};
    const QList<QWidget *> boxes = containers();
    ASSERT_EQ(boxes.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes.at(i)->findChildren<TaskImageWidget *>().size(), rows[i].tiles);
        EXPECT_EQ(boxes.at(i)->maximumHeight(), rows[i].height);
        EXPECT_EQ(boxes.at(i)->minimumHeight(), rows[i].height);
        EXPECT_EQ(qobject_cast<QGridLayout *>(boxes.at(i)->layout()) != nullptr, rows[i].grid);
        EXPECT_EQ(qobject_cast<QHBoxLayout *>(boxes.at(i)->layout()) != nullptr, !rows[i].grid);
    }
    auto *grid = qobject_cast<QGridLayout *>(boxes.at(3)->layout());
    ASSERT_NE(grid, nullptr);
    int row = -1, column = -1, rs = 0, cs = 0;
    // The seventh tile, index 6, opens the second row: 6 / 6 = 1 and 6 % 6 = 0.
    grid->getItemPosition(grid->indexOf(boxes.at(3)->findChildren<TaskImageWidget *>().at(6)), &row, &column, &rs, &cs);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);

    // The two folders of one day under one heading, folder by folder in name order.
    const QStringList names = tileNames(boxes.at(0));
    EXPECT_EQ(names.first(), QStringLiteral("IRI_f12a_00.jpg"));
    // Indexes 0 to 6 belong to the first folder, so index 7 is the first picture of the second.
    // Both folder names have the same number of digits, which makes name order the order of time.
    EXPECT_EQ(names.at(7), QStringLiteral("IRI_f12b_00.jpg"));
    EXPECT_EQ(names.last(), QStringLiteral("IRI_f12b_04.JPG"));

    // A leaf without folders shows nothing; ".." reads nothing outside the node's folder.
    ASSERT_NO_FATAL_FAILURE(showNode("Spare"));
    EXPECT_TRUE(tilesOf(area()).isEmpty());
    EXPECT_TRUE(headings().isEmpty());
    // The path Grid/.. would lead to the task folder, where SetUpTestSuite left a picture in a
    // folder named after March5. Following it would show one tile here.
    ASSERT_NO_FATAL_FAILURE(showNode(".."));
    EXPECT_TRUE(tilesOf(area()).isEmpty());

    ASSERT_NO_FATAL_FAILURE(showNode("Feeder"));
    selectTile(tilesOf(area()).at(2));
    // The layouts show and place the new tiles from the event loop.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // Laid out one below the other: the area grows past the view and scrolls.
    int bottom = 0;
    // Headings and tile containers are direct children in display order, so each must start at or
    // below the bottom edge of the one before.
    for (QWidget *w : area()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_GE(w->y(), bottom) << w->metaObject()->className();
        bottom = w->y() + w->height();
    }
    EXPECT_EQ(containers().first()->height(), 230);
    saveArtefact(view.grab().toImage(), QStringLiteral("ledger_detail_view.png"));
}

// The path is judged by its text: "Grid/a b.c" is not among the folders written for the suite and
// still gives a result. Empty, "." and ".." parts and backslashes give an empty one, so a leading,
// trailing or doubled slash is refused as well.
TEST_F(AccountDetail, NodePathsStayInTheAlbum)
{
    const QString base = CommonFunction::getAppDataPath() + QStringLiteral("/AlbumSourceImage/task/");
    struct Case
    {
        const char *path;
        bool inside;
    };
    const Case cases[] = {{"Grid/Feeder/F5", true}, {"Grid/a b.c", true}, {"", false},     {"/Grid", false},
                          {"Grid//F5", false},      {"Grid/./F5", false}, {"Grid/..", false}, {"..", false},
                          {"Grid/F5/", false},      {"Grid\\F5", false}};
    for (const Case &c : cases) {
        const QString folder = NodeImages::nodeFolder(QString::fromUtf8(c.path));
        EXPECT_EQ(!folder.isEmpty(), c.inside) << c.path;
        if (c.inside) {
            EXPECT_EQ(folder, base + QString::fromUtf8(c.path));
        }
    }
}

TEST_F(AccountDetail, DateRangeAndLevelFilters)
{
    ASSERT_NO_FATAL_FAILURE(showNode("DST"));
    EXPECT_EQ(headings(), QStringList({"2024-09-07(2)", "2024-09-08(3)"}));

    // One day, where summer time starts at midnight.
    pickDates(QDate(2024, 9, 8), QDate(2024, 9, 8));
    // 00:00 does not exist on this day, which starts at 01:00. The three pictures carry exactly
    // that first millisecond, so a lower bound that leaves out its own value would lose them.
    EXPECT_EQ(headings(), QStringList({"2024-09-08(3)"}));
    pickDates(QDate(2024, 9, 7), QDate(2024, 9, 7));
    EXPECT_EQ(headings(), QStringList({"2024-09-07(2)"}));
    clearDates();
    EXPECT_EQ(headings(), QStringList({"2024-09-07(2)", "2024-09-08(3)"}));

    ASSERT_NO_FATAL_FAILURE(showNode("Feeder"));
    // Four levels: the filter button stays checked; F5's normal pictures
    // leave no heading behind.
    filterLevels({"checkBoxNormal"});
    EXPECT_TRUE(button("btnFilter")->isChecked());
    // Of the twelve pictures, two have a level outside the filter and two are normal, which leaves
    // eight.
    EXPECT_EQ(headings(), QStringList({"2024-03-05(8)"}));
    // The level filter stays when the date range is cleared.
    pickDates(QDate(2024, 3, 6), QDate(2024, 3, 8));
    // Both filters apply together: 6 to 8 March holds only the normal pictures of F5, F6 and F7.
    EXPECT_TRUE(headings().isEmpty());
    clearDates();
    EXPECT_EQ(headings(), QStringList({"2024-03-05(8)"}));
    // All five again: unchecked.
    filterLevels({"checkBoxNormal"});
    EXPECT_FALSE(button("btnFilter")->isChecked());
    // Ten and not twelve: once the pop-up has been applied, the two pictures outside its five
    // levels stay hidden, even with all five boxes ticked and the button unchecked.
    EXPECT_EQ(headings(), QStringList({"2024-03-05(10)", "2024-03-06(5)", "2024-03-07(6)", "2024-03-08(7)"}))
        << "level 7 is no level of the filter";

    // A node click resets the filters.
    filterLevels({"checkBoxUnknow", "checkBoxGeneral"});
    pickDates(QDate(2024, 3, 5), QDate(2024, 3, 5));
    // Both filters are set when the node is clicked. The heading then counts twelve again, so the
    // reset removes the level filter altogether instead of applying five ticked levels.
    ASSERT_NO_FATAL_FAILURE(showNode("F12"));
    EXPECT_FALSE(button("btnFilter")->isChecked());
    EXPECT_EQ(levels()->getSelectedLevels().size(), 5);
    EXPECT_EQ(headings(), QStringList({"2024-03-05(12)"}));
    QString start, end;
    dates()->getDateText(start, end);
    EXPECT_TRUE(start.isEmpty());
}

TEST_F(AccountDetail, TreeEditsAreStoredOnce)
{
    QSignalSpy changed(&view, &AccountDetailManager::sglStandChanged);
    clickItem(tree(), itemNamed(tree(), "Spare"));
    treeWidget()->onTreeAddChild();
    EXPECT_EQ(changed.count(), 1);
    const QJsonObject stored = storedLedger();
    EXPECT_EQ(stored.value("name").toString(), QStringLiteral("East ledger"));
    const QJsonArray top = stored.value("childEntities").toArray();
    ASSERT_EQ(top.size(), 1);
    const QJsonArray bays = top.first().toObject().value("childEntities").toArray();
    // Still four, so the new node went below Spare and not beside it. Index 2 follows the order
    // Feeder, DST, Spare, "..".
    ASSERT_EQ(bays.size(), 4);
    EXPECT_EQ(bays.at(2).toObject().value("name").toString(), QStringLiteral("Spare"));
    EXPECT_EQ(bays.at(2).toObject().value("childEntities").toArray().size(), 1);

    // Renaming the top node keeps the ledger's name.
    clickItem(tree(), itemNamed(tree(), "Grid"));
    treeWidget()->onTreeNodeRename();
    auto *editor = tree()->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Grid North"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The Return key commits through a queued call, so the new name reaches the tree and the table
    // only when events run.
    QCoreApplication::processEvents();
    // One more signal for the whole rename, not one for each typed character.
    EXPECT_EQ(changed.count(), 2);
    const QJsonObject renamed = storedLedger();
    EXPECT_EQ(renamed.value("name").toString(), QStringLiteral("East ledger"));
    EXPECT_EQ(renamed.value("childEntities").toArray().first().toObject().value("name").toString(),
              QStringLiteral("Grid North"));
    EXPECT_EQ(child<QLabel>(&view, "labelAccountName")->text(), QStringLiteral("East ledger"));
}

TEST_F(AccountDetail, SearchSelectsTheFirstMatch)
{
    auto *search = child<QLineEdit>(&view, "lineEditSearchAccount");
    const auto selected = [this]() {
        QStringList names;
        for (QTreeWidgetItem *item : tree()->selectedItems())
            names.append(item->text(0));
        return names;
    };
    clickItem(tree(), itemNamed(tree(), "Spare"));
    QTest::keyClicks(search, QStringLiteral("   "));
    EXPECT_EQ(selected(), QStringList({"Spare"})) << "blanks change nothing";
    search->clear();
    QTest::keyClicks(search, QStringLiteral(" F1 "));
    // The blanks around the text are ignored, and F12 is the only name that contains F1. No Return
    // is pressed: the selection follows the typing.
    EXPECT_EQ(selected(), QStringList({"F12"}));
    search->clear();
    QTest::keyClicks(search, QStringLiteral("e"));
    // Spare contains an e too, but Feeder comes before it when a parent is visited before its
    // children and siblings from top to bottom.
    EXPECT_EQ(selected(), QStringList({"Feeder"})) << "pre-order";
    // A new ledger clears the search field.
    view.setStandingJson(standingToJsonText(gridLedger()));
    EXPECT_TRUE(search->text().isEmpty());
}

TEST_F(AccountDetail, TrendOfTheChosenTiles)
{
    QList<QStringList> runs;
    // The launcher is replaced by one that only records the paths. It refers to the local runs and
    // is taken out again below, before runs goes out of scope.
    ImageTrendLauncher::setLauncher([&](const QStringList &paths) {
        runs.append(paths);
        return 0;
    });
    {
        ModalAnswers answers;
        // No tile is chosen, so the click ends in a message; the single run counted later shows
        // that the launcher was not called here.
        click(button("btnTempTrend"));
        EXPECT_EQ(answers.messages, QStringList({"Image not selected"}));
    }
    ASSERT_NO_FATAL_FAILURE(showNode("F6"));
    const QList<TaskImageWidget *> tiles = tilesOf(area());
    selectTile(tiles.at(4));
    selectTile(tiles.at(1));
    click(button("btnTempTrend"));
    ImageTrendLauncher::setLauncher({});
    ASSERT_EQ(runs.size(), 1);
    // Chosen as 4, then 1, yet passed as 1, then 4: the paths go in tile order, not in the order
    // of the clicks.
    EXPECT_EQ(runs.first(), QStringList({tiles.at(1)->getImagePath(), tiles.at(4)->getImagePath()}));
}

TEST_F(AccountDetail, TasksCreatedFromTheLedgerAreStored)
{
    const auto storedTasks = []() {
        EXPECT_TRUE(TableTaskWithSVSeries::reload());
        QList<QJsonObject> tasks;
        for (const TaskDataWithSVSeries &row : TableTaskWithSVSeries::getTaskList()) {
            const QJsonObject task = QJsonDocument::fromJson(row.taskJson.toUtf8()).object();
            EXPECT_EQ(row.taskId, QString::number(task.value("taskId").toVariant().toLongLong()));
            if (task.value("standingId").toString() == LedgerId)
                tasks.append(task);
        }
        return tasks;
    };
    const int before = storedTasks().size();
    // Filled in as a user does: tick the bays, name the task, pick a day, confirm.
    const auto fillIn = [this](bool confirm) {
        // Runs from a timer inside the event loop of the open dialog, which is why the dialog can
        // be found as the active modal widget.
        auto *dialog = qobject_cast<AddTaskDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (!confirm) {
            click(child<QPushButton>(dialog, "btnCancel"));
            return;
        }
        QTreeWidget *ticks = child<MyTreeWidget>(dialog, "treeWidgetTask")->treeWidget();
        clickItem(ticks, itemNamed(ticks, "DST"));
        QTest::keyClick(ticks, Qt::Key_Space);
        QTest::keyClicks(child<QLineEdit>(dialog, "lineEditTaskName"), QStringLiteral("Night round"));
        auto *when = child<TimeSearchWidget>(dialog, "widgetTimeSearch");
        auto *startBox = child<QLineEdit>(when, "lineStartDateTime");
        QTest::mouseClick(startBox, Qt::LeftButton, Qt::NoModifier, startBox->rect().center());
        when->popup()->setDateRange(QDate(2024, 3, 5), QDate(2024, 3, 5));
        click(child<QPushButton>(when->popup(), "btnCalendarConfirm"));
        click(child<QPushButton>(dialog, "btnConfirm"));
        // If the confirm was refused, the dialog is closed here; otherwise the click on btnAddTask
        // would not return and the test would hang instead of failing.
        if (dialog->isVisible())
            dialog->reject();
    };
    // Armed before the click, because the click returns only after the dialog has closed.
    QTimer::singleShot(0, [&]() { fillIn(false); });
    click(button("btnAddTask"));
    EXPECT_EQ(storedTasks().size(), before) << "a cancelled dialog stores nothing";

    QTimer::singleShot(0, [&]() { fillIn(true); });
    click(button("btnAddTask"));
    const QList<QJsonObject> tasks = storedTasks();
    ASSERT_EQ(tasks.size(), before + 1);
    const QJsonObject &task = tasks.last();
    EXPECT_EQ(task.value("taskName").toString(), QStringLiteral("Night round"));
    EXPECT_EQ(task.value("standingName").toString(), QStringLiteral("East ledger"));
    EXPECT_EQ(task.value("taskTime").toVariant().toLongLong(), album::March5);
}

// Points the cloud client and the camera port at the loopback peer on top of the base set-up. The
// cloud client is one shared instance, so its login outlasts a test and TearDown ends it; the
// upload test relies on starting logged out.
class AccountDetailPeer : public AccountDetail
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AccountDetail::SetUp());
        ASSERT_TRUE(testPeer()->reset());
        QivraOss::instance()->setServer(testPeer()->address());
        AccountDetailManager::setCameraPort(testPeer()->portText());
    }
    void TearDown() override
    {
        if (QivraOss::instance()->isLogin())
            QivraOss::instance()->logout();
    }
};

TEST_F(AccountDetailPeer, UploadAndPush)
{
    QSignalSpy login(QivraOss::instance(), &QivraOss::sigShowLoginDialog);
    {
        ModalAnswers answers;
        click(button("btnDirUpload"));
        EXPECT_TRUE(answers.messages.isEmpty());
    }
    // Without a login the upload asks for one, sends nothing and shows no message.
    EXPECT_EQ(login.count(), 1);
    EXPECT_TRUE(testPeer()->requests(QStringLiteral("/qz/stand/pc/add")).isEmpty());

    ASSERT_EQ(QivraOss::instance()->login(QStringLiteral("inspector@example.com"), QStringLiteral("p&ss=w+rd %1")), 0);
    {
        ModalAnswers answers;
        click(button("btnDirUpload"));
        EXPECT_EQ(answers.messages, QStringList({Translator::getText("LEDGER_TASK_UPLOAD_SUCCESS_TIPS")}));
    }
    const QList<PeerRequest> uploads = testPeer()->requests(QStringLiteral("/qz/stand/pc/add"));
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(uploads.first().body).object().value("standingId").toString(), LedgerId);
    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/qz/stand/pc/add"), QStringLiteral("wrong_message")));
    {
        ModalAnswers answers;
        click(button("btnDirUpload"));
        EXPECT_EQ(answers.messages, QStringList({"Upload failed, please try again!"}));
    }

    {
        ModalAnswers answers;
        // Only the host is answered, since SetUp has already set the port.
        answers.cameraAddress = testPeer()->host();
        click(button("btnDirSyn"));
        EXPECT_EQ(answers.messages, QStringList({Translator::getText("STAND_CATALOG_SYNC_SUCCESS")}));
    }
    const QList<PeerRequest> pushes = testPeer()->requests(QStringLiteral("/api/v1/measure/setStandingList"));
    ASSERT_EQ(pushes.size(), 1);
    // The push is a form whose first field carries JSON text, with the ledgers in the array
    // standing_list.
    const QJsonArray list = QJsonDocument::fromJson(pushes.first().formFields().value(0).second.toUtf8())
                                .object()
                                .value("standing_list")
                                .toArray();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first().toObject().value("name").toString(), QStringLiteral("East ledger"));

    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/api/v1/measure/setStandingList"), QStringLiteral("retcode7")));
    {
        ModalAnswers answers;
        answers.cameraAddress = testPeer()->host();
        click(button("btnDirSyn"));
        EXPECT_EQ(answers.messages, QStringList({Translator::getText("STAND_CATALOG_SYNC_FAIL")}));
    }
}

} // namespace

namespace {

// A request that gets no answer: the actions and the tree stay disabled until
// it gives up, a second click sends nothing and a ledger given meanwhile waits.
TEST_F(AccountDetailPeer, NothingTwiceWhileARequestRuns)
{
    ASSERT_EQ(QivraOss::instance()->login(QStringLiteral("inspector@example.com"), QStringLiteral("p&ss=w+rd %1")), 0);
    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/qz/stand/pc/add"), QStringLiteral("slow")));
    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/api/v1/measure/setStandingList"), QStringLiteral("slow")));
    // Upload and push go through two clients with a time limit each; both are cut to 400 ms so
    // that an unanswered request ends soon.
    QivraOss::setRequestTimeouts(400, 30000);
    HttpInterface::setRequestTimeout(400);
    StandingWithSVSeries next = gridLedger();
    next.name = QStringLiteral("West ledger");
    struct Case
    {
        const char *button;
        const char *path;
        const char *message;
    };
    const Case cases[] = {{"btnDirUpload", "/qz/stand/pc/add", "LEDGER_TASK_UPLOAD_FAIL_TIPS"},
                          {"btnDirSyn", "/api/v1/measure/setStandingList", "STAND_CATALOG_SYNC_FAIL"}};
    auto *name = child<QLabel>(&view, "labelAccountName");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        // The round before ended with the West ledger on show, so each round puts the first ledger
        // back.
        view.setStandingJson(standingToJsonText(gridLedger()));
        int ticks = 0;
        bool allDisabled = true;
        bool ledgerKept = true;
        {
            ModalAnswers answers;
            answers.cameraAddress = testPeer()->host();
            // Called while the request runs. It collects its findings in flags, which are checked
            // after the request; a failure in one call clears them for good.
            answers.duringRequest = [&]() {
                ++ticks;
                for (const char *b : {"btnAddTask", "btnDirUpload", "btnDirSyn", "btnTempTrend"})
                    allDisabled = allDisabled && !button(b)->isEnabled();
                allDisabled = allDisabled && !treeWidget()->isEnabled();
                // Clicked again on each call, while the check below expects one request for the
                // path.
                click(button(c.button));
                view.setStandingJson(standingToJsonText(next));
                ledgerKept = ledgerKept && name->text() == QStringLiteral("East ledger");
            };
            click(button(c.button));
            EXPECT_EQ(answers.messages, QStringList({Translator::getText(c.message)}));
        }
        // Without a single call the flags below would keep their first value and prove nothing.
        EXPECT_GT(ticks, 0);
        EXPECT_TRUE(allDisabled);
        EXPECT_TRUE(ledgerKept);
        EXPECT_EQ(testPeer()->requests(QString::fromLatin1(c.path)).size(), 1);
        EXPECT_EQ(name->text(), QStringLiteral("West ledger")) << "shown once the request ended";
        EXPECT_TRUE(button(c.button)->isEnabled());
    }
    // The limits belong to the classes and not to this view, so they are put back for the tests
    // that follow.
    QivraOss::setRequestTimeouts(3000, 30000);
    HttpInterface::setRequestTimeout(3000);
}

} // namespace
