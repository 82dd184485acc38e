// Opening radiometric JPEGs: result codes, section groups, malformed input.
#include "fixture.h"

#include <filesystem>

using namespace testjpeg;

namespace {

// One row of the result table: the bytes are written under `fileName`, because the name alone can
// decide the result, and `expected` is what openFile must return for them.
struct OpenCase {
    const char* name;
    std::string fileName;
    Bytes bytes;
    int expected;
};

// Returns a copy with one byte replaced, so one good file can serve several rows. `pos` must lie
// inside the file, as the index is not checked.
Bytes withHead(const Bytes& file, size_t pos, uint8_t value)
{
    Bytes b = file;
    b[pos] = value;
    return b;
}

// Builds the table so that most rows spoil one thing in a file that would otherwise open. A row
// that breaks two rules also shows which check comes first.
std::vector<OpenCase> openCases()
{
    const Bytes radiometric = simpleRadiometric();
    // Carries the marker tag like a good file and differs in byte order. Its row expects -4 rather
    // than -5, so the byte order is refused before the marker is looked at.
    ExifSpec ii;
    ii.ifd0 = {asciiTag(33432, "****")};
    ii.littleEndian = true;
    ExifSpec noMarker;
    noMarker.ifd0 = {asciiTag(271, "Fervista")};
    ExifSpec markerInGps;
    // The marker sits in the GPS directory alone. The row expects -5, as only a marker in the
    // first directory counts.
    markerInGps.ifd0 = {asciiTag(271, "Fervista")};
    markerInGps.gps = {asciiTag(33432, "****")};
    ExifSpec markerOutside;
    // Five characters and the closing NUL make 6 bytes, more than the 4 that fit inside a
    // directory entry. The data is therefore reached through the offset, which the next line sends
    // past the end of the block.
    Tag outside = asciiTag(33432, "*****");
    outside.forcedOffset = 5000;
    markerOutside.ifd0 = {outside};
    ExifSpec longExif;
    longExif.ifd0 = {asciiTag(33432, "****")};
    // The segment announces 60000 bytes, far more than the file has. The row still expects 1, so
    // reading is limited to the bytes present instead of failing.
    longExif.lengthOverride = 60000;
    ExifSpec markerNoNul;
    // Built by hand to have a count of 4 with no closing NUL, unlike the tags from asciiTag. The
    // four characters alone must be enough to recognise the marker.
    markerNoNul.ifd0 = {Tag{33432, 2, 4, Bytes{'Q', 'Z', 'I', 'R'}}};
    ExifSpec shortMarker;
    shortMarker.ifd0 = {asciiTag(33432, "***")};

    // Start of image, then an APP0 segment, then a valid Exif segment. Exif has to be the first
    // segment after the start of image, so this gives -4 although nothing is damaged.
    Bytes app0First{0xFF, 0xD8};
    append(app0First, segment(0xE0, Bytes{'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0}));
    append(app0First, markedExif());
    append(app0First, jpegTail());

    // The directory count lies at byte 20: 2 for the start of image, 4 for marker and length, 6
    // for the Exif signature and 8 for the TIFF header. Set to 65535 it promises more entries than
    // the block holds, yet the entries that are there must still be found.
    Bytes hugeIfdCount = jpegFile(markedExif(), {});
    hugeIfdCount[20] = 0xFF;
    hugeIfdCount[21] = 0xFF;

    // Positive results mean an open file: 2 with a parameter section, 1 without. 0 refuses the
    // name, -2 is an empty file, -3 a wrong start of image, -4 an unusable Exif head and -5 a
    // missing marker. In the row that changes byte 19, the last byte of the first directory's
    // offset turns from 8 to 9, which is enough for -4.
    return {
        {"radiometric", "a.jpg", radiometric, 2},
        {"upper-case extension", "A.JPG", radiometric, 2},
        {"QZIR marker", "a.jpg", jpegFile(markedExif("QZIR"), sectionSegments(0xE2, paramSection("XYZ", 2024))), 2},
        {"marker text without NUL", "a.jpg", jpegFile(exifSegment(markerNoNul), {}), 1},
        {"no sections", "a.jpg", jpegFile(markedExif(), {}), 1},
        {"custom data only", "a.jpg", jpegFile(markedExif(), segment(0xE9, Bytes{1, 2, 3})), 1},
        {"Exif longer than the file", "a.jpg", jpegFile(exifSegment(longExif), {}, {}), 1},
        {"jpeg extension", "a.jpeg", radiometric, 0},
        {"no extension", "noext", radiometric, 0},
        {"empty", "a.jpg", {}, -2},
        {"no start of image", "a.jpg", withHead(radiometric, 1, 0xD9), -3},
        {"one byte", "a.jpg", {0xFF}, -3},
        {"APP0 before Exif", "a.jpg", app0First, -4},
        {"little-endian Exif", "a.jpg", jpegFile(exifSegment(ii), {}), -4},
        {"no Exif", "a.jpg", Bytes{0xFF, 0xD8, 0xFF, 0xD9}, -4},
        {"Exif head cut short", "a.jpg", Bytes(radiometric.begin(), radiometric.begin() + 15), -4},
        {"Exif head differs", "a.jpg", withHead(radiometric, 19, 0x09), -4},
        {"no marker tag", "a.jpg", jpegFile(exifSegment(noMarker), {}), -5},
        {"marker of three stars", "a.jpg", jpegFile(exifSegment(shortMarker), {}), -5},
        {"marker only in the GPS directory", "a.jpg", jpegFile(exifSegment(markerInGps), {}), -5},
        {"marker data outside the block", "a.jpg", jpegFile(exifSegment(markerOutside), {}), -5},
        {"IFD count beyond the block", "a.jpg", hugeIfdCount, 1},
    };
}

class OpenTable : public FileTest, public ::testing::WithParamInterface<size_t> {};

} // namespace

// Opens every row and then closes it. The close result doubles as a check that a failed open
// leaves no file behind.
TEST_F(FileTest, OpenResultTable)
{
    for (const OpenCase& c : openCases()) {
        SCOPED_TRACE(c.name);
        // Each row gets its own directory, so a file of an earlier row with the same name, or one
        // differing only in case, can't be picked up.
        TempDir dir;
        const std::string path = dir.path(c.fileName);
        writeFile(path, c.bytes);
        EXPECT_EQ(openFile(path.c_str()), c.expected);
        // Closing gives 1 only after a successful open. It is also needed for the next row, since
        // a second open is refused while a file is open.
        EXPECT_EQ(closeFile(), c.expected > 0 ? 1 : 0);
    }
}

// A path with an accepted name that can't be read gives -1, while a null path gives 0, the same as
// a refused extension.
TEST_F(FileTest, UnreadablePathsGiveMinusOne)
{
    EXPECT_EQ(openFile(tmp.path("missing.jpg").c_str()), -1);
    // The directory has a .jpg name so that it passes the extension check and fails at reading.
    std::filesystem::create_directory(tmp.path("folder.jpg"));
    EXPECT_EQ(openFile(tmp.path("folder.jpg").c_str()), -1);
    EXPECT_EQ(openFile(nullptr), 0);

    // A file beyond the size read whole (sparse: nothing is really written).
    const std::string huge = write("huge.jpg", simpleRadiometric());
    // One byte more than 256 MiB. The content at the start is still a valid radiometric file, so
    // only the size can cause the refusal.
    std::filesystem::resize_file(huge, (256ull << 20) + 1);
    EXPECT_EQ(openFile(huge.c_str()), -1);
    SaveExifInfo exif{};
    // Saving Exif values has to read the file as well and meets the same size limit.
    EXPECT_EQ(saveFileWithExifInfo(huge.c_str(), &exif), -1);
}

// Only one file can be open at a time. The refused open must not disturb the data of the first
// one.
TEST_F(FileTest, SecondOpenIsRefusedAndFirstStaysUsable)
{
    const std::string a = write("a.jpg", simpleRadiometric());
    const std::string b = write("b.jpg", jpegFile(markedExif(), {}));
    ASSERT_EQ(openFile(a.c_str()), 2);
    // This file would open with 1 on its own, so the 0 comes from the file already open.
    EXPECT_EQ(openFile(b.c_str()), 0);
    uint32_t count = 0;
    const uint16_t* y16 = getFileY16Info(&count);
    ASSERT_NE(y16, nullptr);
    EXPECT_EQ(count, 6u);
    // The six pixels ending in 6 belong to the first file; the second has no frame at all.
    EXPECT_EQ(y16[5], 6);
    EXPECT_EQ(closeFile(), 1);
    EXPECT_EQ(closeFile(), 0);
}

// Without an open file the getters return null or 0, the setters -1 and the closing and saving
// calls 0. Callers tell these apart by value, so the three groups must keep their codes.
TEST_F(FileTest, NoFileOpen)
{
    // A start value that no getter would produce. It must still be there after all seven calls,
    // which shows that the count is not written when no file is open.
    uint32_t count = 77;
    EXPECT_EQ(getFileY16Info(&count), nullptr);
    EXPECT_EQ(getFileCurveInfo(&count), nullptr);
    EXPECT_EQ(getFileAudioInfo(&count), nullptr);
    EXPECT_EQ(getFileVLMarksInfo(&count), nullptr);
    EXPECT_EQ(getFileAnalysersInfo(&count), nullptr);
    EXPECT_EQ(getFileDoodlesInfo(&count), nullptr);
    EXPECT_EQ(getFileCustomInfo(&count), nullptr);
    EXPECT_EQ(count, 77u);
    FileParamInfo param{};
    FileExifInfo exif{};
    // Large enough for the image part, the bigger of the two parts, so one buffer serves both
    // getters.
    uint8_t part[1584];
    EXPECT_EQ(getFileParamInfo(&param), 0);
    EXPECT_EQ(getFileExifInfo(&exif), 0);
    EXPECT_EQ(getFileImageParamInfo(part), 0);
    EXPECT_EQ(getFileMeasureParamInfo(part), 0);
    const uint16_t v[1] = {1};
    EXPECT_EQ(setFileY16Info(v, 1), -1);
    EXPECT_EQ(setFileCurveInfo(v, 1), -1);
    EXPECT_EQ(setFileAudioInfo(part, 1), -1);
    EXPECT_EQ(setFileCustomInfo(part, 1), -1);
    // A null list with a count of 0 still gives -1, so the missing file is reported even when
    // there is nothing to store.
    EXPECT_EQ(setFileVLMarksInfo(nullptr, 0), -1);
    EXPECT_EQ(setFileAnalysersInfo(nullptr, 0), -1);
    EXPECT_EQ(setFileDoodlesInfo(nullptr, 0), -1);
    EXPECT_EQ(setFileParamInfo(&param), -1);
    EXPECT_EQ(createFileParamInfo(part, part), -1);
    EXPECT_EQ(closeFileAndSaveMeasureParams(), 0);
    EXPECT_EQ(closeFileAndSaveMeasureParamsWithExifInfo(nullptr), 0);
    EXPECT_EQ(closeFileAndSaveExifInfo(nullptr), 0);
    EXPECT_EQ(saveToAnotherFile(tmp.path("x.jpg").c_str()), 0);
}

// With no parameter section the file opens as 1. The frame and the analysers are in the file but
// are not handed out; the custom data is.
TEST_F(FileTest, NormalImageOffersOnlyCustomData)
{
    Bytes app;
    append(app, segment(0xE4, u16Section({1, 2, 3})));
    append(app, segment(0xE7, analysersSection({{"P1", 1, {{1, 2}}}})));
    append(app, segment(0xE9, Bytes{9, 8, 7}));
    const std::string path = write("n.jpg", jpegFile(markedExif(), app));
    ASSERT_EQ(openFile(path.c_str()), 1);
    uint32_t count = 55;
    EXPECT_EQ(getFileY16Info(&count), nullptr);
    EXPECT_EQ(getFileAnalysersInfo(&count), nullptr);
    // For a plain image the radiometric getters leave the count alone, just as they do without a
    // file.
    EXPECT_EQ(count, 55u);
    const uint8_t* custom = getFileCustomInfo(&count);
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(Bytes(custom, custom + count), (Bytes{9, 8, 7}));
    FileParamInfo param{};
    uint8_t measure[652];
    EXPECT_EQ(getFileParamInfo(&param), 0);
    EXPECT_EQ(getFileMeasureParamInfo(measure), 0);
}

// Shows two kinds of null in one file. The frame is not offered, so the count stays 55; custom
// data is offered but empty, so the count becomes 0.
TEST_F(FileTest, NormalImageWithoutSectionsHasEmptyCustomData)
{
    const std::string path = write("n.jpg", jpegFile(markedExif(), {}));
    ASSERT_EQ(openFile(path.c_str()), 1);
    uint32_t count = 55;
    EXPECT_EQ(getFileY16Info(&count), nullptr);
    EXPECT_EQ(count, 55u);
    EXPECT_EQ(getFileCustomInfo(&count), nullptr);
    EXPECT_EQ(count, 0u);
}

// A segment holds at most 65533 data bytes because its 16-bit length includes itself. The frame's
// 655360 bytes don't fit in ten (655330), so an eleventh is needed and the reader has to join
// them.
TEST_F(FileTest, SectionSpreadOverElevenSegmentsIsJoined)
{
    std::vector<uint16_t> values(327680);
    // The step of 31 is odd, so the 16-bit values repeat only after 65536 pixels. A segment lost
    // or joined in the wrong order therefore shows up in the comparison.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = uint16_t(i * 31 + 7);
    Bytes app = sectionSegments(0xE2, paramSection("XYZ", 2024));
    const Bytes y16 = sectionSegments(0xE4, u16Section(values));
    append(app, y16);
    // 655360 data bytes plus 4 bytes of marker and length for each of 11 segments. This makes sure
    // the test really covers the split.
    ASSERT_EQ(y16.size(), 10u * 65536 + 44);
    const std::string path = write("big.jpg", jpegFile(markedExif(), app));
    ASSERT_EQ(openFile(path.c_str()), 2);
    uint32_t count = 0;
    const uint16_t* read = getFileY16Info(&count);
    // Must stop the test on a wrong count, because the comparison below reads that many pixels
    // through the returned pointer.
    ASSERT_EQ(count, 327680u);
    EXPECT_TRUE(std::equal(values.begin(), values.end(), read));
}

// The parameter section opens the group. A curve in front of it is skipped, while the frame behind
// it is read.
TEST_F(FileTest, SectionsBeforeTheParameterGroupAreIgnored)
{
    Bytes app;
    append(app, segment(0xE3, u16Section({5, 6})));
    append(app, segment(0xE2, paramSection("XYZ", 2024)));
    append(app, segment(0xE4, u16Section({7, 8, 9})));
    const std::string path = write("order.jpg", jpegFile(markedExif(), app));
    ASSERT_EQ(openFile(path.c_str()), 2);
    uint32_t count = 0;
    EXPECT_EQ(getFileCurveInfo(&count), nullptr);
    // The file is radiometric, so a missing section writes 0, unlike in a plain image, where the
    // count is left alone.
    EXPECT_EQ(count, 0u);
    ASSERT_NE(getFileY16Info(&count), nullptr);
    EXPECT_EQ(count, 3u);
}

// A second APP1 segment stands between the Exif block and the parameter section. It must be
// stepped over without ending the search or costing the first sections after it.
TEST_F(FileTest, ApplicationSegmentBetweenExifAndSectionsLosesNoSection)
{
    Bytes app;
    append(app, segment(0xE1, Bytes{'h', 't', 't', 'p', 0}));
    append(app, segment(0xE2, paramSection("XYZ", 2024)));
    append(app, segment(0xE3, u16Section({5, 6})));
    append(app, segment(0xE4, u16Section({7, 8, 9})));
    const std::string path = write("xmp.jpg", jpegFile(markedExif(), app));
    ASSERT_EQ(openFile(path.c_str()), 2);
    uint32_t count = 0;
    ASSERT_NE(getFileCurveInfo(&count), nullptr);
    EXPECT_EQ(count, 2u);
    ASSERT_NE(getFileY16Info(&count), nullptr);
    EXPECT_EQ(count, 3u);
}

// Each case opens without crashing; `check` looks at what was kept.
struct MalformedCase {
    const char* name;
    // The application segments placed after the Exif block, damaged or not.
    Bytes app;
    int expected;
    // A plain function pointer, so the lambdas in the table can't capture anything and have to
    // query the open file themselves.
    void (*check)();
};

// The common rule is that a broken item ends its list, and the whole items before it are kept. A
// parameter section, even an empty one, is enough for the file to open as 2.
TEST_F(FileTest, MalformedSectionsStayInsideTheirData)
{
    const Bytes block = segment(0xE2, paramSection("XYZ", 2024));
    // Puts a valid parameter section in front. Without it the damaged section would be ignored,
    // and the test would pass without reading it.
    auto withBlock = [&](const Bytes& more) {
        Bytes app = block;
        append(app, more);
        return app;
    };
    Bytes marksShort = marksSection({{1, 2, 3}, {4, 5}});
    marksShort[0] = 3; // three items announced, two present
    Bytes markTooLong = marksSection({{1, 2, 3}});
    // Byte 2 follows the 16-bit item count and is the first mark's length. As the first item is
    // already broken, nothing is left to keep.
    markTooLong[2] = 200; // length beyond the data
    Bytes analyserPoints = analysersSection({{"A", 1, {{1, 1}, {2, 2}}}, {"B", 2, {{3, 3}}}});
    analyserPoints.pop_back(); // second analyser's point cut short
    Bytes analyserHuge = analysersSection({{"A", 1, {{1, 1}}}});
    // 2 bytes of item count and 120 of the analyser lead to its point count, and 3 more to that
    // count's highest byte. The count becomes 0x40000001, so a size worked out from it in 32 bits
    // could wrap to something small.
    analyserHuge[2 + 120 + 3] = 0x40; // point count about 1 << 30
    Bytes doodleHuge = doodlesSection({{1, 2, {7}}, {3, 4, {8, 9}}});
    // 2 bytes of item count, 20 for the whole first doodle and 8 in front of the second one's
    // value count, then its highest byte. The count of 2 turns into 0xFF000002, while the first
    // doodle stays intact.
    doodleHuge[2 + 20 + 8 + 3] = 0xFF; // second value count enormous
    Bytes truncated = segment(0xE4, u16Section({1, 2, 3, 4}));
    truncated.resize(truncated.size() - 3); // runs past the end of the file
    // The length field counts its own two bytes, so 2 is the smallest valid value. With 0 a reader
    // that trusted it would step backwards or stand still.
    Bytes zeroLength{0xFF, 0xE5, 0x00, 0x00, 1, 2, 3};
    // A length of 3 leaves one data byte, half of the 16-bit item count.
    Bytes oneByteCount{0xFF, 0xE7, 0x00, 0x03, 0x05};

    const std::vector<MalformedCase> cases = {
        {"mark count beyond items", withBlock(segment(0xE5, marksShort)), 2,
         [] {
             // The two marks that are present are kept, and the announced third is not made up.
             uint32_t n = 0;
             FileVLMark* m = getFileVLMarksInfo(&n);
             ASSERT_EQ(n, 2u);
             EXPECT_EQ(m[1].length, 2u);
             EXPECT_EQ(m[1].data[1], 5);
         }},
        {"mark length beyond data", withBlock(segment(0xE5, markTooLong)), 2,
         [] {
             // Starting from 9 shows that 0 is really written, not just left over. The other
             // checks for an empty result do the same.
             uint32_t n = 9;
             EXPECT_EQ(getFileVLMarksInfo(&n), nullptr);
             EXPECT_EQ(n, 0u);
         }},
        {"analyser points cut short", withBlock(segment(0xE7, analyserPoints)), 2,
         [] {
             // The second analyser lost one byte of its only point and is dropped as a whole, not
             // kept with fewer points.
             uint32_t n = 0;
             FileAnalyser* a = getFileAnalysersInfo(&n);
             ASSERT_EQ(n, 1u);
             EXPECT_EQ(a[0].pointCount, 2u);
             EXPECT_EQ(a[0].points[1].x, 2);
         }},
        {"analyser point count enormous", withBlock(segment(0xE7, analyserHuge)), 2,
         [] {
             uint32_t n = 9;
             EXPECT_EQ(getFileAnalysersInfo(&n), nullptr);
             EXPECT_EQ(n, 0u);
         }},
        {"doodle value count enormous", withBlock(segment(0xE8, doodleHuge)), 2,
         [] {
             uint32_t n = 0;
             FileDoodle* d = getFileDoodlesInfo(&n);
             ASSERT_EQ(n, 1u);
             EXPECT_EQ(d[0].valueCount, 1u);
             EXPECT_EQ(d[0].values[0], 7);
         }},
        {"item section of one byte", withBlock(oneByteCount), 2,
         [] {
             uint32_t n = 9;
             EXPECT_EQ(getFileAnalysersInfo(&n), nullptr);
             EXPECT_EQ(n, 0u);
         }},
        {"segment running past the end", withBlock(truncated), 2,
         [] {
             // Two whole pixels are still in the file, but a segment that doesn't fit is not used
             // in part.
             uint32_t n = 9;
             EXPECT_EQ(getFileY16Info(&n), nullptr);
             EXPECT_EQ(n, 0u);
         }},
        {"segment length below two", withBlock(zeroLength), 2,
         [] {
             uint32_t n = 9;
             EXPECT_EQ(getFileVLMarksInfo(&n), nullptr);
             EXPECT_EQ(n, 0u);
         }},
        {"odd curve length", withBlock(segment(0xE3, Bytes{1, 0, 2, 0, 3})), 2,
         [] {
             // Five bytes make two entries; the odd last byte is left out.
             uint32_t n = 0;
             ASSERT_NE(getFileCurveInfo(&n), nullptr);
             EXPECT_EQ(n, 2u);
         }},
        {"second frame of another size is refused",
         withBlock([] {
             // Another section stands between the two frames, so the second is a new section and
             // not a continuation to be joined to the first.
             Bytes b = segment(0xE4, u16Section({1, 2, 3}));
             append(b, segment(0xE3, u16Section({9})));
             append(b, segment(0xE4, u16Section({4, 5})));
             return b;
         }()),
         2,
         [] {
             uint32_t n = 0;
             const uint16_t* y = getFileY16Info(&n);
             ASSERT_EQ(n, 3u);
             EXPECT_EQ(y[0], 1);
         }},
        {"parameter section of five bytes", segment(0xE2, Bytes{'V', 'X', 0, 1, 2}), 2,
         [] { EXPECT_EQ(FileTest::measureWord(544), -1); }},
        {"empty parameter section", segment(0xE2, {}), 2,
         [] { EXPECT_EQ(FileTest::measureWord(0), 0); }},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty third argument leaves nothing behind the sections, so a segment that is cut
        // short really reaches the end of the file.
        const std::string path = write("bad.jpg", jpegFile(markedExif(), c.app, {}));
        ASSERT_EQ(openFile(path.c_str()), c.expected);
        // Has to run before closing, since the getters only answer while the file is open.
        c.check();
        closeFile();
    }
}

// Takes text, numbers and fractions through the Exif reader, including fractions with a zero
// denominator.
TEST_F(FileTest, ExifValuesAreHandedOut)
{
    ExifSpec spec;
    spec.ifd0 = {asciiTag(270, "A scene"),
                 asciiTag(271, "Fervista"),
                 asciiTag(272, "KAE616"),
                 shortTag(274, 6),
                 rationalTag(282, {{300, 2}}),
                 rationalTag(283, {{7, 0}}),
                 shortTag(296, 3),
                 asciiTag(305, "fw 1.2"),
                 asciiTag(306, "2024:05:06 07:08:09"),
                 asciiTag(33432, "QZIR")};
    // The version's four characters come back joined by dots. Degrees, minutes and seconds are
    // separate fractions: 0/0 minutes gives 0, 123456/10000 gives 12.3456 seconds.
    spec.gps = {byteTag(0, {'2', '3', '0', '1'}),
                asciiTag(1, "N"),
                rationalTag(2, {{47, 1}, {0, 0}, {123456, 10000}}),
                asciiTag(3, "W"),
                rationalTag(4, {{122, 1}, {30, 1}, {5, 2}}),
                byteTag(5, {1}),
                rationalTag(6, {{12345, 100}})};
    const std::string path = write("exif.jpg", jpegFile(exifSegment(spec), {}));
    ASSERT_EQ(openFile(path.c_str()), 1);
    FileExifInfo info{};
    ASSERT_EQ(getFileExifInfo(&info), 1);
    EXPECT_STREQ(info.imageDescription.text, "A scene");
    // Lengths include the closing NUL: seven characters give 8.
    EXPECT_EQ(info.imageDescription.length, 8);
    EXPECT_STREQ(info.make.text, "Fervista");
    EXPECT_STREQ(info.model.text, "KAE616");
    EXPECT_EQ(info.orientation, 6);
    // 300/2, divided out before it is stored.
    EXPECT_EQ(info.xResolution, 150);
    EXPECT_EQ(info.yResolution, 0); // zero denominator
    EXPECT_EQ(info.resolutionUnit, 3);
    EXPECT_STREQ(info.software.text, "fw 1.2");
    EXPECT_STREQ(info.dateTime.text, "2024:05:06 07:08:09");
    EXPECT_STREQ(info.marker.text, "QZIR");
    EXPECT_EQ(info.marker.length, 5);
    EXPECT_EQ(info.gpsPresent, 1);
    EXPECT_STREQ(info.gpsVersion.text, "2.3.0.1");
    EXPECT_EQ(info.gpsVersion.length, 8);
    EXPECT_STREQ(info.latitudeRef.text, "N");
    EXPECT_EQ(info.latitudeDegrees, 47);
    EXPECT_EQ(info.latitudeMinutes, 0);
    EXPECT_DOUBLE_EQ(info.latitudeSeconds, 12.3456);
    EXPECT_STREQ(info.longitudeRef.text, "W");
    EXPECT_EQ(info.longitudeDegrees, 122);
    EXPECT_EQ(info.longitudeMinutes, 30);
    EXPECT_DOUBLE_EQ(info.longitudeSeconds, 2.5);
    EXPECT_EQ(info.altitudeRef, 1);
    EXPECT_DOUBLE_EQ(info.altitude, 123.45);
}

// Tags missing from the file leave the caller's number fields as they were, so a caller has to
// clear the record first to tell absent from present.
TEST_F(FileTest, ExifWithoutGpsLeavesTheCallersValues)
{
    const std::string path = write("nogps.jpg", jpegFile(markedExif(), {}));
    ASSERT_EQ(openFile(path.c_str()), 1);
    FileExifInfo info{};
    info.gpsPresent = -7;
    info.latitudeDegrees = 99;
    info.altitude = 4.5;
    // Orientation is not a GPS field, but it is missing from this file too and must follow the
    // same rule.
    info.orientation = 42;
    ASSERT_EQ(getFileExifInfo(&info), 1);
    EXPECT_STREQ(info.make.text, "Fervista");
    EXPECT_EQ(info.gpsPresent, -7);
    EXPECT_EQ(info.latitudeDegrees, 99);
    EXPECT_EQ(double(info.altitude), 4.5);
    EXPECT_EQ(info.orientation, 42);
    EXPECT_TRUE(info.gpsVersion.text == nullptr);
}

TEST_F(FileTest, ExifEntriesPointingOutsideAreDropped)
{
    ExifSpec spec;
    Tag make = asciiTag(271, "Fervista camera");
    // The text takes 16 bytes with its NUL, and 0xFFFFFFF0 + 16 is exactly 2^32. A bounds check
    // that adds in 32 bits would get 0 and accept the entry.
    make.forcedOffset = 0xFFFFFFF0;
    spec.ifd0 = {make, asciiTag(272, "Model"), asciiTag(33432, "****")};
    spec.gps = {rationalTag(2, {{1, 1}})}; // one rational instead of three
    const std::string path = write("outside.jpg", jpegFile(exifSegment(spec), {}));
    ASSERT_EQ(openFile(path.c_str()), 1);
    FileExifInfo info{};
    ASSERT_EQ(getFileExifInfo(&info), 1);
    EXPECT_TRUE(info.make.text == nullptr);
    EXPECT_STREQ(info.model.text, "Model");
    // The GPS directory counts as present even though its only entry was unusable; the latitude
    // then stays 0.
    EXPECT_EQ(info.gpsPresent, 1);
    EXPECT_EQ(info.latitudeDegrees, 0);
}

// Two entries pointing at the same bytes must not both get a copy, or a small file could ask for a
// lot of memory.
TEST_F(FileTest, ExifEntriesSharingOneDataAreaAreNotMultiplied)
{
    const std::string text(99, 'd');
    ExifSpec spec;
    Tag shared{305, 2, 100, {}};
    // 8 bytes of TIFF header, 2 of entry count, three entries of 12 and 4 for the next directory's
    // offset give 50, where the first entry's data begins. Adding an entry to `ifd0` moves this.
    shared.forcedOffset = 8 + 2 + 12 * 3 + 4; // the description's data
    spec.ifd0 = {asciiTag(270, text), shared, asciiTag(33432, "****")};
    const std::string path = write("shared.jpg", jpegFile(exifSegment(spec), {}));
    ASSERT_EQ(openFile(path.c_str()), 1);
    FileExifInfo info{};
    ASSERT_EQ(getFileExifInfo(&info), 1);
    EXPECT_STREQ(info.imageDescription.text, text.c_str());
    // The entry that comes first keeps the text; the later one is dropped.
    EXPECT_TRUE(info.software.text == nullptr);
}
