// The JSON texts of the IR data stream: device information, stream parameters and analysis
// objects. Compact, members ordered by key.
#pragma once

#include "QivraInfraredVideoRecorder.h"

#include <cstddef>
#include <string>
#include <vector>

namespace irvideo {

std::string deviceInfoText(const QivraDeviceInfo& info);
std::string streamParamsText(const QivraIrStreamAllParams& params);
std::string analysisObjectsText(const std::vector<AnalysisObjectInfo>& objects);

// Each parser returns false, leaving its output alone, when the text does not parse or lacks a
// member it reads.
bool parseDeviceInfoText(const char* text, size_t length, QivraDeviceInfo& info);
// Reads the stream_param group (ir_data_header_type may be missing and then is 1) and, when
// the curve_param group carries it, curve_data_length; nothing else.
bool parseStreamParamsText(const char* text, size_t length, QivraIrStreamAllParams& params);
bool parseAnalysisObjectsText(const char* text, size_t length, std::vector<AnalysisObjectInfo>& objects);

} // namespace irvideo
