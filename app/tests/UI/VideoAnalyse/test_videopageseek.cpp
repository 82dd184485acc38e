// A paused file on the video page, sought with the slider and the jump field and stepped
// frame by frame: whatever frame is on the screen, the measurement bar, an object drawn on
// the canvas and the time field are that frame's. The IR video's hot spot moves and warms
// frame by frame (make_ir_video from raw frames of a scene given in degrees); the frame
// record's hot spot crosses the picture (make_frame_record, its scene from testdata).
#include "videopagetestsupport.h"

#include "../../DeviceManage/sourcestestsupport.h"
#include "video_files.h"

#include "testdata/degreescene.h"

#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "DeviceManage/recordvideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/AnalysePanels/measureparambar.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The IR video: 64 x 48, 20 frames at 5 per second. The background is 20.0 to 23.0 degrees
// over the left 16 columns and 24.0 beyond; a 5 x 5 hot spot at 40 + 2 f degrees moves
// down and to the right, over the frame's centre in frames 5 to 7.
const int IrWidth = 64, IrHeight = 48, SeekIrFrames = 20, SeekIrFps = 5;

int spotX(int f) { return 20 + 2 * f; }
int spotY(int f) { return 18 + f; }
double spotDegrees(int f) { return 40.0 + 2.0 * f; }

double irScene(int x, int y, int f)
{
    if (std::abs(x - spotX(f)) <= 2 && std::abs(y - spotY(f)) <= 2)
        return spotDegrees(f);
    return x < 16 ? 20.0 + 0.2 * x : 24.0;
}

double irMean(int f)
{
    double sum = 0.0;
    for (int y = 0; y < IrHeight; ++y)
        for (int x = 0; x < IrWidth; ++x)
            sum += irScene(x, y, f);
    return sum / (IrWidth * IrHeight);
}

// The frame record: make_frame_record's moving spot, 15 frames at 5 per second.
const int RecordFrames = 15, RecordFps = 5;

DegreeScene::Scene recordScene(int f)
{
    return DegreeScene::movingSpot(DegreeScene::Scene(), f, RecordFrames);
}

struct Shown
{
    float max = 0, min = 0, avg = 0, centre = 0;
};

class PageSeek : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        VideoSpec spec;
        spec.width = IrWidth;
        spec.height = IrHeight;
        spec.words = curveFamilyWords();
        spec.userData = sceneStreamJson();
        spec.frames = SeekIrFrames;
        spec.fps = SeekIrFps;
        spec.degrees = irScene;
        ASSERT_TRUE(makeVideo(spec, file("moving.mp4").toStdString()));
        ASSERT_TRUE(QFile::rename(file("moving.mp4"), file("moving.irqz")));
        ASSERT_TRUE(makeFrameRecord(file("record.irqz"), {"--frames", QString::number(RecordFrames), "--fps",
                                                          QString::number(RecordFps)}));
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    void SetUp() override
    {
        Translator::instance()->changeLanguage(QStringLiteral("english"));
        page = std::make_unique<VideoAnalysePage>();
        closer = std::make_unique<MessageCloser>(*page);
        page->resize(1223, 694);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    void TearDown() override
    {
        closer.reset();
        page.reset();
    }
    static QString file(const QString &name) { return dir->filePath(name); }
    template <typename T = QWidget>
    T *w(const char *name)
    {
        return need<T>(page.get(), name);
    }
    bool drop(const QString &path)
    {
        emit GlobalAttribute::instance()->sglDragIRQZFileInApp(path);
        return QTest::qWaitFor(
            [this] { return w("btnOpenRecord")->isEnabled() && !page->loadBox()->isShowing(); }, 20000);
    }
    QSlider *slider() { return w<QSlider>("sliderPlayTime"); }
    QTime playTime() { return w<QTimeEdit>("editPlayTime")->time(); }

    // The four values of the measurement bar, read back from its labels.
    bool shown(Shown &s)
    {
        bool ok[4] = {};
        s.max = w<QLabel>("mpb_labelMaxTemperValue")->text().toFloat(&ok[0]);
        s.min = w<QLabel>("mpb_labelMinTemperValue")->text().toFloat(&ok[1]);
        s.avg = w<QLabel>("mpb_labelAvgTemperValue")->text().toFloat(&ok[2]);
        s.centre = w<QLabel>("mpb_labelCenterTemperValue")->text().toFloat(&ok[3]);
        return ok[0] && ok[1] && ok[2] && ok[3];
    }
    // The object's record on the canvas, tenths of a degree.
    Analyser_T object()
    {
        QVector<Analyser_T> measured;
        w<GraphicsView>("graphicsView")->getAnalyseParamList(measured);
        return measured.isEmpty() ? Analyser_T() : measured.first();
    }
    // A box drawn with the mouse between two picture points.
    void drawBox(QPointF from, QPointF to)
    {
        auto *view = w<GraphicsView>("graphicsView");
        QWindow *window = page->windowHandle();
        auto at = [view, this](QPointF scenePos) {
            return view->viewport()->mapTo(page.get(), view->mapFromScene(scenePos));
        };
        QSignalSpy created(view, &GraphicsView::sglGraphicsItemCreated);
        QTest::mouseClick(w<QAbstractButton>("btnToolRect"), Qt::LeftButton);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(from));
        QTest::mouseMove(window, at((from + to) / 2));
        QTest::mouseMove(window, at(to));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(to));
        ASSERT_EQ(created.size(), 1);
    }
    void clickSlider(int permille)
    {
        QSlider *bar = slider();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          QPoint(bar->width() * permille / 1000, bar->height() / 2));
    }

    static inline QTemporaryDir *dir = nullptr;
    std::unique_ptr<VideoAnalysePage> page;
    std::unique_ptr<MessageCloser> closer;
};

} // namespace

TEST_F(PageSeek, PausedIrVideoShowsTheFrameItStandsOn)
{
    ASSERT_TRUE(drop(file("moving.irqz")));
    ASSERT_TRUE(page->viaVideoPlayer());
    VideoPlayer *player = page->videoPlayer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->playState() == VideoPlayer::Playing; }, fervistatest::kHangMs));
    auto *view = w<GraphicsView>("graphicsView");
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->scene() != nullptr; }, fervistatest::kHangMs));
    QCoreApplication::processEvents();
    // A box over the lower right of the picture, which the spot enters from frame 10 on; its
    // corners as the canvas took them.
    drawBox(QPointF(40, 28), QPointF(60, 44));
    ASSERT_EQ(object().point.size(), 2);
    const QRect box = QRect(object().point[0], object().point[1]).normalized();
    ASSERT_TRUE(box.contains(44, 30)) << "the spot's place in frame 12";
    clickOn(page.get(), "btnPlayVideo");
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->playState() == VideoPlayer::Paused; }, fervistatest::kHangMs));
    const qint64 duration = player->duration();
    ASSERT_EQ(duration, qint64(SeekIrFrames) * 1000000 / SeekIrFps);

    // Which frame the bar shows: the spot's temperature names it (40 + 2 f).
    auto frameShown = [&] {
        Shown s;
        if (!shown(s))
            return -1;
        const int f = int(std::lround((s.max - 40.0) / 2.0));
        return f >= 0 && f < SeekIrFrames && std::abs(s.max - spotDegrees(f)) < 0.05 ? f : -1;
    };
    // Everything on screen is frame f's: the bar, the object, the time field and the slider.
    auto check = [&](int f, const char *how) {
        SCOPED_TRACE(how);
        SCOPED_TRACE(f);
        Shown s;
        const bool settled = QTest::qWaitFor(
            [&] {
                return frameShown() == f && QTime(0, 0, 0).secsTo(playTime()) == f / SeekIrFps
                       && slider()->value() == int(qint64(f) * 1000000 / SeekIrFps * 1000 / duration);
            },
            fervistatest::kHangMs);
        shown(s);
        EXPECT_TRUE(settled) << "frame shown " << frameShown() << ", time "
                             << playTime().toString().toStdString() << ", slider " << slider()->value();
        EXPECT_NEAR(s.max, spotDegrees(f), 0.05);
        EXPECT_NEAR(s.min, 20.0, 0.05);
        EXPECT_NEAR(s.centre, irScene(IrWidth / 2, IrHeight / 2, f), 0.05);
        EXPECT_NEAR(s.avg, irMean(f), 0.15);
        // The box: the spot's temperature when the spot is inside, the background's else;
        // a spot on the outline is left out (which edge pixels it holds is the canvas's matter).
        auto spotIn = [&](const QRect &r) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (irScene(x, y, f) > 24.0)
                        return true;
            return false;
        };
        const bool spotInside = spotIn(box.adjusted(1, 1, -1, -1));
        if (spotInside != spotIn(box.adjusted(-1, -1, 1, 1)))
            return;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return std::abs(object().max_temp - (spotInside ? spotDegrees(f) : 24.0) * 10.0) < 0.5; }, fervistatest::kHangMs))
            << object().max_temp << " min " << object().min_temp << " avg " << object().avg_temp;
        EXPECT_NEAR(object().min_temp, 240.0, 0.5);
        if (!spotInside) {
            EXPECT_NEAR(object().avg_temp, 240.0, 0.5);
        }
    };
    // The first frame at or after a slider position.
    auto atPermille = [&](int value) {
        const qint64 target = qint64(double(duration) * value / 1000.0);
        for (int f = 0; f < SeekIrFrames; ++f)
            if (qint64(f) * 1000000 / SeekIrFps >= target)
                return f;
        return SeekIrFrames - 1;
    };

    QSignalSpy seeks(w<PlayerControlWidget>("playerControl"), &PlayerControlWidget::sglSeekRecordByPos);
    clickSlider(700);
    ASSERT_EQ(seeks.size(), 1);
    const int far = atPermille(seeks.last().at(0).toInt());
    check(far, "slider");
    ASSERT_TRUE(far >= 10) << "the spot is inside the box";
    clickSlider(300);
    ASSERT_EQ(seeks.size(), 2);
    const int near = atPermille(seeks.last().at(0).toInt());
    check(near, "slider back");
    clickOn(page.get(), "btnNextFrame");
    check(near + 1, "next frame");
    clickOn(page.get(), "btnPreviousFrame");
    check(near, "previous frame");
    clickOn(page.get(), "btnPreviousFrame");
    check(near - 1, "previous frame again");
    // The jump field: second 3, the first frame after it.
    w<QTimeEdit>("editJumpTime")->setTime(QTime(0, 0, 3));
    clickOn(page.get(), "btnJumpTime");
    check(16, "jump to 00:00:03");
    clickOn(page.get(), "btnNextFrame");
    check(17, "next frame after the jump");
    EXPECT_EQ(player->playState(), VideoPlayer::Paused);
    saveArtefact(page.get(), QStringLiteral("videopage_seek_ir.png"));
}

TEST_F(PageSeek, PausedFrameRecordShowsTheFrameItStandsOn)
{
    ASSERT_TRUE(drop(file("record.irqz")));
    ASSERT_FALSE(page->viaVideoPlayer());
    RecordVideo *record = page->recordVideo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return record->playState() == RecordVideo::Playing; }, fervistatest::kHangMs));
    auto *view = w<GraphicsView>("graphicsView");
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->scene() != nullptr; }, fervistatest::kHangMs));
    QCoreApplication::processEvents();
    // A box around the frame's centre, which the spot crosses in the middle frames.
    const QRect box(26, 18, 12, 12);
    drawBox(box.topLeft(), box.topLeft() + QPoint(box.width(), box.height()));
    clickOn(page.get(), "btnPlayVideo");
    ASSERT_TRUE(QTest::qWaitFor([&] { return record->playState() == RecordVideo::Paused; }, fervistatest::kHangMs));

    auto check = [&](int f, const char *how) {
        SCOPED_TRACE(how);
        SCOPED_TRACE(f);
        ASSERT_EQ(record->frameIndex(), f);
        const DegreeScene::Scene scene = recordScene(f);
        const std::vector<float> degrees = DegreeScene::render(scene);
        const DegreeScene::Extremes e = DegreeScene::extremes(degrees);
        const double centre = DegreeScene::at(scene, scene.width / 2, scene.height / 2);
        // The box's hottest pixel lies between that of its inside and that of its outline's
        // outer neighbours, whichever edge pixels the outline holds.
        auto boxMax = [&](int grow) {
            double m = -1000.0;
            for (int y = box.top() - grow; y <= box.bottom() + grow; ++y)
                for (int x = box.left() - grow; x <= box.right() + grow; ++x)
                    m = std::max(m, DegreeScene::at(scene, x, y));
            return m;
        };
        const double boxLow = boxMax(-1), boxHigh = boxMax(1);
        Shown s;
        const bool settled = QTest::qWaitFor(
            [&] {
                return shown(s) && std::abs(s.centre - centre) < 0.15 && std::abs(s.max - e.max) < 0.15
                       && std::abs(s.min - e.min) < 0.15
                       && QTime(0, 0, 0).secsTo(playTime()) == f / RecordFps && slider()->value() == f;
            },
            fervistatest::kHangMs);
        EXPECT_TRUE(settled) << "shown " << s.max << "/" << s.min << "/" << s.centre << " for " << e.max << "/"
                             << e.min << "/" << centre << ", time " << playTime().toString().toStdString()
                             << ", slider " << slider()->value();
        EXPECT_NEAR(s.avg, e.average, 0.15);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const double t = object().max_temp / 10.0;
                return t > boxLow - 0.15 && t < boxHigh + 0.15;
            },
            fervistatest::kHangMs))
            << object().max_temp << " for " << boxLow << ".." << boxHigh;
    };

    QSignalSpy seeks(w<PlayerControlWidget>("playerControl"), &PlayerControlWidget::sglSeekRecordByPos);
    clickSlider(500);
    ASSERT_EQ(seeks.size(), 1);
    const int middle = seeks.last().at(0).toInt();
    check(middle, "slider");
    clickSlider(50);
    check(seeks.last().at(0).toInt(), "slider back");
    clickOn(page.get(), "btnNextFrame");
    check(seeks.last().at(0).toInt() + 1, "next frame");
    w<QTimeEdit>("editJumpTime")->setTime(QTime(0, 0, 1));
    clickOn(page.get(), "btnJumpTime");
    check(RecordFps, "jump to 00:00:01");
    clickOn(page.get(), "btnPreviousFrame");
    check(RecordFps - 1, "previous frame");
    EXPECT_EQ(record->playState(), RecordVideo::Paused);
}
