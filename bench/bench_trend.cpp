// The temperature trend page of the algorithm page, offscreen:
// - opening 25 radiometric JPEGs of 640 x 512 one after another, reading their
//   temperatures as hundredths and running one whole-picture GetContour each,
//   the yardstick (one run);
// - a General-mode trend over the same 25 pictures on a fresh page, from the
//   click on "Generate trend graph" until the chart is shown (one run), with its
//   ratio to the yardstick;
// - a chart refresh of that trend and a value-panel update under the mouse,
//   each alone and with the chart (the panel) painted afterwards.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/ImageAlgorithm/imagetrendanalyzepage.h"
#include "testdata/radiometricjpeg.h"

#include <IsoContour.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;
// A smoke run takes 5.
const int kPictures = int(bench::amount(25, 5));

// The 25 pictures, copies of one written hot-spot scene.
const QStringList &pictures()
{
    static QTemporaryDir dir;
    static QStringList paths;
    if (!paths.isEmpty() || !dir.isValid())
        return paths;
    const QString first = QDir(dir.path()).filePath(QStringLiteral("IR_0000.jpg"));
    RadiometricJpeg::Spec spec;
    spec.scene.width = kWidth;
    spec.scene.height = kHeight;
    spec.scene.hot = 95.0;
    if (!RadiometricJpeg::write(QFile::encodeName(first).toStdString(), spec).empty())
        return paths;
    paths << first;
    for (int i = 1; i < kPictures; ++i) {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("IR_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        if (!QFile::copy(first, path)) {
            paths.clear();
            return paths;
        }
        paths << path;
    }
    return paths;
}

void forgetImages()
{
    for (const QString &path : pictures())
        ImageManagement::instance()->removeImage(path);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double g_yardstickSeconds = 0.0;

void BM_OpenAndContour25(benchmark::State &state)
{
    benchWidgetApplication();
    const QStringList &paths = pictures();
    if (paths.size() != kPictures) {
        state.SkipWithError("the pictures could not be written");
        return;
    }
    for (auto _ : state) {
        forgetImages();
        QElapsedTimer clock;
        clock.start();
        for (const QString &path : paths) {
            InfraredImage *image = ImageManagement::instance()->openImage(path);
            if (!image || !image->openPicture()) {
                state.SkipWithError("a picture did not open");
                return;
            }
            std::vector<float> celsius(size_t(kWidth) * kHeight);
            image->getTemperatureData(celsius.data());
            const QVector<qint16> coded = TrendRecords::toHundredths(celsius.data(), int(celsius.size()));
            std::vector<ContourRegionStats> stats;
            std::vector<std::vector<cv::Point>> outlines;
            GetContour(coded.constData(), kHeight, kWidth, 0, 0, kWidth, kHeight, &stats, &outlines);
            benchmark::DoNotOptimize(stats.data());
            image->closePicture();
        }
        g_yardstickSeconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(g_yardstickSeconds);
    }
}
BENCHMARK(BM_OpenAndContour25)->Iterations(bench::iterations(1))->UseManualTime()->Unit(benchmark::kMillisecond);

// A page holding the 25 pictures, with a trend generated.
std::unique_ptr<ImageTrendAnalyzePage> trendPage(double *seconds)
{
    forgetImages();
    auto page = std::make_unique<ImageTrendAnalyzePage>();
    page->resize(1090, 675);
    page->show();
    page->setImageList(pictures());
    auto *generate = page->findChild<QPushButton *>(QStringLiteral("btnGenetateTrend"));
    QElapsedTimer clock;
    clock.start();
    generate->click();
    while (page->isJobRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (seconds)
        *seconds = clock.nsecsElapsed() / 1e9;
    return page;
}

void BM_GeneralTrend25(benchmark::State &state)
{
    benchWidgetApplication();
    if (pictures().size() != kPictures) {
        state.SkipWithError("the pictures could not be written");
        return;
    }
    for (auto _ : state) {
        double seconds = 0.0;
        std::unique_ptr<ImageTrendAnalyzePage> page = trendPage(&seconds);
        if (page->pageState() != ImageTrendAnalyzePage::TrendPage || page->trendPoints(0).size() != kPictures) {
            state.SkipWithError("no trend of 25 pictures");
            return;
        }
        state.SetIterationTime(seconds);
        if (g_yardstickSeconds > 0.0)
            state.counters["ratio_to_yardstick"] = seconds / g_yardstickSeconds;
    }
}
BENCHMARK(BM_GeneralTrend25)->Iterations(bench::iterations(1))->UseManualTime()->Unit(benchmark::kMillisecond);

// The refresh itself; with repaint also the chart painted afterwards.
void BM_ChartRefresh(benchmark::State &state)
{
    benchWidgetApplication();
    std::unique_ptr<ImageTrendAnalyzePage> page = trendPage(nullptr);
    auto *chart = page->findChild<CustomChartWidget *>(QStringLiteral("tempChartView"));
    const bool repaint = state.range(0) != 0;
    for (auto _ : state) {
        page->refreshTrendChart();
        if (repaint)
            chart->viewport()->repaint();
    }
}
BENCHMARK(BM_ChartRefresh)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ValuePanelUpdate(benchmark::State &state)
{
    benchWidgetApplication();
    std::unique_ptr<ImageTrendAnalyzePage> page = trendPage(nullptr);
    auto *chart = page->findChild<CustomChartWidget *>(QStringLiteral("tempChartView"));
    auto *panel = page->findChild<QWidget *>(QStringLiteral("myValueWidget"));
    const bool repaint = state.range(0) != 0;
    int index = 0;
    for (auto _ : state) {
        emit chart->sigUpdateDataWatch(index, QPoint(100 + 20 * index, 300));
        index = (index + 1) % kPictures;
        if (repaint)
            panel->repaint();
    }
}
BENCHMARK(BM_ValuePanelUpdate)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_WIDGET_BENCHMARK_MAIN()
