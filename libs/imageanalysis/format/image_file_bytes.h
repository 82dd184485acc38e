// Byte helpers shared by the image-file containers: little-endian access, the two
// trailer tags, the big-endian Exif head test and whole-file reading and writing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace irimage {

using Bytes = std::vector<uint8_t>;

// 37 66 07 1A 12 3A 4C 9F A9 5D 21 D2 DA 7D 26 BC: ends a float-block file.
const Bytes& floatBlockTag();
// "KOVRELTA" in UTF-16LE: ends a protobuf-record file.
const Bytes& recordTag();
constexpr size_t kTagSize = 16;

// The last 16 bytes equal the tag (false for shorter content).
bool endsWithTag(const uint8_t* data, size_t size, const Bytes& tag);

// Bytes 2..3 are FF E1 and bytes 6..19 are "Exif" 00 00 "MM" 00 2A 00 00 00 08;
// false for content shorter than 20 bytes.
bool hasExifHead(const uint8_t* data, size_t size);

int32_t readLe32(const uint8_t* p);
uint16_t readLe16(const uint8_t* p);
void appendLe16(Bytes& out, uint16_t v);
void appendLe32(Bytes& out, uint32_t v);
void appendLe64(Bytes& out, uint64_t v);
void appendBytes(Bytes& out, const void* data, size_t size);

// Cuts a UTF-8 text to at most maxBytes bytes without splitting a character.
std::string cutUtf8(const std::string& text, size_t maxBytes);

// The whole file; false when it cannot be opened or read.
bool readWholeFile(const std::string& path, Bytes& out);

// Writes data to a temporary file in the target's folder, flushes it to disk and
// renames it over the target. On failure the target is unchanged and the temporary
// file removed.
bool writeFileAtomically(const std::string& path, const uint8_t* data, size_t size);
inline bool writeFileAtomically(const std::string& path, const Bytes& data)
{
    return writeFileAtomically(path, data.data(), data.size());
}

} // namespace irimage
