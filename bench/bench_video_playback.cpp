// Playing a long recording on the video page: a 10-minute 640 x 512 frame-record file (600
// frames at one a second, made by make_frame_record) dropped on the application. Reported: the
// time from the drop to its first frame on the page (target below 300 ms) and, with the file
// paused, from a click on the middle of the position bar to the middle frame on the page
// (target below 100 ms).
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "Common/Core/globalattribute.h"
#include "Common/Palette/loadpalettedata.h"
#include "DeviceManage/recordvideo.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"
#include "UI/VideoAnalyse/videoanalysepage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A smoke run plays a 60-frame file.
const int Frames = int(bench::amount(600, 60));

// Runs the event loop until the condition holds; false after ms.
bool waitFor(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void BM_VideoPageLongRecordDropAndSeek(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LoadPaletteData::getInstance()->setPaletteMode(false);
    LoadPaletteData::getInstance()->loadPalettes();
    QTemporaryDir dir;
    const QString path = dir.filePath("long.irqz");
    if (QProcess::execute(MAKE_FRAME_RECORD, {"--size", "640x512", "--frames", QString::number(Frames), "--fps", "1",
                                              path})
        != 0) {
        state.SkipWithError("make_frame_record failed");
        return;
    }
    VideoAnalysePage page;
    page.resize(1223, 694);
    page.show();
    RecordVideo *source = page.recordVideo();
    auto *strip = page.findChild<PlayerControlWidget *>(QStringLiteral("playerControl"));
    double dropMs = 0, seekMs = 0, dropMax = 0, seekMax = 0;
    int runs = 0;
    for (auto _ : state) {
        bool framed = false;
        qlonglong shownId = -1;
        // Queued after the page's own slots: the frame has reached the page.
        auto onFrame = QObject::connect(source, &RecordVideo::sglRecordVideoFrame, &page, [&](QImage) { framed = true; });
        auto onId = QObject::connect(source, &RecordVideo::sglCurrentFrameID, &page, [&](int id) { shownId = id; });
        QElapsedTimer timer;
        timer.start();
        emit GlobalAttribute::instance()->sglDragIRQZFileInApp(path);
        if (!waitFor([&] { return framed; }, 10000)) {
            state.SkipWithError("no first frame");
            break;
        }
        const double drop = double(timer.nsecsElapsed()) / 1e6;
        waitFor([&] { return source->playState() == RecordVideo::Playing; }, 5000);
        source->pause();
        waitFor([] { return false; }, 50);
        timer.restart();
        emit strip->sglSeekRecordByPos(Frames / 2);
        if (!waitFor([&] { return shownId == Frames / 2; }, 10000)) {
            state.SkipWithError("no middle frame");
            break;
        }
        const double seek = double(timer.nsecsElapsed()) / 1e6;
        QObject::disconnect(onFrame);
        QObject::disconnect(onId);
        source->closeVideo();
        state.SetIterationTime((drop + seek) / 1000.0);
        dropMs += drop;
        seekMs += seek;
        dropMax = std::max(dropMax, drop);
        seekMax = std::max(seekMax, seek);
        ++runs;
    }
    if (runs > 0) {
        state.counters["drop_to_first_frame_ms"] = dropMs / runs;
        state.counters["drop_to_first_frame_max_ms"] = dropMax;
        state.counters["seek_to_middle_ms"] = seekMs / runs;
        state.counters["seek_to_middle_max_ms"] = seekMax;
    }
}
BENCHMARK(BM_VideoPageLongRecordDropAndSeek)->UseManualTime()->Iterations(bench::iterations(5))->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_BENCHMARK_MAIN()
