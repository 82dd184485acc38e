/*
 * Turns bytes into Base64 text and back, with one strict and one lenient decoder. Both decoders
 * look characters up through valueOf, which gives the pad mark a value of its own, 64, so that
 * each can decide where a pad may stand. decodeWhole fails on the first misplaced character, while
 * decodePrefix keeps what it has and reports how far it got.
 */
#include "base64.h"

namespace base64 {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kPad = 64;

// 0..63, kPad for "=", -1 otherwise.
int valueOf(int c)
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
    if (c == '=')
        return kPad;
    return -1;
}

} // namespace

std::string encode(const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8) | p[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One byte left over fills a six-bit character and two bits of the next, the rest being zero:
    // 0x4D becomes "TQ==".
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

// Use out only after true: when a later group fails, the bytes of earlier groups are still in it.
// Empty text succeeds with no bytes.
bool decodeWhole(const std::string& text, std::vector<uint8_t>& out)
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
            const int c = valueOf(static_cast<unsigned char>(text[i + size_t(k)]));
            if (c == kPad && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            // After a pad only another pad may follow, so "TQ=A" is refused.
            if (pad > 0 || c < 0 || c == kPad)
                return false;
            v[k] = c;
        }
        const uint32_t w = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        out.push_back(uint8_t(w >> 16));
        if (pad < 2)
            out.push_back(uint8_t(w >> 8));
        if (pad < 1)
            out.push_back(uint8_t(w));
    }
    return true;
}

size_t decodePrefix(const char* text, size_t length, std::vector<uint8_t>& out)
{
    out.clear();
    if (text == nullptr)
        return 0;
    out.reserve(length / 4 * 3);
    size_t used = 0;
    while (length - used >= 4) {
        int v[4];
        for (int k = 0; k < 4; ++k) {
            v[k] = valueOf(static_cast<unsigned char>(text[used + size_t(k)]) & 0x7F);
            if (v[k] < 0)
                return used;
        }
        used += 4;
        // A pad this early leaves fewer than eight bits, so the group counts as consumed but
        // yields no byte.
        if (v[0] == kPad || v[1] == kPad)
            return used;
        out.push_back(uint8_t((v[0] << 2) | (v[1] >> 4)));
        if (v[2] == kPad)
            return used;
        // The cast drops the high bits of v[1], which already went into the previous byte.
        out.push_back(uint8_t((v[1] << 4) | (v[2] >> 2)));
        if (v[3] == kPad)
            return used;
        out.push_back(uint8_t((v[2] << 6) | v[3]));
    }
    return used;
}

} // namespace base64
