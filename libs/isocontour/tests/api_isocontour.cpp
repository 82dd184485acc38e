// GetContour and GetContourWithLongInput on frames made here: scenes whose
// region and values are known from how they were drawn.

#include "IsoContour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Contours = std::vector<std::vector<cv::Point>>;
using Stats = std::vector<ContourRegionStats>;

struct Disc
{
    int cx;
    int cy;
    int radius;
    int value;
};

// A background that rises by one per column from base, with flat discs on it.
template <typename Sample>
std::vector<Sample> scene(int width, int height, int base, const std::vector<Disc> &discs)
{
    std::vector<Sample> frame(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int v = base + x;
            for (const Disc &d : discs)
                if ((x - d.cx) * (x - d.cx) + (y - d.cy) * (y - d.cy) <= d.radius * d.radius)
                    v = d.value;
            frame[size_t(y) * size_t(width) + size_t(x)] = Sample(v);
        }
    return frame;
}

bool sameRecord(const ContourRegionStats &a, const ContourRegionStats &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every point of the contours lies within tolerance of the disc's rim.
void expectAroundDisc(const std::vector<cv::Point> &contour, const Disc &d, double tolerance)
{
    ASSERT_GE(contour.size(), 30u);
    for (const cv::Point &p : contour) {
        const double r = std::hypot(p.x - d.cx, p.y - d.cy);
        EXPECT_NEAR(r, d.radius, tolerance) << p.x << "," << p.y;
    }
}

} // namespace

TEST(GetContour, HotDiscOnTheWholeFrame)
{
    // A disc of 6000 with a core of 8000 on a background rising from 2000.
    const Disc disc {32, 24, 9, 6000};
    const Disc core {32, 24, 3, 8000};
    const std::vector<int16_t> frame = scene<int16_t>(64, 48, 2000, {disc, core});
    Stats stats;
    Contours contours;
    GetContour(frame.data(), 48, 64, 0, 0, 64, 48, &stats, &contours);
    ASSERT_EQ(contours.size(), 1u);
    ASSERT_EQ(stats.size(), 1u);
    expectAroundDisc(contours[0], disc, 2.0);

    // The region is the disc: no background inside, the background's
    // extremes outside; the top of the core is the first of the equal maxima.
    const ContourRegionStats &s = stats[0];
    EXPECT_EQ(s.maxInside, 8000);
    EXPECT_EQ(s.maxInsidePos, cv::Point(32, 21));
    EXPECT_EQ(s.minInside, 6000);
    EXPECT_GT(s.meanInside, 6000);
    EXPECT_LT(s.meanInside, 8000);
    EXPECT_EQ(s.minOutside, 2000);
    EXPECT_EQ(s.minOutsidePos, cv::Point(0, 0));
    EXPECT_GE(s.meanOutside, 2000);
    EXPECT_LT(s.meanOutside, 2100);
}

TEST(GetContour, UniformFrameIsOneRegionWithNothingOutside)
{
    // Every pixel renders as grey level 80: the whole rectangle becomes the
    // region, so the outside fields and positions stay 0.
    const std::vector<int16_t> frame(64 * 48, int16_t(2345));
    Stats stats;
    Contours contours;
    GetContour(frame.data(), 48, 64, 0, 0, 64, 48, &stats, &contours);
    ASSERT_EQ(contours.size(), 1u);
    ASSERT_EQ(stats.size(), 1u);
    const ContourRegionStats &s = stats[0];
    EXPECT_EQ(s.maxInside, 2345);
    EXPECT_EQ(s.minInside, 2345);
    EXPECT_EQ(s.meanInside, 2345);
    EXPECT_EQ(s.maxInsidePos, cv::Point(0, 0));
    EXPECT_EQ(s.minOutside, 0);
    EXPECT_EQ(s.maxOutside, 0);
    EXPECT_EQ(s.meanOutside, 0);
    EXPECT_EQ(s.minOutsidePos, cv::Point(0, 0));
    EXPECT_EQ(s.maxOutsidePos, cv::Point(0, 0));
}

TEST(GetContour, EveryRecordOfOneCallIsTheSame)
{
    const std::vector<int16_t> frame =
        scene<int16_t>(96, 48, 1000, {{24, 24, 8, 6000}, {72, 24, 8, 6000}, {72, 24, 2, 7000}});
    Stats stats;
    Contours contours;
    GetContour(frame.data(), 48, 96, 0, 0, 96, 48, &stats, &contours);
    ASSERT_EQ(contours.size(), 2u);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_TRUE(sameRecord(stats[0], stats[1]));
    EXPECT_EQ(stats[0].maxInside, 7000);
    EXPECT_EQ(stats[0].maxInsidePos, cv::Point(72, 22));
}

TEST(GetContour, OffsetRectangleGivesFramePositions)
{
    // The same disc seen through a rectangle that starts at (40, 30).
    const Disc disc {70, 55, 9, 7000};
    const std::vector<int16_t> frame = scene<int16_t>(128, 96, 1500, {disc, {70, 55, 3, 9000}});
    Stats stats;
    Contours contours;
    GetContour(frame.data(), 96, 128, 40, 30, 104, 80, &stats, &contours);
    ASSERT_EQ(contours.size(), 1u);
    expectAroundDisc(contours[0], disc, 2.0);
    EXPECT_EQ(stats[0].maxInside, 9000);
    EXPECT_EQ(stats[0].maxInsidePos, cv::Point(70, 52));
    // Outside values come from the rectangle only: columns 40..103.
    EXPECT_EQ(stats[0].minOutside, 1540);
    EXPECT_EQ(stats[0].minOutsidePos, cv::Point(40, 30));
}

TEST(GetContour, ListsAreAppendedToNeverCleared)
{
    const std::vector<int16_t> frame = scene<int16_t>(64, 48, 2000, {{32, 24, 9, 8000}});
    Stats stats(2);
    Contours contours(3);
    GetContour(frame.data(), 48, 64, 0, 0, 64, 48, &stats, &contours);
    EXPECT_EQ(stats.size(), 3u);
    EXPECT_EQ(contours.size(), 4u);
}

TEST(GetContour, RectanglesAreClampedToTheFrame)
{
    const std::vector<int16_t> frame = scene<int16_t>(64, 48, 2000, {{32, 24, 9, 8000}});
    Stats inside;
    Contours insideContours;
    GetContour(frame.data(), 48, 64, 0, 0, 64, 48, &inside, &insideContours);
    ASSERT_EQ(inside.size(), 1u);

    // Reaching beyond every edge: the same as the whole frame.
    Stats stats;
    Contours contours;
    GetContour(frame.data(), 48, 64, -30, -20, 500, 400, &stats, &contours);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_TRUE(sameRecord(stats[0], inside[0]));
    EXPECT_EQ(contours, insideContours);

    // Empty, inverted, outside the frame, bad sizes and null pointers: nothing.
    struct Case
    {
        int height, width, x0, y0, x1, y1;
    };
    const Case empty[] = {
        {48, 64, 10, 10, 10, 40}, {48, 64, 10, 40, 50, 40}, {48, 64, 50, 10, 20, 40}, {48, 64, 64, 0, 90, 48},
        {48, 64, 0, 48, 64, 90},  {48, 64, -40, -40, 0, 0}, {0, 64, 0, 0, 64, 48},    {48, -1, 0, 0, 64, 48},
    };
    for (const Case &c : empty) {
        Stats s;
        Contours k;
        GetContour(frame.data(), c.height, c.width, c.x0, c.y0, c.x1, c.y1, &s, &k);
        EXPECT_TRUE(s.empty() && k.empty()) << c.x0 << "," << c.y0 << "," << c.x1 << "," << c.y1;
    }
    Stats s;
    Contours k;
    GetContour(nullptr, 48, 64, 0, 0, 64, 48, &s, &k);
    GetContour(frame.data(), 48, 64, 0, 0, 64, 48, nullptr, &k);
    GetContour(frame.data(), 48, 64, 0, 0, 64, 48, &s, nullptr);
    EXPECT_TRUE(s.empty() && k.empty());
}

TEST(GetContour, TinyRectanglesFindNothing)
{
    // Too small for a contour of 30 points, also below the level set's inset.
    const std::vector<int16_t> frame = scene<int16_t>(64, 48, 2000, {{32, 24, 9, 8000}});
    for (int size : {1, 2, 3, 5, 8}) {
        Stats s;
        Contours k;
        GetContour(frame.data(), 48, 64, 30, 20, 30 + size, 20 + size, &s, &k);
        EXPECT_TRUE(s.empty() && k.empty()) << size;
    }
}

TEST(GetContourWithLongInput, SegmentsTenthsAndKeepsLow16Bits)
{
    // Samples are divided by 10 for the segmentation: the disc of 250000 on a
    // background from 100000 is found like a 16-bit scene of 25000 on 10000.
    const Disc disc {32, 24, 9, 250000};
    const std::vector<int32_t> frame = scene<int32_t>(64, 48, 100000, {disc, {32, 24, 3, 300000}});
    Stats stats;
    Contours contours;
    GetContourWithLongInput(frame.data(), 48, 64, 0, 0, 64, 48, &stats, &contours);
    ASSERT_EQ(contours.size(), 1u);
    expectAroundDisc(contours[0], disc, 2.0);
    // 300000 = 4 x 65536 + 37856 -> -27680; 100000 = 65536 + 34464 -> -31072.
    EXPECT_EQ(stats[0].maxInside, -27680);
    EXPECT_EQ(stats[0].maxInsidePos, cv::Point(32, 21));
    // 250000 = 3 x 65536 + 53392 -> -12144.
    EXPECT_EQ(stats[0].minInside, -12144);
    EXPECT_EQ(stats[0].minOutside, -31072);
}

TEST(GetContour, SamplesWrapInSixteenBitsBeforeTheRendering)
{
    // 24576 + 8192 = 32768: kept in 16 bits as unsigned it is still ordered
    // above the background, so the disc is found; the statistics keep the
    // caller's values.
    const Disc disc {32, 24, 9, 24576};
    const std::vector<int16_t> frame = scene<int16_t>(64, 48, -8000, {disc});
    Stats stats;
    Contours contours;
    GetContour(frame.data(), 48, 64, 0, 0, 64, 48, &stats, &contours);
    ASSERT_EQ(contours.size(), 1u);
    expectAroundDisc(contours[0], disc, 2.0);
    EXPECT_EQ(stats[0].maxInside, 24576);
    EXPECT_EQ(stats[0].minOutside, -8000);
}
