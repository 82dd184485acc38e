// Camera models: the model groups of the live-camera check and the temperature call, and the
// families that decide how a frame's parameter lines are read. All matches are exact.
#pragma once

#include <string>

namespace va {

// 0 empty text, 2 and 3 the two listed groups, 1 any other model.
int cameraModelGroup(const std::string& model);

enum class ModelFamily { Plain, Curve, Tcore, Compact };

// compactFamily: the file side knows the compact family; live frames treat it as plain.
ModelFamily modelFamily(const std::string& model, bool compactFamily);
bool isLongDistanceModel(const std::string& model);
bool isTwoLineModel(const std::string& model);
bool isRangeTableModel(const std::string& model);

} // namespace va
