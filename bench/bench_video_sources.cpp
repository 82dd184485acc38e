// The video page's sources: a 640 x 512 frame-record file played at 25 frames a second and
// the hand-over of a live 640 x 480 stream (RGB picture and Y16 frame at 25 frames a second),
// each reported as the share of one core it takes (target below 20 %); one measuring pass
// over a 640 x 512 frame with 15 analysis objects (target below 5 ms).
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "bench_app.h"

#include "Common/Core/commonfunction.h"
#include "DeviceManage/realtimecallbacks.h"
#include "DeviceManage/recordvideo.h"
#include "DeviceManage/sourcecommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <ctime>
#include <vector>

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

std::vector<quint16> scene(int width, int height)
{
    std::vector<quint16> y16(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            y16[size_t(y) * size_t(width) + size_t(x)] = quint16(8000 + 2 * x + y + (x * 7 + y * 13) % 5);
    return y16;
}

// 15 objects: five each of rectangles, ellipses and polygons spread over the frame.
QMap<qint64, AnalyseParam> objects(int width, int height)
{
    QMap<qint64, AnalyseParam> areas;
    for (int i = 0; i < 15; ++i) {
        const int x = 20 + (i % 5) * (width - 160) / 5, y = 20 + (i / 5) * (height - 160) / 3;
        AnalyseParam p;
        p.type = i < 5 ? ShapeRect : i < 10 ? ShapeEllipse : ShapePolygon;
        p.points = p.type == ShapePolygon
                       ? QList<QPoint>{{x, y}, {x + 120, y + 10}, {x + 90, y + 110}, {x + 10, y + 80}}
                       : QList<QPoint>{{x, y}, {x + 100, y + 100}};
        p.path = CommonFunction::createShapePath(p.type, p.points);
        areas.insert(i + 1, p);
    }
    return areas;
}

void BM_MeasuringPass640x512With15Objects(benchmark::State &state)
{
    const std::vector<quint16> frame = scene(640, 512);
    const QMap<qint64, AnalyseParam> areas = objects(640, 512);
    for (auto _ : state) {
        const SourceCommon::FrameMeasure m = SourceCommon::measureFrame(
            frame.data(), 640, 512, areas, [](quint16 v) { return v / 100.0f - 40.0f; });
        benchmark::DoNotOptimize(m.objects.size());
    }
}
BENCHMARK(BM_MeasuringPass640x512With15Objects)->Unit(benchmark::kMillisecond);

// Plays a 640 x 512 record at 25 frames a second for three seconds, without objects and
// with 15.
void BM_RecordPlayback640x512At25Fps(benchmark::State &state)
{
    auto app = startBenchApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.irqz");
    if (QProcess::execute(MAKE_FRAME_RECORD, {"--size", "640x512", "--frames", "100", "--fps", "25", path}) != 0) {
        state.SkipWithError("make_frame_record failed");
        return;
    }
    for (auto _ : state) {
        RecordVideo video;
        int frames = 0;
        QObject::connect(&video, &RecordVideo::sglCurrentFrameID, [&](int) { ++frames; });
        QMap<qint64, QVariant> params;
        const QMap<qint64, AnalyseParam> areas = state.range(0) ? objects(640, 512) : QMap<qint64, AnalyseParam>();
        for (auto it = areas.cbegin(); it != areas.cend(); ++it)
            params.insert(it.key(), QVariant::fromValue(it.value()));
        video.onGraphicsItemAreaParam(params);
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        video.openVideo(path);
        QEventLoop loop; // waits in the event loop, as the page does
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        video.closeVideo();
        const double cpu = cpuSeconds() - cpu0;
        state.SetIterationTime(double(wall.elapsed()) / 1000.0);
        state.counters["core_percent"] = 100.0 * cpu / (double(wall.elapsed()) / 1000.0);
        state.counters["frames_per_s"] = frames / (double(wall.elapsed()) / 1000.0);
    }
}
BENCHMARK(BM_RecordPlayback640x512At25Fps)->Arg(0)->Arg(15)->UseManualTime()->Iterations(bench::iterations(1))->Unit(benchmark::kMillisecond);

// The live source's share of a 640 x 480 stream: every frame's RGB picture and Y16 frame
// handed over from the library's callbacks (blue-red swap, copies, signals) at 25 frames a
// second, plus the one measuring pass a second.
void BM_LiveHandOver640x480At25Fps(benchmark::State &state)
{
    auto app = startBenchApplication();
    std::vector<unsigned char> bgr(size_t(640) * 480 * 3, 90);
    std::vector<quint16> y16 = scene(640, 480);
    LiveVideoStreamRGBCallBack picture{bgr.data(), 640, 480};
    MeasureStreamCallBack measure{};
    measure.y16 = reinterpret_cast<unsigned short *>(y16.data());
    measure.y16Count = 640 * 480;
    measure.width = 640;
    measure.height = 480;
    const QMap<qint64, AnalyseParam> areas = objects(640, 480);
    for (auto _ : state) {
        const double cpu0 = cpuSeconds();
        for (int second = 0; second < 2; ++second) {
            for (int frame = 0; frame < 25; ++frame) {
                RealTimeCallbacks::onRgbFrame(&picture);
                RealTimeCallbacks::onMeasure(&measure);
                QCoreApplication::processEvents();
            }
            const SourceCommon::FrameMeasure m = SourceCommon::measureFrame(
                y16.data(), 640, 480, areas, [](quint16 v) { return v / 100.0f - 40.0f; });
            benchmark::DoNotOptimize(m.frameValid);
        }
        const double cpu = cpuSeconds() - cpu0;
        state.SetIterationTime(cpu);
        // Two seconds of stream: the share of one core.
        state.counters["core_percent"] = 100.0 * cpu / 2.0;
    }
}
BENCHMARK(BM_LiveHandOver640x480At25Fps)->UseManualTime()->Iterations(bench::iterations(3))->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_BENCHMARK_MAIN()
