// Export of the whole-image temperature matrix of a 640 x 512 radiometric
// picture: the export writer (read the temperatures, format every cell with the
// unit and precision, write the file; target under 1 s) against writing the
// same formatted numbers through a plain buffered stream (target within 2x).
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "Common/Core/commonfunction.h"
#include "Common/Image/infraredimage.h"
#include "Common/Palette/loadpalettedata.h"
#include "UI/ImageAnalyse/analysedataexport.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

#ifndef MAKE_RADIOMETRIC_JPEG
#error "MAKE_RADIOMETRIC_JPEG must name the radiometric JPEG writer"
#endif

namespace {

// Times two ways of writing the same temperature matrix to a text file. The fixture has an
// external program make the picture, opens it once and keeps a copy of its temperatures; both
// benchmarks share it. The export reads through the open image, while the plain stream formats the
// copied values, so only the export's time includes fetching them. If any step of the setup fails,
// image stays null and fixture() marks the benchmark as skipped.
struct Fixture
{
    std::unique_ptr<QApplication> app;
    QTemporaryDir dir;
    std::unique_ptr<InfraredImage> picture;
    // Points into picture and owns nothing; it is set only once the picture is known to be usable.
    InfraredImage *image = nullptr;
    std::vector<float> temps;

    Fixture()
    {
        // QApplication keeps references to argc and argv, so they must live as long as it does.
        static int argc = 1;
        static char name[] = "bench_image_export";
        static char *argv[] = {name, nullptr};
        // Must be set before the application is constructed, which is when Qt picks its platform
        // plugin.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        LoadPaletteData::getInstance()->setPaletteMode(false);
        LoadPaletteData::getInstance()->loadPalettes();
        const QString file = dir.filePath(QStringLiteral("IRI_20240517_140233.jpg"));
        if (QProcess::execute(QStringLiteral(MAKE_RADIOMETRIC_JPEG),
                              {QStringLiteral("--size"), QStringLiteral("640x512"), file})
            != 0)
            return;
        picture = std::make_unique<InfraredImage>();
        picture->setFilePath(file);
        picture->openPicture();
        // The buffer below and the plain stream's indexing assume rows of 640 values.
        if (!picture->isOpened() || picture->getWidth() != 640)
            return;
        image = picture.get();
        temps.resize(size_t(640) * 512);
        image->getTemperatureData(temps.data());
        // fopen creates no folders, so the output folder has to exist beforehand.
        QDir().mkpath(dir.filePath(QStringLiteral("out")));
    }
};

Fixture *fixture(benchmark::State &state)
{
    // A failed setup is not tried again; later calls find the same null image.
    static Fixture f;
    if (!f.image) {
        state.SkipWithError("the radiometric picture could not be opened");
        return nullptr;
    }
    return &f;
}

void BM_FullMatrixExport(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    AnalyseDataExport::Request request;
    request.function = AnalyseDataExport::FullMatrix;
    request.folder = f->dir.filePath(QStringLiteral("out"));
    // Unit 0 and precision 1 match the arguments of formatTemperature in the plain stream. Change
    // both together, or the two times no longer compare.
    request.unit = 0;
    request.precision = 1;
    for (auto _ : state) {
        const AnalyseDataExport::Result result = AnalyseDataExport::run(f->image, request);
        if (result.written.size() != 1)
            state.SkipWithError("the matrix was not written");
        // Deletes the result so that the next iteration starts without it; the deletion is inside
        // the timed loop.
        QFile::remove(result.written.value(0));
    }
}
BENCHMARK(BM_FullMatrixExport)->Unit(benchmark::kMillisecond);

// The same cells, formatted the same way, through a buffered C stream.
void BM_FullMatrixPlainStream(benchmark::State &state)
{
    Fixture *f = fixture(state);
    if (!f)
        return;
    const QByteArray path = f->dir.filePath(QStringLiteral("out/plain.csv")).toLocal8Bit();
    for (auto _ : state) {
        // Mode "w" empties the file, so each iteration rewrites it from the start.
        FILE *out = std::fopen(path.constData(), "w");
        for (int y = 0; y < 512; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (x > 0)
                    std::fputc(',', out);
                // Values lie row by row: cell x = 5 of row y = 2 is index 1285.
                const QByteArray cell = CommonFunction::formatTemperature(0, 1, f->temps[size_t(y) * 640 + x]).toLatin1();
                std::fwrite(cell.constData(), 1, size_t(cell.size()), out);
            }
            std::fputc('\n', out);
        }
        // Closing flushes what is still buffered, so those last writes are timed too.
        std::fclose(out);
    }
}
BENCHMARK(BM_FullMatrixPlainStream)->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_BENCHMARK_MAIN()
