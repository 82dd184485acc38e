#pragma once

#include "Common/ImageFiles/filepicture.h"

#include <QImage>
#include <QString>

// Where the thumbnail of an image file comes from: the file's own picture, or
// the false-colour rendering of its infrared data when that picture cannot be
// used.
namespace ThumbnailSource {

// Width and height below which a file's own picture is not used.
constexpr int kMinimumSide = 90;

// A file's own picture as shown: turned as its orientation says (90, 180 or
// 270 degrees; mirrored orientations are shown as read); null when it does not
// decode or is under kMinimumSide either way.
QImage shownPicture(const FilePicture &file);

// shownPicture of the file at path, read here.
QImage filePicture(const QString &path);

// The thumbnail of an open image from what its load read: its file's own
// picture as shownPicture gives it, else its false-colour picture.
QImage shownOrInfrared(const FilePicture &file, const QImage &infrared);

// The false-colour picture of the infrared image at path, through the
// registry of open images. An image that is already open gives its picture as
// it is and stays open; one opened here is closed again (it stays
// registered). Null when the image cannot be opened or has no picture; a
// path that names no file is not handed to the registry.
QImage infraredPicture(const QString &path);

} // namespace ThumbnailSource
