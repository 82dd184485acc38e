// IR video files: the range block code on 640 x 512 frames with two parameter rows (encode and
// decode must together stay above 500 frames per second on one core), decoding a 640 x 512
// 25 fps IR video with pacing off (at least ten times real time) and its CPU time against
// ffmpeg doing the same work on the same file (at most 1.05 times), and the decoder's memory on
// a one-hour 320 x 256 file, played through with pacing off and paced at speed 8 (bounded by
// its 50 queued frames). Those drive the decoder's implementation linked in, as pacing
// cannot be turned off through the shipped library's exports; a further row plays the file
// paced at speed 8 through both the shipped libQivraInfraredVideoDecoder.so and the linked
// implementation and compares their CPU times. The videos are made by make_ir_video and kept
// in BENCH_DIR (default: the temporary folder) for later runs.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "IrFrameCodec.h"
#include "QivraInfraredVideoDecoder.h"
#include "decoder_core.h"
#include "testdata/irvideosources.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string scratchPath(const char* name)
{
    const char* dir = std::getenv("BENCH_DIR");
    return (std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / name).string();
}

// A video made by the tool once; empty when the tool fails.
std::string video(const char* name, const std::string& arguments)
{
    const std::string path = scratchPath(name);
    if (std::filesystem::exists(path))
        return path;
    const std::string command = std::string(MAKE_IR_VIDEO) + " " + arguments + " '" + path + "' >/dev/null 2>&1";
    std::fprintf(stderr, "making %s ...\n", path.c_str());
    return std::system(command.c_str()) == 0 ? path : std::string();
}

// Kilobytes from /proc/self/status ("VmHWM", "VmRSS").
long statusKb(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + std::strlen(key) + 1);
    }
    return -1;
}

// Restarts the peak resident size of the process at its current size.
void resetPeakRss()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Playback {
    int pictures = 0;
    int irFrames = 0;
    double seconds = 0;
    int peakQueued = 0;
};

// The implementation linked in (pacing can be turned off) and the shipped library's exported
// class (always paced), driven alike.
struct CoreDecoder {
    irvideo::DecoderCore core;
    void begin(const std::string& path, bool pacing, const QivraDecoderCallbacks& callbacks, void* user)
    {
        core.setPacing(pacing);
        core.setPath(path.c_str());
        core.setCallbacks(callbacks, user);
    }
    bool start() { return core.start(); }
    void setSpeed(double speed) { core.setSpeed(speed); }
    void stop() { core.stop(); }
    int peakQueued() const { return core.peakQueuedFrames(); }
};

struct ShippedDecoder {
    QivraInfraredVideoDecoder decoder;
    void begin(const std::string& path, bool, const QivraDecoderCallbacks& callbacks, void* user)
    {
        decoder.setVideoFilePath(path.c_str());
        decoder.setDecodeOptions(QivraVideoDecodeOptions {});
        decoder.setDecoderCallbacks(callbacks, user);
    }
    bool start() { return decoder.startVideoDecode(); }
    void setSpeed(double speed) { decoder.setSpeedRate(speed); }
    void stop() { decoder.stopVideoDecode(); }
    int peakQueued() const { return -1; }
};

// Plays a file with pacing off to its end, or paced at `speed` (to its end, or for `seconds`);
// pictures are converted to RGB24 as a caller would have them.
template <typename Decoder = CoreDecoder>
Playback play(const std::string& path, double speed = 0, double seconds = 0)
{
    struct Counts {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        int pictures = 0;
        int irFrames = 0;
    } counts;
    QivraDecoderCallbacks callbacks;
    callbacks.onVideoFrame = [](QivraVideoFrameData*, void* user) { ++static_cast<Counts*>(user)->pictures; };
    callbacks.onIrFrame = [](QivraIrFrameData*, void* user) { ++static_cast<Counts*>(user)->irFrames; };
    callbacks.onState = [](int32_t state, void* user) {
        Counts& c = *static_cast<Counts*>(user);
        if (state == 3) {
            std::lock_guard<std::mutex> lock(c.mutex);
            c.done = true;
            c.ended.notify_all();
        }
    };
    Decoder decoder;
    decoder.begin(path, speed > 0, callbacks, &counts);
    const auto start = std::chrono::steady_clock::now();
    Playback result;
    if (decoder.start()) {
        decoder.setSpeed(speed);
        std::unique_lock<std::mutex> lock(counts.mutex);
        if (seconds > 0)
            counts.ended.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return counts.done; });
        else
            counts.ended.wait(lock, [&] { return counts.done; });
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    decoder.stop();
    result.pictures = counts.pictures;
    result.irFrames = counts.irFrames;
    result.peakQueued = decoder.peakQueued();
    return result;
}

void BM_RangeCodeRoundTrip640x512(benchmark::State& state)
{
    IrFrameSource source(640, 512, 2, 0);
    IrRangeBlockEncoder encoder(640, 512, 2, 0);
    IrRangeBlockDecoder decoder;
    std::vector<uint16_t> out(size_t(640) * 514);
    int index = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<uint16_t>& frame = source.frame(index++);
        const uint8_t* packet = nullptr;
        const int size = encoder.encode(frame.data(), int(frame.size()), packet);
        if (index == 1)
            decoder.parseHeader(packet, size);
        const int values = decoder.decode(packet + 12, size - 12, out.data(), int(out.size()));
        if (values != int(frame.size()) || out != frame) {
            state.SkipWithError("the frame did not come back");
            break;
        }
        bytes += size_t(size);
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["packet_bytes"] = double(bytes) / double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(BM_RangeCodeRoundTrip640x512)->Unit(benchmark::kMicrosecond);

void BM_DecodeVideo640x512PacingOff(benchmark::State& state)
{
    const int frames = 500; // 20 seconds at 25 fps
    const std::string path =
        video("bench_irvideo_640x512.irqz", "--size 640x512 --rows 2 --compression 3 --frames 500 --fps 25");
    if (path.empty()) {
        state.SkipWithError("make_ir_video failed");
        return;
    }
    Playback last;
    for (auto _ : state) {
        last = play(path);
        state.SetIterationTime(last.seconds);
    }
    if (last.pictures != frames || last.irFrames != frames)
        state.SkipWithError("not every frame came");
    state.counters["times_real_time"] = (frames / 25.0) / last.seconds;
    state.counters["frames_per_s"] = frames / last.seconds;
}
BENCHMARK(BM_DecodeVideo640x512PacingOff)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

// CPU seconds (user and system, all threads) of a child process that runs `body` to its end
// (its exit code, 0 for success); negative when it fails.
template <typename Body>
double childCpuSeconds(Body body)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    if (pid < 0)
        return -1;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The last "frame=" of an ffmpeg progress file; -1 without one.
int progressFrames(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    int frames = -1;
    while (std::getline(in, line)) {
        if (line.rfind("frame=", 0) == 0)
            frames = std::atoi(line.c_str() + 6);
    }
    return frames;
}

// Decoding the 640 x 512 video (pictures to RGB24 on 5 frame threads, and the IR frames)
// against ffmpeg doing the same work (5 frame threads, RGB24 pictures, to the null muxer):
// cpu_ratio; and against ffmpeg decoding on one thread without converting (-threads 1 -f
// null), which is not the same work: cpu_ratio_threads1_null, reported only. Each a process
// of its own, the three alternating: the medians of their CPU times and the ratios of the
// medians. The decoder's process is a fork of this program, its libraries loaded; ffmpeg's
// includes its start.
void BM_DecodeCpuAgainstFfmpeg(benchmark::State& state)
{
    const int frames = 500;
    const std::string path =
        video("bench_irvideo_640x512.irqz", "--size 640x512 --rows 2 --compression 3 --frames 500 --fps 25");
    if (path.empty()) {
        state.SkipWithError("make_ir_video failed");
        return;
    }
    const std::string progress = scratchPath("bench_irvideo_ffmpeg_progress.txt");
    const auto ffmpeg = [&](bool sameWork) {
        std::remove(progress.c_str());
        const double seconds = childCpuSeconds([&] {
            if (sameWork)
                execlp("ffmpeg", "ffmpeg", "-v", "error", "-nostdin", "-threads", "5", "-thread_type", "frame", "-i",
                       path.c_str(), "-progress", progress.c_str(), "-pix_fmt", "rgb24", "-f", "null", "-",
                       static_cast<char*>(nullptr));
            else
                execlp("ffmpeg", "ffmpeg", "-v", "error", "-nostdin", "-threads", "1", "-i", path.c_str(),
                       "-progress", progress.c_str(), "-f", "null", "-", static_cast<char*>(nullptr));
            return 127;
        });
        return progressFrames(progress) == frames ? seconds : -1.0;
    };
    std::vector<double> ours, same, single;
    for (auto _ : state) {
        ours.push_back(childCpuSeconds([&] {
            const Playback p = play(path);
            return p.pictures == frames && p.irFrames == frames ? 0 : 1;
        }));
        same.push_back(ffmpeg(true));
        single.push_back(ffmpeg(false));
        if (ours.back() < 0) {
            state.SkipWithError("the decoder did not give every frame");
            return;
        }
        if (same.back() < 0 || single.back() < 0) {
            state.SkipWithError("ffmpeg did not decode every picture");
            return;
        }
    }
    state.counters["decoder_cpu_s"] = median(ours);
    state.counters["ffmpeg_cpu_s"] = median(same);
    state.counters["ffmpeg_threads1_null_cpu_s"] = median(single);
    state.counters["cpu_ratio"] = median(ours) / median(same);
    state.counters["cpu_ratio_threads1_null"] = median(ours) / median(single);
}
BENCHMARK(BM_DecodeCpuAgainstFfmpeg)->Iterations(bench::iterations(5))->Unit(benchmark::kSecond);

// The rows above drive the implementation linked into this program, as the shipped
// libQivraInfraredVideoDecoder.so's exports cannot turn pacing off. Here the same file is
// played to its end paced at speed 8 (its fastest) by both, each a process of its own,
// alternating: cpu_ratio_shipped_core is the median CPU time of the shipped library over that
// of the linked implementation (reported without a target).
void BM_DecodeCpuShippedAgainstCore(benchmark::State& state)
{
    const int frames = 500;
    const std::string path =
        video("bench_irvideo_640x512.irqz", "--size 640x512 --rows 2 --compression 3 --frames 500 --fps 25");
    if (path.empty()) {
        state.SkipWithError("make_ir_video failed");
        return;
    }
    const auto whole = [frames](const Playback& p) { return p.pictures == frames && p.irFrames == frames ? 0 : 1; };
    std::vector<double> shipped, core;
    for (auto _ : state) {
        const bool shippedFirst = state.iterations() % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == shippedFirst)
                shipped.push_back(childCpuSeconds([&] { return whole(play<ShippedDecoder>(path, 8)); }));
            else
                core.push_back(childCpuSeconds([&] { return whole(play<CoreDecoder>(path, 8)); }));
        }
        if (shipped.back() < 0 || core.back() < 0) {
            state.SkipWithError("a decoder did not give every frame");
            return;
        }
    }
    state.counters["shipped_cpu_s"] = median(shipped);
    state.counters["core_cpu_s"] = median(core);
    state.counters["cpu_ratio_shipped_core"] = median(shipped) / median(core);
}
BENCHMARK(BM_DecodeCpuShippedAgainstCore)->Iterations(bench::iterations(3))->Unit(benchmark::kSecond);

// Frames of the "one-hour" file: 20 seconds in a smoke run.
const int kHourFrames = int(bench::amount(25 * 3600, 25 * 20));

// Plays the one-hour 320 x 256 file (see play) and sets the memory counters: resident size
// before and its peak during the playback, and the most frames ever queued.
bool playOneHour(benchmark::State& state, double speed, double seconds, Playback& last)
{
    const std::string path = bench::smokeRun()
                                 ? video("bench_irvideo_smoke_320x256.irqz",
                                         "--size 320x256 --rows 2 --compression 3 --frames "
                                             + std::to_string(kHourFrames) + " --fps 25")
                                 : video("bench_irvideo_1h_320x256.irqz",
                                         "--size 320x256 --rows 2 --compression 3 --frames 90000 --fps 25");
    if (path.empty()) {
        state.SkipWithError("make_ir_video failed");
        return false;
    }
    long before = 0;
    long peak = 0;
    for (auto _ : state) {
        resetPeakRss();
        before = statusKb("VmRSS:");
        last = play(path, speed, seconds);
        peak = statusKb("VmHWM:");
        state.SetIterationTime(last.seconds);
    }
    state.counters["rss_before_MB"] = before / 1024.0;
    state.counters["peak_rss_MB"] = peak / 1024.0;
    state.counters["peak_queued_frames"] = last.peakQueued;
    return true;
}

void BM_DecodeOneHour320x256Memory(benchmark::State& state)
{
    const int frames = kHourFrames;
    Playback last;
    if (!playOneHour(state, 0, 0, last))
        return;
    if (last.pictures != frames || last.irFrames != frames)
        state.SkipWithError("not every frame came");
    state.counters["times_real_time"] = frames / 25.0 / last.seconds;
}
BENCHMARK(BM_DecodeOneHour320x256Memory)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(bench::iterations(1));

// Paced at speed 8 the decoder reads ahead until 50 frames are queued: 30 seconds of that (four
// minutes of the one-hour file) show where its memory settles.
void BM_PlayOneHour320x256AtSpeed8Memory(benchmark::State& state)
{
    Playback last;
    if (playOneHour(state, 8, double(bench::amount(30, 3)), last))
        state.counters["pictures"] = last.pictures;
}
BENCHMARK(BM_PlayOneHour320x256AtSpeed8Memory)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(bench::iterations(1));

} // namespace

FERVISTA_BENCHMARK_MAIN()
