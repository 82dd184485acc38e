// Point sets of the fusion tests.
#pragma once

#include "ImageBlend.h"

#include <array>
#include <cstdint>
#include <initializer_list>

// A set of the given points, count their number.
inline RegistrationPointSet pointSet(std::initializer_list<std::array<double, 2>> points)
{
    RegistrationPointSet set {};
    set.count = int32_t(points.size());
    int i = 0;
    for (const auto &p : points) {
        set.points[i][0] = p[0];
        set.points[i][1] = p[1];
        ++i;
    }
    return set;
}

// The set moved and scaled: x' = scale x + dx, y' = scale y + dy.
inline RegistrationPointSet moved(const RegistrationPointSet &set, double scale, double dx, double dy)
{
    RegistrationPointSet out = set;
    for (int i = 0; i < set.count; ++i) {
        out.points[i][0] = set.points[i][0] * scale + dx;
        out.points[i][1] = set.points[i][1] * scale + dy;
    }
    return out;
}
