// The grid of six: opening one and eight pictures, only the selected cell
// holding image data, saving and reloading as the selection moves (also to a
// picture whose file is gone), closing, a double click and the return with
// the same and with another picture; a failed save never loses changes.
#include "pagetestsupport.h"

#include "UI/Common/customwarningbox.h"

#include <QColor>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>

// Gives the tests three ways to look past the grid's own answers: at the images that hold data, at
// what a file really stores, and at the pixels on the screen.
class GridTest : public PageFixture
{
protected:
    // Opens straight on the grid, not through the page. Tests that read colours from the screen
    // call the page's slot instead. A failed assertion leaves only this helper, and the calling
    // test runs on.
    void openBatch(const QStringList &uids)
    {
        grid()->openImages(uids);
        ASSERT_TRUE(waitIdle());
    }

    // Uids whose images hold their data.
    QStringList openUids(const QStringList &uids) const
    {
        // Keeps the order of the uids passed in, so callers can compare the result directly with
        // an expected list.
        QStringList out;
        for (const QString &uid : uids)
            if (imageOf(uid)->isOpened())
                out << uid;
        return out;
    }

    // The importance level stored in the picture's file, read by a new image.
    int storedImportance(const QString &uid)
    {
        // The registered image may hold a change that is not saved yet, so a separate object reads
        // the file. A file that cannot be opened gives -1, which differs from the levels 0 and 5
        // the tests expect.
        InfraredImage fresh;
        fresh.setFilePath(imageOf(uid)->getFilePath());
        if (!fresh.openPicture())
            return -1;
        const int level = fresh.getImageParam().display_param.important_level;
        fresh.closePicture();
        return level;
    }

    // The colour the cell's frame border shows on the screen, read back from
    // the window (a fresh rendering of the frame would not show what was painted).
    static QColor borderOf(ImageAnalyseWidget *cell)
    {
        // Without the frame an invalid colour comes back, which equals none of the expected ones,
        // so the comparison fails instead of crashing.
        auto *frame = cell->findChild<QFrame *>(QStringLiteral("ImageAnalyseFrame"));
        if (!frame)
            return {};
        // Lets pending repaints run first; otherwise the grab could still show the border from
        // before the selection moved.
        QCoreApplication::processEvents();
        // Takes the leftmost pixel at half height, so a frame 200 high is read at (0, 100), clear
        // of the corners. The point is mapped to the window because grabWindow counts from the
        // window's origin.
        const QPoint at = frame->mapTo(frame->window(), QPoint(0, frame->height() / 2));
        const QImage shot = frame->screen()->grabWindow(frame->window()->winId(), at.x(), at.y(), 1, 1).toImage();
        return shot.isNull() ? QColor() : shot.pixelColor(0, 0);
    }
};

TEST_F(GridTest, OpensOneOrAtMostSixPictures)
{
    const QStringList uids = registerPictures(8);
    struct Case
    {
        int count;
        int shown;
    };
    // The second case passes eight uids and expects the first six, in their order. The first
    // leaves five cells empty.
    for (const Case c : {Case{1, 1}, Case{8, 6}}) {
        SCOPED_TRACE(testing::Message() << c.count << " uids");
        openBatch(uids.mid(0, c.count));
        EXPECT_EQ(grid()->uidList(), uids.mid(0, c.shown));
        EXPECT_EQ(grid()->selectedUid(), uids[0]);
        EXPECT_EQ(openUids(uids), QStringList{uids[0]}) << "only the selected cell holds image data";
        for (int i = 0; i < ImageAnalyseView::CellCount; ++i) {
            ImageAnalyseWidget *cell = grid()->cell(i);
            // A cell beyond the pictures shown is looked up with an empty uid, which must find no
            // cell even though empty cells exist.
            EXPECT_EQ(grid()->cellOf(i < c.shown ? uids[i] : QString()), i < c.shown ? cell : nullptr);
            EXPECT_EQ(cell->isActive(), i < c.shown) << "cell " << i;
            if (i < c.shown) {
                EXPECT_EQ(cell->getImageUid(), uids[i]);
            }
        }
        // Empties the grid, so that the next case does not start with pictures left over from this
        // one.
        ASSERT_TRUE(grid()->closeAll());
        EXPECT_TRUE(openUids(uids).isEmpty());
    }
}

// A batch larger than the grid opens its first six and says so, with the numbers; a batch
// the grid holds says nothing.
TEST_F(GridTest, ABatchLargerThanTheGridSaysWhatIsOpen)
{
    const QStringList uids = registerPictures(8);
    // Calls the slot by name; the result is false if no slot with this name and argument type
    // exists, hence the assertion.
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onImageBatchAnalysisWithId",
                                          Q_ARG(QStringList, uids.mid(0, 6))));
    ASSERT_TRUE(waitIdle());
    // Shows that the box found after the larger batch was raised by that batch.
    EXPECT_EQ(page->batchLimitBox(), nullptr);
    ASSERT_TRUE(grid()->closeAll());

    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onImageBatchAnalysisWithId", Q_ARG(QStringList, uids)));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(grid()->uidList(), uids.mid(0, 6));
    ASSERT_NE(page->batchLimitBox(), nullptr);
    const QString text = page->batchLimitBox()->findChild<QLabel *>(QStringLiteral("labelCWBText"))->text();
    EXPECT_EQ(text, QStringLiteral("Batch analysis shows 6 pictures at a time: the first 6 of the 8 selected are "
                                   "open, the others are not."));
}

TEST_F(GridTest, MovingTheSelectionSavesAndReloads)
{
    const QStringList uids = registerPictures(3);
    // Through the page, so that the grid is on the screen.
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onImageBatchAnalysisWithId", Q_ARG(QStringList, uids)));
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(grid()->isVisible());
    ImageAnalyseWidget *a = grid()->cell(0);
    ImageAnalyseWidget *b = grid()->cell(1);
    // Raises the importance level from 0 to 5 in memory only; the file keeps 0 until something
    // saves the picture.
    a->toggleFavourite();
    ASSERT_EQ(storedImportance(uids[0]), 0);

    // Created after the batch has loaded, so A's opening is not counted and the one signal
    // expected below is B's.
    QSignalSpy opened(grid(), &ImageAnalyseView::sglImageOpenSuccess);
    click(b);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(grid()->selectedUid(), uids[1]);
    EXPECT_EQ(storedImportance(uids[0]), 5) << "the change was saved before A let go";
    EXPECT_FALSE(a->isModified());
    EXPECT_EQ(openUids(uids), QStringList{uids[1]});
    EXPECT_EQ(opened.count(), 1) << "B reported its load through the grid";
    EXPECT_EQ(borderOf(b), QColor(0, 118, 255)) << "the selected cell has the blue border";
    EXPECT_EQ(borderOf(a), QColor(153, 153, 153)) << "the others the grey one";

    // A's reports no longer reach the page; B's do.
    QSignalSpy info(grid(), &ImageAnalyseView::sglUpdateImageInfo);
    // Emitting the cell's signal by hand tests the forwarding alone, without a real change in the
    // picture. B's report, which does arrive, proves that the spy works and that A's zero means
    // something.
    emit a->sglUpdateImageInfo(QStringLiteral("a"));
    EXPECT_EQ(info.count(), 0);
    emit b->sglUpdateImageInfo(QStringLiteral("b"));
    EXPECT_EQ(info.count(), 1);

    // A click on the selected cell changes nothing.
    opened.clear();
    click(b);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(opened.count(), 0);
    EXPECT_EQ(grid()->selectedUid(), uids[1]);
}

TEST_F(GridTest, MovingToAPictureWhoseFileIsGoneLetsBothCellsGo)
{
    const QStringList uids = registerPictures(2);
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onImageBatchAnalysisWithId", Q_ARG(QStringList, uids)));
    ASSERT_TRUE(waitIdle());
    ImageAnalyseWidget *a = grid()->cell(0);
    ImageAnalyseWidget *b = grid()->cell(1);
    a->toggleFavourite();
    // The order matters: A already has an unsaved change and its file is intact, so saving A
    // succeeds and only the loading of B fails.
    ASSERT_TRUE(QFile::remove(imageOf(uids[1])->getFilePath()));

    // Forgets earlier messages, so the text found below must come from this click.
    closer->shown.clear();
    click(b);
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(closer->sawText("IMAGE_CANNOT_FIND_FILE"));
    EXPECT_EQ(storedImportance(uids[0]), 5) << "A was saved before it let go";
    // The selection does not fall back to A, which had already let its data go when B failed to
    // load.
    EXPECT_TRUE(grid()->selectedUid().isEmpty());
    EXPECT_EQ(grid()->uidList(), QStringList{uids[0]}) << "B left the grid";
    EXPECT_TRUE(openUids(uids).isEmpty());
    EXPECT_FALSE(b->isActive());
    EXPECT_EQ(borderOf(a), QColor(153, 153, 153));
    QSignalSpy info(grid(), &ImageAnalyseView::sglUpdateImageInfo);
    emit a->sglUpdateImageInfo(QStringLiteral("a"));
    emit b->sglUpdateImageInfo(QStringLiteral("b"));
    EXPECT_EQ(info.count(), 0) << "neither cell reports to the page any more";
}

TEST_F(GridTest, AFailedSaveKeepsTheSelectionAndTheChanges)
{
    const QStringList uids = registerPictures(2);
    openBatch(uids);
    ImageAnalyseWidget *a = grid()->cell(0);
    a->toggleFavourite();
    // With its file gone A cannot be saved, so the change exists only in memory and would be lost
    // if the cell let go.
    ASSERT_TRUE(QFile::remove(imageOf(uids[0])->getFilePath()));

    struct Attempt
    {
        const char *name;
        std::function<void()> run;
    };
    QSignalSpy handedOver(grid(), &ImageAnalyseView::sglImageDblClicked);
    // The attempts build on each other: the double click finds A still selected and modified only
    // because the failed move left it so.
    const Attempt attempts[] = {
        {"moving the selection", [&] { click(grid()->cell(1)); }},
        {"a double click", [&] { doubleClick(a); }},
    };
    for (const Attempt &attempt : attempts) {
        SCOPED_TRACE(attempt.name);
        closer->shown.clear();
        attempt.run();
        ASSERT_TRUE(waitIdle());
        EXPECT_TRUE(closer->sawText("IMAGE_CANNOT_FIND_SAVE_FILE"));
        EXPECT_EQ(grid()->selectedUid(), uids[0]);
        EXPECT_TRUE(a->isModified());
        EXPECT_EQ(openUids(uids), QStringList{uids[0]});
        EXPECT_EQ(imageOf(uids[0])->getImageParam().display_param.important_level, 5);
    }
    // Counted over both attempts: the double click must not pass on a picture whose changes could
    // not be saved.
    EXPECT_EQ(handedOver.count(), 0);
    EXPECT_FALSE(grid()->closeAll()) << "closing the grid keeps the changed picture too";
}

TEST_F(GridTest, DoubleClickAndReturn)
{
    const QStringList uids = registerPictures(3);
    // Registered like the others but not opened in the grid, which the second return needs.
    const QString other = registerPicture(QStringLiteral("IRI_other.jpg"), hotspotOptions());
    openBatch(uids.mid(0, 2));
    QSignalSpy handedOver(grid(), &ImageAnalyseView::sglImageDblClicked);
    doubleClick(grid()->cell(0));
    ASSERT_EQ(handedOver.count(), 1);
    EXPECT_EQ(handedOver.at(0).at(0).toString(), uids[0]);
    // The whole list of the grid goes along with the uid, not just the picture that was clicked.
    EXPECT_EQ(handedOver.at(0).at(1).toStringList(), uids.mid(0, 2));
    EXPECT_TRUE(openUids(uids).isEmpty()) << "the cell let its picture go to the single view";
    // The selection outlives the image data; it marks the cell that the return fills again.
    EXPECT_EQ(grid()->selectedUid(), uids[0]);

    grid()->returnFromSingleView(uids[0]);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(openUids(uids), QStringList{uids[0]});
    EXPECT_EQ(grid()->uidList(), uids.mid(0, 2));

    // Back with a picture the grid does not hold: it takes the selected cell's place.
    doubleClick(grid()->cell(0));
    grid()->returnFromSingleView(other);
    ASSERT_TRUE(waitIdle());
    // The new picture is put in the place of the old one, not appended: the list keeps two entries
    // and the second stays where it was.
    EXPECT_EQ(grid()->uidList(), (QStringList{other, uids[1]}));
    EXPECT_EQ(grid()->selectedUid(), other);
    EXPECT_EQ(grid()->cell(0)->getImageUid(), other);
    EXPECT_TRUE(imageOf(other)->isOpened());
}

TEST_F(GridTest, ClosingTheSelectedCell)
{
    const QStringList uids = registerPictures(3);
    openBatch(uids);
    ImageAnalyseWidget *a = grid()->cell(0);
    grid()->closeSelected();
    // The two others stay in the grid, but none is selected in place of the closed one, so no
    // image holds data.
    EXPECT_EQ(grid()->uidList(), uids.mid(1));
    EXPECT_TRUE(grid()->selectedUid().isEmpty());
    EXPECT_TRUE(openUids(uids).isEmpty());
    QSignalSpy info(grid(), &ImageAnalyseView::sglUpdateImageInfo);
    emit a->sglUpdateImageInfo(QStringLiteral("a"));
    EXPECT_EQ(info.count(), 0);
    grid()->slotSavePic(); // reaches no cell
    EXPECT_TRUE(grid()->canClose());

    // The report covers every picture of the grid.
    QSignalSpy report(ImageManagement::instance(), &ImageManagement::sigImageReport);
    // The signal comes from the shared ImageManagement object, not from the grid. It must name
    // both remaining pictures although neither is selected or opened.
    grid()->slotExportReport();
    ASSERT_EQ(report.count(), 1);
    EXPECT_EQ(report.at(0).at(0).toStringList(), uids.mid(1));
}
