// T0, T1 and T2 from the automatic contour of a temperature frame, and the
// 16-bit hundredths the contour library is given.

#include "dialogtestsupport.h"

#include "UI/ImageAnalyse/contourtemperatures.h"

#include <cmath>
#include <limits>

TEST(ContourTemperatures, HundredthsTruncateAndSaturate)
{
    struct Case
    {
        float celsius;
        qint16 hundredths;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {0.0f, 0},          {12.345f, 1234}, {-12.349f, -1234}, {80.5f, 8050},      {327.67f, 32767},
        {327.9f, 32767},    {400.0f, 32767}, {1500.0f, 32767},  {-327.68f, -32767}, {-400.0f, -32768},
        {-2000.0f, -32768}, {inf, 32767},    {-inf, -32768},    {std::nanf(""), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toHundredths(c.celsius), c.hundredths) << c.celsius;
}

TEST(ContourTemperatures, HottestRegionGivesTheThreeTemperatures)
{
    // A disc of 60 degrees with a core of 80.5 on a background from 20.00.
    const std::vector<float> t = spotScene(64, 48, {{32, 24, 9, 60.0f}, {32, 24, 3, 80.5f}});
    const ContourTemperatures found = contourTemperatures(t.data(), 64, 48);
    EXPECT_FLOAT_EQ(found.t1, 80.5f);
    EXPECT_FLOAT_EQ(found.t2, 60.0f);
    EXPECT_FLOAT_EQ(found.t0, 20.0f);
    EXPECT_EQ(found.saturated, 0);
}

TEST(ContourTemperatures, BeyondTheSpanTheLimitIsShownNotAWrappedValue)
{
    // 400 degrees wraps to -255.36 in 16 bits; held at 327.67 the core stays
    // the hottest pixel.
    const std::vector<float> t = spotScene(64, 48, {{32, 24, 9, 60.0f}, {32, 24, 3, 400.0f}});
    const ContourTemperatures found = contourTemperatures(t.data(), 64, 48);
    EXPECT_FLOAT_EQ(found.t1, 327.67f);
    EXPECT_FLOAT_EQ(found.t0, 20.0f);
    EXPECT_EQ(found.saturated, 29); // the core: 29 pixels within radius 3
}

TEST(ContourTemperatures, NoRegionAboveZeroGivesZeros)
{
    // A cold scene: every region's inside maximum is below 0.
    std::vector<float> t = spotScene(64, 48, {{32, 24, 9, -10.0f}});
    for (float &v : t)
        v -= 40.0f;
    const ContourTemperatures found = contourTemperatures(t.data(), 64, 48);
    EXPECT_EQ(found.t0, 0.0f);
    EXPECT_EQ(found.t1, 0.0f);
    EXPECT_EQ(found.t2, 0.0f);
    EXPECT_EQ(contourTemperatures(nullptr, 64, 48).t1, 0.0f);
    EXPECT_EQ(contourTemperatures(t.data(), 0, 48).t1, 0.0f);
}
