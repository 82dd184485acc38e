// Hue, saturation and value scaling and the adjusted current palette.

#include "palettetestsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct HsvCase
{
    int x0, x1, x2;          // bytes 0, 1, 2 of the entry
    int hue, sat, val;       // percentages
    int y0, y1, y2;          // the adjusted bytes
};

Entry adjusted(int x0, int x1, int x2, int hue, int sat, int val)
{
    uchar e[4] = {uchar(x0), uchar(x1), uchar(x2), 0};
    LoadPaletteData::adjustHsv(e, hue, sat, val, 1, 1);
    return entryOf(e, 0);
}

TEST(AdjustHsv, WorkedValues)
{
    // Worked through the steps in float and double; truncation decides the last bit.
    const HsvCase cases[] = {
        // Grey: hue 0, saturation 0; 45/255 in float times 255 falls just below 45.
        {45, 45, 45, 100, 100, 100, 44, 44, 44},
        {255, 255, 255, 100, 100, 100, 255, 255, 255},
        {0, 0, 0, 100, 100, 100, 0, 0, 0},
        // x1 largest: hue 120, halved to 60 -> sector 1, f 0 -> (q, v, p) = (1, 1, 0).
        {0, 255, 0, 50, 100, 100, 255, 255, 0},
        // x2 largest: hue 240, halved to 120 -> sector 2 -> (p, v, t) = (0, 1, 0).
        {0, 0, 255, 50, 100, 100, 0, 255, 0},
        // Hue 20, saturation 0.75 halved: (v, t, p) with v = 200/255.
        {200, 100, 50, 100, 50, 100, 200, 150, 125},
        {200, 100, 50, 100, 100, 100, 200, 100, 50},
        {200, 100, 50, 100, 100, 0, 0, 0, 0},
        {200, 100, 50, 100, 0, 100, 200, 200, 200},
        {32, 0, 0, 100, 100, 100, 32, 0, 0},
        {0, 75, 255, 100, 100, 100, 0, 75, 255},
        {0, 75, 255, 30, 60, 80, 190, 204, 81},
        {10, 200, 120, 75, 100, 50, 11, 100, 5},
    };
    for (const HsvCase &c : cases)
        EXPECT_EQ(adjusted(c.x0, c.x1, c.x2, c.hue, c.sat, c.val), (Entry{c.y0, c.y1, c.y2, 255}))
            << c.x0 << "," << c.x1 << "," << c.x2 << " by " << c.hue << "/" << c.sat << "/"
            << c.val;
}

TEST(AdjustHsv, FullPercentagesLoseSomeGreyLevels)
{
    std::vector<uchar> table(1024);
    std::memcpy(table.data(), palettes()->findPalette(11, 0), 1024);
    LoadPaletteData::adjustHsv(table.data(), 100, 100, 100, 256, 1);
    // The grey levels whose value in float times 255 truncates one step down.
    const QList<int> lost = {45,  53,  61,  83,  90,  99,  106, 115, 122, 166,
                             180, 189, 198, 207, 212, 221, 230, 244, 253};
    for (int n = 0; n < 256; ++n) {
        const int expected = lost.contains(n) ? n - 1 : n;
        EXPECT_EQ(entryOf(table.data(), n), (Entry{expected, expected, expected, 255})) << n;
    }
}

TEST(AdjustHsv, ZeroValueIsBlackAndZeroSaturationIsGrey)
{
    for (int family : {11, 15, 18}) {
        for (int index = 0; index < 5; ++index) {
            const uchar *source = palettes()->findPalette(family, index);
            ASSERT_NE(source, nullptr);
            std::vector<uchar> dark(source, source + 1024);
            std::vector<uchar> grey(source, source + 1024);
            LoadPaletteData::adjustHsv(dark.data(), 100, 100, 0, 16, 16);
            LoadPaletteData::adjustHsv(grey.data(), 100, 0, 100, 256, 1);
            for (int n = 0; n < 256; ++n) {
                EXPECT_EQ(entryOf(dark.data(), n), (Entry{0, 0, 0, 255})) << n;
                const Entry g = entryOf(grey.data(), n);
                EXPECT_TRUE(g.b == g.g && g.g == g.r && g.a == 255) << n << " " << g;
                // The grey is the entry's largest byte (less the truncation step).
                const Entry s = entryOf(source, n);
                const int mx = std::max({s.b, s.g, s.r});
                EXPECT_TRUE(g.b == mx || g.b == mx - 1) << n;
            }
        }
    }
}

TEST(AdjustHsv, NothingForNullOrEmpty)
{
    uchar e[4] = {1, 2, 3, 4};
    LoadPaletteData::adjustHsv(nullptr, 50, 50, 50, 1, 1);
    LoadPaletteData::adjustHsv(e, 50, 50, 50, 0, 1);
    LoadPaletteData::adjustHsv(e, 50, 50, 50, 1, -1);
    EXPECT_EQ(entryOf(e, 0), (Entry{1, 2, 3, 4}));
}

TEST(AdjustHsv, PercentagesAboveAHundredStayInTheByteRange)
{
    // Left open by the callers; the results are held to 0..255.
    EXPECT_EQ(adjusted(200, 100, 50, 100, 100, 200), (Entry{255, 200, 100, 255}));
    const Entry wrapped = adjusted(0, 255, 0, 1000000, 300, 300);
    EXPECT_EQ(wrapped.a, 255);
    const Entry negative = adjusted(0, 255, 0, -50, 100, 100);
    EXPECT_EQ(negative.a, 255);
}

// The current palette lives in the object; each test uses its own loaded instance.
class CurrentPalette : public ::testing::Test
{
protected:
    void SetUp() override { m_data.loadPalettes(); }
    LoadPaletteData m_data;
};

TEST_F(CurrentPalette, AllZeroBeforeTheFirstSet)
{
    int w = 0, h = 0;
    const uchar *bar = m_data.getCurrentColorBar(w, h);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 256);
    EXPECT_EQ(std::vector<uchar>(bar, bar + LoadPaletteData::BarSize),
              std::vector<uchar>(LoadPaletteData::BarSize, 0));
    const uchar src[3] = {0, 128, 255};
    std::vector<uchar> dst(12, 0xAB);
    m_data.mapWithCurrentPalette(dst.data(), src, 3, 1);
    EXPECT_EQ(dst, std::vector<uchar>(12, 0));
}

TEST_F(CurrentPalette, SetAdjustsACopyAndBuildsItsBar)
{
    ASSERT_TRUE(m_data.setCurrentPalette(15, 1, 30, 60, 80));
    std::vector<uchar> expected(m_data.findPalette(15, 1), m_data.findPalette(15, 1) + 1024);
    LoadPaletteData::adjustHsv(expected.data(), 30, 60, 80, 256, 1);

    std::vector<uchar> src(256);
    for (int n = 0; n < 256; ++n)
        src[n] = uchar(n);
    std::vector<uchar> dst(1024);
    m_data.mapWithCurrentPalette(dst.data(), src.data(), 16, 16);
    EXPECT_EQ(dst, expected);

    std::vector<uchar> bar(LoadPaletteData::BarSize);
    LoadPaletteData::buildColorBar(bar.data(), expected.data());
    int w = 0, h = 0;
    const uchar *current = m_data.getCurrentColorBar(w, h);
    EXPECT_EQ(std::vector<uchar>(current, current + bar.size()), bar);

    // The catalogue itself is unchanged.
    EXPECT_EQ(tableBytes(m_data.findPalette(15, 1)), tableBytes(palettes()->findPalette(15, 1)));
}

TEST_F(CurrentPalette, FailedSetKeepsThePreviousPalette)
{
    ASSERT_TRUE(m_data.setCurrentPalette(11, 2, 100, 100, 100));
    int w = 0, h = 0;
    const uchar *bar = m_data.getCurrentColorBar(w, h);
    const std::vector<uchar> before(bar, bar + LoadPaletteData::BarSize);

    EXPECT_FALSE(m_data.setCurrentPalette(11, 30, 100, 100, 100));
    EXPECT_FALSE(m_data.setCurrentPalette(25, 0, 100, 100, 100));
    EXPECT_EQ(m_data.getCurrentColorBar(w, h), bar);
    EXPECT_EQ(std::vector<uchar>(bar, bar + LoadPaletteData::BarSize), before);

    // Iron red at full percentages: the telling rows survive the round trip.
    const uchar src[3] = {0, 128, 255};
    uchar dst[12];
    m_data.mapWithCurrentPalette(dst, src, 3, 1);
    EXPECT_EQ(entryOf(dst, 0), (Entry{32, 0, 0, 255}));
    EXPECT_EQ(entryOf(dst, 1), (Entry{0, 75, 255, 255}));
    EXPECT_EQ(entryOf(dst, 2), (Entry{255, 255, 255, 255}));
}

TEST_F(CurrentPalette, BarChangesInPlace)
{
    int w = 0, h = 0;
    const uchar *first = m_data.getCurrentColorBar(w, h);
    ASSERT_TRUE(m_data.setCurrentPalette(11, 0, 100, 100, 100));
    const uchar *second = m_data.getCurrentColorBar(w, h);
    EXPECT_EQ(first, second);
    // White hot: the top row is white, the bottom row black.
    EXPECT_EQ(second[0], 255);
    EXPECT_EQ(second[255 * 60], 0);
}

TEST_F(CurrentPalette, MapRefusesNullAndEmpty)
{
    ASSERT_TRUE(m_data.setCurrentPalette(11, 0, 100, 100, 100));
    const uchar src[2] = {1, 2};
    std::vector<uchar> dst(8, 0xAB);
    m_data.mapWithCurrentPalette(nullptr, src, 2, 1);
    m_data.mapWithCurrentPalette(dst.data(), nullptr, 2, 1);
    m_data.mapWithCurrentPalette(dst.data(), src, 0, 1);
    m_data.mapWithCurrentPalette(dst.data(), src, 2, 0);
    EXPECT_EQ(dst, std::vector<uchar>(8, 0xAB));
}

} // namespace
