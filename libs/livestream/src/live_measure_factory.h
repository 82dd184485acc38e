// The model factory of the live library: its own model list, in the order of comparison.
#pragma once

#include <memory>
#include <string>

class baseMeasure;

namespace livestream {

// New measure object for the model name (exact, case-sensitive comparison); any other name
// gives a VX652Measure. Writes the trace line to stderr.
std::unique_ptr<baseMeasure> createLiveMeasure(const std::string &model);

// The trace line of the model's row, "MeasureDevice:...\n".
std::string liveMeasureTrace(const std::string &model);

} // namespace livestream
