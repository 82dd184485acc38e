// The picture cell of the algorithm tools: file and cell drops as real drag
// events with the payloads' MIME data, the page's say through the reference
// argument, a drag out that ends without a target (the offscreen platform ends
// every drag so), the Delete key, double clicks, and what the cell paints: the
// fitted picture, contours and the selection border.

#include "editionscope.h"
#include "algorithmtestsupport.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/dragdata.h"
#include "Common/Image/imagemanagement.h"
#include "UI/ImageAlgorithm/algorithmgeometry.h"
#include "UI/ImageAlgorithm/filelistloader.h"
#include "UI/ImageAlgorithm/mydragframe.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtMath>

#include <cmath>
#include <memory>

namespace {

using Contours = QList<QVector<QPoint>>;

// What the cell told its page, in order.
class CellLog : public QObject
{
public:
    // Turns each signal into one line of text, so a test can compare content and order in a single
    // list. The first word tells the signal, and a bool appears as 1 or 0. With this object as the
    // context, the connections end when the log is destroyed.
    explicit CellLog(MyDragFrame *cell)
    {
        connect(cell, &MyDragFrame::sigCheckedState, this, [this](int id, bool state) {
            entries << QStringLiteral("checked %1 %2").arg(id).arg(state);
        });
        // Direct: the page answers through the reference.
        connect(
            cell, &MyDragFrame::sigJudgeDropEnable, this,
            [this](const QString &path, bool &enable) {
                // The value is logged before it is overwritten, so the 1 in the expected entries
                // is what the cell proposed, not what the page answered.
                entries << QStringLiteral("judge %1 %2").arg(path).arg(enable);
                enable = allowDrop;
            },
            Qt::DirectConnection);
        connect(cell, &MyDragFrame::sigDeleteImage, this,
                [this](const QString &path) { entries << QStringLiteral("delete %1").arg(path); });
        connect(cell, &MyDragFrame::sigSendReplaceImage, this,
                [this](int id, int replaceOrDel, const QString &path, const QPixmap &original,
                       const QPixmap &second, const Contours &contours) {
                    entries << QStringLiteral("replace %1 %2 %3").arg(id).arg(replaceOrDel).arg(path);
                    // Holds the pictures of the latest report only; the text entry has no room for
                    // them.
                    replaced = {original, second, contours};
                });
        connect(cell, &MyDragFrame::sigDoubleClick, this,
                [this](MyDragFrame *frame, const QPixmap &image, const Contours &contours) {
                    entries << QStringLiteral("double %1 %2x%3 %4")
                                   .arg(frame->getId())
                                   .arg(image.width())
                                   .arg(image.height())
                                   .arg(contours.size());
                });
    }

    // Hands the entries over and leaves the log empty, so each call covers only what happened
    // since the one before. The tests also call it just to discard what their preparation logged.
    QStringList take()
    {
        QStringList all;
        all.swap(entries);
        return all;
    }

    // The answer given to every question about a drop, until a test changes it.
    bool allowDrop = true;
    QStringList entries;
    struct
    {
        QPixmap original;
        QPixmap second;
        Contours contours;
    } replaced;
};

// Drags MIME data over the cell and drops it; whether the drop was accepted.
bool dropOn(MyDragFrame *cell, const QMimeData *data, const QPoint &at = QPoint(20, 20))
{
    // All three events are sent whatever the cell makes of the first two, so a refusal has to show
    // in the drop event itself. The events do not take the data over; it stays with the caller.
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &move);
    QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &drop);
    return drop.isAccepted();
}

// The small and the full picture share colour and proportions but not size, so a test can tell
// which one it got back. No QDrag takes the MIME data over here, hence the owning pointer.
std::unique_ptr<QMimeData> fileItem(const QString &path, const QColor &colour)
{
    FileItemDragData payload;
    payload.path = path;
    payload.image = filled(QSize(20, 15), colour);
    payload.originalImage = filled(QSize(64, 48), colour);
    return std::unique_ptr<QMimeData>(payload.toMimeData());
}

class CellTest : public ::testing::Test
{
protected:
    // The log is attached last, so nothing from the preparation above gets into it.
    void SetUp() override
    {
        cell = std::make_unique<MyDragFrame>();
        cell->setId(3);
        cell->resize(300, 300);
        cell->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cell.get()));
        log = std::make_unique<CellLog>(cell.get());
    }

    void TearDown() override
    {
        // The log goes first, while the cell it is connected to still exists. The posted deletions
        // are then carried out here and do not run into the next test.
        log.reset();
        cell.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The first picture is the full one, the second the small one. At 64 x 48 the full picture is
    // painted at (0, 37) with 300 x 225 pixels in the shown cell, so the tests find its colour at
    // (150, 150).
    void fill(const QString &path, const Contours &contours = {})
    {
        cell->setImage(path, filled(QSize(64, 48), Qt::darkGreen), filled(QSize(20, 15), Qt::darkGreen),
                       contours);
    }

    // Whether the cell started a drag since the last call; the drag goes at once.
    bool takeDrag()
    {
        // A drag the cell has started is its direct child. Left in place it would be found again
        // for the next case, so it is deleted; deleting null does nothing.
        QDrag *drag = cell->findChild<QDrag *>(QString(), Qt::FindDirectChildrenOnly);
        delete drag;
        return drag != nullptr;
    }

    std::unique_ptr<MyDragFrame> cell;
    std::unique_ptr<CellLog> log;
};

TEST_F(CellTest, AFileDropAsksThePageThenReplacesTheHeldPicture)
{
    fill(QStringLiteral("/a/old.jpg"));
    log->take();
    const auto data = fileItem(QStringLiteral("/a/new.jpg"), Qt::red);
    EXPECT_TRUE(dropOn(cell.get(), data.get()));
    // The question comes first, then the old path with 0 as the second number, then the selection.
    // A cell drop reports 1 there.
    EXPECT_EQ(log->take(), (QStringList {"judge /a/new.jpg 1", "replace 3 0 /a/old.jpg", "checked 3 1"}));
    // A file drop has no source cell that could take the old picture, so only its path is reported
    // and both pixmaps stay null.
    EXPECT_TRUE(log->replaced.original.isNull());
    EXPECT_TRUE(log->replaced.second.isNull());
    EXPECT_EQ(cell->getPath(), QStringLiteral("/a/new.jpg"));
    EXPECT_TRUE(cell->hasImage());
    EXPECT_TRUE(cell->isChecked());
    // The full-size picture is the one painted.
    EXPECT_EQ(cell->grab().toImage().pixelColor(150, 150), QColor(Qt::red));

    // Into an empty cell: no replacement to report.
    MyDragFrame empty;
    empty.setId(5);
    CellLog emptyLog(&empty);
    EXPECT_TRUE(dropOn(&empty, data.get()));
    EXPECT_EQ(emptyLog.take(), (QStringList {"judge /a/new.jpg 1", "checked 5 1"}));
}

TEST_F(CellTest, ARefusedFileDropLeavesTheCellAsItWas)
{
    fill(QStringLiteral("/a/kept.jpg"));
    log->take();
    log->allowDrop = false;
    const auto data = fileItem(QStringLiteral("/a/twice.jpg"), Qt::red);
    EXPECT_FALSE(dropOn(cell.get(), data.get()));
    // The question is the only entry: a refused drop neither reports a replacement nor selects the
    // cell.
    EXPECT_EQ(log->take(), QStringList {"judge /a/twice.jpg 1"});
    EXPECT_EQ(cell->getPath(), QStringLiteral("/a/kept.jpg"));
    EXPECT_EQ(cell->grab().toImage().pixelColor(150, 150), QColor(Qt::darkGreen));

    // Other MIME data is refused without asking.
    QMimeData text;
    // The text is a plausible picture path on purpose; it is the kind of MIME data that decides,
    // not the content.
    text.setText(QStringLiteral("/a/text.jpg"));
    EXPECT_FALSE(dropOn(cell.get(), &text));
    EXPECT_TRUE(log->take().isEmpty());
    EXPECT_EQ(cell->getPath(), QStringLiteral("/a/kept.jpg"));
}

TEST_F(CellTest, ACellDropOntoAnOccupiedCellHandsTheOldPictureBack)
{
    // One contour here against two in the payload below, so the comparison with the reported
    // contours cannot succeed with those of the incoming picture.
    const Contours held {{QPoint(1, 1), QPoint(9, 1), QPoint(9, 9)}};
    fill(QStringLiteral("/b/held.jpg"), held);
    log->take();
    NineCellDragData moved;
    // The id of the cell the picture was dragged from. It returns in the replace entry, while the
    // checked entry carries the receiving cell's own id, 3.
    moved.id = 7;
    moved.path = QStringLiteral("/b/moved.jpg");
    moved.image = filled(QSize(20, 15), Qt::blue);
    moved.originalImage = filled(QSize(64, 48), Qt::blue);
    moved.contours = {{QPoint(2, 2), QPoint(4, 4), QPoint(2, 4)}, {QPoint(5, 5), QPoint(6, 6), QPoint(5, 6)}};
    const std::unique_ptr<QMimeData> data(moved.toMimeData());
    EXPECT_TRUE(dropOn(cell.get(), data.get()));
    // No question to the page; the source cell's id with the old picture.
    EXPECT_EQ(log->take(), (QStringList {"replace 7 1 /b/held.jpg", "checked 3 1"}));
    // Unlike a file drop, this report carries both pictures and the contours, which is everything
    // setImage needs to fill the source cell.
    EXPECT_EQ(log->replaced.original.size(), QSize(64, 48));
    EXPECT_EQ(log->replaced.second.size(), QSize(20, 15));
    EXPECT_EQ(log->replaced.contours, held);
    EXPECT_EQ(cell->getPath(), QStringLiteral("/b/moved.jpg"));
    EXPECT_EQ(cell->grab().toImage().pixelColor(150, 100), QColor(Qt::blue));

    // The page hands the old picture to the source cell through setImage: a swap.
    MyDragFrame source;
    // The test plays the page's part here, filling a second cell from the report alone.
    source.setId(7);
    source.setImage(QStringLiteral("/b/held.jpg"), log->replaced.original, log->replaced.second,
                    log->replaced.contours);
    EXPECT_EQ(source.getPath(), QStringLiteral("/b/held.jpg"));
    EXPECT_TRUE(source.hasImage());
}

TEST_F(CellTest, DraggingAPictureOutThatEndsNowhereRestoresAndSelectsTheCell)
{
    fill(QStringLiteral("/c/out.jpg"));
    cell->setChecked(false);
    log->take();
    // Only movement to the right or down starts a drag, and each direction is judged by itself: 4
    // and 4 do not add up to 8, while 5 down is enough. The number of log entries is the same with
    // and without a drag.
    const struct
    {
        const char *what;
        QPoint move;
        bool drag;
    } cases[] = {
        {"30 left", QPoint(-30, 0), false},
        {"30 up", QPoint(0, -30), false},
        {"4 right and 4 down", QPoint(4, 4), false},
        {"6 right", QPoint(6, 0), true},
        {"5 down", QPoint(0, 5), true},
    };
    const QPoint press(150, 150);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        sendMouse(cell.get(), QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        // A move has no button that caused it, so the left button appears only among those held
        // down.
        sendMouse(cell.get(), QEvent::MouseMove, press + c.move, Qt::NoButton, Qt::LeftButton);
        sendMouse(cell.get(), QEvent::MouseButtonRelease, press + c.move, Qt::LeftButton, Qt::NoButton);
        // Also deletes the drag, so each case starts without one.
        EXPECT_EQ(takeDrag(), c.drag);
        // Press and move each select; a failed drag selects again after restoring.
        EXPECT_EQ(log->take(), (QStringList {"checked 3 1", "checked 3 1"}));
        EXPECT_EQ(cell->getPath(), QStringLiteral("/c/out.jpg"));
        EXPECT_TRUE(cell->hasImage());
        EXPECT_TRUE(cell->isChecked());
    }

    // An empty cell never starts a drag.
    MyDragFrame empty;
    empty.resize(100, 100);
    sendMouse(&empty, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    // 80 pixels both ways is far more than a drag needs, so only the missing picture can prevent
    // it.
    sendMouse(&empty, QEvent::MouseMove, QPoint(90, 90), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(empty.findChild<QDrag *>(), nullptr);
}

TEST_F(CellTest, DeleteRemovesThePictureOfTheSelectedCellOnly)
{
    fill(QStringLiteral("/d/gone.jpg"));
    cell->setChecked(false);
    log->take();
    // An unselected cell ignores the key even though it receives it.
    QTest::keyClick(cell.get(), Qt::Key_Delete);
    EXPECT_TRUE(log->take().isEmpty());
    EXPECT_TRUE(cell->hasImage());

    // Selecting from code reports nothing: the log is not emptied after this call, and the list
    // below still holds only the delete entry.
    cell->setChecked(true);
    QTest::keyClick(cell.get(), Qt::Key_Backspace);
    QTest::keyClick(cell.get(), Qt::Key_D);
    EXPECT_TRUE(cell->hasImage()) << "other keys do nothing";
    QTest::keyClick(cell.get(), Qt::Key_Delete);
    EXPECT_EQ(log->take(), QStringList {"delete /d/gone.jpg"});
    EXPECT_FALSE(cell->hasImage());
    EXPECT_TRUE(cell->getPath().isEmpty());

    // Again on the now empty, still selected cell: an empty path.
    QTest::keyClick(cell.get(), Qt::Key_Delete);
    // The entry ends in a space because the path after it is empty. The signal is sent even
    // without a picture, so a page connected to it has to cope with an empty path.
    EXPECT_EQ(log->take(), QStringList {"delete "});
}

TEST_F(CellTest, DoubleClicksAreReportedOnlyWhenEnabledAndAPictureIsHeld)
{
    const Contours contours {{QPoint(1, 1), QPoint(9, 1), QPoint(9, 9)}};
    // A double click may log other things as well, so only the entries about double clicks are
    // returned. Taking the log also drops what fill() left in it.
    const auto doubleClick = [this] {
        sendMouse(cell.get(), QEvent::MouseButtonDblClick, QPoint(50, 50), Qt::LeftButton, Qt::LeftButton);
        QStringList doubles;
        for (const QString &entry : log->take()) {
            if (entry.startsWith(QLatin1String("double")))
                doubles << entry;
        }
        return doubles;
    };
    EXPECT_TRUE(doubleClick().isEmpty()) << "empty and not enabled";
    cell->setDoubleClickEnabled(true);
    EXPECT_TRUE(doubleClick().isEmpty()) << "enabled but empty";
    fill(QStringLiteral("/e/twice.jpg"), contours);
    // 64x48 shows that the full picture is handed over and not the 20 x 15 one; the last number
    // counts the contours.
    EXPECT_EQ(doubleClick(), QStringList {"double 3 64x48 1"});
    cell->setDoubleClickEnabled(false);
    EXPECT_TRUE(doubleClick().isEmpty()) << "holding a picture but not enabled";
}

TEST(CellGeometryTest, FitRectCentresThePictureInTheCell)
{
    // The side that fills up first sets the scale, and the leftover is halved and cut off: 640 x
    // 480 becomes 300 x 225, and (300 - 225) / 2 = 37.5 gives 37. For 100 x 400 the width becomes
    // 75 and the left edge 225 / 2 = 112. A source or target without width gives a null rectangle.
    const struct
    {
        QRect source;
        QRect target;
        QRect fitted;
    } cases[] = {
        {QRect(0, 0, 640, 480), QRect(0, 0, 300, 300), QRect(0, 37, 300, 225)},
        {QRect(0, 0, 100, 400), QRect(0, 0, 300, 300), QRect(112, 0, 75, 300)},
        // Smaller than the cell: scaled up.
        {QRect(0, 0, 64, 48), QRect(0, 0, 300, 300), QRect(0, 37, 300, 225)},
        {QRect(0, 0, 300, 300), QRect(0, 0, 300, 300), QRect(0, 0, 300, 300)},
        {QRect(0, 0, 1000, 100), QRect(0, 0, 300, 200), QRect(0, 85, 300, 30)},
        // Narrower but not lower than the cell.
        {QRect(0, 0, 200, 600), QRect(0, 0, 300, 300), QRect(100, 0, 100, 300)},
        {QRect(0, 0, 0, 480), QRect(0, 0, 300, 300), QRect()},
        {QRect(0, 0, 640, 480), QRect(0, 0, 0, 300), QRect()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.source));
        EXPECT_EQ(fitRect(c.source, c.target), c.fitted);
    }
    EXPECT_FALSE(fitRect(QRect(), QRect(0, 0, 300, 300)).isValid());

    const QRect fitted(0, 37, 300, 225);
    // The point is scaled first and then moved by the fitted corner: 320 * 300 / 640 = 150, and
    // 240 * 225 / 480 = 112.5 is rounded to 113, which with the offset of 37 makes 150.
    EXPECT_EQ(scalePoint(QPoint(320, 240), QSize(640, 480), fitted.size()) + fitted.topLeft(),
              QPoint(150, 150));
    // An empty source size gives the origin, so there is no division by zero.
    EXPECT_EQ(scalePoint(QPoint(320, 240), QSize(), fitted.size()), QPoint(0, 0));
}

TEST_F(CellTest, ContoursAreDrawnOverTheFittedPictureWhenDoubleClicksAreEnabled)
{
    // A black 640 x 480 picture with a horizontal contour along row 240 and a
    // vertical one along column 320: both cross at the picture's (320, 240).
    const Contours contours {{QPoint(0, 240), QPoint(639, 240)}, {QPoint(320, 0), QPoint(320, 479)}};
    // The contours are in pixels of the 640 x 480 picture, not of the cell or of the small
    // picture.
    cell->setImage(QStringLiteral("/f/contours.jpg"), filled(QSize(640, 480), Qt::black),
                   filled(QSize(20, 15), Qt::black), contours);
    const QImage plain = cell->grab().toImage();
    EXPECT_EQ(plain.pixelColor(150, 150), QColor(Qt::black)) << "no contours while double clicks are off";

    cell->setDoubleClickEnabled(true);
    const QImage drawn = cell->grab().toImage();
    ASSERT_TRUE(drawn.save(artefactPath(QStringLiteral("cell-contours.png"))));
    EXPECT_EQ(drawn.pixelColor(150, 150), QColor(Qt::white)) << "the crossing lands at (150, 150)";
    // Row 240 of the picture lands on cell row 150 and column 320 on cell column 150, so these two
    // points lie on one line each, away from the crossing. The next one is 10 pixels off the
    // horizontal line and must stay black.
    EXPECT_EQ(drawn.pixelColor(60, 150), QColor(Qt::white));
    EXPECT_EQ(drawn.pixelColor(150, 60), QColor(Qt::white));
    EXPECT_EQ(drawn.pixelColor(60, 140), QColor(Qt::black));
    // Above and below the fitted picture the cell is empty.
    EXPECT_NE(drawn.pixelColor(150, 20), QColor(Qt::white));
}

TEST_F(CellTest, TheSelectedCellHasItsEditionsBorderColour)
{
    EXPECT_EQ(MyDragFrame::checkedBorderColor(ConfigInfo::SardelEdition), QColor(255, 204, 0));
    for (int edition : {0, 7, 9, 15, 19})
        EXPECT_EQ(MyDragFrame::checkedBorderColor(edition), QColor(QStringLiteral("#0076FF"))) << edition;

    cell->setChecked(false);
    EXPECT_EQ(cell->grab().toImage().pixelColor(150, 0), QColor(QStringLiteral("#666666")));
    cell->setChecked(true);
    // The cell is selected once, before the edition changes, so the colour has to be looked up at
    // each painting and not stored at selection.
    for (int edition : {1, 8, 15}) {
        SCOPED_TRACE(edition);
        EditionScope scope(edition);
        const QImage checked = cell->grab().toImage();
        const QColor expected = edition == 8 ? QColor(255, 204, 0) : QColor(QStringLiteral("#0076FF"));
        // The middle of each side on the outermost pixels, 0 and 299 in a cell of 300 x 300, so a
        // border missing on one side is noticed.
        for (const QPoint &p : {QPoint(150, 0), QPoint(0, 150), QPoint(150, 299), QPoint(299, 150)})
            EXPECT_EQ(checked.pixelColor(p), expected) << ::testing::PrintToString(p);
    }
}

} // namespace

namespace {

TEST(CellPictureTest, ARadiometricPictureWithItsHotSpotOutlined)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("hotspot.jpg"));
    ASSERT_TRUE(writePicture(path, 160, 120, 90.0));
    // The picture as the folder panel makes it for its entries.
    QImage loaded;
    ASSERT_TRUE(FileListLoader::loadPicture(path, loaded));
    // The registry is shared and outlives this test, while the pixels needed are already in
    // loaded, so the path is taken out before its folder disappears.
    ImageManagement::instance()->removeImage(path);
    const QPixmap picture = QPixmap::fromImage(loaded);
    ASSERT_EQ(picture.size(), QSize(160, 120));

    // A circle of radius 30 around the picture's centre, where the hot spot is.
    QVector<QPoint> circle;
    // 36 points, 10 degrees apart and rounded to whole pixels. The first, at 0 degrees, is (110,
    // 60), the one checked below.
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const double r = qDegreesToRadians(double(degrees));
        circle << QPoint(qRound(80 + 30 * std::cos(r)), qRound(60 + 30 * std::sin(r)));
    }
    MyDragFrame cell;
    cell.resize(320, 320);
    cell.setImage(path, picture, picture.scaled(118, 90, Qt::KeepAspectRatio), {circle});
    cell.setDoubleClickEnabled(true);
    cell.setChecked(true);
    cell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cell));
    const QImage shot = cell.grab().toImage();
    ASSERT_TRUE(shot.save(artefactPath(QStringLiteral("cell-picture-contours.png"))));
    // Fitted at (0, 40, 320, 240), twice the picture's size: the circle's right
    // point (110, 60) lands at (220, 160), its centre, the hot spot, at (160, 160).
    EXPECT_EQ(shot.pixelColor(220, 160), QColor(Qt::white));
    // Compares lightness and not exact colours, so the test does not depend on how temperatures
    // are coloured. Cell point (20, 60) is picture point (10, 10), near the corner and well
    // outside the circle.
    EXPECT_GT(shot.pixelColor(160, 160).lightness(), shot.pixelColor(20, 60).lightness());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
