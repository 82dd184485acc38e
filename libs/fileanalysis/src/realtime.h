// Real-time measurement sessions: a measure object, the camera's measure part, its latest
// Y16 frame and curve, and a range histogram for the 8-bit image.
#pragma once

#include "measurement.h"

#include <array>
#include <memory>
#include <vector>

class baseMeasure;
struct RangeHistogram;

namespace qfa {

class RealTimeSession {
public:
    RealTimeSession();
    ~RealTimeSession();
    RealTimeSession(const RealTimeSession&) = delete;
    RealTimeSession& operator=(const RealTimeSession&) = delete;

    // Creates the measure object for the model and refreshes; a failed refresh leaves the
    // session without measure object.
    int start(const char* model, const short* y16, int pixelCount, const short* curve, int curveCount,
              const void* measureRecord);
    // 1; -1 no measure object, no frame, a frame shorter than the record's width x height, or
    // a missing curve or record. Nothing changes on -1.
    int refresh(const short* y16, int pixelCount, const short* curve, int curveCount, const void* measureRecord);
    // Frees everything; 1 when there was a measure object.
    int release();

    int imageTemperature(float* out, float e, float d, int h, float r);
    int y16Value(float temperature, bool upperBound, float e, float d, int h, float r);
    float pointTemperature(int x, int y, float e, float d, int h, float r);
    float pointCurveTemperature(int x, int y);
    float valueTemperature(unsigned short y16, float e, float d, int h, float r);
    int imageMapping(unsigned char* y8, float* maxTemperature, float* minTemperature, bool autoRange);

private:
    bool ready() const { return measure_ && measurePart_; }
    FrameView frame() const;

    std::unique_ptr<baseMeasure> measure_;
    std::unique_ptr<std::array<uint8_t, kMeasurePartSize>> measurePart_;
    std::vector<int16_t> y16_;
    std::vector<int16_t> curve_;
    std::unique_ptr<RangeHistogram> histogram_;
};

// The single session (null when none) and the indexed sessions (null for an empty slot).
std::unique_ptr<RealTimeSession>& singleSession();
std::vector<std::unique_ptr<RealTimeSession>>& multiSessions();

} // namespace qfa
