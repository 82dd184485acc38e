#pragma once

#include <QList>
#include <QString>

// The electrical-equipment judgment of the judgment tables: the hot-spot,
// normal-phase and ambient temperatures of the analysis objects, the rise, the
// difference and the relative difference, and the fault severity per
// detection target (0 normal, 1 general, 2 serious, 3 critical).
namespace ReportJudgment {

struct Quantities
{
    float hotSpot = 0.0f;  // T1, the largest object maximum
    float normal = 0.0f;   // T2, the smallest object maximum
    float ambient = 0.0f;  // T0
    float rise = 0.0f;     // T1 - T0
    float diff = 0.0f;     // T1 - T2
    // |diff / rise| x 100; only meaningful when rise > 0.
    float delta = 0.0f;
    bool hasDelta = false;
};

// Ambient: the stored atmospheric temperature in tenths, 23 degrees when the
// image gives none.
float ambientTemperature(bool present, int storedTenths);
// From the objects' maxima (at least one).
Quantities quantities(const QList<float> &maxima, float ambient);
int severity(int target, const Quantities &q);
// The texts of fields 1018 (fault present) and 1019 (severity).
QString faultPresentText(int severity);
QString severityText(int severity);

} // namespace ReportJudgment
