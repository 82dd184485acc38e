// The video page's file-open worker and the measurements of playing files: an IR video of a
// known scene (make_ir_video's writer, 20 + 0.3 x + 0.5 y + frame degrees) played by the
// network-stream source, a frame-record file (make_frame_record) played by the file source.
#include "videopagetestsupport.h"

#include "../../DeviceManage/sourcestestsupport.h"
#include "video_files.h"

#include "DeviceManage/recordvideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/VideoAnalyse/curveslot.h"
#include "UI/VideoAnalyse/vanalyseobjectcurve.h"

#include <QFile>
#include <QTimeEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

class PageFiles : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        VideoSpec spec;
        spec.words = curveFamilyWords();
        spec.userData = sceneStreamJson();
        spec.frames = 50;
        ASSERT_TRUE(makeVideo(spec, file("scene.mp4").toStdString()));
        ASSERT_TRUE(QFile::rename(file("scene.mp4"), file("scene.irqz")));
        ASSERT_TRUE(makeFrameRecord(file("record.irqz"), {"--scene", "flat", "--frames", "50", "--fps", "5"}));
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    void SetUp() override
    {
        page = std::make_unique<VideoAnalysePage>();
        closer = std::make_unique<MessageCloser>(*page);
    }
    void TearDown() override
    {
        closer.reset();
        page.reset();
    }
    static QString file(const QString &name) { return dir->filePath(name); }
    // The worker as the page starts it, waited for.
    void openFile(const QString &path)
    {
        page->setRecordFilePath(path);
        std::thread worker(&VideoAnalysePage::openRecordVideoThread, page.get(), page->currentAttempt());
        worker.join();
    }
    // The curve records the object with this id.
    void startCurve(qlonglong id)
    {
        page->objectCurve()->startAnalyseCurve({{id, QStringLiteral("R1")}});
    }

    static inline QTemporaryDir *dir = nullptr;
    std::unique_ptr<VideoAnalysePage> page;
    std::unique_ptr<MessageCloser> closer;
};

} // namespace

TEST_F(PageFiles, WorkerChoosesTheSourceThatPlaysTheFile)
{
    QSignalSpy opened(page.get(), &VideoAnalysePage::sglRecordVideoOpenState);
    // An IR video plays through the network-stream source and reports nothing itself.
    openFile(file("scene.irqz"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->viaVideoPlayer(); }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->videoPlayer()->playState() != VideoPlayer::Stopped; }, 30000));
    EXPECT_TRUE(opened.isEmpty());
    page->videoPlayer()->closeStream();

    // A frame-record file is refused there and opens through the file source.
    openFile(file("record.irqz"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 30000));
    EXPECT_TRUE(opened.takeFirst().at(0).toBool());
    EXPECT_FALSE(page->viaVideoPlayer());
    EXPECT_EQ(page->recordVideo()->sourceKind(), RecordVideo::SourceRecord);
    page->recordVideo()->closeVideo();

    // A missing file: the worker reports the failure.
    openFile(file("missing.irqz"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 30000));
    EXPECT_FALSE(opened.takeFirst().at(0).toBool());
}

TEST_F(PageFiles, StreamPositionsReachTheCurveInMilliseconds)
{
    // A sample by pts lies at the origin plus pts milliseconds: the origin when it was sent, or
    // the one the run's first frame set meanwhile.
    qint64 sentOrigin = 0;
    const auto curveHasPts = [this, &sentOrigin](qint64 pts) {
        const VAnalyseObjectCurve *curve = page->objectCurve();
        const CurveSlot &slot = curve->curveSlot(0);
        return slot.hasPointAt(double(curve->origin().toMSecsSinceEpoch() + pts))
            || slot.hasPointAt(double(sentOrigin + pts));
    };
    // Network-stream source: microseconds, cut to whole milliseconds while it plays.
    openFile(file("scene.irqz"));
    VideoPlayer *player = page->videoPlayer();
    player->setSpeed(0.125f);
    startCurve(7);
    ASSERT_TRUE(QTest::qWaitFor([player] { return player->playState() == VideoPlayer::Playing; }, 30000));
    sentOrigin = page->objectCurve()->origin().toMSecsSinceEpoch();
    emit player->sglUpdateAnalyseMeasureWithPts(7, 40.0f, QPointF(1, 1), 20.0f, QPointF(0, 0), 30.0f, 1999999);
    deliverQueued();
    ASSERT_EQ(player->playState(), VideoPlayer::Playing);
    EXPECT_TRUE(curveHasPts(1999));
    EXPECT_FALSE(curveHasPts(1999999));
    // Paused, the position is not recorded.
    player->pause();
    ASSERT_TRUE(QTest::qWaitFor([player] { return player->playState() == VideoPlayer::Paused; }, 30000));
    emit player->sglUpdateAnalyseMeasureWithPts(7, 40.0f, QPointF(1, 1), 20.0f, QPointF(0, 0), 30.0f, 5000000);
    deliverQueued();
    EXPECT_FALSE(curveHasPts(5000));
    player->closeStream();

    // File source: already milliseconds.
    openFile(file("record.irqz"));
    RecordVideo *record = page->recordVideo();
    startCurve(7);
    ASSERT_TRUE(QTest::qWaitFor([record] { return record->playState() == RecordVideo::Playing; }, 30000));
    sentOrigin = page->objectCurve()->origin().toMSecsSinceEpoch();
    emit record->sglUpdateAnalyseMeasure(7, 40.0f, QPointF(1, 1), 20.0f, QPointF(0, 0), 30.0f, 1999999);
    deliverQueued();
    ASSERT_EQ(record->playState(), RecordVideo::Playing);
    EXPECT_TRUE(curveHasPts(1999999));
    record->closeVideo();
}

TEST_F(PageFiles, PausedFileSourceShowsItsFrameButFeedsNoCurve)
{
    // A paused frame-record file: the bar shows what the source measures on the frame it
    // stands on; the curve, which follows playing time, takes nothing.
    openFile(file("record.irqz"));
    RecordVideo *record = page->recordVideo();
    ASSERT_TRUE(QTest::qWaitFor([record] { return record->playState() == RecordVideo::Playing; }, 30000));
    record->pause();
    ASSERT_TRUE(QTest::qWaitFor([record] { return record->playState() == RecordVideo::Paused; }, 30000));
    startCurve(7);
    auto *timeType = need<QWidget>(page->objectCurve(), "comboBoxTimeType");
    ASSERT_TRUE(timeType->isEnabled());
    emit record->sglUpdateFrameMeasure(51.5f, QPointF(3, 3), 21.5f, QPointF(0, 0), 45.0f, 44.0f);
    EXPECT_EQ(need<QLabel>(page.get(), "mpb_labelMaxTemperValue")->text(), QStringLiteral("51.5"));
    EXPECT_EQ(need<QLabel>(page.get(), "mpb_labelCenterTemperValue")->text(), QStringLiteral("44.0"));
    EXPECT_TRUE(timeType->isEnabled()) << "the curve took a sample";
    record->closeVideo();
}

// A video of make_ir_video's own scene opens with its length; one without the stream
// parameters the page measures and times by is refused at once, with words about the file
// rather than a connection that never comes.
TEST_F(PageFiles, ToolVideosOpenWithTheirLengthOrAreRefusedAtOnce)
{
    // Raw frames of 64 x (48 + 7) values, on no calibration the file names. The tool's videos are
    // 256 x 192: their two parameter rows then hold the measuring words the page reads.
    const QString raw = file("plain.y16");
    {
        QFile out(raw);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_TRUE(out.write(QByteArray(64 * 55 * 2 * 10, '\x20')) == 64 * 55 * 2 * 10);
    }
    // Pictures of the tool's size made by the ffmpeg program, an Annex B H.264 file the tool
    // passes through.
    const QString h264 = file("pictures.h264");
    ASSERT_TRUE(runTool(QStringLiteral("ffmpeg"),
                        {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=256x192:rate=25", "-frames:v", "50",
                         "-c:v", "libx264", "-g", "25", "-bf", "0", "-f", "h264", h264}));
    const struct
    {
        const char *what;
        QStringList options;
        bool opens;
    } rows[] = {
        {"the tool's own scene", {"--frames", "50", "--fps", "25"}, true},
        {"the tool's own scene at 5 frames per second", {"--frames", "20", "--fps", "5"}, true},
        {"the README's command", {"--frames", "250", "--fps", "25", "--curve", "1900"}, true},
        {"a small picture, its parameter rows as many as its words need",
         {"--frames", "20", "--fps", "25", "--size", "64x48"}, true},
        {"raw IR frames", {"--frames", "20", "--fps", "25", "--compression", "0"}, true},
        {"delta blocks", {"--frames", "20", "--fps", "25", "--compression", "2"}, true},
        {"parameter rows first", {"--frames", "20", "--fps", "25", "--header-type", "1"}, true},
        {"more parameter rows", {"--frames", "20", "--fps", "25", "--rows", "4"}, true},
        {"sound", {"--frames", "25", "--fps", "25", "--audio"}, true},
        {"analysis objects", {"--frames", "20", "--fps", "25", "--objects", "3"}, true},
        {"pictures of an H.264 file passed through", {"--frames", "50", "--fps", "25", "--h264", h264}, true},
        {"no device name", {"--frames", "20", "--fps", "25", "--device", ""}, false},
        {"user data in place of the stream parameters", {"--frames", "20", "--fps", "25", "--user-data", "x"}, false},
        {"user data of no calibration", {"--frames", "20", "--fps", "25", "--user-data", "{}"}, false},
        {"no IR data", {"--frames", "50", "--no-ir"}, false},
        {"raw frames without stream parameters", {"--rows", "7", "--y16", raw, "--size", "64x48"}, false},
        {"IR frames of another size than the pictures", {"--frames", "20", "--fps", "25", "--ir-size", "128x96"}, false},
    };
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const QString path = file(QStringLiteral("tool%1.irqz").arg(n++));
        ASSERT_TRUE(runTool(QStringLiteral(MAKE_IR_VIDEO), (row.options.contains("--size") ? QStringList() : QStringList{"--size", "256x192"}) + row.options + QStringList{path}));
        closer->messages.clear();
        // The network-stream source tells of the files it takes; the page's worker, of a file
        // that source does not take.
        QSignalSpy opened(page->videoPlayer(), &VideoPlayer::sglRecordOpened);
        QSignalSpy openedElsewhere(page.get(), &VideoAnalysePage::sglRecordVideoOpenState);
        QVector<QPair<float, float>> measured; // hottest, coolest of each measured frame
        QObject context;
        QObject::connect(page->videoPlayer(), &VideoPlayer::sglUpdateFrameMeasure, &context,
                         [&measured](float maxT, QPointF, float minT, QPointF, float, float) {
                             measured.append({maxT, minT});
                         });
        openFile(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty() || !openedElsewhere.isEmpty(); }, 30000));
        EXPECT_EQ((opened.isEmpty() ? openedElsewhere : opened).first().at(0).toBool(), row.opens);
        auto *total = page->findChild<QTimeEdit *>(QStringLiteral("editTotalTime"));
        ASSERT_NE(total, nullptr);
        if (row.opens) {
            const int frames = row.options.at(1).toInt();
            const int fps = row.options.at(3).toInt();
            EXPECT_TRUE(QTest::qWaitFor([&] { return total->time() == QTime(0, 0).addMSecs(frames * 1000 / fps); }, 30000))
                << total->time().toString("hh:mm:ss.zzz").toStdString();
            EXPECT_TRUE(page->viaVideoPlayer());
            // The scene's temperatures: a 20 to 35 degree gradient with a 65 degree hot spot.
            ASSERT_TRUE(QTest::qWaitFor([&] { return measured.size() >= 2; }, 30000)) << "frame measurements";
            EXPECT_NEAR(measured.last().first, 65.0, 0.3);
            EXPECT_NEAR(measured.last().second, 20.0, 0.3);
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return closer->messages.contains("VIDEO_ANALYSE_OPEN_VIDEO_FAILED"); }, 30000))
                << closer->messages.join(' ').toStdString();
            EXPECT_FALSE(closer->messages.contains("VIDEO_ANALYSE_CONNECT_FAILED"));
            EXPECT_EQ(page->videoPlayer()->playState(), VideoPlayer::Stopped);
        }
        page->videoPlayer()->closeStream();
    }
}
