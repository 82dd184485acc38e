// Exif and electric images: files of QFileAnalysis's writer and of small builders, the
// parameter-block layouts, long sections, GPS values, created images and the kept tail.
#include "QFileAnalysis.h"
#include "QivraImageAnalysis.h"
#include "file_helpers.h"
#include "image_exif.h"
#include "testdata/radiometricjpeg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// High byte first, as the "MM" header announces: 33432 is 0x8298 and goes in as 0x82, 0x98.
void putBe16(Bytes& b, uint16_t v)
{
    b.push_back(uint8_t(v >> 8));
    b.push_back(uint8_t(v));
}
void putBe32(Bytes& b, uint32_t v)
{
    putBe16(b, uint16_t(v >> 16));
    putBe16(b, uint16_t(v));
}

// A radiometric JPEG put together byte by byte: Exif segment with tag 33432, sections, body.
struct ExifFile
{
    std::string marker = "QZIR";
    std::vector<std::pair<uint8_t, Bytes>> sections; // marker byte, data (one segment each)
    Bytes body = {0xFF, 0xDB, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xD9};
    bool littleEndian = false;

    // Works from the inside out, because the Exif segment's length field needs the size of the
    // TIFF part. With the marker "QZIR" that part is 26 + 5 = 31 bytes, so the field holds 2 + 6 +
    // 31 = 39.
    Bytes bytes() const
    {
        Bytes tiff = littleEndian ? Bytes{'I', 'I', 0x2A, 0x00, 0x08, 0, 0, 0} : Bytes{'M', 'M', 0, 0x2A, 0, 0, 0, 8};
        putBe16(tiff, 1);
        putBe16(tiff, 33432);
        putBe16(tiff, 2);
        // The count includes the closing zero, so "QZIR" counts 5. That is more than the four
        // bytes of the entry's value field, which therefore holds an offset to the text.
        putBe32(tiff, uint32_t(marker.size() + 1));
        // Offset of the text from the TIFF start: 8 header bytes, 2 for the entry count, 12 for
        // the one entry and 4 for the next-directory offset make 26. A second entry would move the
        // text by 12.
        putBe32(tiff, 26);
        putBe32(tiff, 0);
        tiff.insert(tiff.end(), marker.begin(), marker.end());
        tiff.push_back(0);
        Bytes out = {0xFF, 0xD8, 0xFF, 0xE1};
        putBe16(out, uint16_t(2 + 6 + tiff.size()));
        const char exif[] = {'E', 'x', 'i', 'f', 0, 0};
        out.insert(out.end(), exif, exif + 6);
        out.insert(out.end(), tiff.begin(), tiff.end());
        for (const auto& s : sections) {
            out.push_back(0xFF);
            out.push_back(s.first);
            // The field counts itself, so one section can hold at most 65533 data bytes before the
            // 16-bit value wraps.
            putBe16(out, uint16_t(s.second.size() + 2));
            out.insert(out.end(), s.second.begin(), s.second.end());
        }
        out.insert(out.end(), body.begin(), body.end());
        return out;
    }
};

// Makes a zeroed parameter block for a 2 x 1 image with the model text at its start. The place of
// the size fields follows the block size: a 2024-byte block has them at 1500 and 1504, a 2132-byte
// block at 1584 and 1588. The block must be long enough to hold them.
Bytes paramSection(const std::string& model, size_t size)
{
    Bytes b(size, 0);
    std::memcpy(b.data(), model.data(), std::min<size_t>(12, model.size()));
    const int32_t width = 2, height = 1;
    std::memcpy(b.data() + (size == 2132 || size >= 2136 ? 1584 : 1500), &width, 4);
    std::memcpy(b.data() + (size == 2132 || size >= 2136 ? 1588 : 1504), &height, 4);
    return b;
}

// Goes through a real file because the library opens by path. The same name is overwritten on the
// next call, and a refused file gives handle 0.
ImageHandle openBytes(const ScratchDir& dir, const Bytes& bytes, const std::string& name = "exif.jpg")
{
    writeFile(dir.path(name), bytes);
    return OpenInfraredImage(dir.path(name).c_str());
}

// Length field of the first segment with a marker in the file's leading application run.
std::vector<uint16_t> lengthsOf(const Bytes& file, uint8_t marker)
{
    // Collects one entry per matching segment in file order, so a split section shows its pieces
    // and a missing one gives an empty list. The scan starts at 2, just past the SOI marker.
    std::vector<uint16_t> out;
    for (const Segment& s : segmentsFrom(file, 2)) {
        if (s.marker == marker)
            out.push_back(s.length);
    }
    return out;
}

// Checks both directions between the two libraries: a file of the other writer is opened here,
// then a file saved here is opened by the other reader.
TEST(ExifOpen, ReadsACameraFileOfTheFileAnalysisWriter)
{
    ScratchDir dir;
    RadiometricJpeg::Spec spec;
    spec.scene.width = 32;
    spec.scene.height = 24;
    spec.model = "384*288-D";
    spec.extras = true;
    spec.gps = true;
    spec.environment.distance = 25;
    ASSERT_EQ(RadiometricJpeg::write(dir.path("camera.jpg"), spec), "");
    const ImageHandle h = OpenInfraredImage(dir.path("camera.jpg").c_str());
    ASSERT_NE(h, 0u);
    ImageAttributeParam a{};
    ImageMeasureParam m{};
    ImageGPSParam gps{};
    GetImageAttributeParam(h, &a);
    GetImageMeasureParam(h, &m);
    GetImageGPSParam(h, &gps);
    EXPECT_EQ(a.width, 32);
    EXPECT_EQ(a.height, 24);
    EXPECT_STREQ(a.cameraModel, "384*288-D");
    EXPECT_EQ(m.emissivity, 95);
    EXPECT_EQ(m.distance, 25);
    EXPECT_EQ(m.humidity, 50);
    EXPECT_EQ(m.reflectedTemperature, 250);
    EXPECT_EQ(m.layoutWord, 1) << "the 2132-byte layout sets its layout word";
    EXPECT_NEAR(double(gps.latitude), 47.38, 0.01);
    EXPECT_NEAR(double(gps.longitude), 8.54, 0.01);
    int count = 0;
    const unsigned short* y16 = GetImageY16Data(h, &count);
    EXPECT_NE(y16, nullptr);
    EXPECT_EQ(count, 32 * 24);
    ImageAnalyser* list = GetImageAnalyserArray(h, &count);
    ASSERT_NE(list, nullptr);
    EXPECT_GE(count, 1);
    // The point arrays are separate buffers reached through the list, so they have to be freed
    // before the list itself.
    for (int i = 0; i < count; ++i)
        FreeImageAnalysisBuffer(list[i].points);
    FreeImageAnalysisBuffer(list);

    // Saved by this library, the file reads back through QFileAnalysis with the new value.
    m.distance = 37;
    SetImageMeasureParam(h, &m);
    const Bytes saved = saveToBytes(h, dir, readFile(dir.path("camera.jpg")));
    writeFile(dir.path("saved.jpg"), saved);
    // The calls that follow take no handle: they read the file opened here, until closeFile.
    ASSERT_EQ(openFile(dir.path("saved.jpg").c_str()), 2) << "2: a radiometric file";
    FileParamInfo info{};
    ASSERT_EQ(getFileParamInfo(&info), 1);
    EXPECT_EQ(info.width, 32);
    EXPECT_EQ(info.distance, 37);
    uint32_t values = 0;
    EXPECT_NE(getFileY16Info(&values), nullptr);
    EXPECT_EQ(values, 32u * 24u);
    closeFile();
    DestroyInfraredImage(h);
}

struct MarkerCase
{
    const char* name;
    ExifFile file;
    // The exact text expected on standard output. An empty one also marks the case as a file that
    // must open.
    const char* message;
};

TEST(ExifOpen, RefusesFilesThatAreNotRadiometric)
{
    ExifFile good;
    good.sections = {{0xE2, paramSection("HU132", 2024)}};
    ExifFile otherMarker = good;
    otherMarker.marker = "ABCD";
    ExifFile stars = good;
    stars.marker = "****";
    ExifFile onlyCurve = good;
    onlyCurve.sections = {{0xE3, Bytes(8, 1)}};
    const MarkerCase cases[] = {
        {"QZIR", good, ""},
        {"****", stars, ""},
        {"other marker text", otherMarker, "Read jpeg exif data failed!\n"},
        {"no parameter section", onlyCurve, "Is not a measure jpeg image!\n"},
    };
    ScratchDir dir;
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStdout();
        const ImageHandle h = openBytes(dir, c.file.bytes());
        const std::string out = testing::internal::GetCapturedStdout();
        // Ties both outcomes together: a handle is expected exactly when no message is.
        EXPECT_EQ(h != 0, *c.message == '\0');
        EXPECT_EQ(out, c.message);
        DestroyInfraredImage(h);
    }
}

struct LayoutCase
{
    const char* model;
    uint16_t lengthField; // section bytes + 2
};

// Saves one image per model, checks the length of its parameter segment and reads the values back.
// The expected field is the block size plus 2: 2132 gives 2134, 2022 gives 2024 and 2024 gives
// 2026.
TEST(ExifSave, CutsTheParameterBlockToTheModelLayout)
{
    const LayoutCase cases[] = {{"KAE412", 2134}, {"640*480-KAEP", 2134}, {"VX429", 2024}, {"HU132", 2026}};
    ScratchDir dir;
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.model);
        const ImageHandle h = CreateInfraredImage(1, c.model);
        ImageAttributeParam a{};
        GetImageAttributeParam(h, &a);
        std::memcpy(a.cameraModel, c.model, std::strlen(c.model));
        a.width = 2;
        a.height = 1;
        SetImageAttributeParam(h, &a);
        ImageMeasureParam m{};
        GetImageMeasureParam(h, &m);
        // Deliberately not 1, so that the 1 found after reopening a 2132-byte block must come from
        // the reader and not from this value.
        m.layoutWord = 7;
        m.emissivity = 93;
        SetImageMeasureParam(h, &m);
        const Bytes saved = saveToBytes(h, dir);
        EXPECT_EQ(lengthsOf(saved, 0xE2), std::vector<uint16_t>({c.lengthField}));
        const ImageHandle again = openBytes(dir, saved, "again.jpg");
        ASSERT_NE(again, 0u);
        GetImageMeasureParam(again, &m);
        GetImageAttributeParam(again, &a);
        EXPECT_EQ(m.emissivity, 93);
        EXPECT_EQ(a.width, 2);
        // "640*480-KAEP" fills 12 characters, so the comparison takes at most 12 bytes instead of
        // relying on a closing zero.
        EXPECT_EQ(std::string(a.cameraModel, strnlen(a.cameraModel, 12)), c.model);
        if (c.lengthField == 2134) {
            EXPECT_EQ(m.layoutWord, 1) << "reading the 2132-byte layout sets the layout word";
        }
        DestroyInfraredImage(again);
        DestroyInfraredImage(h);
    }
}

TEST(ExifSave, CreatedImagesCarryAnExifSegmentAndReopen)
{
    ScratchDir dir;
    const ImageHandle h = CreateInfraredImage(1, "HU132");
    ImageAttributeParam a{};
    GetImageAttributeParam(h, &a);
    std::strcpy(a.cameraModel, "HU132");
    SetImageAttributeParam(h, &a);
    const Bytes saved = saveToBytes(h, dir);
    ASSERT_GE(saved.size(), 4u);
    // The SOI marker is followed directly by the Exif segment, although the lead picture has none
    // of its own.
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 4), Bytes({0xFF, 0xD8, 0xFF, 0xE1}));
    const std::string text(saved.begin(), saved.end());
    EXPECT_NE(text.find("QZIR"), std::string::npos);
    EXPECT_EQ(lengthsOf(saved, 0xE3).size(), 0u) << "empty sections are not written";
    const ImageHandle again = openBytes(dir, saved, "again.jpg");
    EXPECT_NE(again, 0u);
    DestroyInfraredImage(again);
    DestroyInfraredImage(h);
}

TEST(ExifSave, SplitsLongSectionsIntoSegmentsAndJoinsThemBack)
{
    ScratchDir dir;
    const ImageHandle h = CreateInfraredImage(1, "HU132");
    Bytes audio(70000);
    // The pattern repeats after 256 bytes, and the first piece of 65532 bytes ends in the middle
    // of a repeat, so a piece put back at the wrong place would show.
    for (size_t i = 0; i < audio.size(); ++i)
        audio[i] = uint8_t(i * 7);
    ImageNoteParam note{};
    note.audioNote = {uint32_t(audio.size()), audio.data()};
    SetImageNoteParam(h, &note);
    const Bytes saved = saveToBytes(h, dir);
    // A full segment has the length 0xFFFE, which is 65532 data bytes plus 2. The remaining 70000
    // - 65532 = 4468 bytes give 4470.
    EXPECT_EQ(lengthsOf(saved, 0xE6), std::vector<uint16_t>({0xFFFE, 4470}));
    const ImageHandle again = openBytes(dir, saved, "again.jpg");
    ASSERT_NE(again, 0u);
    int length = 0;
    const unsigned char* read = GetImageAudioNote(again, &length);
    ASSERT_EQ(length, 70000);
    EXPECT_EQ(Bytes(read, read + length), audio);
    DestroyInfraredImage(again);
    DestroyInfraredImage(h);
}

TEST(ExifOpen, KeepsTheY16BufferSizeItHas)
{
    // A second Y16 section of another size is ignored; the first one sets the size.
    ExifFile f;
    // The first 0xE4 section holds two 16-bit values, matching the 2 x 1 size, and the last one
    // holds three. The 0xE3 section between them keeps the two from forming one run of segments.
    f.sections = {{0xE2, paramSection("HU132", 2024)}, {0xE4, Bytes{1, 0, 2, 0}}, {0xE3, Bytes{5, 0}},
                  {0xE4, Bytes{9, 0, 9, 0, 9, 0}}};
    ScratchDir dir;
    const ImageHandle h = openBytes(dir, f.bytes());
    ASSERT_NE(h, 0u);
    int count = 0;
    const unsigned short* y16 = GetImageY16Data(h, &count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(y16[1], 2);
    DestroyInfraredImage(h);
}

struct GpsCase
{
    const char* name;
    // Three pairs of numerator and denominator: degrees, minutes and seconds.
    uint32_t lat[6];
    const char* ref;
    double expected;
};

Bytes rationals(const uint32_t (&v)[6])
{
    Bytes b;
    for (uint32_t x : v)
        putBe32(b, x);
    return b;
}

TEST(ExifGps, RationalsInFloatingPoint)
{
    // In the first case 3600/100 is 36 seconds, so the result is -(30 + 0.25 + 0.01) = -30.26. The
    // second keeps the half second of 3650/100. In the third, 15/0 minutes count as 0, and a small
    // "s" means south just like "S".
    const GpsCase cases[] = {
        {"south", {30, 1, 15, 1, 3600, 100}, "S", -(30 + 15 / 60.0 + 36 / 3600.0)},
        {"fraction kept", {30, 1, 15, 1, 3650, 100}, "N", 30 + 15 / 60.0 + 36.5 / 3600.0},
        {"zero denominator", {30, 1, 15, 0, 36, 1}, "s", -(30 + 36 / 3600.0)},
    };
    for (const GpsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes lat = rationals(c.lat);
        const Bytes alt = {0, 0, 0, 5, 0, 0, 0, 0};
        const uint8_t below = 1;
        ImageGPSParam gps{};
        ia::gpsFromEntries({{1, reinterpret_cast<const uint8_t*>(c.ref), 2},
                            {2, lat.data(), lat.size()},
                            {5, &below, 1},
                            {6, alt.data(), alt.size()}},
                           gps);
        // The narrow tolerance matters: losing half a second would shift the latitude by about
        // 0.00014 degrees.
        EXPECT_NEAR(double(gps.latitude), c.expected, 1e-12);
        EXPECT_EQ(double(gps.altitude), 0.0) << "altitude 5/0 is 0";
    }
}

// An electric file: a radiometric JPEG, then an opaque tail and the float-block trailer.
Bytes electricFile(const Bytes& jpeg, const Bytes& opaque, int32_t offset)
{
    // The trailer is 20 bytes, a 4-byte offset of the tail's start and then the 16 bytes of tagA.
    Bytes b = jpeg;
    b.insert(b.end(), opaque.begin(), opaque.end());
    const uint8_t* o = reinterpret_cast<const uint8_t*>(&offset);
    b.insert(b.end(), o, o + 4);
    b.insert(b.end(), tagA().begin(), tagA().end());
    return b;
}

// The opaque tail must survive a save byte for byte while its stored offset follows the new length
// of the picture in front of it.
TEST(ElectricSave, MovesTheTailOffsetWithTheBody)
{
    ExifFile f;
    f.sections = {{0xE2, paramSection("HU132", 2024)}};
    const Bytes jpeg = f.bytes();
    Bytes opaque(50);
    for (size_t i = 0; i < opaque.size(); ++i)
        opaque[i] = uint8_t(200 - i);
    ScratchDir dir;
    const ImageHandle h = openBytes(dir, electricFile(jpeg, opaque, int32_t(jpeg.size())));
    ASSERT_NE(h, 0u);
    // The lead's body is 100 bytes longer than the file's own.
    ExifFile longer = f;
    // The new bytes go in behind the table segment's length field, which grows from 4 to 104 to
    // match. Without that the body would no longer be a well-formed segment.
    longer.body.insert(longer.body.begin() + 4, 100, 0x11);
    longer.body[3] += 100;
    const Bytes saved = saveToBytes(h, dir, longer.bytes());
    // Guards the subtraction on the next line, which would wrap around for a shorter file.
    ASSERT_GT(saved.size(), 20u + opaque.size());
    const size_t tailStart = saved.size() - opaque.size() - 20;
    // The parameter block is written back at its old size, so the longer body alone moves the
    // tail, by exactly 100 bytes.
    EXPECT_EQ(le32(saved, saved.size() - 20), jpeg.size() + 100);
    EXPECT_EQ(le32(saved, saved.size() - 20), tailStart);
    EXPECT_EQ(Bytes(saved.begin() + long(tailStart), saved.end() - 20), opaque);
    EXPECT_TRUE(std::equal(tagA().begin(), tagA().end(), saved.end() - 16));
    DestroyInfraredImage(h);

    // An offset past the file keeps no tail: the saved file is a plain radiometric JPEG.
    const ImageHandle noTail = openBytes(dir, electricFile(jpeg, opaque, 1 << 30), "bad.jpg");
    ASSERT_NE(noTail, 0u);
    const Bytes plain = saveToBytes(noTail, dir, jpeg);
    EXPECT_FALSE(std::equal(tagA().begin(), tagA().end(), plain.end() - 16));
    DestroyInfraredImage(noTail);
}

} // namespace
