// The network stream source on a live camera: http_peer.py answers the signed requests of
// a "KAW864" (and records them), camera_rtsp_peer.py serves "/video" (H.264 made by the
// ffmpeg program) and "/ir" (frames made by the project's encoder), both started here.
#include "sourcestestsupport.h"

#include "looping_camera_test.h"

#include "DeviceManage/videoplayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

namespace {

class PlayerLive : public LoopingCameraTest
{
protected:
    // Requests the camera received whose path ends with the operation.
    static int requests(const std::string &operation)
    {
        int n = 0;
        for (const Json::Value &r : s_http->requests()) {
            const std::string path = r["path"].asString();
            n += path.size() >= operation.size()
                         && path.compare(path.size() - operation.size(), operation.size(), operation) == 0
                     ? 1
                     : 0;
        }
        return n;
    }
};

struct LiveSeen : QObject
{
    QVector<bool> connected;
    QVector<QSize> frames;
    QVector<QVector<QPointF>> positions;
    QVector<QVector<int>> infrared;
    QStringList attribute;
    int reconnectFailed = 0;
    std::mutex mutex;
    std::vector<std::chrono::steady_clock::time_point> measured;

    explicit LiveSeen(VideoPlayer &v)
    {
        connect(&v, &VideoPlayer::sglVideoConnectedState, this, [this](bool s) { connected.append(s); });
        connect(&v, &VideoPlayer::sglRealTimeVideoFrame, this, [this](QImage i) { frames.append(i.size()); });
        connect(&v, &VideoPlayer::sglUpdateFrameMeasure, this,
                [this](float, QPointF maxP, float, QPointF minP, float, float) { positions.append({maxP, minP}); });
        connect(&v, &VideoPlayer::sglUpdateFrameMeasure, &v, [this](float, QPointF, float, QPointF, float, float) {
            std::lock_guard<std::mutex> lock(mutex);
            measured.push_back(std::chrono::steady_clock::now());
        }, Qt::DirectConnection);
        connect(&v, &VideoPlayer::sglVideoInfraredParam, this,
                [this](QString, int distance, int emiss, int humidity, int reflectT, int atmospheric, int optical) {
                    infrared.append({distance, emiss, humidity, reflectT, atmospheric, optical});
                });
        connect(&v, &VideoPlayer::sglVideoAttributeParamWithoutRange, this,
                [this](QString name, QString time, QString pixel) { attribute = QStringList{name, time, pixel}; });
        connect(&v, &VideoPlayer::sglVideoReconnectFailed, this, [this] { ++reconnectFailed; });
    }
};

bool openOnWorker(VideoPlayer &player)
{
    bool opened = false;
    std::thread worker([&] { opened = player.openStream("127.0.0.1", StreamURLLive); });
    worker.join();
    return opened;
}

} // namespace

TEST_F(PlayerLive, ConnectsMeasuresAndSendsCommands)
{
    VideoPlayer player;
    LiveSeen seen(player);
    ASSERT_TRUE(openOnWorker(player));
    EXPECT_TRUE(player.isOpened());
    ASSERT_TRUE(waitUntil([&] { return !seen.connected.isEmpty(); }));
    ASSERT_TRUE(seen.connected.first());
    EXPECT_EQ(player.connection().phase(), LiveConnection::Open);
    ASSERT_TRUE(waitUntil([&] { return !seen.frames.isEmpty() && seen.positions.size() >= 3; }));
    EXPECT_EQ(seen.frames.first(), QSize(kWidth, kHeight));
    EXPECT_EQ(player.deviceName(), kModel);
    EXPECT_EQ(seen.attribute.value(0), kModel);
    EXPECT_EQ(seen.attribute.value(2), QString("%1*%2").arg(kWidth).arg(kHeight));
    // Pixel (x, y) holds base + y x width + x: the hottest is the last one.
    EXPECT_EQ(seen.positions.first()[0], QPointF(kWidth - 1, kHeight - 1));
    EXPECT_EQ(seen.positions.first()[1], QPointF(0, 0));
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
    ASSERT_FALSE(seen.infrared.isEmpty());
    EXPECT_EQ(seen.infrared.first()[1], kEmissivity);

    // Commands; values outside their sets send nothing.
    player.setFocusOperate(3);
    player.setFocusOperate(4);
    player.setCompensateType(0);
    player.setCompensateType(2);
    player.setStreamMode(2);
    player.setStreamMode(10);
    EXPECT_EQ(requests("setFocus"), 1);
    EXPECT_EQ(requests("shutter"), 1);
    EXPECT_EQ(requests("setRtspStreamMode"), 1);

    const QString record = QString::fromStdString(s_dir->file("live"));
    ASSERT_TRUE(player.startRecord(record, 2));
    EXPECT_TRUE(player.isRecording());
    EXPECT_TRUE(waitUntil([&] { return seen.positions.size() >= 4; }));
    EXPECT_TRUE(player.stopRecord());
    EXPECT_FALSE(QDir(QString::fromStdString(s_dir->path())).entryList({"live*"}, QDir::Files).isEmpty());

    player.stopMeasuring();
    player.closeStream();
    EXPECT_FALSE(player.isOpened());
    EXPECT_EQ(player.connection().phase(), LiveConnection::Idle);
    player.setFocusOperate(1); // closed: nothing is sent
    EXPECT_EQ(requests("setFocus"), 1);
}

TEST_F(PlayerLive, RefusedServerRestartEndsTheConnection)
{
    VideoPlayer player;
    player.setReconnectDelays(10, 10);
    LiveSeen seen(player);
    ASSERT_TRUE(openOnWorker(player));
    ASSERT_TRUE(waitUntil([&] { return !seen.connected.isEmpty(); }));
    // The camera refuses to restart its stream server; a lost stream then ends the source.
    s_http->fault("/api/v1/measure/setRtspServerEnable", "retcode7");
    player.handleState(VideoStateFailed);
    ASSERT_TRUE(waitUntil([&] { return seen.reconnectFailed == 1; }));
    EXPECT_FALSE(player.isOpened());
    EXPECT_GE(requests("setRtspServerEnable"), 1);
}

TEST_F(PlayerLive, DestroyedWhileReconnecting)
{
    // A reconnect waiting out its pause ends with the source, which closes the camera.
    auto player = std::make_unique<VideoPlayer>();
    player->setReconnectDelays(60000, 60000);
    LiveSeen seen(*player);
    ASSERT_TRUE(openOnWorker(*player));
    ASSERT_TRUE(waitUntil([&] { return !seen.connected.isEmpty(); }));
    player->handleState(VideoStateFailed);
    EXPECT_TRUE(player->connection().reconnecting());
    const auto start = std::chrono::steady_clock::now();
    player.reset();
    // Not after the pause of 60 s; a loaded machine may take several seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}
