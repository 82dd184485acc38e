// Y16 -> 8-bit and colour on a 640 x 512 frame: the automatic enhancement mapping with and
// without colouring, the mapping exports by model group, and a bare 65536-entry table gather
// over the same frame as the floor.
#include <benchmark/benchmark.h>

#include <QivraThermometry.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "base_measure.h"
#include "curve_converters.h"
#include "image_mapping.h"
#include "param_records.h"
#include "y16_enhancer.h"

namespace {

constexpr int kW = 640, kH = 512, kN = kW * kH;

struct Scene {
  std::vector<int16_t> curve, frame;
  std::vector<uint8_t> record = std::vector<uint8_t>(1628, 0);

  Scene() {
    for (int i = 0; i < 4000; ++i) curve.push_back(static_cast<int16_t>(-200 + 3 * i));
    std::mt19937 rng(7);
    std::normal_distribution<float> noise(0.0f, 12.0f);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const float hot = (x - 400) * (x - 400) + (y - 200) * (y - 200) < 2500 ? 1500.0f : 0.0f;
        frame.push_back(static_cast<int16_t>(2000 + 3 * x + y + hot + noise(rng)));
      }
    }
    put(0, kW);
    put(4, kH);
    put(536, 95);
    put(548, 30);
    put(556, 70);
    put(560, 250);
    put(976, 1000);
    put(708, -150);
    putArray(image_param::kCurve, curve.data(), static_cast<int32_t>(curve.size()));
    putArray(image_param::kY16Frame, frame.data(), kN);
  }
  void put(int offset, int32_t v) { std::memcpy(&record[offset], &v, 4); }
  void putArray(RecordArrayField f, const void* p, int32_t n) {
    put(f.countOffset, n);
    std::memcpy(&record[f.pointerOffset], &p, sizeof p);
  }
};

const Scene& scene() {
  static const Scene s;
  return s;
}

void BM_BareGather(benchmark::State& state) {
  std::vector<float> table(65536);
  for (int i = 0; i < 65536; ++i) table[i] = static_cast<float>(i) * 0.01f;
  std::vector<float> out(kN);
  const int16_t* f = scene().frame.data();
  for (auto _ : state) {
    for (int i = 0; i < kN; ++i) out[i] = table[static_cast<uint16_t>(f[i]) ^ 0x8000u];
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kN);
}

void BM_BareGatherBytes(benchmark::State& state) {
  std::vector<uint8_t> table(65536);
  for (int i = 0; i < 65536; ++i) table[i] = static_cast<uint8_t>(i * 7);
  std::vector<uint8_t> out(kN);
  const int16_t* f = scene().frame.data();
  for (auto _ : state) {
    for (int i = 0; i < kN; ++i) out[i] = table[static_cast<uint16_t>(f[i]) ^ 0x8000u];
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kN);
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

BENCHMARK(BM_BareGather)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareGatherBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoMappingColour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoMapping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ByY16EngineGroup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportByY16Percentile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportByY16MeanCentred)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
