// Whole-frame Y16 -> temperature on a 640 x 512 frame: the table path that the matrix
// exports take, the per-pixel virtual conversion it replaces, and a bare table gather as
// the floor.
#include <benchmark/benchmark.h>

#include <QivraThermometry.h>

#include <iterator>
#include <memory>
#include <vector>

#include "base_measure.h"
#include "bench_scene.h"
#include "measure_factory.h"

namespace {

using bench::kH;
using bench::kW;

// The shared scene with distance correction on.
struct Scene : bench::Scene {
  Scene() {
    put(1080, 20000);  // distance correction a0
    put(1088, 9000);   // b0
  }
};

const Scene& scene() {
  static const Scene s;
  return s;
}

std::unique_ptr<baseMeasure> measure(const char* model) {
  std::unique_ptr<baseMeasure> m(createMeasure(model, 1));
  applyImageParam(*m, scene().record.data());
  return m;
}

// Whole-frame conversion through the model's table.
void tablePathRun(benchmark::State& state, const char* model) {
  auto m = measure(model);
  std::vector<float> out(kW * kH);
  for (auto _ : state) {
    m->convertFrame(scene().frame.data(), kW * kH, 0.95f, 3.0f, 70, 25.0f, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}

// The same frame converted pixel by pixel through the virtual conversion.
void perPixelRun(benchmark::State& state, const char* model) {
  auto m = measure(model);
  std::vector<float> out(kW * kH);
  const int16_t* f = scene().frame.data();
  for (auto _ : state) {
    for (int i = 0; i < kW * kH; ++i) out[i] = f[i] == -32768 ? -1000.0f : m->y16ToTemp(f[i], 0.95f, 3.0f, 70, 25.0f);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}

void BM_TablePath(benchmark::State& state) { tablePathRun(state, "VX412"); }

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

void BM_PerPixelVirtual(benchmark::State& state) { perPixelRun(state, "VX412"); }

void BM_BareGather(benchmark::State& state) {
  bench::gatherRun<float>(state, scene().frame.data(), [](int i) { return static_cast<float>(i) * 0.01f; });
}

// Every converter without per-pixel state, table path against its per-pixel conversion.
const char* const kTableModels[] = {"VX412", "DQE5", "VX652", "WN412M", "UBRO396B", "UBRO396C", "WN652NH",
                                    "DQE", "MOZEL", "KAE627", "KANDU", "KANDUVK58A", "OWa396G"};

void BM_TablePathByModel(benchmark::State& state) {
  const char* model = kTableModels[state.range(0)];
  state.SetLabel(model);
  tablePathRun(state, model);
}

void BM_PerPixelByModel(benchmark::State& state) {
  const char* model = kTableModels[state.range(0)];
  state.SetLabel(model);
  perPixelRun(state, model);
}

BENCHMARK(BM_TablePath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportGetTemperatureMatrix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PerPixelVirtual)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareGather)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TablePathByModel)->DenseRange(0, std::size(kTableModels) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PerPixelByModel)->DenseRange(0, std::size(kTableModels) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
