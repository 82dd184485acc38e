// The parameter block: its four disk layouts, defaults and merging sets.
#include "fixture.h"

#include <cstring>

using namespace testjpeg;

namespace {

// Sizes of the two parts in memory. Together they make 2236 bytes, the size of the full layout on
// disk; the other layouts store less and are expanded on reading.
constexpr size_t kImage = 1584;
constexpr size_t kMeasure = 652;

struct Parts {
    Bytes image = Bytes(kImage);
    Bytes measure = Bytes(kMeasure);
};

// Reads both parts of the open file. It needs a radiometric file, because the measurement getter
// gives 0 for a plain image.
Parts currentParts()
{
    Parts p;
    EXPECT_EQ(getFileImageParamInfo(p.image.data()), 1);
    EXPECT_EQ(getFileMeasureParamInfo(p.measure.data()), 1);
    return p;
}

// Takes `from` up to but not including `to`; the caller keeps both inside the data.
Bytes range(const Bytes& b, size_t from, size_t to) { return Bytes(b.begin() + long(from), b.begin() + long(to)); }

bool inRanges(size_t offset, const std::vector<std::pair<size_t, size_t>>& ranges)
{
    for (auto [from, to] : ranges) {
        if (offset >= from && offset < to)
            return true;
    }
    return false;
}

} // namespace

// `size` is the exact length that the device name's layout has on disk.
struct LayoutCase {
    const char* device;
    size_t size;
};

// The device name at the start of the section selects the layout. Reading expands the section and
// saving packs it again, so an error in either direction changes the bytes.
TEST_F(FileTest, EveryLayoutIsWrittenBackByteIdentical)
{
    const LayoutCase cases[] = {
        {"384*288-D", 2132},    // extended
        {"640*480-KAEZ", 2132}, // extended, 12 characters without NUL
        {"FTA412-D", 2132},     // extended
        {"OWa396G", 2236},      // full
        {"OWa268G", 2236},      // full
        {"VX429", 2022},        // packed
        {"JO100", 2022},        // packed
        {"WN30", 2022},         // packed
        {"XYZ", 2024},          // short
        {"KAE61", 2024},        // short: not on the list
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.device);
        const Bytes section = paramSection(c.device, c.size, 3);
        Bytes app = segment(0xE2, section);
        append(app, segment(0xE4, u16Section({1, 2})));
        const std::string path = write("layout.jpg", jpegFile(markedExif(), app));
        ASSERT_EQ(openFile(path.c_str()), 2);
        ASSERT_EQ(closeFileAndSaveMeasureParams(), 1);
        EXPECT_EQ(sectionsAfterExif(readFile(path))[0xE2], section);
    }
}

TEST_F(FileTest, ExtendedLayoutInMemory)
{
    const Bytes section = paramSection("KAE818-Z", 2132);
    const std::string path = write("ext.jpg", jpegFile(markedExif(), segment(0xE2, section)));
    ASSERT_EQ(openFile(path.c_str()), 2);
    const Parts p = currentParts();
    EXPECT_EQ(p.image, range(section, 0, kImage));
    // On disk the measurement part lacks the word at 520. Reading puts a 1 there and moves the
    // last 28 bytes up by 4, from 2104 to 524.
    EXPECT_EQ(range(p.measure, 0, 520), range(section, kImage, 2104)); // word 129 included
    EXPECT_EQ(readLe32(p.measure.data() + 520), 1u);
    EXPECT_EQ(range(p.measure, 524, 552), range(section, 2104, 2132));
    EXPECT_EQ(readLe32(p.measure.data() + 620), 0u);
}

// The same device with other section sizes: 2140 bytes are copied without the inserted word, while
// 2134 bytes are not taken at all and leave an empty block.
TEST_F(FileTest, ExtendedLayoutLongerSections)
{
    const Bytes raw = paramSection("KAE412", 2140);
    std::string path = write("raw.jpg", jpegFile(markedExif(), segment(0xE2, raw)));
    ASSERT_EQ(openFile(path.c_str()), 2);
    Parts p = currentParts();
    EXPECT_EQ(range(p.measure, 0, 552), range(raw, kImage, 2136)); // taken unshifted
    EXPECT_EQ(readLe32(p.measure.data() + 552), 0u);
    closeFile();

    path = write("odd.jpg", jpegFile(markedExif(), segment(0xE2, paramSection("KAE412", 2134))));
    ASSERT_EQ(openFile(path.c_str()), 2);
    p = currentParts();
    EXPECT_EQ(p.image, Bytes(kImage, 0));
    EXPECT_EQ(measureWord(0), 0);
    // An unset transmittance reads as -1, not 0, even when the rest of the block is zero.
    EXPECT_EQ(measureWord(544), -1);
    EXPECT_EQ(measureWord(548), -1);
}

// The 64 bytes beyond 2236 are not kept, so saving makes the section shorter.
TEST_F(FileTest, FullLayoutKeepsOnlyTheBlock)
{
    const Bytes section = paramSection("OWa396G", 2300);
    const std::string path = write("full.jpg", jpegFile(markedExif(), segment(0xE2, section)));
    ASSERT_EQ(openFile(path.c_str()), 2);
    const Parts p = currentParts();
    EXPECT_EQ(p.measure, range(section, kImage, 2236));
    ASSERT_EQ(closeFileAndSaveMeasureParams(), 1);
    EXPECT_EQ(sectionsAfterExif(readFile(path))[0xE2], range(section, 0, 2236));
}

TEST_F(FileTest, PackedLayoutInMemory)
{
    const Bytes section = paramSection("VX429", 2022);
    const std::string path = write("packed.jpg", jpegFile(markedExif(), segment(0xE2, section)));
    ASSERT_EQ(openFile(path.c_str()), 2);
    const Parts p = currentParts();
    EXPECT_EQ(range(p.image, 0, 1500), range(section, 0, 1500));
    EXPECT_EQ(range(p.image, 1500, kImage), Bytes(84, 0));
    EXPECT_EQ(range(p.measure, 0, 510), range(section, 1500, 2010));
    // The packed layout has no room for the two bytes at 510, which only fill up to the next word
    // in memory. They receive a copy of the bytes at 2010, and the same bytes are then read again
    // at their proper place, 512.
    EXPECT_EQ(range(p.measure, 510, 512), range(section, 2010, 2012));
    EXPECT_EQ(range(p.measure, 512, 524), range(section, 2010, 2022));
    EXPECT_EQ(measureWord(544), -1);
    EXPECT_EQ(measureWord(548), -1);
}

TEST_F(FileTest, ShortLayoutDefaultsAfterReading)
{
    const Bytes section = paramSection("XYZ", 1800); // shorter than its layout: zero-padded
    const std::string path = write("short.jpg", jpegFile(markedExif(), segment(0xE2, section)));
    ASSERT_EQ(openFile(path.c_str()), 2);
    const Parts p = currentParts();
    // 1800 bytes less the 1500 of the image part leave 300 for measurement; the rest of the stored
    // 524 is zero.
    EXPECT_EQ(range(p.measure, 0, 300), range(section, 1500, 1800));
    EXPECT_EQ(range(p.measure, 300, 524), Bytes(224, 0));
    // These words are 0 after reading a short block, whereas a newly made block gets 2300 and 100
    // in them.
    for (size_t offset : {620, 624, 628, 648})
        EXPECT_EQ(measureWord(offset), 0) << offset;
    EXPECT_EQ(measureWord(544), -1);
    EXPECT_EQ(measureWord(548), -1);
}

// Setting parameters on a plain image creates a block with its own defaults, but the file only
// becomes radiometric when it is saved and opened again.
TEST_F(FileTest, SetParamsOnAFileWithoutBlockTakesANewBlock)
{
    const std::string path = write("plain.jpg", jpegFile(markedExif(), {}));
    ASSERT_EQ(openFile(path.c_str()), 1);
    FileParamInfo info{};
    std::strcpy(info.image.deviceType, "OWa396G"); // the full layout keeps every word on disk
    info.width = 4;
    info.height = 2;
    info.emissivity = 95;
    info.referenceTemperature = 250;
    info.atmosphericTransmittance = 80;
    info.opticalTransmittance = 90;
    ASSERT_EQ(setFileParamInfo(&info), 1);
    FileParamInfo back{};
    ASSERT_EQ(getFileParamInfo(&back), 1);
    EXPECT_EQ(std::memcmp(&back, &info, sizeof info), 0);
    uint8_t measure[kMeasure];
    EXPECT_EQ(getFileMeasureParamInfo(measure), 0); // still a plain image
    // Eight pixels, matching the width of 4 and height of 2 set above.
    const uint16_t y16[8] = {};
    ASSERT_EQ(setFileY16Info(y16, 8), 1);
    ASSERT_EQ(closeFileAndSaveMeasureParams(), 1);

    ASSERT_EQ(openFile(path.c_str()), 2);
    // These words are not in the caller's record, so they show the defaults of a new block.
    EXPECT_EQ(measureWord(620), 2300);
    EXPECT_EQ(measureWord(624), 2300);
    EXPECT_EQ(measureWord(628), 2300);
    EXPECT_EQ(measureWord(648), 100);
    EXPECT_EQ(measureWord(36), 250);
    EXPECT_EQ(measureWord(544), 80);
    EXPECT_EQ(measureWord(8), 95);
}

// On an existing block only some byte ranges are taken from the record. Every byte is compared, so
// a field that leaks through is caught along with one that is lost.
TEST_F(FileTest, SetParamsMergesOnlyTheRecordsFields)
{
    const Bytes section = paramSection("KAE616", 2132, 9);
    const std::string path = write("merge.jpg", jpegFile(markedExif(), segment(0xE2, section)));
    ASSERT_EQ(openFile(path.c_str()), 2);
    const Parts before = currentParts();
    FileParamInfo info{};
    ASSERT_EQ(getFileParamInfo(&info), 1);
    EXPECT_EQ(std::memcmp(&info.image, before.image.data(), sizeof info.image), 0);
    EXPECT_EQ(info.width, int32_t(readLe32(before.measure.data())));

    // The changes fall on both sides of the line on purpose: the width and palette are taken, the
    // device name, reference temperature and transmittances are not. A new name would also switch
    // the layout.
    std::strcpy(info.image.deviceType, "OTHER");
    info.width = 640;
    info.humidity = 55;
    info.reflectedTemperature = -123;
    info.referenceTemperature = 999;
    info.image.paletteIndex = 7;
    info.image.displayMax = 1234;
    info.image.year = 2030;
    std::strcpy(info.image.note, "changed note");
    info.image.fusionType = 9;
    info.atmosphericTransmittance = 11;
    info.opticalTransmittance = 22;
    ASSERT_EQ(setFileParamInfo(&info), 1);
    const Parts after = currentParts();

    const auto* record = reinterpret_cast<const uint8_t*>(&info);
    const std::vector<std::pair<size_t, size_t>> imageTaken = {{12, 44}, {76, 1164}};
    for (size_t o = 0; o < kImage; ++o) {
        // The image part starts 32 bytes into the record, so image byte 12 comes from record byte
        // 44.
        const uint8_t expected = inRanges(o, imageTaken) ? record[32 + o] : before.image[o];
        ASSERT_EQ(after.image[o], expected) << "image +" << o;
    }
    for (size_t o = 0; o < kMeasure; ++o) {
        const uint8_t expected = o < 28 ? record[o] : before.measure[o];
        ASSERT_EQ(after.measure[o], expected) << "measure +" << o;
    }
    EXPECT_STREQ(reinterpret_cast<const char*>(after.image.data()), "KAE616");
}

// Works like the merge above but from two raw buffers of 1500 and 524 bytes, which are smaller
// than the parts in memory.
TEST_F(FileTest, CreateParamsMergesOnlyWhatItsRecordsCarry)
{
    const Bytes section = paramSection("OWa268G", 2236, 5);
    const std::string path = write("create.jpg", jpegFile(markedExif(), segment(0xE2, section)));
    ASSERT_EQ(openFile(path.c_str()), 2);
    const Parts before = currentParts();
    Bytes image(1500), measure(524);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = uint8_t(200 - i % 97);
    for (size_t i = 0; i < measure.size(); ++i)
        measure[i] = uint8_t(50 + i % 89);
    ASSERT_EQ(createFileParamInfo(image.data(), measure.data()), 1);
    const Parts after = currentParts();

    const std::vector<std::pair<size_t, size_t>> imageTaken = {{12, 44}, {76, 1164}};
    // The gap at 510 and 511 is padding and keeps its old content, as does everything from 520 on.
    const std::vector<std::pair<size_t, size_t>> measureTaken = {{0, 28}, {504, 510}, {512, 520}};
    for (size_t o = 0; o < kImage; ++o)
        ASSERT_EQ(after.image[o], inRanges(o, imageTaken) ? image[o] : before.image[o]) << o;
    for (size_t o = 0; o < kMeasure; ++o)
        ASSERT_EQ(after.measure[o], inRanges(o, measureTaken) ? measure[o] : before.measure[o]) << o;
    EXPECT_EQ(createFileParamInfo(nullptr, measure.data()), 0);
}

// With no earlier block to protect, the device name is taken from the buffer and so selects the
// packed layout for saving.
TEST_F(FileTest, CreateParamsOnAPlainImage)
{
    const std::string path = write("plain.jpg", jpegFile(markedExif(), {}));
    ASSERT_EQ(openFile(path.c_str()), 1);
    Bytes image(1500, 0), measure(524, 0);
    std::memcpy(image.data(), "VX429", 5);
    measure[0] = 3;
    measure[510] = 0xAB; // not written by the packed layout
    measure[512] = 0xCD;
    ASSERT_EQ(createFileParamInfo(image.data(), measure.data()), 1);
    ASSERT_EQ(closeFileAndSaveMeasureParams(), 1);
    const Bytes written = sectionsAfterExif(readFile(path))[0xE2];
    ASSERT_EQ(written.size(), 2022u);
    EXPECT_EQ(written[1500], 3);
    // Measurement byte 512 lands at 1500 + 510, because the two bytes before it are left out on
    // disk.
    EXPECT_EQ(written[2010], 0xCD);
    EXPECT_EQ(openFile(path.c_str()), 2);
}
