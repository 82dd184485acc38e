// QivraImageAnalysis: a 640 x 512 grid image opened, its temperatures read and saved;
// gray frames of that size coloured through a palette on one core.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <QivraImageAnalysis.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Every buffer here holds kW * kH = 327,680 elements, one per pixel, row by row. Changing either
// size changes the grid file, the temperature buffers and the gray frame together.
constexpr int kW = 640;
constexpr int kH = 512;

std::string scratchDir()
{
    // mkdtemp replaces the six X characters in place, so it needs this writable string and not a
    // literal. The name returned is the finished one; if no directory can be made, files go
    // straight into /tmp.
    std::string pattern = "/tmp/bench_imageanalysis.XXXXXX";
    return mkdtemp(&pattern[0]) ? pattern : std::string("/tmp");
}

bool writeBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write. It
    // also flushes buffered bytes, so its result counts towards success.
    return std::fclose(f) == 0 && ok;
}

// A stand-in picture of about the size of a 640 x 512 JPEG.
std::vector<unsigned char> leadPicture()
{
    std::vector<unsigned char> b = {0xFF, 0xD8, 0xFF, 0xDB, 0xFF, 0xFF};
    // The length field 0xFFFF is 65535 and counts its own two bytes, which leaves 65533 bytes of
    // payload. resize keeps the six header bytes and fills only the new ones; with the two end
    // bytes the picture is 65541 bytes.
    b.resize(6 + 65533, 0x42);
    b.push_back(0xFF);
    b.push_back(0xD9);
    return b;
}

// A grid file of a 640 x 512 scene, written by the library itself.
bool makeGridFile(const std::string& dir, const std::string& path)
{
    const ImageHandle h = CreateInfraredImage(2, "HU268V");
    ImageAttributeParam a{};
    // The attributes are read before they are changed, so the fields not set here go back as the
    // library gave them.
    GetImageAttributeParam(h, &a);
    a.width = kW;
    a.height = kH;
    std::strcpy(a.cameraModel, "HU268V");
    SetImageAttributeParam(h, &a);
    // The scene is a diagonal ramp from 20.0 at the first pixel to 20 + 0.01 * (639 + 511) = 31.5
    // at the last. The measure data only points into this vector, which lives until the handle is
    // destroyed.
    std::vector<float> scene(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            scene[size_t(y) * kW + x] = 20.0f + 0.01f * float(x + y);
    ImageMeasureData d{};
    d.temperatures = {uint32_t(scene.size()), scene.data()};
    SetImageMeasureData(h, &d);
    const std::string lead = dir + "/lead.jpg";
    // Saving needs the lead picture on disk, so it is tried only once that was written. The handle
    // is destroyed on either outcome, and lead.jpg stays for the caller to remove.
    const bool ok = writeBytes(lead, leadPicture()) && SaveAsInfraredImage(h, lead.c_str(), path.c_str()) == 0;
    DestroyInfraredImage(h);
    return ok;
}

void BM_GridOpenTemperatureSave(benchmark::State& state)
{
    const std::string dir = scratchDir();
    const std::string path = dir + "/grid.jpg";
    const std::string lead = dir + "/lead.jpg";
    const std::string saved = dir + "/saved.jpg";
    if (!makeGridFile(dir, path)) {
        state.SkipWithError("no grid file");
        return;
    }
    const std::vector<unsigned char> picture = leadPicture();
    std::vector<float> temperatures(size_t(kW) * kH);
    for (auto _ : state) {
        const ImageHandle h = OpenInfraredImage(path.c_str());
        GetImageTemperature(h, temperatures.data());
        // Writing the lead picture is inside the timed loop, so its disk cost is part of the
        // result.
        writeBytes(lead, picture);
        if (SaveAsInfraredImage(h, lead.c_str(), saved.c_str()) != 0)
            state.SkipWithError("save failed");
        DestroyInfraredImage(h);
        benchmark::DoNotOptimize(temperatures.data());
    }
    // The files go first, since rmdir removes only an empty directory.
    std::remove(path.c_str());
    std::remove(lead.c_str());
    std::remove(saved.c_str());
    ::rmdir(dir.c_str());
}
BENCHMARK(BM_GridOpenTemperatureSave)->Unit(benchmark::kMillisecond);

// The three steps alone.
void BM_GridSteps(benchmark::State& state)
{
    const std::string dir = scratchDir();
    const std::string path = dir + "/grid.jpg";
    const std::string lead = dir + "/lead.jpg";
    const std::string saved = dir + "/saved.jpg";
    if (!makeGridFile(dir, path)) {
        state.SkipWithError("no grid file");
        return;
    }
    const std::vector<unsigned char> picture = leadPicture();
    std::vector<float> temperatures(size_t(kW) * kH);
    // Opened once outside the loop and shared by the temperature and save steps, so their times
    // hold no opening. The open step makes and destroys a handle of its own.
    const ImageHandle open = OpenInfraredImage(path.c_str());
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            DestroyInfraredImage(OpenInfraredImage(path.c_str()));
            break;
        case 1:
            GetImageTemperature(open, temperatures.data());
            break;
        default:
            writeBytes(lead, picture);
            SaveAsInfraredImage(open, lead.c_str(), saved.c_str());
            break;
        }
    }
    DestroyInfraredImage(open);
    std::remove(path.c_str());
    std::remove(lead.c_str());
    std::remove(saved.c_str());
    ::rmdir(dir.c_str());
}
BENCHMARK(BM_GridSteps)->Arg(0)->Arg(1)->Arg(2)->ArgName("open_temperature_save")->Unit(benchmark::kMillisecond);

void BM_ConvertGrayToBGRAStatic(benchmark::State& state)
{
    std::vector<unsigned char> gray(size_t(kW) * kH);
    for (size_t i = 0; i < gray.size(); ++i)
        gray[i] = static_cast<unsigned char>(i * 7);
    std::vector<uint32_t> out(gray.size());
    for (auto _ : state) {
        ConvertGrayToBGRAStatic(out.data(), gray.data(), kW, kH, "NVX412", 3);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConvertGrayToBGRAStatic)->Unit(benchmark::kMicrosecond);

} // namespace

FERVISTA_BENCHMARK_MAIN()
