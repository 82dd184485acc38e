// Resolution rebuild, one run each on a textured 640 x 512 plane:
// - ArithProcessFuncY16 and ArithProcessFuncY8 of the imgops stand-in against OpenCV's bicubic
//   twofold enlargement of the same plane (counter "vs_opencv": the stand-in's time over
//   OpenCV's with its own threads; "vs_opencv_1": over OpenCV's on one thread);
// - the splice page's worker on three 320 x 240 pictures of a stitch group, against stitchIR
//   alone on the planes the worker hands it (counter "vs_stitchIR").
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "bench_app.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/ImageAlgorithm/algorithmresult.h"
#include "UI/ImageAlgorithm/splicejob.h"
#include "imgops.h"
#include "panostitch.h"
#include "testdata/stitchseries.h"
#include "testdata/texturedscene.h"

#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;

// Returns the shortest of `runs` timed calls, since other load on the machine can only lengthen a
// call: 9, 7 and 12 ms give 7 ms. With `runs` at zero the 1e30 start value comes back.
template <typename F>
double bestSeconds(int runs, F f)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Rendered on the first call and kept for the whole process, so both depths enlarge the same
// picture. superResolution first calls it while filling its input, before any clock starts.
const testdata::GrayPicture &scene()
{
    static const testdata::GrayPicture picture = testdata::texturedScene(kWidth, kHeight, 41);
    return picture;
}

// `cvType` must describe the same element type as `T`, because the cv::Mat below wraps the
// vector's memory without copying or converting it.
template <typename T>
void superResolution(benchmark::State &state, int cvType, int (*call)(const T *, T *))
{
    std::vector<T> in(scene().pixels.size());
    // 8-bit pixels are taken as they are; 16-bit ones are spread over a wider, partly negative
    // range: a pixel of 0 becomes -3000, one of 200 becomes 200 * 37 - 3000 = 4400.
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = T(scene().pixels[i] * (sizeof(T) == 1 ? 1 : 37) - (sizeof(T) == 1 ? 0 : 3000));
    // Twice the width and twice the height need four times the elements: 1280 x 1024 = 1310720.
    std::vector<T> out(in.size() * 4);
    const cv::Mat source(kHeight, kWidth, cvType, in.data());
    // Declared outside the lambda so that only the first resize allocates it; later runs reuse the
    // buffer, and the best time is free of that cost.
    cv::Mat enlarged;
    auto opencv = [&] { cv::resize(source, enlarged, cv::Size(2 * kWidth, 2 * kHeight), 0, 0, cv::INTER_CUBIC); };
    const int threads = cv::getNumThreads();
    const double cvTime = bestSeconds(20, opencv);
    cv::setNumThreads(1);
    const double cvOne = bestSeconds(20, opencv);
    cv::setNumThreads(threads);
    double ours = 0.0;
    for (auto _ : state) {
        ours = bestSeconds(10, [&] { benchmark::DoNotOptimize(call(in.data(), out.data())); });
        // The reported time is the best single call, not the sum of the ten.
        state.SetIterationTime(ours);
    }
    state.counters["opencv_ms"] = cvTime * 1e3;
    state.counters["opencv_1_ms"] = cvOne * 1e3;
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["vs_opencv"] = ours / cvTime;
    state.counters["vs_opencv_1"] = ours / cvOne;
}

// Fixes the size and the factor so that the call fits superResolution's function pointer; the
// factor 2.0f has to agree with the fourfold output buffer there.
int y16Call(const int16_t *in, int16_t *out)
{
    return ArithProcessFuncY16(in, out, kWidth, kHeight, 2.0f, 1);
}

int y8Call(const uint8_t *in, uint8_t *out)
{
    return ArithProcessFuncY8(in, out, kWidth, kHeight, 2.0f, 0, nullptr);
}

void BM_ArithProcessFuncY16(benchmark::State &state)
{
    superResolution<int16_t>(state, CV_16SC1, y16Call);
}

void BM_ArithProcessFuncY8(benchmark::State &state)
{
    superResolution<uint8_t>(state, CV_8UC1, y8Call);
}

void BM_SpliceWorkerThreePictures(benchmark::State &state)
{
    auto app = startBenchApplication();
    QTemporaryDir dir;
    StitchSeries::Options o;
    o.kind = 1;
    o.type = 0;
    o.count = 3;
    const QStringList paths = StitchSeries::write(dir.path(), o);
    if (paths.size() != 3) {
        state.SkipWithError("the pictures could not be written");
        return;
    }
    // The planes the worker hands stitchIR.
    const int w = o.width, h = o.height;
    const size_t n = size_t(w) * size_t(h);
    // The inputs fill only the first 3 * n elements, picture k starting at k * n; the outputs have
    // room for nine picture areas.
    std::vector<uchar> y8(9 * n), pano(9 * n);
    std::vector<qint16> coded(9 * n), panoB(9 * n);
    for (int k = 0; k < 3; ++k) {
        InfraredImage *picture = ImageManagement::instance()->openImage(paths[k]);
        std::vector<float> degrees(n);
        // The order matters: `||` stops at the first failure, so no plane is read from a picture
        // that did not open.
        if (!picture || !picture->openPicture() || !picture->getY8Data(y8.data() + size_t(k) * n)
            || !picture->getTemperatureData(degrees.data())) {
            state.SkipWithError("a picture could not be read");
            return;
        }
        for (size_t i = 0; i < n; ++i)
            coded[size_t(k) * n + i] = AlgorithmResult::spliceCode(degrees[i]);
        picture->closePicture();
    }
    int cols = 0, rows = 0;
    auto stitchAlone = [&] {
        stitchIR(y8.data(), nullptr, coded.data(), w, h, 3, pano.data(), nullptr, panoB.data(), &cols, &rows, 0,
                 false, true);
    };
    auto workerRun = [&] {
        const SpliceOutcome outcome = runSpliceJob(paths, false);
        benchmark::DoNotOptimize(outcome.spliceRes);
    };
    // Interleaved, so a busy machine slows both alike; the best of five each.
    double stitchOnly = 1e30, worker = 1e30;
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            stitchOnly = std::min(stitchOnly, bestSeconds(1, stitchAlone));
            worker = std::min(worker, bestSeconds(1, workerRun));
        }
        state.SetIterationTime(worker);
    }
    state.counters["stitchIR_ms"] = stitchOnly * 1e3;
    state.counters["worker_ms"] = worker * 1e3;
    // The part above 1 is what the job costs beyond the stitching: 1.2 means a fifth more.
    state.counters["vs_stitchIR"] = worker / stitchOnly;
    // Done while `dir` still exists; its destructor deletes the files when the function returns.
    ImageManagement::instance()->removeImagesUnderPath(dir.path());
}

} // namespace

// The iteration count is fixed because each iteration already repeats the call and keeps the best;
// manual time makes the library report that figure.
BENCHMARK(BM_ArithProcessFuncY16)->Iterations(bench::iterations(1))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArithProcessFuncY8)->Iterations(bench::iterations(1))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpliceWorkerThreePictures)->Iterations(bench::iterations(1))->UseManualTime()->Unit(benchmark::kMillisecond);

FERVISTA_BENCHMARK_MAIN()
