// The range and collect texts of the image information bar and the marks of
// the measured temperature bar, for every edition in one build: ranges in each
// unit and precision with their display limits, and the range marks.

#include "panelstestsupport.h"

#include "UI/AnalysePanels/imageparambar.h"
#include "UI/AnalysePanels/measureparambar.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// These tables pin down how two bars turn Celsius floats into display text, calling functions on
// the bar classes directly so that no widget is built. Edition, unit and precision go in as
// arguments. Unit 0 gives Celsius, 1 Kelvin and 2 Fahrenheit. Every limit or bound is compared in
// Celsius before the conversion, so a change of unit alters the text but not the decision.
TEST(MeasureMarks, ByEdition)
{
    for (int edition = 0; edition <= 20; ++edition)
        EXPECT_EQ(MeasureParamBar::marksOutOfRange(edition), edition != 17) << edition;
}

TEST(ImageParamBarTexts, RangesInEachUnitAndPrecisionWithTheDisplayLimits)
{
    // The inputs stay in Celsius whatever the unit: -20 becomes -20 * 1.8 + 32 = -4 in Fahrenheit
    // and 253.15 in Kelvin, which precision 0 cuts to 253. The limits -40 and 2000 are inclusive
    // and tested before rounding, so -40.1 gives an empty text although it would print as -40.
    // FLT_MIN is a tiny positive number, so in the last row FLT_MAX alone is out of range.
    const struct
    {
        float minimum, maximum;
        int unit, precision;
        const char *text;
    } ranges[] = {
        {-20.0f, 150.0f, 0, 0, "-20~150℃"},
        {-20.0f, 150.0f, 0, 1, "-20.0~150.0℃"},
        {-20.0f, 150.0f, 0, 2, "-20.00~150.00℃"},
        {-20.0f, 150.0f, 2, 0, "-4~302℉"},
        {-20.0f, 150.0f, 2, 1, "-4.0~302.0℉"},
        {-20.0f, 150.0f, 1, 0, "253~423K"},
        {-20.0f, 150.0f, 1, 2, "253.15~423.15K"},
        {0.0f, 0.0f, 0, 0, "0~0℃"},
        {0.0f, 0.0f, 0, 1, "0.0~0.0℃"},
        // The display limits themselves are shown.
        {-40.0f, 2000.0f, 0, 0, "-40~2000℃"},
        {-40.0f, 2000.0f, 2, 1, "-40.0~3632.0℉"},
        {-40.0f, 2000.0f, 1, 2, "233.15~2273.15K"},
        // Beyond them nothing is.
        {-40.1f, 150.0f, 0, 0, ""},
        {-20.0f, 2000.1f, 0, 0, ""},
        {FLT_MIN, FLT_MAX, 0, 1, ""},
    };
    for (const auto &r : ranges) {
        SCOPED_TRACE(testing::Message()
                     << r.minimum << ".." << r.maximum << " unit " << r.unit << " precision " << r.precision);
        // The expected texts hold degree signs outside Latin-1, so they must be decoded as UTF-8.
        EXPECT_EQ(ImageParamBar::rangeText(r.minimum, r.maximum, r.unit, r.precision),
                  QString::fromUtf8(r.text));
    }
}

// The flag picks the file ending, _s for true and _n for false, while the edition picks the image
// folder.
TEST(ImageParamBarTexts, CollectStylesByEdition)
{
    EXPECT_EQ(ImageParamBar::collectStyle(1, true),
              QStringLiteral("QPushButton{border-image: url(:/image/analyse/sidebar_collect_s.png);}"));
    EXPECT_EQ(ImageParamBar::collectStyle(1, false),
              QStringLiteral("QPushButton{border-image: url(:/image/analyse/sidebar_collect_n.png);}"));
    EXPECT_EQ(
        ImageParamBar::collectStyle(8, true),
        QStringLiteral("QPushButton{border-image: url(:/image_sardel/analyse/sidebar_collect_s.png);}"));
    EXPECT_EQ(
        ImageParamBar::collectStyle(8, false),
        QStringLiteral("QPushButton{border-image: url(:/image_sardel/analyse/sidebar_collect_n.png);}"));
}

TEST(MeasureMarks, ValuesBeyondTheWidenedRange)
{
    // An infinite upper bound can't be exceeded, so 1000.0 prints as it is while the lower bound
    // of -2 still applies.
    const float inf = std::numeric_limits<float>::infinity();
    const struct
    {
        const char *what;
        float value, upper, lower;
        int unit, precision;
        bool mark;
        const char *text;
    } cases[] = {
        {"inside", 100.0f, 153.0f, 18.0f, 0, 1, true, "100.0"},
        {"above", 160.0f, 153.0f, 18.0f, 0, 1, true, ">153.0"},
        {"below", 10.0f, 153.0f, 18.0f, 0, 0, true, "<18"},
        {"on the upper bound", 153.0f, 153.0f, 18.0f, 0, 1, true, "153.0"},
        {"on the lower bound", 18.0f, 153.0f, 18.0f, 0, 1, true, "18.0"},
        {"above, in Fahrenheit", 160.0f, 153.0f, 18.0f, 2, 1, true, ">307.4"},
        {"below, in Kelvin", -30.0f, 52.0f, -22.0f, 1, 2, true, "<251.15"},
        {"edition 17 marks nothing", 160.0f, 153.0f, 18.0f, 0, 1, false, "160.0"},
        {"edition 17, below", -30.0f, 52.0f, -22.0f, 0, 0, false, "-30"},
        {"unset range, high", 1000.0f, inf, -2.0f, 0, 1, true, "1000.0"},
        {"unset range, low", -3.0f, inf, -2.0f, 0, 0, true, "<-2"},
        {"no range yet, positive", 0.5f, 0.0f, 0.0f, 0, 1, true, ">0.0"},
        {"no range yet, negative", -0.5f, 0.0f, 0.0f, 0, 1, true, "<0.0"},
        {"no range yet, zero", 0.0f, 0.0f, 0.0f, 0, 1, true, "0.0"},
    };
    // Outside the bounds the text shows the bound that was passed and not the value: 160 against
    // 153 gives >153.0, or >307.4 in Fahrenheit. The comparison is strict, so a value equal to a
    // bound prints plainly. With the mark flag off, the value itself is printed.
    for (const auto &c : cases) {
        EXPECT_EQ(MeasureParamBar::valueText(c.value, c.upper, c.lower, c.unit, c.precision, c.mark),
                  QLatin1String(c.text))
            << c.what;
    }
}

} // namespace
