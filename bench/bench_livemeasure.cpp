// Live camera measurement: a whole 640 x 480 frame to temperatures (target 5 ms on one core;
// the converter answers from a 65536-entry table per parameter set), and decoding one raw
// radiometric frame (target 2 ms).
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "camera_context.h"
#include "frame_measure_data.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace livestream;

namespace {

// Builds synthetic camera input in memory and times two paths over it: converting a Y16 frame to
// temperatures through FrameMeasureData, and decoding raw frames through CameraContext. Small
// builders supply the picture, header, measure block and curve, and the benchmarks of both paths
// share them. Setup order matters: header, block, curve and a first frame go in before the
// parameters are applied, and the old format's calibration or the new format's header and block
// are loaded before the first decode.
constexpr int kW = 640, kH = 480;

// The library's diagnostics go to stderr.
void quiet()
{
    // A function-local static is initialised once, so every benchmark can call this and stderr is
    // still reopened a single time.
    static FILE *sink = std::freopen("/dev/null", "w", stderr);
    (void)sink;
}

// A scene: a warm gradient with a hot spot, about 3000 distinct values.
std::vector<uint16_t> scene(int width, int height, int n)
{
    // At 640 x 480 the values stay between 8000 and 11261 even if every term peaked together, so
    // they fit 16 bits and stay below the 16384 entries of curve().
    std::vector<uint16_t> y16(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 2 - n % 50, dy = y - height / 2;
            // The spot has a radius of 30 pixels and moves right by n % 50. For n = 0, pixel (320,
            // 240) gets 8000 + 640 + 240 + 1500 + 0 = 10380.
            const int hot = dx * dx + dy * dy < 900 ? 1500 : 0;
            y16[size_t(y) * size_t(width) + size_t(x)] = uint16_t(8000 + 2 * x + y + hot + (x * 7 + y * 13 + n) % 5);
        }
    return y16;
}

std::vector<uint8_t> header(const char *model, int width, int height)
{
    // The zero fill also terminates the model name, because the copy below leaves out its null
    // byte.
    std::vector<uint8_t> h(kFrameHeaderSize, 0);
    std::memcpy(h.data(), model, std::strlen(model));
    setWordAt(h.data(), 5, width);
    setWordAt(h.data(), 6, height);
    return h;
}

std::vector<uint8_t> block(int width, int height)
{
    std::vector<uint8_t> m(kMeasureBlockSize, 0);
    // Each pair is a word index and its value; words not listed stay 0, and the order of the pairs
    // has no effect.
    const int32_t words[][2] = {{0, width}, {1, height}, {2, 95}, {4, 60},  {5, 20},  {6, 230},
                                {10, 200},  {13, 1000},  {14, 3}, {15, 40}, {16, 50}, {17, 12000},
                                {18, 7},    {19, 4},     {33, 1}, {21, 5},  {23, 20}, {134, 300}};
    for (const auto &w : words)
        setWordAt(m.data(), w[0], w[1]);
    return m;
}

std::vector<uint16_t> curve()
{
    // Entries rise by 1 every two indexes, from -400 at 0 to 7791 at 16383. The first 800 are
    // negative and are stored as their 16-bit pattern, so entry 0 holds 65136.
    std::vector<uint16_t> c(16384);
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = uint16_t(-400 + int(i) / 2);
    return c;
}

void prepare(FrameMeasureData &frame, const char *model)
{
    quiet();
    frame.setHeader(header(model, kW, kH).data());
    frame.setMeasureBlock(block(kW, kH).data());
    const std::vector<uint16_t> c = curve();
    frame.setCurve(c.data(), c.size());
    const std::vector<uint16_t> y16 = scene(kW, kH, 0);
    frame.setY16(y16.data(), y16.size());
    // Comes last, when header, block, curve and a frame are all in place; the steady benchmark
    // relies on this one call for its whole run.
    frame.applyParameters();
}

void BM_FrameTemperatures(benchmark::State &state, const char *model, bool applyEachFrame)
{
    FrameMeasureData frame;
    prepare(frame, model);
    std::vector<float> out(size_t(kW) * kH);
    int n = 0;
    for (auto _ : state) {
        // n is raised before use, so the first frame of the loop is scene 1 and differs from scene
        // 0, which prepare() loaded.
        const std::vector<uint16_t> y16 = scene(kW, kH, ++n);
        state.PauseTiming();
        frame.setY16(y16.data(), y16.size());
        state.ResumeTiming();
        if (applyEachFrame)
            frame.applyParameters();
        frame.frameTemperatures(out.data(), -1.0f, -1.0f, -1, -1000.0f);
        benchmark::DoNotOptimize(out.data());
    }
    // Counts pixels, 307200 per frame, so the reported item rate is pixels per second.
    state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK_CAPTURE(BM_FrameTemperatures, NVX652_steady, "KAE616", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameTemperatures, NVX652_apply_each_frame, "KAE616", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameTemperatures, NVX412_apply_each_frame, "KAE412", true)->Unit(benchmark::kMillisecond);

// A frame of the older format (parameter line, then the image) with its calibration loaded
// from a cache file; the camera is not reachable, so only the first frame tries a download.
std::string cacheFile(const char *model, int width, int height)
{
    // Layout: 4 tag bytes, 8 name bytes, then 7, 14 and 4 little-endian 32-bit words, 112 bytes in
    // all, followed by the curve.
    std::vector<uint8_t> out = {'Q', 'Z', 'I', 'R'};
    auto put = [&](int32_t v) {
        // Lowest byte first whatever the host: 1000 is written as E8 03 00 00.
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    };
    // The name field is fixed at 8 bytes, so a longer model name would overrun it.
    std::vector<uint8_t> name(8, 0);
    std::memcpy(name.data(), model, std::strlen(model));
    out.insert(out.end(), name.begin(), name.end());
    for (int32_t v : {0, 25, width, height, 1, 1, 0})
        put(v);
    for (int32_t v : {0, 0, 0, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
        put(v);
    const std::vector<uint16_t> c = curve();
    // The last of these words is the number of curve entries, so it must match the data appended
    // next.
    for (int32_t v : {0, 0, 0, int32_t(c.size())})
        put(v);
    const uint8_t *p = reinterpret_cast<const uint8_t *>(c.data());
    out.insert(out.end(), p, p + c.size() * 2);
    // The model is part of the file name, so the two old-format benchmarks do not overwrite each
    // other's calibration.
    const std::string path = (std::filesystem::temp_directory_path() / ("bench_live_" + std::string(model))).string();
    FILE *f = std::fopen(path.c_str(), "wb");
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
    return path;
}

std::vector<uint8_t> oldFrame(int width, int height, size_t lineWords)
{
    std::vector<uint8_t> frame(lineWords * 2 + size_t(width) * size_t(height) * 2, 0);
    frame[0] = 0x55;
    frame[1] = 0xAA;
    // The same five values stand in block() at words 2, 4, 5, 6 and 10. The highest index here is
    // 134, so lineWords must be at least 135.
    const int16_t words[][2] = {{131, 95}, {132, 60}, {133, 20}, {134, 230}, {130, 200}};
    for (const auto &w : words) {
        frame[size_t(w[0]) * 2] = uint8_t(w[1]);
        frame[size_t(w[0]) * 2 + 1] = uint8_t(uint16_t(w[1]) >> 8);
    }
    const std::vector<uint16_t> y16 = scene(width, height, 1);
    std::memcpy(frame.data() + lineWords * 2, y16.data(), y16.size() * 2);
    return frame;
}

void BM_DecodeOldFrame(benchmark::State &state, const char *model, int width, int height, bool rotated)
{
    quiet();
    CameraContext context("127.0.0.1", "", nullptr, 1);
    if (context.oldClient().loadFixParams(cacheFile(model, width, height)) != 1) {
        state.SkipWithError("calibration");
        return;
    }
    // The parameter line is as long as one image row, or one column when rotated: 288 words for
    // the 384 x 288 case.
    const std::vector<uint8_t> frame = oldFrame(width, height, size_t(rotated ? height : width));
    // Decoding once before the loop reports a refused frame as an error and keeps the first
    // frame's download attempt out of the timing.
    if (!context.decodeFrame(frame.data(), frame.size())) {
        state.SkipWithError("decode");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(context.decodeFrame(frame.data(), frame.size()));
}
BENCHMARK_CAPTURE(BM_DecodeOldFrame, VX652_640x480, "VX652", 640, 480, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeOldFrame, WN412_384x288_rotated, "WN412", 384, 288, true)->Unit(benchmark::kMillisecond);

// A frame of the newer format: (height + 1) rows of (width + 2) words, rows chained. The
// camera is not reachable: each frame's two transmittance requests fail at once.
void BM_DecodeNewFrame(benchmark::State &state)
{
    quiet();
    CameraContext context("127.0.0.1", "KAE616", nullptr, 1);
    const size_t rowWords = kW + 2;
    std::vector<uint16_t> words((kH + 1) * rowWords, 0);
    words[0] = 0xAA55;
    words[131] = 95;
    const std::vector<uint16_t> y16 = scene(kW, kH, 2);
    // Row 0 holds the parameters, so image row y lands in row y + 1 and fills its first 640 words;
    // the last two are left for the chain.
    for (int y = 0; y < kH; ++y)
        std::memcpy(&words[(size_t(y) + 1) * rowWords], &y16[size_t(y) * kW], kW * 2);
    // The last word of a row equals the second to last word of the next: for r = 4, word 641 of
    // row 4 and word 640 of row 5 both hold 4.
    for (int r = 0; r + 1 < kH; ++r) {
        words[size_t(r) * rowWords + rowWords - 1] = uint16_t(r);
        words[(size_t(r) + 1) * rowWords + rowWords - 2] = uint16_t(r);
    }
    // Without a camera the first frame would have no size: header and block are set first.
    context.frameData().setHeader(header("KAE616", kW, kH).data());
    context.frameData().setMeasureBlock(block(kW, kH).data());
    const uint8_t *bytes = reinterpret_cast<const uint8_t *>(words.data());
    for (auto _ : state)
        benchmark::DoNotOptimize(context.decodeFrame(bytes, words.size() * 2));
}
BENCHMARK(BM_DecodeNewFrame)->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_BENCHMARK_MAIN()
