// Whole-frame Y16 -> temperature on a 640 x 512 frame: the table path that the matrix
// exports take, the per-pixel virtual conversion it replaces, and a bare table gather as
// the floor.
#include <benchmark/benchmark.h>

#include <QivraThermometry.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "base_measure.h"
#include "measure_factory.h"
#include "param_records.h"

namespace {

constexpr int kW = 640, kH = 512;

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
    put(1080, 20000);  // distance correction a0
    put(1088, 9000);   // b0
    putArray(image_param::kCurve, curve.data(), static_cast<int32_t>(curve.size()));
    putArray(image_param::kY16Frame, frame.data(), kW * kH);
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

std::unique_ptr<baseMeasure> measure(const char* model = "VX412") {
  std::unique_ptr<baseMeasure> m(createMeasure(model, 1));
  applyImageParam(*m, scene().record.data());
  return m;
}

void BM_TablePath(benchmark::State& state) {
  auto m = measure();
  std::vector<float> out(kW * kH);
  for (auto _ : state) {
    m->convertFrame(scene().frame.data(), kW * kH, 0.95f, 3.0f, 70, 25.0f, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}

void BM_ExportGetTemperatureMatrix(benchmark::State& state) {
  ThermometryHandle h = OpenThermometry("VX412", ImageFormatExif);
  SetThermometryInfo(h, reinterpret_cast<InfraredImageParam*>(const_cast<uint8_t*>(scene().record.data())));
  std::vector<float> out(kW * kH);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetTemperatureMatrix(h, out.data()));
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
  CloseThermometry(h);
}

void BM_PerPixelVirtual(benchmark::State& state) {
  auto m = measure();
  std::vector<float> out(kW * kH);
  const int16_t* f = scene().frame.data();
  for (auto _ : state) {
    for (int i = 0; i < kW * kH; ++i) out[i] = f[i] == -32768 ? -1000.0f : m->y16ToTemp(f[i], 0.95f, 3.0f, 70, 25.0f);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}

void BM_BareGather(benchmark::State& state) {
  std::vector<float> table(65536);
  for (int i = 0; i < 65536; ++i) table[i] = static_cast<float>(i) * 0.01f;
  std::vector<float> out(kW * kH);
  const int16_t* f = scene().frame.data();
  for (auto _ : state) {
    for (int i = 0; i < kW * kH; ++i) out[i] = table[static_cast<uint16_t>(f[i]) ^ 0x8000u];
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}

// Every converter without per-pixel state, table path against its per-pixel conversion.
const char* const kTableModels[] = {"VX412", "DQE5", "VX652", "WN412M", "UBRO396B", "UBRO396C", "WN652NH",
                                    "DQE", "MOZEL", "KAE627", "KANDU", "KANDUVK58A", "OWa396G"};

void BM_TablePathByModel(benchmark::State& state) {
  const char* model = kTableModels[state.range(0)];
  state.SetLabel(model);
  auto m = measure(model);
  std::vector<float> out(kW * kH);
  for (auto _ : state) {
    m->convertFrame(scene().frame.data(), kW * kH, 0.95f, 3.0f, 70, 25.0f, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}

void BM_PerPixelByModel(benchmark::State& state) {
  const char* model = kTableModels[state.range(0)];
  state.SetLabel(model);
  auto m = measure(model);
  std::vector<float> out(kW * kH);
  const int16_t* f = scene().frame.data();
  for (auto _ : state) {
    for (int i = 0; i < kW * kH; ++i) out[i] = f[i] == -32768 ? -1000.0f : m->y16ToTemp(f[i], 0.95f, 3.0f, 70, 25.0f);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}

BENCHMARK(BM_TablePath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportGetTemperatureMatrix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PerPixelVirtual)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareGather)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TablePathByModel)->DenseRange(0, std::size(kTableModels) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PerPixelByModel)->DenseRange(0, std::size(kTableModels) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
