/*
 * Reads and writes the block of temperatures and capture details that follows a picture in one
 * file. Parsing starts at the end: the trailer gives the block's offset, and a Reader then walks
 * the fields in stored order, refusing one that would run into the trailer. Both writers go
 * through appendFloatBlock, whose order and widths must mirror the reads in parseFloatBlock,
 * because the fields carry no names.
 */
#include "float_block.h"

#include <climits>
#include <cstring>

namespace irimage {

namespace {

// Reads fields that must end before limit (the start of the trailer).
class Reader
{
public:
    Reader(const uint8_t* data, size_t pos, size_t limit) : m_data(data), m_pos(pos), m_limit(limit) {}

    const uint8_t* take(size_t length)
    {
        // Comparing with the bytes left avoids a sum that could wrap, and the first test keeps the
        // subtraction from going below zero when the offset lies beyond the limit.
        if (m_pos > m_limit || length > m_limit - m_pos)
            return nullptr;
        const uint8_t* p = m_data + m_pos;
        m_pos += length;
        return p;
    }
    template <typename T>
    bool value(T& out)
    {
        const uint8_t* p = take(sizeof(T));
        if (!p)
            return false;
        // Copied rather than cast, because a field can start at any address: the picture before
        // the block may have any length.
        std::memcpy(&out, p, sizeof(T)); // little-endian host (static_assert in the header users)
        return true;
    }
    bool text(size_t length, std::string& out)
    {
        const uint8_t* p = take(length);
        if (!p)
            return false;
        // The text ends at its first NUL, yet the position has moved on by the full field, so the
        // next read stays aligned with the layout.
        out.assign(reinterpret_cast<const char*>(p), strnlen(reinterpret_cast<const char*>(p), length));
        return true;
    }

private:
    const uint8_t* m_data;
    size_t m_pos;
    size_t m_limit;
};

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the block is read as little-endian memory");

void appendText(Bytes& out, const std::string& text, size_t length)
{
    const std::string field = cutUtf8(text, length);
    appendBytes(out, field.data(), field.size());
    // Zeros fill the field to its fixed width; this relies on the cut text being no longer than
    // length.
    out.insert(out.end(), length - field.size(), 0);
}

template <typename T>
void appendRaw(Bytes& out, T value)
{
    appendBytes(out, &value, sizeof(T));
}

} // namespace

// Fields are stored as they are read, so out may be partly filled on false; blockOffset is written
// only on success.
bool parseFloatBlock(const uint8_t* content, size_t size, FloatBlockData& out, int32_t* blockOffset,
                     bool readTemperatures)
{
    if (!content || size < kFloatBlockTrailerSize)
        return false;
    const int32_t offset = readLe32(content + size - kFloatBlockTrailerSize);
    if (offset < 0)
        return false;
    Reader r(content, size_t(offset), size - kFloatBlockTrailerSize);
    if (!r.value(out.leadingWord) || !r.value(out.width) || !r.value(out.height) || !r.text(14, out.captureTime))
        return false;
    // Widened first, since 65535 x 65535 would overflow an int.
    const size_t n = size_t(out.width) * out.height;
    const uint8_t* matrix = r.take(n * 4);
    if (!matrix || n == 0)
        return false;
    out.temperatureOffset = size_t(matrix - content);
    if (readTemperatures) {
        out.temperatures.resize(n);
        std::memcpy(out.temperatures.data(), matrix, n * 4);
    }
    uint32_t jsonLength = 0;
    if (!r.value(out.emissivity) || !r.value(out.ambient) || !r.value(out.lensAngle) || !r.value(out.distance)
        || !r.value(out.humidity) || !r.value(out.reflected) || !r.text(32, out.manufacturer)
        || !r.text(32, out.deviceName) || !r.text(32, out.serialNumber) || !r.value(out.longitude)
        || !r.value(out.latitude) || !r.value(out.altitude) || !r.value(jsonLength))
        return false;
    const uint8_t* text = r.take(jsonLength);
    if (!text)
        return false;
    out.json.assign(reinterpret_cast<const char*>(text), jsonLength);
    if (blockOffset)
        *blockOffset = offset;
    return true;
}

namespace {

size_t blockSize(const FloatBlockData& b)
{
    // The fixed 158 bytes are 20 up to the capture time, 18 from emissivity to reflected, 96 of
    // texts and 24 from longitude to the JSON length.
    return kFloatBlockFixedSize + size_t(b.width) * b.height * 4 + b.json.size();
}

bool appendFloatBlock(Bytes& out, const FloatBlockData& b)
{
    const size_t n = size_t(b.width) * b.height;
    // These checks come before the first append, so a refused block adds nothing. A
    // temperatureSource carries no length: the caller must make sure it holds n floats.
    if (n == 0 || (!b.temperatureSource && b.temperatures.size() != n) || b.json.size() > UINT32_MAX)
        return false;
    appendLe16(out, b.leadingWord);
    appendLe16(out, b.width);
    appendLe16(out, b.height);
    appendText(out, b.captureTime.substr(0, 14), 14);
    appendBytes(out, b.temperatureSource ? b.temperatureSource : b.temperatures.data(), n * 4);
    appendRaw(out, b.emissivity);
    appendRaw(out, b.ambient);
    appendRaw(out, b.lensAngle);
    appendRaw(out, b.distance);
    appendRaw(out, b.humidity);
    appendRaw(out, b.reflected);
    appendText(out, b.manufacturer, 32);
    appendText(out, b.deviceName, 32);
    appendText(out, b.serialNumber, 32);
    appendRaw(out, b.longitude);
    appendRaw(out, b.latitude);
    appendRaw(out, b.altitude);
    appendLe32(out, uint32_t(b.json.size()));
    appendBytes(out, b.json.data(), b.json.size());
    return true;
}

} // namespace

Bytes serializeFloatBlock(const FloatBlockData& b)
{
    Bytes out;
    out.reserve(blockSize(b));
    if (!appendFloatBlock(out, b))
        return Bytes();
    return out;
}

Bytes buildFloatBlockContent(const uint8_t* picture, size_t pictureSize, const FloatBlockData& block)
{
    // The offset is read back as a signed number and a negative one is refused, hence the limit.
    // An empty picture is allowed and gives offset 0.
    if (pictureSize > size_t(INT32_MAX) || (pictureSize > 0 && !picture))
        return Bytes();
    Bytes out;
    out.reserve(pictureSize + blockSize(block) + kFloatBlockTrailerSize);
    appendBytes(out, picture, pictureSize);
    if (!appendFloatBlock(out, block))
        return Bytes();
    appendLe32(out, uint32_t(pictureSize));
    appendBytes(out, floatBlockTag().data(), kTagSize);
    return out;
}

} // namespace irimage
