// The JPEG + float temperature block file: [picture, L bytes][block][int32 L][16-byte tag].
#pragma once

#include "image_file_bytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace irimage {

struct FloatBlockData
{
    uint16_t leadingWord = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    std::string captureTime; // "yyyyMMddHHmmss", as read up to the first NUL
    std::vector<float> temperatures;
    // Reading: where the W x H floats start in the content. Writing: when set, the
    // W x H floats are taken from here instead of temperatures.
    size_t temperatureOffset = 0;
    const float* temperatureSource = nullptr;
    float emissivity = 0.0f;
    float ambient = 0.0f;
    uint8_t lensAngle = 0;
    int32_t distance = 0;
    uint8_t humidity = 0;
    float reflected = 0.0f;
    std::string manufacturer; // up to the first NUL, at most 32 bytes
    std::string deviceName;
    std::string serialNumber;
    double longitude = 0.0;
    double latitude = 0.0;
    int32_t altitude = 0;
    std::string json;
};

constexpr size_t kFloatBlockTrailerSize = 20;
constexpr size_t kFloatBlockFixedSize = 158;

// Reads the block of a whole file's content. Every field is checked to lie between
// the block offset of the trailer and the trailer; a width or height of 0 is refused.
// blockOffset receives the offset of the block (the picture's length).
// With readTemperatures false the matrix is only checked and its offset given.
bool parseFloatBlock(const uint8_t* content, size_t size, FloatBlockData& out, int32_t* blockOffset = nullptr,
                     bool readTemperatures = true);

// The block alone (158 + 4 x W x H + n bytes); texts cut on a UTF-8 character boundary
// to 32 bytes. Empty when width or height is 0 or the temperature count is not W x H.
Bytes serializeFloatBlock(const FloatBlockData& block);

// Picture, block and trailer; empty when the block cannot be serialised or the picture
// is longer than an int32 offset can say.
Bytes buildFloatBlockContent(const uint8_t* picture, size_t pictureSize, const FloatBlockData& block);

} // namespace irimage
