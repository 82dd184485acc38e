// GetContour of the shared libIsoContour.so the program loads, on a whole 640 x 512
// frame of temperatures in hundredths (a warm background with noise and two hot discs).
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <IsoContour.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// Builds one synthetic frame on first use and runs GetContour over it in every iteration,
// reporting the number of contours from the last iteration as a counter.
constexpr int kW = 640, kH = 512;

const std::vector<int16_t> &frame()
{
    static const std::vector<int16_t> f = [] {
        std::vector<int16_t> out;
        // The fixed seed makes the noise repeat from run to run, so timings compare on the same
        // input.
        std::mt19937 rng(11);
        std::normal_distribution<float> noise(0.0f, 15.0f);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Without noise the background rises from 2200 at the top left to 3989 at the
                // bottom right; the first disc's centre reaches 2200 + 800 + 200 + 4500 = 7700,
                // far inside int16_t.
                float t = 2200.0f + 2.0f * x + y + noise(rng);
                if ((x - 400) * (x - 400) + (y - 200) * (y - 200) < 60 * 60)
                    t += 4500.0f;
                if ((x - 150) * (x - 150) + (y - 380) * (y - 380) < 35 * 35)
                    t += 3000.0f;
                // Row by row, so pixel (x, y) sits at index y * kW + x.
                out.push_back(int16_t(t));
            }
        return out;
    }();
    return f;
}

void GetContourWholeFrame(benchmark::State &state)
{
    size_t found = 0;
    for (auto _ : state) {
        // Both outputs are new in each iteration, so results never pile up, and their allocation
        // and release are timed too.
        std::vector<ContourRegionStats> stats;
        std::vector<std::vector<cv::Point>> contours;
        // The height goes before the width here, but the last pair is width first; both are ints,
        // so the compiler would not notice a swap.
        GetContour(frame().data(), kH, kW, 0, 0, kW, kH, &stats, &contours);
        found = contours.size();
        benchmark::DoNotOptimize(stats.data());
    }
    state.counters["contours"] = double(found);
}
BENCHMARK(GetContourWholeFrame)->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_BENCHMARK_MAIN()
