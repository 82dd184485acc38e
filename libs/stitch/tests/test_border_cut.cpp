// The border cut: the rule that finds the kept region and findEdge, which writes it.

#include "border_cut.h"
#include "find_edge.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <string>
#include <vector>

namespace {

using panostitch::ContentBorder;
using panostitch::findContentBorder;

// A rows x cols panorama, 0 outside the painted rectangles.
struct Paint {
    // x and y are the top left column and row; the rectangle must lie inside the panorama, or
    // taking the region throws.
    int x, y, width, height;
};

// Overlapping rectangles simply unite, because they all write the same value 200; their order does
// not matter.
cv::Mat panorama(int rows, int cols, const std::vector<Paint> &paints)
{
    cv::Mat y8(rows, cols, CV_8U, cv::Scalar::all(0));
    for (const Paint &p : paints)
        y8(cv::Rect(p.x, p.y, p.width, p.height)).setTo(200);
    return y8;
}

// Edges are inclusive indices, so an uncut panorama of 30 rows expects top 0 and bottom 29.
struct BorderCase {
    const char *name;
    int rows, cols;
    std::vector<Paint> paints;
    int top, bottom, left, right;
};

// In "top is the lowest first row", columns 10 to 14 start at row 2 and columns 15 to 29 at row 6,
// so top is 6. The quarter cases differ by one column: with 40 columns the limit is 10, so a row
// starting at 9 moves left and one starting at 10 does not.
const BorderCase kBorderTable[] = {
    {"all content", 24, 30, {{0, 0, 30, 24}}, 0, 23, 0, 29},
    {"no content moves nothing", 24, 30, {}, 0, 23, 0, 29},
    // 20 columns or fewer: no top and bottom scan.
    {"width 20 keeps every row", 12, 20, {{2, 3, 16, 6}}, 0, 11, 2, 17},
    {"width 21 scans column 10 only", 12, 21, {{0, 3, 21, 6}, {0, 0, 3, 12}}, 3, 8, 0, 20},
    // Top: the lowest first content row of the columns 10 ... cols - 11, within the upper third.
    {"top is the lowest first row", 30, 40, {{0, 6, 40, 24}, {0, 2, 15, 4}}, 6, 29, 0, 39},
    {"columns outside 10 ... cols-11 are not scanned", 30, 40, {{10, 0, 20, 30}, {0, 5, 40, 25}}, 0, 29, 0, 29},
    {"first content below the upper third is ignored", 30, 40, {{0, 0, 12, 30}, {12, 10, 28, 20}}, 0, 29, 0, 39},
    {"first content at the last row of the upper third counts", 30, 40, {{0, 0, 12, 30}, {12, 9, 28, 21}}, 9, 29,
     0, 39},
    // Bottom: the highest last content row within the lower third.
    {"bottom from a short column", 30, 40, {{0, 0, 40, 25}, {0, 25, 20, 5}}, 0, 24, 0, 39},
    {"last content above the lower third is ignored", 30, 40, {{0, 0, 40, 19}, {0, 19, 20, 11}}, 0, 29, 0, 39},
    // Left within the first quarter only (x < cols / 4), right within the last third.
    {"left from a row that starts inside the quarter", 30, 40, {{0, 0, 40, 15}, {9, 15, 31, 15}}, 0, 29, 9, 39},
    {"a row starting at the quarter does not move left", 30, 40, {{0, 0, 40, 15}, {10, 15, 30, 15}}, 0, 29, 0, 39},
    {"right from a row that ends inside the last third", 30, 40, {{0, 0, 40, 15}, {0, 15, 27, 15}}, 0, 29, 0, 26},
    {"a row ending before the last third does not move right", 30, 40, {{0, 0, 40, 15}, {0, 15, 26, 15}}, 0, 29,
     0, 39},
    {"sides are scanned between top and bottom only", 30, 40, {{5, 0, 20, 5}, {0, 5, 40, 25}}, 5, 29, 0, 39},
    // Both comparisons are strict: a single row or column is no region.
    {"single row", 1, 30, {{0, 0, 30, 1}}, 0, 0, 0, 29},
    {"single column", 24, 1, {{0, 0, 1, 24}}, 0, 23, 0, 0},
};

TEST(BorderCut, FollowsTheRuleOfThirdsAndQuarters)
{
    for (const BorderCase &c : kBorderTable) {
        SCOPED_TRACE(c.name);
        const cv::Mat y8 = panorama(c.rows, c.cols, c.paints);
        // The pointer is passed without a row stride, which fits because a newly created Mat is
        // continuous.
        const ContentBorder b = findContentBorder(y8.ptr<uint8_t>(), c.rows, c.cols);
        EXPECT_EQ(b.top, c.top);
        EXPECT_EQ(b.bottom, c.bottom);
        EXPECT_EQ(b.left, c.left);
        EXPECT_EQ(b.right, c.right);
        // The panorama's size can stand in for the cut's here, as no larger case in the table is
        // cut down to a single row or column.
        EXPECT_EQ(b.keepsRegion(), c.rows > 1 && c.cols > 1);
    }
}

// findEdge on a 6 x 30 panorama whose first row and last column are empty.
struct EdgeFixture : ::testing::Test {
    // Content fills rows 1 to 5 and columns 0 to 28, so the kept region has 5 * 29 = 145 pixels,
    // and the 200-element buffers leave 55 to show a write past the end.
    cv::Mat gray = panorama(6, 30, {{0, 1, 29, 5}});
    // Set A starts as uncovered (0) and set B as sample 0 (8192), so the two can be told apart in
    // the output.
    cv::Mat workingA = cv::Mat(6, 30, CV_16U, cv::Scalar::all(0));
    cv::Mat workingB = cv::Mat(6, 30, CV_16U, cv::Scalar::all(8192));
    std::vector<unsigned char> pano = std::vector<unsigned char>(200, 0xA5);
    std::vector<short> panoA = std::vector<short>(200, 0x5A5A);
    std::vector<short> panoB = std::vector<short>(200, 0x5A5A);
    int cols = -7;
    int rows = -7;

    // The result points into the fixture's own vectors, so these must not be resized while it is
    // in use. A capacity below 200 only claims a smaller buffer.
    panostitch::PanoOutputs outputs(bool composeA, bool composeB, size_t capacity = 200)
    {
        panostitch::PanoOutputs out;
        out.pano = pano.data();
        out.panoA = panoA.data();
        out.panoB = panoB.data();
        out.panoCols = &cols;
        out.panoRows = &rows;
        out.composeA = composeA;
        out.composeB = composeB;
        out.capacity = capacity;
        return out;
    }
};

TEST_F(EdgeFixture, WritesTheKeptRegionAsSamples)
{
    // Row 1, column 0 is the first kept pixel and lands at output index 0; row 2, column 1 lands
    // at 29 + 1 = 30.
    gray.at<uchar>(1, 0) = 17;
    workingA.at<uint16_t>(1, 0) = 32767;
    workingA.at<uint16_t>(2, 1) = 8191;
    testing::internal::CaptureStdout();
    EXPECT_EQ(panostitch::findEdge(gray, workingA, workingB, outputs(true, false)), panostitch::kEdgeCut);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "top = 1   buttom = 5  left =0   right =28\n ");
    ASSERT_EQ(cols, 29);
    ASSERT_EQ(rows, 5);
    EXPECT_EQ(pano[0], 17);
    EXPECT_EQ(pano[1], 200);
    EXPECT_EQ(pano[29 * 5 - 1], 200);
    // Index 145 is the first one behind the region and must still hold the sentinel.
    EXPECT_EQ(pano[29 * 5], 0xA5);
    // Working values come back minus 8192: uncovered 0 is -8192.
    EXPECT_EQ(panoA[0], 24575);
    EXPECT_EQ(panoA[29 + 1], -1);
    EXPECT_EQ(panoA[2], -8192);
    EXPECT_EQ(panoA[29 * 5], 0x5A5A);
    for (short v : panoB)
        EXPECT_EQ(v, 0x5A5A); // set B not composed
}

TEST_F(EdgeFixture, NoRegionZeroesTheSizeOnly)
{
    // One row has top equal to bottom, so there is no region although columns 0 to 28 have
    // content. Cloning gives the row a Mat of its own, without the parent's other rows.
    const cv::Mat row = gray.row(3).clone();
    testing::internal::CaptureStdout();
    EXPECT_EQ(panostitch::findEdge(row, workingA.row(3).clone(), workingB.row(3).clone(), outputs(true, true)),
              panostitch::kEdgeNoRegion);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "top = 0   buttom = 0  left =0   right =28\n ");
    EXPECT_EQ(cols, 0);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(pano, std::vector<unsigned char>(200, 0xA5));
    EXPECT_EQ(panoA, std::vector<short>(200, 0x5A5A));
}

TEST_F(EdgeFixture, RegionBeyondTheCapacityWritesNothing)
{
    testing::internal::CaptureStdout();
    // 144 is one element short of the 145 needed. Unlike the case without a region, the sizes keep
    // their -7 instead of becoming 0.
    EXPECT_EQ(panostitch::findEdge(gray, workingA, workingB, outputs(true, true, 29 * 5 - 1)),
              panostitch::kEdgeTooLarge);
    // The text is not compared, but fetching it ends the capture, which must happen before another
    // one can start.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(cols, -7);
    EXPECT_EQ(rows, -7);
    EXPECT_EQ(pano, std::vector<unsigned char>(200, 0xA5));
    EXPECT_EQ(panoA, std::vector<short>(200, 0x5A5A));
    EXPECT_EQ(panoB, std::vector<short>(200, 0x5A5A));
}

} // namespace
