/*
 * Builds repeatable test frames from a kind, a size and a seed, names the kinds for test titles
 * and copies packets into vectors of exact length.
 */
#include "frames.h"

#include <random>

std::string kindName(FrameKind kind)
{
    switch (kind) {
    case FrameKind::Random:
        return "random";
    case FrameKind::Constant:
        return "constant";
    case FrameKind::Ramp:
        return "ramp";
    case FrameKind::Range300:
        return "range300";
    case FrameKind::Small:
        return "small";
    }
    return "?";
}

std::vector<uint16_t> makeFrame(FrameKind kind, int width, int rows, unsigned seed)
{
    std::vector<uint16_t> frame(size_t(width) * rows);
    // Equal arguments give equal frames, because the seed fixes the mt19937 sequence. Adding the
    // kind separates the sequences of kinds that share a seed.
    std::mt19937 random(seed * 7919u + unsigned(kind));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
            uint16_t& v = frame[size_t(y) * width + x];
            switch (kind) {
            case FrameKind::Random:
                v = uint16_t(random());
                break;
            case FrameKind::Constant:
                v = uint16_t(0x7A31 + seed);
                break;
            case FrameKind::Ramp:
                v = uint16_t(x * 37 + y * 11 + seed * 5);
                break;
            case FrameKind::Range300:
                // Each block holds its base and its base + 300, bases far apart and
                // crossing the signed boundary.
                v = uint16_t(0x7F00 + (x / 8) * 977 + (y / 4) * 131 + seed + (((x + y) % 2) ? 300 : 0));
                break;
            case FrameKind::Small:
                // The noise runs from -4 to 4 and the base rises by 3 per seed, so consecutive
                // frames differ by -5 to 11.
                v = uint16_t(8000 + seed * 3 + int(random() % 9) - 4);
                break;
            }
        }
    }
    return frame;
}

std::vector<uint8_t> copyPacket(const uint8_t* packet, int size)
{
    return std::vector<uint8_t>(packet, packet + size);
}
