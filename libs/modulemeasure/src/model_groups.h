// Camera-model lists of the module library. Names are compared exactly, byte for byte.
#pragma once

namespace modulemeasure {

// Models whose tcore instance carries the dynamic-range compressor.
bool isDrcModel(const char* model);
// Models whose tcore instance takes the parameter line's base control.
bool isParamLineModel(const char* model);
// "KAY423" and "KAY423-Z": the DRC models whose reverse conversion removes the shutter offset.
bool isKay423Model(const char* model);

// How getNewTemperature_dll re-expresses a temperature for a model, tested in this order.
enum class CorrectionGroup {
  ShortTable,       // grid re-correction on the short radiance table
  LongTable,        // re-correction chain on the long radiance table
  LongTableDrc,     // the same with an outer emissivity of 1.0
  None,             // the temperature is returned unchanged
};
CorrectionGroup correctionGroupOf(const char* model);

// Automatic Y16 mappings of Y16Mapping_dll, tested in this order.
enum class Y16MappingGroup { Detail, SmoothedDetail, None };
Y16MappingGroup y16MappingGroupOf(const char* model);

// Temperature-frame mappings of imageMapping_dll, tested in this order.
enum class TemperatureMappingGroup { Plateau, Enhancer, Codes };
TemperatureMappingGroup temperatureMappingGroupOf(const char* model);

}  // namespace modulemeasure
