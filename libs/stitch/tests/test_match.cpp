// Pair matching of the stitcher on features of real windows: discarded and kept pairs.

#include "stitcher_ir.h"

#include "testdata/panoseries.h"

#include <gtest/gtest.h>

#include <opencv2/features2d.hpp>

#include <string>
#include <vector>

namespace {

using cv::detail::ImageFeatures;
using cv::detail::MatchesInfo;

// The tests cut overlapping windows out of one textured picture, so the true shift between two
// images is known, compute ORB features of them and let StitcherIR::match fill a table. For n
// images the table has n * n entries, with the pair (i, j) at i * n + j. An entry that is
// discarded or never compared must look untouched, which expectDefault checks; a kept pair must
// appear in both directions, one mirroring the other.
constexpr int kChain = 1;

const testdata::GrayPicture &scene()
{
    // Built on the first call and shared by the tests, so that windows with equal origins show the
    // same pixels.
    static const testdata::GrayPicture picture = testdata::texturedScene(520, 380, 11);
    return picture;
}

std::vector<ImageFeatures> featuresOf(const std::vector<testdata::WindowOrigin> &origins)
{
    const testdata::PanoSeries series = testdata::panoSeries(scene(), 320, 240, origins);
    std::vector<cv::Mat> images;
    // The Mat only points at the pixels of the series and needs a non-const pointer for that. The
    // series therefore has to live until the features are computed.
    for (int k = 0; k < series.count(); ++k)
        images.push_back(cv::Mat(series.height, series.width, CV_8U, const_cast<uint8_t *>(series.image(k))));
    std::vector<ImageFeatures> features;
    cv::detail::computeImageFeatures(cv::ORB::create(500, 1.2f, 8, 31, 0, 2, cv::ORB::HARRIS_SCORE, 31, 20), images,
                                     features);
    for (size_t i = 0; i < features.size(); ++i)
        features[i].img_idx = int(i);
    return features;
}

void expectDefault(const MatchesInfo &m)
{
    EXPECT_EQ(m.src_img_idx, -1);
    EXPECT_EQ(m.dst_img_idx, -1);
    EXPECT_TRUE(m.matches.empty());
    EXPECT_TRUE(m.H.empty());
    EXPECT_EQ(m.confidence, 0.0);
}

TEST(StitcherMatch, PairsShiftedByLessThan97PixelsAreDiscarded)
{
    struct Case {
        int dx, dy;
        bool kept;
    };
    // The measure is not the straight length of the shift: (70, 50) is only 86 long and kept,
    // while (0, 90) is longer and discarded. The cases fit the sum of both parts, 120 against 90.
    const Case cases[] = {{0, 0, false}, {60, 0, false}, {50, 40, false}, {0, 90, false},
                          {130, 0, true}, {70, 50, true}, {0, 110, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE("shift " + std::to_string(c.dx) + "," + std::to_string(c.dy));
        const std::vector<ImageFeatures> features = featuresOf({{20, 20}, {20 + c.dx, 20 + c.dy}});
        std::vector<MatchesInfo> table;
        panostitch::StitcherIR stitcher(kChain);
        stitcher.match(features, table, cv::UMat());
        // Entries 0 and 3 are the images paired with themselves, 1 is the pair (0,1) and 2 its
        // reverse.
        ASSERT_EQ(table.size(), 4u);
        expectDefault(table[0]);
        expectDefault(table[3]);
        if (!c.kept) {
            expectDefault(table[1]);
            expectDefault(table[2]);
            continue;
        }
        const MatchesInfo &forward = table[1];
        const MatchesInfo &backward = table[2];
        EXPECT_EQ(forward.src_img_idx, 0);
        EXPECT_EQ(forward.dst_img_idx, 1);
        EXPECT_GT(forward.confidence, 1.0);
        // Image 1 sees the scene shifted back by (dx, dy).
        ASSERT_FALSE(forward.H.empty());
        // H takes pixels of image 0 to image 1. For a shift of 130 the scene column 200 is column
        // 180 in the first window and 50 in the second, so the translation is -130.
        EXPECT_NEAR(forward.H.at<double>(0, 2), -c.dx, 1.0);
        EXPECT_NEAR(forward.H.at<double>(1, 2), -c.dy, 1.0);

        EXPECT_EQ(backward.src_img_idx, 1);
        EXPECT_EQ(backward.dst_img_idx, 0);
        EXPECT_EQ(backward.num_inliers, forward.num_inliers);
        EXPECT_EQ(backward.inliers_mask, forward.inliers_mask);
        // The limit leaves room for rounding only: the reverse entry must hold the inverse, not a
        // second estimate made from the swapped points.
        EXPECT_LT(cv::norm(backward.H, cv::Mat(forward.H.inv()), cv::NORM_INF), 1e-12);
        ASSERT_EQ(backward.matches.size(), forward.matches.size());
        // The matches keep their order and only swap their two sides, so one inlier mask serves
        // both directions.
        for (size_t k = 0; k < forward.matches.size(); ++k) {
            EXPECT_EQ(backward.matches[k].queryIdx, forward.matches[k].trainIdx);
            EXPECT_EQ(backward.matches[k].trainIdx, forward.matches[k].queryIdx);
        }
    }
}

TEST(StitcherMatch, ImagesWithFewerThanTwoKeypointsAreNotMatched)
{
    std::vector<ImageFeatures> features = featuresOf({{20, 20}, {150, 20}, {150, 120}});
    // The middle image takes part in both pairs of the chain, (0,1) and (1,2), so all nine entries
    // must stay default. The descriptors are cut along with the keypoints to keep one row for
    // each.
    features[1].keypoints.resize(1);
    features[1].descriptors = features[1].descriptors.rowRange(0, 1).clone();
    std::vector<MatchesInfo> table;
    panostitch::StitcherIR stitcher(kChain);
    stitcher.match(features, table, cv::UMat());
    ASSERT_EQ(table.size(), 9u);
    for (const MatchesInfo &m : table)
        expectDefault(m);
}

TEST(StitcherMatch, SameGeneratorStateGivesTheSameMatches)
{
    const std::vector<ImageFeatures> features = featuresOf({{20, 20}, {150, 20}, {150, 120}, {20, 120}});
    constexpr int kAllPairs = 2;
    std::vector<MatchesInfo> first, second;
    // cv::theRNG is the default generator of the calling thread. It is set again before the second
    // run because the first may have advanced it.
    cv::theRNG() = cv::RNG(12345);
    panostitch::StitcherIR(kAllPairs).match(features, first, cv::UMat());
    cv::theRNG() = cv::RNG(12345);
    panostitch::StitcherIR(kAllPairs).match(features, second, cv::UMat());
    ASSERT_EQ(first.size(), second.size());
    int kept = 0;
    for (size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(first[k].num_inliers, second[k].num_inliers);
        EXPECT_EQ(first[k].inliers_mask, second[k].inliers_mask);
        // Whether a homography exists is compared first, so that the norm is taken only where both
        // runs have one.
        EXPECT_EQ(first[k].H.empty(), second[k].H.empty());
        if (!first[k].H.empty()) {
            EXPECT_EQ(cv::norm(first[k].H, second[k].H, cv::NORM_INF), 0.0);
            ++kept;
        }
    }
    // The 16 entries less the four on the diagonal. The smallest shift among the windows is 100,
    // so no pair is discarded as too close.
    EXPECT_EQ(kept, 12); // every pair of the four overlapping windows, both ways
}

TEST(StitcherMatch, RefusesAMaskOfTheWrongTypeOrSize)
{
    const std::vector<ImageFeatures> features = featuresOf({{20, 20}, {150, 20}});
    std::vector<MatchesInfo> table;
    panostitch::StitcherIR stitcher(2);
    // With two images a mask must have two columns. The first mask fails by its type alone, the
    // second by its third column.
    for (const cv::Mat &mask : {cv::Mat(cv::Mat::ones(2, 2, CV_32F)), cv::Mat(cv::Mat::ones(2, 3, CV_8U))}) {
        try {
            stitcher.match(features, table, mask.getUMat(cv::ACCESS_READ));
            ADD_FAILURE() << "mask accepted";
        } catch (const cv::Exception &e) {
            EXPECT_NE(std::string(e.what()).find("mask.empty() || (mask.type() == CV_8U && mask.cols == num_images "
                                                 "&& mask.rows)"),
                      std::string::npos)
                << e.what();
        }
    }
}

} // namespace
