#pragma once

#include "Common/Core/analyseparam.h"
#include "Common/ImageFiles/infraredimagerecords.h"
#include "liveconnection.h"
#include "sourcecommon.h"
#include "videosource.h"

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

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A live camera connected directly through the live camera library: the 8-bit video as
// RGB frames, the radiometric stream as Y16 frames measured about once a second.
class RealTimeVideo : public VideoSource
{
    Q_OBJECT

public:
    explicit RealTimeVideo(QObject *parent = nullptr);
    ~RealTimeVideo() override;

    // Runs on a worker thread of the page.
    bool openStream(const QString &address);
    void closeStream();
    void stopMeasuring() override;
    bool isOpened() const override;
    bool isRecording() const override { return m_recording.load(); }
    QString getDeviceName();
    QString deviceName() const override { return m_deviceName; }
    bool supportNewProtocol();
    bool screenshot(const QString &path, const QVector<Analyser_T> &analysers);
    bool startRecord(const QString &path, int type) override;
    bool stopRecord() override;
    void setCompensateType(int type) override;
    void setFocusOperate(int operation) override;

    // The shared commands under the names of the source above.
    bool open(const QString &address) override { return openStream(address); }
    void close() override { closeStream(); }
    bool screenshot(const QString &path, const QImage &image, const QVector<Analyser_T> &analysers) override
    {
        Q_UNUSED(image)
        return screenshot(path, analysers);
    }

    // The connection state (tests read it).
    const LiveConnection &connection() const { return *m_connection; }
    // Pauses of the reconnect worker (5000 and 3000 ms).
    void setReconnectDelays(int beforeRestartMs, int beforeReopenMs);
    // Shortest time between two measurements (999 ms).
    void setMeasureInterval(int ms) { m_measureInterval = ms; }

public slots:
    void onRealTimeVideoOpened();
    void onRealTimeVideoFailed();
    void onReconnectServerFailed();
    void onRealTimeVideoState(int state);
    void onRealTimeVideoFrame(QImage image);
    void onUpdateTemerMatrix(QVariant matrix, int width, int height);
    void onVideoAttributeParam(QString pixel, int maxT, int minT);
    void onVideoInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric,
                              int optical);
    void onUpdateMousePosition(QPoint pos) override;
    void onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam) override;

signals:
    void sglUpdateAnalyseMeasure(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP,
                                 float avgT, QDateTime time);
    void sglWriteAnalysersToJPG(QString fileName);
    void sglScreenshotWriteFailed(QString fileName);

private:
    int openLibrary(bool reconnect);
    void startMeasureWorker();
    void measureLoop();
    void measureOnce();
    void resetState();

    std::unique_ptr<LiveConnection> m_connection;
    QString m_url;
    std::atomic<bool> m_recording{false};
    QString m_deviceName;

    std::mutex m_frameMutex;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    int m_maxTemperature = 0;
    QVector<int> m_passedParams; // the parameters passed on in this connection
    int m_minTemperature = 0;
    std::vector<quint16> m_y16Frame;
    SourceCommon::FrameEvent m_frameEvent;

    std::atomic<qint64> m_lastMeasureTime{0};
    std::atomic<int> m_measureInterval{999};
    StopSignal m_stop;
    std::unique_ptr<std::thread> m_worker;

    QMutex m_mutex; // the address and the parameters passed on
    SourceCommon::MeasureTargets m_targets;
};
