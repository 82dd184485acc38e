// Analysis-shape geometry, hit tests and region statistics.

#include "Common/Core/commonfunction.h"
#include "Common/Core/pathrowscan.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QVector>

#include <cfloat>
#include <climits>
#include <cmath>
#include <random>

#include <QPainterPath>
#include <QPolygonF>

namespace {

// Checks shape outlines, hit tests, region statistics, sample thinning and scaling, mostly against
// small hand-computed tables. Areas are built here so that type, points and path agree, as some
// functions take the points and others the path. The statistics are compared with a brute-force
// walk that asks the hit test about each pixel, so a fault in the hit test itself has to show in
// the literal tables. The row scan is compared in the same way with QPainterPath::contains.
AnalyseParam makeArea(int type, const QList<QPoint> &points)
{
    AnalyseParam area;
    area.type = type;
    area.points = points;
    area.path = CommonFunction::createShapePath(type, points);
    return area;
}

// Every pixel of a width x height frame that the hit test accepts, in scan order.
QList<QPoint> hits(const AnalyseParam &area, int width, int height)
{
    QList<QPoint> result;
    // Rows outside, columns inside: callers compare whole lists, and the first of several equal
    // extremes depends on this order.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (area.contains(QPoint(x, y)))
                result.append(QPoint(x, y));
    return result;
}

TEST(ShapeGeometry, TypeMapping)
{
    // Indexed by the code passed in. For 0 to 7 the tables are inverses: analyser 3 gives item 5,
    // and item 5 gives 3 again. Code 8 has no way back, since item 8 gives 2 and analyser 2 gives
    // item 4. Other codes give 0.
    const int toItem[] = {0, 1, 4, 5, 2, 6, 3, 7, 0, 0};
    const int toAnalyser[] = {0, 1, 4, 6, 2, 3, 5, 7, 2, 0};
    for (int t = 0; t <= 9; ++t) {
        EXPECT_EQ(CommonFunction::analyserTypeToItemType(t), toItem[t]) << t;
        EXPECT_EQ(CommonFunction::itemTypeToAnalyserType(t), toAnalyser[t]) << t;
    }
    EXPECT_EQ(CommonFunction::analyserTypeToItemType(-1), 0);
    EXPECT_EQ(CommonFunction::itemTypeToAnalyserType(-1), 0);
}

TEST(ShapeGeometry, Outlines)
{
    const QList<QPoint> two = {QPoint(10, 10), QPoint(12, 12)};
    // Both corners are covered pixels, so 10 to 12 makes an outline 3 wide, not 2.
    EXPECT_EQ(CommonFunction::createShapePath(ShapeRect, two).boundingRect(), QRectF(10, 10, 3, 3));
    EXPECT_EQ(CommonFunction::createShapePath(ShapeRect2, two).boundingRect(), QRectF(10, 10, 3, 3));
    EXPECT_EQ(CommonFunction::createShapePath(ShapeEllipse, two).boundingRect(),
              QRectF(10, 10, 3, 3));
    // A point shape uses the first point and ignores the rest.
    EXPECT_EQ(CommonFunction::createShapePath(ShapePoint, two).currentPosition(), QPointF(10, 10));

    const QPainterPath line = CommonFunction::createShapePath(ShapeLine, two);
    ASSERT_EQ(line.elementCount(), 2);
    EXPECT_EQ(QPointF(line.elementAt(1)), QPointF(12, 12));

    const QList<QPoint> three = {QPoint(0, 0), QPoint(4, 0), QPoint(4, 4)};
    EXPECT_EQ(CommonFunction::createShapePath(ShapePolyline, three).elementCount(), 3); // open
    EXPECT_EQ(CommonFunction::createShapePath(ShapePolygon, three).elementCount(), 4);  // closed

    // Too few points or an unknown code: the empty path.
    EXPECT_TRUE(CommonFunction::createShapePath(ShapeRect, {QPoint(1, 1)}).isEmpty());
    EXPECT_TRUE(CommonFunction::createShapePath(ShapeLine, {QPoint(1, 1)}).isEmpty());
    EXPECT_TRUE(CommonFunction::createShapePath(ShapePoint, {}).isEmpty());
    EXPECT_TRUE(CommonFunction::createShapePath(9, three).isEmpty());
}

TEST(ShapeGeometry, HitTestsByShape)
{
    // Lines accept just the pixels that lie exactly on them: from (0,0) to (2,10) x is y / 5,
    // which is whole at y 0, 5 and 10 only. An ellipse without height or width becomes a line of
    // pixels, but one without either covers nothing, as does a polyline of one point.
    const struct
    {
        const char *name;
        AnalyseParam area;
        int width;
        int height;
        // Must be listed in scan order, because the lists are compared element by element.
        QList<QPoint> expected;
    } cases[] = {
        {"point", makeArea(ShapePoint, {QPoint(5, 7)}), 10, 10, {QPoint(5, 7)}},
        {"rectangle", makeArea(ShapeRect, {QPoint(12, 12), QPoint(10, 10)}), 20, 20,
         {QPoint(10, 10), QPoint(11, 10), QPoint(12, 10), QPoint(10, 11), QPoint(11, 11),
          QPoint(12, 11), QPoint(10, 12), QPoint(11, 12), QPoint(12, 12)}},
        {"steep line", makeArea(ShapeLine, {QPoint(0, 0), QPoint(2, 10)}), 12, 12,
         {QPoint(0, 0), QPoint(1, 5), QPoint(2, 10)}},
        {"vertical line", makeArea(ShapeLine, {QPoint(3, 4), QPoint(3, 1)}), 6, 6,
         {QPoint(3, 1), QPoint(3, 2), QPoint(3, 3), QPoint(3, 4)}},
        {"polyline", makeArea(ShapePolyline, {QPoint(0, 0), QPoint(2, 0), QPoint(2, 2)}), 4, 4,
         {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(2, 1), QPoint(2, 2)}},
        {"one-point polyline", makeArea(ShapePolyline, {QPoint(1, 1)}), 4, 4, {}},
        {"flat ellipse", makeArea(ShapeEllipse, {QPoint(0, 0), QPoint(4, 0)}), 6, 3,
         {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(3, 0), QPoint(4, 0)}},
        {"upright flat ellipse", makeArea(ShapeEllipse, {QPoint(1, 3), QPoint(1, 1)}), 3, 5,
         {QPoint(1, 1), QPoint(1, 2), QPoint(1, 3)}},
        {"dot ellipse", makeArea(ShapeEllipse, {QPoint(3, 3), QPoint(3, 3)}), 6, 6, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hits(c.area, c.width, c.height), c.expected) << c.name;
}

TEST(ShapeGeometry, EllipseInterior)
{
    const QList<QPoint> span = {QPoint(0, 0), QPoint(10, 10)};
    // With centre 5 and half axes 5, the horizontal distance counts one pixel less and the sum of
    // squares must stay below 1. (10,5) gives 16/25 and is inside; (11,5) gives 25/25 and is not.
    // The vertical distance is not shortened, so (5,0) is already outside while (5,1) is inside.
    const struct
    {
        QPoint pixel;
        bool inside;
    } cases[] = {
        {QPoint(5, 5), true},  {QPoint(6, 5), true},  // horizontal term 0
        {QPoint(9, 5), true},  {QPoint(10, 5), true}, // (10 - 5) - 1 = 4
        {QPoint(11, 5), false}, {QPoint(5, 0), false}, {QPoint(5, 1), true},
        {QPoint(0, 0), false}, {QPoint(5, 10), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommonFunction::isPointInEllipse(span, c.pixel), c.inside)
            << c.pixel.x() << "," << c.pixel.y();
    // One point does not span an ellipse.
    EXPECT_FALSE(CommonFunction::isPointInEllipse({QPoint(1, 1)}, QPoint(1, 1)));
}

TEST(ShapeGeometry, NarrowEllipseKeepsItsCentreColumn)
{
    // Three columns wide: a = 1, so the centre column lies less than one pixel
    // from the centre. It belongs to the ellipse like its neighbours.
    const AnalyseParam three = makeArea(ShapeEllipse, {QPoint(0, 0), QPoint(2, 10)});
    EXPECT_TRUE(three.contains(QPoint(1, 5)));
    // Columns 0 to 2 all have a horizontal term of 0, which leaves the nine rows less than 5 from
    // the centre row: 3 * 9 = 27. Column 3 is in the frame to show that it is refused, as (2 - 1)
    // / 1 reaches 1.
    EXPECT_EQ(hits(three, 4, 12).size(), 27); // columns 0..2, rows 1..9

    // Two columns wide: a = 0.5, both columns within half a pixel of the centre.
    const AnalyseParam two = makeArea(ShapeEllipse, {QPoint(4, 2), QPoint(5, 8)});
    EXPECT_TRUE(two.contains(QPoint(4, 5)));
    EXPECT_TRUE(two.contains(QPoint(5, 5)));
    // The centre is 4.5, so columns 2 and 7 are 2.5 away; less one pixel that is 1.5, three times
    // the half axis.
    EXPECT_FALSE(two.contains(QPoint(7, 5)));
    EXPECT_FALSE(two.contains(QPoint(2, 5)));
}

// The pixels a region's statistics and samples go over are the ones its hit test accepts on
// the whole frame, also for shapes across the frame's edges, with their corners either way
// round, and for ellipses whose columns reach one pixel past their box.
TEST(RegionStats, CoveredPixelsAreTheHitTestsOnTheFrame)
{
    // Width and height differ, so mixing them up in an index or a bound changes the result.
    const int w = 23;
    const int h = 17;
    const struct
    {
        const char *name;
        int type;
        QList<QPoint> points;
    } cases[] = {
        {"rectangle", ShapeRect, {QPoint(3, 4), QPoint(12, 9)}},
        {"rectangle, corners swapped", ShapeRect2, {QPoint(12, 9), QPoint(3, 4)}},
        {"rectangle over the edges", ShapeRect, {QPoint(-5, -3), QPoint(30, 20)}},
        {"rectangle outside", ShapeRect, {QPoint(25, 2), QPoint(40, 9)}},
        {"one-pixel rectangle", ShapeRect, {QPoint(22, 16), QPoint(22, 16)}},
        {"rectangle of one point", ShapeRect, {QPoint(2, 2)}},
        {"point", ShapePoint, {QPoint(7, 8)}},
        {"point outside", ShapePoint, {QPoint(-1, 8)}},
        {"ellipse", ShapeEllipse, {QPoint(2, 1), QPoint(19, 14)}},
        {"ellipse of odd width", ShapeEllipse, {QPoint(4, 3), QPoint(9, 12)}},
        {"two columns", ShapeEllipse, {QPoint(4, 2), QPoint(5, 8)}},
        {"three columns", ShapeEllipse, {QPoint(0, 0), QPoint(2, 10)}},
        {"ellipse over the edges", ShapeEllipse, {QPoint(-6, -4), QPoint(26, 21)}},
        {"ellipse at the right edge", ShapeEllipse, {QPoint(18, 3), QPoint(21, 13)}},
        {"flat ellipse", ShapeEllipse, {QPoint(1, 5), QPoint(15, 5)}},
        {"upright flat ellipse", ShapeEllipse, {QPoint(6, 14), QPoint(6, 2)}},
        {"dot ellipse", ShapeEllipse, {QPoint(3, 3), QPoint(3, 3)}},
    };
    QVector<short> frame(w * h);
    // Values run from -50 to 50 and repeat after 101 pixels, so larger regions meet the same
    // extreme several times and the choice among ties is tested.
    for (int i = 0; i < frame.size(); ++i)
        frame[i] = short((i * 37) % 101 - 50);
    for (const auto &c : cases) {
        const AnalyseParam area = makeArea(c.type, c.points);
        const QList<QPoint> expected = hits(area, w, h);
        QList<AnalysePointY16> samples;
        CommonFunction::getRegionPointY16(frame.constData(), w, h, area, samples);
        QList<QPoint> got;
        for (const AnalysePointY16 &s : samples) {
            got.append(s.point);
            EXPECT_EQ(s.y16, frame[s.point.y() * w + s.point.x()]) << c.name;
        }
        // Order counts here as well as content.
        EXPECT_EQ(got, expected) << c.name;
        RegionY16Stats stats;
        // False is returned exactly when the region covers no pixel of the frame.
        ASSERT_EQ(CommonFunction::calcRegionY16Stats(frame.constData(), w, h, area, stats), !expected.isEmpty())
            << c.name;
        if (expected.isEmpty())
            continue;
        // The first pixel of the extremes in scan order, and the truncated mean.
        short maxValue = -32768;
        short minValue = 32767;
        QPoint maxPos;
        QPoint minPos;
        qint64 sum = 0;
        for (const QPoint &p : expected) {
            const short v = frame[p.y() * w + p.x()];
            // Strict comparison, here and for the minimum, keeps the first of equal values. The
            // frame's values lie well inside the start values, so the first pixel replaces both.
            if (v > maxValue) {
                maxValue = v;
                maxPos = p;
            }
            if (v < minValue) {
                minValue = v;
                minPos = p;
            }
            sum += v;
        }
        EXPECT_EQ(stats.maxY16, maxValue) << c.name;
        EXPECT_EQ(stats.maxPos, maxPos) << c.name;
        EXPECT_EQ(stats.minY16, minValue) << c.name;
        EXPECT_EQ(stats.minPos, minPos) << c.name;
        // The sum is divided as an integer, which drops the fraction toward zero before narrowing.
        EXPECT_EQ(stats.avgY16, short(sum / expected.size())) << c.name;
    }
}

TEST(ShapeGeometry, PolygonTests)
{
    // Pixels on an edge or a corner count as inside, on the left and top as well as on the right
    // and bottom.
    const QList<QPoint> square = {QPoint(0, 0), QPoint(10, 0), QPoint(10, 10), QPoint(0, 10)};
    const struct
    {
        QPoint pixel;
        bool inside;
    } cases[] = {
        {QPoint(5, 5), true},  {QPoint(15, 5), false}, {QPoint(-1, 5), false},
        {QPoint(0, 5), true},  {QPoint(10, 5), true},  {QPoint(10, 10), true},
        {QPoint(5, 11), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommonFunction::isPointInPolygon(square, c.pixel), c.inside)
            << c.pixel.x() << "," << c.pixel.y();
    EXPECT_FALSE(CommonFunction::isPointInPolygon({}, QPoint(0, 0)));
    // Large coordinates do not overflow the crossing test.
    const QList<QPoint> wide = {QPoint(-2000000000, -2000000000), QPoint(2000000000, -2000000000),
                                QPoint(2000000000, 2000000000), QPoint(-2000000000, 2000000000)};
    // One side spans 4,000,000,000, which is past the 32-bit range even before anything is
    // multiplied.
    EXPECT_TRUE(CommonFunction::isPointInPolygon(wide, QPoint(0, 0)));

    // A vertex of a small polygon is inside; a larger one answers by its path.
    const AnalyseParam triangle = makeArea(ShapePolygon, {QPoint(2, 2), QPoint(8, 2), QPoint(5, 8)});
    EXPECT_TRUE(triangle.contains(QPoint(8, 2)));
    EXPECT_TRUE(triangle.contains(QPoint(5, 4)));
    EXPECT_FALSE(triangle.contains(QPoint(1, 1)));
    // Eight corners. (0,0) lies in the bounding box but beyond the slanted edge from (0,3) to
    // (3,0), so a mere box test would wrongly accept it.
    QList<QPoint> octagon;
    for (const QPoint &p : {QPoint(3, 0), QPoint(6, 0), QPoint(9, 3), QPoint(9, 6), QPoint(6, 9),
                            QPoint(3, 9), QPoint(0, 6), QPoint(0, 3)})
        octagon.append(p);
    const AnalyseParam big = makeArea(ShapeContour, octagon);
    EXPECT_TRUE(big.contains(QPoint(4, 4)));
    EXPECT_FALSE(big.contains(QPoint(0, 0)));

    // The corners may come in either order and the limits are inclusive: x 1 to 3, y 2 to 9. A
    // single point makes no rectangle, not even for itself.
    EXPECT_TRUE(CommonFunction::isPointInRect({QPoint(3, 9), QPoint(1, 2)}, QPoint(1, 9)));
    EXPECT_FALSE(CommonFunction::isPointInRect({QPoint(3, 9), QPoint(1, 2)}, QPoint(0, 9)));
    EXPECT_FALSE(CommonFunction::isPointInRect({QPoint(3, 9)}, QPoint(3, 9)));
}

TEST(ShapeGeometry, RasterizedPolygonFeedsThePixelLists)
{
    const AnalyseParam square =
        makeArea(ShapePolygon, {QPoint(2, 2), QPoint(6, 2), QPoint(6, 6), QPoint(2, 6)});
    const QList<QPoint> covered = CommonFunction::rasterizeShapePath(square.path, 10, 10);
    // Columns and rows 2 to 6 inclusive, 5 * 5, so the right and bottom edges are part of the
    // result.
    EXPECT_EQ(covered.size(), 25);
    EXPECT_EQ(covered.first(), QPoint(2, 2));
    EXPECT_EQ(covered.last(), QPoint(6, 6));
    EXPECT_TRUE(CommonFunction::rasterizeShapePath(square.path, 0, 10).isEmpty());

    QVector<float> temps(100);
    // Each temperature is its own index, so a value read from the wrong pixel shows at once.
    for (int i = 0; i < temps.size(); ++i)
        temps[i] = float(i);
    QList<AnalysePointTemp> points;
    CommonFunction::getRegionPointTemps(temps.constData(), 10, 10, square, points);
    ASSERT_EQ(points.size(), covered.size());
    for (int i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].point, covered[i]);
        EXPECT_EQ(points[i].temp, float(covered[i].y() * 10 + covered[i].x()));
    }

    // A null frame or an empty size leaves the list as it was.
    CommonFunction::getRegionPointTemps(nullptr, 10, 10, square, points);
    EXPECT_EQ(points.size(), 25);
    CommonFunction::getRegionPointTemps(temps.constData(), 10, 0, square, points);
    EXPECT_EQ(points.size(), 25);

    // Pixels outside the frame are skipped.
    QVector<short> frame(16, 7);
    // The stale entry must be gone afterwards: a usable frame replaces the list, unlike the
    // refused calls above.
    QList<AnalysePointY16> raw = {AnalysePointY16{QPoint(9, 9), 1}};
    CommonFunction::getRegionPointY16(frame.constData(), 4, 4, square, raw);
    EXPECT_EQ(raw.size(), 4); // (2,2) (3,2) (2,3) (3,3)
    for (const AnalysePointY16 &p : raw)
        EXPECT_EQ(p.y16, 7);
}

TEST(RegionStats, TemperatureExtremesAndMean)
{
    QVector<float> temps(20 * 20, 10.0f);
    temps[3 * 20 + 4] = 50.0f;  // first maximum in scan order
    temps[5 * 20 + 2] = 50.0f;
    // The lone minimum, at (6, 4).
    temps[4 * 20 + 6] = -5.0f;
    const AnalyseParam rect = makeArea(ShapeRect, {QPoint(1, 1), QPoint(8, 8)});

    RegionTempStats stats;
    ASSERT_TRUE(CommonFunction::calcRegionTempStats(temps.constData(), 20, 20, rect, stats));
    EXPECT_EQ(stats.maxTemp, 50.0f);
    EXPECT_EQ(stats.maxPos, QPoint(4, 3));
    EXPECT_EQ(stats.minTemp, -5.0f);
    EXPECT_EQ(stats.minPos, QPoint(6, 4));
    // The rectangle has 8 * 8 = 64 pixels: 61 of 10, two of 50 and one of -5, so 705 / 64.
    EXPECT_FLOAT_EQ(stats.avgTemp, (61 * 10.0f + 100.0f - 5.0f) / 64.0f);

    // Width 0: false and the record untouched.
    RegionTempStats untouched;
    untouched.maxTemp = 1.0f;
    untouched.avgTemp = 2.0f;
    EXPECT_FALSE(CommonFunction::calcRegionTempStats(temps.constData(), 0, 20, rect, untouched));
    EXPECT_EQ(untouched.maxTemp, 1.0f);
    EXPECT_FALSE(CommonFunction::calcRegionTempStats(nullptr, 20, 20, rect, untouched));
    EXPECT_EQ(untouched.avgTemp, 2.0f);

    // An area that covers no pixel: false, extremes at their start values.
    const AnalyseParam outside = makeArea(ShapeRect, {QPoint(30, 30), QPoint(40, 40)});
    RegionTempStats empty;
    empty.avgTemp = 3.0f;
    EXPECT_FALSE(CommonFunction::calcRegionTempStats(temps.constData(), 20, 20, outside, empty));
    // Unlike the refused calls above, this one does write the extremes before it returns false,
    // while the mean keeps the caller's value. The return value has to be tested before any field
    // is used.
    EXPECT_EQ(empty.maxTemp, FLT_MIN);
    EXPECT_EQ(empty.minTemp, FLT_MAX);
    EXPECT_EQ(empty.avgTemp, 3.0f);
}

TEST(RegionStats, MeansAreExactOverLargeRegions)
{
    // A single-precision running sum drifts by about one percent here.
    const int side = 1024;
    // A double holds 2^20 copies of 0.1f summed without rounding, 24 + 20 bits of its 53, so the
    // mean can be compared for exact equality.
    QVector<float> temps(side * side, 0.1f);
    const AnalyseParam whole = makeArea(ShapeRect, {QPoint(0, 0), QPoint(side - 1, side - 1)});
    RegionTempStats stats;
    ASSERT_TRUE(CommonFunction::calcRegionTempStats(temps.constData(), side, side, whole, stats));
    EXPECT_EQ(stats.avgTemp, 0.1f);

    // A 32-bit sum of raw values overflows past 65,538 pixels of 32767.
    const int rawSide = 300;
    const AnalyseParam all = makeArea(ShapeRect, {QPoint(0, 0), QPoint(rawSide - 1, rawSide - 1)});
    for (short value : {short(32767), short(-32768)}) {
        QVector<short> frame(rawSide * rawSide, value);
        RegionY16Stats raw;
        ASSERT_TRUE(CommonFunction::calcRegionY16Stats(frame.constData(), rawSide, rawSide, all, raw));
        EXPECT_EQ(raw.avgY16, value);

        AreaY16Stats whole16;
        QMap<qint64, AreaY16Stats> perArea;
        // The flag is true so that the border counts too; the area equals the frame, and both
        // means must agree.
        CommonFunction::calcRegionsY16Stats(frame.constData(), rawSide, rawSide, {{1, all}},
                                            whole16, perArea, true);
        EXPECT_EQ(whole16.avgY16, value);
        EXPECT_EQ(perArea.value(1).avgY16, value);
    }
}

TEST(RegionStats, RawValues)
{
    QVector<short> frame(10 * 10, 100);
    frame[2 * 10 + 3] = -7;
    frame[6 * 10 + 6] = 900;
    frame[7 * 10 + 7] = 900;
    frame[1 * 10 + 1] = 5; // outside the rectangle
    // Corners are inclusive: 6 * 6 = 36 pixels, with the -7 on the top row.
    const AnalyseParam rect = makeArea(ShapeRect, {QPoint(2, 2), QPoint(7, 7)});

    RegionY16Stats stats;
    ASSERT_TRUE(CommonFunction::calcRegionY16Stats(frame.constData(), 10, 10, rect, stats));
    EXPECT_EQ(stats.maxY16, 900);
    EXPECT_EQ(stats.maxPos, QPoint(6, 6));
    EXPECT_EQ(stats.minY16, -7);
    EXPECT_EQ(stats.minPos, QPoint(3, 2));
    // 5093 / 36 is 141.47, stored as 141.
    EXPECT_EQ(stats.avgY16, short((33 * 100 - 7 + 1800) / 36)); // truncated

    // No first-pixel step: a position never replaced keeps the caller's value.
    QVector<short> flat(16, 32767);
    RegionY16Stats kept;
    kept.minPos = QPoint(99, 99);
    const AnalyseParam all = makeArea(ShapeRect, {QPoint(0, 0), QPoint(3, 3)});
    ASSERT_TRUE(CommonFunction::calcRegionY16Stats(flat.constData(), 4, 4, all, kept));
    EXPECT_EQ(kept.maxPos, QPoint(0, 0));
    EXPECT_EQ(kept.minY16, 32767);
    EXPECT_EQ(kept.minPos, QPoint(99, 99));

    // Negative means truncate toward zero.
    QVector<short> negative = {-1, -2, 0, 0};
    RegionY16Stats neg;
    ASSERT_TRUE(CommonFunction::calcRegionY16Stats(
        negative.constData(), 2, 2, makeArea(ShapeRect, {QPoint(0, 0), QPoint(1, 0)}), neg));
    EXPECT_EQ(neg.avgY16, -1); // -3 / 2
}

TEST(RegionStats, ManyAreasInOnePass)
{
    // The fields are max, min, mean and the two positions. A maximum below the minimum cannot come
    // from a real pass, so leftovers are easy to tell from results.
    const AreaY16Stats sentinel{1, 2, 3, QPoint(4, 5), QPoint(6, 7)};
    const auto same = [](const AreaY16Stats &a, const AreaY16Stats &b) {
        return a.maxY16 == b.maxY16 && a.minY16 == b.minY16 && a.avgY16 == b.avgY16
               && a.maxPos == b.maxPos && a.minPos == b.minPos;
    };

    // 20 x 20 without the whole frame: nothing is written.
    QVector<short> small(20 * 20, 50);
    AreaY16Stats whole = sentinel;
    QMap<qint64, AreaY16Stats> perArea = {{9, sentinel}};
    // Without the whole frame, a border of 10 pixels on each side is left out. At 20 wide no x
    // satisfies 10 <= x < 10, and the call leaves even the old map entry 9 in place.
    CommonFunction::calcRegionsY16Stats(small.constData(), 20, 20, {}, whole, perArea, false);
    EXPECT_TRUE(same(whole, sentinel));
    EXPECT_EQ(perArea.size(), 1);
    CommonFunction::calcRegionsY16Stats(nullptr, 40, 40, {}, whole, perArea, true);
    EXPECT_TRUE(same(whole, sentinel));

    // 21 x 21 without the whole frame: only (10, 10) takes part.
    QVector<short> frame(21 * 21, 0);
    for (int i = 0; i < frame.size(); ++i)
        frame[i] = short(i % 50 - 20);
    const short centre = frame[10 * 21 + 10];
    const AnalyseParam point = makeArea(ShapePoint, {QPoint(10, 10)});
    const AnalyseParam corner = makeArea(ShapeRect, {QPoint(0, 0), QPoint(3, 3)});
    CommonFunction::calcRegionsY16Stats(frame.constData(), 21, 21, {{7, point}, {3, corner}},
                                        whole, perArea, false);
    EXPECT_TRUE(same(whole, {centre, centre, centre, QPoint(10, 10), QPoint(10, 10)}));
    // A pass that runs rebuilds the map, so entry 9 is gone. QMap sorts by key, hence 3 before 7
    // although the areas were given the other way round.
    ASSERT_EQ(perArea.keys(), (QList<qint64>{3, 7}));
    EXPECT_TRUE(same(perArea[7], whole));
    EXPECT_TRUE(same(perArea[3], AreaY16Stats{})); // covered nothing: all zeros

    // Whole frame: every pixel, first pixel wins ties.
    QVector<short> ties = {4, 9, 9, 1, 1, 4};
    const AnalyseParam right = makeArea(ShapeRect, {QPoint(2, 0), QPoint(2, 1)});
    CommonFunction::calcRegionsY16Stats(ties.constData(), 3, 2, {{1, right}}, whole, perArea, true);
    // The rows are 4 9 9 and 1 1 4, so the mean is 28 / 6, cut to 4. The right column holds 9 and
    // 4, and its mean of 6.5 becomes 6.
    EXPECT_TRUE(same(whole, {9, 1, 4, QPoint(1, 0), QPoint(0, 1)}));
    EXPECT_TRUE(same(perArea[1], {9, 4, 6, QPoint(2, 0), QPoint(2, 1)}));
}

TEST(SampleThinning, KeepsEndsStepsAndExtremes)
{
    QList<QPointF> in;
    for (int i = 0; i < 100; ++i)
        in.append(QPointF(i, i));
    QList<QPointF> out;
    CommonFunction::samplePoints(in, out, 50); // step 3
    // Steps of 3 reach 99 by themselves, so the last sample needs no extra entry. In the
    // ten-sample case below, steps of 2 stop at 8 and the closing 9 is added.
    ASSERT_EQ(out.size(), 34);
    for (int i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i].x(), i * 3);

    QList<QPointF> few = {QPointF(1, 1)};
    QList<QPointF> copied = {QPointF(9, 9), QPointF(8, 8)};
    CommonFunction::samplePoints(few, copied, 5);
    EXPECT_EQ(copied, few); // a short list is copied, not appended

    // Step 2 when no step fits, and the output is appended to.
    QList<QPointF> appended = {QPointF(-1, -1)};
    CommonFunction::samplePoints(in.mid(0, 10), appended, 2);
    EXPECT_EQ(appended.size(), 1 + 6); // 0 2 4 6 8 9

    QList<AnalysePointTemp> temps;
    for (int i = 0; i < 100; ++i)
        temps.append(AnalysePointTemp{QPoint(i, 0), 20.0f});
    temps[50].temp = 79.96f;  // one decimal: 80.0, at the maximum
    temps[52].temp = -10.0f;  // at the minimum
    temps[53].temp = 79.9f;   // below the maximum
    QList<AnalysePointTemp> thinned;
    // The last two arguments are the maximum and minimum whose samples must survive. Indices 50,
    // 52 and 53 are not multiples of 3, so they can be kept only as extremes.
    CommonFunction::thinOutTempPoints(temps, thinned, 50, 80.0f, -10.0f);
    QList<int> kept;
    for (const AnalysePointTemp &p : thinned)
        kept.append(p.point.x());
    EXPECT_TRUE(kept.contains(50));
    EXPECT_TRUE(kept.contains(52));
    EXPECT_FALSE(kept.contains(53));
    EXPECT_EQ(kept.first(), 0);
    EXPECT_EQ(kept.last(), 99);
    EXPECT_EQ(kept.size(), 34 + 2); // every third sample (0 .. 99) and indices 50, 52
}

TEST(Scaling, PointsAndRectangles)
{
    const struct
    {
        QPoint point;
        QSize from;
        QSize to;
        // Each axis scales on its own: 30 * 120 / 60 = 60 and 10 * 10 / 20 = 5. Halves go up, so
        // -2.5 becomes -2 and not -3. A zero side in either size gives the origin.
        QPoint expected;
    } points[] = {
        {QPoint(10, 10), QSize(100, 100), QSize(50, 50), QPoint(5, 5)},
        {QPoint(5, 5), QSize(100, 100), QSize(50, 50), QPoint(3, 3)},   // 2.5 up
        {QPoint(-5, -5), QSize(100, 100), QSize(50, 50), QPoint(-2, -2)}, // -2.5 up
        {QPoint(10, 10), QSize(0, 100), QSize(50, 50), QPoint(0, 0)},
        {QPoint(10, 10), QSize(100, 100), QSize(50, 0), QPoint(0, 0)},
        {QPoint(30, 10), QSize(60, 20), QSize(120, 10), QPoint(60, 5)},
    };
    for (const auto &p : points)
        EXPECT_EQ(CommonFunction::mapPointToSize(p.point, p.from, p.to), p.expected)
            << p.point.x() << "," << p.point.y();

    // Position and size scale alike: x and width are halved, y and height doubled.
    EXPECT_EQ(CommonFunction::mapRectToSize(QRect(10, 20, 30, 40), QSize(100, 100), QSize(50, 200)),
              QRect(5, 40, 15, 80));
    // The inclusive corners 10 to 39 and 20 to 59 describe the same 30 x 40 rectangle, given from
    // its far end.
    EXPECT_EQ(CommonFunction::mapRectToSize(QRect(QPoint(39, 59), QPoint(10, 20)), QSize(100, 100),
                                            QSize(50, 200)),
              QRect(5, 40, 15, 80)); // normalised first
    // A default QSize is invalid, and the result is a null rectangle.
    EXPECT_TRUE(
        CommonFunction::mapRectToSize(QRect(1, 1, 5, 5), QSize(), QSize(50, 50)).isNull());
}

} // namespace

// The row scan must give QPainterPath::contains' own answer for every pixel: outlines
// with many corners, fractional corners, horizontal and repeated edges, several
// sub-paths, both fill rules.
TEST(PathRowScan, AgreesWithThePathOnEveryPixel)
{
    // A fixed seed repeats the same outlines on each run with the same standard library, so the
    // round number in a failure message is enough to find the case again.
    std::mt19937 random(20261217);
    // Corners stay within -5 to 60 while the comparison covers -8 to 64, so there are pixels
    // beyond the outline on all sides.
    std::uniform_int_distribution<int> coordinate(-5, 60);
    std::uniform_int_distribution<int> corners(3, 24);
    std::uniform_int_distribution<int> half(0, 1);
    // Remainders of the round number switch the features on, so they also occur together. Round 7
    // has them all: two sub-paths, half-pixel corners, horizontal edges, a repeated first corner
    // and the winding rule.
    for (int round = 0; round < 300; ++round) {
        QPainterPath path;
        const int subPaths = round % 7 == 0 ? 2 : 1;
        for (int sub = 0; sub < subPaths; ++sub) {
            const int n = corners(random);
            QPolygonF polygon;
            for (int i = 0; i < n; ++i) {
                QPointF corner(coordinate(random), coordinate(random));
                if (round % 3 == 1)
                    corner += QPointF(0.5 * half(random), 0.5 * half(random));
                // Done after the half-pixel shift, so the edge is exactly level. The first corner
                // has no predecessor to copy from.
                if (i > 0 && round % 5 == 2)
                    corner.setY(polygon.last().y()); // horizontal edges
                polygon << corner;
            }
            // addPolygon leaves the outline open and contains closes it implicitly; here the
            // closing edge is written out, and the scan must cope with both.
            if (round % 4 == 3)
                polygon << polygon.first(); // closed by hand
            path.addPolygon(polygon);
        }
        // The rule has to be set first, because the scan is handed the path only in its
        // constructor.
        path.setFillRule(round % 2 ? Qt::WindingFill : Qt::OddEvenFill);

        PathRowScan scan(path);
        ASSERT_TRUE(scan.usable());
        for (int y = -8; y <= 64; ++y) {
            // The row is chosen once and then asked for column after column; contains(x) refers to
            // the row set last.
            scan.setRow(y);
            // ASSERT ends the test at the first mismatch, since a fault could otherwise print up
            // to 73 * 73 messages a round.
            for (int x = -8; x <= 64; ++x)
                ASSERT_EQ(scan.contains(x), path.contains(QPointF(x, y)))
                    << "round " << round << " pixel " << x << "," << y;
        }
    }

    QPainterPath curved;
    curved.addEllipse(QRectF(0, 0, 10, 10));
    // The scan declines curves and empty paths, so usable() has to be asked before setRow and
    // contains.
    EXPECT_FALSE(PathRowScan(curved).usable());
    EXPECT_FALSE(PathRowScan(QPainterPath()).usable());
}

// A polygon of many corners measured in one pass covers exactly the pixels its hit test
// accepts.
TEST(RegionStats, ManyCorneredPolygonMatchesItsHitTest)
{
    const int side = 64;
    QVector<short> frame(side * side);
    // All 4096 values are different, because 7919 and 30011 share no factor, so the maximum
    // belongs to one pixel only. They range within -15000 to 15010 and fit a short.
    for (int i = 0; i < frame.size(); ++i)
        frame[i] = short((i * 7919) % 30011 - 15000);
    QList<QPoint> star;
    for (int i = 0; i < 14; ++i) {
        const double angle = i * 3.14159265358979 / 7;
        // Alternating radii give a seven-pointed star, whose rows can cross the outline more than
        // twice.
        const double radius = i % 2 ? 9 : 25;
        star << QPoint(32 + int(radius * std::cos(angle)), 32 + int(radius * std::sin(angle)));
    }
    const AnalyseParam area = makeArea(ShapePolygon, star);
    qint64 sum = 0;
    qint64 count = 0;
    short maxValue = SHRT_MIN;
    for (const QPoint &p : hits(area, side, side)) {
        // Repeats the 10-pixel border that calcRegionsY16Stats leaves out when its last argument
        // is false. The star reaches x = 57, beyond the last counted column 53, so the border
        // really cuts it.
        if (p.x() < 10 || p.y() < 10 || p.x() >= side - 10 || p.y() >= side - 10)
            continue;
        const short v = frame[p.y() * side + p.x()];
        sum += v;
        ++count;
        maxValue = std::max(maxValue, v);
    }
    // Guards against a comparison that passes on next to no pixels, and against dividing by zero
    // below.
    ASSERT_GT(count, 100);
    AreaY16Stats whole;
    QMap<qint64, AreaY16Stats> perArea;
    CommonFunction::calcRegionsY16Stats(frame.constData(), side, side, {{4, area}}, whole, perArea,
                                        false);
    EXPECT_EQ(perArea.value(4).maxY16, maxValue);
    EXPECT_EQ(perArea.value(4).avgY16, short(sum / count));
}
