/*
 * Stores what a measurement needs (parameter block, curve, calibration data, records) and converts
 * between Y16 levels and temperatures. A level becomes a temperature through a curve lookup, then
 * the distance and emissivity corrections, and each step has a counterpart for the way back;
 * derived classes join the steps in y16ToTemp. convertFrame applies that to a frame and remembers
 * results in a table keyed by the parameters. The steps read words of the parameter block, so
 * setParamBlock must come first. The scene blobs are guarded by a mutex of their own.
 */
#include "base_measure.h"

#include <QivraThermometry.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "detail_mapping.h"
#include "numeric.h"
#include "radiance_table.h"
#include "range_mapping.h"
#include "table_gather.h"
#include "y16_enhancer.h"

using thermometry::MeasureTempParam;
using thermometry::ParaConfig;

namespace {

// Not a value any conversion produces: a signalling NaN marks a table entry not yet filled.
constexpr uint32_t kUnfilled = 0x7FBADBADu;

// Stores a copy and tells whether the contents changed, so a setter can skip parametersChanged()
// when the same data comes again. A null src or a count of 0 or less stands for an empty array: it
// clears dst, and counts as a change only if dst held something.
template <typename T>
bool assignArray(std::vector<T>& dst, const T* src, int32_t count) {
  const size_t n = (src != nullptr && count > 0) ? static_cast<size_t>(count) : 0;
  if (dst.size() == n && (n == 0 || std::memcmp(dst.data(), src, n * sizeof(T)) == 0)) return false;
  dst.assign(src, src + n);
  return true;
}

template <typename T>
bool assignRecord(std::unique_ptr<T>& dst, const T& src) {
  if (dst && std::memcmp(dst.get(), &src, sizeof(T)) == 0) return false;
  if (!dst) dst.reset(new T);
  std::memcpy(dst.get(), &src, sizeof(T));
  return true;
}

float pow4(float x) { return std::pow(x, 4.0f); }

}  // namespace

baseMeasure::baseMeasure() : rangeHistogram_(new RangeHistogram()) {}

baseMeasure::~baseMeasure() = default;

void baseMeasure::refreshRegistration() {}

float baseMeasure::correctTemp(float, float, float, int32_t, float) { return 0.0f; }

int32_t baseMeasure::tempMatrix(const int16_t* y16, int32_t width, int32_t height, float distance, float* out) {
  if (!paramBlock_ || y16 == nullptr || out == nullptr || width <= 0 || height <= 0) return -1;
  const MeasureEnvironment env = storedEnvironment();
  convertFrame(y16, static_cast<int64_t>(width) * height, env.emissivity, distance, env.humidity, env.reflectTemp,
               out);
  return 0;
}

MeasureEnvironment baseMeasure::storedEnvironment() const {
  // The words are scaled integers: emissivity 95 becomes 0.95, distance 15 becomes 1.5, reflect
  // temperature 235 becomes 23.5. The floor of -1000 is also the value at which the emissivity
  // functions fall back to the stored reflect temperature.
  return {word(kWordEmissivity) / 100.0f, word(kWordDistance) / 10.0f, word(kWordHumidity),
          std::max(-1000.0f, static_cast<float>(word(kWordReflectTemp) / 10.0))};
}

bool baseMeasure::y16MappingToY8(const int16_t*, uint8_t*, uint16_t, uint16_t, bool) { return false; }

bool baseMeasure::y16MappingToRgb(const int16_t*, int32_t, uint8_t*) { return false; }

bool baseMeasure::heightBarValue(int32_t, float*) { return true; }

DetailMappingState* baseMeasure::detailMappingState() {
  if (!paramBlock_) return nullptr;
  const int32_t w = word(kWordWidth), h = word(kWordHeight);
  // A new frame size replaces the state and destroys the old one, so a pointer from an earlier
  // call must not be kept across a size change.
  if (!detailMappingState_ || detailMappingState_->width != w || detailMappingState_->height != h) {
    detailMappingState_.reset(new DetailMappingState(w, h));
  }
  return detailMappingState_.get();
}

SmoothedDetailMappingState* baseMeasure::smoothedDetailMappingState() {
  if (!paramBlock_) return nullptr;
  const int32_t w = word(kWordWidth), h = word(kWordHeight);
  if (!smoothedDetailMappingState_ || smoothedDetailMappingState_->width != w ||
      smoothedDetailMappingState_->height != h) {
    smoothedDetailMappingState_.reset(new SmoothedDetailMappingState(w, h));
  }
  return smoothedDetailMappingState_.get();
}

Y16Enhancer& baseMeasure::mappingEnhancer() {
  if (!mappingEnhancer_) mappingEnhancer_.reset(new Y16Enhancer);
  return *mappingEnhancer_;
}

// ---- setters ---------------------------------------------------------------------------

void baseMeasure::setParamBlock(const MeasureParamBlock& block) {
  // The comparison is with the last block passed in, not with *paramBlock_. parametersChanged()
  // runs before the new values are stored, so it cannot read them from the block.
  if (!paramBlock_ || std::memcmp(&lastBlockInput_, &block, sizeof block) != 0) parametersChanged();
  lastBlockInput_ = block;
  if (!paramBlock_) paramBlock_.reset(new MeasureParamBlock);
  *paramBlock_ = block;
}

void baseMeasure::setCurve(const int16_t* values, int32_t count) {
  if (assignArray(curve_, values, count)) parametersChanged();
}

void baseMeasure::setY16Frame(const int16_t* values, int32_t count) { assignArray(y16Frame_, values, count); }

void baseMeasure::setParamLine(const int16_t* values, int32_t count) {
  if (assignArray(paramLine_, values, count)) parametersChanged();
}

void baseMeasure::setCalibrationData(const uint8_t* data, int32_t length) {
  if (assignArray(calibration_, data, length)) parametersChanged();
}

void baseMeasure::setSecondCalibrationData(const uint8_t* data, int32_t length) {
  const bool hadNone = secondCalibration_.empty();
  if (assignArray(secondCalibration_, data, length)) parametersChanged();
  if (hadNone) refreshRegistration();
}

void baseMeasure::setThirdCalibrationData(const uint8_t* data, int32_t length) {
  if (assignArray(thirdCalibration_, data, length)) parametersChanged();
}

void baseMeasure::setTcoreScene(const TcoreSceneData& scene) {
  std::lock_guard<std::mutex> lock(sceneMutex_);
  const unsigned char* data[3] = {scene.blob0, scene.blob1, scene.blob2};
  const int32_t length[3] = {scene.blob0Length, scene.blob1Length, scene.blob2Length};
  for (int i = 0; i < 3; ++i) {
    // A null or empty blob leaves the stored one as it is, whereas setSceneBlob0 to setSceneBlob2
    // clear theirs on such input.
    if (data[i] != nullptr && length[i] > 0) assignArray(sceneBlob_[i], data[i], length[i]);
  }
}

void baseMeasure::setAuxRecord(const AuxRecord& record) {
  if (assignRecord(auxRecord_, record)) parametersChanged();
}

void baseMeasure::setParaConfig(const ParaConfig& record) {
  if (assignRecord(paraConfig_, record)) parametersChanged();
}

void baseMeasure::setMeasureTempParam(const MeasureTempParam& record) {
  if (assignRecord(measureTempParam_, record)) parametersChanged();
}

void baseMeasure::setSceneBlob0(const uint8_t* data, int32_t length) {
  std::lock_guard<std::mutex> lock(sceneMutex_);
  assignArray(sceneBlob_[0], data, length);
}

void baseMeasure::setSceneBlob1(const uint8_t* data, int32_t length) {
  std::lock_guard<std::mutex> lock(sceneMutex_);
  assignArray(sceneBlob_[1], data, length);
}

void baseMeasure::setSceneBlob2(const uint8_t* data, int32_t length) {
  std::lock_guard<std::mutex> lock(sceneMutex_);
  assignArray(sceneBlob_[2], data, length);
}

// Hands out malloc copies that the caller must release with free(). A blob that is empty or cannot
// be allocated comes back as null with length 0. Pointers already in scene are overwritten, not
// freed. The lock covers the copying, so a setter cannot change a blob halfway.
void baseMeasure::copyTcoreScene(TcoreSceneData& scene) {
  unsigned char* data[3] = {nullptr, nullptr, nullptr};
  int32_t length[3] = {0, 0, 0};
  {
    std::lock_guard<std::mutex> lock(sceneMutex_);
    for (int i = 0; i < 3; ++i) {
      const std::vector<uint8_t>& blob = sceneBlob_[i];
      if (blob.empty()) continue;
      data[i] = static_cast<unsigned char*>(std::malloc(blob.size()));
      if (data[i] == nullptr) continue;
      std::memcpy(data[i], blob.data(), blob.size());
      length[i] = static_cast<int32_t>(blob.size());
    }
  }
  // The record is packed: its fields are assigned, never reached through pointers.
  scene.blob0 = data[0];
  scene.blob0Length = length[0];
  scene.blob1 = data[1];
  scene.blob1Length = length[1];
  scene.blob2 = data[2];
  scene.blob2Length = length[2];
}

// ---- shared conversions ----------------------------------------------------------------

float baseMeasure::curveStep(int32_t humidity, float emissivity) const {
  // With humidity 70, coefficient 100 and emissivity 0.98 this is 70 * 18 * 100 / 0.98 / 100 /
  // 1000 = 1.2857 curve entries per Y16 level. Humidity weighs little: 50 points more turn the 70
  // into 71.
  const double v = ((static_cast<double>(humidity) - 70) / 50.0 + 70.0) * 18.0 * word(kWordCurveStepCoeff) / static_cast<double>(emissivity) /
                   100.0 / 1000.0;
  return static_cast<float>(v);
}

int64_t baseMeasure::modeOffset(int32_t offsetMode) const {
  switch (offsetMode) {
    case 1: return word(kWordOffset1);
    case 2: return word(kWordOffset2);
    case 3: return int64_t{word(kWordOffset1)} + word(kWordOffset2);
    default: return 0;
  }
}

float baseMeasure::curveY16ToTemp(int16_t y16, int32_t humidity, int32_t offsetMode) const {
  const int32_t count = static_cast<int32_t>(curve_.size());
  if (count == 0) return kNoCurveTemp;
  const float step = humidity == word(kWordHumidity) ? curveStepValue_ : curveStep(humidity, 0.98f);
  // With step 1.2857 and curveOffset_ 500, level 100 gives trunc(128.57) + 500 = 628. If entry 628
  // is 350 and the offset is 20, the result is 330 tenths, or 33.0 degrees. Indexes past either
  // end take the end entry.
  int64_t index = static_cast<int64_t>(trunc32f(y16 * step)) + curveOffset_;
  if (index < 0) index = 0;
  if (index >= count) index = count - 1;
  // The offset words come from the file: the level is computed in 64 bits. A level below
  // absolute zero or beyond what a curve entry holds is no temperature.
  const int64_t v = int64_t{curve_[static_cast<size_t>(index)]} - modeOffset(offsetMode);
  if (v < kLowestCurveLevel || v > kHighestCurveLevel) return kNoCurveTemp;
  return static_cast<float>(v / 10.0);
}

int16_t baseMeasure::curveTempToY16(float temp, int32_t humidity, bool fromLowEnd, int32_t offsetMode) const {
  const int32_t count = static_cast<int32_t>(curve_.size());
  if (count == 0) return -32768;
  // curveY16ToTemp subtracts the offset, so it is added back here: 33.0 degrees with offset 20
  // looks for 350.
  const int32_t t = saturate32(int64_t{trunc32(temp * 10.0)} + modeOffset(offsetMode));
  int32_t index;
  if (fromLowEnd) {
    // Without a match the search ends on the last entry here and on the first one in the other
    // direction. Where a rising curve repeats a value, the two directions land on opposite ends of
    // the run.
    index = count - 1;
    for (int32_t i = 0; i < count; ++i) {
      if (curve_[i] >= t) { index = i; break; }
    }
  } else {
    index = 0;
    for (int32_t i = count - 1; i >= 0; --i) {
      if (curve_[i] <= t) { index = i; break; }
    }
  }
  const float step = humidity == word(kWordHumidity) ? curveStepValue_ : curveStep(humidity, 0.98f);
  // Truncation in both directions can lose a level: index 628 gives 128 / 1.2857 = 99.56, so level
  // 100 comes back as 99.
  const float y = static_cast<float>(index - curveOffset_) / step;
  return clamp16(trunc32f(y));
}

namespace {
struct DistanceCoefficients {
  float a, b, c;
};

DistanceCoefficients distanceCoefficients(const MeasureParamBlock& p, float distance) {
  DistanceCoefficients k;
  // Each coefficient is linear in the distance. B0 = 10000 with the other words 0 gives b = 10,
  // which leaves a temperature unchanged, as distanceCorrect divides the polynomial by 10.
  k.a = static_cast<float>(p.w[kWordDistA1] / 1e9) * distance + static_cast<float>(p.w[kWordDistA0] / 1e8);
  k.b = static_cast<float>(p.w[kWordDistB1] / 1e4) * distance + static_cast<float>(p.w[kWordDistB0] / 1e3);
  k.c = static_cast<float>(p.w[kWordDistC1] / 100.0) * distance + static_cast<float>(p.w[kWordDistC0] / 10.0);
  return k;
}

// Positive root of a x^2 + b x + c = X, in float with the square root as a float power.
float quadraticRoot(const DistanceCoefficients& k, float X) {
  const float root = std::pow(4.0f * k.a * X + k.b * k.b - 4.0f * k.a * k.c, 0.5f);
  return (root - k.b) / k.a * 0.5f;
}
}  // namespace

float baseMeasure::distanceCorrect(float temp, float distance) const {
  if (!(distance > 0.0f)) return temp;
  const DistanceCoefficients k = distanceCoefficients(*paramBlock_, distance);
  // With a and b both 0 the polynomial would give the same result for every temperature, so this
  // counts as no correction.
  if (k.a == 0.0f && k.b == 0.0f) return temp;
  const float x = temp + 273.5f;
  const float poly = k.a * x * x + k.b * x + k.c;
  return static_cast<float>(poly / 10.0 - 273.5);
}

float baseMeasure::distanceUncorrect(float temp, float distance) const {
  if (!(distance > 0.0f)) return temp;
  const DistanceCoefficients k = distanceCoefficients(*paramBlock_, distance);
  const float X = (temp + 273.5f) * 10.0f;
  // quadraticRoot divides by a, so the linear case is solved on its own.
  if (k.a == 0.0f) {
    if (k.b == 0.0f) return temp;
    return static_cast<float>((X - k.c) / k.b - 273.5);
  }
  return static_cast<float>(quadraticRoot(k, X) - 273.5);
}

int32_t baseMeasure::distanceUncorrectIndex(int16_t index, float distance) const {
  const DistanceCoefficients k = distanceCoefficients(*paramBlock_, distance);
  const float Y = static_cast<float>(index * 10);
  if (k.a == 0.0f && k.b == 0.0f) return index;
  if (k.a == 0.0f) return trunc32f((Y - k.c) / k.b);
  return trunc32f(quadraticRoot(k, Y));
}

uint16_t baseMeasure::reflectionIndex(int32_t key) {
  // The pixels of a frame share one reflect temperature, so remembering a single key spares a
  // levelOfTemp call for each of them.
  if (key != cachedReflectionKey_) {
    cachedReflectionKey_ = key;
    cachedRadianceIndex_ = levelOfTemp(key);
  }
  return cachedRadianceIndex_;
}

float baseMeasure::emissivityCorrect(float temp, float emissivity, float reflectTemp) {
  if (word(kWordEmissivityMode) == 1) {
    if (reflectTemp <= -1000.0f) reflectTemp = word(kWordReflectTemp) / 10.0f;
    const uint16_t index = reflectionIndex(trunc32f(reflectTemp * 10.0f));
    return unblendTemp(trunc32f(temp * 10.0f), index, trunc32f(emissivity * 100.0f)) / 10.0f;
  }
  // 0.98 is the emissivity the curve step is computed for, so from there on nothing is left to
  // correct; 0.98f widened to double is just above 0.98 and returns here too. The lower limit
  // keeps tiny values from being used as a divisor.
  if (emissivity >= 0.98 || emissivity < 0.01) return temp;
  if (reflectTemp <= -1000.0f) reflectTemp = word(kWordReflectTemp) / 10.0f;
  if (std::fabs(word(kWordReferenceTemp) - reflectTemp * 10.0f) <= 20.0f) reflectTemp = word(kWordReferenceTemp) / 10.0f;
  // Fourth powers of the absolute temperature stand for radiation: the reflected share is taken
  // off and the rest divided by the emissivity. With 127 degrees, emissivity 0.5 and 27 degrees
  // reflected, (400^4 - 0.5 * 300^4) / 0.5 has the fourth root 455.6, so the result is 182.6.
  const float d = pow4(temp + 273.0f) - pow4(reflectTemp + 273.0f) * (1.0f - emissivity);
  if (d > 0.0f) return std::pow(d / emissivity, 0.25f) - 273.0f;
  return temp;
}

float baseMeasure::emissivityUncorrect(float temp, float emissivity, float reflectTemp) {
  if (word(kWordEmissivityMode) == 1) {
    if (reflectTemp <= -1000.0f) reflectTemp = word(kWordReflectTemp) / 10.0f;
    const uint16_t index = reflectionIndex(trunc32f(reflectTemp * 10.0f));
    return blendTemp(trunc32f(temp * 10.0f), index, trunc32f(emissivity * 100.0f)) / 10.0f;
  }
  if (emissivity >= 0.98 || emissivity < 0.01) return temp;
  if (reflectTemp <= -1000.0f) reflectTemp = word(kWordReflectTemp) / 10.0f;
  if (std::fabs(word(kWordReferenceTemp) - reflectTemp * 10.0f) <= 20.0f) reflectTemp = word(kWordReferenceTemp) / 10.0f;
  const float a = pow4(temp + 273.0f);
  const float b = pow4(reflectTemp + 273.0f) * (1.0f - emissivity);
  // The reverse of emissivityCorrect: 182.6 degrees gives 0.5 * 455.6^4 + 0.5 * 300^4, whose
  // fourth root is about 400, so 127 degrees.
  if (a - b > 0.0f) return std::pow(a * emissivity + b, 0.25f) - 273.0f;
  return temp;
}

// ---- whole frames ----------------------------------------------------------------------

const float* baseMeasure::conversionTable(float emissivity, float distance, int32_t humidity, float reflectTemp) {
  // The same arguments pass through three stages: the first call empties the table and returns
  // null, and convertFrame then fills entries as it meets them; the second call fills the rest and
  // returns the table; later ones return it at once. Arguments that alternate from call to call
  // stay in the first stage.
  TableKey key;
  key.generation = parameterGeneration_;
  key.emissivity = floatBits(emissivity);
  key.distance = floatBits(distance);
  key.reflectTemp = floatBits(reflectTemp);
  key.humidity = humidity;
  if (!table_.empty() && key == tableKey_) return table_.data();
  if (table_.empty() || !(key == pendingKey_)) {
    // First frame of these arguments: filled with the values it holds only.
    float unfilled;
    std::memcpy(&unfilled, &kUnfilled, sizeof unfilled);
    table_.assign(65536, unfilled);
    // Index 0 is level -32768, which has the fixed value -1000 here as in the direct path of
    // convertFrame.
    table_[0] = -1000.0f;
    pendingKey_ = key;
    // The complete table is gone, so its key must not match any more.
    tableKey_ = TableKey();
    return nullptr;
  }
  // The same arguments again: the rest of the table, once.
  for (int32_t k = 1; k < 65536; ++k) {
    if (floatBits(table_[k]) == kUnfilled) {
      table_[k] = y16ToTemp(static_cast<int16_t>(k - 32768), emissivity, distance, humidity, reflectTemp);
    }
  }
  tableKey_ = key;
  return table_.data();
}

void baseMeasure::convertFrame(const int16_t* y16, int64_t pixels, float emissivity, float distance,
                               int32_t humidity, float reflectTemp, float* out) {
  // When results may not be reused, y16ToTemp runs for each pixel in frame order, -32768 excepted,
  // and the table is left alone.
  if (!keepsNoPixelState()) {
    for (int64_t i = 0; i < pixels; ++i) {
      const int16_t v = y16[i];
      out[i] = v == -32768 ? -1000.0f : y16ToTemp(v, emissivity, distance, humidity, reflectTemp);
    }
    return;
  }
  const float* table = conversionTable(emissivity, distance, humidity, reflectTemp);
  if (table != nullptr) {
    thermometry::gatherFromTable(table, y16, pixels, out);
    return;
  }
  // Arguments that may not come again (parameters that change with every frame) cost no
  // more than the values the frame holds.
  float* partial = table_.data();
  for (int64_t i = 0; i < pixels; ++i) {
    const int16_t v = y16[i];
    // Flipping the top bit turns the signed level into its index: -32768 becomes 0, 0 becomes
    // 32768 and 32767 becomes 65535.
    const uint16_t k = static_cast<uint16_t>(static_cast<uint16_t>(v) ^ 0x8000u);
    float f = partial[k];
    // The marker is a NaN, which compares unequal even to itself, so the bits are tested.
    if (floatBits(f) == kUnfilled) {
      f = y16ToTemp(v, emissivity, distance, humidity, reflectTemp);
      partial[k] = f;
    }
    out[i] = f;
  }
}
