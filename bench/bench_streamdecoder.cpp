// StreamDecoder: decoding a 640 x 512, 25 fps H.264 file with an RGB picture of every frame,
// through the library and through a bare FFmpeg send/receive + swscale loop, both on one
// core (the library must stay well above ten times real time and within twice the bare
// cost per frame); and the memory of a one-hour file played with a queue of two frames.
// Fixtures are made with the ffmpeg command line in BENCH_DIR (default: the temp folder).
// Live: frames per second received from a real RTSP server (GStreamer's, 640 x 512 H.264 at
// 25 fps) and the latency from the server taking a picture to the caller holding it decoded.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <StreamDecoder.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr int kFps = 25;

std::string scratchPath(const char *name)
{
    const char *dir = std::getenv("BENCH_DIR");
    return (std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / name)
        .string();
}

bool runShell(const std::string &command)
{
    return std::system(command.c_str()) == 0;
}

// 20 s of testsrc at 640 x 512, 25 fps, H.264 as a camera records it.
const std::string &twentySeconds()
{
    static const std::string path = [] {
        // A smoke run decodes 4 seconds.
        const std::string seconds = bench::smokeRun() ? "4" : "20";
        const std::string p = scratchPath(("bench_streamdecoder_" + seconds + "s.mp4").c_str());
        if (!std::filesystem::exists(p))
            runShell("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=640x512:rate=25:duration=" + seconds + " "
                     "-c:v libx264 -preset veryfast -pix_fmt yuv420p '"
                     + p + "'");
        return p;
    }();
    return path;
}

// One hour: a minute encoded once and repeated by stream copy.
const std::string &oneHour()
{
    static const std::string path = [] {
        const std::string minute = scratchPath("bench_streamdecoder_minute.mp4");
        // A smoke run plays two minutes.
        const std::string repeats = bench::smokeRun() ? "1" : "59";
        const std::string p = scratchPath(("bench_streamdecoder_hour_" + repeats + ".mp4").c_str());
        if (!std::filesystem::exists(p)) {
            runShell("ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=640x512:rate=25:duration=60 "
                     "-c:v libx264 -preset ultrafast -b:v 400k -pix_fmt yuv420p '"
                     + minute + "'");
            runShell("ffmpeg -nostdin -v error -y -stream_loop " + repeats + " -i '" + minute + "' -c copy '" + p + "'");
        }
        return p;
    }();
    return path;
}

void pinToOneCore()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof(set), &set);
    int first = 0;
    while (first < CPU_SETSIZE && !CPU_ISSET(first, &set))
        ++first;
    CPU_ZERO(&set);
    CPU_SET(first, &set);
    sched_setaffinity(0, sizeof(set), &set);
}

void unpin()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (long i = 0; i < sysconf(_SC_NPROCESSORS_ONLN); ++i)
        CPU_SET(int(i), &set);
    sched_setaffinity(0, sizeof(set), &set);
}

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

// Plays path through the library as the video page does; calls onFrame for every frame.
template <typename OnFrame>
int64_t playThroughLibrary(const std::string &path, int maxQueued, OnFrame onFrame)
{
    StreamDecoder decoder;
    DecoderSettingsBase settings;
    settings.inputType = "file";
    settings.source = path;
    settings.maxQueuedFrames = maxQueued;
    if (!decoder.initDecoder(settings) || !decoder.start())
        return -1;
    int64_t frames = 0;
    for (;;) {
        if (decoder.nextFrameReady()) {
            std::unique_ptr<VideoFrame> frame(decoder.nextFrame());
            if (frame) {
                onFrame(*frame);
                ++frames;
            }
            continue;
        }
        const DecodeState state = decoder.state();
        if (state == StateStopped || state == StateError)
            break;
        // The caller polls; it does not spin on the decoder's core.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return frames;
}

// The library, one core: decode and RGB of every frame of the 20-second file.
void BM_LibraryDecodeRgbOneCore(benchmark::State &state)
{
    pinToOneCore();
    StreamDecoder::globalInit();
    const std::string &path = twentySeconds();
    int64_t frames = 0;
    for (auto _ : state) {
        frames += playThroughLibrary(path, 2, [](VideoFrame &frame) {
            AVFrame *rgb = frame.getRgbImage();
            benchmark::DoNotOptimize(rgb->data[0][0]);
        });
    }
    const double perSecond = double(frames) / double(kFps);
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["x_realtime"] = benchmark::Counter(perSecond, benchmark::Counter::kIsRate);
    state.counters["us_per_frame"] =
        benchmark::Counter(double(frames) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LibraryDecodeRgbOneCore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::iterations(3));

// Bare FFmpeg, one core: send/receive decoding and an RGB conversion of every frame.
void BM_BareFfmpegDecodeRgbOneCore(benchmark::State &state)
{
    pinToOneCore();
    const std::string &path = twentySeconds();
    int64_t frames = 0;
    for (auto _ : state) {
        AVFormatContext *input = nullptr;
        if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) < 0
            || avformat_find_stream_info(input, nullptr) < 0) {
            state.SkipWithError("cannot open the file");
            return;
        }
        const int index = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const AVCodec *codec = avcodec_find_decoder(input->streams[index]->codecpar->codec_id);
        AVCodecContext *context = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(context, input->streams[index]->codecpar);
        context->thread_count = 1;
        avcodec_open2(context, codec, nullptr);
        AVPacket *packet = av_packet_alloc();
        AVFrame *frame = av_frame_alloc();
        SwsContext *scaler = nullptr;
        uint8_t *rgb[4] = {nullptr};
        int lines[4] = {0};
        const auto receiveAll = [&] {
            while (avcodec_receive_frame(context, frame) == 0) {
                scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                              AVPixelFormat(frame->format), frame->width, frame->height,
                                              AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr);
                if (!rgb[0])
                    av_image_alloc(rgb, lines, frame->width, frame->height, AV_PIX_FMT_RGB24, 1);
                sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, rgb, lines);
                benchmark::DoNotOptimize(rgb[0][0]);
                ++frames;
                av_frame_unref(frame);
            }
        };
        while (av_read_frame(input, packet) >= 0) {
            if (packet->stream_index == index && avcodec_send_packet(context, packet) >= 0)
                receiveAll();
            av_packet_unref(packet);
        }
        avcodec_send_packet(context, nullptr);
        receiveAll();
        av_freep(&rgb[0]);
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&context);
        avformat_close_input(&input);
    }
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["x_realtime"] = benchmark::Counter(double(frames) / kFps, benchmark::Counter::kIsRate);
    state.counters["us_per_frame"] =
        benchmark::Counter(double(frames) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareFfmpegDecodeRgbOneCore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::iterations(3));

// The whole hour through the library with the video page's queue of two frames: the
// resident memory may not grow with the length of the file.
void BM_OneHourFileMemory(benchmark::State &state)
{
    unpin();
    StreamDecoder::globalInit();
    const std::string &path = oneHour();
    long startKb = 0, afterMinuteKb = 0, peakKb = 0, endKb = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        startKb = residentKilobytes();
        frames = playThroughLibrary(path, 2, [&](VideoFrame &frame) {
            benchmark::DoNotOptimize(frame.getOriginFrame());
            if (frame.frameIndex % 1000 == 0) {
                const long now = residentKilobytes();
                if (frame.frameIndex == 1000)
                    afterMinuteKb = now;
                peakKb = std::max(peakKb, now);
            }
        });
        endKb = residentKilobytes();
    }
    state.counters["frames"] = double(frames);
    state.counters["rss_start_MB"] = double(startKb) / 1024.0;
    state.counters["rss_after_40s_MB"] = double(afterMinuteKb) / 1024.0;
    state.counters["rss_peak_MB"] = double(peakKb) / 1024.0;
    state.counters["rss_end_MB"] = double(endKb) / 1024.0;
    state.counters["growth_after_40s_MB"] = double(peakKb - afterMinuteKb) / 1024.0;
}
BENCHMARK(BM_OneHourFileMemory)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(bench::iterations(1));

// The real RTSP server (tests/peers/gst_rtsp_peer.py) as a child process.
class RtspServer
{
public:
    RtspServer()
    {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            dup2(input[0], 0);
            dup2(output[1], 1);
            close(input[1]);
            close(output[0]);
            const std::string script = std::string(STREAMDECODER_PEERS_DIR) + "/gst_rtsp_peer.py";
            execl(PEER_PYTHON, PEER_PYTHON, script.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        toServer = input[1];
        fromServer = fdopen(output[0], "r");
    }
    ~RtspServer()
    {
        if (toServer >= 0)
            close(toServer);
        if (pid > 0)
            waitpid(pid, nullptr, 0);
        if (fromServer)
            fclose(fromServer);
    }
    // The next line the server prints, without its line end; empty at its end.
    std::string line()
    {
        char buffer[256];
        if (!fromServer || !fgets(buffer, sizeof buffer, fromServer))
            return std::string();
        std::string text(buffer);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        return text;
    }

private:
    pid_t pid = -1;
    int toServer = -1;
    FILE *fromServer = nullptr;
};

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5))];
}

// Ten seconds of the stream after one second of warm-up: frames received per second (from
// the first to the last frame taken) and, per frame, the time from the server taking its
// picture (its PLAY time, when the first picture it sends is taken, plus frameIndex / 25 s) to
// the caller holding it decoded.
void BM_RealRtspServerLive(benchmark::State &state)
{
    StreamDecoder::globalInit();
    for (auto _ : state) {
        RtspServer server;
        const std::string portLine = server.line();
        if (portLine.rfind("PORT ", 0) != 0) {
            state.SkipWithError("the RTSP server did not start");
            return;
        }
        StreamDecoder decoder;
        DecoderSettingsBase settings;
        settings.inputType = "rtsp";
        settings.source = "rtsp://127.0.0.1:" + portLine.substr(5) + "/live";
        settings.maxQueuedFrames = 50;
        if (!decoder.initDecoder(settings) || !decoder.start()) {
            state.SkipWithError("the decoder did not open the stream");
            return;
        }
        std::string firstLine;
        for (std::string line = server.line(); !line.empty(); line = server.line()) {
            if (line.rfind("PLAYING ", 0) == 0) {
                firstLine = line;
                break;
            }
        }
        if (firstLine.empty()) {
            state.SkipWithError("the server did not report its stream start");
            return;
        }
        const double started = std::atof(firstLine.c_str() + 8);
        std::vector<double> latencies;
        double first = 0.0;
        double last = 0.0;
        // The first second warms up and is not counted.
        const int warmUp = kFps;
        const int wanted = int(bench::amount(10, 2)) * kFps;
        int skipped = 0;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (int(latencies.size()) < wanted && std::chrono::steady_clock::now() < giveUp) {
            VideoFrame *frame = decoder.nextFrame();
            if (!frame) {
                std::this_thread::sleep_for(std::chrono::microseconds(500));
                continue;
            }
            const double now =
                std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
            if (skipped < warmUp) {
                ++skipped;
                delete frame;
                continue;
            }
            if (latencies.empty())
                first = now;
            last = now;
            latencies.push_back((now - (started + double(frame->frameIndex) / kFps)) * 1000.0);
            delete frame;
        }
        decoder.stop();
        while (VideoFrame *frame = decoder.nextFrame())
            delete frame;
        if (latencies.size() < 2) {
            state.SkipWithError("no frames");
            return;
        }
        state.counters["frames_per_second"] = double(latencies.size() - 1) / (last - first);
        state.counters["latency_median_ms"] = percentile(latencies, 0.5);
        state.counters["latency_p95_ms"] = percentile(latencies, 0.95);
        state.counters["frames"] = double(latencies.size());
    }
}
BENCHMARK(BM_RealRtspServerLive)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(bench::iterations(1));

} // namespace


FERVISTA_BENCHMARK_MAIN()
