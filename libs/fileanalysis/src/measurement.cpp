/*
 * Connects parameter blocks and Y16 frames with a baseMeasure object. The environment is resolved
 * from the measure part first and then passed with each pixel or frame conversion. The block and
 * curve setters hand the object its data.
 */
#include "measurement.h"

#include "base_measure.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstring>

namespace qfa {

Environment resolveEnvironment(const uint8_t* m, float emissivity, float distance, int32_t humidity,
                               float reflected)
{
    Environment env;
    // Only a negative argument selects the stored word, so 0 counts as given. A stored 95 becomes
    // 0.95.
    env.emissivity = emissivity < 0.0f ? measureWord(m, 8) / 100.0f : emissivity;
    env.distance = distance < 0.0f ? measureWord(m, 20) / 10.0f : distance;
    env.humidity = humidity < 0 ? measureWord(m, 16) : humidity;
    env.reflected = std::max(reflected, kNoTemperature);
    return env;
}

Environment storedEnvironment(const uint8_t* m)
{
    return resolveEnvironment(m, -1.0f, -1.0f, -1, kNoTemperature);
}

void setMeasurePart(baseMeasure& measure, const uint8_t* measurePart)
{
    MeasureParamBlock block{};
    std::memcpy(block.w, measurePart, kMeasurePartSize);
    measure.setParamBlock(block);
}

void setMeasureCurve(baseMeasure& measure, const uint16_t* values, uint32_t count)
{
    const uint32_t n = std::min<uint32_t>(count, uint32_t(INT32_MAX));
    // A null curve is passed with count 0, whatever count says.
    measure.setCurve(reinterpret_cast<const int16_t*>(values), values ? int32_t(n) : 0);
}

bool FrameView::complete() const
{
    // Multiplied in 64 bits, since 65536 x 65536 would overflow 32.
    return y16 && width > 0 && height > 0 && uint64_t(count) >= uint64_t(width) * uint64_t(height);
}

float pixelTemperature(baseMeasure& measure, const FrameView& frame, int x, int y, const Environment& env)
{
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height || !frame.complete())
        return kNoTemperature;
    const int16_t value = frame.y16[size_t(y) * size_t(frame.width) + size_t(x)];
    if (value == -32768)
        return kNoTemperature;
    return measure.y16ToTemp(value, env.emissivity, env.distance, env.humidity, env.reflected);
}

void frameTemperatures(baseMeasure& measure, const FrameView& frame, const Environment& env, float* out)
{
    if (frame.height < 1 || frame.width < 1)
        return;
    const size_t pixels = size_t(frame.width) * size_t(frame.height);
    if (!frame.complete()) {
        // out must hold width x height floats even when the frame is short.
        std::fill(out, out + pixels, kNoTemperature);
        return;
    }
    measure.convertFrame(frame.y16, int64_t(pixels), env.emissivity, env.distance, env.humidity, env.reflected,
                         out);
}

float correctHumanTemperature(const uint8_t* m, float t)
{
    const uint8_t flag = m[508];
    const uint8_t mode = m[509];
    if (flag == 0)
        return t;
    if (mode == 0) {
        // Written as a negation so that NaN is returned unchanged too.
        if (!(t >= 28.0f))
            return t;
        const double x = t;
        // A reading of 28.0 becomes about 35.50.
        return float(0.0004841 * x * x * x + 0.0014037 * x * x - 1.08669 * x + 54.203454);
    }
    // The other modes shift the band low..high with the ambient temperature. A stored 250 is 25.0
    // degrees, so u is 10, low about 29.12 and high about 34.73.
    const float ambient = measureWord(m, 504) / 10.0f;
    const float u = ambient - 15.0f;
    const float low = float(double(u) * 0.14166657626628876 + 27.700000762939453);
    const float high = float(double(u) * 0.2333332747220993 + 32.400001525878906);
    if (low > t)
        return 35.8f - (low - t);
    if (t > high)
        return t - high + 37.0f;
    // Stretches the band onto 35.8 to 37.0, so 32.0 becomes about 36.42 at 25 degrees ambient.
    // Outside the band the slope is 1, and the pieces meet at both ends.
    return 1.2000008f / (high - low) * (t - low) + 35.8f;
}

std::array<uint8_t, kMeasurePartSize> measurePartFromRecord(const uint8_t* record)
{
    std::array<uint8_t, kMeasurePartSize> part = {};
    const ParamBlock defaults = newParamBlock();
    std::memcpy(part.data(), defaults.measure(), kMeasurePartSize);
    // The record covers bytes 0 to 523, so the defaults that newParamBlock sets from byte 620 on
    // survive.
    std::memcpy(part.data(), record, kMeasureRecordSize);
    return part;
}

} // namespace qfa
