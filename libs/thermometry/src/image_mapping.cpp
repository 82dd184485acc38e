/*
 * Turns a Y16 or temperature frame into an image, with the method for Y16 input mostly chosen by
 * model name. Each entry point checks its pointers first, and those that need the frame size read
 * it from the parameter block. For Y16 input, a manual range is converted from temperatures before
 * mapping, and an automatic range is converted back afterwards. imageMapping and imageMappingEx
 * use the frame stored in the object; the others take the caller's. Histogram, detail state and
 * enhancer come from the measure object.
 */
#include "image_mapping.h"

#include <algorithm>
#include <cstddef>

#include "base_measure.h"
#include "detail_mapping.h"
#include "measure_records.h"
#include "range_mapping.h"
#include "y16_enhancer.h"

namespace {

constexpr int kWordRangeFlag = 27;  // handed to the enhancement engine
// Marks a pixel without a valid value.
constexpr int16_t kInvalidY16 = -32768;
// Passed as a reflected temperature argument; it equals kInvalidTemp in value but not in role.
constexpr float kNoReflection = -1000.0f;
constexpr float kInvalidTemp = -1000.0f;

const char* const kFixedTailModels[] = {"KAE616",       "KAE627",       "KAE412",       "384*288-D",
                                        "384*288-DZ",   "640*480-D",    "640*480-DZ",   "384*288-KAEZ",
                                        "640*480-KAEZ", "640*480-KAEP", "640*480-KAPZ", "KAE818",
                                        "KAE818-Z"};
const char* const kEngineModels[] = {"OWa396G", "OWa268G"};
const char* const kDetailModels[] = {"KAW864", "KAW864-Z", "SV1056", "SV1056-Z",
                                     "KAW883", "KAW883-Z", "SV1296", "SV1296-Z"};
const char* const kSmoothedDetailModels[] = {"KAW663", "KAW663-Z", "SV652", "SV652-Z"};
const char* const kTcoreY8Models[] = {
    "KAN627",  "KAN627EA",  "KAN627-Z", "EL492",   "EL492EA",  "EL492-Z",  "MZ8-492",   "MZ8-492-Z", "KAN648",
    "KAN648EA", "KAN648-Z", "EL652",    "EL652EA", "EL652-Z",  "MZ9-652",  "MZ9-652-Z", "KAN226",    "KAN226EA",
    "KAN226-Z", "EL268",    "EL268EA",  "EL268-Z", "MZ5-268",  "MZ5-268-Z", "KAN423",   "KAN423EA",  "KAN423-Z",
    "EL336",    "EL336EA",  "EL336-Z",  "MZ7-336", "MZ7-336-Z", "KAN445",  "KAN445EA",  "KAN445-Z",  "EL396",
    "EL396EA",  "EL396-Z",  "MZ7+396",  "MZ7",     "MZ7+",     "MZ8",      "MZ5",       "MZ9",
    // Missing from the original list although its converter is the same as its siblings':
    // without it the model would take the mean-centred mapping unlike every other one.
    "MZ7+396-Z"};
const char* const kColourModels[] = {"KAY423", "KAY423-Z", "YR396", "YR396-Z", "QN-YR507", "QN-YR507-Z",
                                     "KAY627", "KAY627-Z", "YR652", "YR652-Z", "QN-YR767", "QN-YR767-Z"};

// The array size is deduced, so a new name needs no separate count. The match is exact and
// case-sensitive: "KAE616-Z" does not match "KAE616".
template <size_t N>
bool listed(const std::string& name, const char* const (&models)[N]) {
  return std::any_of(models, models + N, [&](const char* m) { return name == m; });
}

// Frame size and stored measurement values of the parameter block.
struct BlockValues {
  int32_t width = 0;
  int32_t height = 0;
  float emissivity = 0.0f;
  float distance = 0.0f;
  int32_t humidity = 0;
  float reflectTemp = 0.0f;

  // Widening before the multiplication avoids 32-bit overflow. Valid only after blockValues
  // returned true, since a negative size would turn into a huge count.
  size_t pixels() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
};

// False when the object has no parameter block or the block no frame size.
bool blockValues(const baseMeasure& m, BlockValues& v) {
  if (m.paramBlock() == nullptr) return false;
  v.width = m.word(kWordWidth);
  v.height = m.word(kWordHeight);
  v.emissivity = static_cast<float>(m.word(kWordEmissivity)) / 100.0f;
  v.distance = static_cast<float>(m.word(kWordDistance)) / 10.0f;
  v.humidity = m.word(kWordHumidity);
  v.reflectTemp = static_cast<float>(m.word(kWordReflectTemp)) / 10.0f;
  // v is already filled when this fails, so its contents may be used only on true.
  return v.width > 0 && v.height > 0;
}

bool storedFrameCovers(const baseMeasure& m, const BlockValues& v) {
  // The count is tested for being positive before the cast, because a negative one would become a
  // huge size_t and pass the comparison.
  return m.y16Frame() != nullptr && m.y16FrameCount() > 0 && static_cast<size_t>(m.y16FrameCount()) >= v.pixels();
}

// The caller's temperatures as Y16 values, through the object's own conversions.
void manualRange(baseMeasure& m, const BlockValues& v, float maxTemp, float minTemp, float reflectTemp,
                 int16_t& high, int16_t& low) {
  // The two ends use different conversions: the upper goes through tempToY16Reverse, the lower
  // through tempToY16.
  high = m.tempToY16Reverse(maxTemp, v.emissivity, v.distance, v.humidity, reflectTemp);
  low = m.tempToY16(minTemp, v.emissivity, v.distance, v.humidity, reflectTemp);
}

// The range used, back as temperatures; an end at the invalid value is the invalid temperature.
void writeBack(baseMeasure& m, const BlockValues& v, int16_t high, int16_t low, float* maxTemp, float* minTemp) {
  *maxTemp = high == kInvalidY16 ? kInvalidTemp
                                 : m.y16ToTemp(high, v.emissivity, v.distance, v.humidity, kNoReflection);
  *minTemp = low == kInvalidY16 ? kInvalidTemp
                                : m.y16ToTemp(low, v.emissivity, v.distance, v.humidity, kNoReflection);
}

// Largest and smallest valid value of the frame; both invalid when no pixel is valid. The
// invalid value is below every valid one, so it never wins the maximum; one less than each
// value, wrapped to 16 bits, puts it above every valid one for the minimum.
void frameExtremes(const int16_t* y16, size_t n, int16_t& high, int16_t& low) {
  int16_t hi = kInvalidY16, loLess1 = 32767;
  for (size_t i = 0; i < n; ++i) {
    hi = std::max(hi, y16[i]);
    // For the values -32768, 100 and 300 the shifted ones are 32767, 99 and 299. The minimum is
    // 99, and adding 1 below gives 100, while the invalid pixel has dropped out.
    loLess1 = std::min(loLess1, static_cast<int16_t>(static_cast<uint16_t>(y16[i]) - 1u));
  }
  const bool any = hi != kInvalidY16;
  high = any ? hi : kInvalidY16;
  low = any ? static_cast<int16_t>(loLess1 + 1) : kInvalidY16;
}

}  // namespace

MappingGroup mappingGroupFor(const std::string& name) {
  // The prefix is tested before the lists, so it decides for any name starting with "VX". A
  // shorter or empty name simply fails the comparison and ends as Other.
  if (name.compare(0, 2, "VX") == 0) return MappingGroup::VxSeries;
  if (listed(name, kFixedTailModels)) return MappingGroup::FixedTail;
  if (listed(name, kEngineModels)) return MappingGroup::Engine;
  if (listed(name, kDetailModels)) return MappingGroup::Detail;
  if (listed(name, kSmoothedDetailModels)) return MappingGroup::SmoothedDetail;
  if (listed(name, kTcoreY8Models)) return MappingGroup::TcoreY8;
  if (listed(name, kColourModels)) return MappingGroup::Colour;
  return MappingGroup::Other;
}

int imageMapping(baseMeasure& m, uint8_t* out, float* maxTemp, float* minTemp, bool autoRange) {
  // Must come first: in manual mode the two temperatures are read as input.
  if (out == nullptr || maxTemp == nullptr || minTemp == nullptr) return kMappingRefused;
  if (m.paramBlock() == nullptr || m.y16Frame() == nullptr) return kMappingRefused;
  BlockValues v;
  if (!blockValues(m, v)) return kMappingNoOutput;
  // The mappings are given only a width and height, not the frame's length, so a short frame has
  // to be refused here.
  if (!storedFrameCovers(m, v)) return kMappingRefused;

  int16_t high = 0, low = 0;
  if (!autoRange) manualRange(m, v, *maxTemp, *minTemp, kNoReflection, high, low);
  RangeHistogram& histogram = *m.rangeHistogram();
  // Only two groups have their own method here. The engine, detail, core and colour groups share
  // the mean-centred mapping with Other, unlike in imageMappingByY16.
  switch (mappingGroupFor(m.modelName())) {
    case MappingGroup::VxSeries:
      mapY16PercentileLinear(histogram, m.y16Frame(), out, v.width, v.height, high, low, autoRange);
      break;
    case MappingGroup::FixedTail:
      mapY16FixedTailLinear(histogram, m.y16Frame(), out, v.width, v.height, high, low, autoRange);
      break;
    default:
      mapY16MeanCentred(histogram, m.y16Frame(), out, v.width, v.height, high, low, autoRange);
      break;
  }
  // Runs in automatic mode only, so a manual range stays as the caller gave it.
  if (autoRange) writeBack(m, v, high, low, maxTemp, minTemp);
  return kMappingDone;
}

int imageMappingByTemp(baseMeasure& m, const float* temps, uint8_t* out, float* maxTemp, float* minTemp,
                       bool autoRange) {
  if (temps == nullptr || out == nullptr || maxTemp == nullptr || minTemp == nullptr) return kMappingRefused;
  BlockValues v;
  if (!blockValues(m, v)) return kMappingNoOutput;
  // The range stays in temperatures, so no conversion or write-back is needed and the model name
  // plays no part. temps must hold width times height values.
  mapTemperatureFrame(temps, out, v.width, v.height, *maxTemp, *minTemp, autoRange);
  return kMappingDone;
}

int imageMappingByY16(baseMeasure& m, const int16_t* y16, uint8_t* out, float* maxTemp, float* minTemp,
                      bool autoRange) {
  if (y16 == nullptr || out == nullptr || maxTemp == nullptr || minTemp == nullptr) return kMappingRefused;
  BlockValues v;
  if (!blockValues(m, v)) return kMappingNoOutput;

  const MappingGroup group = mappingGroupFor(m.modelName());
  int16_t high = 0, low = 0;
  // Uses the block's reflected temperature, where the mappings of the stored frame pass
  // kNoReflection. The write-back passes kNoReflection in either case.
  if (!autoRange) manualRange(m, v, *maxTemp, *minTemp, v.reflectTemp, high, low);
  switch (group) {
    case MappingGroup::VxSeries:
      mapY16PercentileLinear(*m.rangeHistogram(), y16, out, v.width, v.height, high, low, autoRange);
      break;
    case MappingGroup::FixedTail:
      mapY16FixedTailLinear(*m.rangeHistogram(), y16, out, v.width, v.height, high, low, autoRange);
      break;
    case MappingGroup::Engine:
      // The engine receives its range as input, so in automatic mode the frame is scanned before
      // the call.
      if (autoRange) frameExtremes(y16, v.pixels(), high, low);
      if (!runY16Enhancer(m.mappingEnhancer(), y16, out, v.width, v.height, high, low, m.word(kWordRangeFlag),
                          autoRange)) {
        // Leaves before the write-back, so the caller's temperatures are untouched on failure.
        return kMappingNoOutput;
      }
      break;
    case MappingGroup::Detail:
    case MappingGroup::SmoothedDetail:
      // With a manual range both detail groups take the same path and share the smoothed detail
      // state.
      if (!autoRange) {
        // A plain stretch of the caller's range; nothing is written back.
        mapY16DetailOrRange(*m.smoothedDetailMappingState(), y16, out, high, low, true);
        return kMappingDone;
      }
      if (group == MappingGroup::Detail) {
        // The output comes before the input in this call, unlike the neighbouring mappings. It
        // takes no range, so the frame is scanned afterwards just for the write-back.
        mapY16Detail(*m.detailMappingState(), out, y16, v.width, v.height, 235, 100, 64, 256, 100, 5, 5);
        frameExtremes(y16, v.pixels(), high, low);
      } else {
        // The smoothed variant takes the range as arguments, so the scan has to come first.
        frameExtremes(y16, v.pixels(), high, low);
        mapY16DetailOrRange(*m.smoothedDetailMappingState(), y16, out, high, low, false);
      }
      break;
    case MappingGroup::TcoreY8:
      // In manual mode high and low already hold the converted limits and must not be overwritten.
      if (autoRange) frameExtremes(y16, v.pixels(), high, low);
      // Only a converter that maps through the temperature core can serve this group.
      if (!m.y16MappingToY8(y16, out, static_cast<uint16_t>(high), static_cast<uint16_t>(low), autoRange)) {
        return kMappingNoOutput;
      }
      break;
    default:
      mapY16MeanCentred(*m.rangeHistogram(), y16, out, v.width, v.height, high, low, autoRange);
      break;
  }
  // Where the range came from frameExtremes and no pixel was valid, both ends are -32768, so both
  // temperatures become -1000 and the result is still kMappingDone.
  if (autoRange) writeBack(m, v, high, low, maxTemp, minTemp);
  return kMappingDone;
}

// The two unnamed pointers are ignored and may be null. No block or frame size is checked at this
// level; that is left to the object's converter.
int imageMappingByY16ToRgb(baseMeasure& m, const int16_t* y16, int32_t tag, uint8_t* out, float*, float*) {
  if (y16 == nullptr || out == nullptr) return kMappingRefused;
  // Only the colour group has a colour output.
  if (mappingGroupFor(m.modelName()) != MappingGroup::Colour) return kMappingRefused;
  return m.y16MappingToRgb(y16, tag, out) ? kMappingDone : kMappingNoOutput;
}

int imageMappingEx(baseMeasure& m, uint8_t* out, int32_t contrast, int32_t brightness, float* maxTemp,
                   float* minTemp, bool autoRange) {
  if (out == nullptr || maxTemp == nullptr || minTemp == nullptr) return kMappingRefused;
  if (m.paramBlock() == nullptr || m.y16Frame() == nullptr) return kMappingRefused;
  BlockValues v;
  if (!blockValues(m, v)) return kMappingNoOutput;
  // As in imageMapping, the stored frame must cover the block's size before it is mapped.
  if (!storedFrameCovers(m, v)) return kMappingRefused;

  int16_t high = 0, low = 0;
  if (!autoRange) manualRange(m, v, *maxTemp, *minTemp, kNoReflection, high, low);
  // The same method serves every model; contrast and brightness go in as the caller gave them.
  mapY16ContrastBrightness(m.y16Frame(), out, contrast, brightness, v.width, v.height, high, low, autoRange);
  if (autoRange) writeBack(m, v, high, low, maxTemp, minTemp);
  return kMappingDone;
}
