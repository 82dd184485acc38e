// Section setters and getters, their round trip through a save, and the
// segment cutting of long sections.
#include "fixture.h"

#include <cstring>

using namespace testjpeg;

namespace {

// Caller-side data of every section, with the wire bytes it must produce.
struct SectionData {
    std::vector<uint16_t> curve{10, 20, 30, 40, 50};
    // 0x8000 and 65535 use the top bit, and 1 would read back as 256 with its two bytes swapped,
    // so a signed or wrongly ordered read shows up.
    std::vector<uint16_t> y16{0x8000, 1, 65535, 7, 300, 301};
    Bytes audio{'R', 'I', 'F', 'F', 0, 1, 2};
    Bytes custom{0xC0, 0xFF, 0xEE};
    // marks points into these buffers, so they must not be resized or changed in length after
    // construction. A copied SectionData would still point into the original's bytes. The empty
    // middle entry puts a zero-length mark between two filled ones.
    std::vector<Bytes> markBytes{{0xFF, 0xD8, 1, 2, 0xFF, 0xD9}, {}, {42}};
    std::vector<FileVLMark> marks;
    std::vector<std::vector<FileAnalyserPoint>> points{{{1, 2}, {3, 4}}, {}, {{-5, 6}}};
    std::vector<FileAnalyser> analysers;
    std::vector<Bytes> doodleValues{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {}};
    std::vector<FileDoodle> doodles;

    SectionData()
    {
        // The loop takes b by reference because a copy would leave each mark pointing at a buffer
        // that dies with the iteration. An empty buffer becomes length 0 with a null pointer.
        for (Bytes& b : markBytes)
            marks.push_back(FileVLMark{uint32_t(b.size()), b.empty() ? nullptr : b.data()});
        const char* names[] = {"Spot", "Line 1", "Area with a long name"};
        for (size_t i = 0; i < points.size(); ++i) {
            // The braces zero the fields not set below and the rest of name after the copied text,
            // which the 124-byte comparisons also read.
            FileAnalyser a{};
            std::strcpy(a.name, names[i]);
            // kind runs from 1 to 3 and emissivity from 90 to 92, so records that come back
            // swapped or repeated do not match.
            a.kind = int32_t(i + 1);
            a.displayMode = 2;
            a.emissivity = 90 + int32_t(i);
            a.distance = 15;
            a.humidity = 40;
            a.params[1] = -3;
            a.values[2] = 77;
            a.moreValues[3] = 0x12345678;
            a.pointCount = uint32_t(points[i].size());
            a.points = points[i].empty() ? nullptr : points[i].data();
            analysers.push_back(a);
        }
        for (size_t i = 0; i < doodleValues.size(); ++i) {
            FileDoodle d{};
            d.head[0] = 0xAABBCCDD;
            d.head[1] = uint32_t(i);
            // A value takes 8 bytes: 16 bytes give 2 values and an empty buffer gives 0. The
            // division drops a remainder, so buffer sizes must stay multiples of 8 or wire() would
            // append more bytes than the count announces.
            d.valueCount = uint32_t(doodleValues[i].size() / 8);
            d.values = doodleValues[i].empty() ? nullptr : doodleValues[i].data();
            doodles.push_back(d);
        }
    }

    // The asserts return from this helper but not from the calling test. After a failure the later
    // sections stay unset and the test runs on, so the first message is the one to read.
    void setAll() const
    {
        ASSERT_EQ(setFileCurveInfo(curve.data(), uint32_t(curve.size())), 1);
        ASSERT_EQ(setFileY16Info(y16.data(), uint32_t(y16.size())), 1);
        ASSERT_EQ(setFileAudioInfo(audio.data(), uint32_t(audio.size())), 1);
        ASSERT_EQ(setFileCustomInfo(custom.data(), uint32_t(custom.size())), 1);
        ASSERT_EQ(setFileVLMarksInfo(marks.data(), uint32_t(marks.size())), 1);
        ASSERT_EQ(setFileAnalysersInfo(analysers.data(), uint32_t(analysers.size())), 1);
        ASSERT_EQ(setFileDoodlesInfo(doodles.data(), uint32_t(doodles.size())), 1);
    }

    // The same data as written by the independent builder.
    std::map<uint8_t, Bytes> wire() const
    {
        // The map iterates in marker order, which is also the order in which the builder test lays
        // the sections into its file. 0xE2 is left out because the tests supply it themselves.
        std::map<uint8_t, Bytes> w;
        w[0xE3] = u16Section(curve);
        w[0xE4] = u16Section(y16);
        w[0xE5] = marksSection(markBytes);
        w[0xE6] = audio;
        Bytes an;
        putLe16(an, uint32_t(analysers.size()));
        for (size_t i = 0; i < analysers.size(); ++i) {
            const auto* record = reinterpret_cast<const uint8_t*>(&analysers[i]);
            // The first 124 bytes of the struct are taken as they lie in memory, so their fields
            // have the host's byte order, unlike the counts written through putLe16. The points
            // follow directly as x and y pairs in place of the pointer's target.
            append(an, Bytes(record, record + 124));
            for (const FileAnalyserPoint& p : points[i]) {
                // The cast keeps the two's complement bits: -5 becomes 0xFFFFFFFB.
                putLe32(an, uint32_t(p.x));
                putLe32(an, uint32_t(p.y));
            }
        }
        w[0xE7] = an;
        Bytes dd;
        putLe16(dd, uint32_t(doodles.size()));
        for (size_t i = 0; i < doodles.size(); ++i) {
            putLe32(dd, doodles[i].head[0]);
            putLe32(dd, doodles[i].head[1]);
            putLe32(dd, doodles[i].valueCount);
            append(dd, doodleValues[i]);
        }
        w[0xE8] = dd;
        w[0xE9] = custom;
        return w;
    }

    // The getters share n, so a count has to be checked before the next call overwrites it. The
    // size asserts come first because the loops and std::equal would otherwise read past a result
    // that is too short.
    void expectCurrent() const
    {
        uint32_t n = 0;
        const uint16_t* c = getFileCurveInfo(&n);
        ASSERT_EQ(n, curve.size());
        EXPECT_TRUE(std::equal(curve.begin(), curve.end(), c));
        const uint16_t* y = getFileY16Info(&n);
        ASSERT_EQ(n, y16.size());
        EXPECT_TRUE(std::equal(y16.begin(), y16.end(), y));
        const uint8_t* au = getFileAudioInfo(&n);
        EXPECT_EQ(Bytes(au, au + n), audio);
        const uint8_t* cu = getFileCustomInfo(&n);
        EXPECT_EQ(Bytes(cu, cu + n), custom);
        const FileVLMark* m = getFileVLMarksInfo(&n);
        ASSERT_EQ(n, marks.size());
        for (size_t i = 0; i < marks.size(); ++i) {
            ASSERT_EQ(m[i].length, markBytes[i].size());
            // For the empty mark this builds an empty range, so the comparison passes whether data
            // is null or not.
            EXPECT_EQ(Bytes(m[i].data, m[i].data + m[i].length), markBytes[i]);
        }
        const FileAnalyser* a = getFileAnalysersInfo(&n);
        ASSERT_EQ(n, analysers.size());
        for (size_t i = 0; i < analysers.size(); ++i) {
            // Comparing whole records also covers fields not named here. The points are compared
            // one by one below, since the library's array may lie at another address.
            EXPECT_EQ(std::memcmp(&a[i], &analysers[i], 124), 0) << i;
            ASSERT_EQ(a[i].pointCount, points[i].size());
            for (size_t k = 0; k < points[i].size(); ++k) {
                EXPECT_EQ(a[i].points[k].x, points[i][k].x);
                EXPECT_EQ(a[i].points[k].y, points[i][k].y);
            }
        }
        const FileDoodle* d = getFileDoodlesInfo(&n);
        ASSERT_EQ(n, doodles.size());
        for (size_t i = 0; i < doodles.size(); ++i) {
            EXPECT_EQ(d[i].head[0], doodles[i].head[0]);
            EXPECT_EQ(d[i].head[1], doodles[i].head[1]);
            ASSERT_EQ(d[i].valueCount, doodles[i].valueCount);
            EXPECT_EQ(Bytes(d[i].values, d[i].values + 8 * d[i].valueCount), doodleValues[i]);
        }
    }
};

} // namespace

TEST_F(FileTest, EverySectionSurvivesASave)
{
    Bytes app{0xFF, 0xE0, 0x00, 0x04, 'x', 'y'}; // an APP0 inside the run is not carried
    append(app, segment(0xE2, paramSection("XYZ", 2024)));
    const Bytes tail = jpegTail();
    const std::string path = write("all.jpg", jpegFile(markedExif(), app, tail));
    ASSERT_EQ(openFile(path.c_str()), 2);
    const SectionData data;
    data.setAll();
    // Reading back before the save separates a setter's mistake from one made while writing or
    // parsing the file.
    data.expectCurrent();
    ASSERT_EQ(closeFileAndSaveMeasureParams(), 1);

    const Bytes written = readFile(path);
    EXPECT_EQ(exifOf(written), markedExif());
    EXPECT_EQ(tailOf(written), tail);
    std::map<uint8_t, Bytes> sections = sectionsAfterExif(written);
    EXPECT_EQ(sections[0xE2], paramSection("XYZ", 2024));
    // wire() has no 0xE2 entry, so it is removed before the maps are compared. Their equality then
    // also fails on an unexpected extra section.
    sections.erase(0xE2);
    EXPECT_EQ(sections, data.wire());
    // A map sorts by marker and would hide the order in the file, so the order is taken from the
    // segment list. That list also shows one segment per section at these sizes.
    std::vector<uint8_t> order;
    for (const SegmentInfo& s : segmentsAfterExif(written))
        order.push_back(s.marker);
    EXPECT_EQ(order, (std::vector<uint8_t>{0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9}));

    // After reopening, the getters have to serve what was parsed from disk, not what the setters
    // stored.
    ASSERT_EQ(openFile(path.c_str()), 2);
    data.expectCurrent();
}

TEST_F(FileTest, SectionsWrittenByTheBuilderAreReadBack)
{
    const SectionData data;
    Bytes app = segment(0xE2, paramSection("XYZ", 2024));
    // The analysers section is 2 + 3 * 124 + 3 * 8 = 398 bytes, and a 124-byte record is longer
    // than the limit of 100, so the reader must join segments before it parses records.
    for (const auto& [marker, bytes] : data.wire())
        append(app, sectionSegments(marker, bytes, 100)); // short segments
    const std::string path = write("wire.jpg", jpegFile(markedExif(), app));
    ASSERT_EQ(openFile(path.c_str()), 2);
    data.expectCurrent();
}

TEST_F(FileTest, SegmentCutAtTheBoundary)
{
    struct Case {
        size_t bytes;
        std::vector<uint16_t> lengths;
    };
    // A segment's length counts its own two bytes, so 1 byte gives 3. The longest expected length
    // is 65534, which carries 65532 bytes: 65533 bytes need a second segment with 1 byte, and
    // 131064 fill exactly two without an empty third.
    const Case cases[] = {
        {1, {3}},
        {65531, {65533}},
        {65532, {65534}},
        {65533, {65534, 3}},
        {131064, {65534, 65534}},
        {131065, {65534, 65534, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string path = write("cut.jpg", jpegFile(markedExif(), segment(0xE9, Bytes{1})));
        // This file has a 0xE9 section but no 0xE2 one, and opening gives 1 instead of 2. Setting
        // and saving a section must work in this state too.
        ASSERT_EQ(openFile(path.c_str()), 1);
        Bytes custom(c.bytes);
        // The pattern repeats after 256 bytes, and 65532 is not a multiple of 256: the second
        // segment starts with 204, the first with 0. Swapped segments therefore change the joined
        // bytes.
        for (size_t i = 0; i < custom.size(); ++i)
            custom[i] = uint8_t(i * 13);
        ASSERT_EQ(setFileCustomInfo(custom.data(), uint32_t(custom.size())), 1);
        ASSERT_EQ(closeFileAndSaveMeasureParams(), 1);
        const Bytes written = readFile(path);
        std::vector<uint16_t> lengths;
        for (const SegmentInfo& s : segmentsAfterExif(written)) {
            EXPECT_EQ(s.marker, 0xE9);
            lengths.push_back(s.length);
        }
        EXPECT_EQ(lengths, c.lengths);
        EXPECT_EQ(sectionsAfterExif(written)[0xE9], custom);
    }
}

TEST_F(FileTest, SettersReplaceAndEmptySections)
{
    const std::string path = write("set.jpg", simpleRadiometric());
    ASSERT_EQ(openFile(path.c_str()), 2);
    uint32_t n = 0;
    // The opened file holds 6 values, so 8 checks that a replacement may be longer than what it
    // replaces.
    const uint16_t bigger[8] = {8, 7, 6, 5, 4, 3, 2, 1};
    ASSERT_EQ(setFileY16Info(bigger, 8), 1);
    const uint16_t* y = getFileY16Info(&n);
    ASSERT_EQ(n, 8u);
    EXPECT_EQ(y[0], 8);
    // A null pointer is accepted with a count of 0 and clears the section; with a count of 4 the
    // refusal test expects 0.
    ASSERT_EQ(setFileY16Info(nullptr, 0), 1);
    EXPECT_EQ(getFileY16Info(&n), nullptr);
    EXPECT_EQ(n, 0u);

    const uint8_t audio[3] = {1, 2, 3};
    ASSERT_EQ(setFileAudioInfo(audio, 3), 1);
    // A count of 0 clears the section even when the pointer is valid.
    ASSERT_EQ(setFileAudioInfo(audio, 0), 1);
    EXPECT_EQ(getFileAudioInfo(&n), nullptr);
    EXPECT_EQ(n, 0u);

    FileVLMark mark{3, const_cast<uint8_t*>(audio)};
    ASSERT_EQ(setFileVLMarksInfo(&mark, 1), 1);
    ASSERT_EQ(setFileVLMarksInfo(&mark, 0), 1);
    EXPECT_EQ(getFileVLMarksInfo(&n), nullptr);
    EXPECT_EQ(n, 0u);

    ASSERT_EQ(closeFileAndSaveMeasureParams(), 1);
    const std::map<uint8_t, Bytes> sections = sectionsAfterExif(readFile(path));
    EXPECT_EQ(sections.count(0xE4), 0u); // empty sections write nothing
    EXPECT_EQ(sections.count(0xE5), 0u);
    EXPECT_EQ(sections.count(0xE6), 0u);
    // No setter touched the curve, so the save has to carry it over from the opened file.
    EXPECT_EQ(sections.count(0xE3), 1u);
}

TEST_F(FileTest, SettersRefuseDataTheyCannotCopy)
{
    const std::string path = write("refuse.jpg", simpleRadiometric());
    ASSERT_EQ(openFile(path.c_str()), 2);
    // These empty marks are valid in themselves, so the count alone causes the refusal: 65536 is
    // one more than the section's 16-bit count can hold.
    std::vector<FileVLMark> tooMany(65536, FileVLMark{0, nullptr});
    FileVLMark missingBytes{4, nullptr};
    // The braces leave points null, so a pointCount of 2 announces data that is not there. The
    // doodle below does the same with values.
    FileAnalyser missingPoints{};
    missingPoints.pointCount = 2;
    FileDoodle missingValues{};
    missingValues.valueCount = 1;

    EXPECT_EQ(setFileY16Info(nullptr, 4), 0);
    EXPECT_EQ(setFileCurveInfo(nullptr, 4), 0);
    EXPECT_EQ(setFileAudioInfo(nullptr, 4), 0);
    EXPECT_EQ(setFileCustomInfo(nullptr, 4), 0);
    EXPECT_EQ(setFileVLMarksInfo(nullptr, 1), 0);
    EXPECT_EQ(setFileVLMarksInfo(tooMany.data(), 65536), 0);
    EXPECT_EQ(setFileVLMarksInfo(&missingBytes, 1), 0);
    EXPECT_EQ(setFileAnalysersInfo(&missingPoints, 1), 0);
    EXPECT_EQ(setFileDoodlesInfo(&missingValues, 1), 0);
    EXPECT_EQ(setFileParamInfo(nullptr), 0);

    uint32_t n = 0;
    const uint16_t* y = getFileY16Info(&n); // untouched by the refusals
    ASSERT_EQ(n, 6u);
    EXPECT_EQ(y[5], 6);
    // The same array with one mark fewer is accepted, which puts the limit at exactly 65535.
    EXPECT_EQ(setFileVLMarksInfo(tooMany.data(), 65535), 1);
    getFileVLMarksInfo(&n);
    EXPECT_EQ(n, 65535u);
}
