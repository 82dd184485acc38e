#pragma once

#include <QtGlobal>

// T0, T1 and T2 of the electrical fault judgement from a level-set contour of
// a whole temperature frame (degrees Celsius, row by row).
struct ContourTemperatures
{
    float t0 = 0.0f; // coolest pixel of the background
    float t1 = 0.0f; // hottest pixel of the region
    float t2 = 0.0f; // coolest pixel of the region
    // Pixels beyond -327.68 .. 327.67 degrees, taken as those limits.
    qint64 saturated = 0;
};

// A temperature as hundredths of a degree in 16 bits: times 100, truncated
// toward zero, and held at -32768 or 32767 beyond them (never wrapped).
qint16 toHundredths(float celsius);

// The region whose inside maximum is largest and above 0 (the first of equal
// ones) gives T1 and T2 from its inside maximum and minimum and T0 from its
// outside minimum, each / 100; no such region gives 0, 0, 0.
ContourTemperatures contourTemperatures(const float *temperatures, int width, int height);
