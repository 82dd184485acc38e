// 8-bit images of an open file or a record frame: the mapping chosen by device type, the
// detail-path run of the engine group and the 2x enlargement.
#pragma once

#include <cstdint>
#include <string>

class baseMeasure;
struct RangeHistogram;
struct Y16Enhancer;

namespace qfa {

enum class MappingKind {
    FixedCut,      // fixed tails of 131 pixels, linear
    FractionalCut, // tails of 0.1 % of 65536 pixels, linear
    Wrapped,       // mean-centred
    Engine,        // detail path (automatic) or fixed-point linear (manual)
};

MappingKind fileMappingKind(const std::string& deviceType);
MappingKind recordMappingKind(const std::string& deviceType);

// Maps width x height values (the caller checked the frame) into out. Manual range: high and
// low from *maxTemperature and *minTemperature; automatic: the range found is reported there.
void mapFrame(MappingKind kind, baseMeasure& measure, RangeHistogram& histogram, const uint8_t* measurePart,
              const int16_t* y16, int32_t width, int32_t height, uint8_t* out, float* maxTemperature,
              float* minTemperature, bool autoRange);

// Settings of the engine group's detail-path run on a context initialised for the frame:
// mapping stage only, detail gain 0, tails of 2 per mille, linear span 255 around 72 with the
// input held to the tails and gain cap 8, equalised clip 32 (8 below range 128) over at most
// 255 levels around 72, tables rounded with 0.01, detail blurred twice, contrast and
// brightness 128. False when no context can be built for the size.
bool configureDetailPath(Y16Enhancer& context, int32_t width, int32_t height);

// The engine group's automatic mapping: detail path with blended linear and equalised maps.
void mapDetailPath(const int16_t* y16, int32_t width, int32_t height, uint8_t* out);

// 2 width x 2 height bytes from width x height; out may be in.
void enlargeTwice(const uint8_t* in, int32_t width, int32_t height, uint8_t* out);

} // namespace qfa
