/*
 * Builds a straight-line curve whose entry i is kCurveLevel0 + kCurveStep * i.
 */
#include "testdata/scene.h"

std::vector<uint16_t> makeCurve()
{
    std::vector<uint16_t> curve(kCurveLength);
    for (int i = 0; i < kCurveLength; ++i)
        curve[size_t(i)] = uint16_t(kCurveLevel0 + kCurveStep * i);
    return curve;
}
