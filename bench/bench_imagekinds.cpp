// Opening and saving 640 x 480 pictures of the two kinds the image model reads
// itself: the float temperature block with JSON (kind 1) and the protobuf
// record converted through its curve (kind 0).
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "bench_app.h"

#include "Common/ImageFiles/floatblockfile.h"
#include "Common/Image/infraredimage.h"
#include "Common/Palette/loadpalettedata.h"
#include "Common/ImageFiles/qivrarecordfile.h"
#include "testdata/imagekindscene.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kW = 640;
constexpr int kH = 480;

// Members are destroyed in reverse order, so the temporary directory and its files go while the
// application object still exists.
struct Fixture
{
    Fixture()
    {
        app = startBenchApplication();
        floatBlockPath = dir.filePath(QStringLiteral("IRI_block.jpg"));
        recordPath = dir.filePath(QStringLiteral("IRI_record.jpg"));
        const QByteArray picture = ImageKindScene::pictureJpeg(kW, kH);
        // The checks stop at the first failure, and one failure makes all four benchmarks skip,
        // even those whose own file was written.
        ok = dir.isValid()
             && FloatBlockFile::writeFile(floatBlockPath, picture, ImageKindScene::floatBlock(kW, kH))
             && QivraRecordFile::writeFile(recordPath, picture,
                                           ImageKindScene::qivraCurveRecord(kW, kH, QStringLiteral("Q-BENCH")));
    }

    std::unique_ptr<QGuiApplication> app;
    QTemporaryDir dir;
    QString floatBlockPath;
    QString recordPath;
    bool ok = false;
};

// Built on the first call and then shared by every run. The benchmarks call it before their loops
// start, so making the files is not timed.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Each iteration builds a fresh image, so no state carries over from the last opening. The time
// covers construction, opening, the statistics and destruction.
void openLoop(benchmark::State &state, const QString &path)
{
    if (!fixture().ok) {
        state.SkipWithError("no test file");
        return;
    }
    for (auto _ : state) {
        InfraredImage image;
        image.setFilePath(path);
        if (!image.openPicture()) {
            state.SkipWithError("open failed");
            return;
        }
        benchmark::DoNotOptimize(image.getTemperatureStatistics());
    }
}

// The picture is opened once before the loop, so only saving is timed. Each iteration writes to
// the same target, so from the second one on a file of that name is already there.
void saveLoop(benchmark::State &state, const QString &path)
{
    if (!fixture().ok) {
        state.SkipWithError("no test file");
        return;
    }
    InfraredImage image;
    image.setFilePath(path);
    if (!image.openPicture()) {
        state.SkipWithError("open failed");
        return;
    }
    // The target lies in the fixture's temporary directory and is removed with it.
    const QString target = fixture().dir.filePath(QStringLiteral("saved.jpg"));
    for (auto _ : state) {
        if (!image.savePictureAs(target)) {
            state.SkipWithError("save failed");
            return;
        }
    }
}

void BM_OpenFloatBlock640x480(benchmark::State &state)
{
    // The path is set before the files are written, so it can be passed even when the fixture
    // failed; openLoop checks ok before using it.
    openLoop(state, fixture().floatBlockPath);
}
BENCHMARK(BM_OpenFloatBlock640x480)->Unit(benchmark::kMillisecond);

void BM_OpenRecord640x480(benchmark::State &state)
{
    openLoop(state, fixture().recordPath);
}
BENCHMARK(BM_OpenRecord640x480)->Unit(benchmark::kMillisecond);

void BM_SaveFloatBlock640x480(benchmark::State &state)
{
    saveLoop(state, fixture().floatBlockPath);
}
BENCHMARK(BM_SaveFloatBlock640x480)->Unit(benchmark::kMillisecond);

void BM_SaveRecord640x480(benchmark::State &state)
{
    saveLoop(state, fixture().recordPath);
}
BENCHMARK(BM_SaveRecord640x480)->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_BENCHMARK_MAIN()
