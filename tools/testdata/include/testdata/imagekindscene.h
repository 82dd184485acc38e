#pragma once

#include "Common/ImageFiles/floatblockfile.h"

#include "PLRX_IMAGE.pb.h"
#include "testdata/radiometricjpeg.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <string>

// Synthetic scenes written as float-block and protobuf-record image files.
namespace ImageKindScene {

// The scene of every picture here, in degrees: a disc falling from 60 degrees at its centre
// (0.5 degree a pixel) on a background of 20 + 0.01 (x + y) degrees.
float degrees(int x, int y, int width, int height);

// A false-colour JPEG of a warm disc on a cool background.
QByteArray pictureJpeg(int width, int height);

// A float block of a width x height scene with a small JSON document.
FloatBlock floatBlock(int width, int height);

// A protobuf record of a width x height Y16 scene, its curve and JSON, with
// values in every kept field so a save can be seen to keep them.
QivraProto::QivraIrImageData qivraRecord(int width, int height, const QString &model);

// qivraRecord with a usable curve table: four curves of 800 entries, entry i
// at raw level 8000 + 5 i for i / 10 degrees, with unit curve gains in the JSON
// text and no drift or emissivity correction, and a raw frame that reads as the
// scene's temperatures to the tenth of a degree.
QivraProto::QivraIrImageData qivraCurveRecord(int width, int height, const QString &model);

// A curve record of model "RX04-..." whose device name carries five bytes of invalid
// UTF-8, as the cameras of that series write it: the message does not parse
// until the repair clears them.
QByteArray damagedRx04File(int width, int height);

// The radiometric JPEG that `spec` describes (read through QFileAnalysis), carrying a float
// block of the same scene and environment behind it: an image file of kind 3.
// An empty text on success, else what went wrong; the old file is kept then.
std::string writeExifFloatBlock(const QString &path, const RadiometricJpeg::Spec &spec);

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
