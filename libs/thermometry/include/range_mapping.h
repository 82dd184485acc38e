// Range mappings: Y16 or temperature frames to 8-bit images within a given (manual) range or
// a range found in the frame's histogram (automatic). Every mapping writes width * height
// bytes, row-major, clamped to 0..255, and hands the range it used back through high/low.
// They depend on nothing but their arguments, so other libraries can build them as well.
#pragma once

#include <cstdint>

// Scratch histogram of a measure object: one counter per Y16 value (index = value + 32768),
// overwritten by every automatic mapping, and the tail percentage of the percentile search.
// The Y16 value -32768 marks an invalid pixel.
struct RangeHistogram {
  uint32_t counts[65536] = {};
  float tailPercentage = 0.1f;
};

// Automatic: tails of trunc(percentage * 65536 / 100) pixels (65 by default), invalid pixels
// left out; then a linear map of low..high to 0..255.
void mapY16PercentileLinear(RangeHistogram& histogram, const int16_t* y16, uint8_t* out, int32_t width,
                            int32_t height, int16_t& high, int16_t& low, bool autoRange);

// As mapY16PercentileLinear with fixed tails of 131 pixels; countInvalid: the histogram counts
// every pixel, the invalid value included.
void mapY16FixedTailLinear(RangeHistogram& histogram, const int16_t* y16, uint8_t* out, int32_t width,
                           int32_t height, int16_t& high, int16_t& low, bool autoRange, bool countInvalid = false);

// Percentile tails as mapY16PercentileLinear; the frame's mean (valid pixels) lands near level
// 101 and a range of 128 values or more spreads over 153 levels.
void mapY16MeanCentred(RangeHistogram& histogram, const int16_t* y16, uint8_t* out, int32_t width,
                       int32_t height, int16_t& high, int16_t& low, bool autoRange);

// Gain from span / range (1/1024, at most 8192), offset from the centre and the frame's mean;
// automatic tails of 655 pixels over the values -16384..49151.
void mapY16ContrastBrightness(const int16_t* y16, uint8_t* out, int32_t span, int32_t centre, int32_t width,
                              int32_t height, int16_t& high, int16_t& low, bool autoRange);

// Coding and manual-range rules of mapTemperatureFrame. The defaults are this library's; the
// module library codes hot frames at tenths and centres a manual range on level 128 with an
// uncapped gain.
struct TemperatureFrameOptions {
  float kelvinOffset = 273.15f;  // code = trunc((t + kelvinOffset) * codesPerDegree)
  float codesPerDegree = 100.0f;
  int32_t manualCentre = 80;
  bool manualGainCapped = true;  // manual gain at most 8192
};

// Temperatures (degrees Celsius) coded as hundredths of a kelvin; automatic tails of 1 % of the
// pixels. maxTemp/minTemp are rewritten from the codes of the range used, in both modes.
void mapTemperatureFrame(const float* temps, uint8_t* out, int32_t width, int32_t height, float& maxTemp,
                         float& minTemp, bool autoRange, const TemperatureFrameOptions& options = {});
