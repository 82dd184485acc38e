// Y16Enhancer: one Y16 frame to an 8-bit image (optionally resized and coloured) through a
// fixed chain of optional stages: corrections and denoising on the Y16 frame, a Y16-to-8-bit
// mapping, adjustments of the 8-bit frame, zoom and colour. A client builds a context for one
// frame size, sets flags and parameters, copies a frame into input.y16, runs process() and
// reads output.y8 (outputBytes bytes). Settings without a setter are plain fields.
//
// Buffers: a stage's buffers are sized when the stage is turned on (or at its first run); a
// stage turned off, or a new init(), leaves them with the context for its next use, so a
// context reused frame after frame does not allocate; release() frees them all. Depends on
// nothing but its arguments, so other libraries can build it as well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Gaussian weights over a distance: entry i = trunc(exp(-i^2 / (2 sigma^2)) * 4096 + rounding).
void rangeWeightTable(int32_t* table, int32_t entries, int32_t sigma, double rounding = 0.5);
// size x size kernel, sigma in tenths of a pixel, entries of 4096 divided by the weight sum.
void gaussianKernel(int32_t* kernel, int32_t size, int32_t sigmaTenths, float rounding = 0.5f);
// Temporal denoise weights: ((2e / (e + 1))^5 * 4096 with e = exp(-(i^2 / 2) / sigma^2).
void motionWeightTable(int32_t* table, int32_t entries, int32_t sigma);

// Copies a w x h frame into a (w + 2 px) x (h + 2 py) frame, replicating the edges.
template <typename T>
void padReplicate(const T* src, int32_t w, int32_t h, int32_t px, int32_t py, T* dst) {
  const int32_t pw = w + 2 * px;
  for (int32_t y = 0; y < h + 2 * py; ++y) {
    const int32_t sy = y - py < 0 ? 0 : (y - py > h - 1 ? h - 1 : y - py);
    const T* row = src + static_cast<size_t>(sy) * static_cast<size_t>(w);
    T* d = dst + static_cast<size_t>(y) * static_cast<size_t>(pw);
    for (int32_t x = 0; x < px; ++x) d[x] = row[0];
    for (int32_t x = 0; x < w; ++x) d[px + x] = row[x];
    for (int32_t x = px + w; x < pw; ++x) d[x] = row[w - 1];
  }
}

// 3 x 3 weighted mean with weights table[min(|centre - value|, 511)] (the centre stays when
// they add up to 0), and 3 x 3 kernel of 4096 (sum >> 12); edges replicated, padded is
// scratch space.
void rangeFilter(const int16_t* src, int32_t w, int32_t h, const int32_t* table, std::vector<int16_t>& padded,
                 int16_t* dst);
void gaussianFilter3(const int16_t* src, int32_t w, int32_t h, const int32_t* kernel, std::vector<int16_t>& padded,
                     int16_t* dst);

// Built-in colour tables: 12 palettes x 256 entries x 4 bytes. RGB entries are (R, G, B, 255),
// palettes 7..11 all zero; YUV entries (Y, U, V, 0), all twelve filled.
const uint8_t* rgbPaletteTable();
const uint8_t* yuvPaletteTable();

// Colour formats 0..2 of n pixels, pixel i from the packed word words[at[i]] (its bytes in
// output order, little-endian; format 1 keeps all four, 0 and 2 the first three): the bytes
// written. With vector false it keeps to plain code; both write the same bytes.
int64_t writeTableRgb(int32_t format, const uint32_t* words, const int16_t* at, size_t n, uint8_t* out, bool vector);
int64_t writeTableRgb(int32_t format, const uint32_t* words, const uint8_t* at, size_t n, uint8_t* out, bool vector);

// Bytes that colour output format 0..11 takes for a width x height frame (0 for others).
int64_t colourOutputBytes(int32_t format, int32_t width, int32_t height);

struct EnhancerFrame {
  int32_t width = 0;
  int32_t height = 0;
  int32_t pixels = 0;
  int32_t channels = 1;
  std::vector<int16_t> y16;
  std::vector<uint8_t> y8;
};

struct EnhancerMarking {
  int32_t mode = 0;
  int16_t high = 5000;
  int16_t low = 2000;
  uint32_t colourA = 0;         // 0xRRGGBB; 0 or 0xFFFFFFFF take the palette's entry 255
  uint32_t colourB = 0x0000FF;
};

struct Y16Enhancer {
  struct Stripe {
    uint8_t enabled;
    int32_t window;
    int32_t flatThreshold;
    int32_t sigma;
    int32_t offsetClamp;
  };

  // Settings, with their defaults after init().
  uint8_t nucEnabled = 0;
  uint8_t badPixelEnabled = 0;
  struct {
    uint8_t enabled = 0;
    int32_t sigma = 8, borderWidth = 4, borderHeight = 2;
  } temporal;
  Stripe columnStripe{1, 9, 3500, 25, 20};
  Stripe rowStripe{0, 9, 3500, 20, 20};
  struct {
    uint8_t enabled = 0;
    int32_t mode = 0;  // 0 Gaussian, 1 range filter
    int32_t gaussSigma = 5, rangeSigma = 5, window = 3;
  } spatial;
  uint8_t flipEnabled = 0;
  int32_t flipMode = 0;
  uint8_t rotateEnabled = 0;
  int32_t rotateMode = 0;
  struct {
    uint8_t enabled = 0;
    int32_t rangeWindow = 3, blurSize = 3, gain = 48, rangeSigma = 15, blurSigma = 15;
    uint8_t blurDetail = 0;  // 1: the clamped detail layer is blurred once more with the kernel
  } detail;
  struct {
    uint8_t enabled = 0;
    int32_t across = 2, down = 2, topLevel = 255, clipFactor = 5;
    uint8_t usePrevious = 0;
  } tile;
  struct {
    uint8_t enabled = 1;
    int32_t mode = 1;  // 0 linear, 1 equalised, 2 blend, 3 manual
    int32_t tailPerMille = 10;
    int32_t linearSpan = 200, linearCentre = 20, minRange = 128;
    int32_t equalisedCentre = 80, equalisedClip = 200, equalisedMaxSpan = 230;
    int16_t manualHigh = 0, manualLow = 0;
    int32_t narrow = 0;
    uint8_t clampToTails = 0;  // 1: mode 0 maps values beyond the tails as the tails
    // Linear weight of the blend (mode 2) for the last range r: 1.0 for r <= blendLinearUpTo,
    // blendMiddle up to 100, blendBase + blendSlope * (300 - r) / 200 up to 299, blendBase
    // from 300.
    int32_t blendLinearUpTo = 20;
    float blendMiddle = 0.8f, blendBase = 0.2f, blendSlope = 0.8f;
  } mapping;
  uint8_t lutEnabled = 0;
  uint8_t sharpenEnabled = 0;
  float sharpenAmount = 1.0f;
  uint8_t contrastEnabled = 0;
  int32_t brightness = 128;
  int32_t contrast = 128;
  float zoomFactor = 1.0f;
  int32_t zoomMode = 1;  // 1 bilinear, 0 nearest
  uint8_t colourEnabled = 1;
  int32_t paletteIndex = 2;
  int32_t colourFormat = 0;
  uint8_t markingEnabled = 0;
  EnhancerMarking marking;
  uint8_t y16SnapshotEnabled = 0;
  uint8_t y8SnapshotEnabled = 0;

  int32_t width = 0;
  int32_t height = 0;
  float requestedZoom = 1.0f;

  // Tables built by init().
  int32_t temporalWeights[128] = {};
  int32_t columnRangeTable[512] = {};
  int32_t rowRangeTable[512] = {};
  int32_t spatialKernel[9] = {};
  int32_t spatialRangeTable[512] = {};
  int32_t detailKernel[9] = {};
  int32_t detailRangeTable[512] = {};

  // Non-uniformity correction inputs, width * height each, filled by the client once the
  // stage is on: gain table bit 15 = bad pixel, bits 0..14 = gain in 1/8192.
  std::vector<uint16_t> nucOffset;
  std::vector<uint16_t> nucGain;
  std::vector<uint16_t> nucRaw;
  // The 256-byte table of the lookup-table stage, filled by the client.
  uint8_t lookupTable[256] = {};

  // Statistics of the last linear mapping and of the last 8-bit frame.
  struct {
    int16_t outerHigh = 0, outerLow = 0, high = 0, low = 0, mean = 0, range = 0;
  } linearStats;
  struct {
    int32_t callCounter = 0;
    int32_t gain = 0, offset = 0;
    int32_t gainCap = 4;
    int32_t lastRange = 0;
  } linearState;
  struct {
    uint8_t max = 0, min = 0, mean = 0, range = 0;
  } y8Stats;
  struct {
    int32_t above = 0, below = 0, between = 0;
  } markingPercent;

  // Snapshots taken by process() when their flags are on.
  std::vector<int16_t> y16Snapshot;
  int32_t y16SnapshotWidth = 0, y16SnapshotHeight = 0;
  std::vector<uint8_t> y8Snapshot;
  int32_t y8SnapshotWidth = 0, y8SnapshotHeight = 0;

  EnhancerFrame input;
  EnhancerFrame output;
  int64_t outputBytes = 0;  // bytes of output.y8 that the last process() produced

  void init(int32_t width, int32_t height, float zoom);
  void process();
  void release();

  int32_t setColourFormat(int32_t v);
  int32_t setMappingMode(int32_t v);
  int32_t setMappingCentre(int32_t v);
  int32_t setManualHigh(int16_t v);
  int32_t setManualLow(int16_t v);
  int32_t setManualRangeNarrow(int32_t v);
  int32_t setNucEnabled(uint8_t v);
  int32_t setY16SnapshotEnabled(uint8_t v);
  int32_t setY8SnapshotEnabled(uint8_t v);
  int32_t setColourEnabled(uint8_t v);
  int32_t setRowStripeEnabled(uint8_t v);
  int32_t setSpatialDenoiseEnabled(uint8_t v);
  int32_t setRotateEnabled(uint8_t v);
  int32_t setBadPixelEnabled(uint8_t v);
  int32_t setColumnStripeEnabled(uint8_t v);
  int32_t setTemporalDenoiseEnabled(uint8_t v);

  // Mapping stage (n pixels of y16 to n bytes).
  void histogramTails(const int16_t* y16, int32_t n, int32_t perMille);
  // Histogram and level table of mode 0, 1 or 2 for a frame (nullptr for other modes).
  const uint8_t* mappingLevels(const int16_t* y16, int32_t n, int32_t mode);
  void linearStretch(const int16_t* y16, uint8_t* out, int32_t n);
  void equaliseStretch(const int16_t* y16, uint8_t* out, int32_t n);
  void blendStretch(const int16_t* y16, uint8_t* out, int32_t n);
  void manualStretch(const int16_t* y16, uint8_t* out, int32_t n);
  void manualStretchCentred(const int16_t* y16, uint8_t* out, int32_t n);
  void detailEnhance(const int16_t* y16, uint8_t* out, int32_t w, int32_t h);
  void tileEqualise(const uint8_t* in, uint8_t* out, int32_t w, int32_t h);

  // Colour stage: returns the bytes written to out.
  int64_t mapColourStage(const uint8_t* y8, int32_t w, int32_t h, const int16_t* y16, int32_t y16Width,
                         int32_t y16Height, uint8_t* out);
  int64_t colourise(const uint8_t* y8, int32_t w, int32_t h, uint8_t* out);
  // Colour formats 0..2 straight from the Y16 frame through a level table of the mapping.
  int64_t colouriseLevels(const int16_t* y16, int32_t n, const uint8_t* levels, uint8_t* out);
  int64_t colouriseMarked(const uint8_t* y8, int32_t w, int32_t h, const int16_t* y16, int32_t y16Width,
                          int32_t y16Height, uint8_t* out);

  // Work state.
  std::vector<int16_t> temporalPrevious;
  int32_t temporalCounter = 0;
  std::vector<int16_t> paddedWork;
  std::vector<int16_t> paddedDifference;
  std::vector<int32_t> stripeSmoothed;
  std::vector<int32_t> stripeWeight;
  std::vector<int32_t> stripeResidual;
  std::vector<int32_t> columnOffsets;
  std::vector<int32_t> rowOffsets;
  std::vector<int16_t> detailLayer;
  std::vector<uint8_t> mappedBase;
  std::vector<uint8_t> equalisedBase;
  std::vector<int16_t> baseLayer;
  std::vector<int16_t> blurredBase;
  std::vector<int32_t> previousTileMaps;
  int32_t tileRunCounter = 0;
  std::vector<int32_t> tileMaps;
  int32_t tileHistogram[256] = {};
  int32_t tileRunningSum[256] = {};
  // Value histogram of the mapping stage (one counter per value + 32768, read with the
  // 16-bit saturation of the algorithm), its clipped running sum and the level of each value
  // for modes 0, 1 and 2 (the blend mixes the first two), valid over the frame's range.
  std::vector<uint32_t> histogram;
  std::vector<uint32_t> cumulative;
  std::vector<uint8_t> linearLevels;
  std::vector<uint8_t> equalisedLevels;
  std::vector<uint8_t> levels;
  std::vector<uint32_t> colourTable;
  int32_t histogramMin = 0, histogramMax = -1;  // index range of the last frame
  int64_t histogramMean = 0;

 private:
  int16_t* runY16Stages(int32_t& w, int32_t& h);
  // Counts a frame into the cleared histogram and sets its range (n > 0).
  void countValues(const int16_t* y16, int32_t n);
};

// One mapping run as the engine group of ImageMappingByY16 uses it: mapping stage only,
// automatic (blend) or manual range (manual stretch with high/low), centre 100, narrow-range
// flag as given; width * height bytes into out. The context is initialised for the frame and
// kept (not released), so a caller may pool it.
// False (nothing written) when no context can be built for the frame size.
bool runY16Enhancer(Y16Enhancer& context, const int16_t* y16, uint8_t* out, int32_t width, int32_t height,
                    int16_t high, int16_t low, int32_t narrow, bool autoRange);
// As above with a context of its own for the call.
bool runY16Enhancer(const int16_t* y16, uint8_t* out, int32_t width, int32_t height, int16_t high, int16_t low,
                    int32_t narrow, bool autoRange);
