// Units, rounding and number formatting.

#include "Common/Core/commonfunction.h"

#include "Common/Core/commonfunction_p.h"
#include "Common/Core/numbers.h"
#include "Common/Core/translator.h"

#include <cmath>

using commonfunction_p::fixedText;
using Numbers::truncSaturating;

namespace {

// These numbers are the unit codes passed in as plain int, so they must not be renumbered. Any
// other code is handled as Celsius.
enum TempUnit { Celsius = 0, Kelvin = 1, Fahrenheit = 2 };
enum DistanceUnit { Metre = 0, Inch = 1, Yard = 2 };

// Works in double and narrows to float once at the end, so the intermediate product or sum is not
// rounded to float.
float toTempUnit(int unit, float celsius)
{
    switch (unit) {
    case Fahrenheit:
        return static_cast<float>(static_cast<double>(celsius) * 1.8 + 32.0);
    case Kelvin:
        return static_cast<float>(static_cast<double>(celsius) + 273.15);
    default:
        return celsius;
    }
}

// Whole-number text: rounded half away from zero, general format, 6 digits.
QString wholeText(float x)
{
    // Six significant digits are enough up to 999999; a larger value switches to exponent form, so
    // 1234567 becomes 1.23457e+06.
    return QString::number(static_cast<double>(CommonFunction::roundHalfAway(x)), 'g', 6);
}

// Any precision other than 0 or 2 falls back to one decimal, whereas convertTemperature() leaves
// the value unrounded for a precision it does not know.
QString precisionText(int precision, float value)
{
    if (precision == 0)
        return wholeText(value);
    if (precision == 2)
        return fixedText(value, 2);
    return fixedText(value, 1);
}

// Turns a limit kept in whole tenths into the nearest float, so 366 becomes the same float as
// 36.6f and a reading exactly on the limit compares equal.
float tenthsBound(int tenths)
{
    return static_cast<float>(static_cast<double>(static_cast<float>(tenths)) / 10.0);
}

} // namespace

float CommonFunction::celsiusToFahrenheit(float c)
{
    return static_cast<float>(static_cast<double>(c) * 1.8 + 32.0);
}

float CommonFunction::celsiusToKelvin(float c)
{
    return static_cast<float>(static_cast<double>(c) + 273.15);
}

// Inverse of celsiusToFahrenheit(): 212 becomes 180 after the shift and 100 after the division.
float CommonFunction::fahrenheitToCelsius(float f)
{
    const float shifted = f - 32.0f;
    return static_cast<float>(static_cast<double>(shifted) / 1.8);
}

float CommonFunction::kelvinToCelsius(float k)
{
    return static_cast<float>(static_cast<double>(k) - 273.15);
}

float CommonFunction::inchToMeter(float x)
{
    return static_cast<float>(static_cast<double>(x) * 0.0254);
}

float CommonFunction::yardToMeter(float x)
{
    return static_cast<float>(static_cast<double>(x) * 0.9144);
}

// Moves the value half a unit away from zero and cuts the fraction, so 2.5 gives 3 and -2.5 gives
// -3.
float CommonFunction::roundHalfAway(float x)
{
    // Adding +0 turns a negative zero into zero.
    if (x >= 0.0f)
        return std::trunc(x + 0.5f) + 0.0f;
    return std::trunc(x - 0.5f) + 0.0f;
}

// Rounds by formatting and parsing back, so the number agrees with the text that precisionText()
// builds with the same fixedText() call.
float CommonFunction::roundToOneDecimal(float x)
{
    return fixedText(x, 1).toFloat();
}

float CommonFunction::roundToTwoDecimals(float x)
{
    return fixedText(x, 2).toFloat();
}

int CommonFunction::toTenths(float x)
{
    return Numbers::tenthsViaText(x);
}

// Halves go upwards, unlike in roundHalfAway(): 2.5 gives 3 but -2.5 gives -2.
int CommonFunction::roundToInt(double x)
{
    if (x >= 0.0)
        return truncSaturating(x + 0.5);
    // For a negative x, k is a whole number at or below it, which keeps the remainder positive for
    // the second truncation. With -2.5, k is -3, the remainder plus 0.5 is 1.0, and the sum is -2.
    const int k = truncSaturating(x - 1.0);
    return k + truncSaturating(x - k + 0.5);
}

// Numeric counterpart of formatTemperature(): converts first and rounds afterwards, so the
// precision applies to the target unit and not to the Celsius input.
float CommonFunction::convertTemperature(int unit, int precision, float celsius)
{
    const float value = toTempUnit(unit, celsius);
    switch (precision) {
    case 0:
        return roundHalfAway(value);
    case 1:
        return roundToOneDecimal(value);
    case 2:
        return roundToTwoDecimals(value);
    default:
        return value;
    }
}

QString CommonFunction::formatTemperature(int unit, int precision, float celsius)
{
    return precisionText(precision, toTempUnit(unit, celsius));
}

QString CommonFunction::formatTemperatureWithUnit(int unit, int precision, float celsius)
{
    // Celsius is the starting choice, which matches toTempUnit() leaving the value unconverted for
    // an unknown unit.
    const char *symbol = "PUBLIC_TEMP_UNIT_CELSIUS";
    if (unit == Fahrenheit)
        symbol = "PUBLIC_TEMP_UNIT_FAHRENHEIT";
    else if (unit == Kelvin)
        symbol = "PUBLIC_TEMP_UNIT_KELVIN";
    return formatTemperature(unit, precision, celsius) + Translator::getText(symbol);
}

// A difference takes only the scale factor and no offset: 10 degrees Celsius is a difference of 18
// in Fahrenheit and stays 10 in Kelvin. Using toTempUnit() here would add 32 or 273.15.
QString CommonFunction::formatTemperatureDifferenceWithUnit(int unit, int precision, float celsius)
{
    const char *symbol = "PUBLIC_TEMP_UNIT_CELSIUS";
    float value = celsius;
    if (unit == Fahrenheit) {
        symbol = "PUBLIC_TEMP_UNIT_FAHRENHEIT";
        value = static_cast<float>(static_cast<double>(celsius) * 1.8);
    } else if (unit == Kelvin) {
        symbol = "PUBLIC_TEMP_UNIT_KELVIN";
    }
    return precisionText(precision, value) + Translator::getText(symbol);
}

// Divides by the factors that inchToMeter() and yardToMeter() multiply by. One metre in inches at
// precision 1 gives 39.4; an unknown unit leaves metres.
QString CommonFunction::formatDistance(int unit, int precision, float metres)
{
    float value = metres;
    if (unit == Inch)
        value = static_cast<float>(static_cast<double>(metres) / 0.0254);
    else if (unit == Yard)
        value = static_cast<float>(static_cast<double>(metres) / 0.9144);
    return precisionText(precision, value);
}

QString CommonFunction::formatGpsDegrees(double degrees)
{
    // Each step takes the whole part and passes the rest on times 60. 12.53125 gives 12 degrees, a
    // rest of 31.875 gives 31 minutes, and 0.875 of a minute gives 52 seconds, cut and not
    // rounded.
    const int d = truncSaturating(degrees);
    const double r = (degrees - d) * 60.0;
    const int m = truncSaturating(r);
    const int s = truncSaturating((r - m) * 60.0);
    return QString::number(d) + Translator::getText("PUBLIC_GPS_UNIT_DEGREE")
           + QString::number(m) + Translator::getText("PUBLIC_GPS_UNIT_MINUTE")
           + QString::number(s) + Translator::getText("PUBLIC_GPS_UNIT_SECOND");
}

int CommonFunction::getLeadingDigits(int value, int n)
{
    // A minus sign counts as one of the n characters: -123 with n = 2 gives -1, while n = 1 leaves
    // a bare sign that does not parse and gives 0. An n beyond the text's length returns the whole
    // value.
    if (n <= 0)
        return 0;
    bool ok = false;
    const int result = QString::number(value).left(n).toInt(&ok);
    return ok ? result : 0;
}

// Both ends are included, and the high limit comes before the low one in the arguments. A NaN
// reading fails both comparisons and is out of range.
bool CommonFunction::isInRange(float x, int highTenths, int lowTenths)
{
    return tenthsBound(lowTenths) <= x && x <= tenthsBound(highTenths);
}

bool CommonFunction::isAllInRange(float a, float b, float c, int highTenths, int lowTenths)
{
    return isInRange(a, highTenths, lowTenths) && isInRange(b, highTenths, lowTenths)
           && isInRange(c, highTenths, lowTenths);
}

// Only the distance parameter is scaled. Model names are compared whole, so any name other than
// these two exact ones gets 10.
double CommonFunction::getParamStoreScale(const QString &parameterName, const QString &cameraModel)
{
    if (parameterName != QLatin1String("distance"))
        return 1.0;
    if (cameraModel == QLatin1String("KAW663") || cameraModel == QLatin1String("SV652"))
        return 100.0;
    return 10.0;
}
