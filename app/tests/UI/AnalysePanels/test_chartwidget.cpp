// The temperature line chart: its axes and titles (also after a language
// change), series indexes, the profile ranges, the two kinds of horizontal
// axis, and the data-watch cursor driven by mouse events on the viewport in
// its three modes, with panning and the painted cursor line.

#include "charttestsupport.h"

#include "UI/AnalysePanels/customchartwidget.h"

#include <QDateTimeAxis>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QSignalSpy>
#include <QValueAxis>

#include <memory>

// Each test gets a fresh chart laid out at a fixed size, because values can be mapped to pixels
// only once the plot area has a geometry. Most tests then add a series, set both ranges, fill in
// points and send mouse events to the viewport. The chart turns the position into the index of a
// point, moves its cursor there and emits the signal of the current mode. The tests read back the
// index, the cursor, the signals and sometimes the painted pixels.
QT_CHARTS_USE_NAMESPACE

namespace {

const QColor kLightGrey(221, 221, 221);

QList<QPointF> points(std::initializer_list<QPointF> list)
{
    return QList<QPointF>(list);
}

// The temperature is in Celsius and the point is the position printed in the click mode's tool
// tip.
AnalysePointTemp sample(int x, int y, float temp)
{
    AnalysePointTemp s;
    s.point = QPoint(x, y);
    s.temp = temp;
    return s;
}

// Since every test starts with a new chart, the first series added has index 1, and the helpers
// below count on that.
class ChartWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chart = std::make_unique<CustomChartWidget>();
        layOut(chart.get(), 640, 360);
    }
    // The tool tip is shared by the whole application, and this runs even when an assertion ends a
    // test early.
    void TearDown() override { QToolTip::hideText(); }

    // A value axis from 0 to 30 with one series holding the points.
    int valueChart(const QList<QPointF> &data)
    {
        const int index = chart->addLineSeries(QColor(255, 0, 0));
        // This replaces the time axis the chart starts with, so it must come before any position
        // is mapped.
        chart->setAxisXRange(CustomChartWidget::ValueAxis, 0, 30);
        chart->setAxisYRange(0.0f, 50.0f);
        chart->replaceSeriesData(index, data);
        // The changed axes get laid out here; positions taken earlier could refer to the old plot
        // area.
        QCoreApplication::processEvents();
        return index;
    }
    // The viewport position of a chart value.
    QPointF at(double x, double y = 25.0) const
    {
        // The mapping goes through series 1, so a series must have been added first. The default y
        // of 25 is the middle of the 0 to 50 range and does not affect which point is picked, as
        // the search compares x only.
        return chart->chart()->mapToPosition(QPointF(x, y), chart->series(1));
    }
    // No button is reported as held, which makes this a plain hover and not a drag.
    void hover(double x) { viewportMouse(chart.get(), QEvent::MouseMove, at(x)); }
    bool cursorDrawnAt(int x)
    {
        // The viewport is grabbed rather than the view, so x counts in the same coordinates as
        // cursorPosition(). The middle row is well inside the cursor line, and neither the grey
        // background nor the red series passes the near-white test.
        const QImage image = chart->viewport()->grab().toImage();
        const QRgb pixel = image.pixel(x, image.height() / 2);
        return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
    }

    std::unique_ptr<CustomChartWidget> chart;
};

TEST_F(ChartWidget, StartsWithATimeAxisAndACelsiusAxis)
{
    auto *time = qobject_cast<QDateTimeAxis *>(chart->axisX());
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->format(), QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(time->tickCount(), 12);
    EXPECT_EQ(time->labelsAngle(), 0);
    EXPECT_FALSE(time->isTitleVisible());
    // The axis starts with a span of 100 seconds; only the span is checked, not the absolute
    // times.
    EXPECT_EQ(time->min().msecsTo(time->max()), 100000);
    EXPECT_EQ(time->alignment(), Qt::AlignBottom);

    QValueAxis *temp = chart->axisY();
    EXPECT_EQ(temp->alignment(), Qt::AlignLeft);
    EXPECT_DOUBLE_EQ(temp->min(), 0.0);
    EXPECT_DOUBLE_EQ(temp->max(), 10.0);
    EXPECT_EQ(temp->tickCount(), 6);
    EXPECT_EQ(temp->labelFormat(), QStringLiteral("%.1f"));
    EXPECT_EQ(temp->titleText(), QStringLiteral("Temp(℃)"));

    // Both entries need one common type for the list to be deduced, hence the cast.
    for (QAbstractAxis *axis : {chart->axisX(), static_cast<QAbstractAxis *>(temp)}) {
        EXPECT_EQ(axis->labelsColor(), kLightGrey);
        EXPECT_EQ(axis->titleBrush().color(), kLightGrey);
        EXPECT_EQ(axis->labelsFont().pixelSize(), 12);
        EXPECT_FALSE(axis->isGridLineVisible());
        EXPECT_FALSE(axis->isMinorGridLineVisible());
    }
    EXPECT_EQ(chart->backgroundBrush().color(), QColor(83, 83, 83));
    EXPECT_FALSE(chart->chart()->legend()->isVisible());
    EXPECT_FALSE(chart->chart()->isBackgroundVisible());
    EXPECT_TRUE(chart->renderHints() & QPainter::Antialiasing);
}

TEST_F(ChartWidget, SeriesAreNumberedFromOneAndNeverReused)
{
    EXPECT_EQ(chart->addLineSeries(QColor(255, 0, 0)), 1);
    EXPECT_EQ(chart->addLineSeries(QColor(0, 255, 0)), 2);
    EXPECT_EQ(chart->addLineSeries(QColor(0, 0, 255)), 3);
    // The pointer is kept through the calls below, which also shows that replacing, hiding or
    // clearing data never swaps the series object.
    QLineSeries *second = chart->series(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->pen().color(), QColor(0, 255, 0));
    EXPECT_EQ(second->pen().width(), 2);
    EXPECT_TRUE(second->pointsVisible());
    // A series is attached to both axes as soon as it is added, without a separate call.
    EXPECT_TRUE(second->attachedAxes().contains(chart->axisX()));
    EXPECT_TRUE(second->attachedAxes().contains(chart->axisY()));

    // Unknown indexes change nothing.
    chart->replaceSeriesData(4, points({{0, 1}}));
    chart->replaceSeriesData(0, points({{0, 1}}));
    chart->setSeriesVisible(9, false);
    // Index 4 is one past the last series and 0 is below the first. Neither creates a series.
    EXPECT_EQ(chart->chart()->series().size(), 3);

    chart->replaceSeriesData(2, points({{0, 1}, {1, 2}}));
    EXPECT_EQ(second->count(), 2);
    chart->setSeriesPointsVisible(2, false);
    EXPECT_FALSE(second->pointsVisible());
    chart->setSeriesVisible(2, false);
    EXPECT_FALSE(second->isVisible());
    // Clearing drops the points but keeps the series and its number, so the next series added gets
    // 4.
    chart->clearSeries(2);
    EXPECT_EQ(second->count(), 0);
    EXPECT_EQ(chart->addLineSeries(QColor(9, 9, 9)), 4);
}

// The bounds max and min are in Celsius, while axisMin and axisMax are in the unit of the case.
struct DiagramCase
{
    int unit;
    float max;
    float min;
    double axisMin;
    double axisMax;
};

TEST_F(ChartWidget, ProfileRangesWidenToOneDegreeAndPadByAQuarter)
{
    // The order is convert, widen, pad. A narrow span gets half a degree on each side in the shown
    // unit, then a quarter of the new span is added at both ends. Widening before the conversion
    // would give the sixth case a different result, because half a Celsius degree is 0.9
    // Fahrenheit.
    const DiagramCase cases[] = {
        {0, 25.2f, 25.0f, 24.2, 26.0}, // widened to 24.5 .. 25.7, padded by 0.3
        {0, 30.0f, 20.0f, 17.5, 32.5}, // padded by 2.5
        {0, 25.0f, 25.0f, 24.25, 25.75}, // a flat profile
        {1, 30.0f, 20.0f, 290.65, 305.65}, // 293.15 .. 303.15 K
        {2, 30.0f, 20.0f, 63.5, 90.5}, // 68 .. 86 F
        {2, 0.1f, -0.1f, 30.98, 33.02}, // 31.82 .. 32.18 F: widened to 31.32 .. 32.68, padded by 0.34
        {5, 30.0f, 20.0f, 17.5, 32.5}, // another code stays Celsius
    };
    const int index = chart->addLineSeries(QColor(255, 0, 0));
    for (const DiagramCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << "unit " << c.unit << ", " << c.min << " .. " << c.max);
        // The range follows the two bounds passed in, not the points: the single point at 20 lies
        // far outside the range of the sixth case and has no effect on it.
        chart->setDiagramSeries(index, c.unit, c.max, c.min, points({{7, 20.0}}));
        EXPECT_NEAR(chart->axisY()->min(), c.axisMin, 1e-4);
        EXPECT_NEAR(chart->axisY()->max(), c.axisMax, 1e-4);
    }
    EXPECT_FALSE(chart->axisX()->labelsVisible());
}

// The given x values 100, 101 and 250 are replaced by 0, 1 and 2, so the points are evenly spaced
// and a gap in the input disappears.
TEST_F(ChartWidget, ProfilePointsAreIndexedAndConverted)
{
    const int index = chart->addLineSeries(QColor(255, 0, 0));
    chart->setDiagramSeries(index, 2, 30.0f, 20.0f, points({{100, 20.0}, {101, 25.0}, {250, 30.0}}));
    const QVector<QPointF> shown = chart->series(index)->pointsVector();
    ASSERT_EQ(shown.size(), 3);
    const QPointF expected[] = {{0, 68.0}, {1, 77.0}, {2, 86.0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(shown.at(i).x(), expected[i].x());
        EXPECT_NEAR(shown.at(i).y(), expected[i].y(), 1e-4);
    }
    // The second call replaces the earlier points, so index 0 is the new one. It lies far outside
    // the bounds of 20 to 30 and is still kept, converted from absolute zero to 0 K.
    chart->setDiagramSeries(index, 1, 30.0f, 20.0f, points({{0, -273.15}}));
    EXPECT_NEAR(chart->series(index)->at(0).y(), 0.0, 1e-4);
}

TEST_F(ChartWidget, HorizontalAxisKinds)
{
    const int index = chart->addLineSeries(QColor(255, 0, 0));
    // Tick count and title visibility are set while the time axis is still in place. The checks
    // below expect them on each axis that replaces it, so they have to be carried over.
    chart->setAxisXTickCount(5);
    chart->setAxisXTitleVisible(true);

    chart->setAxisXRange(CustomChartWidget::ValueAxis, 0, 99);
    auto *value = qobject_cast<QValueAxis *>(chart->axisX());
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->labelFormat(), QStringLiteral("%d"));
    EXPECT_EQ(value->tickCount(), 5);
    EXPECT_DOUBLE_EQ(value->min(), 0.0);
    EXPECT_DOUBLE_EQ(value->max(), 99.0);
    EXPECT_EQ(value->alignment(), Qt::AlignBottom);
    EXPECT_EQ(value->labelsColor(), kLightGrey);
    EXPECT_FALSE(value->isGridLineVisible());
    EXPECT_TRUE(value->isTitleVisible());
    EXPECT_EQ(value->titleText(), QStringLiteral("Time"));
    EXPECT_TRUE(chart->series(index)->attachedAxes().contains(value));
    // The old axis must leave the chart, or two horizontal axes would be drawn and the series
    // would be attached to both.
    EXPECT_EQ(chart->chart()->axes(Qt::Horizontal).size(), 1);
    // A value axis ignores the date-time formats.
    chart->setAxisXFormatBySpan(10);
    EXPECT_EQ(value->labelFormat(), QStringLiteral("%d"));
    // The same kind keeps the axis and sets its range.
    chart->setAxisXRange(CustomChartWidget::ValueAxis, 5, 7);
    EXPECT_EQ(chart->axisX(), value);
    EXPECT_DOUBLE_EQ(value->max(), 7.0);

    // Back to time: a new axis with the long format, not the construction-time one.
    const qint64 start = 1700000000000;
    // For a time axis the bounds are milliseconds since the epoch, here one minute apart.
    chart->setAxisXRange(CustomChartWidget::DateTimeAxis, quint64(start), quint64(start + 60000));
    auto *time = qobject_cast<QDateTimeAxis *>(chart->axisX());
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->format(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(time->min().toMSecsSinceEpoch(), start);
    EXPECT_EQ(time->max().toMSecsSinceEpoch(), start + 60000);
    EXPECT_EQ(time->tickCount(), 5);
    EXPECT_TRUE(chart->series(index)->attachedAxes().contains(time));
    // The format changes at a span of 1000 milliseconds: 999 still shows seconds with
    // milliseconds, and 1000 shows the time of day.
    chart->setAxisXFormatBySpan(999);
    EXPECT_EQ(time->format(), QStringLiteral("ss.zzz"));
    chart->setAxisXFormatBySpan(1000);
    EXPECT_EQ(time->format(), QStringLiteral("HH:mm:ss"));

    // Another kind changes nothing.
    chart->setAxisXRange(2, 0, 10);
    // The code 2 is neither of the two kinds, so both the axis and its range are left as they
    // were.
    EXPECT_EQ(chart->axisX(), time);
    EXPECT_EQ(time->min().toMSecsSinceEpoch(), start);

    chart->setAxisXLabelsAngle(-45);
    EXPECT_EQ(time->labelsAngle(), -45);
    chart->setAxisXLabelsVisible(false);
    EXPECT_FALSE(time->labelsVisible());
    chart->setAxisXTitleVisible(false);
    EXPECT_FALSE(time->isTitleVisible());
}

TEST_F(ChartWidget, VerticalAxisSettings)
{
    chart->setAxisYRange(-5.5f, 42.0f);
    // -5.5 and 42 are exact as floats, so they can be compared as doubles without a tolerance.
    EXPECT_DOUBLE_EQ(chart->axisY()->min(), -5.5);
    EXPECT_DOUBLE_EQ(chart->axisY()->max(), 42.0);
    chart->setAxisYTickCount(9);
    EXPECT_EQ(chart->axisY()->tickCount(), 9);
    chart->setAxisYMinorTickCount(3);
    EXPECT_EQ(chart->axisY()->minorTickCount(), 3);
    // The precision is the number of decimals in the label format.
    chart->setAxisYPrecision(2);
    EXPECT_EQ(chart->axisY()->labelFormat(), QStringLiteral("%.2f"));
    chart->setAxisYPrecision(0);
    EXPECT_EQ(chart->axisY()->labelFormat(), QStringLiteral("%.0f"));
    chart->setBackgroundColor(QColor(10, 20, 30));
    EXPECT_EQ(chart->backgroundBrush().color(), QColor(10, 20, 30));
}

TEST_F(ChartWidget, UnitTitlesFollowTheLanguage)
{
    // The order matters for the last entry: Celsius is set just before code 7, and its title has
    // to remain.
    const std::pair<int, const char *> titles[] = {
        {1, "Temp(K)"}, {2, "Temp(℉)"}, {0, "Temp(℃)"}, {7, "Temp(℃)"}, // 7 only stored
    };
    for (const auto &t : titles) {
        chart->setAxisYTemperUnit(t.first);
        EXPECT_EQ(chart->axisY()->titleText(), QString::fromUtf8(t.second)) << t.first;
    }

    chart->setAxisYTemperUnit(2);
    // This chart never receives a unit, so it covers the title made by the constructor. It must
    // exist before the language changes to show that a living chart is updated.
    CustomChartWidget hidden; // the horizontal title stays hidden
    {
        // The guard ends with this block and puts English back, so the checks after the block test
        // a second change of language on the same charts.
        HeldLanguage chinese("schinese");
        EXPECT_EQ(chart->axisY()->titleText(), QStringLiteral("温度(℉)"));
        // The construction-time title is rebuilt from the text ID too.
        EXPECT_EQ(hidden.axisY()->titleText(), QStringLiteral("温度(℃)"));
        EXPECT_FALSE(hidden.axisX()->isTitleVisible());
        // The title is switched on only after the change and must already appear in the new
        // language.
        chart->setAxisXTitleVisible(true);
        EXPECT_EQ(chart->axisX()->titleText(), QStringLiteral("时间"));
    }
    EXPECT_EQ(chart->axisY()->titleText(), QStringLiteral("Temp(℉)"));
    EXPECT_EQ(chart->axisX()->titleText(), QStringLiteral("Time"));
}

TEST_F(ChartWidget, HoverSnapsToTheNearestPoint)
{
    valueChart(points({{5, 10}, {10, 20}, {18, 30}, {25, 40}}));
    QSignalSpy watch(chart.get(), &CustomChartWidget::sigUpdateDataWatch);
    // The nearest x wins. 13 is 3 away from 10 and 5 away from 18, so index 1 is chosen, while 15
    // is 5 and 3 away, which gives index 2.
    const std::pair<double, int> cases[] = {{5.2, 0}, {9.0, 1}, {13.0, 1}, {15.0, 2}, {24.9, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        hover(c.first);
        EXPECT_EQ(chart->dataIndex(), c.second);
        // An empty spy ends the test here, since taking the last entry of an empty list is not
        // allowed.
        ASSERT_FALSE(watch.isEmpty());
        const QList<QVariant> args = watch.takeLast();
        EXPECT_EQ(args.at(0).toInt(), c.second);
        // The signal carries the mouse position, whereas the cursor sits on the snapped point. A
        // receiver can't take the argument for the place of the data.
        EXPECT_EQ(args.at(1).toPoint(), at(c.first).toPoint());
        EXPECT_TRUE(chart->isCursorVisible());
        const QPointF snapped = at(chart->series(1)->at(c.second).x(), chart->series(1)->at(c.second).y());
        EXPECT_NEAR(chart->cursorPosition().x(), snapped.x(), 1e-6);
        EXPECT_NEAR(chart->cursorPosition().y(), snapped.y(), 1e-6);
    }
}

TEST_F(ChartWidget, EqualDistancesGoToTheEarlierPoint)
{
    // Points 1 and 2 share x = 12: whatever pixel the mouse is on, they are equally near.
    valueChart(points({{5, 10}, {12, 20}, {12, 35}, {25, 40}}));
    QSignalSpy watch(chart.get(), &CustomChartWidget::sigUpdateDataWatch);
    for (double x : {11.0, 12.0, 13.0}) {
        hover(x);
        EXPECT_EQ(chart->dataIndex(), 1) << x;
    }
    // The signal is emitted for each move, even though the index stays at 1 throughout.
    EXPECT_EQ(watch.size(), 3);
}

TEST_F(ChartWidget, NothingOutsideThePointsOrWithoutAVisibleSeries)
{
    valueChart(points({{5, 10}, {10, 20}, {25, 40}}));
    QSignalSpy watch(chart.get(), &CustomChartWidget::sigUpdateDataWatch);
    // The values lie on both sides of the data range 5 to 25, even close to its ends. The cursor
    // does not snap to the first or last point from outside, and the index becomes -1.
    for (double x : {1.0, 4.0, 26.0, 29.0}) {
        hover(x);
        EXPECT_EQ(chart->dataIndex(), -1) << x;
        EXPECT_FALSE(chart->isCursorVisible()) << x;
    }
    EXPECT_TRUE(watch.isEmpty());

    // Hidden, then empty: nothing to look at.
    chart->setSeriesVisible(1, false);
    // The position lies right on a point, so only the hidden series explains the silence.
    hover(10.0);
    EXPECT_TRUE(watch.isEmpty());
    chart->setSeriesVisible(1, true);
    chart->clearSeries(1);
    viewportMouse(chart.get(), QEvent::MouseMove, QPointF(300, 150));
    EXPECT_TRUE(watch.isEmpty());
    EXPECT_FALSE(chart->isCursorVisible());
}

TEST_F(ChartWidget, TheFirstVisibleNonEmptySeriesIsWatched)
{
    // The first series stays empty so that the search has to pass over it.
    const int first = valueChart({});
    const int second = chart->addLineSeries(QColor(0, 255, 0));
    const int third = chart->addLineSeries(QColor(0, 0, 255));
    chart->replaceSeriesData(second, points({{2, 10}, {20, 20}}));
    chart->replaceSeriesData(third, points({{9, 10}, {11, 20}}));
    viewportMouse(chart.get(), QEvent::MouseMove,
                  chart->chart()->mapToPosition(QPointF(10, 25), chart->series(2)));
    EXPECT_EQ(chart->dataIndex(), 0); // 2 is nearer to 10 than 20 in the second series
    chart->setSeriesVisible(second, false);
    viewportMouse(chart.get(), QEvent::MouseMove,
                  chart->chart()->mapToPosition(QPointF(10.8, 25), chart->series(3)));
    // The index tells the series apart. In the third series 10.8 is nearer to 11, index 1, while
    // in the hidden second one it would be 8.8 from 2 and 9.2 from 20, giving index 0.
    EXPECT_EQ(chart->dataIndex(), 1);
    Q_UNUSED(first)
}

TEST_F(ChartWidget, NewDataIsWatchedAtTheLastMousePosition)
{
    const int index = valueChart(points({{5, 10}, {10, 20}, {25, 40}}));
    hover(20.0);
    EXPECT_EQ(chart->dataIndex(), 2);
    // The spy is created after the hover, so it counts only what the new data causes.
    QSignalSpy watch(chart.get(), &CustomChartWidget::sigUpdateDataWatch);
    chart->replaceSeriesData(index, points({{5, 10}, {19, 20}, {21, 40}, {29, 40}}));
    // Replacing the data repeats the search at the stored mouse position, with no new mouse event.
    ASSERT_EQ(watch.size(), 1);
    EXPECT_EQ(watch.first().at(0).toInt(), 1);
    EXPECT_EQ(chart->dataIndex(), 1);
    // Data away from the mouse leaves no index.
    chart->replaceSeriesData(index, points({{25, 10}, {29, 20}}));
    // The last position was at 20, below the first new point at 25, so the old index must not
    // survive.
    EXPECT_EQ(chart->dataIndex(), -1);

    // Once the mouse has left there is no position to watch.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(chart.get(), &leave);
    watch.clear();
    // These points span the whole axis and would match any position in the plot, so silence proves
    // that the stored position was dropped. The direct call to onChartDataUpdated() must stay
    // silent too.
    chart->replaceSeriesData(index, points({{0, 10}, {30, 20}}));
    chart->onChartDataUpdated();
    EXPECT_TRUE(watch.isEmpty());
    EXPECT_FALSE(chart->isCursorVisible());
}

TEST_F(ChartWidget, LeavingHidesTheHoverCursor)
{
    valueChart(points({{5, 10}, {10, 20}, {25, 40}}));
    hover(9.0);
    ASSERT_TRUE(chart->isCursorVisible());
    QSignalSpy stop(chart.get(), &CustomChartWidget::sigStopDataWatch);
    QEvent leave(QEvent::Leave);
    // The leave event goes to the view itself, unlike the mouse events, which go to the viewport.
    QCoreApplication::sendEvent(chart.get(), &leave);
    EXPECT_EQ(stop.size(), 1);
    EXPECT_FALSE(chart->isCursorVisible());
    // A reset with the cursor already hidden must not bring it back.
    chart->reset();
    EXPECT_FALSE(chart->isCursorVisible());
}

TEST_F(ChartWidget, ClickModeShowsTheSampleOnRelease)
{
    valueChart(points({{5, 10}, {10, 20}, {25, 40}}));
    chart->setChartMode(CustomChartWidget::ClickMode);
    // The samples run parallel to the points of the series: the index found in the chart selects
    // the entry here. The tool tip takes the temperature from the sample, so index 1 shows 25.26
    // rounded to 25.3 and not the 20 of the series.
    chart->setPointTempList({sample(3, 4, 20.04f), sample(12, 34, 25.26f), sample(40, 7, -3.0f)});
    QSignalSpy shown(chart.get(), &CustomChartWidget::sigUpdatePointShow);
    QSignalSpy watch(chart.get(), &CustomChartWidget::sigUpdateDataWatch);

    hover(10.0); // moves do nothing in this mode
    EXPECT_FALSE(chart->isCursorVisible());
    viewportClick(chart.get(), at(11.0));
    EXPECT_EQ(chart->dataIndex(), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().at(0).toInt(), 1);
    EXPECT_EQ(shownToolTip(), QStringLiteral("25.3℃ (12,34)"));
    EXPECT_TRUE(watch.isEmpty());

    // The tool tip follows the unit of the vertical axis: -3 * 1.8 + 32 = 26.6. The samples
    // themselves stay in Celsius.
    chart->setAxisYTemperUnit(2);
    viewportClick(chart.get(), at(24.0));
    EXPECT_EQ(shownToolTip(), QStringLiteral("26.6℉ (40,7)"));

    // The cursor stays when the mouse leaves.
    QEvent leave(QEvent::Leave);
    // The hover mode hides the cursor at this event, but a clicked point stays marked.
    QCoreApplication::sendEvent(chart.get(), &leave);
    EXPECT_TRUE(chart->isCursorVisible());
}

TEST_F(ChartWidget, ClickModeNeedsASampleAtTheIndexAndTheCursorFlag)
{
    valueChart(points({{5, 10}, {10, 20}, {25, 40}}));
    chart->setChartMode(CustomChartWidget::ClickMode);
    QSignalSpy shown(chart.get(), &CustomChartWidget::sigUpdatePointShow);

    // One sample, index 1: no entry there.
    chart->setPointTempList({sample(1, 1, 20.0f)});
    viewportClick(chart.get(), at(10.0));
    // The index is still updated, because the point exists in the series; only the signal and the
    // tool tip depend on the sample.
    EXPECT_EQ(chart->dataIndex(), 1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(shownToolTip().isEmpty());

    // Now there is a sample for index 1, so the cursor flag is the only thing holding back the
    // signal and the tool tip.
    chart->setPointTempList({sample(1, 1, 20.0f), sample(2, 2, 21.0f)});
    chart->setCursorShow(false);
    viewportClick(chart.get(), at(10.0));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(shownToolTip().isEmpty());
}

TEST_F(ChartWidget, PressModeWatchesWhileTheButtonIsHeld)
{
    valueChart(points({{5, 10}, {10, 20}, {25, 40}}));
    chart->setChartMode(CustomChartWidget::PressMode);
    QSignalSpy press(chart.get(), &CustomChartWidget::sigPressUpdateDataWatch);
    QSignalSpy hoverWatch(chart.get(), &CustomChartWidget::sigUpdateDataWatch);
    QSignalSpy stop(chart.get(), &CustomChartWidget::sigStopDataWatch);

    // A move without the button must not start a watch in this mode.
    hover(10.0);
    EXPECT_TRUE(press.isEmpty());
    viewportMouse(chart.get(), QEvent::MouseButtonPress, at(24.0), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(press.size(), 1);
    EXPECT_EQ(press.first().at(0).toInt(), 2);
    // The pixel column is remembered while the cursor shows, so the check after the release looks
    // at the same place.
    const int x = int(chart->cursorPosition().x());
    EXPECT_TRUE(cursorDrawnAt(x));
    // New data while held is watched again; without the button it is not.
    chart->replaceSeriesData(1, points({{5, 10}, {23, 20}, {26, 40}}));
    // The release ends this repetition, so the count must still be 2 after the last replacement.
    EXPECT_EQ(press.size(), 2);
    viewportMouse(chart.get(), QEvent::MouseButtonRelease, at(24.0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(stop.size(), 1);
    EXPECT_FALSE(cursorDrawnAt(x));
    chart->replaceSeriesData(1, points({{5, 10}, {10, 20}, {25, 40}}));
    EXPECT_EQ(press.size(), 2);
    // Press mode has its own signal; the hover signal stays unused even while the button is held.
    EXPECT_TRUE(hoverWatch.isEmpty());
}

TEST_F(ChartWidget, RightDragPansTheChart)
{
    valueChart(points({{5, 10}, {10, 20}, {25, 40}}));
    // This is the axis span covered by one pixel, taken before the drag changes the range.
    const double perPixel = 30.0 / chart->chart()->plotArea().width();
    viewportMouse(chart.get(), QEvent::MouseButtonPress, QPointF(300, 150), Qt::RightButton, Qt::RightButton);
    viewportMouse(chart.get(), QEvent::MouseMove, QPointF(260, 150), Qt::NoButton, Qt::RightButton);
    // The two moves add up to 40 + 10 = 50 pixels. Each has to count from the previous position,
    // because measuring both from the press would shift the axis by 90. Dragging left raises the
    // axis values.
    viewportMouse(chart.get(), QEvent::MouseMove, QPointF(250, 150), Qt::NoButton, Qt::RightButton);
    auto *axis = qobject_cast<QValueAxis *>(chart->axisX());
    EXPECT_NEAR(axis->min(), 50 * perPixel, 1e-6);
    EXPECT_NEAR(axis->max(), 30.0 + 50 * perPixel, 1e-6);
    viewportMouse(chart.get(), QEvent::MouseButtonRelease, QPointF(250, 150), Qt::RightButton, Qt::NoButton);
    // A further move of 100 pixels with no button held must leave the range alone, which shows
    // that the release ended the drag.
    viewportMouse(chart.get(), QEvent::MouseMove, QPointF(150, 150));
    EXPECT_NEAR(axis->min(), 50 * perPixel, 1e-6);
}

TEST_F(ChartWidget, TheCursorLineIsPaintedInProfileMode)
{
    valueChart(points({{5, 10}, {10, 20}, {18, 30}, {25, 40}}));
    chart->setAxisYTemperUnit(0);
    // The mouse at 17 snaps to the point at 18, so the column to look at comes from the cursor and
    // not from the mouse.
    hover(17.0);
    const int x = int(chart->cursorPosition().x());
    const QImage drawn = chart->viewport()->grab().toImage();
    EXPECT_TRUE(drawn.save(artefactPath("chart_cursor.png")));
    EXPECT_TRUE(cursorDrawnAt(x));
    // From y = 20 to 40 above the bottom.
    EXPECT_TRUE(sameColour(drawn.pixel(x, 21), Qt::white, 16));
    // The rows 21 and 41 from the edges are just inside the line, while 10 and 30 are outside it.
    // Together they fix both ends to within a few pixels.
    EXPECT_TRUE(sameColour(drawn.pixel(x, drawn.height() - 41), Qt::white, 16));
    EXPECT_FALSE(sameColour(drawn.pixel(x, 10), Qt::white, 16));
    EXPECT_FALSE(sameColour(drawn.pixel(x, drawn.height() - 30), Qt::white, 16));

    chart->setAxisXLabelsAngle(-90);
    const QImage angled = chart->viewport()->grab().toImage();
    // Upright labels need more room below the plot, so the line has to end higher up, above this
    // row.
    EXPECT_FALSE(sameColour(angled.pixel(x, angled.height() - 130), Qt::white, 16));

    chart->setProfileMode(false);
    EXPECT_FALSE(cursorDrawnAt(x));
    // Profile mode is switched on again so that the cursor flag alone accounts for the missing
    // line in the last check.
    chart->setProfileMode(true);
    chart->setCursorShow(false);
    EXPECT_FALSE(cursorDrawnAt(x));
}

TEST_F(ChartWidget, LegendMarkersToggleTheirSeries)
{
    const int index = valueChart(points({{5, 10}, {25, 40}}));
    // The chart starts with its legend hidden, so it is shown and laid out before the marker is
    // used.
    chart->chart()->legend()->show();
    QCoreApplication::processEvents();
    // value(0) gives null for an empty list, which the assertion then catches.
    QLegendMarker *marker = chart->chart()->legend()->markers(chart->series(index)).value(0);
    ASSERT_NE(marker, nullptr);
    // The clicked signal carries no marker, so the slot is reached through a real connection,
    // which provides a sender.
    QObject::connect(marker, &QLegendMarker::clicked, chart.get(), &CustomChartWidget::onLegendMarkerClicked);
    emit marker->clicked();
    EXPECT_FALSE(chart->series(index)->isVisible());
    // Qt hides a marker together with its series, so the slot has to show it again; otherwise
    // there would be nothing left to click to bring the series back.
    EXPECT_TRUE(marker->isVisible());
    // Colours keep alpha in 1/65535 steps.
    EXPECT_NEAR(marker->brush().color().alphaF(), 0.5, 1e-4);
    EXPECT_NEAR(marker->labelBrush().color().alphaF(), 0.5, 1e-4);
    EXPECT_NEAR(marker->pen().color().alphaF(), 0.5, 1e-4);
    // The second click must undo the first completely, including the full opacity of the marker
    // and its label.
    emit marker->clicked();
    EXPECT_TRUE(chart->series(index)->isVisible());
    EXPECT_TRUE(marker->isVisible());
    EXPECT_DOUBLE_EQ(marker->brush().color().alphaF(), 1.0);
    EXPECT_DOUBLE_EQ(marker->labelBrush().color().alphaF(), 1.0);
}

} // namespace
