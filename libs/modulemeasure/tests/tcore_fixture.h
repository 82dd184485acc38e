// Data for the tcore functions, made by the core itself: a calibration blob with a linear
// model, the three scene blobs a registered instance hands out, a parameter line and a
// frame; and the core's call log as texts.
#pragma once

#include <QModuleMeasure.h>
#include <tcore.h>

#include <cstring>
#include <string>
#include <vector>

namespace mm_test {

constexpr int32_t kY16AtZero = 8000;
constexpr float kCountsPerDegree = 50.0f;

struct TcoreData {
  int32_t width = 8;
  int32_t height = 6;
  std::vector<int16_t> frame;
  std::vector<uint8_t> calibration, scene1, scene2, scene3, paramLine;

  TCORE_PARAM param() const {
    TCORE_PARAM p{};
    p.width = width;
    p.height = height;
    p.y16 = frame.data();
    p.y16Count = static_cast<int32_t>(frame.size());
    p.calibration = calibration.data();
    p.calibrationLength = static_cast<int32_t>(calibration.size());
    p.scene2 = scene2.data();
    p.scene2Length = static_cast<int32_t>(scene2.size());
    p.scene1 = scene1.data();
    p.scene1Length = static_cast<int32_t>(scene1.size());
    p.scene3 = scene3.empty() ? nullptr : scene3.data();
    p.scene3Length = static_cast<int32_t>(scene3.size());
    p.paramLine = paramLine.empty() ? nullptr : paramLine.data();
    p.paramLineLength = static_cast<int32_t>(paramLine.size());
    return p;
  }

  void setLineWord(size_t byteOffset, int16_t value) {
    if (paramLine.size() < byteOffset + 2) paramLine.resize(byteOffset + 2, 0);
    std::memcpy(paramLine.data() + byteOffset, &value, sizeof value);
  }
};

inline int32_t serveCalibration(TCORE_HANDLE, void* dest, int32_t capacity, int32_t* length, void* context) {
  const auto* data = static_cast<const std::vector<uint8_t>*>(context);
  *length = static_cast<int32_t>(data->size());
  if (dest != nullptr && capacity >= *length) std::memcpy(dest, data->data(), data->size());
  return 0;
}

// A frame of y16AtZero + g x (20 + the pixel index / 4) (20.0 degrees upward), the scene
// blobs of a core registered with that calibration, and a parameter line of 840 bytes.
inline TcoreData makeTcoreData(int32_t width = 8, int32_t height = 6, float countsPerDegree = kCountsPerDegree) {
  TcoreData d;
  d.width = width;
  d.height = height;
  TCORE_CALIBRATION_HEADER h{};
  std::memcpy(h.magic, "TCAL", 4);
  h.y16AtZero = kY16AtZero;
  h.countsPerDegree = countsPerDegree;
  d.calibration.assign(sizeof h + 48, 0x5A);
  std::memcpy(d.calibration.data(), &h, sizeof h);

  d.frame.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < d.frame.size(); ++i) {
    d.frame[i] = static_cast<int16_t>(kY16AtZero + static_cast<int32_t>(countsPerDegree * (20.0f + i / 4.0f)));
  }

  const TCORE_HANDLE core = TCORE_Init(2, 3, width, height, 0);
  TCORE_REGISTRY registry{};
  registry.reader[TCORE_SLOT_CALIBRATION] = reinterpret_cast<TCORE_PROC>(&serveCalibration);
  registry.context = &d.calibration;
  TCORE_Register(core, &registry);
  TCORE_SCENE scene{};
  TCORE_GetScene(core, &scene);
  d.scene1.assign(scene.blob[0].data, scene.blob[0].data + scene.blob[0].length);
  d.scene2.assign(scene.blob[1].data, scene.blob[1].data + scene.blob[1].length);
  d.scene3.assign(scene.blob[2].data, scene.blob[2].data + scene.blob[2].length);
  TCORE_Uninit(core);

  d.paramLine.assign(840, 0);
  return d;
}

inline std::vector<std::string> logTexts() {
  std::vector<std::string> out;
  TCORE_CALL_RECORD r;
  for (int32_t i = 0; TCORE_CallLogEntry(i, &r) == TCORE_OK; ++i) out.push_back(r.text);
  return out;
}

inline std::vector<TCORE_CALL_RECORD> logRecords() {
  std::vector<TCORE_CALL_RECORD> out;
  TCORE_CALL_RECORD r;
  for (int32_t i = 0; TCORE_CallLogEntry(i, &r) == TCORE_OK; ++i) out.push_back(r);
  return out;
}

// Records the core's calls while it lives.
class CallLog {
 public:
  CallLog() { TCORE_CallLogEnable(1); }
  ~CallLog() { TCORE_CallLogEnable(0); }
  std::vector<std::string> texts() const { return logTexts(); }
};

}  // namespace mm_test
