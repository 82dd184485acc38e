// The palettes of the gray-to-BGRA conversion, by family (generated from the palette files).
#pragma once

namespace ia {

constexpr int kFamilyCount = 8;
constexpr int kMaxFamilyPalettes = 26;

// 256 entries of blue, green, red, 255 each; null past a family's count.
extern const unsigned char* const kFamilyPalettes[kFamilyCount][kMaxFamilyPalettes];
extern const int kFamilyPaletteCounts[kFamilyCount];

} // namespace ia
