// Parameter sections and frame records in their per-model sizes, and the snapshot's
// section set.
#include "section_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace livestream;

namespace {

// A 2236-byte record naming the model, each byte its offset modulo 251 behind the name.
std::vector<uint8_t> recordFor(const std::string &model)
{
    std::vector<uint8_t> record(kParamRecordSize);
    for (size_t i = 0; i < record.size(); ++i)
        record[i] = uint8_t(i % 251);
    // The name field is cleared first so that a shorter name ends in zeros and not in the pattern:
    // "VX412" is followed by three zero bytes, while "KAE818-Z" fills all eight and has no
    // terminator.
    std::memset(record.data(), 0, 8);
    std::memcpy(record.data(), model.data(), model.size());
    return record;
}

} // namespace

// The section sizes are sums of an image part and a measure part: 1584 + 548 = 2132, 1584 + 652 =
// 2236 and 1500 + 524 = 2024. The header size is a separate choice, since 2132 and 2236 both go
// with 1480. An empty name falls into the 2024 group.
TEST(LiveSections, PerModelSizes)
{
    struct Case {
        const char *model;
        size_t section;
        size_t header;
        size_t measure;
    };
    const Case cases[] = {
        {"KAE616", 2132, 1480, 548},   {"KAE818-Z", 2132, 1480, 548}, {"FTA412-D", 2132, 1480, 548},
        {"WN652NH", 2132, 1480, 548},  {"OWa396G", 2236, 1480, 652},       {"OWa268G", 2236, 1480, 652},
        {"VX412", 2024, 1464, 652},    {"WN412", 2024, 1464, 652},         {"Hux87+", 2024, 1464, 652},
        {"JO336V", 2024, 1464, 652},   {"", 2024, 1464, 652},
    };
    for (const Case &c : cases) {
        SnapshotSectionSet set;
        const std::vector<uint8_t> record = recordFor(c.model);
        ASSERT_TRUE(set.setParameterSection(record.data(), record.size()));
        const Bytes section = set.parameterSection();
        EXPECT_EQ(section.size(), c.section) << c.model;

        FrameMeasureData frame;
        std::vector<uint8_t> header(kFrameHeaderSize, 0x11);
        // Twelve bytes are cleared so that the 0x11 filler does not run on directly behind the
        // name.
        std::memset(header.data(), 0, 12);
        std::memcpy(header.data(), c.model, std::strlen(c.model));
        // Whatever setHeader prints to stderr is captured and thrown away; the test does not check
        // it.
        testing::internal::CaptureStderr();
        frame.setHeader(header.data());
        testing::internal::GetCapturedStderr();
        // The measure block is the tail of the record: 1584 + 652 = 2236.
        frame.setMeasureBlock(record.data() + 1584);
        const FrameRecordData data = frameRecordData(frame);
        EXPECT_EQ(data.header.size(), c.header) << c.model;
        EXPECT_EQ(data.measureBlock.size(), c.measure) << c.model;
        // The frame was given nothing but a header and a measure block, yet this part still comes
        // out at its full 56 bytes, while the isotherm part stays empty.
        EXPECT_EQ(data.zeroRecord, Bytes(56, 0));
        EXPECT_TRUE(data.isotherm.empty());
        // The header's own 1464 bytes, then zeros.
        EXPECT_TRUE(std::equal(header.begin(), header.end(), data.header.begin())) << c.model;
        // For a 1480-byte header this covers the 16 bytes from 1464 to 1479; for a 1464-byte
        // header the loop does not run.
        for (size_t i = kFrameHeaderSize; i < data.header.size(); ++i)
            ASSERT_EQ(data.header[i], 0) << c.model;
    }
}

TEST(LiveSections, LayoutsCarryTheRightWords)
{
    const std::vector<uint8_t> extended = recordFor("KAE616");
    const Bytes e = parameterSectionFrom(extended.data());
    ASSERT_EQ(e.size(), 2132u);
    // Image part whole, measure words 0..129, then words 131..137.
    EXPECT_TRUE(std::equal(extended.begin(), extended.begin() + 1584 + 520, e.begin()));
    // Measure word 130, bytes 520 to 523, is left out, so the last seven words move up by four
    // bytes: 2104 + 28 = 2132.
    EXPECT_TRUE(std::equal(extended.begin() + 1584 + 524, extended.begin() + 1584 + 552, e.begin() + 2104));

    const std::vector<uint8_t> other = recordFor("VX412");
    const Bytes s = parameterSectionFrom(other.data());
    ASSERT_EQ(s.size(), 2024u);
    // Image words 0..374, then measure words 0..130.
    EXPECT_TRUE(std::equal(other.begin(), other.begin() + 1500, s.begin()));
    // Image words 375 to 395 are skipped, 84 bytes, so the measure words start at 1500 and end at
    // 1500 + 524 = 2024.
    EXPECT_TRUE(std::equal(other.begin() + 1584, other.begin() + 1584 + 524, s.begin() + 1500));

    const std::vector<uint8_t> whole = recordFor("OWa396G");
    EXPECT_EQ(parameterSectionFrom(whole.data()), Bytes(whole.begin(), whole.end()));
}

TEST(LiveSections, ParameterSectionInTakesOnly2236Bytes)
{
    SnapshotSectionSet set;
    EXPECT_TRUE(set.parameterSection().empty());
    const std::vector<uint8_t> record = recordFor("KAE616");
    // The input must be the whole record, so even the section lengths 2132 and 2024 are refused,
    // as are one byte less and one byte more.
    for (size_t size : {size_t(2132), size_t(2024), size_t(2235), size_t(2237), size_t(0)})
        EXPECT_FALSE(set.setParameterSection(record.data(), size)) << size;
    EXPECT_EQ(set.parameterRecord(), nullptr);
    ASSERT_TRUE(set.setParameterSection(record.data(), record.size()));
    const std::vector<uint8_t> other = recordFor("VX412");
    // A refused call must leave the stored record as it was, which the comparison below checks
    // byte for byte.
    EXPECT_FALSE(set.setParameterSection(other.data(), 2132));
    EXPECT_EQ(std::memcmp(set.parameterRecord(), record.data(), record.size()), 0);
}

TEST(LiveSections, MergeCopiesOnlyTheSnapshotWords)
{
    const std::vector<uint8_t> first = recordFor("KAE616");
    // This record carries no model name. The merge below does not take bytes 0 to 11, so the name
    // of the first record has to survive it.
    std::vector<uint8_t> second(kParamRecordSize, 0xAB);

    // Without a section the record is taken whole.
    SnapshotSectionSet fresh;
    fresh.mergeParameterRecord(second.data());
    EXPECT_EQ(std::memcmp(fresh.parameterRecord(), second.data(), second.size()), 0);

    SnapshotSectionSet set;
    ASSERT_TRUE(set.setParameterSection(first.data(), first.size()));
    set.mergeParameterRecord(second.data());
    const uint8_t *merged = set.parameterRecord();
    // One flag per byte tells which record it must come from. The ranges are half open.
    std::vector<bool> taken(kParamRecordSize, false);
    auto mark = [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            taken[i] = true;
    };
    mark(3 * 4, 11 * 4);      // palette, extremes, mean and positions
    mark(19 * 4, 25 * 4);     // words 19 to 24
    // Bytes 100 to 1099, directly followed by word 275 at byte 1100, so words 19 to 290 are taken
    // without a gap.
    mark(25 * 4, 25 * 4 + 1000);
    mark(275 * 4, 291 * 4);   // words 275 to 290
    mark(1584 + 8, 1584 + 28); // measure words 2 to 6
    for (size_t i = 0; i < kParamRecordSize; ++i)
        ASSERT_EQ(merged[i], taken[i] ? 0xAB : first[i]) << "byte " << i;
}

TEST(LiveSections, ValueArraysKeepTheirCount)
{
    SnapshotSectionSet set;
    std::vector<uint8_t> bytes(200);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i);
    EXPECT_FALSE(set.complete());
    ASSERT_TRUE(set.setCurveBytes(bytes.data(), 200));
    ASSERT_EQ(set.curve().size(), 100u);
    // Values are read low byte first: bytes 2 and 3 give 0x0302.
    EXPECT_EQ(set.curve()[1], 0x0302);
    // Another length fails and keeps the old curve; the same length replaces it.
    std::vector<uint8_t> other(300, 0xFF);
    EXPECT_FALSE(set.setCurveBytes(other.data(), 300));
    EXPECT_EQ(set.curve()[1], 0x0302);
    EXPECT_TRUE(set.setCurveBytes(other.data(), 201)); // 100 values, the odd byte dropped
    EXPECT_EQ(set.curve()[1], 0xFFFF);

    ASSERT_TRUE(set.setY16Bytes(bytes.data(), 8));
    EXPECT_FALSE(set.setY16Bytes(bytes.data(), 10));
    EXPECT_EQ(set.y16().size(), 4u);
    // Curve and Y16 alone are not enough; the set becomes complete once the parameter section is
    // there too.
    EXPECT_FALSE(set.complete());
    const std::vector<uint8_t> record = recordFor("VX412");
    set.setParameterSection(record.data(), record.size());
    EXPECT_TRUE(set.complete());
    set.clear();
    EXPECT_FALSE(set.complete());
    EXPECT_TRUE(set.curve().empty());
    // The same 300 bytes were refused above. Clearing also forgets the count, so the next curve
    // sets a new one.
    EXPECT_TRUE(set.setCurveBytes(other.data(), 300)); // an empty set takes any count
}
