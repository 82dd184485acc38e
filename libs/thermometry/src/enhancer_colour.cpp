// Colour stage of Y16Enhancer: palettes and the twelve output formats, with or without
// threshold marking.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <tmmintrin.h>
#endif

#include "y16_enhancer.h"

namespace {

// Turns 8-bit levels, or Y16 values directly, into colour bytes in one of twelve layouts. The
// palettes are built on first use into two shared tables, one RGB and one YUV, of 256 four-byte
// entries a palette. Formats 0 to 2 go through a table of packed words and a common copy loop; the
// others use one writer that asks a callback for each pixel's colour. mapColourStage chooses
// between the plain path and threshold marking, which also counts marked pixels. colouriseLevels
// skips the 8-bit frame and relies on the histogram range left by the mapping stage.
constexpr int32_t kPalettes = 12;

struct Rgb {
  int32_t r, g, b;
};
// Positions must strictly increase within an array, because fillRamp divides by the distance
// between neighbours.
struct Anchor {
  int32_t at;
  Rgb colour;
};

// Piecewise linear palette through anchors at 0 .. 255 (first at 0, last at 255).
template <size_t N>
void fillRamp(uint8_t* palette, const Anchor (&anchors)[N], uint8_t fourth) {
  // Neighbouring segments both write their shared anchor. The result is the same either way: the
  // first ends exactly on the anchor's colour and the second starts from it.
  for (size_t k = 0; k + 1 < N; ++k) {
    const Anchor& a = anchors[k];
    const Anchor& b = anchors[k + 1];
    const int32_t span = b.at - a.at;
    for (int32_t i = a.at; i <= b.at; ++i) {
      const int32_t t = i - a.at;
      uint8_t* e = palette + 4 * i;
      auto lerp = [&](int32_t from, int32_t to) {
        // The product is formed before the division and rounded to nearest, so falling channels
        // work like rising ones. Entry 48 of kEmber lies halfway between 0 and 96: red is 90 * 48
        // / 96 = 45 and blue 40 * 48 / 96 = 20.
        return static_cast<uint8_t>(from + std::lround(static_cast<double>((to - from) * t) / span));
      };
      e[0] = lerp(a.colour.r, b.colour.r);
      e[1] = lerp(a.colour.g, b.colour.g);
      e[2] = lerp(a.colour.b, b.colour.b);
      e[3] = fourth;
    }
  }
}

uint8_t clampByte(int32_t v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// The range is tested before the cast because converting an out-of-range float to a byte is
// undefined. A NaN fails both comparisons and gives 0.
uint8_t truncClampByte(float v) {
  if (v >= 255.0f) return 255;
  if (v >= 1.0f) return static_cast<uint8_t>(v);
  return 0;
}

// ITU-R BT.709, studio range.
struct Yuv {
  uint8_t y, u, v;
};
// Fractions are dropped, not rounded. White gives y = 0.859 * 255 + 16 = 235.045, so 235, and u =
// 127.745, so 127; black gives 16, 128, 128.
Yuv yuvOf(int32_t r, int32_t g, int32_t b) {
  const float R = static_cast<float>(r), G = static_cast<float>(g), B = static_cast<float>(b);
  return {truncClampByte(0.183f * R + 0.614f * G + 0.062f * B + 16.0f),
          truncClampByte(128.0f - 0.101f * R - 0.339f * G + 0.439f * B),
          truncClampByte(128.0f + 0.439f * R - 0.399f * G - 0.040f * B)};
}

const Anchor kEmber[] = {{0, {0, 0, 0}}, {96, {90, 0, 40}}, {192, {180, 10, 20}}, {255, {226, 2, 6}}};
const Anchor kWhiteHot[] = {{0, {0, 0, 0}}, {255, {255, 255, 255}}};
const Anchor kBlackHot[] = {{0, {255, 255, 255}}, {255, {0, 0, 0}}};
const Anchor kIron[] = {{0, {0, 0, 0}},        {48, {40, 0, 110}},  {96, {150, 0, 150}},
                        {160, {220, 70, 30}},  {208, {255, 170, 0}}, {255, {255, 255, 230}}};
const Anchor kRainbow[] = {{0, {0, 0, 140}},    {32, {0, 0, 255}},   {96, {0, 255, 255}}, {128, {0, 255, 0}},
                           {160, {255, 255, 0}}, {224, {255, 0, 0}}, {255, {255, 255, 255}}};
const Anchor kHotMetal[] = {{0, {0, 0, 0}}, {96, {255, 0, 0}}, {192, {255, 255, 0}}, {255, {255, 255, 255}}};
const Anchor kMedical[] = {{0, {0, 0, 0}},      {64, {0, 80, 160}},  {128, {0, 180, 80}},
                           {192, {240, 220, 0}}, {255, {255, 40, 40}}};
// Further palettes of the YUV table only.
const Anchor kBlueYellow[] = {{0, {0, 0, 96}}, {128, {128, 128, 128}}, {255, {255, 230, 0}}};
const Anchor kGreenNight[] = {{0, {0, 16, 0}}, {255, {180, 255, 120}}};
const Anchor kSepia[] = {{0, {20, 10, 0}}, {128, {150, 100, 50}}, {255, {255, 240, 210}}};
const Anchor kCyanMagenta[] = {{0, {0, 60, 80}}, {128, {0, 200, 220}}, {255, {255, 0, 255}}};

// Palette p starts at byte p * 1024 in both arrays, and level v at 4 * v within it. The
// constructor fills slots 0 to 6 of rgb and all twelve of yuv. Slot 0 differs between the two:
// kEmber in rgb, grey in yuv.
struct Tables {
  std::array<uint8_t, kPalettes * 1024> rgb{};
  std::array<uint8_t, kPalettes * 1024> yuv{};

  Tables() {
    fillRamp(&rgb[0 * 1024], kEmber, 255);
    fillRamp(&rgb[1 * 1024], kWhiteHot, 255);
    fillRamp(&rgb[2 * 1024], kBlackHot, 255);
    fillRamp(&rgb[3 * 1024], kIron, 255);
    fillRamp(&rgb[4 * 1024], kRainbow, 255);
    fillRamp(&rgb[5 * 1024], kHotMetal, 255);
    fillRamp(&rgb[6 * 1024], kMedical, 255);

    // Palette 0: grey from 16 to 236 with neutral chroma.
    for (int32_t i = 0; i < 256; ++i) {
      uint8_t* e = &yuv[4 * i];
      // Adding 127 before the division rounds to nearest. Level 128 gives 28287 / 255 = 110, so
      // 126, and level 255 gives 220, so 236.
      e[0] = static_cast<uint8_t>(16 + (220 * i + 127) / 255);
      e[1] = 128;
      e[2] = 128;
      e[3] = 0;
    }
    std::array<uint8_t, 1024> ramp{};
    // Converts 256 RGB entries into one palette of the YUV table. The fourth source byte is not
    // read, so the value passed to fillRamp for the scratch ramp has no effect here.
    auto yuvFromRamp = [&](int32_t palette, const uint8_t* source) {
      for (int32_t i = 0; i < 256; ++i) {
        const Yuv c = yuvOf(source[4 * i], source[4 * i + 1], source[4 * i + 2]);
        uint8_t* e = &yuv[static_cast<size_t>(palette) * 1024 + 4 * i];
        e[0] = c.y;
        e[1] = c.u;
        e[2] = c.v;
        e[3] = 0;
      }
    };
    // Reads the RGB slots filled above, so it has to stay after those fillRamp calls.
    for (int32_t p = 1; p <= 6; ++p) yuvFromRamp(p, &rgb[static_cast<size_t>(p) * 1024]);
    const Anchor kInverseGrey[] = {{0, {255, 255, 255}}, {128, {128, 128, 128}}, {255, {0, 0, 0}}};
    // The scratch ramp is reused for palettes 7 to 11. Each conversion must follow directly on its
    // own fill; since the anchors cover 0 to 255, nothing of the previous ramp remains.
    fillRamp(ramp.data(), kInverseGrey, 0);
    yuvFromRamp(7, ramp.data());
    fillRamp(ramp.data(), kBlueYellow, 0);
    yuvFromRamp(8, ramp.data());
    fillRamp(ramp.data(), kGreenNight, 0);
    yuvFromRamp(9, ramp.data());
    fillRamp(ramp.data(), kSepia, 0);
    yuvFromRamp(10, ramp.data());
    fillRamp(ramp.data(), kCyanMagenta, 0);
    yuvFromRamp(11, ramp.data());
  }
};

// A function-local static is built on the first call, and the language makes that initialisation
// thread-safe. The pointers handed out by the two table functions stay valid for the rest of the
// program.
const Tables& tables() {
  static const Tables t;
  return t;
}

// Writes a frame in an output format from per-pixel colours; colourOf(i) gives the RGB and
// YUV bytes of pixel i. Returns the bytes written.
template <typename ColourOf>
int64_t writeFormat(int32_t format, int32_t w, int32_t h, uint8_t* out, ColourOf colourOf) {
  // In each supported format colourOf is called exactly once per pixel, in rising index order, and
  // its result is used up before the next call. Marking depends on this: its callback counts
  // pixels and returns the same buffer each time.
  const size_t n = static_cast<size_t>(w) * h;
  // Odd sizes round up so that the last column and row still get a chroma sample: a 5 x 3 frame
  // has 3 x 2 = 6 blocks.
  const size_t blocksAcross = static_cast<size_t>(w + 1) / 2, blocksDown = static_cast<size_t>(h + 1) / 2;
  const size_t blocks = blocksAcross * blocksDown;
  const size_t halves = (n + 1) / 2;
  switch (format) {
    case 0:
    case 1:
    case 2: {
      const size_t step = format == 1 ? 4 : 3;
      for (size_t i = 0; i < n; ++i) {
        const uint8_t* c = colourOf(i);  // R, G, B, -, Y, U, V
        uint8_t* d = out + i * step;
        if (format == 0) {
          d[0] = c[2], d[1] = c[1], d[2] = c[0];
        } else {
          d[0] = c[0], d[1] = c[1], d[2] = c[2];
          if (format == 1) d[3] = 255;
        }
      }
      return static_cast<int64_t>(n * step);
    }
    case 3: {
      for (size_t i = 0; i < n; ++i) {
        const uint8_t* c = colourOf(i);
        const uint16_t v = static_cast<uint16_t>((c[0] << 11) | ((c[1] & 63) << 5) | (c[2] & 31));
        // Copied as bytes because out need not be aligned for 16-bit stores; the two bytes follow
        // the host's byte order.
        std::memcpy(out + 2 * i, &v, 2);
      }
      return static_cast<int64_t>(2 * n);
    }
    case 4:
    case 5: {
      // Every pixel gives Y; even pixels the first chroma byte, odd ones the second.
      const int first = format == 4 ? 5 : 6, second = format == 4 ? 6 : 5;
      for (size_t i = 0; i < n; ++i) {
        const uint8_t* c = colourOf(i);
        out[2 * i] = c[4];
        out[2 * i + 1] = c[i % 2 == 0 ? first : second];
      }
      return static_cast<int64_t>(2 * n);
    }
    case 6:
    case 7: {
      uint8_t* plane1 = out + n;
      // Both chroma planes hold one sample per pixel pair, rounded up. With n = 5 the first starts
      // at byte 5, the second at byte 8, and the frame takes 11 bytes.
      uint8_t* plane2 = plane1 + halves;
      const int a = format == 6 ? 5 : 6, b = format == 6 ? 6 : 5;
      for (size_t i = 0; i < n; ++i) {
        const uint8_t* c = colourOf(i);
        out[i] = c[4];
        if (i % 2 == 0) {
          plane1[i / 2] = c[a];
          plane2[i / 2] = c[b];
        }
      }
      return static_cast<int64_t>(n + 2 * halves);
    }
    case 8:
    case 9:
    case 10:
    case 11: {
      const bool interleaved = format == 8 || format == 9;
      // Formats 8 and 10 put U first, 9 and 11 V first. The first two alternate the chroma bytes;
      // the last two keep one plane after the other.
      const int a = (format == 8 || format == 10) ? 5 : 6, b = a == 5 ? 6 : 5;
      uint8_t* chroma = out + n;
      for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
          const size_t i = static_cast<size_t>(y) * w + x;
          const uint8_t* c = colourOf(i);
          out[i] = c[4];
          // Chroma is taken from the top left pixel of each 2 x 2 block, without averaging. The
          // skip has to come after the Y byte is written, since every pixel has one.
          if (x % 2 != 0 || y % 2 != 0) continue;
          const size_t block = static_cast<size_t>(y / 2) * blocksAcross + static_cast<size_t>(x / 2);
          if (interleaved) {
            chroma[2 * block] = c[a];
            chroma[2 * block + 1] = c[b];
          } else {
            chroma[block] = c[a];
            chroma[blocks + block] = c[b];
          }
        }
      }
      return static_cast<int64_t>(n + 2 * blocks);
    }
    default:
      return 0;
  }
}

}  // namespace

const uint8_t* rgbPaletteTable() { return tables().rgb.data(); }
const uint8_t* yuvPaletteTable() { return tables().yuv.data(); }

// Must stay in step with the sizes writeFormat returns, as both describe the same layouts. An
// unknown format or an empty frame gives 0. A 5 x 3 frame in format 8 needs 15 + 2 * 6 = 27 bytes.
int64_t colourOutputBytes(int32_t format, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return 0;
  const int64_t n = static_cast<int64_t>(width) * height;
  const int64_t blocks = static_cast<int64_t>((width + 1) / 2) * ((height + 1) / 2);
  switch (format) {
    case 0:
    case 2: return 3 * n;
    case 1: return 4 * n;
    case 3:
    case 4:
    case 5: return 2 * n;
    case 6:
    case 7: return n + 2 * ((n + 1) / 2);
    case 8:
    case 9:
    case 10:
    case 11: return n + 2 * blocks;
    default: return 0;
  }
}

namespace {

// Palette entry of a level as the bytes of formats 0..2, in one word (format 1 with its 255).
uint32_t packedRgb(const uint8_t* entry, int32_t format) {
  // The bytes are laid out in output order and copied into the word, so storing the word
  // reproduces them. An entry of 90, 0, 40 becomes 40, 0, 90, 0 in format 0, which is 0x005A0028
  // on a little-endian processor.
  const uint8_t bytes[4] = {format == 0 ? entry[2] : entry[0], entry[1], format == 0 ? entry[0] : entry[2],
                            static_cast<uint8_t>(format == 1 ? 255 : 0)};
  uint32_t v;
  std::memcpy(&v, bytes, 4);
  return v;
}

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define RGB24_BY_SHUFFLE 1

// Three bytes a pixel, eight pixels at a time: the eight words go into two vector registers
// and a byte shuffle drops each fourth byte. Each group writes 4 bytes past its 24, which the
// next group overwrites, so the groups stop while 8 pixels are left; returns the pixels done.
// Its own line, loops aligned (the file is built with -falign-loops=64), so its speed does
// not depend on where the linker places it.
template <typename Index>
__attribute__((target("ssse3"), noinline, aligned(64))) size_t packedRgb24Shuffled(const uint32_t* words, const Index* at, size_t n,
                                                             uint8_t* out) {
  // Indices of -1 make the shuffle write zero, so each register yields 12 colour bytes followed by
  // 4 zero bytes.
  const __m128i dropFourth = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
  size_t i = 0;
  // Requiring 16 pixels for a step of 8 keeps the surplus 4 bytes inside the output. With n = 20
  // one group is written, the next would need 24, and 8 is returned, leaving 12 pixels to the
  // caller.
  for (uint8_t* d = out; i + 16 <= n; i += 8, d += 24) {
    const __m128i a = _mm_setr_epi32(static_cast<int>(words[at[i]]), static_cast<int>(words[at[i + 1]]),
                                     static_cast<int>(words[at[i + 2]]), static_cast<int>(words[at[i + 3]]));
    const __m128i b = _mm_setr_epi32(static_cast<int>(words[at[i + 4]]), static_cast<int>(words[at[i + 5]]),
                                     static_cast<int>(words[at[i + 6]]), static_cast<int>(words[at[i + 7]]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_shuffle_epi8(a, dropFourth));
    // Has to follow the store at d, since it replaces the 4 zero bytes that one left at d + 12.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 12), _mm_shuffle_epi8(b, dropFourth));
  }
  return i;
}

// The shuffle routine is compiled for SSSE3 whatever the build's baseline, so it may run only
// after this check. The answer is kept after the first call.
bool hasByteShuffle() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
  }();
  return has;
}
#endif

// Formats 0..2 from packed words (little-endian byte order, the fourth byte 0 for formats 0
// and 2), pixel i the word words[at[i]]: four bytes a pixel, or three, eight pixels going out
// as 24 bytes at a time (by a byte shuffle where the processor has one).
template <typename Index>
int64_t wordsToRgb(int32_t format, const uint32_t* words, const Index* at, size_t n, uint8_t* out, bool vector) {
  if (format == 1) {
    for (size_t i = 0; i < n; ++i) std::memcpy(out + 4 * i, &words[at[i]], 4);
    return static_cast<int64_t>(4 * n);
  }
  size_t i = 0;
#if defined(RGB24_BY_SHUFFLE)
  // Both routes give the same bytes. The shuffle stops early, and the loops below carry on from
  // pixel i.
  if (vector && hasByteShuffle()) i = packedRgb24Shuffled(words, at, n, out);
#else
  (void)vector;
#endif
  uint8_t* d = out + 3 * i;
  for (; i + 8 <= n; i += 8, d += 24) {
    const uint64_t p0 = words[at[i]], p1 = words[at[i + 1]], p2 = words[at[i + 2]], p3 = words[at[i + 3]];
    const uint64_t p4 = words[at[i + 4]], p5 = words[at[i + 5]], p6 = words[at[i + 6]], p7 = words[at[i + 7]];
    // Eight 24-bit pixels are joined into three 64-bit words. The third and sixth pixels straddle
    // a boundary: p2 puts two bytes here and its last in second, p5 one byte in second and two in
    // third. A non-zero fourth byte in a word would be ORed into the neighbouring pixel.
    const uint64_t first = p0 | (p1 << 24) | (p2 << 48);
    const uint64_t second = (p2 >> 16) | (p3 << 8) | (p4 << 32) | (p5 << 56);
    const uint64_t third = (p5 >> 8) | (p6 << 16) | (p7 << 40);
    std::memcpy(d, &first, 8);
    std::memcpy(d + 8, &second, 8);
    std::memcpy(d + 16, &third, 8);
  }
  // At most seven pixels are left. Copying three bytes for each keeps the writes within 3 * n.
  for (; i < n; ++i, d += 3) std::memcpy(d, &words[at[i]], 3);
  return static_cast<int64_t>(3 * n);
}

}  // namespace

// Colours depend on the level alone, so all 256 are prepared first and each pixel costs one
// lookup. A palette index outside 0 to 11 falls back to palette 0, and a format outside 0 to 11
// writes nothing and returns 0.
int64_t Y16Enhancer::colourise(const uint8_t* y8, int32_t w, int32_t h, uint8_t* out) {
  const int32_t palette = paletteIndex >= 0 && paletteIndex < kPalettes ? paletteIndex : 0;
  const uint8_t* rgb = rgbPaletteTable() + static_cast<size_t>(palette) * 1024;
  const size_t n = static_cast<size_t>(w) * h;
  if (colourFormat >= 0 && colourFormat <= 2) {
    uint32_t words[256];
    for (int32_t v = 0; v < 256; ++v) words[v] = packedRgb(rgb + 4 * v, colourFormat);
    return writeTableRgb(colourFormat, words, y8, n, out, true);
  }
  // Per level: R, G, B, -, Y, U, V, -.
  uint8_t entries[256][8];
  const uint8_t* yuv = yuvPaletteTable() + static_cast<size_t>(palette) * 1024;
  for (int32_t v = 0; v < 256; ++v) {
    std::memcpy(entries[v], rgb + 4 * v, 4);
    // Putting both colour spaces in one entry lets writeFormat pick RGB or YUV bytes from a single
    // pointer.
    std::memcpy(entries[v] + 4, yuv + 4 * v, 4);
  }
  return writeFormat(colourFormat, w, h, out, [&](size_t i) { return entries[y8[i]]; });
}

// Joins the level table and the palette into one lookup from value to packed colour. lv is indexed
// by bin, as mappingLevels returns it, and y16 must be the frame that was last counted: other
// values would read table entries this call has not set.
int64_t Y16Enhancer::colouriseLevels(const int16_t* y16, int32_t n, const uint8_t* lv, uint8_t* out) {
  if (n <= 0 || colourFormat < 0 || colourFormat > 2 || histogramMax < histogramMin) return 0;
  const int32_t palette = paletteIndex >= 0 && paletteIndex < kPalettes ? paletteIndex : 0;
  const uint8_t* rgb = rgbPaletteTable() + static_cast<size_t>(palette) * 1024;
  colourTable.resize(65536);
  uint32_t* table = colourTable.data();
  // Entries outside the frame's range keep what earlier calls left there, which saves refilling
  // all 65536.
  for (int32_t bin = histogramMin; bin <= histogramMax; ++bin) table[bin] = packedRgb(rgb + 4 * lv[bin], colourFormat);
  // Bin and value differ by 32768, so a negative index is valid here: value -100 reads
  // table[32668].
  const uint32_t* byValue = table + 32768;  // indexed by the value itself
  return writeTableRgb(colourFormat, byValue, y16, static_cast<size_t>(n), out, true);
}

// Finds the extremes of the Y16 frame first, then lets writeFormat pull one colour per pixel from
// a callback that tests the thresholds. Marked pixels take a marking colour scaled by their
// distance from the threshold; the rest keep their palette colour.
int64_t Y16Enhancer::colouriseMarked(const uint8_t* y8, int32_t w, int32_t h, const int16_t* y16, int32_t y16Width,
                                     int32_t y16Height, uint8_t* out) {
  const size_t n = static_cast<size_t>(w) * h;
  const int32_t palette = paletteIndex >= 0 && paletteIndex < kPalettes ? paletteIndex : 0;
  const uint8_t* rgb = rgbPaletteTable() + static_cast<size_t>(palette) * 1024;
  const int32_t mode = std::min(std::max(marking.mode, 0), 3);
  const int32_t A = marking.high, B = marking.low;
  auto colourFrom = [&](uint32_t value) -> Rgb {
    // Both all-zero and all-one values select the palette's top entry. Otherwise the value is read
    // as 0xRRGGBB with the top byte ignored, so 0xFF000000 is a way to ask for black.
    if (value == 0 || value == 0xFFFFFFFFu) return {rgb[4 * 255], rgb[4 * 255 + 1], rgb[4 * 255 + 2]};
    return {static_cast<int32_t>((value >> 16) & 0xFF), static_cast<int32_t>((value >> 8) & 0xFF),
            static_cast<int32_t>(value & 0xFF)};
  };
  const Rgb colourA = colourFrom(marking.colourA), colourB = colourFrom(marking.colourB);

  // The Y16 value under each 8-bit pixel (nearest when the 8-bit frame was zoomed).
  const bool sameSize = y16Width == w && y16Height == h;
  auto y16At = [&](size_t i) -> int32_t {
    if (sameSize) return y16[i];
    // The position is scaled down and truncated: with 640 output columns over 320 source columns,
    // column 5 reads source column 5 * 320 / 640 = 2. The 64-bit type keeps the product from
    // overflowing.
    const int64_t x = static_cast<int64_t>(i % static_cast<size_t>(w)) * y16Width / w;
    const int64_t y = static_cast<int64_t>(i / static_cast<size_t>(w)) * y16Height / h;
    return y16[static_cast<size_t>(y) * y16Width + static_cast<size_t>(x)];
  };
  int32_t M = -32768, N = 32767;
  for (size_t i = 0; i < static_cast<size_t>(y16Width) * y16Height; ++i) {
    M = std::max<int32_t>(M, y16[i]);
    N = std::min<int32_t>(N, y16[i]);
  }

  int64_t above = 0, below = 0, between = 0;
  // Shared by all calls of the callback, so a returned pointer holds its pixel's colour only until
  // the next call.
  uint8_t colour[8] = {};
  auto colourOf = [&](size_t i) -> const uint8_t* {
    const int32_t y = y16At(i);
    const uint8_t* entry = rgb + 4 * y8[i];
    Rgb c{entry[0], entry[1], entry[2]};
    // A negative value means unmarked. Marked pixels get at least 0.25, so the test after the
    // branches tells the two apart.
    float t = -1.0f;
    if ((mode == 0 || mode == 2) && y > A) {
      // The divisor is at least 1, because y > A and M is the frame's largest value. With A =
      // 3000, M = 4000 and y = 3500 the factor is 0.5 * 0.75 + 0.25 = 0.625, which turns a channel
      // of 255 into 159.
      t = static_cast<float>(y - A) / static_cast<float>(M - A) * 0.75f + 0.25f;
      c = colourA;
      ++above;
    } else if ((mode == 1 || mode == 2) && y < B) {
      // Runs from 0.25 at the frame's least value up towards 1 just under the threshold. In mode 2
      // the upper threshold is tested first, so a pixel that meets both conditions counts as
      // above.
      t = static_cast<float>(y - N) / static_cast<float>(B - N) * 0.75f + 0.25f;
      c = mode == 1 ? colourA : colourB;
      ++below;
    } else if (mode == 3 && y > B && y < A) {
      t = static_cast<float>(y - B) / static_cast<float>(A - B) * 0.75f + 0.25f;
      c = colourA;
      ++between;
    }
    if (t >= 0.0f) {
      c = {static_cast<int32_t>(static_cast<float>(c.r) * t), static_cast<int32_t>(static_cast<float>(c.g) * t),
           static_cast<int32_t>(static_cast<float>(c.b) * t)};
    }
    colour[0] = clampByte(c.r);
    colour[1] = clampByte(c.g);
    colour[2] = clampByte(c.b);
    // Computed from the final RGB bytes, not read from the YUV table, so marked and unmarked
    // pixels go through the same conversion.
    const Yuv yuv = yuvOf(colour[0], colour[1], colour[2]);
    colour[4] = yuv.y;
    colour[5] = yuv.u;
    colour[6] = yuv.v;
    return colour;
  };
  const int64_t bytes = writeFormat(colourFormat, w, h, out, colourOf);
  // Percentages are whole numbers rounded down: 199 of 10000 pixels give 1. If the format was not
  // supported, the earlier figures stay.
  if (bytes > 0 && n > 0) {
    markingPercent.above = static_cast<int32_t>(above * 100 / static_cast<int64_t>(n));
    markingPercent.below = static_cast<int32_t>(below * 100 / static_cast<int64_t>(n));
    markingPercent.between = static_cast<int32_t>(between * 100 / static_cast<int64_t>(n));
  }
  return bytes;
}

int64_t Y16Enhancer::mapColourStage(const uint8_t* y8, int32_t w, int32_t h, const int16_t* y16, int32_t y16Width,
                                    int32_t y16Height, uint8_t* out) {
  const int64_t bytes = markingEnabled ? colouriseMarked(y8, w, h, y16, y16Width, y16Height, out)
                                       : colourise(y8, w, h, out);
  // Updated only when something was written; every format other than 1 is recorded as 3 channels.
  if (bytes > 0) output.channels = input.channels = colourFormat == 1 ? 4 : 3;
  return bytes;
}

// Serves tables indexed by signed values, so words must point at the entry for value 0 in the
// middle of the table, as colouriseLevels passes it.
int64_t writeTableRgb(int32_t format, const uint32_t* words, const int16_t* at, size_t n, uint8_t* out, bool vector) {
  return wordsToRgb(format, words, at, n, out, vector);
}

// Serves 8-bit levels, for which words needs 256 entries and starts at level 0.
int64_t writeTableRgb(int32_t format, const uint32_t* words, const uint8_t* at, size_t n, uint8_t* out, bool vector) {
  return wordsToRgb(format, words, at, n, out, vector);
}
