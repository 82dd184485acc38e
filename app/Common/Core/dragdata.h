#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QVector>

class QMimeData;

// MIME types of the two in-process drag payloads.
extern const QString fileItemDragType;  // "image/file_item_drag"
extern const QString nineCellDragType;  // "image/nine_cell_drag"

// A file entry of an image list: path and its two pictures.
struct FileItemDragData
{
    QString path;
    QPixmap image;
    QPixmap originalImage;

    // A new QMimeData (owned by the caller) carrying the record.
    QMimeData *toMimeData() const;
    // The record under the file-item type; fields that cannot be read stay empty.
    static FileItemDragData fromMimeData(const QMimeData *data);
};

// The content of one cell of the image algorithm page's grid.
struct NineCellDragData
{
    int id = 0;
    QString path;
    QPixmap image;
    QPixmap originalImage;
    QList<QVector<QPoint>> contours;

    QMimeData *toMimeData() const;
    static NineCellDragData fromMimeData(const QMimeData *data);
};
