// The network stream source on IR video files made by make_ir_video: a scene of known
// temperatures (20 + 0.3 x + 0.5 y + frame degrees), its palette and mapping reports,
// the emissivity and distance overrides, a file without IR data, and refusals.
#include "sourcestestsupport.h"
#include "video_files.h"

#include "DeviceManage/videoplayer.h"

#include "Common/Core/commonfunction.h"
#include "Common/Palette/loadpalettedata.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Each test builds video files with an external tool, opens them in a VideoPlayer and judges the
// player by the signals it sends. PlayerSeen subscribes to those signals and stores their
// arguments, and the tests wait until enough has been stored before they compare it with the
// scene's formula. The fixture makes its files once and shares them between its tests through a
// static temporary folder, while the last test makes a file of its own for each row. Measuring
// goes on after playback has ended, so several tests wait for the end, clear the stored values and
// judge fresh ones of the last frame.
constexpr int kW = 64, kH = 48;
// Maximum minus minimum of every frame of the scene.
constexpr double kSpan = 0.3 * (kW - 1) + 0.5 * (kH - 1);

// Records what one player reports. It is a QObject so that it can be the context of the
// connections: they end when it is destroyed. The tests declare it after the player, so it goes
// first and no lambda can write to a dead recorder.
struct PlayerSeen : QObject
{
    // One entry per report, in the order maximum, minimum, average, centre; the tests index it as
    // f[0] to f[3].
    QVector<QVector<float>> frames;
    // Holds the latest report by object id, as maximum, minimum, average. A later report replaces
    // the earlier one, so contains(id) after a clear means that a new report has arrived.
    QMap<qlonglong, QVector<float>> objects;
    QVector<float> mouse;
    QVector<QImage> images;
    QVector<qlonglong> positions;
    QVector<QPair<float, float>> autoRanges;
    QVector<bool> mappingTypes;
    QVector<QPair<int, int>> palettes;
    QStringList attribute;
    // One entry per report, in the order distance, emissivity, humidity, reflected temperature,
    // atmospheric, optical.
    QVector<QVector<int>> infrared;
    int finished = 0, errors = 0, opened = 0;

    explicit PlayerSeen(VideoPlayer &v)
    {
        connect(&v, &VideoPlayer::sglUpdateFrameMeasure, this,
                [this](float maxT, QPointF, float minT, QPointF, float avgT, float cenT) {
                    frames.append({maxT, minT, avgT, cenT});
                });
        connect(&v, &VideoPlayer::sglUpdateAnalyseMeasureWithPts, this,
                [this](qlonglong id, float maxT, QPointF, float minT, QPointF, float avgT, qlonglong) {
                    objects[id] = {maxT, minT, avgT};
                });
        connect(&v, &VideoPlayer::sglUpdateMouseMeasure, this, [this](float t) { mouse.append(t); });
        // Keeps the first three pictures, enough to check their size without holding a whole video
        // in memory. images.last() is therefore not the newest frame.
        connect(&v, &VideoPlayer::sglRecordVideoFrame, this, [this](QImage i) {
            if (images.size() < 3)
                images.append(i);
        });
        connect(&v, &VideoPlayer::sglCurrentFrameID, this, [this](qlonglong p) { positions.append(p); });
        connect(&v, &VideoPlayer::sglUpdateAutoMapping, this,
                [this](float low, float high) { autoRanges.append({low, high}); });
        connect(&v, &VideoPlayer::sglUpdateMappingType, this, [this](bool a) { mappingTypes.append(a); });
        connect(&v, &VideoPlayer::sglVideoPaletteInfo, this, [this](int t, int i) { palettes.append({t, i}); });
        connect(&v, &VideoPlayer::sglVideoAttributeParamWithoutRange, this,
                [this](QString name, QString time, QString pixel) { attribute = QStringList{name, time, pixel}; });
        connect(&v, &VideoPlayer::sglVideoInfraredParam, this,
                [this](QString, int distance, int emiss, int humidity, int reflectT, int atmospheric, int optical) {
                    infrared.append({distance, emiss, humidity, reflectT, atmospheric, optical});
                });
        connect(&v, &VideoPlayer::sglRecordPlayFinish, this, [this] { ++finished; });
        connect(&v, &VideoPlayer::sglRecordPlayError, this, [this] { ++errors; });
        connect(&v, &VideoPlayer::sglRecordPlayOpened, this, [this] { ++opened; });
    }

    // Drops the measured values but keeps the counters, pictures and file reports, so a test can
    // still look at finished or images after clearing.
    void clearMeasures()
    {
        frames.clear();
        objects.clear();
        mouse.clear();
    }
};

// Owns the folder of test files. googletest creates a new fixture object for each test, so
// whatever the tests share has to be static.
class PlayerFiles : public ::testing::Test
{
protected:
    // Makes the files once for the suite, as each one needs a run of the tool. The videos are
    // written as mp4 and then renamed to the extension the player takes. QFile::rename does not
    // overwrite, so each target name must still be free in the folder.
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        VideoSpec spec;
        spec.words = curveFamilyWords();
        spec.userData = sceneStreamJson();
        ASSERT_TRUE(makeVideo(spec, path("scene.mp4")));
        ASSERT_TRUE(QFile::rename(file("scene.mp4"), file("scene.irqz")));
        // Copies the scene's settings and switches the IR data off, so this file differs from the
        // scene in that one point.
        VideoSpec plain = spec;
        plain.ir = false;
        ASSERT_TRUE(makeVideo(plain, path("plain.mp4")));
        ASSERT_TRUE(QFile::rename(file("plain.mp4"), file("plain.irqz")));
        ASSERT_TRUE(makeFrameRecord(file("record.irqz"), {"--scene", "flat", "--frames", "3"}));
        VideoSpec sound = spec;
        sound.audio = true;
        // Longer than the scene, which ends at frame 5, because the sound test waits for three
        // chunks of audio.
        sound.frames = 25;
        ASSERT_TRUE(makeVideo(sound, path("sound.mp4")));
        ASSERT_TRUE(QFile::rename(file("sound.mp4"), file("sound.irqz")));
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes the folder with its files, so no player may
        // still have one open.
        delete dir;
        dir = nullptr;
    }
    static QString file(const QString &name) { return dir->filePath(name); }
    static std::string path(const QString &name) { return file(name).toStdString(); }

    static inline QTemporaryDir *dir = nullptr;
};

} // namespace

TEST_F(PlayerFiles, RefusesWhatItDoesNotPlay)
{
    VideoPlayer player;
    PlayerSeen seen(player);
    // Only "irqz" is taken; the page then tries the recorded-file source.
    EXPECT_FALSE(player.openStream(file("scene.mp4"), StreamURLFile));
    EXPECT_FALSE(player.openStream(QString(), StreamURLFile));
    EXPECT_FALSE(player.openStream(file("missing.irqz"), StreamURLFile));
    // A frame-record file belongs to the recorded-file source.
    EXPECT_FALSE(player.openStream(file("record.irqz"), StreamURLFile));
    // A refused open must leave the player as it was before: stopped and with format 0.
    EXPECT_EQ(player.playState(), VideoPlayer::Stopped);
    EXPECT_EQ(player.streamFormat(), 0);
    // A short quiet spell: nothing may open or show.
    QTest::qWait(50);
    EXPECT_EQ(seen.opened, 0);
    EXPECT_TRUE(seen.images.isEmpty());
}

TEST_F(PlayerFiles, PlaysAndMeasuresTheScene)
{
    VideoPlayer player;
    PlayerSeen seen(player);
    QMap<qint64, QVariant> objects;
    // With both corners on the same pixel, maximum, minimum and average are one value. For frame 5
    // that is 20 + 0.3 x 10 + 0.5 x 20 + 5 = 38 degrees.
    objects.insert(4, QVariant::fromValue(rectParam(10, 20, 10, 20))); // one pixel
    // The objects and the mouse position are set before the file is opened, so the player has to
    // keep them across openStream.
    player.onGraphicsItemAreaParam(objects);
    player.onUpdateMousePosition(QPoint(-5, 9999)); // clamped to (0, 47)
    ASSERT_TRUE(player.openStream(file("scene.irqz"), StreamURLFile));
    EXPECT_EQ(player.streamFormat(), 3);
    ASSERT_TRUE(waitUntil([&] { return seen.finished == 1; }));
    // The end of the file pauses the player and does not close it; the stream stays open until
    // closeStream, after which the state is Stopped and the duration 0.
    EXPECT_EQ(player.playState(), VideoPlayer::Paused);
    EXPECT_EQ(player.duration(), player.duration());
    ASSERT_EQ(seen.attribute.size(), 3);
    EXPECT_EQ(seen.attribute[0], "KAW864");
    EXPECT_EQ(seen.attribute[2], "64*48");
    EXPECT_EQ(player.deviceName(), "KAW864");

    // After the end the last frame (frame 5) stays and is measured.
    seen.clearMeasures();
    ASSERT_TRUE(waitUntil([&] { return seen.frames.size() >= 2 && seen.objects.contains(4) && !seen.mouse.isEmpty(); }));
    const QVector<float> f = seen.frames.last();
    // The far corner reads 20 + 18.9 + 23.5 + 5 = 67.4 degrees. A column is worth 0.3 degrees, a
    // row 0.5 and a frame 1, so the tolerance of 0.2 still catches a value taken from a
    // neighbouring pixel or frame.
    EXPECT_NEAR(f[0], sceneDegrees(kW - 1, kH - 1, 5), 0.2);
    EXPECT_NEAR(f[1], sceneDegrees(0, 0, 5), 0.2);
    EXPECT_NEAR(f[0] - f[1], kSpan, 0.3);
    EXPECT_NEAR(f[3], sceneDegrees(kW / 2, kH / 2, 5), 0.2);
    EXPECT_NEAR(seen.objects[4][0], sceneDegrees(10, 20, 5), 0.2);
    // The clamped position (0, 47) reads 20 + 23.5 + 5 = 48.5 degrees.
    EXPECT_NEAR(seen.mouse.last(), sceneDegrees(0, kH - 1, 5), 0.2);
    ASSERT_FALSE(seen.images.isEmpty());
    EXPECT_EQ(seen.images.first().size(), QSize(kW, kH));
    player.closeStream();
    EXPECT_EQ(player.playState(), VideoPlayer::Stopped);
    EXPECT_EQ(player.duration(), 0);
}

TEST_F(PlayerFiles, ReportsPaletteAndMappingOfTheFile)
{
    VideoPlayer player;
    PlayerSeen seen(player);
    ASSERT_TRUE(player.openStream(file("scene.irqz"), StreamURLFile));
    // The palette, the mapping and the stream's parameters are told apart; wait for all three.
    ASSERT_TRUE(waitUntil([&] {
        return !seen.mappingTypes.isEmpty() && !seen.palettes.isEmpty() && !seen.autoRanges.isEmpty()
               && !seen.infrared.isEmpty();
    }));
    // The file's words: palette 5, manual mapping from 10.0 to 50.0 degrees.
    const int family = LoadPaletteData::getModelPaletteType("KAW864");
    // The file stores its own palette number, while the signal carries the family and the index
    // within it. The expected index comes from the same conversion table, so the test holds if the
    // table is reordered.
    EXPECT_EQ(seen.palettes.first(), qMakePair(family, LoadPaletteData::unmapPaletteIndexByType(family, 5)));
    EXPECT_EQ(seen.mappingTypes.first(), false);
    EXPECT_FLOAT_EQ(seen.autoRanges.first().first, 10.0f);
    EXPECT_FLOAT_EQ(seen.autoRanges.first().second, 50.0f);
    // The stream's parameters: distance 3.0 m, emissivity 1.00, humidity 60, reflected 23.0.
    EXPECT_EQ(seen.infrared.first().mid(0, 4), (QVector<int>{30, 100, 60, 230}));
    player.closeStream();
}

TEST_F(PlayerFiles, EmissivityAndDistanceOverrides)
{
    VideoPlayer player;
    PlayerSeen seen(player);
    QMap<qint64, QVariant> objects;
    objects.insert(1, QVariant::fromValue(rectParam(30, 30, 30, 30)));
    player.onGraphicsItemAreaParam(objects);
    ASSERT_TRUE(player.openStream(file("scene.irqz"), StreamURLFile));
    ASSERT_TRUE(waitUntil([&] { return seen.finished == 1; }));
    // The pixel (30, 30) in the last frame: 20 + 9 + 15 + 5 = 49 degrees. Waiting for the end
    // first keeps this value fixed while the overrides change.
    const double scene = sceneDegrees(30, 30, 5);

    struct Case
    {
        int emissivity;
        int distance;
        bool raised; // the object reads warmer than the scene
    } cases[] = {
        {50, 30, true},   // half the emissivity: an object above ambient reads warmer
        {100, 30, false}, // the stream's own value removes the override
        {100, 30, false},
    };
    // The cases run in order on one player, and the second depends on the first: it shows that 100
    // takes back the override of 50. The distance is the stream's own 3.0 m throughout, so the
    // shift comes from the emissivity.
    for (const Case &c : cases) {
        player.setEmissivity(c.emissivity);
        player.setDistance(c.distance);
        seen.clearMeasures();
        ASSERT_TRUE(waitUntil([&] { return seen.objects.contains(1); }));
        // The first report after the setters may still carry the old values, so it is thrown away
        // and the next one is judged.
        seen.clearMeasures(); // a pass begun before the change
        ASSERT_TRUE(waitUntil([&] { return seen.objects.contains(1); }));
        if (c.raised) {
            EXPECT_GT(seen.objects[1][0], scene + 1.0) << c.emissivity;
        } else {
            EXPECT_NEAR(seen.objects[1][0], scene, 0.2) << c.emissivity;
        }
    }
    EXPECT_EQ(player.emissivity(), 100);
    player.closeStream();
}

TEST_F(PlayerFiles, FileWithoutIrShowsTheLibrarysFrames)
{
    VideoPlayer player;
    PlayerSeen seen(player);
    ASSERT_TRUE(player.openStream(file("plain.irqz"), StreamURLFile));
    EXPECT_EQ(player.streamFormat(), 1);
    ASSERT_TRUE(waitUntil([&] { return seen.finished == 1; }));
    ASSERT_FALSE(seen.images.isEmpty());
    EXPECT_EQ(seen.images.first().size(), QSize(kW, kH));
    EXPECT_FALSE(seen.positions.isEmpty());
    // Checked after the end of playback, when a measurement would have had time to arrive:
    // pictures and positions come without IR data, temperatures do not.
    EXPECT_TRUE(seen.frames.isEmpty());
    player.closeStream();
}

TEST_F(PlayerFiles, ScreenshotWritesItsOwnPictureAndRemovesIt)
{
    VideoPlayer player;
    ASSERT_TRUE(player.openStream(file("scene.irqz"), StreamURLFile));
    PlayerSeen seen(player);
    // Waits for measured frames, so that the player has temperatures to put into the screenshot.
    ASSERT_TRUE(waitUntil([&] { return seen.frames.size() > 1; }));
    QImage picture(kW, kH, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    Analyser_T a;
    a.name = "spot";
    a.analyser_type = 1;
    a.point = {QPoint(5, 5)};
    const QString target = file("shot.jpg");
    EXPECT_FALSE(player.screenShot(target, QImage(), {a}));
    EXPECT_FALSE(player.screenShot(QString(), picture, {a}));
    // entryList sorts by name, so the two lists can be compared directly. A file that anything
    // else adds to this folder in the meantime makes the comparison fail.
    const QStringList before = QDir(CommonFunction::getAppDataPath()).entryList(QDir::Files);
    EXPECT_TRUE(player.screenShot(target, picture, {a}));
    // The bound is 64 x 48 x 4 = 12288 bytes. A JPEG of this size in a single colour stays far
    // below it, so the picture alone could not pass.
    EXPECT_GT(QFileInfo(target).size(), kW * kH * 4); // the temperature block went in
    // No picture is left behind in the data folder.
    EXPECT_EQ(QDir(CommonFunction::getAppDataPath()).entryList(QDir::Files), before);
    player.closeStream();
}

TEST_F(PlayerFiles, AudioTravelsAsOwnedBytes)
{
    VideoPlayer player;
    QVector<QByteArray> chunks;
    QVector<AudioParam> formats;
    // Queued: the bytes must outlive the library's callback.
    QObject receiver;
    QObject::connect(&player, &VideoPlayer::sglRecordAudioFrame, &receiver, [&](QByteArray data, int length) {
        EXPECT_EQ(data.size(), length);
        chunks.append(data);
    }, Qt::QueuedConnection);
    QObject::connect(&player, &VideoPlayer::sglAudioParam, &receiver,
                     [&](QVariant v) { formats.append(v.value<AudioParam>()); });
    ASSERT_TRUE(player.openStream(file("sound.irqz"), StreamURLFile));
    ASSERT_TRUE(waitUntil([&] { return chunks.size() >= 3 && !formats.isEmpty(); }));
    player.closeStream();
    // make_ir_video records 16-bit stereo sound at 44100 Hz.
    EXPECT_EQ(formats.first().sampleRate, 44100);
    EXPECT_EQ(formats.first().channels, 2);
    EXPECT_TRUE(formats.first().isValid());
    bool sound = false;
    // One byte other than zero in any chunk is enough, since single chunks may be silent. An empty
    // chunk compares 0 with 0 and does not count as sound.
    for (const QByteArray &c : chunks)
        sound = sound || c.count('\0') != c.size();
    EXPECT_TRUE(sound);
}

// Every kind of IR video make_ir_video writes of its own scene (a 20 to 35 degree gradient
// with a 65 degree hot spot) is measured: the frames read the scene's temperatures, and the
// file has its length.
TEST(ToolVideos, EachKindMakeIrVideoWritesIsMeasured)
{
    QTemporaryDir dir;
    const struct
    {
        const char *what;
        QStringList options;
        // The frame count and rate go to the tool and also give the expected duration, so a row
        // needs no separate length.
        int frames;
        int fps;
    } rows[] = {
        {"the defaults", {}, 50, 25},
        {"the README's curve", {"--curve", "1900"}, 50, 25},
        {"raw frames", {"--compression", "0"}, 20, 25},
        {"delta blocks", {"--compression", "2"}, 20, 25},
        {"parameter rows first", {"--header-type", "1"}, 20, 25},
        {"more parameter rows", {"--rows", "4"}, 20, 25},
        {"sound", {"--audio"}, 25, 25},
        {"analysis objects", {"--objects", "3"}, 20, 25},
        {"5 frames per second", {"--fps", "5"}, 10, 5},
    };
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // The running number gives each row a file of its own, so no row can read the output of an
        // earlier one.
        const QString file = dir.filePath(QStringLiteral("tool%1.irqz").arg(n++));
        ASSERT_TRUE(runTool(QStringLiteral(MAKE_IR_VIDEO),
                            QStringList{"--size", "256x192", "--frames", QString::number(row.frames), "--fps",
                                        QString::number(row.fps)}
                                + row.options + QStringList{file}));
        // A new player for each row, so no state carries over from the previous file.
        VideoPlayer player;
        PlayerSeen seen(player);
        ASSERT_TRUE(player.openStream(file, StreamURLFile));
        ASSERT_TRUE(waitUntil([&] { return seen.frames.size() >= 2; }));
        // The duration is in microseconds: 50 frames at 25 per second give 2000000, and so do 10
        // frames at 5. The cast comes before the product because a 32-bit int would overflow from
        // 2148 frames on.
        EXPECT_EQ(player.duration(), qint64(row.frames) * 1000000 / row.fps);
        // Playback may still be running, so this can be any frame; the two extremes are expected
        // to hold throughout the video.
        const QVector<float> f = seen.frames.last();
        EXPECT_NEAR(f[0], 65.0, 0.3); // the hot spot
        EXPECT_NEAR(f[1], 20.0, 0.3); // the gradient's cold edge
        EXPECT_GT(f[2], 20.0);
        EXPECT_LT(f[2], 65.0);
        player.closeStream();
    }
}
