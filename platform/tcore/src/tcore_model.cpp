/*
 * Converts between Y16 counts and degrees Celsius with a straight-line model, and packs the scene
 * state into three blobs and back. The model comes from a calibration header, from the ends of a
 * curve or from a scene, and each of these sources is refused unless it gives a positive number of
 * counts per degree. The two conversions undo each other apart from rounding and clamping, so a
 * change to one needs the same change in the other. The same holds for the byte offsets in the
 * scene writer and reader.
 */
#include "tcore_model.h"

#include <cmath>
#include <cstring>

namespace tcore {

namespace {

double pow4(double x) {
  const double s = x * x;
  return s * s;
}

// Kelvin temperature, never below absolute zero.
double kelvin(double celsius) { return celsius + kKelvin > 0.0 ? celsius + kKelvin : 0.0; }

// An emissivity outside 0 to 1, zero or NaN counts as 1, which skips the reflection correction and
// keeps the later division away from zero.
double effectiveEmissivity(double e) { return (e > 0.0 && e <= 1.0) ? e : 1.0; }

template <typename T>
void put(std::vector<uint8_t>& b, size_t offset, T v) {
  std::memcpy(b.data() + offset, &v, sizeof v);
}

// Copies the bytes because blob data need not be aligned for T. The caller must have checked the
// length.
template <typename T>
T get(const uint8_t* b, size_t offset) {
  T v;
  std::memcpy(&v, b + offset, sizeof v);
  return v;
}

// The length is compared first, so the magic and the number at offset 4 are read only from a blob
// of full size.
bool blobIs(const TCORE_SCENE_BLOB& blob, const char* magic, size_t size) {
  return blob.data != nullptr && blob.length == static_cast<int32_t>(size) &&
         std::memcmp(blob.data, magic, 4) == 0 && get<int32_t>(blob.data, 4) == 1;
}

bool present(const TCORE_SCENE_BLOB& blob) { return blob.data != nullptr && blob.length > 0; }

}  // namespace

bool modelFromHeader(const uint8_t* data, size_t length, Model& model) {
  if (data == nullptr || length < sizeof(TCORE_CALIBRATION_HEADER)) return false;
  TCORE_CALIBRATION_HEADER h;
  std::memcpy(&h, data, sizeof h);
  if (std::memcmp(h.magic, "TCAL", 4) != 0) return false;
  // The divisor in temperatureOf must be positive. The model is written only after this last
  // check, so a refused header leaves it unchanged.
  if (!std::isfinite(h.countsPerDegree) || !(h.countsPerDegree > 0.0f)) return false;
  model.valid = true;
  model.y16AtZero = h.y16AtZero;
  model.countsPerDegree = h.countsPerDegree;
  return true;
}

// Draws a line through the first and last samples and ignores those between. With 1001 samples
// from -100 to 900 the span is 1000, giving 10 counts per degree and zero degrees at Y16 100.
bool modelFromCurve(const uint8_t* data, size_t length, Model& model) {
  const size_t n = length / 2;
  if (data == nullptr || n < 2) return false;
  const int16_t first = get<int16_t>(data, 0);
  const int16_t last = get<int16_t>(data, 2 * (n - 1));
  // A flat or falling curve is refused, so the span divided by below is positive.
  if (!(first < last)) return false;
  const double span = static_cast<double>(last) - first;
  model.valid = true;
  model.countsPerDegree = 10.0 * static_cast<double>(n - 1) / span;
  model.y16AtZero = -static_cast<double>(first) * static_cast<double>(n - 1) / span;
  return true;
}

// The apparent fourth power is e times the object's plus (1 - e) times the surroundings', solved
// here for the object. The model must be valid. The user offset is added last, in degrees.
float temperatureOf(const Model& model, const Conditions& c, int16_t y16) {
  const double e = effectiveEmissivity(c.emissivity);
  const double apparent = (y16 - model.y16AtZero) / model.countsPerDegree;
  double object;
  if (e == 1.0) {
    object = apparent;
  } else {
    const double d = pow4(kelvin(apparent)) - (1.0 - e) * pow4(kelvin(c.reflectTemp));
    // When the reflected share alone exceeds the total there is no real root, so absolute zero is
    // used.
    object = d > 0.0 ? std::pow(d / e, 0.25) - kKelvin : -kKelvin;
  }
  return static_cast<float>(object + c.userOffset);
}

int16_t y16Of(const Model& model, const Conditions& c, float temp) {
  const double e = effectiveEmissivity(c.emissivity);
  double object = static_cast<double>(temp) - c.userOffset;
  // Below absolute zero the fourth power would rise again and give a warm reading.
  if (object < -kKelvin) object = -kKelvin;
  double apparent;
  if (e == 1.0) {
    apparent = object;
  } else {
    apparent = std::pow(e * pow4(object + kKelvin) + (1.0 - e) * pow4(kelvin(c.reflectTemp)), 0.25) - kKelvin;
  }
  const double y = std::round(model.y16AtZero + apparent * model.countsPerDegree);
  if (!(y > -32768.0)) return -32768;  // NaN included
  if (y > 32767.0) return 32767;
  return static_cast<int16_t>(y);
}

void writeScene(const SceneState& s, std::vector<uint8_t> blobs[3]) {
  std::vector<uint8_t>& b0 = blobs[0];
  b0.assign(kSceneBlob0Size, 0);
  std::memcpy(b0.data(), "TSC0", 4);
  put<int32_t>(b0, 4, 1);
  put<int32_t>(b0, 8, s.rangeType);
  std::memcpy(b0.data() + 16, s.measure, sizeof s.measure);

  std::vector<uint8_t>& b1 = blobs[1];
  b1.assign(kSceneBlob1Size, 0);
  std::memcpy(b1.data(), "TSC1", 4);
  put<int32_t>(b1, 4, 1);
  put<int32_t>(b1, 8, s.model.valid ? 1 : 0);
  // Without a model both numbers are written as 0, because readScene refuses anything else beside
  // a 0 flag.
  put<double>(b1, 16, s.model.valid ? s.model.y16AtZero : 0.0);
  put<double>(b1, 24, s.model.valid ? s.model.countsPerDegree : 0.0);

  std::vector<uint8_t>& b2 = blobs[2];
  b2.assign(kSceneBlob2Size, 0);
  std::memcpy(b2.data(), "TSC2", 4);
  put<int32_t>(b2, 4, 1);
  std::memcpy(b2.data() + 8, s.userOffset, sizeof s.userOffset);
  std::memcpy(b2.data() + 20, s.userReference, sizeof s.userReference);
}

bool readScene(const TCORE_SCENE& scene, SceneState& out) {
  const TCORE_SCENE_BLOB& b0 = scene.blob[0];
  const TCORE_SCENE_BLOB& b1 = scene.blob[1];
  const TCORE_SCENE_BLOB& b2 = scene.blob[2];
  if (!blobIs(b0, "TSC0", kSceneBlob0Size) || !blobIs(b1, "TSC1", kSceneBlob1Size)) return false;
  SceneState s;
  s.rangeType = get<int32_t>(b0.data, 8);
  // The range type is later used as an array index, so it is checked here.
  if (s.rangeType < 0 || s.rangeType > 2 || get<int32_t>(b0.data, 12) != 0) return false;
  std::memcpy(s.measure, b0.data + 16, sizeof s.measure);

  const int32_t valid = get<int32_t>(b1.data, 8);
  if ((valid != 0 && valid != 1) || get<int32_t>(b1.data, 12) != 0) return false;
  const double y0 = get<double>(b1.data, 16), g = get<double>(b1.data, 24);
  if (valid == 1) {
    if (!std::isfinite(y0) || !std::isfinite(g) || !(g > 0.0)) return false;
    s.model = Model{true, y0, g};
  } else if (y0 != 0.0 || g != 0.0) {
    return false;
  }

  // A missing blob 2 leaves the user values at 0, but one that is present and malformed fails the
  // whole scene.
  if (present(b2)) {
    if (!blobIs(b2, "TSC2", kSceneBlob2Size)) return false;
    std::memcpy(s.userOffset, b2.data + 8, sizeof s.userOffset);
    std::memcpy(s.userReference, b2.data + 20, sizeof s.userReference);
    for (int i = 0; i < 3; ++i) {
      if (!std::isfinite(s.userOffset[i]) || !std::isfinite(s.userReference[i])) return false;
    }
  }
  out = s;
  return true;
}

}  // namespace tcore
