/*
 * Turns signed 16-bit frames and float temperature frames into 8-bit grey images, and enlarges
 * 16-bit frames. The temperature mappings work on 16-bit codes, each with its own scale, and take
 * grey levels from the spread of the codes or from a manual range. In the plateau and enhancer
 * mappings, maxTemp and minTemp supply the range in manual mode and receive the range used in
 * automatic mode. No state is kept here between calls.
 */
#include "frame_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

#include "detail_mapping.h"
#include "numeric.h"
#include "range_mapping.h"
#include "y16_enhancer.h"

namespace modulemeasure {

namespace {

size_t pixelCount(int32_t width, int32_t height) {
  return (width > 0 && height > 0) ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
}

uint8_t clampByte(int64_t v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// Reads temps[0] before the loop, so n must be at least 1. A NaN in first place stays the result;
// a later one loses its comparison and is passed over.
float largest(const float* temps, size_t n) {
  float m = temps[0];
  for (size_t i = 1; i < n; ++i) m = std::max(m, temps[i]);
  return m;
}

float smallest(const float* temps, size_t n) {
  float m = temps[0];
  for (size_t i = 1; i < n; ++i) m = std::min(m, temps[i]);
  return m;
}

// Stored values of the smoothed detail mapping in this library.
constexpr int32_t kSmoothedSpan = 255;
constexpr int32_t kSmoothedCentre = 100;
constexpr int32_t kSmoothedMinRange = 128;
constexpr int32_t kSmoothedEqualisedSpan = 180;
constexpr int32_t kSmoothedEqualisedCentre = 145;
constexpr int32_t kSmoothedBinClip = 20;
constexpr float kSharpenGain = 1.0f;

// Plateau mapping of the base layer: a level per value from the bins offset by 32768.
class PlateauMap {
 public:
  // Needs n of at least 1, because the mean divides by it. The counts give the cut points, and
  // these give the gain, the blend weight and the table that level() reads. Entries outside the
  // frame's lowest and highest values stay 0.
  PlateauMap(const int16_t* base, size_t n) : bins_(65536, 0u) {
    int64_t sum = 0;
    int32_t lo = 65535, hi = 0;
    for (size_t i = 0; i < n; ++i) {
      const int32_t bin = base[i] + 32768;
      ++bins_[static_cast<size_t>(bin)];
      sum += base[i];
      lo = std::min(lo, bin);
      hi = std::max(hi, bin);
    }
    const int64_t mean = sum / static_cast<int64_t>(n);
    // A cut is the first occupied bin, counted from its end, where the running count reaches a
    // thousandth of the pixels: with 110592 pixels that is 110, so 109 stray pixels do not set the
    // range. Under 1000 pixels the cuts are the extremes.
    const uint64_t threshold = n / 1000;

    lowCut_ = lo;
    uint64_t running = 0;
    for (int32_t b = lo; b <= hi; ++b) {
      running += bins_[static_cast<size_t>(b)];
      if (bins_[static_cast<size_t>(b)] != 0 && running >= threshold) {
        lowCut_ = b;
        break;
      }
    }
    highCut_ = hi;
    running = 0;
    for (int32_t b = hi; b >= lo; --b) {
      running += bins_[static_cast<size_t>(b)];
      if (bins_[static_cast<size_t>(b)] != 0 && running >= threshold) {
        highCut_ = b;
        break;
      }
    }

    // Q10 gain of the linear term, aiming at 220 levels over the range. Under 128 codes the
    // divisor grows, which holds back contrast in a flat scene: r = 28 gives 28 + 400 = 428 and a
    // gain of 526, about 0.51.
    const int32_t r = highCut_ - lowCut_ + 1;
    const int32_t den = r + (r < 128 ? 4 * (128 - r) : 0);
    const int64_t gain = std::min<int64_t>((220 << 10) / std::max(den, 1), 4096);
    const uint32_t plateau = r < 128 ? 2 : 10;
    // Weight of the linear term out of 1024; the equalised term gets the rest. Ranges up to 20
    // codes are purely linear. From 101 to 299 the weight slides down: r = 200 gives 204 + 100 *
    // 616 / 200 = 512, an even blend.
    int32_t a;
    if (r >= 300) {
      a = 204;
    } else if (r >= 101) {
      a = 204 + (300 - r) * 616 / 200;
    } else if (r >= 21) {
      a = 820;
    } else {
      a = 1024;
    }

    // A bin adds at most plateau counts, so a large uniform area cannot take over the grey levels.
    std::vector<uint64_t> cumulative(static_cast<size_t>(hi - lo + 1));
    running = 0;
    for (int32_t b = lo; b <= hi; ++b) {
      running += std::min(bins_[static_cast<size_t>(b)], plateau);
      cumulative[static_cast<size_t>(b - lo)] = running;
    }
    // Never 0, since highCut_ is an occupied bin, so the division below is defined. Bins above
    // highCut_ can push c past total; clampByte limits the result.
    const int64_t total = static_cast<int64_t>(cumulative[static_cast<size_t>(highCut_ - lo)]);
    // Both terms are centred on grey 110. The equalised one spreads span levels around it, about
    // 60 to 160 at r = 100, and meanTerm shifts the linear one so that the frame's mean lands
    // there.
    const int64_t span = std::min(r, 220);
    const int64_t meanTerm = 110 - (mean * gain) / 1024;

    levels_.assign(65536, 0);
    for (int32_t b = lo; b <= hi; ++b) {
      const int64_t v = b - 32768;
      const int64_t c = static_cast<int64_t>(cumulative[static_cast<size_t>(b - lo)]);
      // Both terms are kept to 16 bits, limited rather than wrapped.
      const int64_t e = clamp16(static_cast<int32_t>(c * span / total + 110 - span / 2));
      const int64_t l = clamp16(static_cast<int32_t>(((v * gain) >> 10) + meanTerm));
      levels_[static_cast<size_t>(b)] = clampByte((e * (1024 - a) + l * a) >> 10);
    }
  }

  uint8_t level(int16_t v) const { return levels_[static_cast<size_t>(v + 32768)]; }
  int32_t lowCut() const { return lowCut_ - 32768; }
  int32_t highCut() const { return highCut_ - 32768; }

 private:
  std::vector<uint32_t> bins_;
  std::vector<uint8_t> levels_;
  int32_t lowCut_ = 0, highCut_ = 0;
};

}  // namespace

// in and out must be separate frames, since neighbours are read from in after out has been
// written. With gain 1.0, a pixel of 100 among neighbours of 80 becomes (100 * 2048 - 80 * 1024)
// >> 10 = 120.
void sharpenFrame(const uint8_t* in, uint8_t* out, int32_t width, int32_t height, float gain) {
  const size_t n = pixelCount(width, height);
  std::copy(in, in + n, out);
  if (width < 3 || height < 3) return;
  const int64_t k = trunc32f(gain * 1024.0f);
  const size_t w = static_cast<size_t>(width);
  for (size_t y = 1; y + 1 < static_cast<size_t>(height); ++y) {
    const uint8_t* up = in + (y - 1) * w;
    const uint8_t* row = in + y * w;
    const uint8_t* down = in + (y + 1) * w;
    for (size_t x = 1; x + 1 < w; ++x) {
      const int64_t s = up[x - 1] + up[x] + up[x + 1] + row[x - 1] + row[x + 1] + down[x - 1] + down[x] + down[x + 1];
      out[y * w + x] = clampByte((row[x] * (k + 1024) - (s >> 3) * k) >> 10);
    }
  }
}

void y16DetailMapping(const int16_t* y16, uint8_t* y8, int32_t width, int32_t height) {
  DetailMappingState state(width, height);
  mapY16Detail(state, y8, y16, width, height, 235, 100, 64, 256, 100, 5, 5);
}

// The detail layer must be in the state before the mapping receives it. The mapped image goes to a
// work frame because sharpenFrame cannot run in place.
void y16SmoothedDetailMapping(const int16_t* y16, uint8_t* y8, int32_t width, int32_t height) {
  SmoothedDetailMappingState state(width, height);
  computeDetailLayer(state.detail.data(), y16, width, height);
  // Second work frame, sized to the frame.
  std::vector<uint8_t> work(pixelCount(width, height));
  mapY16SmoothedDetail(state, work.data(), y16, width, height, kSmoothedSpan, kSmoothedCentre, kSmoothedMinRange,
                       kSmoothedEqualisedSpan, kSmoothedEqualisedCentre, kSmoothedBinClip, 5, 5, true);
  sharpenFrame(work.data(), y8, width, height, kSharpenGain);
}

void plateauKernel(int32_t kernel[9]) {
  // With a spread of 0.51 the centre weighs 1, an edge about 0.141 and a corner about 0.020. The
  // division by the sum truncates, so the entries 2494, 351 and 49 add up to 4094, slightly under
  // 4096.
  const float spread = 2.0f * 5.0f * 5.0f / 100.0f + 0.01f;
  float sum = 0.0f;
  for (int32_t dy = -1; dy <= 1; ++dy) {
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const float w = std::exp(-static_cast<float>(dx * dx + dy * dy) / spread);
      kernel[(dy + 1) * 3 + dx + 1] = static_cast<int32_t>(w * 4096.0f + 0.5f);
      sum += w;
    }
  }
  for (int32_t i = 0; i < 9; ++i) kernel[i] = static_cast<int32_t>(static_cast<float>(kernel[i]) / sum);
}

// Automatic mode smooths the codes, maps the smoothed values and returns the cut points as the
// range, not the frame's extremes. Manual mode stretches the unsmoothed codes and leaves maxTemp
// and minTemp as they are.
void mapTemperaturePlateau(const float* temps, uint8_t* y8, int32_t width, int32_t height, float& maxTemp,
                           float& minTemp, bool autoRange) {
  const size_t n = pixelCount(width, height);
  if (n == 0) return;
  float m = largest(temps, n);
  if (!autoRange) m = std::max(m, maxTemp);
  // Tenths of a degree above 50 for hot frames, hundredths otherwise.
  const float perDegree = m >= 200.0f ? 10.0f : 100.0f;
  // 36.5 degrees gives -1350 in hundredths, and 250 degrees gives 2000 in tenths. Hundredths would
  // reach the 16-bit limit near 377.7 degrees.
  auto code = [perDegree](float t) { return clamp16(trunc32f((t - 50.0f) * perDegree)); };

  std::vector<int16_t> codes(n);
  for (size_t i = 0; i < n; ++i) codes[i] = code(temps[i]);

  if (!autoRange) {
    const int16_t high = code(maxTemp);
    const int16_t low = code(minTemp);
    if (high - low < 1) {
      std::memset(y8, 0, n);
    } else {
      stretchManualRange(y8, codes.data(), width, height, high, low);
    }
    return;
  }

  int32_t kernel[9];
  plateauKernel(kernel);
  std::vector<int16_t> base(n);
  std::vector<int16_t> padded;
  gaussianFilter3(codes.data(), width, height, kernel, padded, base.data());

  const PlateauMap map(base.data(), n);
  for (size_t i = 0; i < n; ++i) y8[i] = map.level(base[i]);
  maxTemp = static_cast<float>(map.highCut()) / perDegree + 50.0f;
  minTemp = static_cast<float>(map.lowCut()) / perDegree + 50.0f;
}

// Runs a temporary engine over the frame. Automatic mode blends the image here from the engine's
// two level tables, while manual mode copies the engine's own 8-bit output. The range comes back
// cut to a twentieth: 36.57 is coded as 731 and returned as 36.55.
void mapTemperatureEnhancer(float sceneValue, const float* temps, uint8_t* y8, int32_t width, int32_t height,
                            float& maxTemp, float& minTemp, bool autoRange) {
  const size_t n = pixelCount(width, height);
  if (n == 0) return;
  if (autoRange) {
    maxTemp = largest(temps, n);
    minTemp = smallest(temps, n);
  }
  auto twentieths = [](float t) { return clamp16(trunc32f(t * 20.0f)); };
  const int16_t high = twentieths(maxTemp);
  const int16_t low = twentieths(minTemp);
  const bool narrow = sceneValue != 150.0f;

  Y16Enhancer c;
  c.init(width, height, 1.0f);
  c.setNucEnabled(0);
  c.setTemporalDenoiseEnabled(0);
  c.setSpatialDenoiseEnabled(0);
  c.setColumnStripeEnabled(0);
  c.setRowStripeEnabled(0);
  c.setBadPixelEnabled(0);
  c.setY16SnapshotEnabled(1);
  c.setY8SnapshotEnabled(1);
  c.setColourEnabled(1);
  c.setColourFormat(2);
  c.setRotateEnabled(0);
  c.setColourEnabled(0);
  if (autoRange) {
    c.setMappingMode(2);
  } else {
    c.setMappingMode(3);
    c.setManualHigh(high);
    c.setManualLow(low);
    if (narrow) {
      c.setSpatialDenoiseEnabled(1);
      c.spatial.mode = 0;
      c.spatial.gaussSigma = 5;
      gaussianKernel(c.spatialKernel, 3, 5);
    }
  }
  c.setMappingCentre(60);
  c.setManualRangeNarrow(narrow ? 1 : 0);
  // Fixed blend: without the narrow range the equalised half is centred on 60 within 180.
  if (!narrow) {
    c.mapping.equalisedMaxSpan = 180;
    c.mapping.equalisedCentre = 60;
  }

  // A frame the engine cannot take leaves the image as it was.
  if (c.width != width || c.height != height || c.input.y16.size() < n) {
    c.release();
    return;
  }
  for (size_t i = 0; i < n; ++i) c.input.y16[i] = twentieths(temps[i]);
  c.process();
  const bool levelsKept = c.linearLevels.size() == 65536 && c.equalisedLevels.size() == 65536 &&
                          c.y16Snapshot.size() >= n;
  if (autoRange && levelsKept) {
    // Fixed blend: the linear map weighs 0.8 whatever the range. The engine keeps both maps'
    // level of every value of the frame it mapped (its Y16 snapshot).
    const float a = 0.8f;
    for (size_t i = 0; i < n; ++i) {
      // Flipping the sign bit equals adding 32768: -1 becomes bin 32767 and 0 becomes bin 32768.
      const size_t bin = static_cast<uint16_t>(c.y16Snapshot[i]) ^ 0x8000u;
      const float v =
          static_cast<float>(c.linearLevels[bin]) * a + static_cast<float>(c.equalisedLevels[bin]) * (1.0f - a);
      y8[i] = clampByte(static_cast<int64_t>(v));
    }
  } else if (!autoRange) {
    std::copy(c.output.y8.begin(), c.output.y8.begin() + static_cast<std::ptrdiff_t>(std::min(n, c.output.y8.size())),
              y8);
  }
  c.release();

  maxTemp = static_cast<float>(high) / 20.0f;
  minTemp = static_cast<float>(low) / 20.0f;
}

void mapTemperatureCodes(const float* temps, uint8_t* y8, int32_t width, int32_t height, float& maxTemp,
                         float& minTemp, bool autoRange) {
  const size_t n = pixelCount(width, height);
  if (n == 0) return;
  float m = largest(temps, n);
  if (!autoRange) m = std::max(m, maxTemp);
  TemperatureFrameOptions options;
  // Exactly 200 degrees keeps the default scale here, whereas the plateau mapping already changes
  // its scale at 200.
  if (m > 200.0f) {
    options.kelvinOffset = 273.1f;
    options.codesPerDegree = 10.0f;
  }
  options.manualCentre = 128;
  options.manualGainCapped = false;
  mapTemperatureFrame(temps, y8, width, height, maxTemp, minTemp, autoRange, options);
}

bool resizeFrame(uint16_t* destination, const int16_t* source, int32_t height, int32_t width, int32_t scale) {
  if (destination == nullptr || source == nullptr) return false;
  const int64_t outHeight = static_cast<int64_t>(height) * scale;
  const int64_t outWidth = static_cast<int64_t>(width) * scale;
  if (width - 1 < 1 || height - 1 < 1 || outWidth - 1 < 1 || outHeight - 1 < 1) return false;
  if (outWidth > std::numeric_limits<int32_t>::max() || outHeight > std::numeric_limits<int32_t>::max()) return false;

  // Source column, next column and Q11 fraction of every output column.
  struct Tap {
    int32_t at, next, f;
  };
  // Position p is i / scale in source pixels. For length 3 and scale 2, output 1 sits at 0.5 and
  // gets {0, 1, 1024}; output 5 sits at 2.5 and gets {2, 2, 1024}, so nothing past the last pixel
  // is read.
  auto taps = [](int64_t outLength, int32_t length) {
    std::vector<Tap> t(static_cast<size_t>(outLength));
    for (int64_t i = 0; i < outLength; ++i) {
      const double p = static_cast<double>(i * length) / static_cast<double>(outLength);
      const int32_t at = static_cast<int32_t>(p);
      t[static_cast<size_t>(i)] = {at, at == length - 1 ? at : at + 1,
                                   static_cast<int32_t>((p - static_cast<double>(at)) * 2048.0)};
    }
    return t;
  };
  const std::vector<Tap> rows = taps(outHeight, height);
  const std::vector<Tap> cols = taps(outWidth, width);
  const size_t w = static_cast<size_t>(width);
  uint16_t* out = destination;
  for (const Tap& r : rows) {
    const int16_t* top = source + static_cast<size_t>(r.at) * w;
    const int16_t* bottom = source + static_cast<size_t>(r.next) * w;
    const int64_t fy = r.f;
    for (const Tap& c : cols) {
      const int64_t fx = c.f;
      // The four weights add up to 2048 * 2048 = 2^22, which the shift takes out again. A 16-bit
      // value times 2^22 needs more than 32 bits, hence the 64-bit products.
      const int64_t v = (top[c.at] * (2048 - fy) * (2048 - fx) + top[c.next] * (2048 - fy) * fx +
                         bottom[c.at] * fy * (2048 - fx) + bottom[c.next] * fy * fx) >> 22;
      *out++ = static_cast<uint16_t>(clamp16(static_cast<int32_t>(v)));
    }
  }
  return true;
}

}  // namespace modulemeasure
