// TJ46 height bar, DRC colour output and the tcore look-ups they use.
//
// Log lines go to standard error as "<level>: <message> (TcoreTJ46Measure:<line>, <function>)";
// the library does not link Qt.
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "numeric.h"
#include "tcore_measure.h"

namespace {

// The separate declaration carries the format attribute, which lets the compiler check the
// arguments against the format string.
void tj46Log(const char* level, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void tj46Log(const char* level, int line, const char* function, const char* format, ...) {
  char message[256];
  va_list args;
  va_start(args, format);
  // A longer message is cut to 255 characters and still ends with a terminator.
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  std::fprintf(stderr, "%s: %s (TcoreTJ46Measure:%d, %s)\n", level, message, line, function);
}

// These have to be macros so that __LINE__ and __func__ name the place that logs, not tj46Log
// itself.
#define TJ46_INFO(...) tj46Log("info", __LINE__, __func__, __VA_ARGS__)
#define TJ46_DEBUG(...) tj46Log("debug", __LINE__, __func__, __VA_ARGS__)

// Temperatures whose Y16 values make the scales, in this order.
constexpr int kScaleTemps[12] = {-20, 0, 100, 125, 150, 250, 300, 400, 450, 500, 650, 2000};

// An unlisted temperature falls back to index 0, the entry for -20. Bounds added to a scale must
// therefore also be added to kScaleTemps.
int scaleIndex(int temp) {
  for (int i = 0; i < 12; ++i) {
    if (kScaleTemps[i] == temp) return i;
  }
  return 0;
}

struct Scale {
  int bounds[6];
  int segments;
  int set;  // breakpoint set, 0-based
};

// Scale of a module group, or null for a group outside 4..9.
const Scale* scaleOf(int32_t group) {
  static const Scale kHot = {{0, 150, 300, 450, 650, 2000}, 5, 0};
  static const Scale kMid = {{0, 250, 400, 500, 650, 2000}, 5, 1};
  // Four segments use five bounds, so the trailing 0 is only a filler and is never read.
  static const Scale kLow = {{0, 100, 125, 150, 650, 0}, 4, 2};
  switch (group) {
    case 4: case 5: case 9: return &kHot;
    case 6: return &kMid;
    case 7: case 8: return &kLow;
    default: return nullptr;
  }
}

// Colour-mapping range (low, high) of a module group.
void colourRange(int32_t group, float& low, float& high) {
  switch (group) {
    case 4: case 5: case 9: low = 150.0f; high = 650.0f; break;
    case 6: low = 250.0f; high = 650.0f; break;
    case 7: case 8: low = 100.0f; high = 150.0f; break;
    default: low = 0.0f; high = 0.0f; break;
  }
}

// Four presets; a selector outside them takes the nearest.
int presetIndex(int64_t selector) { return static_cast<int>(selector < 0 ? 0 : (selector > 3 ? 3 : selector)); }

}  // namespace

int16_t TcoreTJ46Measure::getY16(float temp) {
  // The result stays -1 without a handle. A failed call is logged, but whatever it left in result
  // is still returned.
  int16_t result = -1;
  if (handle_ == 0) return result;
  const int32_t status = TCORE_CalcY16ByTemp(handle_, temp, &result);
  if (status != 0) TJ46_INFO("TCORE_CalcY16ByTemp failed %d", status);
  return result;
}

float TcoreTJ46Measure::getPointTemp(const int16_t* frame, int32_t x, int32_t y) {
  if (!hasBlock() || frame == nullptr) return 9999.0f;
  const int32_t width = word(kWordWidth), height = word(kWordHeight);
  // 9999 marks a missing frame or a point outside it, while a missing tcore instance gives 0
  // further down.
  if (x < 0 || x >= width || y < 0 || y >= height) return 9999.0f;
  float t = 0.0f;
  if (handle_ == 0) return t;
  const int32_t status = TCORE_MeasureTempPoint(handle_, frame[static_cast<int64_t>(width) * y + x], &t);
  if (status != 0) TJ46_INFO("getTemp failed %d ", status);
  return t;
}

void TcoreTJ46Measure::createTcoreSdkFireClient() {
  if (!hasBlock()) return;
  drcClient_ = TCORE_FireDRCInit(word(kWordWidth), word(kWordHeight), 0);
  static const TCORE_DRC_PARAMS kPresets[4] = {
      {{256, 108, 256, 256, 128, 80, 2, 2, 30, 32, 11}},
      {{320, 108, 256, 256, 108, 200, 8, 5, 48, 32, 11}},
      {{256, 108, 256, 256, 108, 80, 2, 2, 30, 32, 11}},
      {{256, 108, 256, 256, 108, 80, 2, 2, 30, 32, 11}},
  };
  // The presets are copied before the handle is checked, so presets_ is filled even if no client
  // could be created.
  for (int i = 0; i < 4; ++i) presets_[i] = kPresets[i];
  if (drcClient_ == 0) return;
  const int preset = presetIndex(static_cast<int64_t>(word(kWordY16OffsetSwitch)) - 1);
  if (TCORE_FireDRCSetParams(drcClient_, &presets_[preset]) == 0) TJ46_DEBUG("Create TcoreFireClent  Success!");
}

bool TcoreTJ46Measure::heightBarValue(int32_t y, float* result) {
  // Without a tcore instance there is no scale to read.
  if (handle_ == 0 || result == nullptr || !hasBlock()) return false;
  int32_t Y[12];
  // The scale is read from tcore again on each call, twelve look-ups in all, so it follows the
  // parameters tcore currently holds.
  for (int i = 0; i < 12; ++i) Y[i] = getY16(static_cast<float>(kScaleTemps[i]));
  auto at = [&](int temp) { return Y[scaleIndex(temp)]; };

  bool decided = false;
  if (y < at(-20)) {
    *result = 0.0f;
    decided = true;
  } else if (y > at(2000)) {
    *result = 1.0f;
    decided = true;
  }
  // This check also overrules the two end cases above: on an unusable scale the call returns false
  // even though *result may already be written.
  if (at(0) >= at(650) || at(150) == at(650)) return false;
  if (decided) return true;

  const Scale* scale = scaleOf(word(179));
  if (scale == nullptr) {
    *result = 0.0f;
    return true;
  }
  // Only the inner bounds are searched; a value above them all keeps the last segment. A value
  // equal to a bound belongs to the segment below it.
  int k = scale->segments - 1;
  for (int i = 0; i + 1 < scale->segments; ++i) {
    if (y <= at(scale->bounds[i + 1])) {
      k = i;
      break;
    }
  }
  const int32_t lo = at(scale->bounds[k]), hi = at(scale->bounds[k + 1]);
  // A flat segment (both ends one Y16 value) counts as passed once y is above it.
  const float f = hi == lo ? (y > lo ? 1.0f : 0.0f) : static_cast<float>(y - lo) / static_cast<float>(hi - lo);
  const float* F = breakpoints_[scale->set];
  // The first segment bends with the power 0.6, the others are linear. For group 6, a value
  // halfway between Y(400) and Y(500) has k = 2 and f = 0.5, giving 0.575 + (0.7 - 0.575) * 0.5 =
  // 0.6375. The test on f matters because pow of a negative base with this exponent is NaN.
  if (k == 0) {
    // Below Y(0) the curved foot stays at 0.
    *result = F[1] * (f > 0.0f ? std::pow(f, 0.6f) : 0.0f);
  } else {
    *result = F[k] + (F[k + 1] - F[k]) * f;
  }
  return true;
}

bool TcoreTJ46Measure::y16MappingToRgb(const int16_t* frame, int32_t tag, uint8_t* rgb) {
  if (drcClient_ == 0 || handle_ == 0 || frame == nullptr || rgb == nullptr || !hasBlock()) return false;
  const int32_t width = word(kWordWidth), height = word(kWordHeight);
  // The parameters are sent again before each image, so a changed selector takes effect with the
  // next frame.
  TCORE_FireDRCSetParams(drcClient_, &presets_[presetIndex(word(kWordY16OffsetSwitch))]);
  const float centre = getPointTemp(frame, width / 2, height / 2);
  const TCORE_DRC_EXTRA extra{{wrap16(word(46)), wrap16(word(182)), wrap16(word(181)), clamp16(trunc32f(centre))}};
  const int32_t group = word(179);
  float low, high;
  colourRange(group, low, high);
  int16_t yHigh = getY16(high);
  const int16_t yLow = getY16(low);
  // The range must span at least one step. A group without a colour range has low and high both 0,
  // so its two Y16 values coincide and the upper one is raised by 1.
  if (yHigh <= yLow) yHigh = clamp16(yLow + 1);
  // Groups 4 to 9 become modes 0 to 5. The subtraction runs in 64 bits because a group near
  // INT32_MIN would overflow.
  const int64_t mode = static_cast<int64_t>(group) - 4;
  const int32_t status = TCORE_DrcFireAdaptive2DifferentMode(drcClient_, frame, rgb, width, height, yHigh, yLow,
                                                             static_cast<int32_t>(mode < INT32_MIN ? INT32_MIN : mode),
                                                             word(180), extra);
  if (status != 0) TJ46_INFO("TCORE_FireDRCGeneral error %d %d", status, tag);
  return status == 0;
}
