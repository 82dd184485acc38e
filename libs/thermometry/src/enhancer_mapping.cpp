// Mapping stage of Y16Enhancer: the four Y16-to-8-bit modes, the detail path and tile
// equalisation. Every automatic mode is a function of the value alone, so each builds a level
// per value of the frame's range and then maps the pixels through it.
#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "y16_enhancer.h"

namespace {

// Maps Y16 frames to 8-bit levels. The automatic modes count the frame into a histogram, derive
// tail positions and a mean, and build a level table by bin through which the pixels are then
// looked up. The histogram, its range and the tables are members reused between frames, so a table
// is meaningful only for the frame counted last. The detail path splits a filtered frame into base
// and detail, maps the base with the chosen mode, optionally equalises it by tiles and adds the
// detail back. Manual modes need no histogram.
constexpr size_t kBins = 65536;

uint8_t clampByte(int64_t v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

uint8_t truncClampByte(float v) {
  if (v >= 255.0f) return 255;
  if (v >= 1.0f) return static_cast<uint8_t>(v);
  return 0;
}

// Limits how much one value can weigh: a bin holding 300000 pixels counts as 65535 in the tail
// search and in the equalisation.
uint32_t saturated16(uint32_t count) { return count > 65535u ? 65535u : count; }

// Flipping the sign bit equals adding 32768 and keeps the order of the values: -32768 becomes bin
// 0, 0 becomes 32768 and 32767 becomes 65535.
size_t binOf(int16_t y) { return static_cast<uint16_t>(y) ^ 0x8000u; }

// Weight of the linear map in the blend.
float blendWeight(const Y16Enhancer& c, int32_t r) {
  // Narrow ranges use the linear map alone. Between 100 and 300 the weight falls in a straight
  // line and meets blendBase at 300; a range of 200 gives blendBase + blendSlope / 2.
  if (r <= c.mapping.blendLinearUpTo) return 1.0f;
  if (r <= 100) return c.mapping.blendMiddle;
  if (r < 300) return c.mapping.blendBase + c.mapping.blendSlope * static_cast<float>(300 - r) / 200.0f;
  return c.mapping.blendBase;
}

// Counts the n values into the histogram h (indexed by the value itself) and widens
// [least, most] to hold them. Eight values a step from one vector load: their least and
// largest in vector registers, the counts from the load's two halves. One set of 32-bit
// counters: the processor forwards a counter's store to its next increment, so runs of equal
// values cost no more than other frames, and the frame's range stays in the fewest lines.
// Its own line, loops aligned (the file is built with -falign-loops=64): the speed does not
// depend on where the linker places it.
__attribute__((noinline, aligned(64))) void countRun(const int16_t* y16, int32_t n, uint32_t* h, int16_t& least,
                                                      int16_t& most) {
  // h points at the counter of value 0, so negative values index backwards from it. least and most
  // must already hold a value of the frame, or the result could lie outside its range.
  int32_t i = 0;
#if defined(__SSE2__) && defined(__x86_64__)
  __m128i l = _mm_set1_epi16(least), m = _mm_set1_epi16(most);
  for (const int16_t* p = y16; i + 8 <= n; i += 8, p += 8) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    l = _mm_min_epi16(l, x);
    m = _mm_max_epi16(m, x);
    const uint64_t a = static_cast<uint64_t>(_mm_cvtsi128_si64(x));
    const uint64_t b = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(x, x)));
    // The cast keeps the low 16 bits and restores the sign: bits 0xFF9C count value -100.
    ++h[static_cast<int16_t>(a)];
    ++h[static_cast<int16_t>(a >> 16)];
    ++h[static_cast<int16_t>(a >> 32)];
    ++h[static_cast<int16_t>(a >> 48)];
    ++h[static_cast<int16_t>(b)];
    ++h[static_cast<int16_t>(b >> 16)];
    ++h[static_cast<int16_t>(b >> 32)];
    ++h[static_cast<int16_t>(b >> 48)];
  }
  int16_t lanes[2][8];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes[0]), l);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes[1]), m);
  // The lanes started from the incoming least and most, so this holds for fewer than eight values
  // too, when the vector loop never ran.
  least = *std::min_element(lanes[0], lanes[0] + 8);
  most = *std::max_element(lanes[1], lanes[1] + 8);
#endif
  // Takes the last n % 8 values, or all of them where the vector part is not compiled in.
  for (; i < n; ++i) {
    least = std::min(least, y16[i]);
    most = std::max(most, y16[i]);
    ++h[y16[i]];
  }
}

}  // namespace

// Counts the frame's values into the histogram (zero on entry) and sets histogramMin /
// histogramMax to the frame's range.
void Y16Enhancer::countValues(const int16_t* y16, int32_t n) {
  // A maximum below the minimum marks an empty range, so loops over it do nothing and the next
  // clearing step is skipped.
  histogramMin = 0;
  histogramMax = -1;
  if (n <= 0) return;
  int16_t least = y16[0], most = y16[0];
  countRun(y16, n, histogram.data() + 32768, least, most);
  histogramMin = static_cast<int32_t>(binOf(least));
  histogramMax = static_cast<int32_t>(binOf(most));
}

// Clears the old counts, counts the new frame, then walks in from both ends to find where the
// given share of pixels has been passed. Must run before any table is built, as the level builders
// read its range and statistics.
void Y16Enhancer::histogramTails(const int16_t* y16, int32_t n, int32_t perMille) {
  if (histogram.size() != kBins) {
    histogram.assign(kBins, 0u);
  } else if (histogramMax >= histogramMin) {
    // Only the previous frame's range can hold counts, so clearing that much leaves the whole
    // histogram zero. It needs the old limits and therefore comes before they are reset.
    std::fill(histogram.begin() + histogramMin, histogram.begin() + histogramMax + 1, 0u);
  }
  histogramMin = 0;
  histogramMax = -1;
  histogramMean = 0;
  linearStats = {};
  if (n <= 0) return;

  countValues(y16, n);
  const int32_t lo = histogramMin, hi = histogramMax;
  uint32_t* h = histogram.data();
  uint64_t sum = 0;
  // The mean is taken over bins, which are not negative, and turned back into a value at the end.
  // The 64-bit sum holds any int32_t count of pixels.
  for (int32_t b = lo; b <= hi; ++b) sum += static_cast<uint64_t>(h[b]) * static_cast<uint64_t>(b);
  histogramMean = static_cast<int64_t>(sum / static_cast<uint64_t>(n));

  // For 307200 pixels the outer threshold is 3, and 5 per mille gives 1536. In small frames a
  // threshold can be 0; the first occupied bin then meets it, which is the frame's end.
  const uint64_t outerThreshold = static_cast<uint64_t>(n) / 100000;
  const uint64_t threshold = static_cast<uint64_t>(n) * static_cast<uint64_t>(std::max(perMille, 0)) / 1000;
  // A tail that the (saturated) counts never reach stays at the frame's end.
  int32_t outerLow = -1, low = -1, outerHigh = -1, high = -1;
  uint64_t running = 0;
  // Both limits of this side are found in one pass, which stops as soon as the second is known.
  for (int32_t b = lo; b <= hi && (outerLow < 0 || low < 0); ++b) {
    if (h[b] == 0) continue;
    running += saturated16(h[b]);
    if (outerLow < 0 && running >= outerThreshold) outerLow = b;
    if (low < 0 && running >= threshold) low = b;
  }
  running = 0;
  // The same search from the top. It restarts the running sum, so the two tails are independent of
  // each other.
  for (int32_t b = hi; b >= lo && (outerHigh < 0 || high < 0); --b) {
    if (h[b] == 0) continue;
    running += saturated16(h[b]);
    if (outerHigh < 0 && running >= outerThreshold) outerHigh = b;
    if (high < 0 && running >= threshold) high = b;
  }
  auto value = [](int32_t bin) { return static_cast<int16_t>(bin - 32768); };
  linearStats.outerLow = value(outerLow < 0 ? lo : outerLow);
  linearStats.low = value(low < 0 ? lo : low);
  linearStats.outerHigh = value(outerHigh < 0 ? hi : outerHigh);
  linearStats.high = value(high < 0 ? hi : high);
  linearStats.mean = value(static_cast<int32_t>(histogramMean));
}

namespace {

// Levels of mode 0 for the values of the last histogram.
void linearLevelsOf(Y16Enhancer& c) {
  // The range is counted inclusively between the inner tails, so equal tails give 1.
  const int32_t r = c.linearStats.high - c.linearStats.low + 1;
  const int32_t m = c.mapping.minRange;
  // A range below minRange is widened to keep flat scenes from being stretched too hard. With
  // minRange 128, r = 28 gives 28 + 4 * 100 = 428, and a linearSpan of 255 then gives a gain of
  // 261120 / 428 = 610, about 0.6 levels per count.
  int64_t den = r + (r < m ? 4 * static_cast<int64_t>(m - r) : 0);
  // Tails can cross when the tail share is large, which makes r zero or negative; this keeps the
  // division valid.
  if (den < 1) den = 1;
  int64_t gain = (static_cast<int64_t>(c.mapping.linearSpan) * 1024) / den;
  gain = std::min<int64_t>(gain, static_cast<int64_t>(c.linearState.gainCap) * 1024);
  // Places the mean at linearCentre. With gain 610, mean 1000 and centre 128 the offset is 128 -
  // 595 = -467, so the mean maps to 128 and value 1010 to 601 - 467 = 134.
  const int64_t offset = c.mapping.linearCentre - (static_cast<int64_t>(c.linearStats.mean) * gain) / 1024;

  c.linearLevels.resize(kBins);
  uint8_t* levels = c.linearLevels.data();
  const int64_t low = c.linearStats.low, high = c.linearStats.high;
  const bool clampToTails = c.mapping.clampToTails != 0;
  const int32_t first = c.histogramMin, last = c.histogramMax;
  for (int32_t bin = first; bin <= last; ++bin) {
    int64_t y = bin - 32768;
    // Values beyond the tails take the level of the nearer tail.
    if (clampToTails) y = y > high ? high : (y < low ? low : y);
    levels[bin] = clampByte((y * gain) / 1024 + offset);
  }
  c.linearState.gain = static_cast<int32_t>(gain);
  c.linearState.offset = static_cast<int32_t>(offset);
  // mappingLevels reads this for the blend weight, so in mode 2 the linear levels must be built
  // first.
  c.linearState.lastRange = r;
  c.linearStats.range = static_cast<int16_t>(r);
  ++c.linearState.callCounter;
}

// Levels of mode 1: clipped cumulative counts spread over min(range, largest span).
void equalisedLevelsOf(Y16Enhancer& c) {
  const int32_t r = c.linearStats.high - c.linearStats.low + 1;
  // A narrow range gets a quarter of the clip limit, which weakens the pull of its common values.
  // A negative setting becomes 0 before the unsigned comparison below.
  const int32_t clip = std::max(r < c.mapping.minRange ? c.mapping.equalisedClip / 4 : c.mapping.equalisedClip, 0);
  c.cumulative.resize(kBins);
  c.equalisedLevels.resize(kBins);
  uint32_t* cdf = c.cumulative.data();
  const uint32_t* counts = c.histogram.data();
  const int32_t first = c.histogramMin, last = c.histogramMax;
  uint64_t running = 0;
  for (int32_t bin = first; bin <= last; ++bin) {
    running += std::min<uint32_t>(saturated16(counts[bin]), static_cast<uint32_t>(clip));
    // Fits 32 bits: even 65536 bins at 65535 each add up to 4294901760.
    cdf[bin] = static_cast<uint32_t>(running);
  }
  // The extra 1 avoids a division by zero when every count was clipped to 0, and keeps the
  // quotient below a positive span.
  const uint64_t total = running + 1;
  const int64_t span = std::max(std::min(r, c.mapping.equalisedMaxSpan), 0);
  const int64_t centre = c.mapping.equalisedCentre;
  // Centres the output around equalisedCentre. With centre 128, a span of 100 shifts by 78 and
  // gives levels up to 177; a span of 355 shifts by -50, and what falls outside 0 to 255 is
  // clamped.
  const int64_t shift = span < 255 ? -(span / 2) + centre : -128 - (span - 255) / 2 + centre;
  uint8_t* levels = c.equalisedLevels.data();
  // level = cdf * span / total, the quotient carried from bin to bin as the sums grow (the
  // divisions all at once; the quotient never passes span).
  uint64_t quotient = 0, remainder = 0, previous = 0;
  for (int32_t bin = first; bin <= last; ++bin) {
    // Each step adds just the growth of the sum. With total 401 and span 100, a sum of 100 gives
    // quotient 24, remainder 376; at 250 the remainder becomes 15376, adding 38 to reach 62, the
    // same as 25000 / 401. Bins that do not reach total need no division.
    remainder += (cdf[bin] - previous) * static_cast<uint64_t>(span);
    previous = cdf[bin];
    if (remainder >= total) {
      quotient += remainder / total;
      remainder %= total;
    }
    levels[bin] = clampByte(static_cast<int64_t>(quotient) + shift);
  }
}

void gather(const uint8_t* levels, const int16_t* y16, uint8_t* out, int32_t n) {
  for (int32_t i = 0; i < n; ++i) out[i] = levels[binOf(y16[i])];
}

}  // namespace

// Recounts the frame on every call and returns a member table indexed by bin, filled only between
// histogramMin and histogramMax and overwritten by later calls. An empty frame or a mode other
// than 0 to 2 gives null, though the statistics have been renewed by then.
const uint8_t* Y16Enhancer::mappingLevels(const int16_t* y16, int32_t n, int32_t mode) {
  histogramTails(y16, n, mapping.tailPerMille);
  if (n <= 0) return nullptr;
  switch (mode) {
    case 0:
      linearLevelsOf(*this);
      return linearLevels.data();
    case 1:
      equalisedLevelsOf(*this);
      return equalisedLevels.data();
    case 2: {
      linearLevelsOf(*this);
      equalisedLevelsOf(*this);
      const float a = blendWeight(*this, linearState.lastRange);
      levels.resize(kBins);
      const uint8_t* linear = linearLevels.data();
      const uint8_t* equalised = equalisedLevels.data();
      uint8_t* blended = levels.data();
      const float b = 1.0f - a;
      for (int32_t bin = histogramMin, last = histogramMax; bin <= last; ++bin) {
        // The weights add up to 1: with a = 0.25, levels 200 and 100 blend to 50 + 75 = 125.
        blended[bin] = truncClampByte(static_cast<float>(linear[bin]) * a + static_cast<float>(equalised[bin]) * b);
      }
      return blended;
    }
    default:
      return nullptr;
  }
}

void Y16Enhancer::linearStretch(const int16_t* y16, uint8_t* out, int32_t n) {
  // On null nothing is written and out keeps its contents.
  if (const uint8_t* l = mappingLevels(y16, n, 0)) gather(l, y16, out, n);
}

void Y16Enhancer::equaliseStretch(const int16_t* y16, uint8_t* out, int32_t n) {
  if (const uint8_t* l = mappingLevels(y16, n, 1)) gather(l, y16, out, n);
}

void Y16Enhancer::blendStretch(const int16_t* y16, uint8_t* out, int32_t n) {
  if (const uint8_t* l = mappingLevels(y16, n, 2)) gather(l, y16, out, n);
}

void Y16Enhancer::manualStretch(const int16_t* y16, uint8_t* out, int32_t n) {
  const int32_t hi = mapping.manualHigh, lo = mapping.manualLow;
  const int32_t r = hi - lo + 1;
  const int32_t m = mapping.narrow ? 64 : 128;
  const int32_t k = mapping.narrow ? 16 : 8;
  // A window narrower than m is widened so that the gain stays moderate. With narrow off, 100
  // values give 100 + 28 * 8 = 324 and a gain of 522240 / 324 = 1611, about 1.57 levels per count.
  int32_t den = r + (r < m ? (m - r) * k : 0);
  if (den < 1) den = 1;
  // The cap of 4096 means four levels per count. It also bounds the product below at 32768 * 4096,
  // which fits 32 bits.
  const int32_t gain = std::min(522240 / den, 4096);
  // This is the level lo would have had, so subtracting it maps lo to 0.
  const int32_t base = (gain * lo) / 1024;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t v = (y16[i] * gain) / 1024 - base;
    out[i] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
  }
}

void Y16Enhancer::manualStretchCentred(const int16_t* y16, uint8_t* out, int32_t n) {
  const int32_t hi = mapping.manualHigh, lo = mapping.manualLow;
  const int32_t c = mapping.linearCentre, s = mapping.linearSpan;
  const int32_t lowLevel = c - s / 2, highLevel = c + s / 2;
  if (hi - lo > 0) {
    // The gain covers half the span and the shift by 9 instead of 10 doubles it again. With span
    // 200, centre 128 and a window of 0 to 400 the gain is 256; value 200 gives (200 * 256 >> 9) +
    // 28 = 128, the centre.
    const int64_t gain = (static_cast<int64_t>(s / 2) * 1024) / (hi - lo);
    for (int32_t i = 0; i < n; ++i) {
      const int32_t y = y16[i];
      out[i] = clampByte(y < lo ? lowLevel : (y > hi ? highLevel : (((y - lo) * gain) >> 9) + lowLevel));
    }
  } else {
    // An empty or reversed window has no slope to compute, so it becomes a single step at lo.
    for (int32_t i = 0; i < n; ++i) out[i] = clampByte(y16[i] < lo ? lowLevel : highLevel);
  }
}

// The stretch runs on the filtered base, so afterwards the histogram and linearStats describe
// baseLayer and not the y16 passed in.
void Y16Enhancer::detailEnhance(const int16_t* y16, uint8_t* out, int32_t w, int32_t h) {
  const size_t n = static_cast<size_t>(w) * h;
  if (n == 0) return;
  for (auto* v : {&baseLayer, &blurredBase, &detailLayer}) v->resize(n);
  // Zeroed so that a mode outside 0 to 3 leaves a defined, all-zero base for the steps below.
  mappedBase.assign(n, 0);
  rangeFilter(y16, w, h, detailRangeTable, paddedWork, baseLayer.data());
  gaussianFilter3(baseLayer.data(), w, h, detailKernel, paddedWork, blurredBase.data());
  for (size_t i = 0; i < n; ++i) {
    // The limit of 25 keeps strong edges from dominating the detail that is added back.
    detailLayer[i] = static_cast<int16_t>(std::clamp(baseLayer[i] - blurredBase[i], -25, 25));
  }
  if (detail.blurDetail) {
    // The blurred base is not needed any more: it takes the blurred detail.
    gaussianFilter3(detailLayer.data(), w, h, detailKernel, paddedWork, blurredBase.data());
    // Swapping exchanges the buffers without copying; both are resized and refilled on the next
    // call.
    detailLayer.swap(blurredBase);
  }

  const int32_t count = static_cast<int32_t>(n);
  switch (mapping.mode) {
    case 0: linearStretch(baseLayer.data(), mappedBase.data(), count); break;
    case 1: equaliseStretch(baseLayer.data(), mappedBase.data(), count); break;
    case 2: blendStretch(baseLayer.data(), mappedBase.data(), count); break;
    case 3: manualStretchCentred(baseLayer.data(), mappedBase.data(), count); break;
    default: break;
  }
  const uint8_t* base8 = mappedBase.data();
  if (tile.enabled) {
    equalisedBase.resize(n);
    tileEqualise(mappedBase.data(), equalisedBase.data(), w, h);
    base8 = equalisedBase.data();
  }
  const int32_t gain = detail.gain;
  for (size_t i = 0; i < n; ++i) {
    // The gain is in sixteenths: a detail of 10 with gain 32 adds 20 levels, so a base of 120
    // becomes 140.
    out[i] = truncClampByte(static_cast<float>(detailLayer[i] * gain) * 0.0625f + static_cast<float>(base8[i]));
  }
}

namespace {

// Sub-regions of one direction: half a tile at each edge (the last also takes the odd half
// pixel and the remainder), whole tiles between; each lies between two tiles.
struct Region {
  int32_t start, size, before, after;
};

std::vector<Region> regionsOf(int32_t length, int32_t tiles, int32_t tileSize) {
  std::vector<Region> regions;
  // Regions run from tile centre to tile centre and cover the length without gaps. For length 100
  // and 3 tiles of 33 they start at 0, 16, 49 and 82 with sizes 16, 33, 33 and 18.
  const int32_t half = tileSize / 2;
  regions.push_back({0, half, 0, 0});
  for (int32_t k = 1; k < tiles; ++k) regions.push_back({half + (k - 1) * tileSize, tileSize, k - 1, k});
  const int32_t lastStart = half + (tiles - 1) * tileSize;
  regions.push_back({lastStart, length - lastStart, tiles - 1, tiles - 1});
  return regions;
}

}  // namespace

// Builds a clipped equalisation map per tile, blends the four nearest maps at each pixel, then
// shifts the result back to the input's mean. The early return leaves the stored maps and the run
// counter untouched.
void Y16Enhancer::tileEqualise(const uint8_t* in, uint8_t* out, int32_t w, int32_t h) {
  const size_t n = static_cast<size_t>(w) * h;
  const int32_t tx = tile.across, ty = tile.down;
  // A frame smaller than its tiles goes through unchanged.
  if (n == 0 || tx < 1 || ty < 1 || w / tx < 1 || h / ty < 1) {
    std::copy(in, in + n, out);
    return;
  }
  const int32_t tw = w / tx, th = h / ty;
  const int32_t top = tile.topLevel;

  uint8_t lo = 255, hi = 0;
  uint64_t inSum = 0;
  for (size_t i = 0; i < n; ++i) {
    lo = std::min(lo, in[i]);
    hi = std::max(hi, in[i]);
    inSum += in[i];
  }
  const int32_t frameRange = hi - lo + 1;
  // Low-contrast frames use only part of the output: with topLevel 255, a range of 64 gives a
  // spread of 127, which the maps centre by adding (255 - 127) / 2 = 64.
  const int32_t spread = (std::min(frameRange, 128) * top) / 128;
  // The clip limit scales with the nominal tile area: 80 x 60 pixels with a factor of 20 give
  // 96000 / 1024 = 93, plus 1.
  const int64_t limit = (static_cast<int64_t>(tw) * th * tile.clipFactor) / 1024 + 1;

  const size_t mapsSize = static_cast<size_t>(tx) * ty * 256;
  tileMaps.resize(mapsSize);
  for (int32_t j = 0; j < ty; ++j) {
    for (int32_t i = 0; i < tx; ++i) {
      // The last tile in each direction takes the pixels left over by the division.
      const int32_t x0 = i * tw, x1 = i == tx - 1 ? w : x0 + tw;
      const int32_t y0 = j * th, y1 = j == ty - 1 ? h : y0 + th;
      std::fill(tileHistogram, tileHistogram + 256, 0);
      for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) ++tileHistogram[in[static_cast<size_t>(y) * w + x]];
      }
      int64_t excess = 0;
      for (int32_t v = 0; v < 256; ++v) {
        if (tileHistogram[v] > limit) {
          excess += tileHistogram[v] - limit;
          tileHistogram[v] = static_cast<int32_t>(limit);
        }
      }
      // Clipped counts are spread over all levels, so the sum stays the tile's pixel count. An
      // excess of 1000 adds 3 to each level and one more to the first 232.
      const int32_t each = static_cast<int32_t>(excess / 256), extra = static_cast<int32_t>(excess % 256);
      int32_t sum = 0;
      for (int32_t v = 0; v < 256; ++v) {
        sum += tileHistogram[v] + each + (v < extra ? 1 : 0);
        tileRunningSum[v] = sum;
      }
      const int64_t total = std::max(sum, 1);
      int32_t* map = tileMaps.data() + (static_cast<size_t>(j) * tx + i) * 256;
      for (int32_t v = 0; v < 256; ++v) {
        map[v] = static_cast<int32_t>(
            std::clamp<int64_t>(tileRunningSum[v] * static_cast<int64_t>(spread) / total + (top - spread) / 2, 0, 255));
      }
    }
  }
  // Gives usePrevious maps of the right size on the first run or after the number of tiles
  // changes.
  if (tileRunCounter == 0 || previousTileMaps.size() != mapsSize) previousTileMaps = tileMaps;
  const int32_t* maps = tile.usePrevious ? previousTileMaps.data() : tileMaps.data();

  const std::vector<Region> columns = regionsOf(w, tx, tw);
  const std::vector<Region> rows = regionsOf(h, ty, th);
  for (const Region& ry : rows) {
    // Half of a one-pixel tile is 0, so the first region can be empty.
    if (ry.size <= 0) continue;
    for (const Region& rx : columns) {
      if (rx.size <= 0) continue;
      const int32_t* lu = maps + (static_cast<size_t>(ry.before) * tx + rx.before) * 256;
      const int32_t* ru = maps + (static_cast<size_t>(ry.before) * tx + rx.after) * 256;
      const int32_t* lb = maps + (static_cast<size_t>(ry.after) * tx + rx.before) * 256;
      const int32_t* rb = maps + (static_cast<size_t>(ry.after) * tx + rx.after) * 256;
      const int64_t W = rx.size, H = ry.size;
      for (int64_t y = 0; y < H; ++y) {
        const size_t row = static_cast<size_t>(ry.start + y) * w + rx.start;
        for (int64_t x = 0; x < W; ++x) {
          const uint8_t v = in[row + x];
          // The four weights always add up to H * W. In a 32 x 32 region at x = y = 8 they are 576
          // for the upper left map, 192 for each of its two neighbours and 64 for the lower right,
          // together 1024.
          const int64_t value = ((lb[v] * (W - x) + rb[v] * x) * y + (lu[v] * (W - x) + ru[v] * x) * (H - y)) / (H * W);
          out[row + x] = clampByte(value);
        }
      }
    }
  }

  uint64_t outSum = 0;
  for (size_t i = 0; i < n; ++i) outSum += out[i];
  // Both means are converted to signed before the subtraction; an unsigned difference would wrap
  // when the output is brighter than the input.
  const int64_t shift = static_cast<int64_t>(inSum / n) - static_cast<int64_t>(outSum / n);
  for (size_t i = 0; i < n; ++i) out[i] = clampByte(out[i] + shift);
  // Stored after the blending, so that with usePrevious the next frame reads this frame's maps.
  previousTileMaps = tileMaps;
  ++tileRunCounter;
}
