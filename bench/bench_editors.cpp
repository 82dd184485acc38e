// Opening the batch object editor on an image with 35 analysis objects (the
// most an image holds): construction, the object rows, showing, layout and
// the first paint, under the program's fonts and style sheet. Offscreen; the
// target is 50 ms.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "UI/ImageAnalyse/ianalyseobjectbatchedit.h"
#include "UI/MainWindow/mainwindow.h"

#include <QApplication>
#include <QImage>

#include <memory>

namespace {

QApplication *benchApplication()
{
    // The application itself is made in main.
    static bool ready = false;
    if (!ready) {
        ready = true;
        MainWindow::loadFonts();
        MainWindow::loadStyleSheet();
    }
    return qobject_cast<QApplication *>(QCoreApplication::instance());
}

QMap<qint64, Analyser_T> objects(int count)
{
    QMap<qint64, Analyser_T> map;
    for (int i = 1; i <= count; ++i) {
        Analyser_T a;
        a.name = QStringLiteral("R%1").arg(i);
        a.analyser_type = 1 + i % 7;
        a.point = {QPoint(i, i), QPoint(i + 20, i + 10)};
        map.insert(1000 + i, a);
    }
    return map;
}

void BM_BatchEditOpen(benchmark::State &state)
{
    benchApplication();
    const QMap<qint64, Analyser_T> analysers = objects(int(state.range(0)));
    QImage target(510, 643, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        IAnalyseObjectBatchEdit dialog;
        dialog.setAnalysers(analysers);
        dialog.show();
        dialog.render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
    state.SetLabel(std::to_string(state.range(0)) + " objects");
}
BENCHMARK(BM_BatchEditOpen)->Arg(35)->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_WIDGET_BENCHMARK_MAIN()
