/*
 * Decodes the camera's text encoding with a reverse lookup table that is built once, on the first
 * call with the alphabet above it.
 */
#include "camera_base64.h"

#include <array>
#include <cstdio>

namespace livestream {

const char kCameraAlphabet[65] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";

namespace {

std::array<uint8_t, 256> decodingTable()
{
    std::array<uint8_t, 256> table;
    table.fill(255);
    for (int i = 0; i < 64; ++i)
        table[uint8_t(kCameraAlphabet[i])] = uint8_t(i);
    return table;
}

} // namespace

size_t cameraBase64Decode(const char *text, size_t n, uint8_t *out, size_t capacity)
{
    static const std::array<uint8_t, 256> table = decodingTable();
    if (capacity == 0)
        return 0;
    const size_t groups = n >= 4 ? n / 4 : 0;
    // One byte stays reserved for the closing zero, so a capacity of 4 yields at most 3 decoded
    // bytes.
    const size_t limit = capacity - 1;
    size_t written = 0;
    for (size_t g = 0; g < groups && written < limit; ++g) {
        const uint8_t a = table[uint8_t(text[g * 4])];
        const uint8_t b = table[uint8_t(text[g * 4 + 1])];
        const uint8_t c = table[uint8_t(text[g * 4 + 2])];
        const uint8_t d = table[uint8_t(text[g * 4 + 3])];
        // Example: "GK93" gives 16, 20, 9, 3 and so the bytes 65, 66, 67. An "=" is outside the
        // alphabet and does not shorten the output.
        const uint8_t bytes[3] = {uint8_t(a << 2 | b >> 4), uint8_t(b << 4 | c >> 2), uint8_t(c << 6 | d)};
        for (uint8_t byte : bytes) {
            if (written < limit)
                out[written++] = byte;
        }
    }
    out[written] = 0;
    std::fprintf(stderr, "decode length :%ld/n", long(written));
    return written;
}

} // namespace livestream
