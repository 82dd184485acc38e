/*
 * Turns frames of 16-bit values into 8-bit images, either by a fixed linear stretch or through a
 * lookup table rebuilt for each frame. For the table, countFrame fills a histogram and finds its
 * tails, and buildTable blends an equalised curve with a linear one. A detail layer, the
 * difference of a pixel from its neighbourhood, can be added twice over. The state objects own the
 * tables, the detail layer and, in the smoothed form, the history of ranges. The smoothed mapper
 * reads the detail layer without computing it, so computeDetailLayer has to run first.
 */
#include "detail_mapping.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr size_t kTableSize = 65536;
constexpr int32_t kInnerDetailClamp = 20;

// A width or height of zero or less gives 0 pixels. The factors are widened first so that the
// product is not formed in 32 bits.
size_t pixelCount(int32_t width, int32_t height) {
  return (width > 0 && height > 0) ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
}

uint8_t clampByte(int32_t v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// A bin counts for at most 65535 in the tail scans and the running sum, however many pixels it
// holds.
uint32_t saturated16(uint32_t count) { return count > 65535u ? 65535u : count; }

// Table index of a value, limited to the table.
int32_t halfIndex(int16_t y) { return std::clamp(y / 2 + 8192, 0, 65535); }
// One index per value, from -32768 at 0 to 32767 at 65535. halfIndex instead puts two neighbouring
// values in one bin, so 100 and 101 both give 8242.
int32_t fullIndex(int16_t y) { return y + 32768; }

// Histogram, index sum and the tail indexes of one frame.
struct TailRange {
  // The extremes start reversed so that the first pixel sets both. The two tail indexes keep their
  // starting values if a scan does not reach its threshold.
  int32_t minIndex = 65535;
  int32_t maxIndex = 0;
  int32_t lowIndex = 65536;
  int32_t highIndex = 0;
  int64_t mean = 0;  // mean index
};

// Needs cleared bins and n above zero, since the mean divides by n. The callers ensure both with
// prepare and an early return.
template <typename IndexOf>
TailRange countFrame(DetailMappingTables& tables, const int16_t* y16, size_t n, int32_t highTail, int32_t lowTail,
                     IndexOf indexOf) {
  TailRange t;
  uint32_t* bins = tables.bins.data();
  int64_t sum = 0;
  for (size_t i = 0; i < n; ++i) {
    const int32_t index = indexOf(y16[i]);
    ++bins[index];
    sum += index;
    t.minIndex = std::min(t.minIndex, index);
    t.maxIndex = std::max(t.maxIndex, index);
  }
  t.mean = sum / static_cast<int64_t>(n);

  // Tails are in thousandths of the pixels: 5 on a frame of 640 x 512 is 1638 pixels. The scans
  // move inward from each end until that many have been passed.
  const int64_t highThreshold = (static_cast<int64_t>(n) * highTail) / 1000;
  const int64_t lowThreshold = (static_cast<int64_t>(n) * lowTail) / 1000;
  int64_t running = 0;
  for (int32_t i = t.minIndex; i <= t.maxIndex; ++i) {
    running += saturated16(bins[i]);
    if (bins[i] != 0 && running >= lowThreshold) {
      t.lowIndex = i;
      break;
    }
  }
  running = 0;
  for (int32_t i = t.maxIndex; i >= t.minIndex; --i) {
    running += saturated16(bins[i]);
    if (bins[i] != 0 && running >= highThreshold) {
      t.highIndex = i;
      break;
    }
  }
  return t;
}

// Weight of the linear stretch in the blend, of 1024.
int32_t linearWeight(int32_t r) {
  // A wide range relies mostly on equalisation, a narrow one on the linear stretch. A range of 200
  // gives 204 + 308 = 512, 100 gives 820, 60 gives 922, and 20 or less gives 1024.
  if (r >= 300) return 204;
  if (r > 100) return 204 + ((300 - r) * 616) / 200;
  if (r > 20) return 820 + ((100 - r) * 204) / 80;
  return 1024;
}

// Both callers fill this by position, so changing the order of the fields would silently swap
// their values.
struct TableParams {
  int32_t range;       // r, or the smoothed r'
  int32_t span;        // S
  int32_t centre;      // T
  int32_t minRange;    // M
  int32_t maxSpan;     // E
  int32_t clip;        // K
  int32_t gainCap;     // x 1024
  int32_t valueOffset; // index of value 0
  int32_t equalisedBias;  // added to the equalised level (0, or G - q / 2)
};

// Fills the lookup table between the smallest and largest index of the frame.
void buildTable(DetailMappingTables& tables, const TailRange& t, const TableParams& p) {
  const int32_t r = p.range;
  // A range below the minimum is widened by four times the shortfall, which keeps noise in flat
  // scenes from being stretched. With minimum 128 and span 255, a range of 64 gives 320 and a gain
  // of 816, against 2040 at a range of 128.
  int64_t den = r + (r < p.minRange ? 4 * static_cast<int64_t>(p.minRange - r) : 0);
  if (den < 1) den = 1;  // tails that crossed, or a zero minimum range
  int64_t gain = (static_cast<int64_t>(p.span) * 1024) / den;
  gain = std::min<int64_t>(gain, static_cast<int64_t>(p.gainCap) * 1024);
  // Chosen so that the mean of the frame lands on the centre level.
  const int64_t offset = p.centre - ((t.mean - p.valueOffset) * gain) / 1024;

  uint32_t* running = tables.running.data();
  uint64_t sum = 0;
  for (int32_t i = t.minIndex; i <= t.maxIndex; ++i) {
    // The clip limits what one bin can add, so a large even area cannot take up most of the output
    // levels.
    sum += std::min<uint32_t>(saturated16(tables.bins[i]), static_cast<uint32_t>(std::max(p.clip, 0)));
    running[i] = static_cast<uint32_t>(sum);
  }
  const uint64_t total = running[t.maxIndex];
  const uint64_t q = static_cast<uint64_t>(std::clamp(std::min(r, p.maxSpan), 0, 65535));
  const int32_t wt = linearWeight(r);

  uint8_t* lut = tables.lut.data();
  for (int32_t i = t.minIndex; i <= t.maxIndex; ++i) {
    const int64_t v = i - p.valueOffset;
    // A clip of zero or less leaves the total at 0; the test avoids dividing by it.
    const uint64_t level = total != 0 ? (running[i] * q) / total : 0;
    const int32_t eq = static_cast<int16_t>(static_cast<int64_t>(level) + p.equalisedBias);
    const int32_t lin = static_cast<int16_t>(((v * gain) >> 10) + offset);
    // The weights add up to 1024, which the shift removes: eq 100 and lin 140 at weight 512 give
    // 120.
    lut[i] = clampByte((eq * (1024 - wt) + lin * wt) >> 10);
  }
}

}  // namespace

// Has to run before each frame, because countFrame adds to the bins. The running sums need no
// clearing: buildTable writes them over the index range before reading them.
void DetailMappingTables::prepare() {
  bins.assign(kTableSize, 0u);
  running.resize(kTableSize);
  lut.assign(kTableSize, 0u);
}

DetailMappingState::DetailMappingState(int32_t w, int32_t h)
    : width(std::max(w, 0)), height(std::max(h, 0)), detail(pixelCount(w, h), 0) {}

SmoothedDetailMappingState::SmoothedDetailMappingState(int32_t w, int32_t h)
    : width(std::max(w, 0)), height(std::max(h, 0)), detail(pixelCount(w, h), 0) {}

void stretchManualRange(uint8_t* out, const int16_t* y16, int32_t width, int32_t height, int16_t high,
                        int16_t low) {
  const size_t n = pixelCount(width, height);
  const int32_t hi = high, lo = low;
  // Reversed limits give a black image.
  if (hi - lo < 0) {
    std::fill(out, out + n, uint8_t{0});
    return;
  }
  // Equal limits act as a threshold, which also avoids a division by zero below.
  if (hi == lo) {
    for (size_t i = 0; i < n; ++i) out[i] = y16[i] < lo ? 0 : 255;
    return;
  }
  // 130560 is 255 * 512, and the shift by 9 removes the 512. For limits 1000 and 1200, k is 652
  // and a value of 1100 gives 65200 >> 9 = 127.
  const int32_t k = 130560 / (hi - lo);
  for (size_t i = 0; i < n; ++i) {
    const int32_t y = y16[i];
    out[i] = y < lo ? 0 : (y > hi ? 255 : clampByte(((y - lo) * k) >> 9));
  }
}

namespace {

// Offset from the pixel and its weight. borderDetail divides by 8 with a shift, so each table must
// keep that total.
struct Tap {
  int dx, dy, weight;
};

// One-sided windows of the border pixels; the weights add up to 8.
const Tap kTopLeft[] = {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}, {0, 1, 1}, {1, 1, 1}};
const Tap kTopRight[] = {{-2, 0, 2}, {-1, 0, 2}, {0, 0, 2}, {-2, 1, 1}, {-1, 1, 1}};
const Tap kBottomLeft[] = {{0, 0, 2}, {1, 0, 2}, {2, 0, 1}, {0, -1, 1}, {1, -1, 1}, {2, -1, 1}};
const Tap kBottomRight[] = {{0, 0, 1}, {-1, 0, 2}, {-2, 0, 2}, {-2, -1, 1}, {-1, -1, 1}, {0, -1, 1}};
const Tap kTopRow[] = {{-1, 0, 2}, {0, 0, 2}, {1, 0, 2}, {-1, 1, 1}, {0, 1, 1}};
const Tap kBottomRow[] = {{-1, 0, 2}, {0, 0, 2}, {1, 0, 1}, {-1, -1, 1}, {0, -1, 1}, {1, -1, 1}};
const Tap kLeftColumn[] = {{0, -1, 2}, {0, 0, 2}, {0, 1, 2}, {1, -1, 1}, {1, 0, 1}};
const Tap kRightColumn[] = {{0, -1, 2}, {0, 0, 2}, {-1, -1, 1}, {-1, 0, 1}, {-1, 1, 1}, {0, 1, 1}};

template <size_t N>
int16_t borderDetail(const int16_t* y16, int32_t w, int32_t h, int32_t x, int32_t y, const Tap (&taps)[N]) {
  int32_t s = 0;
  for (const Tap& t : taps) {
    // Clamping the coordinates keeps frames narrower or lower than three pixels within the buffer.
    const int32_t px = std::clamp(x + t.dx, 0, w - 1);
    const int32_t py = std::clamp(y + t.dy, 0, h - 1);
    s += t.weight * y16[static_cast<size_t>(py) * w + px];
  }
  // Border details are not limited to the range of 20 that applies to inner pixels.
  return static_cast<int16_t>(y16[static_cast<size_t>(y) * w + x] - (s >> 3));
}

int16_t borderPixel(const int16_t* y16, int32_t w, int32_t h, int32_t x, int32_t y) {
  const bool top = y == 0, bottom = y == h - 1, left = x == 0, right = x == w - 1;
  // Corners must be tested before edges, since a corner meets both conditions. The last return
  // takes whatever is left as the right column, so callers may pass border pixels only.
  if (top && left) return borderDetail(y16, w, h, x, y, kTopLeft);
  if (top && right) return borderDetail(y16, w, h, x, y, kTopRight);
  if (bottom && left) return borderDetail(y16, w, h, x, y, kBottomLeft);
  if (bottom && right) return borderDetail(y16, w, h, x, y, kBottomRight);
  if (top) return borderDetail(y16, w, h, x, y, kTopRow);
  if (bottom) return borderDetail(y16, w, h, x, y, kBottomRow);
  if (left) return borderDetail(y16, w, h, x, y, kLeftColumn);
  return borderDetail(y16, w, h, x, y, kRightColumn);
}

}  // namespace

// Neighbours are read from y16 while detail is written, so the two must be separate buffers.
void computeDetailLayer(int16_t* detail, const int16_t* y16, int32_t w, int32_t h) {
  if (w <= 0 || h <= 0) return;
  for (int32_t y = 0; y < h; ++y) {
    const bool borderRow = y == 0 || y == h - 1;
    for (int32_t x = 0; x < w; ++x) {
      const size_t at = static_cast<size_t>(y) * w + x;
      if (borderRow || x == 0 || x == w - 1) {
        detail[at] = borderPixel(y16, w, h, x, y);
        continue;
      }
      const int16_t* up = y16 + at - w;
      const int16_t* mid = y16 + at;
      const int16_t* down = y16 + at + w;
      // The 3 x 3 window without its lower-right pixel.
      const int32_t s = up[-1] + up[0] + up[1] + mid[-1] + mid[0] + mid[1] + down[-1] + down[0];
      // The sum holds eight pixels, so the shift gives their mean. A pixel of 140 among values of
      // 100 has mean 105 and detail 35, limited to 20.
      detail[at] = static_cast<int16_t>(std::clamp(mid[0] - (s >> 3), -kInnerDetailClamp, kInnerDetailClamp));
    }
  }
}

void mapY16Detail(DetailMappingState& state, uint8_t* out, const int16_t* y16, int32_t width, int32_t height,
                  int32_t span, int32_t centre, int32_t minRange, int32_t maxEqualisedSpan, int32_t binClip,
                  int32_t highTailPerMille, int32_t lowTailPerMille) {
  const size_t n = pixelCount(width, height);
  if (n == 0) return;
  // A new frame size replaces the whole state, so a gain cap or histogram offset set by the caller
  // is lost too.
  if (state.width != width || state.height != height) state = DetailMappingState(width, height);

  DetailMappingTables& tables = state.tables;
  tables.prepare();
  const TailRange t = countFrame(tables, y16, n, highTailPerMille, lowTailPerMille, halfIndex);
  const int32_t r = t.highIndex - t.lowIndex + 1;
  buildTable(tables, t,
             {r, span, centre, minRange, maxEqualisedSpan, binClip, state.gainCap, state.histogramOffset, 0});

  computeDetailLayer(state.detail.data(), y16, width, height);
  const uint8_t* lut = tables.lut.data();
  const int16_t* detail = state.detail.data();
  // The detail counts double, so an inner pixel moves by at most 40 levels.
  for (size_t i = 0; i < n; ++i) out[i] = clampByte(lut[halfIndex(y16[i])] + 2 * detail[i]);
}

void mapY16SmoothedDetail(SmoothedDetailMappingState& state, uint8_t* out, const int16_t* y16, int32_t width,
                          int32_t height, int32_t span, int32_t centre, int32_t minRange, int32_t maxEqualisedSpan,
                          int32_t equalisedCentre, int32_t binClip, int32_t highTailPerMille,
                          int32_t lowTailPerMille, bool addDetail) {
  const size_t n = pixelCount(width, height);
  if (n == 0) return;
  // A new size also restarts the range history and zeroes the detail layer, so a layer computed
  // before this call is lost.
  if (state.width != width || state.height != height) state = SmoothedDetailMappingState(width, height);

  DetailMappingTables& tables = state.tables;
  tables.prepare();
  const TailRange t = countFrame(tables, y16, n, highTailPerMille, lowTailPerMille, fullIndex);
  const int32_t r = t.highIndex - t.lowIndex + 1;

  // Range averaged over this call and up to 15 earlier ones.
  int32_t* history = state.rangeHistory;
  int64_t sum = 0;
  int32_t smoothed = 0;
  // Until 16 ranges are stored, the mean covers those present: 100, 130 and 160 give 130 on the
  // third call. The counter then stays at 16 and the oldest range is dropped each time.
  if (state.frameCounter < 16) {
    history[state.frameCounter] = r;
    for (int32_t i = 0; i <= state.frameCounter; ++i) sum += history[i];
    smoothed = static_cast<int32_t>(sum / (state.frameCounter + 1));
    ++state.frameCounter;
  } else {
    std::copy(history + 1, history + 16, history);
    history[15] = r;
    for (int32_t i = 0; i < 16; ++i) sum += history[i];
    smoothed = static_cast<int32_t>(sum / 16);
  }

  // Must match the q that buildTable derives from the same range, or the equalised levels would be
  // off centre. With centre 155 and q = 190 the bias is 60, so the levels run from 60 to 250.
  const int32_t q = std::clamp(std::min(smoothed, maxEqualisedSpan), 0, 65535);
  buildTable(tables, t,
             {smoothed, span, centre, minRange, maxEqualisedSpan, binClip, state.gainCap, state.histogramOffset,
              equalisedCentre - q / 2});

  const uint8_t* lut = tables.lut.data();
  if (addDetail) {
    const int16_t* detail = state.detail.data();
    for (size_t i = 0; i < n; ++i) out[i] = clampByte(lut[fullIndex(y16[i])] + 2 * detail[i]);
  } else {
    for (size_t i = 0; i < n; ++i) out[i] = lut[fullIndex(y16[i])];
  }
}

// The frame size comes from the state, so y16 and out must each hold width * height elements.
int32_t mapY16DetailOrRange(SmoothedDetailMappingState& state, const int16_t* y16, uint8_t* out, int16_t high,
                            int16_t low, bool manual) {
  // The manual path leaves the range history alone, so automatic mapping later resumes with the
  // older ranges.
  if (manual) {
    stretchManualRange(out, y16, state.width, state.height, high, low);
    return 1;
  }
  // Fills the layer that the next call adds to the image. The sizes passed there are the state's
  // own, so that call does not reset it.
  computeDetailLayer(state.detail.data(), y16, state.width, state.height);
  mapY16SmoothedDetail(state, out, y16, state.width, state.height, 255, 100, 128, 190, 155, 20, 5, 5, true);
  return 1;
}
