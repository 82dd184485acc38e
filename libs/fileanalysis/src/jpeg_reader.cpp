/*
 * Walks the segments at the front of a JPEG. applicationSegmentAt does all the checking, and the
 * two loops step from segment to segment until it refuses one.
 */
#include "jpeg_reader.h"

namespace qfa {

bool applicationSegmentAt(const Bytes& bytes, size_t pos, uint8_t& marker, uint16_t& length)
{
    // The first test keeps the unsigned subtraction from wrapping.
    if (pos > bytes.size() || bytes.size() - pos < 4)
        return false;
    if (bytes[pos] != 0xFF || bytes[pos + 1] < 0xE0)
        return false;
    length = be16(bytes.data() + pos + 2);
    // The length counts its own two bytes: 16 means 14 data bytes and a next segment 18 bytes on.
    // At least 2 also keeps data sizes from going negative.
    if (length < 2 || bytes.size() - pos - 2 < length)
        return false;
    marker = bytes[pos + 1];
    return true;
}

size_t applicationRunEnd(const Bytes& bytes, size_t pos)
{
    uint8_t marker;
    uint16_t length;
    while (applicationSegmentAt(bytes, pos, marker, length))
        pos += 2 + size_t(length);
    return pos;
}

std::vector<SegmentGroup> readSegmentGroups(const Bytes& bytes, size_t pos)
{
    std::vector<SegmentGroup> groups;
    uint8_t marker;
    uint16_t length;
    while (applicationSegmentAt(bytes, pos, marker, length)) {
        if (groups.empty() || groups.back().marker != marker)
            groups.push_back(SegmentGroup{marker, {}});
        const uint8_t* data = bytes.data() + pos + 4;
        putBytes(groups.back().data, data, length - 2u);
        pos += 2 + size_t(length);
    }
    return groups;
}

} // namespace qfa
