/*
 * Drives the TCORE library for one camera frame: it converts Y16 values to temperatures and back,
 * and makes grey or colour images. load copies the frame and its data blocks, init opens the core
 * and registers the calibration reader, and the measuring and mapping methods then work on that
 * handle. Those that use the scene send it again first, because measuring and imaging set a
 * different base value. mapRgb needs just the separate DRC client. The stored frame is shared
 * state that a measurement may shift.
 */
#include "tcore_session.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "model_groups.h"
#include "numeric.h"

namespace modulemeasure {

namespace {

constexpr int32_t kReaderNoContext = -11;

void copyBlob(std::vector<uint8_t>& into, TcoreSession::Blob blob) {
  if (blob.data == nullptr || blob.length <= 0) {
    into.clear();
    return;
  }
  const auto* bytes = static_cast<const uint8_t*>(blob.data);
  into.assign(bytes, bytes + blob.length);
}

// The result points into data without owning it, so the vector must stay unchanged while the core
// uses the blob.
TCORE_SCENE_BLOB sceneBlob(std::vector<uint8_t>& data) {
  TCORE_SCENE_BLOB b{};
  b.data = data.empty() ? nullptr : data.data();
  b.length = static_cast<int32_t>(data.size());
  return b;
}

// Temperatures whose Y16 values make the height-bar scales.
constexpr int kScaleTemps[12] = {-20, 0, 100, 125, 150, 250, 300, 400, 450, 500, 650, 2000};

// Segment k runs from bounds[k] to bounds[k + 1], and its end lies at breakpoint k of the set. The
// row with 4 segments uses five bounds; its last 0 is filler.
struct BarScale {
  int bounds[6];  // segment ends as temperatures
  int segments;
  int set;        // breakpoint set
};

const BarScale* barScaleOf(int32_t mode) {
  static const BarScale kHot = {{0, 150, 300, 450, 650, 2000}, 5, 0};
  static const BarScale kMid = {{0, 250, 400, 500, 650, 2000}, 5, 1};
  static const BarScale kLow = {{0, 100, 125, 150, 650, 0}, 4, 2};
  switch (mode) {
    case 4: case 5: return &kHot;
    case 6: return &kMid;
    case 7: case 8: return &kLow;
    default: return nullptr;
  }
}

}  // namespace

// A row holds the bar positions, from 0 to 1, at which the segments of one scale end. ready_ stays
// 0 until registerReader has run.
TcoreSession::TcoreSession() {
  static const float kBreakpoints[3][5] = {
      {0.25f, 0.45f, 0.65f, 0.95f, 1.0f}, {0.375f, 0.575f, 0.7f, 0.95f, 1.0f}, {0.625f, 0.78f, 0.95f, 1.0f, 1.0f}};
  std::memcpy(breakpoints_, kBreakpoints, sizeof breakpoints_);
  ready_.store(0);
}

TcoreSession::~TcoreSession() {
  // The core was given this session as its reader context, so the handle is closed while the
  // members still exist.
  if (handle_ != 0) TCORE_Uninit(handle_);
  handle_ = 0;
  ready_.store(0);
  // The core has no release for a DRC client.
  drcClient_ = 0;
}

// The frame, calibration, scene1 and scene2 are replaced, or cleared when null or empty. scene3
// and paramLine keep their earlier content when their data pointer is null.
void TcoreSession::load(int32_t width, int32_t height, const int16_t* y16, int32_t y16Count, Blob calibration,
                        Blob scene2, Blob scene1, Blob scene3, Blob paramLine) {
  width_ = width;
  height_ = height;
  if (y16 != nullptr && y16Count > 0) {
    y16_.assign(y16, y16 + y16Count);
  } else {
    y16_.clear();
  }
  copyBlob(calibration_, calibration);
  copyBlob(scene1_, scene1);
  copyBlob(scene2_, scene2);
  if (scene3.data != nullptr) copyBlob(scene3_, scene3);
  if (paramLine.data != nullptr) copyBlob(paramLine_, paramLine);

  // The core reads width x height values (2 bytes each, counted in 32 bits).
  framePixels_ = 0;
  // framePixels_ stays 0 if the buffer is shorter than width x height or its byte count would not
  // fit in 32 bits; init, mapY8 and mapRgb then refuse to run. A 384 x 288 frame needs at least
  // 110592 values.
  if (width > 0 && height > 0) {
    const int64_t pixels = static_cast<int64_t>(width) * height;
    if (pixels <= static_cast<int64_t>(y16_.size()) &&
        static_cast<int64_t>(y16_.size()) <= std::numeric_limits<int32_t>::max() / 2) {
      framePixels_ = static_cast<int32_t>(pixels);
    }
  }
}

// Called by the core with the session as context. The size goes to length even when dest is null
// or too small, and the return value is 0 in that case too. Without calibration data, length is
// left untouched.
int32_t TcoreSession::readCalibration(TCORE_HANDLE, void* dest, int32_t capacity, int32_t* length, void* context) {
  if (context == nullptr) return kReaderNoContext;
  const auto* session = static_cast<const TcoreSession*>(context);
  if (session->calibration_.empty()) return 0;
  const int32_t size = static_cast<int32_t>(session->calibration_.size());
  if (length != nullptr) *length = size;
  // Only what the destination holds is copied.
  if (dest != nullptr && capacity >= size) {
    std::memcpy(dest, session->calibration_.data(), session->calibration_.size());
  }
  return 0;
}

// An offset outside the line reads as 0, so a missing parameter line gives correction mode 0.
// memcpy lets the word start at any byte.
int32_t TcoreSession::lineWord(int32_t byteOffset) const {
  if (byteOffset < 0 || static_cast<size_t>(byteOffset) + 2 > paramLine_.size()) return 0;
  int16_t w;
  std::memcpy(&w, paramLine_.data() + byteOffset, sizeof w);
  return w;
}

int32_t TcoreSession::shutterCorrectionMode() const { return lineWord(152) & 0xF; }

// Piecewise linear in the difference between shutter and reference, which are in hundredths of a
// degree, while b1 and b2 are whole degrees. The pieces meet at b1 and b2. With b1 = -5, b2 = 5, o
// = 10, k2 = 2, k3 = 3 and a difference of 7 degrees, the result is (7 - 5) * 3 + 10 * 2 + 10 =
// 36.
int32_t TcoreSession::shutterOffset() const {
  if (shutterCorrectionMode() != 1) return 0;
  const int32_t shutter = lineWord(172);
  const int32_t reference = lineWord(820);
  const int32_t d = shutter - reference;
  const float r = static_cast<float>(2500 - reference) / 100.0f;
  // Slope adjusted for a shutter temperature below or above 25.00 degrees.
  auto slope = [&](int32_t at, int32_t below, int32_t above) {
    const float s = static_cast<float>(lineWord(at)) / 100.0f;
    if (shutter == 2500) return s;
    const float adjust = static_cast<float>(lineWord(shutter < 2500 ? below : above)) / 100.0f;
    // Cut to hundredths: s = 1.20, adjust = 0.05 and r = 7.03 give 1.5515, which becomes 1.55.
    return static_cast<float>(trunc32f((adjust * r + s) * 100.0f)) / 100.0f;
  };
  const float k1 = slope(798, 800, 802);
  const float k2 = slope(804, 806, 808);
  const float k3 = slope(810, 812, 814);
  const int32_t b1 = lineWord(792);
  const int32_t b2 = lineWord(794);
  const float o = static_cast<float>(lineWord(796));
  const float dd = static_cast<float>(d) / 100.0f;
  if (d < b1 * 100) return trunc32f((dd - static_cast<float>(b1)) * k1 + o);
  if (d < b2 * 100) return trunc32f((dd - static_cast<float>(b1)) * k2 + o);
  return trunc32f((dd - static_cast<float>(b2)) * k3 + static_cast<float>(b2 - b1) * k2 + o);
}

// Call after load. If a required block or a usable frame is missing, it returns without opening
// the core, and nothing reports this except that the session does not become ready.
void TcoreSession::init(const char* model) {
  if (width_ == 0 || height_ == 0 || framePixels_ == 0) return;
  if (calibration_.empty() || scene1_.empty() || scene2_.empty()) return;
  if (isDrcModel(model)) {
    initDrc();
  } else {
    initOther(model);
  }
}

void TcoreSession::registerReader() {
  std::memset(&ispResult_, 0, sizeof ispResult_);
  TCORE_REGISTRY registry;
  std::memset(&registry, 0, sizeof registry);
  registry.reader[TCORE_SLOT_CALIBRATION] = reinterpret_cast<TCORE_PROC>(&TcoreSession::readCalibration);
  registry.context = this;
  TCORE_Register(handle_, &registry);
  ready_.store(1);
}

// codes and values pair up by position, so code 34 gets 20. Codes 22 and 23 are passed a pointer
// to one byte, the others a pointer to a 32-bit integer.
void TcoreSession::sendImageControls() {
  const int32_t codes[12] = {3, 4, 22, 23, 29, 30, 31, 34, 35, 36, 37, 38};
  const int32_t values[12] = {255, 100, 1, 1, 256, 1, 1, 20, 180, 145, 32, 7};
  for (int i = 0; i < 12; ++i) {
    if (codes[i] == 22 || codes[i] == 23) {
      const uint8_t byte = static_cast<uint8_t>(values[i]);
      TCORE_ImageControl(handle_, codes[i], &byte);
    } else {
      TCORE_ImageControl(handle_, codes[i], &values[i]);
    }
  }
}

// Mode 1 and mode 2 send their pair of controls as floats, any other mode sends integer zeros; the
// pointer type has to match the code. The DRC client is created even if the core gave no handle,
// so mapRgb does not depend on measuring.
void TcoreSession::initDrc() {
  handle_ = TCORE_Init(2, 1, width_, height_, 3);
  if (handle_ != 0) {
    const int32_t lineValue = lineWord(818);
    TCORE_BaseControl(handle_, 28, &lineValue);
    registerReader();
    const int32_t one = 1;
    for (int32_t code : {19, 11, 7, 23, 10, 27}) TCORE_MeasureControl(handle_, code, &one);
    TCORE_BaseControl(handle_, 14, &one);
    sendImageControls();
    TCORE_MeasureControl(handle_, 15, &one);
    switch (shutterCorrectionMode()) {
      case 1: {
        const float a = 11.5f, b = 110.0f;
        TCORE_MeasureControl(handle_, 16, &a);
        TCORE_MeasureControl(handle_, 12, &b);
        break;
      }
      case 2: {
        const float a = 0.0f, b = 1.0f;
        TCORE_MeasureControl(handle_, 17, &a);
        TCORE_MeasureControl(handle_, 13, &b);
        break;
      }
      default: {
        const int32_t zero = 0;
        TCORE_MeasureControl(handle_, 18, &zero);
        TCORE_MeasureControl(handle_, 14, &zero);
        break;
      }
    }
    TCORE_Debugger(handle_, 0, &one);
  }
  createDrcClient();
}

void TcoreSession::createDrcClient() {
  drcClient_ = TCORE_FireDRCInit(width_, height_, 0);
  static const TCORE_DRC_PARAMS kPresets[4] = {
      {{256, 108, 256, 256, 128, 80, 2, 2, 30, 32, 11}},
      {{320, 108, 256, 256, 108, 200, 8, 5, 48, 32, 11}},
      {{256, 108, 256, 256, 108, 80, 2, 2, 30, 32, 11}},
      {{256, 108, 256, 256, 108, 80, 2, 2, 30, 32, 11}},
  };
  // Kept in the session so that mapRgb can switch by index. Presets 2 and 3 are equal, and preset
  // 0 differs from them in the fifth value alone.
  std::copy(kPresets, kPresets + 4, presets_);
  if (drcClient_ != 0) TCORE_FireDRCSetParams(drcClient_, &presets_[0]);
}

// Whether scene3 was loaded decides the arguments of TCORE_Init and whether code 19 is sent, so
// load has to come first.
void TcoreSession::initOther(const char* model) {
  handle_ = hasScene3() ? TCORE_Init(2, 1, width_, height_, 3) : TCORE_Init(2, 3, width_, height_, 0);
  if (handle_ == 0) return;
  if (isParamLineModel(model)) {
    const int32_t lineValue = lineWord(818);
    TCORE_BaseControl(handle_, 28, &lineValue);
  }
  registerReader();
  const int32_t one = 1;
  if (hasScene3()) TCORE_MeasureControl(handle_, 19, &one);
  for (int32_t code : {11, 7, 23}) TCORE_MeasureControl(handle_, code, &one);
  TCORE_Debugger(handle_, 0, &one);
}

// baseValue is 0 for measuring and 1 for mapY8. The blobs point into the session's own vectors.
bool TcoreSession::loadScene(int32_t baseValue) {
  TCORE_BaseControl(handle_, 14, &baseValue);
  TCORE_SCENE scene;
  scene.blob[0] = sceneBlob(scene1_);
  scene.blob[1] = sceneBlob(scene2_);
  scene.blob[2] = sceneBlob(scene3_);
  return TCORE_SetScene(handle_, &scene) == TCORE_OK;
}

void TcoreSession::sendMeasureValues(const float* values, int32_t valueCount) {
  // Order in which the values are sent: values[0] goes to code 1, values[1] to code 0, values[2]
  // to code 3. Values past the sixth are ignored.
  static const int32_t kCodes[6] = {1, 0, 3, 2, 22, 4};
  for (int32_t i = 0; i < valueCount && i < 6; ++i) TCORE_MeasureControl(handle_, kCodes[i], &values[i]);
  const int32_t one = 1;
  TCORE_MeasureControl(handle_, 10, &one);
  TCORE_MeasureControl(handle_, 9, &one);
}

void TcoreSession::sendParamLineAndFrame() {
  if (hasScene3() && !paramLine_.empty()) {
    TCORE_UpdateParamLine(handle_, paramLine_.data(), static_cast<int32_t>(paramLine_.size()));
  }
  TCORE_ISP(handle_, y16_.data(), 2 * static_cast<int32_t>(y16_.size()), &ispResult_);
}

// Changes the stored frame itself, so repeating a measurement that shifts needs a fresh load, or
// the offset is added twice.
void TcoreSession::shiftFrame(int32_t offset) {
  for (int16_t& v : y16_) v = clamp16(static_cast<int32_t>(v) + offset);
}

// The core's ISP step receives the frame before the shutter offset is added, and the matrix is
// measured on the shifted frame. values must hold at least two entries, since values[1] is also
// passed directly, and out needs room for framePixels_ floats.
bool TcoreSession::measureFrame(const char* model, float* out, const float* values, int32_t valueCount) {
  if (!ready() || out == nullptr) return false;
  if (!loadScene(0)) return false;
  sendMeasureValues(values, valueCount);
  sendParamLineAndFrame();
  if ((isDrcModel(model) || isParamLineModel(model)) && shutterCorrectionMode() == 1) shiftFrame(shutterOffset());
  return TCORE_MeasureTempMatrix(handle_, y16_.data(), width_, height_, 0, 0, width_, height_, values[1], 0, out,
                                 framePixels_) == TCORE_OK;
}

bool TcoreSession::measurePoint(const char* model, int16_t y16, float* out, const float values[4]) {
  if (!ready() || out == nullptr) return false;
  if (!loadScene(0)) return false;
  sendMeasureValues(values, 3);
  sendParamLineAndFrame();
  if (isDrcModel(model) && shutterCorrectionMode() == 1) shiftFrame(shutterOffset());
  // The last two values change places here. The fourth reaches the core only through this array,
  // because just three were sent as controls.
  const float point[4] = {values[0], values[1], values[3], values[2]};
  float t = 0.0f;
  if (TCORE_MeasureAnalysisTempPoint(handle_, y16, point, &t) != TCORE_OK) return false;
  *out = t;
  return true;
}

// Reverse of measuring, so the shutter offset is subtracted: a core result of 7000 with an offset
// of 36 gives 6964. valueCount selects the path: with 6, the frame is sent for any model;
// otherwise DRC models skip both the frame and the offset. out is written only on success.
bool TcoreSession::y16OfTemperature(const char* model, float temperature, int16_t* out, const float* values,
                                    int32_t valueCount) {
  if (!ready() || out == nullptr) return false;
  if (!loadScene(0)) return false;
  sendMeasureValues(values, valueCount);
  bool removeOffset;
  if (valueCount == 6) {
    sendParamLineAndFrame();
    removeOffset = isParamLineModel(model) || isKay423Model(model);
  } else if (isDrcModel(model)) {
    removeOffset = false;
  } else {
    sendParamLineAndFrame();
    removeOffset = isParamLineModel(model);
  }
  int16_t y = 0;
  if (TCORE_CalcY16ByTemp(handle_, temperature, &y) != TCORE_OK) return false;
  if (removeOffset && shutterCorrectionMode() == 1) y = clamp16(static_cast<int32_t>(y) - shutterOffset());
  *out = y;
  return true;
}

// source must hold framePixels_ values. Without scene3 no image is made, but the scene and image
// controls have already been sent by then. The casts to uint16_t keep the bits, so a limit of -1
// is passed as 65535.
bool TcoreSession::mapY8(const int16_t* source, uint8_t* out, int16_t high, int16_t low, bool autoRange) {
  if (!ready() || source == nullptr || out == nullptr || framePixels_ == 0) return false;
  if (!loadScene(1)) return false;
  sendImageControls();
  const int32_t one = 1;
  TCORE_ImageControl(handle_, 42, &one);
  const TCORE_DIMMING_RANGE range{static_cast<uint16_t>(high), static_cast<uint16_t>(low)};
  if (TCORE_DimmingType(handle_, autoRange ? 2 : 3, range) != TCORE_OK) return false;
  if (!hasScene3()) return false;
  if (!paramLine_.empty()) {
    TCORE_UpdateParamLine(handle_, paramLine_.data(), static_cast<int32_t>(paramLine_.size()));
  }
  // The image is made in a buffer of the frame's size and handed over when the core made it.
  std::vector<uint8_t> work(static_cast<size_t>(framePixels_));
  if (TCORE_ISP_Y8(handle_, source, 2 * framePixels_, &ispResult_, work.data(), framePixels_) != TCORE_OK) {
    return false;
  }
  std::copy(work.begin(), work.end(), out);
  return true;
}

// A preset outside 0 to 3 leaves the client's current parameters in place. Modes are counted from
// 4 here and from 0 in the core, so drcMode 4 is passed as 0.
bool TcoreSession::mapRgb(const int16_t* source, uint8_t* rgb, int32_t drcMode, int16_t high, int16_t low,
                          int32_t preset, const int16_t extra[4], int32_t value) {
  if (drcClient_ == 0 || source == nullptr || rgb == nullptr || framePixels_ == 0) return false;
  if (preset >= 0 && preset <= 3) TCORE_FireDRCSetParams(drcClient_, &presets_[preset]);
  TCORE_DRC_EXTRA e;
  std::copy(extra, extra + 4, e.value);
  return TCORE_DrcFireAdaptive2DifferentMode(drcClient_, source, rgb, width_, height_, high, low, drcMode - 4, value,
                                             e) == TCORE_OK;
}

// Gives the height of a Y16 value on the colour bar, from the Y16 values of fixed temperatures.
// out is left as it was for mode 9, and also when v lies within the scale but Y(0) is not below
// Y(650) or Y(150) equals Y(650).
void TcoreSession::barPosition(int16_t y16, int32_t drcMode, float* out) {
  if (drcMode == 9 || out == nullptr || !ready()) return;
  int32_t Y[12];
  for (int i = 0; i < 12; ++i) {
    int16_t y = 0;
    TCORE_CalcY16ByTemp(handle_, static_cast<float>(kScaleTemps[i]), &y);
    Y[i] = y;
  }
  // temp must be one of kScaleTemps, or the index runs past Y; a new bound in barScaleOf needs an
  // entry there too.
  auto at = [&](int temp) {
    const int* p = std::find(kScaleTemps, kScaleTemps + 12, temp);
    return Y[p - kScaleTemps];
  };
  const int32_t v = y16;
  bool decided = false;
  if (v < at(-20)) {
    *out = 0.0f;
    decided = true;
  } else if (v > at(2000)) {
    *out = 1.0f;
    decided = true;
  }
  if (!(at(0) < at(650)) || at(150) == at(650) || decided) return;

  const BarScale* scale = barScaleOf(drcMode);
  if (scale == nullptr) {
    *out = 0.0f;
    return;
  }
  // Takes the first segment whose end is not below v, with the last as fallback. In mode 4, a v
  // halfway between Y(150) and Y(300) gives k = 1 and f = 0.5, so the position is 0.25 + (0.45 -
  // 0.25) * 0.5 = 0.35.
  int k = scale->segments - 1;
  for (int i = 0; i + 1 < scale->segments; ++i) {
    if (v <= at(scale->bounds[i + 1])) {
      k = i;
      break;
    }
  }
  const int32_t a = at(scale->bounds[k]), b = at(scale->bounds[k + 1]);
  // A segment whose ends share one Y16 value counts as passed once v is above it.
  const float f = a == b ? (v > a ? 1.0f : 0.0f) : static_cast<float>(v - a) / static_cast<float>(b - a);
  const float* s = breakpoints_[scale->set];
  if (k == 0) {
    // Between Y(-20) and Y(0) the curved foot stays at 0.
    *out = s[0] * (f > 0.0f ? std::pow(f, 0.6f) : 0.0f);
  } else {
    *out = s[k - 1] + (s[k] - s[k - 1]) * f;
  }
}

}  // namespace modulemeasure
