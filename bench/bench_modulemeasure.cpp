// getNewTemperature_dll over a 640 x 512 frame: the per-pixel loop that callers run, and the
// whole-frame form that converts each tenth-of-a-degree key once.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <QModuleMeasure.h>

#include <random>
#include <vector>

namespace {

constexpr int kW = 640, kH = 512;

// The generator is seeded with the same 11 on each call, so both benchmarks and both model
// arguments measure an identical frame, stored row by row.
std::vector<float> sceneTemperatures() {
  std::vector<float> t;
  t.reserve(kW * kH);
  std::mt19937 rng(11);
  std::normal_distribution<float> noise(0.0f, 0.4f);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      // A disc of radius 50 around (400, 200) is 60 degrees hotter; the edge is excluded: at y =
      // 200, x = 449 gives 2401 and is hot, x = 450 gives 2500 and is not.
      const float hot = (x - 400) * (x - 400) + (y - 200) * (y - 200) < 2500 ? 60.0f : 0.0f;
      // Before noise the background runs from 22 to about 39.9 degrees (22 + 12.78 + 5.11), so the
      // 327,680 pixels share only a few hundred tenth-of-a-degree values.
      t.push_back(22.0f + 0.02f * x + 0.01f * y + hot + noise(rng));
    }
  }
  return t;
}

TempCorrectionParam correction() {
  // Value initialisation zeroes the fields that are not set below.
  TempCorrectionParam c{};
  c.humidity = 60;
  c.outerEmissivity = 0.95f;
  c.outerBackgroundTemp = 23.0f;
  c.lensTemp = 30.0f;
  c.lensMode = 0;
  c.lensA = 100;
  c.lensB = -30;
  const int q[6] = {-1200, 5600, 900, 998000, -300, 4000};
  for (int i = 0; i < 6; ++i) c.distanceCoef[i] = q[i];
  return c;
}

const char* modelOf(int64_t group) { return group == 0 ? "HU268V" : "KAW864"; }

void perPixel(benchmark::State& state) {
  const std::vector<float> in = sceneTemperatures();
  std::vector<float> out(in.size());
  const TempCorrectionParam c = correction();
  const char* model = modelOf(state.range(0));
  for (auto _ : state) {
    for (size_t i = 0; i < in.size(); ++i) {
      // The scalar arguments must match those in wholeFrame, or the two timings stop being
      // comparable.
      getNewTemperature_dll(model, &out[i], in[i], 0.95f, 0.8f, 2.0f, 5.0f, 23.0f, 30.0f, &c);
    }
    benchmark::DoNotOptimize(out.data());
  }
  // Counting pixels rather than calls gives both benchmarks the same items-per-second unit.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(in.size()));
}

void wholeFrame(benchmark::State& state) {
  const std::vector<float> in = sceneTemperatures();
  std::vector<float> out(in.size());
  const TempCorrectionParam c = correction();
  const char* model = modelOf(state.range(0));
  for (auto _ : state) {
    getNewTemperatureFrame_dll(model, out.data(), in.data(), static_cast<int>(in.size()), 0.95f, 0.8f, 2.0f, 5.0f,
                               23.0f, 30.0f, &c);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(in.size()));
}

}  // namespace

// Argument 0: short-table group (HU268V); 1: long-table group (KAW864).
BENCHMARK(perPixel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(wholeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

FERVISTA_BENCHMARK_MAIN()
