#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QImage>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVector>

// What the video page sees of every source: the commands two or more sources share, the
// signals they share and the canvas's mouse position and analysis objects going in. A
// source ignores a command of what it does not play (a camera does not seek, a file does
// not record: false, nothing done) and emits only the signals of what it plays (a recorded
// file reports no connection state, a camera no play end).
class VideoSource : public QObject
{
    Q_OBJECT

public:
    // The play state of every source; a camera plays while it is open.
    enum PlayState { Stopped = 0, Playing = 1, Paused = 2, Finished = 3 };

    explicit VideoSource(QObject *parent = nullptr) : QObject(parent) {}

    // The camera at an address, or the file at a path.
    virtual bool open(const QString &address) = 0;
    virtual void close() = 0;
    // A camera's connection is open; a file is open while its play state is not Stopped.
    virtual bool isOpened() const { return false; }
    virtual int playState() const { return isOpened() ? Playing : Stopped; }
    virtual QString deviceName() const = 0;

    // Playing a file.
    virtual void pause() {}
    virtual void resume() {}
    virtual void previousFrame() {}
    virtual void nextFrame() {}
    virtual void seekTime(qint64 seconds) { Q_UNUSED(seconds) }
    virtual void setSpeed(float speed) { Q_UNUSED(speed) }

    // The palette and the measurement of a file's frames.
    virtual void setAutoMapping(bool automatic) { Q_UNUSED(automatic) }
    virtual void setUseCurrentPalette(bool use) { Q_UNUSED(use) }
    virtual void setPaletteIndex(int index) { Q_UNUSED(index) }
    virtual void setEmissivity(int emissivity) { Q_UNUSED(emissivity) }
    virtual void setDistance(int distance) { Q_UNUSED(distance) }

    // A camera's recording (type 1 MP4, 2 frame record, 3 both) and commands.
    virtual bool startRecord(const QString &path, int type)
    {
        Q_UNUSED(path)
        Q_UNUSED(type)
        return false;
    }
    virtual bool stopRecord() { return false; }
    virtual bool isRecording() const { return false; }
    virtual void stopMeasuring() {}
    virtual void setCompensateType(int type) { Q_UNUSED(type) }
    virtual void setFocusOperate(int operation) { Q_UNUSED(operation) }

    // The frame as a picture at path with the analysis objects; image is the picture shown,
    // which a source that keeps no frame of its own writes.
    virtual bool screenshot(const QString &path, const QImage &image, const QVector<Analyser_T> &analysers) = 0;

public slots:
    // The source keeps what it needs under its own lock.
    virtual void onUpdateMousePosition(QPoint pos) = 0;
    virtual void onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam) = 0;
    // A file's manual colour range.
    virtual void onUpdateManualMapping(float lowT, float highT)
    {
        Q_UNUSED(lowT)
        Q_UNUSED(highT)
    }

signals:
    // Every frame of every source, before the signal of its kind below.
    void sglFrame(QImage image);

    // Live cameras.
    void sglRealTimeVideoOpened();
    void sglRealTimeVideoFailed();
    void sglReconnectServerFailed();
    void sglVideoReconnectFailed();
    void sglVideoConnectedState(bool state);
    void sglRealTimeVideoFrame(QImage image);
    // A recording ended by itself: its files could not be written further (a full disk).
    // What was written before stays playable.
    void sglRecordingWriteFailed();

    // Recorded files.
    void sglRecordVideoFrame(QImage image);
    void sglRecordPlayOpened();
    void sglRecordPlayError();
    void sglRecordPlayStoped();
    void sglRecordPlayFinish();
    void sglResetMeasureBar();
    void sglVideoPaletteInfo(int type, int index);
    void sglUpdateAutoMapping(float lowT, float highT);

    // Every source.
    void sglUpdateMouseMeasure(float temper);
    void sglUpdateFrameMeasure(float maxT, QPointF maxP, float minT, QPointF minP, float avgT, float cenT);
    void sglVideoInfraredParam(QString name, int distance, int emiss, int humidity, int reflectT,
                               int atmospheric, int optical);
    void sglVideoAttributeParam(QString name, QString time, QString pixel, int maxT, int minT);

protected:
    // sglFrame, then the frame signal of a camera (live) or of a file.
    void emitFrame(const QImage &image, bool live)
    {
        emit sglFrame(image);
        if (live)
            emit sglRealTimeVideoFrame(image);
        else
            emit sglRecordVideoFrame(image);
    }
};
