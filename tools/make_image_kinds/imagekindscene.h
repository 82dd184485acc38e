#pragma once

#include "Common/floatblockfile.h"

#include "Common/proto/PLRX_IMAGE.pb.h"

#include <QByteArray>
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

// A record of model "RX04-..." whose device name carries five bytes of invalid
// UTF-8, as the cameras of that series write it: the message does not parse
// until the repair clears them.
QByteArray damagedRx04File(int width, int height);

// Unknown top-level field 15 (varint 5) appended to a serialized message.
QByteArray withUnknownField(const QByteArray &message);

} // namespace ImageKindScene
