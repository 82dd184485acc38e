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
        benchWidgetApplication("bench_image_page");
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

void BM_GridSelectionChange(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    QStringList uids;
    for (const QString &path : f->pictures.mid(0, ImageAnalyseView::CellCount))
        uids << ImageManagement::instance()->openImage(path)->getUid();
    {
        ImageAnalyseView view;
        view.resize(1400, 800);
        view.show();
        view.openImages(uids);
        waitForLoad(view.cell(0));
        int next = 1;
        for (auto _ : state) {
            state.PauseTiming();
            view.cellOf(view.selectedUid())->toggleFavourite(); // a change to save
            state.ResumeTiming();
            ImageAnalyseWidget *target = view.cell(next);
            pressOn(target);
            waitForLoad(target);
            next = 1 - next;
        }
        view.finishJobs();
    }
    ImageManagement::shutdown();
}
BENCHMARK(BM_GridSelectionChange)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveAndOpenAlone(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    InfraredImage *images[2] = {ImageManagement::instance()->openImage(f->pictures[0]),
                                ImageManagement::instance()->openImage(f->pictures[1])};
    images[0]->openPicture();
    int current = 0;
    for (auto _ : state) {
        InfraredImage *saved = images[current];
        state.PauseTiming();
        saved->setImportantLevel(saved->getImageParam().display_param.important_level == 0);
        state.ResumeTiming();
        saved->savePicture();
        saved->closePicture();
        images[1 - current]->openPicture();
        current = 1 - current;
    }
    images[current]->closePicture();
    ImageManagement::shutdown();
}
BENCHMARK(BM_SaveAndOpenAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both of the above in every iteration, one after the other, so that the
// machine's load weighs on both alike: the time is the grid's, the counters
// give both means and their ratio. The model's pair are two pictures of their
// own, made like the grid's.
void BM_GridAgainstModel(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    QStringList uids;
    for (const QString &path : f->pictures.mid(0, ImageAnalyseView::CellCount))
        uids << ImageManagement::instance()->openImage(path)->getUid();
    InfraredImage *images[2] = {ImageManagement::instance()->openImage(f->pictures[ImageAnalyseView::CellCount]),
                                ImageManagement::instance()->openImage(f->pictures[ImageAnalyseView::CellCount + 1])};
    images[0]->openPicture();
    double gridTotal = 0.0;
    double modelTotal = 0.0;
    {
        ImageAnalyseView view;
        view.resize(1400, 800);
        view.show();
        view.openImages(uids);
        waitForLoad(view.cell(0));
        int next = 1;
        int current = 0;
        QElapsedTimer clock;
        for (auto _ : state) {
            view.cellOf(view.selectedUid())->toggleFavourite();
            ImageAnalyseWidget *target = view.cell(next);
            clock.start();
            pressOn(target);
            waitForLoad(target);
            const double grid = clock.nsecsElapsed() / 1e6;
            next = 1 - next;

            InfraredImage *saved = images[current];
            saved->setImportantLevel(saved->getImageParam().display_param.important_level == 0);
            clock.start();
            saved->savePicture();
            saved->closePicture();
            images[1 - current]->openPicture();
            const double model = clock.nsecsElapsed() / 1e6;
            current = 1 - current;

            state.SetIterationTime(grid / 1e3);
            gridTotal += grid;
            modelTotal += model;
        }
        view.finishJobs();
    }
    images[0]->closePicture();
    images[1]->closePicture();
    const double n = double(state.iterations());
    state.counters["grid_ms"] = gridTotal / n;
    state.counters["model_ms"] = modelTotal / n;
    state.counters["ratio"] = modelTotal > 0.0 ? gridTotal / modelTotal : 0.0;
    ImageManagement::shutdown();
}
BENCHMARK(BM_GridAgainstModel)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
