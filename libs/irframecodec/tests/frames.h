// Frames for the codec tests: random, constant, ramps and blocks that span a set range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class FrameKind { Random, Constant, Ramp, Range300, Small };

std::string kindName(FrameKind kind);

// width x rows values; `seed` varies the contents between frames of one kind.
std::vector<uint16_t> makeFrame(FrameKind kind, int width, int rows, unsigned seed);

// The packet as a vector of exactly its size, so that a read past its end is caught.
std::vector<uint8_t> copyPacket(const uint8_t* packet, int size);
