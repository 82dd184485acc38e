// The trend dialog of the ledger: its frame, the page inside with its title
// hidden, the pictures handed over, dragging by the title bar, and the close
// button and Escape ending it with Rejected.

#include "trendtestsupport.h"

#include "UI/Common/custommoveable.h"
#include "UI/ImageAlgorithm/imagetrenddialog.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Exercises the ledger's trend dialog through its widgets, which are found by object name. Frame,
// title and dragging are checked on a dialog shown without blocking, the picture hand-over on one
// that is never shown, and closing on one run modally through runDialog. Each test gets its own
// temporary folder, checked before the test body; forgetPictures is given its path in TearDown,
// while the folder still exists, since the directory goes only with the fixture.
class TrendDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override { forgetPictures(dir.path()); }

    // Runs the dialog modally; `whileShown` acts on it once exec's loop runs.
    int runDialog(ImageTrendDialog &dialog, const std::function<void()> &whileShown)
    {
        // Armed before exec, because exec blocks until the dialog ends; the zero timeout then
        // fires from exec's own event loop.
        QTimer::singleShot(0, &dialog, [&]() {
            if (!dialog.isVisible()) {
                ADD_FAILURE() << "the dialog is not shown while exec runs";
                // Ends exec, which would otherwise keep the test waiting after the failure is
                // recorded.
                dialog.reject();
                return;
            }
            // The callback has to close the dialog, or exec does not return.
            whileShown();
        });
        return dialog.exec();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(TrendDialogTest, FrameTitleAndThePageWithoutItsOwnTitle)
{
    ImageTrendDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    EXPECT_EQ(dialog.minimumSize(), QSize(1211, 720));
    EXPECT_EQ(dialog.maximumSize(), QSize(1211, 720));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(child<QLabel>(&dialog, "lbTitleTrend")->text(), QStringLiteral("Temperature trend analysis"));
    EXPECT_EQ(child<CustomMoveable>(&dialog, "TrendHeadWidget")->height(), 30);
    EXPECT_EQ(child<QPushButton>(&dialog, "btnCloseTrend")->size(), QSize(30, 30));

    ImageTrendAnalyzePage *page = dialog.trendPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("widgetImageTrend"));
    EXPECT_TRUE(page->isVisible());
    // The page itself was just found visible, so this is not merely the effect of a hidden page.
    EXPECT_FALSE(child<QLabel>(page, "lbTrendAnalyzeTitle")->isVisible());

    QDir().mkpath(QStringLiteral(FERVISTA_ALGORITHM_ARTEFACT_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(FERVISTA_ALGORITHM_ARTEFACT_DIR "/trend-dialog.png")));
}

TEST_F(TrendDialogTest, PicturesGoToThePageWhichKeepsTheFirstTwentyFive)
{
    QStringList paths;
    for (int i = 0; i < 30; ++i) {
        // Padded to two digits, so the names run from p00.jpg to p29.jpg.
        paths << dir.filePath(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(writeFlatPicture(paths.last(), 20.0f + i, "20240501103000", 32, 24));
    }
    ImageTrendDialog dialog;
    dialog.setImageList(paths);
    // Cells count from 1 and the list from 0: cell 25 holds p24.jpg.
    for (int n = 1; n <= 25; ++n)
        EXPECT_EQ(cell(*dialog.trendPage(), n)->getPath(), paths[n - 1]) << n;

    // An empty list shows the page without pictures.
    ImageTrendDialog empty;
    empty.setImageList({});
    for (int n = 1; n <= 25; ++n)
        EXPECT_FALSE(cell(*empty.trendPage(), n)->hasImage()) << n;
}

TEST_F(TrendDialogTest, DraggingTheTitleBarMovesTheDialog)
{
    ImageTrendDialog dialog;
    dialog.move(100, 80);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Read after exposure, as a window manager may place the window elsewhere than asked.
    const QPoint before = dialog.pos();
    auto *head = child<CustomMoveable>(&dialog, "TrendHeadWidget");
    QTest::mousePress(head, Qt::LeftButton, Qt::NoModifier, QPoint(200, 15));
    // A move names no changed button but carries the left one as held. From the press at (200, 15)
    // to (240, 35) is the expected shift of (40, 20).
    QMouseEvent move(QEvent::MouseMove, QPointF(240, 35), head->mapToGlobal(QPoint(240, 35)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(head, &move);
    QTest::mouseRelease(head, Qt::LeftButton, Qt::NoModifier, QPoint(240, 35));
    EXPECT_EQ(dialog.pos(), before + QPoint(40, 20));
}

TEST_F(TrendDialogTest, CloseButtonAndEscapeEndWithRejected)
{
    {
        ImageTrendDialog dialog;
        const int result = runDialog(dialog, [&]() {
            QTest::mouseClick(child<QPushButton>(&dialog, "btnCloseTrend"), Qt::LeftButton);
        });
        EXPECT_EQ(result, QDialog::Rejected);
    }
    {
        ImageTrendDialog dialog;
        bool shown = false;
        const int result = runDialog(dialog, [&]() {
            // Read while exec runs, since exec restores the earlier modality when it returns.
            shown = dialog.isModal();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        EXPECT_TRUE(shown) << "exec runs the dialog modally";
        EXPECT_EQ(result, QDialog::Rejected);
    }
}
