// The camera's four-characters-to-three-bytes text encoding of binary payloads. It works as
// base64 does, with the camera's own order of the 64 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace livestream {

// The 64 characters in the order of their six-bit values.
extern const char kCameraAlphabet[65];

// Decodes floor(n / 4) groups (none when n < 4) into out, at most capacity - 1 bytes, and
// stores a zero byte behind them. Characters outside the alphabet count as 255. Returns the
// number of bytes decoded.
size_t cameraBase64Decode(const char *text, size_t n, uint8_t *out, size_t capacity);

} // namespace livestream
