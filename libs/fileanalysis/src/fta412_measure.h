// FTA412Measure: the NVX412 conversions with a lens correction of its own (lens modes 1 to 4).
#pragma once

#include "mozel_nvx_measure.h"

class FTA412Measure : public nvxMeasure {
 public:
  FTA412Measure() : nvxMeasure(22, 21) {}

 protected:
  // Reference 3 (mode 1), 20 (mode 2), 30 (modes 3 and 4).
  bool lensReference(int32_t mode, float& reference) const override;
};
