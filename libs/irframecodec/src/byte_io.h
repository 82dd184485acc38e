// Little- and big-endian reads and writes of packet fields.
#pragma once

#include <cstdint>

namespace irframecodec {

inline uint16_t readLe16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

inline uint32_t readLe32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline uint16_t readBe16(const uint8_t* p)
{
    return uint16_t((p[0] << 8) | p[1]);
}

inline void writeLe16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

inline void writeLe32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

inline void writeBe16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}

// Frame sizes both codes accept: whole 8-column blocks, at most 1920 x 1080.
inline bool frameSizeInRange(int width, int height)
{
    return width > 0 && height > 0 && width % 8 == 0 && width <= 1920 && height <= 1080;
}

} // namespace irframecodec
