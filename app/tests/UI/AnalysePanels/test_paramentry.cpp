// Reading of typed temperatures and distances: the accepted ends and the first
// rejected values of every unit, rounding through tenths, and the stored forms.

#include "panelstestsupport.h"

#include "UI/AnalysePanels/paramentry.h"

#include <QRegularExpression>

namespace {

using ParamEntry::Result;

struct TemperatureCase
{
    const char *text;
    int unit;
    Result result;
    int celsiusTenths; // checked when accepted
    float celsius; // checked when accepted
};

TEST(ParamEntry, TemperaturesByUnit)
{
    const TemperatureCase cases[] = {
        // Celsius: -40.0 to 2000.0.
        {"2000", 0, Result::Accepted, 20000, 2000.0f},
        {"2000.1", 0, Result::Rejected, 0, 0},
        {"-40", 0, Result::Accepted, -400, -40.0f},
        {"-40.1", 0, Result::Rejected, 0, 0},
        // Rounded to one decimal through the text: 25.34 -> 25.3, 25.35 -> 25.4, -23.46 -> -23.5.
        {"25.34", 0, Result::Accepted, 253, 25.3f},
        {"25.35", 0, Result::Accepted, 254, 25.4f},
        {"-23.46", 0, Result::Accepted, -235, -23.5f},
        {"2000.04", 0, Result::Accepted, 20000, 2000.0f},
        // Fahrenheit: -40.0 to 3632.0; 3632 F is 2000 C, 104 F is 40 C.
        {"3632", 2, Result::Accepted, 20000, 2000.0f},
        {"3632.1", 2, Result::Rejected, 0, 0},
        {"104", 2, Result::Accepted, 400, 40.0f},
        {"-40", 2, Result::Accepted, -400, -40.0f},
        {"-40.1", 2, Result::Rejected, 0, 0},
        // Kelvin: 233.2 to 2273.2; 233.2 K is -39.95 C, stored truncated as -399.
        {"233.2", 1, Result::Accepted, -399, -39.95f},
        {"233.1", 1, Result::Rejected, 0, 0},
        {"233.15", 1, Result::Rejected, 0, 0},
        {"2273.2", 1, Result::Accepted, 20000, 2000.05f},
        {"2273.3", 1, Result::Rejected, 0, 0},
        // No number, and a unit that does not exist.
        {"", 0, Result::Unreadable, 0, 0},
        {"abc", 1, Result::Unreadable, 0, 0},
        {"12,5", 0, Result::Unreadable, 0, 0},
        {"25", 3, Result::Rejected, 0, 0},
        {"25", -1, Result::Rejected, 0, 0},
    };
    for (const TemperatureCase &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " unit " + std::to_string(c.unit));
        const ParamEntry::Temperature t = ParamEntry::readTemperature(QString::fromLatin1(c.text), c.unit);
        EXPECT_EQ(t.result, c.result);
        if (c.result == Result::Accepted) {
            EXPECT_EQ(t.celsiusTenths, c.celsiusTenths);
            EXPECT_NEAR(t.celsius, c.celsius, 0.001f);
        }
    }
}

struct DistanceCase
{
    const char *text;
    int unit;
    double scale;
    Result result;
    int stored;
};

TEST(ParamEntry, DistancesByUnitAndScale)
{
    const DistanceCase cases[] = {
        // Metres: 0 to 1000, rounded with halves upward.
        {"1000", 0, 10, Result::Accepted, 10000},
        {"1000.1", 0, 10, Result::Rejected, 0},
        {"0", 0, 10, Result::Accepted, 0},
        {"-0.1", 0, 10, Result::Rejected, 0},
        {"2.25", 0, 10, Result::Accepted, 23},
        {"2.24", 0, 10, Result::Accepted, 22},
        // The KAW663 and SV652 keep hundredths of a metre.
        {"12.5", 0, 100, Result::Accepted, 1250},
        {"12.5", 0, 10, Result::Accepted, 125},
        // Inches: 0 to 39370, truncated after conversion (39370 in = 999.998 m).
        {"39370", 1, 10, Result::Accepted, 9999},
        {"39370.1", 1, 10, Result::Rejected, 0},
        {"100", 1, 10, Result::Accepted, 25},
        // Yards: 0 to 1094, truncated (1 yd = 0.9144 m).
        {"1", 2, 10, Result::Accepted, 9},
        {"1", 2, 100, Result::Accepted, 91},
        {"1094", 2, 10, Result::Accepted, 10003},
        {"1094.1", 2, 10, Result::Rejected, 0},
        {"x", 0, 10, Result::Unreadable, 0},
        {"", 2, 10, Result::Unreadable, 0},
        {"5", 3, 10, Result::Rejected, 0},
    };
    for (const DistanceCase &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " unit " + std::to_string(c.unit) + " scale "
                     + std::to_string(int(c.scale)));
        const ParamEntry::Distance d = ParamEntry::readDistance(QString::fromLatin1(c.text), c.unit, c.scale);
        EXPECT_EQ(d.result, c.result);
        if (c.result == Result::Accepted) {
            EXPECT_EQ(d.stored, c.stored);
        }
    }
}

TEST(ParamEntry, PlaceholdersShowTheAcceptedRanges)
{
    EXPECT_EQ(ParamEntry::temperaturePlaceholder(0), QStringLiteral("-40.0-2000.0"));
    EXPECT_EQ(ParamEntry::temperaturePlaceholder(1), QStringLiteral("233.2-2273.2"));
    EXPECT_EQ(ParamEntry::temperaturePlaceholder(2), QStringLiteral("-40.0-3632.0"));
    EXPECT_EQ(ParamEntry::distancePlaceholder(0), QStringLiteral("0.0-1000.0"));
    EXPECT_EQ(ParamEntry::distancePlaceholder(1), QStringLiteral("0.0-39370.0"));
    EXPECT_EQ(ParamEntry::distancePlaceholder(2), QStringLiteral("0.0-1094.0"));
    // Each placeholder's ends are themselves accepted: "low-high", split at the dash after a digit.
    const QRegularExpression dash(QStringLiteral("(?<=\\d)-"));
    for (int unit = 0; unit < 3; ++unit) {
        const QStringList temperature = ParamEntry::temperaturePlaceholder(unit).split(dash);
        ASSERT_EQ(temperature.size(), 2);
        EXPECT_EQ(ParamEntry::readTemperature(temperature.at(0), unit).result, Result::Accepted);
        EXPECT_EQ(ParamEntry::readTemperature(temperature.at(1), unit).result, Result::Accepted);
        const QStringList distance = ParamEntry::distancePlaceholder(unit).split(dash);
        ASSERT_EQ(distance.size(), 2);
        EXPECT_EQ(ParamEntry::readDistance(distance.at(0), unit, 10).result, Result::Accepted);
        EXPECT_EQ(ParamEntry::readDistance(distance.at(1), unit, 10).result, Result::Accepted);
    }
}

} // namespace
