/*
 * Converts a temperature frame to 16-bit hundredths, lets GetContour split it into regions and
 * reads T0, T1 and T2 from the hottest one. A null frame or an empty size gives all zeros.
 */
#include "UI/ImageAnalyse/contourtemperatures.h"

#include "Common/Core/numbers.h"

#include <IsoContour.h>

#include <vector>

qint16 toHundredths(float celsius)
{
    // 36.567 degrees becomes 3656, and 400 degrees becomes 40000, held at 32767.
    const int hundredths = Numbers::truncSaturating(double(celsius) * 100.0);
    return qint16(qBound(-32768, hundredths, 32767));
}

ContourTemperatures contourTemperatures(const float *temperatures, int width, int height)
{
    ContourTemperatures out;
    if (!temperatures || width <= 0 || height <= 0)
        return out;
    const size_t n = size_t(width) * size_t(height);
    std::vector<int16_t> values(n);
    for (size_t i = 0; i < n; ++i) {
        values[i] = toHundredths(temperatures[i]);
        const double h = double(temperatures[i]) * 100.0;
        // The limits allow for truncation: 32767.9 still fits as 32767 and -32768.9 as -32768, so
        // neither counts as saturated.
        if (h >= 32768.0 || h <= -32769.0)
            ++out.saturated;
    }

    std::vector<ContourRegionStats> regions;
    std::vector<std::vector<cv::Point>> outlines;
    GetContour(values.data(), height, width, 0, 0, width, height, &regions, &outlines);

    const ContourRegionStats *hottest = nullptr;
    int16_t best = 0;
    for (const ContourRegionStats &r : regions)
        if (r.maxInside > best) {
            best = r.maxInside;
            hottest = &r;
        }
    if (hottest) {
        out.t1 = float(hottest->maxInside / 100.0);
        out.t2 = float(hottest->minInside / 100.0);
        out.t0 = float(hottest->minOutside / 100.0);
    }
    return out;
}
