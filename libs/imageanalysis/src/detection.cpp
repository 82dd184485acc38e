/*
 * Sorts a file's bytes into an image kind, the trailer tag deciding first and the segment walk
 * separating the kinds that share a trailer or have none.
 */
#include "detection.h"

#include "image_file_bytes.h"


namespace ia {

namespace {

constexpr size_t kSmallestImage = 22;

uint16_t be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }

// Some segment of the application run behind the Exif segment has a marker other than APP1.
bool hasFurtherSections(const uint8_t* data, size_t size)
{
    // The Exif length sits at offset 4 and counts its own two bytes: a length of 100 puts the next
    // segment at 104.
    size_t pos = size_t(be16(data + 4)) + 4;
    uint16_t previous = 0xFFE1;
    // size - 4 cannot wrap, because kindOfContent refuses content under 22 bytes.
    while (pos <= size - 4) {
        const uint16_t marker = be16(data + pos);
        if (marker < 0xFFE0)
            break;
        if (marker != previous)
            return true;
        previous = marker;
        pos += 2 + size_t(be16(data + pos + 2));
    }
    return false;
}

} // namespace

ImageKind kindOfContent(const uint8_t* data, size_t size)
{
    if (!data || size < kSmallestImage)
        return KindNone;
    const bool exif = irimage::hasExifHead(data, size) && hasFurtherSections(data, size);
    if (irimage::endsWithTag(data, size, irimage::floatBlockTag()))
        return exif ? KindElectric : KindGrid;
    if (irimage::endsWithTag(data, size, irimage::recordTag()))
        return KindProtobuf;
    return exif ? KindExif : KindNone;
}

} // namespace ia
