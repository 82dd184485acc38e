// The video page against a loopback camera of the older protocol: http_peer.py answers the
// probe of the camera's HTTP interface (model from its state), old_camera_peer.py and
// camera_rtsp_peer.py play a "VX412" of 160 x 120 for the live camera library (H.264 made
// by the ffmpeg program, radiometric frames by make_frames.py: pixel (x, y) = base + 160 y + x).
#include "videopagetestsupport.h"
#include "recordtestsupport.h"
#include "fulldisk.h"

#include "../../DeviceManage/sourcestestsupport.h"

#include "camera_peer.h"
#include "libs/livestream/tests/live_camera.h"

#include "Common/Core/analyseparam.h"
#include "Common/Core/translator.h"
#include "UI/Common/custommessagebox.h"
#include "Common/ImageFiles/infraredimagerecords.h"
#include "UI/AnalysePanels/measureparambar.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "Common/Core/globalattribute.h"
#include "UI/ImageAnalyse/imageanalysewidget.h"
#include "Common/Net/httpinterface.h"
#include "DeviceManage/realtimevideo.h"
#include "DeviceManage/recordvideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"
#include "DeviceManage/realtimeframe.h"
#include "UI/VideoAnalyse/curveclock.h"
#include "UI/VideoAnalyse/devicecontrolbar.h"
#include "UI/VideoAnalyse/videoanalysetimer.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QProcess>
#include <QDir>
#include <QWindow>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const char *const Probe = "/api/v1/measure/getDeviceInfo";
// The atmospheric temperature the loopback camera's frames carry, x10.
const int kAtmosTenths = 185;

class PageLive : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempDir;
        s_http = new CameraPeer;
        s_control = new PeerProcess;
        s_rtsp = new PeerProcess;
        ASSERT_TRUE(s_http->start());
        writeBytes(s_dir->file("calibration"),
                   calibrationPayload("VX412", kIrWidth, kIrHeight, {item(0, 0, 0, 100)},
                                      {{0, 0, 0, 4000, curveBytes(2000, 0, 1)}}));
        ASSERT_TRUE(s_control->start("old_camera_peer.py", {"--calibration", s_dir->file("calibration"), "--record",
                                                            s_dir->file("requests")}));
        const std::string clip = s_dir->file("clip.h264");
        ASSERT_TRUE(runTool("ffmpeg", {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                       "testsrc=size=160x120:rate=25", "-t", "2", "-c:v", "libx264", "-g", "10",
                                       "-bf", "0", "-pix_fmt", "yuv420p", "-f", "h264",
                                       QString::fromStdString(clip)}));
        const std::string ir = makeIrFrames(*s_dir, {1000, 3000, 5000}, true, kAtmosTenths);
        ASSERT_FALSE(ir.empty());
        ASSERT_TRUE(s_rtsp->start("camera_rtsp_peer.py", {"--video", clip, "--loop", "--ir", ir, "--ir-frame-bytes",
                                                          std::to_string(kIrFrameBytes)}));
        ::setenv("QLIVESTREAM_CAMERA_PORT", std::to_string(s_control->port()).c_str(), 1);
        ::setenv("QLIVESTREAM_RTSP_PORT", std::to_string(s_rtsp->port()).c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        delete s_rtsp;
        delete s_control;
        delete s_http;
        delete s_dir;
    }
    void SetUp() override
    {
        s_http->reset();
        setModel("VX412");
        // Nothing listens on 127.0.0.2: the hotspot does not answer unless a test says so.
        setCameraSettings(QStringLiteral("127.0.0.2"), s_http->port());
        page = std::make_unique<VideoAnalysePage>();
        closer = std::make_unique<MessageCloser>(*page);
    }
    void TearDown() override
    {
        closer.reset();
        page.reset();
    }
    static void setModel(const char *model)
    {
        Json::Value state;
        state["device_name"] = model;
        s_http->setState(state);
    }
    static int probes()
    {
        int n = 0;
        for (const Json::Value &r : s_http->requests())
            n += r["path"].asString() == Probe ? 1 : 0;
        return n;
    }
    template <typename T = QWidget>
    T *w(const char *name)
    {
        return need<T>(page.get(), name);
    }
    bool functionAreaLive()
    {
        for (const char *on : {"btnPhotoScreenshot", "btnScreenshotSet", "btnDiagram", "boxShowScale",
                               "btnAnalyseObject", "boxAutoCapture"})
            if (!w(on)->isEnabled())
                return false;
        return !w("boxFakeColor")->isEnabled() && !w("btnFakeColor")->isEnabled();
    }
    bool functionAreaOff()
    {
        for (const char *off : {"boxFakeColor", "btnFakeColor", "btnPhotoScreenshot", "btnScreenshotSet",
                                "btnDiagram", "boxShowScale", "btnAnalyseObject", "boxAutoCapture"})
            if (w(off)->isEnabled())
                return false;
        return true;
    }
    QString connectionText()
    {
        return w<QLabel>("labelVideoInfo")->text();
    }

    static inline TempDir *s_dir = nullptr;
    static inline CameraPeer *s_http = nullptr;
    static inline PeerProcess *s_control = nullptr;
    static inline PeerProcess *s_rtsp = nullptr;
    std::unique_ptr<VideoAnalysePage> page;
    std::unique_ptr<MessageCloser> closer;
};

} // namespace

// Each way the probe can fail, and the answer with a model of no network stream: the live
// camera library opens the typed address.
TEST_F(PageLive, WorkerRowsThatOpenTheLiveLibrary)
{
    const struct
    {
        const char *what;
        const char *mode;   // fault of the probe, or "canned:<body>"
        int probes;         // typed and hotspot probes that reach the peer
    } rows[] = {
        {"answers with a model of the live library", "", 1},
        {"HTTP error", "http404", 1},
        {"not JSON", "nonjson", 1},
        {"retmsg not success", "canned:{\"retcode\":\"0\",\"retmsg\":\"fail\",\"message\":{\"device_name\":\"KAW864\"}}", 1},
        {"message not an object", "canned:{\"retcode\":\"0\",\"retmsg\":\"success\",\"message\":\"KAW864\"}", 1},
        {"reply after the request time-out", "slow", 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        s_http->reset();
        setModel("VX412");
        const std::string mode = row.mode;
        if (mode.rfind("canned:", 0) == 0)
            s_http->canned(Probe, 200, mode.substr(7));
        else if (!mode.empty())
            s_http->fault(Probe, mode);
        closer->messages.clear();
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
        if (mode == "slow") {
            EXPECT_GE(timer.elapsed(), 2900);
        }
        EXPECT_TRUE(closer->messages.isEmpty()) << closer->messages.join(",").toStdString();
        EXPECT_EQ(probes(), row.probes);
        EXPECT_FALSE(page->viaVideoPlayer());
        EXPECT_TRUE(page->realTimeVideo()->isOpened());
        EXPECT_FALSE(page->videoPlayer()->isOpened());
        EXPECT_EQ(page->deviceAddress(), QStringLiteral("127.0.0.1"));
        // Connected: the address, the player strip's live page, the function area.
        EXPECT_EQ(connectionText(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(page->videoSourceType(), VideoAnalysePage::LiveCamera);
        EXPECT_EQ(page->deviceName(), QStringLiteral("VX412"));
        EXPECT_TRUE(w("btnDisconnectDevice")->isEnabled());
        EXPECT_TRUE(functionAreaLive());
    }
}

TEST_F(PageLive, HotspotAnswersAndBecomesTheAddress)
{
    // The typed address answers nothing; the peer is the hotspot.
    setCameraSettings(QStringLiteral("127.0.0.1"), s_http->port());
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.2")));
    EXPECT_TRUE(closer->messages.isEmpty());
    EXPECT_EQ(probes(), 1);
    EXPECT_TRUE(page->realTimeVideo()->isOpened());
    EXPECT_EQ(connectionText(), QStringLiteral("127.0.0.1"));
}

TEST_F(PageLive, NoCameraAnywhereFails)
{
    setCameraSettings(QStringLiteral("127.0.0.2"), s_http->port());
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.3")));
    EXPECT_EQ(closer->messages, QStringList{"VIDEO_ANALYSE_CONNECT_FAILED"});
    EXPECT_EQ(page->videoSourceType(), VideoAnalysePage::NoSource);
    EXPECT_FALSE(page->realTimeVideo()->isOpened());
    EXPECT_TRUE(functionAreaOff());
    EXPECT_TRUE(w("btnConnectDevice")->isEnabled());
    EXPECT_TRUE(w("btnOpenRecord")->isEnabled());
    EXPECT_TRUE(connectionText().isEmpty());
}

TEST_F(PageLive, AbandonedAttemptEndsAtItsTimeOut)
{
    // The probe hangs past the page's time-out: the buttons come back, the late result is dropped.
    // The deadline is the page's time-out of 1 s; a loaded machine may take several seconds more.
    // The probe's own request time-out is set longer than both, so an attempt that waited for the
    // probe would end too late and with its worker done.
    const int timeoutMs = 1000;
    const int marginMs = 8000;
    const int probeMs = 12000;
    struct RequestTimeout
    {
        explicit RequestTimeout(int ms) { HttpInterface::setRequestTimeout(ms); }
        ~RequestTimeout() { HttpInterface::setRequestTimeout(3000); }
    } probeTimeout(probeMs);
    s_http->fault(Probe, "slow");
    page->setConnectTimeout(timeoutMs);
    QElapsedTimer timer;
    timer.start();
    emit page->connectDialog()->sglSelectConfirm(QStringLiteral("127.0.0.1"));
    // Connecting: busy, both buttons off, the live layout.
    EXPECT_TRUE(page->loadBox()->isShowing());
    EXPECT_FALSE(w("btnConnectDevice")->isEnabled());
    EXPECT_FALSE(w("btnOpenRecord")->isEnabled());
    EXPECT_TRUE(w("rulerParentWidget")->isHidden());
    EXPECT_FALSE(w("graphicsTool")->isHidden());
    EXPECT_FALSE(w("videoAttribute")->isHidden());
    EXPECT_EQ(page->videoSourceType(), VideoAnalysePage::LiveCamera);
    qint64 endedMs = -1;
    bool probeStillHung = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (!w("btnConnectDevice")->isEnabled())
                return false;
            endedMs = timer.elapsed();
            probeStillHung = page->workersRunning();
            return true;
        },
        60000));
    EXPECT_LT(endedMs, timeoutMs + marginMs)
        << "the attempt did not end within its time-out of " << timeoutMs << " ms plus " << marginMs << " ms";
    EXPECT_TRUE(probeStillHung) << "the attempt ended with its probe, not at its own time-out";
    // Not before the time-out either (a coarse timer may fire up to 5 % early).
    EXPECT_GE(endedMs, timeoutMs * 95 / 100);
    EXPECT_FALSE(page->loadBox()->isShowing());
    EXPECT_TRUE(w("btnOpenRecord")->isEnabled());
    EXPECT_TRUE(functionAreaOff());
    EXPECT_EQ(closer->messages, QStringList{"VIDEO_ANALYSE_CONNECT_FAILED"});
    EXPECT_EQ(page->videoSourceType(), VideoAnalysePage::NoSource);
    // The worker finishes its probes and opens nothing.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->workersRunning(); }, probeMs + 60000));
    // What it posted last is delivered.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->realTimeVideo()->isOpened());
    EXPECT_FALSE(page->videoPlayer()->isOpened());
    EXPECT_EQ(closer->messages, QStringList{"VIDEO_ANALYSE_CONNECT_FAILED"});
    EXPECT_TRUE(connectionText().isEmpty());

    // The next attempt works as usual.
    s_http->reset();
    setModel("VX412");
    page->setConnectTimeout(30000);
    closer->messages.clear();
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(closer->messages.isEmpty());
    EXPECT_TRUE(page->realTimeVideo()->isOpened());
}

TEST_F(PageLive, FramesAndMeasurementsReachTheScreen)
{
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    auto *view = w<GraphicsView>("graphicsView");
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->scene() != nullptr; }, 30000));
    EXPECT_EQ(view->sceneRect().size().toSize(), QSize(kIrWidth, kIrHeight));

    // Two boxes drawn with the rectangle tool and the mouse, as a user draws them.
    QWindow *window = page->windowHandle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto toWindow = [view, this](QPointF scenePos) {
        return view->viewport()->mapTo(page.get(), view->mapFromScene(scenePos));
    };
    auto drawBox = [&](QPointF from, QPointF to) {
        QTest::mouseClick(w<QAbstractButton>("btnToolRect"), Qt::LeftButton);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, toWindow(from));
        QTest::mouseMove(window, toWindow((from + to) / 2));
        QTest::mouseMove(window, toWindow(to));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, toWindow(to));
    };
    QSignalSpy created(view, &GraphicsView::sglGraphicsItemCreated);
    drawBox(QPointF(10, 10), QPointF(40, 30));
    drawBox(QPointF(90, 60), QPointF(140, 100));
    ASSERT_EQ(created.size(), 2);
    const qint64 first = created.at(0).at(0).toLongLong();
    const qint64 second = created.at(1).at(0).toLongLong();
    const QString firstName = created.at(0).at(2).toString();
    ThreadSpy frames(page->realTimeVideo(), &RealTimeVideo::sglUpdateFrameMeasure);
    ThreadSpy objects(page->realTimeVideo(), &RealTimeVideo::sglUpdateAnalyseMeasure);
    ASSERT_TRUE(QTest::qWaitFor([&] { return objects.size() >= 4 && frames.size() >= 2; }, 30000));
    QMap<qlonglong, QList<QVariant>> last;
    for (const QList<QVariant> &report : objects)
        last[report.at(0).toLongLong()] = report;
    ASSERT_TRUE(last.contains(first) && last.contains(second));
    // The scene grows to the bottom right: the second box is no cooler than the first.
    EXPECT_GE(last[second].at(1).toFloat(), last[first].at(1).toFloat());
    // The page was connected to the reports before the spies: it has taken each one they hold.
    QVector<Analyser_T> measured;
    view->getAnalyseParamList(measured);
    ASSERT_EQ(measured.size(), 2);
    // The canvas keeps the objects' temperatures in tenths.
    for (const Analyser_T &a : measured) {
        const QList<QVariant> &report = last[a.name == firstName ? first : second];
        EXPECT_NEAR(a.max_temp, report.at(1).toFloat() * 10.0f, 1.0) << a.name.toStdString();
        EXPECT_NEAR(a.min_temp, report.at(3).toFloat() * 10.0f, 1.0) << a.name.toStdString();
    }
    // The whole frame: the measure bar shows what the source measured.
    const QList<QVariant> frame = frames.last();
    auto *bar = page->findChild<MeasureParamBar *>();
    ASSERT_NE(bar, nullptr);
    const QString expected = MeasureParamBar::valueText(frame.at(0).toFloat(), bar->upperBound(), bar->lowerBound(),
                                                        0, 1, true);
    QStringList texts;
    for (QLabel *label : bar->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << " in " << texts.join("|").toStdString();
    EXPECT_EQ(frame.at(1).toPointF(), QPointF(kIrWidth - 1, kIrHeight - 1));
    saveArtefact(page.get(), QStringLiteral("videopage_live.png"));

    // The camera is lost for good: the view is cleared, the kind stays.
    closer->messages.clear();
    emit page->realTimeVideo()->sglVideoReconnectFailed();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !closer->messages.isEmpty(); }, 30000));
    EXPECT_EQ(closer->messages, QStringList{"VIDEO_ANALYSE_CONNECT_BREAK"});
    EXPECT_TRUE(connectionText().isEmpty());
    EXPECT_FALSE(w("btnDisconnectDevice")->isEnabled());
    EXPECT_TRUE(functionAreaLive());
    EXPECT_EQ(view->getGraphicsItemCount(), 0);
    EXPECT_EQ(page->videoSourceType(), VideoAnalysePage::LiveCamera);
}

// The facts' atmospheric row shows the temperature the camera sends with its frames; without a
// camera it reads "-".
TEST_F(PageLive, FactsShowTheCamerasAtmosphericTemperature)
{
    page->resize(1223, 694);
    page->show();
    auto *atmos = w<QLineEdit>("irpb_editAtmosTransmissivity");
    EXPECT_TRUE(atmos->text().isEmpty());
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    ASSERT_TRUE(QTest::qWaitFor([atmos] { return !atmos->text().isEmpty(); }, 30000));
    EXPECT_EQ(atmos->text(), QStringLiteral("18.5"));
    EXPECT_TRUE(atmos->placeholderText().isEmpty());
    EXPECT_TRUE(w("irpb_AtmosTransmissivityFrame")->isVisible());
}

// "Equipment control" belongs to a connected camera: hidden on a fresh page, after a failed
// connection and after a disconnect; shown while a camera is connected.
TEST_F(PageLive, EquipmentControlOnlyWithACamera)
{
    auto controls = [this] { return w("deviceControlBar")->isVisibleTo(w("videoAttribute")); };
    EXPECT_FALSE(controls());
    setCameraSettings(QStringLiteral("127.0.0.2"), s_http->port());
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.3")));
    ASSERT_EQ(page->videoSourceType(), VideoAnalysePage::NoSource);
    EXPECT_FALSE(controls());

    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    ASSERT_TRUE(page->realTimeVideo()->isOpened());
    EXPECT_TRUE(controls());
    QTest::mouseClick(w<QPushButton>("btnDisconnectDevice"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !page->realTimeVideo()->isOpened(); }, 30000));
    EXPECT_FALSE(controls());
}

TEST_F(PageLive, DisconnectKeepsTheLiveFunctionArea)
{
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    ASSERT_TRUE(page->realTimeVideo()->isOpened());
    QTest::mouseClick(w<QPushButton>("btnDisconnectDevice"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !page->realTimeVideo()->isOpened(); }, 30000));
    EXPECT_TRUE(connectionText().isEmpty());
    EXPECT_FALSE(w("btnDisconnectDevice")->isEnabled());
    EXPECT_EQ(page->videoSourceType(), VideoAnalysePage::LiveCamera);
    EXPECT_TRUE(functionAreaLive());
    EXPECT_TRUE(closer->messages.isEmpty());

    // Focus and compensation reach the camera; stream modes do not go to this source.
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    QFile requests(QString::fromStdString(s_dir->file("requests")));
    auto count = [&requests](const char *query) {
        int n = 0;
        if (requests.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : requests.readAll().split('\n'))
                n += QByteArray::fromHex(line.trimmed()).contains(query) ? 1 : 0;
            requests.close();
        }
        return n;
    };
    const int focus = count("set_focus=");
    const int shutter = count("set_shutter=");
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onDeviceFarFucusStart"));
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onDeviceShutterCompensate"));
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onSetPIPMode"));
    EXPECT_EQ(count("set_focus="), focus + 1);
    EXPECT_EQ(count("set_shutter="), shutter + 1);
}

// A frame-record file dropped while a camera is connected: the camera is closed, the strip
// turns to its playback face and the file plays through the file source.
TEST_F(PageLive, DroppedRecordFileReplacesTheCamera)
{
    const QString record = QString::fromStdString(s_dir->file("dropped.irqz"));
    ASSERT_TRUE(makeFrameRecord(record, {"--frames", "20", "--fps", "5"}));
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    ASSERT_TRUE(page->realTimeVideo()->isOpened());
    auto *faces = w<QStackedWidget>("videoControlWidget");
    EXPECT_EQ(faces->currentIndex(), PlayerControlWidget::LiveFace);

    emit GlobalAttribute::instance()->sglDragIRQZFileInApp(record);
    EXPECT_FALSE(page->realTimeVideo()->isOpened());
    EXPECT_EQ(faces->currentIndex(), PlayerControlWidget::PlaybackFace);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return w("btnOpenRecord")->isEnabled() && !page->loadBox()->isShowing(); }, 30000));
    EXPECT_TRUE(closer->messages.isEmpty());
    EXPECT_EQ(page->videoSourceType(), VideoAnalysePage::RecordFile);
    EXPECT_FALSE(page->viaVideoPlayer());
    EXPECT_EQ(connectionText(), record);
    EXPECT_TRUE(QTest::qWaitFor([this] { return page->recordVideo()->playState() == RecordVideo::Playing; }, 30000));
    // The camera's live face is reset: no connection shown, no record button.
    EXPECT_FALSE(w("btnDisconnectDevice")->isEnabled());
    EXPECT_FALSE(w("btnRecordState")->isEnabled());
    EXPECT_FALSE(w("deviceControlBar")->isVisibleTo(w("videoAttribute")));
}

TEST_F(PageLive, ClosingThePageWaitsForItsWorker)
{
    // The worker is inside a hanging probe when the page goes away: the destructor waits for
    // it (the probe's time-out), and the worker touches nothing of the page afterwards.
    s_http->fault(Probe, "slow");
    emit page->connectDialog()->sglSelectConfirm(QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(page->workersRunning());
    ASSERT_TRUE(QTest::qWaitFor([] { return probes() >= 1; }, 30000));
    // The deadline is the probe's request time-out; a loaded machine may take several seconds
    // more, but not the 20 s the peer holds its reply.
    const qint64 deadlineMs = HttpInterface::requestTimeout();
    const qint64 marginMs = 12000;
    QElapsedTimer timer;
    timer.start();
    closer.reset();
    page.reset();
    EXPECT_GE(timer.elapsed(), 1000);
    EXPECT_LT(timer.elapsed(), deadlineMs + marginMs)
        << "the page did not close within the probe's time-out of " << deadlineMs << " ms plus " << marginMs << " ms";
    // The worker has ended; what it posted last goes nowhere now that the page is gone.
    deliverQueued();
}

// A snapshot of the camera with two boxes drawn: the camera library writes its JPEG, the page
// paints the boxes into it and keeps the camera's leading segments byte for byte.
TEST_F(PageLive, SnapshotKeepsTheCameraSegmentsAndGetsTheBoxes)
{
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    auto *view = w<GraphicsView>("graphicsView");
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->scene() != nullptr; }, 30000));
    drawBoxes(page.get(), view, {{QPointF(10, 10), QPointF(60, 50)}, {QPointF(90, 60), QPointF(150, 110)}});
    ASSERT_EQ(view->getGraphicsItemCount(), 2);
    // Let the measurement reach the boxes, so their labels are painted too.
    ThreadSpy objects(page->realTimeVideo(), &RealTimeVideo::sglUpdateAnalyseMeasure);
    ASSERT_TRUE(QTest::qWaitFor([&] { return objects.size() >= 2; }, 30000));

    // The camera's own file, read the moment the library reports it written and before the
    // page hears of it: the page's source is connected again behind this reader.
    QByteArray original;
    RealTimeFrame *library = RealTimeFrame::instance();
    ASSERT_TRUE(QObject::disconnect(library, &RealTimeFrame::sglWriteAnalysersToJPG, page->realTimeVideo(),
                                    &RealTimeVideo::sglWriteAnalysersToJPG));
    QMetaObject::Connection taken = QObject::connect(
        library, &RealTimeFrame::sglWriteAnalysersToJPG, library,
        [&original](QString path) { original = readFile(path); }, Qt::DirectConnection);
    QObject::connect(library, &RealTimeFrame::sglWriteAnalysersToJPG, page->realTimeVideo(),
                     &RealTimeVideo::sglWriteAnalysersToJPG);
    QSignalSpy written(page->realTimeVideo(), &RealTimeVideo::sglWriteAnalysersToJPG);
    const QString shot = QString::fromStdString(s_dir->file("IRI_live.jpg"));
    answerSaveDialog(page.get(), shot, QString());
    clickOn(page.get(), "btnPhotoScreenshot");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !written.isEmpty(); }, 30000));
    QObject::disconnect(taken);
    ASSERT_FALSE(original.isEmpty());
    const int header = VideoAnalysePage::getJpegHeaderLength(original.constData(), original.size());
    ASSERT_GT(header, 2);
    const QByteArray result = readFile(shot);
    EXPECT_EQ(result.left(header), original.left(header));
    EXPECT_NE(result, original);
    EXPECT_LT((uchar(result[header]) << 8 | uchar(result[header + 1])), 0xFFE0);
    const QImage before = QImage::fromData(original, "JPEG");
    const QImage after = QImage::fromData(result, "JPEG");
    ASSERT_EQ(after.size(), before.size());
    // A box edge changed. The box was drawn on the fitted picture, so its edge may sit a
    // pixel off the point aimed at.
    const QPoint edge = (QPointF(10, 30) * (double(before.width()) / kIrWidth)).toPoint();
    int change = 0;
    for (int dx = -1; dx <= 1; ++dx)
        change = std::max(change, colourDistance(after.pixel(edge + QPoint(dx, 0)), before.pixel(edge + QPoint(dx, 0))));
    EXPECT_GT(change, 60);
    // The camera's radiometric data still reads through the image model.
    int width = 0, height = 0;
    const std::vector<float> t = temperaturesOf(shot, &width, &height);
    EXPECT_EQ(width, kIrWidth);
    EXPECT_EQ(t.size(), size_t(kIrWidth * kIrHeight));
    QDir().mkpath(QStringLiteral(FERVISTA_CONTROLS_ARTEFACT_DIR));
    QFile::remove(QStringLiteral(FERVISTA_CONTROLS_ARTEFACT_DIR "/videopage_live_snapshot.jpg"));
    QFile::copy(shot, QStringLiteral(FERVISTA_CONTROLS_ARTEFACT_DIR "/videopage_live_snapshot.jpg"));

    // The snapshot opens on the image page with its picture.
    ImageAnalyseWidget imagePage;
    imagePage.resize(900, 700);
    imagePage.show();
    imagePage.openImageByPath(shot);
    ASSERT_TRUE(QTest::qWaitFor([&] { return imagePage.irView()->scene() != nullptr; }, 30000));
    EXPECT_TRUE(fervistatest::becomesTrue([&] { return !imagePage.isLoading(); }));
    saveArtefact(&imagePage, QStringLiteral("videopage_live_snapshot_on_image_page.png"));
}

// Recording both files with the record button, the record clock, and stopping.
TEST_F(PageLive, RecordButtonRecordsBothFiles)
{
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    auto *view = w<GraphicsView>("graphicsView");
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->scene() != nullptr; }, 30000));
    // The radiometric stream is measured: the camera library can record it.
    ThreadSpy measured(page->realTimeVideo(), &RealTimeVideo::sglUpdateFrameMeasure);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !measured.isEmpty(); }, 30000));
    auto *record = w<QPushButton>("btnRecordState");
    auto *strip = w<PlayerControlWidget>("playerControl");
    // A folder named like a video keeps its name.
    const QString folder = QString::fromStdString(s_dir->file("take.mp4"));
    QDir().mkpath(folder);
    answerSaveDialog(page.get(), folder + "/clip.mp4", QStringLiteral("(*.irqz *.mp4)"));
    ThreadSpy pictures(page->realTimeVideo(), &RealTimeVideo::sglRealTimeVideoFrame);
    QTest::mouseClick(record, Qt::LeftButton);
    ASSERT_TRUE(page->realTimeVideo()->isRecording());
    EXPECT_TRUE(record->isChecked());
    EXPECT_TRUE(w<VideoAnalyseTimer>("recordTimer")->isActive());
    ASSERT_TRUE(QTest::qWaitFor([strip] { return strip->isEnabled(); }, PlayerControlWidget::kRecordLockMs + 10000));
    // A second of pictures (key pictures every 10) reaches the files, however slow the machine.
    pictures.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictures.size() >= 25; }, 30000)) << pictures.size();
    QTest::mouseClick(record, Qt::LeftButton);
    EXPECT_FALSE(page->realTimeVideo()->isRecording());
    EXPECT_FALSE(w<VideoAnalyseTimer>("recordTimer")->isActive());
    EXPECT_EQ(w<QTimeEdit>("editRecordTime")->time(), QTime(0, 0, 0));
    // The typed ".mp4" stays; the library adds its own extensions.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{"clip.mp4.irqz", "clip.mp4.mp4"}));
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0",
                            folder + "/clip.mp4.mp4"});
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_TRUE(probe.readAllStandardOutput().contains("video"));
    EXPECT_GT(QFileInfo(folder + "/clip.mp4.irqz").size(), 0);
}

// Recording onto a disk that fills up (a tmpfs of its own, FullDiskFolder): the recording
// ends by itself, the record button and clock stop, the user is told in which folder, and
// each file keeps the whole part of what was written: the MP4 plays to its end without an
// error (ffprobe), the frame-record file opens with its frames. Nothing else is left.
TEST_F(PageLive, RecordingOntoAFullDiskEndsAndKeepsWhatWasWritten)
{
    struct Case
    {
        const char *filter;
        qint64 room; // bytes left free when the recording starts
        QStringList files;
    };
    const Case cases[] = {
        {"(*.irqz *.mp4)", 1 << 20, {"take.irqz", "take.mp4"}}, // the frame records fill it first
        {"(*.mp4)", 32 << 10, {"take.mp4"}},
    };
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    auto *view = w<GraphicsView>("graphicsView");
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->scene() != nullptr; }, 30000));
    ThreadSpy measured(page->realTimeVideo(), &RealTimeVideo::sglUpdateFrameMeasure);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !measured.isEmpty(); }, 30000));
    auto *record = w<QPushButton>("btnRecordState");
    auto *strip = w<PlayerControlWidget>("playerControl");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter);
        FullDiskFolder disk(4 << 20);
        if (!disk.isValid())
            GTEST_SKIP() << disk.reason().toStdString();
        ASSERT_TRUE(disk.fill(c.room));
        closer->messages.clear();
        answerSaveDialog(page.get(), disk.file("take"), QLatin1String(c.filter));
        QTest::mouseClick(record, Qt::LeftButton);
        ASSERT_TRUE(page->realTimeVideo()->isRecording());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page->realTimeVideo()->isRecording(); }, 60000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer->messages.isEmpty(); }, fervistatest::kHangMs));
        EXPECT_EQ(closer->messages, QStringList{"VIDEO_ANALYSE_RECORD_WRITE_FAILED"});
        EXPECT_EQ(page->warningBox()->findChild<QLabel *>("labelCWBText")->text(),
                  Translator::getText("VIDEO_ANALYSE_RECORD_WRITE_FAILED").arg(QDir::toNativeSeparators(disk.path())));
        EXPECT_FALSE(record->isChecked());
        EXPECT_FALSE(w<VideoAnalyseTimer>("recordTimer")->isActive());
        EXPECT_EQ(disk.entries(), c.files);
        // The MP4 reads to its end without an error and holds pictures.
        QProcess probe;
        probe.start("ffprobe", {"-v", "error", "-count_packets", "-select_streams", "v", "-show_entries",
                                "stream=nb_read_packets", "-of", "csv=p=0", disk.file("take.mp4")});
        ASSERT_TRUE(probe.waitForFinished(30000));
        EXPECT_EQ(probe.readAllStandardError(), QByteArray());
        EXPECT_GT(probe.readAllStandardOutput().trimmed().toInt(), 0);
        if (c.files.contains("take.irqz")) {
            RecordVideo reader;
            ASSERT_TRUE(reader.openVideo(disk.file("take.irqz")));
            EXPECT_GT(reader.frameCount(), 0);
            reader.closeVideo();
        }
        // Told once.
        deliverQueued();
        EXPECT_EQ(closer->messages, QStringList{"VIDEO_ANALYSE_RECORD_WRITE_FAILED"});
        ASSERT_TRUE(QTest::qWaitFor([strip] { return strip->isEnabled(); }, PlayerControlWidget::kRecordLockMs + 10000));
    }
}

// A screenshot onto a full disk (a tmpfs of its own, FullDiskFolder), at each step of its
// writing: the camera library's picture, its radiometric sections, the page's painted copy.
// The user is told in which folder, nothing half-written is left; with room again the
// screenshot is the camera's radiometric picture and a brief note says it was saved.
TEST_F(PageLive, ScreenshotOntoAFullDiskIsToldAndLeavesNothing)
{
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    auto *view = w<GraphicsView>("graphicsView");
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->scene() != nullptr; }, 30000));
    ThreadSpy measured(page->realTimeVideo(), &RealTimeVideo::sglUpdateFrameMeasure);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !measured.isEmpty(); }, 30000));
    FullDiskFolder disk(4 << 20);
    if (!disk.isValid())
        GTEST_SKIP() << disk.reason().toStdString();
    // Radiometric as exiftool reads it: the Exif copyright tag (33432) holds "QZIR" or "****".
    auto radiometric = [&disk] {
        QProcess exif;
        exif.start("exiftool", {"-s3", "-Copyright", disk.file("shot.jpg")});
        const QByteArray mark = exif.waitForFinished(30000) ? exif.readAllStandardOutput().trimmed() : QByteArray();
        return mark == "QZIR" || mark == "****";
    };
    auto noteShown = [this] {
        return page->noteBox()->isVisible()
               && page->noteBox()->findChild<QLabel *>("labelCMBText")->text()
                      == Translator::getText("VIDEO_ANALYSE_SCREENSHOT_SUCCESS");
    };
    // Room for none of it, for the picture but not its sections, for the camera's file but
    // not the page's painted copy of it.
    for (const qint64 room : {qint64(0), qint64(16 << 10), qint64(100 << 10)}) {
        SCOPED_TRACE(room);
        ASSERT_TRUE(disk.fill(room));
        closer->messages.clear();
        answerSaveDialog(page.get(), disk.file("shot.jpg"), QString());
        clickOn(page.get(), "btnPhotoScreenshot");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !closer->messages.isEmpty(); }, 30000));
        EXPECT_EQ(closer->messages, QStringList{"VIDEO_ANALYSE_SCREENSHOT_WRITE_FAIL"});
        EXPECT_EQ(page->warningBox()->findChild<QLabel *>("labelCWBText")->text(),
                  Translator::getText("VIDEO_ANALYSE_SCREENSHOT_WRITE_FAIL").arg(QDir::toNativeSeparators(disk.path())));
        EXPECT_FALSE(noteShown());
        const QStringList left = disk.entries();
        // Only the camera's whole radiometric picture may stay, when the painted copy failed.
        EXPECT_TRUE(left.isEmpty() || (left == QStringList{"shot.jpg"}
                                       && radiometric()))
            << left.join(",").toStdString();
        QFile::remove(disk.file("shot.jpg"));
        ASSERT_TRUE(QFile::remove(disk.file(".ballast")));
    }
    closer->messages.clear();
    answerSaveDialog(page.get(), disk.file("shot.jpg"), QString());
    clickOn(page.get(), "btnPhotoScreenshot");
    ASSERT_TRUE(QTest::qWaitFor(noteShown, 30000));
    EXPECT_TRUE(closer->messages.isEmpty());
    EXPECT_EQ(disk.entries(), QStringList{"shot.jpg"});
    EXPECT_TRUE(radiometric());
}

// A time window on the connection clock: nothing until 00:01:00, then a picture every 10 s
// until 00:02:00. The clock is moved by the test.
TEST_F(PageLive, TimeWindowOnTheConnectionClock)
{
    QDateTime now = QDateTime(QDate(2024, 3, 5), QTime(14, 0, 0));
    CurveClock::setSource([&now] { return now; });
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    auto *view = w<GraphicsView>("graphicsView");
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->scene() != nullptr; }, 30000));
    // The radiometric stream is measured: the camera library can take snapshots.
    ThreadSpy measured(page->realTimeVideo(), &RealTimeVideo::sglUpdateFrameMeasure);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !measured.isEmpty(); }, 30000));
    auto *strip = w<PlayerControlWidget>("playerControl");
    auto *clock = w<VideoAnalyseTimer>("connectTimer");
    auto tickTo = [&](QTime target) {
        while (strip->connectTime() < target) {
            now = now.addSecs(1);
            emit clock->sglVideoAnalyseTimeout();
        }
    };
    const QString folder = QString::fromStdString(s_dir->file("window"));
    QDir().mkpath(folder);
    auto pictures = [&folder] { return QDir(folder).entryList({"IRI_*.jpg"}, QDir::Files, QDir::Name); };
    auto fire = [](const QTimer &timer) {
        ASSERT_TRUE(timer.isActive());
        ASSERT_TRUE(QMetaObject::invokeMethod(const_cast<QTimer *>(&timer), "timeout"));
    };
    // The folder as the dialog's folder button chooses it.
    QTimer::singleShot(0, page.get(), [&] {
        AutomaticScreenshot *d = page->automaticScreenshot();
        QTimer::singleShot(0, d, [folder] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                dialog->setDirectory(folder);
                dialog->selectFile(folder);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        clickOn(d, "btnASPath");
        clickOn(d, "btnASCancel");
    });
    clickOn(page.get(), "btnScreenshotSet");
    confirmCaptureSettings(page.get(), page->automaticScreenshot(), 1, 5, 10, QTime(0, 1, 0), QTime(0, 2, 0), 10);

    // A picture is complete when the camera library reports it written.
    QSignalSpy written(page->realTimeVideo(), &RealTimeVideo::sglWriteAnalysersToJPG);
    tickTo(QTime(0, 0, 20));
    clickOn(page.get(), "boxAutoCapture");
    EXPECT_EQ(page->captureFolder(), folder);
    EXPECT_TRUE(page->captureStopTimer().isActive());
    EXPECT_FALSE(page->frameCaptureTimer().isActive());
    tickTo(QTime(0, 0, 59));
    fire(page->captureStopTimer());
    EXPECT_TRUE(pictures().isEmpty());
    tickTo(QTime(0, 1, 0));
    fire(page->captureStopTimer());
    // Counted on the folder: the page's own 10 s timer may fire too on a slow machine, but
    // the clock has not moved then and it writes a picture of the same name again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictures().size() == 1 && !written.isEmpty(); }, 30000))
        << pictures().join(",").toStdString();
    EXPECT_EQ(page->frameCaptureTimer().interval(), 10000);
    for (int taken = 2; taken <= 6; ++taken) {
        tickTo(QTime(0, 1, 0).addSecs((taken - 1) * 10));
        fire(page->frameCaptureTimer());
        ASSERT_TRUE(QTest::qWaitFor([&] { return pictures().size() == taken; }, 30000))
            << taken << ": " << pictures().join(",").toStdString();
    }
    tickTo(QTime(0, 2, 0));
    fire(page->captureStopTimer());
    EXPECT_FALSE(w<QCheckBox>("boxAutoCapture")->isChecked());
    EXPECT_FALSE(page->captureStopTimer().isActive());
    EXPECT_FALSE(page->frameCaptureTimer().isActive());
    // Nothing more comes: a short quiet spell for a late picture, no bound on anything.
    QTest::qWait(300);
    EXPECT_EQ(pictures().size(), 6);
    // Names by the clock, one a period apart.
    const QStringList names = pictures();
    for (int i = 1; i < names.size(); ++i) {
        const QDateTime a = QDateTime::fromString(names.at(i - 1), "'IRI_'yyyyMMdd_hhmmss'.jpg'");
        const QDateTime b = QDateTime::fromString(names.at(i), "'IRI_'yyyyMMdd_hhmmss'.jpg'");
        EXPECT_EQ(a.secsTo(b), 10) << names.at(i).toStdString();
    }
    CurveClock::setSource(nullptr);
}

// The device bar's buttons, clicked, on a camera of the live camera library: focus and both
// compensations reach it with their codes, the stream modes send nothing.
TEST_F(PageLive, DeviceButtonsReachTheCameraButNoStreamModes)
{
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    QFile log(QString::fromStdString(s_dir->file("requests")));
    // The values of one query, in the order they arrived, and the number of requests.
    auto sent = [&log](const char *query, int *total = nullptr) {
        std::vector<int> values;
        int all = 0;
        if (log.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : log.readAll().split('\n')) {
                const QByteArray request = QByteArray::fromHex(line.trimmed());
                all += request.isEmpty() ? 0 : 1;
                const int at = request.indexOf(query);
                if (at >= 0) {
                    QByteArray value = request.mid(at + int(qstrlen(query)));
                    int end = 0;
                    while (end < value.size() && (isdigit(uchar(value[end])) || value[end] == '-'))
                        ++end;
                    values.push_back(value.left(end).toInt());
                }
            }
            log.close();
        }
        if (total)
            *total = all;
        return values;
    };
    const size_t focusBefore = sent("set_focus=").size();
    const size_t shutterBefore = sent("set_shutter=").size();
    QWidget *bar = page->findChild<DeviceControlBar *>();
    ASSERT_NE(bar, nullptr);
    for (const char *button : {"btnFarFocus", "btnNearFocus", "btnAutoFocus", "btnDCDScene", "btnDCDShutter"}) {
        ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isEnabled(); }, 30000));
        QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton);
    }
    std::vector<int> focus = sent("set_focus=");
    focus.erase(focus.begin(), focus.begin() + long(focusBefore));
    std::vector<int> shutter = sent("set_shutter=");
    shutter.erase(shutter.begin(), shutter.begin() + long(shutterBefore));
    EXPECT_EQ(focus, (std::vector<int>{1, 0, 2, 0, 3}));
    EXPECT_EQ(shutter, (std::vector<int>{0, 1}));

    // Stream modes: not one request more. The focus requests above were answered already.
    int before = 0, after = 0;
    sent("set_", &before);
    for (const char *button : {"btnIRMode", "btnVLMode", "btnPIPMode", "btnMIFMode", "btnFProtectMode",
                               "btnBWhiteMode", "btnFSceneMode", "btnSRescueMode", "btnTDetecMode", "btnStandMode"}) {
        w<QPushButton>(button)->setEnabled(true);
        QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton);
    }
    // A short quiet spell for a late request; none may come.
    QTest::qWait(200);
    sent("set_", &after);
    EXPECT_EQ(after, before);
}
