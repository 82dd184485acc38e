#pragma once

#include <QString>

// Reading of the temperature and distance entry fields of the panels and
// editors: the typed text, its unit and the accepted range, once for all of them.
namespace ParamEntry {

enum TemperatureUnit { Celsius = 0, Kelvin = 1, Fahrenheit = 2 };
enum DistanceUnit { Metre = 0, Inch = 1, Yard = 2 };

enum class Result {
    Accepted,
    // The text is not a number.
    Unreadable,
    // A number outside the unit's range, or a unit code other than 0, 1 and 2.
    Rejected,
};

// A typed temperature. The text is read as a float, rounded to one decimal
// through its text form and counted in tenths of the unit; accepted are
// -40.0 to 2000.0 °C, -40.0 to 3632.0 °F and 233.2 to 2273.2 K.
struct Temperature
{
    Result result = Result::Unreadable;
    // The typed value in tenths of its unit.
    int unitTenths = 0;
    // The value converted to degrees Celsius.
    float celsius = 0.0f;
    // The value in tenths of a degree Celsius as the records store it: the
    // typed tenths in Celsius, else the converted value times 10, truncated.
    int celsiusTenths = 0;
};

Temperature readTemperature(const QString &text, int unit);

// A typed distance in the given unit, as the measurement record stores it:
// metres times scale (CommonFunction::getParamStoreScale). Accepted are 0 to
// 1000 m, 0 to 39370 in and 0 to 1094 yd; metres are rounded, inches and
// yards truncated after conversion.
struct Distance
{
    Result result = Result::Unreadable;
    int stored = 0;
};

Distance readDistance(const QString &text, int unit, double scale);

// Placeholder texts that show the accepted range of a unit.
QString temperaturePlaceholder(int unit);
QString distancePlaceholder(int unit);

// Text ID of a temperature unit's symbol; Celsius for an unknown code.
const char *temperatureUnitTextId(int unit);
// Symbol of a distance unit: "m", "in" or "yd"; metres for an unknown code.
QString distanceUnitSymbol(int unit);

} // namespace ParamEntry
