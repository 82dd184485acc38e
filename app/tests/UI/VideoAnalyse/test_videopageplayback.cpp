// Playing recorded files on the video page: files opened by the open dialog and by a drop on
// the application, real clicks on the player strip, the end of each kind of file, a stop and
// an error. Frame-record files come from make_frame_record, IR videos from the video analysis
// library's test writer, MP4 clips from the ffmpeg program.
#include "videopagetestsupport.h"

#include "recordtestsupport.h"

#include "../../DeviceManage/sourcestestsupport.h"
#include "video_files.h"

#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "DeviceManage/recordvideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/Common/customcombobox.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"
#include "UI/VideoAnalyse/videoattribute.h"
#include "userfolders.h"

#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The IR video: 125 frames at 25 per second, five seconds.
const int IrFrames = 125;
const int IrFps = 25;

class PagePlayback : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        VideoSpec spec;
        spec.words = curveFamilyWords();
        spec.userData = sceneStreamJson();
        spec.frames = IrFrames;
        spec.fps = IrFps;
        ASSERT_TRUE(makeVideo(spec, file("scene.mp4").toStdString()));
        ASSERT_TRUE(QFile::rename(file("scene.mp4"), file("scene.irqz")));
        // 20 frames at 5 per second: four seconds.
        ASSERT_TRUE(makeFrameRecord(file("record.irqz"), {"--scene", "flat", "--frames", "20", "--fps", "5"}));
        ASSERT_TRUE(makeFrameRecord(file("short.irqz"), {"--scene", "flat", "--frames", "10", "--fps", "25"}));
        // 30 frames at 10 per second: three seconds.
        ASSERT_TRUE(makeMp4Clip(file("clip.mp4"), 30, 10));
        // Endings in capitals or mixed case, as files copied from a camera or Windows have them.
        ASSERT_TRUE(QFile::copy(file("clip.mp4"), file("clip.MP4")));
        ASSERT_TRUE(QFile::copy(file("record.irqz"), file("RECORD.IRQZ")));
        ASSERT_TRUE(QFile::copy(file("scene.irqz"), file("Scene.IrQz")));
        // An MP4 by name whose bytes are no container at all.
        QFile broken(file("broken.mp4"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(4096, 'x'));
        broken.close();
        QDir().mkpath(file("other"));
        ASSERT_TRUE(QFile::copy(file("record.irqz"), file("other/again.irqz")));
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
    // The open attempt has ended: buttons enabled again, busy box closed.
    bool opened(int ms = 20000)
    {
        return QTest::qWaitFor(
            [this] { return w("btnOpenRecord")->isEnabled() && !page->loadBox()->isShowing(); }, ms);
    }
    bool drop(const QString &path)
    {
        if (path.endsWith(QLatin1String(".irqz"), Qt::CaseInsensitive))
            emit GlobalAttribute::instance()->sglDragIRQZFileInApp(path);
        else
            emit GlobalAttribute::instance()->sglDragMP4FileInApp(path);
        return opened();
    }
    int fileState() const { return page->recordVideo()->playState(); }
    int streamState() const { return page->videoPlayer()->playState(); }
    bool playChecked() { return w<QPushButton>("btnPlayVideo")->isChecked(); }
    QSlider *slider() { return w<QSlider>("sliderPlayTime"); }
    QTime playTime() { return w<QTimeEdit>("editPlayTime")->time(); }
    QTime totalTime() { return w<QTimeEdit>("editTotalTime")->time(); }
    bool waitFileState(int state, int ms = 10000)
    {
        return QTest::qWaitFor([&] { return fileState() == state; }, ms);
    }
    bool waitStreamState(int state, int ms = 10000)
    {
        return QTest::qWaitFor([&] { return streamState() == state; }, ms);
    }
    bool functionAreaOn()
    {
        for (const char *on : {"boxFakeColor", "btnFakeColor", "btnPhotoScreenshot", "btnScreenshotSet",
                               "btnDiagram", "boxShowScale", "btnAnalyseObject", "boxAutoCapture"})
            if (!w(on)->isEnabled())
                return false;
        return true;
    }
    bool functionAreaOff()
    {
        for (const char *off : {"boxFakeColor", "btnFakeColor", "btnPhotoScreenshot", "btnScreenshotSet",
                                "btnDiagram", "boxShowScale", "btnAnalyseObject", "boxAutoCapture"})
            if (w(off)->isEnabled())
                return false;
        return true;
    }

    static inline QTemporaryDir *dir = nullptr;
    std::unique_ptr<VideoAnalysePage> page;
    std::unique_ptr<MessageCloser> closer;
};

} // namespace

// Each kind of file, by dialog or by drop: which source plays it, the slider's range, the
// total time, the strip's state and the page's layout.
TEST_F(PagePlayback, OpensEachKindThroughItsSource)
{
    const struct
    {
        const char *name;
        bool byDialog;
        bool viaStream;
        int kind;
        int sliderMax;
        QTime total;
    } rows[] = {
        // Refused by the network-stream source, played by the file source: 20 / 5 s.
        {"record.irqz", true, false, VideoAnalysePage::RecordFile, 19, QTime(0, 0, 4)},
        {"record.irqz", false, false, VideoAnalysePage::RecordFile, 19, QTime(0, 0, 4)},
        // The IR video: thousandths of its duration, 125 / 25 s.
        {"scene.irqz", false, true, VideoAnalysePage::RecordFile, 1000, QTime(0, 0, 5)},
        {"scene.irqz", true, true, VideoAnalysePage::RecordFile, 1000, QTime(0, 0, 5)},
        // A plain MP4 through the file source: 30 / 10 s.
        {"clip.mp4", false, false, VideoAnalysePage::Mp4File, 29, QTime(0, 0, 3)},
        {"clip.mp4", true, false, VideoAnalysePage::Mp4File, 29, QTime(0, 0, 3)},
        // The same files with their endings in capitals or mixed case.
        {"RECORD.IRQZ", false, false, VideoAnalysePage::RecordFile, 19, QTime(0, 0, 4)},
        {"RECORD.IRQZ", true, false, VideoAnalysePage::RecordFile, 19, QTime(0, 0, 4)},
        {"Scene.IrQz", false, true, VideoAnalysePage::RecordFile, 1000, QTime(0, 0, 5)},
        {"Scene.IrQz", true, true, VideoAnalysePage::RecordFile, 1000, QTime(0, 0, 5)},
        {"clip.MP4", false, false, VideoAnalysePage::Mp4File, 29, QTime(0, 0, 3)},
        {"clip.MP4", true, false, VideoAnalysePage::Mp4File, 29, QTime(0, 0, 3)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.byDialog ? " by dialog" : " by drop"));
        const QString path = file(QLatin1String(row.name));
        if (row.byDialog) {
            ModalAnswer<QFileDialog> answer([path](QFileDialog *d) {
                d->selectFile(path);
                static_cast<QDialog *>(d)->accept();
            });
            clickOn(page.get(), "btnOpenRecord");
            ASSERT_TRUE(opened());
            EXPECT_EQ(answer.seen, 1);
        } else {
            ASSERT_TRUE(drop(path));
        }
        EXPECT_TRUE(closer->messages.isEmpty()) << closer->messages.join(',').toStdString();
        EXPECT_EQ(page->viaVideoPlayer(), row.viaStream);
        EXPECT_EQ(page->videoSourceType(), row.kind);
        EXPECT_EQ(textOf(page.get(), "labelVideoInfo"), path);
        EXPECT_EQ(slider()->minimum(), 0);
        EXPECT_EQ(slider()->maximum(), row.sliderMax);
        EXPECT_EQ(totalTime(), row.total);
        EXPECT_TRUE(w("btnStopVideo")->isEnabled());
        EXPECT_TRUE(w("sliderPlayTime")->isEnabled());
        EXPECT_TRUE(w("btnConnectDevice")->isEnabled());
        if (row.viaStream) {
            EXPECT_TRUE(waitStreamState(VideoPlayer::Playing));
        } else {
            EXPECT_TRUE(waitFileState(RecordVideo::Playing));
        }
        EXPECT_TRUE(playChecked());
        // The playback face of the strip is shown.
        EXPECT_TRUE(w("recordVideoPage")->isVisible());
        EXPECT_FALSE(w("realTimeVideoPage")->isVisible());

        // Layout by kind: a record file shows the tools, the panel and the ruler and turns the
        // function area on; an MP4 hides them and turns it off. The device bar is hidden.
        const bool record = row.kind == VideoAnalysePage::RecordFile;
        EXPECT_EQ(w("graphicsTool")->isVisible(), record);
        EXPECT_EQ(w("videoAttribute")->isVisible(), record);
        EXPECT_EQ(w("rulerParentWidget")->isVisible(), record);
        EXPECT_FALSE(w("deviceControlBar")->isVisible());
        EXPECT_EQ(functionAreaOn(), record);
        EXPECT_EQ(functionAreaOff(), !record);
    }
}

// The open dialog: its caption, filter and starting folder, the folder remembered, and a
// cancelled dialog that changes nothing.
TEST_F(PagePlayback, OpenDialogRemembersItsFolder)
{
    const HeldUserFolders folders;
    QString caption, folder;
    QStringList filters;
    {
        ModalAnswer<QFileDialog> answer([&](QFileDialog *d) {
            caption = d->windowTitle();
            folder = d->directory().absolutePath();
            filters = d->nameFilters();
            d->selectFile(file("other/again.irqz"));
            static_cast<QDialog *>(d)->accept();
        });
        clickOn(page.get(), "btnOpenRecord");
        ASSERT_TRUE(opened());
    }
    EXPECT_EQ(caption, QStringLiteral("Open"));
    EXPECT_EQ(folder, folders.videos());
    EXPECT_EQ(filters, (QStringList{"Video file(*.irqz)", "Video file(*.mp4)"}));
    ASSERT_TRUE(waitFileState(RecordVideo::Playing));

    ModalAnswer<QFileDialog> cancel([&](QFileDialog *d) {
        folder = d->directory().absolutePath();
        d->reject();
    });
    clickOn(page.get(), "btnOpenRecord");
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancel.seen == 1; }, 30000));
    deliverQueued();
    EXPECT_EQ(folder, QDir(file("other")).absolutePath());
    // Nothing closed, nothing shown. The file of 4 s may have played to its end meanwhile on a
    // slow machine; a record file stays open there.
    EXPECT_TRUE(closer->messages.isEmpty());
    EXPECT_TRUE(fileState() == RecordVideo::Playing || fileState() == RecordVideo::Finished) << fileState();
    EXPECT_EQ(textOf(page.get(), "labelVideoInfo"), file("other/again.irqz"));
}

// The cause FFmpeg's own prober gives for a file it cannot read: the text after the file
// name on its last error line.
QString ffprobeCause(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), path});
    if (!probe.waitForFinished(30000))
        return QString();
    const QStringList lines = QString::fromUtf8(probe.readAllStandardError()).trimmed().split(QLatin1Char('\n'));
    const QString last = lines.isEmpty() ? QString() : lines.last();
    return last.mid(last.indexOf(QStringLiteral(": ")) + 2).trimmed();
}

// An MP4 the decoder refuses: the page's message names the cause the decoder found (the one
// ffprobe gives for the same file), and the log has it too.
TEST_F(PagePlayback, RefusedMp4ShowsAndLogsItsCause)
{
    const QString cause = ffprobeCause(file("broken.mp4"));
    ASSERT_FALSE(cause.isEmpty());
    MessageCapture log;
    ASSERT_TRUE(drop(file("broken.mp4")));
    EXPECT_EQ(closer->messages, QStringList{"VIDEO_ANALYSE_OPEN_VIDEO_FAILED"});
    ASSERT_EQ(closer->texts.size(), 1);
    EXPECT_TRUE(closer->texts.first().contains(QStringLiteral("Failed to open the recording file"))) << closer->texts.first().toStdString();
    EXPECT_TRUE(closer->texts.first().endsWith(QLatin1Char('\n') + cause)) << closer->texts.first().toStdString() << " / " << cause.toStdString();
    EXPECT_EQ(page->recordVideo()->openFailure(), cause);
    bool logged = false;
    for (const MessageCapture::Message &m : log.messages())
        logged |= m.type == QtWarningMsg && m.text.contains(file("broken.mp4")) && m.text.contains(cause);
    EXPECT_TRUE(logged);
    EXPECT_EQ(page->videoSourceType(), VideoAnalysePage::NoSource);

    // A good file afterwards opens and leaves no cause behind.
    ASSERT_TRUE(drop(file("clip.mp4")));
    EXPECT_TRUE(page->recordVideo()->openFailure().isEmpty());
}

// Files that cannot be played: a missing one leaves the current video playing; an MP4 whose
// bytes are no container is prepared as an MP4 and then refused by both sources.
TEST_F(PagePlayback, RefusedFilesAndMissingFiles)
{
    ASSERT_TRUE(drop(file("record.irqz")));
    ASSERT_TRUE(waitFileState(RecordVideo::Playing));

    emit GlobalAttribute::instance()->sglDragIRQZFileInApp(file("missing.irqz"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer->messages.isEmpty(); }, 30000));
    EXPECT_EQ(closer->messages, QStringList{"VIDEO_ANALYSE_INVALID_VIDEO"});
    EXPECT_EQ(fileState(), RecordVideo::Playing);
    EXPECT_EQ(page->videoSourceType(), VideoAnalysePage::RecordFile);
    EXPECT_EQ(textOf(page.get(), "labelVideoInfo"), file("record.irqz"));
    EXPECT_TRUE(playChecked());

    closer->messages.clear();
    ASSERT_TRUE(drop(file("broken.mp4")));
    EXPECT_EQ(closer->messages, QStringList{"VIDEO_ANALYSE_OPEN_VIDEO_FAILED"});
    EXPECT_EQ(page->videoSourceType(), VideoAnalysePage::NoSource);
    EXPECT_EQ(fileState(), RecordVideo::Stopped);
    EXPECT_EQ(streamState(), VideoPlayer::Stopped);
    // The view stays prepared for an MP4: tools, panel and ruler hidden, function area off.
    EXPECT_FALSE(w("graphicsTool")->isVisible());
    EXPECT_FALSE(w("videoAttribute")->isVisible());
    EXPECT_TRUE(functionAreaOff());
    EXPECT_TRUE(w("btnOpenRecord")->isEnabled());
    for (const char *off : {"btnPlayVideo", "btnStopVideo", "btnNextFrame", "sliderPlayTime", "boxQuickPlay"})
        EXPECT_FALSE(w(off)->isEnabled()) << off;
}

// The strip's commands reach the file source: pause and play, steps that pause first, seeks
// by position and by time, and the speeds.
TEST_F(PagePlayback, CommandsReachTheFileSource)
{
    ASSERT_TRUE(drop(file("record.irqz")));
    RecordVideo *record = page->recordVideo();
    ASSERT_TRUE(waitFileState(RecordVideo::Playing));

    clickOn(page.get(), "btnPlayVideo");
    EXPECT_FALSE(playChecked());
    EXPECT_EQ(fileState(), RecordVideo::Paused);
    clickOn(page.get(), "btnPlayVideo");
    EXPECT_TRUE(playChecked());
    EXPECT_EQ(fileState(), RecordVideo::Playing);

    // A step while playing pauses first and turns the play button off.
    clickOn(page.get(), "btnNextFrame");
    EXPECT_EQ(fileState(), RecordVideo::Paused);
    EXPECT_FALSE(playChecked());
    const qint64 at = record->frameIndex();
    clickOn(page.get(), "btnNextFrame");
    EXPECT_EQ(record->frameIndex(), at + 1);
    clickOn(page.get(), "btnPreviousFrame");
    clickOn(page.get(), "btnPreviousFrame");
    EXPECT_EQ(record->frameIndex(), at - 1);
    // The strip follows the shown frame: frame 10 of 5 per second is 00:00:02.
    QSignalSpy pos(w<PlayerControlWidget>("playerControl"), &PlayerControlWidget::sglSeekRecordByPos);
    QSlider *bar = slider();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() * 3 / 4, bar->height() / 2));
    ASSERT_EQ(pos.count(), 1);
    const int target = pos.first().at(0).toInt();
    EXPECT_GT(target, 10);
    EXPECT_EQ(record->frameIndex(), target);
    w<QTimeEdit>("editJumpTime")->setTime(QTime(0, 0, 2));
    clickOn(page.get(), "btnJumpTime");
    EXPECT_EQ(record->frameIndex(), 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() == 10; }, 30000));
    EXPECT_EQ(playTime(), QTime(0, 0, 2));

    // Speeds by list index: 1.2, 1.5 and 2 times; any other index is normal speed. The
    // frame interval of 5 frames per second shows it.
    const struct
    {
        int index;
        int interval;
    } speeds[] = {{1, 166}, {2, 133}, {3, 100}, {0, 200}, {2, 133}, {7, 200}};
    auto *box = w<CustomComboBox>("boxQuickPlay");
    for (const auto &s : speeds) {
        SCOPED_TRACE(s.index);
        if (s.index < box->count())
            box->setCurrentIndex(s.index);
        else
            emit w<PlayerControlWidget>("playerControl")->sglPlaySpeedChanged(s.index);
        EXPECT_EQ(record->frameInterval(), s.interval);
    }
}

// The same commands through the network-stream source playing an IR video.
TEST_F(PagePlayback, CommandsReachTheNetworkStreamSource)
{
    ASSERT_TRUE(drop(file("scene.irqz")));
    VideoPlayer *player = page->videoPlayer();
    ASSERT_TRUE(page->viaVideoPlayer());
    ASSERT_TRUE(waitStreamState(VideoPlayer::Playing));
    const qint64 duration = player->duration();
    EXPECT_EQ(duration, qint64(IrFrames) * 1000000 / IrFps);

    clickOn(page.get(), "btnPlayVideo");
    ASSERT_TRUE(waitStreamState(VideoPlayer::Paused));
    EXPECT_FALSE(playChecked());
    clickOn(page.get(), "btnPlayVideo");
    ASSERT_TRUE(waitStreamState(VideoPlayer::Playing));
    clickOn(page.get(), "btnNextFrame");
    ASSERT_TRUE(waitStreamState(VideoPlayer::Paused));
    EXPECT_FALSE(playChecked());

    // A seek to the middle while paused, then play: within a second the stream reports the
    // middle, which playing on from under a second in could not reach.
    ThreadSpy ids(player, &VideoPlayer::sglCurrentFrameID); // sent from the player's own thread
    auto seenBetween = [&ids](qint64 low, qint64 high) {
        for (const QList<QVariant> &args : ids)
            if (args.at(0).toLongLong() >= low && args.at(0).toLongLong() < high)
                return true;
        return false;
    };
    const qint64 frame = 1000000 / IrFps;
    ASSERT_LT(slider()->value(), 200);
    emit w<PlayerControlWidget>("playerControl")->sglSeekRecordByPos(500);
    clickOn(page.get(), "btnPlayVideo");
    EXPECT_TRUE(QTest::qWaitFor([&] { return seenBetween(duration / 2 - frame, duration / 2 + 10 * frame); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return slider()->value() >= 500; }, 30000));
    EXPECT_GE(playTime(), QTime(0, 0, 2));

    // By time, back to second 1: never reached when playing on from the middle.
    clickOn(page.get(), "btnPlayVideo");
    ASSERT_TRUE(waitStreamState(VideoPlayer::Paused));
    ids.clear();
    w<QTimeEdit>("editJumpTime")->setTime(QTime(0, 0, 1));
    clickOn(page.get(), "btnJumpTime");
    clickOn(page.get(), "btnPlayVideo");
    EXPECT_TRUE(QTest::qWaitFor([&] { return seenBetween(1000000, 1000000 + 10 * frame); }, 30000));
}

// With nothing open every command of the strip is ignored.
TEST_F(PagePlayback, CommandsWithNothingOpenAreIgnored)
{
    auto *strip = w<PlayerControlWidget>("playerControl");
    emit strip->sglPlayRecordVideo();
    emit strip->sglPauseRecordVideo();
    emit strip->sglNextRecordVideo();
    emit strip->sglLastRecordVideo();
    emit strip->sglSeekRecordByPos(10);
    emit strip->sglSeekRecordByTime(3);
    emit strip->sglPlaySpeedChanged(3);
    // A short quiet spell: nothing may start.
    QTest::qWait(50);
    EXPECT_EQ(fileState(), RecordVideo::Stopped);
    EXPECT_EQ(streamState(), VideoPlayer::Stopped);
    EXPECT_EQ(page->recordVideo()->frameIndex(), 0);
    EXPECT_EQ(page->recordVideo()->frameInterval(), 40);
    EXPECT_TRUE(closer->messages.isEmpty());
}

// The stop button: back at frame 0 and paused; 100 ms later the strip reads 00:00:00, slider
// 0, normal speed, play off. A file opened afterwards is not paused by it.
TEST_F(PagePlayback, StopButtonRewindsAndPauses)
{
    ASSERT_TRUE(drop(file("record.irqz")));
    RecordVideo *record = page->recordVideo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return record->frameIndex() >= 4; }, 30000));
    w<CustomComboBox>("boxQuickPlay")->setCurrentIndex(2);
    clickOn(page.get(), "btnStopVideo");
    EXPECT_TRUE(page->replayPending());
    ASSERT_TRUE(waitFileState(RecordVideo::Paused));
    EXPECT_EQ(record->frameIndex(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->replayPending(); }, 30000));
    EXPECT_TRUE(fervistatest::becomesTrue([&] { return playTime() == QTime(0, 0, 0) && slider()->value() == 0; }));
    EXPECT_EQ(fileState(), RecordVideo::Paused);
    EXPECT_EQ(record->frameIndex(), 0);
    EXPECT_EQ(playTime(), QTime(0, 0, 0));
    EXPECT_EQ(slider()->value(), 0);
    EXPECT_EQ(w<CustomComboBox>("boxQuickPlay")->currentIndex(), 0);
    EXPECT_FALSE(playChecked());
    // Play goes on from the start.
    clickOn(page.get(), "btnPlayVideo");
    ASSERT_TRUE(QTest::qWaitFor([&] { return record->frameIndex() >= 2; }, 30000));
    EXPECT_EQ(fileState(), RecordVideo::Playing);

    // Another file opened before the rewind is reported is not paused by it.
    clickOn(page.get(), "btnStopVideo");
    EXPECT_TRUE(page->replayPending());
    ASSERT_TRUE(drop(file("short.irqz")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return record->frameIndex() >= 3; }, 30000));
    EXPECT_FALSE(page->replayPending());
}

// The end of each kind: a record file stays open at its end and plays again from its start;
// an MP4 is closed and the view cleared.
TEST_F(PagePlayback, EndOfEachKind)
{
    ASSERT_TRUE(drop(file("short.irqz")));
    RecordVideo *record = page->recordVideo();
    ASSERT_TRUE(waitFileState(RecordVideo::Finished));
    EXPECT_TRUE(fervistatest::becomesEqual([&] { return slider()->value(); }, 9));
    EXPECT_EQ(slider()->maximum(), 9);
    EXPECT_FALSE(playChecked());
    EXPECT_EQ(playTime(), QTime(0, 0, 0)); // 10 / 25 s
    EXPECT_EQ(textOf(page.get(), "labelVideoInfo"), file("short.irqz"));
    // The source reports from its worker thread: the ids are gathered on this one.
    QSet<int> ids;
    QObject guard;
    QObject::connect(record, &RecordVideo::sglCurrentFrameID, &guard, [&ids](int id) { ids.insert(id); },
                     Qt::QueuedConnection);
    clickOn(page.get(), "btnPlayVideo");
    auto seen = [&ids](int id) { return ids.contains(id); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen(2); }, 30000));
    EXPECT_TRUE(seen(0));
    EXPECT_TRUE(seen(1));
    EXPECT_TRUE(playChecked());

    // The IR video: slider 1000 and the duration.
    ASSERT_TRUE(drop(file("scene.irqz")));
    emit w<PlayerControlWidget>("playerControl")->sglSeekRecordByPos(950);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !playChecked(); }, 30000));
    EXPECT_EQ(slider()->value(), 1000);
    EXPECT_EQ(playTime(), QTime(0, 0, 5));
    EXPECT_NE(streamState(), VideoPlayer::Stopped);

    // An MP4 is closed at its end.
    ASSERT_TRUE(drop(file("clip.mp4")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return textOf(page.get(), "labelVideoInfo").isEmpty(); }, 30000));
    EXPECT_EQ(fileState(), RecordVideo::Stopped);
    EXPECT_FALSE(w("btnPlayVideo")->isEnabled());
    EXPECT_EQ(slider()->maximum(), 100);
    EXPECT_EQ(totalTime(), QTime(0, 0, 0));
    EXPECT_EQ(page->videoSourceType(), VideoAnalysePage::Mp4File);
}

// A stop or an error of the playing source closes it and clears the view; the source kind
// stays. With nothing open the same signals change nothing.
TEST_F(PagePlayback, StopAndErrorClosePlayback)
{
    RecordVideo *record = page->recordVideo();
    emit record->sglRecordPlayError();
    deliverQueued();
    EXPECT_TRUE(w("btnConnectDevice")->isEnabled());

    const struct
    {
        const char *what;
        bool error;
    } rows[] = {{"stop", false}, {"error", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(drop(file("record.irqz")));
        ASSERT_TRUE(waitFileState(RecordVideo::Playing));
        ASSERT_TRUE(functionAreaOn());
        if (row.error)
            emit record->sglRecordPlayError();
        else
            emit record->sglRecordPlayStoped();
        EXPECT_EQ(fileState(), RecordVideo::Stopped);
        EXPECT_TRUE(textOf(page.get(), "labelVideoInfo").isEmpty());
        EXPECT_TRUE(functionAreaOff());
        EXPECT_FALSE(w("btnPlayVideo")->isEnabled());
        EXPECT_FALSE(w("sliderPlayTime")->isEnabled());
        EXPECT_EQ(page->videoSourceType(), VideoAnalysePage::RecordFile);
        EXPECT_TRUE(closer->messages.isEmpty());
    }
}

// An IR video plays through the network-stream source: the palette chosen in the list and the
// adjusted palette go there, not to the file source.
TEST_F(PagePlayback, PaletteChoiceGoesToTheStreamSource)
{
    ASSERT_TRUE(drop(file("scene.irqz")));
    VideoPlayer *player = page->videoPlayer();
    ASSERT_TRUE(waitStreamState(VideoPlayer::Playing));
    auto *box = w<CustomComboBox>("boxFakeColor");
    ASSERT_TRUE(box->isEnabled());
    emit player->sglVideoPaletteInfo(page->paletteFamily(), 1);
    EXPECT_EQ(player->paletteIndex(), 1);
    player->setUseCurrentPalette(true);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentIndex(), 3);
    EXPECT_EQ(player->paletteIndex(), 3);
    EXPECT_FALSE(player->useCurrentPalette());
    EXPECT_EQ(page->recordVideo()->paletteIndex(), 0);
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onShowCustomPalette", Q_ARG(bool, true)));
    EXPECT_TRUE(player->useCurrentPalette());
    EXPECT_FALSE(page->recordVideo()->useCurrentPalette());
}

// Every file opened, dropped or chosen, releases the sound output of the stream before it.
TEST_F(PagePlayback, EveryOpenReleasesTheSound)
{
    // A sound device that writes to a file, for this test only.
    struct RestoreConfig
    {
        QByteArray value = qgetenv("XDG_CONFIG_HOME");
        bool set = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        ~RestoreConfig()
        {
            if (set)
                qputenv("XDG_CONFIG_HOME", value);
            else
                qunsetenv("XDG_CONFIG_HOME");
        }
    } restore;
    AudioSink::install(file("config"), file("sink.raw"));
    if (!AudioSink::available())
        GTEST_SKIP() << "no audio output device on this machine";
    const struct
    {
        const char *name;
        bool byDialog;
    } rows[] = {{"record.irqz", false}, {"clip.mp4", true}, {"scene.irqz", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        AudioParam p;
        p.codec = 10;
        p.sampleFormat = 1;
        p.sampleRate = 44100;
        p.channels = 2;
        emit page->videoPlayer()->sglAudioParam(QVariant::fromValue(p));
        QPointer<QAudioOutput> output = page->audioOutput();
        ASSERT_FALSE(output.isNull());
        ASSERT_NE(page->audioDevice(), nullptr);
        const QString path = file(QLatin1String(row.name));
        if (row.byDialog) {
            ModalAnswer<QFileDialog> answer([path](QFileDialog *d) {
                d->selectFile(path);
                static_cast<QDialog *>(d)->accept();
            });
            clickOn(page.get(), "btnOpenRecord");
            ASSERT_TRUE(opened());
        } else {
            ASSERT_TRUE(drop(path));
        }
        EXPECT_EQ(page->audioOutput(), nullptr);
        EXPECT_EQ(page->audioDevice(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(output.isNull());
    }
}

// The palette ruler's range boxes show the automatic range the file source reports, in ink
// that stands out from the box: a frame-record file of a 22.0 degree wall with a 60.0 degree
// hot spot, whose range starts at the wall.
TEST_F(PagePlayback, RulerBoxesShowTheRangePlaying)
{
    ASSERT_TRUE(makeFrameRecord(file("hotspot.irqz"), {"--scene", "hotspot", "--low", "22", "--high", "22", "--hot",
                                                       "60", "--frames", "50", "--fps", "5"}));
    QSignalSpy ranges(page->recordVideo(), &RecordVideo::sglUpdateAutoMapping);
    ASSERT_TRUE(drop(file("hotspot.irqz")));
    ASSERT_TRUE(waitFileState(RecordVideo::Playing));
    auto *high = w<QLineEdit>("editHighTemper");
    auto *low = w<QLineEdit>("editLowTemper");
    ASSERT_TRUE(high->isVisible());
    ASSERT_TRUE(low->isVisible());
    // The boxes follow the latest report.
    const auto showsLatest = [&] {
        if (ranges.isEmpty())
            return false;
        const QList<QVariant> range = ranges.last();
        return qAbs(low->text().toDouble() - range.at(0).toDouble()) < 0.05
               && qAbs(high->text().toDouble() - range.at(1).toDouble()) < 0.05;
    };
    ASSERT_TRUE(QTest::qWaitFor(showsLatest, 30000))
        << low->text().toStdString() << " .. " << high->text().toStdString();
    EXPECT_NEAR(low->text().toDouble(), 22.0, 0.2);
    EXPECT_GT(high->text().toDouble(), 22.5);
    EXPECT_LE(high->text().toDouble(), 60.1);

    for (QLineEdit *edit : {high, low}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        // The number is drawn in a colour far from the box's own.
        const QImage shown = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int box = qGray(shown.pixel(1, shown.height() / 2));
        int farthest = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                farthest = qMax(farthest, qAbs(qGray(shown.pixel(x, y)) - box));
        EXPECT_GT(farthest, 100);
        // The box is dark like the work area around it, not a white hole.
        EXPECT_LT(box, 128);
    }
    saveArtefact(w("rulerParentWidget"), QStringLiteral("videopage_ruler.png"));
}

namespace {

// The sink's bytes read as the output's format says, one sample list per channel (-1 to 1).
std::vector<std::vector<double>> samplesOf(const QByteArray &bytes, const QAudioFormat &format)
{
    const int size = format.sampleSize() / 8;
    const int channels = format.channelCount();
    std::vector<std::vector<double>> out{size_t(qMax(channels, 0))};
    if (size <= 0 || channels <= 0)
        return out;
    const char *p = bytes.constData();
    for (int i = 0; i + size * channels <= bytes.size(); i += size * channels)
        for (int c = 0; c < channels; ++c) {
            const char *s = p + i + c * size;
            double v = 0;
            if (format.sampleType() == QAudioFormat::Float && size == 4)
                v = qFromLittleEndian<float>(s);
            else if (format.sampleType() == QAudioFormat::SignedInt && size == 2)
                v = qFromLittleEndian<qint16>(s) / 32768.0;
            else if (format.sampleType() == QAudioFormat::SignedInt && size == 4)
                v = qFromLittleEndian<qint32>(s) / 2147483648.0;
            else if (format.sampleType() == QAudioFormat::UnSignedInt && size == 1)
                v = (quint8(*s) - 128) / 128.0;
            out[size_t(c)].push_back(v);
        }
    return out;
}

// Frequency from the rising zero crossings and amplitude from the mean power, away from the
// sound's start and end.
std::pair<double, double> toneOf(const std::vector<double> &samples, int rate)
{
    const size_t from = 4096, to = samples.size() > 8192 ? samples.size() - 4096 : from;
    size_t first = 0, last = 0, crossings = 0;
    double power = 0;
    for (size_t i = from; i < to; ++i) {
        power += samples[i] * samples[i];
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            first = crossings == 0 ? i : first;
            last = i;
            ++crossings;
        }
    }
    if (crossings < 2)
        return {0.0, 0.0};
    return {double(crossings - 1) * rate / double(last - first), std::sqrt(2 * power / double(to - from))};
}

} // namespace

// The sound of IR videos (AAC tracks of known sines, added by the ffmpeg program) plays in the
// format the output was opened with: the device gets the written sines back.
TEST_F(PagePlayback, FileSoundPlaysAsWritten)
{
    struct RestoreConfig
    {
        QByteArray value = qgetenv("XDG_CONFIG_HOME");
        bool set = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        ~RestoreConfig()
        {
            if (set)
                qputenv("XDG_CONFIG_HOME", value);
            else
                qunsetenv("XDG_CONFIG_HOME");
        }
    } restore;
    const QString sink = file("sink.raw");
    AudioSink::install(file("config"), sink);
    if (!AudioSink::available())
        GTEST_SKIP() << "no audio output device on this machine";
    VideoSpec spec;
    spec.words = curveFamilyWords();
    spec.userData = sceneStreamJson();
    spec.frames = 50; // two seconds
    ASSERT_TRUE(makeVideo(spec, file("silent.mp4").toStdString()));
    const struct
    {
        int rate;
        std::vector<double> amplitudes; // per channel
    } rows[] = {{48000, {0.5}}, {44100, {0.5, 0.25}}};
    for (const auto &row : rows) {
        const QString name = QStringLiteral("sound_%1_%2.irqz").arg(row.rate).arg(row.amplitudes.size());
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(addSineSound(file("silent.mp4").toStdString(), file(name + ".mp4").toStdString(), row.rate,
                                 row.amplitudes));
        ASSERT_TRUE(QFile::rename(file(name + ".mp4"), file(name)));
        QFile::remove(sink);
        ASSERT_TRUE(drop(file(name)));
        ASSERT_TRUE(QTest::qWaitFor([this] { return page->audioOutput() != nullptr; }, 30000));
        const QAudioFormat format = page->audioOutput()->format();
        EXPECT_EQ(format.sampleRate(), row.rate);
        EXPECT_EQ(format.channelCount(), int(row.amplitudes.size()));
        // Most of the two seconds have been played into the sink.
        const int secondBytes = format.sampleRate() * format.channelCount() * format.sampleSize() / 8;
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(sink).size() >= secondBytes * 3 / 2; }, 30000))
            << QFileInfo(sink).size() << " of " << secondBytes << " bytes a second";
        const std::vector<std::vector<double>> channels = samplesOf(readFile(sink), format);
        ASSERT_EQ(channels.size(), row.amplitudes.size());
        for (size_t c = 0; c < channels.size(); ++c) {
            const std::pair<double, double> tone = toneOf(channels[c], format.sampleRate());
            EXPECT_NEAR(tone.first, 1000.0, 3.0) << "channel " << c;
            EXPECT_NEAR(tone.second, row.amplitudes[c], row.amplitudes[c] * 0.05) << "channel " << c;
        }
    }
}
