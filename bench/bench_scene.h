// The 640 x 512 scene of the thermometry and mapping benches: a linear curve, a Y16 frame
// (ramp, one hot disc, noise) and an image parameter record that points at both.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "param_records.h"

namespace bench {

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
  // The record points into the vectors.
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  void put(int offset, int32_t v) { std::memcpy(&record[offset], &v, 4); }
  void putArray(RecordArrayField f, const void* p, int32_t n) {
    put(f.countOffset, n);
    std::memcpy(&record[f.pointerOffset], &p, sizeof p);
  }
};

// A bare gather over the frame from a 65536-entry table, entry i = entry(i): the floor that
// whole-frame conversions are measured against.
template <typename T, typename Entry>
void gatherRun(benchmark::State& state, const int16_t* frame, Entry entry) {
  std::vector<T> table(65536);
  for (int i = 0; i < 65536; ++i) table[i] = entry(i);
  std::vector<T> out(kN);
  for (auto _ : state) {
    for (int i = 0; i < kN; ++i) out[i] = table[static_cast<uint16_t>(frame[i]) ^ 0x8000u];
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * kN);
}

}  // namespace bench
