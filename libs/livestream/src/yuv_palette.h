// A custom palette for the 8-bit picture: new Y, U and V values looked up by each pixel's
// decoded Y value, written into working planes that then stand in for the frame's planes.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

struct AVFrame;

namespace livestream {

class YuvPalette
{
public:
    // Length 256 installs the tables, 0 removes them; other lengths change nothing.
    void set(const uint8_t *y, const uint8_t *u, const uint8_t *v, int length);
    bool installed() const;
    // Replaces the frame's plane pointers by the paletted planes (4:2:0 frames only).
    void apply(AVFrame *frame);

private:
    mutable std::mutex lock_;
    bool installed_ = false;
    std::array<uint8_t, 256> y_{}, u_{}, v_{};
    std::vector<uint8_t> yPlane_, uPlane_, vPlane_;
};

} // namespace livestream
