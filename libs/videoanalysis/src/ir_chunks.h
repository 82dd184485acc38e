// Reassembly of the live IR stream: each frame (one code-3 packet) travels as a start chunk
// (0x55 0xAA, frame size and checksum, little-endian, then the first frame bytes) followed by
// continuation chunks of any size. A frame is handed out once, as soon as all its bytes are there and
// its checksum matches; then the assembly waits for the next start chunk.
#pragma once

#include "video_base.h"

#include <cstdint>
#include <vector>

namespace va {

class IrChunkAssembler
{
public:
    static constexpr int kHeaderSize = 10;

    // Largest code-3 packet of a frame of width x height image values whose image and
    // parameter rows together hold at most capacity values.
    static uint64_t maxFrameBytes(int width, int height, int64_t capacity);

    // The frame size bound of start chunks; 0 refuses every frame.
    void setMaxFrameBytes(uint64_t bytes) { m_maxBytes = bytes; }
    // Takes one packet; true when it completed a frame (then frame() holds its bytes).
    bool receive(const uint8_t* data, int size);
    const std::vector<uint8_t>& frame() const { return m_buffer; }
    void reset();

    bool assembling() const { return m_assembling; }
    uint32_t expectedSize() const { return m_expectedSize; }
    uint32_t receivedSize() const { return m_receivedSize; }

private:
    bool complete();

    Crc32Table m_crc;
    uint64_t m_maxBytes = 0;
    bool m_assembling = false;
    uint32_t m_expectedCrc = 0;
    uint32_t m_expectedSize = 0;
    uint32_t m_receivedSize = 0;
    std::vector<uint8_t> m_buffer;
};

} // namespace va
