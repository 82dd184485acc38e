// QivraVideoAnalysis: a 640 x 512, 25 fps IR video made by make_ir_video played at speed 8
// with every callback set, against a bare decoder run of the same file; the temperatures of
// a 640 x 512 frame.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <QivraInfraredVideoDecoder.h>
#include <QivraVideoAnalysis.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// All runs share one video file, generated on first use. The two playback runs give each iteration
// a fresh Counts, whose address travels through the callbacks as user data; frame callbacks add to
// its atomics, and the end state wakes the waiting benchmark thread. Both report the same frame
// counters, so the library can be set against the decoder alone. The temperature run plays the
// file to its end first and then queries the handle that is still open.
constexpr int kW = 640;
// Width and height size the temperature buffer and must agree with the literal --size in
// videoPath, because GetVideoTemperature is given no buffer length.
constexpr int kH = 512;
// At 25 frames a second this is 8 seconds of video, or about one second at speed 8.
constexpr int kFrames = 200;

// The synthetic frames' words select range 2, gear 3 and lens 3 of a curve-family camera;
// the calibration is that of the tool's scene (level 6800 at 0 degrees, 40 per degree).
const char* const kStreamJson =
    "{\"device_param\":{\"video_param\":{\"date_time\":\"20240102030405\"},\"measure_param\":[{\"temp_max\":1500,"
    "\"temp_min\":-200,\"gear\":3,\"len\":3,\"range\":2,\"curve_length\":8,\"curve_data\":\"6ANMBLAEFAU=\"}],"
    "\"tcoreConfig\":\"VENBTJAaAAAAACBCAAAAAA==\"}}";

const std::string& videoPath()
{
    // The static initialiser runs once per process, so later callers get the same path without
    // running the tool again.
    static const std::string path = [] {
        std::string dir = "/tmp/bench_videoanalysis.XXXXXX";
        // mkdtemp replaces the X characters in place, which is why it needs the string's writable
        // buffer.
        if (mkdtemp(&dir[0]) == nullptr)
            dir = "/tmp";
        const std::string file = dir + "/scene640.mp4";
        // The JSON is full of double quotes and is passed to the shell in single quotes, so it
        // must not contain a single quote itself.
        const std::string command = std::string(MAKE_IR_VIDEO) + " --size 640x512 --frames " +
                                    std::to_string(kFrames) + " --device KAW864 --user-data '" + kStreamJson +
                                    "' '" + file + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "make_ir_video failed\n");
        return file;
    }();
    return path;
}

// Written by callbacks and read by the benchmark thread: the counters are atomic, while finished
// is guarded by the mutex.
struct Counts {
    std::mutex mutex;
    std::condition_variable done;
    std::atomic<int> irFrames{0};
    std::atomic<int> pictures{0};
    bool finished = false;

    void finish()
    {
        {
            // Setting the flag under the lock keeps the wake-up from falling between the waiter's
            // check and its sleep.
            std::lock_guard<std::mutex> lock(mutex);
            finished = true;
        }
        done.notify_all();
    }
    bool waitFinished()
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate covers a finish that came before the wait as well as spurious wake-ups.
        // The result is false after 60 seconds without an end state.
        return done.wait_for(lock, std::chrono::seconds(60), [this] { return finished; });
    }
};

InfraredVideoCallbacks allCallbacks(Counts& counts)
{
    // Zeroing leaves userData null, so the caller must point it at its Counts before opening; the
    // lambdas capture nothing and reach the counters only through that pointer.
    InfraredVideoCallbacks cb{};
    cb.stateCallback = [](int state, void* user) {
        if (state == IrStateFinished)
            static_cast<Counts*>(user)->finish();
    };
    cb.videoFrameCallback = [](const unsigned char* p, int w, int h, int64_t, void* user) {
        // Reads the last byte of a packed three-byte picture, index 983039 for 640 x 512, so the
        // whole stated size has to be readable.
        benchmark::DoNotOptimize(p[size_t(w) * h * 3 - 1]);
        ++static_cast<Counts*>(user)->pictures;
    };
    cb.audioFrameCallback = [](const unsigned char*, int, int64_t, void*) {};
    cb.irFrameCallback = [](const InfraredFrameInfo*, const unsigned short* y16, int n, void* user) {
        benchmark::DoNotOptimize(y16[n - 1]);
        ++static_cast<Counts*>(user)->irFrames;
    };
    cb.displayParamCallback = [](const void*, const void*, void*) {};
    cb.videoAttributeCallback = [](const InfraredVideoAttribute*, void*) {};
    cb.streamModeCallback = [](int, void*) {};
    return cb;
}

// The whole file through the library at speed 8.
void BM_LibraryPlaysAtSpeed8(benchmark::State& state)
{
    const std::string& path = videoPath(); // made before the clock runs
    int64_t frames = 0;
    double seconds = 0;
    double opened = 0;
    for (auto _ : state) {
        Counts counts;
        InfraredVideoCallbacks cb = allCallbacks(counts);
        cb.userData = &counts;
        // The clock covers opening, playing and the wait for the end state, but not closing.
        const auto start = std::chrono::steady_clock::now();
        const VideoHandle h = OpenInfraredVideo(path.c_str(), 0, &cb);
        if (h == 0) {
            state.SkipWithError("open failed");
            return;
        }
        opened += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        SetInfraredVideoSpeed(h, 8.0);
        counts.waitFinished();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Closing comes before the counter is read and before counts, whose address the callbacks
        // hold, goes out of scope.
        CloseInfraredVideo(h);
        frames += counts.irFrames;
    }
    // Total frames over total seconds, so longer iterations weigh more than in a mean of rates.
    state.counters["ir_frames_per_s"] = double(frames) / seconds;
    // Frames per iteration; a value below 200 means that some were not delivered or the wait ran
    // out.
    state.counters["ir_frames"] = double(frames) / double(state.iterations());
    state.counters["open_ms"] = opened * 1000.0 / double(state.iterations());
}
// Process CPU time includes the threads that decode, which the benchmark thread's own time would
// leave out.
BENCHMARK(BM_LibraryPlaysAtSpeed8)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(bench::iterations(3));

// The same file through a bare decoder at speed 8, callbacks that only count.
void BM_BareDecoderAtSpeed8(benchmark::State& state)
{
    const std::string& path = videoPath();
    int64_t frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        Counts counts;
        // Declared after counts and therefore destroyed before it, on the early return too.
        QivraInfraredVideoDecoder decoder;
        decoder.setVideoFilePath(path.c_str());
        QivraVideoDecodeOptions options;
        options.sampleFormat = 1;
        options.sampleRate = 44100;
        options.channels = 2;
        decoder.setDecodeOptions(options);
        QivraDecoderCallbacks cb;
        cb.onVideoFrame = [](QivraVideoFrameData* f, void* user) {
            benchmark::DoNotOptimize(f->data[f->dataSize - 1]);
            ++static_cast<Counts*>(user)->pictures;
        };
        cb.onIrFrame = [](QivraIrFrameData* f, void* user) {
            benchmark::DoNotOptimize(f->data[f->size - 1]);
            ++static_cast<Counts*>(user)->irFrames;
        };
        cb.onState = [](int32_t s, void* user) {
            // State 3 ends the wait here, as IrStateFinished does in the library run.
            if (s == 3)
                static_cast<Counts*>(user)->finish();
        };
        // Registered before the start so that early frames and states are not missed.
        decoder.setDecoderCallbacks(cb, &counts);
        const auto start = std::chrono::steady_clock::now();
        if (!decoder.startVideoDecode()) {
            state.SkipWithError("decoder failed");
            return;
        }
        // The speed is set after the start, in the same order as in the library run, so that both
        // measure alike.
        decoder.setSpeedRate(8.0);
        counts.waitFinished();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        decoder.stopVideoDecode();
        decoder.clear();
        frames += counts.irFrames;
    }
    state.counters["ir_frames_per_s"] = double(frames) / seconds;
    state.counters["ir_frames"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_BareDecoderAtSpeed8)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(bench::iterations(3));

// Temperatures of the newest 640 x 512 frame.
void BM_GetVideoTemperature(benchmark::State& state)
{
    Counts counts;
    InfraredVideoCallbacks cb = allCallbacks(counts);
    cb.userData = &counts;
    const VideoHandle h = OpenInfraredVideo(videoPath().c_str(), 0, &cb);
    if (h == 0) {
        state.SkipWithError("open failed");
        return;
    }
    SetInfraredVideoSpeed(h, 8.0);
    // Waiting for the end keeps playback out of the timed loop, and the queries then work on a
    // frame that no longer changes.
    counts.waitFinished();
    std::vector<float> t(size_t(kW) * kH);
    for (auto _ : state) {
        if (GetVideoTemperature(h, t.data()) != 0) {
            state.SkipWithError("no temperatures");
            break;
        }
        benchmark::DoNotOptimize(t[t.size() / 2]);
    }
    // Row 256, column 320, index 164160; t.size() / 2 in the loop is 163840, the start of that
    // row.
    state.counters["centre_degrees"] = t[size_t(kH / 2) * kW + kW / 2];
    // Reached after a failed query as well, since the loop breaks instead of returning.
    CloseInfraredVideo(h);
}
// With no fixed count the library may call the function several times to settle on one, and each
// call opens and plays the file again outside the timed loop.
BENCHMARK(BM_GetVideoTemperature)->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_BENCHMARK_MAIN()
