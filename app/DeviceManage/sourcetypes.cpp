/*
 * Registers by name the types that video source signals carry between threads; the function-local
 * static runs the registration once per process, even when first calls race.
 */
#include "sourcetypes.h"

#include "Common/Core/analyseparam.h"

#include <QDateTime>
#include <QMap>
#include <QVariant>
#include <QImage>
#include <QPointF>

void registerVideoSourceTypes()
{
    static const bool done = [] {
        qRegisterMetaType<BufferPacket>("BufferPacket");
        qRegisterMetaType<AudioParam>("AudioParam");
        qRegisterMetaType<StreamURLType>("StreamURLType");
        qRegisterMetaType<AnalyseParam>("AnalyseParam");
        qRegisterMetaType<QMap<qint64, QVariant>>("QMap<qint64,QVariant>");
        return true;
    }();
    Q_UNUSED(done);
}
