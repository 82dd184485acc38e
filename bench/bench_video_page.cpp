// The video page's GUI thread with a 640 x 480 stream at 25 frames a second and 15 analysis
// objects: a frame-record file played by the page's own file source, which reports every
// frame with its whole-frame and 15 object measurements (a live camera reports its
// measurements once a second, so this is the heavier load). Reported: the share of one core
// the GUI thread takes (target below 30 %) and the lag from a frame's report to the canvas
// (target below 100 ms).
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "Common/Core/analyseparam.h"
#include "Common/Core/commonfunction.h"
#include "Common/Palette/loadpalettedata.h"
#include "DeviceManage/recordvideo.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/VideoAnalyse/videoanalysepage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

namespace {

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// 15 boxes over the frame, on the canvas and with the source.
void addObjects(VideoAnalysePage &page)
{
    auto *view = page.findChild<GraphicsView *>(QStringLiteral("graphicsView"));
    view->createScene(QRect(0, 0, 640, 480));
    QMap<qint64, QVariant> params;
    for (int i = 0; i < 15; ++i) {
        const int x = 20 + (i % 5) * 120, y = 20 + (i / 5) * 150;
        AnalyseParam p;
        p.type = ShapeRect;
        p.points = {QPoint(x, y), QPoint(x + 100, y + 100)};
        p.path = CommonFunction::createShapePath(p.type, p.points);
        view->createGraphicsItem(i + 1, ShapeRect, QStringLiteral("R%1").arg(i + 1), p.points);
        params.insert(i + 1, QVariant::fromValue(p));
    }
    emit view->sglGraphicsItemAreaParam(params);
}

void BM_VideoPageStream640x480At25FpsWith15Objects(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LoadPaletteData::getInstance()->setPaletteMode(false);
    LoadPaletteData::getInstance()->loadPalettes();
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.irqz");
    if (QProcess::execute(MAKE_FRAME_RECORD, {"--size", "640x480", "--frames", "150", "--fps", "25", path}) != 0) {
        state.SkipWithError("make_frame_record failed");
        return;
    }
    for (auto _ : state) {
        VideoAnalysePage page;
        page.resize(1223, 694);
        page.show();
        addObjects(page);
        RecordVideo *source = page.recordVideo();
        std::mutex mutex;
        std::vector<std::chrono::steady_clock::time_point> sent;
        std::vector<double> lags;
        int objectReports = 0;
        QObject::connect(source, &RecordVideo::sglRecordVideoFrame, source, [&](QImage) {
            std::lock_guard<std::mutex> lock(mutex);
            sent.push_back(std::chrono::steady_clock::now());
        }, Qt::DirectConnection);
        // Queued after the page's own slot: runs once the frame is on the canvas.
        QObject::connect(source, &RecordVideo::sglRecordVideoFrame, &page, [&](QImage) {
            std::lock_guard<std::mutex> lock(mutex);
            if (lags.size() < sent.size())
                lags.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now()
                                                                         - sent[lags.size()])
                                   .count());
        });
        QObject::connect(source, &RecordVideo::sglUpdateAnalyseMeasure, &page,
                         [&](qlonglong, float, QPointF, float, QPointF, float, qlonglong) { ++objectReports; });
        page.setRecordFilePath(path);
        page.setVideoSourceType(VideoAnalysePage::RecordFile);
        std::thread opener([&] { source->openVideo(path); });
        opener.join();

        const double cpu0 = threadCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(4000, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu = threadCpuSeconds() - cpu0;
        const double seconds = double(wall.elapsed()) / 1000.0;
        source->closeVideo();
        state.SetIterationTime(seconds);
        state.counters["gui_core_percent"] = 100.0 * cpu / seconds;
        std::lock_guard<std::mutex> lock(mutex);
        state.counters["frames_per_s"] = double(lags.size()) / seconds;
        state.counters["object_reports_per_s"] = double(objectReports) / seconds;
        if (!lags.empty()) {
            std::vector<double> sorted = lags;
            std::sort(sorted.begin(), sorted.end());
            state.counters["lag_median_ms"] = sorted[sorted.size() / 2];
            state.counters["lag_max_ms"] = sorted.back();
        }
    }
}
BENCHMARK(BM_VideoPageStream640x480At25FpsWith15Objects)->UseManualTime()->Iterations(bench::iterations(1))->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_BENCHMARK_MAIN()
