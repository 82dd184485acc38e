// The per-image analysis widget on a 640 x 512 radiometric picture with 35
// analysis objects (offscreen): a manual mapping with an isotherm on (palette,
// isotherm, refresh; target 30 per second or more), opening the picture into
// the widget against the image model's own open plus measuring the 35 objects
// (target within 1.5 times; also both sides in one run, for a shared
// machine), and one redraw of the canvas with its 35 objects (target under
// 16 ms). Two parts of the opening are timed alone: the palette previews the
// image renders, and a full decode of the JPEG picture.
#include <benchmark/benchmark.h>

#include "bench_widgets.h"

#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Common/Palette/loadpalettedata.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/ImageAnalyse/imageanalysewidget.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#ifndef MAKE_RADIOMETRIC_JPEG
#error "MAKE_RADIOMETRIC_JPEG must name the radiometric JPEG writer"
#endif

namespace {

struct Fixture
{
    QTemporaryDir dir;
    QString picture;

    Fixture()
    {
        benchWidgetApplication();
        // The labels as the program shows them, not the bare text IDs.
        Translator::instance()->loadLanguage(QStringLiteral("english"));
        QStringList args{QStringLiteral("--size"), QStringLiteral("640x512")};
        for (int i = 0; i < 35; ++i) {
            const int x = 10 + (i % 7) * 88;
            const int y = 10 + (i / 7) * 100;
            args << QStringLiteral("--object") << QStringLiteral("2:R%1:%2,%3;%4,%5").arg(i + 1).arg(x).arg(y).arg(x + 70).arg(y + 80);
        }
        const QString file = dir.filePath(QStringLiteral("IRI_20240517_140233.jpg"));
        if (QProcess::execute(QStringLiteral(MAKE_RADIOMETRIC_JPEG), args + QStringList{file}) == 0)
            picture = file;
    }
};

Fixture *fixture(benchmark::State &state)
{
    static Fixture f;
    if (f.picture.isEmpty()) {
        state.SkipWithError("the radiometric file could not be written");
        return nullptr;
    }
    return &f;
}

// A widget of 1024 x 768 showing the picture, opened in the calling thread.
std::unique_ptr<ImageAnalyseWidget> openWidget(const QString &path)
{
    auto widget = std::make_unique<ImageAnalyseWidget>();
    widget->resize(1024, 768);
    widget->show();
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    widget->openImageByUidNow(image->getUid());
    QCoreApplication::processEvents();
    return widget;
}

void BM_ManualMappingWithIsotherm(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    auto widget = openWidget(f->picture);
    InfraredImage *image = ImageManagement::instance()->getImageByUid(widget->getImageUid());
    IMAGE_ISO_PARAM iso;
    iso.iso_type = 3;
    iso.iso_lowtemperature = 28.0f;
    iso.iso_hightemperature = 45.0f;
    iso.iso_color = IsoColor{255, 0, 255};
    image->setIsothermParam(iso);
    float low = 20.0f;
    for (auto _ : state) {
        widget->onManualMapping(low, 55.0f);
        low = low > 26.0f ? 20.0f : low + 0.5f;
    }
    state.counters["updates_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    widget.reset();
    ImageManagement::shutdown();
}
BENCHMARK(BM_ManualMappingWithIsotherm)->Unit(benchmark::kMillisecond);

void BM_OpenIntoWidget(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    ImageAnalyseWidget widget;
    widget.resize(1024, 768);
    widget.show();
    InfraredImage *image = ImageManagement::instance()->openImage(f->picture);
    const QString uid = image->getUid();
    for (auto _ : state) {
        widget.openImageByUidNow(uid);
        QCoreApplication::processEvents();
    }
    ImageManagement::shutdown();
}
BENCHMARK(BM_OpenIntoWidget)->Unit(benchmark::kMillisecond);

void BM_OpenPictureAndMeasure(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    InfraredImage image;
    for (auto _ : state) {
        image.setFilePath(f->picture);
        image.openPicture();
        const QMap<qint64, Analyser_T> map = image.getAnalysers();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            RegionTempStats stats;
            image.measureAnalyser(it.key(), &stats);
        }
        image.closePicture();
    }
}
BENCHMARK(BM_OpenPictureAndMeasure)->Unit(benchmark::kMillisecond);

// Both sides of the opening target in one run, one after the other in every
// iteration, so that the load of a shared machine falls on both alike: the
// widget's opening (the load, then the events that paint the opened picture)
// against the image model's open, measuring and close on a second image of
// the same file. The reported time is the widget's until it is shown; the
// counters give each part and the two ratios.
void BM_OpenIntoWidgetAgainstModel(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    ImageAnalyseWidget widget;
    widget.resize(1024, 768);
    widget.show();
    QCoreApplication::processEvents();
    const QString uid = ImageManagement::instance()->openImage(f->picture)->getUid();
    InfraredImage model;
    double opened = 0.0;
    double shown = 0.0;
    double measured = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        widget.openImageByUidNow(uid);
        const Clock::time_point loaded = Clock::now();
        QCoreApplication::processEvents();
        const Clock::time_point painted = Clock::now();
        model.setFilePath(f->picture);
        model.openPicture();
        const QMap<qint64, Analyser_T> map = model.getAnalysers();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            RegionTempStats stats;
            model.measureAnalyser(it.key(), &stats);
        }
        model.closePicture();
        const Clock::time_point done = Clock::now();
        opened += ms(loaded - start);
        shown += ms(painted - start);
        measured += ms(done - painted);
        state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
    }
    const double n = double(state.iterations());
    if (n > 0 && measured > 0.0) {
        state.counters["open_ms"] = opened / n;
        state.counters["shown_ms"] = shown / n;
        state.counters["model_ms"] = measured / n;
        state.counters["open_ratio"] = opened / measured;
        state.counters["shown_ratio"] = shown / measured;
    }
    ImageManagement::shutdown();
}
BENCHMARK(BM_OpenIntoWidgetAgainstModel)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CanvasRedraw35Objects(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    auto widget = openWidget(f->picture);
    GraphicsView *view = widget->irView();
    if (view->getGraphicsItemCount() != 35) {
        state.SkipWithError("the objects were not restored");
        return;
    }
    // A paint event of the canvas as the screen gets it: the objects draw
    // their outlines only for a widget, so QGraphicsView::render into a
    // picture would leave them out.
    for (auto _ : state)
        view->viewport()->repaint();
    widget.reset();
    ImageManagement::shutdown();
}
BENCHMARK(BM_CanvasRedraw35Objects)->Unit(benchmark::kMillisecond);

void BM_OpenPartPalettePreviews(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    InfraredImage image;
    image.setFilePath(f->picture);
    image.openPicture();
    for (auto _ : state)
        image.createPaletteImages();
    state.counters["entries"] = image.getPaletteImages().size();
}
BENCHMARK(BM_OpenPartPalettePreviews)->Unit(benchmark::kMillisecond);

void BM_OpenPartFullJpegDecode(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    for (auto _ : state) {
        QImageReader reader(f->picture);
        reader.setDecideFormatFromContent(true);
        benchmark::DoNotOptimize(reader.read());
    }
}
BENCHMARK(BM_OpenPartFullJpegDecode)->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_WIDGET_BENCHMARK_MAIN()
