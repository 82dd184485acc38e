#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

// The live camera library calls back without a user pointer; its callbacks reach the
// live source through this process-wide object, which turns each of them into a signal.
class RealTimeFrame : public QObject
{
    Q_OBJECT

public:
    static RealTimeFrame *instance();

    // Emits sglVideoInfraredParam only when a value differs from the last one emitted, or
    // after forgetInfraredParam.
    void setInfraredParam(int distance, int emissivity, int humidity, int reflectT, int atmospheric,
                          int optical);
    // The next setInfraredParam emits whatever its values (a stream opened anew).
    void forgetInfraredParam();
    QVector<Analyser_T> analysers();
    // Every stored object takes the camera's emissivity, distance, humidity and reflected
    // temperature, emissivity type 0.
    void setAnalysers(const QVector<Analyser_T> &analysers);

signals:
    void sglRealTimeVideoState(int state);
    void sglRealTimeVideoFrame(QImage image);
    void sglVideoInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric,
                               int optical);
    void sglVideoAttributeParam(QString pixel, int maxT, int minT);
    void sglUpdateTemerMatrix(QVariant matrix, int width, int height);
    void sglWriteAnalysersToJPG(QString fileName);
    // The camera library ended a recording because its files could not be written.
    void sglRecordWriteFailed();
    // A snapshot could not be written; nothing of it is left at the path.
    void sglSnapshotWriteFailed(QString fileName);

private:
    RealTimeFrame();

    QMutex m_mutex;
    int m_emissivity = 0;
    int m_distance = 0;
    int m_reflectedTemperature = 0;
    int m_humidity = 0;
    int m_atmospheric = -1;
    int m_opticalTransmittance = -1;
    bool m_paramEmitted = false;
    QVector<Analyser_T> m_analysers;
};

