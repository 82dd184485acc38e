// The pair lists of the three pair modes.

#include "pair_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using panostitch::ImagePair;
using panostitch::listPairs;
using Pairs = std::vector<ImagePair>;

// The tests compare the output of listPairs with written-out lists for the grid, chain and
// all-pairs modes. The comparison is exact, so the order counts too: pairs have the smaller index
// first and are sorted by the first image, then the second. Images enter only as keypoint counts,
// which this helper makes equal for all of them, and as an optional n x n mask.
std::vector<int> keypoints(int n, int each = 100) { return std::vector<int>(size_t(n), each); }

// The grid pairs for 2 to 9 images: cells 0 1 2 / 5 4 3 / 6 7 8 that touch by an edge or a corner.
struct GridCase {
    int n;
    Pairs pairs;
};

// The middle row runs from right to left, so image 3 lies below 2 and image 5 below 0. That makes
// (0,5) a pair by an edge and (0,4) one by a corner, while (0,3) is missing because the two are
// two columns apart.
const GridCase kGridTable[] = {
    {2, {{0, 1}}},
    {3, {{0, 1}, {1, 2}}},
    {4, {{0, 1}, {1, 2}, {1, 3}, {2, 3}}},
    {5, {{0, 1}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}},
    {6, {{0, 1}, {0, 4}, {0, 5}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {3, 4}, {4, 5}}},
    {7, {{0, 1}, {0, 4}, {0, 5}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {3, 4}, {4, 5}, {4, 6}, {5, 6}}},
    {8, {{0, 1}, {0, 4}, {0, 5}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {3, 4}, {3, 7}, {4, 5}, {4, 6},
         {4, 7}, {5, 6}, {5, 7}, {6, 7}}},
    {9, {{0, 1}, {0, 4}, {0, 5}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {3, 4}, {3, 7}, {3, 8}, {4, 5},
         {4, 6}, {4, 7}, {4, 8}, {5, 6}, {5, 7}, {6, 7}, {7, 8}}},
};

TEST(PairList, GridModeFollowsTheSerpentineGrid)
{
    for (const GridCase &c : kGridTable) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        EXPECT_EQ(listPairs(panostitch::kPairModeGrid, keypoints(c.n), {}), c.pairs);
        // Keypoints and the mask are not consulted in this mode.
        EXPECT_EQ(listPairs(panostitch::kPairModeGrid, keypoints(c.n, 0), {}), c.pairs);
    }
}

TEST(PairList, GridModeHasNoPairOutsideTwoToNineImages)
{
    // One image has no partner, and a tenth has no cell in the 3 x 3 grid; the list is then empty
    // instead of covering the first nine.
    for (int n : {0, 1, 10, 12})
        EXPECT_TRUE(listPairs(panostitch::kPairModeGrid, keypoints(n), {}).empty()) << n;
}

TEST(PairList, ChainModeLinksNeighboursOnly)
{
    for (int n = 0; n <= 9; ++n) {
        Pairs expected;
        for (int i = 0; i + 1 < n; ++i)
            expected.emplace_back(i, i + 1);
        // The counts are all 0 here, so the chain must keep images without keypoints.
        EXPECT_EQ(listPairs(panostitch::kPairModeChain, keypoints(n, 0), {}), expected) << n;
    }
    // The last image is never compared with the first.
    const Pairs five = listPairs(panostitch::kPairModeChain, keypoints(5), {});
    EXPECT_EQ(std::count(five.begin(), five.end(), ImagePair(0, 4)), 0);
}

TEST(PairList, AllPairsModeSkipsImagesWithoutKeypointsAndMaskedPairs)
{
    EXPECT_EQ(listPairs(panostitch::kPairModeAll, keypoints(4), {}),
              (Pairs{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
    // Image 1 has no keypoints and drops out of every pair, but a single keypoint, as in image 2,
    // is enough to be listed.
    EXPECT_EQ(listPairs(panostitch::kPairModeAll, {100, 0, 1, 7}, {}), (Pairs{{0, 2}, {0, 3}, {2, 3}}));

    // The mask is stored row by row, the pair (i, j) at i * 4 + j: (0,3) is element 3, (3,0)
    // element 12 and (2,1) element 9. Only elements with i < j decide.
    std::vector<unsigned char> mask(16, 1);
    mask[0 * 4 + 3] = 0; // (0,3) refused
    mask[3 * 4 + 0] = 1; // the lower half is not consulted for (0,3)
    mask[2 * 4 + 1] = 0; // nor is (2,1) for (1,2)
    EXPECT_EQ(listPairs(panostitch::kPairModeAll, keypoints(4), mask),
              (Pairs{{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}}));
}

TEST(PairList, OtherModesHaveNoPair)
{
    for (int mode : {-1, 3, 7, 100})
        EXPECT_TRUE(listPairs(mode, keypoints(5), {}).empty()) << mode;
}

} // namespace
