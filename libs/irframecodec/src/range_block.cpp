// Code 3: the range block code.
#include "IrFrameCodec.h"
#include "byte_io.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace irframecodec;

namespace {

// Stores values byte by byte as little-endian, whatever the host's order; dst must have room for 2
// * count bytes.
void copyValuesOut(uint8_t* dst, const uint16_t* values, int count)
{
    for (int i = 0; i < count; ++i)
        writeLe16(dst + 2 * i, values[i]);
}

void copyValuesIn(uint16_t* dst, const uint8_t* src, int count)
{
    for (int i = 0; i < count; ++i)
        dst[i] = readLe16(src + 2 * i);
}

// Bytes a block of `bits` per value occupies when read.
int blockReadBytes(int bits)
{
    // Any width other than 4, 8 and 16 is unpacked as 2-bit values, as in the decoder's switch, so
    // the default must stay the same in both places.
    switch (bits) {
    case 4:
        return 16;
    case 8:
        return 32;
    case 16:
        return 64;
    default:
        return 8;
    }
}

void printLengthError(int count, int width, int height)
{
    std::printf("iDeLen %u dst %u x %u \n", unsigned(count), unsigned(width), unsigned(height));
}

// Writes the frame's values where the packet has them; -1 (and `fail` called once) when the
// packet ends early or the count comes out wrong. On success every output value is written.
template <typename Fail>
int decodeRangeBlocks(const uint8_t* data, int length, uint16_t* output, int w, int h, int paramRowsCount,
                      int position, Fail fail)
{
    // The data holds one width byte per block, then one two-byte minimum per block, then the
    // blocks with the parameter rows before or after them. The variable at is the read offset and
    // is checked against available before each read that follows.
    const int total = w * (h + paramRowsCount);
    const int cols = w / 8;
    const int rows = h / 4;
    const int blocks = cols * rows;
    const int paramValues = paramRowsCount * w;
    // Null data or a negative length counts as no bytes.
    const int64_t available = data == nullptr ? 0 : std::max(length, 0);
    // Table and minima take 3 bytes per block: a 640 x 512 image has 80 x 128 = 10240 blocks, so
    // the values start at byte 30720.
    int64_t at = 3 * int64_t(blocks);
    if (at > available) {
        fail(0, w, h);
        return -1;
    }
    int count = 0;
    uint16_t* image = output;
    if (paramRowsCount > 0 && position == 1) {
        if (at + 2 * int64_t(paramValues) > available) {
            fail(count, w, h);
            return -1;
        }
        copyValuesIn(output, data + at, paramValues);
        at += 2 * int64_t(paramValues);
        image += paramValues;
        count += paramValues;
    }
    const uint8_t* table = data;
    const uint8_t* minima = data + blocks;
    int index = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c, ++index) {
            const int bits = table[index];
            // The minimum was signed when coded but is read as unsigned here. The sums are cut to
            // 16 bits, so the result is the same: a minimum of -3 is read as 65533, and adding 5
            // gives 65538, stored as 2.
            const int lo = readBe16(minima + 2 * index);
            const int step = 4 * bits;
            // For widths 2, 4, 8 and 16 the two sizes agree. For others they differ, and the
            // larger covers both the read and the advance: width 3 reads 8 bytes but moves on by
            // 12, width 0 reads 8 and moves on by none.
            if (at + std::max(step, blockReadBytes(bits)) > available) {
                fail(count, w, h);
                return -1;
            }
            const uint8_t* p = data + at;
            uint16_t v[32];
            switch (bits) {
            case 4:
                for (int j = 0; j < 16; ++j) {
                    v[2 * j] = uint16_t(lo + (p[j] >> 4));
                    v[2 * j + 1] = uint16_t(lo + (p[j] & 0x0F));
                }
                break;
            case 8:
                for (int k = 0; k < 32; ++k)
                    v[k] = uint16_t(lo + p[k]);
                break;
            case 16:
                // 16-bit blocks hold the original values, so the minimum is not added.
                copyValuesIn(v, p, 32);
                break;
            default:
                for (int j = 0; j < 8; ++j) {
                    v[4 * j] = uint16_t(lo + (p[j] >> 6));
                    v[4 * j + 1] = uint16_t(lo + ((p[j] >> 4) & 3));
                    v[4 * j + 2] = uint16_t(lo + ((p[j] >> 2) & 3));
                    v[4 * j + 3] = uint16_t(lo + (p[j] & 3));
                }
                break;
            }
            uint16_t* block = image + size_t(4 * r) * w + 8 * c;
            for (int row = 0; row < 4; ++row)
                std::memcpy(block + size_t(row) * w, v + 8 * row, 8 * sizeof(uint16_t));
            count += 32;
            at += step;
        }
    }
    if (paramRowsCount > 0 && position == 0) {
        if (at + 2 * int64_t(paramValues) > available) {
            fail(count, w, h);
            return -1;
        }
        copyValuesIn(output + w * h, data + at, paramValues);
        count += paramValues;
    }
    // Comes out short when the size is not made of whole blocks, such as height 10, where only 8
    // rows are decoded, or when there are parameter rows and the position is neither 0 nor 1.
    if (count != total) {
        fail(count, w, h);
        return -1;
    }
    return total;
}

} // namespace

IrRangeBlockEncoder::IrRangeBlockEncoder(int width, int imageRows, int paramRows, int position)
    : m_width(width), m_height(imageRows), m_paramRows(paramRows), m_position(position),
      m_blockCols(width > 0 ? width / 8 : 0), m_blockRows(imageRows > 0 ? imageRows / 4 : 0)
{
    // The position matters only if there are parameter rows; encode writes them for 0 and 1 alone.
    // Their number must fit the header's 16-bit field.
    const bool rowsStored = paramRows == 0 || position == 0 || position == 1;
    if (!frameSizeInRange(width, imageRows) || imageRows % 4 != 0 || paramRows < 0 || paramRows > 0xFFFF ||
        !rowsStored)
        return;
    const size_t blocks = size_t(m_blockCols) * m_blockRows;
    // Sized for the worst case, where every block keeps 16 bits per value. A refused setup returns
    // before this and leaves the buffer empty, which encode tests.
    m_buffer.assign(kRangeHeaderSize + 3 * blocks + size_t(width) * (imageRows + paramRows) * 2, 0);
}

int IrRangeBlockEncoder::encode(const uint16_t* values, int count, const uint8_t*& packet)
{
    if (m_buffer.empty()) {
        std::printf("size error %d x %d + %d\n", m_width, m_height, m_paramRows);
        return -1;
    }
    const int total = m_width * (m_height + m_paramRows);
    if (values == nullptr || count < total) {
        std::printf("len error %d %d\n", count, total);
        return -1;
    }
    uint8_t* buf = m_buffer.data();
    const int blocks = m_blockCols * m_blockRows;
    const int paramValues = m_paramRows * m_width;
    // The length field at byte 4 is filled in last, once the size of the blocks is known.
    writeLe16(buf, uint16_t(m_paramRows));
    writeLe16(buf + 2, uint16_t(m_position));
    writeLe16(buf + 8, uint16_t(m_width));
    writeLe16(buf + 10, uint16_t(m_height));
    uint8_t* table = buf + kRangeHeaderSize;
    uint8_t* minima = table + blocks;
    uint8_t* p = minima + 2 * blocks;

    const uint16_t* image = values;
    if (m_paramRows > 0 && m_position == 1) {
        copyValuesOut(p, values, paramValues);
        p += 2 * paramValues;
        image += paramValues;
    }
    int index = 0;
    for (int r = 0; r < m_blockRows; ++r) {
        for (int c = 0; c < m_blockCols; ++c, ++index) {
            uint16_t raw[32];
            int16_t v[32];
            const uint16_t* block = image + size_t(4 * r) * m_width + 8 * c;
            for (int row = 0; row < 4; ++row)
                std::memcpy(raw + 8 * row, block + size_t(row) * m_width, 8 * sizeof(uint16_t));
            // Values are compared as signed, so 65535 counts as -1: a block holding only 65535, 0,
            // 1 and 2 has a range of 3 and fits in 2 bits.
            int lo = int16_t(raw[0]);
            int hi = lo;
            for (int k = 0; k < 32; ++k) {
                v[k] = int16_t(raw[k]);
                lo = std::min(lo, int(v[k]));
                hi = std::max(hi, int(v[k]));
            }
            const int range = hi - lo;
            // Each width is the smallest of 2, 4, 8 and 16 whose largest value covers the range: 3
            // takes 2 bits, 4 takes 4, 16 takes 8 and 256 takes 16.
            const int bits = range <= 3 ? 2 : range <= 15 ? 4 : range <= 255 ? 8 : 16;
            table[index] = uint8_t(bits);
            writeBe16(minima + 2 * index, uint16_t(lo));
            uint8_t d[32];
            // Differences above 255 are cut here, but that happens only in 16-bit blocks, which
            // are written from raw instead.
            for (int k = 0; k < 32; ++k)
                d[k] = uint8_t(v[k] - lo);
            switch (bits) {
            case 2:
                // Four values share a byte, the first in the top bits: 1, 2, 3, 0 gives 64 + 32 +
                // 12 + 0 = 108.
                for (int j = 0; j < 8; ++j)
                    p[j] = uint8_t(d[4 * j] * 64 + d[4 * j + 1] * 16 + d[4 * j + 2] * 4 + d[4 * j + 3]);
                break;
            case 4:
                for (int j = 0; j < 16; ++j)
                    p[j] = uint8_t(d[2 * j] * 16 + d[2 * j + 1]);
                break;
            case 8:
                std::memcpy(p, d, 32);
                break;
            default:
                copyValuesOut(p, raw, 32);
                break;
            }
            p += 4 * bits;
        }
    }
    if (m_paramRows > 0 && m_position == 0) {
        // With position 0 the parameter rows follow the image in the input as well as in the
        // packet.
        copyValuesOut(p, values + m_width * m_height, paramValues);
        p += 2 * paramValues;
    }
    const uint32_t length = uint32_t(p - buf);
    // The stored length includes the 12 header bytes, which parseHeader subtracts again.
    writeLe32(buf + 4, length);
    packet = buf;
    return int(length);
}

int IrRangeBlockDecoder::parseHeader(const uint8_t* packet, int length)
{
    if (packet == nullptr || length < kRangeHeaderSize)
        return -1;
    const int w = int16_t(readLe16(packet + 8));
    const int h = int16_t(readLe16(packet + 10));
    if (w <= 0 || h <= 0 || w > kMaxWidth || h > kMaxHeight) {
        std::printf("w h error %u x %u\n", unsigned(w), unsigned(h));
        return -1;
    }
    // Width and height stay as first set, while the parameter row count and position are taken
    // anew from every accepted size, so parseHeader must run before decode for each packet.
    if (m_width == 0) {
        m_width = w;
        m_height = h;
    } else if (w != m_width) {
        std::printf("w error %u x %u\n", unsigned(w), unsigned(m_width));
        return -1;
    } else if (h != m_height) {
        std::printf("h error %u x %u\n", unsigned(h), unsigned(m_height));
        return -1;
    }
    m_paramRows = readLe16(packet);
    m_position = readLe16(packet + 2);
    const uint32_t total = readLe32(packet + 4);
    // The first test keeps the subtraction from wrapping below zero, and the second keeps the
    // result within int.
    if (total < uint32_t(kRangeHeaderSize) || total - kRangeHeaderSize > 0x7FFFFFFFu)
        return -1;
    // This is the length the header states, not compared with the length argument. decode limits
    // its reads by the length it is given, so that must be the number of bytes really held.
    return int(total - kRangeHeaderSize);
}

int IrRangeBlockDecoder::decode(const uint8_t* data, int length, uint16_t* output, int capacity)
{
    // The width stays 0 until a header has been accepted, so decoding before that is refused.
    if (m_width == 0)
        return -1;
    const int w = m_width;
    const int h = m_height;
    const int total = w * (h + m_paramRows);
    if (output == nullptr || capacity < total) {
        std::printf("size is not large\n");
        return -1;
    }
    // A good packet writes every value, so the output is cleared only when decoding fails:
    // then it holds what the packet gave and zeros elsewhere, and the message is printed once.
    const int decoded =
        decodeRangeBlocks(data, length, output, w, h, m_paramRows, m_position, [](int, int, int) {});
    if (decoded == total)
        return total;
    std::memset(output, 0, size_t(total) * sizeof(uint16_t));
    // The same input fails at the same point, so this pass restores the partial output and reports
    // the count reached; its result is not needed.
    decodeRangeBlocks(data, length, output, w, h, m_paramRows, m_position, printLengthError);
    return -1;
}
