/*
 * Judges a device reading by table lookup. judge() finds the row for the device type and part,
 * holdingLevels() tests the reading against the row's limits by the formula of its family, and
 * verdictOf() turns the last level that holds into text ids. Several levels may hold at once, so
 * the order of the tests is part of the rules. The tables are constant and no state is kept
 * between calls.
 */
#include "UI/ImageAnalyse/faultrules.h"

namespace FaultRules {

namespace {

// Translation keys, not display text. A normal result uses kNormal for both its category and its
// level.
constexpr const char *kNormal = "INTELLIGENT_ANALYSIS_FAULT_NORMAL";
constexpr const char *kNothing = "INTELLIGENT_ANALYSIS_FAULT_NOTHING";
constexpr const char *kLevelLow = "INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW";
constexpr const char *kLevelMid = "INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID";
constexpr const char *kLevelHigh = "INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH";
constexpr const char *kLevelError = "INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR";

// clang-format off
#define TYPE(n) "INTELLIGENT_ANALYSIS_FAULT_TYPE_" #n
// Builds the low, middle and high ids of one advice number: ADVICE3(2) gives the ids ending in
// LOW_2, MID_2 and HIGH_2.
#define ADVICE3(n) {"INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_" #n, "INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_" #n, \
                    "INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_" #n}
// Only the first slot is filled, because the Difference family yields no graded level and
// Malfunction reads slot 0.
#define ERROR3(n) {"INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_" #n, nullptr, nullptr}
// Repeats one id for the three levels, for rows whose text does not depend on the severity.
#define ONE3(id) {id, id, id}

// type, parts (first, last, any), family, limits, categories (low, middle, high), advice.
const QList<Row> kRows = {
    {1,  0,  0,  false, Family::Relative,      {90, 130},        ONE3(TYPE(1)),  ADVICE3(1)},
    {2,  0,  6,  false, Family::Relative,      {90, 130},        ONE3(TYPE(1)),  ADVICE3(1)},
    {3,  0,  0,  false, Family::Relative,      {90, 130},        ONE3(TYPE(1)),  ADVICE3(1)},
    {3,  1,  1,  false, Family::Relative,      {90, 130},        ONE3(TYPE(1)),  ADVICE3(2)},
    {4,  0,  0,  false, Family::Relative,      {80, 110},        ONE3(TYPE(1)),  ADVICE3(1)},
    {5,  -1, -1, true,  Family::Relative,      {80, 110},        ONE3(TYPE(1)),  ADVICE3(1)},
    {6,  0,  1,  false, Family::Relative,      {55, 80},         ONE3(TYPE(1)),  ADVICE3(2)},
    {7,  0,  0,  false, Family::Relative,      {55, 80},         ONE3(TYPE(1)),  ADVICE3(2)},
    {7,  1,  1,  false, Family::Difference,    {4},              ONE3(TYPE(2)),  ERROR3(1)},
    {7,  2,  2,  false, Family::Difference,    {2},              ONE3(TYPE(3)),  ERROR3(2)},
    {8,  0,  0,  false, Family::Relative,      {55, 80},         ONE3(TYPE(1)),  ADVICE3(1)},
    {9,  0,  0,  false, Family::Relative,      {55, 80},         ONE3(TYPE(4)),  ADVICE3(3)},
    {10, 0,  0,  false, Family::Switchgear,    {5, 60, 70},      ONE3(TYPE(5)),  ADVICE3(1)},
    {11, 0,  0,  false, Family::Bands,         {85, 105},        ONE3(TYPE(6)),  ADVICE3(5)},
    {12, 0,  1,  false, Family::Bands,         {130, 155},       ONE3(TYPE(7)),  ADVICE3(1)},
    {13, 0,  0,  false, Family::Difference,    {4},              ONE3(TYPE(2)),  ERROR3(3)},
    {13, 1,  1,  false, Family::Difference,    {2},              ONE3(TYPE(3)),  ERROR3(4)},
    {14, 0,  0,  false, Family::Difference,    {2},              ONE3(TYPE(3)),  ERROR3(5)},
    {15, -1, -1, true,  Family::Difference,    {2},              ONE3(TYPE(3)),  ERROR3(5)},
    {16, -1, -1, true,  Family::Difference,    {2},              ONE3(TYPE(3)),  ERROR3(5)},
    {17, -1, -1, true,  Family::Difference,    {0.5f},           ONE3(TYPE(3)),  ERROR3(5)},
    {18, 0,  0,  false, Family::Insulator,     {0.5f, 1},        {TYPE(8), TYPE(9), TYPE(9)},
                                                                 ONE3("INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6")},
    {18, 1,  1,  false, Family::Difference,    {0.5f},           ONE3(TYPE(10)), ERROR3(6)},
    {19, -1, -1, true,  Family::CableTerminal, {0.5f, 1, 5, 10}, ONE3(TYPE(11)),
                                                                 ONE3("INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1")},
};

#undef TYPE
#undef ADVICE3
#undef ERROR3
#undef ONE3
// clang-format on

const QList<const char *> kDeviceTypes = {
    "INTELLIGENT_ANALYSIS_SELECT_1",  "INTELLIGENT_ANALYSIS_SELECT_2",  "INTELLIGENT_ANALYSIS_SELECT_3",
    "INTELLIGENT_ANALYSIS_SELECT_4",  "INTELLIGENT_ANALYSIS_SELECT_5",  "INTELLIGENT_ANALYSIS_SELECT_6",
    "INTELLIGENT_ANALYSIS_SELECT_7",  "INTELLIGENT_ANALYSIS_SELECT_8",  "INTELLIGENT_ANALYSIS_SELECT_9",
    "INTELLIGENT_ANALYSIS_SELECT_10", "INTELLIGENT_ANALYSIS_SELECT_11", "INTELLIGENT_ANALYSIS_SELECT_12",
    "INTELLIGENT_ANALYSIS_SELECT_13", "INTELLIGENT_ANALYSIS_SELECT_14", "INTELLIGENT_ANALYSIS_SELECT_15",
    "INTELLIGENT_ANALYSIS_SELECT_16", "INTELLIGENT_ANALYSIS_SELECT_17", "INTELLIGENT_ANALYSIS_SELECT_18",
    "INTELLIGENT_ANALYSIS_SELECT_19",
};

// Parts by device type 1..19 (index 0 is type 1).
const QList<QList<const char *>> kParts = {
    {"INTELLIGENT_ANALYSIS_SELECT_1_1"},
    {"INTELLIGENT_ANALYSIS_SELECT_2_1", "INTELLIGENT_ANALYSIS_SELECT_2_2", "INTELLIGENT_ANALYSIS_SELECT_2_3",
     "INTELLIGENT_ANALYSIS_SELECT_2_4", "INTELLIGENT_ANALYSIS_SELECT_2_5", "INTELLIGENT_ANALYSIS_SELECT_2_6",
     "INTELLIGENT_ANALYSIS_SELECT_2_7"},
    {"INTELLIGENT_ANALYSIS_SELECT_3_1", "INTELLIGENT_ANALYSIS_SELECT_3_2"},
    {"INTELLIGENT_ANALYSIS_SELECT_4_1"},
    {},
    {"INTELLIGENT_ANALYSIS_SELECT_6_1", "INTELLIGENT_ANALYSIS_SELECT_6_2"},
    {"INTELLIGENT_ANALYSIS_SELECT_7_1", "INTELLIGENT_ANALYSIS_SELECT_7_2", "INTELLIGENT_ANALYSIS_SELECT_7_3"},
    {"INTELLIGENT_ANALYSIS_SELECT_8_1"},
    {"INTELLIGENT_ANALYSIS_SELECT_9_1"},
    {"INTELLIGENT_ANALYSIS_SELECT_10_1"},
    {"INTELLIGENT_ANALYSIS_SELECT_11_1"},
    {"INTELLIGENT_ANALYSIS_SELECT_12_1", "INTELLIGENT_ANALYSIS_SELECT_12_2"},
    {"INTELLIGENT_ANALYSIS_SELECT_13_1", "INTELLIGENT_ANALYSIS_SELECT_13_2"},
    {"INTELLIGENT_ANALYSIS_SELECT_14_1"},
    {},
    {},
    {},
    {"INTELLIGENT_ANALYSIS_SELECT_18_1", "INTELLIGENT_ANALYSIS_SELECT_18_2"},
    {},
};

// Low, Middle and High must stay consecutive and in this order, since verdictOf() subtracts Low to
// get an array index.
enum Level { Normal, Low, Middle, High, Malfunction };

// Which levels hold, in the order they are applied.
QList<Level> holdingLevels(const Row &row, float t1, float dT, double delta)
{
    // The family decides how many limits are meaningful: one for Difference, two for Relative,
    // Bands and Insulator, three for Switchgear, four for CableTerminal.
    const float *l = row.limits;
    QList<Level> levels;
    // Keeps every level that holds; a later call outranks an earlier one because judge() takes the
    // last entry.
    const auto add = [&levels](bool holds, Level level) {
        if (holds)
            levels.append(level);
    };
    switch (row.family) {
    // Either a high delta or a high t1 can raise the level. With limits 90 and 130, t1 = 95 and
    // delta = 0.2 satisfy Normal and Middle, so Middle wins; t1 = 80 and delta = 0.96 give Low and
    // Middle, as High by delta also needs t1 above 90.
    case Family::Relative: {
        const float a = l[0], b = l[1];
        add(delta <= 0.35, Normal);
        add(delta >= 0.35 && t1 < a, Low);
        add(delta >= 0.8 || (a <= t1 && t1 <= b), Middle);
        add((delta >= 0.95 && t1 > a) || t1 > b, High);
        break;
    }
    // Here delta only separates normal from low. With limits 85 and 105, t1 = 80 and delta = 0.9
    // stay Low, where Relative would give Middle.
    case Family::Bands: {
        const float a = l[0], b = l[1];
        add(delta <= 0.35, Normal);
        add(delta >= 0.35 && t1 < a, Low);
        add(a <= t1 && t1 <= b, Middle);
        add(t1 > b, High);
        break;
    }
    // One limit and no grading: with a limit of 4, a dT of 3.9 is normal and 4 is a malfunction.
    case Family::Difference:
        add(dT < l[0], Normal);
        add(dT >= l[0], Malfunction);
        break;
    // The first limit applies to dT, the other two to t1. With 5, 60 and 70, dT = 3 and t1 = 65
    // satisfy Normal and Middle, and Middle wins.
    case Family::Switchgear:
        add(dT <= l[0], Normal);
        add(dT > l[0] && t1 < l[1], Low);
        add(l[1] <= t1 && t1 <= l[2], Middle);
        add(t1 > l[2], High);
        break;
    // Uses dT alone and has no High level: with 0.5 and 1, a dT of 0.7 is Low and 1 is Middle.
    case Family::Insulator:
        add(dT < l[0], Normal);
        add(l[0] <= dT && dT < l[1], Low);
        add(dT >= l[1], Middle);
        break;
    // A delta of 0.2 or more gives Middle whatever dT is, so dT = 0.3 with delta = 0.25 satisfies
    // Normal first and ends as Middle.
    case Family::CableTerminal:
        add(dT < l[0], Normal);
        add(l[0] <= dT && dT <= l[1], Low);
        add((l[2] <= dT && dT <= l[3]) || delta >= 0.2, Middle);
        break;
    }
    return levels;
}

// Sets applied for each level, since it is called only after a row and a level were found.
Verdict verdictOf(const Row &row, Level level)
{
    Verdict v;
    v.applied = true;
    switch (level) {
    case Normal:
        v.category = kNormal;
        v.level = kNormal;
        v.advice = kNothing;
        return v;
    case Malfunction:
        v.fault = true;
        v.category = row.category[0];
        v.level = kLevelError;
        v.advice = row.advice[0];
        return v;
    case Low:
    case Middle:
    case High: {
        // Low gives 0, Middle 1 and High 2, the order of the three ids in a row.
        const int i = level - Low;
        v.fault = true;
        v.category = row.category[i];
        v.level = level == Low ? kLevelLow : (level == Middle ? kLevelMid : kLevelHigh);
        v.advice = row.advice[i];
        return v;
    }
    }
    return v;
}

} // namespace

const QList<Row> &rows()
{
    return kRows;
}

// Returns the first match as a pointer into the constant table, so the caller must not delete it.
// Type 3 with part 1 skips the row for part 0 and takes the next one; type 3 with part 2 finds
// nothing and gives a null pointer. Rows with anyPart ignore the part number.
const Row *findRow(int type, int part)
{
    for (const Row &row : kRows)
        if (row.type == type && (row.anyPart || (part >= row.firstPart && part <= row.lastPart)))
            return &row;
    return nullptr;
}

// Types count from 1, parts from 0. A default Verdict comes back when no row matches or no level
// holds, for example type 19 with dT = 3 and delta = 0.1.
Verdict judge(int type, int part, float t1, float dT, float delta)
{
    const Row *row = findRow(type, part);
    if (!row)
        return Verdict();
    // The limits for delta are doubles. A float of 0.35 widens to slightly less than 0.35, so it
    // counts as Normal and not as Low.
    const QList<Level> levels = holdingLevels(*row, t1, dT, double(delta));
    return levels.isEmpty() ? Verdict() : verdictOf(*row, levels.last());
}

// The entry at index i names device type i + 1.
const QList<const char *> &deviceTypes()
{
    return kDeviceTypes;
}

// An empty list means either a type outside the table or one without parts, such as type 5. The
// types without parts are the ones whose rows accept any part, so they can still be judged.
QList<const char *> partsOf(int type)
{
    if (type < 1 || type > kParts.size())
        return {};
    return kParts.at(type - 1);
}

} // namespace FaultRules
