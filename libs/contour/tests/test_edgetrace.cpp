// MyContours: region extraction and boundary tracing of EdgeTrace.

#include "EdgeTrace.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using Points = std::vector<cv::Point>;

// Starts from an empty vector, so an empty result means that MyContours appended nothing.
Points contourOf(const Points &seeds, int height, int width)
{
    Points out;
    MyContours(seeds, &out, height, width);
    return out;
}

// The dense outline of a rectangle, clockwise from its top-left corner.
Points rectangleOutline(int left, int top, int right, int bottom)
{
    Points points;
    // Each side leaves out the corners already placed, so no point repeats when the rectangle has
    // at least two rows and two columns. For (10, 10) to (20, 15) the sides give 11 + 5 + 10 + 4 =
    // 30 points.
    for (int x = left; x <= right; ++x)
        points.emplace_back(x, top);
    for (int y = top + 1; y <= bottom; ++y)
        points.emplace_back(right, y);
    for (int x = right - 1; x >= left; --x)
        points.emplace_back(x, bottom);
    for (int y = bottom - 1; y > top; --y)
        points.emplace_back(left, y);
    return points;
}

Points circleOutline(int cx, int cy, int radius)
{
    Points points;
    // About two samples for each pixel of the circumference, 753 for a radius of 60, so that
    // rounding leaves no gaps. Repeated points do no harm, as they set the same pixel.
    const int steps = int(2 * M_PI * radius * 2);
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * M_PI * i / steps;
        points.emplace_back(cx + int(std::lround(radius * std::cos(a))),
                            cy + int(std::lround(radius * std::sin(a))));
    }
    return points;
}

// An 8-connected chain that closes, starts top-most left-most and runs
// clockwise on screen (positive shoelace sum with y downwards).
void expectClosedClockwiseChain(const Points &chain)
{
    // Also guards chain[0] and the modulo below against an empty chain. A fatal failure leaves
    // only this helper; the calling test goes on.
    ASSERT_GE(chain.size(), 3u);
    for (size_t i = 0; i < chain.size(); ++i) {
        const cv::Point &a = chain[i];
        // The index wraps round, so the closing step from the last point to the first is held to
        // the same rule.
        const cv::Point &b = chain[(i + 1) % chain.size()];
        EXPECT_TRUE(a != b && std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1)
            << "step " << i << ": (" << a.x << "," << a.y << ") to (" << b.x << "," << b.y << ")";
    }
    for (const cv::Point &p : chain) {
        EXPECT_TRUE(p.y > chain[0].y || (p.y == chain[0].y && p.x >= chain[0].x))
            << p.x << "," << p.y;
    }
    // For the square (0,0), (1,0), (1,1), (0,1) the terms are 0, 1, 1 and 0: the sum 2 is twice
    // the area, and the reverse order would give -2.
    long long twiceArea = 0;
    for (size_t i = 0; i < chain.size(); ++i) {
        const cv::Point &a = chain[i];
        const cv::Point &b = chain[(i + 1) % chain.size()];
        twiceArea += (long long)a.x * b.y - (long long)b.x * a.y;
    }
    EXPECT_GT(twiceArea, 0);
}

TEST(MyContours, DenseRectangleOutline)
{
    // The result is not symmetric, because the seeds move by quadrant. The left column below its
    // corner stays at x = 10 and reaches down to y = 15, while the right column moves to x = 21
    // and the bottom row to y = 14. Dilation adds one pixel around them, so the bottom runs along
    // y = 15 with a foot at y = 16 on the left.
    const Points seeds = rectangleOutline(10, 10, 20, 15);
    ASSERT_EQ(seeds.size(), 30u);

    Points expected;
    for (int x = 10; x <= 22; ++x)
        expected.emplace_back(x, 9);
    for (int y = 10; y <= 15; ++y)
        expected.emplace_back(22, y);
    for (int x = 21; x >= 12; --x)
        expected.emplace_back(x, 15);
    expected.emplace_back(11, 16);
    expected.emplace_back(10, 16);
    expected.emplace_back(9, 16);
    for (int y = 15; y >= 10; --y)
        expected.emplace_back(9, y);
    ASSERT_EQ(expected.size(), 38u);

    EXPECT_EQ(contourOf(seeds, 40, 40), expected);
}

TEST(MyContours, FarApartSeedsAreNotJoined)
{
    // The seeds end up at (11, 11), (20, 10), (21, 14) and (10, 15), each with a separate ring of
    // eight pixels. On this tie the first ring in raster order wins, the one around (20, 10),
    // whose top row is 9.
    const Points seeds = {{10, 10}, {20, 10}, {20, 15}, {10, 15}};
    const Points expected = {{19, 9},  {20, 9},  {21, 9},  {21, 10},
                             {21, 11}, {20, 11}, {19, 11}, {19, 10}};
    EXPECT_EQ(contourOf(seeds, 40, 40), expected);
}

TEST(MyContours, SinglePointGivesItsRing)
{
    // Moved to (6, 6); its hollow ring is filled and traced.
    const Points expected = {{5, 5}, {6, 5}, {7, 5}, {7, 6}, {7, 7}, {6, 7}, {5, 7}, {5, 6}};
    // Once filled, the centre has eight foreground neighbours and so is no boundary pixel; the
    // eight around it form the chain.
    EXPECT_EQ(contourOf({{5, 5}}, 20, 20), expected);
}

TEST(MyContours, ClosedClockwiseChains)
{
    struct Case
    {
        const char *name;
        Points seeds;
        int height, width;
    } cases[] = {
        {"rectangle", rectangleOutline(3, 4, 60, 30), 50, 80},
        {"circle", circleOutline(100, 90, 60), 200, 220},
        {"counter-clockwise rectangle",
         [] {
             // The chain must run clockwise even so: its direction comes from the tracing, not
             // from the order of the seeds.
             Points p = rectangleOutline(5, 5, 25, 35);
             return Points(p.rbegin(), p.rend());
         }(),
         40, 40},
        {"L shape",
         [] {
             // Six sides with an inner corner at (15, 15), where the trace has to turn the other
             // way.
             Points p;
             for (int x = 5; x <= 30; ++x) p.emplace_back(x, 5);
             for (int y = 6; y <= 15; ++y) p.emplace_back(30, y);
             for (int x = 29; x >= 15; --x) p.emplace_back(x, 15);
             for (int y = 16; y <= 30; ++y) p.emplace_back(15, y);
             for (int x = 14; x >= 5; --x) p.emplace_back(x, 30);
             for (int y = 29; y > 5; --y) p.emplace_back(5, y);
             return p;
         }(),
         40, 40},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectClosedClockwiseChain(contourOf(c.seeds, c.height, c.width));
    }
}

TEST(MyContours, LargestRegionWins)
{
    // A small ring first in raster order, then a larger outline.
    Points seeds = {{30, 2}};
    const Points big = rectangleOutline(5, 10, 40, 30);
    seeds.insert(seeds.end(), big.begin(), big.end());
    const Points chain = contourOf(seeds, 50, 50);
    expectClosedClockwiseChain(chain);
    // The lone seed moves to (31, 3) and its ring covers rows 2 to 4. The highest pixel of the
    // moved outline is in row 10, so its dilation begins at row 9.
    for (const cv::Point &p : chain)
        EXPECT_GE(p.y, 9) << p.x << "," << p.y;
}

TEST(MyContours, StartsAtTopLeftAndStepsRightFirst)
{
    const Points chain = contourOf(circleOutline(50, 50, 20), 100, 100);
    ASSERT_GE(chain.size(), 2u);
    // The first step goes right, down-right, down or down-left.
    const cv::Point step = chain[1] - chain[0];
    EXPECT_TRUE(step.y > 0 || (step.y == 0 && step.x == 1)) << step.x << "," << step.y;
}

TEST(MyContours, SeedsBeyondTheImageAreClamped)
{
    // Seeds at x = 60 and y = 45 end in column 39 and row 29. Dilation sets only columns 1 to 38
    // and rows 1 to 28, so the region begins at (1, 1).
    const int height = 30, width = 40;
    const Points chain = contourOf(rectangleOutline(-10, -5, 60, 45), height, width);
    expectClosedClockwiseChain(chain);
    // The outermost row and column on each side never belong to the region.
    for (const cv::Point &p : chain) {
        EXPECT_TRUE(p.x >= 1 && p.x <= width - 2 && p.y >= 1 && p.y <= height - 2)
            << p.x << "," << p.y;
    }
    EXPECT_EQ(chain.front(), cv::Point(1, 1));

    // Extreme coordinates are clamped without overflow.
    const Points extreme = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX},
                            {INT_MIN, INT_MAX}};
    // Coordinates are widened to 64 bits before the seeds move, so INT_MAX + 1 is a plain number
    // that is then held to the last row or column.
    for (const cv::Point &p : contourOf(extreme, height, width))
        EXPECT_TRUE(p.x >= 1 && p.x <= width - 2 && p.y >= 1 && p.y <= height - 2);
}

TEST(MyContours, AppendsAndLeavesTheInputAlone)
{
    const Points seeds = rectangleOutline(10, 10, 20, 15);
    const Points copy = seeds;
    Points out = {{-1, -1}};
    MyContours(seeds, &out, 40, 40);
    EXPECT_EQ(seeds, copy);
    // The point that was there and the 38 of the dense rectangle's contour.
    ASSERT_EQ(out.size(), 39u);
    EXPECT_EQ(out[0], cv::Point(-1, -1));
    EXPECT_EQ(out[1], cv::Point(10, 9));
    // The same input gives the same contour again.
    EXPECT_EQ(Points(out.begin() + 1, out.end()), contourOf(seeds, 40, 40));
}

TEST(MyContours, MalformedInputIsRefused)
{
    const Points seeds = rectangleOutline(2, 2, 8, 8);
    MyContours(seeds, nullptr, 20, 20);
    struct Case
    {
        Points seeds;
        int height, width;
    } cases[] = {
        {seeds, 0, 20},     {seeds, 20, 0},   {seeds, -5, 20}, {seeds, 20, -1},
        {seeds, INT_MIN, INT_MIN}, {{}, 20, 20}, {seeds, 1, 1}, {seeds, 2, 2},
        // Only the centre pixel of a 3 x 3 image can be set: no boundary.
        {seeds, 3, 3},
    };
    for (const Case &c : cases) {
        // The point put in beforehand shows both that nothing is appended and that the vector is
        // not cleared.
        Points out = {{7, 7}};
        MyContours(c.seeds, &out, c.height, c.width);
        EXPECT_EQ(out, (Points{{7, 7}})) << c.height << " x " << c.width;
    }
}

TEST(MyContours, SmallestImageWithABoundary)
{
    // 4 x 4: the seed moves to (1, 1), whose three neighbours inside the frame form the region.
    const Points expected = {{2, 1}, {2, 2}, {1, 2}};
    // The pixel (1, 1) stays out, since dilation looks at a pixel's neighbours and not at the
    // pixel itself. The chain closes with the diagonal step from (1, 2) back to (2, 1).
    EXPECT_EQ(contourOf({{0, 0}}, 4, 4), expected);
}

TEST(MyContours, LargeRegionNeedsNoDeepStack)
{
    const Points chain = contourOf(circleOutline(800, 700, 650), 1400, 1600);
    expectClosedClockwiseChain(chain);
    // An 8-connected circle has about 4 * sqrt(2) * radius points, here some 3,677, so the bound
    // leaves room for rounding but not for a chain cut short.
    EXPECT_GT(chain.size(), 3000u);
}

} // namespace
