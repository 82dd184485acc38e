// The live view of the video page, 640 x 512 pictures at 25 a second, one frame at a time:
// the library's B, G, R picture handed over by the page's live callback (on a thread of its
// own, as the library calls it) and put on the page's canvas, which paints it at the page's
// size. Alternating with the same pictures handed over as before (24-bit RGB swapped on the
// library's thread, copied on the GUI thread, converted at every paint). Reported per frame:
// the CPU time of the library's thread and of the GUI thread (median), and the share of one
// core both take at 25 pictures a second; the check is that both show the same picture.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "UI/Common/Canvas/graphicsview.h"
#include "DeviceManage/realtimecallbacks.h"
#include "DeviceManage/realtimeframe.h"
#include "UI/VideoAnalyse/videoanalysepage.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;
constexpr double kFps = 25.0;

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Picture k: a moving gradient with a hot square, B, G, R bytes as the library writes them.
std::vector<unsigned char> bgrPicture(int k)
{
    std::vector<unsigned char> bgr(size_t(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            unsigned char *p = bgr.data() + (size_t(y) * kWidth + size_t(x)) * 3;
            const bool hot = std::abs(x - 100 - 8 * k) < 40 && std::abs(y - 256) < 40;
            p[0] = (unsigned char)(x + k);
            p[1] = (unsigned char)(y * 2);
            p[2] = hot ? 255 : (unsigned char)((x + y) / 5);
        }
    return bgr;
}

struct FrameCost
{
    double libraryThread = 0;
    double guiThread = 0;
};

void BM_LiveView640x512(benchmark::State &state)
{
    benchWidgetApplication();
    VideoAnalysePage page;
    page.resize(1223, 694);
    page.show();
    QCoreApplication::processEvents();
    auto *view = page.findChild<GraphicsView *>(QStringLiteral("graphicsView"));
    if (!view) {
        state.SkipWithError("no canvas on the page");
        return;
    }
    view->createScene(QRect(0, 0, kWidth, kHeight));

    const int pictures = 8;
    std::vector<std::vector<unsigned char>> frames;
    for (int k = 0; k < pictures; ++k)
        frames.push_back(bgrPicture(k));

    // The page's hand-over: the callback's picture as the page receives it.
    QImage handedOver;
    QObject::connect(RealTimeFrame::instance(), &RealTimeFrame::sglRealTimeVideoFrame, RealTimeFrame::instance(),
                     [&](QImage image) { handedOver = image; }, Qt::DirectConnection);

    auto paint = [&] { view->viewport()->repaint(); };
    auto current = [&](int k) {
        FrameCost cost;
        std::thread library([&] {
            const double t0 = threadCpuSeconds();
            LiveVideoStreamRGBCallBack record{frames[size_t(k)].data(), kWidth, kHeight};
            RealTimeCallbacks::onRgbFrame(&record);
            cost.libraryThread = threadCpuSeconds() - t0;
        });
        library.join();
        // The page's own queued hand-overs would hold every picture, as no event loop runs
        // here; in the program they are delivered at once.
        QCoreApplication::removePostedEvents(nullptr, QEvent::MetaCall);
        const double t0 = threadCpuSeconds();
        view->setSharedImage(handedOver);
        paint();
        cost.guiThread = threadCpuSeconds() - t0;
        return cost;
    };
    auto previous = [&](int k) {
        FrameCost cost;
        QImage picture;
        std::thread library([&] {
            const double t0 = threadCpuSeconds();
            const QImage image(frames[size_t(k)].data(), kWidth, kHeight, kWidth * 3, QImage::Format_RGB888);
            picture = image.rgbSwapped();
            cost.libraryThread = threadCpuSeconds() - t0;
        });
        library.join();
        const double t0 = threadCpuSeconds();
        view->setImage(picture);
        paint();
        cost.guiThread = threadCpuSeconds() - t0;
        return cost;
    };
    auto shown = [&] { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); };

    std::vector<double> nowLibrary, nowGui, beforeLibrary, beforeGui;
    int k = 0;
    for (auto _ : state) {
        for (int i = 0; i < 25; ++i, k = (k + 1) % pictures) {
            const FrameCost a = current(k);
            nowLibrary.push_back(a.libraryThread);
            nowGui.push_back(a.guiThread);
            const FrameCost b = previous(k);
            beforeLibrary.push_back(b.libraryThread);
            beforeGui.push_back(b.guiThread);
        }
    }
    // The same picture either way.
    current(3);
    const QImage viaNow = shown();
    previous(3);
    const QImage viaBefore = shown();
    if (viaNow.isNull() || viaNow != viaBefore)
        state.SkipWithError("the live view shows another picture than before");

    const double ms = 1000.0;
    state.counters["library_thread_ms"] = median(nowLibrary) * ms;
    state.counters["gui_thread_ms"] = median(nowGui) * ms;
    state.counters["core_percent_at_25fps"] = (median(nowLibrary) + median(nowGui)) * kFps * 100.0;
    state.counters["before_library_thread_ms"] = median(beforeLibrary) * ms;
    state.counters["before_gui_thread_ms"] = median(beforeGui) * ms;
    state.counters["before_core_percent_at_25fps"] = (median(beforeLibrary) + median(beforeGui)) * kFps * 100.0;
}
BENCHMARK(BM_LiveView640x512)->Iterations(bench::iterations(8))->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_WIDGET_BENCHMARK_MAIN()
