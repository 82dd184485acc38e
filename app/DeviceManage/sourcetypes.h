#pragma once

#include <QMetaType>
#include <QVector>

// One Y16 frame (width x height values, row-major) carried in a QVariant.
struct BufferPacket
{
    QVector<quint16> values;
};

// The audio format of an infrared video stream, in the order the library reports it.
struct AudioParam
{
    int codec = 0;
    int sampleFormat = 0;
    int sampleRate = 0;
    int channels = 0;

    bool isValid() const { return sampleRate > 0 && channels > 0; }
};

// The kind of address given to VideoPlayer::openStream.
enum StreamURLType {
    StreamURLFile = 0,
    StreamURLLive = 1,
};

Q_DECLARE_METATYPE(BufferPacket)
Q_DECLARE_METATYPE(AudioParam)
Q_DECLARE_METATYPE(StreamURLType)

// Registers the records above (and AnalyseParam) for queued signals; safe to call often.
void registerVideoSourceTypes();
