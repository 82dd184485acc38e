#pragma once

// 3 x 3 matrices in row-vector form: a pixel row (x, y, 1) times the matrix
// gives the mapped row; affine ones have the last column (0, 0, 1).

#include <array>

namespace imageblend {

using Matrix3 = std::array<std::array<double, 3>, 3>;

Matrix3 multiply(const Matrix3 &a, const Matrix3 &b);

// The inverse of an affine matrix; the zero matrix when the determinant of its
// upper-left 2 x 2 part is 0, or so small against its terms that the matrix
// maps the plane onto a line.
Matrix3 invertAffine(const Matrix3 &m);

bool isFinite(const Matrix3 &m);

// x and y of the row (x, y, 1) times m.
inline double mapX(const Matrix3 &m, double x, double y)
{
    return x * m[0][0] + y * m[1][0] + m[2][0];
}
inline double mapY(const Matrix3 &m, double x, double y)
{
    return x * m[0][1] + y * m[1][1] + m[2][1];
}

} // namespace imageblend
