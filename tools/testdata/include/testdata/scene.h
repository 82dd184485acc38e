// A curve table in the form the protobuf-record converters read: one detector level per
// 0.1 degree of object temperature, from kCurveStart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Level = kCurveLevel0 + kCurveStep x i for kCurveStart + i / 10 degrees.
constexpr double kCurveStart = -20.0;
constexpr int kCurveLevel0 = 6000;
constexpr int kCurveStep = 4;
constexpr int kCurveLength = 2000;

std::vector<uint16_t> makeCurve();
