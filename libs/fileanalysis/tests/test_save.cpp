// Saving: rewriting the open file, the Exif writer, converting other JPEGs,
// failed saves, and the library lock.
#include "fixture.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

using namespace testjpeg;

namespace {

// A JPEG as another program writes it: APP0, tables, scan, end marker.
Bytes plainJpeg()
{
    Bytes b{0xFF, 0xD8};
    // The JFIF segment is there to be removed: after a save with Exif data, the tail of the file
    // must equal jpegTail() with this segment gone.
    append(b, segment(0xE0, Bytes{'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0}));
    append(b, jpegTail());
    return b;
}

// A complete set of Exif values, with some chosen to be changed by the writer: a resolution of 0,
// a marker text that is not used and seconds with more decimals than are stored. The text members
// point to string literals, so the result can be copied and returned freely.
SaveExifInfo fullExif()
{
    SaveExifInfo e{};
    e.imageDescription = "Transformer bay";
    e.make = "Fervista";
    e.model = "KAE616";
    e.orientation = 1;
    e.xResolution = 0; // written as 96
    e.yResolution = 300;
    e.resolutionUnit = 2;
    e.software = "1.0.0";
    e.dateTime = "2024:01:02 03:04:05";
    e.marker = "ignored";
    e.gpsPresent = 1;
    e.gpsVersion = "2.3.0.0";
    e.latitudeRef = "N";
    e.latitudeDegrees = 48;
    e.latitudeMinutes = 8;
    // Has five decimals while the file keeps four. The writer cuts and does not round: 12.34567
    // becomes 123456/10000 and reads back as 12.3456, where rounding would give 12.3457.
    e.latitudeSeconds = 12.34567;
    e.longitudeRef = "E";
    e.longitudeDegrees = 11;
    e.longitudeMinutes = 34;
    e.longitudeSeconds = 56.7;
    e.altitudeRef = 0;
    e.altitude = 519.25;
    return e;
}

// One directory entry with its value bytes as stored, still big-endian. data is filled the same
// way whether the value was inside the entry or elsewhere in the segment, so tests need not care.
struct Entry {
    uint16_t tag, type;
    uint32_t count;
    Bytes data;
};

// Reads one big-endian directory of a written Exif segment.
std::vector<Entry> directoryAt(const Bytes& seg, uint32_t tiffOffset)
{
    // Offsets in the directories count from the TIFF header, which starts 10 bytes into the
    // segment: 2 for the marker, 2 for the length and 6 for the Exif signature.
    const uint8_t* tiff = seg.data() + 10;
    std::vector<Entry> out;
    const uint16_t n = readBe16(tiff + tiffOffset);
    for (uint16_t i = 0; i < n; ++i) {
        const uint8_t* e = tiff + tiffOffset + 2 + 12 * i;
        Entry entry{readBe16(e), readBe16(e + 2), readBe32(e + 4), {}};
        // Size of one value: 8 bytes for a rational (type 5), 2 for a short (3), 4 for a long (4),
        // and 1 for the text and byte types.
        const size_t unit = entry.type == 5 ? 8 : entry.type == 3 ? 2 : entry.type == 4 ? 4 : 1;
        const size_t length = unit * entry.count;
        // Values of up to 4 bytes are stored in the entry itself, longer ones behind an offset.
        // The text N with its terminator takes 2 bytes and stays inside, while a rational takes 8
        // and is looked up.
        const uint8_t* data = length <= 4 ? e + 8 : tiff + readBe32(e + 8);
        entry.data.assign(data, data + length);
        out.push_back(entry);
    }
    return out;
}

// Keeps the order of the file, so comparing the result checks the order of the tags as well as
// which ones are present. TIFF requires them in ascending order.
std::vector<uint16_t> tagsOf(const std::vector<Entry>& entries)
{
    std::vector<uint16_t> tags;
    for (const Entry& e : entries)
        tags.push_back(e.tag);
    return tags;
}

// Returns a reference into the vector, which therefore has to outlive the use of the result. A
// missing tag throws, and gtest reports that as a failure of the running test.
const Entry& find(const std::vector<Entry>& entries, uint16_t tag)
{
    for (const Entry& e : entries) {
        if (e.tag == tag)
            return e;
    }
    throw std::runtime_error("tag missing");
}

// Numerator, then denominator, as the file stores them. The fraction is not reduced, so
// 5192500/10000 and 2077/4 are different bytes although both are 519.25.
Bytes rational(uint32_t n, uint32_t d)
{
    Bytes b;
    putBe32(b, n);
    putBe32(b, d);
    return b;
}

// Looks for .tmp anywhere in a name, so a suffix added behind it is found as well. Used after
// saves to see that no helper file stays behind in the directory.
bool hasTemporaryFiles(const TempDir& dir)
{
    for (const std::string& name : dir.entries()) {
        if (name.find(".tmp") != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

// Reads the written segment byte by byte, without the library's own reader, so an error made in
// the same way by writer and reader cannot hide.
TEST_F(FileTest, ExifWriterTags)
{
    const std::string path = write("plain.jpg", plainJpeg());
    const SaveExifInfo exif = fullExif();
    ASSERT_EQ(saveFileWithExifInfo(path.c_str(), &exif), 1);
    const Bytes written = readFile(path);
    const Bytes seg = exifOf(written);
    // The length field of a JPEG segment counts itself but not the 2 marker bytes. The bytes that
    // follow are the Exif signature, the big-endian mark MM, the number 42 and the offset 8 of the
    // first directory.
    ASSERT_EQ(readBe16(seg.data() + 2), seg.size() - 2);
    ASSERT_EQ(Bytes(seg.begin() + 4, seg.begin() + 18),
              (Bytes{'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 0x2A, 0, 0, 0, 8}));

    const std::vector<Entry> ifd0 = directoryAt(seg, 8);
    EXPECT_EQ(tagsOf(ifd0), (std::vector<uint16_t>{270, 271, 272, 274, 282, 283, 296, 305, 306, 33432, 34853}));
    EXPECT_EQ(find(ifd0, 282).data, rational(96, 1));
    EXPECT_EQ(find(ifd0, 283).data, rational(300, 1));
    // The stored text is the library's own marker with its terminator, whatever the caller put
    // into exif.marker.
    EXPECT_EQ(find(ifd0, 33432).data, (Bytes{'*', '*', '*', '*', 0}));
    EXPECT_EQ(find(ifd0, 274).data, (Bytes{0, 1}));
    const uint32_t gpsAt = readBe32(find(ifd0, 34853).data.data());
    // The GPS directory starts right after the IFD0 data.
    size_t ifdData = 0;
    for (const Entry& e : ifd0)
        ifdData += e.data.size() > 4 ? e.data.size() : 0;
    // 8 header bytes, 2 for the entry count, 12 for each of the 11 entries and 4 for the link to a
    // next directory make 146. The long values add 79 bytes, so the GPS directory is expected at
    // 225: the data is packed without padding, even at an odd offset.
    EXPECT_EQ(gpsAt, 8 + 2 + 12 * ifd0.size() + 4 + ifdData);

    const std::vector<Entry> gps = directoryAt(seg, gpsAt);
    EXPECT_EQ(tagsOf(gps), (std::vector<uint16_t>{0, 1, 2, 3, 4, 5, 6}));
    // The four version digits are stored as characters with the dots dropped. That is why exiftool
    // prints them below as 50 51 48 48, the character codes.
    EXPECT_EQ(find(gps, 0).data, (Bytes{'2', '3', '0', '0'}));
    Bytes latitude = rational(48, 1);
    append(latitude, rational(8, 1));
    append(latitude, rational(123456, 10000));
    EXPECT_EQ(find(gps, 2).data, latitude);
    EXPECT_EQ(find(gps, 5).data, (Bytes{0}));
    EXPECT_EQ(find(gps, 6).data, rational(5192500, 10000));

    EXPECT_EQ(tailOf(written), jpegTail()); // APP0 gone, picture kept
}

// All bits set means not given for the unsigned numbers, -1 does so for the altitude reference and
// null for the texts. A value of 0 would not do for the resolution, since it is written as 96.
TEST_F(FileTest, ExifWriterLeavesOutWhatIsNotGiven)
{
    SaveExifInfo exif{};
    exif.orientation = 0xFFFFFFFF;
    exif.xResolution = 0xFFFFFFFF;
    exif.yResolution = 0xFFFFFFFF;
    exif.resolutionUnit = 0xFFFFFFFF;
    exif.gpsPresent = 1;
    exif.gpsVersion = "2.3.0."; // six characters
    exif.altitudeRef = -1;
    const std::string path = write("plain.jpg", plainJpeg());
    ASSERT_EQ(saveFileWithExifInfo(path.c_str(), &exif), 1);
    const Bytes seg = exifOf(readFile(path));
    const std::vector<Entry> ifd0 = directoryAt(seg, 8);
    EXPECT_EQ(tagsOf(ifd0), (std::vector<uint16_t>{33432, 34853}));
    // The bad version text is dropped without failing the save. With nothing else to write, the
    // GPS directory still exists but has no entries, because gpsPresent is set.
    EXPECT_TRUE(directoryAt(seg, readBe32(find(ifd0, 34853).data.data())).empty());

    exif.gpsPresent = 0;
    // Saves onto the file that already has an Exif segment. The new one replaces it completely, so
    // the GPS pointer disappears and the marker tag remains alone.
    ASSERT_EQ(saveFileWithExifInfo(path.c_str(), &exif), 1);
    EXPECT_EQ(tagsOf(directoryAt(exifOf(readFile(path)), 8)), (std::vector<uint16_t>{33432}));
}

TEST_F(FileTest, ExifWrittenByTheLibraryReadsBack)
{
    const std::string path = write("plain.jpg", plainJpeg());
    const SaveExifInfo exif = fullExif();
    ASSERT_EQ(saveFileWithExifInfo(path.c_str(), &exif), 1);
    // The result is 1 for a file that has the library's Exif data but no measurement sections; the
    // radiometric files in these tests give 2.
    ASSERT_EQ(openFile(path.c_str()), 1);
    FileExifInfo info{};
    ASSERT_EQ(getFileExifInfo(&info), 1);
    EXPECT_STREQ(info.imageDescription.text, exif.imageDescription);
    EXPECT_STREQ(info.make.text, exif.make);
    EXPECT_STREQ(info.model.text, exif.model);
    EXPECT_EQ(info.orientation, 1);
    EXPECT_EQ(info.xResolution, 96);
    EXPECT_EQ(info.yResolution, 300);
    EXPECT_EQ(info.resolutionUnit, 2);
    EXPECT_STREQ(info.software.text, exif.software);
    EXPECT_STREQ(info.dateTime.text, exif.dateTime);
    EXPECT_STREQ(info.marker.text, "****");
    EXPECT_EQ(info.gpsPresent, 1);
    // The dots are not in the file, so the reader has to put them back between the four digits.
    EXPECT_STREQ(info.gpsVersion.text, "2.3.0.0");
    EXPECT_STREQ(info.latitudeRef.text, "N");
    EXPECT_EQ(info.latitudeDegrees, 48);
    EXPECT_EQ(info.latitudeMinutes, 8);
    EXPECT_DOUBLE_EQ(info.latitudeSeconds, 12.3456);
    EXPECT_STREQ(info.longitudeRef.text, "E");
    EXPECT_DOUBLE_EQ(info.longitudeSeconds, 56.7);
    EXPECT_EQ(info.altitudeRef, 0);
    EXPECT_DOUBLE_EQ(info.altitude, 519.25);
}

TEST_F(FileTest, ExiftoolReadsTheWrittenExif)
{
    if (!fileExists("/usr/bin/exiftool"))
        GTEST_SKIP() << "exiftool is not installed";
    const std::string path = write("plain.jpg", plainJpeg());
    const SaveExifInfo exif = fullExif();
    ASSERT_EQ(saveFileWithExifInfo(path.c_str(), &exif), 1);
    // The options ask for bare numbers and values without tag names, one line for each tag in the
    // order given. Error is requested last and prints nothing when the file reads well, so a
    // complaint would show up as an extra line.
    const std::string command = "/usr/bin/exiftool -n -s -s -s -m -Make -Model -Orientation -XResolution "
                                "-YResolution -Software -ModifyDate -GPSVersionID -GPSLatitude "
                                "-GPSLatitudeRef -GPSAltitude -Error '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    // pclose waits for the program and gives its exit status, so output from a run that failed is
    // not taken for a result. The latitude below is 48 + 8/60 + 12.3456/3600, with the seconds
    // already cut.
    ASSERT_EQ(pclose(pipe), 0) << out;
    EXPECT_EQ(out, "Fervista\nKAE616\n1\n96\n300\n1.0.0\n2024:01:02 03:04:05\n50 51 48 48\n"
                   "48.1367626666667\nN\n519.25\n");
}

TEST_F(FileTest, SaveWithNewExifKeepsTheSections)
{
    const std::string path = write("r.jpg", simpleRadiometric());
    const Bytes before = readFile(path);
    ASSERT_EQ(openFile(path.c_str()), 2);
    const SaveExifInfo exif = fullExif();
    ASSERT_EQ(closeFileAndSaveExifInfo(&exif), 1);
    // The save ends the session, so there is no open file left and closeFile reports 0. The file
    // has to be opened again before its new Exif data can be read.
    EXPECT_EQ(closeFile(), 0); // closed by the save

    const Bytes after = readFile(path);
    // Replacing the Exif segment must leave the measurement sections and the compressed picture
    // byte for byte as they were.
    EXPECT_EQ(sectionsAfterExif(after), sectionsAfterExif(before));
    EXPECT_EQ(tailOf(after), tailOf(before));
    ASSERT_EQ(openFile(path.c_str()), 2);
    FileExifInfo info{};
    getFileExifInfo(&info);
    EXPECT_STREQ(info.model.text, "KAE616");
}

TEST_F(FileTest, SaveSectionsWithNewExif)
{
    const std::string path = write("r.jpg", simpleRadiometric());
    ASSERT_EQ(openFile(path.c_str()), 2);
    const uint16_t y16[2] = {11, 12};
    ASSERT_EQ(setFileY16Info(y16, 2), 1);
    const SaveExifInfo exif = fullExif();
    // Unlike the Exif-only save above, this one is expected to carry the changed Y16 values into
    // the file together with the new Exif segment.
    ASSERT_EQ(closeFileAndSaveMeasureParamsWithExifInfo(&exif), 1);
    ASSERT_EQ(openFile(path.c_str()), 2);
    FileExifInfo info{};
    getFileExifInfo(&info);
    EXPECT_STREQ(info.software.text, "1.0.0");
    uint32_t n = 0;
    const uint16_t* y = getFileY16Info(&n);
    ASSERT_EQ(n, 2u);
    EXPECT_EQ(y[1], 12);
}

TEST_F(FileTest, FailedSavesReportFailureAndKeepTheOldFile)
{
    // The save cannot replace the file: its path has become a folder.
    const std::string path = write("r.jpg", simpleRadiometric());
    ASSERT_EQ(openFile(path.c_str()), 2);
    // openFile has already loaded the file, so it can be taken away. A folder with something in it
    // cannot be replaced by a file, which makes the last step of the save fail. The inner file
    // then shows that the folder was not cleared.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    writeFile(path + "/keep", Bytes{1});
    EXPECT_LT(closeFileAndSaveMeasureParams(), 0);
    EXPECT_EQ(readFile(path + "/keep"), Bytes{1});
    EXPECT_FALSE(hasTemporaryFiles(tmp));

    // An Exif segment that cannot be built leaves the file as it was.
    const std::string other = write("s.jpg", simpleRadiometric());
    const Bytes before = readFile(other);
    ASSERT_EQ(openFile(other.c_str()), 2);
    // A JPEG segment has a 16-bit length and holds at most 65533 bytes after it, so a text of
    // 70000 cannot fit. The string has to live as long as exif, which just points to its
    // characters.
    const std::string longText(70000, 'x');
    SaveExifInfo exif = fullExif();
    exif.imageDescription = longText.c_str();
    EXPECT_LT(closeFileAndSaveMeasureParamsWithExifInfo(&exif), 0);
    EXPECT_EQ(readFile(other), before);
    // The file is opened again for the second way of saving. The third, saveFileWithExifInfo,
    // takes a path and works without an open file. All three must fail before they touch the file.
    ASSERT_EQ(openFile(other.c_str()), 2);
    EXPECT_LT(closeFileAndSaveExifInfo(&exif), 0);
    EXPECT_EQ(readFile(other), before);
    EXPECT_EQ(saveFileWithExifInfo(other.c_str(), &exif), -1);
    EXPECT_EQ(readFile(other), before);
    EXPECT_FALSE(hasTemporaryFiles(tmp));
}

TEST_F(FileTest, SaveKeepsTheFilesPermissions)
{
    const std::string path = write("r.jpg", simpleRadiometric());
    // Read and write for the owner, read for the group: a mode that a newly created file would
    // rarely get by default. A save that puts a new file in place of the old one has to carry it
    // over.
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    ASSERT_EQ(openFile(path.c_str()), 2);
    ASSERT_EQ(closeFileAndSaveMeasureParams(), 1);
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
    EXPECT_FALSE(hasTemporaryFiles(tmp));
}

TEST_F(FileTest, SaveThroughALinkReplacesTheLinkedFile)
{
    const std::string real = write("real.jpg", simpleRadiometric());
    const std::string link = tmp.path("link.jpg");
    std::filesystem::create_symlink(real, link);
    ASSERT_EQ(openFile(link.c_str()), 2);
    const uint16_t y16[1] = {77};
    ASSERT_EQ(setFileY16Info(y16, 1), 1);
    ASSERT_EQ(closeFileAndSaveMeasureParams(), 1);
    // Moving the new file onto the link's own path would turn the link into a regular file and
    // leave the real one unchanged. The save has to resolve the link first, so the value 77 must
    // be found in the real file.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(sectionsAfterExif(readFile(real))[0xE4], u16Section({77}));
}

TEST_F(FileTest, SaveFileWithExifResults)
{
    const SaveExifInfo exif = fullExif();
    Bytes noEnd = plainJpeg();
    // Removes the last byte, so the file ends in 0xFF without the 0xD9 that completes the end
    // marker.
    noEnd.pop_back();
    struct Case {
        const char* name;
        std::string file;
        Bytes bytes;
        int expected;
    } cases[] = {
        {"not jpg", "a.png", plainJpeg(), 0},
        {"empty", "a.jpg", {}, -2},
        {"four bytes", "a.jpg", {0xFF, 0xD8, 0xFF, 0xD9}, -3},
        {"no end marker", "a.jpg", noEnd, -3},
        {"not a JPEG", "a.jpg", Bytes{1, 2, 3, 4, 5, 0xFF, 0xD9}, -3},
        {"plain JPEG", "a.jpg", plainJpeg(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own directory, as most of them use the same file name, and it is
        // deleted at the end of the round.
        TempDir dir;
        const std::string path = dir.path(c.file);
        writeFile(path, c.bytes);
        EXPECT_EQ(saveFileWithExifInfo(path.c_str(), &exif), c.expected);
        if (c.expected != 1) {
            EXPECT_EQ(readFile(path), c.bytes);
        }
    }
    EXPECT_EQ(saveFileWithExifInfo(tmp.path("missing.jpg").c_str(), &exif), -1);
}

TEST_F(FileTest, ConvertPlainJpegToRadiometric)
{
    const std::string path = write("new.jpg", plainJpeg());
    const SaveExifInfo exif = fullExif();
    // Raw blocks for the image and the measurement parameters, zero except for the fields set
    // below. Width and height of 2 go with the four Y16 values; byte 8 is read back as the
    // emissivity.
    Bytes image(1500, 0), measure(524, 0);
    std::memcpy(image.data(), "OWa396G", 7);
    image[12] = 4; // palette
    measure[0] = 2; // width
    measure[4] = 2; // height
    measure[8] = 97;
    const uint16_t curve[3] = {1, 2, 3};
    const uint16_t y16[4] = {100, 200, 300, 400};
    uint8_t markBytes[2] = {5, 6};
    FileVLMark mark{2, markBytes};
    const uint8_t audio[1] = {9};
    FileAnalyserPoint point{1, 1};
    FileAnalyser analyser{};
    std::strcpy(analyser.name, "P");
    analyser.pointCount = 1;
    analyser.points = &point;
    uint8_t values[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    FileDoodle doodle{{1, 2}, 1, values};
    const uint8_t custom[2] = {7, 7};

    // A missing curve with a count of 0 is refused, because the curve is required for the
    // conversion.
    EXPECT_EQ(saveFileWithExifAndMeasureInfo(path.c_str(), &exif, image.data(), measure.data(), nullptr,
                                             0, y16, 4, nullptr, 0, nullptr, 0, nullptr, 0, nullptr,
                                             0, nullptr, 0),
              -1);
    EXPECT_EQ(readFile(path), plainJpeg());
    // The marks are optional, but null with a count of 2 contradicts itself. It must be refused
    // before the file is written, which the comparison after the call confirms.
    EXPECT_EQ(saveFileWithExifAndMeasureInfo(path.c_str(), &exif, image.data(), measure.data(), curve,
                                             3, y16, 4, nullptr, 2, nullptr, 0, nullptr, 0, nullptr,
                                             0, nullptr, 0),
              -1);
    EXPECT_EQ(readFile(path), plainJpeg());
    EXPECT_EQ(saveFileWithExifAndMeasureInfo(tmp.path("x.bmp").c_str(), &exif, image.data(),
                                             measure.data(), curve, 3, y16, 4, nullptr, 0, nullptr,
                                             0, nullptr, 0, nullptr, 0, nullptr, 0),
              0);

    ASSERT_EQ(saveFileWithExifAndMeasureInfo(path.c_str(), &exif, image.data(), measure.data(), curve,
                                             3, y16, 4, &mark, 1, audio, 1, &analyser, 1, &doodle,
                                             1, custom, 2),
              1);
    ASSERT_EQ(openFile(path.c_str()), 2);
    FileParamInfo info{};
    ASSERT_EQ(getFileParamInfo(&info), 1);
    EXPECT_STREQ(info.image.deviceType, "OWa396G");
    EXPECT_EQ(info.image.paletteIndex, 4);
    EXPECT_EQ(info.emissivity, 97);
    EXPECT_EQ(measureWord(620), 2300);
    uint32_t n = 0;
    EXPECT_EQ(getFileY16Info(&n)[3], 400);
    EXPECT_EQ(getFileCurveInfo(&n)[2], 3);
    // One value from each section, taken from its end where there are several, shows that the
    // pointers and counts of the long argument list reached the right section.
    EXPECT_EQ(getFileVLMarksInfo(&n)->data[1], 6);
    EXPECT_EQ(*getFileAudioInfo(&n), 9);
    EXPECT_EQ(getFileAnalysersInfo(&n)->points[0].y, 1);
    EXPECT_EQ(getFileDoodlesInfo(&n)->values[7], 8);
    EXPECT_EQ(getFileCustomInfo(&n)[1], 7);
    // The two blocks passed in make 1500 + 524 = 2024 bytes. The section is longer than that, so
    // at least 212 of its bytes are supplied by the save itself.
    EXPECT_EQ(sectionsAfterExif(readFile(path))[0xE2].size(), 2236u);
}

TEST_F(FileTest, SaveToAnotherFile)
{
    ExifSpec spec;
    // The source deliberately lacks most tags, among them both resolutions, to show what the
    // target gets for them. The marker in tag 33432 belongs to the files this library recognises
    // as its own.
    spec.ifd0 = {asciiTag(271, "Fervista"), shortTag(274, 3), asciiTag(33432, "****")};
    Bytes app = segment(0xE2, paramSection("VX429", 2022));
    append(app, segment(0xE3, u16Section({1, 2, 3})));
    append(app, segment(0xE4, u16Section({4, 5, 6, 7})));
    append(app, segment(0xE5, marksSection({{1, 2}})));
    append(app, segment(0xE7, analysersSection({{"A", 3, {{1, 2}}}})));
    append(app, segment(0xE9, Bytes{1, 2, 3}));
    const std::string source = write("src.jpg", jpegFile(exifSegment(spec), app));
    const std::string marked = write("marked.jpg", jpegFile(markedExif(), {}));
    const std::string target = write("target.jpg", plainJpeg());
    const Bytes markedBefore = readFile(marked);

    ASSERT_EQ(openFile(source.c_str()), 2);
    // A target that already carries the marker is refused, so a file with measurement data is not
    // overwritten by accident. A missing target gives -2: the call adds to an existing picture and
    // does not create one.
    EXPECT_EQ(saveToAnotherFile(marked.c_str()), -1);
    EXPECT_EQ(readFile(marked), markedBefore);
    EXPECT_EQ(saveToAnotherFile(tmp.path("missing.jpg").c_str()), -2);
    ASSERT_EQ(saveToAnotherFile(target.c_str()), 1);
    EXPECT_EQ(saveToAnotherFile(target.c_str()), -1); // now marked
    closeFile();

    const Bytes written = readFile(target);
    // The sections are compared as a whole with those of the source file, while the tail must
    // still be the target's own picture and not the one from the source.
    std::map<uint8_t, Bytes> copied = sectionsAfterExif(written);
    std::map<uint8_t, Bytes> original = sectionsAfterExif(readFile(source));
    original.erase(0xE9); // custom data is not copied
    EXPECT_EQ(copied, original);
    EXPECT_EQ(tailOf(written), jpegTail());

    ASSERT_EQ(openFile(target.c_str()), 2);
    FileExifInfo info{};
    getFileExifInfo(&info);
    EXPECT_STREQ(info.make.text, "Fervista");
    EXPECT_EQ(info.orientation, 3);
    EXPECT_EQ(info.xResolution, 72); // preset for a tag the source lacks
    EXPECT_EQ(info.resolutionUnit, 2);
    EXPECT_EQ(info.gpsPresent, 0);
}

// The open file is state shared by the whole process, so three threads that open, change and close
// files keep interfering with each other. Failed calls are expected here; what must not happen is
// a mixture of two files.
TEST_F(FileTest, CallersOnSeveralThreadsSeeConsistentState)
{
    const std::string a = write("a.jpg", simpleRadiometric("XYZ"));
    const std::string b = write("b.jpg", simpleRadiometric("VX9", 2022));
    std::atomic<int> inconsistent{0};
    // Another thread may close or replace the file at any time; what a caller
    // reads must still be one of the two files, whole.
    auto worker = [&](const std::string& path) {
        for (int i = 0; i < 300; ++i) {
            if (openFile(path.c_str()) == 2) {
                FileParamInfo info{};
                // A failed call is not counted, since another thread may have closed the file in
                // between. It counts as inconsistent when the call succeeds but delivers a name
                // that neither file contains, such as one half overwritten.
                if (getFileParamInfo(&info) == 1 && std::strcmp(info.image.deviceType, "XYZ") != 0 &&
                    std::strcmp(info.image.deviceType, "VX9") != 0)
                    ++inconsistent;
                const uint16_t y16[6] = {9, 9, 9, 9, 9, 9};
                // Changes just the loaded data. closeFile drops it without saving, so both files
                // stay the same for all 300 rounds.
                setFileY16Info(y16, 6);
                closeFile();
            } else {
                FileExifInfo exif{};
                getFileExifInfo(&exif);
                uint32_t n = 0;
                // The returned pointer is not followed: the calls are separate, so another thread
                // could close the file before the data behind it is read.
                getFileCurveInfo(&n);
                closeFile();
            }
        }
    };
    std::thread t1(worker, a);
    std::thread t2(worker, b);
    std::thread t3(worker, a);
    t1.join();
    t2.join();
    t3.join();
    // Read after the joins, when no thread can add to it any more. The workers count instead of
    // using gtest checks, so one failure message stands for the whole run.
    EXPECT_EQ(inconsistent.load(), 0);
}
