// The in-memory infrared image: opening a 640 x 512 radiometric JPEG to
// temperatures, colour image and statistics, and measuring 35 analysis objects.
// For comparison: the library's own calls of an open, the same objects
// measured over the whole frame, and opening and measuring a picture of
// 320 x 240 and of 640 x 512 against OpenCV's decode of the same file.
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include "bench_app.h"

#include "Common/Core/commonfunction.h"
#include "Common/Image/fileanalysissession.h"
#include "Common/Image/infraredimage.h"
#include "Common/Palette/loadpalettedata.h"

#include <QFileAnalysis.h>

#include <opencv2/imgcodecs.hpp>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#ifndef MAKE_RADIOMETRIC_JPEG
#error "MAKE_RADIOMETRIC_JPEG must name the radiometric JPEG writer"
#endif

namespace {

// Times how long a radiometric JPEG takes to open and measure, through InfraredImage and through
// the calls below it. A shared fixture writes one synthetic scene to a temporary folder on first
// use, and the benchmarks open that file; the comparison with OpenCV has an external writer make
// its own files in the same folder. Input is prepared before the timed loops, and a failed
// preparation ends in a skipped benchmark. The two 35-object benchmarks take the same object map,
// so their times can be compared directly.
constexpr int kW = 640;
constexpr int kH = 512;

// Stores the value low byte first, whatever the machine's byte order: 640 (0x280) becomes 80 02 00
// 00. A negative value goes through uint32_t and keeps its two's complement bits, so -201 becomes
// 37 FF FF FF. The block must already reach offset + 4, since nothing here grows it.
void putInt(std::vector<uint8_t> &block, size_t offset, int value)
{
    const uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        block[offset + size_t(i)] = uint8_t(v >> (8 * i));
}

// A gradient with a few hot spots, through QFileAnalysis's own writer.
bool writeScene(const QString &path)
{
    // The plain grey JPEG is saved first; the writer call at the end gets the same path together
    // with the raw values.
    QImage picture(kW, kH, QImage::Format_RGB888);
    picture.fill(Qt::darkGray);
    if (!picture.save(path, "JPG"))
        return false;
    std::vector<uint16_t> y16(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // The gradient runs from 1500 at the top left to 1500 + 1278 + 511 = 3289 at the
            // bottom right.
            int v = 1500 + 2 * x + y;
            for (int s = 0; s < 5; ++s) {
                const int cx = 80 + 120 * s;
                const int cy = 100 + 70 * s;
                const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                // A spot has a radius of 30 pixels and adds 1500 at its centre, falling to about
                // 600 at the rim. The centres lie about 139 pixels apart, so spots do not overlap,
                // and the sum stays near 4500 at most, well within 16 bits.
                if (d2 < 900)
                    v += 1500 - d2;
            }
            y16[size_t(y) * kW + size_t(x)] = uint16_t(v);
        }
    }
    // The entries are signed steps from -200 to 1799, kept as 16-bit patterns in an unsigned
    // array: entry 0 is stored as 65336.
    std::vector<uint16_t> curve(2000);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = uint16_t(int16_t(-200 + int(i)));
    std::vector<uint8_t> imagePart(1500, 0);
    // Nine characters are copied without a terminator; the zeroed block supplies it.
    std::memcpy(imagePart.data(), "384*288-D", 9);
    std::vector<uint8_t> measurePart(524, 0);
    // Offsets not set below stay zero from the block's construction. The size written here has to
    // agree with the number of values in y16.
    putInt(measurePart, 0, kW);
    putInt(measurePart, 4, kH);
    putInt(measurePart, 8, 95);
    putInt(measurePart, 16, 50);
    putInt(measurePart, 20, 10);
    putInt(measurePart, 24, 250);
    putInt(measurePart, 36, 250);
    putInt(measurePart, 40, -201);
    putInt(measurePart, 52, 10);
    SaveExifInfo exif{};
    exif.orientation = 1;
    exif.xResolution = 72;
    exif.yResolution = 72;
    exif.resolutionUnit = 2;
    exif.altitudeRef = -1;
    // Only a return value of 1 counts as success. The null and 0 pairs pass no data for those
    // sections.
    return saveFileWithExifAndMeasureInfo(QFile::encodeName(path).constData(), &exif, imagePart.data(),
                                          measurePart.data(), curve.data(), uint32_t(curve.size()), y16.data(),
                                          uint32_t(y16.size()), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                          nullptr, 0) == 1;
}

// Members are destroyed in reverse order, so the temporary folder is removed while the application
// object still exists.
struct Fixture
{
    Fixture()
    {
        app = startBenchApplication();
        path = dir.filePath(QStringLiteral("IRI_bench.jpg"));
        // ok stays false when the folder or the scene could not be made; the benchmarks test it
        // before they open the file.
        ok = dir.isValid() && writeScene(path);
    }

    std::unique_ptr<QGuiApplication> app;
    QTemporaryDir dir;
    QString path;
    bool ok = false;
};

Fixture &fixture()
{
    // Built on the first call, which the benchmarks make ahead of their loops, so writing the
    // scene is never part of a measured time.
    static Fixture f;
    return f;
}

Analyser_T object(int type, QList<QPoint> points)
{
    Analyser_T a;
    a.analyser_type = type;
    a.point = points;
    a.emiss = 90;
    a.distance = 20;
    a.humidity = 50;
    a.reflect_temp = 230;
    return a;
}

// Seven kinds, five of each, about 60 x 50 pixels each, spread over the frame.
QMap<qint64, Analyser_T> thirtyFiveObjects()
{
    QMap<qint64, Analyser_T> objects;
    qint64 id = 1;
    for (int i = 0; i < 5; ++i) {
        for (int kind = 1; kind <= 7; ++kind) {
            // Columns are 85 pixels apart and rows 95. The last object starts at (530, 400) and
            // ends by (590, 450), so all of them lie inside the 640 x 512 frame without touching.
            const int x = 20 + 85 * (kind - 1);
            const int y = 20 + 95 * i;
            QList<QPoint> points;
            // A point sits in the middle of its cell, the two-point kinds take opposite corners,
            // and the remaining kinds get four vertices.
            switch (kind) {
            case AnalyserPoint:
                points = {QPoint(x + 30, y + 25)};
                break;
            case AnalyserRect:
            case AnalyserEllipse:
            case AnalyserLine:
                points = {QPoint(x, y), QPoint(x + 60, y + 50)};
                break;
            default:
                points = {QPoint(x, y), QPoint(x + 60, y + 5), QPoint(x + 50, y + 50), QPoint(x + 5, y + 40)};
                break;
            }
            // Keys run from 1 to 35; BM_Measure35Objects later measures by these keys.
            objects.insert(id++, object(kind, points));
        }
    }
    return objects;
}

// Translates an analyser type into the shape code that CommonFunction expects. The type is the
// index into the table, so it must lie between 0 and 7, and the order of the entries matters.
int shapeOf(int type)
{
    static const int codes[] = {0, ShapePoint, ShapeRect, ShapeEllipse, ShapePolyline, ShapePolygon, ShapeLine,
                                ShapeContour};
    return codes[type];
}

// An iteration covers the image's whole life: construction, open, statistics, close and
// destruction.
void BM_OpenRadiometric640x512(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.ok) {
        state.SkipWithError("no test file");
        return;
    }
    for (auto _ : state) {
        InfraredImage image;
        image.setFilePath(f.path);
        if (!image.openPictureWithFileAnalysis(f.path)) {
            state.SkipWithError("open failed");
            return;
        }
        benchmark::DoNotOptimize(image.getTemperatureStatistics());
        image.closePicture();
    }
}
BENCHMARK(BM_OpenRadiometric640x512)->Unit(benchmark::kMillisecond);

// The picture is opened once, outside the loop, so only the measuring is timed.
void BM_Measure35Objects(benchmark::State &state)
{
    Fixture &f = fixture();
    InfraredImage image;
    image.setFilePath(f.path);
    if (!f.ok || !image.openPictureWithFileAnalysis(f.path)) {
        state.SkipWithError("open failed");
        return;
    }
    const QMap<qint64, Analyser_T> objects = thirtyFiveObjects();
    // The image must hold the objects before the loop, which passes it nothing but their keys.
    image.setAnalysers(objects);
    for (auto _ : state) {
        for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
            RegionTempStats r;
            if (!image.measureAnalyser(it.key(), &r)) {
                state.SkipWithError("measure failed");
                return;
            }
            benchmark::DoNotOptimize(r);
        }
    }
}
BENCHMARK(BM_Measure35Objects)->Unit(benchmark::kMillisecond);

// The 35 objects through CommonFunction's whole-frame region scan.
void BM_Measure35ObjectsWholeFrame(benchmark::State &state)
{
    Fixture &f = fixture();
    InfraredImage image;
    image.setFilePath(f.path);
    if (!f.ok || !image.openPictureWithFileAnalysis(f.path)) {
        state.SkipWithError("open failed");
        return;
    }
    std::vector<short> frame(size_t(kW) * kH);
    // Copies the raw frame once, ahead of the timing; the buffer has to hold kW * kH values.
    image.getY16Data(frame.data());
    const QMap<qint64, Analyser_T> objects = thirtyFiveObjects();
    for (auto _ : state) {
        for (const Analyser_T &a : objects) {
            AnalyseParam area;
            area.type = shapeOf(a.analyser_type);
            area.points = a.point;
            // The path is rebuilt for each object in each iteration, so its cost is part of the
            // result.
            area.path = CommonFunction::createShapePath(area.type, a.point);
            RegionY16Stats raw;
            CommonFunction::calcRegionY16Stats(frame.data(), kW, kH, area, raw);
            // The scan yields raw values; each is converted with the object's own parameters, such
            // as its emissivity.
            benchmark::DoNotOptimize(image.getY16Temperature(quint16(raw.maxY16), a));
            benchmark::DoNotOptimize(image.getY16Temperature(quint16(raw.minY16), a));
            benchmark::DoNotOptimize(image.getY16Temperature(quint16(raw.avgY16), a));
        }
    }
}
BENCHMARK(BM_Measure35ObjectsWholeFrame)->Unit(benchmark::kMillisecond);

// The library's own part of an open: the calls of the load with fresh buffers,
// nothing copied into an image.
void BM_OpenLibraryCallsOnly(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!f.ok) {
        state.SkipWithError("no test file");
        return;
    }
    const QByteArray path = QFile::encodeName(f.path);
    // The library calls below take no file handle and so share one open file. The lock is
    // therefore held for the whole benchmark.
    FileAnalysisSession::Lock lock = FileAnalysisSession::lock();
    FileAnalysisSession::takeOver(0);
    for (auto _ : state) {
        // Here 2 is the value that counts as opened.
        if (openFile(path.constData()) != 2) {
            state.SkipWithError("open failed");
            return;
        }
        FileParamInfo info{};
        getFileParamInfo(&info);
        uint32_t count = 0;
        // Fills in count, which sizes both buffers below, so it has to come first.
        benchmark::DoNotOptimize(getFileY16Info(&count));
        // The trailing parentheses zero the memory; allocating and clearing it is part of the
        // measured time.
        std::unique_ptr<uint8_t[]> y8(new uint8_t[count]());
        std::unique_ptr<float[]> temps(new float[count]());
        startMeasure();
        float maxT = 3.4028235e38f;
        float minT = 1.1754944e-38f;
        imageMapping(y8.get(), &maxT, &minT, true);
        getImageTemperature(temps.get());
        benchmark::DoNotOptimize(temps.get());
        stopMeasure();
        closeFile();
    }
}
BENCHMARK(BM_OpenLibraryCallsOnly)->Unit(benchmark::kMillisecond);

// Opening a radiometric JPEG of the given size with four stored objects, measuring them and
// closing it, against OpenCV's decode of the same file to colour, one after the other in
// every iteration so that a shared machine's load falls on both alike. The time reported is
// the open's; ratio is the median open over the median decode.
void BM_OpenAndMeasureAgainstOpenCvDecode(benchmark::State &state)
{
    Fixture &f = fixture();
    const int w = int(state.range(0));
    const int h = int(state.range(1));
    QStringList args{QStringLiteral("--size"), QStringLiteral("%1x%2").arg(w).arg(h)};
    for (int i = 0; i < 4; ++i) {
        // Places the objects in two columns and two rows that scale with the picture. For 640 x
        // 512, x is 64 or 384 and y is 51 or 307, and with a size of 213 x 170 the last one ends
        // at (597, 477).
        const int x = w / 10 + (i % 2) * w / 2;
        const int y = h / 10 + (i / 2) * h / 2;
        // The type alternates between 2 and 3. The first object at 640 x 512 reads
        // 2:R1:64,51;277,221.
        args << QStringLiteral("--object")
             << QStringLiteral("%1:R%2:%3,%4;%5,%6").arg(2 + i % 2).arg(i + 1).arg(x).arg(y).arg(x + w / 3).arg(y + h / 3);
    }
    const QString path = f.dir.filePath(QStringLiteral("IRI_%1x%2.jpg").arg(w).arg(h));
    // QProcess::execute returns a negative number if the writer cannot start or crashes, so that
    // case is skipped too.
    if (!f.ok || QProcess::execute(QStringLiteral(MAKE_RADIOMETRIC_JPEG), args << path) != 0) {
        state.SkipWithError("no test file");
        return;
    }
    const std::string file = QFile::encodeName(path).toStdString();
    using Clock = std::chrono::steady_clock;
    std::vector<double> opens;
    std::vector<double> decodes;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        InfraredImage image;
        image.setFilePath(path);
        if (!image.openPicture()) {
            state.SkipWithError("open failed");
            return;
        }
        const QMap<qint64, Analyser_T> map = image.getAnalysers();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            RegionTempStats stats;
            image.measureAnalyser(it.key(), &stats);
            benchmark::DoNotOptimize(stats);
        }
        image.closePicture();
        // This one reading ends the open's interval and begins the decode's.
        const Clock::time_point opened = Clock::now();
        const cv::Mat decoded = cv::imread(file, cv::IMREAD_COLOR);
        benchmark::DoNotOptimize(decoded.data);
        const Clock::time_point done = Clock::now();
        // Checked after the last clock reading, so it costs neither side time. A failed imread
        // gives an empty matrix with 0 columns and is caught here as well.
        if (decoded.cols != w || map.size() != 4) {
            state.SkipWithError("the picture is not what was written");
            return;
        }
        opens.push_back(std::chrono::duration<double>(opened - start).count());
        decodes.push_back(std::chrono::duration<double>(done - opened).count());
        // The value is in seconds and is used because the benchmark is registered with
        // UseManualTime.
        state.SetIterationTime(opens.back());
    }
    // Takes a copy because nth_element reorders it. With an even count it returns the upper middle
    // value, 3 for {1, 2, 3, 4}; the vector must not be empty.
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    if (!opens.empty()) {
        state.counters["open_ms"] = median(opens) * 1e3;
        state.counters["decode_ms"] = median(decodes) * 1e3;
        state.counters["ratio"] = median(opens) / median(decodes);
    }
}
BENCHMARK(BM_OpenAndMeasureAgainstOpenCvDecode)
    ->Args({320, 240})
    ->Args({640, 512})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

FERVISTA_BENCHMARK_MAIN()
