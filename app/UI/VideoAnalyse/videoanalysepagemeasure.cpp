// What the sources report, on screen: the frame, whole-frame and object temperatures,
// the palette ruler, the attribute panel, the object curves, and the drawing tools.
#include "UI/VideoAnalyse/videoanalysepage.h"
#include "UI/VideoAnalyse/videoanalysepageform.h"

#include "Common/Core/commonfunction.h"
#include "DeviceManage/realtimevideo.h"
#include "DeviceManage/recordvideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/AnalysePanels/custombarruler.h"
#include "UI/Common/Canvas/graphicstool.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/customloadbox.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"
#include "UI/VideoAnalyse/vanalyseobjectcurve.h"
#include "UI/VideoAnalyse/vanalyseobjectedit.h"
#include "UI/VideoAnalyse/videoattribute.h"
#include "UI/VideoAnalyse/videopagemodels.h"

#include <QFileInfo>
#include <QPushButton>

namespace {

// Drawing tools of the tool bar (select is 1, the delete commands 10 and 11).
bool isDrawingTool(int type)
{
    // Only these types add an object and so count against the limit. Selecting and deleting stay
    // possible when the canvas is full, which is how the user makes room again.
    return type >= 2 && type <= 9;
}

// The test against it is "at least", so with 14 objects a drawing tool can still be chosen and
// with 15 it is refused.
const int MaxVideoObjects = 15;

} // namespace

// When m_viaVideoPlayer is set, one player serves both live pictures and files, so this and
// fileSource return the same object. The cast gives both branches of the conditional a common
// type; two different derived pointers would not compile.
VideoSource *VideoAnalysePage::liveSource() const
{
    return m_viaVideoPlayer ? static_cast<VideoSource *>(m_videoPlayer) : m_realTimeVideo;
}

// Callers use the result without a null check, so the source selected by m_viaVideoPlayer must
// exist before any of them runs.
VideoSource *VideoAnalysePage::fileSource() const
{
    return m_viaVideoPlayer ? static_cast<VideoSource *>(m_videoPlayer) : m_recordVideo;
}

// Returns both sources that can hold a camera, whichever m_viaVideoPlayer selects; the record
// source is left out.
std::array<VideoSource *, 2> VideoAnalysePage::cameraSources() const
{
    return {m_videoPlayer, m_realTimeVideo};
}

// An open live source counts as running whatever its play state, while a file counts only when it
// is playing. A paused file is therefore not running, and callers that want it too also ask
// sourcePaused.
bool VideoAnalysePage::sourceRunning() const
{
    return liveSource()->isOpened() || fileSource()->playState() == VideoSource::Playing;
}

// Standing on a frame: paused, or a frame record kept open at its end (it steps from there).
bool VideoAnalysePage::sourcePaused() const
{
    // For example, a record file in state Finished counts as paused when it comes from the record
    // source, but not when it comes from the video player.
    const int state = fileSource()->playState();
    if (m_viaVideoPlayer)
        return state == VideoSource::Paused;
    return state == VideoSource::Paused || (state == VideoSource::Finished && m_videoSourceType == RecordFile);
}

bool VideoAnalysePage::liveSourceOpen() const
{
    return liveSource()->isOpened();
}

// A null image changes nothing, so the loading box stays up until a real picture arrives. A
// picture that comes while the source is neither running nor paused closes the box but is not
// drawn, so a late frame cannot replace what the canvas shows.
void VideoAnalysePage::onUpdateVideoFrame(QImage image)
{
    if (image.isNull())
        return;
    if (m_loadBox->isShowing())
        m_loadBox->onCloseTimeOut();
    // Every source hands over a picture of its own: the canvas shares it, no copy. The first
    // picture goes the copying way, which also fits it to the canvas.
    if (sourceRunning() || sourcePaused()) {
        GraphicsView *view = m_form->graphicsView;
        if (view->scene())
            view->setSharedImage(image);
        else
            view->setImage(image);
    }
    // Set again with each picture, so the canvas follows a change of source type without a
    // separate call. Only these two types turn measuring on.
    m_form->graphicsView->setMeasureState(m_videoSourceType == LiveCamera || m_videoSourceType == RecordFile);
}

// The order of the limits differs between the callees: the curve and the ruler take the minimum
// first, the canvas range and the attribute panel the maximum first. All are plain floats, so the
// compiler would not notice a swap.
void VideoAnalysePage::onUpdateFrameMeasure(float maxT, QPointF maxP, float minT, QPointF minP, float avgT,
                                            float cenT)
{
    // A paused file shows the frame it stands on; only a running source feeds the curve.
    if (sourceRunning())
        m_objectCurve->updateFrameMeasure(minT, maxT);
    else if (!sourcePaused())
        return;
    m_form->graphicsView->setMeasureRange(m_rangeMax, m_rangeMin, 0);
    m_form->graphicsView->updateFrameMeasure(maxP, minP);
    m_form->customBarRuler->setMappingRange(minT, maxT);
    m_form->videoAttribute->setFrameMeasure(maxT, minT, avgT, cenT);
}

// The form with a clock time, for live pictures. The label on the canvas is updated in any case,
// but the curve gets the value only while a live source is open, so readings from a file do not
// enter a curve by clock time.
void VideoAnalysePage::onUpdateAnalyseMeasure(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP,
                                              float avgT, QDateTime time)
{
    m_form->graphicsView->updateGraphicsItemTemp(id, maxT, maxP, minT, minP, avgT);
    if (liveSourceOpen())
        m_objectCurve->updateAnalyseMeasure(id, maxT, minT, avgT, time);
}

// The form with a position in the file. While the file is paused, the label on the canvas still
// changes, but no point is added to the curve.
void VideoAnalysePage::onUpdateAnalyseMeasureWithPts(qlonglong id, float maxT, QPointF maxP, float minT,
                                                     QPointF minP, float avgT, qlonglong pts)
{
    m_form->graphicsView->updateGraphicsItemTemp(id, maxT, maxP, minT, minP, avgT);
    if (fileSource()->playState() != VideoSource::Playing)
        return;
    // The network-stream source counts in microseconds, the file source in milliseconds.
    const qint64 position = m_viaVideoPlayer ? pts / 1000 : pts;
    // With the video player, a pts of 2500000 becomes position 2500; the whole-number division
    // drops what is below a millisecond. From the record source 2500 is passed on as it is.
    m_objectCurve->updateAnalyseMeasureWithPts(id, maxT, minT, avgT, position);
}

void VideoAnalysePage::onUpdateMouseMeasure(float temper)
{
    m_form->graphicsView->setMouseTemp(temper);
}

void VideoAnalysePage::onUpdateHeightBar(float heightBar)
{
    m_form->customBarRuler->setHeightBarValue(heightBar);
}

void VideoAnalysePage::onUpdateAutoMapping(float lowT, float highT)
{
    m_form->customBarRuler->setMappingValue(lowT, highT);
}

// Carries the source's state to the screen, where onMappingStateChanged goes the other way. True
// means automatic, whereas a checked button means manual, hence the negations.
void VideoAnalysePage::onUpdateMappingType(bool type)
{
    m_form->btnCustomRuler->setChecked(!type);
    m_form->customBarRuler->setEditReadOnly(type);
    setMappingButtonText(!type);
}

// Tells the source first and then brings the ruler and the button text in line. Only manual mode
// goes on to send a range; in automatic mode the ruler gets its limits through
// onUpdateAutoMapping.
void VideoAnalysePage::onMappingStateChanged()
{
    const bool manual = m_form->btnCustomRuler->isChecked();
    fileSource()->setAutoMapping(!manual);
    m_form->customBarRuler->setEditReadOnly(!manual);
    setMappingButtonText(manual);
    if (!manual)
        return;
    // The limits the ruler holds at this moment become the manual range, so the switch starts from
    // what the user sees.
    const float high = m_form->customBarRuler->getHighTemp();
    const float low = m_form->customBarRuler->getLowTemp();
    // The two classes take the range through different methods, so this call cannot go through
    // fileSource.
    if (m_viaVideoPlayer)
        m_videoPlayer->setManualRange(low, high);
    else
        m_recordVideo->onUpdateManualMapping(low, high);
}

// The limits arrive as tenths: 1205 becomes 120.5. Dividing by 10.0f matters, as a whole-number
// division would give 120. They are kept in members because onUpdateFrameMeasure and
// onVideoAttributeParamWithoutRange use them later.
void VideoAnalysePage::onVideoTempRange(int maxT, int minT, QString cameraName)
{
    m_rangeMax = maxT / 10.0f;
    m_rangeMin = minT / 10.0f;
    m_form->videoAttribute->setMeasureRange(m_rangeMax, m_rangeMin, CommonFunction::isModuleProduct(cameraName));
    m_form->videoAttribute->setVideoTempRange(m_rangeMin, m_rangeMax);
}

void VideoAnalysePage::fileFacts(QString *sizeText, QString *modifyText) const
{
    // A new QFileInfo on each call reads the file's present size and date. With an empty path, a
    // missing file or a folder, the size text is made from 0 and the date is empty.
    const QFileInfo info(m_recordFilePath);
    const bool exists = !m_recordFilePath.isEmpty() && info.isFile();
    *sizeText = VideoPageModels::fileSizeText(exists ? info.size() : 0);
    *modifyText = exists ? info.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString();
}

// A live camera is shown under m_deviceName, without size or dates; a record file is shown under
// the given name with the facts from disk. For other source types only the range is updated.
void VideoAnalysePage::onVideoAttributeParam(QString name, QString time, QString pixel, int maxT, int minT)
{
    m_rangeMax = maxT / 10.0f;
    m_rangeMin = minT / 10.0f;
    m_form->videoAttribute->setMeasureRange(m_rangeMax, m_rangeMin, CommonFunction::isModuleProduct(name));
    if (m_videoSourceType == LiveCamera) {
        m_form->videoAttribute->setMeasureRangeRowVisible(m_realTimeVideo->supportNewProtocol());
        m_form->videoAttribute->setVideoInfo(m_deviceName, QString(), QString(), QString(), pixel, m_rangeMin,
                                             m_rangeMax);
    } else if (m_videoSourceType == RecordFile) {
        QString size;
        QString modified;
        fileFacts(&size, &modified);
        m_form->videoAttribute->setVideoInfo(name, size, time, modified, pixel, m_rangeMin, m_rangeMax);
    }
}

// Reuses the range stored by the last call that brought one, so it leaves m_rangeMax and
// m_rangeMin alone. For a live camera the range row appears if either the name or the protocol
// calls for it.
void VideoAnalysePage::onVideoAttributeParamWithoutRange(QString name, QString time, QString pixel)
{
    m_form->videoAttribute->setMeasureRange(m_rangeMax, m_rangeMin, CommonFunction::isModuleProduct(name));
    if (m_videoSourceType == LiveCamera) {
        m_form->playerControl->setDeviceName(name);
        const bool row = VideoPageModels::showsMeasureRangeRow(name) || m_realTimeVideo->supportNewProtocol();
        m_form->videoAttribute->setMeasureRangeRowVisible(row);
        m_form->videoAttribute->setDeviceInfo(name, QString(), QString(), QString(), pixel);
    } else if (m_videoSourceType == RecordFile) {
        QString size;
        QString modified;
        fileFacts(&size, &modified);
        m_form->videoAttribute->setDeviceInfo(name, size, time, modified, pixel);
    }
}

void VideoAnalysePage::onVideoInfraredParam(QString name, int distance, int emiss, int humidity, int reflectT,
                                            int atmospheric, int optical)
{
    m_form->videoAttribute->setInfraredParam(name, distance, emiss, humidity, reflectT, atmospheric, optical);
}

// Only a record file takes a new value; for other source types the change is dropped. The number
// is passed on unscaled.
void VideoAnalysePage::onVideoEmissChanged(int emiss)
{
    if (m_videoSourceType != RecordFile)
        return;
    fileSource()->setEmissivity(emiss);
}

void VideoAnalysePage::onVideoDistanceChanged(int distance)
{
    if (m_videoSourceType != RecordFile)
        return;
    fileSource()->setDistance(distance);
}

void VideoAnalysePage::onResetMeasureBar()
{
    m_form->videoAttribute->resetBars();
}

void VideoAnalysePage::onUpdateTemperScalePlace(int place)
{
    m_form->graphicsView->setSelectedTemperScalePlace(place);
}

void VideoAnalysePage::onUpdateAnalyseAlarmState(int type, float maxT, float minT)
{
    m_form->graphicsView->setSelectedAnalyseAlarm(type, maxT, minT);
}

// The row of the box is used directly as the scale type, so the order of the entries must match
// the canvas's numbering. The tooltip keeps a cut-off entry readable.
void VideoAnalysePage::onShowScaleChanged(int index)
{
    m_form->graphicsView->setTemperScaleType(index);
    m_form->boxShowScale->setToolTip(m_form->boxShowScale->currentText());
}

// At the limit the tool bar is unchecked and the method returns before the canvas is told, so no
// new object can be started from this choice.
void VideoAnalysePage::onGraphicsToolChanged(int type)
{
    if (isDrawingTool(type) && m_form->graphicsView->getGraphicsItemCount() >= MaxVideoObjects) {
        showMessage("VIDEO_ANALYSE_OBJECT_FULL");
        m_form->graphicsTool->uncheckAllTools();
        return;
    }
    m_form->graphicsView->setGraphicsTool(type);
}

void VideoAnalysePage::onGraphicsToolEnable(bool state)
{
    m_form->graphicsTool->setToolEnabled(state);
}

void VideoAnalysePage::onGraphicsToolReset()
{
    m_form->graphicsTool->uncheckAllTools();
}

void VideoAnalysePage::onGraphicsToolSelect()
{
    m_form->graphicsTool->resetTool();
}

void VideoAnalysePage::onAnalyserCountFull()
{
    showMessage("VIDEO_ANALYSE_OBJECT_FULL");
}

// The dialog gets the selected object's label position before it opens. exec runs its own event
// loop until the dialog closes, so other slots still run meanwhile; the visibility test keeps a
// second call from nesting another loop.
void VideoAnalysePage::onSetAnalyseObject()
{
    GraphicsView *view = m_form->graphicsView;
    if (view->getSelectedItemCount() <= 0) {
        showMessage("VIDEO_ANALYSE_SELECT_OBJECT");
        return;
    }
    m_objectEdit->setShowPosition(view->getTemperScalePlace(view->getSelectedItemId()));
    if (!m_objectEdit->isVisible())
        m_objectEdit->exec();
}

// Needs at least one object on the canvas. If the curve window is already open, the method leaves
// it untouched, so the running curves are not started afresh.
void VideoAnalysePage::onShowCurveChart()
{
    QMap<qint64, QString> names;
    m_form->graphicsView->getGraphicsItemNames(names);
    if (names.isEmpty()) {
        showMessage("VIDEO_ANALYSE_CREATE_OBJECT");
        return;
    }
    if (m_objectCurve->isVisible())
        return;
    QMap<qlonglong, QString> objects;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        objects.insert(it.key(), it.value());
    m_objectCurve->startAnalyseCurve(objects);
    const bool live = liveSource()->isOpened();
    // A start time is set only for a file played through the video player, since a live curve goes
    // by the clock times that come with its readings.
    if (m_viaVideoPlayer && !live)
        m_objectCurve->setVideoStartTime(m_videoPlayer->recordTime());
    m_objectCurve->setLiveSource(live);
    m_objectCurve->show();
}
