// Damaged files: packets of the IR data stream whose lengths, kinds or payloads are wrong are
// ignored or decoded as far as they go, never read past; truncated files do not open or end
// early. Run under AddressSanitizer by the test build.
#include "QivraInfraredVideoDecoder.h"
#include "collector.h"
#include "probe.h"
#include "recording.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

struct DataPacket {
    size_t pos;
    size_t size;
    uint32_t kind;
};

std::vector<DataPacket> dataPackets(const std::string& path)
{
    std::vector<DataPacket> packets;
    for (const ProbeSection& p : probeDataPackets(path))
        packets.push_back({size_t(p.number("pos")), size_t(p.number("size")), irHeader(p.data).kind});
    return packets;
}

void put32(std::vector<uint8_t>& file, size_t at, uint32_t value)
{
    std::memcpy(file.data() + at, &value, 4);
}

TEST(Damaged, BrokenIrPacketsAreIgnoredAndTheRestPlays)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("damaged.irqz");
    plan.frames = 30;
    plan.compression = 3;
    plan.curve = {1, 2, 3, 4};
    plan.objects = {AnalysisObjectInfo()};
    plan.objects[0].name = "R";
    ASSERT_TRUE(record(plan));
    std::vector<uint8_t> file = readFile(plan.path);
    const std::vector<DataPacket> packets = dataPackets(plan.path);
    ASSERT_EQ(packets.size(), 33u);
    ASSERT_EQ(packets[1].kind, 2u);
    ASSERT_EQ(packets[2].kind, 3u);
    const size_t frame0 = 3;
    auto at = [&](int frame) { return packets[frame0 + size_t(frame)].pos; };

    // The stream-parameter text no longer parses: the code of the frames is taken from them.
    file[packets[1].pos + 40] = 'x';
    // A curve whose stored length is odd does not match any curve length.
    put32(file, packets[2].pos + 16, 7);
    put32(file, at(3), 39);                    // header length
    put32(file, at(5) + 16, 0xFFFFFFF0u);      // stored length beyond the packet
    put32(file, at(7) + 4, 5);                 // unused kind
    put32(file, at(9) + 12, 0x7FFFFFFFu);      // raw length beyond any frame
    put32(file, at(11) + 12, 10);              // raw length shorter than the frame
    put32(file, at(13) + 20, 0xFFFFFF00u);     // text length beyond the packet
    std::memset(file.data() + at(15) + 40 + 12, 200, 16); // block widths the payload cannot hold
    put32(file, at(17) + 16, uint32_t(packets[frame0 + 17].size - 40 - 1)); // stored one short
    ASSERT_TRUE(writeFile(plan.path, file));

    Collector seen;
    ASSERT_TRUE(playToEnd(plan.path, seen));
    // Frames 3, 5, 7 and 9 are ignored; 11, 15 and 17 are delivered as far as they decoded.
    ASSERT_EQ(seen.irFrames.size(), 26u);
    std::vector<int> delivered;
    for (int i = 0; i < 30; ++i) {
        if (i != 3 && i != 5 && i != 7 && i != 9)
            delivered.push_back(i);
    }
    for (size_t k = 0; k < delivered.size(); ++k) {
        const int i = delivered[k];
        if (i == 11) {
            EXPECT_EQ(seen.irFrames[k].size(), 5u);
        } else if (i != 15 && i != 17) {
            EXPECT_EQ(seen.irFrames[k], irFrameValues(plan, i)) << "frame " << i;
        }
    }
    EXPECT_EQ(seen.streamInfos, std::vector<int>{4});
    EXPECT_EQ(seen.pictures.size(), 30u);
}

TEST(Damaged, ScrambledPayloadsOfEitherCodeNeverCrash)
{
    for (const int code : {2, 3}) {
        ScratchDir dir;
        RecordingPlan plan;
        plan.path = dir.file("scrambled.irqz");
        plan.frames = 20;
        plan.compression = code;
        ASSERT_TRUE(record(plan));
        std::vector<uint8_t> file = readFile(plan.path);
        std::mt19937 random{unsigned(code)};
        for (const DataPacket& p : dataPackets(plan.path)) {
            if (p.kind != 0)
                continue;
            for (int n = 0; n < 40; ++n)
                file[p.pos + 40 + random() % (p.size - 40)] = uint8_t(random());
        }
        ASSERT_TRUE(writeFile(plan.path, file));
        Collector seen;
        ASSERT_TRUE(playToEnd(plan.path, seen)) << code;
        EXPECT_EQ(seen.irFrames.size(), 20u) << code;
        for (const std::vector<uint16_t>& frame : seen.irFrames)
            EXPECT_EQ(frame.size(), irFrameValues(plan, 0).size());
    }
}

// A cut file either does not open or plays a beginning of its frames, bit-exact.
void expectPrefix(const std::string& path, const RecordingPlan& plan, const std::string& what, bool mustOpen)
{
    Collector seen;
    const bool opened = playToEnd(path, seen);
    if (mustOpen) {
        EXPECT_TRUE(opened) << what;
    }
    EXPECT_LE(seen.irFrames.size(), size_t(plan.frames)) << what;
    for (size_t k = 0; k + 1 < seen.irFrames.size(); ++k)
        EXPECT_EQ(seen.irFrames[k], irFrameValues(plan, int(k))) << what << " frame " << k;
}

TEST(Damaged, TruncatedFilesDoNotOpenOrEndEarly)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("whole.irqz");
    plan.frames = 30;
    ASSERT_TRUE(record(plan));
    // As recorded the index comes last: without it nothing opens.
    const std::vector<uint8_t> whole = readFile(plan.path);
    for (const double part : {0.0, 0.1, 0.5, 0.9}) {
        const std::string path = dir.file("cut.irqz");
        ASSERT_TRUE(writeFile(path, std::vector<uint8_t>(whole.begin(), whole.begin() + long(whole.size() * part))));
        Collector seen;
        EXPECT_FALSE(playToEnd(path, seen)) << part;
    }
    const std::string path = dir.file("tail.irqz");
    ASSERT_TRUE(writeFile(path, std::vector<uint8_t>(whole.begin(), whole.end() - 40)));
    expectPrefix(path, plan, "index cut", false);

    // With the index in front, a cut in the frame data ends the playback early.
    const std::string front = dir.file("front.irqz");
    bool remuxed = false;
    runCommand("ffmpeg -v error -i '" + plan.path + "' -map 0 -c copy -movflags faststart -f mp4 '" + front + "'",
               &remuxed);
    ASSERT_TRUE(remuxed);
    const std::vector<uint8_t> moved = readFile(front);
    for (const double part : {0.3, 0.6, 0.95}) {
        const std::string cut = dir.file("frontcut.irqz");
        ASSERT_TRUE(writeFile(cut, std::vector<uint8_t>(moved.begin(), moved.begin() + long(moved.size() * part))));
        expectPrefix(cut, plan, "data cut at " + std::to_string(part), true);
    }
}

} // namespace

// A file whose pictures all fail to decode but whose sound plays: the player still comes to
// its end (it waited for ever on pictures that never came).
TEST(Damaged, NoPictureDecodesAndTheSoundStillPlaysToTheEnd)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("no-picture.irqz");
    plan.frames = 10;
    plan.audio = true;
    ASSERT_TRUE(record(plan));
    std::vector<uint8_t> file = readFile(plan.path);
    const std::vector<ProbeSection> video = probeVideoPackets(plan.path);
    ASSERT_FALSE(video.empty());
    for (const ProbeSection& p : video) {
        // Every length prefix of the packet's units becomes far larger than the packet.
        const size_t pos = size_t(p.number("pos"));
        const size_t size = size_t(p.number("size"));
        ASSERT_LE(pos + size, file.size());
        std::memset(file.data() + pos, 0x22, size);
    }
    ASSERT_TRUE(writeFile(plan.path, file));

    Collector seen;
    ASSERT_TRUE(playToEnd(plan.path, seen));
    EXPECT_EQ(seen.pictureCount(), 0u);
    std::lock_guard<std::mutex> lock(seen.mutex);
    EXPECT_FALSE(seen.sounds.empty());
}
