/*
 * Packs a dragged entry into the bytes of a QMimeData and rebuilds it on the drop side. The bytes
 * carry no field names, so toMimeData() and fromMimeData() of a type must stream the same fields
 * in the same order. Reading goes on only while the stream is good, which leaves the fields after
 * a failure at their defaults.
 */
#include "Common/Core/dragdata.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

const QString fileItemDragType = QStringLiteral("image/file_item_drag");
const QString nineCellDragType = QStringLiteral("image/nine_cell_drag");

namespace {

// Contours as Qt writes a QList<QVector<QPoint>>, with every count checked
// against the bytes that are really left before anything is allocated. A short
// or damaged list leaves the result empty and the stream failed.
QList<QVector<QPoint>> readContours(QDataStream &in)
{
    QList<QVector<QPoint>> contours;
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return contours;
    // QDataStream keeps the first error set, so a failure already recorded by a read is not
    // replaced here.
    const auto fail = [&] {
        in.setStatus(QDataStream::ReadCorruptData);
        return QList<QVector<QPoint>>();
    };
    const qint64 pointSize = 8;   // two 32-bit integers
    const qint64 countSize = 4;   // the point count of a polygon
    // Each polygon takes at least its 4-byte count, so a claim of 1000 polygons needs 4000 bytes
    // left. The 64-bit product cannot wrap.
    if (qint64(count) * countSize > in.device()->bytesAvailable())
        return fail();
    for (quint32 i = 0; i < count; ++i) {
        quint32 points = 0;
        in >> points;
        if (in.status() != QDataStream::Ok)
            return fail();
        // Three points need 24 bytes; the test comes before reserve(), so a damaged count cannot
        // cause a huge allocation.
        if (qint64(points) * pointSize > in.device()->bytesAvailable())
            return fail();
        QVector<QPoint> polygon;
        polygon.reserve(int(points));
        for (quint32 j = 0; j < points; ++j) {
            QPoint point;
            in >> point;
            polygon.append(point);
        }
        if (in.status() != QDataStream::Ok)
            return fail();
        contours.append(polygon);
    }
    return contours;
}

} // namespace

QMimeData *FileItemDragData::toMimeData() const
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out << path << image << originalImage;
    auto data = new QMimeData;
    data->setData(fileItemDragType, body);
    return data;
}

FileItemDragData FileItemDragData::fromMimeData(const QMimeData *data)
{
    FileItemDragData record;
    if (!data)
        return record;
    // When the type is absent the array is empty, the first read fails and the record keeps its
    // defaults.
    const QByteArray body = data->data(fileItemDragType);
    QDataStream in(body);
    in >> record.path;
    if (in.status() == QDataStream::Ok)
        in >> record.image;
    if (in.status() == QDataStream::Ok)
        in >> record.originalImage;
    return record;
}

QMimeData *NineCellDragData::toMimeData() const
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    // qint32 fixes the width of the id in the stream, and the reader uses the same type. The
    // contours go last, in the form readContours() expects.
    out << qint32(id) << path << image << originalImage << contours;
    auto data = new QMimeData;
    data->setData(nineCellDragType, body);
    return data;
}

NineCellDragData NineCellDragData::fromMimeData(const QMimeData *data)
{
    NineCellDragData record;
    if (!data)
        return record;
    const QByteArray body = data->data(nineCellDragType);
    QDataStream in(body);
    qint32 id = 0;
    in >> id;
    if (in.status() != QDataStream::Ok)
        return record;
    record.id = id;
    in >> record.path;
    if (in.status() == QDataStream::Ok)
        in >> record.image;
    if (in.status() == QDataStream::Ok)
        in >> record.originalImage;
    if (in.status() == QDataStream::Ok)
        record.contours = readContours(in);
    return record;
}
