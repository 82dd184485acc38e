// The histogram and profile panels as the data export and the reports use
// them: built without a parent, filled in the callers' order and grabbed. The
// captions in three units and precisions, the two precision setters of the
// histogram panel (each reaches the other axis), and the grabbed pictures.

#include "charttestsupport.h"

#include "Common/Core/globaltables.h"
#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/AnalysePanels/diagramimage.h"
#include "UI/AnalysePanels/histogramimage.h"
#include "UI/AnalysePanels/histogramwidget.h"

#include <QBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>

// Both panels are driven by their public setters and then read back through child widgets found by
// object name, through the chart's axes and through a grabbed picture. A series is added first,
// and the index it returns addresses the later data call. Range, precision and unit are set before
// the data, and the caption is filled separately. Temperatures go in as Celsius and come out in
// the unit of the code passed along.
QT_CHARTS_USE_NAMESPACE

namespace {

// The values show rounding as well as conversion: 36.2 is 97.16 in Fahrenheit and reads 97 at
// precision 0, and 28.4 is 83.12 and reads 83.
IMAGE_MEASURE_TEMP_PARAM ar1()
{
    IMAGE_MEASURE_TEMP_PARAM t;
    t.max_temp = 36.2f;
    t.min_temp = 20.0f;
    t.avg_temp = 28.4f;
    return t;
}

// A missing label yields a text that no expectation matches, so the test reports a readable
// difference instead of reading through a null pointer.
QString labelText(const QWidget *panel, const char *name)
{
    const QLabel *label = child<QLabel>(panel, name);
    return label ? label->text() : QStringLiteral("<no label>");
}

struct CaptionCase
{
    int unit;
    int precision;
    const char *max;
    const char *min;
    const char *avg;
};

const CaptionCase kCaptions[] = {
    {0, 1, "36.2℃", "20.0℃", "28.4℃"},
    {2, 0, "97℉", "68℉", "83℉"},
    {1, 2, "309.35K", "293.15K", "301.55K"},
};

// Ten temperatures along a line, 20 to 36.2 degrees.
QList<QPointF> profile()
{
    QList<QPointF> points;
    // The centre 28.1 and swing 8.1 keep the curve within 20.0 and 36.2, the extremes of ar1().
    // The x values run from 0 to 39, and the profile test expects that 39 as the axis maximum.
    for (int i = 0; i < 40; ++i)
        points.append(QPointF(i, 28.1 + 8.1 * std::sin(i / 6.0)));
    return points;
}

TEST(ChartPanels, CaptionsInThreeUnits)
{
    HistogramImage histogram;
    DiagramImage diagram;
    // The two panels differ only in the letter within their object names, so one table lets the
    // same checks run on both. Renaming a label in a form breaks the lookup here.
    const struct
    {
        QWidget *panel;
        const char *object;
        const char *values[3];
        const char *captions[3];
    } panels[] = {
        {&histogram,
         "labelHObject",
         {"labelHMaxValue", "labelHMinValue", "labelHAvgValue"},
         {"labelHTempMax", "labelHTempMin", "labelHTempAvg"}},
        {&diagram,
         "labelDObject",
         {"labelDMaxValue", "labelDMinValue", "labelDAvgValue"},
         {"labelDTempMax", "labelDTempMin", "labelDTempAvg"}},
    };
    // The same two panels go through all the cases, so each call has to overwrite the texts of the
    // case before.
    for (const CaptionCase &c : kCaptions) {
        SCOPED_TRACE(::testing::Message() << "unit " << c.unit << ", precision " << c.precision);
        histogram.setObjectInfo(QStringLiteral("Ar1"), ar1(), c.unit, c.precision);
        diagram.setObjectInfo(QStringLiteral("Ar1"), ar1(), c.unit, c.precision);
        for (const auto &p : panels) {
            // The panel adds the colon itself; callers pass the bare name.
            EXPECT_EQ(labelText(p.panel, p.object), QStringLiteral("Ar1:"));
            EXPECT_EQ(labelText(p.panel, p.values[0]), QString::fromUtf8(c.max));
            EXPECT_EQ(labelText(p.panel, p.values[1]), QString::fromUtf8(c.min));
            EXPECT_EQ(labelText(p.panel, p.values[2]), QString::fromUtf8(c.avg));
            EXPECT_EQ(labelText(p.panel, p.captions[0]), QStringLiteral("MaxT:"));
            EXPECT_EQ(labelText(p.panel, p.captions[1]), QStringLiteral("MinT:"));
            EXPECT_EQ(labelText(p.panel, p.captions[2]), QStringLiteral("AvgT:"));
        }
    }
    // Neither panel was shown or resized, so these are the sizes they are constructed with, which
    // a grab for an export relies on.
    EXPECT_EQ(histogram.size(), QSize(400, 300));
    EXPECT_EQ(diagram.size(), QSize(368, 274));
    EXPECT_NE(child<HistogramWidget>(&histogram, "histogramWidget"), nullptr);
    EXPECT_NE(child<QWidget>(&histogram, "hisFunctionWidget"), nullptr);
    EXPECT_NE(child<CustomChartWidget>(&diagram, "graphicsViewDiagram"), nullptr);
}

// The range is given in Celsius before the unit is chosen, yet the axis ends up at 293.15 to
// 303.15, so the order of these setters doesn't fix the range in the wrong unit.
TEST(ChartPanels, HistogramPrecisionSettersReachTheOtherAxis)
{
    HistogramImage panel;
    EXPECT_EQ(panel.addBarSeries(), 1);
    const int count = panel.addBarSeries();
    EXPECT_EQ(count, 2);
    panel.setTempRange(20.0f, 30.0f);
    // "Temp" precision: the proportion labels; "percent" precision: the temperature labels.
    panel.setTempPrecision(0);
    panel.setPercentPrecision(2);
    panel.setTemperUnit(1);
    panel.setHistogramData(count, {{20.0, 40.0}, {25.0, 35.0}, {30.0, 25.0}});
    HistogramWidget *chart = panel.chart();
    // The 0 given to setTempPrecision shows up here on the percent axis, and the 2 given to
    // setPercentPrecision on the temperature axis.
    EXPECT_EQ(chart->percentAxis()->labelFormat(), QStringLiteral("%.0f%"));
    EXPECT_EQ(chart->temperatureAxis()->labelFormat(), QStringLiteral("%.2f"));
    EXPECT_NEAR(chart->temperatureAxis()->min(), 293.15, 1e-4);
    EXPECT_NEAR(chart->temperatureAxis()->max(), 303.15, 1e-4);
    EXPECT_EQ(chart->temperatureAxis()->titleText(), QStringLiteral("Temp(K)"));
    // The index counts from zero, so 1 is the class at 25 degrees with 35 percent. The tool tip
    // keeps one decimal for the temperature and two for the share, unlike either axis. 298.15 lies
    // just below the tie in binary and therefore prints as 298.1.
    chart->onTooltip(1);
    EXPECT_EQ(shownToolTip(), QStringLiteral("Temp:298.1K (35.00%)"));
    // The tool tip belongs to the application, not to the panel, and would otherwise still be
    // visible to the next test.
    QToolTip::hideText();
}

TEST(ChartPanels, AnEmptyHistogramKeepsTheBareChart)
{
    HistogramImage panel;
    const int count = panel.addBarSeries();
    // The axis is remembered before any setter runs, to prove later that the calls without usable
    // data did not replace it.
    QValueAxis *bottom = panel.chart()->temperatureAxis();
    panel.setTempRange(20.0f, 30.0f);
    panel.setTempPrecision(1);
    panel.setPercentPrecision(1);
    panel.setTemperUnit(0);
    panel.setHistogramData(count, {});
    panel.setHistogramData(0, {{25.0, 100.0}});
    panel.setObjectInfo(QStringLiteral("Ar1"), ar1(), 0, 1);
    EXPECT_EQ(panel.chart()->temperatureAxis(), bottom);
    // The precision setters alone leave the first format in place; the test with data shows that
    // the formats change once a filled series arrives. Index 0 names no series because numbering
    // starts at one.
    EXPECT_EQ(panel.chart()->percentAxis()->labelFormat(), QStringLiteral("%d"));
    ASSERT_EQ(panel.chart()->chart()->series().size(), 1);
    EXPECT_EQ(static_cast<QBarSeries *>(panel.chart()->chart()->series().first())->count(), 0);
    EXPECT_EQ(labelText(&panel, "labelHMaxValue"), QStringLiteral("36.2℃"));
}

TEST(ChartPanels, TheHistogramPanelAsExported)
{
    // Declared before the panel, the guard is destroyed after it, so the style stays in force for
    // the panel's whole life.
    HeldAppStyle style;
    HistogramImage panel;
    const int count = panel.addBarSeries();
    panel.setTempRange(20.0f, 36.2f);
    panel.setTempPrecision(1);
    panel.setPercentPrecision(1);
    panel.setTemperUnit(0);
    QList<QPointF> classes;
    // The shares swing around 100 / 32 = 3.125 percent, staying between 1.25 and 5, so the bars
    // differ visibly in height.
    for (int i = 0; i < 32; ++i)
        classes.append(QPointF(20.0 + i * 0.525, 100.0 / 32 * (1.0 + 0.6 * std::sin(i / 4.0))));
    panel.setHistogramData(count, classes);
    panel.setObjectInfo(QStringLiteral("Ar1"), ar1(), 0, 1);
    const QImage picture = panel.grab().toImage();
    // The size is asserted before a pixel is read. It also requires a device pixel ratio of 1,
    // since a grab is scaled by that ratio.
    ASSERT_EQ(picture.size(), QSize(400, 300));
    EXPECT_TRUE(picture.save(artefactPath("histogram_panel.png")));
    // The panel's own background shows beside the caption.
    EXPECT_TRUE(sameColour(picture.pixel(5, 5), QColor(83, 83, 83)));
}

TEST(ChartPanels, TheProfilePanelAsExported)
{
    HeldAppStyle style;
    const QList<QPointF> points = profile();
    DiagramImage panel;
    const int series = panel.addLineSeries(curveColors.first());
    EXPECT_EQ(series, 1);
    panel.setSeriesPointsVisible(series, false);
    panel.setAxisXRange(CustomChartWidget::ValueAxis, 0, quint64(points.size() - 1));
    panel.setAxisXTickCount(5);
    // The unit is passed twice on purpose: here for the axis title, and in setDiagramSeries for
    // converting the points and bounds.
    panel.setAxisYTemperUnit(2);
    // The bounds come as maximum, then minimum, in Celsius. They convert to 97.16 and 68, a span
    // of 29.16, and a quarter of that is the 7.29 added at both ends.
    panel.setDiagramSeries(series, 2, 36.2f, 20.0f, points);
    panel.setObjectInfo(QStringLiteral("L1"), ar1(), 2, 1);

    CustomChartWidget *chart = panel.chart();
    auto *axis = qobject_cast<QValueAxis *>(chart->axisX());
    ASSERT_NE(axis, nullptr);
    EXPECT_DOUBLE_EQ(axis->max(), 39.0);
    EXPECT_EQ(axis->tickCount(), 5);
    EXPECT_FALSE(chart->series(series)->pointsVisible());
    EXPECT_EQ(chart->series(series)->count(), points.size());
    EXPECT_EQ(chart->axisY()->titleText(), QStringLiteral("Temp(℉)"));
    // 68 .. 97.16 F padded by a quarter of the span.
    EXPECT_NEAR(chart->axisY()->min(), 68.0 - 7.29, 1e-3);
    EXPECT_NEAR(chart->axisY()->max(), 97.16 + 7.29, 1e-3);
    EXPECT_EQ(labelText(&panel, "labelDMaxValue"), QStringLiteral("97.2℉"));

    // Grabbed at once, before any event is handled: the replaced time axis is gone from the picture.
    const QImage picture = panel.grab().toImage();
    EXPECT_EQ(picture.size(), QSize(368, 274));
    EXPECT_TRUE(picture.save(artefactPath("profile_panel.png")));
    // Processing events does not by itself carry out deferred deletions, so they are delivered
    // explicitly. The second grab must then equal the first, which shows that a caller may take
    // the picture without running the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(picture, panel.grab().toImage());
}

} // namespace
