// The 8-bit rendering: histogram stretch with the mean at grey level 80.

#include "rendering.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace isocontour;

namespace {

std::vector<uint8_t> render(const std::vector<uint16_t> &s)
{
    const Rendering r = computeRendering(s.data(), int64_t(s.size()));
    std::vector<uint8_t> out;
    for (uint16_t v : s)
        out.push_back(renderSample(v, r));
    return out;
}

} // namespace

TEST(Rendering, UniformFrameRendersAsEighty)
{
    // Whatever the gain, the mean lands on 80.
    for (uint16_t value : {uint16_t(0), uint16_t(8192), uint16_t(9000), uint16_t(16383), uint16_t(40000)}) {
        const std::vector<uint16_t> frame(64 * 48, value);
        for (uint8_t grey : render(frame))
            ASSERT_EQ(grey, 80) << value;
    }
}

TEST(Rendering, WideBandUsesItsRangeAsDivisor)
{
    // 100 samples each of 8000..8199: N = 20000, N / 100 = 200 reached at 8001,
    // N - N / 100 = 19800 at 8197; range 197, gain 159744 / 197 = 810.
    std::vector<uint16_t> frame;
    for (int v = 8000; v < 8200; ++v)
        frame.insert(frame.end(), 100, uint16_t(v));
    const Rendering r = computeRendering(frame.data(), int64_t(frame.size()));
    EXPECT_EQ(r.low, 8001);
    EXPECT_EQ(r.high, 8197);
    EXPECT_EQ(r.mean, 8099); // (8000 + 8199) / 2 = 8099.5, integer division
    EXPECT_EQ(r.gain, 810);
    EXPECT_EQ(r.offset, 80 - 8099 * 810 / 1024);
    EXPECT_EQ(renderSample(8099, r), 80);
}

TEST(Rendering, NarrowBandDividesBy256MinusRange)
{
    // Two levels 10 apart in equal shares: range 11, divisor 245, gain 652.
    std::vector<uint16_t> frame(1000, 9000);
    frame.insert(frame.end(), 1000, 9010);
    const Rendering r = computeRendering(frame.data(), int64_t(frame.size()));
    EXPECT_EQ(r.low, 9000);
    EXPECT_EQ(r.high, 9010);
    EXPECT_EQ(r.gain, 159744 / 245);
    EXPECT_EQ(r.mean, 9005);
}

TEST(Rendering, RangeOf128IsTheFirstToDivideByItself)
{
    // Two levels in equal shares: 128 levels apart inclusive divide by 128,
    // 127 by 256 - 127 = 129 (not by 128).
    struct Case
    {
        int span;
        int gain;
    };
    for (const Case &c : {Case {127, 159744 / 128}, Case {126, 159744 / 129}, Case {0, 159744 / 255}}) {
        std::vector<uint16_t> frame(1000, 9000);
        frame.insert(frame.end(), 1000, uint16_t(9000 + c.span));
        EXPECT_EQ(computeRendering(frame.data(), int64_t(frame.size())).gain, c.gain) << c.span;
    }
}

TEST(Rendering, SamplesAbove16383CountInTheLastBin)
{
    std::vector<uint16_t> frame(1000, 40000);
    frame.insert(frame.end(), 1000, 50000);
    const Rendering r = computeRendering(frame.data(), int64_t(frame.size()));
    EXPECT_EQ(r.low, kHistogramBins - 1);
    EXPECT_EQ(r.high, kHistogramBins - 1);
    EXPECT_EQ(r.mean, 45000);
}

TEST(Rendering, BinsStopCountingAt65535)
{
    // 400 x 400 samples: 150,000 at 8192 and 10,000 at 8292. The first bin
    // counts only 65,535, so the running count ends at 75,535 and never reaches
    // N - N / 100 = 158,400: high stays 0, range = 0 - 8192 + 1, divisor
    // 256 - range = 8447, gain 18. The mean uses every sample: 8198.
    std::vector<uint16_t> frame(150000, 8192);
    frame.insert(frame.end(), 10000, 8292);
    const Rendering r = computeRendering(frame.data(), int64_t(frame.size()));
    EXPECT_EQ(r.low, 8192);
    EXPECT_EQ(r.high, 0);
    EXPECT_EQ(r.mean, 8198);
    EXPECT_EQ(r.gain, 18);
    EXPECT_EQ(r.offset, 80 - 8198 * 18 / 1024);
    EXPECT_EQ(renderSample(8192, r), 80);
    EXPECT_EQ(renderSample(8292, r), 81);
}

TEST(Rendering, NoBinReachedKeepsTheDefaults)
{
    // A frame larger than 6,553,500 samples of one level: N / 100 is beyond
    // what one bin counts, so neither low nor high is found.
    const int64_t n = 6600000;
    std::vector<uint16_t> frame(size_t(n), 9000);
    const Rendering r = computeRendering(frame.data(), n);
    EXPECT_EQ(r.low, kHistogramBins);
    EXPECT_EQ(r.high, 0);
    EXPECT_EQ(r.gain, 159744 / (256 + 16383));
    EXPECT_EQ(renderSample(9000, r), 80);
}

TEST(Rendering, FramesBeyondTwoMillionSamplesKeepTheirThresholds)
{
    // 3,000,000 samples, 30,000 on each of the levels 8000 .. 8099. N x 999
    // does not fit 32 bits; computed in 64 bits the scan finds low at 8000
    // (30,000 reached), high at 8098 (2,970,000) and stops at 8099: range 99,
    // divisor 256 - 99 = 157.
    std::vector<uint16_t> frame;
    frame.reserve(3000000);
    for (int v = 8000; v < 8100; ++v)
        frame.insert(frame.end(), 30000, uint16_t(v));
    const Rendering r = computeRendering(frame.data(), int64_t(frame.size()));
    EXPECT_EQ(r.low, 8000);
    EXPECT_EQ(r.high, 8098);
    EXPECT_EQ(r.gain, 159744 / 157);
    EXPECT_EQ(r.mean, 8049);
}
