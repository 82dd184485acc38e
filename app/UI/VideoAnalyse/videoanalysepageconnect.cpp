// Connecting a camera: the address, the probe and open worker, the connection states,
// disconnecting, closing every source, and the routing of camera commands.
#include "UI/VideoAnalyse/videoanalysepage.h"
#include "UI/VideoAnalyse/videoanalysepageform.h"

#include "Common/Core/configinfo.h"
#include "Common/Net/httpinterface.h"
#include "DeviceManage/realtimevideo.h"
#include "DeviceManage/recordvideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/Common/Canvas/graphicstool.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"
#include "UI/VideoAnalyse/videoattribute.h"
#include "UI/VideoAnalyse/videopagemodels.h"

#include <QAudioOutput>
#include <QCheckBox>
#include <QCoreApplication>
#include <QIODevice>
#include <QLabel>
#include <QPushButton>

#include <thread>

namespace {

// The model name a camera at the address reports; false when it does not answer.
bool probeCamera(const QString &address, QString *model)
{
    // A return of 0 from getDeviceInfo counts as an answer. On any other value the caller's model
    // string stays untouched, so an empty model keeps meaning that no camera has answered.
    HttpInterface probe(address, ConfigInfo::instance()->getCameraHttpPort());
    QString name;
    if (probe.getDeviceInfo(name) != 0)
        return false;
    *model = name;
    return true;
}

} // namespace

void VideoAnalysePage::onConnectingDevice()
{
    // exec() runs its own event loop, so the request can arrive again while the dialog is up; the
    // check keeps it from being entered a second time.
    if (!m_selectConnectType->isVisible())
        m_selectConnectType->exec();
}

void VideoAnalysePage::onSelectConnectType(QString fileUrl)
{
    // An address that cannot be a camera never reaches the probe or the libraries.
    if (fileUrl.isEmpty() || !VideoPageModels::isCameraAddress(fileUrl)) {
        showMessage("VIDEO_ANALYSE_INVALID_ADDRESS");
        return;
    }
    emit sglCapturePicFinished();
    setDeviceAddress(fileUrl);
    for (VideoSource *camera : {static_cast<VideoSource *>(m_realTimeVideo), static_cast<VideoSource *>(m_videoPlayer)})
        camera->stopMeasuring();
    closeAllSources();
    // Sets the source type to LiveCamera before any camera has answered, so the failure and
    // time-out handlers have to put it back to NoSource.
    prepareLiveView();
    releaseAudio();
    // Both buttons stay disabled while the attempt runs. The connection, open-state and time-out
    // slots enable them again.
    m_form->btnConnectDevice->setEnabled(false);
    m_form->btnOpenRecord->setEnabled(false);
    QCoreApplication::processEvents();

    // The address is captured by value because the worker outlives this slot.
    startAttempt([this, fileUrl](quint64 attempt) { connectDeviceThread(this, fileUrl, attempt); });
}

// Must run on the GUI thread, since it starts a timer and shows the busy box. Raising the counter
// makes older workers stale: if attempt 4 is still probing when this one becomes 5, its next
// attemptCurrent(4) is false and it opens nothing.
void VideoAnalysePage::startAttempt(const std::function<void(quint64 attempt)> &work)
{
    const quint64 attempt = ++m_attempt;
    m_attemptPending = true;
    m_attemptAbandoned = false;
    // Counted before the thread exists; counting inside the thread would leave a gap in which the
    // destructor could find no worker to wait for.
    workerStarted();
    std::thread([this, work, attempt] {
        work(attempt);
        // Has to be the worker's last use of the page, because the destructor may go on once the
        // count drops.
        workerFinished();
    }).detach();
    m_connectTimer.start();
    if (!m_loadBox->isShowing())
        m_loadBox->startLoading();
}

// Runs on the worker and asks attemptCurrent again before each slow step, as the time-out can
// strike during any of them. The blocking call holds the worker until the GUI thread has closed
// the sources, so the new open cannot overlap that closing; run on the GUI thread itself, it would
// deadlock.
void VideoAnalysePage::connectDeviceThread(VideoAnalysePage *page, QString url, quint64 attempt)
{
    // The sources are closed on the GUI thread, which owns them.
    if (page->attemptCurrent(attempt))
        QMetaObject::invokeMethod(page, [page] { page->closeAllSources(); }, Qt::BlockingQueuedConnection);

    QString model;
    QString address = url;
    bool answered = page->attemptCurrent(attempt) && probeCamera(address, &model);
    if (!answered && page->attemptCurrent(attempt)) {
        // Second try, at the configured hotspot address. If a camera answers there, that address
        // replaces the entered one for the open and for the label shown later.
        address = ConfigInfo::instance()->getHotspotAddress();
        answered = VideoPageModels::isCameraAddress(address) && probeCamera(address, &model);
        // Neither address answered, so the entered one is restored and still opened, through the
        // camera source, because viaPlayer is then false.
        if (!answered)
            address = url;
    }
    const bool viaPlayer = answered && isNetworkStreamModel(model);
    bool opened = false;
    if (page->attemptCurrent(attempt)) {
        // The routing values are in place before the source can report anything.
        page->setDeviceAddress(address);
        page->m_viaVideoPlayer = viaPlayer;
        opened = viaPlayer ? page->m_videoPlayer->openStream(address, StreamURLLive)
                           : page->m_realTimeVideo->openStream(address);
        // Reports failure only. The attempt is checked once more because openStream may have
        // outlasted the time-out.
        if (!opened && page->attemptCurrent(attempt))
            emit page->sglRealtimeVideoOpenState(false);
    }
}

// Tries the network-stream source first and falls back to the file source. The routing flag is set
// before each try so that whatever a source reports is matched to the right one.
// sglRecordVideoOpenState is emitted here just for the fallback, with its result; a successful
// first try returns without it.
void VideoAnalysePage::openRecordVideoThread(VideoAnalysePage *page, quint64 attempt)
{
    const QString path = page->m_recordFilePath;
    if (page->attemptCurrent(attempt)) {
        page->m_viaVideoPlayer = true;
        if (page->m_videoPlayer->openStream(path, StreamURLFile))
            return;
        page->m_viaVideoPlayer = false;
        const bool opened = page->m_recordVideo->openVideo(path);
        if (page->attemptCurrent(attempt))
            emit page->sglRecordVideoOpenState(opened);
    }
}

// Can be called again for the same attempt: stopping a stopped timer does nothing, and the busy
// box is closed only while it shows.
void VideoAnalysePage::finishAttempt()
{
    m_connectTimer.stop();
    m_attemptPending = false;
    if (m_loadBox->isShowing())
        m_loadBox->onCloseTimeOut();
}

void VideoAnalysePage::onConnectTimedOut()
{
    // A time-out that arrives after the attempt has ended must not tear down the connection it
    // made.
    if (!m_attemptPending)
        return;
    // Abandoned: what the attempt still reports is dropped.
    ++m_attempt;
    // The counter stops the worker, while this flag stops the state slots, whose reports carry no
    // attempt number. If attempt 3 times out, the counter becomes 4 and matches no worker; the
    // next start takes 5 and clears the flag.
    m_attemptAbandoned = true;
    finishAttempt();
    closeAllSources();
    m_videoSourceType = NoSource;
    updateFunctionArea();
    m_form->btnConnectDevice->setEnabled(true);
    m_form->btnOpenRecord->setEnabled(true);
    showMessage("VIDEO_ANALYSE_CONNECT_FAILED");
}

void VideoAnalysePage::onVideoConnectedState(bool state)
{
    if (m_attemptAbandoned) {
        // A camera that opened after its time-out is closed again; otherwise it would stay open
        // behind a page that shows no source.
        if (state)
            closeAllSources();
        return;
    }
    finishAttempt();
    if (state) {
        // The worker set the routing flag before opening, so it names the source that made this
        // connection.
        m_deviceName = m_viaVideoPlayer ? m_videoPlayer->deviceName() : m_realTimeVideo->getDeviceName();
        m_form->labelVideoInfo->setText(deviceAddress());
        PlayerControlWidget *player = m_form->playerControl;
        player->setConnectedState(true);
        player->setDeviceName(m_deviceName);
        player->setConnectTimerRunning(true);
        player->setRecordEnabled(true);
        player->setDisconnectEnabled(true);
    } else {
        // Has to precede updateFunctionArea(), which enables the tools by this value.
        m_videoSourceType = NoSource;
        showMessage("VIDEO_ANALYSE_CONNECT_FAILED");
    }
    updateFunctionArea();
    m_form->btnConnectDevice->setEnabled(true);
    m_form->btnOpenRecord->setEnabled(true);
}

void VideoAnalysePage::onRealtimeVideoOpenState(bool state)
{
    // The late result of an abandoned attempt is dropped, as the time-out has already reset the
    // page and shown its message.
    if (m_attemptAbandoned)
        return;
    finishAttempt();
    if (!state) {
        m_videoSourceType = NoSource;
        showMessage("VIDEO_ANALYSE_CONNECT_FAILED");
    }
    updateFunctionArea();
    m_form->btnConnectDevice->setEnabled(true);
    m_form->btnOpenRecord->setEnabled(true);
}

// Resets the view and the live controls but leaves the sources and m_videoSourceType as they are.
void VideoAnalysePage::onVideoReconnectFailed()
{
    m_form->labelVideoInfo->clear();
    m_form->playerControl->resetLiveControls();
    m_form->graphicsView->clearScene();
    m_form->graphicsTool->uncheckAllTools();
    emit sglCapturePicFinished();
    showMessage("VIDEO_ANALYSE_CONNECT_BREAK");
}

// Recording is ended first and without asking isOpened(), so a recording is stopped even when the
// source no longer reports an open camera. Measuring ends before the close.
void VideoAnalysePage::closeCamera(VideoSource *camera)
{
    if (camera->isRecording())
        camera->stopRecord();
    if (camera->isOpened()) {
        camera->stopMeasuring();
        camera->close();
    }
}

// Closes the two camera sources; m_recordVideo is not touched.
void VideoAnalysePage::onDisconnectDevice()
{
    closeCamera(m_videoPlayer);
    closeCamera(m_realTimeVideo);
    m_form->labelVideoInfo->clear();
    m_form->playerControl->resetLiveControls();
    m_form->graphicsView->clearScene();
    m_form->graphicsTool->uncheckAllTools();
    m_form->videoAttribute->resetBars();
    m_form->videoAttribute->setDeviceControlVisible(false);
    emit sglCapturePicFinished();
}

// The network-stream source is handled twice, once as a camera and once as a file player, since it
// can serve as either. Stopped sources are skipped, so a repeated call, as happens while
// connecting, finds nothing left to close.
void VideoAnalysePage::closeAllSources()
{
    closeCamera(m_realTimeVideo);
    closeCamera(m_videoPlayer);
    for (VideoSource *file : {static_cast<VideoSource *>(m_videoPlayer), static_cast<VideoSource *>(m_recordVideo)}) {
        if (file->playState() == VideoSource::Stopped)
            continue;
        // A paused recorded file is resumed before it closes.
        if (file == m_recordVideo && file->playState() == VideoSource::Paused)
            file->resume();
        file->close();
    }
}

void VideoAnalysePage::resetView(int controlPage)
{
    m_form->labelVideoInfo->clear();
    m_form->graphicsTool->uncheckAllTools();
    m_form->graphicsView->clearScene();
    m_form->videoAttribute->resetBars();
    m_form->playerControl->resetControls(controlPage);
}

void VideoAnalysePage::prepareLiveView()
{
    resetView(PlayerControlWidget::LiveFace);
    m_form->graphicsTool->show();
    m_form->videoAttribute->show();
    m_form->rulerParentWidget->hide();
    // Shown here because updateFunctionArea() can hide these controls but never shows them.
    m_form->videoAttribute->setDeviceControlVisible(true);
    m_videoSourceType = LiveCamera;
}

// Derives the enabled state from m_videoSourceType, so set that first. LiveCamera enables the
// shared tools but not the palette choice, RecordFile enables both, and NoSource or Mp4File leaves
// both disabled.
void VideoAnalysePage::updateFunctionArea()
{
    VideoAnalysePageForm &f = *m_form;
    const bool live = m_videoSourceType == LiveCamera;
    const bool record = m_videoSourceType == RecordFile;
    f.boxFakeColor->setEnabled(record);
    f.btnFakeColor->setEnabled(record);
    // The casts give the list a single element type, which the braces need to deduce one.
    for (QWidget *w : {static_cast<QWidget *>(f.btnPhotoScreenshot), static_cast<QWidget *>(f.btnScreenshotSet),
                       static_cast<QWidget *>(f.btnDiagram), static_cast<QWidget *>(f.boxShowScale),
                       static_cast<QWidget *>(f.btnAnalyseObject), static_cast<QWidget *>(f.boxAutoCapture)})
        w->setEnabled(live || record);
    f.videoAttribute->setMeasureRowsVisible(record);
    f.videoAttribute->setDistanceEnabled(record);
    // The camera's controls only while a camera is there.
    if (!live)
        f.videoAttribute->setDeviceControlVisible(false);
}

// deleteLater() leaves the deletion to the event loop, while the pointers are cleared at once so
// that later code sees no audio output. A second call does nothing.
void VideoAnalysePage::releaseAudio()
{
    if (m_audioOutput) {
        m_audioOutput->deleteLater();
        m_audioOutput = nullptr;
    }
    if (m_audioDevice) {
        m_audioDevice->deleteLater();
        m_audioDevice = nullptr;
    }
}

// Compensation and focus go to both sources; each acts only on a camera it has open.
void VideoAnalysePage::sendCompensate(int type)
{
    for (VideoSource *camera : {static_cast<VideoSource *>(m_realTimeVideo), static_cast<VideoSource *>(m_videoPlayer)}) {
        if (camera)
            camera->setCompensateType(type);
    }
}

void VideoAnalysePage::sendFocus(int operation)
{
    for (VideoSource *camera : {static_cast<VideoSource *>(m_realTimeVideo), static_cast<VideoSource *>(m_videoPlayer)}) {
        if (camera)
            camera->setFocusOperate(operation);
    }
}

// Stream modes only reach a camera of the network-stream source.
void VideoAnalysePage::sendStreamMode(int mode)
{
    // With the camera source routed, the request is dropped silently.
    if (m_videoPlayer && m_viaVideoPlayer)
        m_videoPlayer->setStreamMode(mode);
}

void VideoAnalysePage::onDeviceSceneCompensate() { sendCompensate(0); }
void VideoAnalysePage::onDeviceShutterCompensate() { sendCompensate(1); }
// Focus codes: 1 far, 2 near, 3 auto. All three stop slots send the same 0, so a stop does not say
// which movement it ends.
void VideoAnalysePage::onDeviceFarFucusStart() { sendFocus(1); }
void VideoAnalysePage::onDeviceNearFucusStart() { sendFocus(2); }
void VideoAnalysePage::onDeviceAutoFucusStart() { sendFocus(3); }
void VideoAnalysePage::onDeviceAutoFucusStop() { sendFocus(0); }
void VideoAnalysePage::onDeviceNearFucusStop() { sendFocus(0); }
void VideoAnalysePage::onDeviceFarFucusStop() { sendFocus(0); }
// The numbers 0 to 9 go to setStreamMode() unchanged; PIP, for example, arrives as 2.
void VideoAnalysePage::onSetIRMode() { sendStreamMode(0); }
void VideoAnalysePage::onSetVLMode() { sendStreamMode(1); }
void VideoAnalysePage::onSetPIPMode() { sendStreamMode(2); }
void VideoAnalysePage::onSetMIFMode() { sendStreamMode(3); }
void VideoAnalysePage::onSetFProtectMode() { sendStreamMode(4); }
void VideoAnalysePage::onSetBWhiteMode() { sendStreamMode(5); }
void VideoAnalysePage::onSetFSceneMode() { sendStreamMode(6); }
void VideoAnalysePage::onSetSRecuseMode() { sendStreamMode(7); }
void VideoAnalysePage::onSetTDetecMode() { sendStreamMode(8); }
void VideoAnalysePage::onSetStandMode() { sendStreamMode(9); }
