/*
 * Fills a list with image entries and turns a mouse drag on one of them into a file-item payload.
 * The press stores the start position, each move is measured against it, and once the pointer has
 * gone far enough the entry's data roles are packed and the drag runs until the drop.
 */
#include "UI/Common/mydragfilewidget.h"

#include "Common/Core/dragdata.h"

#include <QDrag>
#include <QFileInfo>
#include <QIcon>
#include <QMouseEvent>

namespace {

constexpr int kDragDistance = 5;

} // namespace

MyDragFileWidget::MyDragFileWidget(QWidget *parent) : QListWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(false);
}

void MyDragFileWidget::addImageItem(const QString &path, const QPixmap &thumbnail, const QPixmap &picture,
                                    const QSize &sizeHint)
{
    if (path.isEmpty())
        return;
    auto *item = new QListWidgetItem(QIcon(thumbnail), QFileInfo(path).fileName());
    item->setToolTip(path);
    item->setSizeHint(sizeHint);
    item->setData(PathRole, path);
    item->setData(ThumbnailRole, thumbnail);
    item->setData(PictureRole, picture);
    addItem(item);
}

QPixmap MyDragFileWidget::pictureOf(const QListWidgetItem *item) const
{
    const QPixmap kept = item->data(PictureRole).value<QPixmap>();
    // A null picture is returned as it is when no source is set.
    if (!kept.isNull() || !m_pictureSource)
        return kept;
    return m_pictureSource(item->data(PathRole).toString());
}

void MyDragFileWidget::mousePressEvent(QMouseEvent *event)
{
    pressPos = event->pos();
    // The base handler is not called, so the current entry is set here; a press on empty space
    // gives an invalid index and leaves no entry current.
    setCurrentIndex(indexAt(pressPos));
}

void MyDragFileWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Signed: moving left or up alone never starts a drag.
    const int dx = event->pos().x() - pressPos.x();
    const int dy = event->pos().y() - pressPos.y();
    // Either axis is enough: 0 right and 5 down starts a drag, 20 left and 4 down does not.
    if (dx < kDragDistance && dy < kDragDistance)
        return;
    const QListWidgetItem *item = itemAt(event->pos());
    if (!item)
        return;
    FileItemDragData payload;
    payload.path = item->data(PathRole).toString();
    payload.image = item->data(ThumbnailRole).value<QPixmap>();
    payload.originalImage = pictureOf(item);
    auto *drag = new QDrag(this);
    drag->setMimeData(payload.toMimeData());
    // Blocks in its own event loop until the drop or the cancel.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void MyDragFileWidget::dropEvent(QDropEvent *)
{
}
