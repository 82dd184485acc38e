// The histogram chart: fills in three units, the single-class range, fills
// that change nothing, the labels' decimals, and the tool tip of a bar
// clicked with the mouse.

#include "charttestsupport.h"

#include "UI/AnalysePanels/histogramwidget.h"

#include <QBarSeries>
#include <QBarSet>
#include <QValueAxis>

#include <cmath>
#include <memory>

// Drives a HistogramWidget the way a page would and reads the result back from its chart, axes and
// tool tip. The fixture's fill() stores range, decimals and unit first and hands over the classes
// last, because the axes are built from the stored values at that moment. bars() and clickBar()
// then look at the finished chart: one finds the bar set, the other turns a bar number into a
// mouse position. Ranges and classes go in as Celsius, and the tests expect the conversion only in
// the axis and the tool tip.
QT_CHARTS_USE_NAMESPACE

namespace {

// Eleven classes from 20 to 30 degrees, 1 % to 11 %.
QList<QPointF> classes()
{
    // The loop includes 10, so the points run from (20, 1) to (30, 11). x is the temperature of
    // the class and y its share in percent.
    QList<QPointF> list;
    for (int i = 0; i <= 10; ++i)
        list.append(QPointF(20.0 + i, 1.0 + i));
    return list;
}

class Histogram : public ::testing::Test
{
protected:
    // The widget gets its size before any test, since clickBar() and the rendering test work out
    // positions from the chart's plot area.
    void SetUp() override
    {
        histogram = std::make_unique<HistogramWidget>();
        layOut(histogram.get(), 500, 300);
    }
    // The tool tip belongs to the application, not to the widget, so one left open could be read
    // by the next test.
    void TearDown() override { QToolTip::hideText(); }

    // The calling order of the image page.
    void fill(int unit, const QList<QPointF> &points, float min = 20.0f, float max = 30.0f, int decimals = 1)
    {
        // addBarSeries() returns the number of series after adding, 1 on a fresh chart, and
        // setHistogramData() wants that number: with 0 or less it changes nothing.
        const int count = histogram->addBarSeries();
        histogram->setTempRange(min, max);
        histogram->setPercentPrecision(decimals);
        histogram->setAxisYPrecision(0);
        histogram->setUnitType(unit);
        histogram->setHistogramData(count, points);
        QCoreApplication::processEvents();
    }
    // Gives nullptr unless the chart holds exactly one series, a bar series with exactly one set.
    // A series left over from an earlier fill therefore fails the tests that ask for a set.
    QBarSet *bars() const
    {
        const QList<QAbstractSeries *> all = histogram->chart()->series();
        if (all.size() != 1)
            return nullptr;
        auto *series = qobject_cast<QBarSeries *>(all.first());
        return series && series->count() == 1 ? series->barSets().first() : nullptr;
    }
    // Clicks the middle of bar i near its foot, after moving the mouse there.
    void clickBar(int i, int classes)
    {
        // The plot is cut into equal columns, one for each class. Bar 1 of 3 has its middle at 1.5
        // / 3, half of the plot's width. Two pixels above the foot, a short bar is hit as well.
        const QRectF plot = histogram->chart()->plotArea();
        const QPointF pos(plot.left() + (i + 0.5) * plot.width() / classes, plot.bottom() - 2);
        viewportMouse(histogram.get(), QEvent::MouseMove, pos);
        viewportClick(histogram.get(), pos);
    }

    std::unique_ptr<HistogramWidget> histogram;
};

TEST_F(Histogram, StartsWithTwoBareAxes)
{
    QValueAxis *temperature = histogram->temperatureAxis();
    QValueAxis *percent = histogram->percentAxis();
    ASSERT_NE(temperature, nullptr);
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(temperature->labelsAngle(), 0);
    EXPECT_EQ(percent->tickCount(), 6);
    EXPECT_EQ(percent->labelFormat(), QStringLiteral("%d"));
    EXPECT_EQ(histogram->backgroundBrush().color(), QColor(83, 83, 83));
    // A new chart has its axes but no series. Each addBarSeries() without data adds one more,
    // hence 1, then 2.
    EXPECT_TRUE(histogram->chart()->series().isEmpty());
    EXPECT_EQ(histogram->addBarSeries(), 1);
    EXPECT_EQ(histogram->addBarSeries(), 2);
    EXPECT_EQ(histogram->chart()->series().size(), 2);
}

// What the axis must show for the stored range of 20 to 30 degrees Celsius; min and max are
// already in the unit of the case.
struct UnitCase
{
    int unit;
    double min;
    double max;
    const char *title;
};

TEST_F(Histogram, TheTemperatureAxisIsInTheUnit)
{
    // 20 and 30 degrees become 293.15 and 303.15 by adding 273.15, and 68 and 86 by 20 * 1.8 + 32
    // and 30 * 1.8 + 32.
    const UnitCase cases[] = {
        {0, 20.0, 30.0, "Temp(℃)"},
        {1, 293.15, 303.15, "Temp(K)"},
        {2, 68.0, 86.0, "Temp(℉)"},
    };
    for (const UnitCase &c : cases) {
        SCOPED_TRACE(c.unit);
        fill(c.unit, classes());
        QValueAxis *temperature = histogram->temperatureAxis();
        ASSERT_NE(temperature, nullptr);
        // The range is passed as float, whose steps near 293 are about 0.00003, so the comparison
        // leaves 0.0001.
        EXPECT_NEAR(temperature->min(), c.min, 1e-4);
        EXPECT_NEAR(temperature->max(), c.max, 1e-4);
        EXPECT_EQ(temperature->titleText(), QString::fromUtf8(c.title));
        EXPECT_TRUE(temperature->isTitleVisible());
        EXPECT_EQ(temperature->labelFormat(), QStringLiteral("%.1f"));
        EXPECT_EQ(temperature->labelsColor(), QColor(221, 221, 221));
        EXPECT_FALSE(temperature->isGridLineVisible());
        QValueAxis *percent = histogram->percentAxis();
        ASSERT_NE(percent, nullptr);
        // The axis takes its decimals from setAxisYPrecision(0), not from setPercentPrecision(1),
        // which shows in the tool tip.
        EXPECT_EQ(percent->labelFormat(), QStringLiteral("%.0f%"));
        EXPECT_EQ(percent->tickCount(), 6);
        // One bar series with one set of the proportions, unconverted, on the percent axis only.
        QBarSet *set = bars();
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(set->count(), 11);
        EXPECT_DOUBLE_EQ(set->at(0), 1.0);
        EXPECT_DOUBLE_EQ(set->at(10), 11.0);
        const QList<QAbstractAxis *> attached = histogram->chart()->series().first()->attachedAxes();
        ASSERT_EQ(attached.size(), 1);
        EXPECT_EQ(attached.first(), percent);
        // The temperature axis is in the chart but not attached to the bars. The count is still
        // two after the second and third fill, so old axes must not pile up.
        EXPECT_EQ(histogram->chart()->axes().size(), 2);
    }
    // The stored range stays Celsius: the same fill twice gives the same axis.
    fill(2, classes());
    EXPECT_NEAR(histogram->temperatureAxis()->min(), 68.0, 1e-4);
    EXPECT_NEAR(histogram->temperatureAxis()->max(), 86.0, 1e-4);
}

TEST_F(Histogram, OneClassPutsBothEndsAtIt)
{
    // The given range of 10 to 40 is passed over: with a single class both ends are 25 * 1.8 + 32
    // = 77.
    fill(2, {QPointF(25.0, 100.0)}, 10.0f, 40.0f);
    EXPECT_NEAR(histogram->temperatureAxis()->min(), 77.0, 1e-4);
    EXPECT_NEAR(histogram->temperatureAxis()->max(), 77.0, 1e-4);
    EXPECT_TRUE(histogram->grab().save(artefactPath("histogram_one_class.png")));
}

TEST_F(Histogram, NoClassesOrNoSeriesChangeNothing)
{
    fill(1, classes());
    QValueAxis *before = histogram->temperatureAxis();
    QBarSet *set = bars();
    // Storing a new range does not touch the axis by itself. It makes an unwanted fill visible, as
    // the axis would then start at 273.15 instead of 293.15.
    histogram->setTempRange(0.0f, 100.0f);
    histogram->setHistogramData(1, {});
    histogram->setHistogramData(0, classes());
    histogram->setHistogramData(-3, classes());
    // The same pointers as before show that neither the axis nor the set was built anew.
    EXPECT_EQ(histogram->temperatureAxis(), before);
    EXPECT_EQ(bars(), set);
    EXPECT_NEAR(before->min(), 293.15, 1e-4);
}

TEST_F(Histogram, TheUnitTitleLeavesTheStoredUnit)
{
    fill(0, classes());
    histogram->setTemperUnit(1);
    EXPECT_EQ(histogram->temperatureAxis()->titleText(), QStringLiteral("Temp(K)"));
    // Units run from 0 to 2. For 3 the title stays as the call before left it.
    histogram->setTemperUnit(3);
    EXPECT_EQ(histogram->temperatureAxis()->titleText(), QStringLiteral("Temp(K)"));
    // The next fill titles from the stored unit, still Celsius.
    const int count = histogram->addBarSeries();
    histogram->setHistogramData(count, classes());
    EXPECT_EQ(histogram->temperatureAxis()->titleText(), QStringLiteral("Temp(℃)"));
    EXPECT_NEAR(histogram->temperatureAxis()->max(), 30.0, 1e-4);
}

TEST_F(Histogram, AClickedBarShowsItsClass)
{
    // 25.04 is there for the rounding: the tool tip shows it with one decimal as 25.0.
    QList<QPointF> list = {{20.0, 30.0}, {25.04, 12.5}, {30.0, 57.5}};
    fill(0, list);
    clickBar(1, 3);
    EXPECT_EQ(histogram->clickedIndex(), 1);
    EXPECT_EQ(shownToolTip(), QStringLiteral("Temp:25.0℃ (12.5%)"));

    // In Fahrenheit with two decimals of the share; the class is 86 F.
    fill(2, list, 20.0f, 30.0f, 2);
    clickBar(2, 3);
    EXPECT_EQ(histogram->clickedIndex(), 2);
    EXPECT_EQ(shownToolTip(), QStringLiteral("Temp:86.0℉ (57.50%)"));

    HeldLanguage chinese("schinese");
    // Called directly, without a click. The unit and the two decimals still come from the last
    // fill: 20 degrees gives 68.0 and the share 30.00.
    histogram->onTooltip(0);
    EXPECT_EQ(shownToolTip(), QStringLiteral("温度:68.0℉ (30.00%)"));
}

TEST_F(Histogram, RendersBarsUnderTheirTemperatures)
{
    QList<QPointF> list;
    // A bell shape over 64 classes, 0.25 degrees apart, so the last lies at 20 + 63 * 0.25 =
    // 35.75, the upper end given to fill(). The peak is at i = 32 with 100 / 14.9, about 6.7 %.
    for (int i = 0; i < 64; ++i)
        list.append(QPointF(20.0 + i * 0.25, 100.0 * std::exp(-(i - 32) * (i - 32) / 120.0) / 14.9));
    fill(0, list, 20.0f, 35.75f);
    const QImage image = histogram->grab().toImage();
    EXPECT_TRUE(image.save(artefactPath("histogram.png")));
    // The tallest bar, the 33rd, is painted in the theme's bar colour, not the background.
    const QRectF plot = histogram->chart()->plotArea();
    // Bar 32 has its middle at 32.5 / 64 of the plot's width, and four pixels above the foot lies
    // inside it.
    const QRgb middle = image.pixel(int(plot.left() + 32.5 * plot.width() / 64), int(plot.bottom()) - 4);
    EXPECT_FALSE(sameColour(middle, QColor(83, 83, 83), 8));
}

} // namespace
