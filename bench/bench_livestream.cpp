// QLiveStream against the loopback camera: a 640 x 480 H.264 stream at 25 pictures a second
// plus a 640 x 480 radiometric stream at 25 frames a second. Reports the library's CPU use
// (user + system time of this process over the wall time, in percent of one core; the peers
// are processes of their own) and the lag from the peer sending a picture's last packet to
// the RGB callback of that picture.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "calibration.h"
#include "peer_process.h"

#include <QLiveStream.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 640, kHeight = 480;

std::mutex g_lock;
std::vector<double> g_rgbTimes; // steady clock, seconds
std::atomic<int> g_measured{0};

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int onRgb(const LiveVideoStreamRGBCallBack *record)
{
    if (record->data) {
        std::lock_guard<std::mutex> guard(g_lock);
        g_rgbTimes.push_back(now());
    }
    return 0;
}

int onMeasure(const MeasureStreamCallBack *) { return ++g_measured, 0; }

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool run(const std::string &command) { return std::system(command.c_str()) == 0; }

void BM_LiveStreams640x480(benchmark::State &state)
{
    TempDir dir;
    const std::string clip = dir.file("clip.h264");
    if (!run("ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc=size=640x480:rate=25 -t 10 -c:v libx264 "
             "-g 25 -bf 0 -pix_fmt yuv420p -f h264 " + clip)) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    {
        std::ofstream spec(dir.file("frames.json"));
        spec << "[";
        for (int i = 0; i < 3; ++i)
            spec << (i ? "," : "") << "{\"format\":\"old\",\"width\":640,\"height\":480,\"base\":" << 1000 + i * 500
                 << ",\"words\":{\"10\":786,\"16\":250,\"131\":95,\"132\":60,\"133\":20,\"134\":230},\"out\":\""
                 << dir.file("ir" + std::to_string(i)) << "\"}";
        spec << "]";
    }
    if (!run(std::string(LIVESTREAM_PYTHON) + " " + LIVESTREAM_TESTS_DIR + "/make_frames.py "
             + dir.file("frames.json"))) {
        state.SkipWithError("make_frames.py failed");
        return;
    }
    std::vector<uint8_t> ir;
    for (int i = 0; i < 3; ++i) {
        const std::vector<uint8_t> f = readBytes(dir.file("ir" + std::to_string(i)));
        ir.insert(ir.end(), f.begin(), f.end());
    }
    writeBytes(dir.file("ir.bin"), ir);
    writeBytes(dir.file("calibration"), calibrationPayload("VX412", kWidth, kHeight, {item(0, 0, 0, 100)},
                                                           {{0, 0, 0, 4000, curveBytes(2000, 0, 1)}}));
    PeerProcess control, rtsp;
    if (!control.start("old_camera_peer.py", {"--calibration", dir.file("calibration")})
        || !rtsp.start("camera_rtsp_peer.py",
                       {"--video", clip, "--loop", "--ir", dir.file("ir.bin"), "--ir-frame-bytes",
                        std::to_string(kWidth * 2 + kWidth * kHeight * 2), "--send-log", dir.file("sent.log")})) {
        state.SkipWithError("the loopback camera did not start");
        return;
    }
    ::setenv("QLIVESTREAM_CAMERA_PORT", std::to_string(control.port()).c_str(), 1);
    ::setenv("QLIVESTREAM_RTSP_PORT", std::to_string(rtsp.port()).c_str(), 1);

    double cpu = 0, wall = 0;
    for (auto _ : state) {
        g_rgbTimes.clear();
        g_measured = 0;
        if (openY8AndY16Camera("127.0.0.1", nullptr, nullptr, onRgb, nullptr, onMeasure, nullptr, false) != 1) {
            state.SkipWithError("open failed");
            return;
        }
        // Two seconds to settle, then eight measured.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const double cpu0 = cpuSeconds(), wall0 = now();
        std::this_thread::sleep_for(std::chrono::seconds(bench::amount(8, 2)));
        cpu = cpuSeconds() - cpu0;
        wall = now() - wall0;
        closeCamera();
    }

    // Picture n of the peer's first session is the n-th RGB callback (no picture is thinned
    // at this rate; counted only while both lists agree in length).
    std::vector<double> lags;
    {
        std::ifstream log(dir.file("sent.log"));
        int n = 0;
        double sentAt = 0;
        while (log >> n >> sentAt) {
            if (size_t(n) < g_rgbTimes.size())
                lags.push_back((g_rgbTimes[size_t(n)] - sentAt) * 1000.0);
        }
    }
    std::sort(lags.begin(), lags.end());
    state.counters["cpu_percent_of_one_core"] = wall > 0 ? 100.0 * cpu / wall : 0;
    state.counters["rgb_frames"] = double(g_rgbTimes.size());
    state.counters["radiometric_frames"] = double(g_measured.load());
    if (!lags.empty()) {
        state.counters["lag_median_ms"] = lags[lags.size() / 2];
        state.counters["lag_p95_ms"] = lags[lags.size() * 95 / 100];
        state.counters["lag_max_ms"] = lags.back();
    }
}

} // namespace

BENCHMARK(BM_LiveStreams640x480)->Iterations(bench::iterations(1))->Unit(benchmark::kSecond)->UseRealTime();

FERVISTA_BENCHMARK_MAIN()
