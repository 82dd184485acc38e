// Colour bars and display ranges.

#include "Common/Core/commonfunction.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

// A grey key: the one value goes to red, green and blue, so the tests can follow a gradient
// through a single channel. Both arguments are narrowed to uchar and must lie in 0 to 255.
GradientKey key(int position, int grey)
{
    return GradientKey{uchar(position), uchar(grey), uchar(grey), uchar(grey)};
}

// True when all 24 rows of the column have the same colour.
bool columnIsUniform(const QImage &image, int column)
{
    for (int row = 1; row < image.height(); ++row)
        if (image.pixel(column, row) != image.pixel(column, 0))
            return false;
    return true;
}

TEST(ColourBars, PaletteBar)
{
    // 300 entries, 44 more than there are columns: only the first 256 may count. Entry 256 is (0,
    // 255, 128), so if it wrapped round onto column 0, the blue there would be 128 instead of 0.
    QList<PaletteEntry> palette;
    for (int i = 0; i < 300; ++i)
        palette.append(PaletteEntry{uchar(i), uchar(255 - i % 256), uchar(i / 2)});
    const QImage bar = CommonFunction::createPaletteBarImage(palette);
    ASSERT_EQ(bar.size(), QSize(256, 24));
    EXPECT_EQ(bar.format(), QImage::Format_RGB32);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(bar.pixel(i, 0), qRgb(i, 255 - i, i / 2)) << i;
        EXPECT_TRUE(columnIsUniform(bar, i)) << i;
    }

    // Fewer than 256 entries set no column: the bar stays black.
    palette = palette.mid(0, 255);
    const QImage empty = CommonFunction::createPaletteBarImage(palette);
    ASSERT_EQ(empty.size(), QSize(256, 24));
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(empty.pixel(i, 12), qRgb(0, 0, 0)) << i;
}

TEST(ColourBars, GradientKeysAreValidated)
{
    // The rows sit on both sides of each limit: two to five keys, the first at 0, the last at 255,
    // and inner keys at least 11 away from each neighbour. An inner key at 244 leaves 11 to 255
    // and passes; 245 leaves 10 and fails.
    const struct
    {
        const char *name;
        QList<GradientKey> keys;
        bool valid;
    } cases[] = {
        {"two", {key(0, 0), key(255, 255)}, true},
        {"one", {key(0, 0)}, false},
        {"none", {}, false},
        {"six", {key(0, 0), key(20, 0), key(40, 0), key(60, 0), key(80, 0), key(255, 0)}, false},
        {"first at 1", {key(1, 0), key(255, 255)}, false},
        {"last at 254", {key(0, 0), key(254, 255)}, false},
        {"three p1=10", {key(0, 0), key(10, 0), key(255, 0)}, false},
        {"three p1=11", {key(0, 0), key(11, 0), key(255, 0)}, true},
        {"three p1=244", {key(0, 0), key(244, 0), key(255, 0)}, true},
        {"three p1=245", {key(0, 0), key(245, 0), key(255, 0)}, false},
        {"four gap 10", {key(0, 0), key(100, 0), key(110, 0), key(255, 0)}, false},
        {"four gap 11", {key(0, 0), key(100, 0), key(111, 0), key(255, 0)}, true},
        {"four p2=245", {key(0, 0), key(100, 0), key(245, 0), key(255, 0)}, false},
        {"five", {key(0, 0), key(11, 0), key(22, 0), key(33, 0), key(255, 0)}, true},
        {"five gap 10", {key(0, 0), key(11, 0), key(22, 0), key(32, 0), key(255, 0)}, false},
        {"five p3=245", {key(0, 0), key(11, 0), key(100, 0), key(245, 0), key(255, 0)}, false},
    };
    // A null image is how createGradientBarImage refuses a key list.
    for (const auto &c : cases)
        EXPECT_EQ(!CommonFunction::createGradientBarImage(c.keys).isNull(), c.valid) << c.name;
}

TEST(ColourBars, GradientColumns)
{
    // With two keys the fraction is column / 256, so column 128 is exactly half and column 255
    // gets to 255/256, just short of the last key's colour.
    const QImage two = CommonFunction::createGradientBarImage({key(0, 0), key(255, 255)});
    ASSERT_EQ(two.size(), QSize(256, 24));
    EXPECT_EQ(two.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(two.pixel(128, 5), QColor::fromRgbF(0.5, 0.5, 0.5).rgb());          // half scale
    EXPECT_EQ(two.pixel(255, 23), QColor::fromRgbF(255 / 256.0, 255 / 256.0, 255 / 256.0).rgb());
    EXPECT_NE(two.pixel(255, 0), qRgb(255, 255, 255)); // stops one step short

    // Three keys: exact at the middle key, last segment over 256 - p1.
    const QImage three = CommonFunction::createGradientBarImage(
        {GradientKey{0, 255, 0, 0}, GradientKey{100, 0, 255, 0}, GradientKey{255, 0, 0, 255}});
    EXPECT_EQ(three.pixel(100, 0), qRgb(0, 255, 0));
    EXPECT_EQ(three.pixel(50, 0), QColor::fromRgbF(0.5, 0.5, 0.0).rgb());
    EXPECT_EQ(three.pixel(178, 0), QColor::fromRgbF(0.0, 0.5, 0.5).rgb()); // 78 of 156

    // Five keys: each inner segment between its own keys.
    const QImage five = CommonFunction::createGradientBarImage(
        {key(0, 0), key(50, 100), key(100, 200), key(150, 50), key(255, 250)});
    for (int column : {0, 50, 100, 150})
        EXPECT_TRUE(columnIsUniform(five, column)) << column;
    EXPECT_EQ(qRed(five.pixel(50, 0)), 100);
    EXPECT_EQ(qRed(five.pixel(100, 0)), 200);
    EXPECT_EQ(qRed(five.pixel(150, 0)), 50);
    // Column 125 is halfway from the key at 100 with grey 200 to the key at 150 with grey 50: 200
    // + 0.5 * (50 - 200) = 125.
    EXPECT_EQ(five.pixel(125, 0), QColor::fromRgbF(125 / 255.0, 125 / 255.0, 125 / 255.0).rgb());
}

TEST(DisplayRange, Limits)
{
    // The mode 0 rows fit a distance of 2 % of the absolute value, but at least 2: 200 gives 4,
    // -150 gives 3, 0 and 30 give 2, and at 100 both rules meet. Mode 1 gives 0.7 at 30, and mode
    // 7 gives the same as mode 0 there.
    const struct
    {
        float value;
        int mode;
        float upper;
        float lower;
    } cases[] = {
        {30.0f, 0, 32.0f, 28.0f},
        {200.0f, 0, 204.0f, 196.0f},
        {-150.0f, 0, -147.0f, -153.0f},
        {0.0f, 0, 2.0f, -2.0f},
        {100.0f, 0, 102.0f, 98.0f},
        {30.0f, 1, 30.7f, 29.3f},
        {30.0f, 7, 32.0f, 28.0f},
    };
    for (const auto &c : cases) {
        // Compared exactly, not within a tolerance, so the limits must round to the very same
        // float.
        EXPECT_EQ(CommonFunction::getRangeUpperLimit(c.value, c.mode), c.upper)
            << c.value << " " << c.mode;
        EXPECT_EQ(CommonFunction::getRangeLowerLimit(c.value, c.mode), c.lower)
            << c.value << " " << c.mode;
    }
}

} // namespace
