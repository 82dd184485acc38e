#include "testdata/scene.h"

#include <algorithm>
#include <cmath>

std::vector<uint16_t> renderScene(const SceneSpec& spec)
{
    std::vector<uint16_t> y16(size_t(spec.width) * size_t(spec.height));
    for (int row = 0; row < spec.height; ++row) {
        for (int col = 0; col < spec.width; ++col) {
            double level = spec.base;
            if (spec.kind != "flat" && spec.width > 1)
                level += double(spec.span) * col / (spec.width - 1);
            for (const HotSpot& s : spec.spots) {
                const double d = std::hypot(col - s.x, row - s.y);
                if (d < s.radius)
                    level = std::max(level, s.peak - (s.peak - level) * d / s.radius);
            }
            y16[size_t(row) * size_t(spec.width) + size_t(col)] =
                uint16_t(std::clamp(std::lround(level), 0L, 65535L));
        }
    }
    return y16;
}

std::vector<uint16_t> makeCurve()
{
    std::vector<uint16_t> curve(kCurveLength);
    for (int i = 0; i < kCurveLength; ++i)
        curve[size_t(i)] = uint16_t(kCurveLevel0 + kCurveStep * i);
    return curve;
}

double levelToDegrees(int level)
{
    const double index = std::clamp(double(level - kCurveLevel0) / kCurveStep, 0.0, double(kCurveLength - 1));
    return kCurveStart + index / 10.0;
}

SceneStats sceneStats(const std::vector<uint16_t>& y16)
{
    SceneStats stats;
    double sum = 0.0;
    for (size_t i = 0; i < y16.size(); ++i) {
        if (y16[i] > y16[size_t(stats.maxIndex)])
            stats.maxIndex = int(i);
        if (y16[i] < y16[size_t(stats.minIndex)])
            stats.minIndex = int(i);
        sum += y16[i];
    }
    stats.average = y16.empty() ? 0.0 : sum / double(y16.size());
    return stats;
}
