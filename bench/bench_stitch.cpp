// Panorama stitching of synthetic 640 x 512 series of 3 and 5 images of one textured scene:
// stitchIR without plane sets, stitchIR with both plane sets (the splice page's call), and for
// comparison OpenCV's stock cv::Stitcher in panorama mode on 3-channel copies. Two kinds of
// series (second argument): 0 flat windows shifted 256 columns apart, 1 views of a camera of
// focal length 800 turning by 256 columns of a spherical scene between shots.
// One run each. Counters: status, panorama width / width of the images' union in the scene
// (cut width for stitchIR), and the mean absolute difference of the panorama to the scene
// where template matching places it.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "panostitch.h"
#include "testdata/panoseries.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/stitching.hpp>

#include <cstdio>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kW = 640;
constexpr int kH = 512;
constexpr int kStep = 256; // 60 % overlap between neighbours
constexpr double kFocal = 800.0;
constexpr int kChain = 1;
constexpr uint64_t kGeneratorState = 0x2545F4914F6CDD1Dull;

const testdata::PanoSeries &series(const benchmark::State &state)
{
    static const testdata::PanoSeries flat[] = {testdata::rowSeries(3, kW, kH, kStep, 16, 31),
                                                testdata::rowSeries(5, kW, kH, kStep, 16, 53)};
    static const testdata::PanoSeries turning[] = {testdata::turningCameraSeries(3, kW, kH, kFocal, kStep, 16, 31),
                                                   testdata::turningCameraSeries(5, kW, kH, kFocal, kStep, 16, 53)};
    const int index = state.range(0) == 3 ? 0 : 1;
    return state.range(1) == 0 ? flat[index] : turning[index];
}

// stitchIR reports every stage on standard output; keep it out of the bench's table.
class QuietStdout {
public:
    QuietStdout()
    {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        if (FILE *null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), STDOUT_FILENO);
            std::fclose(null);
        }
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

// Mean absolute difference between the content (> 0) of the panorama's middle 80 % and the
// scene at the place where template matching puts it.
double differenceToScene(const cv::Mat &pano, const testdata::PanoSeries &s)
{
    const cv::Mat scene(s.scene.height, s.scene.width, CV_8U, const_cast<uint8_t *>(s.scene.pixels.data()));
    const cv::Rect middle(pano.cols / 10, pano.rows / 10, pano.cols * 8 / 10, pano.rows * 8 / 10);
    const cv::Mat templ = pano(middle);
    if (templ.cols > scene.cols || templ.rows > scene.rows)
        return -1.0;
    cv::Mat score;
    cv::matchTemplate(scene, templ, score, cv::TM_SQDIFF);
    cv::Point at;
    cv::minMaxLoc(score, nullptr, nullptr, &at);
    const cv::Mat matched = scene(cv::Rect(at, templ.size()));
    double sum = 0;
    size_t n = 0;
    for (int y = 0; y < templ.rows; ++y)
        for (int x = 0; x < templ.cols; ++x)
            if (templ.at<uchar>(y, x) > 0) {
                sum += std::abs(int(templ.at<uchar>(y, x)) - int(matched.at<uchar>(y, x)));
                ++n;
            }
    return n ? sum / double(n) : -1.0;
}

// OpenCV's cv::Stitcher on a series: its status and the panorama in grey.
cv::Stitcher::Status stockStitch(const testdata::PanoSeries &s, cv::Mat &gray)
{
    std::vector<cv::Mat> images;
    for (int k = 0; k < s.count(); ++k) {
        cv::Mat bgr;
        cv::cvtColor(cv::Mat(kH, kW, CV_8U, const_cast<uint8_t *>(s.image(k))), bgr, cv::COLOR_GRAY2BGR);
        images.push_back(bgr);
    }
    cv::theRNG() = cv::RNG(kGeneratorState);
    cv::Mat pano;
    const cv::Stitcher::Status status = cv::Stitcher::create(cv::Stitcher::PANORAMA)->stitch(images, pano);
    if (status == cv::Stitcher::OK)
        cv::cvtColor(pano, gray, cv::COLOR_BGR2GRAY);
    return status;
}

// OpenCV's difference to the true scene on a series (-1 where it does not stitch), found once a
// series: from its panorama when given, else by stitching.
double stockDifference(const testdata::PanoSeries &s, const cv::Mat *stitched = nullptr)
{
    static std::map<const testdata::PanoSeries *, double> known;
    const auto found = known.find(&s);
    if (found != known.end())
        return found->second;
    cv::Mat gray;
    double mad = -1.0;
    if (stitched)
        mad = stitched->empty() ? -1.0 : differenceToScene(*stitched, s);
    else if (stockStitch(s, gray) == cv::Stitcher::OK)
        mad = differenceToScene(gray, s);
    known.emplace(&s, mad);
    return mad;
}

void BM_StitchIR(benchmark::State &state, bool planes)
{
    const testdata::PanoSeries &s = series(state);
    const std::vector<int16_t> planeA = testdata::linearPlanes(s, 40, -3000);
    const std::vector<int16_t> planeB = testdata::linearPlanes(s, 10, 500);
    std::vector<unsigned char> pano(9 * s.area());
    std::vector<short> panoA(9 * s.area()), panoB(9 * s.area());
    int status = -1, cols = 0, rows = 0;
    for (auto _ : state) {
        cv::theRNG() = cv::RNG(kGeneratorState);
        QuietStdout quiet;
        status = stitchIR(s.images.data(), planes ? planeA.data() : nullptr, planes ? planeB.data() : nullptr, kW, kH,
                          s.count(), pano.data(), planes ? panoA.data() : nullptr, planes ? panoB.data() : nullptr,
                          &cols, &rows, kChain, planes, planes);
    }
    state.counters["status"] = status;
    if (status != PANOSTITCH_OK) {
        state.SkipWithError("the series did not stitch");
        return;
    }
    state.counters["cut_width_of_union"] = double(cols) / testdata::unionOf(s).width;
    const double mad = differenceToScene(cv::Mat(rows, cols, CV_8U, pano.data()), s);
    state.counters["mad_to_scene"] = mad;
    // Against OpenCV's on the same series, where it stitches.
    const double stock = stockDifference(s);
    if (stock > 0)
        state.counters["mad_to_opencv"] = mad / stock;
    // Misplaced content differs from the textured scene by several times this.
    if (mad < 0 || mad > 15)
        state.SkipWithError("the panorama does not show its scene");
}

void BM_StockStitcher(benchmark::State &state)
{
    const testdata::PanoSeries &s = series(state);
    cv::Mat gray;
    cv::Stitcher::Status status = cv::Stitcher::ERR_NEED_MORE_IMGS;
    for (auto _ : state)
        status = stockStitch(s, gray);
    state.counters["status"] = status;
    if (status == cv::Stitcher::OK) {
        state.counters["width_of_union"] = double(gray.cols) / testdata::unionOf(s).width;
        state.counters["mad_to_scene"] = stockDifference(s, &gray);
    } else {
        stockDifference(s, &gray);
    }
}

// The first stitch of a process pays for OpenCV's thread pool; neither side should.
const bool warmedUp = [] {
    const testdata::PanoSeries small = testdata::rowSeries(2, 320, 256, 140, 8, 5);
    std::vector<unsigned char> pano(9 * small.area());
    int cols = 0, rows = 0;
    QuietStdout quiet;
    stitchIR(small.images.data(), nullptr, nullptr, 320, 256, 2, pano.data(), nullptr, nullptr, &cols, &rows, kChain,
             false, false);
    return true;
}();

} // namespace

// A smoke run stitches the series of 3 only.
#define STITCH_SERIES                                                                                                 \
    ArgsProduct({bench::smokeRun() ? std::vector<int64_t>{3} : std::vector<int64_t>{3, 5}, {0, 1}})->ArgNames({"images", "turning"})->Iterations(bench::iterations(1))
BENCHMARK(BM_StockStitcher)->STITCH_SERIES->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StitchIR, no_planes, false)->STITCH_SERIES->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StitchIR, both_planes, true)->STITCH_SERIES->Unit(benchmark::kMillisecond);

FERVISTA_BENCHMARK_MAIN()
