// The report page's file panel on a folder of 1000 radiometric pictures
// (384 x 288) with their 1280 x 960 visible-light companions, made by
// tools/make_file_tree: the time from the page's refresh after a new scan
// until the first 80 thumbnails show (target under 1.5 s), and the longest
// time the GUI thread went without handling events meanwhile (it stays
// responsive). Offscreen.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "Common/Core/translator.h"
#include "UI/Common/imagelistmanager.h"
#include "UI/Common/mydragfilewidget.h"
#include "UI/ReportEdit/reportfilemanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const int kImages = 1000;

QString imageFolder()
{
    static QTemporaryDir dir;
    static QString folder;
    if (!folder.isEmpty())
        return folder;
    const QString out = dir.filePath(QStringLiteral("images"));
    QProcess process;
    process.start(QStringLiteral(FERVISTA_PYTHON),
                  {QStringLiteral(FERVISTA_MAKE_FILE_TREE), QStringLiteral("--tools"), QStringLiteral(FERVISTA_TOOLS_DIR),
                   QStringLiteral("--count"), QString::number(kImages), QStringLiteral("folder"), out});
    if (process.waitForFinished(600000) && process.exitCode() == 0)
        folder = out;
    return folder;
}

bool scan(const QString &folder)
{
    QEventLoop loop;
    QObject::connect(ImageListManager::instance(), &ImageListManager::sigFinished, &loop, &QEventLoop::quit);
    ImageListManager::instance()->startScan(folder);
    loop.exec();
    return ImageListManager::instance()->fileList().size() >= kImages;
}

// From the refresh until the first 80 thumbnails show.
void BM_ReportPanelFirstThumbnails(benchmark::State &state)
{
    const QString folder = imageFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("make_file_tree.py failed");
        return;
    }
    ReportFileManager panel;
    panel.resize(300, 700);
    panel.show();
    qint64 longestStall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new scan gives the list a new version, so the panel searches again.
        if (!scan(folder)) {
            state.SkipWithError("the scan found too few pictures");
            return;
        }
        state.ResumeTiming();
        panel.onUpdateImageItem();
        QElapsedTimer clock, gap;
        clock.start();
        gap.start();
        while (panel.fileListWidget()->count() < ReportFileManager::MaxThumbnails || panel.isBusy()) {
            if (clock.elapsed() > 60000) {
                state.SkipWithError("the thumbnails did not arrive");
                return;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            longestStall = qMax(longestStall, gap.restart());
        }
    }
    state.counters["longest_gui_stall_ms"] = double(longestStall);
}
BENCHMARK(BM_ReportPanelFirstThumbnails)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::iterations(5));

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QApplication app(appArgc, argv);
    Translator::instance()->loadLanguage(QStringLiteral("english"));
    const int failed = bench::runSpecified();
    benchmark::Shutdown();
    return failed;
}
