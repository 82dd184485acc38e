// Reassembly of the live IR stream's chunks, and the parameter lines of a live frame.
#include "ir_chunks.h"
#include "live_camera.h"
#include "video_live.h"

#include <IrFrameCodec.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace va;

std::vector<uint8_t> text(const char *s) { return std::vector<uint8_t>(s, s + std::strlen(s)); }

TEST(LiveChunks, ChecksumIsTheComplementOfCrc32)
{
    Crc32Table table;
    const std::vector<uint8_t> abc = text("abc");
    // CRC-32 of "abc" is 0x352441C2; the stream's checksum leaves out the final inversion.
    EXPECT_EQ(table.compute(abc.data(), abc.data() + abc.size()), 0xCADBBE3Du);
    EXPECT_EQ(table.compute(abc.data(), abc.data()), 0xFFFFFFFFu);
    EXPECT_EQ(chunkCrc(abc), 0xCADBBE3Du);
}

TEST(LiveChunks, FramesAreHandedOutOnceWhenComplete)
{
    std::vector<uint8_t> frame(3000);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = uint8_t(i * 7 + 3);
    const uint32_t crc = chunkCrc(frame);
    const struct {
        const char *name;
        std::vector<std::vector<uint8_t>> chunks;
        std::vector<bool> completes; // per chunk
    } cases[] = {
        {"single chunk", chunkFrame(frame, 3000, 1000), {true}},
        {"three chunks", chunkFrame(frame, 1000, 1000), {false, false, true}},
        {"short last chunk", chunkFrame(frame, 2995, 1000), {false, true}},
        {"bad checksum", chunkFrame(frame, 1000, 1000, 0, crc ^ 1), {false, false, false}},
        {"size announced too large", chunkFrame(frame, 1000, 1000, 3001), {false, false, false}},
        {"size below the start chunk's bytes", chunkFrame(frame, 1000, 2000, 999), {false, false}},
    };
    for (const auto &c : cases) {
        IrChunkAssembler assembler;
        assembler.setMaxFrameBytes(1u << 20);
        ASSERT_EQ(c.chunks.size(), c.completes.size()) << c.name;
        for (size_t i = 0; i < c.chunks.size(); ++i) {
            EXPECT_EQ(assembler.receive(c.chunks[i].data(), int(c.chunks[i].size())), c.completes[i])
                << c.name << " chunk " << i;
        }
        if (c.completes.back()) {
            EXPECT_EQ(assembler.frame(), frame) << c.name;
        }
        // A further piece before the next start chunk neither completes nor repeats the frame.
        const std::vector<uint8_t> extra(100, 1);
        EXPECT_FALSE(assembler.receive(extra.data(), int(extra.size()))) << c.name;
    }
}

TEST(LiveChunks, OversizedAndStrayChunksAreRefused)
{
    std::vector<uint8_t> frame(2000, 9);
    IrChunkAssembler assembler;
    assembler.setMaxFrameBytes(1999);
    const auto big = chunkFrame(frame, 2000, 1);
    EXPECT_FALSE(assembler.receive(big[0].data(), int(big[0].size())));
    EXPECT_FALSE(assembler.assembling());
    assembler.setMaxFrameBytes(2000);
    EXPECT_TRUE(assembler.receive(big[0].data(), int(big[0].size())));

    // Continuation chunks without a start chunk, and start marks on a packet of 10 bytes.
    IrChunkAssembler fresh;
    fresh.setMaxFrameBytes(1u << 20);
    const std::vector<uint8_t> stray(50, 0x55);
    EXPECT_FALSE(fresh.receive(stray.data(), int(stray.size())));
    const std::vector<uint8_t> tiny = {0x55, 0xAA, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(fresh.receive(tiny.data(), int(tiny.size())));
    EXPECT_FALSE(fresh.assembling());
    EXPECT_FALSE(fresh.receive(nullptr, 20));
}

TEST(LiveChunks, SizeBoundIsTheLargestCode3Packet)
{
    // 640 x 512: 12 header bytes, 3 bytes per block of 8 x 4, and 2 bytes for every value of
    // the rows the frame buffer holds (2,626,560 values: 4104 rows of 640).
    const uint64_t bound = IrChunkAssembler::maxFrameBytes(640, 512, IRVideoKRtsp::kY16Capacity);
    EXPECT_EQ(bound, 12u + 3u * 80u * 128u + 2u * 2626560u);
    // A real packet of the largest kind fits: 16 bits per value everywhere.
    std::vector<uint16_t> noisy(size_t(kWidth) * (kHeight + kParamRows));
    for (size_t i = 0; i < noisy.size(); ++i)
        noisy[i] = uint16_t(i * 40503u);
    const std::vector<uint8_t> packet = encodeIrFrame(noisy);
    ASSERT_FALSE(packet.empty());
    EXPECT_LE(packet.size(), IrChunkAssembler::maxFrameBytes(kWidth, kHeight, IRVideoKRtsp::kY16Capacity));
    EXPECT_EQ(IrChunkAssembler::maxFrameBytes(0, 512, IRVideoKRtsp::kY16Capacity), 0u);
    EXPECT_EQ(IrChunkAssembler::maxFrameBytes(1920, 1369, IRVideoKRtsp::kY16Capacity), 0u);
}

TEST(LiveFrames, ParameterLinesFillTheGroups)
{
    IRVideoKRtsp live;
    live.setDeviceType(kModel);
    live.setVideoSize(kWidth, kHeight);
    std::vector<uint16_t> frame = makeIrFrame(1000);
    live.setY16Data(frame.data(), kWidth * kHeight);
    live.processIrFrame(frame.data(), int64_t(frame.size()));
    const VideoMeasureParam m = live.getMeasureParam();
    EXPECT_EQ(m.emissivity, kEmissivity);
    EXPECT_EQ(m.distance, kDistance);
    EXPECT_EQ(m.humidity, kHumidity);
    EXPECT_EQ(m.reflectedTemperature, kReflected);
    EXPECT_EQ(m.atmosphericTemperature, kAtmosphericTemp);
    EXPECT_EQ(m.rangeMax, 1500);
    EXPECT_EQ(m.rangeMin, -200);
    EXPECT_EQ(m.ambientTemperature, 25);
    EXPECT_EQ(m.layoutWord, 1);
    const VideoMappingParam mapping = live.getMappingParam();
    EXPECT_EQ(mapping.manual, 1);
    EXPECT_EQ(mapping.maxTemperature, 800);
    EXPECT_EQ(mapping.minTemperature, 200);
    const VideoPaletteParam palette = live.getPaletteParam();
    EXPECT_EQ(palette.paletteIndex, kPalette);
    EXPECT_EQ(palette.paletteIndexBase, kPalette);
    EXPECT_EQ(live.paramLineCount(), kWidth);

    // A wrong marker leaves every group as it was.
    frame[size_t(kWidth) * kHeight] = 0x5AA5;
    frame[size_t(kWidth) * kHeight + 367] = 50;
    live.processIrFrame(frame.data(), int64_t(frame.size()));
    EXPECT_EQ(live.getMeasureParam().emissivity, kEmissivity);
    live.freeFrameBuffers();
}

} // namespace
