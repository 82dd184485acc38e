// The task view: its header and tree, the pictures of a node in the folder of
// the task's time, the tile layout, the level boxes and their counts, the CSV
// export, the report actions, the cloud upload and the push to a camera. The
// cloud and the camera are the loopback peer (tests/peers/http_peer.py), which
// checks the camera requests' signatures. The program runs in
// America/Santiago (see CMakeLists.txt).

#include "detailtestsupport.h"
#include "fulldisk.h"
#include "peerserver.h"

#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "UI/Common/custommessagebox.h"
#include "Common/Image/infraredimage.h"
#include "Common/Net/cloudgalleryclient.h"
#include "Common/Net/httpinterface.h"
#include "UI/Common/reportwizardlauncher.h"
#include "UI/TaskAccount/mytreewidget.h"
#include "UI/TaskAccount/taskdetailmanager.h"
#include "UI/TaskAccount/taskimagewidget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// 2024-03-05 10:00 in America/Santiago.
constexpr qint64 TaskTime = album::March5 + 10 * 3600 * 1000LL;
// The time in milliseconds as decimal text. Pictures of a node are looked up in a folder with this
// name, so the folders written below and the task's taskTime must come from the same constant.
const QString TaskFolder = QString::number(TaskTime);

// Builds a new value on every call, so a test can rename the task or replace its nodes without
// touching the others. Bay 0 gets no pictures in the fixture and stands for the empty node; the
// other bays are named after the number of tiles they should show.
TaskWithSVSeries plantTask()
{
    TaskWithSVSeries task;
    task.taskId = 1709650000000LL;
    task.taskName = QStringLiteral("Spring round");
    task.taskAddress = QStringLiteral("Plant East");
    task.taskTime = TaskTime;
    task.standingId = QStringLiteral("1700000000000");
    task.standingName = QStringLiteral("East ledger");
    task.taskWeather = QStringLiteral("sunny");
    task.userName = QStringLiteral("Li Wei");
    task.childEntities = {node("Plant", 0, "10",
                               {node("Bay 0", 1, "11"), node("Bay 6", 1, "12"), node("Bay 7", 1, "13"),
                                node("Bay 12", 1, "14"), node("Bay 13", 1, "15")})};
    return task;
}

// Gives each test its own shown view holding the plant task, while the picture files are written
// once for the suite and shared. Tests must therefore leave those files as they are, or the tile
// counts of later tests change.
class TaskDetail : public ::testing::Test
{
protected:
    // TaskDetailPeer inherits this static method, so GoogleTest runs it for that suite as well.
    // The ASSERT on each written count stops a short album from showing up later as a wrong tile
    // count.
    static void SetUpTestSuite()
    {
        // Bay 6: five pictures, one with an upper-case suffix, and a JPEG
        // without infrared data that is left out.
        ASSERT_EQ(album::writePictures("Plant/Bay 6", TaskFolder, 5, "b6").size(), 5);
        // Bay 6 ends up with 5 + 1 = 6 tiles: the upper-case suffix counts, the plain JPEG on the
        // next line does not.
        ASSERT_TRUE(album::writePicture(album::folder("Plant/Bay 6", TaskFolder) + "/IRI_b6_upper.JPG", 2));
        ASSERT_TRUE(album::writePlainJpeg(album::folder("Plant/Bay 6", TaskFolder) + "/IRI_b6_plain.jpg"));
        // Bay 7: the folder "0<time>" comes first by name and is the one read;
        // "<time>" and the folder of another time are not.
        ASSERT_EQ(album::writePictures("Plant/Bay 7", "0" + TaskFolder, 7, "b7").size(), 7);
        ASSERT_EQ(album::writePictures("Plant/Bay 7", TaskFolder, 1, "later").size(), 1);
        ASSERT_EQ(album::writePictures("Plant/Bay 7", QString::number(TaskTime + 1), 1, "other").size(), 1);
        ASSERT_EQ(album::writePictures("Plant/Bay 12", TaskFolder, 12, "b12").size(), 12);
        // The levels are handed out in turn over the 13 pictures; LevelBoxesAndCounts relies on
        // that spread.
        ASSERT_EQ(album::writePictures("Plant/Bay 13", TaskFolder, 13, "b13", album::Levels).size(), 13);
    }

    void SetUp() override
    {
        view.resize(1165, 670);
        view.show();
        // The task goes in as JSON text, the form the view takes it in, so each test also passes
        // through the parsing of the task.
        view.setTaskJson(taskToJsonText(plantTask()));
    }

    QTreeWidget *tree() const { return child<MyTreeWidget>(&view, "treeWidgetTask")->treeWidget(); }
    QWidget *area() const { return child<QWidget>(&view, "scrollAreaWidgetContents"); }
    QString label(const char *name) const { return child<QLabel>(&view, name)->text(); }
    QCheckBox *box(const char *name) const { return child<QCheckBox>(&view, name); }
    // Takes the common base class so that push buttons and check boxes can be clicked through the
    // same helper.
    void click(QAbstractButton *button) const
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    void clickButton(const char *name) const { click(child<QPushButton>(&view, name)); }
    // Clicks the node and waits until its pictures are shown.
    void showNode(const QString &name)
    {
        QTreeWidgetItem *item = itemNamed(tree(), name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        // The spy is set up before the click because the pictures may be shown before clickItem
        // returns. In that case waiting would run into the timeout, so the count is looked at
        // first and wait() is called only if nothing has come yet.
        QSignalSpy shown(&view, &TaskDetailManager::sglImagesShown);
        clickItem(tree(), item);
        // ASSERT leaves just this helper and not the test, which is why callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(shown.count() == 1 || shown.wait(20000)) << name.toStdString();
    }
    QWidget *container() const
    {
        // Only direct children are taken, since a recursive search would return the tiles too.
        // Exactly one child means that the container of the node shown before is gone.
        const QList<QWidget *> children = area()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        // ASSERT cannot be used in a function that returns a value, so an empty area is reported
        // here and null is returned.
        EXPECT_EQ(children.size(), 1);
        return children.isEmpty() ? nullptr : children.first();
    }
    QStringList counts() const
    {
        return {label("labelUnknow"), label("labelNormal"), label("labelGeneral"), label("labelSerious"),
                label("labelUrgent")};
    }

    TaskDetailManager view;
};

TEST_F(TaskDetail, HeaderTreeAndTexts)
{
    EXPECT_EQ(label("labelTaskName"), QStringLiteral("Spring round"));
    EXPECT_EQ(label("labelTaskTimeText"), QStringLiteral("2024-03-05"));
    EXPECT_EQ(label("labelTaskAddrText"), QStringLiteral("Plant East"));
    EXPECT_EQ(label("labelUserNameText"), QStringLiteral("Li Wei"));
    EXPECT_EQ(label("labelTaskTime"), QStringLiteral("Task time:"));
    EXPECT_EQ(label("labelUserName"), QStringLiteral("Inspection personnel:"));
    EXPECT_EQ(child<QPushButton>(&view, "btnTaskExportReportWizard")->text(), QStringLiteral("Quick report"));
    EXPECT_EQ(child<QPushButton>(&view, "btnExportTask")->toolTip(), QStringLiteral("Export tasks"));
    EXPECT_EQ(childNames(itemNamed(tree(), "Plant")),
              QStringList({"Bay 0", "Bay 6", "Bay 7", "Bay 12", "Bay 13"}));
    EXPECT_EQ(child<MyTreeWidget>(&view, "treeWidgetTask")->getTreeMode(), int(MyTreeWidget::ViewMode));
    EXPECT_TRUE(tilesOf(area()).isEmpty()) << "nothing shown before a node is clicked";

    // A text that does not parse keeps the task.
    view.setTaskJson(QStringLiteral("{\"taskName\": "));
    EXPECT_EQ(label("labelTaskName"), QStringLiteral("Spring round"));
    EXPECT_NE(itemNamed(tree(), "Bay 6"), nullptr);
}

TEST_F(TaskDetail, TileLayoutByCount)
{
    // One expected layout: the number of tiles, the fixed height of their container and whether it
    // is a grid or a single row.
    struct Case
    {
        const char *node;
        int tiles;
        int height;
        bool grid;
    };
    // Up to six tiles stand in one row; from the seventh on there is a grid six columns wide. Each
    // row is 115 high: 7 and 12 tiles need two rows, 230, and 13 need three, 345. A node without
    // pictures still keeps the height of one row. The cases sit on both sides of each step.
    const Case cases[] = {{"Bay 0", 0, 115, false},
                          {"Bay 6", 6, 115, false},
                          {"Bay 7", 7, 230, true},
                          {"Bay 12", 12, 230, true},
                          {"Bay 13", 13, 345, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.node);
        ASSERT_NO_FATAL_FAILURE(showNode(QString::fromLatin1(c.node)));
        QWidget *box = container();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(tilesOf(area()).size(), c.tiles);
        // Minimum and maximum are the same, so the container has a fixed height and cannot be
        // stretched by the scroll area.
        EXPECT_EQ(box->minimumHeight(), c.height);
        EXPECT_EQ(box->maximumHeight(), c.height);
        EXPECT_EQ(qobject_cast<QGridLayout *>(box->layout()) != nullptr, c.grid);
        EXPECT_EQ(qobject_cast<QHBoxLayout *>(box->layout()) != nullptr, !c.grid);
        for (TaskImageWidget *tile : tilesOf(area()))
            EXPECT_EQ(tile->size(), QSize(96, 115));
    }

    ASSERT_NO_FATAL_FAILURE(showNode("Bay 7"));
    auto *grid = qobject_cast<QGridLayout *>(container()->layout());
    ASSERT_NE(grid, nullptr);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    // Index 6 is the seventh tile. With six columns it lands in row 6 / 6 = 1 and column 6 % 6 =
    // 0, the start of the second row.
    grid->getItemPosition(grid->indexOf(tilesOf(area()).at(6)), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(tileNames(area()), QStringList({"IRI_b7_00.jpg", "IRI_b7_01.jpg", "IRI_b7_02.jpg", "IRI_b7_03.jpg",
                                              "IRI_b7_04.jpg", "IRI_b7_05.jpg", "IRI_b7_06.jpg"}))
        << "only the first folder named by the task time";

    ASSERT_NO_FATAL_FAILURE(showNode("Bay 6"));
    EXPECT_EQ(tileNames(area()), QStringList({"IRI_b6_00.jpg", "IRI_b6_01.jpg", "IRI_b6_02.jpg", "IRI_b6_03.jpg",
                                              "IRI_b6_04.jpg", "IRI_b6_upper.JPG"}));

    // The top node shows the pictures of all its leaves, leaf by leaf.
    ASSERT_NO_FATAL_FAILURE(showNode("Plant"));
    // That makes 38 tiles. Bay 0 comes first in the tree but adds nothing, so the first tile is
    // from Bay 6.
    EXPECT_EQ(tilesOf(area()).size(), 6 + 7 + 12 + 13);
    EXPECT_EQ(tileNames(area()).first(), QStringLiteral("IRI_b6_00.jpg"));
    EXPECT_EQ(tileNames(area()).last(), QStringLiteral("IRI_b13_12.jpg"));
}

TEST_F(TaskDetail, ThumbnailsShowThePictures)
{
    ASSERT_NO_FATAL_FAILURE(showNode("Bay 13"));
    const QList<TaskImageWidget *> tiles = tilesOf(area());
    ASSERT_EQ(tiles.size(), 13);
    // The scene's warm disc is in the centre of each picture, its cool
    // background in the corners: the thumbnail drawn in the tile keeps them.
    const QImage tile = tiles.first()->grab().toImage();
    // x 48 is half the tile's width of 96. Both points are measured from the same offset of 9 from
    // the top of the tile, the centre 36 below it and the corner 3.
    const QColor centre = tile.pixelColor(48, 9 + 36);
    const QColor corner = tile.pixelColor(3, 9 + 3);
    // The two points are compared with each other, with a margin of 60 out of 255, and not with
    // exact colours, which scaling and JPEG coding would shift.
    EXPECT_GT(centre.red(), corner.red() + 60);
    EXPECT_LT(centre.blue() + 60, corner.blue());
    // A tile is selected first so that the saved rendering shows the selected look too.
    selectTile(tiles.at(1));
    QCoreApplication::processEvents(); // the layout shows the new tiles from the event loop
    saveArtefact(view.grab().toImage(), QStringLiteral("task_detail_view.png"));
}

TEST_F(TaskDetail, LevelBoxesAndCounts)
{
    ASSERT_NO_FATAL_FAILURE(showNode("Bay 13"));
    // Levels 0, 1, 2, 3, 4, 7 in turn: 3, 2, 2, 2, 2 and two of level 7, counted nowhere.
    EXPECT_EQ(counts(), QStringList({"Unknown:3", "Normal:2", "General flaw:2", "Serious flaw:2",
                                     "Emergency flaw:2"}));
    // The labels add up to 11, yet 13 tiles are shown: a node click also shows the two level 7
    // pictures, which have no box and no label.
    EXPECT_EQ(tilesOf(area()).size(), 13);

    // Unchecks one level. From here on the boxes decide what is shown, which drops the two normal
    // pictures and also the two of level 7: 13 - 2 - 2 = 9.
    click(box("checkBoxNormal"));
    EXPECT_EQ(box("checkBoxAll")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(tilesOf(area()).size(), 3 + 2 + 2 + 2) << "normal pictures and level 7 hidden";
    // The labels count the tiles on screen, not the pictures of the node, so a hidden level drops
    // to 0 while the others keep their numbers.
    EXPECT_EQ(label("labelNormal"), QStringLiteral("Normal:0"));
    EXPECT_EQ(label("labelUnknow"), QStringLiteral("Unknown:3"));

    click(box("checkBoxNormal"));
    EXPECT_EQ(box("checkBoxAll")->checkState(), Qt::Checked);
    // 11 and not 13: with every box checked again the filter still has no box for level 7, so
    // those two come back only with a node click.
    EXPECT_EQ(tilesOf(area()).size(), 11);
    EXPECT_EQ(label("labelNormal"), QStringLiteral("Normal:2"));

    // The checked All box clears every level; clicked again it brings them back.
    click(box("checkBoxAll"));
    EXPECT_EQ(box("checkBoxAll")->checkState(), Qt::Unchecked);
    for (const char *name : {"checkBoxUnknow", "checkBoxNormal", "checkBoxGeneral", "checkBoxSerious", "checkBoxUrgent"})
        EXPECT_FALSE(box(name)->isChecked()) << name;
    EXPECT_TRUE(tilesOf(area()).isEmpty());
    EXPECT_EQ(counts(), QStringList({"Unknown:0", "Normal:0", "General flaw:0", "Serious flaw:0", "Emergency flaw:0"}));
    // From Unchecked the box must go straight to Checked. A tristate QCheckBox would by default
    // step to PartiallyChecked on this click, the state meant for a mixed choice of levels.
    click(box("checkBoxAll"));
    EXPECT_EQ(box("checkBoxAll")->checkState(), Qt::Checked);
    EXPECT_EQ(tilesOf(area()).size(), 11);

    // A node click shows all its pictures though a level box is unchecked.
    click(box("checkBoxUrgent"));
    ASSERT_NO_FATAL_FAILURE(showNode("Bay 12"));
    EXPECT_EQ(tilesOf(area()).size(), 12);
    EXPECT_FALSE(box("checkBoxUrgent")->isChecked());
    click(box("checkBoxUrgent"));
    // The number stays at 12, unlike Bay 13, because filtering with all boxes checked hides none
    // of these pictures.
    EXPECT_EQ(tilesOf(area()).size(), 12);

    // A new task checks every box again and empties the area.
    click(box("checkBoxSerious"));
    view.setTaskJson(taskToJsonText(plantTask()));
    EXPECT_EQ(box("checkBoxAll")->checkState(), Qt::Checked);
    EXPECT_TRUE(box("checkBoxSerious")->isChecked());
    EXPECT_TRUE(tilesOf(area()).isEmpty());
}

TEST_F(TaskDetail, CsvExport)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        const char *what;
        QList<StandingNode> nodes;
        QByteArray bytes;
    };
    // Each leaf gives one line with the names on its path from the top node: S, B1, T1 becomes
    // "S,B1,T1". B2 is a leaf one level higher and its line is simply shorter, with no filling
    // commas. A name with a comma, a quote or a line break is put in quotes and its inner quotes
    // are doubled; an empty name leaves an empty field, "S,".
    const Case cases[] = {
        {"one line per leaf",
         {node("S", 0, "1", {node("B1", 1, "2", {node("T1", 2, "3"), node("T2", 2, "4")}), node("B2", 1, "5")})},
         "S,B1,T1\nS,B1,T2\nS,B2\n"},
        {"no nodes", {}, ""},
        {"a lone top node", {node("Top", 0, "1")}, "Top\n"},
        {"names that would break the file are quoted",
         {node("S", 0, "1",
               {node("a,b", 1, "2"), node("say \"hi\"", 1, "3"), node("two\nlines", 1, "4"), node("", 1, "5")})},
         "S,\"a,b\"\nS,\"say \"\"hi\"\"\"\nS,\"two\nlines\"\nS,\n"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TaskWithSVSeries task = plantTask();
        task.childEntities = c.nodes;
        view.setTaskJson(taskToJsonText(task));
        // Each case writes its own file, so n ends as the number of cases and can be compared with
        // the number of files left in the folder.
        const QString path = dir.path() + QStringLiteral("/task%1.csv").arg(n++);
        {
            ModalAnswers answers;
            answers.saveFileName = path;
            clickButton("btnExportTask");
        }
        QFile file(path);
        // This holds for the case without nodes as well: the export still creates the file, with
        // no bytes in it.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file was opened without the Text flag, so line ends are compared byte for byte.
        EXPECT_EQ(file.readAll(), c.bytes);
    }
    // Only the exported files are left: the temporary files are gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), n);

    // A cancelled save writes nothing.
    {
        ModalAnswers answers;
        // No file name was set in the answers, which stands for closing the save dialog without a
        // choice.
        clickButton("btnExportTask");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), n);
}

// The export onto a full disk (a tmpfs of its own, FullDiskFolder) over an older file: the user
// is told once in which folder, the old file is whole, nothing half-written is left; with room
// again the file is written and a brief note says so.
TEST_F(TaskDetail, CsvExportOntoAFullDiskIsToldAndKeepsTheOldFile)
{
    FullDiskFolder disk(1 << 20);
    // The disk depends on what the machine allows, so a missing one skips the test with its reason
    // instead of failing it.
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    TaskWithSVSeries task = plantTask();
    task.childEntities = {node("S", 0, "1", {node("B1", 1, "2")})};
    view.setTaskJson(taskToJsonText(task));
    const QString path = disk.file(QStringLiteral("tasks.csv"));
    const QByteArray old("the old tasks\n");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    // The disk is filled after the older file is in place; the other way round there would be no
    // room to write that file.
    ASSERT_TRUE(disk.fill(0));
    // The save dialog asks before it names an existing file: yes.
    QTimer yes;
    // With interval 0 the timer fires whenever an event loop is idle, also the nested loop of an
    // open dialog, and so can answer a question while the click on the export button is still
    // blocked. It runs on through the second export, which names an existing file again.
    yes.setInterval(0);
    QObject::connect(&yes, &QTimer::timeout, [] {
        // Only a message box that has a Yes button is answered here. Other modal windows are left
        // to ModalAnswers.
        auto *ask = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (ask && ask->button(QMessageBox::Yes))
            ask->button(QMessageBox::Yes)->click();
    });
    yes.start();
    {
        ModalAnswers answers;
        answers.saveFileName = path;
        clickButton("btnExportTask");
        // The comparison with a list of one entry checks the wording, the folder in its native
        // form and that the user was told just once.
        EXPECT_EQ(answers.messages, QStringList{Translator::getText("TASK_EXPORT_WRITE_FAIL")
                                                    .arg(QDir::toNativeSeparators(disk.path()))});
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old);
    // Closed so that the same object can open the path again after the second export and read what
    // is there by then.
    kept.close();
    EXPECT_EQ(disk.entries(), QStringList{"tasks.csv"});
    auto *note = view.findChild<CustomMessageBox *>();
    // The brief note may not have been created yet or may exist hidden; both mean that the failed
    // export claimed no success.
    EXPECT_TRUE(note == nullptr || !note->isVisible());

    // Removing the ballast gives the space back, so the same export can now go through.
    ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".ballast"))));
    {
        ModalAnswers answers;
        answers.saveFileName = path;
        clickButton("btnExportTask");
        EXPECT_TRUE(answers.messages.isEmpty());
    }
    // Looked up anew, because the earlier search may have returned null before a first note
    // existed.
    note = view.findChild<CustomMessageBox *>();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("S,B1\n"));
}

TEST_F(TaskDetail, ReportsOfTheChosenTiles)
{
    ASSERT_NO_FATAL_FAILURE(showNode("Bay 12"));
    // The spy watches the shared ImageManagement, so it shows that with no tile selected neither
    // button gets as far as a report.
    QSignalSpy report(ImageManagement::instance(), &ImageManagement::sigImageReport);
    {
        ModalAnswers answers;
        clickButton("btnTaskExportReport");
        clickButton("btnTaskExportReportWizard");
        EXPECT_EQ(answers.messages, QStringList({"Image not selected", "Image not selected"}));
    }
    EXPECT_EQ(report.count(), 0);

    const QList<TaskImageWidget *> tiles = tilesOf(area());
    // Selected out of order on purpose: 9, 2, 5 must be reported as 2, 5, 9, the order in which
    // the tiles are displayed.
    for (int i : {9, 2, 5})
        selectTile(tiles.at(i));
    clickButton("btnTaskExportReport");
    ASSERT_EQ(report.count(), 1);
    QStringList expected;
    // The expected uids come from opening the tiles' paths, so the comparison relies on one path
    // giving the same uid here and in the report.
    for (int i : {2, 5, 9})
        expected.append(ImageManagement::instance()->openImage(tiles.at(i)->getImagePath())->getUid());
    EXPECT_EQ(report.first().first().toStringList(), expected) << "display order";

    // The wizard starts with the templates of the last accepted run; a
    // cancelled run keeps them.
    struct Run
    {
        QStringList uids;
        QString cover;
        QString content;
    };
    QList<Run> runs;
    int answer = QDialog::Accepted;
    // Stands in for the wizard. cover and content are passed in and out by reference, so they are
    // recorded before they are overwritten. The first run sees empty templates and leaves cover-1;
    // the second sees cover-1 and writes cover-2 but is rejected; the third must therefore see
    // cover-1 again.
    ReportWizardLauncher::setLauncher([&](const QStringList &uids, QString &cover, QString &content, QWidget *) {
        runs.append({uids, cover, content});
        cover = QStringLiteral("cover-%1").arg(runs.size());
        content = QStringLiteral("content-%1").arg(runs.size());
        // answer is captured by reference, so the value set just before each click decides how
        // that run ends.
        return answer;
    });
    clickButton("btnTaskExportReportWizard");
    answer = QDialog::Rejected;
    clickButton("btnTaskExportReportWizard");
    answer = QDialog::Accepted;
    clickButton("btnTaskExportReportWizard");
    // The launcher is static while the lambda refers to locals of this test, so it has to go
    // before they do. It is removed ahead of the ASSERT, which could leave the test early.
    ReportWizardLauncher::setLauncher({});
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs.at(0).uids, expected);
    EXPECT_EQ(runs.at(0).cover, QString());
    EXPECT_EQ(runs.at(1).cover, QStringLiteral("cover-1"));
    EXPECT_EQ(runs.at(1).content, QStringLiteral("content-1"));
    EXPECT_EQ(runs.at(2).cover, QStringLiteral("cover-1")) << "the cancelled run changed nothing";
    EXPECT_EQ(runs.at(2).content, QStringLiteral("content-1"));
}

// The same view, connected to the loopback peer as cloud and as camera.
class TaskDetailPeer : public TaskDetail
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TaskDetail::SetUp());
        // The tests compare absolute numbers of requests, so requests and faults of an earlier
        // test must not carry over.
        ASSERT_TRUE(testPeer()->reset());
        QivraOss::instance()->setServer(testPeer()->address());
        TaskDetailManager::setCameraPort(testPeer()->portText());
    }
    // The cloud client is shared by the whole process, and UploadToTheCloud begins by expecting a
    // logged-out one.
    void TearDown() override
    {
        if (QivraOss::instance()->isLogin())
            QivraOss::instance()->logout();
    }
    // The five actions that are locked together while a request runs.
    QList<QPushButton *> buttons() const
    {
        QList<QPushButton *> list;
        for (const char *name :
             {"btnDirUpload", "btnDirSyn", "btnTaskExportReportWizard", "btnTaskExportReport", "btnExportTask"})
            list.append(child<QPushButton>(&view, name));
        return list;
    }
    // Gives one entry per request. A body that is not a JSON object becomes an empty object, so
    // the size is still the number of uploads sent.
    QJsonArray cloudTasks() const
    {
        QJsonArray tasks;
        for (const PeerRequest &request : testPeer()->requests(QStringLiteral("/qz/task/pc/add")))
            tasks.append(QJsonDocument::fromJson(request.body).object());
        return tasks;
    }
};

TEST_F(TaskDetailPeer, UploadToTheCloud)
{
    // Logged out: only the login request.
    QSignalSpy login(QivraOss::instance(), &QivraOss::sigShowLoginDialog);
    {
        ModalAnswers answers;
        clickButton("btnDirUpload");
        EXPECT_TRUE(answers.messages.isEmpty());
    }
    EXPECT_EQ(login.count(), 1);
    EXPECT_TRUE(cloudTasks().isEmpty());

    ASSERT_EQ(QivraOss::instance()->login(QStringLiteral("inspector@example.com"), QStringLiteral("p&ss=w+rd %1")), 0);
    {
        ModalAnswers answers;
        clickButton("btnDirUpload");
        EXPECT_EQ(answers.messages, QStringList({"Uploading succeeded!"}));
    }
    // The request has ended, so the actions locked during it must be usable again.
    for (QPushButton *button : buttons())
        EXPECT_TRUE(button->isEnabled());
    const QJsonArray sent = cloudTasks();
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject task = sent.first().toObject();
    EXPECT_EQ(task.value("taskName").toString(), QStringLiteral("Spring round"));
    // The time in milliseconds does not fit in 32 bits, so toInt() would not return it; a JSON
    // double holds it exactly.
    EXPECT_EQ(task.value("taskTime").toVariant().toLongLong(), TaskTime);
    EXPECT_EQ(task.value("childEntities").toArray().first().toObject().value("name").toString(),
              QStringLiteral("Plant"));

    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/qz/task/pc/add"), QStringLiteral("wrong_message")));
    {
        ModalAnswers answers;
        clickButton("btnDirUpload");
        EXPECT_EQ(answers.messages, QStringList({"Upload failed, please try again!"}));
    }
}

// A request that gets no answer: the actions stay disabled until it gives
// up, a second click sends nothing and a task given meanwhile waits.
TEST_F(TaskDetailPeer, NothingTwiceWhileARequestRuns)
{
    ASSERT_EQ(QivraOss::instance()->login(QStringLiteral("inspector@example.com"), QStringLiteral("p&ss=w+rd %1")), 0);
    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/qz/task/pc/add"), QStringLiteral("slow")));
    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/api/v1/measure/setTaskNodeList"), QStringLiteral("slow")));
    // Short timeouts make the unanswered requests give up after 400 ms. They are static settings
    // and are put back at the end of the test.
    QivraOss::setRequestTimeouts(400, 30000);
    HttpInterface::setRequestTimeout(400);
    TaskWithSVSeries next = plantTask();
    next.taskName = QStringLiteral("Autumn round");
    struct Case
    {
        const char *button;
        const char *path;
        const char *message;
    };
    const Case cases[] = {
        {"btnDirUpload", "/qz/task/pc/add", "Upload failed, please try again!"},
        {"btnDirSyn", "/api/v1/measure/setTaskNodeList", "Synchronizing the task catalog to the device failed"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        // Every round starts from the spring task again, since the round before ended with the
        // autumn task on screen.
        view.setTaskJson(taskToJsonText(plantTask()));
        int ticks = 0;
        bool allDisabled = true;
        bool taskKept = true;
        {
            ModalAnswers answers;
            answers.cameraAddress = testPeer()->host();
            // Runs while the click below is still waiting for its request. It tries to disturb the
            // request in two ways, with a second click and with a new task, and gathers the
            // results in flags that are checked after the request has ended.
            answers.duringRequest = [&]() {
                ++ticks;
                for (QPushButton *button : buttons())
                    allDisabled = allDisabled && !button->isEnabled();
                clickButton(c.button);
                view.setTaskJson(taskToJsonText(next));
                taskKept = taskKept && label("labelTaskName") == QStringLiteral("Spring round");
            };
            clickButton(c.button);
            // A single message: the clicks made during the request neither sent anything nor
            // reported anything.
            EXPECT_EQ(answers.messages, QStringList({QString::fromUtf8(c.message)}));
        }
        // Without at least one call of duringRequest the two flags below would still hold their
        // initial true and prove nothing.
        EXPECT_GT(ticks, 0);
        EXPECT_TRUE(allDisabled);
        EXPECT_TRUE(taskKept);
        EXPECT_EQ(testPeer()->requests(QString::fromLatin1(c.path)).size(), 1);
        // The task given during the request was not dropped. It was put off and shown as soon as
        // the request gave up, for a failed request too.
        EXPECT_EQ(label("labelTaskName"), QStringLiteral("Autumn round")) << "shown once the request ended";
        for (QPushButton *button : buttons())
            EXPECT_TRUE(button->isEnabled());
    }
    QivraOss::setRequestTimeouts(3000, 30000);
    HttpInterface::setRequestTimeout(3000);
}

TEST_F(TaskDetailPeer, PushToACamera)
{
    // The name on screen is the one pushed.
    child<QLabel>(&view, "labelTaskName")->setText(QStringLiteral("Spring round, renamed"));
    {
        ModalAnswers answers;
        answers.cameraAddress = testPeer()->host();
        clickButton("btnDirSyn");
        EXPECT_EQ(answers.messages, QStringList({"Synchronizing the task catalog to the device succeeded"}));
    }
    const QList<PeerRequest> pushes = testPeer()->requests(QStringLiteral("/api/v1/measure/setTaskNodeList"));
    ASSERT_EQ(pushes.size(), 1);
    // value(0) yields an empty pair if the form has no fields, so a wrong request ends at the size
    // check below and not in an access out of range. The first field's value is itself JSON, an
    // object with the tasks under task_list.
    const QString form = pushes.first().formFields().value(0).second;
    const QJsonArray tasks = QJsonDocument::fromJson(form.toUtf8()).object().value("task_list").toArray();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks.first().toObject().value("taskName").toString(), QStringLiteral("Spring round, renamed"));
    EXPECT_EQ(tasks.first().toObject().value("userName").toString(), QStringLiteral("Li Wei"));

    // Closing the address dialog sends nothing.
    {
        ModalAnswers answers;
        // No camera address is set in the answers, so the dialog is closed without one. The
        // request count stays at the 1 of the push above.
        clickButton("btnDirSyn");
        EXPECT_TRUE(answers.messages.isEmpty());
    }
    EXPECT_EQ(testPeer()->requests(QStringLiteral("/api/v1/measure/setTaskNodeList")).size(), 1);

    ASSERT_TRUE(testPeer()->setFault(QStringLiteral("/api/v1/measure/setTaskNodeList"), QStringLiteral("wrong_message")));
    {
        ModalAnswers answers;
        answers.cameraAddress = testPeer()->host();
        clickButton("btnDirSyn");
        // A refused push gives the same message as one that times out in
        // NothingTwiceWhileARequestRuns.
        EXPECT_EQ(answers.messages, QStringList({"Synchronizing the task catalog to the device failed"}));
    }
}

} // namespace
