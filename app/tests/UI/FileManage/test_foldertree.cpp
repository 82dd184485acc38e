// The folder tree on real folders: roots added by drops, the limits, the paths
// a click hands on, in-place renames with open images, deletes with and
// without the link to the disk.

#include "editionscope.h"
#include "ftpimporttestsupport.h"
#include "iconfile.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Database/tablefolderpath.h"
#include "UI/Common/customtipsbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/Common/uiresources.h"
#include "UI/FileManage/foldermanager.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QIcon>
#include <QMimeData>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {

QTreeWidget *treeOf(FolderManager &panel)
{
    return child<QTreeWidget>(&panel, "FolderTreeWidget");
}

// Plays a drag from a file manager: the paths travel as file URLs, and both events are delivered
// synchronously, so the panel has dealt with the drop when this returns.
void drop(FolderManager &panel, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at(20, 60);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The enter has to come before the drop, because Qt passes a drop to the widget that accepted
    // the enter.
    QApplication::sendEvent(&panel, &enter);
    QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &event);
}

// Counts the item itself and everything below it, so a leaf gives 1 and a root with two leaves
// gives 3.
int countItems(QTreeWidgetItem *item)
{
    int n = 1;
    for (int i = 0; i < item->childCount(); ++i)
        n += countItems(item->child(i));
    return n;
}

// Searches all levels for the exact text and gives the first match, or null when there is none.
// Tests that use it need names that are unique in the tree.
QTreeWidgetItem *findItem(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// A null item fails the test but ends just this helper, since ASSERT returns from the function it
// stands in; the caller carries on.
void clickItem(QTreeWidget *tree, QTreeWidgetItem *item)
{
    ASSERT_NE(item, nullptr);
    // Scrolling also expands the item's parents. Without it a nested or distant item has no usable
    // rectangle in the viewport, and the click would miss it.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
}

void clickButton(FolderManager &panel, const char *name)
{
    // The cast to a pointer picks the general helper for widgets; passing the panel itself would
    // call this function again without end.
    clickButton(static_cast<QWidget *>(&panel), name);
}

// Types text into the open item editor and presses Enter.
void typeIntoEditor(QTreeWidget *tree, const QString &text)
{
    // Closed editors linger until deleted later: the visible one is open.
    QLineEdit *editor = nullptr;
    for (QLineEdit *candidate : tree->viewport()->findChildren<QLineEdit *>()) {
        if (candidate->isVisible())
            editor = candidate;
    }
    ASSERT_NE(editor, nullptr);
    // With the old name selected, the first key replaces it instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's item delegate queues the commit on Enter, so the new name reaches the tree in the event
    // loop and not during the key press. The second round handles events posted during the first.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Loads the table again before reading, so a check compares with the rows stored now. The list
// returned is the caller's own, which lets the loops below delete rows while walking it.
QStringList storedRoots()
{
    tablefolderpath::loadData();
    QStringList paths;
    for (const FolderPathData &row : tablefolderpath::getFolderPaths())
        paths << row.folder_path;
    return paths;
}

// The stored roots, the first-setup flag and the image manager are shared by the whole process and
// outlive a test, so they are reset around each one. The folders themselves live in a temporary
// directory of the test's own.
class FolderTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const QString &path : storedRoots())
            tablefolderpath::deleteFolderPath(path);
        // With the flag at 1 the first root counts as nothing special; the test of the first setup
        // puts it back to 0 itself.
        ConfigInfo::instance()->setFirstSetup(1);
        ImageManagement::shutdown();
    }
    void TearDown() override
    {
        // This runs while the temporary directory still exists: m_dir is a member of the fixture
        // and is removed after TearDown.
        ImageManagement::shutdown();
        for (const QString &path : storedRoots())
            tablefolderpath::deleteFolderPath(path);
    }
    // Creates the folder with its parents and returns its full path. An existing folder counts as
    // success, so a test may name the same one repeatedly. The check is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    QString folder(const QString &relative)
    {
        const QString path = m_dir.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(FolderTreeTest, FirstRootSetsTheFlagOnceAndTwentyOneRootsAreTheLimit)
{
    ConfigInfo::instance()->setFirstSetup(0);
    FolderManager panel;
    QSignalSpy firstSetup(&panel, &FolderManager::sigFirstSetup);
    // 22 drops are one more than the limit: root1 to root21 are taken and root22 is turned away.
    // The signal still comes once, with the first root.
    for (int i = 1; i <= 22; ++i)
        drop(panel, {folder(QStringLiteral("root%1").arg(i))});
    EXPECT_EQ(firstSetup.count(), 1);
    EXPECT_EQ(ConfigInfo::instance()->getFirstSetup(), 1);
    EXPECT_EQ(treeOf(panel)->topLevelItemCount(), 21);
    EXPECT_EQ(storedRoots().size(), 21);
    EXPECT_FALSE(panel.folderPaths().contains(m_dir.filePath(QStringLiteral("root22"))));

    // A file, a second drop of a root and a missing folder add nothing; a
    // drop of several folders takes the first only.
    const QString file = m_dir.filePath(QStringLiteral("root1/file.jpg"));
    QFile(file).open(QIODevice::WriteOnly);
    // A new panel starts with the stored roots. The 21 rows would fill it to the limit, and the
    // drops below would be turned away for that reason instead of their own.
    for (const QString &root : storedRoots())
        tablefolderpath::deleteFolderPath(root);
    tablefolderpath::loadData();
    FolderManager fresh;
    drop(fresh, {file});
    drop(fresh, {m_dir.filePath(QStringLiteral("missing"))});
    drop(fresh, {folder(QStringLiteral("a")), folder(QStringLiteral("b"))});
    drop(fresh, {folder(QStringLiteral("a"))});
    // Of the four drops just the third adds a root, and from its two folders it takes a. The
    // fourth brings a again and changes nothing.
    EXPECT_EQ(fresh.folderPaths(), QStringList {m_dir.filePath(QStringLiteral("a"))});
    EXPECT_EQ(storedRoots(), QStringList {m_dir.filePath(QStringLiteral("a"))});
    // Stored roots come back at the next start; missing ones are forgotten.
    QDir(m_dir.filePath(QStringLiteral("a"))).removeRecursively();
    // The table now holds a, whose folder is gone, and b, which exists. The restarted panel must
    // show b and also drop the row of a.
    tablefolderpath::addFolderPath(folder(QStringLiteral("b")));
    tablefolderpath::loadData();
    FolderManager restarted;
    EXPECT_EQ(restarted.folderPaths(), QStringList {m_dir.filePath(QStringLiteral("b"))});
    EXPECT_EQ(storedRoots(), QStringList {m_dir.filePath(QStringLiteral("b"))});
}

TEST_F(FolderTreeTest, ARootShowsAtMostAHundredFoldersBelowIt)
{
    // 10 folders with 14 below each make 10 + 140 = 150, well over the limit of 100.
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 14; ++j)
            folder(QStringLiteral("big/d%1/e%2").arg(i).arg(j));
    }
    folder(QStringLiteral("big/.hidden"));
    FolderManager panel;
    drop(panel, {m_dir.filePath(QStringLiteral("big"))});
    ASSERT_EQ(treeOf(panel)->topLevelItemCount(), 1);
    // The count includes the root: 1 + 100 = 101.
    EXPECT_EQ(countItems(treeOf(panel)->topLevelItem(0)), 101);
    EXPECT_EQ(findItem(treeOf(panel), QStringLiteral(".hidden")), nullptr);
}

TEST_F(FolderTreeTest, AClickHandsOnTheFullAndTheDisplayPath)
{
    folder(QStringLiteral("data/Survey/Line4"));
    FolderManager panel;
    // Clicks are aimed at the positions of items, so the tree needs a size and has to be laid out
    // on screen first.
    panel.resize(300, 500);
    panel.show();
    // The root is Survey and not data, so the display path begins at the root's own name, while
    // the full path keeps everything above it.
    drop(panel, {m_dir.filePath(QStringLiteral("data/Survey"))});
    drop(panel, {QStringLiteral("/")});
    QSignalSpy clicked(&panel, &FolderManager::sigItemClicked);
    QSignalSpy cleared(&panel, &FolderManager::sigClearImageInfo);
    clickItem(treeOf(panel), findItem(treeOf(panel), QStringLiteral("Line4")));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), m_dir.filePath(QStringLiteral("data/Survey/Line4")));
    EXPECT_EQ(clicked.at(0).at(1).toString(), QStringLiteral("Survey/Line4"));
    EXPECT_EQ(cleared.count(), 1);

    // The root "/" shows "/", and the folders below it are "/<name>".
    QTreeWidgetItem *slash = treeOf(panel)->topLevelItem(1);
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(slash->text(0), QStringLiteral("/"));
    ASSERT_GT(slash->childCount(), 0);
    QTreeWidgetItem *first = slash->child(0);
    clickItem(treeOf(panel), first);
    ASSERT_EQ(clicked.count(), 2);
    // With a first folder named bin, both paths must be "/bin". Joining the root and the name with
    // a further separator would give "//bin".
    EXPECT_EQ(clicked.at(1).at(0).toString(), QStringLiteral("/") + first->text(0));
    EXPECT_EQ(clicked.at(1).at(1).toString(), QStringLiteral("/") + first->text(0));
    EXPECT_TRUE(QDir(clicked.at(1).at(0).toString()).exists());
}

TEST_F(FolderTreeTest, RenameRefusesASiblingsNameAndRepointsOpenImages)
{
    const TreeCopy copy(QStringLiteral("folder"), 1, QStringLiteral("160x120"));
    const QString pictures = copy.path();
    ASSERT_FALSE(pictures.isEmpty());
    folder(QStringLiteral("R/B"));
    ASSERT_TRUE(QFile::copy(pictures + QStringLiteral("/IRI_0000.jpg"), folder(QStringLiteral("R/A")) + "/IRI_1.jpg"));
    // A2 begins with the name of the folder that gets renamed, so its image shows whether paths
    // are compared by whole folder names.
    ASSERT_TRUE(QFile::copy(pictures + QStringLiteral("/IRI_0000.jpg"), folder(QStringLiteral("R/A2")) + "/IRI_2.jpg"));
    // Both images are opened before the rename, since the test is about objects that already hold
    // the old path.
    InfraredImage *inside = ImageManagement::instance()->openImage(m_dir.filePath(QStringLiteral("R/A/IRI_1.jpg")));
    InfraredImage *beside = ImageManagement::instance()->openImage(m_dir.filePath(QStringLiteral("R/A2/IRI_2.jpg")));
    ASSERT_NE(inside, nullptr);
    ASSERT_NE(beside, nullptr);

    FolderManager panel;
    panel.resize(300, 500);
    panel.show();
    drop(panel, {m_dir.filePath(QStringLiteral("R"))});
    QTreeWidget *tree = treeOf(panel);

    clickItem(tree, findItem(tree, QStringLiteral("A")));
    clickButton(panel, "RenameFolderButton");
    // B already exists beside A, so the edit is refused: the item shows A again and the folder
    // stays where it was.
    typeIntoEditor(tree, QStringLiteral("B"));
    EXPECT_NE(findItem(tree, QStringLiteral("A")), nullptr);
    EXPECT_TRUE(QDir(m_dir.filePath(QStringLiteral("R/A"))).exists());

    clickItem(tree, findItem(tree, QStringLiteral("A")));
    clickButton(panel, "RenameFolderButton");
    typeIntoEditor(tree, QStringLiteral("C"));
    EXPECT_FALSE(QDir(m_dir.filePath(QStringLiteral("R/A"))).exists());
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("R/C/IRI_1.jpg"))));
    EXPECT_EQ(inside->getFilePath(), m_dir.filePath(QStringLiteral("R/C/IRI_1.jpg")));
    // Replacing the bare prefix "R/A" by "R/C" would have turned this path into "R/C2/IRI_2.jpg".
    EXPECT_EQ(beside->getFilePath(), m_dir.filePath(QStringLiteral("R/A2/IRI_2.jpg")));
    EXPECT_NE(findItem(tree, QStringLiteral("C")), nullptr);

    // A name with a separator would move the folder elsewhere: refused.
    clickItem(tree, findItem(tree, QStringLiteral("C")));
    clickButton(panel, "RenameFolderButton");
    typeIntoEditor(tree, QStringLiteral("../D"));
    EXPECT_TRUE(QDir(m_dir.filePath(QStringLiteral("R/C"))).exists());
    // Taken from inside R, "../D" would lead to a folder D next to R, which is why that place is
    // checked.
    EXPECT_FALSE(QDir(m_dir.filePath(QStringLiteral("D"))).exists());

    // Renaming the root renames its stored row too.
    clickItem(tree, tree->topLevelItem(0));
    clickButton(panel, "RenameFolderButton");
    typeIntoEditor(tree, QStringLiteral("R2"));
    EXPECT_EQ(storedRoots(), QStringList {m_dir.filePath(QStringLiteral("R2"))});
    // The same open image follows a second rename, this time two levels above the file: R/A, then
    // R/C, then R2/C.
    EXPECT_EQ(inside->getFilePath(), m_dir.filePath(QStringLiteral("R2/C/IRI_1.jpg")));
}

TEST_F(FolderTreeTest, DeleteWithoutTheLinkKeepsTheDisk)
{
    folder(QStringLiteral("K/sub"));
    FolderManager panel;
    panel.resize(300, 500);
    panel.show();
    // With the link off, a delete takes the folder out of the panel and leaves the disk alone.
    panel.onUpdateDeleteFileLinkLocal(false);
    drop(panel, {m_dir.filePath(QStringLiteral("K"))});
    QTreeWidget *tree = treeOf(panel);
    QSignalSpy fileInfo(&panel, &FolderManager::sigClearFileInfo);

    clickItem(tree, findItem(tree, QStringLiteral("sub")));
    clickButton(panel, "DeleteFolderButton");
    EXPECT_EQ(findItem(tree, QStringLiteral("sub")), nullptr);
    EXPECT_TRUE(QDir(m_dir.filePath(QStringLiteral("K/sub"))).exists());

    clickItem(tree, tree->topLevelItem(0));
    clickButton(panel, "DeleteFolderButton");
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    // Deleting a root also removes its stored row; otherwise the folder would come back at the
    // next start.
    EXPECT_TRUE(storedRoots().isEmpty());
    EXPECT_TRUE(QDir(m_dir.filePath(QStringLiteral("K/sub"))).exists());
    // One signal for each of the two deletes, whether a sub folder or a root was removed.
    EXPECT_EQ(fileInfo.count(), 2);

    // Without a current item: the tip.
    ModalAnswer<CustomWarningBox> tip([](CustomWarningBox *box) { box->done(0); });
    clickButton(panel, "DeleteFolderButton");
    EXPECT_EQ(tip.seen, 1);
}

TEST_F(FolderTreeTest, DeleteWithTheLinkAsksNamingThePathAndSparesProtectedFolders)
{
    folder(QStringLiteral("L/sub"));
    FolderManager panel;
    panel.resize(300, 500);
    panel.show();
    panel.onUpdateDeleteFileLinkLocal(true);
    // L becomes the root at index 0 and the data folder the one at index 1. Once L is deleted the
    // data folder moves up to index 0, where the last part of the test clicks it.
    drop(panel, {m_dir.filePath(QStringLiteral("L"))});
    drop(panel, {CommonFunction::getAppDataPath()});
    QTreeWidget *tree = treeOf(panel);

    // Declined: everything stays.
    QStringList asked;
    {
        // The inner block ends this answer before the next one is set up, so the second question
        // is confirmed and not declined again.
        ModalAnswer<CustomTipsBox> no([&](CustomTipsBox *box) {
            for (QLabel *label : box->findChildren<QLabel *>())
                asked << label->text();
            box->onSelectCancel();
        });
        clickItem(tree, findItem(tree, QStringLiteral("sub")));
        clickButton(panel, "DeleteFolderButton");
    }
    // The question must contain the full path of the selected sub folder, not merely its name, so
    // the user can see what would leave the disk.
    EXPECT_TRUE(asked.contains(uiText(QStringLiteral("FOLDER_MANAGER_DELETE_PATH_TIPS"))
                                   .arg(m_dir.filePath(QStringLiteral("L/sub")))))
        << asked.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QDir(m_dir.filePath(QStringLiteral("L/sub"))).exists());

    {
        ModalAnswer<CustomTipsBox> yes([](CustomTipsBox *box) { box->onSelectConfirm(); });
        clickItem(tree, tree->topLevelItem(0));
        clickButton(panel, "DeleteFolderButton");
        EXPECT_EQ(yes.seen, 1);
    }
    // A confirmed delete of the root takes the folder with its content off the disk, and its row
    // out of the table, leaving the data folder's row.
    EXPECT_FALSE(QDir(m_dir.filePath(QStringLiteral("L"))).exists());
    EXPECT_EQ(storedRoots(), QStringList {CommonFunction::getAppDataPath()});

    // The data folder is refused with a message; nothing is asked.
    QStringList refused;
    {
        // The refusal comes in a warning box and not in the question box answered above; its label
        // texts are collected for the check below.
        ModalAnswer<CustomWarningBox> warning([&](CustomWarningBox *box) {
            for (QLabel *label : box->findChildren<QLabel *>())
                refused << label->text();
            box->done(0);
        });
        clickItem(tree, tree->topLevelItem(0));
        clickButton(panel, "DeleteFolderButton");
        EXPECT_EQ(warning.seen, 1);
    }
    EXPECT_TRUE(refused.contains(
        uiText(QStringLiteral("FOLDER_MANAGER_DELETE_REFUSED")).arg(CommonFunction::getAppDataPath())));
    EXPECT_TRUE(QDir(CommonFunction::getAppDataPath()).exists());
    EXPECT_EQ(tree->topLevelItemCount(), 1);
}

// The folder icon by edition: edition 8 gives the folders read from disk and the roots of
// the New-folder button its own picture; a sub folder made by the button keeps the standard
// one in every edition.
TEST_F(FolderTreeTest, FolderIconsByEdition)
{
    // Edition 8's picture is the standard one under a path of its own: the path tells them apart.
    const auto same = [](const QIcon &icon, const QString &resource) {
        const QImage expected = QIcon(resource).pixmap(16, 16).toImage();
        // A resource that cannot be loaded gives a null image, and two null images compare equal.
        // Without the first test, two icons that both failed to load would pass.
        return !expected.isNull() && icon.pixmap(16, 16).toImage() == expected
               && fervistatest::iconFile(icon) == resource;
    };
    const QString standard = QStringLiteral(":/image/manager/file.png");
    const QString sardel = QStringLiteral(":/image_sardel/manager/file.png");
    const struct
    {
        int edition;
        // A reference, so the two strings above must outlive the array; they are locals of the
        // same function declared before it.
        const QString &ownIcon;
    } cases[] = {{8, sardel}, {1, standard}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        // Set before the panel is built and filled, as the icons are chosen then. The panel is
        // declared later in the same pass and is therefore destroyed while the edition still
        // holds.
        EditionScope edition(c.edition);
        // Roots stored in the previous pass would come back in the new panel and upset the counts
        // of top-level items.
        for (const QString &path : storedRoots())
            tablefolderpath::deleteFolderPath(path);
        tablefolderpath::loadData();
        const QString root = folder(QStringLiteral("edition%1/site/line").arg(c.edition));
        FolderManager panel;
        panel.resize(300, 500);
        panel.show();
        drop(panel, {m_dir.filePath(QStringLiteral("edition%1").arg(c.edition))});
        QTreeWidget *tree = treeOf(panel);
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        // site and line lie one and two levels below the dropped root, so the icon is checked at
        // both depths and then on the root.
        for (const char *name : {"site", "line"}) {
            QTreeWidgetItem *item = findItem(tree, QString::fromLatin1(name));
            ASSERT_NE(item, nullptr) << name;
            EXPECT_TRUE(same(item->icon(0), c.ownIcon)) << name;
        }
        EXPECT_TRUE(same(tree->topLevelItem(0)->icon(0), c.ownIcon));

        // A root of the New-folder button, its editor left with Escape.
        clickButton(panel, "AddFolderButton");
        ASSERT_EQ(tree->topLevelItemCount(), 2);
        // Escape closes the editor and keeps the proposed name. The panel is new in this pass, so
        // this is the first editor it has opened.
        QTest::keyClick(tree->viewport()->findChild<QLineEdit *>(), Qt::Key_Escape);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            EXPECT_TRUE(same(tree->topLevelItem(i)->icon(0), c.ownIcon)) << i;

        // A sub folder of the New-sub-folder button.
        QTreeWidgetItem *line = findItem(tree, QStringLiteral("line"));
        clickItem(tree, line);
        // The button puts the new folder below the current item, so the count of line's children
        // means something only if the click selected line.
        ASSERT_EQ(tree->currentItem(), line);
        clickButton(panel, "AddSubFolderButton");
        ASSERT_EQ(line->childCount(), 1);
        EXPECT_TRUE(same(line->child(0)->icon(0), standard));
        QDir(root).removeRecursively();
        // The button creates its root in the application's data folder, outside the temporary
        // directory, so nothing else here would remove it before the next pass.
        QDir(CommonFunction::getAppDataPath() + QStringLiteral("/folder")).removeRecursively();
    }
}

TEST_F(FolderTreeTest, NewFolderTakesTheNextFreeName)
{
    FolderManager panel;
    panel.resize(300, 500);
    panel.show();
    const QString parent = CommonFunction::getAppDataPath() + QStringLiteral("/folder/");
    const QString name = uiText(QStringLiteral("FILE_MANAGER_NEW_FOLDER"));
    // The first press creates a folder with the default name, and Escape keeps it. The second
    // finds that name taken and proposes "(1)", which typing then renames to Plant A. That leaves
    // two folders and none ending in "(1)".
    clickButton(panel, "AddFolderButton");
    QTest::keyClick(treeOf(panel)->viewport()->findChild<QLineEdit *>(), Qt::Key_Escape);
    clickButton(panel, "AddFolderButton");
    typeIntoEditor(treeOf(panel), QStringLiteral("Plant A"));
    EXPECT_TRUE(QDir(parent + name).exists());
    EXPECT_FALSE(QDir(parent + name + QStringLiteral("(1)")).exists());
    EXPECT_TRUE(QDir(parent + QStringLiteral("Plant A")).exists());
    QStringList roots = storedRoots();
    // Both lists are sorted because the test is about which roots are stored, not about the order
    // of their rows.
    std::sort(roots.begin(), roots.end());
    QStringList expected {parent + QStringLiteral("Plant A"), parent + name};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(roots, expected);
    QDir(parent).removeRecursively();
}

TEST_F(FolderTreeTest, CameraImportWithoutCurrentFolderAddsTheDatedFolderAsRoot)
{
    CameraPeers camera;
    ASSERT_TRUE(camera.start());
    FolderManager panel;
    panel.resize(300, 500);
    panel.show();
    QStringList message;
    // Two dialogs open one after the other inside the single call below. Both answers have to be
    // in place before it, as the call returns after the import dialog has been closed.
    ModalAnswer<SelectConnectType> address([](SelectConnectType *dialog) {
        clickButton(dialog, "btnSCTTypeLAN");
        auto *edit = child<QLineEdit>(dialog, "editSCTTypeLAN");
        // The field may already hold an address; selecting it all makes the typed loopback address
        // replace it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("127.0.0.1"));
        clickButton(dialog, "btnSCTConfirm");
    });
    ModalAnswer<FtpImportDlg> import([&message](FtpImportDlg *dialog) {
        // The order matters: refreshing fills the table, selecting ticks the rows that are there,
        // and the download takes the ticked ones.
        clickButton(dialog, "btnRefresh");
        clickButton(dialog, "btnAllSelect");
        WarningCatcher finished;
        clickButton(dialog, "btnDownLoad");
        // The texts are copied out because the catcher goes away at the end of this function,
        // while the check comes after the whole import.
        message = finished.texts;
        clickButton(dialog, "btnClose");
    });
    panel.onSpaceInputButtonClicked();
    EXPECT_EQ(address.seen, 1);
    EXPECT_EQ(import.seen, 1);
    // The two numbers are the files chosen and the files that arrived, here 4 of 4, which agrees
    // with the count on disk below.
    EXPECT_TRUE(message.contains(uiText(QStringLiteral("FILE_MANAGER_DOWNLOAD_FINISHED")).arg(4).arg(4)))
        << message.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(panel.folderPaths().size(), 1);
    const QString root = panel.folderPaths().first();
    // With no folder selected the import makes its own below the data folder. The panel must show
    // that folder as a root and store it as well.
    EXPECT_EQ(QFileInfo(root).path(), CommonFunction::getAppDataPath() + QStringLiteral("/folder"));
    EXPECT_EQ(QDir(root).entryList(QDir::Files).size(), 4);
    EXPECT_EQ(storedRoots(), QStringList {root});
    QDir(root).removeRecursively();
}

} // namespace
