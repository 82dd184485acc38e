// What the scene paints above the objects: the mouse readout, the frame
// marks by setting, label boxes and the chart point.

#include "editionscope.h"
#include "canvastestsupport.h"

#include "Common/Core/globalattribute.h"

#include <QSignalSpy>

namespace {

class Overlays : public CanvasFixture
{
protected:
    void TearDown() override
    {
        // These settings live in an object shared by all tests, so they are put back before the
        // fixture's own cleaning up.
        GlobalAttribute *g = GlobalAttribute::instance();
        emit g->sglUpdateAnalyzeObjPosShow(0);
        emit g->sglUpdateGlobalCurousType(0);
        emit g->sglUpdateCurousFontSize(3);
        CanvasFixture::TearDown();
    }

    // The picture as seen in the window, in viewport pixels: scene positions need mapFromScene
    // first. Pictures from grabSceneImage are read at scene coordinates directly.
    QImage screen() const { return view->viewport()->grab().toImage(); }

    int grayAt(const QImage &image, const QPointF &scenePos) const
    {
        return qGray(image.pixel(view->mapFromScene(scenePos)));
    }

    static bool redNear(const QImage &image, const QPoint &p)
    {
        return colourNear(image, p, [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; });
    }

    static bool blueNear(const QImage &image, const QPoint &p)
    {
        return colourNear(image, p, [](QRgb c) { return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60; });
    }

    // Searches the 5 x 5 pixels round p, so a mark may be a little off. Pixels outside the image
    // are left out, as QImage::pixel must not be asked for them.
    template <typename Test>
    static bool colourNear(const QImage &image, const QPoint &p, Test test)
    {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (image.rect().contains(p + QPoint(dx, dy)) && test(image.pixel(p + QPoint(dx, dy))))
                    return true;
            }
        }
        return false;
    }
};

TEST_F(Overlays, MousePositionsAreReportedInMeasureStateOnly)
{
    QSignalSpy positions(view, &GraphicsView::sglUpdateMousePosition);
    // Before the measure state is on, a move sends no position.
    move(QPointF(50, 60));
    EXPECT_EQ(positions.count(), 0);

    view->setMeasureState(true);
    move(QPointF(12, 7));
    ASSERT_EQ(positions.count(), 1);
    EXPECT_EQ(positions.last().at(0).toPoint(), QPoint(12, 7));
    move(QPointF(2, 7)); // within the border: nothing stored
    EXPECT_EQ(positions.count(), 1);
    move(QPointF(100, 80));
    ASSERT_EQ(positions.count(), 2);
    EXPECT_EQ(positions.last().at(0).toPoint(), QPoint(100, 80));
}

TEST_F(Overlays, MouseReadoutTextRangeAndPosition)
{
    view->setMeasureState(true);
    view->setMeasureRange(119.8f, 0.7f, 1); // bounds 120.5 and 0
    // The pointer has to be in the picture first; its position (12,7) returns in the readout
    // below.
    move(QPointF(12, 7));
    view->setMouseTemp(130.0f);
    EXPECT_EQ(scene()->getMouseLabelText(), QStringLiteral(">120.5℃"));
    view->setMouseTemp(-3.0f);
    EXPECT_EQ(scene()->getMouseLabelText(), QStringLiteral("<0.0℃"));
    // As a float 36.55 is stored slightly low, about 36.549999, and so rounds to 36.5 instead of
    // 36.6.
    view->setMouseTemp(36.55f);
    EXPECT_EQ(scene()->getMouseLabelText(), QStringLiteral("36.5℃"));
    {
        // Edition 17 shows the measured value whatever the range.
        EditionScope edition(17);
        view->setMouseTemp(130.0f);
        EXPECT_EQ(scene()->getMouseLabelText(), QStringLiteral("130.0℃"));
        view->setMouseTemp(-3.0f);
        EXPECT_EQ(scene()->getMouseLabelText(), QStringLiteral("-3.0℃"));
    }
    {
        EditionScope edition(16);
        view->setMouseTemp(130.0f);
        EXPECT_EQ(scene()->getMouseLabelText(), QStringLiteral(">120.5℃"));
    }
    // Back to a value inside the range, so that the position texts below start from a plain
    // "36.5℃".
    view->setMouseTemp(36.55f);

    // The pointer's coordinates belong to mode 3. Mode 2, which adds them to the labels of points,
    // leaves the readout without them.
    emit GlobalAttribute::instance()->sglUpdateAnalyzeObjPosShow(3);
    EXPECT_EQ(scene()->getMouseLabelText(), QStringLiteral("36.5℃(12,7)"));
    emit GlobalAttribute::instance()->sglUpdateAnalyzeObjPosShow(2);
    EXPECT_EQ(scene()->getMouseLabelText(), QStringLiteral("36.5℃"));

    // The box lies right of and below the pointer, or left of it near the right edge.
    move(QPointF(100, 100));
    // The same view is taken with and without the readout, and its box shows as a drop in
    // brightness of more than 20. With the pointer at x = 100 the box covers 120 but not yet 112.
    const QImage withLabel = screen();
    scene()->hideMouseLabel();
    const QImage without = screen();
    EXPECT_LT(grayAt(withLabel, QPointF(120, 120)), grayAt(without, QPointF(120, 120)) - 20);
    EXPECT_EQ(grayAt(withLabel, QPointF(112, 120)), grayAt(without, QPointF(112, 120)));

    move(QPointF(300, 100));
    const QImage nearEdge = screen();
    scene()->hideMouseLabel();
    const QImage plain = screen();
    // With the pointer at x = 300 the box has changed sides: 297 is covered and 303 is not.
    EXPECT_LT(grayAt(nearEdge, QPointF(297, 120)), grayAt(plain, QPointF(297, 120)) - 20);
    EXPECT_EQ(grayAt(nearEdge, QPointF(303, 120)), grayAt(plain, QPointF(303, 120)));

    // Leaving the picture hides the readout.
    move(QPointF(150, 120));
    const QImage shown = screen();
    move(QPointF(150, 250));
    const QImage left = screen();
    // (170,140) is 20 pixels right of and below the last pointer position, inside the box while it
    // is shown.
    EXPECT_NE(grayAt(shown, QPointF(170, 140)), grayAt(left, QPointF(170, 140)));
}

TEST_F(Overlays, FrameMarksFollowTheSetting)
{
    view->setMeasureState(true);
    view->setImage(testPicture(kImageWidth, kImageHeight));
    // The maximum is marked red at the first position, the minimum blue at the second. Both are
    // sent once, and the setting then decides which are painted: 0 both, 1 the maximum, 2 the
    // minimum, other values neither.
    view->updateFrameMeasure(QPointF(250, 60), QPointF(60, 200));
    const struct
    {
        int setting;
        bool max;
        bool min;
    } cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}, {-1, false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        emit GlobalAttribute::instance()->sglUpdateGlobalCurousType(c.setting);
        const QImage picture = view->grabSceneImage();
        EXPECT_EQ(redNear(picture, QPoint(250, 60)), c.max);
        EXPECT_EQ(blueNear(picture, QPoint(60, 200)), c.min);
    }
}

TEST_F(Overlays, LabelBoxesTallerThanTheScenesLabelsAreNotDrawn)
{
    view->createGraphicsItem(61, 4, QStringLiteral("R1"), {QPoint(60, 60), QPoint(260, 180)});
    view->setMeasureRange(100.0f, 0.0f, 0);
    view->updateGraphicsItemTemp(61, 30.0f, QPointF(100, 100), 20.0f, QPointF(200, 150), 25.0f);
    // The picture without any objects, as the reference for "nothing drawn here".
    const QImage plain = testPicture(kImageWidth, kImageHeight);
    // A pixel in the left padding of the label box.
    auto padding = [this] {
        // The box is asked for afresh on each call because it grows with the font.
        const QRectF box = item(61)->getScaleInfo().rect;
        return QPoint(int(box.left()) + 2, int(box.center().y()));
    };

    const QPoint p12 = padding();
    EXPECT_LT(qGray(view->grabSceneImage().pixel(p12)), qGray(plain.pixel(p12)) - 20) << "label drawn";
    // This raises the font of the one object while the scene stays at 12 pt. The label then
    // vanishes from its old place and does not appear at its new one.
    item(61)->setScaleFontSize(6);
    const QPoint p24 = padding();
    const QImage tall = view->grabSceneImage();
    EXPECT_EQ(tall.pixel(p12), plain.pixel(p12)) << "24 pt label under a 12 pt scene";
    EXPECT_EQ(tall.pixel(p24), plain.pixel(p24));
    // Once the scene's own size is 24 pt too, the label fits and is drawn again.
    view->setScaleFontSize(6);
    EXPECT_LT(qGray(view->grabSceneImage().pixel(p24)), qGray(plain.pixel(p24)) - 20);
}

TEST_F(Overlays, ChartPointIsHiddenByChangesAndNeverDrawnAtTheOrigin)
{
    view->createGraphicsItem(62, 3, QStringLiteral("D1"), {QPoint(40, 200), QPoint(280, 200)});
    view->setChartPoint(QPoint(160, 120));
    view->setChartPointVisible(true);
    EXPECT_TRUE(blueNear(screen(), view->mapFromScene(QPointF(160, 120))));
    EXPECT_FALSE(blueNear(view->grabSceneImage(), QPoint(160, 120))) << "never exported";

    // The signal reports a move of the object by 10 pixels, which hides the chart point.
    emit GlobalAttribute::instance()->sglGraphicsItemMoved(62, QPointF(0, -10));
    EXPECT_FALSE(blueNear(screen(), view->mapFromScene(QPointF(160, 120))));

    // The position (0,0) stands for no point, so nothing is painted there even with the point
    // switched on.
    view->setChartPoint(QPoint(0, 0));
    view->setChartPointVisible(true);
    EXPECT_FALSE(blueNear(screen(), view->mapFromScene(QPointF(1, 1))));
    // A new position is enough to bring the point back, since it was left switched on two lines
    // earlier.
    view->setChartPoint(QPoint(160, 120));
    EXPECT_TRUE(blueNear(screen(), view->mapFromScene(QPointF(160, 120))));
    view->setGraphicsTool(11);
    EXPECT_FALSE(blueNear(screen(), view->mapFromScene(QPointF(160, 120)))) << "hidden when objects go";
}

} // namespace
