#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QString>

// The picture a file holds as an image reader reads it, the format taken from
// the content (a radiometric JPEG gives its JPEG picture), with the orientation
// the reader reports. The picture is null when the content does not decode.
struct FilePicture
{
    QImage picture;
    QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone;

    bool decodes() const { return !picture.isNull(); }

    // The picture of a file's whole content, already read.
    static FilePicture fromContent(const QByteArray &content);
    // The picture of the file at path, read here.
    static FilePicture fromFile(const QString &path);
};
