// QFileAnalysis frame-record files: recording 640 x 512 frames (the rate must stay well above
// 30 frames per second), opening a one-hour record (the open reads the frame lengths, not the
// payloads), and playing a frame back (load, 8-bit image, temperatures).
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <QFileAnalysis.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kW = 640, kH = 512;
// 108,000 frames.
constexpr int kOneHourFrames = 30 * 3600;

// BENCH_DIR overrides the system's temporary directory. The one-hour record needs a file system
// there that supports sparse files.
std::string scratchPath(const char* name)
{
    const char* dir = std::getenv("BENCH_DIR");
    return (std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / name).string();
}

std::vector<uint16_t> frame(int n)
{
    std::vector<uint16_t> y16(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // A disc of radius 30 (900 is its square), 2000 above the background, whose centre
            // moves right with n. At x = 300, y = 250 and n = 0 the pixel is 1500 + 600 + 250 +
            // 2000 + 0 = 4350; no pixel can exceed 5293, so 16 bits suffice.
            const int hot = (x - 300 - n % 100) * (x - 300 - n % 100) + (y - 250) * (y - 250) < 900 ? 2000 : 0;
            y16[size_t(y) * kW + x] = uint16_t(1500 + 2 * x + y + hot + (x * 7 + y * 13 + n) % 5);
        }
    return y16;
}

std::vector<uint8_t> measureRecord()
{
    std::vector<uint8_t> m(524, 0);
    // Pairs of a 32-bit word's index and its value; the byte offset is four times the index, so kH
    // lands in bytes 4 to 7. Words not listed stay zero.
    const int32_t words[][2] = {{0, kW}, {1, kH}, {2, 95}, {4, 50}, {5, 20}, {6, 250}, {9, 250}, {10, -201}, {13, 10}};
    for (const auto& w : words)
        std::memcpy(m.data() + 4 * w[0], &w[1], 4);
    return m;
}

std::vector<uint16_t> curve()
{
    std::vector<uint16_t> c(2000);
    // Signed values from -200 to 1799 stored in unsigned words: entry 0 holds 65336, the bit
    // pattern of -200, and entry 200 holds 0.
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = uint16_t(int16_t(-200 + int(i)));
    return c;
}

RecordHeaderInfo header(const char* model)
{
    RecordHeaderInfo h{};
    // The model name must be shorter than the field, so that the zero padding ends the string.
    std::strncpy(h.deviceType, model, sizeof h.deviceType);
    h.frameRate = 30;
    h.width = kW;
    h.height = kH;
    return h;
}

// Quiet the measure factory's trace while a benchmark creates objects.
struct QuietStderr {
    // The original stderr is duplicated before descriptor 2 is redirected, and the destructor puts
    // it back, on early returns too.
    QuietStderr() : saved(dup(2))
    {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(null);
    }
    ~QuietStderr()
    {
        dup2(saved, 2);
        close(saved);
    }
    int saved;
};

// One 640 x 512 frame per iteration with GPS, an analyser and the measure part, written and
// flushed; the rate is frames per second.
void BM_RecordFrame(benchmark::State& state)
{
    QuietStderr quiet;
    const std::string path = scratchPath("bench-record.irqz");
    const RecordHeaderInfo h = header("KAE616");
    if (startRecord(path.c_str(), &h) != 1) {
        state.SkipWithError("cannot record");
        return;
    }
    const std::vector<uint8_t> measure = measureRecord();
    const std::vector<uint16_t> c = curve();
    // The frames are made ahead so that computing pixels is not timed; eight different ones are
    // used in turn.
    std::vector<std::vector<uint16_t>> frames;
    for (int i = 0; i < 8; ++i)
        frames.push_back(frame(i * 9));
    const int other[8] = {0, 400, 0, 0, 0, 0, 0, 0};
    const int gps[11] = {1, 'N', 47, 22, 31500, 'E', 8, 32, 29250, 0, 408500};
    FileAnalyserPoint points[2] = {{10, 10}, {40, 40}};
    FileAnalyser analyser{};
    std::strcpy(analyser.name, "Ar1");
    analyser.kind = 4;
    analyser.pointCount = 2;
    // The analyser only points to the local array, which therefore has to live until the last
    // recordOneFrame; pointCount must match its length.
    analyser.points = points;
    int64_t n = 0;
    for (auto _ : state) {
        const std::vector<uint16_t>& y16 = frames[size_t(n % 8)];
        // The curve's length is passed with the first frame only; later frames pass 0.
        const int bytes = recordOneFrame(c.data(), n == 0 ? uint32_t(c.size()) : 0, y16.data(), uint32_t(y16.size()),
                                         &analyser, 1, measure.data(), other, gps);
        if (bytes < 0) {
            state.SkipWithError("frame not written");
            // Leaving the loop instead of returning still stops the record and removes the file.
            break;
        }
        ++n;
    }
    stopRecord();
    state.counters["fps"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
    // Counts the pixels only, 640 x 512 x 2 = 655,360 bytes a frame, without analyser, GPS and
    // measure data.
    state.SetBytesProcessed(int64_t(n) * kW * kH * 2);
    std::remove(path.c_str());
}
// A fixed count limits the file's size: 900 frames hold about 590 MB of pixels.
BENCHMARK(BM_RecordFrame)->Iterations(bench::iterations(900))->UseRealTime()->Unit(benchmark::kMillisecond);

// A one-hour record at 30 fps of 640 x 512 frames: frame 0 written whole, the other frames
// only as their length fields in a sparse file (about 71 GB apparent size). Opening it reads
// one length field per frame; reading every payload would take minutes.
class OneHourRecord : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override
    {
        // SetUp runs again for each benchmark, but path is static, so the first call makes the
        // file and the others reuse it.
        if (!path.empty())
            return;
        path = scratchPath("bench-one-hour.irqz");
        QuietStderr quiet;
        const RecordHeaderInfo h = header("T3");
        startRecord(path.c_str(), &h);
        const std::vector<uint8_t> measure = measureRecord();
        const std::vector<uint16_t> c = curve();
        const std::vector<uint16_t> y16 = frame(0);
        const int length = recordOneFrame(c.data(), uint32_t(c.size()), y16.data(), uint32_t(y16.size()), nullptr, 0,
                                          measure.data(), nullptr, nullptr);
        stopRecord();
        const int fd = open(path.c_str(), O_WRONLY);
        // Frame i starts at 1468 + i * length, since every frame is given the length of frame 0.
        // The sum passes 4 GB, hence 64 bits.
        uint64_t offset = 1468 + uint64_t(length);
        for (int i = 1; i < kOneHourFrames; ++i, offset += uint64_t(length))
            pwrite(fd, &length, 4, off_t(offset));
        // offset is now the end of the last frame. Extending the file to it gives that frame its
        // full length too, as a hole that reads as zeros.
        ftruncate(fd, off_t(offset));
        const int32_t count = kOneHourFrames;
        // Only one frame went through recordOneFrame, so the count at byte 20 is replaced once the
        // recorder has finished with the file.
        pwrite(fd, &count, 4, 20);
        close(fd);
    }
    static std::string path;
};
std::string OneHourRecord::path;

BENCHMARK_DEFINE_F(OneHourRecord, Open)(benchmark::State& state)
{
    QuietStderr quiet;
    for (auto _ : state) {
        if (openRecord(path.c_str()) != 1) {
            state.SkipWithError("cannot open");
            break;
        }
        RecordHeaderInfo h{};
        getRecordHeaderInfo(&h);
        benchmark::DoNotOptimize(h.frameCount);
        // Closing within the iteration makes the next openRecord read all the frame lengths again.
        closeRecord();
    }
    state.counters["frames"] = kOneHourFrames;
    state.counters["apparent_GB"] = double(std::filesystem::file_size(path)) / 1e9;
}
BENCHMARK_REGISTER_F(OneHourRecord, Open)->Iterations(bench::iterations(5))->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(OneHourRecord, SeekToLastFrame)(benchmark::State& state)
{
    QuietStderr quiet;
    openRecord(path.c_str());
    // Indices start at 0, so the last frame is 107,999. The record is opened beforehand, which
    // leaves only the seek in the timing.
    for (auto _ : state)
        benchmark::DoNotOptimize(setRecordIndex(kOneHourFrames - 1));
    closeRecord();
}
BENCHMARK_REGISTER_F(OneHourRecord, SeekToLastFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Playback of one frame: load, automatic 8-bit image and whole-frame temperatures.
void BM_PlayFrame(benchmark::State& state, const char* model)
{
    QuietStderr quiet;
    const std::string path = scratchPath("bench-play.irqz");
    const RecordHeaderInfo h = header(model);
    startRecord(path.c_str(), &h);
    const std::vector<uint8_t> measure = measureRecord();
    const std::vector<uint16_t> c = curve();
    for (int i = 0; i < 4; ++i) {
        const std::vector<uint16_t> y16 = frame(i * 11);
        recordOneFrame(c.data(), uint32_t(c.size()), y16.data(), uint32_t(y16.size()), nullptr, 0, measure.data(),
                       nullptr, nullptr);
    }
    stopRecord();
    // The record is finished with stopRecord before it is opened for playback.
    openRecord(path.c_str());
    std::vector<uint8_t> y8(size_t(kW) * kH);
    std::vector<float> temperatures(size_t(kW) * kH);
    int n = 0;
    for (auto _ : state) {
        // Runs through 0, 1, 2, 3 and back to 0, so each iteration loads a different frame from
        // the one before.
        setRecordIndex(n++ % 4);
        float high = 0.0f, low = 0.0f;
        getRecordCurrFrameY8Data(y8.data(), kW * kH, &high, &low, true);
        getRecordCurrFrameImageTemperature(temperatures.data());
        benchmark::DoNotOptimize(y8.data());
    }
    closeRecord();
    state.counters["fps"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
    std::remove(path.c_str());
}
// The same frames are played under two model names, so a difference between the results comes from
// how the library treats the model.
BENCHMARK_CAPTURE(BM_PlayFrame, engine_T3, "T3")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayFrame, fixed_cut_KAE616, "KAE616")->UseRealTime()->Unit(benchmark::kMillisecond);

// Deletes the large file at program exit. The object is defined after OneHourRecord::path and is
// thus destroyed before it, while the string is still valid. The path is empty when neither
// one-hour benchmark ran.
struct RemoveOneHourRecord {
    ~RemoveOneHourRecord()
    {
        if (!OneHourRecord::path.empty())
            std::remove(OneHourRecord::path.c_str());
    }
} removeOneHourRecord;

} // namespace

FERVISTA_BENCHMARK_MAIN()
