/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Encoding packs
 * each triple into one 24-bit number and looks up its four 6-bit slices in the alphabet, padding a
 * short tail. Decoding maps characters back through valueOf, whose pad value 64 lies outside the
 * 6-bit range, so a pad mark can be told from data and from a bad character.
 */
#include "base64.h"

namespace va {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kPad = 64;

// 0..63, kPad for "=", -1 otherwise; only the low seven bits of a character count.
int valueOf(char c)
{
    const int v = static_cast<unsigned char>(c) & 0x7F;
    if (v >= 'A' && v <= 'Z')
        return v - 'A';
    if (v >= 'a' && v <= 'z')
        return v - 'a' + 26;
    if (v >= '0' && v <= '9')
        return v - '0' + 52;
    if (v == '+')
        return 62;
    if (v == '/')
        return 63;
    if (v == '=')
        return kPad;
    return -1;
}

} // namespace

std::string encodeBase64(const uint8_t* p, size_t size)
{
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8) | p[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (size - i == 1) {
        // The lone byte sits in the top bits, so the second character carries its last two bits
        // and four zeros: 0x4D gives 19 and 16, "TQ==".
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

size_t decodeBase64(const char* text, size_t length, std::vector<uint8_t>& out)
{
    out.clear();
    if (text == nullptr)
        return 0;
    out.reserve(length / 4 * 3);
    size_t used = 0;
    while (length - used >= 4) {
        int v[4];
        for (int k = 0; k < 4; ++k) {
            v[k] = valueOf(text[used + size_t(k)]);
            if (v[k] < 0)
                return used;
        }
        // Counted before the pad checks, so a padded group is included in the result while a group
        // with a bad character is not.
        used += 4;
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

} // namespace va
