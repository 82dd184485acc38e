#pragma once

#include <QImage>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVariant>

// What the video page sees of every source: the signals two or more sources share and the
// canvas's mouse position and analysis objects going in. A source emits only the signals
// of what it plays (a recorded file reports no connection state, a camera no play end).
class VideoSource : public QObject
{
    Q_OBJECT

public:
    explicit VideoSource(QObject *parent = nullptr) : QObject(parent) {}

public slots:
    // The source keeps what it needs under its own lock.
    virtual void onUpdateMousePosition(QPoint pos) = 0;
    virtual void onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam) = 0;

signals:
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
};
