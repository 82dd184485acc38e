// stitchIR on synthetic series: statuses, buffers, the coding of the planes and the console.

#include "panostitch.h"
#include "stitch_run.h"

#include "testdata/panoseries.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using stitchtest::kPanoSentinel;
using stitchtest::kPlaneSentinel;
using stitchtest::kSizeSentinel;
using stitchtest::StitchCall;
using stitchtest::StitchResult;
using testdata::PanoSeries;

// The tests cut series of windows out of a generated scene, run stitchIR on them through
// runStitchIR and examine the status, the buffers and the captured console text. The buffers are
// filled with sentinel values beforehand, so a write past the result, or any write after a
// refusal, shows up. Two optional sets of 16-bit planes, A and B, go through the same stitch as
// the pictures; A is made a linear function of the picture and B a constant, so that their
// panoramas can be predicted.
constexpr int kGrid = 0;
constexpr int kChain = 1;
constexpr int kAllPairs = 2;

const testdata::GrayPicture &scene()
{
    // Built once and kept, so that all series cut from it show the same scene.
    static const testdata::GrayPicture picture = testdata::texturedScene(560, 520, 3);
    return picture;
}

// Three upright windows in an L: the lower one starts beyond a quarter of the union's width and
// the upper ones end above its lower third, so the cut keeps the empty corner left of the lower
// one.
PanoSeries lShapedThree()
{
    // The union is 390 wide and 500 high. The lower window starts 130 from its left edge, beyond
    // the quarter at 97.5, and the upper ones end 320 from its top, before the lower third begins
    // at about 333.
    return testdata::panoSeries(scene(), 240, 320, {{10, 10}, {160, 10}, {140, 190}});
}

// Five windows of which every two overlap.
PanoSeries quincunxFive()
{
    // The four outer windows step by 140 and 120, less than their size of 320 x 240, so they fill
    // their union and leave no empty corner. As every two overlap, neighbours in a chain match in
    // whatever order the images come.
    return testdata::panoSeries(scene(), 320, 240, {{10, 10}, {150, 10}, {10, 130}, {150, 130}, {80, 70}});
}

StitchCall callFor(const PanoSeries &series, int pairMode)
{
    StitchCall call;
    // The call borrows the pixels, so the series must outlive the run.
    call.images = series.images.data();
    call.width = series.width;
    call.height = series.height;
    call.count = series.count();
    call.pairMode = pairMode;
    return call;
}

bool allEqual(const std::vector<int16_t> &v, size_t from, int16_t value)
{
    // The range starts at the given index: the number of written elements checks the rest of the
    // buffer, and 0 checks that nothing was written at all.
    return std::all_of(v.begin() + long(from), v.end(), [&](int16_t s) { return s == value; });
}

bool allEqual(const std::vector<uint8_t> &v, size_t from, uint8_t value)
{
    return std::all_of(v.begin() + long(from), v.end(), [&](uint8_t s) { return s == value; });
}

TEST(StitchIR, OneImageComesBackUncutWithItsPlanesClamped)
{
    const PanoSeries one = testdata::panoSeries(scene(), 64, 48, {{30, 40}});
    // Two samples lie outside the range -8192 to 24575, two on its ends and one inside. Only -9000
    // and 30000 may change.
    const int16_t samples[] = {-9000, -8192, 0, 24575, 30000};
    const int16_t expected[] = {-8192, -8192, 0, 24575, 24575};
    std::vector<int16_t> planeA(one.area()), planeB(one.area());
    for (size_t i = 0; i < one.area(); ++i) {
        // The remaining values stay within the range, plane A up to 13497 and plane B up to 22518
        // for the 3072 pixels, so they must come back exactly.
        planeA[i] = i < 5 ? samples[i] : int16_t(int(i) * 7 - 8000);
        planeB[i] = int16_t(-8192 + int(i) * 10);
    }

    struct Case {
        bool composeA, composeB;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::string("composeA ") + (c.composeA ? "on" : "off") + ", composeB "
                     + (c.composeB ? "on" : "off"));
        StitchCall call = callFor(one, kChain);
        call.composeA = c.composeA;
        call.composeB = c.composeB;
        // A set that is not composed is never read: null is fine.
        call.planesA = c.composeA ? planeA.data() : nullptr;
        call.planesB = c.composeB ? planeB.data() : nullptr;
        const StitchResult r = stitchtest::runStitchIR(call);

        // The status reports an error although the buffers are filled: with one image there is
        // nothing to stitch, and the caller gets that image back.
        EXPECT_EQ(r.status, PANOSTITCH_ERR_NEED_MORE_IMGS);
        ASSERT_EQ(r.cols, 64);
        ASSERT_EQ(r.rows, 48);
        EXPECT_TRUE(std::equal(one.images.begin(), one.images.end(), r.pano.begin()));
        // The buffer is larger than the picture; beyond its 3072 pixels the sentinels must
        // survive.
        EXPECT_TRUE(allEqual(r.pano, one.area(), kPanoSentinel));
        if (c.composeA) {
            EXPECT_TRUE(std::equal(expected, expected + 5, r.panoA.begin()));
            EXPECT_TRUE(std::equal(planeA.begin() + 5, planeA.end(), r.panoA.begin() + 5));
            EXPECT_TRUE(allEqual(r.panoA, one.area(), kPlaneSentinel));
        } else {
            EXPECT_TRUE(allEqual(r.panoA, 0, kPlaneSentinel));
        }
        if (c.composeB) {
            EXPECT_TRUE(std::equal(planeB.begin(), planeB.end(), r.panoB.begin()));
            EXPECT_TRUE(allEqual(r.panoB, one.area(), kPlaneSentinel));
        } else {
            EXPECT_TRUE(allEqual(r.panoB, 0, kPlaneSentinel));
        }
        EXPECT_NE(r.console.find("Need more images"), std::string::npos);
        // The edges of the cut are not printed, in keeping with a picture that comes back whole.
        EXPECT_EQ(r.console.find("top = "), std::string::npos);
        EXPECT_EQ(stitchtest::printedSizes(r.console, "no cut pano1.cols= "), (std::vector<std::pair<int, int>>{{64, 48}}));
        EXPECT_EQ(stitchtest::printedSizes(r.console, "pano1.cols= "), (std::vector<std::pair<int, int>>{{64, 48}}));
    }
}

TEST(StitchIR, WithoutAMatchedPairTheFirstImageComesBack)
{
    std::vector<testdata::WindowOrigin> ten;
    // Ten small windows in a zigzag, 40 apart across and 20 up and down. Neighbours overlap, so it
    // is the number of images that leaves the grid mode without a pair.
    for (int k = 0; k < 10; ++k)
        ten.push_back({10 + 40 * k, 10 + 20 * (k % 2)});
    struct Case {
        const char *name;
        PanoSeries series;
        int pairMode;
    };
    // Each case ends without a pair for another reason: an unknown mode, too many images for the
    // grid, a listed pair with nothing in common, and a pair discarded because the view did not
    // move.
    const Case cases[] = {
        {"pair mode 7", testdata::panoSeries(scene(), 160, 120, {{10, 10}, {130, 10}, {250, 10}}), 7},
        {"grid mode with ten images", testdata::panoSeries(scene(), 96, 72, ten), kGrid},
        {"windows that do not overlap", testdata::panoSeries(scene(), 160, 120, {{10, 10}, {300, 200}}), kChain},
        {"the same picture twice", testdata::panoSeries(scene(), 160, 120, {{100, 100}, {100, 100}}), kAllPairs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StitchResult r = stitchtest::runStitchIR(callFor(c.series, c.pairMode));
        EXPECT_EQ(r.status, PANOSTITCH_ERR_NEED_MORE_IMGS);
        ASSERT_EQ(r.cols, c.series.width);
        ASSERT_EQ(r.rows, c.series.height);
        EXPECT_TRUE(std::equal(c.series.image(0), c.series.image(0) + c.series.area(), r.pano.begin()));
    }
}

// The lines of a successful stitch, in order.
const char *const kStitchLines[] = {
    "### matchImages...",
    "Finding features, time: ",
    "Pairwise matching time: ",
    "### matchImages time: ",
    "### estimateCameraParams...",
    "estimateCameraK time: ",
    "bundle_adjuster time: ",
    "estimateCameraR time: ",
    "### estimateCameraParams time: ",
    "#### composePanorama... ",
    "exposure time: ",
    "Find seams time: ",
    "scale time: ",
    "Compositing time: ",
    "blend time: ",
    "#### composePanorama time: ",
    "stitch time: ",
    "no cut pano1.cols= ",
    "top = ",
    " pano1.cols= ",
};

void expectStitchLines(const std::string &console)
{
    const std::vector<std::string> lines = stitchtest::consoleLines(console);
    // Stopping at a wrong number of lines also keeps the loop below inside the table.
    ASSERT_EQ(lines.size(), std::size(kStitchLines)) << console;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Only the start of a line is fixed; times and sizes after the label differ from run to
        // run.
        EXPECT_EQ(lines[i].compare(0, std::strlen(kStitchLines[i]), kStitchLines[i]), 0) << lines[i];
        const size_t label = std::strlen(kStitchLines[i]);
        // Lines that end in a unit carry a time right after their label. The length is tested
        // first because size() - 4 would wrap around for a shorter line.
        if (lines[i].size() > 4 && lines[i].compare(lines[i].size() - 4, 4, " sec") == 0) {
            EXPECT_GE(std::stod(lines[i].substr(label)), 0.0) << lines[i];
        }
    }
}

// Well inside the range of the planes and far from -8192, the value of uncovered pixels, so the
// two cannot be confused.
constexpr int16_t kConstantB = 3000;

// What every successful stitch of a series with plane A = 4 * image + 1000 and a constant
// plane B must show.
void expectStitchedSeries(const PanoSeries &series, const StitchResult &r, bool uncoveredCorner)
{
    // After a failure the sizes may still be sentinels, so nothing below may use them.
    ASSERT_EQ(r.status, PANOSTITCH_OK) << r.console;
    expectStitchLines(r.console);

    // Both size lines give the uncut size; the written size is the cut one.
    const auto uncut = stitchtest::printedSizes(r.console, "no cut pano1.cols= ");
    ASSERT_EQ(uncut.size(), 1u);
    EXPECT_EQ(stitchtest::printedSizes(r.console, "pano1.cols= "), uncut);
    int top, bottom, left, right;
    ASSERT_TRUE(stitchtest::printedEdges(r.console, top, bottom, left, right));
    // The printed edges are the first and last row and column that are kept, both included, hence
    // the + 1.
    EXPECT_EQ(r.cols, right - left + 1);
    EXPECT_EQ(r.rows, bottom - top + 1);
    EXPECT_LE(r.cols, uncut[0].first);
    EXPECT_LE(r.rows, uncut[0].second);
    EXPECT_TRUE(allEqual(r.pano, r.written(), kPanoSentinel));
    EXPECT_TRUE(allEqual(r.panoA, r.written(), kPlaneSentinel));
    EXPECT_TRUE(allEqual(r.panoB, r.written(), kPlaneSentinel));

    // The panorama shows the scene: its middle is found there.
    const cv::Mat pano(r.rows, r.cols, CV_8U, const_cast<uint8_t *>(r.pano.data()));
    const cv::Mat sceneMat(series.scene.height, series.scene.width, CV_8U,
                           const_cast<uint8_t *>(series.scene.pixels.data()));
    const cv::Mat middle = pano(cv::Rect(r.cols / 2 - 48, r.rows / 2 - 48, 96, 96));
    cv::Mat score;
    // This score subtracts the mean and divides by the contrast, so a change of brightness made by
    // the stitch does not count against the match. A perfect match scores 1.
    cv::matchTemplate(sceneMat, middle, score, cv::TM_CCOEFF_NORMED);
    double best = 0;
    cv::minMaxLoc(score, nullptr, &best);
    EXPECT_GT(best, 0.9);

    // Uncovered pixels are 0 and -8192; plane A follows the picture; plane B stays constant
    // but for the truncation of the 16-bit blending.
    size_t uncovered = 0, covered = 0;
    // Sums of the picture p and plane A, their squares and their product, gathered in one pass for
    // the correlation below.
    double sp = 0, sa = 0, spp = 0, saa = 0, spa = 0, deviation = 0;
    int16_t bLowest = kConstantB, bHighest = kConstantB;
    size_t bNearConstant = 0;
    for (size_t i = 0; i < r.written(); ++i) {
        // The value 0 marks a pixel that no image covers, and both planes must then hold their
        // lowest value. Such pixels stay out of the statistics.
        if (r.pano[i] == 0) {
            ++uncovered;
            EXPECT_EQ(r.panoA[i], -8192) << i;
            EXPECT_EQ(r.panoB[i], -8192) << i;
            continue;
        }
        ++covered;
        const double p = r.pano[i], a = r.panoA[i];
        sp += p;
        sa += a;
        spp += p * p;
        saa += a * a;
        spa += p * a;
        // A grey value of 100 should come with 4 * 100 + 1000 = 1400 in plane A.
        deviation += std::abs(a - (4 * p + 1000));
        bLowest = std::min(bLowest, r.panoB[i]);
        bHighest = std::max(bHighest, r.panoB[i]);
        bNearConstant += (r.panoB[i] >= kConstantB - 2) ? 1 : 0;
    }
    // The L-shaped series must keep its empty corner after the cut, and series that fill their
    // union must show no gap.
    EXPECT_EQ(uncovered > 0, uncoveredCorner) << uncovered;
    // Also keeps the divisions below away from 0.
    ASSERT_GT(covered, r.written() / 2);
    const double n = double(covered);
    // The covariance divided by the root of both variances. It is 1 when plane A is an exact
    // rising linear function of the picture, so it falls if the planes are warped or blended
    // differently from the pictures.
    const double correlation = (spa / n - sp / n * sa / n)
        / std::sqrt((spp / n - sp / n * sp / n) * (saa / n - sa / n * sa / n));
    EXPECT_GT(correlation, 0.99);
    // Correlation would miss a wrong factor or offset, so the values themselves are checked as
    // well. A mean of 12 corresponds to three grey levels, as plane A has four steps for each.
    EXPECT_LT(deviation / n, 12.0);
    // Truncation can only lower the constant, so the range is 2984 to 3000 with nothing above.
    // More than 95 % of the pixels must also lie within 2 of it, which confines larger losses to a
    // few places.
    EXPECT_GE(bLowest, kConstantB - 16);
    EXPECT_LE(bHighest, kConstantB);
    EXPECT_GT(double(bNearConstant) / n, 0.95);
}

TEST(StitchIR, ShuffledSeriesStitchInEveryPairMode)
{
    struct Case {
        const char *name;
        PanoSeries series;
        int pairMode;
        bool uncoveredCorner;
    };
    // The middle window overlaps both others most: it stays in the middle of the chain.
    const PanoSeries three = testdata::reordered(lShapedThree(), {2, 1, 0});
    const PanoSeries five = testdata::reordered(quincunxFive(), {3, 0, 4, 2, 1});
    const Case cases[] = {
        {"three, grid", three, kGrid, true},      {"three, chain", three, kChain, true},
        {"three, all pairs", three, kAllPairs, true}, {"five, grid", five, kGrid, false},
        {"five, chain", five, kChain, false},     {"five, all pairs", five, kAllPairs, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The call keeps only pointers to the planes, so both vectors must live until the run is
        // over.
        const std::vector<int16_t> planeA = testdata::linearPlanes(c.series, 4, 1000);
        const std::vector<int16_t> planeB = testdata::constantPlanes(c.series.count(), c.series.area(), kConstantB);
        StitchCall call = callFor(c.series, c.pairMode);
        call.planesA = planeA.data();
        call.planesB = planeB.data();
        call.composeA = true;
        call.composeB = true;
        expectStitchedSeries(c.series, stitchtest::runStitchIR(call), c.uncoveredCorner);
    }
}

// Mean absolute difference between the content (> 0) of the panorama's middle 80 % and the
// scene where template matching places it; -1 when it does not fit in the scene.
double differenceToScene(const StitchResult &r, const PanoSeries &series)
{
    const cv::Mat pano(r.rows, r.cols, CV_8U, const_cast<uint8_t *>(r.pano.data()));
    const cv::Mat scene(series.scene.height, series.scene.width, CV_8U,
                        const_cast<uint8_t *>(series.scene.pixels.data()));
    // A tenth is left out on each side, which keeps the borders of the panorama out of the
    // comparison.
    const cv::Mat middle = pano(cv::Rect(pano.cols / 10, pano.rows / 10, pano.cols * 8 / 10, pano.rows * 8 / 10));
    // matchTemplate needs a template that fits inside the picture it is searched in.
    if (middle.cols > scene.cols || middle.rows > scene.rows)
        return -1.0;
    cv::Mat score;
    // With squared differences the best place has the lowest score, so the position of the minimum
    // is used. Unlike the normalised score this one also reacts to brightness.
    cv::matchTemplate(scene, middle, score, cv::TM_SQDIFF);
    cv::Point at;
    cv::minMaxLoc(score, nullptr, nullptr, &at);
    const cv::Mat matched = scene(cv::Rect(at, middle.size()));
    double sum = 0;
    size_t n = 0;
    for (int y = 0; y < middle.rows; ++y)
        for (int x = 0; x < middle.cols; ++x)
            if (middle.at<uchar>(y, x) > 0) {
                sum += std::abs(int(middle.at<uchar>(y, x)) - int(matched.at<uchar>(y, x)));
                ++n;
            }
    // Without any content there is no mean to give, and the caller has to tell -1 from a perfect
    // 0.
    return n ? sum / double(n) : -1.0;
}

// A camera turning about its vertical axis between shots, the middle view straight ahead:
// the series stitches (it once failed as an adjustment failure, because the reference camera
// keeps the identity rotation), and the panorama shows the scene it was taken of. A panorama
// misplaced by a few pixels differs from the textured scene by several times the limit.
TEST(StitchIR, TurningCameraSeriesStitchesCloseToItsScene)
{
    for (int count : {3, 5}) {
        SCOPED_TRACE(std::to_string(count) + " views");
        const PanoSeries series = testdata::turningCameraSeries(count, 640, 512, 800.0, 256, 16, 31);
        const StitchResult r = stitchtest::runStitchIR(callFor(series, kChain));
        ASSERT_EQ(r.status, PANOSTITCH_OK) << r.console;
        // Each further view should add about 256 columns, of which a tenth may be lost: more than
        // 1100 columns for three views and more than 1561 for five.
        EXPECT_GT(r.cols, 640 + (count - 1) * 256 * 9 / 10);
        const double mad = differenceToScene(r, series);
        // The -1 for an impossible comparison would pass the upper limit, so it is excluded first.
        EXPECT_GE(mad, 0.0);
        EXPECT_LT(mad, 10.0);
    }
}

TEST(StitchIR, OnlyTheRequestedPlaneSetIsComposed)
{
    const PanoSeries three = lShapedThree();
    const std::vector<int16_t> planeB = testdata::constantPlanes(three.count(), three.area(), kConstantB);
    // Nothing is set for plane set A, neither planes nor the request to compose them, so its
    // buffer must keep every sentinel.
    StitchCall call = callFor(three, kChain);
    call.planesB = planeB.data();
    call.composeB = true;
    const StitchResult r = stitchtest::runStitchIR(call);
    ASSERT_EQ(r.status, PANOSTITCH_OK);
    EXPECT_TRUE(allEqual(r.panoA, 0, kPlaneSentinel));
    EXPECT_TRUE(allEqual(r.panoB, r.written(), kPlaneSentinel));
    // The test works in both directions: an uncovered pixel must be -8192 in plane B, and a
    // covered one, near 3000, must not be.
    for (size_t i = 0; i < r.written(); ++i)
        EXPECT_EQ(r.pano[i] == 0, r.panoB[i] == -8192) << i;
}

TEST(StitchIR, RefusesInvalidArgumentsAndWritesNothing)
{
    const PanoSeries two = testdata::panoSeries(scene(), 64, 48, {{10, 10}, {10, 10}});
    const std::vector<int16_t> planes = testdata::linearPlanes(two, 1, 0);
    // Builds a complete call anew for each case. A case then spoils a single field, so the refusal
    // can be put down to that field alone.
    const auto valid = [&] {
        StitchCall call = callFor(two, kChain);
        call.planesA = planes.data();
        call.planesB = planes.data();
        call.composeA = true;
        call.composeB = true;
        return call;
    };
    struct Case {
        const char *name;
        // A plain function pointer is enough, because the changes capture nothing.
        void (*change)(StitchCall &);
    };
    const Case cases[] = {
        {"no image", [](StitchCall &c) { c.count = 0; }},
        {"negative count", [](StitchCall &c) { c.count = -3; }},
        {"width 0", [](StitchCall &c) { c.width = 0; }},
        {"negative height", [](StitchCall &c) { c.height = -48; }},
        {"images null", [](StitchCall &c) { c.images = nullptr; }},
        {"pano null", [](StitchCall &c) { c.nullPano = true; }},
        {"size pointers null", [](StitchCall &c) { c.nullSize = true; }},
        {"plane set A null", [](StitchCall &c) { c.planesA = nullptr; }},
        {"panorama of set A null", [](StitchCall &c) { c.nullPanoA = true; }},
        {"plane set B null", [](StitchCall &c) { c.planesB = nullptr; }},
        {"panorama of set B null", [](StitchCall &c) { c.nullPanoB = true; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StitchCall call = valid();
        c.change(call);
        const StitchResult r = stitchtest::runStitchIR(call);
        EXPECT_EQ(r.status, PANOSTITCH_ERR_INVALID_ARGUMENT);
        // The whole output is compared: the error must be the only line, so no step of the stitch
        // may have announced itself before the arguments were refused.
        EXPECT_EQ(r.console, "stitch Error code 5   ----- ERR_INVALID_ARGUMENT\n");
        EXPECT_EQ(r.cols, kSizeSentinel);
        EXPECT_EQ(r.rows, kSizeSentinel);
        EXPECT_TRUE(allEqual(r.pano, 0, kPanoSentinel));
        EXPECT_TRUE(allEqual(r.panoA, 0, kPlaneSentinel));
        EXPECT_TRUE(allEqual(r.panoB, 0, kPlaneSentinel));
    }
}

TEST(StitchIR, ErrorOfTheImageLibraryIsAStatusAndWritesNothing)
{
    // A column of a million pixels: at the seam scale of 0.1 megapixels it has no width left.
    const int height = 1000000;
    // Each picture is one megapixel, so reducing it to 0.1 megapixels scales the sides by about
    // 0.32, and a width of 1 rounds to 0.
    const std::vector<uint8_t> images(2 * size_t(height), 100);
    StitchCall call;
    call.images = images.data();
    call.width = 1;
    call.height = height;
    call.count = 2;
    call.pairMode = kChain;
    const StitchResult r = stitchtest::runStitchIR(call);
    EXPECT_EQ(r.status, PANOSTITCH_ERR_INTERNAL);
    // The text is searched for and not compared as a whole, because steps that ran before the
    // error may have printed their own lines.
    EXPECT_NE(r.console.find("stitch Error code 6   ----- ERR_INTERNAL\n"), std::string::npos) << r.console;
    EXPECT_EQ(r.cols, kSizeSentinel);
    EXPECT_EQ(r.rows, kSizeSentinel);
    EXPECT_TRUE(allEqual(r.pano, 0, kPanoSentinel));
}

TEST(StitchIR, NineFullSizeImagesOnTheGrid)
{
    // 640 x 512 windows in the serpentine grid order of pair mode 0.
    const testdata::GrayPicture big = testdata::texturedScene(1440, 1144, 9);
    // Column and row of each image's cell. The middle row runs backwards, so consecutive images
    // are always neighbours.
    const int cells[9][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}};
    std::vector<testdata::WindowOrigin> origins;
    for (const auto &cell : cells)
        origins.push_back({16 + cell[0] * 384, 16 + cell[1] * 300});
    const PanoSeries nine = testdata::panoSeries(big, 640, 512, origins);
    const std::vector<int16_t> planeA = testdata::linearPlanes(nine, 4, 1000);
    const std::vector<int16_t> planeB = testdata::constantPlanes(nine.count(), nine.area(), kConstantB);
    StitchCall call = callFor(nine, kGrid);
    call.planesA = planeA.data();
    call.planesB = planeB.data();
    call.composeA = true;
    call.composeB = true;
    const StitchResult r = stitchtest::runStitchIR(call);
    // The nine windows fill their union completely, so no uncovered pixel may remain.
    expectStitchedSeries(nine, r, false);
    const testdata::SceneRect all = testdata::unionOf(nine);
    // The union is 1408 x 1112. The panorama must be wider than 1267 and higher than 889, which
    // leaves room for the cut but not for a lost row or column of images.
    EXPECT_GT(r.cols, all.width * 9 / 10);
    EXPECT_GT(r.rows, all.height * 8 / 10);
}

} // namespace
