// QModuleMeasure: stateless temperature, reverse-calculation and mapping functions for still
// images. Every call is complete in itself: nothing survives a call, no handle is handed out,
// and every buffer belongs to the caller. The tcore functions build a core instance for the
// one call and release it before returning. No function reports an error.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(QMODULEMEASURE_BUILD)
#define QMODULEMEASURE_EXPORT __attribute__((visibility("default")))
#else
#define QMODULEMEASURE_EXPORT
#endif

// The frame and the blobs that a tcore function copies into its session. Each pointer is
// followed by its count; the Y16 count is in pixels, the others in bytes. Scene blob 3
// present (not null, count above 0) switches the core into the mode with a parameter line.
struct TCORE_PARAM {
  int32_t width;
  int32_t height;
  const int16_t* y16;
  int32_t y16Count;
  const void* calibration;
  int32_t calibrationLength;
  const void* scene2;
  int32_t scene2Length;
  const void* scene1;
  int32_t scene1Length;
  const void* scene3;
  int32_t scene3Length;
  const void* paramLine;
  int32_t paramLineLength;
};
static_assert(sizeof(TCORE_PARAM) == 104, "TCORE_PARAM is 104 bytes");
static_assert(offsetof(TCORE_PARAM, y16) == 8 && offsetof(TCORE_PARAM, y16Count) == 16, "TCORE_PARAM layout");
static_assert(offsetof(TCORE_PARAM, calibration) == 24 && offsetof(TCORE_PARAM, scene2) == 40, "TCORE_PARAM layout");
static_assert(offsetof(TCORE_PARAM, scene1) == 56 && offsetof(TCORE_PARAM, scene3) == 72, "TCORE_PARAM layout");
static_assert(offsetof(TCORE_PARAM, paramLine) == 88 && offsetof(TCORE_PARAM, paramLineLength) == 96,
              "TCORE_PARAM layout");

// The six values sent to the core's measure controls 1, 0, 3, 2, 22 and 4, in that order.
struct TCORE_MEASUREPARAM {
  float emissivity;   // fraction
  float distance;     // metres
  float code3Value;
  float code2Value;
  float code22Value;
  float code4Value;
};
static_assert(sizeof(TCORE_MEASUREPARAM) == 24, "TCORE_MEASUREPARAM is six floats");

#pragma pack(push, 1)
// Curve-set and environment record of the curve functions (92 bytes).
struct ParaConfig {
  uint8_t focusLength;          // +0
  uint8_t reserved1[3];
  float focusArray[10];         // +4   focus breakpoints, degrees
  int32_t distanceLength;       // +44  always 2
  float distanceArray[2];       // +48  near, far calibration distance
  uint8_t reserved56[8];        // +56  carried, not read
  float fEmissivity;            // +64
  float fTransmittance;         // +68
  float fReflectivity;          // +72
  float fMinTemp;               // +76
  float fMaxTemp;               // +80
  uint8_t reserved84[8];        // +84  carried, not read
};

// Drift-compensation record of the curve functions (152 bytes).
struct MeasureTempParam {
  int32_t ucMtVersion;            // +0
  int32_t bLensCorrection;        // +4
  int32_t bShutterCorrection;     // +8
  int32_t bDistanceCompensate;    // +12
  int32_t bEmissCorrection;       // +16
  int32_t bTranssCorrection;      // +20
  int32_t bNUCShutter;            // +24
  int32_t nucshutter_status;      // +28
  int16_t sLastShutterValue;      // +32
  int16_t sCurrentShutterValue;   // +34
  float fOrinalShutterTemp;       // +36
  float fLastShutterTemp;         // +40
  float fCurrentShutterTemp;      // +44
  float fRealTimeShutterTemp;     // +48
  float fRealTimeLensTemp;        // +52
  float fCurrentLensTemp;         // +56
  float fLastLensTemp;            // +60
  float fRealTimeFocusTemp;       // +64
  float fHighShutterCorrCoff;     // +68
  float fLowShutterCorrCoff;      // +72
  float fNearKf;                  // +76
  float fNearB;                   // +80
  float fFarKf;                   // +84
  float fFarB;                    // +88
  float fInitHighLensCorrK;       // +92
  float fInitLowLensCorrK;        // +96
  float fHighLensCorrK;           // +100
  float fLowLensCorrK;            // +104
  float fLastFocusTemp;           // +108
  int32_t reserved112[2];         // +112 carried, not read
  uint8_t ucFocusGear;            // +120
  uint8_t reserved121[3];
  float fRealDistance;            // +124
  float fCoefA1;                  // +128
  float fCoefA2;                  // +132
  float fCoefB1;                  // +136
  float fCoefB2;                  // +140
  float fCoefC1;                  // +144
  float fCoefC2;                  // +148
};

// The image's temperature-correction values for getNewTemperature_dll (13 words).
struct TempCorrectionParam {
  int32_t humidity;            // percent
  float outerEmissivity;       // fraction
  float outerBackgroundTemp;   // degrees
  float lensTemp;              // degrees
  int32_t lensMode;            // 0, 1; other values: no lens terms
  int32_t lensA;               // x10000
  int32_t lensB;               // x10000
  int32_t distanceCoef[6];     // q1, q2 (1e-9), q3, q4 (1e-6), q5, q6 (1e-3)
};
#pragma pack(pop)

static_assert(sizeof(ParaConfig) == 92, "ParaConfig is 92 bytes");
static_assert(offsetof(ParaConfig, focusArray) == 4 && offsetof(ParaConfig, distanceLength) == 44,
              "ParaConfig layout");
static_assert(offsetof(ParaConfig, distanceArray) == 48 && offsetof(ParaConfig, fEmissivity) == 64,
              "ParaConfig layout");
static_assert(offsetof(ParaConfig, fTransmittance) == 68 && offsetof(ParaConfig, fReflectivity) == 72,
              "ParaConfig layout");
static_assert(offsetof(ParaConfig, fMinTemp) == 76 && offsetof(ParaConfig, fMaxTemp) == 80, "ParaConfig layout");
static_assert(sizeof(MeasureTempParam) == 152, "MeasureTempParam is 152 bytes");
static_assert(offsetof(MeasureTempParam, sLastShutterValue) == 32, "MeasureTempParam layout");
static_assert(offsetof(MeasureTempParam, fOrinalShutterTemp) == 36, "MeasureTempParam layout");
static_assert(offsetof(MeasureTempParam, fHighShutterCorrCoff) == 68, "MeasureTempParam layout");
static_assert(offsetof(MeasureTempParam, fInitHighLensCorrK) == 92, "MeasureTempParam layout");
static_assert(offsetof(MeasureTempParam, fLastFocusTemp) == 108, "MeasureTempParam layout");
static_assert(offsetof(MeasureTempParam, ucFocusGear) == 120, "MeasureTempParam layout");
static_assert(offsetof(MeasureTempParam, fRealDistance) == 124, "MeasureTempParam layout");
static_assert(offsetof(MeasureTempParam, fCoefA1) == 128 && offsetof(MeasureTempParam, fCoefC2) == 148,
              "MeasureTempParam layout");
static_assert(sizeof(TempCorrectionParam) == 52, "TempCorrectionParam is 13 words");
static_assert(offsetof(TempCorrectionParam, lensMode) == 16 && offsetof(TempCorrectionParam, distanceCoef) == 28,
              "TempCorrectionParam layout");

// Whole-frame temperatures, 8-bit images and the Y16 of a temperature through tcore.
class QMODULEMEASURE_EXPORT QivraModuleMeasureMin {
 public:
  QivraModuleMeasureMin() = default;
  QivraModuleMeasureMin(const QivraModuleMeasureMin&) = default;
  QivraModuleMeasureMin(QivraModuleMeasureMin&&) = default;
  QivraModuleMeasureMin& operator=(const QivraModuleMeasureMin&);
  QivraModuleMeasureMin& operator=(QivraModuleMeasureMin&&);

  // width x height temperatures of the frame of `param`, measured with the six values.
  static void tempwithtcoreDll(const char* model, float* temperatures, const TCORE_PARAM& param,
                               TCORE_MEASUREPARAM& measure);
  // The frame of `param` to width x height bytes; automatic: the frame's highest and lowest
  // temperatures are written to the two outputs; fixed: they are the range.
  static void y16MappingWithTcore_dll(const char* model, unsigned char* y8, float* maxTemperature,
                                      float* minTemperature, bool autoRange, const TCORE_PARAM& param,
                                      TCORE_MEASUREPARAM& measure);
};

extern "C" {

// Curve-table temperature of a Y16 value for curve family 0..3 (high / low range). `curve`
// holds four curves of curveLength entries. `flag` and `scratch` are not read.
QMODULEMEASURE_EXPORT float GetHighTemperature_dll(unsigned short y16, const unsigned short* curve, int curveLength,
                                                unsigned char flag, ParaConfig scratch, MeasureTempParam drift,
                                                ParaConfig config, int family);
QMODULEMEASURE_EXPORT float GetLowTemperature_dll(unsigned short y16, const unsigned short* curve, int curveLength,
                                               unsigned char flag, ParaConfig scratch, MeasureTempParam drift,
                                               ParaConfig config, int family);
// Y16 of a temperature through the curve table; `high` non-zero: high-range coefficients.
QMODULEMEASURE_EXPORT short ReverseCalculationLsb_dll(float temperature, const unsigned short* curve, int curveLength,
                                                   unsigned char high, unsigned char ignored,
                                                   MeasureTempParam drift, ParaConfig config, int family);
// Fills the configuration record of the curve functions (family 0..3). The focus values are
// copied bit for bit into the float breakpoints; at most 10 are taken.
QMODULEMEASURE_EXPORT void SetParaConfig_dll(ParaConfig* out, const unsigned int* focusValues, unsigned char focusCount,
                                          float farDistance, float nearDistance, float minTemperature,
                                          float maxTemperature, float emissivity, float reflectedTemperature,
                                          float transmittance, int family);

// Histogram-based linear mapping; any non-zero autoRange is automatic and writes the range.
QMODULEMEASURE_EXPORT void Y16MappingAD_dll(const short* y16, unsigned char* y8, int contrast, int brightness, int width,
                                         int height, short* maxY16, short* minY16, int autoRange);
// Fixed: linear mapping of [min, max]; automatic: by camera model (unknown: y8 untouched).
QMODULEMEASURE_EXPORT void Y16Mapping_dll(const char* model, const short* y16, unsigned char* y8, int width, int height,
                                       const unsigned short* maxY16, const unsigned short* minY16, bool autoRange);

QMODULEMEASURE_EXPORT void getNewTempWithTcore_dll(const char* model, int width, int height, const short* y16,
                                                int pixelCount, const void* calibration, int calibrationLength,
                                                const void* scene2, int scene2Length, const void* scene1,
                                                int scene1Length, const void* scene3, int scene3Length,
                                                const void* paramLine, int paramLineLength, float* temperatures,
                                                float emissivity, float distance, float code3Value);
QMODULEMEASURE_EXPORT void getNewTemperatureWithTCOREByY16(const char* model, int width, int height,
                                                        const short* y16Frame, int pixelCount, unsigned short y16,
                                                        const void* calibration, int calibrationLength,
                                                        const void* scene2, int scene2Length, const void* scene1,
                                                        int scene1Length, const void* scene3, int scene3Length,
                                                        const void* paramLine, int paramLineLength,
                                                        float* temperature, float emissivity, float distance,
                                                        float code3Value, float fourthValue);

// The temperature that `temperature`, measured with the first value of each pair, has with
// the second, by camera model. Nothing happens when model or result is null.
QMODULEMEASURE_EXPORT void getNewTemperature_dll(const char* model, float* result, float temperature,
                                              float emissivityFrom, float emissivityTo, float distanceFrom,
                                              float distanceTo, float environmentFrom, float environmentTo,
                                              const TempCorrectionParam* correction);
// getNewTemperature_dll for `count` temperatures with one set of values: results[i] is
// bit-identical to the single call for temperatures[i]. The arrays may be the same.
QMODULEMEASURE_EXPORT void getNewTemperatureFrame_dll(const char* model, float* results, const float* temperatures,
                                                   int count, float emissivityFrom, float emissivityTo,
                                                   float distanceFrom, float distanceTo, float environmentFrom,
                                                   float environmentTo, const TempCorrectionParam* correction);

QMODULEMEASURE_EXPORT void getY16WithTcore_dll(const char* model, int width, int height, const short* y16,
                                            int pixelCount, const void* calibration, int calibrationLength,
                                            const void* scene2, int scene2Length, const void* scene1,
                                            int scene1Length, const void* scene3, int scene3Length,
                                            const void* paramLine, int paramLineLength, float temperature,
                                            short* y16Out, float emissivity, float distance, float code3Value);

// A temperature frame to width x height bytes; the range outputs are written per path.
QMODULEMEASURE_EXPORT void imageMapping_dll(const char* model, float sceneValue, const float* temperatures,
                                         unsigned char* y8, int width, int height, float* maxTemperature,
                                         float* minTemperature, bool autoRange);
// Bilinear enlargement by an integer factor; destination holds (width*scale)*(height*scale).
QMODULEMEASURE_EXPORT void image_resize_dll(unsigned short* destination, const short* source, int height, int width,
                                         int scale);

// Colour image (3 bytes a pixel) through the core's dynamic-range compressor; writes the
// mode's temperature range and the centre pixel's position on the colour height bar.
QMODULEMEASURE_EXPORT void y16MappingWithTcoreToRgb_dll(
    const char* model, unsigned char* rgb, float* maxTemperature, float* minTemperature, int width, int height,
    const short* y16, int pixelCount, const void* calibration, int calibrationLength, const void* scene2,
    int scene2Length, const void* scene1, int scene1Length, const void* scene3, int scene3Length,
    const void* paramLine, int paramLineLength, float emissivity, float distance, float code3Value, int drcMode,
    int presetIndex, int drcValue1, int drcValue2, int drcValue3, int drcValue4, float* barPosition);
QMODULEMEASURE_EXPORT void y16MappingWithTcore_dll(const char* model, unsigned char* y8, float* maxTemperature,
                                                float* minTemperature, bool autoRange, int width, int height,
                                                const short* y16, int pixelCount, const void* calibration,
                                                int calibrationLength, const void* scene2, int scene2Length,
                                                const void* scene1, int scene1Length, const void* scene3,
                                                int scene3Length, const void* paramLine, int paramLineLength,
                                                float emissivity, float distance, float code3Value);

}  // extern "C"
