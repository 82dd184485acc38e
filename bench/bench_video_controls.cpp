// The video page's controls on the offscreen platform: one tick of the
// connection counter of the player strip (the clock moved a second each
// time), and one switch of the device control bar to another camera model
// with the layout that follows. The target of each is below 1 ms.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "UI/VideoAnalyse/curveclock.h"
#include "UI/VideoAnalyse/devicecontrolbar.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"
#include "UI/VideoAnalyse/videoanalysetimer.h"

#include <QApplication>
#include <QDateTime>

namespace {

void BM_CounterTick(benchmark::State &state)
{
    QDateTime now(QDate(2026, 3, 5), QTime(10, 0, 0));
    CurveClock::setSource([&now]() { return now; });
    PlayerControlWidget strip;
    strip.show();
    strip.setConnectTimerRunning(true);
    auto *timer = strip.findChild<VideoAnalyseTimer *>(QStringLiteral("connectTimer"));
    for (auto _ : state) {
        now = now.addSecs(1);
        emit timer->sglVideoAnalyseTimeout();
    }
    benchmark::DoNotOptimize(strip.connectTime());
    CurveClock::setSource(nullptr);
}
BENCHMARK(BM_CounterTick)->Unit(benchmark::kMicrosecond);

void BM_DeviceBarModelSwitch(benchmark::State &state)
{
    const QString models[] = {QStringLiteral("MZ7-336"), QStringLiteral("KAY423-Z"), QStringLiteral("OWa268G"),
                              QStringLiteral("VX412")};
    DeviceControlBar bar;
    bar.show();
    int i = 0;
    for (auto _ : state) {
        bar.updateDeviceControls(models[i++ % 4]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}
BENCHMARK(BM_DeviceBarModelSwitch)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
