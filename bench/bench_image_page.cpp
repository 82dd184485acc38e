// The grid of the image analysis page with six 640 x 512 radiometric pictures
// (offscreen): moving the selection from a changed picture to another one
// (the first is saved and let go, the second loaded on the cell's worker),
// target under 1 s and within 1.5 times the image model's own save of the
// first plus open of the second; that pair is timed alone beside it.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/ImageAnalyse/imageanalyseview.h"
#include "UI/ImageAnalyse/imageanalysewidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <numeric>
#include <vector>

#ifndef MAKE_RADIOMETRIC_JPEG
#error "MAKE_RADIOMETRIC_JPEG must name the radiometric JPEG writer"
#endif

namespace {

struct Fixture
{
    QTemporaryDir dir;
    QStringList pictures;

    Fixture()
    {
        benchWidgetApplication();
        for (int i = 0; i < ImageAnalyseView::CellCount + 2; ++i) {
            const QStringList args{QStringLiteral("--size"), QStringLiteral("640x512"), QStringLiteral("--object"),
                                   QStringLiteral("2:R1:100,100;300,260"), QStringLiteral("--object"),
                                   QStringLiteral("1:P1:400,300")};
            const QString file = dir.filePath(QStringLiteral("IRI_2024051%1_140233.jpg").arg(i));
            if (QProcess::execute(QStringLiteral(MAKE_RADIOMETRIC_JPEG), args + QStringList{file}) != 0)
                return;
            pictures << file;
        }
    }
};

Fixture *fixture(benchmark::State &state)
{
    static Fixture f;
    if (f.pictures.size() != ImageAnalyseView::CellCount + 2) {
        state.SkipWithError("the radiometric files could not be written");
        return nullptr;
    }
    return &f;
}

void pressOn(QWidget *cell)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cell, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cell, &release);
}

// Sleeps in the event loop until the load's last result arrived, then lets
// the grid paint: a spinning wait would take a core from the load itself.
void waitForLoad(ImageAnalyseWidget *cell)
{
    while (cell->isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

// The grid of the six first pictures, the first selected and loaded.
class Grid
{
public:
    explicit Grid(const Fixture &f)
    {
        QStringList uids;
        for (const QString &path : f.pictures.mid(0, ImageAnalyseView::CellCount))
            uids << ImageManagement::instance()->openImage(path)->getUid();
        m_view.resize(1400, 800);
        m_view.show();
        m_view.openImages(uids);
        waitForLoad(m_view.cell(0));
    }
    ~Grid() { m_view.finishJobs(); }

    // A change to save in the selected picture.
    void change() { m_view.cellOf(m_view.selectedUid())->toggleFavourite(); }
    // Selects the other of the first two cells and waits until it is loaded.
    void moveSelection()
    {
        ImageAnalyseWidget *target = m_view.cell(m_next);
        pressOn(target);
        waitForLoad(target);
        m_next = 1 - m_next;
    }

private:
    ImageAnalyseView m_view;
    int m_next = 1;
};

// Two pictures of the model, one of them open.
class ModelPair
{
public:
    ModelPair(const QString &first, const QString &second)
        : m_images{ImageManagement::instance()->openImage(first), ImageManagement::instance()->openImage(second)}
    {
        m_images[0]->openPicture();
    }
    ~ModelPair() { m_images[m_current]->closePicture(); }

    void change()
    {
        InfraredImage *open = m_images[m_current];
        open->setImportantLevel(open->getImageParam().display_param.important_level == 0);
    }
    // Saves and closes the open picture, opens the other.
    void saveAndSwitch()
    {
        m_images[m_current]->savePicture();
        m_images[m_current]->closePicture();
        m_current = 1 - m_current;
        m_images[m_current]->openPicture();
    }

private:
    InfraredImage *m_images[2];
    int m_current = 0;
};

double mean(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + long(middle), values.end());
    if (values.size() % 2 == 1)
        return values[middle];
    const double upper = values[middle];
    return (*std::max_element(values.begin(), values.begin() + long(middle)) + upper) / 2.0;
}

void BM_GridSelectionChange(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    {
        Grid grid(*f);
        for (auto _ : state) {
            state.PauseTiming();
            grid.change();
            state.ResumeTiming();
            grid.moveSelection();
        }
    }
    ImageManagement::shutdown();
}
BENCHMARK(BM_GridSelectionChange)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveAndOpenAlone(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    {
        ModelPair model(f->pictures[0], f->pictures[1]);
        for (auto _ : state) {
            state.PauseTiming();
            model.change();
            state.ResumeTiming();
            model.saveAndSwitch();
        }
    }
    ImageManagement::shutdown();
}
BENCHMARK(BM_SaveAndOpenAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both of the above in every iteration, one after the other, so that the
// machine's load weighs on both alike: the time is the grid's, the counters
// give both means and their ratio, and both medians and theirs (a file write
// the system stalls now and then moves a mean, not a median). The model's
// pair are two pictures of their own, made like the grid's.
void BM_GridAgainstModel(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    std::vector<double> gridTimes;
    std::vector<double> modelTimes;
    {
        Grid grid(*f);
        ModelPair model(f->pictures[ImageAnalyseView::CellCount], f->pictures[ImageAnalyseView::CellCount + 1]);
        QElapsedTimer clock;
        for (auto _ : state) {
            grid.change();
            clock.start();
            grid.moveSelection();
            const double gridMs = clock.nsecsElapsed() / 1e6;
            model.change();
            clock.start();
            model.saveAndSwitch();
            const double modelMs = clock.nsecsElapsed() / 1e6;
            state.SetIterationTime(gridMs / 1e3);
            gridTimes.push_back(gridMs);
            modelTimes.push_back(modelMs);
        }
    }
    const double gridMean = mean(gridTimes);
    const double modelMean = mean(modelTimes);
    const double gridMedian = median(gridTimes);
    const double modelMedian = median(modelTimes);
    state.counters["grid_ms"] = gridMean;
    state.counters["model_ms"] = modelMean;
    state.counters["ratio"] = modelMean > 0.0 ? gridMean / modelMean : 0.0;
    state.counters["grid_median_ms"] = gridMedian;
    state.counters["model_median_ms"] = modelMedian;
    state.counters["median_ratio"] = modelMedian > 0.0 ? gridMedian / modelMedian : 0.0;
    ImageManagement::shutdown();
}
BENCHMARK(BM_GridAgainstModel)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
