// Shared by the exported functions: the registry of the objects this library opened, the
// handle lookup against it, and the guard that keeps exceptions inside the library.
#pragma once

#include <QivraThermometry.h>

#include <cstdint>
#include <mutex>
#include <unordered_set>

#include "base_measure.h"

inline std::mutex& registryMutex() {
  static std::mutex m;
  return m;
}

inline std::unordered_set<baseMeasure*>& registry() {
  static std::unordered_set<baseMeasure*> handles;
  return handles;
}

// The object behind a handle, or nullptr when this library did not open it (or closed it).
inline baseMeasure* lookup(ThermometryHandle handle) {
  auto* m = reinterpret_cast<baseMeasure*>(static_cast<uintptr_t>(handle));
  std::lock_guard<std::mutex> lock(registryMutex());
  return registry().count(m) ? m : nullptr;
}

template <typename R, typename F>
R guarded(R onFailure, F&& body) {
  try {
    return body();
  } catch (...) {
    return onFailure;
  }
}
