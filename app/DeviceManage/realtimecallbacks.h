#pragma once

#include <QLiveStream.h>

// The plain callbacks of the live camera library; each forwards to RealTimeFrame.
namespace RealTimeCallbacks {

int onState(int code);
int onRgbFrame(const LiveVideoStreamRGBCallBack *record);
int onMeasure(const MeasureStreamCallBack *record);
int onYuvPlaceholder(const YuvFrameRecord *record);
int onAudioPlaceholder(const AudioFrameRecord *record);
void onCalibrationPlaceholder(int step, int efficacy, char **path);
int onSnapshot(int code, const char *path, void **extraData, int *extraLength, void **exifRecord);
int onRecordProgress(int code, void **extraData, int *extraLength);

// The analysis objects as the snapshot writer takes them: per object the 124-byte record
// followed by its points as (x, y) 32-bit pairs; allocated with malloc.
void *packAnalysers(const QVector<struct Analyser_T> &analysers, int *length);

} // namespace RealTimeCallbacks
