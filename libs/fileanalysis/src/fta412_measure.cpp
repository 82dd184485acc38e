/*
 * Maps a lens mode to its reference; an unknown mode returns false and leaves reference unchanged.
 */
#include "fta412_measure.h"

bool FTA412Measure::lensReference(int32_t mode, float& reference) const {
  switch (mode) {
    case 1: reference = 3.0f; return true;
    case 2: reference = 20.0f; return true;
    case 3:
    case 4: reference = 30.0f; return true;
    default: return false;
  }
}
