// Turning and mirroring the image matrices, and rotating a loaded picture.

#include "imagetestsupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Checks turning and mirroring at two levels: raw 16-bit and 32-bit matrices passed to
// InfraredImage's static functions, and a loaded picture turned with its size, temperatures and
// measuring objects. The matrix functions work in place on a row-by-row buffer and report the
// resulting shape through a separate pair, which the caller must carry into the next call because
// quarter turns swap rows and columns. Small hand-written results fix the meaning of each type;
// later tests build on that by undoing turns, comparing bit patterns and following single pixels.
// Types 1 to 3 keep the shape, while 4 and 5 are the quarter turns.
struct RotationCase
{
    int type;
    // Row by row, held as int so that the same list serves the 16-bit and the 32-bit run.
    std::vector<int> expected;
    // Shape after the turn: types 4 and 5 make 3 x 2 out of 2 x 3.
    int rows;
    int columns;
};

// [[1, 2, 3], [4, 5, 6]] turned by each type.
const RotationCase kCases[] = {
    {1, {4, 5, 6, 1, 2, 3}, 2, 3},
    {2, {3, 2, 1, 6, 5, 4}, 2, 3},
    {3, {6, 5, 4, 3, 2, 1}, 2, 3},
    {4, {4, 1, 5, 2, 6, 3}, 3, 2},
    {5, {3, 6, 2, 5, 1, 4}, 3, 2},
};

// Takes the matrix by value, so the in-place turn changes a copy and the caller can start each
// type from the same input.
std::vector<qint16> turned16(std::vector<qint16> m, int rows, int columns, int type, QPair<int, int> &size)
{
    InfraredImage::rotateInt16Matrix(m.data(), qMakePair(rows, columns), size, type);
    return m;
}

std::vector<quint32> turned32(std::vector<quint32> m, int rows, int columns, int type, QPair<int, int> &size)
{
    InfraredImage::rotateInt32Matrix(m.data(), qMakePair(rows, columns), size, type);
    return m;
}

} // namespace

TEST(RotateMatrix, AllFiveTypesOnBothWidths)
{
    const std::vector<qint16> m16 = {1, 2, 3, 4, 5, 6};
    const std::vector<quint32> m32 = {1, 2, 3, 4, 5, 6};
    // Type 1 swaps top and bottom, 2 swaps left and right, 3 does both. Type 4 turns clockwise:
    // the first column read upwards, 4 then 1, becomes the first row. Type 5 turns the other way,
    // so the last column, 3 then 6, comes first.
    for (const RotationCase &c : kCases) {
        QPair<int, int> size;
        const std::vector<qint16> r16 = turned16(m16, 2, 3, c.type, size);
        EXPECT_EQ(size, qMakePair(c.rows, c.columns)) << "type " << c.type;
        EXPECT_EQ(std::vector<int>(r16.begin(), r16.end()), c.expected) << "16-bit type " << c.type;
        const std::vector<quint32> r32 = turned32(m32, 2, 3, c.type, size);
        EXPECT_EQ(size, qMakePair(c.rows, c.columns)) << "type " << c.type;
        EXPECT_EQ(std::vector<int>(r32.begin(), r32.end()), c.expected) << "32-bit type " << c.type;
    }
}

TEST(RotateMatrix, TurnsGiveBackTheStart)
{
    // A non-square matrix with every value distinct; odd sizes catch off-by-one rows.
    const int rows = 5;
    const int columns = 7;
    std::vector<quint32> start(rows * columns);
    // The factor is odd, so the products stay distinct modulo 2^32 and a misplaced element cannot
    // hide behind an equal one.
    for (size_t i = 0; i < start.size(); ++i)
        start[i] = quint32(i * 2654435761u);
    QPair<int, int> size(rows, columns);
    std::vector<quint32> m = start;
    // Each turn needs the shape the previous one left: 5 x 7, 7 x 5, 5 x 7, 7 x 5 and back to 5 x
    // 7.
    for (int k = 0; k < 4; ++k) {
        QPair<int, int> next;
        InfraredImage::rotateInt32Matrix(m.data(), size, next, 4);
        size = next;
    }
    EXPECT_EQ(size, qMakePair(rows, columns));
    EXPECT_EQ(m, start);

    QPair<int, int> mid;
    // Type 5 undoes type 4, provided it is given the turned shape, 7 x 5, and not the original
    // one.
    InfraredImage::rotateInt32Matrix(m.data(), size, mid, 4);
    QPair<int, int> back;
    InfraredImage::rotateInt32Matrix(m.data(), mid, back, 5);
    EXPECT_EQ(back, qMakePair(rows, columns));
    EXPECT_EQ(m, start);

    std::vector<qint16> m16(rows * columns);
    // Runs from -500 to 758 in steps of 37, so negative values are moved as well.
    for (size_t i = 0; i < m16.size(); ++i)
        m16[i] = qint16(i * 37 - 500);
    const std::vector<qint16> start16 = m16;
    // These types are their own inverse and keep the shape, so both calls can pass the same rows
    // and columns.
    for (int type : {1, 2, 3}) {
        QPair<int, int> s;
        InfraredImage::rotateInt16Matrix(m16.data(), qMakePair(rows, columns), s, type);
        InfraredImage::rotateInt16Matrix(m16.data(), qMakePair(rows, columns), s, type);
        EXPECT_EQ(m16, start16) << "type " << type;
    }
}

TEST(RotateMatrix, FloatsKeepEveryBit)
{
    // Patterns that float handling could alter or confuse: a NaN with payload bits, minus
    // infinity, minus zero, the value just above 1, the largest finite float and the smallest
    // denormal.
    std::vector<quint32> bits = {0x7FC01234u, 0xFF800000u, 0x80000000u, 0x3F800001u, 0x7F7FFFFFu, 0x00000001u};
    std::vector<float> values(bits.size());
    std::memcpy(values.data(), bits.data(), bits.size() * 4);
    for (int type = 1; type <= 5; ++type) {
        std::vector<float> m = values;
        QPair<int, int> size;
        InfraredImage::rotateInt32Matrix(m.data(), qMakePair(2, 3), size, type);
        std::vector<quint32> out(m.size());
        // Compared as integers because NaN is unequal to itself and minus zero equals zero, so a
        // float comparison would give the wrong verdict.
        std::memcpy(out.data(), m.data(), m.size() * 4);
        std::vector<quint32> sortedIn = bits;
        std::vector<quint32> sortedOut = out;
        // Sorting drops the positions, which the first test covers; what remains is that no bit
        // pattern was changed, lost or doubled.
        std::sort(sortedIn.begin(), sortedIn.end());
        std::sort(sortedOut.begin(), sortedOut.end());
        EXPECT_EQ(sortedOut, sortedIn) << "type " << type;
    }
}

TEST(RotateMatrix, EmptyOrUnknownLeavesTheMatrix)
{
    std::vector<qint16> m = {1, 2, 3, 4, 5, 6};
    const std::vector<qint16> start = m;
    QPair<int, int> size;
    // With nothing to turn, the given shape comes back as it is, even a negative one. Type 6 below
    // likewise reports the input shape, and one comparison at the end covers the three calls.
    InfraredImage::rotateInt16Matrix(m.data(), qMakePair(0, 3), size, 2);
    EXPECT_EQ(size, qMakePair(0, 3));
    InfraredImage::rotateInt16Matrix(m.data(), qMakePair(-2, 3), size, 3);
    EXPECT_EQ(size, qMakePair(-2, 3));
    InfraredImage::rotateInt16Matrix(m.data(), qMakePair(2, 3), size, 6);
    EXPECT_EQ(size, qMakePair(2, 3));
    EXPECT_EQ(m, start);
}

class RotatePicture : public ImageTest
{
};

TEST_F(RotatePicture, QuarterTurnsMoveSizeMatricesAndPoints)
{
    const int w = 640;
    const int h = 480;
    const std::vector<float> temps = imagetest::rampFrame(w, h);
    for (int type : {4, 5}) {
        // A fresh image for each type, so the second turn does not start from the result of the
        // first.
        InfraredImage image;
        InfraredImageTestAccess::loadTemperatureFrame(image, w, h, temps);
        Analyser_T a;
        a.analyser_type = AnalyserPoint;
        a.point = {QPoint(0, 0)};
        Analyser_T b;
        b.analyser_type = AnalyserRect;
        b.point = {QPoint(10, 20), QPoint(30, 40)};
        ASSERT_TRUE(image.setAnalysers({{1, a}, {2, b}}));
        ASSERT_TRUE(image.rotatePicture(type));
        EXPECT_EQ(image.getWidth(), 480);
        EXPECT_EQ(image.getHeight(), 640);
        const QMap<qint64, Analyser_T> moved = image.getAnalysers();
        if (type == 4) {
            // Clockwise, (x, y) goes to (h - 1 - y, x): (10, 20) becomes (480 - 1 - 20, 10) =
            // (459, 10).
            EXPECT_EQ(moved[1].point.first(), QPoint(479, 0));
            EXPECT_EQ(moved[2].point, (QList<QPoint>{QPoint(459, 10), QPoint(439, 30)}));
        } else {
            // The other way, (x, y) goes to (y, w - 1 - x): (10, 20) becomes (20, 640 - 1 - 10) =
            // (20, 629).
            EXPECT_EQ(moved[1].point.first(), QPoint(0, 639));
            EXPECT_EQ(moved[2].point, (QList<QPoint>{QPoint(20, 629), QPoint(40, 609)}));
        }
        // Every pixel keeps its temperature at its new place.
        std::vector<float> out(size_t(w) * size_t(h));
        ASSERT_TRUE(image.getTemperatureData(out.data()));
        // Steps of 37 and 41 sample 13 rows and 16 columns spread over the frame instead of
        // comparing 307200 pixels.
        for (int y = 0; y < h; y += 37) {
            for (int x = 0; x < w; x += 41) {
                const QPoint p = type == 4 ? QPoint(h - 1 - y, x) : QPoint(y, w - 1 - x);
                // The turned rows are 480 wide, the source rows 640. For type 4, x = 41 and y = 37
                // give p = (442, 41), so out[20122] must equal temps[23721].
                ASSERT_EQ(out[size_t(p.y()) * 480 + size_t(p.x())], temps[size_t(y) * w + size_t(x)]);
            }
        }
        // The object measures the same pixels after the turn.
        RegionTempStats before;
        RegionTempStats after;
        // Holds the same frame unturned with the same rectangle, so its statistics are what the
        // moved rectangle must still measure.
        InfraredImage reference;
        InfraredImageTestAccess::loadTemperatureFrame(reference, w, h, temps);
        ASSERT_TRUE(reference.setAnalysers({{2, b}}));
        ASSERT_TRUE(reference.measureAnalyser(2, &before));
        ASSERT_TRUE(image.measureAnalyser(2, &after));
        EXPECT_FLOAT_EQ(after.maxTemp, before.maxTemp);
        EXPECT_FLOAT_EQ(after.minTemp, before.minTemp);
        EXPECT_FLOAT_EQ(after.avgTemp, before.avgTemp);
    }
}

TEST_F(RotatePicture, FlipTwiceGivesBackThePicture)
{
    const int w = 33;
    const int h = 17;
    const std::vector<float> temps = imagetest::rampFrame(w, h, -40.0f);
    InfraredImage image;
    InfraredImageTestAccess::loadTemperatureFrame(image, w, h, temps);
    Analyser_T a;
    a.analyser_type = AnalyserPolygon;
    a.point = {QPoint(1, 2), QPoint(20, 3), QPoint(7, 15)};
    ASSERT_TRUE(image.setAnalysers({{9, a}}));
    // One image goes through the three types in turn, so each pair of calls must restore it fully
    // before the next type begins.
    for (int type : {1, 2, 3}) {
        ASSERT_TRUE(image.rotatePicture(type));
        // Without this check a call that moved nothing would also pass the comparison after the
        // second flip.
        EXPECT_NE(image.getAnalysers()[9].point, a.point) << "type " << type;
        ASSERT_TRUE(image.rotatePicture(type));
        EXPECT_EQ(image.getAnalysers()[9].point, a.point) << "type " << type;
        std::vector<float> out(temps.size());
        ASSERT_TRUE(image.getTemperatureData(out.data()));
        EXPECT_EQ(out, temps) << "type " << type;
    }
    // Types outside 1 to 5 are refused with false, as is a picture that was never loaded; the
    // matrix functions have no such result and just leave the data alone.
    EXPECT_FALSE(image.rotatePicture(0));
    EXPECT_FALSE(image.rotatePicture(6));
    InfraredImage closed;
    EXPECT_FALSE(closed.rotatePicture(1));
}
