// Keeps exceptions (allocation failures) inside the library: an export that cannot finish
// leaves its outputs as they were.
#pragma once

namespace modulemeasure {

template <typename F>
void guarded(F&& body) noexcept {
  try {
    body();
  } catch (...) {
  }
}

template <typename R, typename F>
R guardedValue(R onFailure, F&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return onFailure;
  }
}

}  // namespace modulemeasure
