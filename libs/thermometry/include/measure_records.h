// Records a measure object keeps: the parameter block that both parameter records are
// converted into, and the three records built from the image parameter record.
#pragma once

#include <cstddef>
#include <cstdint>

// 183 int32 words. Bytes 508/509 (word 127) and 652..654 (word 163) are single-byte flags.
struct MeasureParamBlock {
  static constexpr int kWords = 183;
  int32_t w[kWords];

  uint8_t* bytes() { return reinterpret_cast<uint8_t*>(w); }
  const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(w); }
};
static_assert(sizeof(MeasureParamBlock) == 732, "MeasureParamBlock is 732 bytes");

// Word numbers read by name.
enum ParamWord : int {
  kWordWidth = 0,
  kWordHeight = 1,
  kWordEmissivity = 2,      // x100
  kWordHumidity = 4,        // percent
  kWordDistance = 5,        // x10, metres
  kWordReflectTemp = 6,     // x10, degrees Celsius
  kWordTempOffset = 7,      // x10, added at the end by the VX429 family
  kWordReferenceTemp = 9,   // x10 (x100 for the VX429C model)
  kWordCurveReference = 10,
  kWordOffset1 = 11,
  kWordOffset2 = 12,
  kWordCurveStepCoeff = 13,
  kWordDistA1 = 14,
  kWordDistA0 = 15,
  kWordDistB1 = 16,
  kWordDistB0 = 17,
  kWordDistC1 = 18,
  kWordDistC0 = 19,
  kWordY16OffsetSwitch = 27,
  kWordY16Offset = 28,
  kWordWindowRatio = 125,
  kWordEmissivityMode = 130,
};

#pragma pack(push, 1)
// Built by SetThermometryInfo from the image record; read by the grid correction and the
// curve-table converters.
struct AuxRecord {
  int32_t i0;          // +0  image offset 568
  float f4;            // +4  offset 572 / 100
  float f8;            // +8  offset 564 / 10
  float f12;           // +12 offset 580 / 10
  int32_t rangeFlag;   // +16 offset 688
  int32_t i20;         // +20 offset 1068
  int32_t i24;         // +24 offset 992
  int32_t dist[6];     // +28..+48 offsets 1076..1096, the distance coefficients
};

// The curve-table converters' own records. QModuleMeasure's public header has
// records of these names with another layout, so these live in a namespace.
namespace thermometry {

// Drift-compensation record of the curve-table converters.
struct MeasureTempParam {
  int32_t ucMtVersion;            // +0 (only its low byte is filled)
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
  uint8_t ucFocusGear;            // +112
  uint8_t reserved113[3];
  float fRealDistance;            // +116
  float fCoefA1;                  // +120
  float fCoefA2;                  // +124
  float fCoefB1;                  // +128
  float fCoefB2;                  // +132
  float fCoefC1;                  // +136
  float fCoefC2;                  // +140
};

// Curve-set and environment record of the curve-table converters.
struct ParaConfig {
  uint8_t focusLength;       // +0
  uint8_t reserved1[3];
  float focusArray[10];      // +4
  uint8_t distanceLength;    // +44
  uint8_t reserved45[3];
  float distanceArray[2];    // +48
  float reserved56[2];       // +56
  float fEmissivity;         // +64
  float fTransmittance;      // +68
  float fReflectivity;       // +72
  float fMinTemp;            // +76
  float fMaxTemp;            // +80
  float reserved84[2];       // +84
};

}  // namespace thermometry
#pragma pack(pop)

static_assert(sizeof(AuxRecord) == 52, "auxiliary record is 13 words");
static_assert(offsetof(AuxRecord, rangeFlag) == 16 && offsetof(AuxRecord, dist) == 28, "AuxRecord layout");
static_assert(sizeof(thermometry::MeasureTempParam) == 144, "MeasureTempParam is 144 bytes");
static_assert(offsetof(thermometry::MeasureTempParam, sLastShutterValue) == 32, "MeasureTempParam layout");
static_assert(offsetof(thermometry::MeasureTempParam, fOrinalShutterTemp) == 36, "MeasureTempParam layout");
static_assert(offsetof(thermometry::MeasureTempParam, fHighShutterCorrCoff) == 68, "MeasureTempParam layout");
static_assert(offsetof(thermometry::MeasureTempParam, fFarKf) == 84, "MeasureTempParam layout");
static_assert(offsetof(thermometry::MeasureTempParam, fInitHighLensCorrK) == 92, "MeasureTempParam layout");
static_assert(offsetof(thermometry::MeasureTempParam, fLastFocusTemp) == 108, "MeasureTempParam layout");
static_assert(offsetof(thermometry::MeasureTempParam, ucFocusGear) == 112, "MeasureTempParam layout");
static_assert(offsetof(thermometry::MeasureTempParam, fRealDistance) == 116, "MeasureTempParam layout");
static_assert(offsetof(thermometry::MeasureTempParam, fCoefB2) == 132, "MeasureTempParam layout");
static_assert(sizeof(thermometry::ParaConfig) == 92, "ParaConfig is 92 bytes");
static_assert(offsetof(thermometry::ParaConfig, focusArray) == 4 && offsetof(thermometry::ParaConfig, distanceLength) == 44, "ParaConfig layout");
static_assert(offsetof(thermometry::ParaConfig, distanceArray) == 48 && offsetof(thermometry::ParaConfig, fEmissivity) == 64, "ParaConfig layout");
static_assert(offsetof(thermometry::ParaConfig, fMinTemp) == 76 && offsetof(thermometry::ParaConfig, fMaxTemp) == 80, "ParaConfig layout");
