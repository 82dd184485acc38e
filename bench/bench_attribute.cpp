// The attribute panel, which the file list fills on every click: the whole
// fill of the four bars for one image (thumbnail excluded; target 5 ms), the
// same with the thumbnail of a 640 x 512 picture, and the thumbnail fallback
// for a 640 x 512 radiometric JPEG (opening it through the image model,
// rendering, closing, scaling to 150 px). Offscreen.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "Common/Palette/loadpalettedata.h"
#include "UI/AnalysePanels/imageattribute.h"
#include "UI/AnalysePanels/thumbnailsource.h"

#include <QApplication>
#include <QDateTime>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#ifndef MAKE_RADIOMETRIC_JPEG
#error "MAKE_RADIOMETRIC_JPEG must name the radiometric JPEG writer"
#endif

namespace {

// The widgets' application with the palettes loaded, and a 640 x 512
// radiometric JPEG of the writer's hot-spot scene; empty path when it could
// not be written.
struct Fixture
{
    std::unique_ptr<QApplication> app;
    QTemporaryDir dir;
    QString radiometric;

    Fixture()
    {
        static int argc = 1;
        static char name[] = "bench_attribute";
        static char *argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        LoadPaletteData::getInstance()->setPaletteMode(false);
        LoadPaletteData::getInstance()->loadPalettes();
        const QString file = dir.filePath(QStringLiteral("IRI_20240517_140233.jpg"));
        if (QProcess::execute(QStringLiteral(MAKE_RADIOMETRIC_JPEG),
                              {QStringLiteral("--size"), QStringLiteral("640x512"), file})
            == 0)
            radiometric = file;
    }
};

// The fixture, or null after marking the run as skipped.
Fixture *fixture(benchmark::State &state)
{
    static Fixture f;
    if (f.radiometric.isEmpty()) {
        state.SkipWithError("the radiometric file could not be written");
        return nullptr;
    }
    return &f;
}

// A 640 x 512 image of a model with lens information, marked, with a range.
IMAGE_PARAMETERS imageRecord()
{
    IMAGE_PARAMETERS p;
    p.measure_param.distance = 35;
    p.measure_param.emiss = 95;
    InfraredImageInfo &info = p.image_info;
    info.camera_model = QStringLiteral("KAW864");
    info.serial_number = QStringLiteral("SN7781-22");
    info.temp_range_min = -20.0f;
    info.temp_range_max = 650.0f;
    info.ir_width = 640;
    info.ir_height = 512;
    setCaptureTime(info, QDateTime(QDate(2024, 5, 17), QTime(14, 2, 33)));
    p.display_param.important_level = 1;
    p.other_infos.lensID = 7;
    return p;
}

IMAGE_MEASURE_TEMP_PARAM tempRecord(int i)
{
    IMAGE_MEASURE_TEMP_PARAM t;
    t.max_temp = 160.0f + float(i % 7);
    t.min_temp = 18.5f;
    t.avg_temp = 36.6f;
    t.center_temp = 30.0f;
    return t;
}

// The bars as the panel fills them, without the thumbnail.
void BM_AttributeFillBars(benchmark::State &state)
{
    const Fixture *f = fixture(state);
    if (!f)
        return;
    ImageAttribute panel;
    panel.show();
    const QVariant param = QVariant::fromValue(imageRecord());
    int i = 0;
    for (auto _ : state) {
        const QVariant temp = QVariant::fromValue(tempRecord(i++));
        panel.showImageFacts(recordFromVariant<IMAGE_PARAMETERS>(param),
                             recordFromVariant<IMAGE_MEASURE_TEMP_PARAM>(temp), f->radiometric);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_AttributeFillBars)->Unit(benchmark::kMillisecond);

// The whole click: the bars and the thumbnail of the file's own 640 x 512 picture.
void BM_AttributeFillWithThumbnail(benchmark::State &state)
{
    const Fixture *f = fixture(state);
    if (!f)
        return;
    ImageAttribute panel;
    panel.show();
    const QVariant param = QVariant::fromValue(imageRecord());
    int i = 0;
    for (auto _ : state) {
        panel.onImageItemClicked(param, QVariant::fromValue(tempRecord(i++)), f->radiometric);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_AttributeFillWithThumbnail)->Unit(benchmark::kMillisecond);

// A file whose own picture cannot be used: open through the image model, render, close, scale.
void BM_ThumbnailFallback(benchmark::State &state)
{
    const Fixture *f = fixture(state);
    if (!f)
        return;
    for (auto _ : state) {
        const QImage picture = ThumbnailSource::infraredPicture(f->radiometric);
        if (picture.isNull()) {
            state.SkipWithError("the image model did not open the file");
            return;
        }
        benchmark::DoNotOptimize(
            QPixmap::fromImage(picture).scaledToHeight(150, Qt::SmoothTransformation).cacheKey());
    }
}
BENCHMARK(BM_ThumbnailFallback)->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_BENCHMARK_MAIN()
