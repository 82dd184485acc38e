// Labels, size texts, marks and alarm blinking of analysis objects.

#include "canvastestsupport.h"
#include "editionscope.h"

#include "Common/Core/globalattribute.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTimer>

#include <iterator>

namespace {

// A scene of 320 x 240 without a view; objects are made from point lists.
class LabelScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scene.setSceneRect(0, 0, 320, 240);
        scene.setMeasureRange(100.0f, -20.0f, 0); // bounds 102 and -22
    }

    void TearDown() override
    {
        // Back to the stored defaults for the objects of other tests.
        GlobalAttribute *g = GlobalAttribute::instance();
        // The attribute object is a single instance shared by the whole test program, so a unit or
        // precision emitted in one test would still apply in the next.
        // LabelStylesAndTheMeasurementRange, for one, expects "45.5℃" without emitting either
        // setting itself.
        emit g->sglUpdateTempUnit(0);
        emit g->sglUpdatePrecisionUnit(1);
        emit g->sglUpdateAnalyzeObjPosShow(0);
    }

    // The scene hands back no pointer on creation, so the new object is searched for by its id.
    // The cast skips scene items of other classes. The result is null when the scene holds no
    // object with that id, and a returned object stays in the scene, so callers must not delete
    // it.
    GraphicsItem *make(qint64 id, int kind, const QString &name, const QList<QPoint> &points)
    {
        scene.createGraphicsItem(id, kind, name, points);
        for (QGraphicsItem *i : scene.items()) {
            auto *g = dynamic_cast<GraphicsItem *>(i);
            if (g && g->getItemId() == id)
                return g;
        }
        return nullptr;
    }

    // As a member the scene outlives TearDown, so the objects of a test are still there when the
    // defaults are emitted.
    GraphicsScene scene;
};

// One setting of unit and precision with the label expected for an absolute temperature (rect) and
// for a temperature difference (line). The texts hold UTF-8 degree signs and must be read with
// fromUtf8.
struct UnitCase
{
    int unit;
    int precision;
    const char *rect;
    const char *line;
};

TEST_F(LabelScene, LabelTextsInEachUnit)
{
    GraphicsItem *rect = make(1, 4, QStringLiteral("R1"), {QPoint(20, 20), QPoint(80, 60)});
    GraphicsItem *line = make(2, 3, QStringLiteral("D1"), {QPoint(100, 20), QPoint(180, 60)});
    ASSERT_TRUE(rect && line);
    rect->updateTemp(26.85f, QPointF(30, 30), 10.0f, QPointF(40, 40), 20.0f);
    line->updateTemp(30.0f, QPointF(120, 30), 20.0f, QPointF(150, 50), 25.0f);

    const UnitCase cases[] = {
        {0, 1, "R1:Tmax26.9℃", "D1:Tmax10.0℃"},
        {1, 1, "R1:Tmax300.0K", "D1:Tmax10.0K"},
        {2, 1, "R1:Tmax80.3℉", "D1:Tmax18.0℉"},
        {2, 0, "R1:Tmax80℉", "D1:Tmax18℉"},
        {0, 2, "R1:Tmax26.85℃", "D1:Tmax10.00℃"},
    };
    // The temperatures are not sent again between the cases. The labels have to follow the two
    // signals alone, starting from the Celsius values given above, so rounding at precision 0 must
    // not spoil the two decimals of the last case.
    for (const UnitCase &c : cases) {
        SCOPED_TRACE(c.rect);
        emit GlobalAttribute::instance()->sglUpdateTempUnit(c.unit);
        emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(c.precision);
        EXPECT_EQ(rect->getScaleInfo().text, QString::fromUtf8(c.rect));
        EXPECT_EQ(line->getScaleInfo().text, QString::fromUtf8(c.line));
    }

    // No difference reads 0 in every unit.
    line->updateTemp(25.0f, QPointF(120, 30), 25.0f, QPointF(150, 50), 25.0f);
    // The last case left the precision at 2, which would give "0.00".
    emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(1);
    // Converted as an absolute temperature, a difference of 0 would come out as 273.15 K or 32 ℉.
    const struct
    {
        int unit;
        const char *text;
    } zeros[] = {{0, "D1:Tmax0.0℃"}, {1, "D1:Tmax0.0K"}, {2, "D1:Tmax0.0℉"}};
    for (const auto &z : zeros) {
        emit GlobalAttribute::instance()->sglUpdateTempUnit(z.unit);
        EXPECT_EQ(line->getScaleInfo().text, QString::fromUtf8(z.text));
    }
}

// Styles 0 to 2 are name with maximum, minimum and average, 3 to 5 the same without the name, and
// 6 the name alone. The maximum 130 lies over the upper bound 102 and the minimum -40 under the
// lower bound -22, so both show the bound with a sign, while the average 45.5 is in range and
// shows as it is.
TEST_F(LabelScene, LabelStylesAndTheMeasurementRange)
{
    GraphicsItem *item = make(3, 5, QStringLiteral("C1"), {QPoint(20, 20), QPoint(80, 60)});
    item->updateTemp(130.0f, QPointF(30, 30), -40.0f, QPointF(40, 40), 45.5f);
    const char *const expected[] = {"C1:Tmax>102.0℃", "C1:Tmin<-22.0℃", "C1:Tavg45.5℃",
                                    "Tmax>102.0℃",    "Tmin<-22.0℃",    "Tavg45.5℃",
                                    "C1"};
    for (int style = 0; style < 7; ++style) {
        scene.setTemperScaleType(style);
        // The label is read straight after the signal with no event loop in between, so the object
        // has to take the new style during the emit.
        emit scene.sglUpdateTemperScaleType(style);
        EXPECT_EQ(item->getScaleInfo().text, QString::fromUtf8(expected[style])) << "style " << style;
        EXPECT_EQ(item->getScaleInfo().scaleType, style);
    }
    // Style 7 keeps the last text (the scene draws no label for it).
    emit scene.sglUpdateTemperScaleType(7);
    EXPECT_EQ(item->getScaleInfo().text, QStringLiteral("C1"));
    EXPECT_EQ(item->getScaleInfo().scaleType, 7);
}

// Edition 17 labels every temperature with its value; the others show the range bound instead
// of a value outside the range.
TEST_F(LabelScene, LabelsOutsideTheRangeByEdition)
{
    GraphicsItem *item = make(4, 5, QStringLiteral("C2"), {QPoint(20, 20), QPoint(80, 60)});
    ASSERT_TRUE(item);
    // Here the average 110 is over the bound 102 as well, so each of the three styles meets a
    // value outside the range.
    item->updateTemp(130.0f, QPointF(30, 30), -40.0f, QPointF(40, 40), 110.0f);
    const struct
    {
        int edition;
        const char *texts[3]; // styles 0, 1, 2
    } cases[] = {
        {17, {"C2:Tmax130.0℃", "C2:Tmin-40.0℃", "C2:Tavg110.0℃"}},
        {1, {"C2:Tmax>102.0℃", "C2:Tmin<-22.0℃", "C2:Tavg>102.0℃"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        // The scope object lives for one pass of the loop. The style signal below is sent again in
        // each pass, so the texts are built under the edition of that pass.
        EditionScope edition(c.edition);
        for (int style = 0; style < 3; ++style) {
            scene.setTemperScaleType(style);
            emit scene.sglUpdateTemperScaleType(style);
            EXPECT_EQ(item->getScaleInfo().text, QString::fromUtf8(c.texts[style])) << "style " << style;
        }
    }
}

TEST_F(LabelScene, PointCoordinatesAndRectangleSizesByAreaMode)
{
    // This point is built by hand because make() takes whole pixels and a fractional position is
    // wanted. It gets no name, and its measuring range is given directly as the two bounds, 102
    // and -22, which the scene otherwise works out.
    auto *point = new GraphicsItem(1);
    point->setParent(&scene);
    point->setMeasureRange(102.0f, -22.0f);
    // The label shows (120,80): 79.6 is rounded up, where cutting off the fraction would give 79.
    point->setStartPoint(QPointF(120.4, 79.6));
    point->updateItemShape();
    // From here on the scene owns the point and deletes it.
    scene.addItem(point);
    point->onUpdateTemperScaleType(3);
    point->updateTemp(25.0f, QPointF(120, 80), 25.0f, QPointF(120, 80), 25.0f);

    GraphicsItem *rect = make(5, 4, QStringLiteral("R1"), {QPoint(20, 30), QPoint(60, 55)});
    GraphicsItem *phase = make(6, 8, QStringLiteral("Phase A"), {QPoint(100, 30), QPoint(160, 70)});

    // The coordinates join the point's label in modes 2 and 4, and the sizes of a rectangle are
    // drawn in modes 1 and 4. Mode 4 is thus both together, and 0, 3 and 5 are neither.
    const struct
    {
        int mode;
        const char *pointText;
        bool sizesDrawn;
    } cases[] = {
        {0, "Tmax25.0℃", false},          {1, "Tmax25.0℃", true},  {2, "Tmax25.0℃(120,80)", false},
        {3, "Tmax25.0℃", false},          {4, "Tmax25.0℃(120,80)", true}, {5, "Tmax25.0℃", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        emit GlobalAttribute::instance()->sglUpdateAnalyzeObjPosShow(c.mode);
        EXPECT_EQ(point->getScaleInfo().text, QString::fromUtf8(c.pointText));
        // The size texts are filled in whatever the mode, and areaMode tells the painter whether
        // to draw them. They come from the two corners: 60 - 20 = 40 wide and 55 - 30 = 25 high.
        // The rectangle has had no temperatures yet, and its area information is visible all the
        // same.
        const ItemAreaInfo area = rect->getAreaInfo();
        EXPECT_TRUE(area.visible);
        EXPECT_EQ(area.areaMode == 1 || area.areaMode == 4, c.sizesDrawn);
        EXPECT_EQ(area.posText, QStringLiteral("(20,30)"));
        EXPECT_EQ(area.widthText, QStringLiteral("40"));
        EXPECT_EQ(area.heightText, QStringLiteral("25"));
        EXPECT_TRUE(phase->getAreaInfo().posText.isEmpty()) << "three-phase rectangles have no size texts";
    }
    // Repeated reads do not pile up the coordinates.
    emit GlobalAttribute::instance()->sglUpdateAnalyzeObjPosShow(2);
    point->getScaleInfo();
    EXPECT_EQ(point->getScaleInfo().text, QStringLiteral("Tmax25.0℃(120,80)"));

    // Size boxes: position inside the corner, width under, height right of the bounds.
    const ItemAreaInfo area = rect->getAreaInfo();
    // The bounds run from (20,30) to (60,55), and each box keeps a gap of 4: the position starts
    // at (20 + 4, 30 + 4), the width at 55 + 4 = 59 centred on x = 40, the height at 60 + 4 = 64
    // centred on y = 42.5.
    EXPECT_EQ(area.posRect.topLeft(), QPointF(24, 34));
    EXPECT_DOUBLE_EQ(area.widthRect.top(), 59.0);
    EXPECT_DOUBLE_EQ(area.widthRect.center().x(), 40.0);
    EXPECT_DOUBLE_EQ(area.heightRect.left(), 64.0);
    EXPECT_DOUBLE_EQ(area.heightRect.center().y(), 42.5);
}

TEST_F(LabelScene, LabelAndMarksWaitForTheFirstTemperatures)
{
    GraphicsItem *item = make(7, 6, QStringLiteral("S1"), {QPoint(50, 80), QPoint(90, 40), QPoint(130, 40), QPoint(140, 100)});
    // Style 6 shows just the name, yet the label still waits for the first temperatures.
    item->onUpdateTemperScaleType(6);
    EXPECT_FALSE(item->getScaleInfo().visible);
    EXPECT_FALSE(item->getMarkInfo().visible);
    item->updateTemp(40.0f, QPointF(60, 70), 20.0f, QPointF(120, 60), 30.0f);
    EXPECT_TRUE(item->getScaleInfo().visible);
    EXPECT_TRUE(item->getMarkInfo().visible);
    EXPECT_EQ(item->getMarkInfo().maxPos, QPointF(60, 70));
    EXPECT_EQ(item->getMarkInfo().markType, 3) << "the default setting 0 shows both marks";

    // Above: over the first of the highest vertices, 4 pixels up.
    item->setTemperScalePlace(1);
    // The vertices (90,40) and (130,40) are equally high. The first one wins, so the label is
    // centred on x = 90 and ends at 40 - 4 = 36.
    const QRectF box = item->getScaleInfo().rect;
    EXPECT_DOUBLE_EQ(box.center().x(), 90.0);
    EXPECT_DOUBLE_EQ(box.bottom(), 36.0);
    // Right: beside the first of the rightmost vertices.
    item->setTemperScalePlace(4);
    // The rightmost vertex is (140,100), which puts the left side at 140 + 4 = 144 and the middle
    // at y = 100.
    EXPECT_DOUBLE_EQ(item->getScaleInfo().rect.left(), 144.0);
    EXPECT_DOUBLE_EQ(item->getScaleInfo().rect.center().y(), 100.0);
}

TEST_F(LabelScene, ColourAndFontSettingsOutsideTheTablesFallBack)
{
    GraphicsItem *item = make(8, 4, QStringLiteral("R1"), {QPoint(20, 20), QPoint(80, 60)});
    item->onUpdateTemperScaleType(6);
    // The values do not matter with the name as the label; without this call the label would stay
    // hidden.
    item->updateTemp(1.0f, QPointF(), 1.0f, QPointF(), 1.0f);
    QFont font(QStringLiteral("Source Han Sans CN"));
    // A label is as high as its font plus 5 pixels. The family must be the one the labels use, or
    // the heights cannot agree.
    auto heightFor = [&font](int points) {
        font.setPointSize(points);
        return QFontMetrics(font).height() + 5;
    };
    // Index 6 is in the table and gives 24 pt. It is set first so that the fallback to 12 pt for 7
    // and -1 can be told apart from simply keeping the last size.
    item->setScaleFontSize(6);
    EXPECT_DOUBLE_EQ(item->getScaleInfo().rect.height(), heightFor(24));
    item->setScaleFontSize(7);
    EXPECT_DOUBLE_EQ(item->getScaleInfo().rect.height(), heightFor(12));
    item->setScaleFontSize(-1);
    EXPECT_DOUBLE_EQ(item->getScaleInfo().rect.height(), heightFor(12));
}

// Objects round one hot spot: a line through it ("Ar1", label above its highest point) and
// the contour around it ("O1", label above its top): the labels would lie on each other.
TEST_F(LabelScene, LabelsOfNeighbouringObjectsDoNotOverlap)
{
    GraphicsItem *line = make(11, 2, QStringLiteral("Ar1"), {QPoint(97, 97), QPoint(103, 103)});
    GraphicsItem *contour = make(12, 7, QStringLiteral("O1"),
                                 {QPoint(100, 96), QPoint(104, 100), QPoint(100, 104), QPoint(96, 100)});
    GraphicsItem *rect = make(13, 4, QStringLiteral("R1"), {QPoint(94, 94), QPoint(106, 106)});
    GraphicsItem *far = make(14, 4, QStringLiteral("R2"), {QPoint(150, 180), QPoint(230, 230)});
    ASSERT_TRUE(line && contour && rect && far);
    for (GraphicsItem *item : {line, contour, rect, far}) {
        item->updateTemp(64.9f, QPointF(100, 100), 19.9f, QPointF(96, 96), 40.0f);
        // Place 1 puts each label above its object. The highest points of the first three lie at y
        // = 97, 96 and 94, close enough for their labels to collide.
        item->setTemperScalePlace(1);
    }
    const QRectF farOwn = far->getScaleInfo().rect;
    const QVector<QRectF> own = {line->getScaleInfo().rect, contour->getScaleInfo().rect,
                                 rect->getScaleInfo().rect, farOwn};
    ASSERT_TRUE(own[0].intersects(own[1]) && own[1].intersects(own[2])) << "the case needs overlapping labels";

    // The map is sorted by id, which is why its keys can be compared with the ascending list.
    // Placing may move a label but must not change its size.
    const QMap<qlonglong, QRectF> placed = scene.labelPlaces();
    const QList<qlonglong> ids = {11, 12, 13, 14};
    ASSERT_EQ(placed.keys(), ids);
    for (int i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(placed[ids[i]].size(), own[i].size()) << i;
        for (int j = i + 1; j < ids.size(); ++j)
            EXPECT_FALSE(placed[ids[i]].intersects(placed[ids[j]])) << ids[i] << " over " << ids[j];
    }
    // The oldest label and one without a neighbour stay where their objects put them.
    EXPECT_EQ(placed[11], own[0]);
    EXPECT_EQ(placed[14], farOwn);
    // An object without a label takes no room.
    rect->onUpdateTemperScaleType(7);
    const QMap<qlonglong, QRectF> withoutRect = scene.labelPlaces();
    // The index operator of a const map gives a default rectangle for an unknown key, so this
    // holds both for an empty entry and for none.
    EXPECT_TRUE(withoutRect[13].isNull());
    EXPECT_FALSE(withoutRect[11].intersects(withoutRect[12]));
}

// Objects at every edge and corner of the picture, each label style that places the label
// beside its object: every label lies whole inside the picture, apart from the others.
TEST_F(LabelScene, LabelsAtThePicturesEdgesStayInside)
{
    // Kept as a copy, since the scene is cleared and its rectangle set again for each place.
    const QRectF picture = scene.sceneRect();
    struct Object
    {
        int kind;
        QList<QPoint> points;
    };
    // The last pixel of the 320 x 240 picture is (319,239). The points take the four corners and
    // the middle of each side; two rectangles and a line add objects that reach an edge with some
    // extent.
    const Object objects[] = {
        {1, {QPoint(0, 0)}},        {1, {QPoint(319, 0)}},     {1, {QPoint(0, 239)}},
        {1, {QPoint(319, 239)}},    {1, {QPoint(160, 0)}},     {1, {QPoint(160, 239)}},
        {1, {QPoint(0, 120)}},      {1, {QPoint(319, 120)}},   {4, {QPoint(280, 200), QPoint(319, 239)}},
        {4, {QPoint(0, 0), QPoint(30, 20)}}, {2, {QPoint(300, 100), QPoint(319, 140)}},
    };
    for (const int place : {0, 1, 2, 3}) {
        SCOPED_TRACE(place);
        scene.clearScene();
        scene.setSceneRect(picture);
        qint64 id = 1;
        for (const Object &o : objects) {
            GraphicsItem *item = make(id, o.kind, QStringLiteral("ox%1").arg(id), o.points);
            ASSERT_NE(item, nullptr);
            item->updateTemp(23.8f, QPointF(o.points.first()), 19.9f, QPointF(o.points.first()), 21.0f);
            item->setTemperScalePlace(place);
            ++id;
        }
        const QMap<qlonglong, QRectF> placed = scene.labelPlaces();
        ASSERT_EQ(placed.size(), int(std::size(objects)));
        for (auto it = placed.constBegin(); it != placed.constEnd(); ++it) {
            // A null rectangle is a label without a place. It is skipped here, and in the inner
            // loop it passes too, because a null QRectF intersects nothing.
            if (it.value().isNull())
                continue;
            // A label may touch the border, as contains() accepts shared edges.
            EXPECT_TRUE(picture.contains(it.value())) << "ox" << it.key() << " at " << it.value().x() << ","
                                                      << it.value().y() << " " << it.value().width() << "x"
                                                      << it.value().height();
            // Starting behind the current entry checks each pair once.
            for (auto other = std::next(it); other != placed.constEnd(); ++other)
                EXPECT_FALSE(it.value().intersects(other.value())) << "ox" << it.key() << " over ox" << other.key();
        }
    }
}

// The alarm blinks the outline between red and its colour every 500 ms.
class AlarmCanvas : public CanvasFixture
{
protected:
    // The reddest pixel across the top edge of the rectangle.
    QRgb outlinePixel()
    {
        const QImage shot = view->viewport()->grab().toImage();
        const QPoint at = view->mapFromScene(QPointF(150, 60));
        QRgb best = shot.pixel(at);
        // The line may fall between two rows of the screen, so five are searched. White and red
        // both have a high red part, so the reddest pixel is on the outline in either phase of the
        // blinking.
        for (int dy = -2; dy <= 2; ++dy) {
            const QRgb c = shot.pixel(at + QPoint(0, dy));
            if (qRed(c) > qRed(best))
                best = c;
        }
        return best;
    }

    static bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
    static bool isWhite(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; }
};

TEST_F(AlarmCanvas, BlinksFromTheHighThresholdOnAndStopsBelowIt)
{
    view->createGraphicsItem(41, 4, QStringLiteral("R1"), {QPoint(100, 60), QPoint(200, 140)});
    GraphicsItem *rect = item(41);
    ASSERT_TRUE(rect);
    // The timer is found as a child of the object and has to exist before an alarm is set.
    auto *timer = rect->findChild<QTimer *>();
    ASSERT_TRUE(timer);
    ASSERT_TRUE(isWhite(outlinePixel()));

    // Mode 1 watches the maximum against the high threshold. 49.9 stays quiet, and 50.0, equal to
    // the threshold, starts the blinking.
    view->setAnalyseAlarm(41, 1, 50.0f, 0.0f);
    view->updateGraphicsItemTemp(41, 49.9f, QPointF(150, 100), 20.0f, QPointF(120, 80), 30.0f);
    EXPECT_FALSE(timer->isActive());

    view->updateGraphicsItemTemp(41, 50.0f, QPointF(150, 100), 20.0f, QPointF(120, 80), 30.0f);
    ASSERT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    QSignalSpy ticks(timer, &QTimer::timeout);
    // The 30 seconds are an upper limit for slow machines; wait() returns at the next tick,
    // normally after half a second.
    ASSERT_TRUE(ticks.wait(30000));
    EXPECT_TRUE(isWhite(outlinePixel())) << "first step: its own colour";
    ASSERT_TRUE(ticks.wait(30000));
    EXPECT_TRUE(isRed(outlinePixel())) << "second step: red";

    // The alarm ends while the outline is red, so stopping the timer is not enough: the colour has
    // to be put back as well.
    view->updateGraphicsItemTemp(41, 49.9f, QPointF(150, 100), 20.0f, QPointF(120, 80), 30.0f);
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(isWhite(outlinePixel())) << "back in its colour";

    // Low alarm: at or below the low threshold.
    view->setAnalyseAlarm(41, 2, 50.0f, 20.0f);
    // No new temperatures are sent from here on. Each call checks the last ones, maximum 49.9 and
    // minimum 20.0, at once: 20.0 meets the low threshold 20.0 but not 19.9.
    EXPECT_TRUE(timer->isActive());
    view->setAnalyseAlarm(41, 2, 50.0f, 19.9f);
    EXPECT_FALSE(timer->isActive());
    // Mode 3 watches both ends. 49.9 is under 50 and 20.0 over 19.9, so it is quiet until the high
    // threshold drops to 49.9.
    view->setAnalyseAlarm(41, 3, 50.0f, 19.9f);
    EXPECT_FALSE(timer->isActive());
    view->setAnalyseAlarm(41, 3, 49.9f, 19.9f);
    EXPECT_TRUE(timer->isActive());
    // Mode 0 switches the alarm off although the maximum 49.9 is over the threshold 0.
    view->setAnalyseAlarm(41, 0, 0.0f, 0.0f);
    EXPECT_FALSE(timer->isActive());
}

} // namespace
