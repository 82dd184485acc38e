/*
 * Implements a grid cell that shows one picture and exchanges pictures with other cells by drag
 * and drop. A press selects the cell; a long enough move empties it, packs the picture into a
 * payload and runs the drag, and a refused drag puts the picture back. A drop unpacks the payload
 * and reports the displaced picture by signal before overwriting it. Painting reads the same
 * members that these handlers change, so a change shows only at the next repaint.
 */
#include "UI/ImageAlgorithm/mydragframe.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/dragdata.h"
#include "UI/ImageAlgorithm/algorithmgeometry.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

constexpr int kDragDistance = 5;

// Matches the two formats dropEvent() can unpack, so other data is already refused while it
// hovers. Null data counts as no picture.
bool carriesPicture(const QMimeData *data)
{
    return data && (data->hasFormat(fileItemDragType) || data->hasFormat(nineCellDragType));
}

} // namespace

MyDragFrame::MyDragFrame(QWidget *parent) : QFrame(parent)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_StyledBackground);
    // Lets a click or the Tab key give the cell keyboard focus; without focus the Delete key would
    // not reach keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
}

// Moves the focus along with the flag, because deleting by key needs both. Unlike select() it
// emits no signal, so calling it from a sigCheckedState handler causes no loop.
void MyDragFrame::setChecked(bool state)
{
    checked = state;
    if (state)
        setFocus(Qt::OtherFocusReason);
    else
        clearFocus();
    update();
}

void MyDragFrame::setDoubleClickEnabled(bool enabled)
{
    // This flag also controls the contours: paintEvent() draws them only while it is on.
    doubleClickEnabled = enabled;
    update();
}

void MyDragFrame::setImage(const QString &imagePath, const QPixmap &original, const QPixmap &second,
                           const QList<QVector<QPoint>> &imageContours)
{
    path = imagePath;
    // The original is what the cell paints; the second pixmap travels in the drag payload and
    // serves as the drag picture.
    originalImage = original;
    image = second;
    contours = imageContours;
    update();
}

void MyDragFrame::setContours(const QList<QVector<QPoint>> &imageContours)
{
    contours = imageContours;
}

QRect MyDragFrame::cellRectAt(const QPoint &point) const
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return QRect();
    // Integer division rounds down to a multiple of the cell size: in a 200 x 100 cell, (150, 60)
    // gives the rectangle at (0, 0), and (250, 60) the one at (200, 0).
    return QRect((point.x() / w) * w, (point.y() / h) * h, w, h);
}

QColor MyDragFrame::checkedBorderColor(int edition)
{
    return edition == ConfigInfo::SardelEdition ? QColor(255, 204, 0) : QColor(QStringLiteral("#0076FF"));
}

void MyDragFrame::select()
{
    checked = true;
    emit sigCheckedState(id, true);
    update();
}

// Leaves the contours and the repaint to the caller.
void MyDragFrame::clearPicture()
{
    path.clear();
    originalImage = QPixmap();
    image = QPixmap();
}

void MyDragFrame::mousePressEvent(QMouseEvent *event)
{
    pressPos = event->pos();
    select();
    QFrame::mousePressEvent(event);
}

void MyDragFrame::mouseDoubleClickEvent(QMouseEvent *)
{
    if (doubleClickEnabled && !originalImage.isNull())
        emit sigDoubleClick(this, originalImage, contours);
}

void MyDragFrame::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    // Signed: moving left or up alone never starts a drag.
    const bool startsDrag =
        (pos.x() - pressPos.x() >= kDragDistance || pos.y() - pressPos.y() >= kDragDistance)
        && !path.isEmpty();
    if (!startsDrag) {
        emit sigCheckedState(id, true);
        checked = true;
        update();
    } else {
        checked = false;
        NineCellDragData payload;
        payload.id = id;
        payload.path = path;
        payload.image = image;
        payload.originalImage = originalImage;
        payload.contours = contours;
        // Emptied before exec(), not after: during the drop the target's old picture may be handed
        // to this cell, and clearing later would wipe it.
        clearPicture();
        contours.clear();
        update();

        auto *drag = new QDrag(this);
        drag->setMimeData(payload.toMimeData());
        // The hot spot is relative to the cell's corner and the drag pixmap has the cell's size,
        // so the picture stays under the cursor at the point where it was grabbed.
        drag->setHotSpot(pos - cellRectAt(pos).topLeft());
        if (!payload.image.isNull())
            drag->setPixmap(payload.image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // exec() returns only when the drag is over. After an accepted move the members are left
        // alone, as they may already hold a swapped picture.
        if (drag->exec(Qt::MoveAction) == Qt::IgnoreAction) {
            // Dropped nowhere or refused: the picture comes back.
            path = payload.path;
            image = payload.image;
            originalImage = payload.originalImage;
            contours = payload.contours;
            select();
        }
    }
    QFrame::mouseMoveEvent(event);
}

void MyDragFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Delete || !checked) {
        // An ignored key goes on to the parent widget.
        event->ignore();
        return;
    }
    // Sent before clearPicture(), which empties the path the signal carries.
    emit sigDeleteImage(path);
    clearPicture();
    update();
}

void MyDragFrame::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (dropRect.isValid()) {
        painter.setBrush(QColor(QStringLiteral("#ffcccc")));
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        // A one-pixel pen draws the right and bottom edges just past the rectangle, so it is made
        // one pixel smaller to stay inside the cell.
        painter.drawRect(dropRect.adjusted(0, 0, -1, -1));
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect target = fitRect(originalImage.rect(), rect());
    if (!originalImage.isNull())
        painter.drawPixmap(target, originalImage);

    if (doubleClickEnabled && !contours.isEmpty() && target.isValid()) {
        painter.setBrush(Qt::NoBrush);
        // A wide black line under a thin white one keeps the outline visible on both light and
        // dark pictures.
        for (const QPen &pen : {QPen(Qt::black, 2), QPen(Qt::white, 1)}) {
            painter.setPen(pen);
            for (const QVector<QPoint> &contour : contours) {
                QPolygon polygon;
                polygon.reserve(contour.size());
                for (const QPoint &point : contour)
                    polygon.append(scalePoint(point, originalImage.size(), target.size()) + target.topLeft());
                painter.drawPolygon(polygon, Qt::OddEvenFill);
            }
        }
    }

    // The border comes after the picture so that it lies on top, in the selection colour while the
    // cell is checked.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(
        checked ? checkedBorderColor(ConfigInfo::getVersionType()) : QColor(QStringLiteral("#666666")), 1));
    const int w = width();
    const int h = height();
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(0, 0, 0, h);
    painter.drawLine(1, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, 1, w - 1, h - 1);
    // Ended here because QFrame::paintEvent() opens its own painter, and a widget can have only
    // one active at a time.
    painter.end();

    QFrame::paintEvent(event);
    if (toolTip() != path)
        setToolTip(path);
}

void MyDragFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (carriesPicture(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void MyDragFrame::dragMoveEvent(QDragMoveEvent *event)
{
    const QRect cell = cellRectAt(event->pos());
    // Joins the old and new marked areas before dropRect changes, so the repaint also erases the
    // old mark.
    const QRect area = dropRect.united(cell);
    if (!carriesPicture(event->mimeData())) {
        dropRect = QRect();
        event->ignore();
    } else {
        dropRect = cell;
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
    update(area);
}

void MyDragFrame::dragLeaveEvent(QDragLeaveEvent *event)
{
    const QRect old = dropRect;
    dropRect = QRect();
    update(old);
    event->accept();
}

void MyDragFrame::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Qt sends no leave event after a drop, so the mark has to be cleared here for each branch.
    dropRect = QRect();
    if (data && data->hasFormat(fileItemDragType)) {
        const FileItemDragData payload = FileItemDragData::fromMimeData(data);
        bool dragEnable = true;
        // A slot can veto the drop by clearing dragEnable, which works only if it runs before emit
        // returns. With no slot connected the drop goes ahead.
        emit sigJudgeDropEnable(payload.path, dragEnable);
        if (!dragEnable) {
            event->ignore();
            update();
            return;
        }
        // The old picture leaves the grid.
        if (!originalImage.isNull())
            emit sigSendReplaceImage(id, 0, path, QPixmap(), QPixmap(), QList<QVector<QPoint>>());
        originalImage = payload.originalImage;
        image = payload.image;
        path = payload.path;
    } else if (data && data->hasFormat(nineCellDragType)) {
        // The payload carries the source cell's id: when cell 3 is dropped on cell 7, the old
        // picture of cell 7 is sent out addressed to 3.
        const NineCellDragData payload = NineCellDragData::fromMimeData(data);
        // The page hands the old picture to the cell the move came from.
        if (!originalImage.isNull())
            emit sigSendReplaceImage(payload.id, 1, path, originalImage, image, contours);
        // Overwritten only after the signal, which still needed the old picture.
        originalImage = payload.originalImage;
        image = payload.image;
        path = payload.path;
        contours = payload.contours;
    } else {
        event->ignore();
        update();
        return;
    }
    // The accepted move action is what exec() returns in the source cell, which then does not
    // restore its picture.
    event->setDropAction(Qt::MoveAction);
    event->accept();
    select();
}
