// Code 3: round trips with parameter rows before and after the image, packet layout, refusals
// and reads that stay inside the packet.
#include "IrFrameCodec.h"
#include "frames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Returns an empty vector when the encoder refuses the frame, so callers test for emptiness
// instead of a size.
std::vector<uint8_t> encode(IrRangeBlockEncoder& encoder, const std::vector<uint16_t>& frame)
{
    const uint8_t* packet = nullptr;
    const int size = encoder.encode(frame.data(), int(frame.size()), packet);
    return size > 0 ? copyPacket(packet, size) : std::vector<uint8_t>();
}

uint16_t le16(const std::vector<uint8_t>& p, size_t at)
{
    return uint16_t(p[at] | p[at + 1] << 8);
}

uint32_t le32(const std::vector<uint8_t>& p, size_t at)
{
    return uint32_t(p[at]) | uint32_t(p[at + 1]) << 8 | uint32_t(p[at + 2]) << 16 | uint32_t(p[at + 3]) << 24;
}

// Decodes with a fresh decoder the way the reader does: header, then the rest from byte 12.
int decodePacket(IrRangeBlockDecoder& decoder, const std::vector<uint8_t>& packet, std::vector<uint16_t>& out)
{
    // -2 keeps a refused header apart from the -1 that decode gives, so a failing test shows which
    // step refused.
    if (decoder.parseHeader(packet.data(), int(packet.size())) < 0)
        return -2;
    // Exactly the bytes after the header, so a read past them is caught.
    const std::vector<uint8_t> rest(packet.begin() + 12, packet.end());
    return decoder.decode(rest.data(), int(rest.size()), out.data(), int(out.size()));
}

// rows counts the image alone; paramRows come on top of it. Position 1 puts the parameter rows
// before the image, 0 behind it.
struct Layout {
    int width, rows, paramRows, position;
};

class RangeRoundTrip : public ::testing::TestWithParam<std::tuple<FrameKind, Layout>> {};

TEST_P(RangeRoundTrip, FrameAndParameterRowsComeBackBitExact)
{
    const FrameKind kind = std::get<0>(GetParam());
    const Layout l = std::get<1>(GetParam());
    IrRangeBlockEncoder encoder(l.width, l.rows, l.paramRows, l.position);
    IrRangeBlockDecoder decoder;
    const int total = l.width * (l.rows + l.paramRows);
    // The same encoder and decoder take all three frames, so nothing left over from one frame may
    // disturb the next.
    for (unsigned i = 0; i < 3; ++i) {
        std::vector<uint16_t> frame = makeFrame(kind, l.width, l.rows + l.paramRows, i);
        // Parameter rows carry words unlike the image.
        const size_t paramAt = l.position == 1 ? 0 : size_t(l.width) * l.rows;
        // The sum wraps at 65,536. As 4099 is odd, the up to 1,280 words are all different, so a
        // swapped or shifted word shows up.
        for (int k = 0; k < l.width * l.paramRows; ++k)
            frame[paramAt + size_t(k)] = uint16_t(0x55AA + k * 4099);
        const std::vector<uint8_t> packet = encode(encoder, frame);
        ASSERT_FALSE(packet.empty());
        // The length at byte 4 covers the whole packet including the 12 header bytes.
        EXPECT_EQ(le32(packet, 4), packet.size());
        // The fill value exposes positions that the decoder leaves unwritten, since the comparison
        // below covers image and parameter rows alike.
        std::vector<uint16_t> out(size_t(total), 0xDEAD);
        ASSERT_EQ(decodePacket(decoder, packet, out), total);
        ASSERT_EQ(out, frame) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, RangeRoundTrip,
                         ::testing::Combine(::testing::Values(FrameKind::Random, FrameKind::Constant,
                                                              FrameKind::Ramp, FrameKind::Range300,
                                                              FrameKind::Small),
                                            ::testing::Values(Layout{16, 4, 0, 0}, Layout{64, 12, 2, 1},
                                                              Layout{64, 12, 2, 0}, Layout{320, 256, 2, 0},
                                                              Layout{640, 512, 2, 1}, Layout{640, 480, 0, 1})),
                         [](const auto& info) {
                             // The position belongs in the name because 64 x 12 with two parameter
                             // rows occurs with both positions, and GoogleTest demands unique
                             // names.
                             const Layout l = std::get<1>(info.param);
                             return kindName(std::get<0>(info.param)) + "_" + std::to_string(l.width) + "x" +
                                    std::to_string(l.rows) + "_P" + std::to_string(l.paramRows) + "pos" +
                                    std::to_string(l.position);
                         });

// One 8 x 4 block of 100 + (k mod 4): range 3, b = 2, minimum 100; every byte is
// 0 x 64 + 1 x 16 + 2 x 4 + 3 = 27.
TEST(RangeBlock, OneBlockMatchesTheHandWorkedPacket)
{
    std::vector<uint16_t> frame(32);
    for (int k = 0; k < 32; ++k)
        frame[size_t(k)] = uint16_t(100 + k % 4);
    IrRangeBlockEncoder encoder(8, 4, 0, 0);
    // No parameter rows, position 0, total length 23 = 12 + 1 + 2 + 8, width 8 and rows 4. Then
    // come the code width 2, the minimum 100 with its high byte first, and 32 codes packed four to
    // a byte, the first in the top bits.
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 23, 0, 0, 0, 8, 0, 4, 0, 2, 0, 100,
                                           27, 27, 27, 27, 27, 27, 27, 27};
    EXPECT_EQ(encode(encoder, frame), expected);
}

TEST(RangeBlock, BlockSizesFollowTheRangeOfTheirValues)
{
    // Block 0 equal values (b 2, 8 bytes), block 1 spans 15 (b 4), block 2 spans 255 (b 8),
    // block 3 spans 300 (b 16, raw values, minimum still written).
    const int w = 32;
    std::vector<uint16_t> frame(size_t(w) * 4, 0);
    // Just the last value of each block (k = 31) is raised by the span, the other 31 equal the
    // minimum. 255 is the largest span that 8 bits hold, so 300 moves to raw 16-bit values.
    const int spans[4] = {0, 15, 255, 300};
    for (int b = 0; b < 4; ++b)
        for (int k = 0; k < 32; ++k)
            frame[size_t(k / 8) * w + 8 * b + k % 8] = uint16_t(1000 * (b + 1) + (k == 31 ? spans[b] : 0));
    IrRangeBlockEncoder encoder(w, 4, 0, 0);
    const std::vector<uint8_t> p = encode(encoder, frame);
    const int blocks = 4;
    EXPECT_EQ(std::vector<int>(p.begin() + 12, p.begin() + 16), (std::vector<int>{2, 4, 8, 16}));
    for (int b = 0; b < blocks; ++b)
        EXPECT_EQ(p[size_t(16 + 2 * b)] << 8 | p[size_t(17 + 2 * b)], 1000 * (b + 1)) << "minimum, big-endian";
    // Each block costs one width byte, two minimum bytes and 4 x b bytes of codes: 12 + 12 + 120 =
    // 144 bytes here.
    EXPECT_EQ(p.size(), size_t(12 + 3 * blocks + 8 + 16 + 32 + 64));
    // The raw block: its values little-endian, not less the minimum.
    const size_t raw = 12 + 3 * blocks + 8 + 16 + 32;
    EXPECT_EQ(le16(p, raw), 4000);
    EXPECT_EQ(le16(p, raw + 62), 4300);
}

// Equal values still get 2-bit codes, so a block takes 8 bytes plus its 3 table bytes. The 2,560
// blocks of this frame give 12 + 7,680 + 20,480 = 28,172 bytes.
TEST(RangeBlock, EqualBlocksCostEightBytes)
{
    const int w = 320, h = 256;
    const int blocks = (w / 8) * (h / 4);
    IrRangeBlockEncoder encoder(w, h, 0, 0);
    EXPECT_EQ(encode(encoder, makeFrame(FrameKind::Constant, w, h, 0)).size(), size_t(12 + 3 * blocks + 8 * blocks));
}

// 640 x 480 with two parameter rows first: 12 + 3 x 9,600 bytes of tables, then the rows.
TEST(RangeBlock, ParameterRowsBeforeTheImageStartAt28812)
{
    IrRangeBlockEncoder encoder(640, 480, 2, 1);
    std::vector<uint16_t> frame = makeFrame(FrameKind::Ramp, 640, 482, 0);
    // Overwrites the first two rows with a count that starts at 0xA000, so each word tells its own
    // position in the packet.
    for (int k = 0; k < 1280; ++k)
        frame[size_t(k)] = uint16_t(0xA000 + k);
    const std::vector<uint8_t> p = encode(encoder, frame);
    EXPECT_EQ(le16(p, 0), 2);
    EXPECT_EQ(le16(p, 2), 1);
    EXPECT_EQ(le16(p, 8), 640);
    // The header gives the image rows, 480, and not the 482 rows of the whole frame.
    EXPECT_EQ(le16(p, 10), 480);
    for (int k = 0; k < 1280; ++k)
        ASSERT_EQ(le16(p, 28812 + size_t(2 * k)), 0xA000 + k) << k;
    // Behind them the first block, its size from the width table.
    EXPECT_EQ(p.size(), 28812 + 2560 + [&] {
        // The table has 80 x 120 = 9,600 entries for the image alone. The parameter rows have none
        // and travel as 2,560 plain bytes.
        size_t sum = 0;
        for (int i = 0; i < 9600; ++i)
            sum += 4u * p[size_t(12 + i)];
        return sum;
    }());
}

TEST(RangeBlock, EncoderRefusals)
{
    struct Case {
        int width, rows, paramRows, position, count;
    };
    // One fault per case: width not a multiple of 8, rows not a multiple of 4, position other than
    // 0 or 1, a width that is too large, and twice a count one short of width x (rows +
    // paramRows). The first four have matching counts, so the count cannot be what refuses them.
    for (const Case c : {Case{12, 4, 0, 0, 48}, Case{16, 6, 0, 0, 96}, Case{16, 4, 1, 2, 80},
                         Case{1928, 4, 0, 0, 7712}, Case{16, 4, 2, 0, 95}, Case{16, 4, 0, 0, 63}}) {
        std::vector<uint16_t> values(size_t(c.count), 3);
        IrRangeBlockEncoder encoder(c.width, c.rows, c.paramRows, c.position);
        const uint8_t* packet = nullptr;
        EXPECT_EQ(encoder.encode(values.data(), c.count, packet), -1)
            << c.width << "x" << c.rows << " P " << c.paramRows << " pos " << c.position << " n " << c.count;
    }
}

TEST(RangeBlock, DecoderRefusals)
{
    IrRangeBlockEncoder encoder(64, 12, 2, 0);
    const std::vector<uint8_t> packet = encode(encoder, makeFrame(FrameKind::Range300, 64, 14, 0));
    std::vector<uint16_t> out(64 * 14);

    IrRangeBlockDecoder fresh;
    EXPECT_EQ(fresh.parseHeader(packet.data(), 11), -1);
    // decode gets no sizes of its own and depends on an accepted header. The short header above
    // was refused, so it provides none.
    EXPECT_EQ(fresh.decode(packet.data() + 12, int(packet.size()) - 12, out.data(), int(out.size())), -1)
        << "no header yet";
    std::vector<uint8_t> wide = packet;
    wide[8] = 0xD0;
    wide[9] = 0x07; // 2000
    EXPECT_EQ(fresh.parseHeader(wide.data(), int(wide.size())), -1);

    IrRangeBlockDecoder decoder;
    // An accepted header returns the number of bytes that follow it, which is what decode takes
    // next.
    ASSERT_EQ(decoder.parseHeader(packet.data(), int(packet.size())), int(packet.size()) - 12);
    std::vector<uint8_t> other = packet;
    // 72 is a multiple of 8, as 16 below is a multiple of 4, so what is wrong is the change from
    // the size that this decoder has already accepted.
    other[8] = 72; // another width
    EXPECT_EQ(decoder.parseHeader(other.data(), int(other.size())), -1);
    other = packet;
    other[10] = 16; // another height
    EXPECT_EQ(decoder.parseHeader(other.data(), int(other.size())), -1);
    EXPECT_EQ(decoder.decode(packet.data() + 12, int(packet.size()) - 12, out.data(), 64 * 14 - 1), -1);
    // The refused headers and the refused call with one value too little room leave the first
    // header in force, so the good data still decodes.
    EXPECT_EQ(decoder.decode(packet.data() + 12, int(packet.size()) - 12, out.data(), int(out.size())), 64 * 14);
}

// Every cut of a packet is refused without a read past the cut (the copy is exactly as long).
// The refused frame holds the values the packet gave and zeros elsewhere, never what the
// buffer held before.
TEST(RangeBlock, TruncatedPacketsNeverReadPastTheirLength)
{
    // Both positions are needed, because a cut meets the parameter rows before the blocks in one
    // and behind them in the other.
    for (const int position : {0, 1}) {
        IrRangeBlockEncoder encoder(32, 8, 1, position);
        const std::vector<uint16_t> frame = makeFrame(FrameKind::Range300, 32, 9, 0);
        const std::vector<uint8_t> packet = encode(encoder, frame);
        IrRangeBlockDecoder decoder;
        // The header is parsed once from the complete packet. The cut therefore shows up just in
        // the size passed to decode, which has to check it against the tables.
        ASSERT_GT(decoder.parseHeader(packet.data(), int(packet.size())), 0);
        // The 600 bytes behind the header are 24 of tables, 64 of the parameter row and 8 raw
        // blocks of 64, so the cuts run from 0 to 599.
        for (size_t cut = 0; cut < packet.size() - 12; ++cut) {
            std::vector<uint16_t> out(32 * 9, 0xDEAD);
            const std::vector<uint8_t> rest(packet.begin() + 12, packet.begin() + 12 + long(cut));
            EXPECT_EQ(decoder.decode(rest.data(), int(rest.size()), out.data(), int(out.size())), -1) << cut;
            size_t given = 0;
            for (size_t k = 0; k < out.size(); ++k) {
                // The frame's values lie between 32,512 and 35,874, so neither 0 nor the fill
                // value 0xDEAD (57,005) occurs in it, and a leftover of the old buffer cannot pass
                // as data.
                ASSERT_TRUE(out[k] == 0 || out[k] == frame[k]) << "cut " << cut << ", value " << k << ": " << out[k];
                given += out[k] != 0;
            }
            if (cut + 12 == packet.size() - 1) {
                EXPECT_GT(given, out.size() / 2) << "a packet one byte short still gives most of its frame";
            }
        }
        std::vector<uint16_t> out(32 * 9);
        // A width table that claims wider blocks than the packet holds.
        std::vector<uint8_t> rest(packet.begin() + 12, packet.end());
        // A 32 x 8 image has 4 x 2 = 8 blocks, so this replaces the whole width table and leaves
        // the minimum values as they are.
        for (int i = 0; i < 8; ++i)
            rest[size_t(i)] = 200;
        EXPECT_EQ(decoder.decode(rest.data(), int(rest.size()), out.data(), int(out.size())), -1);
    }
}

} // namespace
