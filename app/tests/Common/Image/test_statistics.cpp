// Frame statistics and the temperatures of analysis objects on synthetic frames.

#include "imagetestsupport.h"

#include "Common/Core/commonfunction.h"
#include "Common/Image/infraredimage_p.h"

#include <QModuleMeasure.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace infraredimage_p;

namespace {

// One row of the table: the frame, its margin and the scan region expected. The ends are
// exclusive, so rowEnd 470 means that row 469 is the last one scanned.
struct RegionCase
{
    int width, height, margin;
    bool fileAnalysis;
    int rowBegin, rowEnd, colBegin, colEnd;
};

// Values are stored as scaled integers: emissivity in percent, distance and reflected temperature
// in tenths. 95, 10 and 250 mean 0.95, 1.0 and 25.0, as the curve test at the end shows with 50,
// 55 and 300.
Analyser_T object(int type, QList<QPoint> points, int emiss = 95)
{
    Analyser_T a;
    a.analyser_type = type;
    a.point = points;
    a.emiss = emiss;
    a.distance = 10;
    a.humidity = 50;
    a.reflect_temp = 250;
    return a;
}

// These are the same values as the defaults of object(), so an object differs from the picture
// only where a test changes it.
IMAGE_MEASURE_PARAM pictureParams()
{
    IMAGE_MEASURE_PARAM m;
    m.emiss = 95;
    m.distance = 10;
    m.humidity = 50;
    m.reflect_temp = 250;
    return m;
}

} // namespace

TEST(StatisticsRegion, MarginsByKind)
{
    // A file analysis ends one margin earlier than the other kind: 480 - 2 * 10 = 460 instead of
    // 480 - 10 = 470. The start is 10 for both. A margin of zero or less gives the whole frame.
    const RegionCase cases[] = {
        {640, 480, 10, false, 10, 470, 10, 630}, // rows 10..469, columns 10..629
        {640, 480, 10, true, 10, 460, 10, 620},  // rows 10..459, columns 10..619
        {640, 480, 0, true, 0, 480, 0, 640},
        {640, 480, -3, false, 0, 480, 0, 640},
        {20, 8, 8, true, 0, 8, 0, 20}, // margin reaches the height: whole frame
        {30, 30, 10, true, 10, 10, 10, 10},
    };
    for (const RegionCase &c : cases) {
        const ScanRegion r = statisticsRegion(c.width, c.height, c.margin, c.fileAnalysis);
        EXPECT_EQ(r.rowBegin, c.rowBegin);
        EXPECT_EQ(r.rowEnd, c.rowEnd);
        EXPECT_EQ(r.colBegin, c.colBegin);
        EXPECT_EQ(r.colEnd, c.colEnd);
    }
    // Here the margin is smaller than the frame, yet 30 - 2 * 10 = 10 meets the start at 10. The
    // region is empty and does not fall back to the whole frame.
    EXPECT_TRUE(statisticsRegion(30, 30, 10, true).isEmpty());
    EXPECT_TRUE(statisticsRegion(0, 30, 0, false).isEmpty());
}

TEST(StatisticsRegion, CentreIndexForOddAndEvenSizes)
{
    // The index is (height / 2) * width + width / 2 with whole-number division: 1 * 4 + 2 = 6.
    // Halving the rows before multiplying keeps the result in the middle column for odd heights.
    EXPECT_EQ(centreIndex(4, 3), 6);  // (2, 1)
    EXPECT_EQ(centreIndex(4, 1), 2);  // (2, 0); count / 2 + width / 2 would be 4, past the frame
    EXPECT_EQ(centreIndex(3, 5), 7);  // (1, 2)
    EXPECT_EQ(centreIndex(640, 480), 240 * 640 + 320);
    EXPECT_EQ(centreIndex(640, 513), 256 * 640 + 320);
    // Without pixels there is no centre, so the result is -1 and must not be used as an index.
    EXPECT_EQ(centreIndex(0, 5), -1);
}

// Adds nothing to the base fixture; it gives these tests their group name and ImageTest's set-up.
// The tests load their own images.
class Statistics : public ImageTest
{
};

TEST_F(Statistics, NegativeFrameAndTies)
{
    const int w = 6;
    const int h = 5;
    // The values repeat from -50 down to -56 every 7 pixels. As they are all negative, a maximum
    // search that started from 0 would wrongly report 0.
    std::vector<float> t(w * h);
    for (int i = 0; i < w * h; ++i)
        t[i] = -50.0f - float(i % 7);
    // -50 occurs at 0, 7, 14, 21, 28: the first is kept; -56 first at 6.
    InfraredImage image;
    InfraredImageTestAccess::loadTemperatureFrame(image, w, h, t);
    const IMAGE_MEASURE_TEMP_PARAM s = image.getTemperatureStatistics();
    EXPECT_FLOAT_EQ(s.max_temp, -50.0f);
    EXPECT_EQ(QPoint(s.max_x, s.max_y), QPoint(0, 0));
    EXPECT_FLOAT_EQ(s.min_temp, -56.0f);
    // Index 6 in a frame 6 wide is the first pixel of row 1. Later pixels with the same value,
    // such as index 13, must not replace it.
    EXPECT_EQ(QPoint(s.min_x, s.min_y), QPoint(0, 1));
    // The reference sum is kept in double and narrowed to float only after the division, so that
    // rounding does not build up over the pixels.
    double sum = 0.0;
    for (float v : t)
        sum += v;
    EXPECT_FLOAT_EQ(s.avg_temp, float(sum / (w * h)));
    // The centre is (3, 2), index 15, and 15 % 7 = 1 gives -51.
    EXPECT_FLOAT_EQ(s.center_temp, t[2 * w + 3]);
}

TEST_F(Statistics, CentreOfOddHeights)
{
    // The heights give centre rows 0, 1 and 2, so the expected values are 2, 102 and 202. Height 1
    // is the case where a wrong formula would leave the frame.
    for (int h : {1, 3, 5}) {
        InfraredImage image;
        InfraredImageTestAccess::loadTemperatureFrame(image, 4, h, imagetest::rampFrame(4, h));
        // t(x, y) = x + 100 y at the centre pixel (2, h / 2).
        EXPECT_FLOAT_EQ(image.getTemperatureStatistics().center_temp, 2.0f + 100.0f * float(h / 2)) << "height " << h;
    }
}

TEST_F(Statistics, MarginModelsLeaveTheBorderOut)
{
    const int w = 30;
    const int h = 30;
    std::vector<float> t = imagetest::rampFrame(w, h);
    t[3 * w + 3] = 5000.0f;  // in the border
    t[25 * w + 2] = -900.0f; // in the border
    InfraredImage exact;
    // For this model the statistics skip a border of 10 pixels. Of the 30 x 30 frame only columns
    // and rows 10 to 19 count, so neither planted value may appear in the result.
    InfraredImageTestAccess::loadTemperatureFrame(exact, w, h, t, QStringLiteral("VX412"));
    IMAGE_MEASURE_TEMP_PARAM s = exact.getTemperatureStatistics();
    EXPECT_FLOAT_EQ(s.max_temp, 19.0f + 1900.0f);
    EXPECT_EQ(QPoint(s.max_x, s.max_y), QPoint(19, 19));
    EXPECT_FLOAT_EQ(s.min_temp, 10.0f + 1000.0f);
    EXPECT_EQ(QPoint(s.min_x, s.min_y), QPoint(10, 10));
    // Columns 10 to 19 average 14.5, and so do the rows, which count a hundredfold: 14.5 + 1450 =
    // 1464.5.
    EXPECT_FLOAT_EQ(s.avg_temp, 14.5f + 1450.0f);

    InfraredImage other;
    // The margin needs the exact model name. A longer name that merely begins with it uses the
    // whole frame, unlike the prefix lists in the setter tests.
    InfraredImageTestAccess::loadTemperatureFrame(other, w, h, t, QStringLiteral("VX412-X"));
    s = other.getTemperatureStatistics();
    EXPECT_FLOAT_EQ(s.max_temp, 5000.0f);
    EXPECT_EQ(QPoint(s.max_x, s.max_y), QPoint(3, 3));
    EXPECT_FLOAT_EQ(s.min_temp, -900.0f);
}

TEST_F(Statistics, CentreRatioOfUniformAndRampFrames)
{
    InfraredImage uniform;
    InfraredImageTestAccess::loadTemperatureFrame(uniform, 8, 6, std::vector<float>(48, 21.5f));
    // The ratio is the centre's place between minimum and maximum. With equal extremes it is
    // defined as 0, which avoids dividing zero by zero.
    EXPECT_EQ(uniform.getCentreRatio(), 0.0f);
    EXPECT_FLOAT_EQ(uniform.getTemperatureStatistics().max_temp, 21.5f);
    EXPECT_FLOAT_EQ(uniform.getTemperatureStatistics().min_temp, 21.5f);

    InfraredImage ramp;
    InfraredImageTestAccess::loadTemperatureFrame(ramp, 8, 6, imagetest::rampFrame(8, 6));
    // Centre (4, 3) = 304 between 0 and 507.
    EXPECT_FLOAT_EQ(ramp.getCentreRatio(), 304.0f / 507.0f);
}

// Fixture with a 20 x 12 ramp, t(x, y) = x + 100 y, so an expected temperature also names its
// pixel. The frame holds only temperatures; the raw conversion is covered by the last test.
class ObjectTemperatures : public ImageTest
{
protected:
    void SetUp() override
    {
        ImageTest::SetUp();
        InfraredImageTestAccess::loadTemperatureFrame(m_image, kWidth, kHeight, imagetest::rampFrame(kWidth, kHeight));
        // Set after the load, so that the picture's parameters are the known ones when objects are
        // measured.
        InfraredImageTestAccess::setMeasureParam(m_image, pictureParams());
    }

    static constexpr int kWidth = 20;
    static constexpr int kHeight = 12;
    InfraredImage m_image;
};

TEST_F(ObjectTemperatures, ShapesAgainstHandValues)
{
    struct Case
    {
        Analyser_T object;
        float max, min, avg;
        QPoint maxPos, minPos;
    };
    // The first rectangle has its corners in reverse order and must still cover columns 2 to 5 and
    // rows 3 to 7: 3.5 + 100 * 5 = 503.5. The polyline's corner (1, 5) counts once, which gives 12
    // pixels and a mean of 5040 / 12 = 420.
    const Case cases[] = {
        {object(AnalyserRect, {QPoint(5, 7), QPoint(2, 3)}), 705.0f, 302.0f, 503.5f, QPoint(5, 7), QPoint(2, 3)},
        {object(AnalyserPoint, {QPoint(4, 6)}), 604.0f, 604.0f, 604.0f, QPoint(4, 6), QPoint(4, 6)},
        {object(AnalyserLine, {QPoint(1, 1), QPoint(6, 1)}), 106.0f, 101.0f, 103.5f, QPoint(6, 1), QPoint(1, 1)},
        // x = 1 for y = 1..5, then y = 5 for x = 2..8: (1505 + 3535) / 12.
        {object(AnalyserPolyline, {QPoint(1, 1), QPoint(1, 5), QPoint(8, 5)}), 508.0f, 101.0f, 420.0f,
         QPoint(8, 5), QPoint(1, 1)},
        // Partly outside the frame: only rows 9..11, columns 17..19 count.
        {object(AnalyserRect, {QPoint(17, 9), QPoint(40, 30)}), 1119.0f, 917.0f, 1018.0f, QPoint(19, 11),
         QPoint(17, 9)},
    };
    qint64 id = 100;
    for (const Case &c : cases) {
        // The id is the key under which the object is found again; a new one for each case keeps a
        // result from being mistaken for that of the case before.
        ASSERT_TRUE(m_image.setAnalysers({{id, c.object}}));
        RegionTempStats r;
        ASSERT_TRUE(m_image.measureAnalyser(id, &r)) << "type " << c.object.analyser_type;
        EXPECT_FLOAT_EQ(r.maxTemp, c.max);
        EXPECT_FLOAT_EQ(r.minTemp, c.min);
        EXPECT_FLOAT_EQ(r.avgTemp, c.avg);
        EXPECT_EQ(r.maxPos, c.maxPos);
        EXPECT_EQ(r.minPos, c.minPos);
        const Analyser_T stored = m_image.getAnalysers().value(id);
        // Measuring also writes the results into the stored object, as whole tenths rounded to the
        // nearest: 503.5 becomes 5035.
        EXPECT_EQ(stored.max_temp, int(std::lround(c.max * 10)));
        EXPECT_EQ(stored.min_temp, int(std::lround(c.min * 10)));
        EXPECT_EQ(stored.avg_temp, int(std::lround(c.avg * 10)));
        ++id;
    }
}

TEST_F(ObjectTemperatures, AreaShapesMatchTheWholeFrameRegionFunctions)
{
    const std::vector<float> frame = imagetest::rampFrame(kWidth, kHeight);
    // Two objects are edge cases: the second ellipse has no width, as both its points have x = 7,
    // and the second polygon has corners beyond the frame on several sides.
    const QList<Analyser_T> objects = {
        object(AnalyserEllipse, {QPoint(2, 1), QPoint(12, 9)}),
        object(AnalyserEllipse, {QPoint(7, 0), QPoint(7, 11)}),
        object(AnalyserPolygon, {QPoint(1, 1), QPoint(15, 2), QPoint(8, 10)}),
        object(AnalyserPolygon, {QPoint(-5, -3), QPoint(25, 4), QPoint(3, 30)}),
        object(AnalyserContour, {QPoint(3, 3), QPoint(9, 2), QPoint(12, 6), QPoint(8, 10), QPoint(2, 8)}),
    };
    // Matched to the objects by position, because the region functions use their own shape codes.
    // The two lists must be kept in the same order and length.
    const int codes[] = {ShapeEllipse, ShapeEllipse, ShapePolygon, ShapePolygon, ShapeContour};
    for (int i = 0; i < objects.size(); ++i) {
        ASSERT_TRUE(m_image.setAnalysers({{7, objects[i]}}));
        RegionTempStats mine;
        ASSERT_TRUE(m_image.measureAnalyser(7, &mine)) << i;
        AnalyseParam area;
        area.type = codes[i];
        area.points = objects[i].point;
        // The path is built from the type and the points, so both have to be set before this line.
        area.path = CommonFunction::createShapePath(area.type, area.points);
        RegionTempStats whole;
        // The reference scans the whole frame with the same path, so equal results show that
        // measuring an object takes in the same pixels.
        ASSERT_TRUE(CommonFunction::calcRegionTempStats(frame.data(), kWidth, kHeight, area, whole)) << i;
        EXPECT_FLOAT_EQ(mine.maxTemp, whole.maxTemp) << i;
        EXPECT_FLOAT_EQ(mine.minTemp, whole.minTemp) << i;
        EXPECT_FLOAT_EQ(mine.avgTemp, whole.avgTemp) << i;
        EXPECT_EQ(mine.maxPos, whole.maxPos) << i;
        EXPECT_EQ(mine.minPos, whole.minPos) << i;
    }
}

TEST_F(ObjectTemperatures, FailuresLeaveTheObjects)
{
    const Analyser_T rect = object(AnalyserRect, {QPoint(1, 1), QPoint(3, 3)});
    // Type 9 stands for an object without a measurable shape. The preset values 77 and 55 are
    // markers: if a failed measurement wrote to the object, they would be gone.
    Analyser_T noShape = object(9, {QPoint(1, 1)});
    noShape.max_temp = 77;
    Analyser_T outside = object(AnalyserRect, {QPoint(100, 100), QPoint(120, 130)});
    outside.max_temp = 55;
    ASSERT_TRUE(m_image.setAnalysers({{1, rect}, {2, noShape}, {3, outside}}));
    RegionTempStats r;
    EXPECT_FALSE(m_image.measureAnalyser(99, &r));
    EXPECT_FALSE(m_image.measureAnalyser(2, &r));
    EXPECT_FALSE(m_image.measureAnalyser(3, &r));
    const QMap<qint64, Analyser_T> after = m_image.getAnalysers();
    EXPECT_EQ(after.size(), 3);
    // The lookup of the unknown id must not create an entry, as operator[] on a QMap would.
    EXPECT_FALSE(after.contains(99));
    EXPECT_EQ(after[2].max_temp, 77);
    EXPECT_EQ(after[3].max_temp, 55);
    // The list starts with one entry, so the size check afterwards shows that a failed call
    // neither clears nor extends the caller's list.
    QList<AnalysePointTemp> pixels = {AnalysePointTemp{QPoint(9, 9), 1.0f}};
    EXPECT_FALSE(m_image.getAnalyserPixels(3, pixels));
    EXPECT_EQ(pixels.size(), 1);
}

TEST_F(ObjectTemperatures, NoSecondaryParametersGiveTheFileTemperature)
{
    const Analyser_T other = object(AnalyserPoint, {QPoint(3, 2)}, 50);
    // The object's emissivity of 50 differs from the picture's 95, yet the result is the frame's
    // own 203. A frame without raw conversion data gives nothing to recalculate from.
    EXPECT_FLOAT_EQ(m_image.getPointTemperature(2 * kWidth + 3, other), 203.0f);
    EXPECT_FLOAT_EQ(m_image.getPointTemperature(-1, other), -1.0f);
    // The frame has 240 pixels, so 239 is the last valid index and 240 the first one refused. Both
    // kinds of lookup answer -1 there.
    EXPECT_FLOAT_EQ(m_image.getPointTemperature(kWidth * kHeight, other), -1.0f);
    EXPECT_FLOAT_EQ(m_image.getPixelTemperature(kWidth * kHeight), -1.0f);
    EXPECT_FLOAT_EQ(m_image.getPixelTemperature(kWidth + 1), 101.0f);
    ASSERT_TRUE(m_image.setAnalysers({{4, other}}));
    RegionTempStats r;
    ASSERT_TRUE(m_image.measureAnalyser(4, &r));
    EXPECT_FLOAT_EQ(r.maxTemp, 203.0f);
}

TEST_F(ObjectTemperatures, PixelsProfileAndHistogram)
{
    const Analyser_T rect = object(AnalyserRect, {QPoint(2, 3), QPoint(4, 4)});
    // Rows 2 and 11 give 20 pixels each and column 19 adds rows 3 to 10, which makes 48.
    const Analyser_T line = object(AnalyserPolyline, {QPoint(0, 2), QPoint(19, 2), QPoint(19, 11), QPoint(0, 11)});
    const Analyser_T point = object(AnalyserPoint, {QPoint(5, 5)});
    // 20 + 3 + 20 + 3 + 20 pixels: more than the 60 a thinned profile aims at.
    const Analyser_T zigzag = object(AnalyserPolyline, {QPoint(0, 1), QPoint(19, 1), QPoint(19, 5), QPoint(0, 5),
                                                        QPoint(0, 9), QPoint(19, 9)});
    ASSERT_TRUE(m_image.setAnalysers({{1, rect}, {2, line}, {3, point}, {4, zigzag}}));

    QList<AnalysePointTemp> pixels;
    ASSERT_TRUE(m_image.getAnalyserPixels(1, pixels));
    ASSERT_EQ(pixels.size(), 6);
    // Pixels come row by row from the top left, so the first and last entries are the rectangle's
    // corners.
    EXPECT_EQ(pixels.first().point, QPoint(2, 3));
    EXPECT_FLOAT_EQ(pixels.first().temp, 302.0f);
    EXPECT_EQ(pixels.last().point, QPoint(4, 4));
    EXPECT_FLOAT_EQ(pixels.last().temp, 404.0f);

    QList<QPointF> profile;
    // A profile needs a line-like object; the rectangle is refused.
    EXPECT_FALSE(m_image.getDiagram(1, true, profile));
    ASSERT_TRUE(m_image.getDiagram(2, true, profile));
    // Rows 2 and 11 and the column between them, corners counted once, in raster order.
    ASSERT_EQ(profile.size(), 20 + 8 + 20);
    for (int i = 0; i < profile.size(); ++i)
        EXPECT_DOUBLE_EQ(profile[i].x(), i);
    EXPECT_DOUBLE_EQ(profile.first().y(), 200.0);
    // The last value is that of (19, 11), although the polyline is drawn to end at (0, 11). The
    // profile follows the raster order and not the drawing direction.
    EXPECT_DOUBLE_EQ(profile.last().y(), 1119.0);
    QList<AnalysePointTemp> samples;
    // No id is passed. The samples belong to the profile made last, so this has to come directly
    // after the getDiagram call it is compared with.
    ASSERT_TRUE(m_image.getProfileSamples(&samples));
    EXPECT_EQ(samples.size(), profile.size());

    RegionTempStats r;
    ASSERT_TRUE(m_image.measureAnalyser(4, &r));
    QList<QPointF> full;
    ASSERT_TRUE(m_image.getDiagram(4, true, full));
    ASSERT_EQ(full.size(), 66);
    QList<QPointF> thinned;
    // false asks for the thinned profile. It must keep both end temperatures, 100 at (0, 1) and
    // 919 at (19, 9), and number its remaining points from 0 without gaps.
    ASSERT_TRUE(m_image.getDiagram(4, false, thinned));
    EXPECT_LT(thinned.size(), full.size());
    EXPECT_DOUBLE_EQ(thinned.first().y(), 100.0);
    EXPECT_DOUBLE_EQ(thinned.last().y(), 919.0);
    EXPECT_DOUBLE_EQ(thinned.last().x(), thinned.size() - 1);

    QList<QPointF> histogram;
    // Measuring has to come first, since the histogram takes its range from the object's stored
    // extremes. One pixel gives a single step that holds 100 percent.
    ASSERT_TRUE(m_image.measureAnalyser(3, &r));
    ASSERT_TRUE(m_image.getAnalyserTemperatureList(3, true, histogram));
    ASSERT_EQ(histogram.size(), 1);
    EXPECT_DOUBLE_EQ(histogram.first().x(), 505.0);
    EXPECT_DOUBLE_EQ(histogram.first().y(), 100.0);
}

TEST_F(ObjectTemperatures, HistogramByHand)
{
    // A 2 x 2 frame region of 20.0, 20.0, 20.1 and 20.3 degrees.
    std::vector<float> t(16, 0.0f);
    t[0] = 20.0f;
    t[1] = 20.0f;
    t[4] = 20.1f;
    t[5] = 20.3f;
    InfraredImage image;
    InfraredImageTestAccess::loadTemperatureFrame(image, 4, 4, t);
    ASSERT_TRUE(image.setAnalysers({{1, object(AnalyserRect, {QPoint(0, 0), QPoint(1, 1)})}}));
    QList<QPointF> points;
    // Without measured extremes (both 0) there is no histogram.
    EXPECT_FALSE(image.getAnalyserTemperatureList(1, true, points));
    RegionTempStats r;
    ASSERT_TRUE(image.measureAnalyser(1, &r));
    ASSERT_TRUE(image.getAnalyserTemperatureList(1, true, points));
    // The steps are a tenth of a degree from minimum to maximum, with shares in percent: two of
    // four pixels at 20.0 give 50. The step at 20.2 has no pixel but stays in the list with 0.
    const QList<QPointF> expected = {QPointF(20.0, 50.0), QPointF(20.1, 25.0), QPointF(20.2, 0.0),
                                     QPointF(20.3, 25.0)};
    ASSERT_EQ(points.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(points[i].x(), expected[i].x(), 1e-9);
        EXPECT_NEAR(points[i].y(), expected[i].y(), 1e-6);
    }
}

// Compares the functions that work on a shape's bounding box with those that scan the whole frame.
// Both must agree on success, extremes, means, positions and the order of the pixels, for random
// shapes of seven kinds.
TEST(RegionBox, SameResultsAsTheWholeFrame)
{
    const int w = 61;
    const int h = 43;
    // The fixed seed makes the generator's sequence repeatable. The distributions below may turn
    // it into other coordinates with another standard library.
    std::mt19937 random(20240517);
    std::vector<float> temps(size_t(w) * h);
    std::vector<qint16> raw(size_t(w) * h);
    for (size_t i = 0; i < temps.size(); ++i) {
        // Raw values run from -500 to 3499, which is -50.0 to 349.9 degrees. The remainder is
        // unsigned, so it is made an int before 500 is taken off.
        raw[i] = qint16(int(random() % 4000) - 500);
        temps[i] = float(raw[i]) / 10.0f;
    }
    const int shapes[] = {ShapePoint, ShapePolyline, ShapeLine, ShapeRect, ShapeEllipse, ShapePolygon, ShapeContour};
    // The range goes past the 61 x 43 frame on all sides, which brings in shapes that are cut off
    // or lie wholly outside.
    std::uniform_int_distribution<int> coordinate(-15, 75);
    std::uniform_int_distribution<int> count(1, 7);
    int compared = 0;
    for (int round = 0; round < 300; ++round) {
        AnalyseParam area;
        area.type = shapes[round % 7];
        // A point needs one coordinate; line, rectangle and ellipse need two. Polylines, polygons
        // and contours get 3 to 9.
        const int n = area.type == ShapePoint ? 1 : (area.type == ShapeLine || area.type == ShapeRect || area.type == ShapeEllipse) ? 2 : count(random) + 2;
        for (int k = 0; k < n; ++k)
            area.points.append(QPoint(coordinate(random), coordinate(random)));
        area.path = CommonFunction::createShapePath(area.type, area.points);

        RegionTempStats wholeT, boxT;
        const bool wholeOk = CommonFunction::calcRegionTempStats(temps.data(), w, h, area, wholeT);
        const bool boxOk = boxedTempStats(temps.data(), w, h, area, boxT);
        // Failure has to agree as well: a shape without pixels in the frame must be refused by
        // both versions.
        ASSERT_EQ(boxOk, wholeOk) << "round " << round;
        RegionY16Stats wholeR, boxR;
        ASSERT_EQ(boxedY16Stats(raw.data(), w, h, area, boxR),
                  CommonFunction::calcRegionY16Stats(raw.data(), w, h, area, wholeR));
        QList<AnalysePointTemp> wholeP, boxP;
        CommonFunction::getRegionPointTemps(temps.data(), w, h, area, wholeP);
        boxedPointTemps(temps.data(), w, h, area, boxP);
        ASSERT_EQ(boxP.size(), wholeP.size()) << "round " << round;
        for (int i = 0; i < boxP.size(); ++i) {
            ASSERT_EQ(boxP[i].point, wholeP[i].point);
            ASSERT_EQ(boxP[i].temp, wholeP[i].temp);
        }
        // Without pixels the statistics hold no result to compare. The flags and pixel lists have
        // already been checked for this round.
        if (!wholeOk)
            continue;
        ++compared;
        EXPECT_EQ(boxT.maxTemp, wholeT.maxTemp);
        EXPECT_EQ(boxT.minTemp, wholeT.minTemp);
        // The means are compared exactly, not within a tolerance, so the box version has to add up
        // the same pixels in an order that rounds alike.
        EXPECT_EQ(boxT.avgTemp, wholeT.avgTemp);
        EXPECT_EQ(boxT.maxPos, wholeT.maxPos);
        EXPECT_EQ(boxT.minPos, wholeT.minPos);
        EXPECT_EQ(boxR.maxY16, wholeR.maxY16);
        EXPECT_EQ(boxR.minY16, wholeR.minY16);
        EXPECT_EQ(boxR.avgY16, wholeR.avgY16);
        EXPECT_EQ(boxR.maxPos, wholeR.maxPos);
        EXPECT_EQ(boxR.minPos, wholeR.minPos);
    }
    // Guards against a test that passes because nearly all shapes missed the frame: more than half
    // of the 300 rounds must have compared real values.
    EXPECT_GT(compared, 150);
}

// Here temperatures come from raw values through a calibration curve. An object's own parameters
// must enter the conversion without changing the parameters that belong to the picture.
TEST_F(Statistics, MeasuringAnObjectLeavesThePictureBlock)
{
    // A protobuf-record picture: 8 x 6 raw values 6000 + 40 i (one degree apart).
    const int w = 8;
    const int h = 6;
    std::vector<int16_t> raw(w * h);
    for (int i = 0; i < w * h; ++i)
        raw[i] = int16_t(6000 + 40 * i);
    InfraredImage image;
    InfraredImageTestAccess::loadCurveFrame(image, w, h, raw);
    // Taken before the first measurement; the checks at the end compare against these copies.
    const CameraMeasureParam cameraBefore = InfraredImageTestAccess::cameraParam(image);
    const CurveConfiguration curveBefore = InfraredImageTestAccess::curveConfiguration(image);
    const IMAGE_MEASURE_PARAM paramsBefore = image.getMeasureParam();

    // All three values differ from the defaults of object(), so a value left behind in the
    // picture's block would be noticed.
    Analyser_T a = object(AnalyserRect, {QPoint(1, 1), QPoint(3, 2)}, 50);
    a.distance = 55;
    a.reflect_temp = 300;
    const float t = image.getPointTemperature(2 * w + 3, a);

    // The same conversion made directly, with the object's values in copies.
    CameraMeasureParam camera = cameraBefore;
    // The object stores distance in tenths, and the conversion takes it unscaled: 55 becomes 5.5.
    // In the same way 50 percent becomes 0.5 and 300 becomes 30.0 below.
    camera.fRealDistance = 5.5f;
    const ParaConfig config = InfraredImageTestAccess::curveConfig(image, 0.5f, 30.0f);
    // The conversion reads the curve as unsigned 16-bit values, so the stored points are copied
    // into a vector of that type, which must outlive the calls.
    const std::vector<uint16_t> curve(curveBefore.curve.begin(), curveBefore.curve.end());
    const float direct = GetLowTemperature_dll(uint16_t(raw[2 * w + 3]), curve.data(), curveBefore.curve_length,
                                               curveBefore.curve_count, config, camera, config, curveBefore.family);
    // The same function with the same inputs must give the same bits, so no tolerance is used.
    EXPECT_EQ(t, direct);

    ASSERT_TRUE(image.setAnalysers({{5, a}}));
    RegionTempStats r;
    ASSERT_TRUE(image.measureAnalyser(5, &r));
    // Raw extremes of the rectangle: (1, 1) and (3, 2); mean of the six values.
    EXPECT_EQ(r.minPos, QPoint(1, 1));
    EXPECT_EQ(r.maxPos, QPoint(3, 2));
    const ParaConfig objectConfig = InfraredImageTestAccess::curveConfig(image, 0.5f, 30.0f);
    // The expected value uses the camera block unaltered, whereas the single-point check above put
    // the object's distance into it. Emissivity and reflected temperature come from the object in
    // both.
    EXPECT_EQ(r.maxTemp, GetLowTemperature_dll(uint16_t(raw[2 * w + 3]), curve.data(), curveBefore.curve_length,
                                               curveBefore.curve_count, objectConfig, cameraBefore, objectConfig,
                                               curveBefore.family));

    const CameraMeasureParam cameraAfter = InfraredImageTestAccess::cameraParam(image);
    const CurveConfiguration curveAfter = InfraredImageTestAccess::curveConfiguration(image);
    // Comparing the bytes covers the whole camera block, including fields that this test does not
    // name.
    EXPECT_EQ(std::memcmp(&cameraAfter, &cameraBefore, sizeof cameraAfter), 0);
    EXPECT_EQ(curveAfter.fEmissivity, curveBefore.fEmissivity);
    EXPECT_EQ(curveAfter.fReflectivity, curveBefore.fReflectivity);
    EXPECT_EQ(image.getMeasureParam().emiss, paramsBefore.emiss);
    EXPECT_EQ(image.getMeasureParam().distance, paramsBefore.distance);
}
