// A canvas that fits its picture to the view (the video page's camera frames): the
// picture fills the view with its aspect ratio, objects drawn with the mouse on it
// cover the picture pixels under the pointer, and labels keep their size on screen.

#include "canvastestsupport.h"

#include <QSignalSpy>
#include <QWheelEvent>

#include <cmath>

namespace {

const QColor Ground(200, 40, 30);

// A plain picture of one colour.
QImage markedPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Ground);
    return image;
}

// Where the picture is on screen, found in the rendered viewport by its colour.
QRect pictureOnScreen(GraphicsView *view)
{
    QCoreApplication::processEvents();
    const QImage shown = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect found;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) == Ground)
                found |= QRect(x, y, 1, 1);
    return found;
}

class FitCanvas : public ::testing::Test
{
protected:
    void TearDown() override
    {
        delete view;
        flushDeletes();
    }
    void show(QSize viewSize, QSize picture, bool fit = true)
    {
        view = new GraphicsView;
        view->setFrameShape(QFrame::NoFrame);
        view->setFitToView(fit);
        view->resize(viewSize);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        view->setImage(markedPicture(picture.width(), picture.height()));
    }
    QPoint toWindow(QPoint viewportPos) const { return view->viewport()->mapTo(view->window(), viewportPos); }

    GraphicsView *view = nullptr;
};

} // namespace

// The picture fills the view along one side, keeps its aspect ratio and is centred;
// small frames are scaled up, large ones down.
TEST_F(FitCanvas, PictureFillsTheViewKeepingItsShape)
{
    const struct
    {
        QSize view, picture;
    } cases[] = {
        {{800, 600}, {160, 120}},  // same shape: both sides
        {{900, 300}, {160, 120}},  // wide view: the height bounds it
        {{300, 700}, {160, 120}},  // tall view: the width bounds it
        {{400, 300}, {640, 480}},  // larger than the view
        {{600, 600}, {120, 360}},  // a tall picture
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.width() << "x" << c.view.height() << " view, "
                                        << c.picture.width() << "x" << c.picture.height() << " picture");
        show(c.view, c.picture);
        const QRect shown = pictureOnScreen(view);
        const QSize port = view->viewport()->size();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(QRect(QPoint(0, 0), port).contains(shown));
        const bool fillsWidth = shown.width() >= port.width() - 6;
        const bool fillsHeight = shown.height() >= port.height() - 6;
        EXPECT_TRUE(fillsWidth || fillsHeight) << shown.width() << "x" << shown.height();
        EXPECT_NEAR(double(shown.width()) / shown.height(), double(c.picture.width()) / c.picture.height(), 0.03);
        EXPECT_NEAR(shown.center().x(), port.width() / 2.0, 3);
        EXPECT_NEAR(shown.center().y(), port.height() / 2.0, 3);
        delete view;
        view = nullptr;
        flushDeletes();
    }
}

// A rectangle dragged on the fitted picture covers the picture pixels under the pointer:
// from a quarter to three quarters of the picture shown on screen.
TEST_F(FitCanvas, ObjectsDrawnOnTheFittedPictureCoverThePixelsUnderThePointer)
{
    show({800, 500}, {160, 120});
    const QRect shown = pictureOnScreen(view);
    ASSERT_GT(shown.width(), 500);
    view->setGraphicsTool(5);
    QSignalSpy created(view, &GraphicsView::sglGraphicsItemCreated);
    const QPoint from(shown.left() + shown.width() / 4, shown.top() + shown.height() / 4);
    const QPoint to(shown.left() + shown.width() * 3 / 4, shown.top() + shown.height() * 3 / 4);
    QWindow *window = view->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, toWindow(from));
    QTest::mouseMove(window, toWindow((from + to) / 2));
    QTest::mouseMove(window, toWindow(to));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, toWindow(to));
    ASSERT_EQ(created.size(), 1);
    const auto points = created.at(0).at(3).value<QList<QPoint>>();
    ASSERT_EQ(points.size(), 2);
    EXPECT_NEAR(points.at(0).x(), 40, 1);
    EXPECT_NEAR(points.at(0).y(), 30, 1);
    EXPECT_NEAR(points.at(1).x(), 120, 1);
    EXPECT_NEAR(points.at(1).y(), 90, 1);
}

// Labels keep the height they have at the picture's own size, whatever the fit scale.
TEST_F(FitCanvas, LabelsKeepTheirSizeOnScreen)
{
    show({800, 600}, {160, 120}, false);
    view->createGraphicsItem(1, 4, QStringLiteral("R1"), {QPoint(40, 30), QPoint(100, 80)});
    auto *scene = static_cast<GraphicsScene *>(view->scene());
    auto labelHeight = [scene, this] {
        for (QGraphicsItem *i : scene->items()) {
            if (auto *g = dynamic_cast<GraphicsItem *>(i))
                return view->mapFromScene(g->getScaleInfo().rect).boundingRect().height();
        }
        return -1;
    };
    const int actualSize = labelHeight();
    ASSERT_GT(actualSize, 10);
    view->setFitToView(true);
    QCoreApplication::processEvents();
    ASSERT_GT(view->transform().m11(), 3.0);
    EXPECT_NEAR(labelHeight(), actualSize, 2);
}

// The view follows its size while fitted; a zoom step, from a quarter to four times the
// fitted size, ends that, and the actual-size tool shows the picture at 1:1.
TEST_F(FitCanvas, ResizeZoomAndActualSize)
{
    show({640, 480}, {160, 120});
    const qreal fitted = view->transform().m11();
    EXPECT_NEAR(fitted, 4.0, 0.1);
    view->resize(960, 720);
    QCoreApplication::processEvents();
    EXPECT_NEAR(view->transform().m11(), 6.0, 0.1);

    // Out of a fit above four times the picture, both zoom directions work.
    view->zoomBy(1.0f / 1.2f);
    EXPECT_NEAR(view->transform().m11(), 5.0, 0.1);
    view->zoomBy(1.2f);
    view->zoomBy(1.2f);
    EXPECT_NEAR(view->transform().m11(), 7.2, 0.1);
    for (int i = 0; i < 20; ++i)
        view->zoomBy(1.2f);
    EXPECT_LE(view->transform().m11(), 6.0 * 4.0 + 0.01);
    const qreal zoomed = view->transform().m11();
    view->resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(view->transform().m11(), zoomed);

    view->setGraphicsTool(17);
    EXPECT_DOUBLE_EQ(view->transform().m11(), 1.0);
    EXPECT_DOUBLE_EQ(static_cast<GraphicsScene *>(view->scene())->overlayUnit(), 1.0);

    // A new picture after the scene is cleared is fitted again.
    view->clearScene();
    flushDeletes();
    view->setImage(markedPicture(160, 120));
    QCoreApplication::processEvents();
    EXPECT_GT(view->transform().m11(), 3.0);
}

// Without fitting (the image pages) a picture shows at its own size.
TEST_F(FitCanvas, WithoutFittingThePictureShowsAtItsOwnSize)
{
    show({800, 600}, {160, 120}, false);
    const QRect shown = pictureOnScreen(view);
    EXPECT_EQ(shown.size(), QSize(160, 120));
    EXPECT_DOUBLE_EQ(view->transform().m11(), 1.0);
}
