/*
 * Builds a new JPEG from a fresh start marker, a given Exif segment, optionally the radiometric
 * sections, and the old file's remainder. appendTail skips the old leading segments, so they do
 * not appear twice beside the new ones.
 */
#include "jpeg_writer.h"

#include "jpeg_reader.h"
#include "sections.h"

#include <algorithm>

namespace qfa {

namespace {

constexpr size_t kRunStart = 2;

void appendTail(Bytes& out, const Bytes& file)
{
    const size_t end = applicationRunEnd(file, kRunStart);
    // The test also covers a file shorter than two bytes, where end lies past the buffer.
    if (end < file.size())
        out.insert(out.end(), file.begin() + std::ptrdiff_t(end), file.end());
}

} // namespace

void appendSectionSegments(Bytes& out, uint8_t marker, const Bytes& data)
{
    // 70000 bytes become segments of 65532 and 4468 data bytes.
    for (size_t pos = 0; pos < data.size(); pos += kSegmentDataMax) {
        const size_t chunk = std::min(kSegmentDataMax, data.size() - pos);
        out.push_back(0xFF);
        out.push_back(marker);
        // The length field counts itself, so the largest value is 65534 and fits 16 bits.
        putBe16(out, uint16_t(chunk + 2));
        putBytes(out, data.data() + pos, chunk);
    }
}

Bytes leadingSegment(const Bytes& file)
{
    if (file.size() < 6)
        return {};
    // Adds the two marker bytes, which the length field does not count.
    const size_t length = std::min<size_t>(size_t(be16(file.data() + 4)) + 2, file.size() - 2);
    return Bytes(file.begin() + 2, file.begin() + 2 + std::ptrdiff_t(length));
}

Bytes assembleWithSections(const Bytes& file, const Bytes& exifSegment,
                           const RadiometricSections& sections)
{
    Bytes out{0xFF, 0xD8};
    putBytes(out, exifSegment.data(), exifSegment.size());
    for (uint8_t marker = kParamMarker; marker <= kCustomMarker; ++marker)
        appendSectionSegments(out, marker, sections.serialise(marker));
    appendTail(out, file);
    return out;
}

Bytes assembleWithExif(const Bytes& file, const Bytes& exifSegment)
{
    Bytes out{0xFF, 0xD8};
    putBytes(out, exifSegment.data(), exifSegment.size());
    appendTail(out, file);
    return out;
}

} // namespace qfa
