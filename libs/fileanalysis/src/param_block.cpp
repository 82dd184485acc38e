/*
 * Converts a parameter block between its form in memory and the section stored in a file, and
 * merges one block into another. The device type text at the start of the data selects the layout
 * for both reading and writing, so it must be in place before writeParamSection runs. Reading pads
 * short sections, and merging copies only the byte ranges that both kMergeRanges and the chosen
 * source allow.
 */
#include "param_block.h"

#include <algorithm>
#include <cstring>

namespace qfa {

namespace {

// The raw size less the four bytes of measure word 130.
constexpr size_t kExtendedSize = 2132;
constexpr size_t kExtendedRawSize = 2136;
// 1500 image bytes, then 510 and 12 measure bytes; the two bytes between those parts are left out.
constexpr size_t kPackedSize = 2022;
// 1500 image bytes and the first 524 measure bytes.
constexpr size_t kShortSize = 2024;
constexpr size_t kOldImageSize = 1500;

const char* const kExtendedModels[] = {
    "KAE616",       "KAE627",       "KAE412",       "VX652AS",      "384*288-D",
    "384*288-DZ",   "640*480-D",    "640*480-DZ",   "384*288-KAEZ", "640*480-KAEZ",
    "640*480-KAEP", "640*480-KAPZ", "KAE818",       "KAE818-Z",     "VX1056-D",
    "VX1056-DZ",    "WN652NH",      "FTA412",       "FTA412-D",
};

// Ranges a set may change.
const ByteRange kMergeRanges[] = {
    {12, 44},
    {76, 1164},
    {1500, 1574},
    {1576, 1584},
    {kMeasureOffset + 0, kMeasureOffset + 28},
    {kMeasureOffset + 504, kMeasureOffset + 510},
    {kMeasureOffset + 512, kMeasureOffset + 520},
};

const ByteRange kWholeBlock[] = {{0, kBlockSize}};
// The image part ends at 1500, so the merge ranges from there up to the measure part are not
// applied for this source.
const ByteRange kImageAndMeasure[] = {
    {0, kOldImageSize},
    {kMeasureOffset, kMeasureOffset + 524},
};
const ByteRange kFileParamRecord[] = {
    {0, 1164},
    {kMeasureOffset + 0, kMeasureOffset + 28},
    {kMeasureOffset + 36, kMeasureOffset + 40},
    {kMeasureOffset + 544, kMeasureOffset + 552},
};

// Copies the overlap of each pair of ranges, at the same offset in both blocks. A carried range
// 0..1164 meets 12..44 and 76..1164, so bytes 0..11 and 44..75 of the target stay as they were.
template <size_t N>
void mergeWithin(ParamBlock& into, const ParamBlock& from, const ByteRange (&carried)[N])
{
    for (const ByteRange& m : kMergeRanges) {
        for (const ByteRange& c : carried) {
            size_t begin = std::max(m.begin, c.begin);
            size_t end = std::min(m.end, c.end);
            if (begin < end)
                std::memcpy(into.bytes.data() + begin, from.bytes.data() + begin, end - begin);
        }
    }
}

} // namespace

ParamBlock newParamBlock()
{
    ParamBlock block;
    uint8_t* m = block.measure();
    setLe32(m + 620, 2300);
    setLe32(m + 624, 2300);
    setLe32(m + 628, 2300);
    setLe32(m + 648, 100);
    return block;
}

// Start values for a block about to be read. The Packed and Short layouts end at measure byte 524,
// so these two words keep all bits set after such a read.
ParamBlock readParamBlock()
{
    ParamBlock block;
    setLe32(block.measure() + 544, 0xFFFFFFFFu);
    setLe32(block.measure() + 548, 0xFFFFFFFFu);
    return block;
}

std::string deviceTypeText(const uint8_t* p, size_t available)
{
    size_t limit = std::min(available, kDeviceTypeSize);
    size_t n = 0;
    // The text may fill its whole field without a zero byte, so the limit ends it as well.
    while (n < limit && p[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(p), n);
}

BlockLayout layoutFor(const std::string& deviceType)
{
    // The exact names go first because some, such as VX652AS and WN652NH, would otherwise match a
    // prefix below and be taken as Packed.
    for (const char* model : kExtendedModels) {
        if (deviceType == model)
            return BlockLayout::Extended;
    }
    if (deviceType == "OWa396G" || deviceType == "OWa268G")
        return BlockLayout::Full;
    // A text shorter than two characters compares unequal, so an empty one ends up as Short.
    if (deviceType.compare(0, 2, "JO") == 0 || deviceType.compare(0, 2, "VX") == 0 ||
        deviceType.compare(0, 2, "WN") == 0)
        return BlockLayout::Packed;
    return BlockLayout::Short;
}

size_t layoutSize(BlockLayout layout)
{
    switch (layout) {
    case BlockLayout::Extended:
        return kExtendedSize;
    case BlockLayout::Full:
        return kBlockSize;
    case BlockLayout::Packed:
        return kPackedSize;
    case BlockLayout::Short:
        break;
    }
    return kShortSize;
}

void readParamSection(const uint8_t* data, size_t n, ParamBlock& block)
{
    static const uint8_t kNothing = 0;
    // An empty section may come with a null pointer, which must not reach memcpy. It has no device
    // type and is read as a Short section of zeros.
    if (n == 0)
        data = &kNothing;
    const BlockLayout layout = layoutFor(deviceTypeText(data, n));
    uint8_t* b = block.bytes.data();
    if (layout == BlockLayout::Full) {
        // Not padded: a section shorter than the block leaves the remaining bytes at their earlier
        // values.
        std::memcpy(b, data, std::min(n, kBlockSize));
        return;
    }
    // With 2136 bytes or more, word 130 is in the data and the bytes are copied straight. A length
    // of 2133 to 2135 fits neither form and leaves the block unchanged.
    if (layout == BlockLayout::Extended && n > kExtendedSize) {
        if (n >= kExtendedRawSize)
            std::memcpy(b, data, kExtendedRawSize);
        return;
    }

    // The shorter layouts are read zero-padded to their full size.
    Bytes padded(layoutSize(layout), 0);
    // Bytes beyond the layout's size are ignored.
    std::memcpy(padded.data(), data, std::min(n, padded.size()));
    const uint8_t* s = padded.data();
    uint8_t* m = block.measure();
    switch (layout) {
    case BlockLayout::Extended:
        // Measure word 130 is not on disk; word 129 (2100..2103) is.
        std::memcpy(b, s, 2104);
        // The word missing from the section gets the fixed value 1, and what follows it moves up
        // by four bytes, from 2104 to 2108.
        setLe32(m + 520, 1);
        std::memcpy(b + 2108, s + 2104, kExtendedSize - 2104);
        break;
    case BlockLayout::Packed:
        std::memcpy(b, s, kOldImageSize);
        std::memcpy(m, s + kOldImageSize, kPackedSize - kOldImageSize);
        // Puts the twelve tail bytes, packed right behind measure byte 509, back at 512 to 523. It
        // must follow the copy above, which also writes to that area.
        std::memcpy(m + 512, s + 2010, 12);
        break;
    case BlockLayout::Short:
        std::memcpy(b, s, kOldImageSize);
        std::memcpy(m, s + kOldImageSize, kShortSize - kOldImageSize);
        break;
    case BlockLayout::Full:
        break;
    }
}

// The reverse of readParamSection. The device type is taken from the block itself, so changing
// that text changes the layout written.
Bytes writeParamSection(const ParamBlock& block)
{
    const BlockLayout layout = layoutFor(deviceTypeText(block.image(), kDeviceTypeSize));
    const uint8_t* b = block.bytes.data();
    const uint8_t* m = block.measure();
    Bytes out;
    out.reserve(layoutSize(layout));
    switch (layout) {
    case BlockLayout::Extended:
        putBytes(out, b, 2104);
        // Leaves out word 130 at 2104 to 2107, giving 2104 + 28 = 2132 bytes.
        putBytes(out, b + 2108, kExtendedRawSize - 2108);
        break;
    case BlockLayout::Full:
        putBytes(out, b, kBlockSize);
        break;
    case BlockLayout::Packed:
        putBytes(out, b, kOldImageSize);
        putBytes(out, m, 510);
        putBytes(out, m + 512, 12);
        break;
    case BlockLayout::Short:
        putBytes(out, b, kOldImageSize);
        putBytes(out, m, 524);
        break;
    }
    return out;
}

// source names the parts of from that hold real data; bytes outside them are not merged, even if a
// merge range covers them.
void mergeParamBlock(ParamBlock& into, const ParamBlock& from, BlockSource source)
{
    switch (source) {
    case BlockSource::Whole:
        mergeWithin(into, from, kWholeBlock);
        break;
    case BlockSource::ImageAndMeasure:
        mergeWithin(into, from, kImageAndMeasure);
        break;
    case BlockSource::FileParamRecord:
        mergeWithin(into, from, kFileParamRecord);
        break;
    }
}

} // namespace qfa
