// Code 2: the delta block code.
#include "IrFrameCodec.h"
#include "byte_io.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace irframecodec;

namespace {

// Stream position i of a block holds value (i div 8) + 4 (i mod 8): 0, 4, ..., 28, 1, 5, ...
constexpr int streamValue(int i)
{
    // Position 9 gives 9 / 8 + 4 * 1 = 5. With 8 values per row, the first eight positions are
    // columns 0 and 4 of the four rows. Encoder and decoder must share this mapping, which reaches
    // each of 0 to 31 once.
    return i / 8 + 4 * (i % 8);
}

// The largest magnitude, 32768 (from -32768), needs 16 bits, and the sign takes one more.
constexpr int kMaxCodeBits = 17;

// Position of the highest set bit, counted from 1: 0 gives 0, 5 gives 3, 32768 gives 16.
int bitLength(uint32_t v)
{
    int n = 0;
    while (v) {
        ++n;
        v >>= 1;
    }
    return n;
}

// The 32 values of block (r, c) of a frame `width` values wide, in value order.
template <typename T>
void gatherBlock(const T* frame, int width, int r, int c, T (&block)[32])
{
    // All four rows are read, so the frame must hold 4 x (r + 1) rows even where the image ends
    // earlier; m_coded is padded for this.
    const T* first = frame + size_t(4 * r) * width + 8 * c;
    for (int row = 0; row < 4; ++row)
        std::memcpy(block + 8 * row, first + size_t(row) * width, 8 * sizeof(T));
}

} // namespace

IrDeltaBlockEncoder::IrDeltaBlockEncoder(int width, int height)
    : m_width(width), m_height(height), m_blockCols(width > 0 ? width / 8 : 0),
      m_blockRows(height > 0 ? (height + 3) / 4 : 0)
{
    // A refused size leaves m_buffer empty, which is how encode recognises it.
    if (!frameSizeInRange(width, height))
        return;
    const size_t blocks = size_t(m_blockCols) * m_blockRows;
    m_reference.assign(size_t(width) * height, 0);
    m_coded.assign(size_t(width) * 4 * m_blockRows, 0); // padding rows stay 0
    // Worst case: one table byte per block plus 32 codes of 17 bits, or 68 bytes, so encode needs
    // no bounds checks while it writes.
    m_buffer.assign(kDeltaHeaderSize + blocks + blocks * 4 * kMaxCodeBits, 0);
}

int IrDeltaBlockEncoder::encode(const uint16_t* values, int count, int force, const uint8_t*& packet,
                                int& keyFlag)
{
    if (m_buffer.empty()) {
        std::printf("size error %d x %d\n", m_width, m_height);
        return -1;
    }
    const int n = m_width * m_height;
    if (values == nullptr || count < n) {
        std::printf("len error %d %d\n", count, m_width * m_blockRows * 4);
        return -1;
    }
    // The counter alone makes a key frame only when force is 0; a value other than 0 and 1 gives a
    // difference frame even at counter 0. A forced key frame does not restart the count.
    const bool key = force == 1 || (m_counter == 0 && force == 0);
    if (key) {
        for (int i = 0; i < n; ++i)
            m_coded[i] = int16_t(values[i]);
    } else {
        // The difference wraps modulo 65536 and the decoder's addition wraps back: 10 after 65530
        // is coded as 16, and 65530 + 16 gives 10 again. This keeps every difference within 16
        // bits.
        for (int i = 0; i < n; ++i)
            m_coded[i] = int16_t(uint16_t(values[i] - m_reference[i]));
    }

    const int blocks = m_blockCols * m_blockRows;
    uint8_t* table = m_buffer.data() + kDeltaHeaderSize;
    uint8_t* out = table + blocks;
    uint32_t packed = 0;
    int index = 0;
    for (int r = 0; r < m_blockRows; ++r) {
        for (int c = 0; c < m_blockCols; ++c, ++index) {
            int16_t v[32];
            gatherBlock(m_coded.data(), m_width, r, c, v);
            uint32_t largest = 0;
            for (int16_t x : v) {
                const uint32_t magnitude = uint32_t(std::abs(int(x)));
                if (magnitude > largest)
                    largest = magnitude;
            }
            // Codes are sign and magnitude, with the sign in the bit above the magnitude. If the
            // largest magnitude is 5, length is 3 and bits is 4, so -5 becomes 8 + 5 = 13 and the
            // block takes 16 bytes. A block of zeros still takes 1 bit per value, 4 bytes.
            const int length = bitLength(largest);
            const int bits = length + 1;
            table[index] = uint8_t(bits);
            // Codes fill the bytes from their least significant bit up; 32 codes of b bits
            // end on a byte boundary.
            uint8_t* p = out + packed;
            uint64_t acc = 0;
            int held = 0;
            for (int i = 0; i < 32; ++i) {
                const int x = v[streamValue(i)];
                uint32_t code = uint32_t(std::abs(x));
                if (x < 0)
                    code |= 1u << length;
                acc |= uint64_t(code) << held;
                held += bits;
                // Fewer than 8 bits remain held after this loop, so acc never holds more than 7 +
                // 17 bits.
                while (held >= 8) {
                    *p++ = uint8_t(acc);
                    acc >>= 8;
                    held -= 8;
                }
            }
            packed += uint32_t(4 * bits);
        }
    }

    writeLe32(m_buffer.data(), key ? kDeltaKeyMarker : kDeltaDiffMarker);
    writeLe32(m_buffer.data() + 4, packed);
    writeLe16(m_buffer.data() + 8, uint16_t(m_width));
    writeLe16(m_buffer.data() + 10, uint16_t(m_height));
    // The code is lossless, so the source values equal what a decoder in step has rebuilt, and the
    // next difference can be taken from them.
    std::memcpy(m_reference.data(), values, size_t(n) * sizeof(uint16_t));
    m_counter = (m_counter + 1) % kKeyFrameInterval;
    keyFlag = key ? 1 : 2;
    packet = m_buffer.data();
    return kDeltaHeaderSize + blocks + int(packed);
}

int IrDeltaBlockDecoder::decode(const uint8_t* packet, int length, uint16_t* output, int capacity)
{
    if (packet == nullptr || length < kDeltaHeaderSize)
        return 0;
    const uint32_t marker = readLe32(packet);
    if (marker != kDeltaKeyMarker && marker != kDeltaDiffMarker) {
        std::printf("head flag error1 %x\n", marker);
        return 0;
    }
    const uint32_t packed = readLe32(packet + 4);
    // Read as signed, so a stored size of 32768 or more turns negative and is refused below.
    const int w = int16_t(readLe16(packet + 8));
    const int h = int16_t(readLe16(packet + 10));
    if (w <= 0 || h <= 0 || w > kMaxWidth || h > kMaxHeight) {
        std::printf("w h error %u x %u\n", unsigned(w), unsigned(h));
        return 0;
    }
    // The first valid size fixes the size of the stream. The reference starts at zero, as the
    // encoder's does.
    if (m_width == 0) {
        m_width = w;
        m_height = h;
        m_reference.assign(size_t(w) * h, 0);
    } else if (w != m_width) {
        std::printf("w error %u x %u\n", unsigned(w), unsigned(m_width));
        return 0;
    } else if (h != m_height) {
        std::printf("h error %u x %u\n", unsigned(h), unsigned(m_height));
        return 0;
    }
    const int cols = w / 8;
    const int rows = (h + 3) / 4;
    const int blocks = cols * rows;
    // Summed in 64 bits because packed may be any 32-bit value from the header.
    if (int64_t(length) < int64_t(kDeltaHeaderSize) + blocks + int64_t(packed))
        return 0;
    // Blocks are written whole, padding rows included: a 640 x 510 frame needs room for 640 x 512
    // values, though 640 x 510 is returned.
    if (output == nullptr || capacity < w * rows * 4) {
        std::printf("size is not large\n");
        return -1;
    }
    const uint8_t* table = packet + kDeltaHeaderSize;
    // The whole table is checked before any output is written. Widths of 1 to 17 keep the shifts
    // below valid, and the sum keeps every block's reads inside the announced data.
    uint64_t needed = 0;
    for (int i = 0; i < blocks; ++i) {
        if (table[i] < 1 || table[i] > kMaxCodeBits) {
            std::printf("iDeLen %u dst %u x %u \n", 0u, unsigned(w), unsigned(h));
            return -1;
        }
        needed += 4u * table[i];
    }
    if (needed > packed) {
        std::printf("iDeLen %u dst %u x %u \n", 0u, unsigned(w), unsigned(h));
        return -1;
    }

    m_marker = marker;
    const int n = w * h;
    std::memset(output, 0, size_t(n) * sizeof(uint16_t));
    const uint8_t* p = table + blocks;
    unsigned decoded = 0;
    int index = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c, ++index) {
            const int bits = table[index];
            const uint32_t mask = (1u << bits) - 1;
            const uint32_t magnitudeMask = (1u << (bits - 1)) - 1;
            const uint32_t sign = 1u << (bits - 1);
            uint64_t acc = 0;
            int held = 0;
            const uint8_t* q = p;
            uint16_t block[32];
            for (int i = 0; i < 32; ++i) {
                // 32 codes of this width fill exactly 4 * bits bytes, so q ends where the next
                // block begins.
                while (held < bits) {
                    acc |= uint64_t(*q++) << held;
                    held += 8;
                }
                const uint32_t code = uint32_t(acc) & mask;
                acc >>= bits;
                held -= bits;
                int value = int(code & magnitudeMask);
                if (code & sign)
                    value = -value;
                block[streamValue(i)] = uint16_t(value);
            }
            uint16_t* first = output + size_t(4 * r) * w + 8 * c;
            for (int row = 0; row < 4; ++row)
                std::memcpy(first + size_t(row) * w, block + 8 * row, 8 * sizeof(uint16_t));
            decoded += 32;
            p += 4 * bits;
        }
    }
    // The stored differences are added to the previous frame, wrapping at 16 bits as the encoder's
    // subtraction did.
    if (marker == kDeltaDiffMarker) {
        for (int i = 0; i < n; ++i)
            output[i] = uint16_t(output[i] + m_reference[i]);
    }
    // Packets refused earlier return before this, so they leave the reference frame unchanged.
    std::memcpy(m_reference.data(), output, size_t(n) * sizeof(uint16_t));
    // The count falls short when the width is not a multiple of 8: width 12 gives one block, 32
    // values, per block row where 48 are expected.
    if (decoded != unsigned(w * rows * 4)) {
        std::printf("iDeLen %u dst %u x %u \n", decoded, unsigned(w), unsigned(h));
        return -1;
    }
    return n;
}
