/*
 * Picks the measure class for a camera and creates the object. The format number is looked at
 * first, and the model name matters only when the format does not settle the class; names without
 * a match fall back to TcoreOffLine. A new model of a known class needs just a name in the table,
 * while a new class also needs its own case in createMeasure.
 */
#include "measure_factory.h"

#include <string>
#include <unordered_map>

#include "base_measure.h"
#include "curve_converters.h"
#include "grid_measure.h"
#include "kandu_measure.h"
#include "mozel_nvx_measure.h"
#include "vxdqe_measure.h"
#include "kandu_vk58a_measure.h"
#include "owa396g_measure.h"
#include "protobuf_measure.h"
#include "tcore_measure.h"

namespace {

// Unused name slots are filled with null by aggregate initialisation. A row of more than 48 names
// does not compile; the longest one holds 44.
struct ModelEntry {
  MeasureClass cls;
  const char* names[48];
};

// Model names per class; a name occurs once.
const ModelEntry kModelTable[] = {
    {MeasureClass::VX412, {"VX652T", "VX412P", "VX412", "VX412M", "VX396", "VX818P", "VX818", "DQE818", "DQE652"}},
    {MeasureClass::VX412H, {"DQE652H"}},
    {MeasureClass::VX652, {"VX652P", "VX652"}},
    {MeasureClass::VX429, {"DQE429", "UBRO396"}},
    {MeasureClass::VX429B, {"UBRO396B", "UBRO652"}},
    {MeasureClass::VX429C, {"UBRO396C"}},
    {MeasureClass::VX429BH, {"UBRO396BH"}},
    {MeasureClass::VXDQE, {"DQE"}},
    {MeasureClass::VXDQE5, {"DQE5"}},
    {MeasureClass::WN412, {"WN412P", "WN412", "WN172P", "WN172", "WN413"}},
    {MeasureClass::WN412M,
     {"WN396M", "WN412M", "WN396A", "WN396F", "WN206M", "WN172M", "WN206F", "JO336V", "JO268V", "JO172V", "UAV"}},
    {MeasureClass::WN652NH, {"WN652NH"}},
    {MeasureClass::Kandu, {"KANDU"}},
    {MeasureClass::Kandu431, {"KANDU429", "KANDU431"}},
    {MeasureClass::KanduVK58A, {"KANDUVK58A"}},
    {MeasureClass::Mozel, {"MOZEL"}},
    {MeasureClass::NVX652,
     {"KAE616", "KAE627", "640*480-D", "640*480-DZ", "640*480-KAEZ", "640*480-KAEP", "640*480-KAPZ", "VX652AS"}},
    {MeasureClass::NVX412,
     {"KAE412", "384*288-D", "384*288-DZ", "384*288-KAEZ", "VX1056-D", "VX1056-DZ", "KAE818", "KAE818-Z"}},
    {MeasureClass::OWa396G, {"OWa396G", "OWa268G"}},
    {MeasureClass::TcoreSdk, {"KAW864", "KAW864-Z", "SV1056", "SV1056-Z", "KAW883", "KAW883-Z", "SV1296", "SV1296-Z"}},
    {MeasureClass::TcoreTJ45,
     {"KAN627", "KAN627EA", "KAN627-Z", "EL492", "EL492EA", "EL492-Z", "MZ8-492", "MZ8-492-Z", "KAN648",
      "KAN648EA", "KAN648-Z", "EL652", "EL652EA", "EL652-Z", "MZ9-652", "MZ9-652-Z", "KAN226", "KAN226EA",
      "KAN226-Z", "EL268", "EL268EA", "EL268-Z", "MZ5-268", "MZ5-268-Z", "KAN423", "KAN423EA", "KAN423-Z",
      "EL336", "EL336EA", "EL336-Z", "MZ7-336", "KAN445", "KAN445EA", "KAN445-Z", "EL396", "EL396EA", "EL396-Z",
      "MZ7+396", "MZ7+396-Z", "MZ7", "MZ8", "MZ7+", "MZ5", "MZ9"}},
    {MeasureClass::TJ36B, {"KAW663", "KAW663-Z", "SV652", "SV652-Z"}},
    {MeasureClass::TcoreTJ46,
     {"KAY423", "KAY423-Z", "YR396", "YR396-Z", "QN-YR507", "QN-YR507-Z", "KAY627", "KAY627-Z", "YR652", "YR652-Z",
      "QN-YR767", "QN-YR767-Z"}},
};

const std::unordered_map<std::string, MeasureClass>& modelMap() {
  // Built on the first call and only read afterwards. C++ guarantees that a local static is
  // initialised once even when threads arrive together.
  static const std::unordered_map<std::string, MeasureClass> map = [] {
    std::unordered_map<std::string, MeasureClass> m;
    for (const ModelEntry& e : kModelTable) {
      for (const char* name : e.names) {
        // The null test skips the unused slots, since a std::string must not be built from null.
        // emplace keeps the first entry if a name were ever listed twice.
        if (name != nullptr) m.emplace(name, e.cls);
      }
    }
    return m;
  }();
  return map;
}

}  // namespace

MeasureClass measureClassFor(const char* modelName, int32_t format) {
  // Formats 3 and 2 win over any name: "KANDU" with format 2 gives Grid, with format 0 it gives
  // Kandu.
  if (format == 3) return MeasureClass::Protobuf;
  if (format == 2) return MeasureClass::Grid;
  // Must come before the lookup, which builds a std::string key from the pointer.
  if (modelName == nullptr) return MeasureClass::TcoreOffLine;
  const auto& map = modelMap();
  // The match is exact and case-sensitive: "VX412" is found, "vx412" goes to TcoreOffLine.
  const auto it = map.find(modelName);
  return it == map.end() ? MeasureClass::TcoreOffLine : it->second;
}

// Returns an object made with new and keeps no pointer to it, so the caller owns it and has to
// delete it.
baseMeasure* createMeasure(const char* modelName, int32_t format) {
  // Null becomes an empty string so that the name comparison below is valid for a missing name.
  const std::string name = modelName ? modelName : "";
  switch (measureClassFor(modelName, format)) {
    case MeasureClass::VX412: {
      auto* m = new VX412Measure;
      // DQE652 shares its class with other models but needs a distance reference of 5, so the name
      // is checked again here.
      if (name == "DQE652") m->setDistanceReference(5);
      return m;
    }
    case MeasureClass::VX412H: {
      auto* m = new VX412MeasureH;
      m->setDistanceReference(5);
      return m;
    }
    case MeasureClass::VX652: return new VX652Measure;
    case MeasureClass::VX429: return new VX429Measure;
    case MeasureClass::VX429B: return new VX429BMeasure;
    case MeasureClass::VX429C: return new vk58b::VX429CMeasure;
    case MeasureClass::VX429BH: return new VX429BHMeasure;
    case MeasureClass::VXDQE5: return new VXDQE5Measure;
    case MeasureClass::WN412: return new WN412Measure;
    case MeasureClass::WN412M: return new WN412MMeasure;
    case MeasureClass::WN652NH: return new WN652NHMeasure;
    case MeasureClass::VXDQE: return new VXDQEMeasure;
    case MeasureClass::Kandu: return new KanduMeasure;
    case MeasureClass::Kandu431: return new vk63a::Kandu431Measure;
    case MeasureClass::Mozel: return new MozelMeasure;
    case MeasureClass::NVX652: return new NVX652Measure;
    case MeasureClass::NVX412: return new NVX412Measure;
    case MeasureClass::KanduVK58A: return new vk58a::KanduVK58AMeasure;
    case MeasureClass::OWa396G: return new OWa396GMeasure;
    case MeasureClass::Grid: return new GridMeasure;
    case MeasureClass::Protobuf: return new ProtobufMeasure;
    case MeasureClass::TcoreSdk: return new TcoreSdkMeasure;
    case MeasureClass::TcoreTJ45: return new TcoreTJ45Measure;
    case MeasureClass::TJ36B: return new TJ36BMeasure;
    case MeasureClass::TcoreTJ46: return new TcoreTJ46Measure;
    case MeasureClass::TcoreOffLine: return new TcoreOffLineMeasure;
  }
  // Reached only when the class has no case above. The switch has no default label, which lets
  // compilers warn about an enumerator that was left out.
  return new TcoreOffLineMeasure;
}
