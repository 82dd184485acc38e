/*
 * Reads and searches the temperature curve for the curve models and derives the step and offset
 * their conversions use; curveAt needs a curve that is not empty, which curveMissing() tells.
 */
#include "curve_converters.h"

bool curveMeasure::curveMissing() const { return paramBlock() == nullptr || curve().empty(); }

int16_t curveMeasure::curveAt(int64_t index) const {
  const int64_t last = static_cast<int64_t>(curve().size()) - 1;
  if (index > last) index = last;
  if (index < 0) index = 0;
  return curve()[static_cast<size_t>(index)];
}

int32_t curveMeasure::firstIndexAbove(int32_t reference) const {
  const std::vector<int16_t>& c = curve();
  for (int32_t i = 0; i < curveCount(); ++i) {
    if (c[static_cast<size_t>(i)] > reference) return i;
  }
  return -1;
}

int32_t curveMeasure::searchCurve(float t, bool fromLowEnd) const {
  const std::vector<int16_t>& c = curve();
  const int32_t count = curveCount();
  if (fromLowEnd) {
    for (int32_t i = 0; i < count; ++i) {
      if (static_cast<float>(c[static_cast<size_t>(i)]) >= t) return i;
    }
    return count - 1;
  }
  for (int32_t i = count - 1; i >= 0; --i) {
    if (static_cast<float>(c[static_cast<size_t>(i)]) <= t) return i;
  }
  return 0;
}

void curveMeasure::applyClassicCurve(int32_t reference) {
  curveStepValue_ = curveStep(word(kWordHumidity), 0.98f);
  const int32_t first = firstIndexAbove(reference);
  // When no entry lies above the reference, curveOffset_ keeps its earlier value. With entries 10,
  // 20, 30 and reference 20 it becomes 2.
  if (first >= 0) curveOffset_ = first;
}
