// The JSON text of a grid file: parameter groups, analysis objects, notes, scene and frame.
#pragma once

#include "QivraImageAnalysis.h"

#include <string>

namespace ia {

// Fills the record from the text. A text that is not JSON or a value that cannot be
// read stops the reading with "It's invalid json string (grid)\n"; what was stored
// before stays stored.
void parseGridJson(InfraredImageParam& p, const std::string& text);

// The text written into a grid file (two-space indentation, keys in byte order).
std::string buildGridJson(const InfraredImageParam& p);

} // namespace ia
