// The kind of a file from its bytes, and the palettes of the BGRA conversion.
#include "QivraImageAnalysis.h"
#include "detection.h"
#include "file_helpers.h"
#include "palette_table.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// SOI and an APP1 Exif segment (big-endian TIFF head unless little) of length 18.
Bytes exifHead(bool little = false)
{
    Bytes b = {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x12, 'E', 'x', 'i', 'f', 0, 0};
    // Both heads hold the number 42 and the offset 8 and differ only in byte order. A
    // little-endian case that gives another kind can therefore fail for no other reason.
    const Bytes tiff = little ? Bytes{'I', 'I', 0x2A, 0, 8, 0, 0, 0} : Bytes{'M', 'M', 0, 0x2A, 0, 0, 0, 8};
    b.insert(b.end(), tiff.begin(), tiff.end());
    b.insert(b.end(), {0, 0}); // 2 + 6 + 8 + 2 bytes
    return b;
}

Bytes segment(uint8_t marker, size_t payload)
{
    // The length field is big-endian and counts its own two bytes but not the marker. A payload of
    // 14 gives 16, written as 0x00 0x10.
    Bytes b = {0xFF, marker, uint8_t((payload + 2) >> 8), uint8_t(payload + 2)};
    // The filler is not 0xFF, so a scan through the payload cannot take one of these bytes for the
    // start of a marker.
    b.insert(b.end(), payload, 0x55);
    return b;
}

Bytes join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Pairs a built file with the kind expected for it, where 0 means that no kind was recognised.
struct KindCase
{
    const char* name;
    Bytes bytes;
    int kind;
};

TEST(Detection, KindFromTagsAndExifHead)
{
    // A small table segment whose length of 4 covers itself and two data bytes, followed by the
    // end-of-image marker. It closes the JPEG without adding an APP section that could affect the
    // kind.
    const Bytes body = {0xFF, 0xDB, 0, 4, 0, 0, 0xFF, 0xD9};
    const Bytes jfif = join({{0xFF, 0xD8}, segment(0xE0, 14), body});
    // The second APP1 claims 0xFFF0, or 65520 bytes, in a file of a few dozen. The walk over the
    // segments has to stop at the end of the data instead of following that length.
    Bytes pastTheEnd = join({exifHead(), {0xFF, 0xE1, 0xFF, 0xF0}});
    Bytes app1PastTheEnd = exifHead();
    // This is the high byte of the first APP1 length, so 0x0012 becomes 0xFF12 and the damage sits
    // in the Exif segment itself rather than in a later one.
    app1PastTheEnd[4] = 0xFF;
    const KindCase cases[] = {
        {"tag A with Exif and APP2", join({exifHead(), segment(0xE2, 4), body, tagA()}), 4},
        {"tag A with Exif and only APP1", join({exifHead(), segment(0xE1, 4), body, tagA()}), 2},
        {"tag A after a plain JPEG", join({jfif, tagA()}), 2},
        {"tag B", join({jfif, tagB()}), 3},
        {"tag B after an Exif JPEG", join({exifHead(), segment(0xE2, 4), body, tagB()}), 3},
        {"Exif and APP2", join({exifHead(), segment(0xE2, 4), body}), 1},
        {"Exif without sections", join({exifHead(), body, body}), 0},
        {"little-endian Exif", join({exifHead(true), segment(0xE2, 4), body}), 0},
        {"JFIF", jfif, 0},
        {"empty", {}, 0},
        {"19 bytes", Bytes(19, 0xFF), 0},
        {"21 bytes ending in tag A", join({{0xFF, 0xD8, 0xFF, 0xE1, 0}, tagA()}), 0},
        {"segment length past the end", join({pastTheEnd, tagA()}), 2},
        {"APP1 length past the end", join({app1PastTheEnd, body}), 0},
    };
    // Read together, the rows show the order of decisions. Tag B gives 3 whatever the JPEG looks
    // like, tag A gives 4 with Exif and APP2 but otherwise 2, and an untagged file needs
    // big-endian Exif and APP2 to give 1.
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ia::kindOfContent(c.bytes.data(), c.bytes.size()), c.kind);
    }
}

TEST(Detection, EmptyAndMissingFilesGiveNoHandle)
{
    ScratchDir dir;
    writeFile(dir.path("empty.jpg"), {});
    // Both failures return 0, so only the printed text tells an empty file from a missing one.
    // Each open gets its own capture so that the two messages cannot run together.
    testing::internal::CaptureStdout();
    EXPECT_EQ(OpenInfraredImage(dir.path("empty.jpg").c_str()), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "File is empty!\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(OpenInfraredImage(dir.path("missing.jpg").c_str()), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Open file failed!\n");
    EXPECT_EQ(OpenInfraredImage(nullptr), 0u);
}

struct FamilyCase
{
    const char* model;
    int family;
};

TEST(Palettes, FamilyOfTheModel)
{
    // Near-identical names sit side by side on purpose. VX429B gives 0 but VX429 gives 5, and
    // NVX412 gives 7 although it contains VX412, so neither a loose prefix match nor a plain
    // substring search would pass.
    const FamilyCase cases[] = {
        {"VX412M", 6}, {"VX429B", 0},   {"VX429", 5},   {"NVX412", 7},    {"WN412", 1},   {"JO412", 0},
        {"DQE20", 5},  {"KA132", 3},    {"HU132", 4},   {"120*90-RZ", 4}, {"KAE818-Z", 2}, {"VX652AS", 2},
        {"", 1},       {"120*90-S", 0}, {"640*480-D", 2},
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(ia::PaletteTable::familyOf(c.model), c.family);
    }
}

TEST(Palettes, GrayRampOfFamilyZero)
{
    const unsigned char gray[4] = {0, 1, 254, 255};
    uint32_t out[4] = {};
    ASSERT_EQ(ConvertGrayToBGRAStatic(out, gray, 2, 2, "JO412", 0), 0);
    const Bytes expected = {0, 0, 0, 0xFF, 1, 1, 1, 0xFF, 0xFE, 0xFE, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    Bytes memory(16);
    // Comparing bytes instead of the uint32_t values checks the order in memory: three colour
    // bytes, then 0xFF for alpha. Gray 1 becomes 1, 1, 1, 0xFF.
    std::memcpy(memory.data(), out, 16);
    EXPECT_EQ(memory, expected);
}

TEST(Palettes, IndicesAFamilyLacksConvertNothing)
{
    const unsigned char gray[2] = {0, 255};
    struct Row
    {
        const char* model;
        int index;
        bool converts;
    };
    // The pairs sit on the edge of what a model offers: 25 converts and 26 does not for NVX1, and
    // the same holds for 11 and 12 with WN412.
    const Row rows[] = {{"VX412M", 0, true}, {"VX412M", 1, false}, {"NVX1", 25, true}, {"NVX1", 26, false},
                        {"WN412", -1, false}, {"WN412", 11, true}, {"WN412", 12, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.model << " " << r.index);
        // The fill value shows whether anything was written. The return value cannot, because an
        // index the family lacks still returns 0, whereas a zero width or a null pointer returns
        // -1.
        uint32_t out[2] = {0x12345678, 0x12345678};
        EXPECT_EQ(ConvertGrayToBGRAStatic(out, gray, 2, 1, r.model, r.index), 0);
        EXPECT_EQ(out[0] != 0x12345678, r.converts);
    }
    uint32_t out[2] = {};
    EXPECT_EQ(ConvertGrayToBGRAStatic(out, gray, 0, 1, "WN412", 0), -1);
    EXPECT_EQ(ConvertGrayToBGRAStatic(out, gray, 2, 1, nullptr, 0), -1);
    EXPECT_EQ(ConvertGrayToBGRAStatic(nullptr, gray, 2, 1, "WN412", 0), -1);
}

TEST(Palettes, BodyFamilyEnds)
{
    const unsigned char* p = ia::PaletteTable::instance().palette(6, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Bytes(p, p + 4), Bytes({0x83, 0, 0, 0xFF}));
    // A palette is 256 entries of four bytes, so entry 254 starts at byte 1016 and entry 255 at
    // 1020. The last entry is a light gray apart from the colour run, which ends one entry
    // earlier.
    EXPECT_EQ(Bytes(p + 254 * 4, p + 255 * 4), Bytes({0, 0, 0x83, 0xFF}));
    EXPECT_EQ(Bytes(p + 255 * 4, p + 1024), Bytes({0xE8, 0xE8, 0xE8, 0xFF}));
}

// Names a palette by family and index, together with the file it must equal. The file is given
// relative to PALETTE_DIR and without its .raw ending.
struct FileCase
{
    int family;
    int index;
    const char* file;
};

// The palettes are the program's palette files, byte for byte.
TEST(Palettes, EqualThePaletteFilesOfTheProgram)
{
    const FileCase cases[] = {
        {0, 5, "android_b/palette_b_5"},      {1, 8, "android_cd/palette8_android"},
        {2, 11, "android_ps/lib_common_palette11"}, {3, 1, "moudel_p/blackheat"},
        {4, 3, "moudel_t/palette_t_3"},        {5, 0, "net_measure_core/palette1_netCore"},
        {6, 0, "body_measure/palette_bm"},     {7, 14, "tj46/tint1"},
        {7, 25, "sv_series/palette14"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.file);
        const Bytes file = readFile(std::string(PALETTE_DIR) + "/" + c.file + ".raw");
        // The size is asserted before the comparison so that a wrong or truncated file is reported
        // as such and not as a palette mismatch. 1024 is 256 entries times four bytes.
        ASSERT_EQ(file.size(), 1024u);
        const unsigned char* p = ia::PaletteTable::instance().palette(c.family, c.index);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Bytes(p, p + 1024), file);
    }
}

TEST(Palettes, ImageConversionUsesTheImageModelAndSize)
{
    const ImageHandle h = CreateInfraredImage(2, "X");
    ImageAttributeParam a{};
    GetImageAttributeParam(h, &a);
    a.width = 1;
    a.height = 2;
    // The image was created with "X", so a conversion that used the creation string would pick
    // another palette. The model has to come from the attribute group, which is set afterwards.
    std::strcpy(a.cameraModel, "VX412M");
    SetImageAttributeParam(h, &a);
    const unsigned char gray[3] = {0, 255, 7};
    uint32_t out[3] = {1, 1, 1};
    EXPECT_EQ(ConvertGrayToBGRA(h, out, gray, 0), 0);
    // The palette bytes 0x83, 0, 0, 0xFF read as a little-endian uint32_t give 0xFF000083.
    EXPECT_EQ(out[0], 0xFF000083u);
    EXPECT_EQ(out[1], 0xFFE8E8E8u);
    EXPECT_EQ(out[2], 1u) << "width x height values only";
    DestroyInfraredImage(h);
}

} // namespace
