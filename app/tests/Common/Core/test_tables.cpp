// Shared static tables.

#include "testsupport.h"

#include "Common/Core/globaltables.h"
#include "Common/Core/translator.h"

#include <gtest/gtest.h>

namespace {

// Samples shared static tables: sizes, single entries and keys that must be absent, compared with
// literals. A size together with a few entries notices additions and losses without repeating a
// whole table. Lens names go one step further, through the translator, so their test depends on a
// loaded language; the palette maps are also searched for duplicate targets.
TEST(StaticTables, ObjectColoursAndSizes)
{
    EXPECT_EQ(objectColorTable.size(), 8);
    EXPECT_EQ(objectColorTable.value(0), QColor(255, 120, 0));
    EXPECT_EQ(objectColorTable.value(5), QColor(114, 0, 255));
    EXPECT_EQ(objectColorTable.value(7), QColor(Qt::white));
    EXPECT_FALSE(objectColorTable.contains(8));

    EXPECT_EQ(objectFontSizeTable.size(), 7);
    EXPECT_EQ(objectFontSizeTable.value(3, 12), 12);
    EXPECT_EQ(objectFontSizeTable.value(6, 12), 24);
    EXPECT_EQ(objectFontSizeTable.value(7, 12), 12); // missing: the readers' default
}

TEST(StaticTables, LensNamesAreTranslatedIds)
{
    // The table holds text IDs, which getText() turns into words of the loaded catalogue; with
    // none loaded the IDs would come back. English stays loaded after this test.
    Translator::instance()->loadLanguage(QStringLiteral("english"));
    const struct
    {
        int lens;
        const char *english;
    } lenses[] = {{1, "Standard lens"}, {7, "Wide angle lens"}, {8, "X2 telelens"},
                  {9, "Telelens"},      {10, "Micro lens"},     {11, "High temp lens"}};
    // With six matching rows below, this leaves no room for a lens number not listed here.
    EXPECT_EQ(lensNameTable.size(), 6);
    for (const auto &l : lenses)
        EXPECT_EQ(Translator::getText(lensNameTable.value(l.lens)), QString::fromLatin1(l.english))
            << l.lens;
    // The numbers jump from 1 to 7, so they can't serve as a running index.
    for (int lens = 2; lens <= 6; ++lens)
        EXPECT_FALSE(lensNameTable.contains(lens)) << lens;
}

TEST(StaticTables, PaletteRenumbering)
{
    EXPECT_EQ(paletteRemapFamily13.size(), 6);
    EXPECT_EQ(paletteRemapFamily13.value(4), 11);
    EXPECT_EQ(paletteRemapFamily15.size(), 15);
    EXPECT_EQ(paletteRemapFamily15.value(10), 22);
    EXPECT_EQ(paletteRemapFamily15.value(14), 25);
    // Both directions must be unambiguous.
    for (const QMap<int, int> *table :
         {&paletteRemapFamily13, &paletteRemapFamily15, &paletteRemapFamily18, &paletteRemapFamily19}) {
        // values() comes in key order, so equal targets may lie apart; sorting brings them
        // together for adjacent_find, which returns end() when all are distinct.
        QList<int> values = table->values();
        std::sort(values.begin(), values.end());
        EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end());
    }
    EXPECT_EQ(paletteRemapFamily18.size(), 8);
    // An entry may map a number to itself, as 7 does here.
    EXPECT_EQ(paletteRemapFamily18.value(7), 7);
    EXPECT_EQ(paletteRemapFamily19.size(), 12);
    EXPECT_EQ(paletteRemapFamily19.value(11), 11);
}

TEST(StaticTables, ConstantsAndWidgetLists)
{
    // Ends with a slash, so a name can be appended directly; templateFolderName has none.
    EXPECT_EQ(albumTaskFolder, QStringLiteral("AlbumSourceImage/task/"));
    EXPECT_EQ(reportDocumentVersion, QStringLiteral("V1.2"));
    // The dot is part of the extension.
    EXPECT_EQ(reportDocumentExtension, QStringLiteral(".qzc"));
    EXPECT_EQ(pageTemplateExtension, QStringLiteral(".qzt"));
    EXPECT_EQ(templateFolderName, QStringLiteral("template"));

    EXPECT_EQ(rulerPointsModes01.size(), 4);
    EXPECT_EQ(rulerPointsMode2.at(1), QPoint(110, 400));
    EXPECT_EQ(rulerPointsModes34.last(), QPoint(14, 150));
    EXPECT_EQ(rulerPenColor, QColor(86, 254, 136));

    EXPECT_EQ(curveColors.size(), 15);
    EXPECT_EQ(curveColors.first(), QColor(255, 0, 0));
    EXPECT_EQ(curveColors.last(), QColor(255, 219, 92));
    EXPECT_EQ(zoomPercentSteps.size(), 11);
    EXPECT_EQ(zoomPercentSteps.at(5), 100);
    EXPECT_EQ(chartLightGrey, QColor(221, 221, 221));
    EXPECT_EQ(chartDarkGrey, QColor(83, 83, 83));
    EXPECT_EQ(frameWhite, QColor(Qt::white));
    EXPECT_EQ(frameBlack, QColor(Qt::black));
    EXPECT_EQ(trendSeriesColors.value(0), QColor(Qt::red));
    EXPECT_EQ(trendSeriesColors.value(1), QColor(Qt::blue));
    EXPECT_EQ(trendSeriesColors.value(2), QColor(Qt::yellow));
}

} // namespace
