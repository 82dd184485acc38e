// Temperatures through a measure object: environment values, pixels, whole frames, the
// human-temperature correction and the 8-bit range of a mapping.
#pragma once

#include "byte_order.h"
#include "param_block.h"

#include <memory>

class baseMeasure;
struct RangeHistogram;

namespace qfa {

constexpr float kNoTemperature = -1000.0f;
constexpr float kNoContext = -1.0f;
constexpr size_t kMeasureRecordSize = 524;

// The measure words of a 652-byte measure part, little-endian.
inline int32_t measureWord(const uint8_t* measurePart, size_t offset)
{
    return int32_t(le32(measurePart + offset));
}

struct Environment {
    float emissivity;
    float distance;
    int32_t humidity;
    float reflected;
};

// A negative emissivity, distance or humidity takes the stored value (x100, x10 divided as
// floats); the reflected temperature is raised to at least -1000.0.
Environment resolveEnvironment(const uint8_t* measurePart, float emissivity, float distance, int32_t humidity,
                               float reflected);
// The stored values with reflected temperature -1000.0.
Environment storedEnvironment(const uint8_t* measurePart);

// Hands a 652-byte measure part to the object (words 163 and on are zero).
void setMeasurePart(baseMeasure& measure, const uint8_t* measurePart);

// Hands a curve to the object (pointer and count; the count is capped at INT32_MAX).
void setMeasureCurve(baseMeasure& measure, const uint16_t* values, uint32_t count);

// A frame of Y16 values and the size that bounds the pixel tests.
struct FrameView {
    const int16_t* y16;
    size_t count;
    int32_t width;
    int32_t height;

    // At least width x height values and a positive size.
    bool complete() const;
};

// y16ToTemp of pixel (x, y); -1000.0 outside the frame, for a short frame or the value -32768.
float pixelTemperature(baseMeasure& measure, const FrameView& frame, int x, int y, const Environment& env);
// Row by row; nothing for a height below 1; all -1000.0 when the frame is short.
void frameTemperatures(baseMeasure& measure, const FrameView& frame, const Environment& env, float* out);

// Corrects a skin temperature by the measure part's flag, mode and ambient temperature.
float correctHumanTemperature(const uint8_t* measurePart, float temperature);

// A 652-byte measure part built from a 524-byte record: defaults of a new block, then the record.
std::array<uint8_t, kMeasurePartSize> measurePartFromRecord(const uint8_t* record);

} // namespace qfa
