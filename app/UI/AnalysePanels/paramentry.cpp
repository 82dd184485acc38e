/*
 * Turns typed text into the numbers the records store, and supplies the matching placeholders and
 * unit symbols. Both readers go from parsing to a range check in the typed unit and then to
 * conversion, so callers should use the converted fields after checking for Accepted.
 */
#include "UI/AnalysePanels/paramentry.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/numbers.h"

namespace ParamEntry {

namespace {

// Both limits are inclusive and counted in tenths of the typed unit, so 20000 stands for 2000.0.
struct TenthsRange
{
    int low;
    int high;
};

bool temperatureRange(int unit, TenthsRange &range)
{
    switch (unit) {
    case Celsius:
        range = {-400, 20000};
        return true;
    case Fahrenheit:
        range = {-400, 36320};
        return true;
    case Kelvin:
        range = {2332, 22732};
        return true;
    default:
        return false;
    }
}

} // namespace

Temperature readTemperature(const QString &text, int unit)
{
    Temperature entry;
    bool ok = false;
    // QString::toFloat reads the C locale: "36.6" is a number, while "36,6" and empty text stay
    // Unreadable.
    const float typed = text.toFloat(&ok);
    if (!ok)
        return entry;
    entry.unitTenths = CommonFunction::toTenths(typed);
    TenthsRange range;
    // Comparing whole tenths avoids float errors at the limits: 2000.04 °C rounds to 20000 and is
    // accepted. A rejected entry keeps its unitTenths.
    if (!temperatureRange(unit, range) || entry.unitTenths < range.low || entry.unitTenths > range.high) {
        entry.result = Result::Rejected;
        return entry;
    }
    const float value = static_cast<float>(entry.unitTenths / 10.0);
    switch (unit) {
    case Fahrenheit:
        entry.celsius = CommonFunction::fahrenheitToCelsius(value);
        // Truncates instead of rounding: a converted value of 37.78 gives 377.
        entry.celsiusTenths = Numbers::truncSaturating(entry.celsius * 10);
        break;
    case Kelvin:
        entry.celsius = CommonFunction::kelvinToCelsius(value);
        entry.celsiusTenths = Numbers::truncSaturating(entry.celsius * 10);
        break;
    default:
        entry.celsius = value;
        entry.celsiusTenths = entry.unitTenths;
        break;
    }
    entry.result = Result::Accepted;
    return entry;
}

Distance readDistance(const QString &text, int unit, double scale)
{
    Distance entry;
    bool ok = false;
    const float typed = text.toFloat(&ok);
    if (!ok)
        return entry;
    // Set before the switch so that its early returns report Rejected; the end of the function
    // replaces it with Accepted.
    entry.result = Result::Rejected;
    switch (unit) {
    case Metre:
        if (typed < 0.0f || typed > 1000.0f)
            return entry;
        // With a scale of 10, 1.26 m becomes 12.6 and is stored as 13, while 30 in become 0.762 m,
        // then 7.62, and are stored as 7.
        entry.stored = CommonFunction::roundToInt(typed * scale);
        break;
    case Inch:
        if (typed < 0.0f || typed > 39370.0f)
            return entry;
        entry.stored = Numbers::truncSaturating(CommonFunction::inchToMeter(typed) * scale);
        break;
    case Yard:
        if (typed < 0.0f || typed > 1094.0f)
            return entry;
        entry.stored = Numbers::truncSaturating(CommonFunction::yardToMeter(typed) * scale);
        break;
    default:
        return entry;
    }
    entry.result = Result::Accepted;
    return entry;
}

// The texts repeat the limits of temperatureRange by hand, so the two have to be changed together.
// An unknown unit gets the Celsius text, although readTemperature rejects it.
QString temperaturePlaceholder(int unit)
{
    switch (unit) {
    case Fahrenheit:
        return QStringLiteral("-40.0-3632.0");
    case Kelvin:
        return QStringLiteral("233.2-2273.2");
    default:
        return QStringLiteral("-40.0-2000.0");
    }
}

QString distancePlaceholder(int unit)
{
    switch (unit) {
    case Inch:
        return QStringLiteral("0.0-39370.0");
    case Yard:
        return QStringLiteral("0.0-1094.0");
    default:
        return QStringLiteral("0.0-1000.0");
    }
}

const char *temperatureUnitTextId(int unit)
{
    switch (unit) {
    case Kelvin:
        return "PUBLIC_TEMP_UNIT_KELVIN";
    case Fahrenheit:
        return "PUBLIC_TEMP_UNIT_FAHRENHEIT";
    default:
        return "PUBLIC_TEMP_UNIT_CELSIUS";
    }
}

QString distanceUnitSymbol(int unit)
{
    switch (unit) {
    case Inch:
        return QStringLiteral("in");
    case Yard:
        return QStringLiteral("yd");
    default:
        return QStringLiteral("m");
    }
}

} // namespace ParamEntry
