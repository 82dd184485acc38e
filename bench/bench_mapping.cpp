// Y16 -> 8-bit and colour on a 640 x 512 frame, through the exported functions of the shared
// libQivraThermometry.so the program loads (no static copy of its code): the colour and
// 8-bit mappings of a colour-group model, the engine group's mapping, the mapping exports by
// model group, and a bare 65536-entry table gather over the same frame as the floor.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <QivraThermometry.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "bench_scene.h"
#include "param_records.h"

namespace {

using bench::kH;
using bench::kN;
using bench::kW;

const bench::Scene& scene() {
  static const bench::Scene s;
  return s;
}

// Calibration blob of the temperature core: "TCAL", Y16 at 0 degrees, Y16 counts per degree.
std::vector<uint8_t> coreCalibration(int32_t y0, float g) {
  std::vector<uint8_t> b(16, 0);
  std::memcpy(b.data(), "TCAL", 4);
  std::memcpy(b.data() + 4, &y0, 4);
  std::memcpy(b.data() + 8, &g, 4);
  return b;
}

// A colour-group camera opened as a video stream on the scene's frame: module group 4
// (Y16 = 1000 + 10 t), so the frame's values lie inside the group's colour range.
struct ColourCamera {
  std::vector<uint8_t> calibration = coreCalibration(1000, 10.0f);
  std::vector<uint8_t> second = coreCalibration(1000, 10.0f);
  std::vector<uint8_t> record = std::vector<uint8_t>(1628, 0);
  ThermometryHandle h = 0;

  explicit ColourCamera(const char* model) {
    put(0, kW);
    put(4, kH);
    put(460, 100);
    put(472, 20);
    put(484, 250);
    put(612, 1);
    put(352, 4);
    putArray(video_param::kY16Frame, scene().frame.data(), kN);
    putArray(video_param::kCalibration, calibration.data(), static_cast<int32_t>(calibration.size()));
    putArray(video_param::kSecondCalibration, second.data(), static_cast<int32_t>(second.size()));
    h = OpenThermometry(model, ImageFormatStream);
    SetThermometryInfoEx(h, reinterpret_cast<InfraredVideoParam*>(record.data()));
  }
  ~ColourCamera() { CloseThermometry(h); }
  ColourCamera(const ColourCamera&) = delete;
  ColourCamera& operator=(const ColourCamera&) = delete;

  void put(int offset, int32_t v) { std::memcpy(&record[offset], &v, 4); }
  void putArray(RecordArrayField f, const void* p, int32_t n) {
    put(f.countOffset, n);
    std::memcpy(&record[f.pointerOffset], &p, sizeof p);
  }
};

constexpr const char* kColourModel = "KAY627";

void BM_BareGather(benchmark::State& state) {
  bench::gatherRun<float>(state, scene().frame.data(), [](int i) { return static_cast<float>(i) * 0.01f; });
}

void BM_BareGatherBytes(benchmark::State& state) {
  bench::gatherRun<uint8_t>(state, scene().frame.data(), [](int i) { return static_cast<uint8_t>(i * 7); });
}

// The colour export of a colour-group model: the frame's picture, three bytes a pixel.
void BM_AutoMappingColour(benchmark::State& state) {
  ColourCamera camera(kColourModel);
  std::vector<int16_t> frame = scene().frame;
  std::vector<uint8_t> rgb(3 * kN);
  float maxTemp = 0.0f, minTemp = 0.0f;
  if (ImageMappingByY16ToRgb(camera.h, frame.data(), 0, rgb.data(), &maxTemp, &minTemp) != 1) {
    state.SkipWithError("ImageMappingByY16ToRgb gave no colour frame");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(ImageMappingByY16ToRgb(camera.h, frame.data(), 0, rgb.data(), &maxTemp, &minTemp));
  }
  state.SetItemsProcessed(state.iterations() * kN);
}

// The 8-bit export of the same model, automatic range.
void BM_AutoMapping(benchmark::State& state) {
  ColourCamera camera(kColourModel);
  std::vector<int16_t> frame = scene().frame;
  std::vector<uint8_t> out(kN);
  float maxTemp = 0.0f, minTemp = 0.0f;
  if (ImageMappingByY16(camera.h, frame.data(), out.data(), &maxTemp, &minTemp, true) != 1) {
    state.SkipWithError("ImageMappingByY16 gave no frame");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(ImageMappingByY16(camera.h, frame.data(), out.data(), &maxTemp, &minTemp, true));
  }
  state.SetItemsProcessed(state.iterations() * kN);
}

void exportRun(benchmark::State& state, const char* model) {
  ThermometryHandle h = OpenThermometry(model, ImageFormatExif);
  SetThermometryInfo(h, reinterpret_cast<InfraredImageParam*>(const_cast<uint8_t*>(scene().record.data())));
  std::vector<int16_t> frame = scene().frame;
  std::vector<uint8_t> out(kN);
  float maxTemp = 0.0f, minTemp = 0.0f;
  if (ImageMappingByY16(h, frame.data(), out.data(), &maxTemp, &minTemp, true) != 1) {
    state.SkipWithError("ImageMappingByY16 gave no frame");
    CloseThermometry(h);
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(ImageMappingByY16(h, frame.data(), out.data(), &maxTemp, &minTemp, true));
  }
  state.SetItemsProcessed(state.iterations() * kN);
  CloseThermometry(h);
}

// The engine group (OWa396G) through ImageMappingByY16.
void BM_ByY16EngineGroup(benchmark::State& state) { exportRun(state, "OWa396G"); }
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

// Mapping and colour (RGB) of a frame as the shipped colour export runs it, alternating with
// the bare gather of the same frame's colours from a 65536-entry table of RGB words (the
// floor): medians of each and their ratio. The gather's table comes from the export's own
// result, so the check is that both give the same picture.
void BM_MappingColourAgainstGather(benchmark::State& state) {
  ColourCamera camera(kColourModel);
  std::vector<int16_t> input = scene().frame;
  std::vector<uint8_t> rgb(3 * kN);
  float maxTemp = 0.0f, minTemp = 0.0f;
  auto runExport = [&] { return ImageMappingByY16ToRgb(camera.h, input.data(), 0, rgb.data(), &maxTemp, &minTemp); };
  if (runExport() != 1) {
    state.SkipWithError("ImageMappingByY16ToRgb gave no colour frame");
    return;
  }
  // Colour of each value as the export gave it.
  std::vector<uint32_t> table(65536, 0);
  const int16_t* frame = scene().frame.data();
  for (int i = 0; i < kN; ++i) {
    const uint8_t* c = rgb.data() + 3 * i;
    table[static_cast<uint16_t>(frame[i]) ^ 0x8000u] = uint32_t(c[0]) | uint32_t(c[1]) << 8 | uint32_t(c[2]) << 16;
  }
  std::vector<uint8_t> gathered(3 * kN + 1);
  std::vector<double> engineUs, gatherUs;
  using Clock = std::chrono::steady_clock;
  int failed = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    failed += runExport() != 1;
    benchmark::DoNotOptimize(rgb.data());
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
  if (failed != 0)
    state.SkipWithError("ImageMappingByY16ToRgb failed");
  else if (std::memcmp(rgb.data(), gathered.data(), 3 * size_t(kN)) != 0)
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
