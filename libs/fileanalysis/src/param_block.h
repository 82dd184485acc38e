// The 2236-byte parameter block and its four disk layouts.
#pragma once

#include "byte_order.h"

#include <array>
#include <string>

namespace qfa {

constexpr size_t kImagePartSize = 1584;
constexpr size_t kMeasurePartSize = 652;
constexpr size_t kBlockSize = kImagePartSize + kMeasurePartSize;
constexpr size_t kMeasureOffset = kImagePartSize;
constexpr size_t kDeviceTypeSize = 12;

struct ParamBlock {
    std::array<uint8_t, kBlockSize> bytes{};

    uint8_t* image() { return bytes.data(); }
    const uint8_t* image() const { return bytes.data(); }
    uint8_t* measure() { return bytes.data() + kMeasureOffset; }
    const uint8_t* measure() const { return bytes.data() + kMeasureOffset; }
};

// Block built by a set: all zero, measure words 155..157 = 2300, word 162 = 100.
ParamBlock newParamBlock();
// Block created while reading a section: all zero, measure +544 and +548 = -1.
ParamBlock readParamBlock();

enum class BlockLayout { Extended, Full, Packed, Short };

// Device-type text: at most `available` (and at most 12) bytes, up to the first NUL.
std::string deviceTypeText(const uint8_t* p, size_t available);
BlockLayout layoutFor(const std::string& deviceType);
size_t layoutSize(BlockLayout layout);

// Reads an APP2 section of n bytes into `block`.
void readParamSection(const uint8_t* data, size_t n, ParamBlock& block);
// The APP2 section content for `block`.
Bytes writeParamSection(const ParamBlock& block);

// Half-open block offsets.
struct ByteRange {
    size_t begin;
    size_t end;
};

// What a source block really carries; a set merges only these bytes.
enum class BlockSource {
    Whole,            // a complete block (frame export, copy into another file)
    ImageAndMeasure,  // createFileParamInfo: image +0..+1499, measure +0..+523
    FileParamRecord,  // setFileParamInfo: the fields of FileParamInfo
};

// Copies the ranges that a set changes, limited to what `source` carries.
void mergeParamBlock(ParamBlock& into, const ParamBlock& from, BlockSource source);

} // namespace qfa
