// The image mapping exports: handle check and exception guard around the mappings.
#include <QivraThermometry.h>

#include "base_measure.h"
#include "export_guard.h"
#include "image_mapping.h"

// An unknown handle and a caught exception both give -1; otherwise the mapping's own code passes
// through unchanged.
int ImageMapping(ThermometryHandle handle, unsigned char* out, float* maxTemp, float* minTemp, bool autoRange) {
  return guarded(-1, [&] {
    baseMeasure* m = lookup(handle);
    return m == nullptr ? -1 : imageMapping(*m, out, maxTemp, minTemp, autoRange);
  });
}

// The pixels come from temps, but the frame size still comes from the object's parameter block.
int ImageMappingByTemp(ThermometryHandle handle, float* temps, unsigned char* out, float* maxTemp, float* minTemp,
                       bool autoRange) {
  return guarded(-1, [&] {
    baseMeasure* m = lookup(handle);
    return m == nullptr ? -1 : imageMappingByTemp(*m, temps, out, maxTemp, minTemp, autoRange);
  });
}

// No length is passed: y16 must hold width times height values as the parameter block gives them.
int ImageMappingByY16(ThermometryHandle handle, short* y16, unsigned char* out, float* maxTemp, float* minTemp,
                      bool autoRange) {
  return guarded(-1, [&] {
    baseMeasure* m = lookup(handle);
    return m == nullptr ? -1 : imageMappingByY16(*m, y16, out, maxTemp, minTemp, autoRange);
  });
}

// maxTemp and minTemp are handed on, but the mapping behind neither reads nor writes them.
int ImageMappingByY16ToRgb(ThermometryHandle handle, short* y16, int tag, unsigned char* out, float* maxTemp,
                           float* minTemp) {
  return guarded(-1, [&] {
    baseMeasure* m = lookup(handle);
    return m == nullptr ? -1 : imageMappingByY16ToRgb(*m, y16, tag, out, maxTemp, minTemp);
  });
}

// Works on the stored frame; contrast and brightness pass through without a range check here.
int ImageMappingEx(ThermometryHandle handle, unsigned char* out, int contrast, int brightness, float* maxTemp,
                   float* minTemp, bool autoRange) {
  return guarded(-1, [&] {
    baseMeasure* m = lookup(handle);
    return m == nullptr ? -1 : imageMappingEx(*m, out, contrast, brightness, maxTemp, minTemp, autoRange);
  });
}
