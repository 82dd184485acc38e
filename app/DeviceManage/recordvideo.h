#pragma once

#include "Common/Core/analyseparam.h"
#include "Common/ImageFiles/infraredimagerecords.h"
#include "liveconnection.h"
#include "sourcecommon.h"
#include "videosource.h"

#include <QImage>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class QTimer;
class StreamDecoder;

// Recorded files from disk: plain ".mp4" videos through the stream decoder (shown on a
// timer in the GUI thread, without temperatures) and frame-record files (".irqz") through
// the file analysis library's record functions (played, coloured and measured on a worker
// thread). Frames are paced against the wall clock.
class RecordVideo : public VideoSource
{
    Q_OBJECT

public:
    enum SourceKind { SourceNone = 0, SourceMp4 = 1, SourceRecord = 2 };

    explicit RecordVideo(QObject *parent = nullptr);
    ~RecordVideo() override;

    // Runs on a worker thread of the page; sglRecordPlayOpened follows a success.
    bool openVideo(const QString &path);
    void closeVideo();
    void pause() override;
    void resume() override;
    void previousFrame() override;
    void nextFrame() override;
    void seekFrame(qint64 frame);
    void seekTime(qint64 seconds) override;
    void setSpeed(float speed) override;
    qint64 frameCount() const { return m_frameCount; }
    double frameRate() const { return m_frameRate; }
    int playState() const override { return m_playState; }
    bool screenshot(const QString &path, const QVector<Analyser_T> &analysers);
    void setAutoMapping(bool automatic) override { m_autoMapping = automatic; }
    void setUseCurrentPalette(bool use) override { m_useCurrentPalette = use; }
    void setPaletteIndex(int index) override { m_paletteIndex = index; }
    void setEmissivity(int emissivity) override { m_emissivity = emissivity; }
    void setDistance(int distance) override { m_distance = distance; }

    // The shared commands under the names of the source above.
    bool open(const QString &address) override { return openVideo(address); }
    void close() override { closeVideo(); }
    QString deviceName() const override { return cameraName(); }
    // The picture shown is written first; the frame's data goes after it.
    bool screenshot(const QString &path, const QImage &image, const QVector<Analyser_T> &analysers) override
    {
        return !image.isNull() && image.save(path, "JPG") && screenshot(path, analysers);
    }

    // For the page and the tests.
    int sourceKind() const { return m_sourceKind; }
    qint64 frameIndex() const { return m_frameIndex; }
    int frameInterval() const { return m_frameInterval; }
    QString cameraName() const { return m_cameraName; }
    int paletteIndex() const { return m_paletteIndex; }
    bool useCurrentPalette() const { return m_useCurrentPalette; }
    // Why the last openVideo of an ".mp4" file failed (the decoder's reason, also logged);
    // empty after a success. Read from any thread.
    QString openFailure() const;

public slots:
    void onRecordPlayOpened();
    void onProcessMP4Video();
    void onProcessIRQZVideo();
    void onUpdateMousePosition(QPoint pos) override;
    void onUpdateManualMapping(float lowT, float highT) override;
    void onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam) override;

signals:
    void sglCurrentFrameID(int frameID);
    void sglUpdateAnalyseMeasure(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP,
                                 float avgT, qlonglong pts);

private:
    bool openMP4Video();
    bool openIRQZVideo();
    void readRecordHeader();
    void setOpenFailure(const QString &reason);
    void startRecordWorker();
    void processIRQZVideo();
    void renderRecordFrame(qint64 index);
    void measureRecordFrame();
    void processMP4Video();
    void closeIRQZVideo();
    bool paced(int allowanceMs);
    // Paced and not stopped; a stopped source reports it and restarts its clock.
    bool frameDue(int allowanceMs);

    QString m_path;
    QTimer *m_decodeTimer = nullptr;
    std::atomic<int> m_sourceKind{SourceNone};
    std::atomic<int> m_playState{Stopped};
    std::atomic<int> m_tickCount{-1};
    std::atomic<int> m_frameInterval{40};
    std::atomic<float> m_speed{1.0f};
    std::atomic<qint64> m_playStartTime{-1};
    std::atomic<qint64> m_frameIndex{0};
    std::unique_ptr<StreamDecoder> m_decoder;
    mutable QMutex m_failureMutex;
    QString m_openFailure;
    std::atomic<qint64> m_frameCount{0};
    std::atomic<double> m_frameRate{1.0};
    int m_width = 0;
    int m_height = 0;
    QImage m_currentImage;
    std::vector<uchar> m_grayBuffer;   // record worker only
    std::vector<uchar> m_colourBuffer; // record worker only
    std::atomic<bool> m_useCurrentPalette{false};
    std::atomic<int> m_paletteIndex{0};
    QString m_cameraName;
    int m_paletteFamily = 0;
    std::atomic<int> m_emissivity{0};
    std::atomic<int> m_distance{0};
    int m_reflectedTemperature = 0;
    int m_humidity = 0;
    int m_atmospheric = -1;
    int m_opticalTransmittance = -1;
    int m_maxTemperature = 0;
    int m_minTemperature = 0;
    std::atomic<float> m_manualLow{0.0f};
    std::atomic<float> m_manualHigh{0.0f};
    std::atomic<bool> m_autoMapping{true};
    StopSignal m_stop;
    std::unique_ptr<std::thread> m_worker;
    SourceCommon::MeasureTargets m_targets;
};
