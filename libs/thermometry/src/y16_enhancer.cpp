// Context, tables, the Y16 stages, the 8-bit adjustments and the stage order of Y16Enhancer.
// The mapping stage is in enhancer_mapping.cpp, the colour stage in enhancer_colour.cpp.
#include "y16_enhancer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "numeric.h"

namespace {

// Largest frame a context takes (bytes of one 8-bit frame, zoom and colour included).
constexpr int64_t kMaxFrameBytes = int64_t{1} << 30;

uint8_t clampByte(int32_t v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// The fraction is dropped, so 99.9 becomes 99. A NaN fails both comparisons and ends as 0, which
// avoids an undefined conversion.
uint8_t truncClampByte(float v) {
  if (v >= 255.0f) return 255;
  if (v >= 1.0f) return static_cast<uint8_t>(v);
  return 0;
}

// Bytes of one 8-bit frame: four per pixel, for the zoomed size when the factor is above 1.
int64_t eightBitBytes(int32_t w, int32_t h, float zoom) {
  const int64_t base = int64_t{4} * w * h;
  if (zoom == 1.0f) return base;
  const int64_t zw = static_cast<int64_t>(static_cast<float>(w) * zoom);
  const int64_t zh = static_cast<int64_t>(static_cast<float>(h) * zoom);
  const double scaled = static_cast<double>(base) * zoom * zoom;
  // The larger of two sizes is taken, since the sides are cut to whole pixels and the area is not.
  // A 3 x 3 frame at zoom 1.5 has 4 x 4 pixels, which need 64 bytes, but the scaled area gives 81.
  return std::max<int64_t>(static_cast<int64_t>(std::ceil(scaled)), 4 * zw * zh);
}

// Sizes a stage buffer; memory given up earlier is reused. Buffers the stage fills before it
// reads them need no clearing; those a client fills start at zero.
template <typename T>
void reserveBuffer(std::vector<T>& v, size_t n) {
  v.resize(n);
}

template <typename T>
void reserveZeroed(std::vector<T>& v, size_t n) {
  v.assign(n, T{});
}

// A plain setting: stored as given; setters report 0.
template <typename Field, typename V>
int32_t store(Field& field, V v) {
  field = v;
  return 0;
}

// A snapshot switch: the buffer is sized when the snapshot turns on.
template <typename T>
int32_t switchSnapshot(uint8_t& enabled, std::vector<T>& buffer, uint8_t v, size_t n) {
  // Setting the same value again does nothing. Turning the snapshot off keeps the buffer, so the
  // last picture stays in it.
  if (v == enabled) return 0;
  if (v) reserveBuffer(buffer, n);
  enabled = v;
  return 0;
}


// Weighted means over a kw x kh window with weights from a range table of the distance to
// the centre value; the centre stays when the weights add up to 0.
void stripeSmooth(const int16_t* src, int32_t w, int32_t h, int32_t kw, int32_t kh, const int32_t* table,
                  std::vector<int16_t>& padded, int32_t* smoothed, int32_t* weight) {
  const int32_t px = (kw - 1) / 2, py = (kh - 1) / 2;
  const int32_t pw = w + 2 * px;
  padded.resize(static_cast<size_t>(pw) * (h + 2 * py));
  padReplicate(src, w, h, px, py, padded.data());
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const int32_t c = src[static_cast<size_t>(y) * w + x];
      int64_t sw = 0, svw = 0;
      for (int32_t j = 0; j < kh; ++j) {
        // The padding shifts the picture by px and py, so this address is already the top left
        // corner of the window around (x, y), and the loops need no border tests.
        const int16_t* row = padded.data() + static_cast<size_t>(y + j) * pw + x;
        for (int32_t i = 0; i < kw; ++i) {
          const int32_t v = row[i];
          // The table has 512 entries; larger differences share the last one.
          const int32_t wt = table[std::min(std::abs(c - v), 511)];
          sw += wt;
          svw += static_cast<int64_t>(v) * wt;
        }
      }
      const size_t at = static_cast<size_t>(y) * w + x;
      smoothed[at] = sw != 0 ? static_cast<int32_t>(svw / sw) : c;
      // The mean weight tells how flat the surroundings are. With a table that starts at 4096, a
      // window of equal values gives 4096, and strong edges pull it down. The stripe stage
      // compares it with flatThreshold.
      weight[at] = static_cast<int32_t>(sw / (kw * kh));
    }
  }
}

}  // namespace

void rangeFilter(const int16_t* src, int32_t w, int32_t h, const int32_t* table, std::vector<int16_t>& padded,
                 int16_t* dst) {
  const int32_t pw = w + 2;
  // The scratch buffer is resized to this filter's own padding, so its size and contents do not
  // survive from one stage to the next. A stage that uses it has to size and fill it first.
  padded.resize(static_cast<size_t>(pw) * (h + 2));
  padReplicate(src, w, h, 1, 1, padded.data());
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const int32_t c = src[static_cast<size_t>(y) * w + x];
      int64_t sw = 0, svw = 0;
      for (int32_t j = 0; j < 3; ++j) {
        const int16_t* row = padded.data() + static_cast<size_t>(y + j) * pw + x;
        for (int32_t i = 0; i < 3; ++i) {
          // Neighbours are weighted by how close their value is to the centre, not by their
          // position, which smooths noise while a sharp edge keeps its step.
          const int32_t wt = table[std::min(std::abs(c - row[i]), 511)];
          sw += wt;
          svw += static_cast<int64_t>(row[i]) * wt;
        }
      }
      dst[static_cast<size_t>(y) * w + x] = sw != 0 ? static_cast<int16_t>(svw / sw) : static_cast<int16_t>(c);
    }
  }
}

void gaussianFilter3(const int16_t* src, int32_t w, int32_t h, const int32_t* kernel, std::vector<int16_t>& padded,
                     int16_t* dst) {
  const int32_t pw = w + 2;
  padded.resize(static_cast<size_t>(pw) * (h + 2));
  padReplicate(src, w, h, 1, 1, padded.data());
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      int32_t s = 0;
      for (int32_t j = 0; j < 3; ++j) {
        const int16_t* row = padded.data() + static_cast<size_t>(y + j) * pw + x;
        s += row[0] * kernel[3 * j] + row[1] * kernel[3 * j + 1] + row[2] * kernel[3 * j + 2];
      }
      // The kernel is scaled by 4096, and the shift by 12 takes that out again: a flat area of
      // 1000 under a kernel adding up to 4096 stays 1000.
      dst[static_cast<size_t>(y) * w + x] = static_cast<int16_t>(s >> 12);
    }
  }
}

// ---- tables ------------------------------------------------------------------------------------

void rangeWeightTable(int32_t* table, int32_t entries, int32_t sigma, double rounding) {
  for (int32_t i = 0; i < entries; ++i) {
    // A sigma of 0 or less would divide by zero or lose its sign in the square. It gives a table
    // in which only equal values count, so a filter using it leaves the picture as it is.
    if (sigma <= 0) {
      table[i] = i == 0 ? 4096 : 0;
      continue;
    }
    const double e = std::exp(-static_cast<double>(i) * i / (2.0 * sigma * sigma));
    // Weights are fixed-point numbers with 4096 for 1.0. For sigma 10, a difference of 10 gives
    // exp(-0.5) = 0.6065, stored as 2484.
    table[i] = static_cast<int32_t>(e * 4096.0 + rounding);
  }
}

void gaussianKernel(int32_t* kernel, int32_t size, int32_t sigmaTenths, float rounding) {
  const int32_t half = (size - 1) / 2;
  // Sigma comes in tenths, so its square is divided by 100: 10 means sigma 1.0 and a spread of 2.
  const float spread = 2.0f * static_cast<float>(sigmaTenths) * static_cast<float>(sigmaTenths) / 100.0f;
  float sum = 0.0f;
  for (int32_t y = 0; y < size; ++y) {
    for (int32_t x = 0; x < size; ++x) {
      const float d = static_cast<float>((x - half) * (x - half) + (y - half) * (y - half));
      const float g = spread > 0.0f ? std::exp(-d / spread) : (d == 0.0f ? 1.0f : 0.0f);
      kernel[y * size + x] = static_cast<int32_t>(g * 4096.0f + rounding);
      sum += g;
    }
  }
  // The sum is known only after the first pass, so the weights are normalised afterwards. For size
  // 3 and sigma 1.0 the sum is about 4.898, and the centre goes from 4096 to 836.
  for (int32_t i = 0; i < size * size; ++i) kernel[i] = static_cast<int32_t>(static_cast<float>(kernel[i]) / sum);
}

void motionWeightTable(int32_t* table, int32_t entries, int32_t sigma) {
  const float s2 = static_cast<float>(sigma) * static_cast<float>(sigma);
  for (int32_t i = 0; i < entries; ++i) {
    const float e = std::exp(-(static_cast<float>(i * i) * 0.5f) / s2);
    // The ratio is 1 for no difference and falls towards 0 as the difference grows; the fifth
    // power makes the fall steeper. Where e is 0.5 the ratio is 0.667 and the weight 539 of 4096.
    // A sigma of 0 must not be passed, as entry 0 would be 0 / 0.
    const float ratio = (2.0f * e) / (e + 1.0f);
    table[i] = static_cast<int32_t>(std::pow(ratio, 5.0f) * 4096.0f);
  }
}

// ---- context -------------------------------------------------------------------------------------

namespace {

// Exchanges every buffer of two contexts (memory only, no settings).
void swapBuffers(Y16Enhancer& a, Y16Enhancer& b) {
  using std::swap;
  // init and release both rely on this list. A buffer added to the class needs a line here,
  // otherwise init drops its memory with the reset and release leaves it allocated.
  swap(a.nucOffset, b.nucOffset);
  swap(a.nucGain, b.nucGain);
  swap(a.nucRaw, b.nucRaw);
  swap(a.y16Snapshot, b.y16Snapshot);
  swap(a.y8Snapshot, b.y8Snapshot);
  swap(a.input.y16, b.input.y16);
  swap(a.input.y8, b.input.y8);
  swap(a.output.y16, b.output.y16);
  swap(a.output.y8, b.output.y8);
  swap(a.temporalPrevious, b.temporalPrevious);
  swap(a.paddedWork, b.paddedWork);
  swap(a.paddedDifference, b.paddedDifference);
  swap(a.stripeSmoothed, b.stripeSmoothed);
  swap(a.stripeWeight, b.stripeWeight);
  swap(a.stripeResidual, b.stripeResidual);
  swap(a.columnOffsets, b.columnOffsets);
  swap(a.rowOffsets, b.rowOffsets);
  swap(a.detailLayer, b.detailLayer);
  swap(a.mappedBase, b.mappedBase);
  swap(a.equalisedBase, b.equalisedBase);
  swap(a.baseLayer, b.baseLayer);
  swap(a.blurredBase, b.blurredBase);
  swap(a.previousTileMaps, b.previousTileMaps);
  swap(a.tileMaps, b.tileMaps);
  swap(a.histogram, b.histogram);
  swap(a.cumulative, b.cumulative);
  swap(a.linearLevels, b.linearLevels);
  swap(a.equalisedLevels, b.equalisedLevels);
  swap(a.levels, b.levels);
  swap(a.colourTable, b.colourTable);
}

struct DefaultTables {
  int32_t temporalWeights[128], columnRange[512], rowRange[512], spatialKernel[9], spatialRange[512],
      detailKernel[9], detailRange[512];
  DefaultTables() {
    // The sigmas are read from a default-constructed context, so these tables follow if a default
    // setting changes.
    const Y16Enhancer d;
    motionWeightTable(temporalWeights, 128, d.temporal.sigma);
    rangeWeightTable(columnRange, 512, d.columnStripe.sigma);
    rangeWeightTable(rowRange, 512, d.rowStripe.sigma);
    gaussianKernel(spatialKernel, 3, d.spatial.gaussSigma);
    rangeWeightTable(spatialRange, 512, d.spatial.rangeSigma);
    gaussianKernel(detailKernel, 3, d.detail.blurSigma);
    rangeWeightTable(detailRange, 512, d.detail.rangeSigma);
  }
};

}  // namespace

void Y16Enhancer::init(int32_t w, int32_t h, float zoom) {
  // Written as a negated comparison so that NaN is caught as well as factors below 1.
  if (!(zoom >= 1.0f)) zoom = 1.0f;
  // A size that cannot be used becomes an empty 0 x 0 context instead of an error. process then
  // returns at once with outputBytes 0. The side tests come first so that the byte count is
  // computed only for positive sides and a bounded zoom.
  if (w <= 0 || h <= 0 || !(zoom <= 64.0f) || eightBitBytes(w, h, zoom) > kMaxFrameBytes) w = h = 0;

  // Defaults everywhere, keeping the memory of the buffers.
  Y16Enhancer fresh;
  // The buffers are parked in fresh while the settings of this object are replaced, then move back
  // with it. Settings made before init are lost, so the setters have to be called after it.
  swapBuffers(fresh, *this);
  const int32_t histogramLow = histogramMin, histogramHigh = histogramMax;
  *this = std::move(fresh);
  histogramMin = histogramLow;  // the counters still hold that range until it is cleared
  histogramMax = histogramHigh;

  width = w;
  height = h;
  requestedZoom = zoom;
  zoomFactor = zoom;
  const size_t n = static_cast<size_t>(w) * h;
  for (EnhancerFrame* f : {&input, &output}) {
    f->width = w;
    f->height = h;
    f->pixels = static_cast<int32_t>(n);
    f->channels = 1;
    f->y16.resize(n);
    if (zoom != 1.0f) {
      f->y8.assign(static_cast<size_t>(eightBitBytes(w, h, zoom)), 0);
    } else {
      f->y8.resize(static_cast<size_t>(eightBitBytes(w, h, zoom)));
    }
  }
  // The spare 10 columns and rows leave room for a border of 5 pixels on each side; stages that
  // need another size adjust the buffer themselves.
  paddedWork.resize(static_cast<size_t>(w + 10) * (h + 10));

  // Buffers of the stages stay as they are until a stage is turned on or runs; the
  // column-stripe stage (on by default) sizes its buffers at its first run.

  // The tables of the default settings, built once.
  static const DefaultTables tables;
  std::memcpy(temporalWeights, tables.temporalWeights, sizeof temporalWeights);
  std::memcpy(columnRangeTable, tables.columnRange, sizeof columnRangeTable);
  std::memcpy(rowRangeTable, tables.rowRange, sizeof rowRangeTable);
  std::memcpy(spatialKernel, tables.spatialKernel, sizeof spatialKernel);
  std::memcpy(spatialRangeTable, tables.spatialRange, sizeof spatialRangeTable);
  std::memcpy(detailKernel, tables.detailKernel, sizeof detailKernel);
  std::memcpy(detailRangeTable, tables.detailRange, sizeof detailRangeTable);
}

void Y16Enhancer::release() {
  Y16Enhancer empty;
  // The old buffers now belong to the local object and are freed when it goes out of scope.
  swapBuffers(empty, *this);
  histogramMin = 0;
  // A maximum below the minimum marks the range as empty, which matches the histogram that has
  // just been given up.
  histogramMax = -1;
}

// ---- setters ---------------------------------------------------------------------------------

int32_t Y16Enhancer::setColourFormat(int32_t v) {
  return store(colourFormat, v);
}

int32_t Y16Enhancer::setMappingMode(int32_t v) {
  return store(mapping.mode, v);
}

int32_t Y16Enhancer::setMappingCentre(int32_t v) {
  return store(mapping.linearCentre, v);
}

int32_t Y16Enhancer::setManualHigh(int16_t v) {
  return store(mapping.manualHigh, v);
}

int32_t Y16Enhancer::setManualLow(int16_t v) {
  return store(mapping.manualLow, v);
}

int32_t Y16Enhancer::setManualRangeNarrow(int32_t v) {
  return store(mapping.narrow, v);
}

int32_t Y16Enhancer::setNucEnabled(uint8_t v) {
  if (v == nucEnabled) return 0;
  const size_t n = static_cast<size_t>(width) * height;
  if (v) {
    reserveZeroed(nucOffset, n);
    reserveZeroed(nucRaw, n);
    // The gain frame is shared: its low 15 bits are the gain and its top bit flags a bad pixel. It
    // is cleared only if the other stage is off, because clearing it later would wipe values
    // already loaded for that stage.
    if (!badPixelEnabled) reserveZeroed(nucGain, n);
  }
  nucEnabled = v;
  return 0;
}

int32_t Y16Enhancer::setBadPixelEnabled(uint8_t v) {
  if (v == badPixelEnabled) return 0;
  const size_t n = static_cast<size_t>(width) * height;
  if (v && !nucEnabled) reserveZeroed(nucGain, n);
  badPixelEnabled = v;
  return 0;
}

int32_t Y16Enhancer::setY16SnapshotEnabled(uint8_t v) {
  return switchSnapshot(y16SnapshotEnabled, y16Snapshot, v, static_cast<size_t>(width) * height);
}

int32_t Y16Enhancer::setY8SnapshotEnabled(uint8_t v) {
  return switchSnapshot(y8SnapshotEnabled, y8Snapshot, v, static_cast<size_t>(width) * height);
}

int32_t Y16Enhancer::setColourEnabled(uint8_t v) {
  return store(colourEnabled, v);
}

int32_t Y16Enhancer::setRowStripeEnabled(uint8_t v) {
  return store(rowStripe.enabled, v);
}

int32_t Y16Enhancer::setColumnStripeEnabled(uint8_t v) {
  return store(columnStripe.enabled, v);
}

int32_t Y16Enhancer::setSpatialDenoiseEnabled(uint8_t v) {
  return store(spatial.enabled, v);
}

int32_t Y16Enhancer::setRotateEnabled(uint8_t v) {
  return store(rotateEnabled, v);
}

int32_t Y16Enhancer::setTemporalDenoiseEnabled(uint8_t v) {
  if (v == temporal.enabled) return 0;
  const size_t n = static_cast<size_t>(width) * height;
  if (v) {
    // The previous frame is not cleared here; the first temporal run with a counter of 0 fills it
    // before anything reads it.
    reserveBuffer(temporalPrevious, n);
    reserveBuffer(paddedDifference, static_cast<size_t>(width + 10) * (height + 10));
  }
  temporal.enabled = v;
  return 0;
}

// ---- Y16 stages ------------------------------------------------------------------------------------

namespace {

// (raw - offset) x gain / 8192, from the context's raw and offset frames.
void nucCorrect(const Y16Enhancer& c, size_t n, int16_t* out) {
  for (size_t i = 0; i < n; ++i) {
    const int64_t diff = static_cast<int64_t>(c.nucRaw[i]) - c.nucOffset[i];
    // A gain of 8192 is 1.0: raw 1200 with offset 200 gives 1000. The mask removes the bad-pixel
    // flag, and the product needs 64 bits because the difference can take 17 bits and the gain 15.
    out[i] = wrap16(static_cast<int32_t>((diff * (c.nucGain[i] & 0x7FFF)) / 8192));
  }
}

int32_t halfOf(int32_t v) { return v / 2; }

// Median of the good neighbours of every flagged pixel, in place.
void badPixelReplace(const uint16_t* gain, int32_t w, int32_t h, int16_t* frame) {
  // Working in place is possible because only unflagged neighbours are read and only flagged
  // pixels are written, so one repair never feeds into another.
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const size_t at = static_cast<size_t>(y) * w + x;
      if ((gain[at] & 0x8000) == 0) continue;
      int32_t values[8];
      int32_t count = 0;
      for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
          const int32_t nx = x + dx, ny = y + dy;
          if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const size_t n = static_cast<size_t>(ny) * w + nx;
          if ((gain[n] & 0x8000) == 0) values[count++] = frame[n];
        }
      }
      // A flagged pixel with no good neighbour keeps its value.
      if (count == 0) continue;
      std::sort(values, values + count);
      // For an even count the two middle values are halved separately, each cut towards zero: 3
      // and 5 give 1 + 2 = 3.
      frame[at] = static_cast<int16_t>(count % 2 == 1 ? values[count / 2]
                                                      : halfOf(values[count / 2 - 1]) + halfOf(values[count / 2]));
    }
  }
}

}  // namespace

// Runs stages 2..9 on input.y16; returns the current frame (input.y16) and its size.
int16_t* Y16Enhancer::runY16Stages(int32_t& w, int32_t& h) {
  const size_t n = static_cast<size_t>(w) * h;
  // A stage reads input.y16, writes output.y16 and then commits, which makes its result the input
  // of the next one. Pointers taken before a commit refer to the other role afterwards, so each
  // stage fetches them anew.
  auto commit = [this] { std::swap(input.y16, output.y16); };

  // The size tests skip the correction if the buffers do not cover this frame, for instance after
  // the context has been given another size.
  if (nucEnabled && nucRaw.size() >= n && nucOffset.size() >= n && nucGain.size() >= n) {
    nucCorrect(*this, n, output.y16.data());
    commit();
  }
  // A first gain of 0, as in a freshly cleared table, turns the repair off for the frame.
  if (badPixelEnabled && nucGain.size() >= n && nucGain[0] != 0) {
    badPixelReplace(nucGain.data(), w, h, input.y16.data());
  }
  if (temporal.enabled) {
    temporalPrevious.resize(n);
    const int32_t px = temporal.borderWidth / 2, py = temporal.borderHeight / 2;
    const int32_t pw = w + 2 * px;
    const size_t paddedSize = static_cast<size_t>(pw) * (h + 2 * py);
    paddedWork.resize(std::max(paddedWork.size(), paddedSize));
    paddedDifference.resize(std::max(paddedDifference.size(), paddedSize));
    const int16_t* cur = input.y16.data();
    int16_t* out = output.y16.data();
    // The first frame has no predecessor, so it passes through unchanged and only becomes the
    // history for the next.
    if (temporalCounter == 0) {
      std::copy(cur, cur + n, out);
    } else {
      padReplicate(cur, w, h, px, py, paddedWork.data());
      // The difference buffer first holds the padded previous frame and is then overwritten with
      // the absolute differences, capped at 32767 to fit 16 bits.
      padReplicate(temporalPrevious.data(), w, h, px, py, paddedDifference.data());
      for (size_t i = 0; i < paddedSize; ++i) {
        paddedDifference[i] = static_cast<int16_t>(std::min(std::abs(paddedWork[i] - paddedDifference[i]), 32767));
      }
      // Window of rows y-1..y and columns x-1..x+2 (in padded coordinates, from row y + py - 1).
      for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
          int32_t s = 0;
          for (int32_t j = 0; j < 2; ++j) {
            // The clamps keep the 2 x 4 window inside the padded frame even if the configured
            // border is narrower than its reach.
            const int32_t row = std::clamp(y + py - 1 + j, 0, h + 2 * py - 1);
            const int16_t* d = paddedDifference.data() + static_cast<size_t>(row) * pw;
            for (int32_t i = -1; i <= 2; ++i) s += d[std::clamp(x + px + i, 0, pw - 1)];
          }
          // Averaging eight differences keeps single-pixel noise from being taken for motion.
          const int32_t dMean = s >> 3;
          const size_t at = static_cast<size_t>(y) * w + x;
          // 128 is the size of the weight table. From there on the pixel counts as moving and is
          // taken from the current frame alone. Below it, wt is the share of the previous frame:
          // current 100, previous 108 and weight 2048 give 104.
          if (dMean < 128) {
            const int32_t wt = temporalWeights[dMean];
            out[at] = static_cast<int16_t>((cur[at] * (4096 - wt) + temporalPrevious[at] * wt) >> 12);
          } else {
            out[at] = cur[at];
          }
        }
      }
    }
    // The filtered result becomes the history, not the raw frame, so the smoothing builds up over
    // several frames. This happens before flip and rotation, so the history keeps the sensor's
    // orientation.
    std::copy(out, out + n, temporalPrevious.begin());
    temporalCounter = std::min(temporalCounter + 1, 2);
    commit();
  }
  // Columns are corrected first, and the row pass then works on that result.
  for (int pass = 0; pass < 2; ++pass) {
    const bool columns = pass == 0;
    const Stripe& s = columns ? columnStripe : rowStripe;
    if (!s.enabled) continue;
    for (auto* b : {&stripeSmoothed, &stripeWeight, &stripeResidual}) b->resize(n);
    // The window lies across the stripes: for columns it is one row high, so a column that differs
    // from its neighbours stands out in the residual.
    const int32_t kw = columns ? s.window : 1, kh = columns ? 1 : s.window;
    stripeSmooth(input.y16.data(), w, h, std::max(kw, 1), std::max(kh, 1), columns ? columnRangeTable : rowRangeTable,
                 paddedWork, stripeSmoothed.data(), stripeWeight.data());
    std::vector<int32_t>& offsets = columns ? columnOffsets : rowOffsets;
    const int32_t lines = columns ? w : h;
    offsets.assign(static_cast<size_t>(lines), 0);
    std::vector<int64_t> sums(static_cast<size_t>(lines), 0), counts(static_cast<size_t>(lines), 0);
    const int16_t* cur = input.y16.data();
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        const size_t at = static_cast<size_t>(y) * w + x;
        stripeResidual[at] = std::clamp(cur[at] - stripeSmoothed[at], -s.offsetClamp, s.offsetClamp);
        // Only pixels in flat surroundings count towards the line's offset, so edges of the scene
        // are not mistaken for stripes.
        if (stripeWeight[at] >= s.flatThreshold) {
          const size_t line = static_cast<size_t>(columns ? x : y);
          sums[line] += stripeResidual[at];
          ++counts[line];
        }
      }
    }
    for (int32_t i = 0; i < lines; ++i) {
      // A line without flat pixels gets offset 0 and stays unchanged. Residuals of 3, 4 and 5 give
      // an offset of 4, which is subtracted from the whole line.
      const int64_t mean = counts[i] != 0 ? sums[i] / counts[i] : 0;
      offsets[i] = static_cast<int32_t>(std::clamp<int64_t>(mean, -s.offsetClamp, s.offsetClamp));
    }
    int16_t* out = output.y16.data();
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        const size_t at = static_cast<size_t>(y) * w + x;
        out[at] = clamp16(cur[at] - offsets[static_cast<size_t>(columns ? x : y)]);
      }
    }
    commit();
  }
  if (spatial.enabled && (spatial.mode == 0 || spatial.mode == 1)) {
    if (spatial.mode == 0) {
      gaussianFilter3(input.y16.data(), w, h, spatialKernel, paddedWork, output.y16.data());
    } else {
      rangeFilter(input.y16.data(), w, h, spatialRangeTable, paddedWork, output.y16.data());
    }
    commit();
  }
  if (flipEnabled && flipMode >= 0 && flipMode <= 2) {
    const int16_t* cur = input.y16.data();
    int16_t* out = output.y16.data();
    for (int32_t y = 0; y < h; ++y) {
      // Mode 0 mirrors left and right, mode 1 top and bottom, and mode 2 both.
      const int32_t sy = flipMode == 0 ? y : h - 1 - y;
      for (int32_t x = 0; x < w; ++x) {
        const int32_t sx = flipMode == 1 ? x : w - 1 - x;
        out[static_cast<size_t>(y) * w + x] = cur[static_cast<size_t>(sy) * w + sx];
      }
    }
    commit();
  }
  if (rotateEnabled && rotateMode >= 0 && rotateMode <= 2) {
    const int16_t* cur = input.y16.data();
    int16_t* out = output.y16.data();
    // Mode 1 turns the frame by 180 degrees, which is the same as reading it backwards. Mode 0 is
    // a quarter turn clockwise, mode 2 one anticlockwise.
    if (rotateMode == 1) {
      for (size_t i = 0; i < n; ++i) out[i] = cur[n - 1 - i];
    } else {
      // New frame h wide and w high.
      for (int32_t i = 0; i < w; ++i) {
        for (int32_t j = 0; j < h; ++j) {
          const int32_t sx = rotateMode == 0 ? i : w - 1 - i;
          const int32_t sy = rotateMode == 0 ? h - 1 - j : j;
          out[static_cast<size_t>(i) * h + j] = cur[static_cast<size_t>(sy) * w + sx];
        }
      }
      // w and h are references, so the caller sees the exchanged sides and the later stages use
      // the new row length.
      std::swap(w, h);
      for (EnhancerFrame* f : {&input, &output}) {
        f->width = w;
        f->height = h;
      }
    }
    commit();
  }
  return input.y16.data();
}

// ---- 8-bit stages and the stage order ----------------------------------------------------------

void Y16Enhancer::process() {
  // Cleared first, so that an early return reports no output instead of the size of the last run.
  outputBytes = 0;
  int32_t w = width, h = height;
  const size_t n = static_cast<size_t>(w) * h;
  if (n == 0 || input.y16.size() < n || output.y16.size() < n || input.y8.size() < n || output.y8.size() < n) return;

  // The last run may have left rotated or zoomed sizes in the descriptors, so they are set back to
  // the context's own.
  for (EnhancerFrame* f : {&input, &output}) {
    f->width = w;
    f->height = h;
    f->pixels = static_cast<int32_t>(n);
    f->channels = 1;
  }
  auto commit8 = [this] { std::swap(input.y8, output.y8); };

  runY16Stages(w, h);
  // Zooming changes w and h later, but the Y16 frame keeps this size, and the colour stage needs
  // both.
  const int32_t y16Width = w, y16Height = h;

  if (y16SnapshotEnabled) {
    y16Snapshot.assign(input.y16.begin(), input.y16.begin() + static_cast<std::ptrdiff_t>(n));
    y16SnapshotWidth = w;
    y16SnapshotHeight = h;
  }

  // With nothing between the mapping and an RGB colouring, the colours come straight from
  // the mapping's level table and the 8-bit frame is not built.
  const bool zooming = zoomFactor != 1.0f && (zoomMode == 0 || zoomMode == 1);
  const bool colourFollows = colourEnabled && !markingEnabled && colourFormat >= 0 && colourFormat <= 2 &&
                             !lutEnabled && !sharpenEnabled && !contrastEnabled && !y8SnapshotEnabled && !zooming;
  const uint8_t* directLevels = nullptr;  // colours straight from the levels
  const uint8_t* frameLevels = nullptr;   // the 8-bit frame is these levels of the Y16 values
  if (mapping.enabled) {
    const int16_t* y16 = input.y16.data();
    uint8_t* out = output.y8.data();
    bool mapped = true;
    if (detail.enabled) {
      detailEnhance(y16, out, w, h);
    } else if (mapping.mode >= 0 && mapping.mode <= 2) {
      const uint8_t* lv = mappingLevels(y16, static_cast<int32_t>(n), mapping.mode);
      // The levels describe the final 8-bit frame only if no later stage changes its bytes; the
      // statistics below depend on that.
      if (!lutEnabled && !sharpenEnabled && !contrastEnabled) frameLevels = lv;
      if (colourFollows) {
        // No 8-bit frame is written on this path, so there is nothing to commit, and input.y8 must
        // not be read as the picture.
        directLevels = lv;
        mapped = false;
      } else {
        // Flipping the top bit turns the signed value into an ordered table index: -32768 becomes
        // 0, 0 becomes 32768 and 32767 becomes 65535.
        for (size_t i = 0; i < n; ++i) out[i] = lv[static_cast<uint16_t>(y16[i]) ^ 0x8000u];
      }
    } else if (mapping.mode == 3) {
      manualStretch(y16, out, static_cast<int32_t>(n));
    } else {
      mapped = false;  // other modes write nothing
    }
    if (mapped) commit8();
  }

  if (lutEnabled) {
    const uint8_t* cur = input.y8.data();
    uint8_t* out = output.y8.data();
    for (size_t i = 0; i < n; ++i) out[i] = lookupTable[cur[i]];
    commit8();
  }

  if (sharpenEnabled) {
    const uint8_t* cur = input.y8.data();
    uint8_t* out = output.y8.data();
    // The outermost pixels lack some of the eight neighbours, so they keep their copied value.
    std::copy(cur, cur + n, out);
    const float k = sharpenAmount;
    for (int32_t y = 1; y + 1 < h; ++y) {
      for (int32_t x = 1; x + 1 < w; ++x) {
        const size_t at = static_cast<size_t>(y) * w + x;
        const int32_t s = cur[at - w - 1] + cur[at - w] + cur[at - w + 1] + cur[at - 1] + cur[at + 1] +
                          cur[at + w - 1] + cur[at + w] + cur[at + w + 1];
        const float m = static_cast<float>(s >> 3);
        // The pixel is pushed away from the mean of its neighbours. Value 100 with mean 90 and k =
        // 0.5 gives 150 - 45 = 105; in a flat area nothing changes.
        out[at] = truncClampByte(static_cast<float>(cur[at]) * (1.0f + k) - m * k);
      }
    }
    commit8();
  }

  if (contrastEnabled) {
    const uint8_t* cur = input.y8.data();
    uint8_t* out = output.y8.data();
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i) sum += static_cast<float>(cur[i]);
    const int32_t mean = static_cast<int32_t>(sum / static_cast<float>(n) + 0.5f);
    for (size_t i = 0; i < n; ++i) {
      // A brightness and a contrast of 128 are neutral. With brightness 128, mean 100 and contrast
      // 192, a pixel of 120 becomes 20 * 192 / 128 + 100 = 130.
      out[i] = clampByte(brightness - 128 + ((cur[i] - mean) * contrast) / 128 + mean);
    }
    commit8();
  }

  {
    uint8_t lo = 255, hi = 0;
    uint64_t sum = 0;
    if (frameLevels != nullptr) {
      // From the histogram: the 8-bit frame holds the level of each pixel's value.
      const uint32_t* counts = histogram.data();
      // Bins use the same biased index as the level table, so each used bin stands for counts[bin]
      // pixels of that level. This also works when the 8-bit frame was not built.
      for (int32_t bin = histogramMin, last = histogramMax; bin <= last; ++bin) {
        if (counts[bin] == 0) continue;
        lo = std::min(lo, frameLevels[bin]);
        hi = std::max(hi, frameLevels[bin]);
        sum += static_cast<uint64_t>(counts[bin]) * frameLevels[bin];
      }
    } else {
      const uint8_t* cur = input.y8.data();
      for (size_t i = 0; i < n; ++i) {
        lo = std::min(lo, cur[i]);
        hi = std::max(hi, cur[i]);
        sum += cur[i];
      }
    }
    y8Stats.max = hi;
    y8Stats.min = lo;
    y8Stats.mean = static_cast<uint8_t>(sum / n);
    y8Stats.range = static_cast<uint8_t>(hi - lo);
  }

  if (y8SnapshotEnabled) {
    // The snapshot is taken before zoom and colour, so it is one byte per pixel and n bytes long.
    y8Snapshot.assign(input.y8.begin(), input.y8.begin() + static_cast<std::ptrdiff_t>(n));
    y8SnapshotWidth = w;
    y8SnapshotHeight = h;
  }

  if (zoomFactor != 1.0f && (zoomMode == 0 || zoomMode == 1)) {
    const float f = zoomFactor;
    const float inv = 1.0f / f;
    const int32_t zw = static_cast<int32_t>(static_cast<float>(w) * f);
    const int32_t zh = static_cast<int32_t>(static_cast<float>(h) * f);
    const size_t zn = static_cast<size_t>(zw) * zh;
    // Room for four bytes per zoomed pixel is required in both buffers, because they swap roles
    // and the colour stage may still write four channels. Otherwise the zoom is left out and the
    // frame keeps its size.
    if (zn * 4 <= output.y8.size() && zn * 4 <= input.y8.size()) {
      const uint8_t* cur = input.y8.data();
      uint8_t* out = output.y8.data();
      for (int32_t y = 0; y < zh; ++y) {
        // Each output pixel is traced back to its source position: at factor 2, row 3 comes from
        // 1.5, so y0 is 1 and fy is 0.5. Mode 0 takes the pixel at the cut position, mode 1 blends
        // the four around it. The clamps repeat the last row and column at the far edge.
        const float sy = static_cast<float>(y) * inv;
        const int32_t y0 = std::min(static_cast<int32_t>(sy), h - 1);
        const int32_t y1 = std::min(y0 + 1, h - 1);
        const float fy = sy - static_cast<float>(y0);
        for (int32_t x = 0; x < zw; ++x) {
          const float sx = static_cast<float>(x) * inv;
          const int32_t x0 = std::min(static_cast<int32_t>(sx), w - 1);
          uint8_t v;
          if (zoomMode == 0) {
            v = cur[static_cast<size_t>(y0) * w + x0];
          } else {
            const int32_t x1 = std::min(x0 + 1, w - 1);
            const float fx = sx - static_cast<float>(x0);
            const float a = cur[static_cast<size_t>(y0) * w + x0], b = cur[static_cast<size_t>(y0) * w + x1];
            const float c = cur[static_cast<size_t>(y1) * w + x0], d = cur[static_cast<size_t>(y1) * w + x1];
            v = truncClampByte(a * (1.0f - fx) * (1.0f - fy) + b * fx * (1.0f - fy) + c * (1.0f - fx) * fy +
                               d * fx * fy);
          }
          out[static_cast<size_t>(y) * zw + x] = v;
        }
      }
      w = zw;
      h = zh;
      for (EnhancerFrame* f2 : {&input, &output}) {
        f2->width = w;
        f2->height = h;
        f2->pixels = static_cast<int32_t>(zn);
      }
      commit8();
    }
  }

  int64_t bytes = static_cast<int64_t>(w) * h;
  if (colourEnabled) {
    int64_t written = 0;
    if (directLevels != nullptr) {
      // n is still the size before zoom, which fits because this path is taken only without zoom.
      written = colouriseLevels(input.y16.data(), static_cast<int32_t>(n), directLevels, output.y8.data());
      if (written > 0) output.channels = input.channels = colourFormat == 1 ? 4 : 3;
    } else {
      written = mapColourStage(input.y8.data(), w, h, input.y16.data(), y16Width, y16Height, output.y8.data());
    }
    // If the colour stage wrote nothing, the 8-bit frame stays the result and keeps its own byte
    // count.
    if (written > 0) {
      bytes = written;
      commit8();
    }
  }
  // The result is the output descriptor's frame.
  commit8();
  outputBytes = bytes;
}

// ---- the mapping run of the exports --------------------------------------------------------------

bool runY16Enhancer(Y16Enhancer& context, const int16_t* y16, uint8_t* out, int32_t width, int32_t height,
                    int16_t high, int16_t low, int32_t narrow, bool autoRange) {
  Y16Enhancer& c = context;
  // init resets every setting, so it has to come before the setters, while a context passed in
  // again keeps its allocated buffers.
  c.init(width, height, 1.0f);
  c.setNucEnabled(0);
  c.setTemporalDenoiseEnabled(0);
  c.setSpatialDenoiseEnabled(0);
  c.setColumnStripeEnabled(0);
  c.setRowStripeEnabled(0);
  c.setBadPixelEnabled(0);
  c.setY16SnapshotEnabled(1);
  c.setY8SnapshotEnabled(1);
  c.setColourFormat(2);
  c.setRotateEnabled(0);
  c.setColourEnabled(0);
  // With the automatic range, high and low are not used.
  if (autoRange) {
    c.setMappingMode(2);
  } else {
    c.setMappingMode(3);
    c.setManualHigh(high);
    c.setManualLow(low);
  }
  c.setMappingCentre(100);
  c.setManualRangeNarrow(narrow);

  const size_t n = static_cast<size_t>(c.width) * c.height;
  // A size refused by init leaves n at 0. The test has to come before the copy, and out is not
  // touched.
  if (n == 0) return false;
  std::copy(y16, y16 + n, c.input.y16.begin());
  c.process();
  if (c.outputBytes <= 0) return false;
  // One byte per pixel is copied, so out must hold width x height bytes; the minimum also keeps
  // the read inside the buffer.
  const size_t bytes = std::min(static_cast<size_t>(c.output.pixels), c.output.y8.size());
  std::copy(c.output.y8.begin(), c.output.y8.begin() + static_cast<std::ptrdiff_t>(bytes), out);
  return true;
}

bool runY16Enhancer(const int16_t* y16, uint8_t* out, int32_t width, int32_t height, int16_t high, int16_t low,
                    int32_t narrow, bool autoRange) {
  // This form allocates its buffers anew for each call; for a series of frames, the form above can
  // reuse one context.
  Y16Enhancer context;
  const bool done = runY16Enhancer(context, y16, out, width, height, high, low, narrow, autoRange);
  context.release();
  return done;
}
