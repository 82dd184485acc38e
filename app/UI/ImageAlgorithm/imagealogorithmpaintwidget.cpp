/*
 * Draws one picture at the current zoom and turns a left-button drag into a region of it. Mouse
 * positions are divided by scale on arrival, so the drag points are held unzoomed and multiplied
 * back for drawing. A press hides the outlines, moves stretch the rectangle, and the release
 * checks its size and emits sigPaintFinished; setContours() then brings outlines back in place of
 * the rectangle. The wheel changes only scale, and the next paint resizes the widget.
 */
#include "UI/ImageAlgorithm/imagealogorithmpaintwidget.h"

#include "Common/Core/numbers.h"
#include "UI/ImageAlgorithm/algorithmgeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QWheelEvent>

#include <cstdlib>

namespace {

constexpr int kRegionMode = 2;
constexpr double kZoomStep = 0.1;
constexpr double kMinZoom = 0.5;
constexpr double kMaxRegionZoom = 3.0;
constexpr double kMaxResultZoom = 1.0;
// Smallest rectangle, in picture pixels, that counts as drawn.
const QPoint kMinExtent(5, 5);

} // namespace

imageAlogorithmPaintWidget::imageAlogorithmPaintWidget(QWidget *parent) : QWidget(parent)
{
}

// A mode other than 0, 1 and 2 is stored with its path but keeps the previous picture and zoom.
// Mode 2 also drops the old rectangle, whose coordinates belong to the picture before; modes 0 and
// 1 ignore newContours.
void imageAlogorithmPaintWidget::setImage(int newMode, const QPixmap &pixmap,
                                          const QList<QVector<QPoint>> &newContours, const QString &path)
{
    mode = newMode;
    filePath = path;
    if (mode == 0 || mode == 1 || mode == kRegionMode) {
        scale = 1.0;
        image = pixmap.toImage();
        setFixedSize(image.size());
    }
    if (mode == kRegionMode) {
        rectPoints.clear();
        contours = newContours;
        contoursShown = true;
    }
    update();
}

void imageAlogorithmPaintWidget::setContours(const QList<QVector<QPoint>> &newContours)
{
    contours = newContours;
    contoursShown = true;
    update();
}

void imageAlogorithmPaintWidget::returnImageInfo()
{
    if (mode == kRegionMode)
        emit sigUpdateImageInfo(image.copy(), contours);
}

// During a drag Qt also sends positions outside the widget; they are pulled to the nearest edge.
// In a widget 200 wide, x = 250 becomes 199. The inner qMax keeps the upper bound at 0 or more
// when the widget has no size.
QPoint imageAlogorithmPaintWidget::clampedPosition(const QPoint &pos) const
{
    return QPoint(qBound(0, pos.x(), qMax(0, width() - 1)), qBound(0, pos.y(), qMax(0, height() - 1)));
}

bool imageAlogorithmPaintWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            startPoint = endPoint = mouse->pos() / scale;
            pressed = true;
            contoursShown = false;
        }
        update();
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        endPoint = clampedPosition(mouse->pos()) / scale;
        if (pressed) {
            rectPoints = {startPoint, endPoint};
            update();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        onRelease(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseButtonDblClick:
        emit sigUpdateImageInfo(image.copy(), contours);
        break;
    case QEvent::Wheel:
        onWheel(static_cast<QWheelEvent *>(event));
        break;
    case QEvent::Leave:
        update();
        break;
    case QEvent::Paint:
        paintPicture();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void imageAlogorithmPaintWidget::onRelease(const QMouseEvent *event)
{
    endPoint = clampedPosition(event->pos()) / scale;
    // In a double click the second press arrives as MouseButtonDblClick, so its release finds
    // pressed false and reports no region.
    if (event->button() == Qt::LeftButton && pressed) {
        const QPoint extent = scalePoint(kMinExtent, image.size(), rect().size());
        if (std::abs(startPoint.x() - endPoint.x()) < extent.x()
            || std::abs(startPoint.y() - endPoint.y()) < extent.y())
            rectPoints.clear();
        else
            rectPoints = {startPoint, endPoint};
        startPoint = endPoint = QPoint(-1, -1);
        pressed = false;
        released = true;
    }
    update();
    if (released) {
        released = false;
        reportRegion();
    }
}

// Fewer than two points, as a too short drag leaves them, or a rectangle without width or height
// mean the whole picture. Otherwise the corners are sorted per axis, since a drag may run in any
// direction: (300, 200) and (100, 80) are reported as (100, 80) and (300, 200).
void imageAlogorithmPaintWidget::reportRegion()
{
    const bool whole = rectPoints.size() != 2 || rectPoints.at(0).x() == rectPoints.at(1).x()
        || rectPoints.at(0).y() == rectPoints.at(1).y();
    if (whole) {
        emit sigPaintFinished(false, image, filePath, QPoint(0, 0), QPoint(image.width(), image.height()));
        return;
    }
    const QPoint a = scalePoint(rectPoints.at(0) * scale, rect().size(), image.size());
    const QPoint b = scalePoint(rectPoints.at(1) * scale, rect().size(), image.size());
    emit sigPaintFinished(true, image, filePath, QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                          QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

void imageAlogorithmPaintWidget::onWheel(const QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    const int steps = delta.y() != 0 ? delta.y() : delta.x();
    // A step that would leave the range is dropped whole: at scale 1.0 in mode 0 the candidate 1.1
    // exceeds the maximum and the zoom stays.
    const double candidate = steps > 0 ? scale + kZoomStep : scale - kZoomStep;
    const double maximum = mode == kRegionMode ? kMaxRegionZoom : kMaxResultZoom;
    if (candidate >= kMinZoom && candidate <= maximum)
        scale = candidate;
    update();
}

void imageAlogorithmPaintWidget::paintPicture()
{
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage scaled = image.scaled(Numbers::truncSaturating(image.width() * scale),
                                       Numbers::truncSaturating(image.height() * scale), Qt::KeepAspectRatio,
                                       Qt::FastTransformation);
    // The widget takes the zoomed size before the outlines are placed, because they are scaled to
    // rect().
    setFixedSize(scaled.size());
    if (mode == 0 || mode == 1) {
        painter.drawImage(0, 0, scaled);
        return;
    }
    if (mode != kRegionMode)
        return;
    painter.drawImage(rect(), scaled);
    painter.setBrush(Qt::NoBrush);
    // The same shapes are drawn twice: white 2 wide over black 4 wide leaves a dark rim, so the
    // line stands out on light and dark pictures.
    for (const QPen &pen : {QPen(Qt::black, 4), QPen(Qt::white, 2)}) {
        painter.setPen(pen);
        if (contoursShown) {
            for (const QVector<QPoint> &contour : contours) {
                QPolygon polygon;
                polygon.reserve(contour.size());
                for (const QPoint &point : contour)
                    polygon.append(scalePoint(point, image.size(), rect().size()));
                painter.drawPolygon(polygon);
            }
        } else if (rectPoints.size() == 2) {
            painter.drawRect(QRect(rectPoints.at(0) * scale, rectPoints.at(1) * scale).normalized());
        }
    }
}
