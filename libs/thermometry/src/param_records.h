// Reading the image and video parameter records of the caller into the measure object's
// own records. Both callers' records are packed; fields are read at fixed byte offsets.
#pragma once

#include <cstdint>

#include "measure_records.h"

class baseMeasure;

// A (count, pointer) pair of a parameter record.
struct RecordArrayField {
  int countOffset;
  int pointerOffset;
};

namespace image_param {
constexpr int kMinSize = 1484;
constexpr RecordArrayField kY16Frame{600, 604};
constexpr RecordArrayField kParamLine{612, 616};
constexpr RecordArrayField kCurve{628, 632};
constexpr RecordArrayField kCalibration{652, 656};
constexpr int kRangeFlag = 688;
constexpr int kModelName = 92;
}  // namespace image_param

namespace video_param {
constexpr int kMinSize = 1528;
constexpr RecordArrayField kY16Frame{524, 528};
constexpr RecordArrayField kParamLine{536, 540};
constexpr RecordArrayField kCurve{552, 556};
constexpr RecordArrayField kCalibration{576, 580};
constexpr RecordArrayField kSecondCalibration{588, 592};
constexpr RecordArrayField kThirdCalibration{600, 604};
constexpr int kTcoreScene = 1492;
}  // namespace video_param

MeasureParamBlock blockFromImageParam(const uint8_t* record);
MeasureParamBlock blockFromVideoParam(const uint8_t* record);
AuxRecord auxRecordFromImageParam(const uint8_t* record);
thermometry::MeasureTempParam measureTempParamFromImageParam(const uint8_t* record);
thermometry::ParaConfig paraConfigFromImageParam(const uint8_t* record);

// Stores an image / video record into the object in the documented order and applies it.
// Returns false, changing nothing, when a count or length is negative or a non-empty
// array has no data pointer.
bool applyImageParam(baseMeasure& measure, const uint8_t* record);
bool applyVideoParam(baseMeasure& measure, const uint8_t* record);
