// The image folder panel of the algorithm page, one run each, offscreen:
// - opening and colouring 100 radiometric JPEGs of 640 x 512 one after another
//   on a thread (open, false-colour picture kept, close), the yardstick;
// - importing the same 100 files into the panel and listing them, from the call
//   until the last entry is in the list and the busy box is gone, with the
//   longest time the GUI thread did not come back to its event loop meanwhile
//   (a 1 ms timer's longest gap) and the ratio to the yardstick;
// - the memory a listed folder of 600 such files holds (resident set before and
//   after, the registry's image objects included) and the growth of the peak
//   resident size while it is listed.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/Common/customloadbox.h"
#include "UI/ImageAlgorithm/imagemanagewidget.h"
#include "UI/Common/mydragfilewidget.h"
#include "testdata/radiometricjpeg.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <string>
#include <memory>
#include <thread>
#include <unistd.h>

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

constexpr int kWidth = 640;
constexpr int kHeight = 512;

// count pictures of 640 x 512 in a folder of their own, each a copy of one
// written scene; their paths.
QStringList writePictures(const QTemporaryDir &dir, const QString &name, int count)
{
    QDir folder(dir.path());
    folder.mkpath(name);
    folder.cd(name);
    const QString first = folder.filePath(QStringLiteral("IR_0000.jpg"));
    RadiometricJpeg::Spec spec;
    spec.scene.width = kWidth;
    spec.scene.height = kHeight;
    spec.scene.hot = 95.0;
    if (!RadiometricJpeg::write(QFile::encodeName(first).toStdString(), spec).empty())
        return {};
    QStringList paths {first};
    for (int i = 1; i < count; ++i) {
        const QString path = folder.filePath(QStringLiteral("IR_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        if (!QFile::copy(first, path))
            return {};
        paths << path;
    }
    return paths;
}

// Forgets every image the registry holds of a folder, so each run opens its files anew.
void forgetImages(const QString &folder)
{
    ImageManagement::instance()->removeImagesUnderPath(folder);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The peak resident size in MiB, and its restart at the current size.
double peakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return -1;
}

void restartPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The yardstick: each file opened, coloured and closed on this thread, one
// after another; the coloured pictures are kept, as a list keeps them.
double openAndColour(const QStringList &paths)
{
    QElapsedTimer clock;
    clock.start();
    QVector<QImage> kept;
    kept.reserve(paths.size());
    for (const QString &path : paths) {
        InfraredImage *image = ImageManagement::instance()->openImage(path);
        if (!image || !image->openPicture())
            return -1;
        const int width = image->getWidth();
        const int height = image->getHeight();
        const int depth = image->isColorImageModel() ? 3 : 4;
        std::unique_ptr<uchar[]> rgb(new uchar[size_t(width) * size_t(height) * size_t(depth)]);
        image->getRgbData(rgb.get());
        const QImage picture(rgb.get(), width, height, width * depth,
                             depth == 3 ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
        kept.append(picture.rgbSwapped());
        image->closePicture();
    }
    return clock.nsecsElapsed() / 1e6;
}

bool listingDone(const ImageManageWidget &panel, int expected)
{
    for (const CustomLoadBox *box : panel.findChildren<CustomLoadBox *>()) {
        if (box->isShowing())
            return false;
    }
    return panel.findChild<MyDragFileWidget *>(QStringLiteral("fileListWidget"))->count() == expected;
}

struct Listing
{
    double ms = 0;
    double longestBlockMs = 0;
};

// Imports the paths into the panel and runs the event loop until they are listed.
Listing importAndList(ImageManageWidget &panel, const QStringList &paths, int expected)
{
    Listing result;
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    QEventLoop loop;
    QTimer ticks;
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        result.longestBlockMs = qMax(result.longestBlockMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
        if (listingDone(panel, expected))
            loop.quit();
    });
    // Give up after two minutes rather than hang.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    clock.start();
    sinceTick.start();
    panel.importFiles(paths);
    ticks.start();
    loop.exec();
    result.ms = clock.nsecsElapsed() / 1e6;
    return result;
}

// A smoke run lists a tenth of the files: the same path, within the sanitizer build's time.
const int kHundred = int(bench::amount(100, 10));
const int kSixHundred = int(bench::amount(600, 60));

void BM_ImportAndListHundredFiles(benchmark::State &state)
{
    benchWidgetApplication();
    QTemporaryDir dir;
    const QStringList paths = writePictures(dir, QStringLiteral("hundred"), kHundred);
    if (paths.size() != kHundred) {
        state.SkipWithError("the pictures could not be written");
        return;
    }
    const QString folder = QFileInfo(paths.first()).absolutePath();
    // Once untimed, so both runs read the files from the page cache.
    openAndColour(paths);
    forgetImages(folder);
    for (auto _ : state) {
        // On a thread of its own, as the panel reads its files.
        double yardstick = 0;
        std::thread sequential([&] { yardstick = openAndColour(paths); });
        sequential.join();
        forgetImages(folder);
        ImageManageWidget panel;
        panel.resize(300, 600);
        panel.show();
        const Listing listing = importAndList(panel, paths, kHundred);
        state.SetIterationTime(listing.ms / 1000.0);
        state.counters["one_after_another_ms"] = yardstick;
        state.counters["listing_ms"] = listing.ms;
        state.counters["ratio"] = yardstick > 0 ? listing.ms / yardstick : 0;
        state.counters["longest_gui_block_ms"] = listing.longestBlockMs;
        if (!listingDone(panel, kHundred))
            state.SkipWithError("the listing did not finish");
        forgetImages(folder);
    }
}
BENCHMARK(BM_ImportAndListHundredFiles)->Iterations(bench::iterations(1))->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MemoryOfAListedFolderOfSixHundred(benchmark::State &state)
{
    benchWidgetApplication();
    QTemporaryDir dir;
    const QStringList paths = writePictures(dir, QStringLiteral("six hundred"), kSixHundred);
    if (paths.size() != kSixHundred) {
        state.SkipWithError("the pictures could not be written");
        return;
    }
    const QString folder = QFileInfo(paths.first()).absolutePath();
    for (auto _ : state) {
        ImageManageWidget panel;
        panel.resize(300, 600);
        panel.show();
        QCoreApplication::processEvents();
        restartPeak();
        const double before = residentMiB();
        const double heapBefore = liveHeapMB();
        double ms = 0;
        for (int start = 0; start < kSixHundred; start += kHundred)
            ms += importAndList(panel, paths.mid(start, kHundred), start + kHundred).ms;
        const double after = residentMiB();
        state.counters["peak_growth_MiB"] = peakMiB() - before;
        state.counters["live_heap_growth_MiB"] = liveHeapMB() - heapBefore;
        state.SetIterationTime(ms / 1000.0);
        state.counters["held_MiB"] = after - before;
        state.counters["per_file_KiB"] = (after - before) * 1024.0 / kSixHundred;
        if (!listingDone(panel, kSixHundred))
            state.SkipWithError("the listing did not finish");
        forgetImages(folder);
    }
}
BENCHMARK(BM_MemoryOfAListedFolderOfSixHundred)
    ->Iterations(bench::iterations(1))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_WIDGET_BENCHMARK_MAIN()
