/*
 * Picks the picture that stands for an image file: the file's own one if it is large enough,
 * turned upright, otherwise the one rendered from its infrared data.
 */
#include "UI/AnalysePanels/thumbnailsource.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"

#include <QFileInfo>
#include <QTransform>

namespace ThumbnailSource {

QImage shownPicture(const FilePicture &file)
{
    const QImage &picture = file.picture;
    // A null picture has width 0 and ends here too. At 89 x 200 a picture is refused, at 90 x 90
    // it passes. Both sides are tested, so a quarter turn would not change the outcome.
    if (picture.width() < kMinimumSide || picture.height() < kMinimumSide)
        return QImage();
    qreal degrees = 0;
    switch (file.transformation) {
    case QImageIOHandler::TransformationRotate270:
        degrees = -90;
        break;
    case QImageIOHandler::TransformationRotate90:
        degrees = 90;
        break;
    case QImageIOHandler::TransformationRotate180:
        degrees = 180;
        break;
    default:
        return picture;
    }
    return picture.transformed(QTransform().rotate(degrees));
}

QImage filePicture(const QString &path)
{
    return shownPicture(FilePicture::fromFile(path));
}

QImage shownOrInfrared(const FilePicture &file, const QImage &infrared)
{
    const QImage own = shownPicture(file);
    return own.isNull() ? infrared : own;
}

QImage infraredPicture(const QString &path)
{
    // The registry would file a new, pathless image for every missing file.
    if (!QFileInfo(path).isFile())
        return QImage();
    ImageManagement *registry = ImageManagement::instance();
    // Open already (the analysis page holds it): its picture as it is.
    const ImageBorrow image = registry->borrow(registry->openImage(path)->getUid(), ImageManagement::Frame);
    // A borrow that failed tests false and gives a null picture, which callers recognise with
    // isNull().
    return image ? image->getInfraredImage() : QImage();
}

} // namespace ThumbnailSource
