// TJ45 and TJ46 converters: image controls, the shutter-drift offset, the 8-bit mapping
// through tcore, and their applyParameters.
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "numeric.h"
#include "tcore_measure.h"

namespace {

// Y16 value moved by an offset, kept inside 16 bits.
int16_t shifted(int16_t y16, int64_t offset) {
  // Adding in 64 bits lets the sum leave the 16-bit range before it is clamped: 32000 moved by
  // 1000 becomes 32767, where a wrapped result would be -32536.
  const int64_t v = y16 + offset;
  return static_cast<int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}

}  // namespace

// ---- shared by TJ45 and TJ46 -------------------------------------------------------------

void tcoreImagingMeasure::initTcore() {
  // Returning here, or on a zero handle below, leaves ready_ false, so the next applyParameters
  // tries again. Missing calibration data only delays the start.
  if (!hasBlock() || !present(calibrationData())) return;
  if (workBuffer_.empty()) workBuffer_.assign(static_cast<size_t>(std::max(0, y16FrameCount())), 0);
  handle_ = TCORE_Init(2, 1, word(kWordWidth), word(kWordHeight), 3);
  if (handle_ == 0) return;
  baseControl(28, word(178));
  registerReaders();
  setReady();
  for (int32_t code : {19, 11, 7, 23}) measureControl(code, 1);
  if (tj46_) measureControl(10, 1);
  measureControl(27, 1);
  baseControl(14, 1);
  imageControl(3, 255);
  imageControl(4, 100);
  imageControlByte(22, 1);
  imageControlByte(23, 1);
  imageControl(29, 256);
  imageControl(30, 1);
  imageControl(31, 1);
  imageControl(34, 20);
  imageControl(35, 190);
  imageControl(36, 155);
  imageControl(37, 32);
  imageControl(38, 5);
  if (tj46_) debugger(1);
}

// The offset is a continuous line of three pieces over the shutter drift d: slope k up to t1,
// where it equals b, slope s1 from t1 to t2, and slope s2 beyond. With t1 = 2, t2 = 5, b = 10, s1
// = 3 and s2 = 4, a drift of 7.00 degrees gives (7 - 5) * 4 + (5 - 2) * 3 + 10 = 27.
int32_t tcoreImagingMeasure::getCorrectOffsetY16ByShutter() const {
  if (!hasBlock() || !shutterModelListed() || word(kWordY16OffsetSwitch) != 1) return 0;
  const int64_t ref = word(134), cur = word(156);
  const int64_t d = cur - ref;
  const float x = static_cast<float>(2500 - ref) / 100.0f;
  // Slope adjusted for a shutter temperature below or above 25.00 degrees.
  auto adjusted = [&](float s, int below, int above) {
    // cur only picks the word; the size of the correction comes from x, which depends on ref. The
    // slope is cut to two decimals: ref 2450 makes x 0.5, so a word of 25 with s = 1.5 gives
    // 1.625, kept as 1.62.
    if (cur < 2500) return trunc32f((word(below) / 100.0f * x + s) * 100.0f) / 100.0f;
    if (cur > 2500) return trunc32f((word(above) / 100.0f * x + s) * 100.0f) / 100.0f;
    return s;
  };
  const float k = adjusted(word(kWordOffset1) / 100.0f, 166, 167);
  float s1 = word(168) / 100.0f, s2 = word(171) / 100.0f;
  // TJ45 adjusts k alone. TJ46 also moves the two upper slopes, both with the same pair of words.
  if (tj46_) {
    s1 = adjusted(s1, 169, 173);
    s2 = adjusted(s2, 169, 173);
  }
  const int64_t b = word(174), t1 = word(176), t2 = word(177);
  const float dd = static_cast<float>(d) / 100.0f;
  // d counts hundredths of a degree while t1 and t2 are whole degrees, hence the factor 100.
  if (d < 100 * t1) return trunc32f((dd - static_cast<float>(t1)) * k + static_cast<float>(b));
  if (d < 100 * t2) return trunc32f((dd - static_cast<float>(t1)) * s1 + static_cast<float>(b));
  return trunc32f((dd - static_cast<float>(t2)) * s2 + static_cast<float>(t2 - t1) * s1 + static_cast<float>(b));
}

int32_t tcoreImagingMeasure::tempMatrix(const int16_t* y16, int32_t width, int32_t height, float distance,
                                        float* out) {
  if (!ready_.load() || handle_ == 0) return -1;
  if (y16 == nullptr || out == nullptr || width <= 0 || height <= 0) return -1;
  const int32_t offset = word(kWordY16OffsetSwitch) == 1 ? getCorrectOffsetY16ByShutter() : 0;
  // Without an offset the caller's frame is passed on directly, which spares a copy of the whole
  // frame.
  if (offset == 0) return tcoreMeasure::tempMatrix(y16, width, height, distance, out);
  std::vector<int16_t> moved(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (size_t i = 0; i < moved.size(); ++i) moved[i] = shifted(y16[i], offset);
  return tcoreMeasure::tempMatrix(moved.data(), width, height, distance, out);
}

bool tcoreImagingMeasure::y16MappingToY8(const int16_t* y16, uint8_t* out, uint16_t high, uint16_t low,
                                         bool autoRange) {
  if (!ready_.load() || handle_ == 0 || y16 == nullptr || out == nullptr) return false;
  // The caller's frame and image hold width x height pixels.
  const int64_t pixels = static_cast<int64_t>(word(kWordWidth)) * word(kWordHeight);
  // The limit is half of INT32_MAX because the frame's size in bytes, 2 * n, is passed on as a
  // 32-bit number.
  if (pixels <= 0 || pixels > INT32_MAX / 2) return false;
  TCORE_PARAM_INFO info;
  std::memset(&info, 0, sizeof info);
  TCORE_GetParamInfo(handle_, &info);
  const TCORE_DIMMING_RANGE range{high, low};
  // Automatic mapping switches to type 2 only if tcore does not report it already. Manual mapping
  // sends type 3 on each call, since the caller's range may differ from the last one.
  if (autoRange) {
    int32_t mode;
    std::memcpy(&mode, reinterpret_cast<const uint8_t*>(&info) + 12, sizeof mode);
    if (mode != 2 && TCORE_DimmingType(handle_, 2, range) != 0) return false;
  } else if (TCORE_DimmingType(handle_, 3, range) != 0) {
    return false;
  }
  // tcore writes into the work buffer and the caller's image is filled only after success, so a
  // failed mapping leaves out unchanged.
  workBuffer_.resize(static_cast<size_t>(pixels));
  const int32_t n = static_cast<int32_t>(pixels);
  if (TCORE_ISP_Y8(handle_, y16, 2 * n, &ispResult_, workBuffer_.data(), n) != TCORE_OK) return false;
  std::memcpy(out, workBuffer_.data(), workBuffer_.size());
  return true;
}

// ---- TcoreTJ45Measure --------------------------------------------------------------------

bool TcoreTJ45Measure::shutterModelListed() const {
  static const char* const kModels[] = {"KAN627", "KAN627EA", "KAN627-Z", "EL492",  "EL492EA",  "EL492-Z",
                                        "MZ8-492", "MZ8-492-Z", "KAN648", "KAN648EA", "KAN648-Z", "EL652",
                                        "EL652EA", "EL652-Z", "MZ9-652", "MZ9-652-Z", "MZ9",     "MZ8"};
  // Names must match exactly. For a model outside the list the offset is 0 and the conversions
  // below give tcore's plain values.
  for (const char* name : kModels) {
    if (modelName() == name) return true;
  }
  return false;
}

void TcoreTJ45Measure::applyParameters() {
  if (!ready_.load()) initTcore();
  if (!ready_.load()) return;
  applyFullOrScene(FullFormStyle{true, true, false});
}

int16_t TcoreTJ45Measure::tempToY16(float temp, float emissivity, float distance, int32_t humidity,
                                    float reflectTemp) {
  if (!ready_.load() || handle_ == 0) return 0;
  // The offset is subtracted here and added in y16ToTemp, so the two directions undo each other
  // except where shifted has to clamp.
  const int16_t y = tcoreMeasure::tempToY16(temp, emissivity, distance, humidity, reflectTemp);
  return shifted(y, -static_cast<int64_t>(getCorrectOffsetY16ByShutter()));
}

int16_t TcoreTJ45Measure::tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity,
                                           float reflectTemp) {
  // The qualified call keeps this on the corrected path above; the base class's reverse query is
  // not used.
  return TcoreTJ45Measure::tempToY16(temp, emissivity, distance, humidity, reflectTemp);
}

// No line is printed here: the matrix exports call this once per pixel.
float TcoreTJ45Measure::y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity,
                                  float reflectTemp) {
  if (!ready_.load() || handle_ == 0) return 0.0f;
  return tcoreMeasure::y16ToTemp(shifted(y16, getCorrectOffsetY16ByShutter()), emissivity, distance, humidity,
                                 reflectTemp);
}

// ---- TcoreTJ46Measure --------------------------------------------------------------------

TcoreTJ46Measure::TcoreTJ46Measure()
    : tcoreImagingMeasure(true),
      breakpoints_{{0.0f, 0.25f, 0.45f, 0.65f, 0.95f, 1.0f},
                   {0.0f, 0.375f, 0.575f, 0.7f, 0.95f, 1.0f},
                   {0.0f, 0.625f, 0.78f, 0.95f, 1.0f, 1.0f}} {}

void TcoreTJ46Measure::applyParameters() {
  if (!ready_.load()) initTcore();
  // The DRC client does not depend on tcore being ready, so it is created before that check and
  // tried again on later calls while its handle is 0.
  if (drcClient_ == 0) createTcoreSdkFireClient();
  if (!ready_.load()) return;
  if (present(secondCalibrationData())) {
    measureControl(0, distance());
    measureControl(1, emissivity());
    for (int32_t code : {10, 11, 27, 7}) measureControl(code, 1);
    measureControl(9, static_cast<int32_t>(flagByte(652)));
    measureControl(15, static_cast<int32_t>(flagByte(653)));
    measureControl(8, static_cast<int32_t>(flagByte(654)));
    const int32_t rangeType = sendRanges(word(kWordOffset1) / 100.0f, word(kWordOffset2) / 100.0f, false);
    measureControl(3, reflectTemp());
    measureControl(4, word(126) / 10.0f);
    measureControl(25, word(kWordReferenceTemp) / 10.0f);
    measureControl(22, word(kWordHumidity) / 100.0f);
    TCORE_CalibrateByUser(handle_, rangeType, 6, static_cast<float>(word(164)));
    TCORE_CalibrateByUser(handle_, rangeType, 7, static_cast<float>(word(165)));
    // This refreshes the stored blobs, the same ones sendStoredScene sends in the other branch.
    storeReturnedScene();
    sendParamLine();
  } else {
    // Without a complete scene nothing more is sent in this call, neither the controls below nor
    // the frame.
    if (!sendStoredScene()) return;
    measureControl(9, 1);
    measureControl(0, distance());
    measureControl(1, emissivity());
    measureControl(10, 1);
    measureControl(15, 1);
    switch (word(kWordY16OffsetSwitch)) {
      case 1:
        measureControl(16, 11.5f);
        measureControl(12, 110.0f);
        break;
      case 2:
        measureControl(17, 0.0f);
        measureControl(13, 1.0f);
        break;
      default:
        measureControl(18, 0.0f);
        measureControl(14, 0.0f);
        break;
    }
  }
  sendFrame();
  debugger(1);
}
