// FrameMeasureData: the latest radiometric frame of a camera and everything measured from
// it. Each part is created on first use; the measure object is created from the model name
// of the first frame header and keeps its class for the life of the holder.
#pragma once

#include "param_block.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class baseMeasure;

namespace livestream {

constexpr size_t kFrameHeaderSize = 1464;
constexpr size_t kMeasureBlockSize = qfa::kMeasurePartSize; // 652
constexpr size_t kImageBlockSize = qfa::kImagePartSize;     // 1584
constexpr size_t kIsothermBlockSize = 232;
constexpr size_t kZeroRecordSize = 56;
constexpr size_t kModelTextSize = 8;
constexpr float kNoTemperature = -1000.0f;
// Y16 value of a pixel outside the frame.
constexpr int16_t kOutsideY16 = -32768;

// One analyser of a snapshot: 124 fixed bytes and its points.
struct AnalyserItem
{
    std::array<uint8_t, 124> fixed{};
    std::vector<double> points;
};

// Little-endian 32-bit word n of a byte block.
int32_t wordAt(const uint8_t *block, int n);
void setWordAt(uint8_t *block, int n, int32_t value);

class FrameMeasureData
{
public:
    FrameMeasureData();
    ~FrameMeasureData();
    FrameMeasureData(const FrameMeasureData &) = delete;
    FrameMeasureData &operator=(const FrameMeasureData &) = delete;

    // 1464 bytes. The first header creates the measure object from its model text.
    void setHeader(const uint8_t *bytes);
    const uint8_t *header() const { return header_ ? header_->data() : nullptr; }
    uint8_t *header() { return header_ ? header_->data() : nullptr; }
    std::string modelName() const;

    // 652 bytes, handed to the measure object.
    void setMeasureBlock(const uint8_t *bytes);
    const uint8_t *measureBlock() const { return measure_ ? measure_->data() : nullptr; }
    uint8_t *measureBlock() { return measure_ ? measure_->data() : nullptr; }
    // Word n of the measure block (the block must exist).
    int32_t word(int n) const { return wordAt(measure_->data(), n); }
    void setWord(int n, int32_t value) { setWordAt(measure_->data(), n, value); }

    // 1584 and 232 bytes, created zeroed on first use.
    uint8_t *imageBlock(bool create);
    const uint8_t *imageBlock() const { return image_ ? image_->data() : nullptr; }
    uint8_t *isothermBlock(bool create);
    const uint8_t *isothermBlock() const { return isotherm_ ? isotherm_->data() : nullptr; }

    baseMeasure *measure() { return measureObject_.get(); }

    void setY16(const uint16_t *values, size_t count);
    const std::vector<uint16_t> &y16() const { return y16_; }
    std::vector<uint16_t> &y16Buffer() { return y16_; }

    // The curve (temperatures x 10), handed to the measure object.
    void setCurve(const uint16_t *values, size_t count);
    const std::vector<uint16_t> &curve() const { return curve_; }

    std::vector<AnalyserItem> &analysers() { return analysers_; }
    const std::array<uint8_t, kZeroRecordSize> &zeroRecord() const { return zeroRecord_; }

    // Hands the current measure block to the measure object and recomputes its cached values.
    // False without measure object or block.
    bool applyParameters();

    // Temperatures; negative emissivity, distance or humidity and a reflected temperature of
    // -1000.0 or below take the block's own values. Whole frame: 1, or -1 without measure
    // object or block; the others -1000.0 then.
    int frameTemperatures(float *out, float emissivity, float distance, int humidity, float reflected);
    float pointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflected);
    float valueTemperature(uint16_t y16, float emissivity, float distance, int humidity, float reflected);

    // Frees every member and the measure object.
    void release();

private:
    bool canMeasure() const { return measureObject_ && measure_; }
    // Y16 value of pixel (x, y) of the copy, 0x8000 outside the header's size or the copy.
    int16_t pixel(int x, int y) const;

    std::unique_ptr<std::array<uint8_t, kFrameHeaderSize>> header_;
    std::unique_ptr<std::array<uint8_t, kMeasureBlockSize>> measure_;
    std::unique_ptr<std::array<uint8_t, kImageBlockSize>> image_;
    std::unique_ptr<std::array<uint8_t, kIsothermBlockSize>> isotherm_;
    std::unique_ptr<baseMeasure> measureObject_;
    std::vector<uint16_t> y16_;
    std::vector<uint16_t> curve_;
    std::vector<AnalyserItem> analysers_;
    std::array<uint8_t, kZeroRecordSize> zeroRecord_{};
    std::vector<int16_t> scratch_;
};

} // namespace livestream
