#pragma once

#include <QList>

// The relative temperature-difference rules of the electrical fault
// judgement, kept as data: one row per device type and part, each naming its
// rule family, limits and texts (text IDs).
namespace FaultRules {

enum class Family {
    Relative, // R: relative difference and two T1 limits
    Bands, // B: temperature bands
    Difference, // D: difference only
    Switchgear, // V: difference, then T1 bands (device type 10)
    Insulator, // P: porcelain insulator
    CableTerminal, // C: cable terminal
};

struct Row
{
    int type;
    int firstPart; // -1 with anyPart
    int lastPart;
    bool anyPart;
    Family family;
    float limits[4];
    // By level low, middle, high; a malfunction takes the first.
    const char *category[3];
    const char *advice[3];
};

// The result of the rules for one set of values. applied is false when no
// rule holds (or the type and part have no row); fault is false for the
// normal rule.
struct Verdict
{
    bool applied = false;
    bool fault = false;
    const char *category = nullptr;
    const char *level = nullptr;
    const char *advice = nullptr;
};

const QList<Row> &rows();

// The row of a device type (1..19) and part index; null when there is none.
const Row *findRow(int type, int part);

// Applies the rules of the row in the order normal, low, middle, high (or
// normal, malfunction); the last that holds decides. T1 and dT are compared in
// single precision, delta (a fraction) in double precision.
Verdict judge(int type, int part, float t1, float dT, float delta);

// Text IDs of the device types 1..19 (index 0 is type 1).
const QList<const char *> &deviceTypes();

// Text IDs of the parts of a device type, in part-index order; empty for a
// type without parts or out of range.
QList<const char *> partsOf(int type);

} // namespace FaultRules
