// The compiled-in palette catalogue: sets, copies, lookups, names and colouring.

#include "palettetestsupport.h"

#include "Common/Core/translator.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

namespace {

// One palette set as the families reach it: a family that uses the set, the
// number of tables and which tables are copies of general palettes.
struct SetCase
{
    // Used in failure messages only; lookups go through family.
    int set;
    int family;
    // Indices 0 to tables - 1 must be found, and index tables itself must give null.
    int tables;
    QMap<int, int> copies; // index -> general palette
};

// Shared by sets 10 and 11. Index 1 is left out, so the copy test expects it to be a table of its
// own.
const QMap<int, int> svCopies = {{0, 0},  {2, 9},   {3, 4},   {4, 12},  {5, 11},
                                 {6, 3},  {7, 5},   {8, 16},  {9, 1},   {10, 22},
                                 {11, 20}, {12, 21}, {13, 17}, {14, 25}};

// The list is built on the first call, which comes from a running test, so svCopies is already
// constructed when two of the rows copy it.
const std::vector<SetCase> &setCases()
{
    // The first row reads: set 1, reached through family 3, has six tables; 0, 2, 3 and 4 repeat
    // general palettes 0, 9, 12 and 4, while 1 and 5 repeat none.
    static const std::vector<SetCase> cases = {
        {1, 3, 6, {{0, 0}, {2, 9}, {3, 12}, {4, 4}}},
        {2, 2, 12, {{0, 0}, {3, 4}, {4, 5}, {5, 9}, {6, 11}, {7, 12}, {10, 22}, {11, 20}}},
        {3, 4, 8, {{3, 13}, {6, 6}}},
        {4, 7, 1, {}},
        {5, 5, 6, {{0, 0}, {3, 4}, {4, 5}, {5, 9}}},
        {6, 6, 6, {{0, 0}}},
        {7, 10, 12, {{0, 0}, {2, 9}, {3, 12}, {4, 4}, {5, 11}, {7, 5}, {10, 22}}},
        {8, 12, 6, {{0, 2}}},
        {9, 14, 7, {}},
        {10, 15, 15, svCopies},
        {11, 16, 15, svCopies},
        {12, 17, 16, {{0, 5}, {1, 6}, {3, 8}, {4, 10}, {5, 9}, {6, 0}, {7, 1}, {8, 2},
                      {9, 3}, {10, 4}, {11, 11}, {12, 12}, {13, 13}, {14, 19}, {15, 22}}},
        {13, 18, 12, {{0, 0}, {1, 1}, {3, 9}, {4, 4}, {5, 11}, {6, 3}, {7, 14}}},
        {14, 19, 12, {{0, 0}, {1, 2}, {2, 9}, {3, 12}, {4, 4}, {5, 11}, {6, 3}, {7, 5},
                      {8, 16}, {9, 1}, {10, 22}, {11, 20}}},
    };
    return cases;
}

// Family 11 looks up the general palettes. The bytes are copied out so that == compares contents
// and not addresses; a palette that isn't found gives an empty array.
QByteArray general(int n)
{
    return tableBytes(palettes()->findPalette(11, n));
}

// Checks both ends of each set. The shared instance must already hold its tables with the palette
// mode off, because set 2 is expected to have twelve.
TEST(PaletteCatalogue, EverySetIsLoadedCompletely)
{
    for (int n = 0; n < 26; ++n)
        EXPECT_NE(palettes()->findPalette(11, n), nullptr) << "general " << n;
    EXPECT_EQ(palettes()->findPalette(11, 26), nullptr);
    for (const SetCase &c : setCases()) {
        for (int i = 0; i < c.tables; ++i)
            EXPECT_NE(palettes()->findPalette(c.family, i), nullptr) << "set " << c.set << " " << i;
        EXPECT_EQ(palettes()->findPalette(c.family, c.tables), nullptr) << "set " << c.set;
        EXPECT_EQ(palettes()->findPalette(c.family, -1), nullptr) << "set " << c.set;
    }
}

// Pins a few known colours, so tables stored in the wrong order or with swapped channels are
// noticed. Entries are written blue, green, red, alpha.
TEST(PaletteCatalogue, TellingRowsOfTheGeneralPalettes)
{
    const uchar *white = palettes()->findPalette(11, 0);
    const uchar *black = palettes()->findPalette(11, 1);
    const uchar *iron = palettes()->findPalette(11, 2);
    // Stops the test here if a table is missing, since entryOf reads through the pointer
    // unchecked.
    ASSERT_TRUE(white && black && iron);
    for (int n = 0; n < 256; ++n) {
        // The two ramps mirror each other: level 10 is grey 10 in the first and grey 245 in the
        // second.
        EXPECT_EQ(entryOf(white, n), (Entry{n, n, n, 255})) << n;
        EXPECT_EQ(entryOf(black, n), (Entry{255 - n, 255 - n, 255 - n, 255})) << n;
    }
    EXPECT_EQ(entryOf(iron, 0), (Entry{32, 0, 0, 255}));
    EXPECT_EQ(entryOf(iron, 128), (Entry{0, 75, 255, 255}));
    EXPECT_EQ(entryOf(iron, 255), (Entry{255, 255, 255, 255}));
}

TEST(PaletteCatalogue, EveryTableIsOpaque)
{
    // A failed ASSERT returns from the lambda only, so one bad table ends its own check and the
    // loops go on to the next.
    auto checkOpaque = [](const uchar *table, const char *what, int i) {
        ASSERT_NE(table, nullptr);
        for (int n = 0; n < 256; ++n)
            ASSERT_EQ(table[n * 4 + 3], 255) << what << " " << i << " entry " << n;
    };
    for (int n = 0; n < 26; ++n)
        checkOpaque(palettes()->findPalette(11, n), "general", n);
    // Set and index are folded into one number for the message: set 12, index 3 is reported as
    // 1203.
    for (const SetCase &c : setCases())
        for (int i = 0; i < c.tables; ++i)
            checkOpaque(palettes()->findPalette(c.family, i), "set", c.set * 100 + i);
}

// Checks the copies map in both directions: listed tables must equal their general palette, and
// unlisted ones must differ from all 26. A new copy in the data therefore needs an entry in
// setCases().
TEST(PaletteCatalogue, CopiesOfGeneralPalettesAreByteForByte)
{
    for (const SetCase &c : setCases()) {
        for (int i = 0; i < c.tables; ++i) {
            // A missing table would come back as an empty array and pass the "differs" branch, so
            // presence is left to EverySetIsLoadedCompletely.
            const QByteArray table = tableBytes(palettes()->findPalette(c.family, i));
            // contains() has to be asked first: value() returns 0 for an absent key, and 0 is a
            // valid general palette number.
            if (c.copies.contains(i)) {
                EXPECT_EQ(table, general(c.copies.value(i)))
                    << "set " << c.set << " index " << i << " copies " << c.copies.value(i);
            } else {
                // A table of its own repeats no general palette.
                for (int g = 0; g < 26; ++g)
                    EXPECT_NE(table, general(g)) << "set " << c.set << " index " << i << " = " << g;
            }
        }
    }
}

// Distinct general palettes make each entry in a copies map unambiguous: a table can match one of
// them at most. Starting b at a + 1 visits each pair once and never compares a palette with
// itself.
TEST(PaletteCatalogue, GeneralPalettesAreAllDifferent)
{
    for (int a = 0; a < 26; ++a)
        for (int b = a + 1; b < 26; ++b)
            EXPECT_NE(general(a), general(b)) << a << " and " << b;
}

// Pointers are compared here, not bytes: family 13 has no tables of its own and hands out the very
// ones of the general set.
TEST(PaletteCatalogue, FamilyThirteenUsesGeneralPalettes)
{
    // Position is the index within family 13, value the general palette it stands for; index 3,
    // for instance, leads to general palette 4.
    const int expected[6] = {0, 1, 2, 4, 11, 9};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(palettes()->findPalette(13, i), palettes()->findPalette(11, expected[i])) << i;
    // Outside 0 to 5 this family falls back to general palette 0, where the sets in setCases()
    // give null.
    for (int i : {6, 7, 100, -1, -100})
        EXPECT_EQ(palettes()->findPalette(13, i), palettes()->findPalette(11, 0)) << i;
    int w = 0, h = 0;
    // Colour bars follow the same mapping, so index 3 shares the bar of general palette 4.
    EXPECT_EQ(palettes()->getColorBar(13, 3, w, h), palettes()->getColorBar(11, 4, w, h));
}

// getPaletteCount() says how many palettes a family offers, but findPalette() is bounded by the
// size of the set behind it. Set 7 has twelve tables, so index 10 works for family 8 although its
// count is 8.
TEST(PaletteCatalogue, LookupGoesByTheSetNotTheFamilyCount)
{
    // Families 8 and 9 offer 8 and 10 palettes but reach all of set 7.
    EXPECT_EQ(palettes()->findPalette(8, 10), palettes()->findPalette(10, 10));
    EXPECT_EQ(palettes()->findPalette(9, 11), palettes()->findPalette(10, 11));
    // Two nulls would also compare equal above, so this makes sure that a table was really found.
    EXPECT_NE(palettes()->findPalette(8, 10), nullptr);
    // Codes 0 and 1 look up set 2.
    EXPECT_EQ(palettes()->findPalette(0, 5), palettes()->findPalette(2, 5));
    EXPECT_EQ(palettes()->findPalette(1, 11), palettes()->findPalette(2, 11));
    // Codes below 0 or from 20 up have no set. The bar is null, yet width and height are still
    // filled in, so callers must test the pointer and not the size.
    for (int family : {-1, 20, 25, 1000}) {
        EXPECT_EQ(palettes()->findPalette(family, 0), nullptr) << family;
        int w = 0, h = 0;
        EXPECT_EQ(palettes()->getColorBar(family, 0, w, h), nullptr) << family;
        EXPECT_EQ(w, 20);
        EXPECT_EQ(h, 256);
    }
}

// The bar is drawn top down while the table runs from cold to hot, so row r shows entry 255 - r
// across its full width.
TEST(PaletteCatalogue, ColourBarRowsRunFromHottestToColdest)
{
    int w = 0, h = 0;
    const uchar *bar = palettes()->getColorBar(11, 2, w, h);
    const uchar *table = palettes()->findPalette(11, 2);
    ASSERT_TRUE(bar && table);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 256);
    for (int r = 0; r < 256; ++r) {
        const Entry e = entryOf(table, 255 - r);
        for (int x = 0; x < 20; ++x) {
            // A row is 20 pixels of 3 bytes, 60 bytes without padding; row 10, x 2 starts at byte
            // 606.
            const uchar *px = bar + r * 60 + x * 3;
            // The bar has no alpha byte; 255 is filled in to match the opaque table entry.
            ASSERT_EQ((Entry{px[0], px[1], px[2], 255}), e) << "row " << r << " x " << x;
        }
    }
    // Iron red: white on top, dark blue at the bottom.
    EXPECT_EQ((Entry{bar[0], bar[1], bar[2], 255}), (Entry{255, 255, 255, 255}));
    EXPECT_EQ((Entry{bar[255 * 60], bar[255 * 60 + 1], bar[255 * 60 + 2], 255}),
              (Entry{32, 0, 0, 255}));
}

// Rebuilds each bar from its table and compares it with the stored one, so a bar filed under the
// wrong index or built from another table fails.
TEST(PaletteCatalogue, EveryStoredTableHasItsBar)
{
    std::vector<uchar> expected(LoadPaletteData::BarSize);
    for (const SetCase &c : setCases()) {
        for (int i = 0; i < c.tables; ++i) {
            int w = 0, h = 0;
            // The size is an output the call requires; it isn't checked here.
            const uchar *bar = palettes()->getColorBar(c.family, i, w, h);
            ASSERT_NE(bar, nullptr);
            LoadPaletteData::buildColorBar(expected.data(), palettes()->findPalette(c.family, i));
            EXPECT_EQ(std::memcmp(bar, expected.data(), expected.size()), 0) << c.set << " " << i;
        }
    }
}

struct ModelCase
{
    const char *model;
    int family;
};

// The rows come in near pairs that mark the borders of the matching. Case counts (JO gives 3, jo
// gives 11), a longer name can beat its prefix (VX412M gives 7, VX412 gives 2), and VX inside a
// name isn't enough (NVX412 gives 11). Names that match nothing get family 11.
TEST(PaletteCatalogue, FamilyOfCameraModel)
{
    const ModelCase cases[] = {
        {"", 11},          {"unknown", 11},    {"JO", 3},          {"JOX-1", 3},
        {"jo", 11},        {"DQE", 4},         {"DQE-12", 4},      {"VX429", 4},
        {"KA132", 5},      {"HU132", 6},       {"120*90-04Z", 6},  {"120*90-X", 11},
        {"VX412M", 7},     {"VX412", 2},       {"VX412MZ", 7},     {"KAE412", 8},
        {"384*288-DZ", 8}, {"KAE616", 9},      {"640*480-KAEZ", 9}, {"KAE627", 10},
        {"KAE818-Z", 10},  {"VX1056-D", 10},   {"VX1056", 2},      {"VX652AS", 10},
        {"NVX412", 11},    {"UBRO652M-V3", 11}, {"HU268V", 12},    {"ferrol", 12},
        {"Ferrol", 11},    {"ELQO-268", 12},   {"KA268V", 13},     {"KAI243-Z", 13},
        {"KA268", 11},     {"OWa396G", 14},    {"OWA396G", 11},    {"KAW864", 15},
        {"SV1296-Z", 15},  {"KAW663", 16},     {"SV652", 16},      {"MZ7+396", 16},
        {"MZ5", 16},       {"MZ9X", 16},       {"FTA412", 17},     {"WN412", 2},
        {"VX", 2},         {"KAY423", 18},     {"QN-YR767-Z", 18}, {"KAU412", 19},
        {"LU336B", 19},    {"SV1056", 15},
    };
    for (const ModelCase &c : cases)
        EXPECT_EQ(LoadPaletteData::getModelPaletteType(QString::fromLatin1(c.model)), c.family)
            << c.model;
}

TEST(PaletteCatalogue, PaletteCountByFamily)
{
    // Position is the family code. Codes 0 and 1 report the 26 general palettes, although
    // findPalette() takes them to set 2 with its twelve tables.
    const int counts[20] = {26, 26, 12, 6, 8, 6, 6, 1, 8, 10, 12, 26, 6, 6, 7, 15, 15, 16, 12, 12};
    for (int family = 0; family < 20; ++family)
        EXPECT_EQ(LoadPaletteData::getPaletteCount(family), counts[family]) << family;
    // Codes outside the table are counted as the general list, even though findPalette() has no
    // tables for them.
    for (int family : {-1, 20, 99})
        EXPECT_EQ(LoadPaletteData::getPaletteCount(family), 26) << family;
}

struct NameCase
{
    int family;
    int index;
    const char *name; // null: no name
};

// Names have their own bounds: an index past the family's list gives null, except in family 7,
// which answers with its single name for any index tried here, even -3.
TEST(PaletteCatalogue, PaletteNames)
{
    const NameCase cases[] = {
        {2, 0, "IMAGE_ANALYSE_WHITE_HOT"},   {2, 1, "IMAGE_ANALYSE_LAVA_TYPE"},
        {2, 11, "IMAGE_ANALYSE_SEPIA_TYPE"}, {2, 12, nullptr},
        {3, 5, "IMAGE_ANALYSE_RAINBOW_THREE"}, {3, 6, nullptr},
        {4, 0, "IMAGE_ANALYSE_BLACK_HOT"},   {4, 7, "IMAGE_ANALYSE_TINT_TYPE"},
        {5, 5, "IMAGE_ANALYSE_ARCTIC_TYPE"}, {6, 5, "IMAGE_ANALYSE_IRON_RED"},
        {7, 0, "IMAGE_ANALYSE_RAINBOW_TWO"}, {7, 5, "IMAGE_ANALYSE_RAINBOW_TWO"},
        {7, -3, "IMAGE_ANALYSE_RAINBOW_TWO"}, {8, 7, "IMAGE_ANALYSE_MEDICAL_CARE"},
        {8, 8, nullptr},                      {9, 8, "IMAGE_ANALYSE_TINT_TYPE"},
        {9, 9, "IMAGE_ANALYSE_BLACK_HOT"},   {9, 10, nullptr},
        {10, 10, "IMAGE_ANALYSE_BLUE_HOT"},  {10, 11, "IMAGE_ANALYSE_SEPIA_TYPE"},
        {11, 18, "IMAGE_ANALYSE_REVERSE_ICE_FIRE"}, {11, 25, "IMAGE_ANALYSE_AMBER_TYPE"},
        {11, 26, nullptr},                    {12, 0, "IMAGE_ANALYSE_IRON_RED"},
        {13, 4, "IMAGE_ANALYSE_RAINBOW_ONE"}, {13, 6, nullptr},
        {14, 0, "IMAGE_ANALYSE_RED_HOT"},    {14, 1, "IMAGE_ANALYSE_RAINBOW_CONTRAST"},
        {14, 2, "IMAGE_ANALYSE_RAINBOW_TYPE"}, {15, 14, "IMAGE_ANALYSE_AMBER_TYPE"},
        {16, 12, "IMAGE_ANALYSE_GREEN_HOT"}, {17, 4, "IMAGE_ANALYSE_BODY_DRT"},
        {17, 14, "IMAGE_ANALYSE_STEPS_TYPE"}, {18, 7, "IMAGE_ANALYSE_TINT_ONE"},
        {18, 8, "VIDEO_ANALYSE_FIRE_PROTECT_MODE"}, {18, 9, "VIDEO_ANALYSE_FIRE_SCENE_MODE"},
        {18, 10, "VIDEO_ANALYSE_SEARCH_RECUSE_MODE"},
        {18, 11, "VIDEO_ANALYSE_THERMAL_DETECTION_MODE"}, {19, 8, "IMAGE_ANALYSE_TINT_TYPE"},
        {19, 12, nullptr},
        // Codes without a row use the general list.
        {0, 2, "IMAGE_ANALYSE_IRON_RED"},    {1, 23, "IMAGE_ANALYSE_WINTER_TYPE"},
        {20, 24, "IMAGE_ANALYSE_HIGH_LIGHT"}, {-5, 0, "IMAGE_ANALYSE_WHITE_HOT"},
        {20, 26, nullptr},                    {11, -1, nullptr},
    };
    for (const NameCase &c : cases) {
        const char *name = LoadPaletteData::getPaletteName(c.family, c.index);
        // A null is checked as a pointer; names are compared by their text, as equal strings need
        // not share an address.
        if (!c.name) {
            EXPECT_EQ(name, nullptr) << c.family << " " << c.index;
        } else {
            EXPECT_STREQ(name, c.name) << c.family << " " << c.index;
        }
    }
}

// Ties three things together: the count, the list of names and the language file. A palette added
// to one of them but not to the others fails here.
TEST(PaletteCatalogue, EveryNameCountMatchesAndIsTranslated)
{
    // Must come before the getText() calls below, which are expected to return English texts. The
    // language is set on the shared translator.
    Translator::instance()->loadLanguage(QStringLiteral("english"));
    // Families 0 and 1 are skipped because their names come from the general list, which family 11
    // covers.
    for (int family = 2; family < 20; ++family) {
        const int count = LoadPaletteData::getPaletteCount(family);
        for (int i = 0; i < count; ++i) {
            const char *id = LoadPaletteData::getPaletteName(family, i);
            ASSERT_NE(id, nullptr) << family << " " << i;
            // A text that is still the same as its id counts as untranslated.
            EXPECT_NE(Translator::getText(id), QString::fromLatin1(id)) << id;
        }
        // Family 7 gives its name for index 1 as well, so it has no null just past the end.
        if (family != 7) {
            EXPECT_EQ(LoadPaletteData::getPaletteName(family, count), nullptr) << family;
        }
    }
    for (int n = 0; n < 5; ++n) {
        const char *id = LoadPaletteData::getCustomPaletteName(n);
        ASSERT_NE(id, nullptr);
        EXPECT_NE(Translator::getText(id), QString::fromLatin1(id)) << id;
    }
}

TEST(PaletteColouring, MapWithPaletteCopiesTableEntries)
{
    // Six levels for a 3 by 2 picture, taking in both ends and the middle of the range; at 4 bytes
    // a pixel the output needs 24 bytes.
    const uchar src[6] = {0, 1, 128, 200, 254, 255};
    uchar dst[24];
    palettes()->mapWithPalette(dst, src, 3, 2, 11, 2);
    const uchar *table = palettes()->findPalette(11, 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(entryOf(dst, i), entryOf(table, src[i])) << i;
    // As a little-endian word the pixel is 0xAARRGGBB.
    quint32 word;
    // Pixel 2 has level 128, whose iron entry is blue 0, green 75 (0x4B), red 255, alpha 255,
    // which gives 0xFFFF4B00. memcpy avoids reading a byte buffer through a wider pointer type.
    std::memcpy(&word, dst + 2 * 4, 4);
    EXPECT_EQ(word, 0xFFFF4B00u);
}

// Each call has one kind of bad argument and must return without writing. The buffer is compared
// once at the end, so a failure doesn't tell which call wrote.
TEST(PaletteColouring, RefusedCallsLeaveTheOutputAlone)
{
    const uchar src[4] = {10, 20, 30, 40};
    std::vector<uchar> dst(16, 0xAB);
    const std::vector<uchar> untouched = dst;
    palettes()->mapWithPalette(nullptr, src, 2, 2, 11, 0);
    palettes()->mapWithPalette(dst.data(), nullptr, 2, 2, 11, 0);
    palettes()->mapWithPalette(dst.data(), src, 0, 2, 11, 0);
    palettes()->mapWithPalette(dst.data(), src, 2, 0, 11, 0);
    // Two negative sizes multiply to a positive 4, so a check of the product alone would let this
    // call through.
    palettes()->mapWithPalette(dst.data(), src, -2, -2, 11, 0);
    // Here the picture is valid but the palette isn't: index 30 is past the 26 general palettes,
    // and family 21 has no set.
    palettes()->mapWithPalette(dst.data(), src, 2, 2, 11, 30);
    palettes()->mapWithPalette(dst.data(), src, 2, 2, 21, 0);
    LoadPaletteData::mapWithColorList(dst.data(), src, 0, 2, {PaletteColor{1, 2, 3, 4}});
    LoadPaletteData::mapWithColorList(dst.data(), nullptr, 2, 2, {PaletteColor{1, 2, 3, 4}});
    EXPECT_EQ(dst, untouched);
}

// Levels with no colour in the list become four zero bytes, alpha included, so those pixels are
// fully transparent.
TEST(PaletteColouring, ColourListOfTwoColoursLeavesTheRestZero)
{
    const QList<PaletteColor> colors = {PaletteColor{10, 20, 30, 255}, PaletteColor{40, 50, 60, 128}};
    const uchar src[4] = {0, 1, 2, 255};
    uchar dst[16];
    // Filled with a value other than zero, so the zeros expected below must have been written by
    // the call.
    std::memset(dst, 0xAB, sizeof dst);
    LoadPaletteData::mapWithColorList(dst, src, 4, 1, colors);
    // PaletteColor is given red first and the output is blue first, so 10, 20, 30 comes out as 30,
    // 20, 10.
    EXPECT_EQ(entryOf(dst, 0), (Entry{30, 20, 10, 255}));
    EXPECT_EQ(entryOf(dst, 1), (Entry{60, 50, 40, 128}));
    EXPECT_EQ(entryOf(dst, 2), (Entry{0, 0, 0, 0}));
    EXPECT_EQ(entryOf(dst, 3), (Entry{0, 0, 0, 0}));
}

TEST(PaletteColouring, ColourListBeyond256IsCut)
{
    QList<PaletteColor> colors;
    // Red holds the low byte of i and green the high one, so colours from 256 on have green 1. Had
    // colour 260 wrapped round to entry 4, its green would show it.
    for (int i = 0; i < 300; ++i)
        colors.append(PaletteColor{uchar(i), uchar(i >> 8), 7, 255});
    const auto table = LoadPaletteData::createPaletteTable(colors);
    for (int n = 0; n < 256; ++n)
        ASSERT_EQ(entryOf(table.get(), n), (Entry{7, 0, n, 255})) << n;
}

// Table to colour list and back must lose nothing, and a bar made from the list must equal the
// stored one. This catches a channel order that differs between the two directions.
TEST(PaletteColouring, ColourListRoundTripsThroughTheTable)
{
    const QList<PaletteColor> colors = palettes()->getPaletteColors(11, 9);
    ASSERT_EQ(colors.size(), 256);
    const uchar *table = palettes()->findPalette(11, 9);
    for (int n = 0; n < 256; ++n) {
        const PaletteColor &c = colors.at(n);
        EXPECT_EQ((Entry{c.blue, c.green, c.red, c.alpha}), entryOf(table, n)) << n;
    }
    // The rebuilt table lives until the end of the statement, and tableBytes copies it before
    // then.
    EXPECT_EQ(tableBytes(LoadPaletteData::createPaletteTable(colors).get()), tableBytes(table));

    int w = 0, h = 0;
    const auto bar = LoadPaletteData::createColorBar(w, h, colors);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 256);
    int sw = 0, sh = 0;
    EXPECT_EQ(std::memcmp(bar.get(), palettes()->getColorBar(11, 9, sw, sh),
                          LoadPaletteData::BarSize),
              0);

    // An unknown index or family gives an empty list, where findPalette() gives null.
    EXPECT_TRUE(palettes()->getPaletteColors(11, 26).isEmpty());
    EXPECT_TRUE(palettes()->getPaletteColors(22, 0).isEmpty());
}

// A list of one colour leaves entries 1 to 255 zero, and the bar shows them as black.
TEST(PaletteColouring, ShortColourListBarIsBlackBeyondIt)
{
    int w = 0, h = 0;
    const auto bar = LoadPaletteData::createColorBar(w, h, {PaletteColor{255, 0, 0, 255}});
    // Bottom row: entry 0 (red as blue, green, red); the row above: entry 1, zero.
    const uchar *bottom = bar.get() + 255 * 60;
    // The bar has no alpha, so 0 stands in its place on both sides of the comparison.
    EXPECT_EQ((Entry{bottom[0], bottom[1], bottom[2], 0}), (Entry{0, 0, 255, 0}));
    const uchar *above = bar.get() + 254 * 60;
    EXPECT_EQ((Entry{above[0], above[1], above[2], 0}), (Entry{0, 0, 0, 0}));
}

// Loading files into a separate instance.
class PaletteFiles : public ::testing::Test
{
protected:
    // Puts a file into the test's own temporary directory and returns its path. Writing the same
    // name again replaces the file. The QFile closes when the function returns, so the bytes are
    // on disk before the loader opens it.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray filled(char value, int size) { return QByteArray(size, value); }

    QTemporaryDir m_dir;
};

TEST_F(PaletteFiles, FirstTableUnderAnIndexIsKept)
{
    // A local instance keeps these made-up tables out of the shared catalogue. Set 0 is filled
    // here and read back through family 11.
    LoadPaletteData data;
    data.loadPaletteFile(0, 0, write("a.raw", filled(0x11, 1024)));
    data.loadPaletteFile(0, 0, write("b.raw", filled(0x22, 1024)));
    ASSERT_NE(data.findPalette(11, 0), nullptr);
    EXPECT_EQ(tableBytes(data.findPalette(11, 0)), filled(0x11, 1024));
    int w = 0, h = 0;
    // The first byte of the bar is the blue of entry 255; it shows that the bar, too, still
    // belongs to the first file.
    EXPECT_EQ(data.getColorBar(11, 0, w, h)[0], 0x11);
}

// The refused loads share one instance and pile up; none may claim index 0, or the good file at
// the end would be turned away as a second table.
TEST_F(PaletteFiles, UnreadableShortOrEmptyPathLeavesTheIndexEmpty)
{
    LoadPaletteData data;
    data.loadPaletteFile(0, 0, m_dir.filePath("missing.raw"));
    // One byte short of the 1024 that 256 entries of 4 bytes need.
    data.loadPaletteFile(0, 0, write("short.raw", filled(0x33, 1023)));
    data.loadPaletteFile(0, 0, QString());
    // Set numbers on either side of the valid 0 to 14, with a good file, so only the set can be
    // the reason for refusal.
    data.loadPaletteFile(-1, 0, write("ok.raw", filled(0x44, 1024)));
    data.loadPaletteFile(15, 0, write("ok.raw", filled(0x44, 1024)));
    EXPECT_EQ(data.findPalette(11, 0), nullptr);
    // A longer file gives its first 1024 bytes.
    data.loadPaletteFile(0, 0, write("long.raw", filled(0x55, 1024) + filled(0x66, 10)));
    EXPECT_EQ(tableBytes(data.findPalette(11, 0)), filled(0x55, 1024));
}

// The lookup compares the index with the number of stored tables, not with the highest index, so a
// set has to be filled from 0 without gaps to be fully reachable.
TEST_F(PaletteFiles, IndexBeyondTheStoredCountFindsNothing)
{
    // Indices 0 and 2 stored: the set holds two entries, so index 2 is out of reach
    // and index 1 was never stored.
    LoadPaletteData data;
    data.loadPaletteFile(0, 0, write("a.raw", filled(0x11, 1024)));
    data.loadPaletteFile(0, 2, write("b.raw", filled(0x22, 1024)));
    EXPECT_NE(data.findPalette(11, 0), nullptr);
    EXPECT_EQ(data.findPalette(11, 1), nullptr);
    EXPECT_EQ(data.findPalette(11, 2), nullptr);
}

TEST(PaletteMode, OnLoadsTheNineCustomAndroidTables)
{
    LoadPaletteData data;
    // Has to precede loadPalettes(), which picks the tables for set 2 by this mode.
    data.setPaletteMode(true);
    data.loadPalettes();
    for (int i = 0; i < 9; ++i) {
        const uchar *table = data.findPalette(2, i);
        ASSERT_NE(table, nullptr) << i;
        // The custom tables must be different data, neither the normal set 2 table at this index
        // nor any general palette.
        EXPECT_NE(tableBytes(table), tableBytes(palettes()->findPalette(2, i))) << i;
        for (int g = 0; g < 26; ++g)
            EXPECT_NE(tableBytes(table), tableBytes(palettes()->findPalette(11, g))) << i;
    }
    // Nine tables in this mode, against twelve in the normal set.
    EXPECT_EQ(data.findPalette(2, 9), nullptr);
    // Other sets are the same files.
    EXPECT_EQ(tableBytes(data.findPalette(15, 1)), tableBytes(palettes()->findPalette(15, 1)));
}

// The first load decides. Neither the mode change nor the second load replaces what is stored, so
// switching modes takes a new instance.
TEST(PaletteMode, SetAfterLoadingChangesNothing)
{
    LoadPaletteData data;
    data.loadPalettes();
    data.setPaletteMode(true);
    data.loadPalettes();
    // Index 11 exists only in the normal set of twelve, so finding it shows that the nine custom
    // tables didn't take over.
    EXPECT_NE(data.findPalette(2, 11), nullptr);
    EXPECT_EQ(tableBytes(data.findPalette(2, 1)), tableBytes(palettes()->findPalette(2, 1)));
}

} // namespace
