// Opening the batch object editor on an image with 35 analysis objects (the
// most an image holds): construction, the object rows, showing, layout and
// the first paint, under the program's fonts and style sheet. Offscreen; the
// target is 50 ms.
#include <benchmark/benchmark.h>

#include "UI/AnalysePanels/ianalyseobjectbatchedit.h"
#include "UI/MainWindow/mainwindow.h"

#include <QApplication>
#include <QImage>

#include <memory>

namespace {

QApplication *benchApplication()
{
    static int argc = 1;
    static char name[] = "bench_editors";
    static char *argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app;
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        MainWindow::loadFonts();
        MainWindow::loadStyleSheet();
    }
    return app.get();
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

BENCHMARK_MAIN();
