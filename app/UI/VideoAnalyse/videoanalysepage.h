#pragma once

#include <QDateTime>
#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QTime>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "DeviceManage/sourcetypes.h"

class AutomaticScreenshot;
class CustomLoadBox;
class CustomMessageBox;
class CustomRibbonSet;
class CustomWarningBox;
class QAudioOutput;
class QIODevice;
class RealTimeVideo;
class RecordVideo;
class SelectConnectType;
class VAnalyseObjectCurve;
class VAnalyseObjectEdit;
class VideoPlayer;
class VideoSource;
struct VideoAnalysePageForm;

// The video page: one video at a time from a live camera (live camera library or
// network stream) or a recorded file, its frame on the canvas with the analysis objects
// measured on it, the palette ruler, the attribute panel and the object curves.
class VideoAnalysePage : public QWidget
{
    Q_OBJECT

public:
    enum SourceKind { NoSource = 0, LiveCamera = 1, RecordFile = 2, Mp4File = 3 };

    explicit VideoAnalysePage(QWidget *parent = nullptr);
    ~VideoAnalysePage() override;

    // Bodies of the detached workers: camera probe and open, file open. An attempt other
    // than the page's current one (currentAttempt) opens nothing.
    static void connectDeviceThread(VideoAnalysePage *page, QString url, quint64 attempt);
    static void openRecordVideoThread(VideoAnalysePage *page, quint64 attempt);

    void updateFakeColorList();
    // Offset of the first marker behind the header segments of a JPEG file in the
    // buffer; 0 when a segment runs past its end.
    static int getJpegHeaderLength(const char *data, int length);

    // For the core window, the tests and the benchmark.
    int videoSourceType() const { return m_videoSourceType; }
    bool viaVideoPlayer() const { return m_viaVideoPlayer.load(); }
    QString deviceAddress() const;
    QString deviceName() const { return m_deviceName; }
    int paletteFamily() const { return m_paletteFamily; }
    float rangeMax() const { return m_rangeMax; }
    float rangeMin() const { return m_rangeMin; }
    QString recordFilePath() const { return m_recordFilePath; }
    void setRecordFilePath(const QString &path) { m_recordFilePath = path; }
    void setVideoSourceType(int kind) { m_videoSourceType = kind; }
    RealTimeVideo *realTimeVideo() const { return m_realTimeVideo; }
    VideoPlayer *videoPlayer() const { return m_videoPlayer; }
    RecordVideo *recordVideo() const { return m_recordVideo; }
    VAnalyseObjectCurve *objectCurve() const { return m_objectCurve; }
    CustomWarningBox *warningBox() const { return m_warningBox; }
    CustomMessageBox *noteBox() const { return m_noteBox; }
    CustomLoadBox *loadBox() const { return m_loadBox; }
    SelectConnectType *connectDialog() const { return m_selectConnectType; }
    // How long a connection may take before it is abandoned (30000 ms).
    void setConnectTimeout(int ms);
    // Text ID of the last message the page showed.
    QString lastMessage() const { return m_lastMessage; }
    bool workersRunning() const;
    quint64 currentAttempt() const { return m_attempt.load(); }

    // --- Camera reports, sound, recording, screenshots and automatic capture ---
    // The recording's base path (the sources append the extensions) and mode (1 MP4,
    // 2 record file, 3 both) for a chosen path and the save dialog's selected filter.
    struct RecordTarget
    {
        QString basePath;
        int mode = 3;
    };
    static RecordTarget recordTarget(const QString &path, const QString &selectedFilter);
    // "/IRI_yyyyMMdd_hhmmss" at the clock of the page's counters.
    static QString generatedName();
    QString lastCapturePath() const { return m_lastCapturePath; }
    QString captureFolder() const { return m_captureFolder; }
    int captureTaken() const { return m_captureTaken; }
    const QTimer &autoCaptureTimer() const { return m_autoCaptureTimer; }
    const QTimer &frameCaptureTimer() const { return m_frameCaptureTimer; }
    const QTimer &captureStopTimer() const { return m_captureStopTimer; }
    AutomaticScreenshot *automaticScreenshot() const { return m_automaticScreenshot; }
    QAudioOutput *audioOutput() const { return m_audioOutput; }
    QIODevice *audioDevice() const { return m_audioDevice; }
    // --- end of camera reports, sound, recording and capture ---

signals:
    void sglRecordVideoOpenState(bool state);
    void sglRealtimeVideoOpenState(bool state);
    void sglCapturePicFinished();

public slots:
    void updateWidgetsText();
    void onSelectConnectType(QString fileUrl);

private slots:
    void onGraphicsToolChanged(int type);
    void onGraphicsToolEnable(bool state);
    void onGraphicsToolReset();
    void onGraphicsToolSelect();
    void onAnalyserCountFull();
    void onConnectingDevice();
    void onShowCurveChart();
    void onShowScaleChanged(int index);
    void onSetAnalyseObject();
    void onMappingStateChanged();
    void onDisconnectDevice();
    void onVideoAttributeParam(QString name, QString time, QString pixel, int maxT, int minT);
    void onVideoAttributeParamWithoutRange(QString name, QString time, QString pixel);
    void onVideoTempRange(int maxT, int minT, QString cameraName);
    void onVideoInfraredParam(QString name, int distance, int emiss, int humidity, int reflectT, int atmospheric,
                              int optical);
    void onVideoConnectedState(bool state);
    void onVideoReconnectFailed();
    void onUpdateVideoFrame(QImage image);
    void onUpdateMouseMeasure(float temper);
    void onUpdateFrameMeasure(float maxT, QPointF maxP, float minT, QPointF minP, float avgT, float cenT);
    void onUpdateAnalyseMeasure(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP, float avgT,
                                QDateTime time);
    void onUpdateAnalyseMeasureWithPts(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP,
                                       float avgT, qlonglong pts);
    void onUpdateHeightBar(float heightBar);
    void onUpdateAutoMapping(float lowT, float highT);
    void onUpdateMappingType(bool type);
    void onResetMeasureBar();
    void onRealtimeVideoOpenState(bool state);
    void onCapturePicFinished();
    void onDeviceSceneCompensate();
    void onDeviceShutterCompensate();
    void onDeviceAutoFucusStart();
    void onDeviceAutoFucusStop();
    void onDeviceNearFucusStart();
    void onDeviceNearFucusStop();
    void onDeviceFarFucusStart();
    void onDeviceFarFucusStop();
    void onVideoEmissChanged(int emiss);
    void onVideoDistanceChanged(int distance);
    void onSetIRMode();
    void onSetVLMode();
    void onSetPIPMode();
    void onSetMIFMode();
    void onSetFProtectMode();
    void onSetBWhiteMode();
    void onSetFSceneMode();
    void onSetSRecuseMode();
    void onSetTDetecMode();
    void onSetStandMode();
    void onUpdateTemperScalePlace(int place);
    void onUpdateAnalyseAlarmState(int type, float maxT, float minT);
    void onConnectTimedOut();

    // --- Camera reports, sound, recording, screenshots and automatic capture ---
    void onUpdateStreamMode(int mode);
    void onVideoCameraMode(bool isTJ46Flag, int mode);
    void onInitAudio(QVariant variant);
    void onUpdateAudioFrame(QByteArray data, int length);
    void onStartRecording();
    void onStopRecording();
    void onRecordingWriteFailed();
    void onLocalScreenshot();
    void onCloudScreenshot();
    void onAutoScreenshot();
    void onAutoCaptureState(bool state);
    void onAutomaticScreenshotChanged();
    void onUpdateTaskInfo();
    void onAutoCapturePicTask();
    void onFrameCapturePicTask();
    void onStopAutoCapture();
    void onWriteAnalysersToJPG(QString fileName);
    // --- end of camera reports, sound, recording and capture ---

private:
    void buildForm();
    void initPage();
    void initConnections();
    void connectSource(VideoSource *source);
    void warnRecordingCut();
    void reportScreenshot(const QString &path, bool written);
    void closeAllSources();
    void prepareLiveView();
    void resetView(int controlPage);
    void updateFunctionArea();
    void releaseAudio();
    // detail, when given, is shown as a second line (the cause a library reported).
    void showMessage(const char *textId, const QString &detail = QString());
    void setMappingButtonText(bool manual);
    bool sourceRunning() const;
    bool sourcePaused() const;
    bool liveSourceOpen() const;
    // The source the page drives, by the way the video came: the network-stream source when
    // it plays through that, else the camera source (liveSource) or the file source
    // (fileSource). What goes to every camera source goes to cameraSources().
    VideoSource *liveSource() const;
    VideoSource *fileSource() const;
    std::array<VideoSource *, 2> cameraSources() const;
    // Ends a camera source's recording and measuring and closes it, when it has a camera open.
    static void closeCamera(VideoSource *camera);
    void fileFacts(QString *sizeText, QString *modifyText) const;
    void sendCompensate(int type);
    void sendFocus(int operation);
    void sendStreamMode(int mode);
    void finishAttempt();
    // Worker bookkeeping: the destructor waits for the detached workers.
    void workerStarted();
    void workerFinished();
    // Starts a new connection or file-open attempt: work(attempt) runs on a detached
    // worker while the busy box shows and the attempt's time-out runs.
    void startAttempt(const std::function<void(quint64 attempt)> &work);
    // One frame back or forward on the file being played; a playing file pauses first.
    void stepFrame(bool forward);
    bool attemptCurrent(quint64 attempt) const { return m_attempt.load() == attempt; }
    void setDeviceAddress(const QString &address);

    // --- Camera reports, sound, recording, screenshots and automatic capture ---
    void takeScreenshot(const QString &path);
    // The strip's time the window of a capture task is read against; false without a source.
    bool captureTime(QTime *now) const;
    QString capturePath() const;
    void stopCaptureTimers();
    // --- end of camera reports, sound, recording and capture ---

    float m_rangeMax = 0.0f;
    float m_rangeMin = 0.0f;
    int m_paletteIndex = 0;
    int m_paletteFamily = 0;
    QString m_recordFilePath;
    RecordVideo *m_recordVideo = nullptr;
    VideoPlayer *m_videoPlayer = nullptr;
    QAudioOutput *m_audioOutput = nullptr;
    QIODevice *m_audioDevice = nullptr;
    std::atomic<bool> m_viaVideoPlayer{false};
    mutable std::mutex m_addressMutex;
    QString m_deviceAddress;
    QString m_deviceName;
    RealTimeVideo *m_realTimeVideo = nullptr;
    int m_videoSourceType = NoSource;
    QString m_lastOpenFolder;
    QString m_lastScreenshotFolder;
    SelectConnectType *m_selectConnectType = nullptr;
    CustomRibbonSet *m_customRibbonSet = nullptr;
    VAnalyseObjectCurve *m_objectCurve = nullptr;
    VAnalyseObjectEdit *m_objectEdit = nullptr;
    AutomaticScreenshot *m_automaticScreenshot = nullptr;
    CustomLoadBox *m_loadBox = nullptr;
    CustomWarningBox *m_warningBox = nullptr;
    CustomMessageBox *m_noteBox = nullptr; // brief notes of a finished save
    QString m_recordBase;                   // the running recording's path without extension
    QTimer m_autoCaptureTimer;
    QTimer m_frameCaptureTimer;
    QTimer m_captureStopTimer;
    QTimer m_connectTimer;
    qint64 m_frameNumber = -1;
    VideoAnalysePageForm *m_form = nullptr;
    bool m_replayPending = false;
    QString m_lastMessage;

    // Each connection or file open is one attempt; a timed-out attempt is abandoned and
    // whatever it still reports is dropped.
    // --- Camera reports, sound, recording, screenshots and automatic capture ---
    AudioParam m_audioParam;
    QString m_recordFolder;
    QString m_lastCapturePath;
    int m_captureMode = 0;
    int m_captureInterval = 5;
    int m_captureTotal = 10;
    int m_captureTaken = 0;
    QTime m_windowStart;
    QTime m_windowEnd;
    int m_capturePeriod = 5;
    QString m_captureFolder;
    bool m_windowStarted = false;
    // --- end of camera reports, sound, recording and capture ---

    std::atomic<quint64> m_attempt{0};
    bool m_attemptPending = false;
    bool m_attemptAbandoned = false;
    mutable std::mutex m_workerMutex;
    std::condition_variable m_workerDone;
    int m_workers = 0;

    // --- Playing recorded files and the palette choice ---
public:
    // The icon file shown for a palette of a family, with its resource folder; the bare
    // folder when the family has none for the index.
    static QString paletteIconPath(int family, int index);
    int paletteIndex() const { return m_paletteIndex; }
    bool replayPending() const { return m_replayPending; }

private slots:
    void onOpenRecordVideo();
    void onDragRecordVideo(QString fileName);
    void onRecordVideoOpenState(bool state);
    void onPlayRecordVideo();
    void onPauseRecordVideo();
    void onRecordVideoReplay();
    void onLastRecordVideo();
    void onNextRecordVideo();
    void onSeekRecordByPos(int pos);
    void onSeekRecordByTime(int time);
    void onPlaySpeedChanged(int speed);
    void onCurrentFrameID(qlonglong frameID);
    void onRecordPlayFinish();
    void onRecordVideoStoped();
    void onVideoPaletteInfo(int type, int index);
    void onFakeColorChanged(int index);
    void onDefineFakeColor();
    void onShowCustomPalette(bool bChanged);

private:
    void openRecordFile(bool dropped, QString path);
    bool selectRecordFile(bool dropped, QString path);
    // Play state of the source that plays the file (network-stream or file source).
    int activePlayState() const;
    void pauseActiveSource();
    void finishReplay();
    void updatePaletteIcon(int index);
    void updateRulerPalette(bool adjusted);
    void retranslatePaletteList();

    QTimer m_replayTimer;
    QMetaObject::Connection m_fakeColorConnection;
    // --- end of playing recorded files and the palette choice ---
};
