// Y16 and temperature frames to 8-bit images, and the 16-bit enlargement.
#include <QModuleMeasure.h>

#include "detail_mapping.h"
#include "frame_mapping.h"
#include "guard.h"
#include "model_groups.h"
#include "range_mapping.h"

using namespace modulemeasure;

extern "C" {

// The two limits are input and output: read in both modes, written back only in automatic mode, so
// manual limits stay as the caller set them.
void Y16MappingAD_dll(const short* y16, unsigned char* y8, int contrast, int brightness, int width, int height,
                      short* maxY16, short* minY16, int autoRange) {
  if (y16 == nullptr || y8 == nullptr || maxY16 == nullptr || minY16 == nullptr) return;
  guarded([&] {
    // Working on locals means an exception in the mapping skips the write-back and leaves the
    // caller's limits unchanged.
    int16_t high = *maxY16;
    int16_t low = *minY16;
    const bool automatic = autoRange != 0;
    mapY16ContrastBrightness(y16, y8, contrast, brightness, width, height, high, low, automatic);
    if (automatic) {
      *maxY16 = high;
      *minY16 = low;
    }
  });
}

void Y16Mapping_dll(const char* model, const short* y16, unsigned char* y8, int width, int height,
                    const unsigned short* maxY16, const unsigned short* minY16, bool autoRange) {
  if (y16 == nullptr || y8 == nullptr || width <= 0 || height <= 0) return;
  guarded([&] {
    // A manual range ignores the model, and only this branch needs the two limit pointers, so they
    // may be null in automatic mode.
    if (!autoRange) {
      if (maxY16 == nullptr || minY16 == nullptr) return;
      // The limits arrive unsigned but are compared as signed Y16: 65436 becomes -100.
      stretchManualRange(y8, y16, width, height, static_cast<int16_t>(*maxY16), static_cast<int16_t>(*minY16));
      return;
    }
    switch (y16MappingGroupOf(model)) {
      case Y16MappingGroup::Detail: y16DetailMapping(y16, y8, width, height); break;
      case Y16MappingGroup::SmoothedDetail: y16SmoothedDetailMapping(y16, y8, width, height); break;
      // A model in no group leaves y8 as it was.
      case Y16MappingGroup::None: break;
    }
  });
}

void imageMapping_dll(const char* model, float sceneValue, const float* temperatures, unsigned char* y8, int width,
                      int height, float* maxTemperature, float* minTemperature, bool autoRange) {
  if (temperatures == nullptr || y8 == nullptr || maxTemperature == nullptr || minTemperature == nullptr) return;
  if (width <= 0 || height <= 0) return;
  guarded([&] {
    // The locals are written back after the switch in both range modes, unlike in
    // Y16MappingAD_dll. The limits must therefore be readable and writable even for a manual
    // range.
    float maxT = *maxTemperature;
    float minT = *minTemperature;
    switch (temperatureMappingGroupOf(model)) {
      case TemperatureMappingGroup::Plateau:
        mapTemperaturePlateau(temperatures, y8, width, height, maxT, minT, autoRange);
        break;
      case TemperatureMappingGroup::Enhancer:
        // Only this group uses sceneValue.
        mapTemperatureEnhancer(sceneValue, temperatures, y8, width, height, maxT, minT, autoRange);
        break;
      case TemperatureMappingGroup::Codes:
        mapTemperatureCodes(temperatures, y8, width, height, maxT, minT, autoRange);
        break;
    }
    *maxTemperature = maxT;
    *minTemperature = minT;
  });
}

// Height comes before width here, the reverse of the other functions above; swapped arguments
// would still compile.
void image_resize_dll(unsigned short* destination, const short* source, int height, int width, int scale) {
  guarded([&] { resizeFrame(destination, source, height, width, scale); });
}

}  // extern "C"
