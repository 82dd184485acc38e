// The model factory: picks the converter class for a camera model name and image kind.
#pragma once

#include <cstdint>

class baseMeasure;

enum class MeasureClass {
  VX412, VX412H, VX652, VX429, VX429B, VX429C, VX429BH, VXDQE, VXDQE5, WN412, WN412M, WN652NH,
  Kandu, Kandu431, KanduVK58A, Mozel, NVX652, NVX412, OWa396G,
  TcoreSdk, TcoreTJ45, TJ36B, TcoreTJ46, TcoreOffLine, Protobuf, Grid,
};

// Grid (2) and protobuf (3) kinds fix the class; otherwise the exact, case-sensitive model
// name decides, and every other name falls back to TcoreOffLine.
MeasureClass measureClassFor(const char* modelName, int32_t format);

// New measure object for the name and kind; never null.
baseMeasure* createMeasure(const char* modelName, int32_t format);
