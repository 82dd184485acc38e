/*
 * Sorts camera models into groups by looking their names up in fixed lists, so that callers can
 * choose a correction or mapping by group. The group functions test their lists in turn and return
 * at the first match, falling back to a default for an unknown or null name.
 */
#include "model_groups.h"

#include <cstring>
#include <initializer_list>

namespace modulemeasure {

namespace {

// A null model matches nothing. Upper and lower case differ, and characters such as * and + stand
// for themselves.
bool listed(const char* model, std::initializer_list<const char*> names) {
  if (model == nullptr) return false;
  for (const char* name : names) {
    if (std::strcmp(model, name) == 0) return true;
  }
  return false;
}

}  // namespace

bool isDrcModel(const char* model) {
  return listed(model, {"KAY423", "KAY423-Z", "YR396", "YR396-Z", "QN-YR507", "QN-YR507-Z", "KAY627", "KAY627-Z",
                        "YR652", "YR652-Z", "QN-YR767", "QN-YR767-Z"});
}

bool isParamLineModel(const char* model) {
  // There is no prefix matching: "MZ7" does not cover "MZ7-336", so a new variant needs its own
  // entry.
  return listed(model, {"KAN627",    "KAN627EA",  "KAN627-Z", "EL492",   "EL492EA",  "EL492-Z",   "MZ8-492",
                        "MZ8-492-Z", "KAN648",    "KAN648EA", "KAN648-Z", "EL652",   "EL652EA",   "EL652-Z",
                        "MZ9-652",   "MZ9-652-Z", "KAN226",   "KAN226EA", "KAN226-Z", "EL268",    "EL268EA",
                        "EL268-Z",   "MZ5-268",   "MZ5-268-Z", "KAN423",  "KAN423EA", "KAN423-Z", "EL336",
                        "EL336EA",   "EL336-Z",   "MZ7-336",  "MZ7-336-Z", "KAN445", "KAN445EA", "KAN445-Z",
                        "EL396",     "EL396EA",   "EL396-Z",  "MZ7+396", "MZ7+396-Z", "MZ7",     "MZ8",
                        "MZ7+",      "MZ5",       "MZ9"});
}

bool isKay423Model(const char* model) { return listed(model, {"KAY423", "KAY423-Z"}); }

// The lists do not overlap at present; a name added to two of them would take the earlier group.
CorrectionGroup correctionGroupOf(const char* model) {
  if (listed(model, {"HU268V", "KAO226", "HU268V-Z", "KAO226-Z", "HU268VA", "KAO243", "HU268VA-Z", "KAO243-Z",
                     "SVP-268", "120*90-268", "ELQO-268", "ferrol"})) {
    return CorrectionGroup::ShortTable;
  }
  if (listed(model, {"UBRO652M-V3", "OWa396G", "OWa268G", "UBRI396-V2", "KAW864", "KAW864-Z", "SV1056", "SV1056-Z",
                     "KAW883", "KAW883-Z", "SV1296", "SV1296-Z", "KAW663", "KAW663-Z", "SV652", "SV652-Z"}) ||
      isParamLineModel(model)) {
    return CorrectionGroup::LongTable;
  }
  if (isDrcModel(model)) return CorrectionGroup::LongTableDrc;
  return CorrectionGroup::None;
}

Y16MappingGroup y16MappingGroupOf(const char* model) {
  if (listed(model, {"KAW864", "KAW864-Z", "SV1056", "SV1056-Z", "KAW883", "KAW883-Z", "SV1296", "SV1296-Z"})) {
    return Y16MappingGroup::Detail;
  }
  if (listed(model, {"KAW663", "KAW663-Z", "SV652", "SV652-Z"})) return Y16MappingGroup::SmoothedDetail;
  return Y16MappingGroup::None;
}

// Unknown and null names get Codes, so a mapping is chosen for any model. "SVP-268" and
// "120*90-268" also land there, although correctionGroupOf puts them with the Plateau models.
TemperatureMappingGroup temperatureMappingGroupOf(const char* model) {
  if (listed(model, {"HU268V", "KAO226", "HU268V-Z", "KAO226-Z", "HU268VA", "KAO243", "HU268VA-Z", "KAO243-Z",
                     "ELQO-268", "ferrol"})) {
    return TemperatureMappingGroup::Plateau;
  }
  if (listed(model, {"OWa396G", "OWa268G"})) return TemperatureMappingGroup::Enhancer;
  return TemperatureMappingGroup::Codes;
}

}  // namespace modulemeasure
