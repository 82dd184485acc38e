// Y16 -> 8-bit and colour on a 640 x 512 frame: the automatic enhancement mapping with and
// without colouring, the mapping exports by model group, and a bare 65536-entry table gather
// over the same frame as the floor.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <QivraThermometry.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "base_measure.h"
#include "bench_scene.h"
#include "curve_converters.h"
#include "image_mapping.h"
#include "y16_enhancer.h"

namespace {

using bench::kH;
using bench::kN;
using bench::kW;

const bench::Scene& scene() {
  static const bench::Scene s;
  return s;
}

void BM_BareGather(benchmark::State& state) {
  bench::gatherRun<float>(state, scene().frame.data(), [](int i) { return static_cast<float>(i) * 0.01f; });
}

void BM_BareGatherBytes(benchmark::State& state) {
  bench::gatherRun<uint8_t>(state, scene().frame.data(), [](int i) { return static_cast<uint8_t>(i * 7); });
}

// One context per handle, set up for each frame as the exports do: the frame copied in,
// automatic (blend) mapping, colour on (format 2, RGB) or off; the result is read in place.
void engineRun(benchmark::State& state, bool colour) {
  Y16Enhancer context;
  for (auto _ : state) {
    context.init(kW, kH, 1.0f);
    context.setColumnStripeEnabled(0);
    context.setMappingMode(2);
    context.setMappingCentre(100);
    context.setColourEnabled(colour ? 1 : 0);
    context.setColourFormat(2);
    context.paletteIndex = 3;
    std::memcpy(context.input.y16.data(), scene().frame.data(), sizeof(int16_t) * kN);
    context.process();
    benchmark::DoNotOptimize(context.output.y8.data());
  }
  state.SetItemsProcessed(state.iterations() * kN);
}

void BM_AutoMappingColour(benchmark::State& state) { engineRun(state, true); }
void BM_AutoMapping(benchmark::State& state) { engineRun(state, false); }

// Engine group through the mapping behind ImageMappingByY16 (pooled per object).
void BM_ByY16EngineGroup(benchmark::State& state) {
  VX412Measure m;
  applyImageParam(m, scene().record.data());
  m.setModelName("OWa396G");
  std::vector<uint8_t> out(kN);
  float maxTemp = 0.0f, minTemp = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(imageMappingByY16(m, scene().frame.data(), out.data(), &maxTemp, &minTemp, true));
  }
  state.SetItemsProcessed(state.iterations() * kN);
}

void exportRun(benchmark::State& state, const char* model) {
  ThermometryHandle h = OpenThermometry(model, ImageFormatExif);
  SetThermometryInfo(h, reinterpret_cast<InfraredImageParam*>(const_cast<uint8_t*>(scene().record.data())));
  std::vector<int16_t> frame = scene().frame;
  std::vector<uint8_t> out(kN);
  float maxTemp = 0.0f, minTemp = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ImageMappingByY16(h, frame.data(), out.data(), &maxTemp, &minTemp, true));
  }
  state.SetItemsProcessed(state.iterations() * kN);
  CloseThermometry(h);
}

void BM_ExportByY16Percentile(benchmark::State& state) { exportRun(state, "VX412"); }
void BM_ExportByY16MeanCentred(benchmark::State& state) { exportRun(state, "WN412"); }

// The floor: the colours of the frame's values from a 65536-entry table of RGB words, three
// bytes a pixel. Its own line, its loop aligned as the library's (-falign-loops=64), so the
// ratio does not move with where either lands.
__attribute__((noinline, aligned(64))) void gatherColours(const uint32_t* table, const int16_t* frame, uint8_t* d) {
  for (int i = 0; i < kN; ++i, d += 3) {
    const uint32_t v = table[static_cast<uint16_t>(frame[i]) ^ 0x8000u];
    std::memcpy(d, &v, 4);  // the fourth byte is overwritten by the next pixel
  }
}

double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

// Automatic mapping and colour (RGB) of a frame, as the exports run it, alternating with the
// bare gather of the same frame's colours from a 65536-entry table of RGB words (the floor):
// medians of each and their ratio. The gather's table comes from the engine's own result, so
// the check is that both give the same picture.
void BM_MappingColourAgainstGather(benchmark::State& state) {
  Y16Enhancer context;
  auto runEngine = [&] {
    context.init(kW, kH, 1.0f);
    context.setColumnStripeEnabled(0);
    context.setMappingMode(2);
    context.setMappingCentre(100);
    context.setColourEnabled(1);
    context.setColourFormat(2);
    context.paletteIndex = 3;
    std::memcpy(context.input.y16.data(), scene().frame.data(), sizeof(int16_t) * kN);
    context.process();
  };
  runEngine();
  if (context.outputBytes != 3 * kN) {
    state.SkipWithError("the engine gave no RGB frame");
    return;
  }
  // Colour of each value as the engine gave it.
  std::vector<uint32_t> table(65536, 0);
  const int16_t* frame = scene().frame.data();
  for (int i = 0; i < kN; ++i) {
    const uint8_t* c = context.output.y8.data() + 3 * i;
    table[static_cast<uint16_t>(frame[i]) ^ 0x8000u] = uint32_t(c[0]) | uint32_t(c[1]) << 8 | uint32_t(c[2]) << 16;
  }
  std::vector<uint8_t> gathered(3 * kN + 1);
  std::vector<double> engineUs, gatherUs;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    runEngine();
    benchmark::DoNotOptimize(context.output.y8.data());
    const auto t1 = Clock::now();
    gatherColours(table.data(), frame, gathered.data());
    benchmark::DoNotOptimize(gathered.data());
    const auto t2 = Clock::now();
    engineUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    gatherUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
  }
  state.counters["mapping_colour_us"] = median(engineUs);
  state.counters["gather_us"] = median(gatherUs);
  state.counters["ratio"] = median(gatherUs) > 0.0 ? median(engineUs) / median(gatherUs) : 0.0;
  if (std::memcmp(context.output.y8.data(), gathered.data(), 3 * size_t(kN)) != 0)
    state.SkipWithError("the mapping and the gather differ");
}

BENCHMARK(BM_BareGather)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MappingColourAgainstGather)->Iterations(bench::iterations(300))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareGatherBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoMappingColour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoMapping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ByY16EngineGroup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportByY16Percentile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportByY16MeanCentred)->Unit(benchmark::kMicrosecond);

}  // namespace

FERVISTA_BENCHMARK_MAIN()
