// The temperature charts as the image page and the exports redraw them,
// offscreen: a 2,000-point profile set into the line chart and painted, and a
// 256-class histogram filled and painted; and the whole profile panel grabbed
// as the data export does. The target of each redraw is 50 ms.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "Common/Core/globaltables.h"
#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/AnalysePanels/diagramimage.h"
#include "UI/AnalysePanels/histogramwidget.h"

#include <QApplication>
#include <QImage>
#include <QList>
#include <QPointF>

#include <cmath>

namespace {

// A profile along a line of n pixels, 20 to 40 degrees, shifted by phase.
QList<QPointF> profile(int n, double phase)
{
    QList<QPointF> points;
    points.reserve(n);
    for (int i = 0; i < n; ++i)
        points.append(QPointF(i, 30.0 + 10.0 * std::sin(i / 90.0 + phase) + 0.3 * std::sin(i * 1.7)));
    return points;
}

// 256 classes from 20 to 45.5 degrees with their shares in percent.
QList<QPointF> classes(double centre)
{
    QList<QPointF> points;
    double sum = 0.0;
    for (int k = 0; k < 256; ++k) {
        const double share = std::exp(-(k - centre) * (k - centre) / 800.0);
        points.append(QPointF(20.0 + k * 0.1, share));
        sum += share;
    }
    for (QPointF &p : points)
        p.setY(100.0 * p.y() / sum);
    return points;
}

void BM_ProfileRedraw(benchmark::State &state)
{
    CustomChartWidget chart;
    chart.resize(800, 300);
    const int n = int(state.range(0));
    const int series = chart.addLineSeries(curveColors.first());
    chart.setSeriesPointsVisible(series, false);
    chart.setAxisXRange(CustomChartWidget::ValueAxis, 0, quint64(n - 1));
    const QList<QPointF> profiles[2] = {profile(n, 0.0), profile(n, 1.0)};
    QImage target(chart.size(), QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : state) {
        chart.setDiagramSeries(series, 0, 40.3f, 19.7f, profiles[i++ & 1]);
        chart.QWidget::render(&target);
    }
    state.SetLabel(std::to_string(n) + " points, 800 x 300");
}
BENCHMARK(BM_ProfileRedraw)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_HistogramRedraw(benchmark::State &state)
{
    HistogramWidget histogram;
    histogram.resize(800, 300);
    const QList<QPointF> fills[2] = {classes(100.0), classes(150.0)};
    QImage target(histogram.size(), QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : state) {
        const int count = histogram.addBarSeries();
        histogram.setTempRange(20.0f, 45.5f);
        histogram.setPercentPrecision(1);
        histogram.setAxisYPrecision(1);
        histogram.setUnitType(0);
        histogram.setHistogramData(count, fills[i++ & 1]);
        histogram.QWidget::render(&target);
        // The replaced axes and series go as the event loop would free them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.SetLabel("256 classes, 800 x 300");
}
BENCHMARK(BM_HistogramRedraw)->Unit(benchmark::kMillisecond);

void BM_ProfilePanelGrab(benchmark::State &state)
{
    const QList<QPointF> points = profile(2000, 0.0);
    IMAGE_MEASURE_TEMP_PARAM temperatures;
    temperatures.max_temp = 40.3f;
    temperatures.min_temp = 19.7f;
    temperatures.avg_temp = 30.0f;
    for (auto _ : state) {
        DiagramImage panel;
        const int series = panel.addLineSeries(curveColors.first());
        panel.setSeriesPointsVisible(series, false);
        panel.setAxisXRange(CustomChartWidget::ValueAxis, 0, quint64(points.size() - 1));
        panel.setAxisXTickCount(5);
        panel.setAxisYTemperUnit(0);
        panel.setDiagramSeries(series, 0, temperatures.max_temp, temperatures.min_temp, points);
        panel.setObjectInfo(QStringLiteral("L1"), temperatures, 0, 1);
        benchmark::DoNotOptimize(panel.grab());
    }
    state.SetLabel("built, filled and grabbed, 2000 points");
}
BENCHMARK(BM_ProfilePanelGrab)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
