// Peak memory of the clients under hostile peers at their worst case, against the loopback
// HTTP peer (tests/peers/http_peer.py):
//  - the newer camera protocol's getBaseMeasureParam with 60,000 empty "measure_curves"
//    elements (about 180 KB; the reply that held 2.47 GB before the curves were bounded), with
//    a reply at the 16 MiB limit of 8 million curve data elements (1.48 GiB while the whole
//    reply became a jsoncpp document; now the data is read from the text in pieces), the same
//    with elements the client hands to the parser piece by piece ("1.0"), and a reply with the
//    most values the client takes besides its curves' data. Targets: below 32 MiB of peak
//    growth for the first, below 4 times the reply (64 MiB) for the replies at the limit and
//    below 128 MiB for the most values;
//  - QivraOss::GalleryDeviceList against a server answering full pages of new rows forever
//    (before the limits it grew without bound, 396 MB after 40 s). Target: it returns, with
//    100,000 records, below 64 MiB of peak growth.
//  - StreamDecoder's "rtsp" init against the hostile RTSP peer (tests/peers/rtsp_peer.py
//    --hostile): a description announcing 2 GB (2.16 GB before the bounds), an SDP of 1,000
//    media sections (868 MB), one FU-A picture that never ends (460 MB, 12 s), a flood of
//    65,535-byte random packets, and the control. Targets: below 64 MiB of peak growth, and
//    the init over by its 10 s deadline plus a second (open_s).
// Peak growth: /proc/self/status VmHWM after the call minus VmRSS before it, the peak reset
// through /proc/self/clear_refs. Memory a benchmark before frees stays resident and hides
// growth: a clean figure comes from one benchmark a run (--benchmark_filter).
#include <benchmark/benchmark.h>

#include "bench_main.h"
#include "new_protocol_client.h"
#include "peer_process.h"
#include "peakmemory.h"

#include <QivraOss.h>
#include <StreamDecoder.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

const char kAppId[] = "12345678";



std::string repeated(const std::string &element, size_t count)
{
    std::string text = "[";
    text.reserve(count * (element.size() + 1) + 2);
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += element;
    }
    return text + "]";
}

std::string jsonString(const std::string &text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

struct Peer
{
    TempDir dir;
    PeerProcess process;
    bool start() { return process.start("http_peer.py", {"--files", dir.path(), "--app-id", kAppId}); }
    uint16_t port() const { return process.port(); }
};

void hostileCurves(benchmark::State &state, const std::string &curves, const std::string &others = std::string())
{
    Peer peer;
    if (!peer.start()) {
        state.SkipWithError("the HTTP peer did not start");
        return;
    }
    const std::string body =
        "{\"retmsg\":\"success\",\"message\":{\"header\":{\"camera_name\":\"KAE616\"}," + others
        + "\"measure_curves\":" + curves + "}}";
    const std::string canned = "{\"path\":\"/api/v1/measure/getBaseMeasureParam\",\"status\":200,\"body\":"
                               + jsonString(body) + "}";
    livestream::NewProtocolClient client("127.0.0.1", peer.port(), kAppId);
    long growthKb = 0;
    size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        httpRequest(peer.port(), "POST", "/_peer/canned", canned);
        peakmemory::resetPeak();
        const long before = peakmemory::statusKb("VmRSS:");
        state.ResumeTiming();
        const int status = client.getBaseMeasureParam();
        state.PauseTiming();
        growthKb = std::max(growthKb, peakmemory::statusKb("VmHWM:") - before);
        kept = client.measureCurves().size();
        if (status != 1)
            state.SkipWithError("the reply was not taken");
        state.ResumeTiming();
    }
    state.counters["reply_MB"] = double(body.size()) / 1e6;
    state.counters["curves_kept"] = double(kept);
    state.counters["peak_growth_MiB"] = double(growthKb) / 1024.0;
}

void BM_NewProtocolEmptyCurveElements(benchmark::State &state)
{
    hostileCurves(state, repeated("{}", 60000));
}
BENCHMARK(BM_NewProtocolEmptyCurveElements)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NewProtocolReplyAtTheLimit(benchmark::State &state)
{
    // 8.2 million one-digit data elements of one curve: the reply just below 16 MiB.
    hostileCurves(state, "[{\"curve_length\":32768,\"curve_data\":" + repeated("0", 8200000) + "}]");
}
BENCHMARK(BM_NewProtocolReplyAtTheLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NewProtocolReplyAtTheLimitThroughTheParser(benchmark::State &state)
{
    // 4.1 million data elements written as "1.0": every piece of them goes through the parser.
    hostileCurves(state, "[{\"curve_length\":32768,\"curve_data\":" + repeated("1.0", 4100000) + "}]");
}
BENCHMARK(BM_NewProtocolReplyAtTheLimitThroughTheParser)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NewProtocolMostValuesBesidesCurves(benchmark::State &state)
{
    // Just below the 524,288 values the client takes outside the curves' data.
    hostileCurves(state, "[]", "\"extra\":" + repeated("0", 524000) + ",");
}
BENCHMARK(BM_NewProtocolMostValuesBesidesCurves)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GalleryEndlessPages(benchmark::State &state)
{
    Peer peer;
    if (!peer.start()) {
        state.SkipWithError("the HTTP peer did not start");
        return;
    }
    httpRequest(peer.port(), "POST", "/_peer/state", "{\"gallery_pages\":\"endless\"}");
    QivraOss oss;
    oss.SetServer("127.0.0.1:" + std::to_string(peer.port()));
    std::string token;
    if (oss.UserLogin("13800138000", "123456", token) != 0) {
        state.SkipWithError("no login");
        return;
    }
    long growthKb = 0;
    int records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QVector<DEVICE_INFO> devices;
        peakmemory::resetPeak();
        const long before = peakmemory::statusKb("VmRSS:");
        state.ResumeTiming();
        oss.GalleryDeviceList(token, devices);
        state.PauseTiming();
        growthKb = std::max(growthKb, peakmemory::statusKb("VmHWM:") - before);
        records = devices.size();
        state.ResumeTiming();
    }
    state.counters["records"] = records;
    state.counters["peak_growth_MiB"] = double(growthKb) / 1024.0;
}
BENCHMARK(BM_GalleryEndlessPages)->Unit(benchmark::kMillisecond)->Iterations(1);

// The stream decoder's RTSP init against one --hostile mode of the RTSP peer ("" the control).
void hostileRtsp(benchmark::State &state, const char *mode)
{
    TempDir dir;
    const std::string clip = dir.file("clip.h264");
    const std::string make = "ffmpeg -v error -y -f lavfi -i testsrc=size=320x240:rate=25 -t 2 -c:v libx264 "
                             "-preset ultrafast -bf 0 -g 25 -x264-params repeat-headers=1 -pix_fmt yuv420p -f h264 "
                             + clip;
    if (std::system(make.c_str()) != 0) {
        state.SkipWithError("the clip could not be made");
        return;
    }
    StreamDecoder::globalInit();
    long growthKb = 0;
    double seconds = 0;
    bool opened = false;
    for (auto _ : state) {
        state.PauseTiming();
        PeerProcess peer;
        std::vector<std::string> arguments {"--file", clip, "--loop"};
        if (*mode)
            arguments.insert(arguments.end(), {"--hostile", mode});
        if (!peer.start("rtsp_peer.py", arguments)) {
            state.SkipWithError("the RTSP peer did not start");
            return;
        }
        DecoderSettingsBase settings;
        settings.inputType = "rtsp";
        settings.source = "rtsp://127.0.0.1:" + std::to_string(peer.port()) + "/live";
        StreamDecoder decoder;
        state.ResumeTiming();
        growthKb = std::max(growthKb, peakmemory::peakHeapGrowthKb([&] {
            const auto begin = std::chrono::steady_clock::now();
            opened = decoder.initDecoder(settings);
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        }));
    }
    state.counters["opened"] = opened ? 1 : 0;
    state.counters["open_s"] = seconds;
    state.counters["peak_growth_MiB"] = double(growthKb) / 1024.0;
}

void BM_RtspControl(benchmark::State &state) { hostileRtsp(state, ""); }
void BM_RtspHugeDescription(benchmark::State &state) { hostileRtsp(state, "huge_body"); }
void BM_RtspThousandMediaSections(benchmark::State &state) { hostileRtsp(state, "many_media"); }
void BM_RtspEndlessFuaPicture(benchmark::State &state) { hostileRtsp(state, "endless_fua"); }
void BM_RtspRandomPacketFlood(benchmark::State &state) { hostileRtsp(state, "flood"); }
BENCHMARK(BM_RtspControl)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RtspHugeDescription)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RtspThousandMediaSections)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RtspEndlessFuaPicture)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RtspRandomPacketFlood)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
