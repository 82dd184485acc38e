// The DRC client's colour image of a Y16 frame.
#pragma once

#include <cstdint>
#include <vector>

namespace tcore {

// Colour words of a frame's values, kept between calls while the range and mode stay.
struct DrcColourTable {
  std::vector<uint32_t> words;
  int32_t low = 0, high = 0, mode = 0;
  bool whole = false;  // indexed by every 16-bit value rather than low..high
  bool valid = false;
};

// Writes 3 bytes a pixel: level v of each value between low and high (0 at or below low, 255
// at or above high, a linear stretch between); mode below 0 gives (v, v, v), otherwise the
// colours (v, v^2/255, 255 - v) turned by mode % 3 places. When the values between low and
// high are no more than the pixels, each value's colour is worked out once into `table` and
// the frame is gathered from it; otherwise each pixel is stretched on its own.
void drcColourFrame(const int16_t* frame, uint8_t* rgb, int64_t pixels, int32_t low, int32_t high, int32_t mode,
                    DrcColourTable& table);

}  // namespace tcore
