// The float-to-int conversions side by side: the same value through each, so
// that what tells them apart (saturation, rounding, the text step) is pinned.
#include "Common/Core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Numbers, EachConversionOnTheSameValues)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case
    {
        float x;
        int truncSaturating;
        int truncOrZero;
        int tenthsViaText;
        int tenthsRounded;
    };
    const Case cases[] = {
        // 30.3 is 30.2999992 in binary: both tenths keep the tenth.
        {30.3f, 30, 30, 303, 303},
        {23.46f, 23, 23, 235, 235},
        {-23.46f, -23, -23, -235, -235},
        {23.44f, 23, 23, 234, 234},
        {35.5f, 35, 35, 355, 355},
        {-20.7f, -20, -20, -207, -207},
        {0.05f, 0, 0, 1, 1},
        {-0.05f, 0, 0, -1, -1},
        // Beyond int: saturation against zero.
        {3.0e9f, kMax, 0, kMax, 0},
        {-3.0e9f, kMin, 0, kMin, 0},
        {2.1e9f, 2100000000, 2100000000, kMax, 0},
        {std::nanf(""), 0, 0, 0, 0},
        {std::numeric_limits<float>::infinity(), kMax, 0, kMax, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Numbers::truncSaturating(c.x), c.truncSaturating) << c.x;
        EXPECT_EQ(Numbers::truncOrZero(c.x), c.truncOrZero) << c.x;
        EXPECT_EQ(Numbers::tenthsViaText(c.x), c.tenthsViaText) << c.x;
        EXPECT_EQ(Numbers::tenthsRounded(c.x), c.tenthsRounded) << c.x;
        // What a loader reads back as tenths / 10 saves as the same number.
        if (c.tenthsRounded != 0) {
            EXPECT_EQ(Numbers::tenthsRounded(float(c.tenthsRounded) / 10.0f), c.tenthsRounded)
                << c.x;
        }
    }
}

} // namespace
