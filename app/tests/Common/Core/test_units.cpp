// Units, rounding and number formatting.

#include "testsupport.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/translator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The unit symbols checked below come from the translation, so the language is loaded once, before
// the first test of the suite.
class Units : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Translator::instance()->loadLanguage(QStringLiteral("english")); }
};

// Unit 0 is Celsius, 1 Kelvin and 2 Fahrenheit; precisions 0 to 2 are the decimals kept.
// Conversion comes before rounding, so 37.0 becomes 98.6 and then "99", and ties go away from
// zero, so -0.5 gives "-1". The last row pins the exponent form that a seven-digit value takes.
TEST_F(Units, FormatTemperature)
{
    const struct
    {
        int unit;
        int precision;
        float celsius;
        const char *text;
    } cases[] = {
        {0, 0, 36.5f, "37"},
        {0, 0, -0.5f, "-1"},
        {0, 0, -0.4f, "0"},      // never -0
        {0, 0, 0.0f, "0"},
        {0, 1, -0.04f, "0.0"},   // never -0.0
        {0, 2, -0.001f, "0.00"},
        {0, 1, -0.06f, "-0.1"},
        {0, 1, 23.46f, "23.5"},
        {2, 1, 100.0f, "212.0"},
        {1, 2, 0.0f, "273.15"},
        {1, 1, 0.0f, "273.1"},   // 273.15 as a float is 273.149994
        {0, 3, 1.26f, "1.3"},    // any other precision: one decimal
        {5, 0, 20.4f, "20"},     // any other unit: Celsius
        {2, 0, 37.0f, "99"},     // 98.6 rounds away from zero
        {0, 0, 1234567.0f, "1.23457e+06"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommonFunction::formatTemperature(c.unit, c.precision, c.celsius),
                  QString::fromUtf8(c.text))
            << c.unit << " " << c.precision << " " << c.celsius;
}

// The symbol follows the same fallback as the number: units 5 and -1 count as Celsius and get ℃.
TEST_F(Units, FormatTemperatureWithUnitAppendsTheTranslatedSymbol)
{
    const struct
    {
        int unit;
        int precision;
        float celsius;
        const char *text;
    } cases[] = {
        {2, 0, 37.0f, "99℉"},
        {1, 1, 0.0f, "273.1K"},
        {0, 1, 20.0f, "20.0℃"},
        {5, 1, 20.0f, "20.0℃"},
        {-1, 0, -0.4f, "0℃"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommonFunction::formatTemperatureWithUnit(c.unit, c.precision, c.celsius),
                  QString::fromUtf8(c.text))
            << c.unit << " " << c.precision << " " << c.celsius;
}

// Unit 1 is inches and 2 is yards, while 0 and an unknown unit such as 7 stay in metres. For
// example, 1.0 / 0.0254 = 39.37 gives "39.4". Precision 9 falls back to one decimal.
TEST_F(Units, FormatDistance)
{
    const struct
    {
        int unit;
        int precision;
        float metres;
        const char *text;
    } cases[] = {
        {1, 1, 1.0f, "39.4"}, {2, 0, 1.0f, "1"},    {7, 2, 1.5f, "1.50"},
        {0, 0, 2.5f, "3"},    {2, 2, 0.9144f, "1.00"}, {0, 9, 12.34f, "12.3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommonFunction::formatDistance(c.unit, c.precision, c.metres),
                  QString::fromUtf8(c.text))
            << c.unit << " " << c.precision << " " << c.metres;
}

// Unlike the text version, a precision outside 0 to 2 leaves the value unrounded: 1.234 stays
// 1.234 at precision -1.
TEST_F(Units, ConvertTemperatureRoundsByPrecision)
{
    const struct
    {
        int unit;
        int precision;
        float celsius;
        float expected;
    } cases[] = {
        {0, 0, 2.5f, 3.0f},     {0, 0, -2.5f, -3.0f},  {2, 9, 10.0f, 50.0f},
        {1, 1, 0.0f, 273.1f},   {1, 2, 0.0f, 273.15f}, {2, 2, 36.6f, 97.88f},
        {2, 0, 37.0f, 99.0f},   {9, -1, 1.234f, 1.234f},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommonFunction::convertTemperature(c.unit, c.precision, c.celsius), c.expected)
            << c.unit << " " << c.precision << " " << c.celsius;

    // Values that round to zero give zero, never -0.
    for (float x : {-0.4f, -0.0f, -0.04f})
        EXPECT_FALSE(std::signbit(CommonFunction::convertTemperature(0, 0, x))) << x;
    // Equality cannot show this, because -0.0f == 0.0f; the sign bit has to be read.
    for (float x : {-0.0f, -0.04f}) {
        EXPECT_FALSE(std::signbit(CommonFunction::convertTemperature(0, 1, x))) << x;
        // Two decimals need a smaller input: -0.04 would stay -0.04, while -0.004 rounds to zero.
        EXPECT_FALSE(std::signbit(CommonFunction::convertTemperature(0, 2, x / 10))) << x;
    }
    // -0.06 rounds to -0.1, so the sign may be dropped only when the result is zero.
    EXPECT_TRUE(std::signbit(CommonFunction::convertTemperature(0, 1, -0.06f)));
}

// The two roundings differ on negative halves: -2.5 gives -3.0 from roundHalfAway but -2 from
// roundToInt, which sends ties upward. toTenths scales by ten first, so 23.46 becomes 234.6 and
// then 235.
TEST_F(Units, Rounding)
{
    const struct
    {
        float x;
        float halfAway;
        int toInt;
        int tenths;
    } cases[] = {
        {2.5f, 3.0f, 3, 25},       {-2.5f, -3.0f, -2, -25},  {-2.6f, -3.0f, -3, -26},
        {0.4f, 0.0f, 0, 4},        {-0.5f, -1.0f, 0, -5},    {1.5f, 2.0f, 2, 15},
        {23.46f, 23.0f, 23, 235},  {-23.46f, -23.0f, -23, -235}, {-0.04f, 0.0f, 0, 0},
    };
    for (const auto &c : cases) {
        const float rounded = CommonFunction::roundHalfAway(c.x);
        EXPECT_EQ(rounded, c.halfAway) << c.x;
        EXPECT_FALSE(rounded == 0.0f && std::signbit(rounded)) << c.x;
        EXPECT_EQ(CommonFunction::roundToInt(c.x), c.toInt) << c.x;
        EXPECT_EQ(CommonFunction::toTenths(c.x), c.tenths) << c.x;
    }
    EXPECT_EQ(CommonFunction::roundToOneDecimal(23.46f), 23.5f);
    EXPECT_EQ(CommonFunction::roundToTwoDecimals(23.456f), 23.46f);
    EXPECT_FALSE(std::signbit(CommonFunction::roundToOneDecimal(-0.04f)));
    EXPECT_FALSE(std::signbit(CommonFunction::roundToTwoDecimals(-0.004f)));
    // Far outside int: saturates instead of undefined behaviour.
    EXPECT_EQ(CommonFunction::roundToInt(1e12), 2147483647);
    EXPECT_EQ(CommonFunction::toTenths(std::nanf("")), 0);
}

TEST_F(Units, Conversions)
{
    EXPECT_EQ(CommonFunction::celsiusToFahrenheit(100.0f), 212.0f);
    EXPECT_EQ(CommonFunction::celsiusToFahrenheit(-40.0f), -40.0f);
    EXPECT_EQ(CommonFunction::celsiusToKelvin(0.0f), 273.15f);
    EXPECT_EQ(CommonFunction::fahrenheitToCelsius(212.0f), 100.0f);
    // The expected value repeats the arithmetic, a float difference divided by a double and then
    // narrowed, because the comparison is exact.
    EXPECT_EQ(CommonFunction::fahrenheitToCelsius(98.6f), float((98.6f - 32.0f) / 1.8));
    // 273.15 has no exact float, so the result may miss zero by a few millionths.
    EXPECT_NEAR(CommonFunction::kelvinToCelsius(273.15f), 0.0f, 1e-4f);
    EXPECT_EQ(CommonFunction::inchToMeter(1.0f), 0.0254f);
    EXPECT_EQ(CommonFunction::yardToMeter(1.0f), 0.9144f);
}

// The fraction becomes minutes and its rest seconds: 0.5425 x 60 = 32.55 gives 32', then 0.55 x 60
// gives 33". A negative position repeats the minus sign on its minutes.
TEST_F(Units, GpsDegrees)
{
    const struct
    {
        double degrees;
        const char *text;
    } cases[] = {
        {114.5, "114°30'0\""},
        {0.25, "0°15'0\""},
        {-12.5, "-12°-30'0\""},
        {22.5425, "22°32'33\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommonFunction::formatGpsDegrees(c.degrees), QString::fromUtf8(c.text))
            << c.degrees;
}

TEST_F(Units, SmallChecks)
{
    // The minus sign uses up one of the n places: -123 with n = 2 gives -1, and -5 with n = 1
    // leaves no digit and gives 0. A zero or negative n also gives 0.
    const struct
    {
        int value;
        int n;
        int leading;
    } digits[] = {{12345, 3, 123}, {12, 5, 12}, {-123, 2, -1}, {5, 0, 0}, {-5, 1, 0}, {7, -3, 0}};
    for (const auto &d : digits)
        EXPECT_EQ(CommonFunction::getLeadingDigits(d.value, d.n), d.leading)
            << d.value << " " << d.n;

    const struct
    {
        float x;
        bool inside;
    } range[] = {{-50.0f, true}, {2500.0f, true}, {2500.1f, false}, {-50.1f, false}, {0.0f, true}};
    // The limits are in tenths, upper one first, and both ends are inside: 25000 and -500 mean
    // 2500.0 and -50.0.
    for (const auto &r : range)
        EXPECT_EQ(CommonFunction::isInRange(r.x, 25000, -500), r.inside) << r.x;
    EXPECT_TRUE(CommonFunction::isAllInRange(10.0f, -50.0f, 2500.0f, 25000, -500));
    EXPECT_FALSE(CommonFunction::isAllInRange(10.0f, 20.0f, 2500.1f, 25000, -500));
    EXPECT_FALSE(CommonFunction::isAllInRange(-51.0f, 20.0f, 30.0f, 25000, -500));
}

// Name and model must match exactly, including case: "KAW663-Z" and "kaw663" get the 10 of the
// other models, and "Distance" gets the 1 of the other names.
TEST_F(Units, ParamStoreScale)
{
    const struct
    {
        const char *name;
        const char *model;
        double scale;
    } cases[] = {
        {"distance", "KAW663", 100.0},  {"distance", "SV652", 100.0},
        {"distance", "KAW663-Z", 10.0}, {"distance", "kaw663", 10.0},
        {"distance", "", 10.0},         {"emissivity", "KAW663", 1.0},
        {"Distance", "SV652", 1.0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CommonFunction::getParamStoreScale(c.name, c.model), c.scale)
            << c.name << " " << c.model;
}

} // namespace
