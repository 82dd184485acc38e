/*
 * Turns 16-bit frames and float temperature frames into 8-bit grey. With autoRange a mapper builds
 * a histogram, walks in from both ends until a tail of pixels is passed, and writes the two limits
 * back through its reference arguments; otherwise the caller's limits are used. A linear mapping
 * follows: either low goes to 0 and high to 255, or a gain scaled by 1024 is applied with an
 * offset that puts a mean at a chosen grey. The Y16 mappers that take a RangeHistogram use it as
 * scratch space, and tailPercentage must be set in it beforehand where the tail is a percentage.
 */
#include "range_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

constexpr int32_t kInvalidY16 = -32768;
// These tails are absolute pixel counts and don't scale with the frame, so a small frame loses a
// larger share of its pixels at either end.
constexpr uint64_t kFixedTailPixels = 131;
constexpr uint64_t kContrastTailPixels = 655;
constexpr int32_t kContrastTableOffset = 16384;  // table covers -16384..49151
// Gains are scaled by 1024, so this cap means at most 8 grey levels per input code.
constexpr int64_t kGainCap = 8192;

// A zero or negative dimension gives 0, so the pixel loops don't run and the buffers are not
// touched.
size_t pixelCount(int32_t width, int32_t height) {
  return (width > 0 && height > 0) ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
}

uint8_t clampByte(int64_t v) {
  return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Truncation toward zero, then 0..255 (NaN gives 0).
uint8_t truncClampByte(double v) {
  if (v >= 255.0) return 255;
  if (v >= 1.0) return static_cast<uint8_t>(v);
  return 0;
}

uint64_t percentileTailPixels(float percentage) {
  const float t = (percentage * 65536.0f) / 100.0f;
  if (!(t >= 1.0f)) return 0;
  if (t >= 4294967295.0f) return 4294967295u;
  return static_cast<uint64_t>(t);
}

// Counts the valid pixels (every pixel with countInvalid) into the histogram and finds the
// values at which the running count from either end reaches the threshold; an end never
// reached stays at index 65535 (32767).
void findHistogramTails(RangeHistogram& histogram, const int16_t* y16, size_t n, uint64_t threshold,
                        int16_t& high, int16_t& low, bool countInvalid = false) {
  uint32_t* counts = histogram.counts;
  std::fill(counts, counts + 65536, 0u);
  for (size_t i = 0; i < n; ++i) {
    // Counting the marker puts it at index 0, where it can drag the low end down to -32768.
    if (countInvalid || y16[i] != kInvalidY16) ++counts[y16[i] + 32768];
  }

  int32_t lowIndex = 65535;
  uint64_t running = 0;
  for (int32_t i = 0; i < 65536; ++i) {
    running += counts[i];
    if (running >= threshold) {
      lowIndex = i;
      break;
    }
  }
  int32_t highIndex = 65535;
  running = 0;
  for (int32_t i = 65535; i >= 0; --i) {
    running += counts[i];
    if (running >= threshold) {
      highIndex = i;
      break;
    }
  }
  high = static_cast<int16_t>(highIndex - 32768);
  low = static_cast<int16_t>(lowIndex - 32768);
}

// Computes (y - low) * 255 / (high - low): with low 1000 and high 2000, 1500 gives 127.5 and is
// stored as 127. When both limits are equal the slope stays 255, so the result is a step: values
// up to low become 0 and anything above becomes 255.
void mapLinear(const int16_t* y16, uint8_t* out, size_t n, int16_t high, int16_t low) {
  const int32_t d = static_cast<int32_t>(high) - low;
  float a = 255.0f;
  float b = static_cast<float>(-255 * static_cast<int32_t>(low));
  if (d != 0) {
    a = 255.0f / static_cast<float>(d);
    b = static_cast<float>(-255 * static_cast<int32_t>(low)) / static_cast<float>(d);
  }
  for (size_t i = 0; i < n; ++i) {
    const float v = static_cast<float>(y16[i]) * a + b;
    out[i] = truncClampByte(v);
  }
}

}  // namespace

void mapY16PercentileLinear(RangeHistogram& histogram, const int16_t* y16, uint8_t* out, int32_t width,
                            int32_t height, int16_t& high, int16_t& low, bool autoRange) {
  const size_t n = pixelCount(width, height);
  if (autoRange) {
    findHistogramTails(histogram, y16, n, percentileTailPixels(histogram.tailPercentage), high, low);
  }
  mapLinear(y16, out, n, high, low);
}

void mapY16FixedTailLinear(RangeHistogram& histogram, const int16_t* y16, uint8_t* out, int32_t width,
                           int32_t height, int16_t& high, int16_t& low, bool autoRange, bool countInvalid) {
  const size_t n = pixelCount(width, height);
  if (autoRange) findHistogramTails(histogram, y16, n, kFixedTailPixels, high, low, countInvalid);
  mapLinear(y16, out, n, high, low);
}

// Spreads about 153 grey levels (156672 / 1024) over the range and places the mean at 76.5, then
// adds 25. With low 1000, high 2023 and mean 1500 the gain is 153, so 1000 gives 26, 1500 gives
// 101 and 2023 gives 179.
void mapY16MeanCentred(RangeHistogram& histogram, const int16_t* y16, uint8_t* out, int32_t width,
                       int32_t height, int16_t& high, int16_t& low, bool autoRange) {
  const size_t n = pixelCount(width, height);
  if (autoRange) {
    findHistogramTails(histogram, y16, n, percentileTailPixels(histogram.tailPercentage), high, low);
  }
  const int32_t lo = low;
  const int32_t hi = high;

  int64_t sum = 0;
  int64_t count = 0;
  for (size_t i = 0; i < n; ++i) {
    // Marker pixels stay out of the mean but are still drawn; the clamp below lifts them to the
    // low limit.
    if (y16[i] == kInvalidY16) continue;
    sum += y16[i];
    ++count;
  }
  // Without a valid pixel the range's own centre stands in for the mean.
  const int64_t mean = count > 0 ? sum / count : (static_cast<int64_t>(lo) + hi) / 2;

  const int32_t r = hi - lo + 1;
  // Below 128 the divisor becomes 256 - r, so a range of 28 codes is treated as 228 and a flat
  // scene is not stretched into noise. The divisor therefore never falls under 128, even for a
  // manual high below low.
  float g = 156672.0f / static_cast<float>(r + (r < 128 ? 2 * (128 - r) : 0));
  if (g > 4096.0f) g = 4096.0f;
  const double offset = 76.5 - static_cast<double>(static_cast<float>(mean) * g / 1024.0f);

  for (size_t i = 0; i < n; ++i) {
    int32_t v = y16[i];
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    const double level = std::trunc(static_cast<double>(static_cast<float>(v) * g / 1024.0f) + offset);
    out[i] = clampByte(static_cast<int64_t>(level) + 25);
  }
}

// span is the number of grey levels laid across the range and centre the grey given to the mean.
// Unlike the mappers above, the mean and the histogram here take in all pixels, -32768 included.
void mapY16ContrastBrightness(const int16_t* y16, uint8_t* out, int32_t span, int32_t centre, int32_t width,
                              int32_t height, int16_t& high, int16_t& low, bool autoRange) {
  const size_t n = pixelCount(width, height);

  std::vector<uint32_t> counts(65536, 0u);
  int64_t sum = 0;
  for (size_t i = 0; i < n; ++i) {
    const int32_t v = y16[i];
    sum += v;
    // Values outside the table are counted at its nearest end.
    const int32_t index = std::clamp(v + kContrastTableOffset, 0, 65535);
    ++counts[static_cast<size_t>(index)];
  }
  const int64_t mean = n > 0 ? sum / static_cast<int64_t>(n) : 0;

  if (autoRange) {
    int32_t lowIndex = 65535;
    uint64_t running = 0;
    for (int32_t i = 0; i < 65536; ++i) {
      running += counts[static_cast<size_t>(i)];
      if (running >= kContrastTailPixels) {
        lowIndex = i;
        break;
      }
    }
    int32_t highIndex = 65535;
    running = 0;
    for (int32_t i = 65535; i >= 0; --i) {
      running += counts[static_cast<size_t>(i)];
      if (running >= kContrastTailPixels) {
        highIndex = i;
        break;
      }
    }
    // An end never reached (fewer pixels than the tail) is the largest Y16 value.
    low = static_cast<int16_t>(std::min(lowIndex - kContrastTableOffset, 32767));
    high = static_cast<int16_t>(std::min(highIndex - kContrastTableOffset, 32767));
  }

  const int32_t lo = low;
  const int32_t hi = high;
  const int32_t r = hi - lo + 1;
  // Only an automatic range is widened; a narrow manual range keeps its steep gain up to the cap.
  // With span 255 and a single-code range, 261120 is cut to 8192.
  int64_t den = r + (autoRange && r < 128 ? 2 * (128 - r) : 0);
  if (den == 0) den = 1;  // manual high = low - 1
  int64_t gain = (static_cast<int64_t>(span) * 1024) / den;
  if (gain > kGainCap) gain = kGainCap;

  int64_t offset = 0;
  if (autoRange) {
    const int16_t m16 = static_cast<int16_t>(mean);
    offset = centre - (m16 * gain) / 1024;
  } else {
    // A manual range is centred on the mean of the pixels strictly between its limits, so hot or
    // cold areas outside it don't shift the brightness.
    int64_t inner = 0;
    int64_t innerCount = 0;
    for (size_t i = 0; i < n; ++i) {
      const int32_t v = y16[i];
      if (v > lo && v < hi) {
        inner += v;
        ++innerCount;
      }
    }
    if (innerCount > 0) {
      offset = centre - ((inner / innerCount) * gain) / 1024;
    } else {
      // With no pixel inside, the midpoint of the limits takes the mean's place; halving in double
      // keeps the half of an odd sum until the final truncation.
      offset = static_cast<int64_t>(
          std::trunc(static_cast<double>(centre) - static_cast<double>((lo + hi) * gain) * 0.5 / 1024.0));
    }
  }

  for (size_t i = 0; i < n; ++i) {
    out[i] = clampByte((y16[i] * gain) / 1024 + offset);
  }
}

namespace {

// Hundredths of a kelvin by default; codes that do not fit 16 bits (and NaN) are clamped to
// 0..65535.
uint16_t temperatureCode(float temp, const TemperatureFrameOptions& o) {
  // With an offset of 273.15 and 100 codes per degree, 25.0 becomes a code of about 29815. The
  // negated comparison below is what sends NaN to 0.
  const float code = (temp + o.kelvinOffset) * o.codesPerDegree;
  if (!(code >= 0.0f)) return 0;
  if (code >= 65535.0f) return 65535;
  return static_cast<uint16_t>(code);
}

}  // namespace

// Quantises temperatures to 16-bit codes and then works on the codes alone, in integer arithmetic.
// In automatic mode the mean code lands on grey 80, in manual mode the inner mean lands on
// options.manualCentre.
void mapTemperatureFrame(const float* temps, uint8_t* out, int32_t width, int32_t height, float& maxTemp,
                         float& minTemp, bool autoRange, const TemperatureFrameOptions& options) {
  const size_t n = pixelCount(width, height);

  std::vector<uint16_t> codes(n);
  std::vector<uint32_t> counts(65536, 0u);
  uint64_t sum = 0;
  for (size_t i = 0; i < n; ++i) {
    codes[i] = temperatureCode(temps[i], options);
    ++counts[codes[i]];
    sum += codes[i];
  }
  const uint64_t mean = n > 0 ? sum / n : 0;
  // One percent of this frame's own pixels: 49152 pixels give 491. Under 100 pixels it truncates
  // to 0, and the automatic range then covers all codes.
  const uint64_t threshold = static_cast<uint64_t>(static_cast<float>(n) * 0.01f);

  int32_t highCode = 0;
  int32_t lowCode = 0;
  if (autoRange) {
    lowCode = 65535;
    uint64_t running = 0;
    for (int32_t c = 0; c < 65536; ++c) {
      running += counts[static_cast<size_t>(c)];
      if (running >= threshold) {
        lowCode = c;
        break;
      }
    }
    highCode = 1;
    running = 0;
    for (int32_t c = 65535; c >= 0; --c) {
      running += counts[static_cast<size_t>(c)];
      if (running >= threshold) {
        highCode = c;
        break;
      }
    }
  } else {
    highCode = temperatureCode(maxTemp, options);
    lowCode = temperatureCode(minTemp, options);
  }

  const int32_t r = highCode - lowCode + 1;
  int32_t den = r + (autoRange && r < 128 ? 2 * (128 - r) : 0);
  if (den == 0) den = 1;  // manual high = low - 1
  // 261120 is 255 * 1024, so the range spans the full grey scale. In automatic mode the divisor is
  // at least 128 and the gain at most 2040, so the cap below matters only for manual ranges.
  int64_t gain = 261120 / den;
  if (gain > kGainCap && (autoRange || options.manualGainCapped)) gain = kGainCap;

  int64_t offset = 0;
  if (autoRange) {
    const uint16_t mean16 = static_cast<uint16_t>(mean);
    offset = 80 - (static_cast<int64_t>(mean16) * gain) / 1024;
  } else {
    uint64_t inner = 0;
    uint64_t innerCount = 0;
    for (size_t i = 0; i < n; ++i) {
      if (codes[i] > lowCode && codes[i] < highCode) {
        inner += codes[i];
        ++innerCount;
      }
    }
    const int64_t centre = options.manualCentre;
    if (innerCount > 0) {
      offset = centre - (static_cast<int64_t>(inner / innerCount) * gain) / 1024;
    } else {
      const double ends = static_cast<double>(static_cast<int64_t>(lowCode + highCode) * gain);
      offset = static_cast<int64_t>(std::trunc(static_cast<double>(centre) - ends * 0.5 / 1024.0));
    }
  }

  for (size_t i = 0; i < n; ++i) {
    out[i] = clampByte((static_cast<int64_t>(codes[i]) * gain) / 1024 + offset);
  }

  // The limits go back as temperatures rebuilt from their codes, so even manual limits return
  // rounded to the code step and clamped to the code range.
  maxTemp = static_cast<float>(highCode) / options.codesPerDegree - options.kelvinOffset;
  minTemp = static_cast<float>(lowCode) / options.codesPerDegree - options.kelvinOffset;
}
