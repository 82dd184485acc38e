// Shared by the tests of the tcore-backed converters: a parameter block, calibration blobs,
// storing everything in the order SetThermometryInfoEx does, and the tcore call log.
#pragma once

#include <QivraThermometry.h>
#include <gtest/gtest.h>
#include <tcore.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base_measure.h"
#include "measure_records.h"

namespace tcore_fixture {

constexpr int kW = 4, kH = 2;

using Words = std::vector<std::pair<int, int32_t>>;

// Calibration blob of the core's model: Y16 = y0 + g * apparent temperature.
inline std::vector<uint8_t> calibration(int32_t y0, float g, size_t tail = 8) {
  TCORE_CALIBRATION_HEADER h{};
  std::memcpy(h.magic, "TCAL", 4);
  h.y16AtZero = y0;
  h.countsPerDegree = g;
  std::vector<uint8_t> out(sizeof h + tail, 0x5A);
  std::memcpy(out.data(), &h, sizeof h);
  return out;
}

// 4 x 2 frame, emissivity 0.95, humidity 50 %, 2.5 m, reflected 25.0, reference 23.0,
// range values 150 and 250, words 126 = 200, 137 = 90, 178 = 7, module group 4.
inline MeasureParamBlock block(const Words& extra = {}) {
  MeasureParamBlock b;
  std::memset(&b, 0, sizeof b);
  const Words base = {{0, kW},  {1, kH},    {2, 95},   {4, 50},    {5, 25},   {6, 250}, {9, 230},
                      {11, 150}, {12, 250}, {126, 200}, {137, 90}, {155, 2300}, {156, 2300}, {157, 2300},
                      {162, 100}, {178, 7},  {179, 4}};
  for (const auto& w : base) b.w[w.first] = w.second;
  for (const auto& w : extra) b.w[w.first] = w.second;
  return b;
}

struct Inputs {
  MeasureParamBlock block = tcore_fixture::block();
  std::vector<int16_t> frame = {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700};
  std::vector<int16_t> paramLine = {1, 2, 3};
  std::vector<int16_t> curve;
  std::vector<uint8_t> calibration = tcore_fixture::calibration(1000, 10.0f);
  std::vector<uint8_t> second, third;
  TcoreSceneData scene{};
};

// Stores the inputs in the order of SetThermometryInfoEx, then applies them.
inline void feed(baseMeasure& m, const Inputs& in) {
  m.setParamBlock(in.block);
  m.setCurve(in.curve.data(), static_cast<int32_t>(in.curve.size()));
  m.setY16Frame(in.frame.data(), static_cast<int32_t>(in.frame.size()));
  m.setParamLine(in.paramLine.data(), static_cast<int32_t>(in.paramLine.size()));
  m.setCalibrationData(in.calibration.data(), static_cast<int32_t>(in.calibration.size()));
  m.setTcoreScene(in.scene);
  m.setSecondCalibrationData(in.second.data(), static_cast<int32_t>(in.second.size()));
  m.setThirdCalibrationData(in.third.data(), static_cast<int32_t>(in.third.size()));
  m.applyParameters();
}

// Records the tcore calls made while it lives.
struct CallLog {
  CallLog() { TCORE_CallLogEnable(1); }
  ~CallLog() { TCORE_CallLogEnable(0); }
  void clear() { TCORE_CallLogEnable(1); }

  std::vector<TCORE_CALL_RECORD> records() const {
    std::vector<TCORE_CALL_RECORD> out;
    TCORE_CALL_RECORD r;
    for (int32_t i = 0; TCORE_CallLogEntry(i, &r) == TCORE_OK; ++i) out.push_back(r);
    return out;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& r : records()) out.push_back(r.text);
    return out;
  }
  // Every call that takes a handle was given one.
  bool noZeroHandle() const {
    for (const auto& r : records()) {
      const std::string t = r.text;
      if (t.rfind("Init(", 0) == 0 || t.rfind("FireDRCInit(", 0) == 0) continue;
      if (r.handle == 0) return false;
    }
    return true;
  }
};

// The calls of a list that start with a prefix.
inline std::vector<std::string> starting(const std::vector<std::string>& texts, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& t : texts) {
    if (t.rfind(prefix, 0) == 0) out.push_back(t);
  }
  return out;
}

}  // namespace tcore_fixture
