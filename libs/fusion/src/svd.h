#pragma once

// Singular value decomposition of small tall matrices (one-sided Jacobi).

#include <array>
#include <cstddef>
#include <vector>

namespace imageblend {

// Rows of three columns.
using Rows3 = std::vector<std::array<double, 3>>;

struct Svd3
{
    std::array<double, 3> singular {}; // not sorted
    std::array<std::array<double, 3>, 3> v {}; // column k belongs to singular[k]
};

// A = U S V^T of an m x 3 matrix (m >= 3). Stops after a bounded number of
// sweeps, also when the matrix holds NaN.
Svd3 decompose(const Rows3 &a);

// Singular values above rounding noise: those greater than the largest one
// times m x the machine epsilon.
int numericalRank(const Svd3 &svd, size_t rows);

} // namespace imageblend
