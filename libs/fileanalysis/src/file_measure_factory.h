// The model factory of this library: its own model list, no tcore, grid or protobuf classes.
#pragma once

#include <memory>
#include <string>

class baseMeasure;

namespace qfa {

// New measure object for the model name (exact, case-sensitive comparison); any other name
// gives a VX652Measure. Writes "MeasureDevice:<trace>\n" to stderr.
std::unique_ptr<baseMeasure> createFileMeasure(const std::string& model);

// The trace text of the model's row ("UnknownDevice" for the fallback).
const char* measureTraceText(const std::string& model);

} // namespace qfa
