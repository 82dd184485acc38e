/*
 * Sets up the video page, wires it together and takes it down. Three sources, for live video,
 * playback and recorded video, report into one set of page slots, while the canvas, tool panels,
 * player controls and dialogs send the user's actions to the page or straight to a source. The
 * constructor builds the form, then the sources and dialogs, then the connections, and that order
 * matters because each step uses what the former made. Background workers are counted under a
 * mutex, and the destructor waits for the count to reach zero before it deletes the sources.
 */
#include "UI/VideoAnalyse/videoanalysepage.h"
#include "UI/VideoAnalyse/videoanalysepageform.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "DeviceManage/realtimevideo.h"
#include "DeviceManage/recordvideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/AnalysePanels/custombarruler.h"
#include "UI/Common/Canvas/graphicstool.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/Palette/palettepictures.h"
#include "UI/VideoAnalyse/automaticscreenshot.h"
#include "UI/VideoAnalyse/customribbonset.h"
#include "UI/VideoAnalyse/playercontrolwidget.h"
#include "UI/VideoAnalyse/vanalyseobjectcurve.h"
#include "UI/VideoAnalyse/vanalyseobjectedit.h"
#include "UI/VideoAnalyse/videoattribute.h"
#include "UI/VideoAnalyse/videopagemodels.h"
#include "UI/VideoAnalyse/videopagepictures.h"

#include <QAudioOutput>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QThread>

namespace {

// Used for the connect timer and for the load box, which are meant to run out together;
// setConnectTimeout changes both.
const int ConnectTimeoutMs = 30000;
// The longest the destructor waits for a worker still probing or opening.
const int WorkerWaitMs = 15000;

// Row order of the scale box. initPage adds the rows from here and updateWidgetsText rewrites them
// by the same index, where the bound of 8 is the length of this array.
const char *const ShowScaleIds[] = {"IMAGE_ANALYSE_NAME_HIGH", "IMAGE_ANALYSE_NAME_LOW",
                                    "IMAGE_ANALYSE_NAME_AVERAGE", "IMAGE_ANALYSE_SHOW_HIGH",
                                    "IMAGE_ANALYSE_SHOW_LOW", "IMAGE_ANALYSE_SHOW_AVERAGE",
                                    "IMAGE_ANALYSE_SHOW_NAME", "IMAGE_ANALYSE_SCALE_HIDE"};

// Room on each side of a text button's text, so its hover background does not touch it.
const int TextButtonMargin = 8;
// The designer width of the two text buttons of the strip.
const int TextButtonLeastWidth = 70;

// The strip gives its texts their whole width when it is short of room (the combo boxes
// give way instead): measured in the font the style sheet gives the widget.
void keepTextWhole(QPushButton *button)
{
    // The style sheet's font is applied when the widget is polished. Before that, the metrics
    // below would measure the default font and the width could come out too small.
    button->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QFontMetrics metrics(button->font());
    // A text 80 pixels wide asks for 80 + 2 * 8 = 96, to which the style adds its own frame and
    // padding. A text of 40 asks for 56, and unless the style adds 14 or more the least width of
    // 70 decides.
    const QSize text(metrics.horizontalAdvance(option.text) + 2 * TextButtonMargin, metrics.height());
    const int width = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button).width();
    button->setMinimumWidth(qMax(TextButtonLeastWidth, width));
}

void keepTextWhole(QCheckBox *box)
{
    // As for the button, the font is known for certain only after polishing.
    box->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    QStyle *style = box->style();
    const QFontMetrics metrics(box->font());
    const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, box);
    const int spacing = style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
    // The contents are indicator, gap and text side by side: with 16, 6 and 80 pixels that makes
    // 103 with the extra one. The height is the taller of text and indicator, but just the width
    // of the style's answer is used.
    const QSize contents(indicator + spacing + metrics.horizontalAdvance(option.text) + 1,
                         qMax(metrics.height(), style->pixelMetric(QStyle::PM_IndicatorHeight, &option, box)));
    box->setMinimumWidth(style->sizeFromContents(QStyle::CT_CheckBox, &option, contents, box).width());
}

// A group given a least width keeps at least the room its children need: a fixed least
// width alone would let the strip squeeze them over each other.
void keepGroupWhole(QWidget *group, int least)
{
    // A layout caches its minimum size. It is dropped first so that minimum widths just set on the
    // children count at once: with a least width of 100, children needing 130 give 130, and
    // children needing 80 give 100.
    group->layout()->invalidate();
    group->setMinimumWidth(qMax(least, group->layout()->minimumSize().width()));
}

} // namespace

VideoAnalysePage::VideoAnalysePage(QWidget *parent)
    : QWidget(parent)
    , m_form(new VideoAnalysePageForm)
{
    // This timer repeats each second, while the connect and replay timers fire once per start.
    m_captureStopTimer.setInterval(1000);
    m_connectTimer.setSingleShot(true);
    m_connectTimer.setInterval(ConnectTimeoutMs);
    m_replayTimer.setSingleShot(true);
    m_replayTimer.setInterval(100);
    initVideoPagePictures();
    initPaletteWidgets();
    buildForm();
    // The form must be built by now, since initPage fills its widgets. initConnections comes last
    // because it connects the sources and dialogs that initPage creates.
    initPage();
    initConnections();
}

VideoAnalysePage::~VideoAnalysePage()
{
    // Abandon what runs and wait for the workers; a worker's call into the page is served
    // here while it waits.
    ++m_attempt;
    QElapsedTimer waited;
    waited.start();
    // Queued calls to the page are delivered by hand, since the event loop does not get to run
    // during the destructor. A worker waiting for the page to answer such a call could otherwise
    // not finish, and the loop would run to its time limit.
    while (workersRunning() && waited.elapsed() < WorkerWaitMs) {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        // The lock lives for one pass of the loop, so it is free again when workersRunning takes
        // the same non-recursive mutex. The wait is cut into slices of 20 ms so that calls queued
        // meanwhile are served soon, even if no worker ends.
        std::unique_lock<std::mutex> lock(m_workerMutex);
        m_workerDone.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_workers == 0; });
    }
    if (workersRunning())
        qWarning() << "video page workers still running at close";
    // The sources go before the form, so they can no longer emit into slots that use its widgets.
    // Each pointer is cleared at once, so it does not name a deleted object during the rest of the
    // teardown.
    delete m_realTimeVideo;
    m_realTimeVideo = nullptr;
    delete m_videoPlayer;
    m_videoPlayer = nullptr;
    delete m_recordVideo;
    m_recordVideo = nullptr;
    // The sources' queued reports are moot now. The sound output spins the event loop while
    // it stops, which must not serve them to a page half torn down.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    // The device is cleared and not deleted, because a device handed out by QAudioOutput::start
    // belongs to the output.
    delete m_audioOutput;
    m_audioOutput = nullptr;
    m_audioDevice = nullptr;
    delete m_form;
    m_form = nullptr;
}

void VideoAnalysePage::initPage()
{
    VideoAnalysePageForm &f = *m_form;
    // The first row added changes the current index, but onShowScaleChanged is not connected until
    // initConnections, so it does not run for this.
    for (const char *id : ShowScaleIds)
        f.boxShowScale->addItem(Translator::getText(id));
    updateFakeColorList();
    // The list must be filled first, as an empty box has no row 2 to select. The icon is then
    // updated for the same row.
    f.boxFakeColor->setCurrentIndex(2);
    updatePaletteIcon(2);
    updateFunctionArea();
    // Each side has a panel and a small strip that stands in for it. Hiding the strips here starts
    // the page with the panels open, the state the hide and show connections build on.
    f.leftShowWidget->hide();
    f.rightShowWidget->hide();
    f.btnCustomRuler->setChecked(false);
    f.rulerParentWidget->hide();
    f.btnCloudScreenshot->hide();
    f.graphicsTool->hideImageOnlyTools(true);
    // The drawing tools start disabled; onGraphicsToolEnable answers the canvas's
    // sglGraphicsSceneExist signal.
    f.graphicsTool->setToolEnabled(false);
    f.graphicsView->setItemLimitMode(true);
    // Camera frames are small (160 x 120 and up): shown fitted to the canvas.
    f.graphicsView->setFitToView(true);
    f.playerControl->resetControls(PlayerControlWidget::LiveFace);
    updateWidgetsText();

    // The sources are created without a parent, so the destructor has to delete them. The dialogs
    // below get the page as parent and are destroyed with it.
    m_realTimeVideo = new RealTimeVideo;
    m_videoPlayer = new VideoPlayer;
    m_recordVideo = new RecordVideo;
    m_selectConnectType = new SelectConnectType(this);
    m_automaticScreenshot = new AutomaticScreenshot(this);
    connect(m_automaticScreenshot, &AutomaticScreenshot::sglAutomaticScreenshotChanged, this,
            &VideoAnalysePage::onAutomaticScreenshotChanged);
    m_objectCurve = new VAnalyseObjectCurve(this);
    m_objectEdit = new VAnalyseObjectEdit(this);
    m_customRibbonSet = new CustomRibbonSet(this);
    m_warningBox = new CustomWarningBox(this);
    m_noteBox = new CustomMessageBox(this);
    m_loadBox = new CustomLoadBox(this);
    // The box gets the same time as m_connectTimer, so it does not outlast the connection attempt
    // it stands for.
    m_loadBox->setCloseTimeout(ConnectTimeoutMs);
    connect(&m_connectTimer, &QTimer::timeout, this, &VideoAnalysePage::onConnectTimedOut);
    connect(&m_replayTimer, &QTimer::timeout, this, &VideoAnalysePage::finishReplay);
    connect(&m_autoCaptureTimer, &QTimer::timeout, this, &VideoAnalysePage::onAutoCapturePicTask);
    connect(&m_frameCaptureTimer, &QTimer::timeout, this, &VideoAnalysePage::onFrameCapturePicTask);
    connect(&m_captureStopTimer, &QTimer::timeout, this, &VideoAnalysePage::onStopAutoCapture);
}

void VideoAnalysePage::initConnections()
{
    VideoAnalysePageForm &f = *m_form;
    RealTimeVideo *live = m_realTimeVideo;
    VideoPlayer *player = m_videoPlayer;
    RecordVideo *record = m_recordVideo;

    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &VideoAnalysePage::updateWidgetsText);
    connect(f.graphicsTool, &GraphicsTool::sglGraphicsToolChanged, this, &VideoAnalysePage::onGraphicsToolChanged);
    connect(f.graphicsView, &GraphicsView::sglGraphicsSceneExist, this, &VideoAnalysePage::onGraphicsToolEnable);
    connect(f.graphicsView, &GraphicsView::sglGraphicsToolReset, this, &VideoAnalysePage::onGraphicsToolReset);
    connect(f.graphicsView, &GraphicsView::sglGraphicsToolSelect, this, &VideoAnalysePage::onGraphicsToolSelect);
    connect(f.graphicsView, &GraphicsView::sglGraphicsItemFull, this, &VideoAnalysePage::onAnalyserCountFull);
    // Each hide or show button has two connections, one hiding a widget and one showing its
    // counterpart. They form a pair: with one missing, both or neither of the two would be on
    // screen.
    connect(f.graphicsTool, &GraphicsTool::sglClickHideButton, f.graphicsTool, &QWidget::hide);
    connect(f.graphicsTool, &GraphicsTool::sglClickHideButton, f.leftShowWidget, &QWidget::show);
    connect(f.videoAttribute, &VideoAttribute::sglClickHideButton, f.videoAttribute, &QWidget::hide);
    connect(f.videoAttribute, &VideoAttribute::sglClickHideButton, f.rightShowWidget, &QWidget::show);
    connect(f.btnLeftShow, &QPushButton::clicked, f.leftShowWidget, &QWidget::hide);
    connect(f.btnLeftShow, &QPushButton::clicked, f.graphicsTool, &QWidget::show);
    connect(f.btnRightShow, &QPushButton::clicked, f.rightShowWidget, &QWidget::hide);
    connect(f.btnRightShow, &QPushButton::clicked, f.videoAttribute, &QWidget::show);
    connect(f.btnConnectDevice, &QPushButton::clicked, this, &VideoAnalysePage::onConnectingDevice);
    connect(f.btnOpenRecord, &QPushButton::clicked, this, &VideoAnalysePage::onOpenRecordVideo);
    connect(f.btnFakeColor, &QPushButton::clicked, this, &VideoAnalysePage::onDefineFakeColor);
    connect(f.btnPhotoScreenshot, &QPushButton::clicked, this, &VideoAnalysePage::onLocalScreenshot);
    connect(f.btnScreenshotSet, &QPushButton::clicked, this, &VideoAnalysePage::onAutoScreenshot);
    connect(f.btnDiagram, &QPushButton::clicked, this, &VideoAnalysePage::onShowCurveChart);
    connect(f.boxShowScale, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VideoAnalysePage::onShowScaleChanged);
    connect(f.btnAnalyseObject, &QPushButton::clicked, this, &VideoAnalysePage::onSetAnalyseObject);
    // clicked is emitted for the user's clicks and not for setChecked, so code can change the box
    // without running onAutoCaptureState.
    connect(f.boxAutoCapture, &QCheckBox::clicked, this, &VideoAnalysePage::onAutoCaptureState);
    connect(f.btnCustomRuler, &QPushButton::clicked, this, &VideoAnalysePage::onMappingStateChanged);
    connect(f.playerControl, &PlayerControlWidget::sglStartRecording, this, &VideoAnalysePage::onStartRecording);
    connect(f.playerControl, &PlayerControlWidget::sglStopRecording, this, &VideoAnalysePage::onStopRecording);
    connect(f.playerControl, &PlayerControlWidget::sglDisconnectDevice, this, &VideoAnalysePage::onDisconnectDevice);
    connect(f.playerControl, &PlayerControlWidget::sglStopRecordVideo, this, &VideoAnalysePage::onRecordVideoReplay);
    connect(f.playerControl, &PlayerControlWidget::sglLastRecordVideo, this, &VideoAnalysePage::onLastRecordVideo);
    connect(f.playerControl, &PlayerControlWidget::sglPlayRecordVideo, this, &VideoAnalysePage::onPlayRecordVideo);
    connect(f.playerControl, &PlayerControlWidget::sglPauseRecordVideo, this, &VideoAnalysePage::onPauseRecordVideo);
    connect(f.playerControl, &PlayerControlWidget::sglNextRecordVideo, this, &VideoAnalysePage::onNextRecordVideo);
    connect(f.playerControl, &PlayerControlWidget::sglSeekRecordByTime, this, &VideoAnalysePage::onSeekRecordByTime);
    connect(f.playerControl, &PlayerControlWidget::sglSeekRecordByPos, this, &VideoAnalysePage::onSeekRecordByPos);
    connect(f.playerControl, &PlayerControlWidget::sglPlaySpeedChanged, this, &VideoAnalysePage::onPlaySpeedChanged);

    // The casts give the list one element type, the common base, so that connectSource can be
    // called in a loop.
    for (VideoSource *source : {static_cast<VideoSource *>(live), static_cast<VideoSource *>(player),
                                static_cast<VideoSource *>(record)})
        connectSource(source);

    connect(live, &RealTimeVideo::sglUpdateAnalyseMeasure, this, &VideoAnalysePage::onUpdateAnalyseMeasure);
    connect(live, &RealTimeVideo::sglWriteAnalysersToJPG, this, &VideoAnalysePage::onWriteAnalysersToJPG);
    connect(live, &VideoSource::sglRecordingWriteFailed, this, &VideoAnalysePage::onRecordingWriteFailed);
    // This signal reports failures alone, so the result is passed as a fixed false. Giving the
    // page as context ends the connection with the page and runs the lambda in the page's thread.
    connect(live, &RealTimeVideo::sglScreenshotWriteFailed, this,
            [this](const QString &fileName) { reportScreenshot(fileName, false); });
    // Write failures are connected for the live source and the player one by one and not in
    // connectSource, which would include the third source.
    connect(player, &VideoSource::sglRecordingWriteFailed, this, &VideoAnalysePage::onRecordingWriteFailed);

    connect(player, &VideoPlayer::sglRecordOpened, this, &VideoAnalysePage::onRecordVideoOpenState);
    connect(player, &VideoPlayer::sglUpdateCameraMode, this, &VideoAnalysePage::onVideoCameraMode);
    connect(player, &VideoPlayer::sglVideoAttributeParamWithoutRange, this,
            &VideoAnalysePage::onVideoAttributeParamWithoutRange);
    connect(player, &VideoPlayer::sglAudioParam, this, &VideoAnalysePage::onInitAudio);
    connect(player, &VideoPlayer::sglVideoTempRange, this, &VideoAnalysePage::onVideoTempRange);
    connect(player, &VideoPlayer::sglRecordAudioFrame, this, &VideoAnalysePage::onUpdateAudioFrame);
    connect(player, &VideoPlayer::sglCurrentFrameID, this, &VideoAnalysePage::onCurrentFrameID);
    connect(player, &VideoPlayer::sglUpdateMappingType, this, &VideoAnalysePage::onUpdateMappingType);
    connect(player, &VideoPlayer::sglUpdateHeightBar, this, &VideoAnalysePage::onUpdateHeightBar);
    // The player has two measure signals, without and with a time stamp, and each goes to its own
    // slot.
    connect(player, &VideoPlayer::sglUpdateAnalyseMeasure, this, &VideoAnalysePage::onUpdateAnalyseMeasure);
    connect(player, &VideoPlayer::sglUpdateAnalyseMeasureWithPts, this,
            &VideoAnalysePage::onUpdateAnalyseMeasureWithPts);
    connect(player, &VideoPlayer::sglUpdateStreamMode, this, &VideoAnalysePage::onUpdateStreamMode);
    // A manual range set on the ruler goes to the player here and to the recorded source further
    // down, without passing through the page.
    connect(f.customBarRuler, &CustomBarRuler::sglUpdateManualMapping, player, &VideoPlayer::onUpdateManualMapping);

    connect(record, &RecordVideo::sglCurrentFrameID, this, &VideoAnalysePage::onCurrentFrameID);
    // Despite the like-named signals of the other two sources, this one goes to the slot that
    // takes the time stamp.
    connect(record, &RecordVideo::sglUpdateAnalyseMeasure, this, &VideoAnalysePage::onUpdateAnalyseMeasureWithPts);
    connect(f.customBarRuler, &CustomBarRuler::sglUpdateManualMapping, record, &RecordVideo::onUpdateManualMapping);

    connect(m_selectConnectType, &SelectConnectType::sglSelectConfirm, this, &VideoAnalysePage::onSelectConnectType);
    // The page listens to its own signals. With Qt's automatic connection, an emit from a worker
    // thread is queued and the slot runs in the page's thread, where widgets may be touched; an
    // emit from the page's own thread calls the slot directly.
    connect(this, &VideoAnalysePage::sglRealtimeVideoOpenState, this, &VideoAnalysePage::onRealtimeVideoOpenState);
    // The player's sglRecordOpened ends in this same slot, so it must cope with both origins.
    connect(this, &VideoAnalysePage::sglRecordVideoOpenState, this, &VideoAnalysePage::onRecordVideoOpenState);
    connect(this, &VideoAnalysePage::sglCapturePicFinished, this, &VideoAnalysePage::onCapturePicFinished);
    connect(f.videoAttribute, &VideoAttribute::sglDeviceSceneCompensate, this,
            &VideoAnalysePage::onDeviceSceneCompensate);
    connect(f.videoAttribute, &VideoAttribute::sglDeviceShutterCompensate, this,
            &VideoAnalysePage::onDeviceShutterCompensate);
    // Focus commands come in start and stop pairs, so a new one needs both connections, or the
    // page hears of the beginning and not of the end.
    connect(f.videoAttribute, &VideoAttribute::sglDeviceAutoFucusStart, this, &VideoAnalysePage::onDeviceAutoFucusStart);
    connect(f.videoAttribute, &VideoAttribute::sglDeviceAutoFucusStop, this, &VideoAnalysePage::onDeviceAutoFucusStop);
    connect(f.videoAttribute, &VideoAttribute::sglDeviceNearFucusStart, this, &VideoAnalysePage::onDeviceNearFucusStart);
    connect(f.videoAttribute, &VideoAttribute::sglDeviceNearFucusStop, this, &VideoAnalysePage::onDeviceNearFucusStop);
    connect(f.videoAttribute, &VideoAttribute::sglDeviceFarFucusStart, this, &VideoAnalysePage::onDeviceFarFucusStart);
    connect(f.videoAttribute, &VideoAttribute::sglDeviceFarFucusStop, this, &VideoAnalysePage::onDeviceFarFucusStop);
    connect(f.videoAttribute, &VideoAttribute::sglVideoEmissChanged, this, &VideoAnalysePage::onVideoEmissChanged);
    connect(f.videoAttribute, &VideoAttribute::sglVideoDistanceChanged, this, &VideoAnalysePage::onVideoDistanceChanged);
    connect(f.videoAttribute, &VideoAttribute::sglSetIRMode, this, &VideoAnalysePage::onSetIRMode);
    connect(f.videoAttribute, &VideoAttribute::sglSetVLMode, this, &VideoAnalysePage::onSetVLMode);
    connect(f.videoAttribute, &VideoAttribute::sglSetPIPMode, this, &VideoAnalysePage::onSetPIPMode);
    connect(f.videoAttribute, &VideoAttribute::sglSetMIFMode, this, &VideoAnalysePage::onSetMIFMode);
    connect(f.videoAttribute, &VideoAttribute::sglSetFProtectMode, this, &VideoAnalysePage::onSetFProtectMode);
    connect(f.videoAttribute, &VideoAttribute::sglSetBWhiteMode, this, &VideoAnalysePage::onSetBWhiteMode);
    connect(f.videoAttribute, &VideoAttribute::sglSetFSceneMode, this, &VideoAnalysePage::onSetFSceneMode);
    connect(f.videoAttribute, &VideoAttribute::sglSetSRecuseMode, this, &VideoAnalysePage::onSetSRecuseMode);
    connect(f.videoAttribute, &VideoAttribute::sglSetTDetecMode, this, &VideoAnalysePage::onSetTDetecMode);
    connect(f.videoAttribute, &VideoAttribute::sglSetStandMode, this, &VideoAnalysePage::onSetStandMode);
    connect(m_customRibbonSet, &CustomRibbonSet::sglShowCustomPalette, this, &VideoAnalysePage::onShowCustomPalette);
    // On Confirm the editor emits the position first and the alarm second, so these two slots run
    // in that order. The limits arrive in degrees Celsius whatever unit the user typed.
    connect(m_objectEdit, &VAnalyseObjectEdit::sglUpdateTemperScalePlace, this,
            &VideoAnalysePage::onUpdateTemperScalePlace);
    connect(m_objectEdit, &VAnalyseObjectEdit::sglUpdateAnalyseAlarmState, this,
            &VideoAnalysePage::onUpdateAnalyseAlarmState);
    // The curve dialog follows the canvas directly. It needs all three signals, created, removed
    // and cleared, to keep its objects in step with those drawn.
    connect(f.graphicsView, &GraphicsView::sglGraphicsItemCreated, m_objectCurve,
            &VAnalyseObjectCurve::onGraphicsItemCreated);
    connect(f.graphicsView, &GraphicsView::sglGraphicsItemRemoved, m_objectCurve,
            &VAnalyseObjectCurve::onGraphicsItemRemoved);
    connect(f.graphicsView, &GraphicsView::sglGraphicsItemCleared, m_objectCurve,
            &VAnalyseObjectCurve::onGraphicsItemCleared);
    // Both kinds of dropped file go to one slot, which has to tell them apart itself if it
    // matters.
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglDragIRQZFileInApp, this,
            &VideoAnalysePage::onDragRecordVideo);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglDragMP4FileInApp, this,
            &VideoAnalysePage::onDragRecordVideo);
}

// What every source reports to the page and what the canvas tells it; a source emits only
// the signals of what it plays.
void VideoAnalysePage::connectSource(VideoSource *source)
{
    using S = VideoSource;
    using P = VideoAnalysePage;
    GraphicsView *view = m_form->graphicsView;
    connect(source, &S::sglVideoConnectedState, this, &P::onVideoConnectedState);
    connect(source, &S::sglVideoReconnectFailed, this, &P::onVideoReconnectFailed);
    // Live and recorded frames share one slot, so the drawing path is the same whichever source
    // plays.
    connect(source, &S::sglRealTimeVideoFrame, this, &P::onUpdateVideoFrame);
    connect(source, &S::sglRecordVideoFrame, this, &P::onUpdateVideoFrame);
    // A stop and a playback error are handled alike, while reaching the end of the recording has a
    // slot of its own.
    connect(source, &S::sglRecordPlayStoped, this, &P::onRecordVideoStoped);
    connect(source, &S::sglRecordPlayError, this, &P::onRecordVideoStoped);
    connect(source, &S::sglRecordPlayFinish, this, &P::onRecordPlayFinish);
    connect(source, &S::sglResetMeasureBar, this, &P::onResetMeasureBar);
    connect(source, &S::sglVideoPaletteInfo, this, &P::onVideoPaletteInfo);
    connect(source, &S::sglUpdateAutoMapping, this, &P::onUpdateAutoMapping);
    connect(source, &S::sglUpdateMouseMeasure, this, &P::onUpdateMouseMeasure);
    connect(source, &S::sglUpdateFrameMeasure, this, &P::onUpdateFrameMeasure);
    connect(source, &S::sglVideoInfraredParam, this, &P::onVideoInfraredParam);
    connect(source, &S::sglVideoAttributeParam, this, &P::onVideoAttributeParam);
    // Canvas events go to each connected source, whether it is playing or not. The connections end
    // by themselves when a source is deleted.
    connect(view, &GraphicsView::sglUpdateMousePosition, source, &S::onUpdateMousePosition);
    connect(view, &GraphicsView::sglGraphicsItemAreaParam, source, &S::onGraphicsItemAreaParam);
}

void VideoAnalysePage::setMappingButtonText(bool manual)
{
    QPushButton *button = m_form->btnCustomRuler;
    const QString text = Translator::getText(manual ? "PUBLIC_MODULE_APP_MANUAL" : "PUBLIC_MODULE_APP_AUTO");
    // The text is cut to the width the button has at this moment, so the tooltip carries the whole
    // of it.
    button->setText(CommonFunction::getElidedText(button->font(), text, button->width()));
    button->setToolTip(text);
}

void VideoAnalysePage::updateWidgetsText()
{
    VideoAnalysePageForm &f = *m_form;
    f.btnConnectDevice->setText(Translator::getText("VIDEO_ANALYSE_CONNECT_DEVICE"));
    f.btnOpenRecord->setText(Translator::getText("VIDEO_ANALYSE_OPEN_RECORD"));
    // The button shows the mapping mode, so its text is chosen from the checked state and a
    // language change keeps the mode.
    setMappingButtonText(f.btnCustomRuler->isChecked());
    retranslatePaletteList();
    for (int row = 0; row < f.boxShowScale->count() && row < 8; ++row)
        f.boxShowScale->setItemText(row, Translator::getText(ShowScaleIds[row]));
    f.btnConnectDevice->setToolTip(Translator::getText("VIDEO_ANALYSE_CONNECT_DEVICE"));
    f.btnOpenRecord->setToolTip(Translator::getText("VIDEO_ANALYSE_OPEN_RECORD"));
    f.btnFakeColor->setToolTip(Translator::getText("IMAGE_ANALYSE_DEFINE_TYPE"));
    f.btnPhotoScreenshot->setToolTip(Translator::getText("VIDEO_ANALYSE_TAKE_PICTURE"));
    f.btnScreenshotSet->setToolTip(Translator::getText("VIDEO_ANALYSE_AUTO_SCREENSHOT"));
    f.btnDiagram->setToolTip(Translator::getText("IMAGE_ANALYSE_DATA_DIAGRAM"));
    f.btnAnalyseObject->setToolTip(Translator::getText("IMAGE_ANALYSE_ANALYSE_OBJECT"));
    f.boxAutoCapture->setText(Translator::getText("VIDEO_ANALYSE_AUTO_SCREENSHOT"));
    f.boxAutoCapture->setToolTip(Translator::getText("VIDEO_ANALYSE_AUTO_SCREENSHOT"));
    // Read from the current rows, so these two lines must come after the rows have been
    // translated.
    f.boxShowScale->setToolTip(f.boxShowScale->currentText());
    f.boxFakeColor->setToolTip(f.boxFakeColor->currentText());
    // Measuring has to follow the texts set above. The widths are raised from the inside out:
    // first buttons, check box and scale box, then the groups, whose minimum is worked out from
    // their children.
    keepTextWhole(f.btnConnectDevice);
    keepTextWhole(f.btnOpenRecord);
    keepTextWhole(f.boxAutoCapture);
    f.boxShowScale->keepEntriesWhole(ScaleBoxLeastWidth);
    keepGroupWhole(f.subShowScaleWidget, 100);
    keepGroupWhole(f.autoCaptureWidget, 100);
}

void VideoAnalysePage::updateFakeColorList()
{
    CustomComboBox *box = m_form->boxFakeColor;
    // Clearing loses the selection, and the first row added becomes current. A caller that wants
    // another row sets it afterwards, as initPage does with row 2.
    if (box->count() > 0)
        box->clear();
    // The rows depend on m_paletteFamily, so the list has to be rebuilt when the family changes.
    // The temporary from toLatin1 lives until the whole statement ends, which keeps the pointer
    // valid during getText.
    for (const QString &id : VideoPageModels::paletteTextIds(m_paletteFamily))
        box->addItem(QIcon(), Translator::getText(id.toLatin1().constData()), QVariant());
    box->keepEntriesWhole(PaletteBoxLeastWidth);
}

int VideoAnalysePage::getJpegHeaderLength(const char *data, int length)
{
    // Returns the offset of the first marker below 0xFFE0, that is, the length of the start marker
    // plus the application segments after it. It returns 0 for null data, fewer than 2 bytes, or
    // data that ends before such a marker. The first two bytes are skipped without being checked.
    if (data == nullptr || length < 2)
        return 0;
    // Reads two bytes, high byte first. The casts to unsigned char matter where char is signed:
    // 0xFF would otherwise widen to a negative number and spoil the comparison.
    auto word = [data](int at) {
        return (static_cast<unsigned>(static_cast<unsigned char>(data[at])) << 8)
               | static_cast<unsigned char>(data[at + 1]);
    };
    // 64 bits, because a segment length of up to 65535 is added before the next bounds check and
    // could overflow an int near the end of very large data.
    qint64 offset = 2;
    while (true) {
        if (offset + 2 > length)
            return 0;
        if (word(static_cast<int>(offset)) < 0xFFE0)
            return static_cast<int>(offset);
        if (offset + 4 > length)
            return 0;
        // The length field counts itself but not the marker, hence the extra 2. For FF D8 FF E0 00
        // 10, offset 2 holds 0xFFE0 with length 16, so the next offset is 2 + 2 + 16 = 20; if FF
        // DB stands there, 20 is returned. Even a length of 0 moves on by 2, so the loop ends.
        offset += 2 + word(static_cast<int>(offset) + 2);
    }
}

void VideoAnalysePage::showMessage(const char *textId, const QString &detail)
{
    // The id is kept, not the translated text, so the last message can be recognised in any
    // language.
    m_lastMessage = QLatin1String(textId);
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_warningBox->setText(QLatin1String(textId));
    m_warningBox->setDetail(detail);
    // If the box is already open, its texts have just been replaced and a second exec is avoided.
    // Otherwise exec blocks the caller until the box closes, while timers and queued signals still
    // reach the page.
    if (!m_warningBox->isVisible())
        m_warningBox->exec();
}

QString VideoAnalysePage::deviceAddress() const
{
    // The copy is made while the lock is held, so a caller in another thread gets either the old
    // or the new address, never a half-written one.
    std::lock_guard<std::mutex> lock(m_addressMutex);
    return m_deviceAddress;
}

void VideoAnalysePage::setDeviceAddress(const QString &address)
{
    std::lock_guard<std::mutex> lock(m_addressMutex);
    m_deviceAddress = address;
}

void VideoAnalysePage::setConnectTimeout(int ms)
{
    // Both must get the same value, or the load box and the connection attempt would end at
    // different times.
    m_connectTimer.setInterval(ms);
    m_loadBox->setCloseTimeout(ms);
}

bool VideoAnalysePage::workersRunning() const
{
    // The mutex is not recursive, so this must not be called by code already holding it. The
    // answer can be out of date once the lock is released.
    std::lock_guard<std::mutex> lock(m_workerMutex);
    return m_workers > 0;
}

void VideoAnalysePage::workerStarted()
{
    // Count a worker before its thread starts: counted from inside the thread, it could be missed
    // by a destructor that finds the count still at zero. Each call needs exactly one
    // workerFinished.
    std::lock_guard<std::mutex> lock(m_workerMutex);
    ++m_workers;
}

void VideoAnalysePage::workerFinished()
{
    {
        // The count drops under the mutex the destructor waits with, so the change cannot slip in
        // between its test of m_workers and its going to sleep. A worker must get here on its
        // failure paths too, or the destructor waits its full 15 seconds.
        std::lock_guard<std::mutex> lock(m_workerMutex);
        --m_workers;
    }
    m_workerDone.notify_all();
}
