// Little- and big-endian access to byte buffers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "section arrays are copied as little-endian memory");

namespace qfa {

using Bytes = std::vector<uint8_t>;

inline uint16_t be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }
inline uint32_t be32(const uint8_t* p)
{
    // Each byte is widened to uint32_t before its shift: a plain uint8_t promotes to int, where
    // shifting 0x80 or more by 24 would reach the sign bit.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
inline uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline void setLe32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

inline void putBe16(Bytes& out, uint16_t v)
{
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}
inline void putBe32(Bytes& out, uint32_t v)
{
    // The high half goes first, so 0x11223344 is stored as 11 22 33 44; putLe32 starts with the
    // low half and stores 44 33 22 11.
    putBe16(out, uint16_t(v >> 16));
    putBe16(out, uint16_t(v));
}
inline void putLe16(Bytes& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
inline void putLe32(Bytes& out, uint32_t v)
{
    putLe16(out, uint16_t(v));
    putLe16(out, uint16_t(v >> 16));
}
// A size of 0 leaves `out` alone and does not touch `data`, which may then be null. `data` must
// not point into `out`, because the resize can move the buffer.
inline void putBytes(Bytes& out, const void* data, size_t size)
{
    // Grown first, then copied into: GCC 12 takes a range insert after reserve() for a write
    // past an empty buffer (-Wstringop-overflow).
    if (size > 0) {
        const size_t at = out.size();
        out.resize(at + size);
        std::memcpy(out.data() + at, data, size);
    }
}

} // namespace qfa
