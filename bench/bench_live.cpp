// A live camera through QivraVideoAnalysis against the loopback camera: a 640 x 512 H.264
// stream at 25 pictures a second plus a 640 x 512 radiometric stream of code-3 frames at 25
// frames a second. Reports the library's CPU use (user + system time of this process over
// the wall time, in percent of one core; the peers are processes of their own), the lag from
// the peer sending a picture's last packet to the picture callback, and the camera HTTP
// requests of a 10 s run (after the open, and with the open's own).
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "live_camera.h"

#include <QivraVideoAnalysis.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

constexpr int kBenchWidth = 640, kBenchHeight = 512;

std::mutex g_lock;
std::vector<std::pair<int64_t, double>> g_pictures; // pts (1/90000 s), steady clock (s)
std::atomic<int> g_irFrames{0};

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_LiveCamera640x512(benchmark::State &state)
{
    TempDir dir;
    const std::string clip = makeClip(dir, 10, kBenchWidth, kBenchHeight);
    if (clip.empty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    std::vector<std::vector<std::vector<uint8_t>>> frames;
    for (int base : {1000, 1500, 2000, 2500}) {
        const std::vector<uint8_t> packet =
            encodeIrFrame(makeIrFrame(base, kBenchWidth, kBenchHeight), kBenchWidth, kBenchHeight);
        frames.push_back(chunkFrame(packet, 60000, 60000));
    }
    writeIrPackets(dir.file("ir.bin"), frames);
    CameraPeer http;
    PeerProcess rtsp;
    if (!http.start() || !startRtspPeer(rtsp, {"--video", clip, "--loop", "--ir-packets", dir.file("ir.bin"),
                                               "--send-log", dir.file("sent.log")})) {
        state.SkipWithError("the loopback camera did not start");
        return;
    }
    http.reset();
    setCameraState(http, kBenchWidth, kBenchHeight);
    ::setenv("FERVISTA_CAMERA_HTTP_PORT", std::to_string(http.port()).c_str(), 1);
    ::setenv("FERVISTA_CAMERA_RTSP_PORT", std::to_string(rtsp.port()).c_str(), 1);

    InfraredVideoCallbacks cb{};
    cb.videoFrameCallback = [](const unsigned char *, int, int, int64_t pts, void *) {
        std::lock_guard<std::mutex> guard(g_lock);
        g_pictures.emplace_back(pts, now());
    };
    cb.irFrameCallback = [](const InfraredFrameInfo *, const unsigned short *, int, void *) { ++g_irFrames; };

    double cpu = 0, wall = 0, measuredFrom = 0;
    size_t openRequests = 0, allRequests = 0;
    for (auto _ : state) {
        g_pictures.clear();
        g_irFrames = 0;
        const VideoHandle h = OpenInfraredVideo("127.0.0.1", 1, &cb);
        if (h == 0) {
            state.SkipWithError("open failed");
            return;
        }
        openRequests = http.requests().size();
        const double cpu0 = cpuSeconds(), wall0 = now();
        measuredFrom = wall0;
        std::this_thread::sleep_for(std::chrono::seconds(bench::amount(10, 2)));
        cpu = cpuSeconds() - cpu0;
        wall = now() - wall0;
        CloseInfraredVideo(h);
        allRequests = http.requests().size();
    }

    // Picture n of the peer's session has the presentation time n x 3600 (90 kHz, counted
    // from its first picture). Lags of the pictures delivered after the open has returned.
    std::vector<double> lags;
    {
        std::map<int64_t, double> sent;
        std::ifstream log(dir.file("sent.log"));
        int64_t n = 0;
        double sentAt = 0;
        while (log >> n >> sentAt)
            sent[n] = sentAt;
        for (const auto &p : g_pictures) {
            const auto at = sent.find(p.first / 3600);
            if (p.second >= measuredFrom && at != sent.end())
                lags.push_back((p.second - at->second) * 1000.0);
        }
    }
    std::sort(lags.begin(), lags.end());
    state.counters["cpu_percent_of_one_core"] = wall > 0 ? 100.0 * cpu / wall : 0;
    state.counters["pictures"] = double(g_pictures.size());
    state.counters["ir_frames"] = double(g_irFrames.load());
    state.counters["http_requests_open"] = double(openRequests);
    state.counters["http_requests_10s_run"] = double(allRequests - openRequests);
    if (!lags.empty()) {
        state.counters["lag_median_ms"] = lags[lags.size() / 2];
        state.counters["lag_p95_ms"] = lags[lags.size() * 95 / 100];
        state.counters["lag_max_ms"] = lags.back();
    }
}

} // namespace

BENCHMARK(BM_LiveCamera640x512)->Iterations(bench::iterations(1))->Unit(benchmark::kSecond)->UseRealTime();

FERVISTA_BENCHMARK_MAIN()
