// The steps after the rendering: rectangle clamping, the contour filter and
// the statistics of a region mask.

#include "contourpipeline.h"
#include "levelset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace isocontour;

namespace {

// A region mask drawn by hand, row by row with 255 inside and 0 outside, as the contour and
// statistics steps take it. Coordinates are relative to the rectangle, not to the frame.
struct Mask
{
    int w;
    int h;
    std::vector<uint8_t> pixels;

    Mask(int width, int height) : w(width), h(height), pixels(size_t(width) * size_t(height), 0) { }

    // Blocks must lie wholly within the mask, since nothing is clipped here. Repeated calls add to
    // what is already drawn.
    void fill(int left, int top, int width, int height)
    {
        for (int r = top; r < top + height; ++r)
            for (int c = left; c < left + width; ++c)
                pixels[size_t(r) * size_t(w) + size_t(c)] = 255;
    }
    void clear(int x, int y) { pixels[size_t(y) * size_t(w) + size_t(x)] = 0; }
};

} // namespace

// The right and bottom edges are exclusive, so a rectangle that only touches the frame's edge,
// such as x0 = 64 on a width of 64, has nothing left.
TEST(ClampRect, Cases)
{
    struct Case
    {
        int x0, y0, x1, y1;
        bool ok;
        Rect expected;
    };
    // Rows that fail carry an empty expected rectangle that is never compared; what the output
    // holds after a failure is left open.
    const Case cases[] = {
        {0, 0, 64, 48, true, {0, 0, 64, 48}},
        {-5, -3, 70, 50, true, {0, 0, 64, 48}},
        {10, 5, 20, 15, true, {10, 5, 20, 15}},
        {60, 40, 200, 200, true, {60, 40, 64, 48}},
        {20, 5, 20, 15, false, {}}, // empty
        {30, 5, 20, 15, false, {}}, // inverted
        {64, 0, 80, 48, false, {}}, // beyond the right edge
        {-20, -20, 0, 10, false, {}}, // before the left edge
    };
    for (const Case &c : cases) {
        Rect r {};
        ASSERT_EQ(clampRect(64, 48, c.x0, c.y0, c.x1, c.y1, r), c.ok) << c.x0 << "," << c.y0;
        if (c.ok) {
            EXPECT_EQ(r.x0, c.expected.x0);
            EXPECT_EQ(r.y0, c.expected.y0);
            EXPECT_EQ(r.x1, c.expected.x1);
            EXPECT_EQ(r.y1, c.expected.y1);
        }
    }
    // A frame without a positive width and height leaves nothing to clamp to, even for a rectangle
    // that is valid in itself.
    Rect r {};
    EXPECT_FALSE(clampRect(0, 48, 0, 0, 10, 10, r));
    EXPECT_FALSE(clampRect(64, -1, 0, 0, 10, 10, r));
}

TEST(RegionContours, ThirtyPointsKeptTwentyNineDropped)
{
    // An 8 x 9 block has 2 x (8 + 9) - 4 = 30 boundary pixels; the same block
    // without one corner pixel has 29.
    const Rect rect {5, 7, 5 + 40, 7 + 30};
    // The mask has the rectangle's size, 40 x 30. Ten empty columns, 10 to 19, separate the two
    // blocks, so they give two contours, and only the length limit can remove one.
    Mask mask(40, 30);
    mask.fill(2, 2, 8, 9);
    mask.fill(20, 2, 8, 9);
    // Without its corner pixel the outline steps diagonally from (21, 2) to (20, 3), which
    // shortens it by exactly one point.
    mask.clear(20, 2);

    const std::vector<std::vector<cv::Point>> kept = regionContours(mask.pixels, rect);
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_EQ(kept[0].size(), 30u);
    // Frame coordinates: the block's corners shifted by the rectangle's origin.
    int minX = 1000, minY = 1000, maxX = -1, maxY = -1;
    // Comparing extremes keeps the test independent of the point at which the contour starts and
    // the direction it runs. The starting values lie outside the expected coordinates, so the
    // first point replaces them.
    for (const cv::Point &p : kept[0]) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // The block covers columns 2 to 9 and rows 2 to 10 of the mask; adding the origin (5, 7) gives
    // 7 to 14 and 9 to 17.
    EXPECT_EQ(minX, 7);
    EXPECT_EQ(minY, 9);
    EXPECT_EQ(maxX, 14);
    EXPECT_EQ(maxY, 17);

    // The short block alone, now without the opposite corner: the result is an empty list, and it
    // does not depend on which corner is missing.
    Mask small(40, 30);
    small.fill(20, 2, 8, 9);
    small.clear(27, 10);
    EXPECT_TRUE(regionContours(small.pixels, rect).empty());
}

TEST(RegionStats, InsideAndOutsideOfTheCallersSamples)
{
    // A 6 x 4 frame; the rectangle is columns 1..4, rows 1..2, the region its
    // left half.
    const std::vector<int16_t> frame = {
        99, 99, 99, 99, 99, 99, //
        99, 10, -5, 30, 40, 99, //
        99, 10, 20, 25, -7, 99, //
        99, 99, 99, 99, 99, 99, //
    };
    // The ring of 99 around the rectangle exceeds every sample in it, so a read with a wrong
    // origin or row stride would show up in the maxima. The frame's stride is 6 while the mask's
    // is 4.
    const Rect rect {1, 1, 5, 3};
    Mask mask(4, 2);
    mask.fill(0, 0, 2, 2);
    const ContourRegionStats s = regionStats(frame.data(), 6, mask.pixels, rect);
    // Inside are 10, -5, 10 and 20, with sum 35; outside are 30, 40, 25 and -7, with sum 88.
    EXPECT_EQ(s.maxInside, 20);
    EXPECT_EQ(s.minInside, -5);
    EXPECT_EQ(s.meanInside, 8); // 35 / 4 = 8.75, truncated
    EXPECT_EQ(s.maxOutside, 40);
    EXPECT_EQ(s.minOutside, -7);
    EXPECT_EQ(s.meanOutside, 22); // 88 / 4
    // Positions are in frame coordinates: the 20 is at (1, 1) in the mask and at (2, 2) once the
    // origin is added.
    EXPECT_EQ(s.maxInsidePos, cv::Point(2, 2));
    EXPECT_EQ(s.minInsidePos, cv::Point(2, 1));
    EXPECT_EQ(s.maxOutsidePos, cv::Point(4, 1));
    EXPECT_EQ(s.minOutsidePos, cv::Point(4, 2));
}

TEST(RegionStats, FirstPixelWinsTiesAndNegativeMeansTruncateTowardZero)
{
    // The two equal samples are the region, so both its extremes tie and must report column 0. The
    // other two have a mean of -3.5, which rounding down would turn into -4.
    const std::vector<int16_t> frame = {7, 7, -3, -4};
    const Rect rect {0, 0, 4, 1};
    Mask mask(4, 1);
    mask.fill(0, 0, 2, 1);
    const ContourRegionStats s = regionStats(frame.data(), 4, mask.pixels, rect);
    EXPECT_EQ(s.maxInsidePos, cv::Point(0, 0));
    EXPECT_EQ(s.minInsidePos, cv::Point(0, 0));
    EXPECT_EQ(s.meanOutside, -3); // -3.5 truncated toward zero
}

TEST(RegionStats, EmptySideStaysZero)
{
    // Negative samples tell a real result from a default: a maximum that started at 0 would stay 0
    // here instead of becoming -40.
    const std::vector<int16_t> frame(12, -40);
    const Rect rect {0, 0, 4, 3};
    Mask all(4, 3);
    all.fill(0, 0, 4, 3);
    const ContourRegionStats s = regionStats(frame.data(), 4, all.pixels, rect);
    EXPECT_EQ(s.maxInside, -40);
    EXPECT_EQ(s.minInside, -40);
    EXPECT_EQ(s.meanInside, -40);
    EXPECT_EQ(s.minOutside, 0);
    EXPECT_EQ(s.maxOutside, 0);
    EXPECT_EQ(s.meanOutside, 0);
    EXPECT_EQ(s.minOutsidePos, cv::Point(0, 0));
    EXPECT_EQ(s.maxOutsidePos, cv::Point(0, 0));

    // The opposite case: with no pixel inside, the inside fields stay 0 and all samples count as
    // outside.
    Mask none(4, 3);
    const ContourRegionStats t = regionStats(frame.data(), 4, none.pixels, rect);
    EXPECT_EQ(t.maxInside, 0);
    EXPECT_EQ(t.meanInside, 0);
    EXPECT_EQ(t.maxOutside, -40);
}

TEST(RegionStats, LongSamplesKeepTheirLow16Bits)
{
    // 300000 = 4 x 65536 + 37856 -> -27680; 100000 = 65536 + 34464 -> -31072.
    const std::vector<int32_t> frame = {300000, 100000, 100000, 300000};
    const Rect rect {0, 0, 2, 2};
    Mask mask(2, 2);
    // The region is the diagonal, which holds both samples of 300000. Each side is uniform, so its
    // maximum, minimum and mean must agree after the cut to 16 bits.
    mask.fill(0, 0, 1, 1);
    mask.fill(1, 1, 1, 1);
    const ContourRegionStats s = regionStats(frame.data(), 2, mask.pixels, rect);
    EXPECT_EQ(s.maxInside, -27680);
    EXPECT_EQ(s.minInside, -27680);
    EXPECT_EQ(s.meanInside, -27680);
    EXPECT_EQ(s.minOutside, -31072);
    EXPECT_EQ(s.maxOutside, -31072);
    // Below the starting maximum of -100000 nothing replaces it.
    const std::vector<int32_t> cold = {-200000, -200000};
    Mask both(2, 1);
    both.fill(0, 0, 2, 1);
    const ContourRegionStats c = regionStats(cold.data(), 2, both.pixels, Rect {0, 0, 2, 1});
    // The starting maximum itself is cut: -100000 + 131072 = 31072. The minimum was replaced, and
    // -200000 + 262144 = 62144 reads as -3392. Comparing after the cut would have replaced the
    // maximum too, so the comparison must use full values.
    EXPECT_EQ(c.maxInside, int16_t(uint16_t(-100000 & 0xFFFF)));
    EXPECT_EQ(c.minInside, int16_t(uint16_t(-200000 & 0xFFFF)));
}

TEST(LevelSet, StartsAsTheInsetRectangle)
{
    // Unequal sides expose swapped axes: rows 4 to 5 and columns 4 to 6 are inside, six cells in
    // all.
    const int w = 12, h = 11;
    const std::vector<float> phi = initialLevelSet(w, h);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const bool inside = r >= 4 && r <= h - 6 && c >= 4 && c <= w - 6;
            EXPECT_EQ(phi[size_t(r * w + c)], inside ? 2.0f : -2.0f) << r << "," << c;
        }
}

TEST(LevelSet, SharpenKeepsTheBorderAndClamps)
{
    // 3 x 3: only the centre has all neighbours: 2 x 200 - (8 x 10) / 8 = 390 -> 255;
    // a dark centre in a bright ring: 2 x 0 - 100 -> 0; integer division of the sum.
    std::vector<uint8_t> bright = {10, 10, 10, 10, 200, 10, 10, 10, 10};
    std::vector<uint8_t> out = sharpen(bright, 3, 3);
    EXPECT_EQ(out[4], 255);
    EXPECT_EQ(out[0], 10);
    std::vector<uint8_t> dark = {100, 100, 100, 100, 0, 100, 100, 100, 100};
    // The unclamped result would be -100, which does not fit in a byte.
    EXPECT_EQ(sharpen(dark, 3, 3)[4], 0);
    std::vector<uint8_t> mid = {50, 51, 50, 50, 60, 50, 50, 50, 50}; // sum 401 / 8 = 50
    // 2 x 60 - 50 = 70. Keeping the fraction, 401 / 8 = 50.125, would give 69.875 and truncate to
    // 69, so this pins the integer division.
    EXPECT_EQ(sharpen(mid, 3, 3)[4], 70);
}

TEST(LevelSet, StepFollowsTheUpdateRuleAtEveryPixel)
{
    // The rule written out pixel by pixel with replicated borders, against the
    // row-by-row step, on a small frame with uneven phi and image.
    const int w = 7, h = 5;
    // Five rows are enough for evolveStep to reuse its three normal slots and two held rows, so a
    // row overwritten too early would change the result.
    std::vector<uint8_t> image(size_t(w * h));
    std::vector<float> phi(size_t(w * h));
    for (int i = 0; i < w * h; ++i) {
        image[size_t(i)] = uint8_t((i * 37) % 256);
        // Values run from -4 to 4.5 and change sign between neighbours, so both sides of the
        // boundary are exercised: the first three are -4, 0.25 and 4.5.
        phi[size_t(i)] = float((i * 13) % 9) - 4.0f + 0.25f * float(i % 3);
    }
    // Indices beyond an edge take the edge's value, so row -1 reads row 0 and column 7 reads
    // column 6.
    const auto at = [&](const std::vector<float> &m, int r, int c) {
        r = std::min(std::max(r, 0), h - 1);
        c = std::min(std::max(c, 0), w - 1);
        return m[size_t(r * w + c)];
    };
    double sumH = 0, sumHI = 0, sumOut = 0;
    // Row 0 and column 0 are left out of the sums, so 24 of the 35 pixels count, while the outer
    // mean's divisor below still starts from all 35.
    for (int r = 1; r < h; ++r)
        for (int c = 1; c < w; ++c) {
            const float H = 0.5f * (1.0f + 0.6366203f * std::atan(phi[size_t(r * w + c)] / 1.0f));
            const float v = image[size_t(r * w + c)];
            sumH += H;
            sumHI += H * v;
            sumOut += (1.0f - H) * v;
        }
    const float c1 = float(sumHI / (sumH + 1e-10));
    const float c2 = float(sumOut / (double(w * h) - sumH + 1e-10));
    // Normals are kept for the whole frame here, which needs no row order and gives an independent
    // check of the rolling buffers.
    std::vector<float> nx(phi.size()), ny(phi.size());
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const float gx = std::fabs(at(phi, r, c + 1) - at(phi, r, c - 1));
            const float gy = std::fabs(at(phi, r + 1, c) - at(phi, r - 1, c));
            const float n = std::sqrt(gx * gx + gy * gy + 1e-10f);
            nx[size_t(r * w + c)] = gx / n;
            ny[size_t(r * w + c)] = gy / n;
        }
    // Results go to a separate array, so every pixel is computed from the phi of the start of the
    // step.
    std::vector<float> expected(phi.size());
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const float p = at(phi, r, c);
            const float K = std::fabs(at(ny, r, c + 1) - at(ny, r, c - 1))
                + std::fabs(at(nx, r + 1, c) - at(nx, r - 1, c));
            const float L = 0.5f
                * ((at(phi, r - 1, c - 1) + at(phi, r - 1, c + 1) + at(phi, r + 1, c - 1)
                    + at(phi, r + 1, c + 1))
                   + 2.0f * (at(phi, r - 1, c) + at(phi, r + 1, c) + at(phi, r, c - 1) + at(phi, r, c + 1))
                   - 12.0f * p);
            const float delta = (1.0f / 3.14159f) / (p * p + 1.0f);
            const float v = image[size_t(r * w + c)];
            expected[size_t(r * w + c)] = p
                + 0.1f
                    * (1.0f * (L - K) + 65.025f * delta * K
                       + 1.0f * delta * ((v - c2) * (v - c2) - (v - c1) * (v - c1)));
        }

    // The work buffers may start empty because the step sizes them itself. It overwrites phi, so
    // the expected values have to be complete before this call.
    LevelSetWork work;
    evolveStep(image, w, h, phi, work);
    // The comparison allows a few units in the last place, because the two forms may round
    // differently.
    for (size_t i = 0; i < phi.size(); ++i)
        EXPECT_FLOAT_EQ(phi[i], expected[i]) << i;
}
