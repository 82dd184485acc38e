// Whole-frame Y16 -> temperature on a 640 x 512 frame: the table path, the per-pixel virtual
// conversion it replaces, and a bare table gather as the floor, on a VX412 scene of known
// temperatures written in the camera's form (the converter itself, given the camera's
// measure block and curve, which no export takes); and, through the shared
// libQivraThermometry.so the program loads, GetTemperatureMatrix and each model's
// GetAdvancedTemperatureMatrix, checked bit for bit against the library's point query, beside
// the per-pixel conversion of the same model. The target row of the shipped paths is
// bench_shipped_thermometry's.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <QivraThermometry.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base_measure.h"
#include "bench_scene.h"
#include "measure_factory.h"
#include "testdata/cameraform.h"
#include "testdata/degreescene.h"

namespace {

using bench::kH;
using bench::kN;
using bench::kW;

// The shared scene with distance correction on: the export and by-model runs.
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

// A hot spot of 400 degrees over a -20 .. 120 degree ramp, in VX412 form.
struct KnownScene {
  DegreeScene::Scene scene;
  std::vector<float> degrees;
  CameraForm::Frame frame;
  std::vector<int16_t> y16;
  double tolerance = 0.0;
  std::string error;

  KnownScene() {
    scene.width = kW;
    scene.height = kH;
    scene.low = -20.0;
    scene.high = 120.0;
    scene.hot = 400.0;
    degrees = DegreeScene::render(scene);
    error = CameraForm::encode("VX412", degrees, kW, kH, {}, frame);
    y16.assign(frame.y16.begin(), frame.y16.end());
    tolerance = CameraForm::familyOf("VX412")->tolerance + 1e-3;
  }
};

const KnownScene& known() {
  static const KnownScene k;
  return k;
}

std::unique_ptr<baseMeasure> knownMeasure() {
  std::unique_ptr<baseMeasure> m(createMeasure("VX412", 1));
  MeasureParamBlock block{};
  std::memcpy(block.w, known().frame.measure.data(), known().frame.measure.size());
  m->setParamBlock(block);
  m->setCurve(reinterpret_cast<const int16_t*>(known().frame.curve.data()),
              static_cast<int32_t>(known().frame.curve.size()));
  m->applyParameters();
  return m;
}

MeasureEnvironment knownEnvironment(baseMeasure& m) { return m.storedEnvironment(); }

// Fails the run when `out` is not the known scene.
void checkKnown(benchmark::State& state, const std::vector<float>& out) {
  if (!known().error.empty()) {
    state.SkipWithError(known().error.c_str());
    return;
  }
  double worst = 0.0;
  for (int i = 0; i < kN; ++i) worst = std::max(worst, std::fabs(double(out[i]) - known().degrees[i]));
  state.counters["worst_error_C"] = worst;
  if (!(worst <= known().tolerance)) state.SkipWithError("the converted frame is not the scene");
}

void BM_TablePath(benchmark::State& state) {
  auto m = knownMeasure();
  const MeasureEnvironment e = knownEnvironment(*m);
  std::vector<float> out(kN);
  for (auto _ : state) {
    m->convertFrame(known().y16.data(), kN, e.emissivity, e.distance, e.humidity, e.reflectTemp, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kN);
  checkKnown(state, out);
}

void BM_PerPixelVirtual(benchmark::State& state) {
  auto m = knownMeasure();
  const MeasureEnvironment e = knownEnvironment(*m);
  std::vector<float> out(kN);
  const int16_t* f = known().y16.data();
  for (auto _ : state) {
    for (int i = 0; i < kN; ++i)
      out[i] = f[i] == -32768 ? -1000.0f : m->y16ToTemp(f[i], e.emissivity, e.distance, e.humidity, e.reflectTemp);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kN);
  checkKnown(state, out);
}

// The floor: a bare gather from a 65536-entry table of the same conversion.
std::vector<float> gatherTable(baseMeasure& m) {
  const MeasureEnvironment e = knownEnvironment(m);
  std::vector<float> table(65536);
  table[0] = -1000.0f;
  for (int k = 1; k < 65536; ++k)
    table[k] = m.y16ToTemp(static_cast<int16_t>(k - 32768), e.emissivity, e.distance, e.humidity, e.reflectTemp);
  return table;
}

void bareGather(const std::vector<float>& table, const int16_t* frame, float* out) {
  for (int i = 0; i < kN; ++i) out[i] = table[static_cast<uint16_t>(frame[i]) ^ 0x8000u];
}

void BM_BareGather(benchmark::State& state) {
  auto m = knownMeasure();
  const std::vector<float> table = gatherTable(*m);
  std::vector<float> out(kN);
  for (auto _ : state) {
    bareGather(table, known().y16.data(), out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kN);
  checkKnown(state, out);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// The table path and the bare gather one after the other in every iteration, so that both
// see the same machine load; the figure is the ratio of their medians (reported: the target
// row is bench_shipped_thermometry's, through the shared library).
void BM_TablePathAgainstGather(benchmark::State& state) {
  auto m = knownMeasure();
  const MeasureEnvironment e = knownEnvironment(*m);
  const std::vector<float> table = gatherTable(*m);
  std::vector<float> viaPath(kN), viaGather(kN);
  std::vector<double> pathUs, gatherUs;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    m->convertFrame(known().y16.data(), kN, e.emissivity, e.distance, e.humidity, e.reflectTemp, viaPath.data());
    benchmark::DoNotOptimize(viaPath.data());
    const auto t1 = Clock::now();
    bareGather(table, known().y16.data(), viaGather.data());
    benchmark::DoNotOptimize(viaGather.data());
    const auto t2 = Clock::now();
    pathUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    gatherUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
  }
  state.counters["table_path_us"] = median(pathUs);
  state.counters["gather_us"] = median(gatherUs);
  state.counters["ratio"] = median(gatherUs) > 0.0 ? median(pathUs) / median(gatherUs) : 0.0;
  checkKnown(state, viaPath);
  if (std::memcmp(viaPath.data(), viaGather.data(), viaPath.size() * sizeof(float)) != 0)
    state.SkipWithError("the table path and the gather differ");
}

// Fails the run when `out` differs in any bit from the library's point query at each pixel
// (`point`, through the exports).
template <typename Point>
void checkByPoint(benchmark::State& state, const std::vector<float>& out, Point point) {
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const float expected = point(x, y);
      if (std::memcmp(&expected, &out[size_t(y) * kW + size_t(x)], sizeof expected) != 0) {
        state.SkipWithError(("pixel " + std::to_string(y * kW + x) + " differs from the point query").c_str());
        return;
      }
    }
  }
}

// A handle of the shared library on the scene, as the program opens a picture's model.
ThermometryHandle openShipped(const char* model) {
  ThermometryHandle h = OpenThermometry(model, ImageFormatExif);
  SetThermometryInfo(h, reinterpret_cast<InfraredImageParam*>(const_cast<uint8_t*>(scene().record.data())));
  return h;
}

void BM_ExportGetTemperatureMatrix(benchmark::State& state) {
  ThermometryHandle h = openShipped("VX412");
  std::vector<float> out(kW * kH);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetTemperatureMatrix(h, out.data()));
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
  checkByPoint(state, out, [h](int x, int y) { return GetTemperatureByPoint(h, x, y); });
  CloseThermometry(h);
}

// Whole-frame conversion of the model's handle through the shared library's matrix export,
// checked against its point query.
void tablePathRun(benchmark::State& state, const char* model) {
  ThermometryHandle h = openShipped(model);
  std::vector<float> out(kW * kH);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetAdvancedTemperatureMatrix(h, out.data(), 0.95f, 3.0f, 70, 25.0f));
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
  checkByPoint(state, out, [h](int x, int y) { return GetAdvancedTemperatureByPoint(h, x, y, 0.95f, 3.0f, 70, 25.0f); });
  CloseThermometry(h);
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
BENCHMARK(BM_TablePathAgainstGather)->Iterations(bench::iterations(300))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TablePathByModel)->DenseRange(0, std::size(kTableModels) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PerPixelByModel)->DenseRange(0, std::size(kTableModels) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

FERVISTA_BENCHMARK_MAIN()
