/*
 * Builds the list of image pairs to match from the mode and the number of images. Grid mode
 * derives a cell from each index and keeps neighbours, while all-pairs mode filters by keypoints
 * and mask.
 */
#include "pair_list.h"

#include <cstdlib>

namespace panostitch {

namespace {

constexpr int kGridColumns = 3;
constexpr int kGridMaxImages = 9;

// Cell of image k in the grid 0 1 2 / 5 4 3 / 6 7 8.
void gridCell(int k, int &row, int &column)
{
    row = k / kGridColumns;
    const int offset = k % kGridColumns;
    // Odd rows run right to left: image 3 has row 1 and offset 0, so its column is 2, right below
    // image 2.
    column = (row % 2 == 0) ? offset : kGridColumns - 1 - offset;
}

bool cellsTouch(int i, int j)
{
    int ri, ci, rj, cj;
    gridCell(i, ri, ci);
    gridCell(j, rj, cj);
    // Diagonal neighbours count: image 0 touches 1, 4 and 5, but not 3, which is two columns away.
    return std::abs(ri - rj) <= 1 && std::abs(ci - cj) <= 1;
}

} // namespace

std::vector<ImagePair> listPairs(int mode, const std::vector<int> &keypointCounts,
                                 const std::vector<unsigned char> &allowed)
{
    const int n = int(keypointCounts.size());
    std::vector<ImagePair> pairs;
    switch (mode) {
    case kPairModeGrid:
        if (n < 2 || n > kGridMaxImages)
            break;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (cellsTouch(i, j))
                    pairs.emplace_back(i, j);
        break;
    case kPairModeChain:
        for (int i = 0; i + 1 < n; ++i)
            pairs.emplace_back(i, i + 1);
        break;
    case kPairModeAll:
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                const bool keypoints = keypointCounts[size_t(i)] > 0 && keypointCounts[size_t(j)] > 0;
                // A mask that is not empty needs n * n entries, of which only those with i < j are
                // read.
                const bool maskAllows = allowed.empty() || allowed[size_t(i) * size_t(n) + size_t(j)] != 0;
                if (keypoints && maskAllows)
                    pairs.emplace_back(i, j);
            }
        break;
    default:
        break;
    }
    return pairs;
}

} // namespace panostitch
