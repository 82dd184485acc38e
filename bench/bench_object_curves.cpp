// The video page's temperature curves after one hour: 15 objects sampled 25
// times a second (90,000 samples each), then the cost of one more sample by
// time and by pts (each goes into its stored lists and the shown series),
// against what a copy of the whole shown curves into the chart costs for one
// sample. The target of one sample is below 1 ms. Counters give the points
// stored; every list is capped at 1,080,000 samples.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/VideoAnalyse/curveclock.h"
#include "UI/VideoAnalyse/vanalyseobjectcurve.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineSeries>

#include <cmath>
#include <cstring>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// Live bytes of the sanitizer's allocator: its quarantine keeps freed memory resident, so under
// the sanitizer the resident size says little.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
inline double liveHeapMB()
{
    return double(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
}
#else
inline double liveHeapMB()
{
    return -1.0;
}
#endif

namespace {

const int kObjects = 15;
const int kRate = 25;
// A smoke run fills a minute.
const int kHourSamples = int(bench::amount(3600, 60)) * kRate;
const qint64 kStep = 1000 / kRate;

QDateTime g_now;

float temperature(int object, qint64 i)
{
    return float(30.0 + object + 5.0 * std::sin(double(i) / 500.0));
}

// A window holding one hour of samples of 15 objects; by pts or by time.
std::unique_ptr<VAnalyseObjectCurve> hourOfCurves(bool byPts, qint64 samples, qint64 *next)
{
    g_now = QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0));
    CurveClock::setSource([]() { return g_now; });
    auto window = std::make_unique<VAnalyseObjectCurve>();
    window->show();
    QMap<qlonglong, QString> objects;
    for (int o = 1; o <= kObjects; ++o)
        objects.insert(o, QStringLiteral("O%1").arg(o));
    window->startAnalyseCurve(objects);
    window->updateFrameMeasure(20.0f, 60.0f);
    const QDateTime start = g_now;
    for (qint64 i = 0; i < samples; ++i) {
        for (int o = 1; o <= kObjects; ++o) {
            const float t = temperature(o, i);
            if (byPts)
                window->updateAnalyseMeasureWithPts(o, t, t - 5.0f, t - 2.0f, i * kStep);
            else
                window->updateAnalyseMeasure(o, t, t - 5.0f, t - 2.0f, start.addMSecs(i * kStep));
        }
    }
    *next = samples;
    return window;
}

void countPoints(benchmark::State &state, const VAnalyseObjectCurve &window)
{
    double points = 0;
    for (int key = 0; key < kObjects; ++key)
        points += window.curveSlot(key).points[0].size();
    state.counters["points_per_curve"] = points / kObjects;
    // Stored per object: three sample lists and three point lists.
    const double perSample = 3.0 * (sizeof(CurveSample) + sizeof(QPointF));
    state.counters["MB_per_object"] = points / kObjects * perSample / 1.0e6;
    state.counters["MB_per_object_at_cap"] = CurveSlot::kSampleCap * perSample / 1.0e6;
}

void BM_SampleByTimeAfterOneHour(benchmark::State &state)
{
    qint64 i = 0;
    auto window = hourOfCurves(false, state.range(0), &i);
    const QDateTime start = g_now;
    int object = 1;
    for (auto _ : state) {
        const float t = temperature(object, i);
        window->updateAnalyseMeasure(object, t, t - 5.0f, t - 2.0f, start.addMSecs(i * kStep));
        if (++object > kObjects) {
            object = 1;
            ++i;
        }
    }
    countPoints(state, *window);
    CurveClock::setSource(nullptr);
}
BENCHMARK(BM_SampleByTimeAfterOneHour)->Arg(kHourSamples)->Unit(benchmark::kMicrosecond)->Iterations(bench::iterations(3000));

void BM_SampleByPtsAfterOneHour(benchmark::State &state)
{
    qint64 i = 0;
    auto window = hourOfCurves(true, state.range(0), &i);
    int object = 1;
    for (auto _ : state) {
        const float t = temperature(object, i);
        window->updateAnalyseMeasureWithPts(object, t, t - 5.0f, t - 2.0f, i * kStep);
        if (++object > kObjects) {
            object = 1;
            ++i;
        }
    }
    countPoints(state, *window);
    CurveClock::setSource(nullptr);
}
BENCHMARK(BM_SampleByPtsAfterOneHour)->Arg(kHourSamples)->Unit(benchmark::kMicrosecond)->Iterations(bench::iterations(3000));

// For comparison: one sample followed by a copy of every shown curve into the
// chart, as a whole-list refresh would do it.
void BM_WholeCurvesCopiedAfterOneHour(benchmark::State &state)
{
    CustomChartWidget chart;
    chart.resize(1240, 400);
    QList<QPointF> curve;
    for (qint64 i = 0; i < kHourSamples; ++i)
        curve.append(QPointF(double(i * kStep), double(temperature(1, i))));
    int series[kObjects];
    for (int &index : series)
        index = chart.addLineSeries(Qt::red);
    for (auto _ : state) {
        for (int index : series)
            chart.replaceSeriesData(index, curve);
    }
}
BENCHMARK(BM_WholeCurvesCopiedAfterOneHour)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(5));

// Peak memory of the whole window: 15 objects sampled by pts for 100 minutes at 25 a second
// (2,250,000 samples), the legend unticked so that only the stored lists grow. The counter is
// the growth of the process's peak resident size while the samples arrive.
long statusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void BM_WindowPeakMemory(benchmark::State &state)
{
    const qint64 samples = state.range(0);
    for (auto _ : state) {
        g_now = QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0));
        CurveClock::setSource([]() { return g_now; });
        auto window = std::make_unique<VAnalyseObjectCurve>();
        window->show();
        QMap<qlonglong, QString> objects;
        for (int o = 1; o <= kObjects; ++o)
            objects.insert(o, QStringLiteral("O%1").arg(o));
        window->startAnalyseCurve(objects);
        window->updateFrameMeasure(20.0f, 60.0f);
        if (auto *all = window->findChild<QCheckBox *>(QStringLiteral("boxCheckAll")))
            all->click();
        {
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            if (clear.open(QIODevice::WriteOnly))
                clear.write("5");
        }
        const long before = statusKb("VmRSS:");
        const double heapBefore = liveHeapMB();
        for (qint64 i = 0; i < samples; ++i) {
            for (int o = 1; o <= kObjects; ++o) {
                const float t = temperature(o, i);
                window->updateAnalyseMeasureWithPts(o, t, t - 5.0f, t - 2.0f, i * kStep);
            }
        }
        state.counters["peak_growth_MB"] = (statusKb("VmHWM:") - before) / 1024.0;
        state.counters["live_heap_growth_MB"] = liveHeapMB() - heapBefore;
        double stored = 0;
        for (int key = 0; key < kObjects; ++key)
            stored += double(window->curveSlot(key).values[0].size());
        state.counters["samples_stored"] = stored;
        CurveClock::setSource(nullptr);
    }
}
BENCHMARK(BM_WindowPeakMemory)->Arg(bench::amount(150000, 1500))->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
