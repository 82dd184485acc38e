// The stream parameter JSON: the document a radiometric recording stores beside its frames
// (measuring ranges with their calibration data, isotherm, mapping and palette settings,
// the tcore configuration, the capture time) so that playback computes temperatures as the
// camera did.
#pragma once

#include "video_base.h"

#include <cstdint>
#include <string>
#include <vector>

namespace va {

// One measurement content of a live camera: gear, lens and measuring range.
struct StreamParamContent {
    int32_t gear = 0;
    int32_t lens = 0;
    int32_t rangeIndex = 0;
    int32_t rangeMax = 0;  // degrees
    int32_t rangeMin = 0;
};

// One calibration curve of a live camera.
struct StreamParamCurve {
    int32_t gear = 0;
    int32_t lens = 0;
    int32_t tempRange = 0;
    int32_t curveLength = 0;  // bytes
    std::vector<uint8_t> data;
};

struct StreamParamSources {
    std::vector<StreamParamContent> contents;
    std::vector<StreamParamCurve> curves;
    bool hasPackages = false;
};

// The document for a recording of the source: groups from its frame parameter record, the
// capture time of now.
std::string buildStreamParamJson(IRVideoBase& source, const StreamParamSources& camera);

// The index of the Y16 value written as "center_y16": the first value of row height / 2 + 1,
// or of the last row when the frame has fewer rows.
int64_t centerY16Index(int width, int height);

} // namespace va
