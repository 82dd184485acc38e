// The 3-D dialog where no OpenGL context can be made (this program runs
// offscreen with no display): initSurface reports it and the dialog stays
// usable. Its form, its texts and its title bar are checked here too.

#include "charttestsupport.h"

#include "UI/Common/custommoveable.h"
#include "UI/ImageAnalyse/threedimendialog.h"

#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>

namespace {

TEST(ThreeDimenWithoutOpenGL, InitSurfaceFailsAndUpdateBuildsNothing)
{
    ThreeDimenDialog dialog;
    EXPECT_FALSE(dialog.initSurface());
    EXPECT_EQ(dialog.graph(), nullptr);
    // The data is well formed: 2 x 2 values, followed by their largest (23) and smallest (20). An
    // empty frame afterwards therefore comes from the missing context and not from bad input.
    const float matrix[4] = {20.0f, 21.0f, 22.0f, 23.0f};
    dialog.setTempMatrix(matrix, 2, 2, 23.0f, 20.0f);
    dialog.updateSurface();
    EXPECT_EQ(dialog.graph(), nullptr);
    // The null graph pointer alone would not show a half-built container left in the frame, so the
    // frame must have no child widgets at any depth.
    EXPECT_TRUE(child<QFrame>(&dialog, "threeDimenFrame")->findChildren<QWidget *>().isEmpty());
    // A second request fails the same way.
    EXPECT_FALSE(dialog.initSurface());
}

TEST(ThreeDimenWithoutOpenGL, FormTextsAndTitleBar)
{
    ThreeDimenDialog dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("ThreeDimenDialog"));
    EXPECT_EQ(dialog.size(), QSize(1200, 680));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("3D"));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    dialog.move(100, 100);
    dialog.show();
    EXPECT_EQ(child<QFrame>(&dialog, "threeDimenFrame")->size(), QSize(720, 540));
    EXPECT_EQ(child<QPushButton>(&dialog, "btnResetPerspective")->text(), QStringLiteral("Reset view"));
    EXPECT_EQ(child<QPushButton>(&dialog, "btnSave3DImage")->text(), QStringLiteral("Save"));
    auto *tip = child<QTextBrowser>(&dialog, "textBrowserTip");
    EXPECT_EQ(tip->toPlainText(),
              QStringLiteral("Drag with the right mouse button to turn the view; use the wheel to zoom"));
    EXPECT_GE(tip->height(), 74);
    {
        // The language is held only for this block. The dialog and the tip are the ones made
        // above, so the check covers changing the texts of a dialog that is already open.
        HeldLanguage chinese("schinese");
        EXPECT_EQ(child<QPushButton>(&dialog, "btnResetPerspective")->text(), QStringLiteral("重置视角"));
        EXPECT_EQ(tip->toPlainText(), QStringLiteral("按住鼠标右键拖动可旋转视角，滚动滚轮可缩放"));
    }

    auto *title = child<CustomMoveable>(&dialog, "TitleArea");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->height(), 30);
    // The position is read after the dialog is shown, and the drag is judged relative to it: from
    // (50, 10) to (80, 4) is 30 to the right and 6 up, hence the offset (30, -6).
    const QPoint start = dialog.pos();
    sendMouse(title, QEvent::MouseButtonPress, QPoint(50, 10), Qt::LeftButton, Qt::LeftButton);
    // A move has no button that caused it, so the first argument is NoButton; the held left button
    // goes in the second.
    sendMouse(title, QEvent::MouseMove, QPoint(80, 4), Qt::NoButton, Qt::LeftButton);
    sendMouse(title, QEvent::MouseButtonRelease, QPoint(80, 4), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(dialog.pos(), start + QPoint(30, -6));

    // The close button is expected to announce the wish to hide exactly once; the test then hides
    // the dialog itself.
    QSignalSpy hide(&dialog, &ThreeDimenDialog::sglDoHide3D);
    QTest::mouseClick(child<QPushButton>(&dialog, "btnClose"), Qt::LeftButton);
    EXPECT_EQ(hide.size(), 1);
    dialog.hide();
}

} // namespace
