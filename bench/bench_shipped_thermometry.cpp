// Whole-frame Y16 -> temperature as the program ships it, against a bare 65536-entry gather:
// the public GetTemperatureMatrix of libQivraThermometry.so on the 640 x 512 VX412 scene, and
// the file analysis library's getImageTemperature on a 640 x 512 radiometric JPEG, both
// through the shared libraries the program loads (this program links no static copy of
// their code). The three run one after the other in every iteration, in a turning order, so
// that they see the same machine; ratio_matrix and ratio_file are the medians of the paths
// over the median of the gather. Checked: the matrix agrees bit for bit with the library's
// point query, the file's frame spans the written scene's 20 to 65 degrees.
#include <benchmark/benchmark.h>

#include "bench_main.h"
#include "bench_scene.h"

#include <QFileAnalysis.h>
#include <QivraThermometry.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::kN;

// The floor, placed so that its loop starts on a 64-byte line like the libraries' kernel.
__attribute__((noinline, aligned(64))) void bareGather(const float* table, const int16_t* frame, float* out)
{
    for (int i = 0; i < kN; ++i) out[i] = table[static_cast<uint16_t>(frame[i]) ^ 0x8000u];
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

const bench::Scene& scene()
{
    static const bench::Scene s;
    return s;
}

struct RadiometricFile {
    std::string path;
    std::string error;
    RadiometricFile()
    {
        char name[] = "/tmp/bench_shipped_thermometry_XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) {
            error = "no temporary file";
            return;
        }
        close(fd);
        path = std::string(name) + ".jpg";
        std::rename(name, path.c_str());
        // Written by the project's tool in a process of its own.
        const std::string command = std::string(MAKE_RADIOMETRIC_JPEG) + " --size 640x512 " + path + " > /dev/null";
        if (std::system(command.c_str()) != 0)
            error = "make_radiometric_jpeg failed";
    }
    ~RadiometricFile() { std::remove(path.c_str()); }
};

void BM_ShippedPathsAgainstGather(benchmark::State& state)
{
    ThermometryHandle h = OpenThermometry("VX412", ImageFormatExif);
    SetThermometryInfo(h, reinterpret_cast<InfraredImageParam*>(const_cast<uint8_t*>(scene().record.data())));
    const RadiometricFile file;
    if (!file.error.empty() || openFile(file.path.c_str()) != 2 || startMeasure() != 1) {
        state.SkipWithError(("the radiometric JPEG did not open: " + file.error).c_str());
        CloseThermometry(h);
        return;
    }
    // The gather's table, from the library's own value-by-value conversion.
    std::vector<float> matrixTable(65536);
    for (int k = 0; k < 65536; ++k) {
        const int16_t y16 = static_cast<int16_t>(k - 32768);
        matrixTable[k] = k == 0 ? -1000.0f : GetAdvancedTemperatureWithY16Value(h, y16, 0.95f, 3.0f, 70, 25.0f);
    }
    const int16_t* frame = scene().frame.data();
    std::vector<float> viaMatrix(kN), viaFile(kN), viaGather(kN);
    std::vector<double> matrixUs, fileUs, gatherUs;
    using Clock = std::chrono::steady_clock;
    const auto us = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::micro>(b - a).count();
    };
    int turn = 0;
    for (auto _ : state) {
        for (int step = 0; step < 3; ++step) {
            const auto t0 = Clock::now();
            switch ((turn + step) % 3) {
            case 0:
                benchmark::DoNotOptimize(GetTemperatureMatrix(h, viaMatrix.data()));
                matrixUs.push_back(us(t0, Clock::now()));
                break;
            case 1:
                benchmark::DoNotOptimize(getImageTemperature(viaFile.data()));
                fileUs.push_back(us(t0, Clock::now()));
                break;
            default:
                bareGather(matrixTable.data(), frame, viaGather.data());
                benchmark::DoNotOptimize(viaGather.data());
                gatherUs.push_back(us(t0, Clock::now()));
                break;
            }
        }
        turn = (turn + 1) % 3;
    }
    state.counters["matrix_us"] = median(matrixUs);
    state.counters["file_us"] = median(fileUs);
    state.counters["gather_us"] = median(gatherUs);
    state.counters["ratio_matrix"] = median(matrixUs) / std::max(1e-9, median(gatherUs));
    state.counters["ratio_file"] = median(fileUs) / std::max(1e-9, median(gatherUs));

    for (int i = 0; i < kN; i += 97) {
        const float point = GetTemperatureByPoint(h, i % bench::kW, i / bench::kW);
        if (std::memcmp(&point, &viaMatrix[i], sizeof point) != 0) {
            state.SkipWithError("GetTemperatureMatrix differs from the point query");
            break;
        }
    }
    // The file is the tool's default scene: 20 degrees at the left edge, a hot spot of 65.
    const auto [coolest, hottest] = std::minmax_element(viaFile.begin(), viaFile.end());
    if (std::fabs(*coolest - 20.0f) > 0.5f || std::fabs(*hottest - 65.0f) > 0.5f)
        state.SkipWithError("getImageTemperature does not give the scene's 20 and 65 degrees");
    closeFile();
    CloseThermometry(h);
}
BENCHMARK(BM_ShippedPathsAgainstGather)->Iterations(bench::iterations(600))->Unit(benchmark::kMicrosecond);

}  // namespace

FERVISTA_BENCHMARK_MAIN()
