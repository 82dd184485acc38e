// The recorded-file source on real files: frame-record files made by make_frame_record
// (scenes of known temperatures) and MP4 clips made by the ffmpeg program.
#include "sourcestestsupport.h"

#include "DeviceManage/recordvideo.h"

#include "Common/Core/commonfunction.h"
#include "Common/Palette/loadpalettedata.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

namespace {

// What a RecordVideo reported, collected in the GUI thread (queued).
struct RecordSeen : QObject
{
    QVector<int> frameIds;
    QVector<QImage> images;
    int finished = 0, errors = 0, resets = 0;
    QVector<QVector<float>> frames; // max, min, avg, centre
    QMap<qlonglong, QVector<float>> objects;
    QVector<float> mouse;
    QVector<QPair<float, float>> autoRanges;
    QStringList attribute;
    QVector<int> infrared;
    QVector<int> palette;
    // Emission times of the frame numbers, taken in the worker.
    std::mutex mutex;
    std::vector<std::pair<int, std::chrono::steady_clock::time_point>> stamps;

    explicit RecordSeen(RecordVideo &v)
    {
        connect(&v, &RecordVideo::sglCurrentFrameID, this, [this](int id) { frameIds.append(id); });
        connect(&v, &RecordVideo::sglCurrentFrameID, &v, [this](int id) {
            std::lock_guard<std::mutex> lock(mutex);
            stamps.emplace_back(id, std::chrono::steady_clock::now());
        }, Qt::DirectConnection);
        connect(&v, &RecordVideo::sglRecordVideoFrame, this, [this](QImage i) {
            if (images.size() < 3)
                images.append(i);
        });
        connect(&v, &RecordVideo::sglRecordPlayFinish, this, [this] { ++finished; });
        connect(&v, &RecordVideo::sglRecordPlayError, this, [this] { ++errors; });
        connect(&v, &RecordVideo::sglResetMeasureBar, this, [this] { ++resets; });
        connect(&v, &RecordVideo::sglUpdateFrameMeasure, this,
                [this](float maxT, QPointF, float minT, QPointF, float avgT, float cenT) {
                    frames.append({maxT, minT, avgT, cenT});
                });
        connect(&v, &RecordVideo::sglUpdateAnalyseMeasure, this,
                [this](qlonglong id, float maxT, QPointF, float minT, QPointF, float avgT, qlonglong) {
                    objects[id] = {maxT, minT, avgT};
                });
        connect(&v, &RecordVideo::sglUpdateMouseMeasure, this, [this](float t) { mouse.append(t); });
        connect(&v, &RecordVideo::sglUpdateAutoMapping, this,
                [this](float low, float high) { autoRanges.append({low, high}); });
        connect(&v, &RecordVideo::sglVideoAttributeParam, this,
                [this](QString name, QString time, QString pixel, int maxT, int minT) {
                    attribute = QStringList{name, time, pixel, QString::number(maxT), QString::number(minT)};
                });
        connect(&v, &RecordVideo::sglVideoInfraredParam, this,
                [this](QString, int distance, int emiss, int humidity, int reflectT, int atmospheric, int optical) {
                    infrared = {distance, emiss, humidity, reflectT, atmospheric, optical};
                });
        connect(&v, &RecordVideo::sglVideoPaletteInfo, this,
                [this](int type, int index) { palette = {type, index}; });
    }
};

class RecordSource : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        // Ten measure words that all differ: 64, 48, emissivity 90, emissivity type 0, humidity
        // 40, distance 35, reflected 230, reference 300, transmittances 88 and 77.
        ASSERT_TRUE(makeFrameRecord(file("flat.irqz"),
                                    {"--scene", "flat", "--low", "30", "--frames", "13", "--emissivity", "90",
                                     "--distance", "35", "--humidity", "40", "--reflected", "230", "--reference",
                                     "300", "--atmospheric", "88", "--optical", "77"}));
        ASSERT_TRUE(makeFrameRecord(file("gradient.irqz"),
                                    {"--scene", "gradient", "--low", "-40", "--high", "40", "--frames", "30"}));
        ASSERT_TRUE(makeFrameRecord(file("thirty.irqz"), {"--scene", "flat", "--frames", "3", "--fps", "30"}));
        ASSERT_TRUE(makeMp4Clip(file("clip.mp4"), 20));
        ASSERT_TRUE(QFile::copy(file("clip.mp4"), file("clip.MP4")));
        ASSERT_TRUE(QFile::copy(file("clip.mp4"), file("clip.mp4.txt")));
        ASSERT_TRUE(QFile::copy(file("flat.irqz"), file("Flat.IrQz")));
        QFile broken(file("broken.mp4"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(4096, '\x5a'));
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    static QString file(const QString &name) { return dir->filePath(name); }

    static inline QTemporaryDir *dir = nullptr;
};

} // namespace

TEST_F(RecordSource, RefusesWhatItCannotPlay)
{
    RecordVideo video;
    RecordSeen seen(video);
    struct Case
    {
        QString path;
    } cases[] = {{file("missing.irqz")}, {QString()}, {file("flat.txt")}, {file("clip.mp4.txt")}};
    for (const Case &c : cases) {
        EXPECT_FALSE(video.openVideo(c.path)) << c.path.toStdString();
        EXPECT_EQ(video.playState(), RecordVideo::Stopped);
        EXPECT_EQ(video.sourceKind(), RecordVideo::SourceNone);
    }

    {
        // The ending in any case, as a file copied from Windows has it.
        RecordVideo upper;
        ASSERT_TRUE(upper.openVideo(file("Flat.IrQz")));
        EXPECT_EQ(upper.sourceKind(), RecordVideo::SourceRecord);
        EXPECT_EQ(upper.frameCount(), 13);
        upper.closeVideo();
    }
    ASSERT_TRUE(video.openVideo(file("flat.irqz")));
    EXPECT_EQ(video.playState(), RecordVideo::Playing);
    // A second file while one plays is refused and the playing one stays.
    EXPECT_FALSE(video.openVideo(file("gradient.irqz")));
    EXPECT_EQ(video.frameCount(), 13);
    EXPECT_EQ(video.cameraName(), "384*288-D");
    video.closeVideo();
    EXPECT_EQ(video.frameCount(), 0);
    EXPECT_EQ(video.playState(), RecordVideo::Stopped);
    EXPECT_TRUE(waitUntil([&] { return seen.resets == 1; }));
}

TEST_F(RecordSource, HeaderSignalsDescribeTheFile)
{
    RecordVideo video;
    RecordSeen seen(video);
    const QDateTime before = QDateTime::currentDateTime();
    ASSERT_TRUE(video.openVideo(file("flat.irqz")));
    ASSERT_TRUE(waitUntil([&] { return !seen.attribute.isEmpty() && !seen.infrared.isEmpty(); }));
    EXPECT_EQ(seen.attribute[0], "384*288-D");
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(seen.attribute[1]).hasMatch());
    // Recorded when the suite started.
    const QDateTime recorded = QDateTime::fromString(seen.attribute[1], "yyyy-MM-dd hh:mm:ss");
    EXPECT_LT(qAbs(recorded.secsTo(before)), 600);
    EXPECT_EQ(seen.attribute[2], "64*48");
    // Distance, emissivity, humidity, reflected temperature and the atmospheric and optical
    // transmittances as make_frame_record wrote them; the reference temperature is none of them.
    EXPECT_EQ(seen.infrared, (QVector<int>{35, 90, 40, 230, 88, 77}));
    ASSERT_EQ(seen.palette.size(), 2);
    EXPECT_EQ(seen.palette[0], LoadPaletteData::getModelPaletteType("384*288-D"));
    video.closeVideo();
}

TEST_F(RecordSource, PacesFramesByTheWallClock)
{
    RecordVideo video;
    ASSERT_TRUE(video.openVideo(file("thirty.irqz")));
    EXPECT_EQ(video.frameInterval(), 33);
    video.closeVideo();

    RecordSeen seen(video);
    // The play time starts after this moment, when the worker takes the first frame.
    const auto opened = std::chrono::steady_clock::now();
    ASSERT_TRUE(video.openVideo(file("flat.irqz")));
    EXPECT_EQ(video.frameInterval(), 40);
    ASSERT_TRUE(waitUntil([&] { return seen.frameIds.contains(12); }));
    video.setSpeed(2.0f);
    EXPECT_EQ(video.frameInterval(), 20);
    video.closeVideo();

    // Frame n is due n x 40 ms after play time started, 10 ms early at most (and 2 ms for
    // the rounding of two clocks). A late frame is never a fault: a busy machine delays it.
    std::lock_guard<std::mutex> lock(seen.mutex);
    ASSERT_GE(seen.stamps.size(), 13u);
    for (size_t n = 1; n < 13; ++n) {
        EXPECT_EQ(seen.stamps[n].first, int(n));
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(seen.stamps[n].second - opened).count();
        EXPECT_GE(ms, qint64(n) * 40 - 12) << "frame " << n;
    }
}

TEST_F(RecordSource, PlaysToTheEndAndRestartsFromTheFirstFrame)
{
    RecordVideo video;
    RecordSeen seen(video);
    ASSERT_TRUE(video.openVideo(file("flat.irqz")));
    ASSERT_TRUE(waitUntil([&] { return video.frameIndex() == 13; }));
    // The last frame stays shown; the position reads the frame count.
    ASSERT_TRUE(waitUntil([&] { return seen.frameIds.count(13) >= 3; }));
    EXPECT_EQ(seen.frameIds.first(), 0);
    EXPECT_EQ(seen.frameIds.mid(0, 13), (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    ASSERT_EQ(seen.images.size(), 3);
    EXPECT_EQ(seen.images[0].size(), QSize(64, 48));
    // The end is reported once and the record stays open there.
    EXPECT_EQ(video.playState(), RecordVideo::Finished);
    EXPECT_EQ(seen.finished, 1);

    seen.frameIds.clear();
    video.resume();
    EXPECT_EQ(video.playState(), RecordVideo::Playing);
    ASSERT_TRUE(waitUntil([&] { return seen.frameIds.contains(2); }));
    // The finished record shows its end until the resume is taken; then every frame from
    // the first (a frame may be drawn twice, never skipped).
    QVector<int> after = seen.frameIds;
    while (!after.isEmpty() && after.first() == 13)
        after.removeFirst();
    after.erase(std::unique(after.begin(), after.end()), after.end());
    ASSERT_GE(after.size(), 3);
    EXPECT_EQ(after.mid(0, 3), (QVector<int>{0, 1, 2}));
    video.closeVideo();
}

// The worker draws a frame while the GUI thread may resume or seek. Done from the worker
// at the moment a frame is announced, the change must not be lost to the frame's advance.
TEST_F(RecordSource, ARestartOrSeekWhileAFrameIsDrawnIsNotSkipped)
{
    struct Case
    {
        const char *what;
        int trigger;       // the frame being drawn
        bool whenAtTheEnd; // only once the record has finished
        int next;          // the frame that must follow
        std::function<void(RecordVideo &)> action;
    } cases[] = {
        {"restart at the end", 13, true, 0, [](RecordVideo &v) { v.resume(); }},
        {"seek while playing", 3, false, 8, [](RecordVideo &v) { v.seekFrame(8); }},
        {"seek back while playing", 9, false, 2, [](RecordVideo &v) { v.seekFrame(2); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RecordVideo video;
        RecordSeen seen(video); // its stamp of a frame is taken before the action below
        std::atomic<long> firedAt{-1};
        QObject context;
        QObject::connect(&video, &RecordVideo::sglCurrentFrameID, &context, [&](int id) {
            if (firedAt >= 0 || id != c.trigger || (c.whenAtTheEnd && video.playState() != RecordVideo::Finished))
                return;
            {
                std::lock_guard<std::mutex> lock(seen.mutex);
                firedAt = long(seen.stamps.size()) - 1;
            }
            c.action(video);
        }, Qt::DirectConnection);
        const auto shownSince = [&] {
            std::vector<int> ids;
            std::lock_guard<std::mutex> lock(seen.mutex);
            if (firedAt >= 0)
                for (size_t n = size_t(firedAt); n < seen.stamps.size(); ++n)
                    if (ids.empty() || ids.back() != seen.stamps[n].first)
                        ids.push_back(seen.stamps[n].first);
            return ids;
        };
        ASSERT_TRUE(video.openVideo(file("flat.irqz")));
        ASSERT_TRUE(waitUntil([&] { return shownSince().size() >= 3; }));
        video.closeVideo();
        // The frame being drawn, then the chosen one and the one after it (a frame may be
        // drawn twice, never skipped).
        const std::vector<int> ids = shownSince();
        EXPECT_EQ((std::vector<int>(ids.begin(), ids.begin() + 3)), (std::vector<int>{c.trigger, c.next, c.next + 1}));
    }
}

TEST_F(RecordSource, StepsAndSeeksWhilePaused)
{
    RecordVideo video;
    RecordSeen seen(video);
    video.seekFrame(3); // stopped: nothing
    EXPECT_EQ(video.frameIndex(), 0);
    ASSERT_TRUE(video.openVideo(file("gradient.irqz")));
    video.pause();
    EXPECT_EQ(video.playState(), RecordVideo::Paused);

    struct Step
    {
        std::function<void()> action;
        qint64 index;
    } steps[] = {
        {[&] { video.seekFrame(0); }, 0},
        {[&] { video.previousFrame(); }, 0}, // at the first frame: nothing
        {[&] { video.nextFrame(); }, 1},
        {[&] { video.seekFrame(28); }, 28},
        {[&] { video.nextFrame(); }, 29},
        {[&] { video.nextFrame(); }, 29}, // at the last frame: nothing
        {[&] { video.previousFrame(); }, 28},
        {[&] { video.seekTime(1); }, 25}, // 25 frames a second
        {[&] { video.seekTime(2); }, 25}, // beyond the end: nothing
        {[&] { video.seekFrame(31); }, 25},
        {[&] { video.seekFrame(30); }, 30}, // the frame count itself is accepted
    };
    int n = 0;
    for (const Step &s : steps) {
        s.action();
        EXPECT_EQ(video.frameIndex(), s.index) << "step " << n;
        // The paused source shows the current frame on its next tick.
        const int shown = int(s.index);
        seen.frameIds.clear();
        EXPECT_TRUE(waitUntil([&] { return seen.frameIds.contains(shown); })) << "step " << n;
        ++n;
    }
    video.closeVideo();
}

TEST_F(RecordSource, MeasuresEachFrameAsItsScene)
{
    RecordVideo video;
    RecordSeen seen(video);
    QMap<qint64, QVariant> objects;
    objects.insert(11, QVariant::fromValue(rectParam(10, 10, 20, 20)));
    video.onGraphicsItemAreaParam(objects);
    ASSERT_TRUE(video.openVideo(file("flat.irqz")));
    ASSERT_TRUE(waitUntil([&] { return seen.frames.size() >= 3 && seen.objects.contains(11) && !seen.mouse.isEmpty(); }));
    video.closeVideo();
    // A flat scene of 30 degrees, read back within the model's step.
    for (const QVector<float> &f : seen.frames) {
        for (float t : f)
            EXPECT_NEAR(t, 30.0, 0.3);
    }
    for (float t : seen.objects[11])
        EXPECT_NEAR(t, 30.0, 0.3);
    EXPECT_NEAR(seen.mouse.first(), 30.0, 0.3);
    ASSERT_FALSE(seen.autoRanges.isEmpty());
    EXPECT_LE(seen.autoRanges.first().first, 30.3f);
}

TEST_F(RecordSource, ClampsTheMouseToTheFrameEdges)
{
    // The gradient rises from -40 degrees at the left edge to 40 at the right.
    struct Case
    {
        QPoint mouse;
        double degrees;
    } cases[] = {{{-5, 9999}, -40.0}, {{9999, -5}, 40.0}, {{64, 48}, 40.0}};
    for (const Case &c : cases) {
        RecordVideo video;
        RecordSeen seen(video);
        video.onUpdateMousePosition(c.mouse);
        ASSERT_TRUE(video.openVideo(file("gradient.irqz")));
        ASSERT_TRUE(waitUntil([&] { return !seen.mouse.isEmpty(); }));
        video.closeVideo();
        EXPECT_NEAR(seen.mouse.first(), c.degrees, 0.5) << c.mouse.x() << "," << c.mouse.y();
    }
}

TEST_F(RecordSource, GradientFrameAndObjectsAgainstTheScene)
{
    RecordVideo video;
    RecordSeen seen(video);
    QMap<qint64, QVariant> objects;
    objects.insert(1, QVariant::fromValue(rectParam(0, 0, 3, 47)));   // left edge
    objects.insert(2, QVariant::fromValue(rectParam(60, 0, 63, 47))); // right edge
    video.onGraphicsItemAreaParam(objects);
    ASSERT_TRUE(video.openVideo(file("gradient.irqz")));
    ASSERT_TRUE(waitUntil([&] { return !seen.frames.isEmpty() && seen.objects.size() == 2; }));
    EXPECT_NEAR(seen.frames.first()[0], 40.0, 0.5);
    EXPECT_NEAR(seen.frames.first()[1], -40.0, 0.5);
    EXPECT_NEAR(seen.objects[1][1], -40.0, 0.5);
    EXPECT_NEAR(seen.objects[2][0], 40.0, 0.5);

    // A lower emissivity than the file's (95) reads the warm edge, above the reflected
    // 25 degrees, warmer; the file's own value reads the scene again.
    struct Case
    {
        int emissivity;
        bool raised;
    } cases[] = {{50, true}, {95, false}};
    for (const Case &c : cases) {
        video.setEmissivity(c.emissivity);
        for (int pass = 0; pass < 2; ++pass) { // the first may have begun before the change
            seen.objects.clear();
            ASSERT_TRUE(waitUntil([&] { return seen.objects.contains(2); }));
        }
        if (c.raised) {
            EXPECT_GT(seen.objects[2][0], 41.0) << c.emissivity;
        } else {
            EXPECT_NEAR(seen.objects[2][0], 40.0, 0.5) << c.emissivity;
        }
    }
    video.closeVideo();
}

TEST_F(RecordSource, ScreenshotReportsTheLibrarysResult)
{
    RecordVideo video;
    ASSERT_TRUE(video.openVideo(file("flat.irqz")));
    video.pause();
    const QString jpeg = file("shot.jpg");
    QImage picture(64, 48, QImage::Format_RGB888);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(jpeg, "JPG"));
    const qint64 plain = QFileInfo(jpeg).size();
    Analyser_T a;
    a.name = "box";
    a.analyser_type = 2;
    a.point = {QPoint(1, 1), QPoint(9, 9)};
    EXPECT_TRUE(video.screenshot(jpeg, {a}));
    EXPECT_GT(QFileInfo(jpeg).size(), plain + 64 * 48 * 2); // the Y16 frame went in
    // The library refuses a name that does not end "jpg": not a success.
    EXPECT_FALSE(video.screenshot(file("shot.png"), {a}));
    EXPECT_FALSE(video.screenshot(QString(), {a}));
    video.closeVideo();
}

TEST_F(RecordSource, Mp4PlaysFramesWithoutTemperatures)
{
    // The ending matches in any case, as a file copied from Windows has it.
    for (const char *name : {"clip.mp4", "clip.MP4"}) {
        SCOPED_TRACE(name);
        RecordVideo video;
        RecordSeen seen(video);
        ASSERT_TRUE(video.openVideo(file(name)));
        EXPECT_EQ(video.sourceKind(), RecordVideo::SourceMp4);
        EXPECT_EQ(video.frameCount(), 20);
        EXPECT_EQ(video.frameInterval(), 40);
        ASSERT_TRUE(waitUntil([&] { return seen.finished == 1; }));
        EXPECT_EQ(video.playState(), RecordVideo::Finished);
        ASSERT_FALSE(seen.images.isEmpty());
        EXPECT_EQ(seen.images.first().size(), QSize(160, 120));
        EXPECT_GE(seen.frameIds.size(), 10);
        EXPECT_TRUE(seen.frames.isEmpty());
        EXPECT_TRUE(seen.mouse.isEmpty());
        video.closeVideo();
    }

    RecordVideo video;
    RecordSeen seen(video);
    EXPECT_FALSE(video.openVideo(file("broken.mp4")));
    EXPECT_TRUE(waitUntil([&] { return seen.errors == 1; }));
    EXPECT_EQ(video.playState(), RecordVideo::Stopped);
    video.closeVideo();
}
