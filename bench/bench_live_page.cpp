// The whole video page with a live camera of 640 x 512: the loopback camera of
// tests/peers/loopback_camera.py (older protocol, its H.264 picture stream and its radiometric
// stream at 25 frames a second) connected through the page's own connection dialog, the page
// shown at 1223 x 694 with the program's style sheet. Reported, per window of 4 s while the
// page shows the camera: the share of one core the whole process takes (the live camera
// library's threads, the page's workers and the GUI thread; the camera's peers are processes
// of their own), the GUI thread's share and the pictures a second; the figures are the medians
// of the windows; once for the page alone, once for the page in the program's own window.
// Checked: the pictures are 640 x 512 and the page's whole-frame measurement
// finds the scene's hot spot (60.0 °C) and wall (22.0 °C).
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "Common/Core/configinfo.h"
#include "DeviceManage/realtimevideo.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/MainWindow/corewindow.h"
#include "UI/MainWindow/mainwindow.h"
#include "UI/VideoAnalyse/videoanalysepage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double processCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs the event loop for the given time.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// tests/peers/loopback_camera.py at 640 x 512: its ports, as it prints them.
struct LoopbackCamera
{
    QProcess process;
    int controlPort = 0, rtspPort = 0, httpPort = 0;

    bool start()
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(FERVISTA_PYTHON),
                      {QStringLiteral(FERVISTA_PEERS_DIR "/loopback_camera.py"), QStringLiteral("--size"),
                       QStringLiteral("%1x%2").arg(kWidth).arg(kHeight)});
        QString printed;
        const bool ready = waitFor(
            [&] {
                printed += QString::fromUtf8(process.readAllStandardOutput());
                return printed.contains(QStringLiteral("then on the video page"))
                       || process.state() == QProcess::NotRunning;
            },
            120000);
        const auto number = [&printed](const QString &pattern) {
            const QRegularExpressionMatch m = QRegularExpression(pattern).match(printed);
            return m.hasMatch() ? m.captured(1).toInt() : 0;
        };
        controlPort = number(QStringLiteral("QLIVESTREAM_CAMERA_PORT=(\\d+)"));
        rtspPort = number(QStringLiteral("QLIVESTREAM_RTSP_PORT=(\\d+)"));
        httpPort = number(QStringLiteral("httpPort=(\\d+)"));
        return ready && controlPort > 0 && rtspPort > 0 && httpPort > 0;
    }
    ~LoopbackCamera()
    {
        if (process.state() != QProcess::NotRunning) {
            process.closeWriteChannel();
            if (!process.waitForFinished(20000))
                process.kill();
            process.waitForFinished(5000);
        }
    }
};

// The page under test: alone at 1223 x 694, or in the program's own window (menu bar, page
// stack, their style-sheet backgrounds) at the program's size.
struct PageUnderTest
{
    std::unique_ptr<VideoAnalysePage> alone;
    std::unique_ptr<MainWindow> window;
    VideoAnalysePage *page = nullptr;

    explicit PageUnderTest(bool inWindow)
    {
        if (!inWindow) {
            alone = std::make_unique<VideoAnalysePage>();
            page = alone.get();
            page->resize(1223, 694);
            page->show();
            return;
        }
        window = std::make_unique<MainWindow>();
        window->show();
        CoreWindow *core = window->coreWindow();
        core->onCurrentIndexChanged(CoreWindow::VideoAnalysePageIndex);
        page = qobject_cast<VideoAnalysePage *>(core->workWindow()->widget(CoreWindow::VideoAnalysePageIndex));
    }
};

void runLivePage(benchmark::State &state, bool inWindow)
{
    // A data folder of its own: the camera's HTTP port goes into its configuration file.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", data.path().toUtf8());
    LoopbackCamera camera;
    if (!camera.start()) {
        state.SkipWithError("the loopback camera did not start");
        return;
    }
    qputenv("QLIVESTREAM_CAMERA_PORT", QByteArray::number(camera.controlPort));
    qputenv("QLIVESTREAM_RTSP_PORT", QByteArray::number(camera.rtspPort));
    ConfigInfo::instance()->setCameraAddresses(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"),
                                               QStringLiteral("127.0.0.2"));
    ConfigInfo::instance()->setCameraHttpPort(QString::number(camera.httpPort));

    benchWidgetApplication();
    MainWindow::loadStyleSheet();
    PageUnderTest under(inWindow);
    if (!under.page) {
        state.SkipWithError("the program's window has no video page");
        return;
    }
    VideoAnalysePage &page = *under.page;
    QCoreApplication::processEvents();

    // Pictures counted where the library's thread hands them over (nothing added to the GUI
    // thread); the last picture's size kept.
    std::atomic<int> pictures{0};
    std::atomic<int> lastWidth{0}, lastHeight{0};
    QObject::connect(
        page.realTimeVideo(), &VideoSource::sglRealTimeVideoFrame, page.realTimeVideo(),
        [&](QImage image) {
            lastWidth = image.width();
            lastHeight = image.height();
            ++pictures;
        },
        Qt::DirectConnection);
    float hottest = 0, coolest = 0;
    QObject::connect(page.realTimeVideo(), &VideoSource::sglUpdateFrameMeasure, &page,
                     [&](float maxT, QPointF, float minT, QPointF, float, float) {
                         hottest = maxT;
                         coolest = minT;
                     });

    emit page.connectDialog()->sglSelectConfirm(QStringLiteral("127.0.0.1"));
    const bool connected = waitFor(
        [&] {
            return page.findChild<QWidget *>(QStringLiteral("btnConnectDevice"))->isEnabled()
                   && !page.loadBox()->isShowing() && pictures.load() >= 25;
        },
        60000);
    if (!connected) {
        state.SkipWithError("the page did not show the loopback camera");
        return;
    }
    // The canvas has taken the camera's size and the stream runs steadily.
    runFor(1000);

    const int windowMs = bench::smokeRun() ? 1000 : 4000;
    std::vector<double> process, gui, rates;
    for (auto _ : state) {
        const int picturesBefore = pictures.load();
        const double processBefore = processCpuSeconds();
        const double guiBefore = threadCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        runFor(windowMs);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        process.push_back((processCpuSeconds() - processBefore) / seconds * 100.0);
        gui.push_back((threadCpuSeconds() - guiBefore) / seconds * 100.0);
        rates.push_back(double(pictures.load() - picturesBefore) / seconds);
    }
    state.counters["page_core_percent"] = median(process);
    state.counters["gui_thread_core_percent"] = median(gui);
    state.counters["pictures_per_s"] = median(rates);

    if (lastWidth.load() != kWidth || lastHeight.load() != kHeight)
        state.SkipWithError("the pictures are not 640 x 512");
    else if (std::fabs(hottest - 60.0f) > 0.05f || std::fabs(coolest - 22.0f) > 0.05f)
        state.SkipWithError("the page's frame measurement does not find the scene's 60.0 and 22.0 degrees");
    else if (median(rates) < 5.0)
        state.SkipWithError("fewer than 5 pictures a second reached the page");
}

void BM_LivePage640x512(benchmark::State &state)
{
    runLivePage(state, false);
}
BENCHMARK(BM_LivePage640x512)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(7))->UseRealTime();

// The same in the program's window, as the program shows it.
void BM_LivePageInProgramWindow640x512(benchmark::State &state)
{
    runLivePage(state, true);
}
BENCHMARK(BM_LivePageInProgramWindow640x512)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(7))
    ->UseRealTime();

} // namespace

FERVISTA_WIDGET_BENCHMARK_MAIN();
