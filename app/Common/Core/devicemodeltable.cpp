/*
 * Builds the constant tables that turn a device-type code or model name into the name shown: one
 * general table and five for single editions. makeTable() fills each map during static
 * initialisation, and editionModelNames() hands out the address of an edition's map, which the
 * caller must not free. Global objects of other source files should not read the maps while they
 * are being constructed, as the order of initialisation across files is not fixed.
 */
#include "Common/Core/devicemodeltable.h"

#include <initializer_list>

namespace {

using Pair = std::pair<QString, QString>;

// The groups are inserted in parameter order, and QMap::insert replaces the value of a key already
// there, so a later group wins over an earlier one. selfNamed spares writing a name twice: the key
// is its own value.
QMap<QString, QString> makeTable(std::initializer_list<Pair> pairs,
                                 std::initializer_list<const char *> selfNamed,
                                 std::initializer_list<const char *> cameras,
                                 std::initializer_list<const char *> lowerCameras)
{
    QMap<QString, QString> table;
    for (const Pair &p : pairs)
        table.insert(p.first, p.second);
    for (const char *key : selfNamed)
        table.insert(QString::fromLatin1(key), QString::fromLatin1(key));
    for (const char *key : cameras)
        table.insert(QString::fromLatin1(key), QStringLiteral("Camera"));
    // Differs from the group before only in the first letter, so a case-sensitive comparison with
    // "Camera" misses these entries.
    for (const char *key : lowerCameras)
        table.insert(QString::fromLatin1(key), QStringLiteral("camera"));
    return table;
}

} // namespace

// Keys match exactly, suffix and case included: "640*480-D" gives "VX652", while "640*480-DZ"
// gives "Camera". Some results are keys as well: "VX818" gives "VX652", which is self-named, so
// looking it up again changes nothing. QMap::value() gives an empty string for an unlisted key.
const QMap<QString, QString> deviceModelTable = makeTable(
    {
        {"120*90-R", "HU132"},       {"120*90-S", "HU132V"},      {"120*90-E", "HU132C"},
        {"384*288-D", "VX412"},      {"640*480-D", "VX652"},      {"VX1056-D", "VX1056"},
        {"120*90-U", "HU132NH"},     {"120*90-04", "RX04"},       {"120*90-05", "RX05"},
        {"120*90-137", "SVP-137"},   {"120*90-139", "SVP-139"},   {"UBRO652M-V3", "UBRO652M"},
        {"640*480-R", "WN652A"},     {"VX396", "VX412"},          {"VX818", "VX652"},
        {"VX818P", "VX652P"},        {"UBRI396-V2", "UBRI396"},   {"QN-YR767", "YR652"},
        {"MZ8-492", "MZ8"},          {"MZ9-652", "MZ9"},          {"MZ5-268", "MZ5"},
        {"MZ7-336", "MZ7"},          {"MZ7+396", "MZ7+"},
    },
    {
        "HU268V",  "KAO226",   "HU268VA", "KAO243",   "KA132V",   "KA268V",   "KAI226",
        "KA268VA", "KAI243",   "JO172V",  "JO268V",   "JO336V",   "WN206F",   "WN396F",
        "WN206M",  "WN396M",   "WN396A",  "VX412",    "VX652",    "VX652P",   "KAE412",
        "KAE616",  "KAE627",   "KAE818",  "KAY423",   "YR396",    "QN-YR507", "KAY627",
        "YR652",   "KAW663",   "SV652",   "KAW864",   "SV1056",   "KAW883",   "SV1296",
        "KAN627",  "KAN627EA", "EL492",   "EL492EA",  "KAN648",   "KAN648EA", "EL652",
        "EL652EA", "FTA412",   "KAN226",  "KAN226EA", "EL268",    "EL268EA",  "KAN423",
        "KAN423EA", "EL336",   "EL336EA", "KAN445",   "KAN445EA", "EL396",    "EL396EA",
        "MZ5",     "MZ7",      "MZ7+",    "MZ8",      "MZ9",
    },
    {
        "120*90-RZ",  "120*90-SZ",    "120*90-EZ",    "384*288-DZ",    "640*480-DZ",
        "384*288-KAEZ", "640*480-KAEZ", "640*480-KAEP", "640*480-KAEPZ", "KAE818-Z",
        "VX1056-DZ",  "HU268V-Z",     "KAO226-Z",     "ferrol",        "HU268VA-Z",
        "KAO243-Z",   "KA268V-Z",     "KAI226-Z",     "KA268VA-Z",     "KAI243-Z",
        "KAY423-Z",   "YR396-Z",      "QN-YR507-Z",   "KAY627-Z",      "YR652-Z",
        "QN-YR767-Z", "KAW663-Z",     "SV652-Z",      "KAW864-Z",      "SV1056-Z",
        "KAW883-Z",   "SV1296-Z",     "KAN627-Z",     "EL492-Z",       "MZ8-492-Z",
        "KAN648-Z",   "EL652-Z",      "MZ9-652-Z",    "FTA412-D",      "KAN226-Z",
        "EL268-Z",    "MZ5-268-Z",    "KAN423-Z",     "EL336-Z",       "MZ7-336-Z",
        "KAN445-Z",   "EL396-Z",      "MZ7+396-Z",
    },
    {"120*90-04Z", "120*90-05Z"});

// The pair repeats an entry of deviceModelTable; the three self-named models are not listed there.
const QMap<QString, QString> editionModelNames16 = makeTable(
    {{"120*90-U", "HU132NH"}}, {"VX652NH", "VX652AS", "WN652NH"}, {}, {});

// The keys are of two kinds. "HU132V" is a result of the general table, so "120*90-S" leads
// through it to "VEXO 81N". "640*480-KAEZ" is a code which that table turns into "Camera", so its
// entry is reached only by looking up the code itself.
const QMap<QString, QString> editionModelNames10 = makeTable(
    {
        {"HU132V", "VEXO 81N"},
        {"JO172V", "VEXO 82N"},
        {"JO268V", "VEXO 84N"},
        {"JO336V", "VEXO 85N"},
        {"640*480-KAEZ", "VEXO.1907-2"},
        {"640*480-KAEPZ", "VEXO.1907-3"},
        {"640*480-KAEP", "VEXO.1907-3"},
        {"384*288-KAEZ", "VEXO.1907-1"},
    },
    {}, {}, {});

// Three keys share "DORVAN 2200", so a shown name cannot be traced back to one code. "120*90-SZ"
// needs its own entry because the general table gives "Camera" for it.
const QMap<QString, QString> editionModelNames14 = makeTable(
    {
        {"120*90-SZ", "DORVAN 2200"},
        {"120*90-S", "DORVAN 2200"},
        {"HU132V", "DORVAN 2200"},
        {"KAO226", "DORVAN 3300"},
        {"WN206F", "DORVAN V4400"},
        {"WN206M", "DORVAN V4400X"},
        {"WN396F", "DORVAN V5500"},
        {"WN396M", "DORVAN V5500X"},
    },
    {}, {}, {});

// Several general models fall together here: "VX396", "VX412" and "KAE412" all give "SVP-574".
// "120*90-R" is not a key; it becomes "HU132" in the general table and then "SVP-137" here.
const QMap<QString, QString> editionModelNames12 = makeTable(
    {
        {"120*90-137", "SVP-137"}, {"120*90-139", "SVP-139"}, {"120*90-268", "SVP-268"},
        {"SVP-268", "SVP-268"},    {"SVP-268F", "SVP-268F"},  {"HU132", "SVP-137"},
        {"HU132A", "SVP-137"},     {"HU132V", "SVP-139"},     {"JO172V", "SVP-176"},
        {"JO268V", "SVP-263"},     {"JO336V", "SVP-336"},     {"WN206F", "SVP-208"},
        {"WN396F", "SVP-398"},     {"WN206M", "SVP-214"},     {"WN396M", "SVP-412"},
        {"WN396A", "SVP-423"},     {"VX396", "SVP-574"},      {"VX412", "SVP-574"},
        {"VX652", "SVP-663"},      {"VX818", "SVP-663"},      {"VX652P", "SVP-684"},
        {"VX818P", "SVP-684"},     {"KAE412", "SVP-574"},     {"KAE616", "SVP-663"},
        {"KAE627", "SVP-684"},
    },
    {}, {}, {});

// Every name the pairs produce is also in the self-named list, so a name already translated passes
// through a second lookup unchanged: "VX818P" gives "OWa652C", which gives itself.
const QMap<QString, QString> editionModelNames15 = makeTable(
    {
        {"VX652P", "OWa652C"},
        {"VX818P", "OWa652C"},
        {"JO172V", "OWa172H"},
        {"JO336V", "OWa336H"},
        {"WN206M", "OWa206M"},
        {"WN396M", "OWa396M"},
    },
    {"OWa132T", "OWa652C", "OWa172H", "OWa336H", "OWa206M", "OWa396M", "OWa268G", "OWa396G"}, {},
    {});

// Null means that no table applies, so the result must be tested before use. The maps live as long
// as the program, and the pointer may be kept.
const QMap<QString, QString> *editionModelNames(int edition, EditionTableRules rules)
{
    switch (edition) {
    case 10:
        return &editionModelNames10;
    case 12:
        return &editionModelNames12;
    case 14:
        return &editionModelNames14;
    case 15:
        return &editionModelNames15;
    // The rules touch only editions 16 and 19. With the default values 16 gets its table and 19
    // gets null.
    case 16:
        return rules.withEdition16 ? &editionModelNames16 : nullptr;
    case 19:
        return rules.edition19AsEdition15 ? &editionModelNames15 : nullptr;
    default:
        return nullptr;
    }
}
