// Mappings of Y16 and temperature frames that only the module library has, and its builds of
// the shared mappings with their values. Frames are width x height, row-major; callers
// guarantee non-null buffers of that size.
#pragma once

#include <cstdint>

namespace modulemeasure {

// Interior pixels: clamp((v (k + 1024) - (sum of 8 neighbours >> 3) k) >> 10) with
// k = trunc(gain x 1024); the border (and frames under 3 x 3) is copied.
void sharpenFrame(const uint8_t* in, uint8_t* out, int32_t width, int32_t height, float gain);

// Automatic Y16 mappings of Y16Mapping_dll.
void y16DetailMapping(const int16_t* y16, uint8_t* y8, int32_t width, int32_t height);
void y16SmoothedDetailMapping(const int16_t* y16, uint8_t* y8, int32_t width, int32_t height);

// Temperature frames: plateau mapping of codes relative to 50 degrees (Plateau group), the
// enhancement engine on twentieths of a degree (Enhancer group), and the coded temperature
// mapping (every other model).
void mapTemperaturePlateau(const float* temps, uint8_t* y8, int32_t width, int32_t height, float& maxTemp,
                           float& minTemp, bool autoRange);
void mapTemperatureEnhancer(float sceneValue, const float* temps, uint8_t* y8, int32_t width, int32_t height,
                            float& maxTemp, float& minTemp, bool autoRange);
void mapTemperatureCodes(const float* temps, uint8_t* y8, int32_t width, int32_t height, float& maxTemp,
                         float& minTemp, bool autoRange);

// Bilinear enlargement by an integer factor (Q11 weights); false (nothing written) when the
// frame or the result is narrower or lower than two pixels.
bool resizeFrame(uint16_t* destination, const int16_t* source, int32_t height, int32_t width, int32_t scale);

// The 3 x 3 Q12 kernel of the plateau mapping's base layer.
void plateauKernel(int32_t kernel[9]);

}  // namespace modulemeasure
