// The zoomable picture view: regions drawn with real mouse events and what they
// report in picture pixels, the whole picture for clicks and small drags, the
// wheel's zoom limits by mode, a double click, and the outlines it draws.

#include "algorithmtestsupport.h"

#include "UI/ImageAlgorithm/imagealogorithmpaintwidget.h"

#include <QSignalSpy>
#include <QWheelEvent>

#include <memory>

namespace {

using Contours = QList<QVector<QPoint>>;

// A single dark colour, so that white lines drawn over it can be told apart by reading one pixel.
QPixmap picture(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(40, 40, 40));
    return pixmap;
}

// The view starts in mode 2, the one that reports regions and picture info, at zoom 1, where view
// and picture coordinates are the same.
class PaintWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view = std::make_unique<imageAlogorithmPaintWidget>();
        view->setImage(2, picture(QSize(200, 160)), {}, QStringLiteral("/g/region.jpg"));
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // The spies are attached after the picture is set and the window shown, so signals from
        // the set-up are not counted.
        regions = std::make_unique<QSignalSpy>(view.get(), &imageAlogorithmPaintWidget::sigPaintFinished);
        infos = std::make_unique<QSignalSpy>(view.get(), &imageAlogorithmPaintWidget::sigUpdateImageInfo);
    }

    // The move goes by way of the midpoint, so the rectangle has to follow the last position and
    // not the first one it sees.
    void drag(const QPoint &from, const QPoint &to)
    {
        sendMouse(view.get(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        sendMouse(view.get(), QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        sendMouse(view.get(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        sendMouse(view.get(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // A positive count turns the wheel up, a negative one down, and 120 is one notch. The pointer
    // at (10, 10) stays inside the view even at its smallest size here, 100 by 80.
    void wheel(int steps)
    {
        for (int i = 0; i < std::abs(steps); ++i) {
            const int delta = steps > 0 ? 120 : -120;
            QWheelEvent event(QPointF(10, 10), QPointF(view->mapToGlobal(QPoint(10, 10))), QPoint(),
                              QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view.get(), &event);
        }
    }

    // The size the view takes at its zoom, once painted.
    QSize paintedSize()
    {
        // The view takes its new size while painting. repaint() paints at once, whereas update()
        // would only queue it and the old size would be read.
        view->repaint();
        return view->size();
    }

    // The view is declared first, so it is destroyed after the spies that watch it.
    std::unique_ptr<imageAlogorithmPaintWidget> view;
    std::unique_ptr<QSignalSpy> regions;
    std::unique_ptr<QSignalSpy> infos;
};

TEST_F(PaintWidgetTest, ADrawnRectangleIsReportedInPicturePixels)
{
    // Corners come back as left top and right bottom whatever the direction. A drawn region stops
    // at the last pixel, (199, 159), but the whole picture is reported with its size, (200, 160).
    // Both sides must be large enough: 140 wide by 4 high still counts as a click.
    const struct
    {
        const char *what;
        QPoint from;
        QPoint to;
        bool paintRect;
        QPoint leftTop;
        QPoint rightBottom;
    } cases[] = {
        {"up and left", QPoint(100, 80), QPoint(20, 30), true, QPoint(20, 30), QPoint(100, 80)},
        {"down and right", QPoint(20, 30), QPoint(100, 80), true, QPoint(20, 30), QPoint(100, 80)},
        {"beyond the picture", QPoint(150, 100), QPoint(400, 300), true, QPoint(150, 100), QPoint(199, 159)},
        {"a click", QPoint(50, 50), QPoint(50, 50), false, QPoint(0, 0), QPoint(200, 160)},
        {"4 pixels each way", QPoint(100, 80), QPoint(104, 84), false, QPoint(0, 0), QPoint(200, 160)},
        {"wide but 4 high", QPoint(10, 80), QPoint(150, 84), false, QPoint(0, 0), QPoint(200, 160)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        regions->clear();
        drag(c.from, c.to);
        // One report per gesture, although the drag sends two moves.
        ASSERT_EQ(regions->count(), 1);
        const QList<QVariant> args = regions->takeFirst();
        EXPECT_EQ(args.at(0).toBool(), c.paintRect);
        // The image handed over is the full picture, not a cut-out of the region.
        EXPECT_EQ(args.at(1).value<QImage>().size(), QSize(200, 160));
        EXPECT_EQ(args.at(2).toString(), QStringLiteral("/g/region.jpg"));
        EXPECT_EQ(args.at(3).toPoint(), c.leftTop);
        EXPECT_EQ(args.at(4).toPoint(), c.rightBottom);
    }
    // Other buttons draw nothing and report nothing.
    sendMouse(view.get(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    sendMouse(view.get(), QEvent::MouseButtonRelease, QPoint(90, 90), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(regions->count(), 0);
}

TEST_F(PaintWidgetTest, TheWheelZoomsWithinTheLimitsOfTheMode)
{
    ASSERT_EQ(paintedSize(), QSize(200, 160));
    wheel(1);
    // One notch adds 0.1: 200 * 1.1 = 220 and 160 * 1.1 = 176.
    EXPECT_EQ(paintedSize(), QSize(220, 176));
    // Up to 2.9: the next step lands just above 3.0 and is refused.
    wheel(30);
    // 200 * 2.9 = 580 and 160 * 2.9 = 464. Only 18 of the 30 notches are needed; the refused ones
    // leave the zoom as it is.
    EXPECT_EQ(paintedSize(), QSize(580, 464));
    // Down to 0.5: about 0.4 is refused.
    wheel(-40);
    EXPECT_EQ(paintedSize(), QSize(100, 80));

    // A region drawn at zoom 0.5 is reported in picture pixels.
    regions->clear();
    // View positions are divided by the zoom: (10, 15) / 0.5 = (20, 30) and (50, 40) / 0.5 = (100,
    // 80).
    drag(QPoint(10, 15), QPoint(50, 40));
    ASSERT_EQ(regions->count(), 1);
    EXPECT_EQ(regions->at(0).at(3).toPoint(), QPoint(20, 30));
    EXPECT_EQ(regions->at(0).at(4).toPoint(), QPoint(100, 80));

    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        view->setImage(mode, picture(QSize(200, 160)), {}, QString());
        // Five notches reach 1.0 even from the 0.5 left by the steps before, so the upper limit is
        // met whatever zoom setImage leaves.
        wheel(5);
        EXPECT_EQ(paintedSize(), QSize(200, 160)) << "results are never shown above their own size";
        wheel(-3);
        // Three notches down from 1.0 give 0.7, so 200 * 0.7 = 140 and 160 * 0.7 = 112.
        EXPECT_EQ(paintedSize(), QSize(140, 112));
        wheel(-10);
        EXPECT_EQ(paintedSize(), QSize(100, 80));
    }
}

TEST_F(PaintWidgetTest, ADoubleClickReportsTheWholePictureOnceThenThePictureInfo)
{
    // Collects both signals in one list, because two separate spies could not show which came
    // first.
    QStringList order;
    QObject::connect(view.get(), &imageAlogorithmPaintWidget::sigPaintFinished, view.get(),
                     [&order](bool paintRect) { order << QStringLiteral("region %1").arg(paintRect); });
    QObject::connect(view.get(), &imageAlogorithmPaintWidget::sigUpdateImageInfo, view.get(),
                     [&order] { order << QStringLiteral("info"); });
    const QPoint at(60, 60);
    sendMouse(view.get(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(view.get(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    // In a double click Qt sends this event in place of the second press. The release after it
    // must not report the region again.
    sendMouse(view.get(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(view.get(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(order, (QStringList {"region 0", "info"}));
    ASSERT_EQ(infos->count(), 1);
    EXPECT_EQ(infos->at(0).at(0).value<QImage>().size(), QSize(200, 160));
}

TEST_F(PaintWidgetTest, OutlinesAreDrawnInPlaceOfTheRectangleUntilTheNextPress)
{
    const Contours outline {{QPoint(20, 20), QPoint(180, 20), QPoint(180, 140), QPoint(20, 140)}};
    view->setImage(2, picture(QSize(200, 160)), outline, QStringLiteral("/g/region.jpg"));
    const QColor background(40, 40, 40);
    QImage shot = view->grab().toImage();
    // (100, 20) lies on the top edge, (20, 80) on the left edge and (100, 80) inside. At zoom 1
    // these are also the picture's own pixels.
    EXPECT_EQ(shot.pixelColor(100, 20), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(20, 80), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(100, 80), background) << "outlines are not filled";

    // A new rectangle hides the outlines.
    drag(QPoint(50, 50), QPoint(120, 100));
    shot = view->grab().toImage();
    EXPECT_EQ(shot.pixelColor(100, 20), background);
    // The new rectangle runs from (50, 50) to (120, 100), so these two points lie on its top and
    // right edges.
    EXPECT_EQ(shot.pixelColor(80, 50), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(120, 75), QColor(Qt::white));

    // setContours shows the outlines again; returnImageInfo hands them over.
    view->setContours(outline);
    shot = view->grab().toImage();
    EXPECT_EQ(shot.pixelColor(100, 20), QColor(Qt::white));
    view->returnImageInfo();
    // A count of 1 also shows that setting the picture, dragging and setContours sent no picture
    // info of their own.
    ASSERT_EQ(infos->count(), 1);
    // value() returns an empty list if the type differs from the stored one, so Contours must
    // match the type the signal carries.
    EXPECT_EQ(infos->at(0).at(1).value<Contours>(), outline);

    // Outside region drawing it reports nothing.
    view->setImage(1, picture(QSize(200, 160)), {}, QString());
    view->returnImageInfo();
    EXPECT_EQ(infos->count(), 1);
}

TEST(PaintWidgetStartTest, BeforeTheFirstPictureAClickReportsAnEmptyPicture)
{
    // Made without the fixture, whose SetUp would already give the view a picture.
    imageAlogorithmPaintWidget empty;
    QSignalSpy regions(&empty, &imageAlogorithmPaintWidget::sigPaintFinished);
    empty.resize(50, 50);
    sendMouse(&empty, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&empty, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(regions.count(), 1);
    EXPECT_FALSE(regions.at(0).at(0).toBool());
    // The same whole-picture report as for a click on a loaded picture, with a size of 0 by 0 as
    // its right bottom corner.
    EXPECT_EQ(regions.at(0).at(4).toPoint(), QPoint(0, 0));
    // The view is never shown, so no paint runs that could change the size set above.
    EXPECT_EQ(empty.size(), QSize(50, 50)) << "nothing painted, nothing resized";
}

} // namespace
