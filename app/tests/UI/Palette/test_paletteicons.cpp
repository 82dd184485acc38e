// The palette icons of the analysis pages: every file exists in both edition
// folders under its own name and shows its general palette, hottest at the top.

#include "UI/Palette/palettepictures.h"

#include "Common/Core/configinfo.h"
#include "Common/Palette/loadpalettedata.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Each entry takes four bytes, so entry 255 starts at byte 1020, with red at 1022 and blue at
// 1020. The alpha byte is dropped, as qRgb() gives an opaque colour, which is what pixel() returns
// for an opaque icon.
QRgb tableColour(const uchar *table, int entry)
{
    const uchar *p = table + entry * 4; // blue, green, red, alpha
    return qRgb(p[2], p[1], p[0]);
}

TEST(PaletteIcons, EachIconShowsItsGeneralPaletteInBothEditions)
{
    initPaletteWidgets();
    for (int edition : {1, ConfigInfo::SardelEdition}) {
        for (int n = 0; n < PaletteIconCount; ++n) {
            SCOPED_TRACE(testing::Message() << "edition " << edition << " icon " << n);
            const QImage icon(paletteIconPath(n, edition));
            ASSERT_EQ(icon.size(), QSize(24, 24));
            const uchar *table =
                LoadPaletteData::getInstance()->findPalette(LoadPaletteData::GeneralFamily, n);
            // The table is read right below, so a missing palette has to end the test here and not
            // be read through a null pointer.
            ASSERT_NE(table, nullptr);
            // Rows 0 and 23 belong to the frame, so the colours start at row 1 with entry 255 and
            // end at row 22 with entry 0.
            EXPECT_EQ(icon.pixel(12, 1), tableColour(table, 255));
            EXPECT_EQ(icon.pixel(12, 22), tableColour(table, 0));
            EXPECT_EQ(icon.pixel(0, 12), icon.pixel(23, 12)); // the frame
        }
    }
}

TEST(PaletteIcons, NamesAndFolders)
{
    struct Case { int number; int edition; const char *path; };
    // The blank before the underscore in numbers 7 and 8 is part of the file name. Numbers outside
    // 0 to 25 give the folder alone, because their name is empty.
    const Case cases[] = {
        {0, 1, ":/image/analyse/tool_palette_00_WhiteHot.png"},
        {7, 1, ":/image/analyse/tool_palette_07 _Medical1.png"},
        {8, ConfigInfo::SardelEdition, ":/image_sardel/analyse/tool_palette_08 _Medical2.png"},
        {25, 1, ":/image/analyse/tool_palette_25_Amber.png"},
        {26, 1, ":/image/analyse/"},
        {-1, ConfigInfo::SardelEdition, ":/image_sardel/analyse/"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(paletteIconPath(c.number, c.edition), QLatin1String(c.path)) << c.number;
    EXPECT_TRUE(paletteIconName(26).isEmpty());
}

} // namespace
