/*
 * Reads and builds files made of a picture, a serialised message and a 21-byte trailer that says
 * where the message starts. parseRecordContent takes that offset from the trailer and parses the
 * bytes in between; if this fails and the caller allows repair, parseRepairedRecord tries again on
 * a patched copy. buildRecordContent lays out the same structure.
 */
#include "record_file.h"

#include <google/protobuf/stubs/logging.h>

#include <climits>
#include <cstring>

namespace irimage {

bool parseRecordMessage(QivraProto::QivraIrImageData& record, const uint8_t* data, size_t length)
{
    // ParseFromArray takes an int length, so a larger size would not survive the cast below.
    if (length > size_t(INT_MAX))
        return false;
    // A damaged record is an ordinary failure: nothing is logged.
    google::protobuf::LogSilencer silence;
    record.Clear();
    return record.ParseFromArray(data, int(length));
}

bool parseRepairedRecord(QivraProto::QivraIrImageData& record, const uint8_t* content, size_t size, size_t from)
{
    if (from > size || size - from < kRecordTrailerSize)
        return false;
    const size_t length = size - from;
    if (length <= 5)
        return false;
    // The patch goes into a copy, leaving the caller's content unchanged.
    Bytes copy(content + from, content + size);
    uint8_t* bytes = copy.data();
    for (size_t i = 0; i + 6 <= length; ++i) {
        if (std::memcmp(bytes + i, "RX04", 4) != 0 || bytes[i + 4] != '-')
            continue;
        // Only the first match counts: one too close to the end fails the repair instead of
        // continuing the search.
        if (i + 18 >= length)
            return false;
        // Overwriting in place keeps the message length, so the length prefixes around the text
        // still hold.
        std::memset(bytes + i + 13, 0, 5);
        return parseRecordMessage(record, bytes, length - kRecordTrailerSize);
    }
    return false;
}

bool parseRecordContent(const uint8_t* content, size_t size, QivraProto::QivraIrImageData& record, bool repair,
                        int32_t* messageOffset, bool* repaired)
{
    if (!content || size < kRecordTrailerSize)
        return false;
    const int32_t offset = readLe32(content + size - kRecordTrailerSize);
    // The sign is tested before the cast to size_t. With 121 bytes of content the largest offset
    // accepted is 100, which leaves a message of zero length.
    if (offset < 0 || size_t(offset) > size - kRecordTrailerSize)
        return false;
    bool fixed = false;
    if (!parseRecordMessage(record, content + offset, size - kRecordTrailerSize - size_t(offset))) {
        if (!repair || !parseRepairedRecord(record, content, size, size_t(offset)))
            return false;
        fixed = true;
    }
    // The optional outputs are written only on success, whereas record may already have been
    // changed by a failed parse.
    if (messageOffset)
        *messageOffset = offset;
    if (repaired)
        *repaired = fixed;
    return true;
}

Bytes buildRecordContent(const uint8_t* picture, size_t pictureSize, const QivraProto::QivraIrImageData& record)
{
    if (pictureSize > size_t(INT32_MAX) || (pictureSize > 0 && !picture))
        return Bytes();
    std::string message;
    if (!record.SerializeToString(&message))
        return Bytes();
    Bytes out;
    out.reserve(pictureSize + message.size() + kRecordTrailerSize);
    appendBytes(out, picture, pictureSize);
    appendBytes(out, message.data(), message.size());
    // The picture's length doubles as the message's offset, since the message follows it directly.
    appendLe32(out, uint32_t(pictureSize));
    out.push_back(0x01);
    appendBytes(out, recordTag().data(), kTagSize);
    return out;
}

} // namespace irimage
