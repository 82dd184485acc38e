// The exported functions. Every handle is checked against the objects this library opened,
// and no exception leaves the library.
#include <QivraThermometry.h>

#include <algorithm>
#include <cstdint>
#include <mutex>

#include "base_measure.h"
#include "export_guard.h"
#include "measure_factory.h"
#include "param_records.h"

namespace {

// Stands for "no temperature" in results, and is also the floor for a caller's reflected
// temperature.
constexpr float kInvalidTemp = -1000.0f;

using Environment = MeasureEnvironment;

// Caller's values, negative ones replaced by the stored ones.
Environment advancedEnvironment(const baseMeasure& m, float e, float d, int32_t h, float r) {
  // The block stores emissivity x100 and distance x10, so words 95 and 15 become 0.95 and 1.5.
  // Zero is not negative and is kept as given. The reflected temperature has no stored fallback:
  // it is only raised to at least -1000, and a NaN there becomes -1000 as well.
  return {e < 0.0f ? m.word(kWordEmissivity) / 100.0f : e, d < 0.0f ? m.word(kWordDistance) / 10.0f : d,
          h < 0 ? m.word(kWordHumidity) : h, std::max(kInvalidTemp, r)};
}

bool frameCoversBlock(const baseMeasure& m) {
  // 64-bit operands keep the product exact: 50000 x 50000 is already beyond 32 bits.
  const int64_t w = m.word(kWordWidth), h = m.word(kWordHeight);
  return m.y16Frame() != nullptr && w > 0 && h > 0 && m.y16FrameCount() >= w * h;
}

// The object must hold a parameter block.
float pointQuery(baseMeasure& m, int x, int y, const Environment& env) {
  if (m.y16Frame() == nullptr) return kInvalidTemp;
  const int32_t w = m.word(kWordWidth), h = m.word(kWordHeight);
  // A point outside the frame, or a frame shorter than the block's size, keeps this value and
  // still goes through y16ToTemp. Only a stored pixel of -32768 returns kInvalidTemp directly.
  int16_t y16 = -32768;
  if (x >= 0 && x < w && y >= 0 && y < h && frameCoversBlock(m)) {
    // Rows are stored one after another: with a width of 640, point (5, 2) is element 1285.
    y16 = m.y16Frame()[static_cast<int64_t>(w) * y + x];
    if (y16 == -32768) return kInvalidTemp;
  }
  return m.y16ToTemp(y16, env.emissivity, env.distance, env.humidity, env.reflectTemp);
}

// Whole frame as the point query would give it; the object must hold a parameter block.
int matrixQuery(baseMeasure& m, float* out, const Environment& env) {
  if (out == nullptr) return -1;
  // Negative sizes become 0, so the fill below writes nothing for them. out must have room for
  // width times height floats.
  const int64_t w = std::max(0, m.word(kWordWidth)), h = std::max(0, m.word(kWordHeight));
  const int64_t pixels = w * h;
  if (frameCoversBlock(m)) {
    m.convertFrame(m.y16Frame(), pixels, env.emissivity, env.distance, env.humidity, env.reflectTemp, out);
  } else {
    // With no full frame, every element gets what pointQuery returns in that state: -1000 without
    // a frame, the conversion of -32768 with a short one. The result is still 1.
    const float v = m.y16Frame() == nullptr
                        ? kInvalidTemp
                        : m.y16ToTemp(-32768, env.emissivity, env.distance, env.humidity, env.reflectTemp);
    std::fill(out, out + pixels, v);
  }
  return 1;
}

}  // namespace

ThermometryHandle OpenThermometry(const char* modelName, ImageFormat format) {
  return guarded<ThermometryHandle>(0, [&]() -> ThermometryHandle {
    if (modelName == nullptr) return 0;
    baseMeasure* m = createMeasure(modelName, format);
    // The name is set before the object enters the registry, so no lookup can find it unnamed; the
    // mappings choose their method by this name.
    m->setModelName(modelName);
    std::lock_guard<std::mutex> lock(registryMutex());
    registry().insert(m);
    return static_cast<ThermometryHandle>(reinterpret_cast<uintptr_t>(m));
  });
}

void CloseThermometry(ThermometryHandle handle) {
  guarded<int>(0, [&] {
    auto* m = reinterpret_cast<baseMeasure*>(static_cast<uintptr_t>(handle));
    {
      std::lock_guard<std::mutex> lock(registryMutex());
      // Until erase succeeds the pointer is only a key and is not dereferenced. When two threads
      // close the same handle, one erase returns 1 and that thread alone deletes; the other, like
      // a handle never opened, ends here.
      if (registry().erase(m) == 0) return 0;
    }
    delete m;
    return 0;
  });
}

void SetThermometryInfo(ThermometryHandle handle, InfraredImageParam* param) {
  // The export returns nothing, so the guard's result is dropped and a refused parameter goes
  // unreported.
  guarded<bool>(false, [&] {
    baseMeasure* m = lookup(handle);
    return m != nullptr && param != nullptr && applyImageParam(*m, reinterpret_cast<const uint8_t*>(param));
  });
}

void SetThermometryInfoEx(ThermometryHandle handle, InfraredVideoParam* param) {
  guarded<bool>(false, [&] {
    baseMeasure* m = lookup(handle);
    return m != nullptr && param != nullptr && applyVideoParam(*m, reinterpret_cast<const uint8_t*>(param));
  });
}

float GetTemperatureByPoint(ThermometryHandle handle, int x, int y) {
  return guarded(kInvalidTemp, [&] {
    baseMeasure* m = lookup(handle);
    // The block supplies both the stored environment and the frame size that pointQuery needs.
    if (m == nullptr || m->paramBlock() == nullptr) return kInvalidTemp;
    return pointQuery(*m, x, y, m->storedEnvironment());
  });
}

float GetAdvancedTemperatureByPoint(ThermometryHandle handle, int x, int y, float emissivity, float distance,
                                    int humidity, float reflectTemp) {
  return guarded(kInvalidTemp, [&] {
    baseMeasure* m = lookup(handle);
    if (m == nullptr || m->paramBlock() == nullptr) return kInvalidTemp;
    // Negative emissivity, distance or humidity falls back to the block here, before the
    // conversion.
    return pointQuery(*m, x, y, advancedEnvironment(*m, emissivity, distance, humidity, reflectTemp));
  });
}

float GetTemperatureWithY16Value(ThermometryHandle handle, short y16) {
  return guarded(kInvalidTemp, [&] {
    baseMeasure* m = lookup(handle);
    if (m == nullptr || m->paramBlock() == nullptr) return kInvalidTemp;
    // Passes -1 for each condition instead of reading the block here, so the object's y16ToTemp
    // decides what negative arguments mean.
    return m->y16ToTemp(y16, -1.0f, -1.0f, -1, -1.0f);
  });
}

float GetAdvancedTemperatureWithY16Value(ThermometryHandle handle, short y16, float emissivity, float distance,
                                         int humidity, float reflectTemp) {
  return guarded(kInvalidTemp, [&] {
    baseMeasure* m = lookup(handle);
    if (m == nullptr || m->paramBlock() == nullptr) return kInvalidTemp;
    // The caller's values go on unchanged, without the replacement done by advancedEnvironment.
    return m->y16ToTemp(y16, emissivity, distance, humidity, reflectTemp);
  });
}

float GetTemperatureWithTempValue(ThermometryHandle handle, float temp, float emissivity, float distance,
                                  int humidity, float reflectTemp) {
  return guarded(kInvalidTemp, [&] {
    baseMeasure* m = lookup(handle);
    // No block is required at this point; GridMeasure::correctTemp, for one, checks for it and
    // returns the temperature unchanged.
    if (m == nullptr) return kInvalidTemp;
    return m->correctTemp(temp, emissivity, distance, humidity, reflectTemp);
  });
}

int GetTemperatureMatrix(ThermometryHandle handle, float* out) {
  return guarded(-1, [&] {
    baseMeasure* m = lookup(handle);
    if (m == nullptr) return -1;
    // A missing block gives 0, apart from the -1 of an unknown handle, null output or exception.
    // It is tested first, so a null out without a block also gives 0.
    if (m->paramBlock() == nullptr) return 0;
    return matrixQuery(*m, out, m->storedEnvironment());
  });
}

int GetAdvancedTemperatureMatrix(ThermometryHandle handle, float* out, float emissivity, float distance,
                                 int humidity, float reflectTemp) {
  return guarded(-1, [&] {
    baseMeasure* m = lookup(handle);
    if (m == nullptr) return -1;
    if (m->paramBlock() == nullptr) return 0;
    return matrixQuery(*m, out, advancedEnvironment(*m, emissivity, distance, humidity, reflectTemp));
  });
}

int GetTemperatureMatrixFast(ThermometryHandle handle, float* out) {
  return guarded(-1, [&] {
    baseMeasure* m = lookup(handle);
    if (m == nullptr) return -1;
    if (m->paramBlock() == nullptr) return 0;
    if (out == nullptr) return -1;
    // tempMatrix reads a whole frame, so a missing or short one takes the slower path, which fills
    // in the substitute values.
    if (!frameCoversBlock(*m)) return matrixQuery(*m, out, m->storedEnvironment());
    // Only the stored distance is passed, in metres; emissivity, humidity and reflected
    // temperature are not arguments here.
    const int32_t rc = m->tempMatrix(m->y16Frame(), m->word(kWordWidth), m->word(kWordHeight),
                                     m->word(kWordDistance) / 10.0f, out);
    return rc == 0 ? 1 : 0;
  });
}

int GetTcoreScene(ThermometryHandle handle, TcoreSceneData& scene) {
  return guarded(-1, [&] {
    baseMeasure* m = lookup(handle);
    if (m == nullptr) return -1;
    TcoreSceneData copy;
    m->copyTcoreScene(copy);
    // Pointer and length are replaced together, and only for a blob that is present. The caller's
    // other entries keep their values, and the result is 1 even when nothing was replaced.
    if (copy.blob0 != nullptr) { scene.blob0 = copy.blob0; scene.blob0Length = copy.blob0Length; }
    if (copy.blob1 != nullptr) { scene.blob1 = copy.blob1; scene.blob1Length = copy.blob1Length; }
    if (copy.blob2 != nullptr) { scene.blob2 = copy.blob2; scene.blob2Length = copy.blob2Length; }
    return 1;
  });
}
