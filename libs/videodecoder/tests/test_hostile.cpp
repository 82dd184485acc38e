// Files that try to take the decoder's memory, and files of other writers. A file that packs
// thousands of IR packets between two pictures, or IR frames that claim the largest raw length
// with a few bytes of payload, must not grow the IR queue without bound: the queue is bounded
// in records and bytes, the rest is dropped with a message, and playback goes on to the end.
// Memory is the process's peak resident size, reset before each file. A file whose last IR
// packet lasts 0 (as other writers leave it) still gives that packet.
#include "QivraInfraredVideoDecoder.h"
#include "ir_packet.h"
#include "probe.h"
#include "recording.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

constexpr int64_t kMiB = 1024 * 1024;

int64_t statusBytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::stoll(line.substr(prefix.size())) * 1024;
    }
    return -1;
}

int64_t peakGrowth(const std::function<void()>& work)
{
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
    }
    const int64_t before = statusBytes("VmRSS");
    work();
    const int64_t peak = statusBytes("VmHWM");
    return before < 0 || peak < 0 ? -1 : peak - before;
}

// Counts what the decoder hands out, keeping nothing of it.
struct Counter {
    std::mutex mutex;
    std::condition_variable changed;
    int pictures = 0;
    int irFrames = 0;
    bool ended = false;
    std::vector<uint16_t> lastIr;
    bool keepLastIr = false;

    QivraDecoderCallbacks callbacks()
    {
        QivraDecoderCallbacks c;
        c.onVideoFrame = [](QivraVideoFrameData*, void* user) {
            Counter& self = *static_cast<Counter*>(user);
            std::lock_guard<std::mutex> lock(self.mutex);
            ++self.pictures;
        };
        c.onIrFrame = [](QivraIrFrameData* f, void* user) {
            Counter& self = *static_cast<Counter*>(user);
            std::lock_guard<std::mutex> lock(self.mutex);
            ++self.irFrames;
            if (self.keepLastIr) {
                const uint16_t* v = reinterpret_cast<const uint16_t*>(f->data);
                self.lastIr.assign(v, v + f->size / 2);
            }
        };
        c.onState = [](int32_t state, void* user) {
            Counter& self = *static_cast<Counter*>(user);
            std::lock_guard<std::mutex> lock(self.mutex);
            if (state == 3)
                self.ended = true;
            self.changed.notify_all();
        };
        return c;
    }
};

// Plays a file to its end at speed 8 with standard output going to a file; what was printed.
bool play(const std::string& path, Counter& seen, std::string* printed)
{
    std::fflush(stdout);
    char name[] = "/tmp/decoder-out-XXXXXX";
    const int out = mkstemp(name);
    const int saved = dup(1);
    dup2(out, 1);
    bool ended = false;
    {
        QivraInfraredVideoDecoder decoder;
        decoder.setVideoFilePath(path.c_str());
        decoder.setDecoderCallbacks(seen.callbacks(), &seen);
        if (decoder.startVideoDecode()) {
            decoder.setSpeedRate(8);
            std::unique_lock<std::mutex> lock(seen.mutex);
            ended = seen.changed.wait_for(lock, std::chrono::seconds(120), [&] { return seen.ended; });
            lock.unlock();
            decoder.stopVideoDecode();
        }
    }
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(out);
    std::ifstream text(name);
    printed->assign(std::istreambuf_iterator<char>(text), std::istreambuf_iterator<char>());
    unlink(name);
    return ended;
}

// A recording of `pictures` pictures with `burst` IR frames written right after picture 1
// (all of them at its time) and one IR frame after each other picture.
bool recordBurst(const std::string& path, int pictures, int burst, int irWidth, int irHeight)
{
    RecordingPlan plan;
    plan.path = path;
    plan.frames = pictures;
    plan.irWidth = irWidth;
    plan.irHeight = irHeight;
    plan.headerLength = 0;
    plan.compression = 0;
    QivraInfraredVideoRecorder recorder;
    recorder.setVideoFilePath(path.c_str());
    recorder.setRecordOptions(recordOptions(plan));
    recorder.setIrStreamParams(streamParams(plan));
    QivraDeviceInfo device;
    device.device_name = plan.device;
    recorder.setDeviceInfo(device);
    if (!recorder.initRecorderContext())
        return false;
    bool ok = true;
    for (int i = 0; i < pictures && ok; ++i) {
        std::vector<uint8_t> bytes;
        ok = recorder.writeVideoFrame(pictureFrame(plan, bytes, i));
        const int irCount = i == 1 ? burst : 1;
        for (int k = 0; k < irCount && ok; ++k) {
            std::vector<uint16_t> values = irFrameValues(plan, i);
            ok = recorder.writeIrDataFrame(irFrameData(values));
        }
    }
    recorder.finishRecord();
    return ok;
}

// Every IR frame packet of the file now claims the largest raw length a reader takes, with the
// few bytes it had as payload.
bool claimLargestFrames(const std::string& path)
{
    std::vector<uint8_t> file = readFile(path);
    int patched = 0;
    for (const ProbeSection& p : probeDataPackets(path)) {
        if (irHeader(p.data).kind != 0)
            continue;
        const uint32_t raw = irvideo::kMaxIrRawLength;
        std::memcpy(file.data() + size_t(p.number("pos")) + 12, &raw, 4);
        ++patched;
    }
    return patched > 0 && writeFile(path, file);
}

TEST(HostileFiles, IrQueueIsBoundedAndPlaybackGoesOn)
{
    struct Case {
        const char* what;
        int burst;
        int irWidth, irHeight;
        bool largest;
        int64_t bound; // peak growth in bytes
    };
    const Case cases[] = {
        // 100 frames claiming 8.75 MB each: 875 MB without a bound.
        {"100 frames claiming the largest raw length", 100, 4, 2, true, 400 * kMiB},
        // 20,000 small frames between two pictures: the count bound.
        {"20,000 small frames between two pictures", 20000, 16, 8, false, 200 * kMiB},
        // 600 real 640 x 512 frames (640 KB each, 375 MB in all) between two pictures.
        {"600 frames of 640 x 512 between two pictures", 600, 640, 512, false, 400 * kMiB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const std::string path = dir.file("burst.irqz");
        ASSERT_TRUE(recordBurst(path, 6, c.burst, c.irWidth, c.irHeight));
        if (c.largest) {
            ASSERT_TRUE(claimLargestFrames(path));
        }
        Counter seen;
        std::string printed;
        bool ended = false;
        const int64_t growth = peakGrowth([&] { ended = play(path, seen, &printed); });
        ASSERT_TRUE(ended);
        EXPECT_EQ(seen.pictures, 6);
        // What the queue held was delivered; the rest was dropped and said so.
        EXPECT_GT(seen.irFrames, 5);
        EXPECT_LT(seen.irFrames, 5 + c.burst);
        EXPECT_NE(printed.find("ir queue full"), std::string::npos) << printed;
        EXPECT_NE(printed.find("ir frames dropped"), std::string::npos);
        ASSERT_GE(growth, 0);
        EXPECT_LT(growth, c.bound) << growth / kMiB << " MiB";
    }
}

// Copies every packet into a new MP4 as other writers do it: the IR data stream's packets
// with a duration of 0.
bool remuxWithZeroIrDurations(const std::string& in, const std::string& out)
{
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, in.c_str(), nullptr, nullptr) < 0)
        return false;
    bool ok = avformat_find_stream_info(input, nullptr) >= 0;
    AVFormatContext* output = nullptr;
    ok = ok && avformat_alloc_output_context2(&output, nullptr, "mp4", out.c_str()) >= 0;
    for (unsigned i = 0; ok && i < input->nb_streams; ++i) {
        AVStream* stream = avformat_new_stream(output, nullptr);
        ok = stream != nullptr && avcodec_parameters_copy(stream->codecpar, input->streams[i]->codecpar) >= 0;
        if (ok) {
            stream->time_base = input->streams[i]->time_base;
            stream->codecpar->codec_tag = 0;
        }
    }
    ok = ok && avio_open(&output->pb, out.c_str(), AVIO_FLAG_WRITE) >= 0;
    ok = ok && avformat_write_header(output, nullptr) >= 0;
    AVPacket* packet = av_packet_alloc();
    while (ok && av_read_frame(input, packet) >= 0) {
        const AVStream* from = input->streams[packet->stream_index];
        const AVStream* to = output->streams[packet->stream_index];
        av_packet_rescale_ts(packet, from->time_base, to->time_base);
        if (from->codecpar->codec_type == AVMEDIA_TYPE_DATA)
            packet->duration = 0;
        packet->pos = -1;
        ok = av_interleaved_write_frame(output, packet) >= 0;
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    if (output != nullptr) {
        ok = av_write_trailer(output) >= 0 && ok;
        avio_closep(&output->pb);
        avformat_free_context(output);
    }
    avformat_close_input(&input);
    return ok;
}

TEST(OtherWriters, LastIrPacketOfDurationZeroIsRead)
{
    ScratchDir dir;
    RecordingPlan plan;
    plan.path = dir.file("ours.irqz");
    plan.frames = 12;
    plan.compression = 0;
    ASSERT_TRUE(record(plan));
    const std::string theirs = dir.file("theirs.irqz");
    ASSERT_TRUE(remuxWithZeroIrDurations(plan.path, theirs));
    // An outside reader with its default settings loses that packet.
    EXPECT_EQ(probe("-show_packets -select_streams d", plan.path, "PACKET").size(), size_t(plan.frames + 2));
    EXPECT_EQ(probe("-show_packets -select_streams d", theirs, "PACKET").size(), size_t(plan.frames + 1));

    for (const std::string& path : {plan.path, theirs}) {
        SCOPED_TRACE(path);
        Counter seen;
        seen.keepLastIr = true;
        std::string printed;
        ASSERT_TRUE(play(path, seen, &printed));
        EXPECT_EQ(seen.pictures, plan.frames);
        EXPECT_EQ(seen.irFrames, plan.frames);
        EXPECT_EQ(seen.lastIr, irFrameValues(plan, plan.frames - 1));
    }
}

} // namespace
