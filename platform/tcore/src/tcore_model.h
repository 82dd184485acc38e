// The core's temperature model and the serialised form of its scene.
#pragma once

#include <tcore.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tcore {

constexpr int kControls = 64;
constexpr double kKelvin = 273.15;

struct Model {
  bool valid = false;
  double y16AtZero = 0.0;
  double countsPerDegree = 1.0;
};

// What a temperature conversion needs besides the model.
struct Conditions {
  double emissivity = 1.0;
  double reflectTemp = 25.0;
  double userOffset = 0.0;
};

// Model from a calibration header at the start of data, if there is one.
bool modelFromHeader(const uint8_t* data, size_t length, Model& model);
// Model from a curve of int16 tenths (curve index = Y16).
bool modelFromCurve(const uint8_t* data, size_t length, Model& model);

float temperatureOf(const Model& model, const Conditions& c, int16_t y16);
int16_t y16Of(const Model& model, const Conditions& c, float temp);

// Scene state carried by the three blobs.
struct SceneState {
  uint32_t measure[kControls] = {};
  int32_t rangeType = 0;
  Model model;
  float userOffset[3] = {};
  float userReference[3] = {};
};

constexpr size_t kSceneBlob0Size = 272;
constexpr size_t kSceneBlob1Size = 32;
constexpr size_t kSceneBlob2Size = 32;

void writeScene(const SceneState& s, std::vector<uint8_t> blobs[3]);
// False, leaving out untouched, when a blob is missing or malformed. Blob 2 is optional.
bool readScene(const TCORE_SCENE& scene, SceneState& out);

}  // namespace tcore
