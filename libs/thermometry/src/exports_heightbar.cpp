// The TJ46 height-bar export.
#include <QivraThermometry.h>

#include <string>

#include "base_measure.h"
#include "export_guard.h"

namespace {

// Compares the whole name, case included. The list holds the same names as kColourModels in
// image_mapping.cpp, and a change to one does not reach the other.
bool isTJ46Model(const std::string& name) {
  static const char* const kModels[] = {"KAY423", "KAY423-Z", "YR396",  "YR396-Z",  "QN-YR507", "QN-YR507-Z",
                                        "KAY627", "KAY627-Z", "YR652", "YR652-Z", "QN-YR767", "QN-YR767-Z"};
  for (const char* model : kModels) {
    if (name == model) return true;
  }
  return false;
}

}  // namespace

int GetTJ46HeightBar(ThermometryHandle handle, int y16, float* result) {
  return guarded(0, [&] {
    baseMeasure* m = lookup(handle);
    // Each refusal gives the same 0 as a caught exception.
    if (m == nullptr || result == nullptr || !isTJ46Model(m->modelName())) return 0;
    return m->heightBarValue(y16, result) ? 1 : 0;
  });
}
