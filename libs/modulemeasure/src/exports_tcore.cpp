// The tcore functions: each builds one session, runs one operation and releases it.
#include <QModuleMeasure.h>

#include <algorithm>
#include <vector>

#include "guard.h"
#include "numeric.h"
#include "tcore_session.h"

using modulemeasure::TcoreSession;

namespace {

// Carries the five pointer and length pairs of the loose-argument exports. The exports fill it by
// position and all members share one type, so a changed order here would compile and silently swap
// blobs. Note that scene2 stands before scene1.
struct LooseBlobs {
  TcoreSession::Blob calibration, scene2, scene1, scene3, paramLine;
};

void loadSession(TcoreSession& s, int width, int height, const short* y16, int pixelCount, const LooseBlobs& b) {
  s.load(width, height, y16, pixelCount, b.calibration, b.scene2, b.scene1, b.scene3, b.paramLine);
}

// Same load as above, with the blobs taken from the caller's structure; the order of the braces
// must match the parameter order of load, scene2 before scene1.
void loadSession(TcoreSession& s, const TCORE_PARAM& p) {
  s.load(p.width, p.height, p.y16, p.y16Count, {p.calibration, p.calibrationLength}, {p.scene2, p.scene2Length},
         {p.scene1, p.scene1Length}, {p.scene3, p.scene3Length}, {p.paramLine, p.paramLineLength});
}

// One operation on a fresh session: load, initialise for the model, run; exceptions stay inside.
template <typename Load, typename Body>
void inSession(const char* model, Load load, Body body) {
  modulemeasure::guarded([&] {
    TcoreSession s;
    load(s);
    s.init(model);
    body(s);
  });
}

// With a TCORE_PARAM as second argument both three-argument templates match, and this one is
// chosen because it is more specialised. It only wraps the structure in a loader and leaves the
// load, init, run order to the general form.
template <typename Body>
void inSession(const char* model, const TCORE_PARAM& p, Body body) {
  inSession(model, [&](TcoreSession& s) { loadSession(s, p); }, body);
}

// The loader captures the arguments by reference, which holds because the session begins and ends
// within this call.
template <typename Body>
void inSession(const char* model, int width, int height, const short* y16, int pixelCount, const LooseBlobs& b,
               Body body) {
  inSession(model, [&](TcoreSession& s) { loadSession(s, width, height, y16, pixelCount, b); }, body);
}

// Puts the settings in the order the session expects by index. The first three, emissivity,
// distance and code3Value, match the three-value arrays of the loose exports, so code3Value must
// stay ahead of code2Value. The array reference makes the compiler insist on exactly six places.
void measureValues(const TCORE_MEASUREPARAM& m, float (&values)[6]) {
  values[0] = m.emissivity;
  values[1] = m.distance;
  values[2] = m.code3Value;
  values[3] = m.code2Value;
  values[4] = m.code22Value;
  values[5] = m.code4Value;
}

// The 8-bit export: range from the measured frame (automatic) or from the Y16 values of the
// caller's temperatures (fixed), then the core's 8-bit mapping of the caller's frame.
void mapY8(TcoreSession& s, const char* model, const int16_t* frame, uint8_t* y8, float* maxTemperature,
           float* minTemperature, bool autoRange, const float* values, int32_t valueCount) {
  const int32_t n = s.framePixels();
  if (n == 0 || frame == nullptr || y8 == nullptr) return;
  // Both ends start at the first pixel, so a fixed range with a null limit pointer still has a
  // defined value for that end.
  int16_t high = frame[0];
  int16_t low = frame[0];
  if (autoRange) {
    // The whole frame is measured only to find its extremes in degrees, which go to the caller and
    // not into high and low.
    std::vector<float> temps(static_cast<size_t>(n), 0.0f);
    // If measuring fails, the caller's limits stay unchanged, but the 8-bit mapping below still
    // runs.
    if (s.measureFrame(model, temps.data(), values, valueCount)) {
      // The pair holds the minimum first and the maximum second; n is above 0 here, so both
      // iterators can be read.
      const auto extremes = std::minmax_element(temps.begin(), temps.end());
      if (maxTemperature != nullptr) *maxTemperature = *extremes.second;
      if (minTemperature != nullptr) *minTemperature = *extremes.first;
    }
  } else {
    // In this mode the limits are inputs: the caller's degrees are converted with the same
    // measuring values and are not written back.
    if (maxTemperature != nullptr) s.y16OfTemperature(model, *maxTemperature, &high, values, valueCount);
    if (minTemperature != nullptr) s.y16OfTemperature(model, *minTemperature, &low, values, valueCount);
  }
  // In automatic mode high and low both still equal frame[0]; the autoRange flag tells the session
  // which mode applies.
  s.mapY8(frame, y8, high, low, autoRange);
}

// Colour-bar range of a DRC mode, degrees.
void drcModeRange(int32_t mode, float& low, float& high) {
  // Modes share ranges, for example 4, 5 and 9 all give 150 to 650. A mode not listed gives 0 to
  // 0, an empty range that the RGB export widens after conversion to Y16.
  switch (mode) {
    case 4: case 5: case 9: low = 150.0f; high = 650.0f; break;
    case 6: low = 250.0f; high = 650.0f; break;
    case 7: case 8: low = 100.0f; high = 150.0f; break;
    default: low = 0.0f; high = 0.0f; break;
  }
}

}  // namespace

// Defaulted here and not inside the class, so both assignment operators are compiled into this
// library and callers link to them.
QivraModuleMeasureMin& QivraModuleMeasureMin::operator=(const QivraModuleMeasureMin&) = default;
QivraModuleMeasureMin& QivraModuleMeasureMin::operator=(QivraModuleMeasureMin&&) = default;

void QivraModuleMeasureMin::tempwithtcoreDll(const char* model, float* temperatures, const TCORE_PARAM& param,
                                             TCORE_MEASUREPARAM& measure) {
  // Without pixels no session is built and temperatures is left as it was.
  if (param.y16Count <= 0) return;
  inSession(model, param, [&](TcoreSession& s) {
    float values[6];
    measureValues(measure, values);
    s.measureFrame(model, temperatures, values, 6);
  });
}

void QivraModuleMeasureMin::y16MappingWithTcore_dll(const char* model, unsigned char* y8, float* maxTemperature,
                                                    float* minTemperature, bool autoRange, const TCORE_PARAM& param,
                                                    TCORE_MEASUREPARAM& measure) {
  if (param.y16Count <= 0) return;
  inSession(model, param, [&](TcoreSession& s) {
    float values[6];
    measureValues(measure, values);
    // The frame that was loaded into the session is also the one mapped, so the range and the
    // image come from the same pixels.
    mapY8(s, model, param.y16, y8, maxTemperature, minTemperature, autoRange, values, 6);
  });
}

extern "C" {

void getNewTempWithTcore_dll(const char* model, int width, int height, const short* y16, int pixelCount,
                             const void* calibration, int calibrationLength, const void* scene2, int scene2Length,
                             const void* scene1, int scene1Length, const void* scene3, int scene3Length,
                             const void* paramLine, int paramLineLength, float* temperatures, float emissivity,
                             float distance, float code3Value) {
  inSession(model, width, height, y16, pixelCount,
            {{calibration, calibrationLength}, {scene2, scene2Length}, {scene1, scene1Length},
             {scene3, scene3Length}, {paramLine, paramLineLength}},
            [&](TcoreSession& s) {
    const float values[3] = {emissivity, distance, code3Value};
    s.measureFrame(model, temperatures, values, 3);
  });
}

// Two Y16 inputs with different roles: y16Frame is loaded into the session, while y16 is the
// single value converted to a temperature.
void getNewTemperatureWithTCOREByY16(const char* model, int width, int height, const short* y16Frame, int pixelCount,
                                     unsigned short y16, const void* calibration, int calibrationLength,
                                     const void* scene2, int scene2Length, const void* scene1, int scene1Length,
                                     const void* scene3, int scene3Length, const void* paramLine, int paramLineLength,
                                     float* temperature, float emissivity, float distance, float code3Value,
                                     float fourthValue) {
  inSession(model, width, height, y16Frame, pixelCount,
            {{calibration, calibrationLength}, {scene2, scene2Length}, {scene1, scene1Length},
             {scene3, scene3Length}, {paramLine, paramLineLength}},
            [&](TcoreSession& s) {
    // measurePoint receives no count, so the array has to supply all four values in this order.
    const float values[4] = {emissivity, distance, code3Value, fourthValue};
    // The value is reinterpreted as signed: 65535 is measured as -1.
    s.measurePoint(model, static_cast<int16_t>(y16), temperature, values);
  });
}

void getY16WithTcore_dll(const char* model, int width, int height, const short* y16, int pixelCount,
                         const void* calibration, int calibrationLength, const void* scene2, int scene2Length,
                         const void* scene1, int scene1Length, const void* scene3, int scene3Length,
                         const void* paramLine, int paramLineLength, float temperature, short* y16Out,
                         float emissivity, float distance, float code3Value) {
  inSession(model, width, height, y16, pixelCount,
            {{calibration, calibrationLength}, {scene2, scene2Length}, {scene1, scene1Length},
             {scene3, scene3Length}, {paramLine, paramLineLength}},
            [&](TcoreSession& s) {
    const float values[3] = {emissivity, distance, code3Value};
    // The frame only prepares the session; the converted value is the temperature argument, and
    // the result goes to y16Out.
    s.y16OfTemperature(model, temperature, y16Out, values, 3);
  });
}

void y16MappingWithTcore_dll(const char* model, unsigned char* y8, float* maxTemperature, float* minTemperature,
                             bool autoRange, int width, int height, const short* y16, int pixelCount,
                             const void* calibration, int calibrationLength, const void* scene2, int scene2Length,
                             const void* scene1, int scene1Length, const void* scene3, int scene3Length,
                             const void* paramLine, int paramLineLength, float emissivity, float distance,
                             float code3Value) {
  inSession(model, width, height, y16, pixelCount,
            {{calibration, calibrationLength}, {scene2, scene2Length}, {scene1, scene1Length},
             {scene3, scene3Length}, {paramLine, paramLineLength}},
            [&](TcoreSession& s) {
    const float values[3] = {emissivity, distance, code3Value};
    mapY8(s, model, y16, y8, maxTemperature, minTemperature, autoRange, values, 3);
  });
}

// Both limit pointers are outputs only: they receive the colour-bar range of drcMode, and a value
// set by the caller is never read. Either may be null.
void y16MappingWithTcoreToRgb_dll(const char* model, unsigned char* rgb, float* maxTemperature,
                                  float* minTemperature, int width, int height, const short* y16, int pixelCount,
                                  const void* calibration, int calibrationLength, const void* scene2,
                                  int scene2Length, const void* scene1, int scene1Length, const void* scene3,
                                  int scene3Length, const void* paramLine, int paramLineLength, float emissivity,
                                  float distance, float code3Value, int drcMode, int presetIndex, int drcValue1,
                                  int drcValue2, int drcValue3, int drcValue4, float* barPosition) {
  inSession(model, width, height, y16, pixelCount,
            {{calibration, calibrationLength}, {scene2, scene2Length}, {scene1, scene1Length},
             {scene3, scene3Length}, {paramLine, paramLineLength}},
            [&](TcoreSession& s) {
    const float values[3] = {emissivity, distance, code3Value};

    // For 640 x 512, n / 2 + width / 2 is 163840 + 320 = 164160, which is row 256, column 320. For
    // 640 x 1 the sum is 640, past the end, and is limited to 639.
    const int32_t n = s.framePixels();
    // Centre pixel: (width x height) / 2 + width / 2, the last pixel for a one-row frame.
    const int32_t centre = n > 0 ? std::min(n / 2 + width / 2, n - 1) : 0;
    float centreTemp = 0.0f;
    if (n > 0) {
      // The whole frame is measured although one pixel is used. The zero fill makes the centre
      // read 0 if measuring writes nothing.
      std::vector<float> temps(static_cast<size_t>(n), 0.0f);
      s.measureFrame(model, temps.data(), values, 3);
      centreTemp = temps[static_cast<size_t>(centre)];
    }

    float low, high;
    drcModeRange(drcMode, low, high);
    if (maxTemperature != nullptr) *maxTemperature = high;
    if (minTemperature != nullptr) *minTemperature = low;

    int16_t highY16 = 0;
    int16_t lowY16 = 0;
    s.y16OfTemperature(model, high, &highY16, values, 3);
    s.y16OfTemperature(model, low, &lowY16, values, 3);
    // The mapping needs a range of at least one step. A mode with 0 to 0 degrees converts the same
    // temperature twice, so if both give 1200 the high end becomes 1201. The sum is done in 32
    // bits and then limited to 16.
    if (highY16 <= lowY16) highY16 = clamp16(static_cast<int32_t>(lowY16) + 1);

    // The fourth place carries the centre temperature as a whole number, not drcValue4, which goes
    // to mapRgb as its own argument without the 16-bit limit.
    const int16_t extra[4] = {clamp16(drcValue1), clamp16(drcValue2), clamp16(drcValue3),
                              clamp16(trunc32f(centreTemp))};
    s.mapRgb(y16, rgb, drcMode, highY16, lowY16, presetIndex, extra, drcValue4);
    // An empty frame has no centre pixel to read, so barPosition is then left unwritten.
    if (n > 0) s.barPosition(y16[centre], drcMode, barPosition);
  });
}

}  // extern "C"
