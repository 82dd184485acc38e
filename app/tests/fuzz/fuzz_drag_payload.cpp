// libFuzzer target: arbitrary bytes as the body of both drag payloads.
#include "fuzzsupport.h"

#include "Common/Core/dragdata.h"

#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace {

// Gives the same bytes to both payload readers, each under its own MIME type, so one input
// exercises two formats. The seeds go the other way: small drawn pixmaps are put into payloads,
// written by toMimeData(), and their bytes saved. Pixmaps need a running GUI application, so that
// is ensured before any are made.
QPixmap picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QPainter painter(&image);
    painter.fillRect(1, 1, width / 2, height / 2, Qt::yellow);
    painter.end();
    return QPixmap::fromImage(image);
}

// Takes ownership of data and frees it on return; the byte array is returned by value and outlives
// it.
QByteArray body(QMimeData *data, const QString &type)
{
    std::unique_ptr<QMimeData> owned(data);
    return owned->data(type);
}

// Payloads as the program's own writers make them.
bool payloadSeeds(const QString &, const QString &seeds)
{
    // Needed here too, because seeds are made before the initialiser's own call.
    fuzz::ensureApplication();
    FileItemDragData file;
    file.path = QStringLiteral("/data/IRI_0001.jpg");
    file.image = picture(16, 12);
    file.originalImage = picture(32, 24);
    NineCellDragData cell;
    cell.id = 4;
    cell.path = file.path;
    cell.image = file.image;
    // One contour of three points and one of a single point.
    cell.contours = {{QPoint(1, 1), QPoint(5, 1), QPoint(5, 4)}, {QPoint(8, 8)}};
    return fuzz::writeSeed(seeds, QStringLiteral("file_item"), body(file.toMimeData(), fileItemDragType))
           && fuzz::writeSeed(seeds, QStringLiteral("nine_cell"), body(cell.toMimeData(), nineCellDragType));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::makeSeedsIfAsked(&payloadSeeds);
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QMimeData mime;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    mime.setData(fileItemDragType, bytes);
    mime.setData(nineCellDragType, bytes);
    const FileItemDragData file = FileItemDragData::fromMimeData(&mime);
    const NineCellDragData cell = NineCellDragData::fromMimeData(&mime);
    // Volatile keeps the compiler from discarding the results.
    volatile int seen = file.path.size() + file.image.width() + cell.contours.size() + cell.id;
    (void)seen;
    return 0;
}
