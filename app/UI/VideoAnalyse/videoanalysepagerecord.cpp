// Recording a live camera, screenshots by hand and automatic capture tasks, and the
// analysis objects painted into the live camera's snapshots.
#include "UI/VideoAnalyse/videoanalysepage.h"
#include "UI/VideoAnalyse/videoanalysepageform.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/leftoverfiles.h"
#include "Common/Core/startfolder.h"
#include "Common/Core/translator.h"
#include "DeviceManage/realtimevideo.h"
#include "DeviceManage/recordvideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/VideoAnalyse/automaticscreenshot.h"
#include "UI/VideoAnalyse/curveclock.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// These follow the translated file kind, both in the save dialog's filter and in recordTarget(),
// which compares the chosen filter with the same text. Both places must build it alike.
const char *const Mp4Filter = "(*.mp4)";
const char *const RecordFilter = "(*.irqz)";
const char *const BothFilter = "(*.irqz *.mp4)";

// The whole file when it exists, holds more than 8 bytes and can be read.
QByteArray readSnapshot(const QString &path)
{
    QFile file(path);
    // QFile reports size 0 for a missing file, so this test covers that case as well. A file of
    // exactly 8 bytes still counts as empty.
    if (file.size() <= 8 || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString withoutTrailing(const QString &path, const QString &suffix)
{
    // Removes one suffix at most, in any case of letters: "a.MP4" becomes "a", and "a.mp4.mp4"
    // becomes "a.mp4".
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path.left(path.size() - suffix.size()) : path;
}

} // namespace

// The leading slash lets callers append the name straight to a folder without a trailing one. The
// name changes once a second, so two calls within the same second return the same one.
QString VideoAnalysePage::generatedName()
{
    const QDateTime now = CurveClock::now();
    return QStringLiteral("/IRI_") + now.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_')
           + now.toString(QStringLiteral("hhmmss"));
}

// Turns the dialog's answer into a base path without extension and a mode: 1 for mp4, 2 for irqz,
// 3 for both. A filter that matches neither single format also ends up as 3.
VideoAnalysePage::RecordTarget VideoAnalysePage::recordTarget(const QString &path, const QString &selectedFilter)
{
    const QString kind = Translator::getText("VIDEO_ANALYSE_RECORD_FILE");
    RecordTarget target;
    // Only a trailing extension goes: folder names keep theirs.
    if (selectedFilter == kind + QLatin1String(Mp4Filter)) {
        target.mode = 1;
        target.basePath = withoutTrailing(path, QStringLiteral(".mp4"));
    } else {
        target.basePath = withoutTrailing(path, QStringLiteral(".irqz"));
        target.mode = selectedFilter == kind + QLatin1String(RecordFilter) ? 2 : 3;
    }
    return target;
}

// Asks for a target and hands the same base path and mode to the cameras that are open. One camera
// that starts is enough for the recording to count as running.
void VideoAnalysePage::onStartRecording()
{
    const QString caption = Translator::getText("PUBLIC_MODULE_APP_SAVE");
    const QString folder = StartFolder::choose(StartFolder::Videos, m_recordFolder);
    const QString kind = Translator::getText("VIDEO_ANALYSE_RECORD_FILE");
    const QString filter = kind + QLatin1String(RecordFilter) + QLatin1Char('\n') + kind + QLatin1String(Mp4Filter)
                           + QLatin1Char('\n') + kind + QLatin1String(BothFilter);
    QString selected;
    const QString path = QFileDialog::getSaveFileName(this, caption, folder + generatedName(), filter, &selected);
    PlayerControlWidget *strip = m_form->playerControl;
    if (path.isEmpty()) {
        // The dialog was cancelled, so the record button goes back to its idle state.
        strip->setRecordingState(false);
        return;
    }
    m_recordFolder = QFileInfo(path).absolutePath();
    const RecordTarget target = recordTarget(path, selected);
    // Kept for the whole recording: warnRecordingCut() takes the folder it names from here, long
    // after the dialog is gone.
    m_recordBase = target.basePath;
    bool started = false;
    for (VideoSource *camera : cameraSources()) {
        if (camera->isOpened() && camera->startRecord(target.basePath, target.mode))
            started = true;
    }
    if (started) {
        strip->setRecordTimerRunning(true);
    } else {
        // Nothing records: the button must not claim otherwise, and the user is told.
        qWarning() << "no source started a recording at" << target.basePath;
        strip->setRecordingState(false);
        m_lastMessage = QStringLiteral("VIDEO_ANALYSE_RECORD_FAILED");
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
        m_warningBox->setTextArg(m_lastMessage, QDir::toNativeSeparators(m_recordFolder));
        // The box is modal. If it is already on screen only its text changes, and no second event
        // loop is started on top of the first.
        if (!m_warningBox->isVisible())
            m_warningBox->exec();
    }
}

// Stops the cameras that record and sums up the outcome: success is told only when each of them
// finished its files, and nothing is told when none was recording.
void VideoAnalysePage::onStopRecording()
{
    bool recorded = false, whole = true;
    for (VideoSource *camera : cameraSources()) {
        if (camera->isRecording()) {
            recorded = true;
            // stopRecord() stands on the left of the && on purpose: after one failure "whole" is
            // false, and in the other order the remaining cameras would not be stopped.
            whole = camera->stopRecord() && whole;
        }
    }
    m_form->playerControl->setRecordTimerRunning(false);
    if (!recorded)
        return;
    if (whole) {
        m_lastMessage = QStringLiteral("VIDEO_ANALYSE_RECORD_SUCCESS");
        m_noteBox->setText(m_lastMessage);
        m_noteBox->showMessage();
    } else {
        warnRecordingCut();
    }
}

// A source ended its recording because its files could not be written further.
void VideoAnalysePage::onRecordingWriteFailed()
{
    qWarning() << "recording ended: its files could not be written at" << m_recordBase;
    // One camera has failed, but others may still be recording, so they are stopped in the normal
    // way.
    onStopRecording();
    PlayerControlWidget *strip = m_form->playerControl;
    strip->setRecordTimerRunning(false);
    // onStopRecording() leaves the button alone, so it is reset here.
    strip->setRecordingState(false);
    warnRecordingCut();
}

void VideoAnalysePage::warnRecordingCut()
{
    m_lastMessage = QStringLiteral("VIDEO_ANALYSE_RECORD_WRITE_FAILED");
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
    m_warningBox->setTextArg(m_lastMessage, QDir::toNativeSeparators(QFileInfo(m_recordBase).absolutePath()));
    if (!m_warningBox->isVisible())
        m_warningBox->exec();
}

// The route depends on who plays. For m_videoPlayer and for an irqz file the source returns a
// result that is reported at once; a camera in m_realTimeVideo is reported later by
// onWriteAnalysersToJPG(). An Mp4File matches no branch, so no picture is taken.
void VideoAnalysePage::takeScreenshot(const QString &path)
{
    GraphicsView *view = m_form->graphicsView;
    QVector<Analyser_T> objects;
    view->getAnalyseParamList(objects);
    if (m_viaVideoPlayer) {
        const QImage image = view->grabSceneImage();
        if (m_videoSourceType == RecordFile) {
            view->saveSceneImage(path);
            reportScreenshot(path, m_videoPlayer->screenShot(path, image, objects));
        } else if (m_videoSourceType == LiveCamera) {
            reportScreenshot(path, m_videoPlayer->screenShot(path, image, objects));
        }
        return;
    }
    if (m_videoSourceType == RecordFile) {
        // The scene is saved first and screenshot() then receives the same path; only the result
        // of the second call is reported.
        view->saveSceneImage(path);
        reportScreenshot(path, m_recordVideo->screenshot(path, objects));
    } else if (m_videoSourceType == LiveCamera) {
        // The camera library writes the picture; the objects follow in onWriteAnalysersToJPG.
        m_realTimeVideo->screenshot(path, objects);
    }
}

// A screenshot by hand is told in a brief note; a series of automatic ones only when one fails.
void VideoAnalysePage::reportScreenshot(const QString &path, bool written)
{
    if (!written) {
        qWarning() << "the screenshot could not be written" << path;
        m_lastMessage = QStringLiteral("VIDEO_ANALYSE_SCREENSHOT_WRITE_FAIL");
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
        m_warningBox->setTextArg(m_lastMessage, QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
        if (!m_warningBox->isVisible())
            m_warningBox->exec();
        return;
    }
    // A running capture timer means that the picture belongs to an automatic series. A note for
    // each of them would cover the page again and again, while failures have already been told
    // above.
    if (m_autoCaptureTimer.isActive() || m_frameCaptureTimer.isActive() || m_captureStopTimer.isActive())
        return;
    m_lastMessage = QStringLiteral("VIDEO_ANALYSE_SCREENSHOT_SUCCESS");
    m_noteBox->setText(m_lastMessage);
    m_noteBox->showMessage();
}

void VideoAnalysePage::onLocalScreenshot()
{
    const QString caption = Translator::getText("PUBLIC_MODULE_APP_SAVE");
    const QString folder = StartFolder::choose(StartFolder::Pictures, m_lastScreenshotFolder);
    const QString filter = Translator::getText("VIDEO_ANALYSE_SAVE_IMAGE") + QStringLiteral("(*.jpg)");
    const QString path =
        StartFolder::withSuffix(QFileDialog::getSaveFileName(this, caption, folder + generatedName(), filter), filter);
    if (path.isEmpty())
        return;
    // The next dialog is offered this folder; it is remembered even if writing the picture fails.
    m_lastScreenshotFolder = QFileInfo(path).absolutePath();
    m_lastCapturePath = path;
    takeScreenshot(path);
}

void VideoAnalysePage::onCloudScreenshot() {}

void VideoAnalysePage::onAutoScreenshot()
{
    // exec() runs its own event loop, so a dialog that is already open must not be started again.
    if (m_automaticScreenshot->isHidden())
        m_automaticScreenshot->exec();
}

// Copies the dialog's settings into the page, so that a running series works with fixed values
// until this is called again.
void VideoAnalysePage::onUpdateTaskInfo()
{
    if (!m_automaticScreenshot)
        return;
    const AutomaticScreenshot &d = *m_automaticScreenshot;
    m_captureMode = d.getCaptureMode();
    m_captureInterval = d.getSpaceTime();
    m_captureTotal = d.getImageCount();
    m_windowStart = d.getStartTime();
    m_windowEnd = d.getStopTime();
    m_capturePeriod = d.getTimeSpace();
    // Never the root: without a folder the pictures go to the data folder.
    m_captureFolder = d.getSavePath();
    if (m_captureFolder.isEmpty())
        m_captureFolder = CommonFunction::getAppDataPath();
    // generatedName() begins with a slash, so trailing ones are cut: "/data/pics//" becomes
    // "/data/pics". A lone "/" is left, as the path must not become empty.
    while (m_captureFolder.size() > 1 && (m_captureFolder.endsWith('/') || m_captureFolder.endsWith('\\')))
        m_captureFolder.chop(1);
    // New settings start a new series, and its count begins at 0.
    m_captureTaken = 0;
}

// The clock of automatic capture is not the time of day: it is the playing position for a file and
// the connection time for a live camera. On false the time passed in is left unchanged.
bool VideoAnalysePage::captureTime(QTime *now) const
{
    if (m_videoSourceType == RecordFile || m_videoSourceType == Mp4File) {
        *now = m_form->playerControl->playTime();
        return true;
    }
    if (m_videoSourceType == LiveCamera) {
        *now = m_form->playerControl->connectTime();
        return true;
    }
    return false;
}

void VideoAnalysePage::stopCaptureTimers()
{
    m_autoCaptureTimer.stop();
    m_frameCaptureTimer.stop();
    m_captureStopTimer.stop();
}

// Switching on is also a restart: old timers stop, the settings are read afresh, and the mode
// decides which timers run. Mode 0 takes a number of pictures at an interval, mode 1 takes
// pictures within a time window.
void VideoAnalysePage::onAutoCaptureState(bool state)
{
    const bool file = m_videoSourceType == RecordFile || m_videoSourceType == Mp4File;
    if (!state) {
        if (file)
            m_form->playerControl->setStepControlsEnabled(true);
        stopCaptureTimers();
        return;
    }
    stopCaptureTimers();
    onUpdateTaskInfo();
    // Stepping through a file would shift the playing position by which the pictures are timed.
    if (file)
        m_form->playerControl->setStepControlsEnabled(false);
    QTime now;
    if (!captureTime(&now))
        return;
    if (m_captureMode == 0) {
        // Started before the first picture, which may already be the last: with a total of 1 the
        // series ends inside the next call, and a timer started after that would run on.
        m_autoCaptureTimer.start(m_captureInterval * 1000);
        onAutoCapturePicTask();
    } else if (m_captureMode == 1) {
        m_windowStarted = false;
        // msecsTo() is positive while the start lies ahead: at 00:00:05 with a start of 00:00:10
        // it gives 5000. Then only the watching timer runs, and onStopAutoCapture() begins the
        // pictures later.
        if (now.msecsTo(m_windowStart) > 0) {
            m_captureStopTimer.start();
        } else if (now.msecsTo(m_windowEnd) < 0) {
            // The window has already passed, so the series ends without a picture.
            emit sglCapturePicFinished();
        } else {
            m_windowStarted = true;
            onFrameCapturePicTask();
            // The call above may have ended the series, for instance when the clock stands exactly
            // at the window's end. The box is then no longer checked, and no timer may start.
            if (m_form->boxAutoCapture->isChecked()) {
                m_captureStopTimer.start();
                m_frameCaptureTimer.start(m_capturePeriod * 1000);
            }
        }
    }
}

QString VideoAnalysePage::capturePath() const
{
    return m_captureFolder + generatedName() + QStringLiteral(".jpg");
}

// Counts attempts, not written files, so a series on a full disk still comes to its end. With a
// total of 3 the third call finishes it.
void VideoAnalysePage::onAutoCapturePicTask()
{
    m_lastCapturePath = capturePath();
    takeScreenshot(m_lastCapturePath);
    ++m_captureTaken;
    if (m_captureTaken >= m_captureTotal)
        emit sglCapturePicFinished();
}

void VideoAnalysePage::onFrameCapturePicTask()
{
    QTime now;
    if (!captureTime(&now))
        return;
    // The end itself no longer belongs to the window: a clock of 00:01:00 with that same end gives
    // 0 and stops the series.
    if (now.secsTo(m_windowEnd) <= 0) {
        emit sglCapturePicFinished();
        return;
    }
    m_lastCapturePath = capturePath();
    takeScreenshot(m_lastCapturePath);
}

// A tick of the mode 1 watch. It ends the series once the window is over and, until the window has
// begun, looks for its start.
void VideoAnalysePage::onStopAutoCapture()
{
    QTime now;
    if (!captureTime(&now))
        return;
    if (now.secsTo(m_windowEnd) <= 0) {
        emit sglCapturePicFinished();
        return;
    }
    // The first tick at or after the window start begins the pictures, once: a tick that
    // skips the start second must not lose the whole window.
    if (!m_windowStarted && now.msecsTo(m_windowStart) <= 0) {
        m_windowStarted = true;
        onFrameCapturePicTask();
        // The first picture may have finished the series, which clears the box; the timer must
        // then stay off.
        if (m_form->boxAutoCapture->isChecked())
            m_frameCaptureTimer.start(m_capturePeriod * 1000);
    }
}

// The common end of a series, whatever caused it: no timer is left running, the box is cleared and
// a file can be stepped again.
void VideoAnalysePage::onCapturePicFinished()
{
    stopCaptureTimers();
    m_form->boxAutoCapture->setChecked(false);
    if (m_videoSourceType == RecordFile || m_videoSourceType == Mp4File)
        m_form->playerControl->setStepControlsEnabled(true);
}

void VideoAnalysePage::onAutomaticScreenshotChanged()
{
    // A running series starts over with the changed settings and a count of 0; without one there
    // is nothing to do until the box is checked.
    if (m_form->boxAutoCapture->isChecked())
        onAutoCaptureState(true);
}

// Joins two files: the header of the camera's snapshot, which repainting would lose, and the
// picture data of a copy with the objects painted in. Until the final rename the snapshot is only
// read, so a failure at any step leaves it complete.
void VideoAnalysePage::onWriteAnalysersToJPG(QString fileName)
{
    const QByteArray original = readSnapshot(fileName);
    const int headerLength = getJpegHeaderLength(original.constData(), original.size());
    if (headerLength < 2) {
        reportScreenshot(fileName, false); // missing, unreadable or broken: the camera's file stays as it is
        return;
    }
    const QByteArray header = original.left(headerLength);

    // The canvas paints into a copy beside the snapshot; the snapshot itself is only
    // replaced by a complete new file.
    const QFileInfo info(fileName);
    RecordedTemporaryFile painted(info.absolutePath() + QStringLiteral("/.paint-XXXXXX.jpg"));
    // A short write counts as a failure too, as on a full disk; the canvas would otherwise work on
    // a truncated picture.
    if (!painted.open() || painted.write(original) != original.size() || !painted.flush()) {
        qWarning() << "cannot copy the snapshot for painting" << fileName;
        reportScreenshot(fileName, false);
        return;
    }
    // The canvas gets the file by name and rewrites it, so this handle is closed first.
    painted.close();
    m_form->graphicsView->writeAnalysersToJpg(painted.fileName());
    const QByteArray repainted = readSnapshot(painted.fileName());
    const int bodyStart = getJpegHeaderLength(repainted.constData(), repainted.size());
    // The repainted copy must have a header and some data behind it; otherwise the result would be
    // a header without a picture.
    if (bodyStart < 7 || repainted.size() - bodyStart < 3) {
        reportScreenshot(fileName, false);
        return;
    }

    // A new file beside the snapshot, renamed over it once complete.
    RecordedTemporaryFile out(info.absolutePath() + QStringLiteral("/.snapshot-XXXXXX.jpg"));
    const qint64 bodyLength = repainted.size() - bodyStart;
    if (!out.open() || out.write(header) != header.size()
        || out.write(repainted.constData() + bodyStart, bodyLength) != bodyLength || !out.flush()) {
        qWarning() << "cannot write the painted snapshot" << fileName;
        reportScreenshot(fileName, false);
        return;
    }
    out.close();
    // The rename puts this file in the snapshot's place together with its permissions, so it takes
    // over the old ones first.
    out.setPermissions(QFile::permissions(fileName));
    // std::rename() is used because QFile::rename() refuses a target that exists. On POSIX systems
    // the replacement is a single step, so a reader sees either the old file or the new one.
    if (std::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(fileName).constData()) != 0) {
        qWarning() << "cannot replace the snapshot" << fileName;
        reportScreenshot(fileName, false);
        return;
    }
    // The temporary name is gone after the rename and must not be cleaned up. On the failed paths
    // above automatic removal is still on.
    out.setAutoRemove(false);
    reportScreenshot(fileName, true);
}
