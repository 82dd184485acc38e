/*
 * Turns point pairs into an affine transform and derives from it which infrared pixels to fill and
 * where to read them. The fit runs on normalised points from infrared to visible, and the result
 * is taken back to pixels and inverted. Failure travels as the zero matrix, which targetBox turns
 * into an empty box, so SourceMap must be built only after the box has been tested.
 */
#include "registration.h"

#include "svd.h"

#include <algorithm>
#include <cmath>

namespace imageblend {

namespace {

constexpr int kMinPoints = 3;
constexpr int kMaxPoints = 10;
constexpr int kIndependenceRows = 5;

Matrix3 extended(const std::array<std::array<double, 2>, 3> &m)
{
    Matrix3 out {};
    for (int i = 0; i < 3; ++i) {
        out[i][0] = m[i][0];
        out[i][1] = m[i][1];
    }
    out[2][2] = 1.0;
    return out;
}

} // namespace

double nearest(double v)
{
    return v >= 0.0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
}

bool normalise(const RegistrationPointSet &set, NormalisedSet &out)
{
    if (set.count < kMinPoints || set.count > kMaxPoints)
        return false;
    const int n = set.count;
    double cx = 0.0, cy = 0.0;
    for (int i = 0; i < n; ++i) {
        cx += set.points[i][0];
        cy += set.points[i][1];
    }
    cx /= n;
    cy /= n;
    double squares = 0.0;
    for (int i = 0; i < n; ++i) {
        const double dx = set.points[i][0] - cx, dy = set.points[i][1] - cy;
        squares += dx * dx + dy * dy;
    }
    // For (0,0), (2,0) and (1,3) the centroid is (1,1), squares is 8 and s = sqrt(6) / sqrt(8),
    // about 0.866. Points on one spot give squares = 0 and an infinite s, which the next test
    // rejects.
    const double s = std::sqrt(2.0 * n) / std::sqrt(squares);
    if (!std::isfinite(s) || !std::isfinite(cx) || !std::isfinite(cy))
        return false;

    out = NormalisedSet {};
    out.count = n;
    for (int i = 0; i < n; ++i) {
        out.points[size_t(i)][0] = (set.points[i][0] - cx) * s;
        out.points[size_t(i)][1] = (set.points[i][1] - cy) * s;
    }
    out.denormalise = Matrix3 {{{1.0 / s, 0.0, 0.0}, {0.0, 1.0 / s, 0.0}, {cx, cy, 1.0}}};
    return true;
}

Matrix3 visibleToInfrared(const RegistrationPointSet &visible, const RegistrationPointSet &infrared)
{
    NormalisedSet vis, ir;
    if (!normalise(visible, vis) || !normalise(infrared, ir))
        return Matrix3 {};

    // Independence of the first five infrared slots, as rows (x', y', 1).
    Rows3 five;
    // With 3 or 4 points the unused slots enter as (0, 0, 1). That is the centroid, which lies on
    // any line the points share, so it cannot hide collinear points. With more than five points,
    // the first five alone must already span the plane.
    for (int i = 0; i < kIndependenceRows; ++i)
        five.push_back({ir.points[size_t(i)][0], ir.points[size_t(i)][1], 1.0});
    if (numericalRank(decompose(five), five.size()) < 3)
        return Matrix3 {};

    // M = pinv(A) B with pinv(A) = V S^-2 V^T A^T: normalised infrared rows to
    // normalised visible points.
    const int count = vis.count;
    Rows3 a;
    for (int i = 0; i < count; ++i)
        a.push_back({ir.points[size_t(i)][0], ir.points[size_t(i)][1], 1.0});
    const Svd3 svd = decompose(a);
    // Full rank is required because the sum below divides by the square of each singular value.
    if (numericalRank(svd, a.size()) < 3)
        return Matrix3 {};
    std::array<std::array<double, 2>, 3> atb {}; // A^T B
    for (int i = 0; i < count; ++i)
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 2; ++k)
                atb[size_t(r)][size_t(k)] += a[size_t(i)][size_t(r)] * vis.points[size_t(i)][size_t(k)];
    std::array<std::array<double, 2>, 3> m {};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k)
            for (int j = 0; j < 3; ++j) {
                double inner = 0.0; // (V S^-2 V^T)[r][j]
                for (int q = 0; q < 3; ++q)
                    inner += svd.v[size_t(r)][size_t(q)] * svd.v[size_t(j)][size_t(q)]
                        / (svd.singular[size_t(q)] * svd.singular[size_t(q)]);
                m[size_t(r)][size_t(k)] += inner * atb[size_t(j)][size_t(k)];
            }

    // Infrared pixel row -> visible pixel row, then its inverse.
    const Matrix3 g = multiply(multiply(invertAffine(ir.denormalise), extended(m)), vis.denormalise);
    if (!isFinite(g))
        return Matrix3 {};
    const Matrix3 h = invertAffine(g);
    return isFinite(h) ? h : Matrix3 {};
}

Box targetBox(const Matrix3 &m, int visibleWidth, int visibleHeight, int infraredWidth, int infraredHeight)
{
    const double xs[4] = {0.0, double(visibleWidth - 1), 0.0, double(visibleWidth - 1)};
    const double ys[4] = {0.0, 0.0, double(visibleHeight - 1), double(visibleHeight - 1)};
    double minX = mapX(m, xs[0], ys[0]), maxX = minX;
    double minY = mapY(m, xs[0], ys[0]), maxY = minY;
    for (int i = 1; i < 4; ++i) {
        const double x = mapX(m, xs[i], ys[i]), y = mapY(m, xs[i], ys[i]);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // Limits applied before the conversion to int, so far-off corners stay
    // in range; an empty box keeps from >= to.
    const auto limited = [](double v, int hi) { return int(std::min(std::max(v, 0.0), double(hi))); };
    // A default Box has from = to = 1 and is therefore empty, which is what corners that are not
    // finite return.
    Box box;
    if (!(std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY)))
        return box;
    // Corners from 2.0 to 9.2 give nearest(2.5) = 3 and nearest(9.7) = 10, so columns 3 to 9 are
    // visited.
    box.xFrom = limited(nearest(minX + 0.5), infraredWidth);
    box.xTo = limited(nearest(maxX + 0.5), infraredWidth);
    box.yFrom = limited(nearest(minY + 0.5), infraredHeight);
    box.yTo = limited(nearest(maxY + 0.5), infraredHeight);
    return box;
}

// det is computed from the members a to d, so they must stay declared before it in the struct.
SourceMap::SourceMap(const Matrix3 &m) : a(m[0][0]), b(m[1][0]), c(m[0][1]), d(m[1][1]), det(a * d - b * c)
{
    const double tx = m[2][0], ty = m[2][1];
    // This is the translation of the inverse, rounded. For a pure shift of 3.4, snapX =
    // nearest(-3.4) = -3 and infrared column 10 reads visible column 7 exactly, without blending
    // columns.
    snapX = nearest((b * ty - d * tx) / det);
    snapY = nearest((c * tx - a * ty) / det);
}

} // namespace imageblend
