/*
 * Decodes a picture from memory or from a path through one shared routine, which returns a null
 * picture on failure.
 */
#include "Common/ImageFiles/filepicture.h"

#include <QBuffer>
#include <QImageReader>

namespace {

FilePicture readWith(QImageReader &reader)
{
    FilePicture read;
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return read;
    QImage picture;
    if (!reader.read(&picture))
        return read;
    read.picture = picture;
    // QImageReader does not apply the orientation unless told to, so the pixels stay as stored and
    // the caller must apply this.
    read.transformation = reader.transformation();
    return read;
}

} // namespace

FilePicture FilePicture::fromContent(const QByteArray &content)
{
    QBuffer buffer;
    buffer.setData(content);
    if (!buffer.open(QIODevice::ReadOnly))
        return FilePicture();
    QImageReader reader(&buffer);
    return readWith(reader);
}

FilePicture FilePicture::fromFile(const QString &path)
{
    QImageReader reader(path);
    return readWith(reader);
}
