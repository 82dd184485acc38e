/*
 * Rebuilds frames from packets. A start chunk announces size and checksum and opens the buffer,
 * continuation chunks fill it, and the shared completion check ends the frame once the announced
 * size is reached. Broken input drops the frame, and packets are then ignored until the next start
 * chunk. The size bound must be set beforehand, as it starts at 0.
 */
#include "ir_chunks.h"

#include <IrFrameCodec.h>

#include <cstdio>
#include <cstring>

namespace va {

namespace {

uint32_t readLe32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

// Example: 640 x 480 with capacity 308480 gives 80 * 120 = 9600 blocks and 482 rows, so the range
// header plus 28800 plus 616960 bytes.
uint64_t IrChunkAssembler::maxFrameBytes(int width, int height, int64_t capacity)
{
    if (width <= 0 || height <= 0 || capacity < int64_t(width) * height)
        return 0;
    const uint64_t blocks = uint64_t(width / 8) * uint64_t(height / 4);
    // Whole rows only: the image and its parameter rows.
    const uint64_t values = uint64_t(capacity / width) * uint64_t(width);
    return uint64_t(irframecodec::kRangeHeaderSize) + 3 * blocks + 2 * values;
}

void IrChunkAssembler::reset()
{
    m_assembling = false;
    m_expectedCrc = 0;
    m_expectedSize = 0;
    m_receivedSize = 0;
    m_buffer.clear();
}

bool IrChunkAssembler::receive(const uint8_t* data, int size)
{
    if (data == nullptr || size < 1)
        return false;
    // A start chunk needs at least one frame byte after its 10 header bytes. It also discards a
    // half-built frame.
    if (size > kHeaderSize && data[0] == 0x55 && data[1] == 0xAA) {
        m_assembling = false;
        m_receivedSize = 0;
        const uint32_t frameSize = readLe32(data + 2);
        const uint32_t payload = uint32_t(size - kHeaderSize);
        std::printf("m_recvSize:%d ,pktSize:%d\n", int(frameSize), size);
        // Checked before the resize, so an announced size cannot force a larger allocation than
        // the bound.
        if (frameSize < payload || uint64_t(frameSize) > m_maxBytes) {
            std::printf("m_recvSize Error \n");
            return false;
        }
        m_buffer.resize(frameSize);
        std::memcpy(m_buffer.data(), data + kHeaderSize, payload);
        m_receivedSize = payload;
        m_expectedSize = frameSize;
        m_expectedCrc = readLe32(data + 6);
        m_assembling = true;
        return complete();
    }
    // A short last chunk still belongs to its frame.
    if (!m_assembling)
        return false;
    // Added in 64 bits, so the sum cannot wrap round and pass the test.
    if (uint64_t(m_receivedSize) + uint32_t(size) > m_expectedSize) {
        // More bytes than announced: the frame is broken.
        m_assembling = false;
        return false;
    }
    std::memcpy(m_buffer.data() + m_receivedSize, data, size_t(size));
    m_receivedSize += uint32_t(size);
    return complete();
}

bool IrChunkAssembler::complete()
{
    if (m_receivedSize != m_expectedSize)
        return false;
    // Whatever the checksum says, this frame is done: the next one starts with a start chunk.
    m_assembling = false;
    if (m_expectedSize == 0)
        return false;
    return m_crc.compute(m_buffer.data(), m_buffer.data() + m_expectedSize) == m_expectedCrc;
}

} // namespace va
