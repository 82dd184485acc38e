// Screenshots and automatic capture on played files: a frame-record file of a known scene
// (make_frame_record: 20 degrees at the left edge to 40 at the right one) played by the file
// source. Pictures are read back through the image model. The capture timers are fired by
// the test and the page's clock moved, so a task of minutes takes none.
#include "videopagetestsupport.h"

#include "../../DeviceManage/sourcestestsupport.h"
#include "recordtestsupport.h"

#include "Common/Core/commonfunction.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "DeviceManage/recordvideo.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/VideoAnalyse/automaticscreenshot.h"
#include "UI/VideoAnalyse/curveclock.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

class PageCapture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        ASSERT_TRUE(makeFrameRecord(dir->filePath("gradient.irqz"),
                                    {"--scene", "gradient", "--low", "20", "--high", "40", "--size", "64x48",
                                     "--frames", "50", "--fps", "5"}));
        ASSERT_TRUE(makeMp4Clip(dir->filePath("clip.mp4"), 50, 5));
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    void SetUp() override
    {
        now = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        CurveClock::setSource([this] { return now; });
        for (const QString &old : pictures())
            QFile::remove(old);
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
        CurveClock::setSource(nullptr);
    }
    template <typename T = QWidget>
    T *w(const char *name)
    {
        return need<T>(page.get(), name);
    }
    // The automatic pictures in the data folder, by name.
    static QStringList pictures()
    {
        const QDir data(CommonFunction::getAppDataPath());
        QStringList paths;
        for (const QString &name : data.entryList({QStringLiteral("IRI_*.jpg")}, QDir::Files, QDir::Name))
            paths << data.filePath(name);
        return paths;
    }
    // A file as the page opens it: its kind, then the worker.
    void openFile(const QString &name, int kind)
    {
        page->setVideoSourceType(kind);
        page->setRecordFilePath(dir->filePath(name));
        std::thread worker(&VideoAnalysePage::openRecordVideoThread, page.get(), page->currentAttempt());
        worker.join();
        auto *view = w<GraphicsView>("graphicsView");
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->scene() != nullptr; }, 30000));
        for (const char *name : {"btnPhotoScreenshot", "btnScreenshotSet", "boxAutoCapture"})
            w(name)->setEnabled(true);
        strip()->setPlaybackEnabled(true);
    }
    PlayerControlWidget *strip() { return w<PlayerControlWidget>("playerControl"); }
    void setCapture(int mode, int interval, int count, QTime start, QTime end, int period)
    {
        confirmCaptureSettings(page.get(), page->automaticScreenshot(), mode, interval, count, start, end, period);
    }
    void fire(const QTimer &timer, int advanceSeconds)
    {
        now = now.addSecs(advanceSeconds);
        ASSERT_TRUE(timer.isActive());
        ASSERT_TRUE(QMetaObject::invokeMethod(const_cast<QTimer *>(&timer), "timeout"));
    }
    bool idle()
    {
        return !w<QCheckBox>("boxAutoCapture")->isChecked() && !page->autoCaptureTimer().isActive()
               && !page->frameCaptureTimer().isActive() && !page->captureStopTimer().isActive();
    }
    bool seekLocked() { return !w("editJumpTime")->isEnabled() && !w("btnNextFrame")->isEnabled(); }
    static QString named(const QDateTime &at)
    {
        return QDir(CommonFunction::getAppDataPath()).filePath(at.toString("'IRI_'yyyyMMdd_hhmmss'.jpg'"));
    }

    static inline QTemporaryDir *dir = nullptr;
    QDateTime now;
    std::unique_ptr<VideoAnalysePage> page;
    std::unique_ptr<MessageCloser> closer;
};

} // namespace

// The picture at path holds the scene of the test's file: 20 degrees at the left edge, 40 at
// the right one, the same in every row.
void expectGradient(const QString &path)
{
    int width = 0, height = 0;
    const std::vector<float> t = temperaturesOf(path, &width, &height);
    ASSERT_EQ(width, 64);
    ASSERT_EQ(height, 48);
    ASSERT_EQ(t.size(), size_t(64 * 48));
    for (int y : {0, 24, 47}) {
        EXPECT_NEAR(t[size_t(y * 64)], 20.0f, 0.5f);
        EXPECT_NEAR(t[size_t(y * 64 + 63)], 40.0f, 0.5f);
        EXPECT_NEAR(t[size_t(y * 64 + 32)], 20.0f + 20.0f * 32 / 63, 0.5f);
    }
}

TEST_F(PageCapture, RecordFileScreenshotCarriesTheTemperatures)
{
    openFile("gradient.irqz", VideoAnalysePage::RecordFile);
    const QString shot = QDir(dir->path()).filePath("shot.jpg");
    answerSaveDialog(page.get(), shot, QString());
    clickOn(page.get(), "btnPhotoScreenshot");
    ASSERT_TRUE(QFileInfo::exists(shot));
    EXPECT_EQ(page->lastCapturePath(), shot);
    expectGradient(shot);
    page->recordVideo()->closeVideo();
}

// Whatever name the dialog returns, the picture gets the ".jpg" the program opens pictures by,
// and is the radiometric picture of the frame shown.
TEST_F(PageCapture, ScreenshotUnderAnyNameIsARadiometricJpg)
{
    QTemporaryDir folder;
    openFile("gradient.irqz", VideoAnalysePage::RecordFile);
    const struct
    {
        const char *typed;
        const char *saved;
    } rows[] = {
        {"first.jpg", "first.jpg"},
        {"IRI_20240305_140709", "IRI_20240305_140709.jpg"}, // the proposed name, as proposed
        {"shot", "shot.jpg"},
        {"shot.v2", "shot.v2.jpg"},
        {"SHOT.JPG", "SHOT.JPG"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        QString proposed;
        answerSaveDialog(page.get(), folder.filePath(QLatin1String(row.typed)), QString(), nullptr, &proposed);
        clickOn(page.get(), "btnPhotoScreenshot");
        if (qstrcmp(row.typed, "first.jpg") != 0) {
            EXPECT_EQ(proposed, folder.filePath(QStringLiteral("IRI_20240305_140709")));
        }
        const QString saved = folder.filePath(QLatin1String(row.saved));
        EXPECT_EQ(page->lastCapturePath(), saved);
        ASSERT_TRUE(QFileInfo::exists(saved));
        expectGradient(saved);
    }
    QStringList expected;
    for (const auto &row : rows)
        expected << QLatin1String(row.saved);
    expected.sort();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expected);
    page->recordVideo()->closeVideo();
}

TEST_F(PageCapture, CountModeTakesItsPicturesAndEnds)
{
    openFile("gradient.irqz", VideoAnalysePage::RecordFile);
    // One picture: taken at once, then nothing is left running.
    setCapture(0, 5, 1, QTime(0, 0, 0), QTime(0, 0, 0), 5);
    const QDateTime first = now;
    clickOn(page.get(), "boxAutoCapture");
    EXPECT_EQ(pictures(), QStringList{named(first)});
    EXPECT_TRUE(idle());
    EXPECT_FALSE(seekLocked());

    // Three at 5 s: at once, after 5 s and after 10 s.
    for (const QString &old : pictures())
        QFile::remove(old);
    setCapture(0, 5, 3, QTime(0, 0, 0), QTime(0, 0, 0), 5);
    const QDateTime start = now;
    clickOn(page.get(), "boxAutoCapture");
    EXPECT_EQ(pictures(), QStringList{named(start)});
    EXPECT_EQ(page->autoCaptureTimer().interval(), 5000);
    EXPECT_TRUE(seekLocked());
    fire(page->autoCaptureTimer(), 5);
    fire(page->autoCaptureTimer(), 5);
    EXPECT_EQ(pictures(), (QStringList{named(start), named(start.addSecs(5)), named(start.addSecs(10))}));
    EXPECT_TRUE(idle());
    EXPECT_FALSE(seekLocked());
    // Each carries the frame's temperatures.
    int width = 0, height = 0;
    EXPECT_EQ(temperaturesOf(named(start.addSecs(10)), &width, &height).size(), size_t(64 * 48));
    page->recordVideo()->closeVideo();
}

TEST_F(PageCapture, ConfirmedChangeRestartsTheTask)
{
    openFile("gradient.irqz", VideoAnalysePage::RecordFile);
    setCapture(0, 5, 10, QTime(0, 0, 0), QTime(0, 0, 0), 5);
    clickOn(page.get(), "boxAutoCapture");
    fire(page->autoCaptureTimer(), 5);
    EXPECT_EQ(page->captureTaken(), 2);
    // Two pictures more: the count starts again with one taken at once.
    now = now.addSecs(1);
    setCapture(0, 3, 2, QTime(0, 0, 0), QTime(0, 0, 0), 5);
    EXPECT_EQ(page->captureTaken(), 1);
    EXPECT_EQ(page->autoCaptureTimer().interval(), 3000);
    fire(page->autoCaptureTimer(), 3);
    EXPECT_EQ(pictures().size(), 4);
    EXPECT_TRUE(idle());
    // Unchecked by the user: seeking comes back, nothing runs.
    setCapture(0, 5, 10, QTime(0, 0, 0), QTime(0, 0, 0), 5);
    clickOn(page.get(), "boxAutoCapture");
    EXPECT_TRUE(seekLocked());
    clickOn(page.get(), "boxAutoCapture");
    EXPECT_TRUE(idle());
    EXPECT_FALSE(seekLocked());
    page->recordVideo()->closeVideo();
}

TEST_F(PageCapture, TimeWindowFollowsThePlayPosition)
{
    openFile("gradient.irqz", VideoAnalysePage::RecordFile);
    setCapture(1, 5, 10, QTime(0, 1, 0), QTime(0, 2, 0), 10);
    // 20 s into the video: only the poll waits.
    strip()->setPlayTime(QTime(0, 0, 20));
    clickOn(page.get(), "boxAutoCapture");
    EXPECT_TRUE(pictures().isEmpty());
    EXPECT_TRUE(page->captureStopTimer().isActive());
    EXPECT_FALSE(page->frameCaptureTimer().isActive());
    strip()->setPlayTime(QTime(0, 0, 59));
    fire(page->captureStopTimer(), 1);
    EXPECT_TRUE(pictures().isEmpty());
    // A late tick that skipped 00:01:00 still starts the pictures, once.
    strip()->setPlayTime(QTime(0, 1, 1));
    fire(page->captureStopTimer(), 2);
    const QDateTime firstAt = now;
    EXPECT_EQ(pictures(), QStringList{named(firstAt)});
    EXPECT_EQ(page->frameCaptureTimer().interval(), 10000);
    strip()->setPlayTime(QTime(0, 1, 2));
    fire(page->captureStopTimer(), 1);
    EXPECT_EQ(pictures().size(), 1);
    for (int s = 11; s <= 51; s += 10) {
        strip()->setPlayTime(QTime(0, 1, 1).addSecs(s - 1));
        fire(page->frameCaptureTimer(), 10);
    }
    EXPECT_EQ(pictures().size(), 6);
    // The end of the window ends the task.
    strip()->setPlayTime(QTime(0, 2, 0));
    fire(page->captureStopTimer(), 1);
    EXPECT_EQ(pictures().size(), 6);
    EXPECT_TRUE(idle());

    // A window already over ends at once, without a picture.
    strip()->setPlayTime(QTime(0, 3, 0));
    clickOn(page.get(), "boxAutoCapture");
    EXPECT_EQ(pictures().size(), 6);
    EXPECT_TRUE(idle());
    page->recordVideo()->closeVideo();
}

TEST_F(PageCapture, Mp4FileCountsWithoutPictures)
{
    openFile("clip.mp4", VideoAnalysePage::Mp4File);
    setCapture(0, 4, 2, QTime(0, 0, 0), QTime(0, 0, 0), 5);
    clickOn(page.get(), "boxAutoCapture");
    EXPECT_FALSE(idle());
    fire(page->autoCaptureTimer(), 4);
    EXPECT_TRUE(idle());
    // A screenshot by hand writes nothing either.
    const QString shot = QDir(dir->path()).filePath("mp4shot.jpg");
    answerSaveDialog(page.get(), shot, QString());
    clickOn(page.get(), "btnPhotoScreenshot");
    EXPECT_FALSE(QFileInfo::exists(shot));
    EXPECT_TRUE(pictures().isEmpty());
    page->recordVideo()->closeVideo();
}
