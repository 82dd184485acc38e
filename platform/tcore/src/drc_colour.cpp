#include "drc_colour.h"

#include <algorithm>
#include <cstring>

namespace tcore {
namespace {

constexpr int64_t kValues = 65536;

uint8_t stretch(int32_t y, int32_t low, int32_t high) {
  if (y <= low) return 0;
  if (y >= high) return 255;
  return static_cast<uint8_t>((static_cast<int64_t>(y) - low) * 255 / (static_cast<int64_t>(high) - low));
}

// The pixel of level v as a word, its bytes 0..2 in picture order.
uint32_t colourWord(uint8_t v, int32_t mode) {
  uint8_t px[3] = {v, v, v};
  if (mode >= 0) {
    const uint8_t colour[3] = {v, static_cast<uint8_t>(v * v / 255), static_cast<uint8_t>(255 - v)};
    for (int k = 0; k < 3; ++k) px[k] = colour[(k + mode % 3) % 3];
  }
  return uint32_t(px[0]) | uint32_t(px[1]) << 8 | uint32_t(px[2]) << 16;
}

// In both gathers every pixel but the last takes a 4-byte store; its fourth byte is the next
// pixel's first, written after it.

// Table of every 16-bit value, from -32768 up.
__attribute__((noinline)) void gatherWhole(const uint32_t* table, const int16_t* frame, uint8_t* rgb,
                                           int64_t pixels) {
  const int64_t last = pixels - 1;
  for (int64_t i = 0; i < last; ++i)
    std::memcpy(rgb + 3 * i, &table[static_cast<uint16_t>(frame[i]) ^ 0x8000u], 4);
  std::memcpy(rgb + 3 * last, &table[static_cast<uint16_t>(frame[last]) ^ 0x8000u], 3);
}

// Table of low..high; values beyond take the end's colour.
__attribute__((noinline)) void gatherRange(const uint32_t* table, const int16_t* frame, uint8_t* rgb,
                                           int64_t pixels, int32_t low, int32_t high) {
  const int64_t last = pixels - 1;
  for (int64_t i = 0; i < last; ++i) {
    const int32_t y = std::min(std::max(static_cast<int32_t>(frame[i]), low), high);
    std::memcpy(rgb + 3 * i, &table[y - low], 4);
  }
  const int32_t y = std::min(std::max(static_cast<int32_t>(frame[last]), low), high);
  std::memcpy(rgb + 3 * last, &table[y - low], 3);
}

__attribute__((noinline)) void stretchEach(const uint32_t* palette, const int16_t* frame, uint8_t* rgb,
                                           int64_t pixels, int32_t low, int32_t high) {
  for (int64_t i = 0; i < pixels; ++i) std::memcpy(rgb + 3 * i, &palette[stretch(frame[i], low, high)], 3);
}

void build(DrcColourTable& t, const uint32_t* palette, int32_t low, int32_t high, int32_t mode, bool whole) {
  // Entry k holds value first + k.
  const int32_t first = whole ? -32768 : low;
  const int32_t count = whole ? int32_t(kValues) : high - low + 1;
  t.words.resize(static_cast<size_t>(count));
  uint32_t* w = t.words.data();
  const int32_t lowEnd = low - first, highEnd = high - first;  // entries of low and high
  std::fill(w, w + lowEnd + 1, palette[0]);
  for (int32_t k = lowEnd + 1; k < highEnd; ++k) w[k] = palette[stretch(first + k, low, high)];
  std::fill(w + highEnd, w + count, palette[255]);
  t.low = low;
  t.high = high;
  t.mode = mode;
  t.whole = whole;
  t.valid = true;
}

}  // namespace

void drcColourFrame(const int16_t* frame, uint8_t* rgb, int64_t pixels, int32_t low, int32_t high, int32_t mode,
                    DrcColourTable& table) {
  if (pixels <= 0) return;
  uint32_t palette[256];
  for (int v = 0; v < 256; ++v) palette[v] = colourWord(static_cast<uint8_t>(v), mode);
  // Values low..high; the ends stand for all values beyond them.
  const int64_t span = static_cast<int64_t>(high) - low + 1;
  if (span < 2 || span > pixels) {
    stretchEach(palette, frame, rgb, pixels, low, high);
    return;
  }
  // A table of every value needs no bounds in the gather; worth it once the frame is as large.
  const bool whole = pixels >= kValues;
  if (!table.valid || table.low != low || table.high != high || table.mode != mode || table.whole != whole)
    build(table, palette, low, high, mode, whole);
  if (whole)
    gatherWhole(table.words.data(), frame, rgb, pixels);
  else
    gatherRange(table.words.data(), frame, rgb, pixels, low, high);
}

}  // namespace tcore
