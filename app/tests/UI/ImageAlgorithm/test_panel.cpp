// The image folder panel: its limits, folders and lists, the search and the two
// list modes, on radiometric JPEGs written by the project's writer, with real
// clicks and key presses on the offscreen platform.

#include "editionscope.h"
#include "algorithmtestsupport.h"

#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/Common/customcombobox.h"
#include "UI/ImageAlgorithm/imagemanagewidget.h"
#include "UI/Common/mydragfilewidget.h"
#include "resourcemeter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <memory>

namespace {

QString text(const char *id)
{
    return Translator::getText(id);
}

// Edition 8 takes the search button's picture from its own folder.
TEST(PanelEditions, SearchButtonPicture)
{
    for (int edition : {1, 8, 19}) {
        SCOPED_TRACE(edition);
        EditionScope scope(edition);
        ImageManageWidget panel;
        const QString picture = edition == 8 ? QStringLiteral(":/image_sardel/manager/bot_search_n.png")
                                             : QStringLiteral(":/image/manager/bot_search_n.png");
        auto *search = panel.findChild<QPushButton *>(QStringLiteral("btnSearch"));
        ASSERT_TRUE(search);
        EXPECT_TRUE(search->styleSheet().contains(picture)) << search->styleSheet().toStdString();
        EXPECT_FALSE(QPixmap(picture).isNull());
    }
}

class PanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        panel = std::make_unique<ImageManageWidget>();
        panel->resize(300, 600);
        panel->show();
        finished = std::make_unique<QSignalSpy>(panel.get(), &ImageManageWidget::sigUpdateFileThreadFinished);
    }

    void TearDown() override
    {
        finished.reset();
        panel.reset();
        ImageManagement::instance()->removeImagesUnderPath(m_dir.path());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new folder below the test's folder.
    QDir folder(const QString &name)
    {
        QDir dir(m_dir.path());
        dir.mkpath(name);
        dir.cd(name);
        return dir;
    }

    void import(const QStringList &paths)
    {
        panel->importFiles(paths);
        ASSERT_TRUE(waitForListing(panel.get()));
    }

    CustomComboBox *combo() const { return child<CustomComboBox>(panel.get(), "cbFolderName"); }
    MyDragFileWidget *list() const { return child<MyDragFileWidget>(panel.get(), "fileListWidget"); }
    QLineEdit *search() const { return child<QLineEdit>(panel.get(), "lineEditSearch"); }

    QStringList comboEntries() const
    {
        QStringList entries;
        for (int i = 0; i < combo()->count(); ++i)
            entries.append(combo()->itemText(i));
        return entries;
    }

    QStringList listedPaths() const
    {
        QStringList paths;
        for (int i = 0; i < list()->count(); ++i)
            paths.append(list()->item(i)->data(MyDragFileWidget::PathRole).toString());
        return paths;
    }

    // Rows whose cell lies in the list's viewport, and rows whose entry holds a thumbnail.
    QList<int> rowsOnScreen() const
    {
        QList<int> rows;
        for (int row = 0; row < list()->count(); ++row) {
            if (list()->visualItemRect(list()->item(row)).intersects(list()->viewport()->rect()))
                rows.append(row);
        }
        return rows;
    }

    QList<int> rowsWithThumbnails() const
    {
        QList<int> rows;
        for (int row = 0; row < list()->count(); ++row) {
            if (!list()->item(row)->data(257).value<QPixmap>().isNull())
                rows.append(row);
        }
        return rows;
    }

    // One notch of the mouse wheel towards the end of the list, over its middle.
    void wheelDown()
    {
        QWidget *view = list()->viewport();
        const QPoint at = view->rect().center();
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &wheel);
        QCoreApplication::processEvents();
    }

    void click(const char *name)
    {
        QTest::mouseClick(child<QPushButton>(panel.get(), name), Qt::LeftButton);
        ASSERT_TRUE(waitForListing(panel.get()));
    }

    void searchFor(const QString &textToFind)
    {
        QTest::keyClick(search(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(search(), Qt::Key_Delete);
        QTest::keyClicks(search(), textToFind);
        click("btnSearch");
    }

    QTemporaryDir m_dir;
    std::unique_ptr<ImageManageWidget> panel;
    std::unique_ptr<QSignalSpy> finished;
};

TEST_F(PanelTest, AnImportOfAtMostAHundredFiles)
{
    const QDir dir = folder(QStringLiteral("hundred"));
    const QStringList paths = writePictures(dir, numberedNames(QStringLiteral("p"), 101));
    ASSERT_EQ(paths.size(), 101);
    {
        WarningWatcher warnings;
        panel->importFiles(paths);
        EXPECT_EQ(warnings.texts, QStringList {text("IMAGE_ALGORITHM_FILE_INPUT_ERROR1")});
    }
    EXPECT_FALSE(isLoading(panel.get()));
    EXPECT_EQ(combo()->count(), 0);
    EXPECT_EQ(list()->count(), 0);

    WarningWatcher warnings;
    import(paths.mid(0, 100));
    EXPECT_TRUE(warnings.texts.isEmpty());
    EXPECT_EQ(listedPaths(), paths.mid(0, 100));
    EXPECT_EQ(comboEntries(), QStringList {dir.absolutePath()});
    EXPECT_EQ(combo()->toolTip(), dir.absolutePath());
}

TEST_F(PanelTest, AFolderFillsUpToSixHundredFilesThenRefusesImports)
{
    const QDir dir = folder(QStringLiteral("full"));
    const QStringList paths = writePictures(dir, numberedNames(QStringLiteral("p"), 606), 8, 6);
    ASSERT_EQ(paths.size(), 606);
    for (int start = 0; start < 599; start += 100)
        import(paths.mid(start, qMin(100, 599 - start)));
    ASSERT_EQ(list()->count(), 599);

    // Five new files, room for one: the first of them.
    import(paths.mid(599, 5));
    EXPECT_EQ(listedPaths(), paths.mid(0, 600));

    QTest::keyClicks(search(), QStringLiteral("p0"));
    WarningWatcher warnings;
    const int listings = finished->count();
    panel->importFiles(paths.mid(605, 1));
    EXPECT_EQ(warnings.texts, QStringList {text("IMAGE_ALGORITHM_FILE_INPUT_ERROR2")});
    EXPECT_FALSE(isLoading(panel.get()));
    EXPECT_EQ(finished->count(), listings);
    EXPECT_EQ(list()->count(), 600);
    EXPECT_EQ(search()->text(), QStringLiteral("p0")) << "a refused import keeps the search text";
}

TEST_F(PanelTest, ImportsMergeIntoTheFolderWithoutDuplicates)
{
    const QDir dir = folder(QStringLiteral("merge"));
    const QStringList p = writePictures(dir, {"a.jpg", "b.jpg", "c.jpg"});
    ASSERT_EQ(p.size(), 3);
    import({p[0], p[1]});
    QTest::keyClicks(search(), QStringLiteral("zz"));
    import({p[1], p[2], p[0]});
    EXPECT_EQ(listedPaths(), (QStringList {p[0], p[1], p[2]}));
    EXPECT_EQ(comboEntries(), QStringList {dir.absolutePath()});
    EXPECT_TRUE(search()->text().isEmpty()) << "an import clears the search";
}

TEST_F(PanelTest, ImportingIntoAListedFolderSelectsItWithOneListing)
{
    const QStringList a = writePictures(folder(QStringLiteral("a")), {"a1.jpg", "a2.jpg"});
    const QStringList b = writePictures(folder(QStringLiteral("b")), {"b1.jpg"});
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    import(a.mid(0, 1));
    import(b);
    ASSERT_EQ(combo()->currentText(), folder(QStringLiteral("b")).absolutePath());

    const int listings = finished->count();
    import(a.mid(1, 1));
    EXPECT_EQ(finished->count(), listings + 1);
    EXPECT_EQ(combo()->currentText(), folder(QStringLiteral("a")).absolutePath());
    EXPECT_EQ(combo()->toolTip(), folder(QStringLiteral("a")).absolutePath());
    EXPECT_EQ(listedPaths(), a);

    // Choosing the other folder in the box lists it.
    combo()->setCurrentIndex(1);
    ASSERT_TRUE(waitForListing(panel.get()));
    EXPECT_EQ(listedPaths(), b);
    EXPECT_EQ(combo()->toolTip(), folder(QStringLiteral("b")).absolutePath());
}

TEST_F(PanelTest, AnEleventhFolderDropsTheOldestEvenWhenNothingLoads)
{
    QStringList folders;
    for (int i = 0; i < 11; ++i) {
        const QDir dir = folder(QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0')));
        ASSERT_EQ(writePictures(dir, {"x.jpg"}).size(), 1);
        folders.append(dir.absolutePath());
    }
    for (int i = 0; i < 10; ++i)
        import({folders[i] + "/x.jpg"});
    ASSERT_EQ(comboEntries(), folders.mid(0, 10));

    import({folders[10] + "/x.jpg"});
    EXPECT_EQ(comboEntries(), folders.mid(1, 10));
    EXPECT_EQ(combo()->currentText(), folders[10]);

    // Again into a listed folder: nothing dropped.
    import({folders[5] + "/x.jpg"});
    EXPECT_EQ(comboEntries(), folders.mid(1, 10));
    EXPECT_EQ(combo()->currentText(), folders[5]);

    // A new folder whose file does not load: the oldest is gone all the same,
    // the shown folder is listed again and the warning says why.
    const QDir bad = folder(QStringLiteral("bad"));
    QFile broken(bad.filePath(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    WarningWatcher warnings;
    import({broken.fileName()});
    EXPECT_EQ(warnings.texts, QStringList {text("IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR")});
    EXPECT_EQ(comboEntries(), folders.mid(2, 9));
    EXPECT_EQ(listedPaths(), QStringList {folders[5] + "/x.jpg"});

    // The dropped folder's files are new again when imported once more.
    import({folders[1] + "/x.jpg"});
    EXPECT_EQ(comboEntries(), folders.mid(2, 9) + QStringList {folders[1]});
}

TEST_F(PanelTest, UnreadableFilesAreLeftOutOfTheListAndTheFolder)
{
    const QDir dir = folder(QStringLiteral("mixed"));
    const QStringList good = writePictures(dir, {"good1.jpg", "good2.jpg"});
    ASSERT_EQ(good.size(), 2);
    const QString bad = dir.filePath(QStringLiteral("bad.jpg"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, '\xff'));
    file.close();

    WarningWatcher warnings;
    import({good[0], bad});
    EXPECT_EQ(listedPaths(), QStringList {good[0]});
    // The folder no longer knows the bad file: the next import lists what it knows.
    import({good[1]});
    EXPECT_EQ(listedPaths(), good);
    EXPECT_TRUE(warnings.texts.isEmpty());

    // The bad file again into its folder: the folder's own files still load, so
    // the import succeeds without it and without a warning.
    import({bad});
    EXPECT_TRUE(warnings.texts.isEmpty());
    EXPECT_EQ(listedPaths(), good);
    EXPECT_EQ(comboEntries(), QStringList {dir.absolutePath()});

    // Nothing of an import into a new folder loads: the shown folder is listed
    // again, the warning is shown and the new folder is not kept.
    const QDir other = folder(QStringLiteral("unreadable"));
    const QString alsoBad = other.filePath(QStringLiteral("bad.jpg"));
    ASSERT_TRUE(QFile::copy(bad, alsoBad));
    import({alsoBad});
    EXPECT_EQ(warnings.texts, QStringList {text("IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR")});
    EXPECT_EQ(listedPaths(), good);
    EXPECT_EQ(comboEntries(), QStringList {dir.absolutePath()});
    EXPECT_EQ(combo()->currentText(), dir.absolutePath());
}

TEST_F(PanelTest, APictureOpenElsewhereStaysOpenAndGetsNoEntry)
{
    const QStringList p = writePictures(folder(QStringLiteral("open")), {"open.jpg", "free.jpg"});
    ASSERT_EQ(p.size(), 2);
    InfraredImage *image = ImageManagement::instance()->openImage(p[0]);
    ASSERT_TRUE(image->openPicture());
    const QImage before = image->getInfraredImage();

    import(p);
    EXPECT_EQ(listedPaths(), QStringList {p[1]});
    EXPECT_TRUE(image->isOpened());
    EXPECT_EQ(image->getInfraredImage(), before);
    EXPECT_FALSE(ImageManagement::instance()->openImage(p[1])->isOpened())
        << "the panel closes what it opened";
    image->closePicture();
}

TEST_F(PanelTest, EntriesCarryPathThumbnailAndPicture)
{
    const QString path = writePictures(folder(QStringLiteral("roles")), {"hot spot.jpg"}).value(0);
    ASSERT_FALSE(path.isEmpty());
    import({path});
    ASSERT_EQ(list()->count(), 1);
    const QListWidgetItem *item = list()->item(0);
    EXPECT_EQ(item->text(), QStringLiteral("hot spot.jpg"));
    EXPECT_EQ(item->toolTip(), path);
    EXPECT_EQ(item->sizeHint(), QSize(120, 110));
    EXPECT_EQ(item->data(256).toString(), path);
    const QPixmap thumbnail = item->data(257).value<QPixmap>();
    // The entry keeps no picture of its own: a drag reads it from the file.
    EXPECT_TRUE(item->data(258).value<QPixmap>().isNull());
    const QPixmap picture = list()->pictureOf(item);
    // 32 x 24 scaled into 118 x 90, keeping the aspect ratio.
    EXPECT_EQ(thumbnail.size(), QSize(118, 88));
    EXPECT_EQ(picture.size(), QSize(32, 24));

    // The picture is the image model's false-colour picture of the file.
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    ASSERT_TRUE(image->openPicture());
    const QImage expected = image->getInfraredImage().convertToFormat(QImage::Format_RGB32);
    image->closePicture();
    EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_RGB32), expected);
    // The hot spot in the middle is drawn brighter than the cold left edge.
    const QColor centre = expected.pixelColor(16, 12);
    const QColor edge = expected.pixelColor(0, 12);
    EXPECT_GT(centre.lightness(), edge.lightness());
}

// A folder of 600 pictures holds thumbnails of the cells on screen only, and no pictures:
// 600 pictures of 256 x 192 kept as pictures, and all of them read before the list is built,
// take more than 230 MB. The bound leaves room for the sanitizer's quarantine of freed
// pictures. Cells that the wheel scrolls into view get their thumbnails; those it scrolls out
// drop theirs.
TEST_F(PanelTest, OnlyTheCellsOnScreenHoldThumbnails)
{
    const QDir dir = folder(QStringLiteral("six hundred"));
    const QStringList paths = writePictures(dir, numberedNames(QStringLiteral("p"), 600), 256, 192);
    ASSERT_EQ(paths.size(), 600);
    const qint64 growth = resourcemeter::peakGrowth([&] {
        for (int start = 0; start < 600; start += 100)
            import(paths.mid(start, 100));
    });
    ASSERT_EQ(list()->count(), 600);
    const auto settled = [this] { return rowsWithThumbnails() == rowsOnScreen(); };
    ASSERT_TRUE(QTest::qWaitFor(settled, fervistatest::kLongHangMs)) << rowsWithThumbnails().size() << " thumbnails";
    const QList<int> top = rowsOnScreen();
    ASSERT_FALSE(top.isEmpty());
    EXPECT_EQ(top.first(), 0);
    EXPECT_LT(top.size(), 30) << "a 300 x 600 panel shows two columns of a few rows";
    for (int row : top) {
        EXPECT_EQ(list()->item(row)->data(257).value<QPixmap>().size(), QSize(118, 88)) << row;
        EXPECT_TRUE(list()->item(row)->data(258).value<QPixmap>().isNull()) << row;
    }

    QScrollBar *bar = list()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    for (int turn = 0; turn < 1000 && bar->value() < bar->maximum(); ++turn)
        wheelDown();
    ASSERT_EQ(bar->value(), bar->maximum());
    ASSERT_TRUE(QTest::qWaitFor(settled, fervistatest::kLongHangMs)) << rowsWithThumbnails().size() << " thumbnails";
    const QList<int> bottom = rowsOnScreen();
    ASSERT_FALSE(bottom.isEmpty());
    EXPECT_EQ(bottom.last(), 599);
    for (int row : bottom)
        EXPECT_EQ(list()->item(row)->data(257).value<QPixmap>().size(), QSize(118, 88)) << row;
    EXPECT_TRUE(list()->item(0)->data(257).value<QPixmap>().isNull());
    EXPECT_TRUE(list()->item(0)->icon().isNull());

    // The picture a drag carries is still the whole one.
    EXPECT_EQ(list()->pictureOf(list()->item(599)).size(), QSize(256, 192));
    ASSERT_GE(growth, 0);
    RecordProperty("peak_growth_kib", int(growth / 1024));
    EXPECT_LT(growth, 180 * 1024 * 1024) << growth / 1024 / 1024 << " MiB";
}

TEST_F(PanelTest, TheSearchIsCaseSensitive)
{
    const QDir dir = folder(QStringLiteral("search"));
    const QStringList p = writePictures(dir, {"Hot_a.jpg", "hot_b.jpg", "cold.jpg"});
    ASSERT_EQ(p.size(), 3);
    import(p);

    searchFor(QStringLiteral("Hot"));
    EXPECT_EQ(listedPaths(), QStringList {p[0]});
    const int listings = finished->count();
    searchFor(QStringLiteral("HOT"));
    EXPECT_EQ(list()->count(), 0);
    EXPECT_EQ(finished->count(), listings) << "a search that matches nothing reads nothing";
    searchFor(QStringLiteral("hot"));
    EXPECT_EQ(listedPaths(), QStringList {p[1]});
    searchFor(QString());
    EXPECT_EQ(listedPaths(), p);

    // A view change lists the whole folder whatever the search field holds.
    searchFor(QStringLiteral("cold"));
    ASSERT_EQ(list()->count(), 1);
    click("btnList");
    EXPECT_EQ(listedPaths(), p);
    EXPECT_EQ(search()->text(), QStringLiteral("cold"));
}

TEST_F(PanelTest, ListModeShowsSmallEntriesAndTheThumbnailModeLargeOnes)
{
    const QStringList p = writePictures(folder(QStringLiteral("modes")), {"m1.jpg", "m2.jpg"});
    ASSERT_EQ(p.size(), 2);
    import(p);
    ASSERT_EQ(list()->viewMode(), QListView::IconMode);
    EXPECT_TRUE(child<QPushButton>(panel.get(), "btnThumbnail")->isChecked());

    const struct
    {
        const char *button;
        QListView::ViewMode mode;
        QSize icon;
        int spacing;
        QSize entry;
        QSize thumbnail;
    } cases[] = {
        {"btnList", QListView::ListMode, QSize(20, 20), 0, QSize(20, 20), QSize(20, 15)},
        {"btnThumbnail", QListView::IconMode, QSize(120, 110), 6, QSize(120, 110), QSize(118, 88)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        click(c.button);
        EXPECT_EQ(list()->viewMode(), c.mode);
        EXPECT_EQ(list()->iconSize(), c.icon);
        EXPECT_EQ(list()->spacing(), c.spacing);
        EXPECT_EQ(listedPaths(), p);
        for (int i = 0; i < list()->count(); ++i) {
            EXPECT_EQ(list()->item(i)->sizeHint(), c.entry);
            EXPECT_EQ(list()->item(i)->data(257).value<QPixmap>().size(), c.thumbnail);
        }
        // The mode already shown: nothing happens.
        const int listings = finished->count();
        click(c.button);
        EXPECT_EQ(finished->count(), listings);
    }
}

TEST_F(PanelTest, AListingStartedMeanwhileReplacesTheRunningOne)
{
    const QStringList a = writePictures(folder(QStringLiteral("first")), {"a1.jpg", "a2.jpg"});
    const QStringList b =
        writePictures(folder(QStringLiteral("second")), numberedNames(QStringLiteral("b"), 20));
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    import(a);
    // Behind the modal busy box no user can do this; a caller can.
    panel->importFiles(b);
    QTest::mouseClick(child<QPushButton>(panel.get(), "btnList"), Qt::LeftButton);
    ASSERT_TRUE(waitForListing(panel.get()));
    EXPECT_EQ(listedPaths(), a);
    EXPECT_EQ(comboEntries(), QStringList {folder(QStringLiteral("first")).absolutePath()});
    EXPECT_TRUE(panel->findChildren<CustomLoadBox *>().size() <= 1);
}

TEST_F(PanelTest, APanelDestroyedWhileListingLeavesNoPictureOpen)
{
    const QStringList p =
        writePictures(folder(QStringLiteral("gone")), numberedNames(QStringLiteral("g"), 40), 64, 48);
    ASSERT_EQ(p.size(), 40);
    panel->importFiles(p);
    ASSERT_TRUE(isLoading(panel.get()));
    finished.reset();
    panel.reset();
    QCoreApplication::sendPostedEvents();
    for (const QString &path : p)
        EXPECT_FALSE(ImageManagement::instance()->openImage(path)->isOpened()) << path.toStdString();
}

TEST_F(PanelTest, TheHideButtonAsksThePageToCollapseThePanel)
{
    QSignalSpy hide(panel.get(), &ImageManageWidget::sigWidgetHide);
    QTest::mouseClick(child<QPushButton>(panel.get(), "btnLeftHide"), Qt::LeftButton);
    EXPECT_EQ(hide.count(), 1);
    EXPECT_EQ(child<QLabel>(panel.get(), "lbTitleImageManager")->text(),
              text("IMAGE_ALGORITHM_RECENT_FILE_INPUT"));
    EXPECT_EQ(child<QPushButton>(panel.get(), "btnThumbnail")->toolTip(), text("FILE_MANAGER_SHOW_THUMB"));
    EXPECT_EQ(child<QPushButton>(panel.get(), "btnList")->toolTip(), text("FILE_MANAGER_SHOW_LIST"));
}

} // namespace
