// The 3-D temperature surface under Mesa's software renderer: building the
// surface of a whole frame (640 x 512 and 1280 x 1024 items, one per pixel)
// up to its first picture, and one frame of turning the view (the camera
// moved by a degree, the 720 x 540 view drawn again). Needs an X display;
// without one the program starts itself again under xvfb-run.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "UI/ImageAnalyse/threedimendialog.h"

#include <QApplication>
#include <QImage>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace QtDataVisualization;

namespace {

const QSize kView(720, 540);

// A warm spot over a gradient, 20 to 36 degrees.
std::vector<float> frame(int width, int height)
{
    std::vector<float> t(size_t(width) * size_t(height));
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const double dx = (i - width * 0.6) / (width * 0.15);
            const double dy = (j - height * 0.4) / (height * 0.2);
            t[size_t(j) * width + i] = float(20.0 + 4.0 * i / width + 12.0 * std::exp(-(dx * dx + dy * dy)));
        }
    return t;
}

// A palette table from blue through red to yellow (blue, green, red, unused).
const uchar *palette()
{
    static uchar table[1024];
    for (int k = 0; k < 256; ++k) {
        table[4 * k] = uchar(255 - k);
        table[4 * k + 1] = uchar(k > 128 ? 2 * (k - 128) : 0);
        table[4 * k + 2] = uchar(k);
    }
    return table;
}

bool build(ThreeDimenDialog &dialog, const std::vector<float> &t, int width, int height)
{
    if (!dialog.initSurface())
        return false;
    dialog.setPaletteData(palette());
    dialog.setTempMatrix(t.data(), width, height, 36.0f, 20.0f);
    dialog.updateSurface();
    return true;
}

void BM_SurfaceBuild(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const std::vector<float> t = frame(width, height);
    ThreeDimenDialog dialog;
    dialog.show();
    for (auto _ : state) {
        if (!build(dialog, t, width, height)) {
            state.SkipWithError("no OpenGL context");
            return;
        }
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dialog.graph()->renderToImage(0, kView));
    }
    state.SetLabel(std::to_string(width) + " x " + std::to_string(height)
                   + " items, up to the first picture");
}
// A smoke run builds and turns the smallest surface only.
void buildSizes(benchmark::internal::Benchmark *b)
{
    if (bench::smokeRun()) {
        b->Args({160, 128});
        return;
    }
    b->Args({640, 512});
    b->Args({1280, 1024});
}

void turnSizes(benchmark::internal::Benchmark *b)
{
    b->Args({160, 128});
    if (bench::smokeRun())
        return;
    b->Args({320, 256});
    b->Args({640, 512});
    b->Args({1280, 1024});
}

BENCHMARK(BM_SurfaceBuild)
    ->Apply(buildSizes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(3));

void BM_SurfaceTurn(benchmark::State &state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const std::vector<float> t = frame(width, height);
    ThreeDimenDialog dialog;
    dialog.show();
    if (!build(dialog, t, width, height)) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    QCoreApplication::processEvents();
    Q3DCamera *camera = dialog.graph()->scene()->activeCamera();
    dialog.graph()->renderToImage(0, kView);
    float angle = camera->xRotation();
    for (auto _ : state) {
        angle += 1.0f;
        camera->setXRotation(angle);
        benchmark::DoNotOptimize(dialog.graph()->renderToImage(0, kView));
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(std::to_string(width) + " x " + std::to_string(height) + " items, one frame of turning");
}
BENCHMARK(BM_SurfaceTurn)
    ->Apply(turnSizes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(bench::minTime(2.0));

} // namespace

int main(int argc, char **argv)
{
    // Without a display, start again under a virtual one.
    if (!std::getenv("DISPLAY") && !std::getenv("FERVISTA_BENCH_XVFB")) {
        setenv("FERVISTA_BENCH_XVFB", "1", 1);
        std::vector<char *> args = {const_cast<char *>("xvfb-run"), const_cast<char *>("-a"),
                                    const_cast<char *>("-s"),
                                    const_cast<char *>("-screen 0 1920x1080x24 -nolisten tcp")};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // No xvfb-run: the benchmarks report that they found no OpenGL context.
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Made and freed in main: the graphs' OpenGL state must not outlive it into exit.
    qputenv("QT_QPA_PLATFORM", "xcb");
    int appArgc = 1;
    QApplication app(appArgc, argv);
    const int failed = bench::runSpecified();
    return failed;
}
