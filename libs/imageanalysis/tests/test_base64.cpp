// Base64 against the test vectors of RFC 4648 (section 10), and the two ways of
// decoding: the whole text or nothing, and the leading groups of a camera text.
#include "base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

const struct
{
    const char* plain;
    const char* encoded;
} kRfc4648[] = {
    {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};

TEST(Base64, Rfc4648Vectors)
{
    for (const auto& v : kRfc4648) {
        const std::string plain = v.plain;
        EXPECT_EQ(base64::encode(plain.data(), plain.size()), v.encoded) << plain;
        Bytes whole;
        EXPECT_TRUE(base64::decodeWhole(v.encoded, whole)) << v.encoded;
        EXPECT_EQ(whole, bytesOf(plain)) << v.encoded;
        Bytes prefix;
        const std::string encoded = v.encoded;
        EXPECT_EQ(base64::decodePrefix(encoded.data(), encoded.size(), prefix), encoded.size());
        EXPECT_EQ(prefix, bytesOf(plain)) << v.encoded;
    }
}

TEST(Base64, EveryByteValueRoundTrips)
{
    Bytes all;
    for (int i = 0; i < 256; ++i)
        all.push_back(uint8_t(i));
    const std::string text = base64::encode(all.data(), all.size());
    EXPECT_EQ(text.substr(0, 8), "AAECAwQF");
    EXPECT_EQ(text.substr(text.size() - 8), "/P3+/w==");
    Bytes back;
    ASSERT_TRUE(base64::decodeWhole(text, back));
    EXPECT_EQ(back, all);
}

// The whole text or nothing: what is not Base64 of whole bytes is refused.
TEST(Base64, WholeDecodingRefusesWhatIsNotBase64)
{
    for (const char* text : {"Zm9", "Zm9vY", "Zm 9v", "Zm9v\n", "Z===", "=m9v", "Zg==Zm9v", "Zg=v", "Zm9!",
                             "Zm9v\xC1\xC1\xC1\xC1"}) {
        Bytes out{1, 2};
        EXPECT_FALSE(base64::decodeWhole(text, out)) << text;
    }
}

// The camera texts: the groups before the first bad one, up to the first pad mark;
// only the low seven bits of a character count.
TEST(Base64, PrefixDecodingTakesTheLeadingGroups)
{
    const struct
    {
        std::string text;
        Bytes bytes;
        size_t used;
    } cases[] = {
        {"Zm9vYmFy", bytesOf("foobar"), 8},
        {"Zm9vYg", bytesOf("foo"), 4},     // two characters left over
        {"Zm9v YmFy", bytesOf("foo"), 4},  // a blank ends it before its group
        {"Zm9vYm!y", bytesOf("foo"), 4},
        {"Zg==Zm9v", bytesOf("f"), 4},     // a pad mark ends it after its group
        {"Zm9=Zm9v", bytesOf("fo"), 4},
        {"=m9vZm9v", {}, 4},
        {"\xDAm9v", bytesOf("foo"), 4},    // 0xDA has the low bits of "Z"
        {"", {}, 0},
    };
    for (const auto& c : cases) {
        Bytes out;
        EXPECT_EQ(base64::decodePrefix(c.text.data(), c.text.size(), out), c.used) << c.text;
        EXPECT_EQ(out, c.bytes) << c.text;
    }
    Bytes out{1};
    EXPECT_EQ(base64::decodePrefix(nullptr, 4, out), 0u);
    EXPECT_TRUE(out.empty());
}

} // namespace
