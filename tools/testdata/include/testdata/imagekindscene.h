#pragma once

#include "Common/ImageFiles/floatblockfile.h"

#include "Common/ImageFiles/proto/PLRX_IMAGE.pb.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Synthetic scenes written as float-block and protobuf-record image files.
namespace ImageKindScene {

// A false-colour JPEG of a warm disc on a cool background.
QByteArray pictureJpeg(int width, int height);

// A float block of a width x height scene with a small JSON document.
FloatBlock floatBlock(int width, int height);

// A protobuf record of a width x height Y16 scene, its curve and JSON, with
// values in every kept field so a save can be seen to keep them.
QivraProto::QivraIrImageData qivraRecord(int width, int height, const QString &model);

// qivraRecord with a usable curve table: four curves of 800 entries, entry i
// at raw level 8000 + 5 i, with unit curve gains in the JSON text, so a raw
// value reads as about (raw - 8000) / 50 degrees (the scene's own temperature).
QivraProto::QivraIrImageData qivraCurveRecord(int width, int height, const QString &model);

// A record of model "RX04-..." whose device name carries five bytes of invalid
// UTF-8, as the cameras of that series write it: the message does not parse
// until the repair clears them.
QByteArray damagedRx04File(int width, int height);

// Unknown top-level field 15 (varint 5) appended to a serialized message.
QByteArray withUnknownField(const QByteArray &message);

// Blobs of the temperature library for a linear model (y16AtZero counts at 0
// degrees, countsPerDegree counts a degree), as a float-block file carries
// them: "tcoreConfig", "curveBase64", "tcoreMtParamBase64" and "reverseBase64".
struct TcoreBlobs
{
    QByteArray config;
    QByteArray curve;
    QByteArray measure;
    QByteArray reverse;
};
TcoreBlobs tcoreBlobs(int y16AtZero, float countsPerDegree);

// A Y16 frame header of 840 zero bytes with the given signed 16-bit
// little-endian words (byte offset, value).
QByteArray y16Header(const QList<QPair<int, qint16>> &words);

} // namespace ImageKindScene
