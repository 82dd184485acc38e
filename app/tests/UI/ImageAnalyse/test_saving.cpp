// Saving and closing: each image kind saved with its objects and read back,
// the failure paths, Save As, the close question and the close button; copy
// and paste of objects with the keyboard.
#include "imagewidgettestsupport.h"

#include "Common/Core/translator.h"
#include "Common/ImageFiles/qivrarecordfile.h"
#include "UI/Common/custommessagebox.h"
#include "UI/ImageAnalyse/analysedataexport.h"
#include "testdata/imagekindscene.h"
#include "fulldisk.h"
#include "userfolders.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <unistd.h>

namespace {
// Name -> (type, max, min, avg, points) of every object.
QMap<QString, QList<int>> summary(InfraredImage *image)
{
    // Keyed by name so that summaries taken before and after a reopen can be compared without
    // relying on ids. Two objects of the same name would collapse into one entry, the later id
    // winning.
    QMap<QString, QList<int>> out;
    for (const Analyser_T &rec : image->getAnalysers()) {
        // Four fixed numbers come first, then the points in their stored order: corners (16,12)
        // and (40,32) end the list with 16, 12, 40, 32. A changed point count or order therefore
        // makes two summaries unequal.
        QList<int> v{rec.analyser_type, rec.max_temp, rec.min_temp, rec.avg_temp};
        for (const QPoint &p : rec.point)
            v << p.x() << p.y();
        out.insert(rec.name, v);
    }
    return out;
}

// Walks the objects in ascending id order and gives the first with this name. 0 stands for "no
// such object", and the tests below rely on that to tell whether a pasted object exists.
qint64 idOf(InfraredImage *image, const QString &name)
{
    // Held in a local so that both iterators of the loop come from one and the same map.
    const QMap<qint64, Analyser_T> map = image->getAnalysers();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it.value().name == name)
            return it.key();
    return 0;
}

// Clicks the close question's button of this text.
std::function<void(QDialog *)> pressButton(const char *textId)
{
    // The handler runs later, when a dialog is up, and keeps only the pointer, so textId must
    // outlive it; the callers pass string literals. The text is translated at the time of the
    // click, so it matches the language then in use.
    return [textId](QDialog *dialog) {
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == Translator::getText(textId) && b->isVisible()) {
                // The click may close the dialog, so the handler leaves at once and touches none
                // of the remaining button pointers.
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << textId;
    };
}

// Adds to the shared widget fixture the two steps that most save tests need: making a real change
// with the mouse, and reading a file back through the widget itself.
class SavingTest : public ImageWidgetFixture
{
protected:
    // Both hooks are static and would outlive the test. The askers capture test locals by
    // reference, so one left in place would reach into a finished stack frame from the next test.
    // Running here clears them even after a failed ASSERT.
    void TearDown() override
    {
        ImageAnalyseWidget::setSaveAsAsker(nullptr);
        AnalyseDataExport::setClock(nullptr);
        ImageWidgetFixture::TearDown();
    }

    // Draws a rectangle with the mouse; its record once the canvas has made it.
    Analyser_T drawRectangle(InfraredImage *image, QPointF from, QPointF to)
    {
        // The record is awaited after the drag, not expected at once, so the count from before is
        // the only way to know it has arrived. If none comes within 30 seconds the result is a
        // default record, which the caller has to notice by its name or by the object count.
        const int before = image->getAnalysers().size();
        widget->onGraphicsToolChanged(5);
        drag(from, to);
        if (!QTest::qWaitFor([&] { return image->getAnalysers().size() == before + 1; }, 30000))
            return Analyser_T();
        widget->onGraphicsToolChanged(0);
        // The last map entry is the one with the highest id, which is the new rectangle as long as
        // ids grow.
        return image->getAnalysers().last();
    }

    // Closes the widget's picture, opens the file again and returns its objects.
    QMap<QString, QList<int>> reread(const QString &path)
    {
        // Closing first drops the objects held in memory, so whatever comes back was read from the
        // file. It closes without saving, which lets a caller tell a written rectangle from one
        // that was only on the canvas.
        widget->closeImage();
        widget->openImageByPath(path);
        waitForLoad();
        QCoreApplication::processEvents();
        InfraredImage *again = image();
        // A failed load and a picture without objects both give an empty map, so a caller has to
        // look for something it expects to find.
        return again && again->isOpened() ? summary(again) : QMap<QString, QList<int>>();
    }
};
} // namespace

// Runs one sequence over three ways of storing temperatures: open, draw, save, compare the visible
// picture, reopen, compare the objects. The files are all written first, and each round closes its
// image before the next one opens.
TEST_F(SavingTest, EachKindIsSavedWithItsObjectsAndReadBack)
{
    ASSERT_TRUE(writeFloatBlockPicture(picturePath(QStringLiteral("IRI_float.jpg")), 64, 48,
                                       [](int x, int y) { return ImageKindScene::degrees(x, y, 64, 48); }));
    ASSERT_TRUE(QivraRecordFile::writeFile(picturePath(QStringLiteral("IRI_record.jpg")),
                                           ImageKindScene::pictureJpeg(64, 48),
                                           ImageKindScene::qivraCurveRecord(64, 48, QStringLiteral("FV-384"))));
    ASSERT_TRUE(writePicture(picturePath(QStringLiteral("IRI_radiometric.jpg")), hotspotOptions()));

    for (const char *name : {"IRI_float.jpg", "IRI_record.jpg", "IRI_radiometric.jpg"}) {
        SCOPED_TRACE(name);
        const QString path = picturePath(QLatin1String(name));
        // Decoded before the widget touches the file, as the reference for the later check that
        // the visible picture has changed.
        const QImage pictureBefore(path);
        InfraredImage *opened = openWritten(QLatin1String(name));
        ASSERT_NE(opened, nullptr);
        const Analyser_T drawn = drawRectangle(opened, QPointF(16, 12), QPointF(40, 32));
        ASSERT_EQ(drawn.name, QStringLiteral("R1"));
        ASSERT_TRUE(widget->isModified());
        // Taken before the save, so the comparison after reopening is with what the user had on
        // screen.
        const QMap<QString, QList<int>> shown = summary(opened);

        // Created only now so that signals from opening and drawing are not counted; the single
        // one expected belongs to the save.
        QSignalSpy thumbs(widget.get(), &ImageAnalyseWidget::sglUpdateThumbImg);
        EXPECT_TRUE(widget->onSavePic());
        EXPECT_FALSE(widget->isModified());
        ASSERT_EQ(thumbs.count(), 1);
        EXPECT_EQ(thumbs.first().at(0).toStringList(), QStringList{path});

        // The JPEG part is now the canvas with the rectangle painted on it.
        const QImage pictureAfter(path);
        ASSERT_FALSE(pictureAfter.isNull());
        EXPECT_NE(pictureAfter, pictureBefore);
        // The PNG is kept for looking at by eye; no check depends on it being written.
        QDir().mkpath(QStringLiteral(FERVISTA_IMAGEWIDGET_ARTEFACT_DIR));
        pictureAfter.save(QStringLiteral(FERVISTA_IMAGEWIDGET_ARTEFACT_DIR "/saved_%1.png")
                              .arg(QFileInfo(path).completeBaseName()));

        EXPECT_EQ(reread(path), shown) << "the same objects and temperatures";
        widget->closeImage();
    }
}

TEST_F(SavingTest, NothingChangedWritesNothing)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_same.jpg"), hotspotOptions());
    ASSERT_NE(opened, nullptr);
    // The lambda's QFile closes as it returns, so the test holds no handle on the file while the
    // widget saves.
    const QByteArray before = [&] {
        QFile f(picturePath(QStringLiteral("IRI_same.jpg")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QSignalSpy thumbs(widget.get(), &ImageAnalyseWidget::sglUpdateThumbImg);
    // True here means that no unsaved change is left, not that a file was written. The missing
    // thumbnail signal and the unchanged bytes show that nothing was.
    EXPECT_TRUE(widget->onSavePic());
    EXPECT_EQ(thumbs.count(), 0);
    QFile f(picturePath(QStringLiteral("IRI_same.jpg")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// Two different failures are provoked, a missing file and a failing write, each with its own
// message. Both go through the plain save and through save-and-close, since the second must not
// close the image when the first step fails.
TEST_F(SavingTest, AFailedSaveKeepsTheChangesAndWarns)
{
    // The file has gone: save and save-and-close both refuse and keep the image open.
    InfraredImage *opened = openPicture(QStringLiteral("IRI_gone.jpg"), hotspotOptions());
    ASSERT_NE(opened, nullptr);
    drawRectangle(opened, QPointF(16, 12), QPointF(40, 32));
    ASSERT_TRUE(QFile::remove(picturePath(QStringLiteral("IRI_gone.jpg"))));
    // The record of shown boxes is emptied before each attempt, so a message found afterwards
    // comes from that attempt and not from an earlier one.
    closer->shown.clear();
    EXPECT_FALSE(widget->onSavePic());
    EXPECT_TRUE(closer->sawText("IMAGE_CANNOT_FIND_SAVE_FILE"));
    EXPECT_TRUE(widget->isModified());
    closer->shown.clear();
    EXPECT_FALSE(widget->saveAndCloseImage());
    EXPECT_TRUE(closer->sawText("IMAGE_CANNOT_FIND_SAVE_FILE"));
    EXPECT_TRUE(opened->isOpened());
    EXPECT_EQ(opened->getAnalysers().size(), 1);
    widget->closeImage();

    // A file whose name leaves no room for the temporary file beside it: the
    // write fails and says so.
    const QString longName = QString(251, QLatin1Char('x')) + QStringLiteral(".jpg");
    // Written under a short name and then renamed, because a rename needs only the final name to
    // fit and no longer one beside it.
    ASSERT_TRUE(writePicture(picturePath(QStringLiteral("IRI_short.jpg")), hotspotOptions()));
    ASSERT_TRUE(QFile::rename(picturePath(QStringLiteral("IRI_short.jpg")), picturePath(longName)));
    InfraredImage *stuck = openWritten(longName);
    ASSERT_NE(stuck, nullptr);
    drawRectangle(stuck, QPointF(16, 12), QPointF(40, 32));
    QSignalSpy thumbs(widget.get(), &ImageAnalyseWidget::sglUpdateThumbImg);
    closer->shown.clear();
    EXPECT_FALSE(widget->onSavePic());
    EXPECT_TRUE(closer->sawText("IMAGE_ANALYSE_SAVE_FAIL"));
    EXPECT_TRUE(widget->isModified());
    EXPECT_FALSE(widget->saveAndCloseImage());
    EXPECT_TRUE(stuck->isOpened());
    EXPECT_EQ(stuck->getAnalysers().size(), 1);
    // The spy covers both failed attempts above: a thumbnail must not be refreshed for a save that
    // did not happen.
    EXPECT_EQ(thumbs.count(), 0);
    closer->answer = pressButton("PUBLIC_MODULE_APP_CONFIRM");
    EXPECT_FALSE(widget->requestClose()) << "a close whose save failed is refused";
    EXPECT_TRUE(stuck->isOpened());
}

// Save and Save As onto a full disk (a tmpfs of its own, FullDiskFolder): each fails and
// says so, the picture keeps its changes, the old file is byte for byte what it was and
// nothing is left beside it. With room again the save is told in a brief note.
TEST_F(SavingTest, SavesOntoAFullDiskFailWholeAndSuccessIsTold)
{
    FullDiskFolder disk(4 << 20);
    // Skipped, with the reason, where the small disk cannot be set up; that says nothing about
    // saving itself.
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    auto bytes = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Searches the widget's own visible message boxes instead of the closer's record, because the
    // success note needs no answer. The two together tell a passing note from a box that has to be
    // closed.
    auto noteShown = [this](const char *textId) {
        for (CustomMessageBox *note : widget->findChildren<CustomMessageBox *>())
            if (note->isVisible()
                && note->findChild<QLabel *>(QStringLiteral("labelCMBText"))->text() == Translator::getText(textId))
                return true;
        return false;
    };
    // The picture lies on the separate disk and not in the fixture's picture folder, so it is
    // opened by its full path. A load that fails gives null for the caller's ASSERT.
    auto openFromDisk = [this](const QString &path) -> InfraredImage * {
        widget->openImageByPath(path);
        return waitForLoad() ? image() : nullptr;
    };
    const QString path = disk.file(QStringLiteral("IRI_full.jpg"));
    ASSERT_TRUE(writePicture(path, hotspotOptions()));
    const QByteArray before = bytes(path);
    InfraredImage *opened = openFromDisk(path);
    ASSERT_NE(opened, nullptr);
    drawRectangle(opened, QPointF(16, 12), QPointF(40, 32));
    // Filled only after the picture is open and changed, so that writing the save is the first
    // step to meet the full disk.
    ASSERT_TRUE(disk.fill(0));

    closer->shown.clear();
    EXPECT_FALSE(widget->onSavePic());
    EXPECT_TRUE(closer->sawText("IMAGE_ANALYSE_SAVE_FAIL"));
    EXPECT_FALSE(noteShown("PUBLIC_SAVE_SUCCESS"));
    EXPECT_TRUE(widget->isModified());
    // The bytes show that the old file was neither cut short nor replaced, and the listing shows
    // that no partial file stayed behind. The expected listing leaves out the filler, .ballast,
    // which is removed further down.
    EXPECT_EQ(bytes(path), before);
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("IRI_full.jpg")});

    // The name comes without a suffix, and the listing below would show a leftover under either
    // form, with or without ".jpg".
    ImageAnalyseWidget::setSaveAsAsker(
        [&](QWidget *, const QString &, const QString &) { return disk.file(QStringLiteral("IRI_copy")); });
    closer->shown.clear();
    widget->onSaveAsPic();
    EXPECT_TRUE(closer->sawText("IMAGE_ANALYSE_SAVE_FAIL"));
    EXPECT_TRUE(widget->isModified());
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("IRI_full.jpg")});

    // Room again: the save goes through and says so, once, without a box to close.
    ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".ballast"))));
    closer->shown.clear();
    EXPECT_TRUE(widget->onSavePic());
    EXPECT_TRUE(noteShown("PUBLIC_SAVE_SUCCESS"));
    EXPECT_TRUE(closer->shown.isEmpty());
    EXPECT_FALSE(widget->isModified());
    EXPECT_NE(bytes(path), before);
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("IRI_full.jpg")});
    // Reopened from the disk to prove that the rectangle is in the file and not just on the
    // canvas.
    widget->closeImage();
    InfraredImage *again = openFromDisk(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getAnalysers().size(), 1);
    widget->closeImage();
}

TEST_F(SavingTest, SaveAsProposesThePicturesFolderAndAddsTheSuffix)
{
    // A fixed clock makes the proposed name predictable: 2 January 2026, 03:04:05 becomes
    // IRI_20260102_030405.
    AnalyseDataExport::setClock([] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); });
    InfraredImage *opened = openPicture(QStringLiteral("IRI_orig.jpg"), hotspotOptions());
    ASSERT_NE(opened, nullptr);
    drawRectangle(opened, QPointF(16, 12), QPointF(40, 32));
    QStringList proposals;
    // Has no suffix on purpose: the file is expected at "copies/renamed.jpg".
    const QString target = folder.filePath(QStringLiteral("copies/renamed"));
    QDir().mkpath(folder.filePath(QStringLiteral("copies")));
    ImageAnalyseWidget::setSaveAsAsker([&](QWidget *, const QString &, const QString &proposal) {
        proposals << proposal;
        return target;
    });
    {
        // Held only around the first Save As, the one whose proposal depends on the user's
        // pictures folder.
        const HeldUserFolders folders;
        widget->onSaveAsPic();
        ASSERT_EQ(proposals.size(), 1);
        EXPECT_EQ(proposals[0], folders.pictures() + QStringLiteral("/IRI_20260102_030405"));
    }
    ASSERT_TRUE(QFile::exists(target + QStringLiteral(".jpg")));
    EXPECT_FALSE(widget->isModified());
    EXPECT_EQ(reread(target + QStringLiteral(".jpg")).keys(), QStringList{QStringLiteral("R1")});

    // The next proposal is the folder of the previous Save As; a cancel writes nothing.
    ImageAnalyseWidget::setSaveAsAsker([&](QWidget *, const QString &, const QString &proposal) {
        proposals << proposal;
        return QString();
    });
    // The size of 2 checked next shows that this call asked exactly once more.
    widget->onSaveAsPic();
    ASSERT_EQ(proposals.size(), 2);
    EXPECT_EQ(proposals[1], folder.filePath(QStringLiteral("copies")) + QStringLiteral("/IRI_20260102_030405"));
}

TEST_F(SavingTest, TheCloseQuestion)
{
    // One row for each way of answering. For example, the UNSAVE row expects requestClose() to
    // return true, the image to be closed, and R1 to be absent when the file is read again.
    struct Case
    {
        const char *button; // null: dismissed with Escape
        bool result;
        bool open;
        bool written;
    } cases[] = {
        {nullptr, false, true, false},
        {"PUBLIC_MODULE_APP_CANCEL", false, true, false},
        {"PUBLIC_MODULE_APP_UNSAVE", true, false, false},
        {"PUBLIC_MODULE_APP_CONFIRM", true, false, true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button ? c.button : "Escape");
        // Every case gets a file of its own, IRI_close0.jpg to IRI_close3.jpg, so a rectangle
        // saved by one answer cannot be mistaken for the result of another.
        const QString name = QStringLiteral("IRI_close%1.jpg").arg(n++);
        InfraredImage *opened = openPicture(name, hotspotOptions());
        ASSERT_NE(opened, nullptr);
        drawRectangle(opened, QPointF(16, 12), QPointF(40, 32));
        QSignalSpy closed(widget.get(), &ImageAnalyseWidget::sglCloseImage);
        closer->shown.clear();
        if (c.button)
            closer->answer = pressButton(c.button);
        EXPECT_EQ(widget->requestClose(), c.result);
        EXPECT_TRUE(closer->sawText("SETTING_PAGE_TIPS_INFO_SAVING"));
        // The image object is still asked after its picture has been closed; closing changes its
        // state and does not delete it.
        EXPECT_EQ(opened->isOpened(), c.open);
        EXPECT_EQ(closed.count(), c.open ? 0 : 1);
        if (c.open) {
            EXPECT_TRUE(widget->isModified());
            EXPECT_EQ(opened->getAnalysers().size(), 1);
        }
        // Also right for the cases that stayed open, since reread() closes the picture without
        // saving before it loads the file.
        EXPECT_EQ(reread(picturePath(name)).contains(QStringLiteral("R1")), c.written);
        widget->closeImage();
    }

    // Nothing changed: closed without a question.
    InfraredImage *plain = openPicture(QStringLiteral("IRI_plain.jpg"), hotspotOptions());
    ASSERT_NE(plain, nullptr);
    closer->shown.clear();
    EXPECT_TRUE(widget->requestClose());
    EXPECT_TRUE(closer->shown.isEmpty());
    EXPECT_FALSE(plain->isOpened());
}

TEST_F(SavingTest, TheCloseButtonAsksAndEmptiesTheCell)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_button.jpg"), hotspotOptions());
    ASSERT_NE(opened, nullptr);
    // Selected first so that isActive() has something to lose: it must stay true after a dismissed
    // question and turn false once the cell is emptied.
    widget->setSelected(true);
    auto *button = widget->findChild<QPushButton *>(QStringLiteral("btnImageWidgetClose"));
    auto *stack = widget->findChild<QStackedWidget *>(QStringLiteral("graphicsStackedWidget"));
    ASSERT_TRUE(button && stack);
    drawRectangle(opened, QPointF(16, 12), QPointF(40, 32));
    QSignalSpy gone(widget.get(), &ImageAnalyseWidget::sglWidgetClose);

    // Dismissed: the image, its object and the cell stay.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(closer->sawText("SETTING_PAGE_TIPS_INFO_SAVING"));
    EXPECT_TRUE(opened->isOpened());
    EXPECT_EQ(gone.count(), 0);
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_TRUE(widget->isActive());

    // Saved and closed.
    closer->answer = pressButton("PUBLIC_MODULE_APP_CONFIRM");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(opened->isOpened());
    ASSERT_EQ(gone.count(), 1);
    EXPECT_EQ(gone.first().at(0).toString(), opened->getUid());
    // The stack shows page 0 while the cell holds an image and page 2 once it is empty.
    EXPECT_EQ(stack->currentIndex(), 2);
    EXPECT_FALSE(widget->isActive());
    EXPECT_TRUE(button->isHidden());
    EXPECT_TRUE(reread(picturePath(QStringLiteral("IRI_button.jpg"))).contains(QStringLiteral("R1")));
}

TEST_F(SavingTest, CopyAndPasteWithTheKeyboard)
{
    // Each spec reads type, name, then points. The names leave gaps on purpose: O1 and O4 are
    // taken, so O2 is the smallest free contour number, while R1 and R2 make R3 the next
    // rectangle.
    InfraredImage *opened = openPicture(
        QStringLiteral("IRI_paste.jpg"),
        hotspotOptions() + objectOptions({QStringLiteral("2:R1:4,4;14,10"), QStringLiteral("2:R2:20,16;30,24"),
                             QStringLiteral("1:P1:30,43"), QStringLiteral("7:O4:40,30;46,30;46,36;40,36"),
                             QStringLiteral("7:O1:2,40;6,40;6,44;2,44")}));
    ASSERT_NE(opened, nullptr);
    // Performs the whole gesture for one object: clear the selection, click the object, check that
    // it is the selected one, copy, paste. What was pasted is left for the caller to look up by
    // its expected name.
    auto copyPaste = [&](const QString &name) {
        widget->onGraphicsToolChanged(1);
        view()->unselectAllItems();
        const qint64 id = idOf(opened, name);
        const Analyser_T rec = opened->getAnalysers().value(id);
        // Select it with the mouse in its middle, then Ctrl+C and Ctrl+V.
        click(QPointF(60, 2));
        // A modal box blocks input to the other windows, so the next click would be lost while one
        // is up.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
        // A single-point object is clicked on its point, others halfway between their first and
        // last points: R2 with (20,16) and (30,24) at (25,20). For O4, (40,30) and (40,36) give
        // (40,33), which lies on its left edge.
        click(rec.point.size() == 1 ? QPointF(rec.point.first())
                                    : QRectF(QPointF(rec.point.first()), QPointF(rec.point.last())).center());
        // Selecting starts the chart workers behind the busy box; wait for it to go.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
        // The box may have taken the activation with it, and the shortcuts are to reach an active
        // window.
        widget->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(widget.get()));
        EXPECT_EQ(view()->getSelectedItemId(), id) << name.toStdString();
        QTest::keyClick(widget.get(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(widget.get(), Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    widget->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget.get()));
    // An unknown name leads through id 0 to a default record with no points, so a paste that did
    // not happen shows as a failed comparison.
    auto pointsOf = [&](const QString &name) { return opened->getAnalysers().value(idOf(opened, name)).point; };
    // Takes the list by value, so the caller's points stay as they were and r2 can serve again at
    // the end.
    auto moved = [](QList<QPoint> points, int d) {
        for (QPoint &p : points)
            p += QPoint(d, d);
        return points;
    };

    const QList<QPoint> r2 = pointsOf(QStringLiteral("R2"));
    copyPaste(QStringLiteral("R2"));
    EXPECT_EQ(pointsOf(QStringLiteral("R3")), moved(r2, 10)) << "R3, 10 pixels right and down";
    EXPECT_TRUE(widget->isModified());
    EXPECT_NE(opened->getAnalysers().value(idOf(opened, QStringLiteral("R3"))).max_temp, 0) << "measured";

    // A point 5 pixels above the bottom border is pasted where it is.
    const QList<QPoint> p1 = pointsOf(QStringLiteral("P1"));
    copyPaste(QStringLiteral("P1"));
    // Moved by 10 like the rectangle, the point would go from (30,43) to (30,53), past the
    // picture's height of 48.
    EXPECT_EQ(pointsOf(QStringLiteral("P2")), p1);

    // A contour gets the smallest free contour number.
    copyPaste(QStringLiteral("O4"));
    EXPECT_NE(idOf(opened, QStringLiteral("O2")), 0);

    // After R1 is gone its number is free again.
    QMap<qint64, Analyser_T> map = opened->getAnalysers();
    // Looked up before the deletion, because afterwards the name no longer leads to an id.
    const qint64 r1 = idOf(opened, QStringLiteral("R1"));
    view()->unselectAllItems();
    click(QRectF(QPointF(pointsOf(QStringLiteral("R1")).first()), QPointF(pointsOf(QStringLiteral("R1")).last())).center());
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    widget->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(widget.get()));
    QTest::keyClick(view()->viewport(), Qt::Key_Delete);
    // This step only needs R1 to be gone. If the key has not removed it, it is taken out through
    // the map, which was copied after the earlier pastes and so keeps R3, P2 and O2.
    if (opened->getAnalysers().contains(r1)) {
        map.remove(r1);
        opened->setAnalysers(map);
    }
    copyPaste(QStringLiteral("R2"));
    // With R2 and R3 in use, 1 is the smallest free number. The points are R2's moved by 10, which
    // tells the new R1 from the deleted one.
    EXPECT_EQ(pointsOf(QStringLiteral("R1")), moved(r2, 10));
}

TEST_F(SavingTest, PasteStopsAtThirtyFiveObjects)
{
    QStringList specs;
    // Lays the points out 8 pixels apart in 5 rows of 7, so that a click hits just one: P1 at
    // (2,2), P9 at (10,10), P35 at (50,34).
    for (int i = 0; i < 35; ++i)
        specs << QStringLiteral("1:P%1:%2,%3").arg(i + 1).arg(2 + (i % 7) * 8).arg(2 + (i / 7) * 8);
    InfraredImage *opened = openPicture(QStringLiteral("IRI_full.jpg"), hotspotOptions() + objectOptions(specs));
    ASSERT_NE(opened, nullptr);
    widget->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget.get()));
    QSignalSpy reset(widget.get(), &ImageAnalyseWidget::sglResetGraphicsTool);
    widget->onGraphicsToolChanged(1);
    view()->unselectAllItems();
    click(QPointF(2, 2));
    // Has to hold before the paste is tried: with nothing selected there would be nothing to copy,
    // and the count would stay at 35 for the wrong reason.
    ASSERT_NE(view()->getSelectedItemId(), 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    widget->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(widget.get()));
    QTest::keyClick(widget.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(widget.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(closer->sawText("VIDEO_ANALYSE_OBJECT_FULL"));
    // The spy has been listening since before the tool was changed, so the refused paste must
    // account for the only reset.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(opened->getAnalysers().size(), 35);
}

TEST_F(SavingTest, TheReportRequestCarriesTheImage)
{
    InfraredImage *opened = openPicture(QStringLiteral("IRI_report.jpg"), hotspotOptions());
    ASSERT_NE(opened, nullptr);
    // The request goes out through the shared ImageManagement object and not through the widget,
    // and it names the image by its uid, not by its path.
    QSignalSpy report(ImageManagement::instance(), &ImageManagement::sigImageReport);
    widget->onExportReport();
    ASSERT_EQ(report.count(), 1);
    EXPECT_EQ(report.first().at(0).toStringList(), QStringList{opened->getUid()});
}

// Leaving a changed picture whose own file cannot take the changes (its folder is read-only, or
// no temporary file fits beside it) offers saving it elsewhere, closing without the changes, and
// staying; the picture's file stays as it was whatever the choice.
TEST_F(SavingTest, LeavingAPictureItsFileCannotTakeOffersTheWaysOut)
{
    const QString longName = QString(251, QLatin1Char('y')) + QStringLiteral(".jpg");
    struct Place
    {
        const char *what;
        QString folder;
    };
    // The first place is the fixture's own writable folder, where the long name causes the
    // failure. Later lines tell the two places apart by comparing with this path.
    QList<Place> places = {{"no room for the temporary file", folder.path()}};
    QTemporaryDir readOnly;
    // Permission bits do not stop the superuser, so under that account the read-only case would
    // save normally and its expectations would not hold.
    if (::geteuid() != 0) // the superuser writes in any folder
        places.append({"a read-only folder", readOnly.path()});
    const struct
    {
        const char *button; // null: dismissed with Escape
        bool closed;
        bool savedElsewhere;
    } choices[] = {
        {"PUBLIC_MODULE_APP_SAVEAS", true, true},
        {"PUBLIC_MODULE_APP_UNSAVE", true, false},
        {"PUBLIC_MODULE_APP_CANCEL", false, false},
        {nullptr, false, false},
    };
    int n = 0;
    for (const Place &place : places) {
        for (const auto &choice : choices) {
            SCOPED_TRACE(std::string(place.what) + ", " + (choice.button ? choice.button : "Escape"));
            // Replacing the first letter by the counter keeps the name at 255 characters and makes
            // it unique. That holds while the counter has one digit; here it runs from 0 to 3.
            const QString name = place.folder == folder.path() ? QString(longName).replace(0, 1, QString::number(n))
                                                               : QStringLiteral("IRI_ro%1.jpg").arg(n);
            const QString path = QDir(place.folder).filePath(name);
            const QString elsewhere = folder.filePath(QStringLiteral("elsewhere%1.jpg").arg(n++));
            ASSERT_TRUE(writePicture(picturePath(QStringLiteral("IRI_source.jpg")), hotspotOptions()));
            // QFile::rename() does not overwrite, so a file already at the target has to go first.
            QFile::remove(path);
            ASSERT_TRUE(QFile::rename(picturePath(QStringLiteral("IRI_source.jpg")), path));
            // Done only once the picture is in place, since moving it in needs a writable folder.
            // Read and execute remain, so the file can still be opened, but no file can be created
            // beside it.
            QFile::setPermissions(place.folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                    | (place.folder == folder.path() ? QFileDevice::WriteOwner
                                                                                      : QFileDevice::Permissions()));
            QFile original(path);
            ASSERT_TRUE(original.open(QIODevice::ReadOnly));
            const QByteArray before = original.readAll();
            original.close();

            widget->openImageByPath(path);
            waitForLoad();
            InfraredImage *opened = image();
            ASSERT_TRUE(opened && opened->isOpened());
            drawRectangle(opened, QPointF(16, 12), QPointF(40, 32));
            ASSERT_TRUE(widget->isModified());
            ImageAnalyseWidget::setSaveAsAsker([&](QWidget *, const QString &, const QString &) { return elsewhere; });
            closer->shown.clear();
            if (choice.button)
                closer->answer = pressButton(choice.button);
            // As the page does when another page is chosen.
            EXPECT_EQ(widget->closeAndSaveIfModified(), choice.closed);
            EXPECT_TRUE(closer->sawText("IMAGE_ANALYSE_SAVE_FAIL"));
            EXPECT_EQ(opened->isOpened(), !choice.closed);
            EXPECT_EQ(widget->isModified(), !choice.closed);
            EXPECT_EQ(QFile::exists(elsewhere), choice.savedElsewhere);
            if (choice.savedElsewhere) {
                EXPECT_EQ(reread(elsewhere).keys(), QStringList{QStringLiteral("R1")});
            }
            widget->closeImage();
            // Write access is given back so that the next round can move its picture in and the
            // temporary folder can be removed at the end.
            QFile::setPermissions(place.folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            // Opened anew by its path, so the comparison would also notice a file that had been
            // replaced and not just one written in place.
            ASSERT_TRUE(original.open(QIODevice::ReadOnly));
            EXPECT_EQ(original.readAll(), before);
            original.close();
        }
    }
}
