// The PanoJoin stand-in's calls: Y16PanoJoin's contract and model, Y8ImageCut's border rule.

#include "PanoJoin.h"

#include "testdata/panoseries.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using testdata::PanoSeries;

// A record the call must leave alone.
StitchedPlanes untouchedRecord()
{
    StitchedPlanes out;
    // Negative sizes and three vectors of different lengths are a state no successful call would
    // leave, so a cleared or partly filled record shows up in expectUntouched.
    out.rows = -7;
    out.cols = -7;
    out.y16 = {1, 2, 3};
    out.y8 = {4};
    out.extra = {5};
    return out;
}

// Holds the same values as untouchedRecord, so the two must change together. EXPECT rather than
// ASSERT lets one run report every field that differs.
void expectUntouched(const StitchedPlanes &out)
{
    EXPECT_EQ(out.rows, -7);
    EXPECT_EQ(out.cols, -7);
    EXPECT_EQ(out.y16, (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(out.y8, (std::vector<uint8_t>{4}));
    EXPECT_EQ(out.extra, (std::vector<int32_t>{5}));
}

// The pointers go into planes without a copy: the vector must outlive the list, must not be
// resized meanwhile, and must hold at least count * area samples, which is not checked here.
std::vector<int16_t *> planeList(std::vector<int16_t> &planes, int count, size_t area)
{
    std::vector<int16_t *> list;
    for (int k = 0; k < count; ++k)
        list.push_back(planes.data() + size_t(k) * area);
    return list;
}

TEST(Y16PanoJoin, RefusesBadCallsAndLeavesTheRecord)
{
    std::vector<int16_t> planes(3 * 64 * 48, 100);
    struct Case {
        const char *name;
        std::vector<int16_t *> list;
        bool nullOut;
        int rows, cols;
    };
    // Each case breaks one argument and keeps the others valid, so the -1 can be put down to that
    // argument alone.
    const Case cases[] = {
        {"no plane", {}, false, 48, 64},
        {"one plane", planeList(planes, 1, 64 * 48), false, 48, 64},
        {"null plane", {planes.data(), nullptr, planes.data()}, false, 48, 64},
        {"null record", planeList(planes, 3, 64 * 48), true, 48, 64},
        {"no rows", planeList(planes, 3, 64 * 48), false, 0, 64},
        {"negative columns", planeList(planes, 3, 64 * 48), false, 48, -64},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StitchedPlanes out = untouchedRecord();
        // In the null record case out is never passed, so the check after it holds trivially and
        // only the status counts.
        EXPECT_EQ(Y16PanoJoin(c.list, c.nullOut ? nullptr : &out, c.rows, c.cols), -1);
        expectUntouched(out);
    }
}

TEST(Y16PanoJoin, StitchFailureReturnsTheStitcherStatus)
{
    // The same picture twice gives no usable pair: one image left.
    const PanoSeries twice = testdata::panoSeries(testdata::texturedScene(300, 200, 4), 160, 120, {{20, 20}, {20, 20}});
    std::vector<int16_t> planes = testdata::linearPlanes(twice, 10, -500);
    StitchedPlanes out = untouchedRecord();
    // The expected 1 differs from the -1 of a refused call, which shows that the arguments passed
    // and the stitching itself failed.
    EXPECT_EQ(Y16PanoJoin(planeList(planes, 2, twice.area()), &out, twice.height, twice.width), 1);
    expectUntouched(out);
}

TEST(Y16PanoJoin, StitchesPlanesInTheirOwnCoding)
{
    // Planes in a coding of their own (40 counts per grey level below zero and above): the
    // stitched plane must come back in that coding and show the scene.
    const PanoSeries series = testdata::rowSeries(3, 320, 240, 130, 8, 17);
    std::vector<int16_t> planes = testdata::linearPlanes(series, 40, -3000);
    StitchedPlanes out{};
    // ASSERT, because everything below reads the planes of a successful result.
    ASSERT_EQ(Y16PanoJoin(planeList(planes, series.count(), series.area()), &out, series.height, series.width), 0);

    ASSERT_GT(out.rows, series.height / 2);
    // Wider than one input picture, so at least two were really joined.
    ASSERT_GT(out.cols, series.width);
    const size_t area = size_t(out.rows) * size_t(out.cols);
    ASSERT_EQ(out.y16.size(), area);
    ASSERT_EQ(out.y8.size(), area);
    EXPECT_TRUE(out.extra.empty());

    // The common range of all planes, as the model states it.
    std::vector<int16_t> sorted = planes;
    std::sort(sorted.begin(), sorted.end());
    const size_t last = sorted.size() - 1;
    // The low index rounds down and the high one up, which leaves equally many samples outside on
    // both sides: of 230400 samples, index 2303 and index 228096, with 2303 beyond each.
    const double lo = sorted[last / 100];
    const double hi = sorted[(99 * last + 99) / 100];

    size_t covered = 0;
    double deviation = 0, s8 = 0, s16 = 0, s88 = 0, s1616 = 0, s816 = 0;
    cv::Mat grey(out.rows, out.cols, CV_32F);
    for (size_t i = 0; i < area; ++i) {
        // y16 stores signed samples in unsigned words; the cast brings the sign back, so 57344
        // reads as -8192.
        const int16_t sample = int16_t(out.y16[i]);
        if (out.y8[i] == 0) {
            EXPECT_EQ(sample, -8192) << i; // uncovered
            continue;
        }
        EXPECT_NE(sample, -8192) << i;
        ++covered;
        // lo maps to 1, hi to 255 and the midpoint to 128. The clamp takes the samples outside the
        // range and keeps 0 free to mean uncovered.
        const double expected = std::clamp(1.0 + 254.0 * (sample - lo) / (hi - lo), 1.0, 255.0);
        deviation += std::abs(out.y8[i] - expected);
        s8 += out.y8[i];
        s16 += sample;
        s88 += double(out.y8[i]) * out.y8[i];
        s1616 += double(sample) * sample;
        s816 += double(out.y8[i]) * sample;
        // Undoes the coding of the input planes, 40 counts per level from -3000: a sample of 1000
        // gives grey 100.
        grey.at<float>(int(i) / out.cols, int(i) % out.cols) = float((sample + 3000) / 40.0);
    }
    ASSERT_GT(covered, area * 9 / 10);
    // The 8-bit plane follows the 16-bit one through that range; exposure compensation and the
    // blending of the 8-bit images alone move it by a few levels.
    const double n = double(covered);
    EXPECT_LT(deviation / n, 4.0);
    // Pearson correlation from the running sums: covariance over the root of the product of both
    // variances. It ignores offset and scale, so it tests linearity where the mean deviation tests
    // the levels.
    EXPECT_GT((s816 / n - s8 / n * s16 / n)
                  / std::sqrt((s88 / n - s8 / n * s8 / n) * (s1616 / n - s16 / n * s16 / n)),
              0.99);

    // The middle of the stitched plane, decoded to grey, is found in the scene.
    cv::Mat sceneMat;
    // The header only wraps the scene's pixels; the const_cast serves the constructor, and
    // convertTo writes to sceneMat. matchTemplate needs both images in the same type, hence the
    // float copy.
    cv::Mat(series.scene.height, series.scene.width, CV_8U, const_cast<uint8_t *>(series.scene.pixels.data()))
        .convertTo(sceneMat, CV_32F);
    cv::Mat score;
    // The 96 x 96 cut must lie inside the stitched plane. This score removes the mean and the
    // contrast, so a brightness shift from stitching does not lower it.
    cv::matchTemplate(sceneMat, grey(cv::Rect(out.cols / 2 - 48, out.rows / 2 - 48, 96, 96)), score,
                      cv::TM_CCOEFF_NORMED);
    double best = 0;
    cv::minMaxLoc(score, nullptr, &best);
    EXPECT_GT(best, 0.9);
}

TEST(Y8ImageCut, CutsByTheBorderRuleOfThePanoramaStitcher)
{
    struct Paint {
        int x, y, width, height;
    };
    struct Case {
        const char *name;
        int rows, cols;
        std::vector<Paint> paints;
        int result;
        CutRect rect;
    };
    // Paints are x, y, width, height. In the top case columns 0 to 14 start at row 2 and the
    // others at row 6, so the cut starts at 6. For the left side of 40 columns the quarter is 10:
    // rows starting at column 9 move the edge to 9, rows starting at 10 leave it at 0. On the
    // right, content ending before column 27 lies past two thirds (26.7), so the width becomes 27.
    const Case cases[] = {
        {"all content", 24, 30, {{0, 0, 30, 24}}, 0, {0, 0, 30, 24}},
        {"width 20 keeps every row", 12, 20, {{2, 3, 16, 6}}, 0, {2, 0, 16, 12}},
        {"top is the lowest first row", 30, 40, {{0, 6, 40, 24}, {0, 2, 15, 4}}, 0, {0, 6, 40, 24}},
        {"bottom from a short column", 30, 40, {{0, 0, 40, 25}, {0, 25, 20, 5}}, 0, {0, 0, 40, 25}},
        {"left within the first quarter", 30, 40, {{0, 0, 40, 15}, {9, 15, 31, 15}}, 0, {9, 0, 31, 30}},
        {"a row starting at the quarter", 30, 40, {{0, 0, 40, 15}, {10, 15, 30, 15}}, 0, {0, 0, 40, 30}},
        {"right within the last third", 30, 40, {{0, 0, 40, 15}, {0, 15, 27, 15}}, 0, {0, 0, 27, 30}},
        {"single row", 1, 30, {{0, 0, 30, 1}}, -1, {0, 0, 0, 0}},
        {"single column", 24, 1, {{0, 0, 1, 24}}, -1, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cv::Mat y8(c.rows, c.cols, CV_8U, cv::Scalar::all(0));
        for (const Paint &p : c.paints)
            y8(cv::Rect(p.x, p.y, p.width, p.height)).setTo(90);
        // Starts at -1 so that the zeros expected of a refused image prove the call wrote them.
        CutRect rect{-1, -1, -1, -1};
        EXPECT_EQ(Y8ImageCut(y8.ptr<unsigned char>(), &rect, c.rows, c.cols), c.result);
        EXPECT_EQ(rect.x, c.rect.x);
        EXPECT_EQ(rect.y, c.rect.y);
        EXPECT_EQ(rect.width, c.rect.width);
        EXPECT_EQ(rect.height, c.rect.height);
    }
}

TEST(Y8ImageCut, RefusesBadCalls)
{
    std::vector<unsigned char> y8(12 * 30, 50);
    CutRect rect{1, 2, 3, 4};
    EXPECT_EQ(Y8ImageCut(nullptr, &rect, 12, 30), -1);
    EXPECT_EQ(rect.width, 0);
    // Refilled before each call, since the previous one zeroed it and would hide a call that
    // leaves the rectangle alone.
    rect = {1, 2, 3, 4};
    EXPECT_EQ(Y8ImageCut(y8.data(), &rect, 0, 30), -1);
    EXPECT_EQ(rect.x + rect.y + rect.width + rect.height, 0);
    rect = {1, 2, 3, 4};
    EXPECT_EQ(Y8ImageCut(y8.data(), &rect, 12, -1), -1);
    EXPECT_EQ(rect.height, 0);
    EXPECT_EQ(Y8ImageCut(y8.data(), nullptr, 12, 30), -1);
}

} // namespace
