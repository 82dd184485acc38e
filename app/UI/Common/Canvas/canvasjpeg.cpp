// JPEG structure walk for the canvas export.

#include "UI/Common/Canvas/canvasjpeg.h"

namespace {

// QByteArray holds plain char, which may be signed. Without the cast a 0xFF byte could come out as
// -1 and match no marker test.
int byteAt(const QByteArray &data, int pos)
{
    return static_cast<unsigned char>(data.at(pos));
}

// The high byte comes first: 0xFF, 0xE1 gives 0xFFE1. The caller must make sure that pos + 1 is
// still inside the data.
int be16(const QByteArray &data, int pos)
{
    return (byteAt(data, pos) << 8) | byteAt(data, pos + 1);
}

bool isAppOrHigher(int marker)
{
    return marker >= 0xE0;
}

} // namespace

int canvasJpegLeadingLength(const QByteArray &data)
{
    const int size = data.size();
    // Skips the two SOI bytes unchecked; analyseCanvasJpeg() has tested them before it calls.
    int offset = 2;
    while (offset + 2 <= size && be16(data, offset) >= 0xFFE0) {
        if (offset + 4 > size)
            return -1;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // ends at 20.
        const int next = offset + 2 + be16(data, offset + 2);
        if (next > size)
            return -1;
        offset = next;
    }
    return offset;
}

CanvasJpegLayout analyseCanvasJpeg(const QByteArray &data)
{
    CanvasJpegLayout layout;
    const int size = data.size();
    if (size < 4 || byteAt(data, 0) != 0xFF || byteAt(data, 1) != 0xD8)
        return layout;
    layout.leadingLength = canvasJpegLeadingLength(data);
    if (layout.leadingLength < 0)
        return layout;

    int pos = 2;
    while (pos + 2 <= size) {
        if (byteAt(data, pos) != 0xFF)
            return layout;
        const int marker = byteAt(data, pos + 1);
        if (marker == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        if (marker == 0xD9) {
            layout.parsed = true;
            layout.trailingData = pos + 2 < size;
            return layout;
        }
        // TEM and the restart markers stand alone, with no length field to read.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            pos += 2;
            continue;
        }
        if (pos + 4 > size)
            return layout;
        const int length = be16(data, pos + 2);
        if (length < 2 || pos + 2 + length > size)
            return layout;
        if (marker >= 0xE2 && marker <= 0xEF)
            layout.extraAppSegments = true;
        // Segments of the leading run start before leadingLength, so the position alone tells a
        // later one apart.
        if (isAppOrHigher(marker) && pos >= layout.leadingLength)
            layout.laterAppSegments = true;
        pos += 2 + length;
        if (marker != 0xDA)
            continue;
        // Entropy-coded data: runs to the next marker that is neither a stuffed
        // zero, a restart marker nor a fill byte.
        while (pos + 1 < size) {
            if (byteAt(data, pos) != 0xFF) {
                ++pos;
                continue;
            }
            const int next = byteAt(data, pos + 1);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                pos += 2;
                continue;
            }
            if (next == 0xFF) {
                ++pos;
                continue;
            }
            // pos stays on the marker found, and the outer loop reads it: another segment, a
            // further scan or the end of the image.
            break;
        }
        if (pos + 1 >= size)
            return layout;
    }
    return layout;
}
