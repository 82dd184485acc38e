// Base64 of the RFC 4648 alphabet with "=" padding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace va {

std::string encodeBase64(const uint8_t* data, size_t size);

// Decodes whole groups of four characters from the start of the text; a group with a
// character outside the alphabet ends the decoding before it, a pad mark ends it after its
// group, and fewer than four characters left over are not decoded. Returns the characters
// consumed; out holds the bytes written.
size_t decodeBase64(const char* text, size_t length, std::vector<uint8_t>& out);

} // namespace va
