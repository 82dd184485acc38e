/*
 * Holds the model-code tables and tests a camera name against them by prefix. listOf wraps each
 * constant array as a pointer and a count, and matches walks that many codes until one begins the
 * name. The tables overlap but are kept separately, so a new model has to be entered in each table
 * whose feature it has. Two of the lists read the same array, one of them stopping short of its
 * end.
 */
#include "Common/Core/cameramodellists.h"

namespace {

// Codes of each list in the order they are tried; the order does not change a result.
const char *const kSceneModes[] = {
    "KAY423", "KAY423-Z", "YR396",  "YR396-Z",  "QN-YR507", "QN-YR507-Z",
    "KAY627", "KAY627-Z", "YR652",  "YR652-Z",  "QN-YR767", "QN-YR767-Z",
};

// The two OWa codes followed by the same twelve codes as kSceneModes.
const char *const kNoFocus[] = {
    "OWa396G", "OWa268G", "KAY423",   "KAY423-Z", "YR396",  "YR396-Z",  "QN-YR507",
    "QN-YR507-Z", "KAY627", "KAY627-Z", "YR652",  "YR652-Z",  "QN-YR767", "QN-YR767-Z",
};

// Holds the same codes as kNetworkStream except KAU412, which only that table has.
const char *const kNoSceneCompensation[] = {
    "KAW864",   "KAW864-Z",  "SV1056",   "SV1056-Z",   "KAW883",   "KAW883-Z",  "SV1296",
    "SV1296-Z", "KAW663",    "KAW663-Z", "SV652",      "SV652-Z",  "KAN627",    "KAN627EA",
    "KAN627-Z", "EL492",     "EL492EA",  "EL492-Z",    "MZ8-492",  "MZ8-492-Z", "KAN648",
    "KAN648EA", "KAN648-Z",  "EL652",    "EL652EA",    "EL652-Z",  "MZ9-652",   "MZ9-652-Z",
    "KAN226",   "KAN226EA",  "KAN226-Z", "EL268",      "EL268EA",  "EL268-Z",   "MZ5-268",
    "MZ5-268-Z", "KAN423",   "KAN423EA", "KAN423-Z",   "EL336",    "EL336EA",   "EL336-Z",
    "MZ7-336",  "MZ7-336-Z", "KAN445",   "KAN445EA",   "KAN445-Z", "EL396",     "EL396EA",
    "EL396-Z",  "MZ7+396",   "MZ7+396-Z", "MZ7",       "MZ7+",     "MZ8",       "MZ5",
    "MZ9",      "OWa396G",   "OWa268G",  "KAY423",     "KAY423-Z", "YR396",     "YR396-Z",
    "QN-YR507", "QN-YR507-Z", "KAY627",  "KAY627-Z",   "YR652",    "YR652-Z",   "QN-YR767",
    "QN-YR767-Z",
};

// A short code such as MZ7 already accepts names beginning with MZ7+ or MZ7-336, so the longer
// entries change no result while the short one stays.
const char *const kStreamModes[] = {
    "KAN627",   "KAN627EA",  "KAN627-Z", "EL492",      "EL492EA",  "EL492-Z",   "MZ8-492",
    "MZ8-492-Z", "KAN648",   "KAN648EA", "KAN648-Z",   "EL652",    "EL652EA",   "EL652-Z",
    "MZ9-652",  "MZ9-652-Z", "KAN226",   "KAN226EA",   "KAN226-Z", "EL268",     "EL268EA",
    "EL268-Z",  "MZ5-268",   "MZ5-268-Z", "KAN423",    "KAN423EA", "KAN423-Z",  "EL336",
    "EL336EA",  "EL336-Z",   "MZ7-336",  "MZ7-336-Z",  "KAN445",   "KAN445EA",  "KAN445-Z",
    "EL396",    "EL396EA",   "EL396-Z",  "MZ7+396",    "MZ7+396-Z", "MZ7",      "MZ7+",
    "MZ8",      "MZ5",       "MZ9",      "KAY423",     "KAY423-Z", "QN-YR767-Z", "YR396",
    "YR396-Z",  "QN-YR507",  "QN-YR507-Z", "KAY627",   "KAY627-Z", "YR652",     "YR652-Z",
    "QN-YR767",
};

// The two OWa codes have to stay last here, because measureRangeRow leaves out the final two
// entries. One code appended after them would be left out in place of OWa268G, which would then
// gain the row.
const char *const kNetworkStream[] = {
    "KAW864",   "KAW864-Z",  "SV1056",   "SV1056-Z",   "KAW883",   "KAW883-Z",  "SV1296",
    "SV1296-Z", "KAW663",    "KAW663-Z", "SV652",      "SV652-Z",  "KAN627",    "KAN627EA",
    "KAN627-Z", "EL492",     "EL492EA",  "EL492-Z",    "MZ8-492",  "MZ8-492-Z", "KAN648",
    "KAN648EA", "KAN648-Z",  "EL652",    "EL652EA",    "EL652-Z",  "MZ9-652",   "MZ9-652-Z",
    "KAN226",   "KAN226EA",  "KAN226-Z", "EL268",      "EL268EA",  "EL268-Z",   "MZ5-268",
    "MZ5-268-Z", "KAN423",   "KAN423EA", "KAN423-Z",   "EL336",    "EL336EA",   "EL336-Z",
    "MZ7-336",  "MZ7-336-Z", "KAN445",   "KAN445EA",   "KAN445-Z", "EL396",     "EL396EA",
    "EL396-Z",  "MZ7+396",   "MZ7+396-Z", "QN-YR767",  "KAU412",   "MZ7",       "MZ8",
    "MZ7+",     "MZ5",       "MZ9",      "KAY423",     "KAY423-Z", "YR396",     "YR396-Z",
    "QN-YR507", "QN-YR507-Z", "KAY627",  "KAY627-Z",   "YR652",    "YR652-Z",   "QN-YR767",
    "QN-YR767-Z", "OWa268G", "OWa396G",
};

// N is deduced from the array, so a table can grow without a count to update. drop only shortens
// the count; the List still points into the same static array.
template <int N>
constexpr CameraModelLists::List listOf(const char *const (&codes)[N], int drop = 0)
{
    return CameraModelLists::List{codes, N - drop};
}

} // namespace

namespace CameraModelLists {

const List noFocus = listOf(kNoFocus);
const List noSceneCompensation = listOf(kNoSceneCompensation);
const List streamModes = listOf(kStreamModes);
const List sceneModes = listOf(kSceneModes);
const List networkStream = listOf(kNetworkStream);
const List measureRangeRow = listOf(kNetworkStream, 2);

bool matches(const List &list, const QString &name)
{
    // An empty name matches nothing, since no table holds an empty code.
    for (int i = 0; i < list.count; ++i) {
        if (name.startsWith(QLatin1String(list.codes[i]), Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace CameraModelLists
