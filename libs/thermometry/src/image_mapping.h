// The image mappings behind the mapping exports: a raw frame of a measure object to an 8-bit
// image, the mapping chosen by the object's camera model, in a manual or automatic range.
#pragma once

#include <cstdint>
#include <string>

class baseMeasure;

// Camera-model groups of the mappings, tested in this order ("VX" is a prefix test).
enum class MappingGroup { VxSeries, FixedTail, Engine, Detail, SmoothedDetail, TcoreY8, Colour, Other };
MappingGroup mappingGroupFor(const std::string& modelName);

// Results: 1 done; -1 refused (null frame, output or temperature pointer; for the stored
// frame: missing or shorter than width x height); 0 when the object cannot give this
// output (no parameter block or frame size yet, or no such mapping for its model). Nothing
// is written unless the result is 1.
constexpr int kMappingDone = 1;
constexpr int kMappingNoOutput = 0;
constexpr int kMappingRefused = -1;

int imageMapping(baseMeasure& m, uint8_t* out, float* maxTemp, float* minTemp, bool autoRange);
int imageMappingByTemp(baseMeasure& m, const float* temps, uint8_t* out, float* maxTemp, float* minTemp,
                       bool autoRange);
int imageMappingByY16(baseMeasure& m, const int16_t* y16, uint8_t* out, float* maxTemp, float* minTemp,
                      bool autoRange);
int imageMappingByY16ToRgb(baseMeasure& m, const int16_t* y16, int32_t tag, uint8_t* out, float* maxTemp,
                           float* minTemp);
int imageMappingEx(baseMeasure& m, uint8_t* out, int32_t contrast, int32_t brightness, float* maxTemp,
                   float* minTemp, bool autoRange);
