// The video page reads back the loopback camera's scene: camera_scene.py writes what the
// camera of tests/peers/loopback_camera.py sends (a wall at 22.0 °C, a warm disc of radius
// 30 around (80, 60) at 45.0 °C with a hot spot of radius 5 at 60.0 °C); http_peer.py,
// old_camera_peer.py and camera_rtsp_peer.py play it on 127.0.0.1.
#include "videopagetestsupport.h"
#include "recordtestsupport.h"

#include "../../DeviceManage/sourcestestsupport.h"

#include "camera_peer.h"
#include "libs/livestream/tests/live_camera.h"

#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "Common/ImageFiles/infraredimagerecords.h"
#include "UI/Common/custommessagebox.h"
#include "DeviceManage/realtimevideo.h"
#include "UI/AnalysePanels/measureparambar.h"
#include "UI/Common/Canvas/graphicsview.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The expected values in both tests come from these numbers, so they must agree with what the
// scene script writes.
const float Wall = 22.0f, Object = 45.0f, HotSpot = 60.0f;
const QPointF Centre(80, 60);

// The temperature at a pixel, with both radii inclusive: (83, 64) is exactly 5 away and reads 60,
// (110, 60) is exactly 30 away and reads 45, (111, 60) is wall at 22. The smaller radius is asked
// first because the hot spot lies inside the disc.
float sceneTemperature(int x, int y)
{
    const double d = std::hypot(x - Centre.x(), y - Centre.y());
    return d <= 5 ? HotSpot : d <= 30 ? Object : Wall;
}

// The scene and the three peers are set up once for all tests, as they are separate processes that
// take time to start; the page is new for each test. The page finds the peers through the stored
// camera settings and two environment variables.
class PageScene : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // All four objects exist before the first assertion, so the teardown finds them even when
        // the setup stops half way.
        s_dir = new TempDir;
        s_http = new CameraPeer;
        s_control = new PeerProcess;
        s_rtsp = new PeerProcess;
        QProcess scene;
        // Only the error output goes to the test's log. Standard output stays readable here,
        // because the script reports the size of an infrared frame on it.
        scene.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        scene.start(QStringLiteral("python3"),
                    {QStringLiteral(CAMERA_SCENE), QString::fromStdString(s_dir->path())});
        // The script has to be finished before the peers start, since they are given the files it
        // writes.
        ASSERT_TRUE(scene.waitForFinished(60000));
        ASSERT_EQ(scene.exitCode(), 0);
        const QString frameBytes = QString::fromLatin1(scene.readAllStandardOutput()).trimmed();
        // The peers choose their ports when they start, so the ports can be published only
        // afterwards, and that has to happen before SetUp builds the first page.
        ASSERT_TRUE(s_http->start());
        ASSERT_TRUE(s_control->start("old_camera_peer.py", {"--calibration", s_dir->file("calibration")}));
        ASSERT_TRUE(s_rtsp->start("camera_rtsp_peer.py", {"--video", s_dir->file("clip.h264"), "--loop", "--ir",
                                                          s_dir->file("ir.bin"), "--ir-frame-bytes",
                                                          frameBytes.toStdString()}));
        ::setenv("QLIVESTREAM_CAMERA_PORT", std::to_string(s_control->port()).c_str(), 1);
        ::setenv("QLIVESTREAM_RTSP_PORT", std::to_string(s_rtsp->port()).c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        // The peers are stopped before the folder with the files they play is removed.
        delete s_rtsp;
        delete s_control;
        delete s_http;
        delete s_dir;
    }
    void SetUp() override
    {
        // Set again for every test, before the page is built, so that the page meets the same
        // device name whatever an earlier test did.
        Json::Value state;
        state["device_name"] = "VX412";
        s_http->setState(state);
        setCameraSettings(QStringLiteral("127.0.0.2"), s_http->port());
        page = std::make_unique<VideoAnalysePage>();
        closer = std::make_unique<MessageCloser>(*page);
    }
    void TearDown() override
    {
        closer.reset();
        page.reset();
    }

    static inline TempDir *s_dir = nullptr;
    static inline CameraPeer *s_http = nullptr;
    static inline PeerProcess *s_control = nullptr;
    static inline PeerProcess *s_rtsp = nullptr;
    std::unique_ptr<VideoAnalysePage> page;
    std::unique_ptr<MessageCloser> closer;
};

} // namespace

TEST_F(PageScene, ReadsBackTheTemperaturesTheCameraSent)
{
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(closer->messages.isEmpty()) << closer->messages.join(",").toStdString();
    auto *view = need<GraphicsView>(page.get(), "graphicsView");
    // Positions can be converted only once the canvas has a scene, and that takes until the stream
    // is running.
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->scene() != nullptr; }, 30000));

    // A box on the wall and one over the warm object, drawn with the mouse on the
    // 160 x 120 frame fitted to the canvas.
    QWindow *window = page->windowHandle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    const QRect picture = view->mapFromScene(QRectF(0, 0, kIrWidth, kIrHeight)).boundingRect();
    const QSize port = view->viewport()->size();
    // A picture fitted with its proportions kept fills the canvas in one direction only, so one of
    // the two sides is enough. Six pixels are allowed for frame and rounding.
    EXPECT_TRUE(picture.width() >= port.width() - 6 || picture.height() >= port.height() - 6)
        << picture.width() << "x" << picture.height() << " in " << port.width() << "x" << port.height();
    // Mouse events go to the window, so a scene point is converted twice: to the viewport, then to
    // the page.
    auto toWindow = [view, this](QPointF scenePos) {
        return view->viewport()->mapTo(page.get(), view->mapFromScene(scenePos));
    };
    auto drawBox = [&](QPointF from, QPointF to) {
        // The tool is chosen anew for each box. The drag goes through the middle before it reaches
        // the end, so the canvas sees movement between press and release.
        QTest::mouseClick(need<QAbstractButton>(page.get(), "btnToolRect"), Qt::LeftButton);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, toWindow(from));
        QTest::mouseMove(window, toWindow((from + to) / 2));
        QTest::mouseMove(window, toWindow(to));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, toWindow(to));
    };
    // Created before the drawing, as it has to catch both items. The third argument of the signal
    // is the name by which the measurements are found later.
    QSignalSpy created(view, &GraphicsView::sglGraphicsItemCreated);
    // The wall box comes no closer to the centre than its corner (38, 28), about 53 away, so it is
    // all wall. The corners of the second box are about 25.5 away, inside the radius of 30, so it
    // holds disc and hot spot but no wall.
    drawBox(QPointF(8, 8), QPointF(38, 28));
    drawBox(QPointF(62, 42), QPointF(98, 78));
    ASSERT_EQ(created.size(), 2);
    const QString wallBox = created.at(0).at(2).toString();
    const QString objectBox = created.at(1).at(2).toString();

    // Connected after the boxes were drawn, so the reports counted below come from a time when
    // both were on the canvas.
    ThreadSpy frames(page->realTimeVideo(), &RealTimeVideo::sglUpdateFrameMeasure);
    ThreadSpy objects(page->realTimeVideo(), &RealTimeVideo::sglUpdateAnalyseMeasure);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() >= 2; }, 30000)) << "frame measurements";
    ASSERT_TRUE(QTest::qWaitFor([&] { return objects.size() >= 4; }, 30000)) << "object measurements";
    // The page was connected to the reports before the spies: it has taken each one they hold.

    // The objects on the canvas, in tenths of a degree.
    QVector<Analyser_T> measured;
    view->getAnalyseParamList(measured);
    ASSERT_EQ(measured.size(), 2);
    // An average of -1 means that it is not checked: for the second box it would depend on how
    // many hot pixels fall inside. Its minimum is 45 because the box contains no wall.
    const struct
    {
        QString name;
        float max, min, avg;
    } boxes[] = {
        {wallBox, Wall, Wall, Wall},
        {objectBox, HotSpot, Object, -1.0f},
    };
    for (const auto &box : boxes) {
        SCOPED_TRACE(box.name.toStdString());
        const auto found = std::find_if(measured.begin(), measured.end(),
                                        [&box](const Analyser_T &a) { return a.name == box.name; });
        // Asserted, since the iterator is used right below.
        ASSERT_NE(found, measured.end());
        // The canvas keeps tenths of a degree, so 22.0 °C is 220 and the tolerance of 0.5 is a
        // twentieth of a degree.
        EXPECT_NEAR(found->max_temp, box.max * 10.0f, 0.5);
        EXPECT_NEAR(found->min_temp, box.min * 10.0f, 0.5);
        if (box.avg >= 0.0f) {
            EXPECT_NEAR(found->avg_temp, box.avg * 10.0f, 0.5);
        }
    }

    // The whole frame: hottest and coolest spot where the scene has them, the mean of the
    // scene, the hot spot in the middle.
    double sum = 0.0;
    for (int y = 0; y < kIrHeight; ++y)
        for (int x = 0; x < kIrWidth; ++x)
            sum += sceneTemperature(x, y);
    // The disc and the hot spot raise the mean only a little above the wall, to about 25.4 °C, so
    // a mean taken over the wrong area would show.
    const float mean = float(sum / (kIrWidth * kIrHeight));
    // The report holds the maximum and its point, the minimum and its point, the mean and the
    // centre value, in that order. Many pixels share the extremes, so the test does not expect a
    // particular point but asks the scene for the temperature there.
    const QList<QVariant> frame = frames.last();
    EXPECT_FLOAT_EQ(frame.at(0).toFloat(), HotSpot);
    EXPECT_FLOAT_EQ(sceneTemperature(int(frame.at(1).toPointF().x()), int(frame.at(1).toPointF().y())), HotSpot);
    EXPECT_FLOAT_EQ(frame.at(2).toFloat(), Wall);
    EXPECT_FLOAT_EQ(sceneTemperature(int(frame.at(3).toPointF().x()), int(frame.at(3).toPointF().y())), Wall);
    EXPECT_NEAR(frame.at(4).toFloat(), mean, 0.05);
    EXPECT_FLOAT_EQ(frame.at(5).toFloat(), HotSpot);

    // What the measurement bar shows: no range marks, the scene's values.
    auto *bar = page->findChild<MeasureParamBar *>();
    ASSERT_NE(bar, nullptr);
    QStringList texts;
    for (QLabel *label : bar->findChildren<QLabel *>())
        texts << label->text();
    for (float t : {HotSpot, Wall}) {
        // The expected text comes from the bar's own function and would carry a range mark if the
        // value lay outside the bar's bounds. That is why the marks are ruled out separately
        // below.
        const QString expected = MeasureParamBar::valueText(t, bar->upperBound(), bar->lowerBound(), 0, 1, true);
        EXPECT_FALSE(expected.startsWith(QLatin1Char('<')) || expected.startsWith(QLatin1Char('>')));
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << " in " << texts.join("|").toStdString();
    }
    // The measurement parameters the camera sends with its frames: 2.0 m, 23.0 °C, 70 %.
    const struct
    {
        const char *edit;
        QString text;
    } parameters[] = {
        {"irpb_editFullImageDistance", QStringLiteral("2.0")},
        {"irpb_editReflectTemper", QStringLiteral("23.0")},
        {"irpb_editRelativeHumidity", QStringLiteral("70")},
    };
    for (const auto &parameter : parameters) {
        SCOPED_TRACE(parameter.edit);
        auto *edit = need<QLineEdit>(page.get(), parameter.edit);
        // The parameters arrive with the stream and may come later than the first measurements, so
        // the text is waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return edit->text() == parameter.text; }, 30000))
            << edit->text().toStdString();
        // Readable: the text stands out of the field's ground (white on white reads as empty).
        const QImage shown = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The pixel at the left edge, half way down, serves as the ground colour. A pixel counts
        // as ink when its grey differs from that by more than 80, so text in the colour of the
        // ground gives no ink at all.
        const int ground = qGray(shown.pixel(1, shown.height() / 2));
        int ink = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ink += std::abs(qGray(shown.pixel(x, y)) - ground) > 80 ? 1 : 0;
        EXPECT_GT(ink, 15);
    }
    saveArtefact(page.get(), QStringLiteral("videopage_scene.png"));
}

// A screenshot of the live page opened as the picture page opens it: the settings the live
// page had (no isotherm, the automatic range) and the same frame statistics the live page
// read, which are the scene's; its temperatures are the scene's pixel by pixel.
TEST_F(PageScene, ScreenshotReadsWhatTheLivePageRead)
{
    page->resize(1223, 694);
    page->show();
    ASSERT_TRUE(confirmAddress(*page, QStringLiteral("127.0.0.1")));
    auto *view = need<GraphicsView>(page.get(), "graphicsView");
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->scene() != nullptr; }, 30000));
    ThreadSpy frames(page->realTimeVideo(), &RealTimeVideo::sglUpdateFrameMeasure);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() >= 2; }, 30000)) << "frame measurements";
    // The screenshot may hold a later frame than this report. They can still be compared, because
    // the scene does not change from frame to frame.
    const QList<QVariant> live = frames.last();

    QTemporaryDir folder;
    const QString shot = folder.filePath(QStringLiteral("shot.jpg"));
    // The answer must be waiting before the click, which is what opens the save dialog.
    answerSaveDialog(page.get(), shot, QString());
    clickOn(page.get(), "btnPhotoScreenshot");
    // A visible box alone is not enough, since it could show another note. Only the success text
    // says that the file can be opened.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return page->noteBox()->isVisible()
                   && page->noteBox()->findChild<QLabel *>("labelCMBText")->text()
                          == Translator::getText("VIDEO_ANALYSE_SCREENSHOT_SUCCESS");
        },
        30000));

    InfraredImage *image = ImageManagement::instance()->openImage(shot);
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->openPicture());
    EXPECT_EQ(image->getIsothermParam().iso_type, 0);
    EXPECT_FALSE(image->getMappingParam().manual_mapping);
    const IMAGE_MEASURE_TEMP_PARAM stats = image->getTemperatureStatistics();
    EXPECT_NEAR(stats.max_temp, live.at(0).toFloat(), 0.05);
    EXPECT_NEAR(stats.min_temp, live.at(2).toFloat(), 0.05);
    EXPECT_NEAR(stats.avg_temp, live.at(4).toFloat(), 0.05);
    double sum = 0.0;
    for (int y = 0; y < kIrHeight; ++y)
        for (int x = 0; x < kIrWidth; ++x)
            sum += sceneTemperature(x, y);
    // Compared with the scene as well as with the live page: a mistake common to the live reading
    // and the file would pass the three checks above.
    EXPECT_NEAR(stats.avg_temp, sum / (kIrWidth * kIrHeight), 0.05);
    // The buffer below is sized from these constants, so the picture's own size must match before
    // it is filled.
    ASSERT_EQ(image->getWidth(), kIrWidth);
    ASSERT_EQ(image->getHeight(), kIrHeight);
    std::vector<float> t(size_t(kIrWidth * kIrHeight));
    ASSERT_TRUE(image->getTemperatureData(t.data()));
    int off = 0;
    // The values lie row by row, pixel (x, y) at y * width + x. Counting the pixels that are off
    // gives one failure with a number instead of up to 19200 separate ones.
    for (int y = 0; y < kIrHeight; ++y)
        for (int x = 0; x < kIrWidth; ++x)
            off += std::abs(t[size_t(y * kIrWidth + x)] - sceneTemperature(x, y)) > 0.15f ? 1 : 0;
    EXPECT_EQ(off, 0);
    // Closed before the temporary folder, and the file in it, is removed at the end of the test.
    image->closePicture();
}
