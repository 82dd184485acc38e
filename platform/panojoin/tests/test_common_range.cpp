// The common percentile range and the 8-bit rendering of the stand-in's planes.

#include "common_range.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using panojoin::commonRange;
using panojoin::SampleRange;
using panojoin::toY8;

TEST(CommonRange, PercentilesOfAllPlanesTogether)
{
    // 200 samples 0 ... 199 over two planes: ranks floor(0.01 * 199) = 1 and ceil(0.99 * 199) = 198.
    std::vector<int16_t> first(100), second(100);
    for (int i = 0; i < 100; ++i) {
        first[size_t(i)] = int16_t(199 - 2 * i);
        second[size_t(i)] = int16_t(198 - 2 * i);
    }
    const SampleRange range = commonRange({first.data(), second.data()}, 100);
    EXPECT_EQ(range.lo, 1);
    EXPECT_EQ(range.hi, 198);

    // The whole signed range is counted.
    const std::vector<int16_t> extremes = {INT16_MIN, INT16_MIN, 0, INT16_MAX, INT16_MAX};
    const SampleRange wide = commonRange({extremes.data()}, extremes.size());
    EXPECT_EQ(wide.lo, INT16_MIN);
    EXPECT_EQ(wide.hi, INT16_MAX);
}

TEST(CommonRange, MapsTheRangeOntoOneTo255)
{
    const SampleRange range{1000, 1254};
    struct Case {
        int v;
        int y8;
    };
    const Case cases[] = {{-32768, 1}, {999, 1}, {1000, 1}, {1001, 2}, {1127, 128}, {1253, 254},
                          {1254, 255}, {32767, 255}};
    for (const Case &c : cases)
        EXPECT_EQ(toY8(c.v, range), c.y8) << c.v;

    // Rounded to the nearest level: 254 * 1 / 3 = 84.67.
    EXPECT_EQ(toY8(1, SampleRange{0, 3}), 86);
    // A single value: every sample in the middle.
    EXPECT_EQ(toY8(-5, SampleRange{7, 7}), 128);
    EXPECT_EQ(toY8(7, SampleRange{7, 7}), 128);
}

} // namespace
