/*
 * Converts bytes to Base64 text and back, using the standard alphabet with = padding. Both
 * directions work through a 24-bit group: three bytes on one side, four 6-bit characters on the
 * other. Decoding is strict, so line breaks and spaces make it fail.
 */
#include "base64.h"

namespace ia {

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kAlphabet. '=' also gives -1, which is how padding in a wrong place gets rejected.
int valueOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}
} // namespace

std::string encodeBase64(const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8) | p[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // A single byte 0x4D becomes 0x4D0000, whose top two 6-bit values are 19 and 16, giving
    // "TQ==".
    if (size - i == 1) {
        const uint32_t v = uint32_t(p[i]) << 16;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (size - i == 2) {
        const uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// Empty text succeeds with empty output. On failure, out may still hold the bytes of groups
// decoded earlier.
bool decodeBase64(const std::string& text, std::vector<uint8_t>& out)
{
    out.clear();
    if (text.size() % 4 != 0)
        return false;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + size_t(k)];
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            // Once padding has begun, no other character may follow, so "TQ=A" is refused.
            if (pad > 0)
                return false;
            v[k] = valueOf(c);
            if (v[k] < 0)
                return false;
        }
        // Padding counts as zero bits and shortens the output: "TWE=" gives 0x4D6100 with pad 1,
        // so 4D and 61 are stored and the last byte is skipped.
        const uint32_t w = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        out.push_back(uint8_t(w >> 16));
        if (pad < 2)
            out.push_back(uint8_t(w >> 8));
        if (pad < 1)
            out.push_back(uint8_t(w));
    }
    return true;
}

} // namespace ia
