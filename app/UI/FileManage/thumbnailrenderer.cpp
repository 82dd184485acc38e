#include "UI/FileManage/thumbnailrenderer.h"

#include "Common/Image/infraredimage.h"

#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

namespace ThumbnailRenderer {

namespace {

const int kWideWidth = 115;
const int kTallHeight = 119;
const QColor kFrameColour(102, 102, 102, 255);

// Side lengths as smooth scaling computes them for a factor.
int smoothLength(double factor, int length)
{
    return int(factor * length + 0.9999);
}

// A source picture at its shown size, with the geometry of its original size.
struct Source
{
    QImage picture;
    Geometry geometry;
};

Source shown(const QImage &image, const QSize &original)
{
    Source source;
    source.geometry = geometryOf(original);
    source.picture = image;
    if (source.picture.size() != source.geometry.scaled)
        source.picture =
            source.picture.scaled(source.geometry.scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    source.picture = source.picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return source;
}

// The file's own picture, decoded at its shown size; null when it cannot be
// read or is smaller than 90 x 90.
Source ownPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return Source();
    const QSize size = reader.size();
    if (size.isValid()) {
        if (size.width() < MinimumOwnSide || size.height() < MinimumOwnSide)
            return Source();
        reader.setScaledSize(geometryOf(size).scaled);
        const QImage image = reader.read();
        return image.isNull() ? Source() : shown(image, size);
    }
    // A format that tells its size only by decoding.
    const QImage image = reader.read();
    if (image.isNull() || image.width() < MinimumOwnSide || image.height() < MinimumOwnSide)
        return Source();
    return shown(image, image.size());
}

// The false-colour picture of the radiometric data at its shown size; null
// when the file cannot be opened as an infrared image.
Source modelPicture(const QString &path)
{
    InfraredImage image;
    if (!image.setFilePath(path) || !image.openPictureWithoutAnalyser())
        return Source();
    const QImage picture = image.getInfraredImage();
    image.closePicture();
    return picture.isNull() ? Source() : shown(picture, picture.size());
}

// The turn a stored orientation asks for; mirrored orientations are not applied.
int turnOf(QImageIOHandler::Transformations transformation)
{
    switch (int(transformation)) {
    case QImageIOHandler::TransformationRotate90:
        return 90;
    case QImageIOHandler::TransformationRotate180:
        return 180;
    case QImageIOHandler::TransformationRotate270:
        return -90;
    default:
        return 0;
    }
}

// Lays the companion, turned as its file says when turn is true, into the
// lower right quarter of the picture: half the picture's width, aspect kept,
// clipped at the edges. A companion that cannot be read adds nothing.
void addInset(QImage &picture, const QString &companion, bool turn)
{
    const int width = picture.width() / 2;
    if (companion.isEmpty() || width < 1)
        return;
    QImageReader reader(companion);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return;
    const int degrees = turn ? turnOf(reader.transformation()) : 0;
    const bool sideways = degrees == 90 || degrees == -90;
    QSize stored = reader.size();
    QImage inset;
    if (!stored.isValid()) {
        inset = reader.read();
        stored = inset.size();
    }
    if (stored.isEmpty())
        return;
    const QSize shown = sideways ? stored.transposed() : stored;
    const int height = qMax(1, qRound(double(shown.height()) * width / shown.width()));
    const QSize decoded = sideways ? QSize(height, width) : QSize(width, height);
    if (inset.isNull()) {
        reader.setScaledSize(decoded);
        inset = reader.read();
        if (inset.isNull())
            return;
    }
    if (inset.size() != decoded)
        inset = inset.scaled(decoded, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (degrees != 0)
        inset = inset.transformed(QTransform().rotate(degrees));
    QPainter painter(&picture);
    painter.drawImage(QPoint(picture.width() / 2, picture.height() / 2), inset);
}

} // namespace

Geometry geometryOf(const QSize &source)
{
    Geometry g;
    if (source.width() >= source.height()) {
        const double factor = double(kWideWidth) / source.width();
        g.scaled = QSize(smoothLength(factor, source.width()), smoothLength(factor, source.height()));
        g.origin = QPoint(2, Side - g.scaled.height());
        g.frame = QRect(g.origin, QSize(g.scaled.width(), g.scaled.height() - 1));
    } else {
        const double factor = double(kTallHeight) / source.height();
        g.scaled = QSize(smoothLength(factor, source.width()), smoothLength(factor, source.height()));
        g.origin = QPoint((Side - g.scaled.width()) / 2, 0);
        g.frame = QRect(g.origin, QSize(g.scaled.width() - 1, g.scaled.height() - 1));
    }
    return g;
}

QImage createThumbnail(const FileSort &record)
{
    QImage thumbnail(Side, Side, QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::transparent);
    if (record.file_path.isEmpty())
        return thumbnail;
    Source source = ownPicture(record.file_path);
    const bool own = !source.picture.isNull();
    if (!own)
        source = modelPicture(record.file_path);
    if (source.picture.isNull())
        return thumbnail;
    addInset(source.picture, record.vis_path, own);
    QPainter painter(&thumbnail);
    painter.drawImage(source.geometry.origin, source.picture);
    painter.setPen(kFrameColour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(source.geometry.frame);
    painter.end();
    return thumbnail;
}

} // namespace ThumbnailRenderer
