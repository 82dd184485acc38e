/*
 * Holds the data blocks of one radiometric frame and turns its raw 16-bit values into temperatures
 * through a measure object chosen by the camera's model text. The header supplies that text, so
 * the object first appears with a header; parameter block and curve are kept here and passed on to
 * it. Temperature queries take values from the stored frame or the caller, resolve the environment
 * against the parameter block, and leave the conversion to the object. Nothing here locks, so
 * calls that share an instance need ordering from outside.
 */
#include "frame_measure_data.h"

#include "base_measure.h"
#include "live_measure_factory.h"
#include "measurement.h"

#include <algorithm>
#include <cstring>

namespace livestream {

// Counts in 4-byte little-endian words: n = 5 reads bytes 20 to 23. There is no bounds check, so
// the block must reach that far.
int32_t wordAt(const uint8_t *block, int n) { return int32_t(qfa::le32(block + size_t(n) * 4)); }

void setWordAt(uint8_t *block, int n, int32_t value) { qfa::setLe32(block + size_t(n) * 4, uint32_t(value)); }

FrameMeasureData::FrameMeasureData() = default;
FrameMeasureData::~FrameMeasureData() = default;

// The measure object is built from the first header only; later headers replace the bytes but keep
// the object until release().
void FrameMeasureData::setHeader(const uint8_t *bytes)
{
    if (!header_)
        header_ = std::make_unique<std::array<uint8_t, kFrameHeaderSize>>();
    std::memcpy(header_->data(), bytes, kFrameHeaderSize);
    if (!measureObject_) {
        measureObject_ = createLiveMeasure(modelName());
        // Block and curve may have arrived before the header, so the new object catches up on them
        // here.
        if (measure_)
            qfa::setMeasurePart(*measureObject_, measure_->data());
        if (!curve_.empty())
            qfa::setMeasureCurve(*measureObject_, curve_.data(), uint32_t(curve_.size()));
    }
}

std::string FrameMeasureData::modelName() const
{
    if (!header_)
        return std::string();
    return qfa::deviceTypeText(header_->data(), qfa::kDeviceTypeSize);
}

void FrameMeasureData::setMeasureBlock(const uint8_t *bytes)
{
    if (!measure_)
        measure_ = std::make_unique<std::array<uint8_t, kMeasureBlockSize>>();
    std::memcpy(measure_->data(), bytes, kMeasureBlockSize);
    if (measureObject_)
        qfa::setMeasurePart(*measureObject_, measure_->data());
}

// A block created here starts zeroed. Without `create` the result is null until one exists, and
// the pointer is good only until release().
uint8_t *FrameMeasureData::imageBlock(bool create)
{
    if (!image_ && create)
        image_ = std::make_unique<std::array<uint8_t, kImageBlockSize>>();
    return image_ ? image_->data() : nullptr;
}

uint8_t *FrameMeasureData::isothermBlock(bool create)
{
    if (!isotherm_ && create)
        isotherm_ = std::make_unique<std::array<uint8_t, kIsothermBlockSize>>();
    return isotherm_ ? isotherm_->data() : nullptr;
}

// Null values empty the frame, after which pixel() reports every position as outside.
void FrameMeasureData::setY16(const uint16_t *values, size_t count)
{
    if (!values)
        count = 0;
    y16_.assign(values, values + count);
}

void FrameMeasureData::setCurve(const uint16_t *values, size_t count)
{
    if (!values)
        count = 0;
    curve_.assign(values, values + count);
    if (measureObject_)
        qfa::setMeasureCurve(*measureObject_, curve_.data(), uint32_t(curve_.size()));
}

bool FrameMeasureData::applyParameters()
{
    if (!canMeasure())
        return false;
    // Handed over again so that the object applies the block's present bytes.
    qfa::setMeasurePart(*measureObject_, measure_->data());
    measureObject_->applyParameters();
    return true;
}

int16_t FrameMeasureData::pixel(int x, int y) const
{
    if (!header_ || x < 0 || y < 0)
        return kOutsideY16;
    const int32_t width = wordAt(header_->data(), 5);
    const int32_t height = wordAt(header_->data(), 6);
    if (x >= width || y >= height)
        return kOutsideY16;
    // Computed in 64 bits to avoid overflow: with width 640, x = 3, y = 2 gives 1283. A frame
    // shorter than its header claims ends in the size check below.
    const uint64_t index = uint64_t(y) * uint64_t(width) + uint64_t(x);
    if (index >= y16_.size())
        return kOutsideY16;
    return int16_t(y16_[size_t(index)]);
}

// Needs room in `out` for width times height floats. An empty size returns 1 with nothing written.
int FrameMeasureData::frameTemperatures(float *out, float emissivity, float distance, int humidity,
                                        float reflected)
{
    if (!canMeasure() || !out)
        return -1;
    const int32_t width = word(0);
    const int32_t height = word(1);
    if (width <= 0 || height <= 0)
        return 1;
    const size_t pixels = size_t(width) * size_t(height);
    const qfa::Environment env = qfa::resolveEnvironment(measure_->data(), emissivity, distance, humidity, reflected);

    const bool sameSize = header_ && wordAt(header_->data(), 5) == width && wordAt(header_->data(), 6) == height
                          && y16_.size() >= pixels;
    const int16_t *values = nullptr;
    if (sameSize) {
        values = reinterpret_cast<const int16_t *>(y16_.data());
    } else {
        // Fits the frame to the measuring size: for a 4-wide target and a 2-wide header, columns 2
        // and 3 become kOutsideY16.
        scratch_.resize(pixels);
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x)
                scratch_[size_t(y) * size_t(width) + size_t(x)] = pixel(x, y);
        }
        values = scratch_.data();
    }
    // The table conversion marks 0x8000 as invalid; here it is converted like any other value.
    measureObject_->convertFrame(values, int64_t(pixels), env.emissivity, env.distance, env.humidity, env.reflected,
                                 out);
    bool outsideConverted = false;
    float outside = 0.0f;
    // Must follow convertFrame, whose results it overwrites. The replacement is the same for each
    // such pixel, so it is converted once.
    for (size_t i = 0; i < pixels; ++i) {
        if (values[i] != kOutsideY16)
            continue;
        if (!outsideConverted) {
            outside = measureObject_->y16ToTemp(kOutsideY16, env.emissivity, env.distance, env.humidity, env.reflected);
            outsideConverted = true;
        }
        out[i] = outside;
    }
    return 1;
}

float FrameMeasureData::pointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                         float reflected)
{
    if (!canMeasure())
        return kNoTemperature;
    // A point outside the frame yields the temperature of kOutsideY16, not kNoTemperature.
    return valueTemperature(uint16_t(pixel(x, y)), emissivity, distance, humidity, reflected);
}

float FrameMeasureData::valueTemperature(uint16_t y16, float emissivity, float distance, int humidity,
                                         float reflected)
{
    if (!canMeasure())
        return kNoTemperature;
    const qfa::Environment env = qfa::resolveEnvironment(measure_->data(), emissivity, distance, humidity, reflected);
    return measureObject_->y16ToTemp(int16_t(y16), env.emissivity, env.distance, env.humidity, env.reflected);
}

// Dropping the measure object lets the next header choose one for another model.
void FrameMeasureData::release()
{
    header_.reset();
    measure_.reset();
    image_.reset();
    isotherm_.reset();
    measureObject_.reset();
    y16_ = {};
    curve_ = {};
    analysers_ = {};
    scratch_ = {};
}

} // namespace livestream
