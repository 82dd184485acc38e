// The live camera source against a loopback camera: old_camera_peer.py answers the
// older query protocol (a "VX412" of 160 x 120, its requests recorded), camera_rtsp_peer.py
// serves the H.264 video (made by the ffmpeg program) and the radiometric frames (made by
// the live camera library's own test generator), pixel (x, y) = base + 160 y + x.
#include "sourcestestsupport.h"
#include "throughthebase.h"

#include "live_camera.h"

#include "DeviceManage/realtimevideo.h"

#include "Common/Core/commonfunction.h"

#include <gtest/gtest.h>

#include <QFile>

#include <chrono>
#include <mutex>

namespace {

struct Camera
{
    TempDir dir;
    PeerProcess control;
    PeerProcess rtsp;

    // A camera whose video is width x height.
    bool start(int width, int height)
    {
        writeBytes(dir.file("calibration"),
                   calibrationPayload("VX412", kIrWidth, kIrHeight, {item(0, 0, 0, 100)},
                                      {{0, 0, 0, 4000, curveBytes(2000, 0, 1)}}));
        if (!control.start("old_camera_peer.py",
                           {"--calibration", dir.file("calibration"), "--record", dir.file("requests")}))
            return false;
        const std::string clip = dir.file("clip.h264");
        if (!runTool("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                QString("testsrc=size=%1x%2:rate=25").arg(width).arg(height), "-t", "2",
                                "-c:v", "libx264", "-g", "10", "-bf", "0", "-pix_fmt", "yuv420p", "-f", "h264",
                                QString::fromStdString(clip)}))
            return false;
        const std::string ir = makeIrFrames(dir, {1000, 3000, 5000});
        if (ir.empty())
            return false;
        if (!rtsp.start("camera_rtsp_peer.py", {"--video", clip, "--loop", "--ir", ir, "--ir-frame-bytes",
                                                std::to_string(kIrFrameBytes)}))
            return false;
        ::setenv("QLIVESTREAM_CAMERA_PORT", std::to_string(control.port()).c_str(), 1);
        ::setenv("QLIVESTREAM_RTSP_PORT", std::to_string(rtsp.port()).c_str(), 1);
        return true;
    }

    // The queries the camera received, decoded.
    QStringList requests() const
    {
        QStringList out;
        QFile file(QString::fromStdString(dir.file("requests")));
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n'))
                out << QString::fromLatin1(QByteArray::fromHex(line.trimmed()));
        }
        return out;
    }
    int count(const QString &query) const
    {
        int n = 0;
        for (const QString &r : requests())
            n += r.contains(query) ? 1 : 0;
        return n;
    }
};

struct LiveSeen : QObject
{
    QVector<bool> connected;
    QVector<QSize> frames;
    QVector<QVector<QPointF>> positions;
    QMap<qlonglong, int> objects;
    QStringList written;
    std::mutex mutex;
    std::vector<std::chrono::steady_clock::time_point> measured;

    explicit LiveSeen(RealTimeVideo &v)
    {
        connect(&v, &RealTimeVideo::sglVideoConnectedState, this, [this](bool s) { connected.append(s); });
        connect(&v, &RealTimeVideo::sglRealTimeVideoFrame, this, [this](QImage i) { frames.append(i.size()); });
        connect(&v, &RealTimeVideo::sglUpdateFrameMeasure, this,
                [this](float, QPointF maxP, float, QPointF minP, float, float) { positions.append({maxP, minP}); });
        connect(&v, &RealTimeVideo::sglUpdateFrameMeasure, &v, [this](float, QPointF, float, QPointF, float, float) {
            std::lock_guard<std::mutex> lock(mutex);
            measured.push_back(std::chrono::steady_clock::now());
        }, Qt::DirectConnection);
        connect(&v, &RealTimeVideo::sglUpdateAnalyseMeasure, this,
                [this](qlonglong id, float, QPointF, float, QPointF, float, QDateTime) { ++objects[id]; });
        connect(&v, &RealTimeVideo::sglWriteAnalysersToJPG, this, [this](QString f) { written << f; });
    }
};

bool openOnWorker(RealTimeVideo &video)
{
    // The page opens on a worker thread of its own.
    bool opened = false;
    std::thread worker([&] { opened = video.openStream("127.0.0.1"); });
    worker.join();
    return opened;
}

} // namespace

TEST(LiveCameraSource, ConnectsMeasuresAndSendsCommands)
{
    Camera camera;
    ASSERT_TRUE(camera.start(kIrWidth, kIrHeight));
    RealTimeVideo video;
    LiveSeen seen(video);
    QMap<qint64, QVariant> objects;
    AnalyseParam box;
    box.type = ShapeRect;
    box.points = {QPoint(10, 10), QPoint(40, 30)};
    box.path = CommonFunction::createShapePath(box.type, box.points);
    objects.insert(5, QVariant::fromValue(box));
    video.onGraphicsItemAreaParam(objects);

    EXPECT_FALSE(video.startRecord(QString::fromStdString(camera.dir.file("early")), 2)); // not confirmed yet
    ASSERT_TRUE(openOnWorker(video));
    EXPECT_TRUE(video.isOpened());
    ASSERT_TRUE(waitUntil([&] { return !seen.connected.isEmpty(); }));
    ASSERT_TRUE(seen.connected.first());
    EXPECT_EQ(video.connection().phase(), LiveConnection::Open);
    EXPECT_EQ(video.getDeviceName(), "VX412");

    // The video has the radiometric frame's size: it is shown.
    ASSERT_TRUE(waitUntil([&] { return !seen.frames.isEmpty(); }));
    EXPECT_EQ(seen.frames.first(), QSize(kIrWidth, kIrHeight));

    // Measured about once a second on the latest frame: the hottest pixel is the last one.
    ASSERT_TRUE(waitUntil([&] { return seen.positions.size() >= 3; }));
    EXPECT_EQ(seen.positions.first()[0], QPointF(kIrWidth - 1, kIrHeight - 1));
    EXPECT_EQ(seen.positions.first()[1], QPointF(0, 0));
    EXPECT_GE(seen.objects.value(5), 1);
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        // Passes start 999 ms apart; a pass's own work, which a busy machine may stretch, lies
        // between start and report. A pass per frame would be 40 ms apart.
        for (size_t i = 1; i < seen.measured.size(); ++i)
            EXPECT_GE(seen.measured[i] - seen.measured[i - 1], std::chrono::milliseconds(500)) << i;
        if (seen.measured.size() > 1) {
            EXPECT_GE(seen.measured.back() - seen.measured.front(),
                      std::chrono::milliseconds(999 * int(seen.measured.size() - 1) - 500));
        }
    }

    // Commands reach the camera; values outside their sets send nothing.
    video.setFocusOperate(1);
    video.setFocusOperate(4);
    video.setCompensateType(1);
    video.setCompensateType(2);
    EXPECT_EQ(camera.count("set_focus="), 1);
    EXPECT_EQ(camera.count("set_shutter="), 1);

    // A radiometric snapshot with the objects, then the page paints them in.
    Analyser_T a;
    a.name = "box";
    a.analyser_type = 2;
    a.point = {QPoint(10, 10), QPoint(40, 30)};
    const QString shot = QString::fromStdString(camera.dir.file("shot.jpg"));
    ASSERT_TRUE(video.screenshot(shot, {a}));
    ASSERT_TRUE(waitUntil([&] { return !seen.written.isEmpty(); }));
    EXPECT_EQ(seen.written.first(), shot);
    const QByteArray bytes = [&] {
        QFile f(shot);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_TRUE(bytes.contains(QByteArray("\xFF\xE7", 2))); // the analysis objects
    EXPECT_TRUE(bytes.contains(QByteArray("box")));

    // Recording of the radiometric frames.
    const QString record = QString::fromStdString(camera.dir.file("record"));
    ASSERT_TRUE(video.startRecord(record, 2));
    EXPECT_TRUE(video.isRecording());
    ASSERT_TRUE(waitUntil([&] { return seen.positions.size() >= 4; }));
    EXPECT_TRUE(video.stopRecord());
    EXPECT_FALSE(video.isRecording());
    EXPECT_FALSE(QDir(QString::fromStdString(camera.dir.path())).entryList({"record*"}, QDir::Files).isEmpty());

    video.stopMeasuring();
    video.closeStream();
    EXPECT_FALSE(video.isOpened());
    EXPECT_EQ(video.connection().phase(), LiveConnection::Idle);
}

TEST(LiveCameraSource, VideoOfAnotherSizeIsNotShown)
{
    Camera camera;
    ASSERT_TRUE(camera.start(2 * kIrWidth, 2 * kIrHeight));
    RealTimeVideo video;
    LiveSeen seen(video);
    ASSERT_TRUE(openOnWorker(video));
    ASSERT_TRUE(waitUntil([&] { return seen.positions.size() >= 2; }));
    EXPECT_TRUE(seen.connected.value(0));
    EXPECT_TRUE(seen.frames.isEmpty());
}

TEST(LiveCameraSource, NoCameraFailsToOpen)
{
    PeerProcess nothing; // a port nobody answers on
    ::setenv("QLIVESTREAM_CAMERA_PORT", "9", 1);
    RealTimeVideo video;
    EXPECT_FALSE(video.openStream(QString()));
    EXPECT_FALSE(openOnWorker(video));
    EXPECT_FALSE(video.isOpened());
    EXPECT_EQ(video.connection().phase(), LiveConnection::Idle);
    EXPECT_FALSE(video.screenshot("/tmp/x.jpg", {}));
}

TEST(LiveCameraSource, ParametersGoOutOnceAConnectionAndAgainOnTheNext)
{
    // The same camera twice (its peers serve one session): the second connection shows the
    // parameters it shares with the first.
    for (int connection = 0; connection < 2; ++connection) {
        SCOPED_TRACE(connection);
        Camera camera;
        ASSERT_TRUE(camera.start(kIrWidth, kIrHeight));
        RealTimeVideo video;
        LiveSeen seen(video);
        QVector<QVector<int>> params;
        QObject::connect(&video, &RealTimeVideo::sglVideoInfraredParam, &seen,
                         [&](QString, int distance, int emiss, int humidity, int reflectT, int atmospheric,
                             int optical) { params.append({distance, emiss, humidity, reflectT, atmospheric, optical}); });
        ASSERT_TRUE(openOnWorker(video));
        // The camera's parameters do not change: they are passed on once, however many
        // pictures come.
        ASSERT_TRUE(waitUntil([&] { return !params.isEmpty() && seen.frames.size() >= 10; }));
        EXPECT_EQ(params.size(), 1);
        video.stopMeasuring();
        video.closeStream();
        EXPECT_FALSE(video.isOpened());
    }
}

// The camera row of the sources driven through VideoSource alone (throughthebase.h).
TEST(SourcesThroughTheBase, LiveCamera)
{
    Camera camera;
    ASSERT_TRUE(camera.start(kIrWidth, kIrHeight));
    const SourceKindCase live{"camera", [] { return std::unique_ptr<VideoSource>(new RealTimeVideo); },
                              QStringLiteral("127.0.0.1"), true, true};
    driveThroughTheBase(live, QFileInfo(QString::fromStdString(camera.dir.file("shot"))).path());
}
