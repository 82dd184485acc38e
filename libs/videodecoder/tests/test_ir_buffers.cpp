// The buffers behind delivered IR frames: as large as the frame and its code's padding rows,
// and zero wherever a packet does not set a value.
#include "QivraInfraredVideoDecoder.h"
#include "collector.h"
#include "probe.h"
#include "recording.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstring>

namespace {

// The buffer size behind each delivered frame, and its raw length, recorded before the
// collector copies the frame.
std::mutex sizesMutex;
std::vector<std::pair<size_t, int32_t>> bufferSizes;
void (*collectorIrFrame)(QivraIrFrameData *, void *) = nullptr;

void noteBuffer(QivraIrFrameData *frame, void *user)
{
    {
        std::lock_guard<std::mutex> lock(sizesMutex);
        bufferSizes.push_back({malloc_usable_size(frame->data), frame->size});
    }
    collectorIrFrame(frame, user);
}

bool playNotingBuffers(const std::string &path, Collector &seen)
{
    bufferSizes.clear();
    QivraDecoderCallbacks callbacks = seen.callbacks();
    collectorIrFrame = callbacks.onIrFrame;
    callbacks.onIrFrame = noteBuffer;
    QivraInfraredVideoDecoder decoder;
    decoder.setVideoFilePath(path.c_str());
    decoder.setDecoderCallbacks(callbacks, &seen);
    if (!decoder.startVideoDecode())
        return false;
    decoder.setSpeedRate(8);
    const bool ended = seen.waitForState(3);
    decoder.stopVideoDecode();
    return ended;
}

// 64 x 48 values and two parameter rows: 50 rows, so the delta code decodes two padding rows.
TEST(IrBuffers, FramesOfEachCodeFitBuffersOfTheirOwnSize)
{
    for (const int code : {0, 2, 3}) {
        SCOPED_TRACE(code);
        ScratchDir dir;
        RecordingPlan plan;
        plan.path = dir.file("buffers.irqz");
        plan.frames = 12;
        plan.compression = code;
        ASSERT_TRUE(record(plan));
        Collector seen;
        ASSERT_TRUE(playNotingBuffers(plan.path, seen));
        ASSERT_EQ(seen.irFrames.size(), 12u);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(seen.irFrames[size_t(i)], irFrameValues(plan, i)) << "frame " << i;
        const size_t frameBytes = irFrameValues(plan, 0).size() * 2;
        const size_t paddingBytes = 2 * size_t(plan.irWidth) * 2;
        for (const auto &b : bufferSizes) {
            EXPECT_EQ(size_t(b.second), frameBytes);
            EXPECT_GE(b.first, frameBytes);
            // Not twice the frame: at most the padding rows and the allocator's rounding.
            EXPECT_LE(b.first, frameBytes + paddingBytes + 64);
        }
    }
}

void put32(std::vector<uint8_t> &file, size_t at, uint32_t value)
{
    std::memcpy(file.data() + at, &value, 4);
}

// Uncompressed packets that hold only the first half of their frame: the rest reads 0, not
// what an earlier frame left in a buffer used again.
TEST(IrBuffers, ValuesAPacketDoesNotHoldAreZero)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("short.irqz");
    plan.frames = 16;
    plan.compression = 0;
    ASSERT_TRUE(record(plan));
    std::vector<uint8_t> file = readFile(plan.path);
    const size_t frameBytes = irFrameValues(plan, 0).size() * 2;
    std::vector<size_t> frames;
    for (const ProbeSection &p : probeDataPackets(plan.path)) {
        if (irHeader(p.data).kind == 0)
            frames.push_back(size_t(p.number("pos")));
    }
    ASSERT_EQ(frames.size(), 16u);
    for (size_t i = 6; i < frames.size(); ++i)
        put32(file, frames[i] + 16, uint32_t(frameBytes / 2)); // stored length: half the frame
    ASSERT_TRUE(writeFile(plan.path, file));

    Collector seen;
    ASSERT_TRUE(playToEnd(plan.path, seen));
    ASSERT_EQ(seen.irFrames.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        std::vector<uint16_t> expected = irFrameValues(plan, i);
        if (i >= 6)
            std::fill(expected.begin() + long(expected.size() / 2), expected.end(), 0);
        EXPECT_EQ(seen.irFrames[size_t(i)], expected) << "frame " << i;
    }
}

} // namespace
