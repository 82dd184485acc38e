// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks), shared by the
// image and the video analysis libraries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace base64 {

std::string encode(const void* data, size_t size);

// The whole text or nothing: false for text that is not Base64 of whole bytes (white
// space, characters beyond seven bits, a pad mark before the last group are not allowed).
bool decodeWhole(const std::string& text, std::vector<uint8_t>& out);

// Decodes whole groups of four characters from the start of the text, as the camera
// texts are read: only the low seven bits of a character count; a group with a
// character outside the alphabet ends the decoding before it, a pad mark ends it after
// its group, and fewer than four characters left over are not decoded. Returns the
// characters consumed; out holds the bytes written.
size_t decodePrefix(const char* text, size_t length, std::vector<uint8_t>& out);

} // namespace base64
