#pragma once

// The image pairs that a stitch matches, chosen by the pair mode.

#include <utility>
#include <vector>

namespace panostitch {

using ImagePair = std::pair<int, int>;

enum PairMode {
    kPairModeGrid = 0,  // cells of a three-column serpentine grid that touch, for 2 to 9 images
    kPairModeChain = 1, // (0,1), (1,2), ... (n-2,n-1)
    kPairModeAll = 2,   // every pair whose images both have a keypoint and that the mask allows
};

// pairs i < j, in order of i then j. keypointCounts and allowed (n x n, row-major, nonzero =
// allowed) are consulted in the all-pairs mode only; an empty allowed list allows every pair.
std::vector<ImagePair> listPairs(int mode, const std::vector<int> &keypointCounts,
                                 const std::vector<unsigned char> &allowed);

} // namespace panostitch
