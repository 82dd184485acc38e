#pragma once

#include "Common/Core/analyseparam.h"
#include "Common/ImageFiles/infraredimagerecords.h"
#include "liveconnection.h"
#include "sourcecommon.h"
#include "sourcetypes.h"
#include "videosource.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVector>

#include <QivraVideoAnalysis.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Infrared video files (".irqz" holding an MP4 with an infrared data stream) and live
// network streams of cameras of the newer HTTP interface, through the video analysis
// library. The library calls back on its own threads with this object as user pointer.
class VideoPlayer : public VideoSource
{
    Q_OBJECT

public:
    explicit VideoPlayer(QObject *parent = nullptr);
    ~VideoPlayer() override;

    // Runs on a worker thread of the page.
    bool openStream(const QString &address, StreamURLType type);
    void closeStream();
    void stopMeasuring() override;
    bool isOpened() const override;
    bool isRecording() const override { return m_recording.load(); }
    int playState() const override { return m_playState; }
    qint64 duration() const { return m_duration; }
    QDateTime recordTime() const;
    QString url() const { return m_url; }
    // The camera model name of the stream.
    QString deviceName() const override;
    void pause() override;
    void resume() override;
    void previousFrame() override;
    void nextFrame() override;
    void seekPermille(qint64 value);
    void seekTime(qint64 seconds) override;
    void setSpeed(float speed) override;
    bool screenShot(const QString &path, const QImage &image, const QVector<Analyser_T> &analysers);
    bool startRecord(const QString &path, int type) override;
    bool stopRecord() override;
    void setCompensateType(int type) override;
    void setFocusOperate(int operation) override;
    void setStreamMode(int mode);
    void setAutoMapping(bool automatic) override;
    void setManualRange(float low, float high);
    void setUseCurrentPalette(bool use) override { m_useCurrentPalette = use; }
    void setPaletteIndex(int index) override;
    void setEmissivity(int emissivity) override;
    void setDistance(int distance) override;

    // The shared commands under the names of the source above: an address that names a file
    // is played as a file, any other as a live stream.
    bool open(const QString &address) override;
    void close() override { closeStream(); }
    bool screenshot(const QString &path, const QImage &image, const QVector<Analyser_T> &analysers) override
    {
        return screenShot(path, image, analysers);
    }
    void onUpdateMousePosition(QPoint pos) override;
    void onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam) override;

    static bool isHeightBarModel(const QString &name);

    // For the page and the tests.
    int streamFormat() const { return m_streamFormat; }
    int emissivity() const { return m_emissivity; }
    int distance() const { return m_distance; }
    int paletteIndex() const { return m_paletteIndex; }
    bool useCurrentPalette() const { return m_useCurrentPalette; }
    const LiveConnection &connection() const { return *m_connection; }
    void setReconnectDelays(int beforeRestartMs, int beforeReopenMs);
    void setMeasureInterval(int ms) { m_measureInterval = ms; }

    // Bodies of the library's callbacks.
    void handleState(int code);
    void handleVideoFrame(const unsigned char *data, int width, int height, qint64 pts);
    void handleAudioFrame(const unsigned char *data, int length);
    void handleInfraredFrame(const InfraredFrameInfo *info, const unsigned short *y16, int count);
    void handlePalette(const VideoPaletteParam *palette, const VideoMappingParam *mapping);
    void handleStreamInfo(const InfraredVideoAttribute *attribute);
    void handleStreamMode(int mode);

public slots:
    void onUpdateManualMapping(float lowT, float highT) override;

private slots:
    void onRealTimeVideoOpened();
    void onRealTimeVideoFailed();
    void onReconnectServerFailed();
    void onRecordPlayOpened();

signals:
    void sglRecordOpened(bool state);
    void sglUpdateHeightBar(float heightbar);
    void sglUpdateAnalyseMeasure(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP,
                                 float avgT, QDateTime time);
    void sglUpdateAnalyseMeasureWithPts(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP,
                                        float avgT, qlonglong pts);
    void sglUpdateCameraMode(bool isTJ46Flag, int mode);
    void sglVideoAttributeParamWithoutRange(QString name, QString time, QString pixel);
    void sglAudioParam(QVariant variant);
    void sglVideoTempRange(int maxT, int minT, QString cameraName);
    // The bytes are the receiver's own copy.
    void sglRecordAudioFrame(QByteArray data, int length);
    void sglCurrentFrameID(qlonglong frameID);
    void sglUpdateMappingType(bool type);
    void sglUpdateStreamMode(int mode);

private:
    // The stored Y16 frame with what describes it.
    struct FrameCopy
    {
        int width = 0;
        int height = 0;
        InfraredFrameInfo params{};
        std::vector<quint16> y16;
        QString cameraName;
    };
    // False when no frame is stored or its size does not match.
    bool copyFrame(FrameCopy &copy) const;
    // One field of the stream's own parameters, read under the frame lock.
    int streamParameter(int32_t InfraredFrameInfo::*field);
    InfraredVideoCallbacks callbacks(bool withStreamMode);
    int openLibrary(bool reconnect);
    void startWorker(bool live);
    void playLoop();
    void measureLoop();
    void processIRFrame();
    void measureLive();
    void resetState();
    void announceAudio();
    // A file: tells once that it opened, when it can be measured and plays, or that it cannot.
    void tellFileOpened();
    void refuseFile(const char *why);
    float temperature(quint16 value, float emissivity, float distance, int humidity, float reflected) const;

    std::unique_ptr<LiveConnection> m_connection;
    std::atomic<VideoHandle> m_handle{0};
    std::atomic<int> m_isLive{0};
    std::atomic<int> m_playState{Stopped};
    std::atomic<int> m_streamFormat{0};
    QString m_url;
    std::atomic<bool> m_recording{false};
    std::atomic<qint64> m_position{0};
    std::atomic<int> m_frameInterval{40};
    std::atomic<qint64> m_duration{0};
    std::atomic<double> m_frameRate{1.0};
    QDateTime m_recordTime;
    std::atomic<bool> m_audioEnabled{false};
    std::atomic<bool> m_measureEnabled{false};
    AudioParam m_audio;                      // under m_frameMutex
    std::atomic<bool> m_haveStreamInfo{false};
    // Pictures of a file shown before its stream parameters arrived.
    std::atomic<int> m_framesWithoutInfo{0};
    // A file opens once its stream parameters and a measured IR frame have come; pictures
    // shown after the parameters without one; whether the open was told.
    std::atomic<bool> m_haveIrFrame{false};
    std::atomic<int> m_framesWithoutIrFrame{0};
    std::atomic<bool> m_openTold{false};
    std::atomic<bool> m_audioAnnounced{false};

    mutable std::mutex m_frameMutex; // width, height, stream parameters, Y16 frame, camera name
    int m_width = 0;
    int m_height = 0;
    InfraredFrameInfo m_streamParameters{};
    std::vector<quint16> m_y16Frame;
    QString m_cameraName;
    SourceCommon::FrameEvent m_frameEvent;
    QImage m_currentImage;

    std::atomic<qint64> m_lastMeasureTime{0};
    std::atomic<int> m_measureInterval{999};
    std::atomic<bool> m_paletteChanged{false};
    std::atomic<int> m_streamPaletteIndex{0};
    std::atomic<bool> m_useCurrentPalette{false};
    std::atomic<int> m_paletteIndex{-1};
    std::atomic<int> m_paletteFamily{0};
    std::atomic<int> m_cameraMode{-1};
    std::atomic<bool> m_emissivityOverridden{false};
    std::atomic<int> m_emissivity{0};
    std::atomic<bool> m_distanceOverridden{false};
    std::atomic<int> m_distance{0};
    std::atomic<int> m_fileMaxTemperature{0};
    std::atomic<int> m_fileMinTemperature{0};
    std::atomic<float> m_manualLow{0.0f};
    std::atomic<float> m_manualHigh{0.0f};
    std::atomic<bool> m_autoMapping{true};
    std::atomic<bool> m_mappingChanged{false};

    StopSignal m_stop;
    std::unique_ptr<std::thread> m_worker;
    SourceCommon::MeasureTargets m_targets;
};
