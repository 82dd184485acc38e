/*
 * Grades the fault severity of electrical equipment from the highest temperatures of its analysis
 * objects. The ambient temperature and the maxima go into quantities(), whose result severity()
 * compares with the limit tables for the chosen target; the resulting number is then turned into
 * display texts. The functions keep no state.
 */
#include "ReportDocument/reportjudgment.h"

#include "Common/Core/translator.h"

#include <algorithm>
#include <cmath>

namespace ReportJudgment {

float ambientTemperature(bool present, int storedTenths)
{
    // A stored 235 gives 23.5 degrees. A stored 0 counts as 0 degrees as long as it is present.
    return present ? float(storedTenths / 10.0) : 23.0f;
}

Quantities quantities(const QList<float> &maxima, float ambient)
{
    Quantities q;
    // Without maxima all quantities stay zero, the ambient too, and severity() then gives 0 for
    // every target.
    if (maxima.isEmpty())
        return q;
    q.hotSpot = *std::max_element(maxima.begin(), maxima.end());
    q.normal = *std::min_element(maxima.begin(), maxima.end());
    q.ambient = ambient;
    q.rise = q.hotSpot - q.ambient;
    // Maxima of 40 and 22 at an ambient of 20 give a rise of 20, a difference of 18 and a relative
    // difference of 90 percent. A single object is both hot spot and normal, so its difference is
    // 0.
    q.diff = q.hotSpot - q.normal;
    // No relative difference without a rise: the rules that use it are skipped.
    q.hasDelta = q.rise > 0.0f;
    q.delta = q.hasDelta ? std::fabs(q.diff / q.rise) * 100.0f : 0.0f;
    return q;
}

namespace {

struct Limits
{
    float t1;
    float rise;
};

// Targets 0 to 3: three graded rules with optional difference and relative
// difference limits, then the relative difference alone for severity 1.
struct JointRule
{
    Limits level[3]; // for severity 3, 2, 1
    float diff[3];   // < 0: no difference condition
    float delta[2];  // for severity 3 and 2; < 0: none
};

const JointRule kJointRules[4] = {
    {{{110, 70}, {80, 40}, {50, 10}}, {60, 30, 10}, {95, 80}},
    {{{130, 90}, {90, 50}, {55, 15}}, {90, 50, 15}, {95, 80}},
    {{{75, 35}, {70, 30}, {65, 25}}, {-1, -1, -1}, {95, 80}},
    {{{110, 60}, {80, 30}, {50, 10}}, {-1, -1, -1}, {95, 80}},
};

// Motors of insulation class A, E, B, F, H: severity 3, 2, 1.
const Limits kMotorRules[5][3] = {
    {{80, 30}, {75, 25}, {70, 20}},    {{90, 40}, {85, 35}, {80, 30}},    {{95, 45}, {90, 40}, {85, 35}},
    {{120, 70}, {115, 65}, {110, 60}}, {{140, 90}, {135, 85}, {130, 80}},
};

bool above(const Limits &l, const Quantities &q)
{
    // Both limits must be exceeded; a value equal to its limit does not count.
    return q.hotSpot > l.t1 && q.rise > l.rise;
}

} // namespace

int severity(int target, const Quantities &q)
{
    if (target >= 0 && target <= 3) {
        const JointRule &r = kJointRules[target];
        // Runs from the severest level down and the first hit decides, so the order of the table
        // columns matters. For target 0, a hot spot of 40 with rise 20, difference 18 and relative
        // difference 90 passes no limit for severity 3, but 90 > 80 gives severity 2.
        for (int i = 0; i < 3; ++i) {
            if (above(r.level[i], q))
                return 3 - i;
            if (r.diff[i] >= 0 && q.diff > r.diff[i])
                return 3 - i;
            // The delta table has two entries only, hence i < 2; the limit of 20 for severity 1 is
            // tested after the loop.
            if (i < 2 && q.hasDelta && q.delta > r.delta[i])
                return 3 - i;
        }
        return q.hasDelta && q.delta > 20.0f ? 1 : 0;
    }
    if (target >= 4 && target <= 8) {
        for (int i = 0; i < 3; ++i) {
            // Target 4 uses the first motor row, insulation class A, and target 8 the last, class
            // H.
            if (above(kMotorRules[target - 4][i], q))
                return 3 - i;
        }
    }
    return 0;
}

QString faultPresentText(int severity)
{
    return Translator::getText(severity > 0 ? "RRPORT_ATTRIBUTES_HAVE_BAD" : "INTELLIGENT_ANALYSIS_FAULT_NOTHING");
}

QString severityText(int severity)
{
    switch (severity) {
    case 1:
        return Translator::getText("INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW");
    case 2:
        return Translator::getText("INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID");
    case 3:
        return Translator::getText("INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH");
    default:
        return Translator::getText("INTELLIGENT_ANALYSIS_FAULT_NORMAL");
    }
}

} // namespace ReportJudgment
