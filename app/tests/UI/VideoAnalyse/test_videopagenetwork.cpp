// The video page on a camera of the newer interface: http_peer.py answers the probe and the
// signed requests of a "KAW864" of 416 x 32 (and records them), camera_rtsp_peer.py serves
// "/video" (H.264 made by the ffmpeg program) and "/ir" (frames made by the project's encoder).
#include "videopagetestsupport.h"
#include "recordtestsupport.h"
#include "fulldisk.h"

#include "../../DeviceManage/sourcestestsupport.h"

#include "live_camera.h"

#include "DeviceManage/realtimevideo.h"
#include "DeviceManage/videoplayer.h"
#include "Common/Core/translator.h"
#include "UI/Common/customwarningbox.h"
#include "UI/AnalysePanels/measureparambar.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/VideoAnalyse/devicecontrolbar.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class PageNetwork : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_http = new CameraPeer;
        s_rtsp = new PeerProcess;
        s_dir = new TempDir;
        ASSERT_TRUE(s_http->start());
        const std::string clip = makeClip(*s_dir);
        ASSERT_FALSE(clip.empty());
        std::vector<std::vector<std::vector<uint8_t>>> frames;
        for (int base : {1000, 2000, 3000})
            frames.push_back(chunkFrame(encodeIrFrame(makeIrFrame(base)), 4000, 8000));
        writeIrPackets(s_dir->file("ir.bin"), frames);
        ASSERT_TRUE(startRtspPeer(*s_rtsp, {"--video", clip, "--loop", "--ir-packets", s_dir->file("ir.bin")}));
        ::setenv("FERVISTA_CAMERA_HTTP_PORT", std::to_string(s_http->port()).c_str(), 1);
        ::setenv("FERVISTA_CAMERA_RTSP_PORT", std::to_string(s_rtsp->port()).c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        delete s_rtsp;
        delete s_http;
        delete s_dir;
    }
    void SetUp() override
    {
        s_http->reset();
        setCameraState(*s_http);
        setCameraSettings(QStringLiteral("127.0.0.2"), s_http->port());
        page = std::make_unique<VideoAnalysePage>();
        closer = std::make_unique<MessageCloser>(*page);
    }
    void TearDown() override
    {
        closer.reset();
        page.reset();
    }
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
    static void setModel(const char *model)
    {
        Json::Value state;
        state["device_name"] = model;
        s_http->setState(state);
    }
    template <typename T = QWidget>
    T *w(const char *name)
    {
        return need<T>(page.get(), name);
    }

    static inline CameraPeer *s_http = nullptr;
    static inline PeerProcess *s_rtsp = nullptr;
    static inline TempDir *s_dir = nullptr;
    std::unique_ptr<VideoAnalysePage> page;
    std::unique_ptr<MessageCloser> closer;
};

} // namespace

TEST_F(PageNetwork, ListedModelOpensTheNetworkStream)
{
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(closer->messages.isEmpty()) << closer->messages.join(",").toStdString();
    // The page's probe comes first; the library asks again when it opens.
    ASSERT_FALSE(s_http->requests().empty());
    EXPECT_EQ(s_http->requests()[0]["path"].asString(), "/api/v1/measure/getDeviceInfo");
    EXPECT_TRUE(page->viaVideoPlayer());
    EXPECT_TRUE(page->videoPlayer()->isOpened());
    EXPECT_FALSE(page->realTimeVideo()->isOpened());
    EXPECT_EQ(page->deviceName(), QString::fromLatin1(kModel));
    EXPECT_EQ(w<QLabel>("labelVideoInfo")->text(), QStringLiteral("127.0.0.1"));

    // Frames and the whole-frame measurement reach the canvas and the bars.
    auto *view = w<GraphicsView>("graphicsView");
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->scene() != nullptr; }, 30000));
    EXPECT_EQ(view->sceneRect().size().toSize(), QSize(kWidth, kHeight));
    // The range of the stream (150 and -20 degrees) reaches the measure bar.
    auto *bar = page->findChild<MeasureParamBar *>();
    ASSERT_TRUE(QTest::qWaitFor([this] { return page->rangeMax() != 0.0f; }, 30000));
    EXPECT_FLOAT_EQ(page->rangeMax(), 150.0f);
    EXPECT_FLOAT_EQ(page->rangeMin(), -20.0f);
    EXPECT_GT(bar->upperBound(), 150.0f);

    // Stream modes, focus and compensation reach this camera.
    const int modes = requests("setRtspStreamMode");
    const int focus = requests("setFocus");
    const int shutter = requests("shutter");
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onSetPIPMode"));
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onDeviceAutoFucusStart"));
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onDeviceShutterCompensate"));
    EXPECT_EQ(requests("setRtspStreamMode"), modes + 1);
    EXPECT_EQ(requests("setFocus"), focus + 1);
    EXPECT_EQ(requests("shutter"), shutter + 1);

    // A new address closes the stream before probing again.
    s_http->reset();
    setCameraState(*s_http);
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(page->videoPlayer()->isOpened());
    EXPECT_TRUE(closer->messages.isEmpty());
}

TEST_F(PageNetwork, HotspotAnswersWithAListedModel)
{
    setCameraSettings(QStringLiteral("127.0.0.1"), s_http->port());
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.2")));
    EXPECT_TRUE(closer->messages.isEmpty());
    EXPECT_TRUE(page->viaVideoPlayer());
    EXPECT_TRUE(page->videoPlayer()->isOpened());
    EXPECT_EQ(page->deviceAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(w<QLabel>("labelVideoInfo")->text(), QStringLiteral("127.0.0.1"));
}

TEST_F(PageNetwork, ModelNamesChooseTheSource)
{
    // No camera of the older protocol here: the live camera library fails. A listed name
    // that the video analysis library does not play fails there; no other source is tried.
    const struct
    {
        const char *model;
        bool network;
    } rows[] = {{"MZ7x", true}, {"mz7", false}, {" MZ7", false}, {"", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.model);
        s_http->reset();
        setCameraState(*s_http);
        setModel(row.model);
        closer->messages.clear();
        ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
        EXPECT_EQ(page->viaVideoPlayer(), row.network);
        EXPECT_FALSE(page->realTimeVideo()->isOpened());
        EXPECT_EQ(closer->messages, QStringList{"VIDEO_ANALYSE_CONNECT_FAILED"});
        EXPECT_EQ(page->videoSourceType(), VideoAnalysePage::NoSource);
        // Stream modes go nowhere without an open network stream.
        const int modes = requests("setRtspStreamMode");
        ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onSetIRMode"));
        EXPECT_EQ(requests("setRtspStreamMode"), modes);
    }
}

// The device control bar's buttons, clicked, reach this camera with their codes; the modes
// the camera reports show in the bar.
TEST_F(PageNetwork, CommandButtonsAndReportedModes)
{
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    ASSERT_TRUE(page->viaVideoPlayer());
    // The values of one command, in the order they arrived.
    auto sent = [](const std::string &operation, const char *key) {
        std::vector<int> values;
        for (const Json::Value &r : s_http->requests()) {
            const std::string path = r["path"].asString();
            if (path.size() < operation.size()
                || path.compare(path.size() - operation.size(), operation.size(), operation) != 0)
                continue;
            const QByteArray body = QByteArray::fromPercentEncoding(
                QByteArray::fromBase64(QByteArray::fromStdString(r["body"].asString())).replace('+', ' '));
            // A form field: key=value.
            for (const QByteArray &field : body.split('&')) {
                const QByteArray name = QByteArray(key) + '=';
                if (field.startsWith(name))
                    values.push_back(field.mid(name.size()).toInt());
            }
        }
        return values;
    };
    const char *const modeButtons[] = {"btnIRMode",      "btnVLMode",     "btnPIPMode",     "btnMIFMode",
                                       "btnFProtectMode", "btnBWhiteMode", "btnFSceneMode", "btnSRescueMode",
                                       "btnTDetecMode",  "btnStandMode"};
    // A click while the stream reconnects is dropped (the player is not open then): each click
    // waits for an open player, and for its command to reach the camera.
    const size_t modesBefore = sent("setRtspStreamMode", "stream_mode").size();
    size_t clicked = 0;
    for (const char *button : modeButtons) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return page->videoPlayer()->isOpened(); }, 30000)) << button;
        w<QPushButton>(button)->setEnabled(true);
        QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton);
        ++clicked;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return sent("setRtspStreamMode", "stream_mode").size() >= modesBefore + clicked; }, 30000))
            << button;
    }
    std::vector<int> modes = sent("setRtspStreamMode", "stream_mode");
    modes.erase(modes.begin(), modes.begin() + long(modesBefore));
    EXPECT_EQ(modes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Far and near focus: start on press, stop on release; auto focus starts only; then both
    // compensations. The bar locks itself for a moment after each command.
    const size_t focusBefore = sent("setFocus", "focus_action").size();
    const size_t shutterBefore = sent("shutter", "shutter_mode").size();
    QWidget *bar = page->findChild<DeviceControlBar *>();
    ASSERT_NE(bar, nullptr);
    for (const char *button : {"btnFarFocus", "btnNearFocus", "btnAutoFocus", "btnDCDScene", "btnDCDShutter"}) {
        ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isEnabled(); }, 30000));
        QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton);
    }
    std::vector<int> focus = sent("setFocus", "focus_action");
    focus.erase(focus.begin(), focus.begin() + long(focusBefore));
    EXPECT_EQ(focus, (std::vector<int>{1, 0, 2, 0, 3}));
    std::vector<int> shutter = sent("shutter", "shutter_mode");
    shutter.erase(shutter.begin(), shutter.begin() + long(shutterBefore));
    EXPECT_EQ(shutter, (std::vector<int>{0, 1}));

    // Reported modes 0 to 3 show by name; 5 leaves the last one.
    auto *label = w<QLabel>("labelCurrectMode");
    const struct
    {
        int mode;
        const char *shown;
    } rows[] = {{0, "IR"}, {1, "VL"}, {2, "PIP"}, {3, "MIF"}, {5, "MIF"}, {1, "VL"}, {-1, "VL"}};
    for (const auto &row : rows) {
        emit page->videoPlayer()->sglUpdateStreamMode(row.mode);
        deliverQueued();
        EXPECT_EQ(label->text(), QString::fromLatin1(row.shown)) << row.mode;
    }
}

// Recording this camera onto a disk that fills (a tmpfs of its own, FullDiskFolder): stopping
// the recording tells the user it could not be written, in which folder, once; no success note.
TEST_F(PageNetwork, StoppingARecordingOntoAFullDiskTellsTheFolder)
{
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    ASSERT_TRUE(page->viaVideoPlayer());
    auto *view = w<GraphicsView>("graphicsView");
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->scene() != nullptr; }, 30000));
    FullDiskFolder disk(4 << 20);
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    ASSERT_TRUE(disk.fill(48 << 10));
    ThreadSpy pictures(page->videoPlayer(), &VideoSource::sglFrame);
    closer->messages.clear();
    answerSaveDialog(page.get(), disk.file("take"), QStringLiteral("(*.irqz)"));
    auto *record = w<QPushButton>("btnRecordState");
    QTest::mouseClick(record, Qt::LeftButton);
    ASSERT_TRUE(page->videoPlayer()->isRecording());
    // Far more than the room holds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictures.size() >= 125; }, 60000)) << pictures.size();
    QTest::mouseClick(record, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer->messages.isEmpty(); }, fervistatest::kHangMs));
    EXPECT_FALSE(page->videoPlayer()->isRecording());
    EXPECT_EQ(closer->messages, QStringList{"VIDEO_ANALYSE_RECORD_WRITE_FAILED"});
    EXPECT_EQ(page->warningBox()->findChild<QLabel *>("labelCWBText")->text(),
              Translator::getText("VIDEO_ANALYSE_RECORD_WRITE_FAILED").arg(QDir::toNativeSeparators(disk.path())));
    deliverQueued();
    EXPECT_EQ(closer->messages, QStringList{"VIDEO_ANALYSE_RECORD_WRITE_FAILED"});
}
