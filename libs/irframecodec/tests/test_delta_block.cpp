// Code 2: round trips, packet layout worked by hand, key frame cycle and refusals.
#include "IrFrameCodec.h"
#include "frames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Holds the outcome of one encode call. An empty packet means that the encoder returned no
// positive size, and keyFlag stays 0 unless the encoder writes it.
struct Encoded {
    std::vector<uint8_t> packet;
    int keyFlag = 0;
};

// Copies the packet out through the pointer that the encoder sets, so a test can keep it across
// later calls. A result of zero or less skips the copy, since the pointer may then still be null,
// and callers see an empty packet.
Encoded encode(IrDeltaBlockEncoder& encoder, const std::vector<uint16_t>& frame, int force = 0)
{
    const uint8_t* packet = nullptr;
    Encoded e;
    const int size = encoder.encode(frame.data(), int(frame.size()), force, packet, e.keyFlag);
    if (size > 0)
        e.packet = copyPacket(packet, size);
    return e;
}

// Reads four bytes, lowest first. Each byte is widened to uint32_t before its shift, so a high
// byte such as 0xEF does not shift into the sign bit of an int.
uint32_t le32(const std::vector<uint8_t>& p, size_t at)
{
    return uint32_t(p[at]) | uint32_t(p[at + 1]) << 8 | uint32_t(p[at + 2]) << 16 | uint32_t(p[at + 3]) << 24;
}

struct Size {
    int width;
    int rows;
};

// Pairs each frame kind with each size. The heights 10, 258, 514 and 1 are not multiples of 4, so
// their last block row is partly padding.
class DeltaRoundTrip : public ::testing::TestWithParam<std::tuple<FrameKind, Size>> {};

TEST_P(DeltaRoundTrip, EveryFrameOfASequenceComesBackBitExact)
{
    const FrameKind kind = std::get<0>(GetParam());
    const Size size = std::get<1>(GetParam());
    IrDeltaBlockEncoder encoder(size.width, size.rows);
    IrDeltaBlockDecoder decoder;
    // Rounds up to whole block rows, because the decoder writes complete blocks: 10 rows give (10
    // + 3) / 4 = 3 block rows, so the output needs 12 rows.
    const int blockRows = (size.rows + 3) / 4;
    std::vector<uint16_t> out(size_t(size.width) * blockRows * 4);
    // 26 frames cover a full cycle of 24, the key frame that follows it at index 24 and one
    // difference frame after that. Encoder and decoder live through the whole loop, since a
    // difference frame builds on the frame before it.
    for (unsigned i = 0; i < 26; ++i) {
        // Alternate kinds inside the sequence too, so difference frames meet large jumps.
        const FrameKind k = i % 7 == 3 ? FrameKind::Random : kind;
        const std::vector<uint16_t> frame = makeFrame(k, size.width, size.rows, i);
        const Encoded e = encode(encoder, frame);
        ASSERT_FALSE(e.packet.empty()) << "frame " << i;
        EXPECT_EQ(e.keyFlag, i % 24 == 0 ? 1 : 2) << "frame " << i;
        // The decoder returns the count of image values without the padding rows, although its
        // output must have room for them.
        ASSERT_EQ(decoder.decode(e.packet.data(), int(e.packet.size()), out.data(), int(out.size())),
                  size.width * size.rows)
            << "frame " << i;
        // Compares just the image values; out may be longer by the padding rows.
        ASSERT_TRUE(std::equal(frame.begin(), frame.end(), out.begin())) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, DeltaRoundTrip,
                         ::testing::Combine(::testing::Values(FrameKind::Random, FrameKind::Constant,
                                                              FrameKind::Ramp, FrameKind::Range300,
                                                              FrameKind::Small),
                                            ::testing::Values(Size{16, 4}, Size{64, 10}, Size{320, 258},
                                                              Size{640, 514}, Size{24, 1})),
                         [](const auto& info) {
                             // Builds names such as random_16x4. GoogleTest needs them unique and
                             // made of letters, digits and underscores, hence the "x" between the
                             // numbers.
                             const Size s = std::get<1>(info.param);
                             return kindName(std::get<0>(info.param)) + "_" + std::to_string(s.width) + "x" +
                                    std::to_string(s.rows);
                         });

// One 8 x 4 block: value 0 is 1, value 4 is -3, the rest 0. Largest magnitude 3 -> 2 bits + sign,
// b = 3; stream position 0 holds value 0 (code 001), position 1 holds value 4 (magnitude 11,
// sign bit 2: code 111); bits fill from the least significant bit up: 00111001 = 0x39.
TEST(DeltaBlock, KeyFrameOfOneBlockMatchesTheHandWorkedPacket)
{
    std::vector<uint16_t> frame(32, 0);
    frame[0] = 1;
    // Stored as 0xFFFD, which the encoder takes as the signed value -3. Taken as unsigned it would
    // need 16 magnitude bits instead of 2.
    frame[4] = uint16_t(-3);
    IrDeltaBlockEncoder encoder(8, 4);
    const Encoded e = encode(encoder, frame);
    // Marker, then the packed length 12 (32 codes of 3 bits are 96 bits), width 8 and height 4,
    // all little-endian. The width table follows with its single entry 3, then the 12 packed
    // bytes.
    const std::vector<uint8_t> expected = {0x01, 0xEF, 0xEF, 0xEF, 12, 0, 0, 0, 8, 0, 4, 0, 3,
                                           0x39, 0,    0,    0,    0,  0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(e.packet, expected);
    EXPECT_EQ(e.keyFlag, 1);
}

// Zero differences still take one bit each, so a block of 32 values costs 4 packed bytes besides
// its byte in the width table.
TEST(DeltaBlock, UnchangedFrameCostsFourBytesPerBlock)
{
    const int w = 640, h = 514;
    // 80 blocks across and 129 down make 10,320. The packet is then 12 + 10,320 + 41,280 = 51,612
    // bytes.
    const int blocks = (w / 8) * ((h + 3) / 4);
    IrDeltaBlockEncoder encoder(w, h);
    const std::vector<uint16_t> frame = makeFrame(FrameKind::Random, w, h, 1);
    // The first call makes the key frame; its result is dropped because the test needs just the
    // state it leaves in the encoder.
    encode(encoder, frame);
    const Encoded e = encode(encoder, frame);
    ASSERT_EQ(e.keyFlag, 2);
    // The lowest marker byte tells the frame type: 00 for a difference frame, 01 for a key frame.
    EXPECT_EQ(le32(e.packet, 0), 0xEFEFEF00u);
    EXPECT_EQ(le32(e.packet, 4), uint32_t(4 * blocks));
    EXPECT_EQ(e.packet.size(), size_t(12 + blocks + 4 * blocks));
    for (int i = 0; i < blocks; ++i)
        ASSERT_EQ(e.packet[12 + i], 1) << "block " << i;
}

TEST(DeltaBlock, KeyFramesAtOneTwentyFiveFortyNineAndWhenForced)
{
    IrDeltaBlockEncoder encoder(16, 8);
    IrDeltaBlockDecoder decoder;
    std::vector<uint16_t> out(16 * 8);
    std::vector<int> keys;
    for (int i = 0; i < 60; ++i) {
        // Indices 10 and 30 lie inside the cycles that start at 0 and 24, so the forced key frames
        // cannot coincide with regular ones.
        const int force = (i == 10 || i == 30) ? 1 : 0;
        const std::vector<uint16_t> frame = makeFrame(FrameKind::Ramp, 16, 8, unsigned(i));
        const Encoded e = encode(encoder, frame, force);
        ASSERT_EQ(decoder.decode(e.packet.data(), int(e.packet.size()), out.data(), int(out.size())), 16 * 8);
        ASSERT_EQ(out, frame);
        if (e.keyFlag == 1) {
            // Frames are counted from 1 here. If the forced key at 11 restarted the cycle, the
            // next regular one would come at 35 and not at 25.
            keys.push_back(i + 1);
            EXPECT_EQ(le32(e.packet, 0), 0xEFEFEF01u);
        }
    }
    // Forced key frames do not move the cycle.
    EXPECT_EQ(keys, (std::vector<int>{1, 11, 25, 31, 49}));
}

// With force 2 even the first frame of a new encoder is a difference frame. The second call shows
// that this frame used up the key position of the cycle, as force 0 does not bring the key frame
// back.
TEST(DeltaBlock, ForceOtherThanZeroOrOneNeverStartsAKeyFrame)
{
    IrDeltaBlockEncoder encoder(8, 4);
    const std::vector<uint16_t> frame(32, 5);
    EXPECT_EQ(encode(encoder, frame, 2).keyFlag, 2);
    EXPECT_EQ(encode(encoder, frame, 0).keyFlag, 2);
}

// A difference of -32768 needs 16 magnitude bits and a sign: b = 17.
TEST(DeltaBlock, DifferenceOfMinus32768RoundTripsWithSeventeenBitCodes)
{
    std::vector<uint16_t> first(64, 0);
    std::vector<uint16_t> second(64, 0);
    second[5] = 0x8000;  // 0x8000 - 0 = -32768
    second[40] = 0x7FFF; // largest positive difference beside it
    first[41] = 0x8000;
    second[41] = 0x0000; // 0 - 0x8000 = -32768 as well
    IrDeltaBlockEncoder encoder(16, 4);
    IrDeltaBlockDecoder decoder;
    std::vector<uint16_t> out(64);
    // The first frame is the key frame, the second holds the differences noted above, and going
    // back to the first reverses them, so value 5 now gives 0 - 0x8000.
    for (const auto* frame : {&first, &second, &first}) {
        const Encoded e = encode(encoder, *frame);
        ASSERT_EQ(decoder.decode(e.packet.data(), int(e.packet.size()), out.data(), 64), 64);
        EXPECT_EQ(out, *frame);
    }
    // Forcing a key frame codes the values themselves. Byte 12 is the first entry of the width
    // table, right behind the header.
    const Encoded key = encode(encoder, second, 1);
    EXPECT_EQ(key.packet[12], 17); // block 0 holds 0x8000 as a key value
}

TEST(DeltaBlock, EncoderRefusals)
{
    const uint8_t* packet = nullptr;
    int key = 0;
    std::vector<uint16_t> frame(2000 * 8, 1);
    struct Case {
        int width, height, count;
    };
    // One reason for refusal per case: a width that is not a multiple of 8, a zero width, a width
    // and a height that are too large although their counts match, and 63 values where 16 x 4
    // needs 64.
    for (const Case c : {Case{12, 4, 48}, Case{0, 4, 0}, Case{2000, 8, 16000}, Case{8, 1100, 8800},
                         Case{16, 4, 63}}) {
        // At least one element keeps data() usable in the zero-width case, so the refusal comes
        // from the size and not from a null pointer.
        std::vector<uint16_t> values(size_t(std::max(c.count, 1)), 1);
        IrDeltaBlockEncoder encoder(c.width, c.height);
        EXPECT_EQ(encoder.encode(values.data(), c.count, 0, packet, key), -1)
            << c.width << "x" << c.height << " count " << c.count;
    }
    // A refused frame leaves the cycle as it was: the next good one is still the key frame.
    IrDeltaBlockEncoder encoder(16, 4);
    EXPECT_EQ(encoder.encode(frame.data(), 10, 0, packet, key), -1);
    EXPECT_GT(encoder.encode(frame.data(), 64, 0, packet, key), 0);
    EXPECT_EQ(key, 1);
}

// GoogleTest builds a new fixture for each test, so every test starts with a decoder that has seen
// no packet. Within a test the decoder keeps its state between calls.
class DeltaDecoderRefusal : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new encoder starts with a key frame, so this packet can be decoded without an earlier
        // one. It describes 16 x 8 values in four blocks.
        IrDeltaBlockEncoder encoder(16, 8);
        packet = encode(encoder, makeFrame(FrameKind::Ramp, 16, 8, 0)).packet;
    }
    // The default capacity of 128 is exactly 16 x 8, and the buffer is zeroed before each call.
    int decode(const std::vector<uint8_t>& p, int capacity = 128)
    {
        out.assign(size_t(capacity), 0);
        return decoder.decode(p.data(), int(p.size()), out.data(), capacity);
    }
    std::vector<uint8_t> packet;
    std::vector<uint16_t> out;
    IrDeltaBlockDecoder decoder;
};

TEST_F(DeltaDecoderRefusal, BadHeadersGiveZero)
{
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
    };
    // Byte 11 is the high byte of the height: 0x80 there turns 8 into 0x8008, which is -32760 as a
    // signed 16-bit number.
    for (const Case c : {Case{"marker", 0, 0x02}, Case{"width 2000", 8, 0xD0}, Case{"negative height", 11, 0x80}}) {
        std::vector<uint8_t> p = packet;
        p[c.at] = c.value;
        if (c.at == 8)
            p[9] = 0x07; // 0x07D0 = 2000
        EXPECT_EQ(decode(p), 0) << c.what;
    }
    EXPECT_EQ(decode(std::vector<uint8_t>(packet.begin(), packet.begin() + 11)), 0) << "short";
    EXPECT_EQ(decode(std::vector<uint8_t>(packet.begin(), packet.end() - 1)), 0) << "truncated blocks";
    // The same decoder has refused all the packets above, so this also shows that a refusal leaves
    // it usable.
    EXPECT_EQ(decode(packet), 16 * 8) << "the good packet still decodes";
}

TEST_F(DeltaDecoderRefusal, LaterPacketOfAnotherWidthOrHeightGivesZero)
{
    ASSERT_EQ(decode(packet), 16 * 8);
    IrDeltaBlockEncoder wider(24, 8);
    IrDeltaBlockEncoder taller(16, 12);
    // 1024 values are ample for 24 x 8, so the refusal is due to the changed width and not to the
    // capacity.
    EXPECT_EQ(decode(encode(wider, makeFrame(FrameKind::Ramp, 24, 8, 0)).packet, 1024), 0);
    // The taller packet would write 16 x 12 values; the output keeps its 128.
    EXPECT_EQ(decode(encode(taller, makeFrame(FrameKind::Ramp, 16, 12, 0)).packet, 128), 0);
    EXPECT_EQ(decode(packet), 16 * 8);
}

// Faults found at the block stage give -1, in contrast to the 0 for a bad header.
TEST_F(DeltaDecoderRefusal, UndecodableBlocksGiveMinusOne)
{
    EXPECT_EQ(decode(packet, 16 * 8 - 1), -1) << "capacity";
    std::vector<uint8_t> p = packet;
    p[12] = 18; // no code is wider than 17 bits
    EXPECT_EQ(decode(p), -1);
    p[12] = 0;
    EXPECT_EQ(decode(p), -1);
    // A width table that needs more bytes than the packed length announces.
    p = packet;
    // 17 is a valid width, but block 0 of this ramp has values up to 7 x 37 + 3 x 11 = 292 and
    // uses 10 bits. Its size would grow from 40 to 68 bytes, past the announced length.
    p[12] = 17;
    EXPECT_EQ(decode(p), -1);
}

TEST(DeltaBlock, PaddingRowsOfTheLastBlockRowLandInsideTheCapacity)
{
    IrDeltaBlockEncoder encoder(8, 5);
    IrDeltaBlockDecoder decoder;
    const std::vector<uint16_t> frame = makeFrame(FrameKind::Random, 8, 5, 3);
    const Encoded e = encode(encoder, frame);
    std::vector<uint16_t> out(8 * 8, 0xFFFF);
    // Five rows take two block rows, so 64 values are written. Room for the 40 image values is not
    // enough, even though 40 is what a successful call returns.
    EXPECT_EQ(decoder.decode(e.packet.data(), int(e.packet.size()), out.data(), 8 * 5), -1);
    ASSERT_EQ(decoder.decode(e.packet.data(), int(e.packet.size()), out.data(), 8 * 8), 8 * 5);
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), out.begin()));
    // The buffer was filled with 0xFFFF, so zeros here prove that the decoder wrote rows 5 to 7.
    for (int i = 40; i < 64; ++i)
        EXPECT_EQ(out[size_t(i)], 0) << i;
}

} // namespace
