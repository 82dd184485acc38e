// Palette numbers written to and read from image files.

#include "palettetestsupport.h"

#include <gtest/gtest.h>

namespace {

// Serves both directions: value is the family index when writing and the stored number when
// reading back.
struct NumberCase
{
    const char *model;
    int value;
    int expected;
};

TEST(PaletteNumbers, FamilyIndexToStoredNumber)
{
    // What happens past the end of a list depends on the family: KAW864 keeps 20 as 20, while
    // KAY423 turns 8 into 0.
    const NumberCase cases[] = {
        // Family 15 and 16: the general palette of the same name.
        {"KAW864", 0, 0},  {"KAW864", 1, 2},  {"KAW864", 2, 9},   {"KAW864", 3, 4},
        {"KAW864", 4, 12}, {"KAW864", 5, 11}, {"KAW864", 6, 3},   {"KAW864", 7, 5},
        {"KAW864", 8, 14}, {"KAW864", 9, 1},  {"KAW864", 10, 22}, {"KAW864", 11, 20},
        {"KAW864", 12, 21}, {"KAW864", 13, 17}, {"KAW864", 14, 25}, {"KAW864", 20, 20},
        {"KAW864", -1, -1}, {"SV652", 8, 14},  {"SV652", 1, 2},   {"SV652", 15, 15},
        // Family 13: the family-13 list; no pair keeps the index.
        {"KA268V", 0, 0},  {"KA268V", 1, 1},  {"KA268V", 2, 2},   {"KA268V", 3, 4},
        {"KA268V", 4, 11}, {"KA268V", 5, 9},  {"KA268V", 7, 7},
        // Family 18: 0..7 unchanged, the rest 0.
        {"KAY423", 0, 0},  {"KAY423", 7, 7},  {"KAY423", 8, 0},   {"KAY423", 11, 0},
        // Family 19: 0..11 unchanged.
        {"KAU412", 0, 0},  {"KAU412", 11, 11}, {"KAU412", 12, 0},
        // Every other family stores the index.
        {"VX412", 9, 9},   {"VX412", 40, 40}, {"", 25, 25},       {"KAE627", 11, 11},
    };
    for (const NumberCase &c : cases)
        EXPECT_EQ(LoadPaletteData::mapPaletteIndex(QString::fromLatin1(c.model), c.value),
                  c.expected)
            << c.model << " " << c.value;
}

TEST(PaletteNumbers, StoredNumberToFamilyIndex)
{
    // Reading is stricter than writing for the listed families: a number without a pair becomes
    // index 0, so KA268V 7 gives 0 although writing 7 stores 7. Other models get the number back
    // unchanged.
    const NumberCase cases[] = {
        {"KAW864", 14, 8}, {"KAW864", 25, 14}, {"KAW864", 6, 0},  {"KAW864", 2, 1},
        {"KAW864", 0, 0},  {"SV652", 17, 13},  {"SV652", 24, 0},
        {"KA268V", 4, 3},  {"KA268V", 11, 4},  {"KA268V", 9, 5},  {"KA268V", 7, 0},
        {"KA268V", 3, 0},
        {"KAY423", 5, 5},  {"KAY423", 9, 0},   {"KAU412", 11, 11}, {"KAU412", 12, 0},
        {"VX412", 9, 9},   {"VX412", 40, 40},  {"nothing", 25, 25},
    };
    for (const NumberCase &c : cases)
        EXPECT_EQ(LoadPaletteData::unmapPaletteIndex(QString::fromLatin1(c.model), c.value),
                  c.expected)
            << c.model << " " << c.value;
}

TEST(PaletteNumbers, ByTypeMatchesByModel)
{
    // Each family number stands beside a model that belongs to it; the empty model stands for a
    // family that stores its index unchanged.
    const struct
    {
        int family;
        const char *model;
    } families[] = {{2, "VX412"}, {13, "KA268V"}, {15, "KAW864"}, {16, "SV652"},
                    {18, "KAY423"}, {19, "KAU412"}, {11, ""}};
    for (const auto &f : families) {
        // Runs from below zero to past the highest paired number, 25, so the fallbacks are
        // compared as well as the pairs.
        for (int number = -2; number < 30; ++number)
            EXPECT_EQ(LoadPaletteData::unmapPaletteIndexByType(f.family, number),
                      LoadPaletteData::unmapPaletteIndex(QString::fromLatin1(f.model), number))
                << f.family << " " << number;
    }
}

TEST(PaletteNumbers, EveryPairedIndexComesBack)
{
    const struct
    {
        const char *model;
        // How many indices, from 0 up, must survive the round trip. Beyond the pairs it can fail:
        // KAY423 index 8 is stored as 0 and comes back as 0. VX412 stores each index as it is, so
        // its 12 is just a sample.
        int pairs;
    } families[] = {{"KA268V", 6}, {"KAW864", 15}, {"SV652", 15}, {"KAY423", 8}, {"KAU412", 12},
                    {"VX412", 12}};
    for (const auto &f : families) {
        const QString model = QString::fromLatin1(f.model);
        for (int i = 0; i < f.pairs; ++i)
            EXPECT_EQ(LoadPaletteData::unmapPaletteIndex(
                          model, LoadPaletteData::mapPaletteIndex(model, i)),
                      i)
                << f.model << " " << i;
    }
}

TEST(PaletteNumbers, StoredNumberNamesTheSameGeneralPalette)
{
    // Families 13, 15 and 16 store the general palette of the same name.
    for (const char *model : {"KA268V", "KAW864", "SV652"}) {
        const QString m = QString::fromLatin1(model);
        const int family = LoadPaletteData::getModelPaletteType(m);
        // Only paired indices share a name with their stored number, so the loop must stop at the
        // end of each family's list.
        const int pairs = family == 13 ? 6 : 15;
        for (int i = 0; i < pairs; ++i) {
            const int stored = LoadPaletteData::mapPaletteIndex(m, i);
            // For example, KA268V index 4 is stored as 11, so entry 4 of family 13 and entry 11 of
            // the general family must have the same name.
            EXPECT_STREQ(LoadPaletteData::getPaletteName(family, i),
                         LoadPaletteData::getPaletteName(11, stored))
                << model << " " << i;
        }
    }
}

} // namespace
