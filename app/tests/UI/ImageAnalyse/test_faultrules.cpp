// The relative temperature-difference rules: every row of the rule table, the
// families' boundaries and the cases worked out for the judgement.

#include "UI/ImageAnalyse/faultrules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace FaultRules;

namespace {

// Turns ids into strings so that they are compared by content and not by address. A null id
// becomes "(none)", since building a std::string from null is undefined.
std::string text(const char *id)
{
    return id ? std::string(id) : std::string("(none)");
}

const char *const kMid = "INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID";
const char *const kLow = "INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW";
const char *const kHigh = "INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH";
const char *const kError = "INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR";
// Unlike the four level ids above, this one stands in both the category and the level of a normal
// verdict.
const char *const kNormal = "INTELLIGENT_ANALYSIS_FAULT_NORMAL";

// The three temperature inputs are independent here. T1, dT and delta are passed to judge as
// given, so a row may combine values that no real measurement would produce, in order to test one
// rule alone.
struct Case
{
    const char *name;
    int type;
    // -1 means that no part is selected.
    int part;
    float t1;
    float dT;
    float delta;
    const char *category; // null: no rule holds
    const char *level;
    const char *advice;
};

void expectVerdict(const Case &c)
{
    const Verdict v = judge(c.type, c.part, c.t1, c.dT, c.delta);
    // When no rule holds, only the applied flag counts; the other fields are not examined.
    if (!c.category) {
        EXPECT_FALSE(v.applied) << c.name;
        return;
    }
    // Leaves just this helper on failure, so the remaining cases of the caller still run.
    ASSERT_TRUE(v.applied) << c.name;
    EXPECT_EQ(text(v.category), text(c.category)) << c.name;
    EXPECT_EQ(text(v.level), text(c.level)) << c.name;
    EXPECT_EQ(text(v.advice), text(c.advice)) << c.name;
    // The expected fault flag is derived from the level: every level except normal counts as a
    // fault.
    EXPECT_EQ(v.fault, std::strcmp(c.level, kNormal) != 0) << c.name;
}

} // namespace

TEST(FaultRules, WorkedCases)
{
    // For type 1 the T1 limits are 90 and 130: 95 gives the middle level and 130.5 the high one,
    // even with a small delta. Below 90 delta decides: 0.36 is low and 0.9 is middle. Many rows
    // sit just on either side of a limit, so changing a comparison from inclusive to exclusive
    // shows up here.
    const Case cases[] = {
        // The normal rule holds first and the middle rule overwrites it.
        {"type 1, T1 95, delta 0.2", 1, 0, 95.0f, 10.0f, 0.2f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_1", kMid,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1"},
        // T1 equal to T0: delta 0, the band alone decides.
        {"type 1, delta 0, T1 100", 1, 0, 100.0f, 0.0f, 0.0f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_1", kMid,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1"},
        {"type 1, T1 60, delta 0.9", 1, 0, 60.0f, 5.0f, 0.9f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_1", kMid,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1"},
        {"type 7 part 1, dT 3.99", 7, 1, 30.0f, 3.99f, 0.5f, kNormal, kNormal,
         "INTELLIGENT_ANALYSIS_FAULT_NOTHING"},
        {"type 7 part 1, dT 4", 7, 1, 30.0f, 4.0f, 0.5f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_2", kError,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_1"},
        {"type 18 part 0, dT 0.99", 18, 0, 30.0f, 0.99f, 0.1f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_8", kLow,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6"},
        {"type 18 part 0, dT 1", 18, 0, 30.0f, 1.0f, 0.1f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_9", kMid,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6"},
        {"type 19, delta 0.1, dT 3", 19, -1, 30.0f, 3.0f, 0.1f, nullptr, nullptr, nullptr},
        {"type 19, delta 0.1, dT 12", 19, -1, 30.0f, 12.0f, 0.1f, nullptr, nullptr, nullptr},
        // 0.35 in single precision lies below the double 0.35: normal, not low.
        {"type 1, delta 0.35f, T1 50", 1, 0, 50.0f, 3.5f, 0.35f, kNormal, kNormal,
         "INTELLIGENT_ANALYSIS_FAULT_NOTHING"},
        {"type 1, delta 0.36, T1 50", 1, 0, 50.0f, 3.6f, 0.36f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_1", kLow,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1"},
        // 0.95 in single precision is below the double 0.95 as well.
        {"type 1, delta 0.95f, T1 91", 1, 0, 91.0f, 60.0f, 0.95f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_1", kMid,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1"},
        {"type 1, delta 0.96, T1 91", 1, 0, 91.0f, 60.0f, 0.96f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_1", kHigh,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1"},
        {"type 1, delta 0.95, T1 90", 1, 0, 90.0f, 60.0f, 0.95f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_1", kMid,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1"},
        {"type 1, T1 130.5", 1, 0, 130.5f, 1.0f, 0.1f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_1", kHigh,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1"},
        // Bands: no relative middle level.
        {"type 11, delta 0.9, T1 60", 11, 0, 60.0f, 20.0f, 0.9f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_6", kLow,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_5"},
        {"type 11, T1 85", 11, 0, 85.0f, 1.0f, 0.1f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_6", kMid,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_5"},
        // Type 10: dT, then the T1 bands 60 and 70.
        {"type 10, dT 5", 10, 0, 40.0f, 5.0f, 0.1f, kNormal, kNormal, "INTELLIGENT_ANALYSIS_FAULT_NOTHING"},
        {"type 10, dT 5.5, T1 59", 10, 0, 59.0f, 5.5f, 0.1f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_5", kLow,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1"},
        {"type 10, dT 2, T1 60", 10, 0, 60.0f, 2.0f, 0.1f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_5", kMid,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1"},
        {"type 10, T1 70.5", 10, 0, 70.5f, 2.0f, 0.1f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_5", kHigh,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1"},
        // Cable terminal.
        {"type 19, dT 0.49", 19, -1, 30.0f, 0.49f, 0.1f, kNormal, kNormal,
         "INTELLIGENT_ANALYSIS_FAULT_NOTHING"},
        {"type 19, dT 1", 19, -1, 30.0f, 1.0f, 0.1f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_11", kLow,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1"},
        {"type 19, dT 10", 19, -1, 30.0f, 10.0f, 0.1f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_11", kMid,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1"},
        {"type 19, delta 0.2, dT 3", 19, -1, 30.0f, 3.0f, 0.2f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_11", kMid,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1"},
        // Pairs that are not in the table apply no rule.
        {"type 1 part 1", 1, 1, 150.0f, 9.0f, 0.9f, nullptr, nullptr, nullptr},
        {"type 1 part -1", 1, -1, 150.0f, 9.0f, 0.9f, nullptr, nullptr, nullptr},
        {"type 7 part 3", 7, 3, 150.0f, 9.0f, 0.9f, nullptr, nullptr, nullptr},
        {"type 0", 0, 0, 150.0f, 9.0f, 0.9f, nullptr, nullptr, nullptr},
        {"type 20", 20, 0, 150.0f, 9.0f, 0.9f, nullptr, nullptr, nullptr},
        // Any part: the part index is not looked at.
        {"type 5 part -1", 5, -1, 120.0f, 1.0f, 0.1f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_1", kHigh,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1"},
        {"type 17 part 4, dT 0.5", 17, 4, 30.0f, 0.5f, 0.1f, "INTELLIGENT_ANALYSIS_FAULT_TYPE_3", kError,
         "INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_5"},
    };
    for (const Case &c : cases)
        expectVerdict(c);
}

// Every row of the rule table: at its top level (high, or malfunction, or the
// middle level of the insulator and cable-terminal rows) and, where it has
// one, at its low level.
TEST(FaultRules, EveryRowOfTheTable)
{
    struct Row
    {
        int type;
        // A list holding only -1 marks a type that is not divided into parts.
        QList<int> parts;
        // Selects the probes in the switch below. R combines relative difference with T1 limits, B
        // has T1 limits without a relative middle level, D has a single dT limit, V uses dT and T1
        // bands, and P and C grade by dT.
        char family;
        float a; // R, B: T1 limit a; D: dT limit
        float b; // R, B: T1 limit b
        const char *category;
        // Null where the row has no low level; the low checks are then skipped.
        const char *low;
        const char *top;
    };
// #n turns the argument into a string that joins the literal before it, so CAT(1) gives the id
// ending in TYPE_1. The macros are undefined after the table to keep their short names from
// spreading.
#define CAT(n) "INTELLIGENT_ANALYSIS_FAULT_TYPE_" #n
#define LOW(n) "INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_" #n
#define HIGH(n) "INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_" #n
#define ERR(n) "INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_" #n
    const Row table[] = {
        {1, {0}, 'R', 90, 130, CAT(1), LOW(1), HIGH(1)},
        {2, {0, 1, 2, 3, 4, 5, 6}, 'R', 90, 130, CAT(1), LOW(1), HIGH(1)},
        {3, {0}, 'R', 90, 130, CAT(1), LOW(1), HIGH(1)},
        {3, {1}, 'R', 90, 130, CAT(1), LOW(2), HIGH(2)},
        {4, {0}, 'R', 80, 110, CAT(1), LOW(1), HIGH(1)},
        {5, {-1}, 'R', 80, 110, CAT(1), LOW(1), HIGH(1)},
        {6, {0, 1}, 'R', 55, 80, CAT(1), LOW(2), HIGH(2)},
        {7, {0}, 'R', 55, 80, CAT(1), LOW(2), HIGH(2)},
        {7, {1}, 'D', 4, 0, CAT(2), nullptr, ERR(1)},
        {7, {2}, 'D', 2, 0, CAT(3), nullptr, ERR(2)},
        {8, {0}, 'R', 55, 80, CAT(1), LOW(1), HIGH(1)},
        {9, {0}, 'R', 55, 80, CAT(4), LOW(3), HIGH(3)},
        {10, {0}, 'V', 60, 70, CAT(5), LOW(1), HIGH(1)},
        {11, {0}, 'B', 85, 105, CAT(6), LOW(5), HIGH(5)},
        {12, {0, 1}, 'B', 130, 155, CAT(7), LOW(1), HIGH(1)},
        {13, {0}, 'D', 4, 0, CAT(2), nullptr, ERR(3)},
        {13, {1}, 'D', 2, 0, CAT(3), nullptr, ERR(4)},
        {14, {0}, 'D', 2, 0, CAT(3), nullptr, ERR(5)},
        {15, {-1}, 'D', 2, 0, CAT(3), nullptr, ERR(5)},
        {16, {-1}, 'D', 2, 0, CAT(3), nullptr, ERR(5)},
        {17, {-1}, 'D', 0.5f, 0, CAT(3), nullptr, ERR(5)},
        {18, {0}, 'P', 0.5f, 1, CAT(9), LOW(6), LOW(6)},
        {18, {1}, 'D', 0.5f, 0, CAT(10), nullptr, ERR(6)},
        {19, {-1}, 'C', 0.5f, 1, CAT(11), LOW(1), LOW(1)},
    };
#undef CAT
#undef LOW
#undef HIGH
#undef ERR
    for (const Row &r : table) {
        for (int part : r.parts) {
            // Adds type and part to each failure message, as all rows share the same checks.
            SCOPED_TRACE(testing::Message() << "type " << r.type << " part " << part);
            // Family D never assigns low, so it is read only behind the check of r.low.
            Verdict top, low, below;
            switch (r.family) {
            case 'R':
            case 'B':
                // One degree over the upper limit with delta 0.1, too small for the relative
                // rules, so T1 alone must give the top level. For type 1 that is 131.
                top = judge(r.type, part, r.b + 1.0f, 2.0f, 0.1f);
                // Just under the first limit T1 is harmless, so delta decides: 0.5 gives the low
                // level and 0.3, in the next line, is normal.
                low = judge(r.type, part, r.a - 1.0f, 2.0f, 0.5f);
                below = judge(r.type, part, r.a - 1.0f, 2.0f, 0.3f);
                break;
            case 'D':
                // Exactly on the limit already counts as a malfunction, and 0.01 less is normal:
                // for type 7 part 1 that is 4 against 3.99.
                top = judge(r.type, part, 30.0f, r.a, 0.1f);
                below = judge(r.type, part, 30.0f, r.a - 0.01f, 0.1f);
                break;
            case 'V':
                top = judge(r.type, part, r.b + 1.0f, 2.0f, 0.1f);
                // Below the first T1 limit, dT has to exceed 5 for the low level. Exactly 5.0,
                // used for the normal probe, is not enough.
                low = judge(r.type, part, r.a - 1.0f, 5.5f, 0.1f);
                below = judge(r.type, part, r.a - 1.0f, 5.0f, 0.1f);
                break;
            case 'P':
            case 'C':
                // dT is 2 for P and 7 for C. The two differ because type 19 with delta 0.1 matches
                // no rule at dT 3 or 12, so its probe must lie inside its middle range.
                top = judge(r.type, part, 30.0f, 7.0f - (r.family == 'P' ? 5.0f : 0.0f), 0.1f);
                // 0.75 lies between the limits 0.5 and 1 and gives the low level, while 0.25 lies
                // under both and is normal.
                low = judge(r.type, part, 30.0f, 0.75f, 0.1f);
                below = judge(r.type, part, 30.0f, 0.25f, 0.1f);
                break;
            }
            // In the test body itself a failed ASSERT ends the whole test, so the rows after it
            // are not checked.
            ASSERT_TRUE(top.applied);
            EXPECT_TRUE(top.fault);
            EXPECT_EQ(text(top.category), text(r.category));
            EXPECT_EQ(text(top.advice), text(r.top));
            EXPECT_EQ(text(top.level),
                      text(r.family == 'D'                          ? kError
                               : r.family == 'P' || r.family == 'C' ? kMid
                                                                    : kHigh));
            if (r.low) {
                ASSERT_TRUE(low.applied);
                EXPECT_EQ(text(low.level), text(kLow));
                EXPECT_EQ(text(low.advice), text(r.low));
                // Family P changes its category with the level: TYPE_8 when low and the row's own
                // TYPE_9 when middle. The other families keep one category.
                const char *lowCategory = r.family == 'P' ? "INTELLIGENT_ANALYSIS_FAULT_TYPE_8" : r.category;
                EXPECT_EQ(text(low.category), text(lowCategory));
            }
            // A normal result is a verdict too: applied is true and fault is false, unlike a case
            // where no rule holds.
            ASSERT_TRUE(below.applied);
            EXPECT_FALSE(below.fault);
            EXPECT_EQ(text(below.level), text(kNormal));
            EXPECT_EQ(text(below.advice), "INTELLIGENT_ANALYSIS_FAULT_NOTHING");
        }
    }
}

// Ties the selectable types and parts to the rule table, so that each choice a user can make finds
// a row.
TEST(FaultRules, EveryTypeAndItsPartsHaveARow)
{
    ASSERT_EQ(deviceTypes().size(), 19);
    // Indexed by type - 1. The zeros belong to types 5, 15, 16, 17 and 19, the same ones listed
    // with part -1 in the table above.
    const int partCounts[] = {1, 7, 2, 1, 0, 2, 3, 1, 1, 1, 1, 2, 2, 1, 0, 0, 0, 2, 0};
    for (int type = 1; type <= 19; ++type) {
        const QList<const char *> parts = partsOf(type);
        EXPECT_EQ(parts.size(), partCounts[type - 1]) << type;
        if (parts.isEmpty()) {
            // A type without parts is looked up with -1, the index of an empty part box.
            EXPECT_NE(findRow(type, -1), nullptr) << type;
        }
        for (int p = 0; p < parts.size(); ++p)
            EXPECT_NE(findRow(type, p), nullptr) << type << " part " << p;
    }
    // Indices start at 0 but the ids count from 1, so index 6 of type 2 is SELECT_2_7. value
    // returns null for a missing entry, which makes a failed comparison instead of a crash.
    EXPECT_EQ(text(partsOf(9).value(0)), "INTELLIGENT_ANALYSIS_SELECT_9_1");
    EXPECT_EQ(text(partsOf(2).value(6)), "INTELLIGENT_ANALYSIS_SELECT_2_7");
    // Types just outside 1 to 19 have no parts; 0 is the empty choice in the type box.
    EXPECT_TRUE(partsOf(0).isEmpty());
    EXPECT_TRUE(partsOf(20).isEmpty());
}
