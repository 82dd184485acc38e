// Custom palettes: the JSON record, the stored list, ramps and colouring.

#include "palettetestsupport.h"

#include "Common/Core/configinfo.h"
#include "resourcemeter.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Arguments come as index, r, g, b, while a finished table holds b, g, r, a. So key(50, 10, 20,
// 30) reads back through entryOf as Entry{30, 20, 10, 255}.
sRGB key(int index, int r, int g, int b)
{
    sRGB k;
    k.index = uchar(index);
    k.r = uchar(r);
    k.g = uchar(g);
    k.b = uchar(b);
    return k;
}

// Takes the keys by value because interpolatePalette sorts the array it is given; the caller's
// vector keeps its order.
std::vector<uchar> ramp(std::vector<sRGB> keys)
{
    // The 0xAB fill makes a skipped entry visible: an entry expected to be zero passes only if the
    // call really wrote it.
    std::vector<uchar> table(1024, 0xAB);
    interpolatePalette(table.data(), keys.data(), int(keys.size()));
    return table;
}

// Mode 0 selects the key colours; the general palette number and the percentages play no part in
// these cases.
CustomPaletteInfo rampInfo(const QList<sRGB> &keys)
{
    CustomPaletteInfo info;
    info.palette_mode = 0;
    info.info_list = keys;
    return info;
}

// The text goes through the shared ConfigInfo object, so each call replaces the stored list, and
// the last text stays there for whatever runs next.
QList<CustomPaletteInfo> loadFromText(const QString &text)
{
    ConfigInfo::instance()->setPaletteJson(text);
    return LoadPaletteData::loadCustomPalettes();
}

TEST(CustomPaletteRamp, BlackToWhiteIsExact)
{
    // Each channel climbs 255 over 255 entries, exactly 1 per step, so no entry may be off by
    // rounding.
    const auto table = ramp({key(0, 0, 0, 0), key(255, 255, 255, 255)});
    for (int n = 0; n < 256; ++n)
        ASSERT_EQ(entryOf(table.data(), n), (Entry{n, n, n, 255})) << n;
}

TEST(CustomPaletteRamp, HalfStepRoundsUp)
{
    // Red falls by 25.5 per entry, so the odd entries land on a half; entry 5 is 127.5 and must
    // become 128, not 127.
    const auto table = ramp({key(0, 255, 0, 0), key(10, 0, 0, 0)});
    // trunc(5 x -25.5 + 255 + 0.5) = 128.
    EXPECT_EQ(entryOf(table.data(), 5), (Entry{0, 0, 128, 255}));
    EXPECT_EQ(entryOf(table.data(), 0), (Entry{0, 0, 255, 255}));
    EXPECT_EQ(entryOf(table.data(), 10), (Entry{0, 0, 0, 255}));
    // Beyond the last key the table is zero, alpha included.
    EXPECT_EQ(entryOf(table.data(), 11), (Entry{0, 0, 0, 0}));
}

// The ramp covers the first to the last key, both included. Outside it even alpha is 0, so alpha
// alone tells a covered entry from an uncovered one.
TEST(CustomPaletteRamp, OutsideTheKeysStaysZero)
{
    const auto table = ramp({key(50, 10, 20, 30), key(200, 40, 50, 60)});
    for (int n = 0; n < 256; ++n) {
        const Entry e = entryOf(table.data(), n);
        EXPECT_EQ(e.a, n < 50 || n > 200 ? 0 : 255) << n;
        if (n < 50 || n > 200) {
            EXPECT_EQ(e, (Entry{0, 0, 0, 0})) << n;
        }
    }
    EXPECT_EQ(entryOf(table.data(), 50), (Entry{30, 20, 10, 255}));
    EXPECT_EQ(entryOf(table.data(), 200), (Entry{60, 50, 40, 255}));
}

TEST(CustomPaletteRamp, KeysAreSortedInPlace)
{
    // Given out of order on purpose: a ramp built in this order would run from 200 down to 0.
    std::vector<sRGB> keys = {key(200, 0, 0, 255), key(0, 255, 0, 0), key(100, 0, 255, 0)};
    std::vector<uchar> table(1024);
    interpolatePalette(table.data(), keys.data(), 3);
    // The caller's own array is reordered, not a copy. Code that must keep its key order has to
    // pass a copy, as ramp does.
    EXPECT_EQ(keys[0].index, 0);
    EXPECT_EQ(keys[1].index, 100);
    EXPECT_EQ(keys[2].index, 200);
    EXPECT_EQ(table, ramp({key(0, 255, 0, 0), key(100, 0, 255, 0), key(200, 0, 0, 255)}));
    EXPECT_EQ(entryOf(table.data(), 0), (Entry{0, 0, 255, 255}));
    EXPECT_EQ(entryOf(table.data(), 100), (Entry{0, 255, 0, 255}));
    EXPECT_EQ(entryOf(table.data(), 200), (Entry{255, 0, 0, 255}));
    // Halfway from red to green both channels are at 127.5, and both round up to 128. Their sum is
    // therefore 256, not 255.
    EXPECT_EQ(entryOf(table.data(), 50), (Entry{0, 128, 128, 255}));
}

TEST(CustomPaletteRamp, SharedIndexTakesTheSecondColour)
{
    // Two keys at index 100 make a hard edge: red climbs up to it and green takes over from it.
    // The sort has to keep the given order of equal indices, or the colour at the edge would
    // change.
    const auto table = ramp({key(0, 0, 0, 0), key(100, 255, 0, 0), key(100, 0, 255, 0),
                             key(255, 255, 255, 255)});
    EXPECT_EQ(entryOf(table.data(), 100), (Entry{0, 255, 0, 255}));
    // 99 x 2.55 = 252.45; adding 0.5 and truncating gives 252, so the red ramp is still in force
    // one entry before the edge.
    EXPECT_EQ(entryOf(table.data(), 99).r, 252);
    // Green is 255 at both ends of the last stretch and stays there, while red and blue climb
    // towards white.
    EXPECT_EQ(entryOf(table.data(), 101).g, 255);
}

TEST(CustomPaletteRamp, SingleIndexKeysOnly)
{
    // Two keys at one index: that entry only.
    const auto table = ramp({key(7, 1, 2, 3), key(7, 4, 5, 6)});
    // The stretch between the two keys has no length, so there is no slope to compute. Entry 7
    // takes the second key's colour and the other 255 entries are cleared.
    for (int n = 0; n < 256; ++n) {
        const Entry expected = n == 7 ? Entry{3, 2, 1, 255} : Entry{0, 0, 0, 0};
        EXPECT_EQ(entryOf(table.data(), n), expected) << n;
    }
}

// A refused call leaves the table as it was, 0xAB included. It is not cleared, unlike the entries
// outside the keys of a valid ramp.
TEST(CustomPaletteRamp, FewerThanTwoKeysWritesNothing)
{
    std::vector<sRGB> one = {key(0, 1, 2, 3)};
    std::vector<uchar> table(1024, 0xAB);
    interpolatePalette(table.data(), one.data(), 1);
    // The count of 2 is acceptable here, so only the check for null keys can stop this call.
    interpolatePalette(table.data(), nullptr, 2);
    interpolatePalette(nullptr, one.data(), 1);
    EXPECT_EQ(table, std::vector<uchar>(1024, 0xAB));
}

TEST(CustomPaletteJson, RecordRoundTrip)
{
    CustomPaletteInfo info;
    info.palette_mode = 1;
    info.info_list = {key(0, 1, 2, 3), key(255, 250, 251, 252)};
    info.palette_index = 12;
    info.h_value = 40;
    info.s_value = 50;
    info.v_value = 60;
    const QJsonObject object = info.toJson();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical and says nothing
    // about the order in which toJson inserts them.
    EXPECT_EQ(object.keys(), (QStringList{"h_value", "info_list", "palette_index", "palette_mode",
                                          "s_value", "v_value"}));
    EXPECT_EQ(object.value("info_list").toArray().at(1).toObject().value("r").toInt(), 250);
    EXPECT_EQ(object.value("info_list").toArray().at(0).toObject().keys(),
              (QStringList{"b", "g", "index", "r"}));

    CustomPaletteInfo back;
    back.fromJson(object);
    EXPECT_EQ(back.palette_mode, 1);
    EXPECT_EQ(back.palette_index, 12);
    EXPECT_EQ(back.h_value, 40);
    EXPECT_EQ(back.s_value, 50);
    EXPECT_EQ(back.v_value, 60);
    ASSERT_EQ(back.info_list.size(), 2);
    // Compares raw memory, which fixes the layout of sRGB as well as the values: index, r, g, b in
    // four consecutive bytes.
    EXPECT_EQ(std::memcmp(&back.info_list[1], "\xff\xfa\xfb\xfc", 4), 0);
}

TEST(CustomPaletteJson, ReadingRules)
{
    const QJsonObject object = QJsonDocument::fromJson(R"({
        "palette_mode": "one", "palette_index": 300, "h_value": -5, "s_value": 2.0,
        "info_list": [{"index": 300, "r": -1, "g": 256, "b": "x"}, 7, {"index": 9}]
    })").object();
    CustomPaletteInfo info;
    // Set beforehand and missing from the object: the 0 expected below shows that a missing field
    // resets the old value instead of keeping it.
    info.v_value = 99;
    info.fromJson(object);
    // A string where a number belongs reads as 0, which is also the mode for key colours.
    EXPECT_EQ(info.palette_mode, 0);
    // The palette number and the percentages are kept as read, out of range or negative; only the
    // four key bytes are narrowed. Later lookups must cope with such numbers.
    EXPECT_EQ(info.palette_index, 300);
    EXPECT_EQ(info.h_value, -5);
    EXPECT_EQ(info.s_value, 2);
    EXPECT_EQ(info.v_value, 0);
    // The bare 7 is not an object but still produces a key, all zero, so the keys after it keep
    // their positions.
    ASSERT_EQ(info.info_list.size(), 3);
    // Low eight bits: 300 -> 44, -1 -> 255, 256 -> 0.
    EXPECT_EQ(std::memcmp(&info.info_list[0], "\x2c\xff\x00\x00", 4), 0);
    EXPECT_EQ(std::memcmp(&info.info_list[1], "\x00\x00\x00\x00", 4), 0);
    EXPECT_EQ(std::memcmp(&info.info_list[2], "\x09\x00\x00\x00", 4), 0);

    CustomPaletteInfo empty;
    empty.info_list = {key(1, 1, 1, 1)};
    // Reading replaces the key list rather than adding to it, so an object without info_list
    // empties it.
    empty.fromJson(QJsonObject());
    EXPECT_TRUE(empty.info_list.isEmpty());
}

TEST(CustomPaletteJson, StoredList)
{
    // Text that does not parse, or whose top level is not an array, gives an empty list. Inside an
    // array each element counts, even one that is not an object: "[1, {}]" gives 2.
    struct Case
    {
        const char *text;
        int count;
    } cases[] = {
        {"", 0},
        {"[]", 0},
        {R"({"palette_mode": 0})", 0},
        {"[{", 0},
        {"not json", 0},
        {R"([{"palette_mode": 1, "palette_index": 2}, {"palette_mode": 0}])", 2},
        {"[1, {}]", 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(loadFromText(QString::fromUtf8(c.text)).size(), c.count) << c.text;

    const QList<CustomPaletteInfo> list =
        loadFromText(R"([{"palette_mode": 1, "palette_index": 2, "h_value": 10},
                         {"palette_mode": 0, "info_list": [{"index": 4, "r": 5, "g": 6, "b": 7}]}])");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].palette_index, 2);
    EXPECT_EQ(list[0].h_value, 10);
    ASSERT_EQ(list[1].info_list.size(), 1);
    EXPECT_EQ(list[1].info_list[0].b, 7);
}

TEST(CustomPaletteJson, EditorTextRoundTripsAndIsNotCutToFive)
{
    // Seven records, two more than getCustomPaletteName has names for. The loader must return them
    // all and leave any limit to its callers.
    QJsonArray array;
    for (int i = 0; i < 7; ++i) {
        // The loop number is stored as red in the first key and blue in the second, so a lost,
        // swapped or repeated record shows up below.
        CustomPaletteInfo info = rampInfo({key(0, i, 0, 0), key(255, 0, 0, i)});
        array.append(info.toJson());
    }
    // The editor writes the indented form.
    const QList<CustomPaletteInfo> list =
        loadFromText(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)));
    ASSERT_EQ(list.size(), 7);
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(list[i].info_list.size(), 2);
        EXPECT_EQ(list[i].info_list[0].r, i);
        EXPECT_EQ(list[i].info_list[1].b, i);
    }
    // Clears the shared text so that the seven records do not reach later tests.
    ConfigInfo::instance()->setPaletteJson(QString());
}

TEST(CustomPaletteNames, OneToFive)
{
    EXPECT_STREQ(LoadPaletteData::getCustomPaletteName(0), "IMAGE_ANALYSE_CUSTOM_PALETTE_ONE");
    EXPECT_STREQ(LoadPaletteData::getCustomPaletteName(1), "IMAGE_ANALYSE_CUSTOM_PALETTE_TWO");
    EXPECT_STREQ(LoadPaletteData::getCustomPaletteName(2), "IMAGE_ANALYSE_CUSTOM_PALETTE_THREE");
    EXPECT_STREQ(LoadPaletteData::getCustomPaletteName(3), "IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR");
    EXPECT_STREQ(LoadPaletteData::getCustomPaletteName(4), "IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE");
    // Positions count from 0, so 4 is the last name. Outside 0..4 the result is a null pointer,
    // which callers must check before using it as text.
    EXPECT_EQ(LoadPaletteData::getCustomPaletteName(5), nullptr);
    EXPECT_EQ(LoadPaletteData::getCustomPaletteName(-1), nullptr);
}

TEST(CustomPaletteColours, RampColoursAndColouring)
{
    // White comes first, so a correct grey ramp appears only if the call sorts the keys, and it
    // must do that on its own copy.
    const CustomPaletteInfo info = rampInfo({key(255, 255, 255, 255), key(0, 0, 0, 0)});
    const QList<PaletteColor> colors = palettes()->getCustomPaletteColors(info);
    ASSERT_EQ(colors.size(), 256);
    for (int n = 0; n < 256; ++n) {
        const PaletteColor &c = colors.at(n);
        ASSERT_TRUE(c.red == n && c.green == n && c.blue == n && c.alpha == 255) << n;
    }
    // The caller's key list is not sorted by the call.
    EXPECT_EQ(info.info_list[0].index, 255);

    // Each source byte is an index into the 256 entries and becomes four output bytes, so 2 x 2
    // pixels need 16.
    const uchar src[4] = {0, 9, 200, 255};
    uchar dst[16];
    palettes()->mapWithCustomPalette(dst, src, 2, 2, info);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(entryOf(dst, i), (Entry{src[i], src[i], src[i], 255})) << i;
}

// A record without keys still counts as a palette: 256 entries, all zero. Colouring therefore
// overwrites the output with zeros, where an unknown general palette leaves it alone.
TEST(CustomPaletteColours, MissingKeysGiveAnAllZeroPalette)
{
    CustomPaletteInfo info;
    info.fromJson(QJsonDocument::fromJson(R"({"palette_mode": 0})").object());
    const QList<PaletteColor> colors = palettes()->getCustomPaletteColors(info);
    ASSERT_EQ(colors.size(), 256);
    for (const PaletteColor &c : colors)
        ASSERT_TRUE(c.red == 0 && c.green == 0 && c.blue == 0 && c.alpha == 0);
    const uchar src[2] = {0, 255};
    std::vector<uchar> dst(8, 0xAB);
    palettes()->mapWithCustomPalette(dst.data(), src, 2, 1, info);
    EXPECT_EQ(dst, std::vector<uchar>(8, 0));
}

TEST(CustomPaletteColours, AdjustedGeneralPalette)
{
    CustomPaletteInfo info;
    info.palette_mode = 1;
    info.palette_index = 2;
    info.h_value = info.s_value = info.v_value = 100;
    // Works on a copy because adjustHsv writes in place, and findPalette points into the table
    // shared by all these tests.
    std::vector<uchar> expected(palettes()->findPalette(11, 2), palettes()->findPalette(11, 2) + 1024);
    LoadPaletteData::adjustHsv(expected.data(), 100, 100, 100, 256, 1);

    const QList<PaletteColor> colors = palettes()->getCustomPaletteColors(info);
    ASSERT_EQ(colors.size(), 256);
    for (int n = 0; n < 256; ++n) {
        const PaletteColor &c = colors.at(n);
        ASSERT_EQ((Entry{c.blue, c.green, c.red, c.alpha}), entryOf(expected.data(), n)) << n;
    }
    // Iron red's telling rows at full percentages.
    EXPECT_EQ(entryOf(expected.data(), 128), (Entry{0, 75, 255, 255}));

    std::vector<uchar> src(256);
    // The source runs backwards, so pixel 0 holds 255 and must get the last entry. Copying the
    // palette straight to the output would fail.
    for (int n = 0; n < 256; ++n)
        src[n] = uchar(255 - n);
    std::vector<uchar> dst(1024);
    palettes()->mapWithCustomPalette(dst.data(), src.data(), 256, 1, info);
    for (int n = 0; n < 256; ++n)
        ASSERT_EQ(entryOf(dst.data(), n), entryOf(expected.data(), 255 - n)) << n;

    // Any mode but 0 is an adjusted general palette.
    info.palette_mode = 7;
    // Value 0 turns each entry black but leaves alpha at 255, which tells this result from the
    // all-zero palette of a record without keys.
    info.v_value = 0;
    for (const PaletteColor &c : palettes()->getCustomPaletteColors(info))
        ASSERT_TRUE(c.red == 0 && c.green == 0 && c.blue == 0 && c.alpha == 255);
}

TEST(CustomPaletteColours, UnknownGeneralPaletteGivesNothing)
{
    // Tries numbers below and above the general palettes. fromJson does not limit palette_index,
    // so the lookup itself has to refuse them.
    for (int index : {-1, 26, 1000}) {
        CustomPaletteInfo info;
        info.palette_mode = 1;
        info.palette_index = index;
        info.h_value = info.s_value = info.v_value = 100;
        // An empty list, not 256 zero entries, reports the failure; callers must check the size
        // before indexing.
        EXPECT_TRUE(palettes()->getCustomPaletteColors(info).isEmpty()) << index;
        const uchar src[2] = {0, 1};
        std::vector<uchar> dst(8, 0xAB);
        palettes()->mapWithCustomPalette(dst.data(), src, 2, 1, info);
        EXPECT_EQ(dst, std::vector<uchar>(8, 0xAB)) << index;
    }
}

TEST(CustomPaletteColours, RefusedColouringLeavesTheOutputAlone)
{
    const CustomPaletteInfo info = rampInfo({key(0, 0, 0, 0), key(255, 255, 255, 255)});
    const uchar src[2] = {0, 1};
    std::vector<uchar> dst(8, 0xAB);
    // Each call spoils one argument only: the output, the source, the width, then the height.
    palettes()->mapWithCustomPalette(nullptr, src, 2, 1, info);
    palettes()->mapWithCustomPalette(dst.data(), nullptr, 2, 1, info);
    palettes()->mapWithCustomPalette(dst.data(), src, 0, 1, info);
    palettes()->mapWithCustomPalette(dst.data(), src, 2, -1, info);
    EXPECT_EQ(dst, std::vector<uchar>(8, 0xAB));
}

// Palettes no editor writes: many thousands of key colours. Only the first 256 are kept (a
// palette has 256 entries), and the ramp sorts once in n log n: the exchange sort took half a
// minute per preview at 60,000 keys. Processor time is the bound, not the clock.
TEST(CustomPaletteHostile, ManyKeyColoursAreCappedAndQuick)
{
    struct Case
    {
        const char *name;
        int keys;
        bool reversed;
    };
    const Case cases[] = {{"60,000 keys", 60000, false}, {"60,000 keys, reversed", 60000, true},
                          {"256 keys", 256, true}, {"257 keys", 257, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Keys 0..255 grey (n, n, n) first, then keys of every index in a colour the ramp must
        // not show.
        QJsonArray keys;
        for (int i = 0; i < c.keys; ++i) {
            // Reversed, the first 256 keys run from 255 down to 0, so the sort has real work.
            // Later keys repeat the indices: i = 300 gives index 44 in pure red.
            const int n = i < 256 ? (c.reversed ? 255 - i : i) : i % 256;
            const int grey = i < 256 ? n : 0;
            keys.append(QJsonObject{{"index", n}, {"r", i < 256 ? grey : 255}, {"g", grey}, {"b", grey}});
        }
        const QString text = QString::fromUtf8(
            QJsonDocument(QJsonArray{QJsonObject{{"palette_mode", 0}, {"info_list", keys}}}).toJson());
        QList<CustomPaletteInfo> list;
        QList<PaletteColor> colours;
        // The measured part covers reading the JSON text as well as the ten previews, so slowness
        // in either one counts.
        const double seconds = resourcemeter::cpuSeconds([&] {
            list = loadFromText(text);
            ASSERT_EQ(list.size(), 1);
            for (int preview = 0; preview < 10; ++preview)
                colours = LoadPaletteData::getInstance()->getCustomPaletteColors(list.first());
        });
        // 256 keys are all kept and 257 lose one, which tests both sides of the limit.
        EXPECT_EQ(list.first().info_list.size(), std::min(c.keys, CustomPaletteInfo::kMaxKeyColours));
        ASSERT_EQ(colours.size(), 256);
        for (int n = 0; n < 256; ++n) {
            const PaletteColor &e = colours.at(n);
            // A red key that slipped past the cap would share its index with a grey one and spoil
            // that entry.
            ASSERT_TRUE(e.red == n && e.green == n && e.blue == n && e.alpha == 255) << n;
        }
        // Ten previews of 60,000 keys took about 100 s of processor time with the quadratic
        // sort; what is left is mostly reading the JSON, slow under the sanitizers.
        EXPECT_LT(seconds, 30.0);
    }
}

} // namespace
