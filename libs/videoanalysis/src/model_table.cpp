/*
 * Sorts camera model texts into groups and families by comparing them, case included, with fixed
 * name lists. The groups and the families are two separate views: cameraModelGroup uses its own
 * two lists, while modelFamily combines the remaining lists through the small predicates. A name
 * missing from the lists is not an error but falls to group 1 or the plain family. The functions
 * keep no state, so they can be called in any order, and a new model must be entered in each list
 * whose behaviour it needs.
 */
#include "model_table.h"

#include <algorithm>
#include <initializer_list>

namespace va {

namespace {

using Names = std::initializer_list<const char*>;

bool listed(const std::string& model, Names names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return model == n; });
}

const Names kGroup2 = {"KAE616",       "KAE627",       "KAE412",       "VX652AS",      "384*288-D",
                       "384*288-DZ",   "640*480-D",    "640*480-DZ",   "384*288-KAEZ", "640*480-KAEZ",
                       "640*480-KAEP", "640*480-KAPZ", "KAE818",       "KAE818-Z",     "VX1056-D",
                       "VX1056-DZ",    "OWa396G",      "OWa268G"};

const Names kGroup3 = {
    "KAW864",   "KAW864-Z",   "SV1056",    "SV1056-Z",   "KAW883",    "KAW883-Z",   "SV1296",   "SV1296-Z",
    "KAW663",   "KAW663-Z",   "SV652",     "SV652-Z",    "KAN226",    "KAN226EA",   "KAN226-Z", "EL268",
    "EL268EA",  "EL268-Z",    "MZ5-268",   "MZ5-268-Z",  "KAN423",    "KAN423EA",   "KAN423-Z", "EL336",
    "EL336EA",  "EL336-Z",    "MZ7-336",   "MZ7-336-Z",  "KAN445",    "KAN445EA",   "KAN445-Z", "EL396",
    "EL396EA",  "EL396-Z",    "MZ7+396",   "MZ7+396-Z",  "KAN627",    "KAN627EA",   "KAN627-Z", "EL492",
    "EL492EA",  "EL492-Z",    "MZ8-492",   "MZ8-492-Z",  "KAN648",    "KAN648EA",   "KAN648-Z", "EL652",
    "EL652EA",  "EL652-Z",    "MZ9-652",   "MZ9-652-Z",  "QN-YR767",  "QN-YR767-Z", "KAY423",   "KAY423-Z",
    "YR396",    "YR396-Z",    "QN-YR507",  "QN-YR507-Z", "KAY627",    "KAY627-Z",   "YR652",    "YR652-Z"};

const Names kCurveFamily = {"KAW864", "KAW864-Z", "SV1056", "SV1056-Z", "KAW883", "KAW883-Z", "SV1296", "SV1296-Z"};

const Names kLongDistance = {"KAW663", "KAW663-Z", "SV652", "SV652-Z"};

// These names also count as two-line models through isTwoLineModel, so they are not repeated in
// the next list.
const Names kRangeTable = {"KAY423",   "KAY423-Z",   "YR396",  "YR396-Z",  "QN-YR507", "QN-YR507-Z",
                           "KAY627",   "KAY627-Z",   "YR652",  "YR652-Z",  "QN-YR767", "QN-YR767-Z"};

const Names kTwoLineOnly = {"KAN226",  "KAN226EA",  "KAN226-Z", "EL268",   "EL268EA",   "EL268-Z",
                            "MZ5-268", "MZ5-268-Z", "KAN423",   "KAN423EA", "KAN423-Z", "EL336",
                            "EL336EA", "EL336-Z",   "MZ7-336",  "MZ7-336-Z", "KAN445",  "KAN445EA",
                            "KAN445-Z", "EL396",    "EL396EA",  "EL396-Z", "MZ7+396",   "MZ7+396-Z"};

// The five short names at the end, from MZ7 to MZ9, are not in kGroup3: they belong to the tcore
// family but to group 1.
const Names kTcoreOthers = {"KAN627",  "KAN627EA",  "KAN627-Z", "EL492",   "EL492EA",   "EL492-Z",
                            "MZ8-492", "MZ8-492-Z", "KAN648",   "KAN648EA", "KAN648-Z", "EL652",
                            "EL652EA", "EL652-Z",   "MZ9-652",  "MZ9-652-Z", "MZ7",     "MZ8",
                            "MZ7+",    "MZ5",       "MZ9"};

const Names kCompact = {"OWa396G", "OWa268G"};

} // namespace

int cameraModelGroup(const std::string& model)
{
    if (model.empty())
        return 0;
    if (listed(model, kGroup2))
        return 2;
    if (listed(model, kGroup3))
        return 3;
    return 1;
}

bool isLongDistanceModel(const std::string& model) { return listed(model, kLongDistance); }
bool isRangeTableModel(const std::string& model) { return listed(model, kRangeTable); }
bool isTwoLineModel(const std::string& model) { return listed(model, kTwoLineOnly) || isRangeTableModel(model); }

// KAY423 becomes Tcore by way of the range table list. OWa396G is Compact when compactFamily is
// true and Plain when it is false.
ModelFamily modelFamily(const std::string& model, bool compactFamily)
{
    if (listed(model, kCurveFamily))
        return ModelFamily::Curve;
    if (isLongDistanceModel(model) || isTwoLineModel(model) || listed(model, kTcoreOthers))
        return ModelFamily::Tcore;
    if (compactFamily && listed(model, kCompact))
        return ModelFamily::Compact;
    return ModelFamily::Plain;
}

} // namespace va
