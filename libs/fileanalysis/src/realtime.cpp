/*
 * Answers temperature queries on a live camera feed from its own copies of the latest frame, curve
 * and measure part. start builds the measure object and passes on to refresh, which checks its
 * input before it stores it and applies the parameters. The queries need a successful refresh
 * first and otherwise return -1, -32768 or kNoTemperature. They build an environment from the
 * stored measure part, some also from the caller's e, d, h and r, and let the measure object
 * convert between raw values and temperatures.
 */
#include "realtime.h"

#include "file_measure_factory.h"

#include "base_measure.h"
#include "range_mapping.h"

#include <cstring>

namespace qfa {

RealTimeSession::RealTimeSession() : histogram_(std::make_unique<RangeHistogram>()) {}
// Defined here because the header only forward-declares baseMeasure and RangeHistogram, and
// unique_ptr needs the complete types to delete them.
RealTimeSession::~RealTimeSession() = default;

std::unique_ptr<RealTimeSession>& singleSession()
{
    static std::unique_ptr<RealTimeSession> session;
    return session;
}

std::vector<std::unique_ptr<RealTimeSession>>& multiSessions()
{
    static std::vector<std::unique_ptr<RealTimeSession>> sessions;
    return sessions;
}

int RealTimeSession::start(const char* model, const short* y16, int pixelCount, const short* curve,
                           int curveCount, const void* measureRecord)
{
    measure_ = createFileMeasure(model ? model : "");
    const int result = refresh(y16, pixelCount, curve, curveCount, measureRecord);
    // After a failure ready() is false, even if an earlier start succeeded and its measure part is
    // still held.
    if (result != 1)
        measure_.reset();
    return result;
}

int RealTimeSession::refresh(const short* y16, int pixelCount, const short* curve, int curveCount,
                             const void* measureRecord)
{
    if (!measure_ || pixelCount < 1 || !y16 || !measureRecord || curveCount < 0 || (curveCount > 0 && !curve))
        return -1;
    const std::array<uint8_t, kMeasurePartSize> part =
        measurePartFromRecord(static_cast<const uint8_t*>(measureRecord));
    // Held in 64 bits so that the product below cannot overflow. For a 640 x 480 record, 307200
    // pixels pass and 307199 are refused.
    const int64_t width = measureWord(part.data(), 0);
    const int64_t height = measureWord(part.data(), 4);
    // The frame must hold every pixel the queries read.
    if (width < 0 || height < 0 || width * height > pixelCount)
        return -1;

    if (!measurePart_)
        measurePart_ = std::make_unique<std::array<uint8_t, kMeasurePartSize>>();
    *measurePart_ = part;
    // The object gets the session's own array, not the local `part`, which ends with this call.
    // Later refreshes overwrite that array in place, so its address stays the same.
    setMeasurePart(*measure_, measurePart_->data());
    y16_.assign(y16, y16 + pixelCount);
    // A count of 0 keeps the curve of an earlier refresh. Otherwise the copy comes first, since
    // assigning may move the storage whose address setCurve receives.
    if (curveCount != 0) {
        curve_.assign(curve, curve + curveCount);
        measure_->setCurve(curve_.data(), curveCount);
    }
    measure_->applyParameters();
    return 1;
}

int RealTimeSession::release()
{
    const int result = measure_ ? 1 : 0;
    measure_.reset();
    histogram_.reset();
    measurePart_.reset();
    y16_ = {};
    curve_ = {};
    return result;
}

// Callers check ready() first, because measurePart_ is dereferenced here. The view borrows y16_,
// so it must not be kept across a refresh or release.
FrameView RealTimeSession::frame() const
{
    const uint8_t* m = measurePart_->data();
    return FrameView{y16_.data(), y16_.size(), measureWord(m, 0), measureWord(m, 4)};
}

int RealTimeSession::imageTemperature(float* out, float e, float d, int h, float r)
{
    if (!ready() || !out)
        return -1;
    const Environment env = resolveEnvironment(measurePart_->data(), e, d, h, r);
    frameTemperatures(*measure_, frame(), env, out);
    return 1;
}

int RealTimeSession::y16Value(float temperature, bool upperBound, float e, float d, int h, float r)
{
    if (!ready())
        return -32768;
    const Environment env = resolveEnvironment(measurePart_->data(), e, d, h, r);
    return upperBound
               ? measure_->tempToY16Reverse(temperature, env.emissivity, env.distance, env.humidity, env.reflected)
               : measure_->tempToY16(temperature, env.emissivity, env.distance, env.humidity, env.reflected);
}

float RealTimeSession::pointTemperature(int x, int y, float e, float d, int h, float r)
{
    if (!ready())
        return kNoTemperature;
    const Environment env = resolveEnvironment(measurePart_->data(), e, d, h, r);
    return pixelTemperature(*measure_, frame(), x, y, env);
}

float RealTimeSession::pointCurveTemperature(int x, int y)
{
    if (!ready())
        return kNoTemperature;
    const FrameView f = frame();
    if (x < 0 || y < 0 || x >= f.width || y >= f.height || !f.complete())
        return kNoTemperature;
    // Rows lie one after another: with width 640, point (5, 2) is value 2 * 640 + 5 = 1285.
    const int16_t value = f.y16[size_t(y) * size_t(f.width) + size_t(x)];
    if (value == -32768)
        return kNoTemperature;
    const Environment env = storedEnvironment(measurePart_->data());
    return measure_->y16ToCurveTemp(value, env.emissivity, env.distance, env.humidity, env.reflected);
}

float RealTimeSession::valueTemperature(unsigned short y16, float e, float d, int h, float r)
{
    if (!ready())
        return kNoTemperature;
    const Environment env = resolveEnvironment(measurePart_->data(), e, d, h, r);
    // The 16 bits are taken as signed, like the stored frame: 65535 is converted as -1.
    return measure_->y16ToTemp(int16_t(y16), env.emissivity, env.distance, env.humidity, env.reflected);
}

int RealTimeSession::imageMapping(unsigned char* y8, float* maxTemperature, float* minTemperature,
                                  bool autoRange)
{
    if (!ready() || !y8 || !maxTemperature || !minTemperature)
        return -1;
    const Environment env = storedEnvironment(measurePart_->data());
    int16_t high = 0;
    int16_t low = 0;
    // With a fixed range the two temperatures are inputs, turned into raw bounds by the same upper
    // and lower conversions as in y16Value. With autoRange they are outputs, computed from `high`
    // and `low` after the mapping.
    if (!autoRange) {
        high = measure_->tempToY16Reverse(*maxTemperature, env.emissivity, env.distance, env.humidity, env.reflected);
        low = measure_->tempToY16(*minTemperature, env.emissivity, env.distance, env.humidity, env.reflected);
    }
    const FrameView f = frame();
    if (f.width > 0 && f.height > 0)
        mapY16MeanCentred(*histogram_, f.y16, y8, f.width, f.height, high, low, autoRange);
    if (autoRange) {
        *maxTemperature = measure_->y16ToTemp(high, env.emissivity, env.distance, env.humidity, env.reflected);
        *minTemperature = measure_->y16ToTemp(low, env.emissivity, env.distance, env.humidity, env.reflected);
    }
    return 1;
}

} // namespace qfa
