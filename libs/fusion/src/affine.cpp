/*
 * Combines, inverts and checks the matrices of the registration; as points are rows, multiply(a,
 * b) applies a first and b second.
 */
#include "affine.h"

#include <cmath>

namespace imageblend {

namespace {

// A determinant this small against the products it is made of is rounding
// noise of an exactly singular matrix.
constexpr double kSingularRatio = 1e-12;

} // namespace

Matrix3 multiply(const Matrix3 &a, const Matrix3 &b)
{
    Matrix3 out {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                out[i][j] += a[i][k] * b[k][j];
    return out;
}

Matrix3 invertAffine(const Matrix3 &m)
{
    const double a = m[0][0], c = m[0][1];
    const double b = m[1][0], d = m[1][1];
    const double det = a * d - b * c;
    const double scale = std::fabs(a * d) + std::fabs(b * c);
    // The negated comparison also catches NaN and the case where all terms are 0.
    if (!(std::fabs(det) > kSingularRatio * scale))
        return Matrix3 {};
    Matrix3 inv {};
    inv[0][0] = d / det;
    inv[0][1] = -c / det;
    inv[1][0] = -b / det;
    inv[1][1] = a / det;
    // The new translation is the old one sent through the inverted linear part and negated: scale
    // 2 with shift 10 becomes scale 0.5 with shift -5.
    inv[2][0] = -(m[2][0] * inv[0][0] + m[2][1] * inv[1][0]);
    inv[2][1] = -(m[2][0] * inv[0][1] + m[2][1] * inv[1][1]);
    inv[2][2] = 1.0;
    return inv;
}

bool isFinite(const Matrix3 &m)
{
    for (const auto &row : m)
        for (double v : row)
            if (!std::isfinite(v))
                return false;
    return true;
}

} // namespace imageblend
