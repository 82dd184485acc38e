/*
 * Finds the singular values and right vectors of a three-column matrix by turning pairs of its
 * columns until they are orthogonal. Each turn is applied to the working copy and to v alike, so
 * the copy stays equal to the input times v. The lengths of the final columns are the singular
 * values, from which numericalRank counts the meaningful ones.
 */
#include "svd.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace imageblend {

namespace {

constexpr int kMaxSweeps = 60;

} // namespace

Svd3 decompose(const Rows3 &a)
{
    Rows3 u = a;
    Svd3 out;
    for (int i = 0; i < 3; ++i)
        out.v[i][i] = 1.0;

    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        bool rotated = false;
        for (int i = 0; i < 2; ++i)
            for (int j = i + 1; j < 3; ++j) {
                double alpha = 0.0, beta = 0.0, gamma = 0.0;
                for (const auto &row : u) {
                    alpha += row[i] * row[i];
                    beta += row[j] * row[j];
                    gamma += row[i] * row[j];
                }
                // Columns already orthogonal to working precision (or NaN) stay.
                if (!(std::fabs(gamma) > DBL_EPSILON * std::sqrt(alpha * beta)))
                    continue;
                rotated = true;
                // gamma is not 0 here, as the test above skips that case. t is the smaller root of
                // t * t + 2 * zeta * t - 1 = 0, which keeps the turn within 45 degrees.
                const double zeta = (beta - alpha) / (2.0 * gamma);
                const double t =
                    (zeta >= 0.0 ? 1.0 : -1.0) / (std::fabs(zeta) + std::sqrt(1.0 + zeta * zeta));
                const double c = 1.0 / std::sqrt(1.0 + t * t);
                const double s = c * t;
                for (auto &row : u) {
                    const double x = row[i], y = row[j];
                    row[i] = c * x - s * y;
                    row[j] = s * x + c * y;
                }
                for (auto &row : out.v) {
                    const double x = row[i], y = row[j];
                    row[i] = c * x - s * y;
                    row[j] = s * x + c * y;
                }
            }
        // A full sweep without a turn means that all three column pairs are orthogonal.
        if (!rotated)
            break;
    }
    for (int k = 0; k < 3; ++k) {
        double norm = 0.0;
        for (const auto &row : u)
            norm += row[k] * row[k];
        out.singular[k] = std::sqrt(norm);
    }
    return out;
}

int numericalRank(const Svd3 &svd, size_t rows)
{
    const double largest = *std::max_element(svd.singular.begin(), svd.singular.end());
    // For 5 rows and a largest value of 2, the limit is about 2.2e-15. A zero matrix has limit 0
    // and rank 0.
    const double noise = largest * double(std::max<size_t>(rows, 3)) * DBL_EPSILON;
    int rank = 0;
    for (double s : svd.singular)
        if (s > noise)
            ++rank;
    return rank;
}

} // namespace imageblend
