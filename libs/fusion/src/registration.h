#pragma once

// The affine registration of the visible picture onto the infrared grid, and
// the source position of each infrared pixel in the visible picture.

#include "ImageBlend.h"
#include "affine.h"

#include <array>
#include <cstdint>

namespace imageblend {

// The first count points, centred on their centroid and scaled so that their
// root-mean-square distance from it is the square root of 2; slots beyond
// count are (0, 0). denormalise maps a normalised row back to pixels.
struct NormalisedSet
{
    int count = 0;
    std::array<std::array<double, 2>, 10> points {};
    Matrix3 denormalise {};
};

// False when count is not 3 to 10 or the points give no finite scale (all on
// one spot).
bool normalise(const RegistrationPointSet &set, NormalisedSet &out);

// The visible-to-infrared transform fitted to the pairs by least squares, or
// the zero matrix when the pairs fix no mapping: a bad count, points on one
// spot, infrared points on one line (the independence test of the first five
// infrared slots), or a fit that maps the plane onto a line.
Matrix3 visibleToInfrared(const RegistrationPointSet &visible, const RegistrationPointSet &infrared);

// The infrared pixels the visible picture may cover: columns xFrom .. xTo - 1,
// rows yFrom .. yTo - 1.
struct Box
{
    int xFrom = 1;
    int xTo = 1;
    int yFrom = 1;
    int yTo = 1;
};

Box targetBox(const Matrix3 &visibleToInfrared, int visibleWidth, int visibleHeight, int infraredWidth,
              int infraredHeight);

// Visible position of infrared pixel (x, y): the linear part exact, the
// translation snapped to whole pixels.
struct SourceMap
{
    explicit SourceMap(const Matrix3 &visibleToInfrared);
    double xs(int x, int y) const { return (d * x - b * y) / det + snapX; }
    double ys(int x, int y) const { return (a * y - c * x) / det + snapY; }

    double a, b, c, d, det, snapX, snapY;
};

// The nearest whole number, halves away from zero.
double nearest(double v);

} // namespace imageblend
