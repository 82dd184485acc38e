// Detail mappings: Y16 frames to 8-bit through a lookup table that blends a linear stretch
// with a clipped histogram equalisation, plus a local detail layer; a plain linear stretch
// for manual ranges. The states are kept per measure object so that the table range can be
// smoothed over successive frames. They depend on nothing but their arguments, so other
// libraries can build them as well.
#pragma once

#include <cstdint>
#include <vector>

// Work tables of one automatic mapping, kept with the state so that a stream of frames does
// not allocate per frame. The bin counters are 32-bit here; the mappings read them through
// the 16-bit saturation (stop at 65535) that the algorithm uses.
struct DetailMappingTables {
  std::vector<uint32_t> bins;
  std::vector<uint32_t> running;
  std::vector<uint8_t> lut;
  // Sizes the tables and zeroes the counters and the lookup table.
  void prepare();
};

// For one frame size: a mapping called with another width or height recreates the state.
struct DetailMappingState {
  DetailMappingState(int32_t width, int32_t height);
  int32_t width;
  int32_t height;
  std::vector<int16_t> detail;  // width * height, zeroed
  int32_t gainCap = 4;
  int32_t histogramOffset = 8192;
  DetailMappingTables tables;
};

struct SmoothedDetailMappingState {
  SmoothedDetailMappingState(int32_t width, int32_t height);
  int32_t width;
  int32_t height;
  int32_t gainCap = 4;
  int32_t frameCounter = 0;  // stops at 16: from then on the history slides
  int32_t rangeHistory[16] = {};
  int32_t histogramOffset = 32768;
  std::vector<int16_t> detail;  // width * height, zeroed
  DetailMappingTables tables;
};

// Fixed-point linear map of low..high to 0..255 (factor 130560 / (high - low), shift 9);
// high < low gives 0 everywhere, high = low a step at low.
void stretchManualRange(uint8_t* out, const int16_t* y16, int32_t width, int32_t height, int16_t high,
                        int16_t low);

// Pixel minus the mean of eight pixels of its neighbourhood (inner pixels clamped to
// -20..20; border pixels use fixed one-sided windows). Frames narrower or lower than three
// pixels read their nearest pixel where a window reaches outside.
void computeDetailLayer(int16_t* detail, const int16_t* y16, int32_t width, int32_t height);

// Half-resolution table (index y / 2 + 8192) and the state's detail layer, added twice.
void mapY16Detail(DetailMappingState& state, uint8_t* out, const int16_t* y16, int32_t width, int32_t height,
                  int32_t span, int32_t centre, int32_t minRange, int32_t maxEqualisedSpan, int32_t binClip,
                  int32_t highTailPerMille, int32_t lowTailPerMille);

// Full-resolution table (index y + 32768) whose range is averaged over up to 16 calls; with
// addDetail the state's detail layer (filled by the caller) is added twice.
void mapY16SmoothedDetail(SmoothedDetailMappingState& state, uint8_t* out, const int16_t* y16, int32_t width,
                          int32_t height, int32_t span, int32_t centre, int32_t minRange, int32_t maxEqualisedSpan,
                          int32_t equalisedCentre, int32_t binClip, int32_t highTailPerMille,
                          int32_t lowTailPerMille, bool addDetail);

// Manual: stretchManualRange(high, low); automatic: detail layer and mapY16SmoothedDetail
// with this library's values. Works on the state's width and height; returns 1.
int32_t mapY16DetailOrRange(SmoothedDetailMappingState& state, const int16_t* y16, uint8_t* out, int16_t high,
                            int16_t low, bool manual);
