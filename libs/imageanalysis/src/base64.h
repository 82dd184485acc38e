// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ia {

std::string encodeBase64(const void* data, size_t size);
// False for text that is not Base64 of whole bytes (white space is not allowed).
bool decodeBase64(const std::string& text, std::vector<uint8_t>& out);

} // namespace ia
