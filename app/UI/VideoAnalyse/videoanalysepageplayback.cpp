// Playing recorded files: opening by dialog or drop, the open result, the player strip's
// commands routed to the source that plays the file, the current frame, the end, a stop.
#include "UI/VideoAnalyse/videoanalysepage.h"
#include "UI/VideoAnalyse/videoanalysepageform.h"

#include "Common/Core/filenames.h"
#include "Common/Core/startfolder.h"
#include "Common/Core/translator.h"
#include "DeviceManage/realtimevideo.h"
#include "DeviceManage/recordvideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/Common/Canvas/graphicstool.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/customloadbox.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"
#include "UI/VideoAnalyse/videoattribute.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>


namespace {

// Midnight is the base for the clock times in these methods. QTime arithmetic wraps after 24
// hours, so a longer file would start again from 00:00:00.
const QTime Zero(0, 0, 0);

// Whole seconds of a frame count at a frame rate, as a clock time.
QTime framesTime(qint64 frames, double rate)
{
    // A source without a usable frame rate yields 00:00:00 instead of a division by zero.
    if (rate <= 0.0)
        return Zero;
    // The fraction of a second is cut, not rounded: 799 frames at 25 per second are 31.96 s and
    // give 00:00:31.
    return Zero.addSecs(int(double(frames) / rate));
}

} // namespace

void VideoAnalysePage::onOpenRecordVideo()
{
    openRecordFile(false, QString());
    // Emitted after a cancelled dialog or a refused file too, since openRecordFile() does not
    // report whether it went ahead.
    emit sglCapturePicFinished();
}

void VideoAnalysePage::onDragRecordVideo(QString fileName)
{
    openRecordFile(true, fileName);
    emit sglCapturePicFinished();
}

// The choice comes first, so a cancelled dialog or an invalid path returns while the current
// source still runs. Only then are the old sources closed and the new file opened in an attempt,
// whose result onRecordVideoOpenState() handles.
void VideoAnalysePage::openRecordFile(bool dropped, QString path)
{
    if (!selectRecordFile(dropped, path))
        return;
    closeAllSources();
    // onInitAudio() creates no output while one exists, so the previous file's output has to go
    // before the new one reports its sound.
    releaseAudio();
    // A stop pressed on the previous file must not pause this one.
    m_replayPending = false;
    m_replayTimer.stop();
    // Both ways to start another source stay off during the attempt; onRecordVideoOpenState()
    // turns them on again, whether the file opened or not.
    m_form->btnConnectDevice->setEnabled(false);
    m_form->btnOpenRecord->setEnabled(false);
    // Lets the disabled buttons repaint and handles events already queued before the new attempt
    // starts.
    QCoreApplication::processEvents();

    startAttempt([this](quint64 attempt) { openRecordVideoThread(this, attempt); });
}

// Returns false before the view or the source type is touched. On true the page is already laid
// out for the new file, although nothing has been opened yet.
bool VideoAnalysePage::selectRecordFile(bool dropped, QString path)
{
    QString chosen = path;
    if (!dropped) {
        const QString filterName = Translator::getText("VIDEO_ANALYSE_RECORD_FILE");
        // Qt splits this string at the newline into two filters, so the dialog offers each format
        // on its own.
        const QString filter = filterName + QStringLiteral("(*.irqz)\n") + filterName + QStringLiteral("(*.mp4)");
        const QString start = StartFolder::choose(StartFolder::Videos, m_lastOpenFolder);
        chosen = QFileDialog::getOpenFileName(this, Translator::getText("PUBLIC_MODULE_APP_OPEN"), start, filter);
        if (chosen.isEmpty())
            return false;
        m_lastOpenFolder = QFileInfo(chosen).absolutePath();
    }
    // Mostly for dropped items: a folder or a path that no longer exists is refused here with a
    // message.
    if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) {
        showMessage("VIDEO_ANALYSE_INVALID_VIDEO");
        return false;
    }
    m_recordFilePath = chosen;
    resetView(PlayerControlWidget::PlaybackFace);
    m_realTimeVideo->stopMeasuring();
    m_videoPlayer->stopMeasuring();
    VideoAnalysePageForm &f = *m_form;
    // The suffix alone decides. Anything but irqz is treated as Mp4File, also a dropped file with
    // some other suffix, and loses the measuring tools, the rulers and the side panels.
    if (FileNames::hasSuffix(chosen, QLatin1String("irqz"))) {
        f.graphicsTool->show();
        f.videoAttribute->show();
        f.rulerParentWidget->show();
        m_videoSourceType = RecordFile;
    } else {
        f.graphicsTool->hide();
        f.videoAttribute->hide();
        f.leftShowWidget->hide();
        f.rightShowWidget->hide();
        f.rulerParentWidget->hide();
        m_videoSourceType = Mp4File;
    }
    f.videoAttribute->setDeviceControlVisible(false);
    return true;
}

void VideoAnalysePage::onRecordVideoOpenState(bool state)
{
    // The result of an abandoned attempt is dropped whole: it neither ends the attempt nor touches
    // the player strip.
    if (m_attemptAbandoned)
        return;
    finishAttempt();
    PlayerControlWidget *player = m_form->playerControl;
    if (state) {
        m_form->labelVideoInfo->setText(m_recordFilePath);
        QTime total = Zero;
        if (m_viaVideoPlayer) {
            // Through m_videoPlayer the slider counts thousandths of the duration, the unit
            // seekPermille() takes. Otherwise it counts frames, as seekFrame() does.
            player->setSliderRange(0, 1000);
            // The duration is divided by 1000 to get milliseconds: 90500000 becomes 90500 ms,
            // shown as 00:01:30.
            total = Zero.addMSecs(int(m_videoPlayer->duration() / 1000));
        } else {
            const qint64 frames = m_recordVideo->frameCount();
            // Frames count from 0, so 250 frames give the range 0 to 249. An empty file gives 0 to
            // 0 instead of a maximum of -1.
            player->setSliderRange(0, int(std::max<qint64>(0, frames - 1)));
            total = framesTime(frames, m_recordVideo->frameRate());
        }
        player->setSliderValue(0);
        player->setPlayTime(Zero);
        player->setTotalTime(total);
        player->setPlayingState(true);
        player->setPlaybackEnabled(true);
    } else {
        // A file the network-stream source opened but cannot show with its parameters.
        if (m_viaVideoPlayer)
            m_videoPlayer->closeStream();
        // Takes back the type selectRecordFile() set before the file was known to open; with
        // NoSource, captureTime() finds no clock to work with.
        m_videoSourceType = NoSource;
        // Nothing to step or seek in: the end of capture may have enabled them meanwhile.
        player->setPlaybackEnabled(false);
        showMessage("VIDEO_ANALYSE_OPEN_VIDEO_FAILED", m_viaVideoPlayer ? QString() : m_recordVideo->openFailure());
    }
    updateFunctionArea();
    m_form->btnConnectDevice->setEnabled(true);
    m_form->btnOpenRecord->setEnabled(true);
}

int VideoAnalysePage::activePlayState() const
{
    return fileSource()->playState();
}

void VideoAnalysePage::pauseActiveSource()
{
    fileSource()->pause();
}

void VideoAnalysePage::onPlayRecordVideo()
{
    fileSource()->resume();
}

void VideoAnalysePage::onPauseRecordVideo()
{
    pauseActiveSource();
}

void VideoAnalysePage::onLastRecordVideo()
{
    stepFrame(false);
}

void VideoAnalysePage::onNextRecordVideo()
{
    stepFrame(true);
}

// Shared by both step buttons. A playing source is paused first, so that the step is not overrun
// by playback, and the strip then shows the paused state.
void VideoAnalysePage::stepFrame(bool forward)
{
    const int state = activePlayState();
    if (state == VideoSource::Stopped)
        return;
    if (state == VideoSource::Playing)
        pauseActiveSource();
    forward ? fileSource()->nextFrame() : fileSource()->previousFrame();
    m_form->playerControl->setPlayingState(false);
}

// The position has the unit of the slider range set on opening: 500 is the middle of the file for
// m_videoPlayer, but frame 500 for m_recordVideo.
void VideoAnalysePage::onSeekRecordByPos(int pos)
{
    if (activePlayState() == VideoSource::Stopped)
        return;
    if (m_viaVideoPlayer)
        m_videoPlayer->seekPermille(pos);
    else
        m_recordVideo->seekFrame(pos);
}

void VideoAnalysePage::onSeekRecordByTime(int time)
{
    if (activePlayState() == VideoSource::Stopped)
        return;
    fileSource()->seekTime(time);
}

void VideoAnalysePage::onPlaySpeedChanged(int speed)
{
    // Index 1, 2 and 3 mean 1.2, 1.5 and 2 times the normal speed; 0 and any other index fall back
    // to normal speed.
    const float factor = speed == 1 ? 1.2f : speed == 2 ? 1.5f : speed == 3 ? 2.0f : 1.0f;
    if (activePlayState() == VideoSource::Stopped)
        return;
    fileSource()->setSpeed(factor);
}

// Replay takes several steps: the source resumes and seeks to the start, onCurrentFrameID() waits
// for frame 0, pauses there and starts m_replayTimer, and finishReplay() ends the state.
void VideoAnalysePage::onRecordVideoReplay()
{
    onPlayRecordVideo();
    // Set before the seek, so that frames still arriving from the old position do not move the
    // slider back.
    m_replayPending = true;
    onCapturePicFinished();
    m_form->playerControl->resetPlayState();
    if (activePlayState() == VideoSource::Stopped)
        return;
    if (m_viaVideoPlayer)
        m_videoPlayer->seekPermille(0);
    else
        m_recordVideo->seekFrame(0);
}

void VideoAnalysePage::finishReplay()
{
    // From here on onCurrentFrameID() moves the slider and the clock again.
    m_replayPending = false;
    pauseActiveSource();
    m_form->playerControl->resetPlayState();
}

// The frame ID is a time in microseconds when m_videoPlayer plays, and a frame index when
// m_recordVideo does.
void VideoAnalysePage::onCurrentFrameID(qlonglong frameID)
{
    PlayerControlWidget *player = m_form->playerControl;
    if (m_replayPending) {
        // Back at the start: paused there, and once more when the last queued frame is in.
        if (frameID == 0 && !m_replayTimer.isActive()) {
            pauseActiveSource();
            // The source may have moved on since it showed frame 0: show it again.
            if (m_viaVideoPlayer)
                m_videoPlayer->seekPermille(0);
            else
                m_recordVideo->seekFrame(0);
            // The repeated seek can bring frame 0 once more. While the timer runs that frame is
            // ignored, otherwise pause and seek would go round in a loop.
            m_replayTimer.start();
        }
        return;
    }
    if (m_viaVideoPlayer) {
        const qint64 duration = m_videoPlayer->duration();
        // Without a known duration there is no position to work out, and the next line would
        // divide by zero.
        if (duration == 0)
            return;
        // 30000000 of 120000000 gives 250, a quarter of the slider. Multiplying first keeps the
        // fraction that an integer division would lose.
        player->setSliderValue(int(qint64(frameID) * 1000 / duration));
        player->setPlayTime(Zero.addMSecs(int(frameID / 1000)));
    } else {
        player->setSliderValue(int(frameID));
        player->setPlayTime(framesTime(frameID, m_recordVideo->frameRate()));
    }
}

// An irqz file stays open at its end, so it can be stepped, sought or replayed. An mp4 file in
// m_recordVideo is closed and its traces are cleared from the page.
void VideoAnalysePage::onRecordPlayFinish()
{
    VideoAnalysePageForm &f = *m_form;
    if (m_videoSourceType == RecordFile) {
        if (m_viaVideoPlayer) {
            // The last frame reported may lie short of the end, so slider and clock are put there
            // explicitly.
            f.playerControl->setSliderValue(1000);
            f.playerControl->setPlayTime(Zero.addMSecs(int(m_videoPlayer->duration() / 1000)));
        } else {
            const qint64 frames = m_recordVideo->frameCount();
            // The slider stops at the last index while the clock shows the full length: 250 frames
            // at 25 per second end at 249 and 00:00:10.
            f.playerControl->setSliderValue(int(frames - 1));
            f.playerControl->setPlayTime(framesTime(frames, m_recordVideo->frameRate()));
        }
        f.playerControl->setPlayingState(false);
    } else if (m_videoSourceType == Mp4File) {
        if (m_recordVideo->playState() != RecordVideo::Stopped) {
            m_recordVideo->closeVideo();
            f.labelVideoInfo->clear();
            f.playerControl->resetPlaybackControls();
            f.graphicsView->clearScene();
            f.graphicsTool->uncheckAllTools();
            f.videoAttribute->resetBars();
        }
    }
    emit sglCapturePicFinished();
}

void VideoAnalysePage::onRecordVideoStoped()
{
    // A second stop finds the source closed and leaves the page as it is.
    if (fileSource()->playState() == VideoSource::Stopped)
        return;
    fileSource()->close();
    if (m_viaVideoPlayer)
        QCoreApplication::processEvents();
    VideoAnalysePageForm &f = *m_form;
    f.labelVideoInfo->clear();
    f.playerControl->resetPlaybackControls();
    f.graphicsView->clearScene();
    f.graphicsTool->uncheckAllTools();
    // The casts give the list one element type; the compiler cannot deduce one from different
    // widget classes.
    for (QWidget *w : {static_cast<QWidget *>(f.boxFakeColor), static_cast<QWidget *>(f.btnFakeColor),
                       static_cast<QWidget *>(f.btnPhotoScreenshot), static_cast<QWidget *>(f.btnScreenshotSet),
                       static_cast<QWidget *>(f.btnDiagram), static_cast<QWidget *>(f.boxShowScale),
                       static_cast<QWidget *>(f.btnAnalyseObject), static_cast<QWidget *>(f.boxAutoCapture)})
        w->setEnabled(false);
    f.videoAttribute->resetBars();
    emit sglCapturePicFinished();
    // Kept after the signal: onCapturePicFinished() turns the step controls on for a file and
    // would undo this if it ran later.
    f.playerControl->setStepControlsEnabled(false);
}
