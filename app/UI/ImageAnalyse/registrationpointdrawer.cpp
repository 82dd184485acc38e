/*
 * Shows a picture stretched over the widget and lets left clicks place numbered points on it. A
 * click is taken in widget pixels, converted to picture pixels, stored under the chosen id and
 * reported by signal; painting and the close-up convert back, so the points keep their place when
 * the widget is resized. Clicks place nothing until an id has been chosen and a picture set.
 */
#include "UI/ImageAnalyse/registrationpointdrawer.h"

#include "Common/Core/commonfunction.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Equals the start value of m_cursor in the class, so no cursor marker is drawn before the first
// mouse event.
const QPoint kNoCursor(-1, -1);

// The eight corner strokes shared by the point and cursor markers.
void drawCorners(QPainter &p, int x, int y)
{
    // Strokes span offsets 10 to 18 from the centre: at x = 100 the upper left one runs from 82 to
    // 90. The gap between them leaves room for the ticks at 14 to 22.
    p.drawLine(x - 18, y - 18, x - 10, y - 18);
    p.drawLine(x + 10, y - 18, x + 18, y - 18);
    p.drawLine(x - 18, y + 18, x - 10, y + 18);
    p.drawLine(x + 10, y + 18, x + 18, y + 18);
    p.drawLine(x - 18, y - 10, x - 18, y - 18);
    p.drawLine(x - 18, y + 10, x - 18, y + 18);
    p.drawLine(x + 18, y - 10, x + 18, y - 18);
    p.drawLine(x + 18, y + 10, x + 18, y + 18);
}

// Centre, left, right and lower ticks, the corners and the id where the upper
// tick would be.
void drawPointMarker(QPainter &p, const QPoint &at, int id)
{
    const int x = at.x(), y = at.y();
    p.drawPoint(x, y);
    p.drawLine(x - 22, y, x - 14, y);
    p.drawLine(x + 14, y, x + 22, y);
    p.drawLine(x, y + 14, x, y + 22);
    drawCorners(p, x, y);
    // Both corners belong to the rectangle: 19 x 19 pixels centred 18 above the point.
    p.drawText(QRect(QPoint(x - 9, y - 27), QPoint(x + 9, y - 9)), Qt::AlignCenter, QString::number(id));
}

void drawCursorMarker(QPainter &p, const QPoint &at)
{
    const int x = at.x(), y = at.y();
    p.drawPoint(x, y);
    p.drawLine(x - 22, y, x - 14, y);
    p.drawLine(x + 14, y, x + 22, y);
    p.drawLine(x, y - 22, x, y - 14);
    p.drawLine(x, y + 14, x, y + 22);
    drawCorners(p, x, y);
}

} // namespace

RegistrationPointDrawer::RegistrationPointDrawer(QWidget *parent) : QWidget(parent)
{
    // Without tracking, moves arrive only while a button is held and the cursor marker would not
    // follow.
    setMouseTracking(true);
}

void RegistrationPointDrawer::setImage(QImage picture)
{
    m_image = picture;
    update();
}

void RegistrationPointDrawer::resetPoints()
{
    m_points.clear();
    // Dropping the chosen id too means clicks place nothing until startSetPoint is called again.
    m_currentId = -1;
    m_cursor = kNoCursor;
    update();
}

void RegistrationPointDrawer::setPoint(int iPointId, QPoint point)
{
    // In a 640 x 480 picture (639, 479) is kept and (640, 479) removes the id. Without a picture
    // the rectangle is empty, so the id is removed whatever the point.
    if (QRect(0, 0, m_image.width(), m_image.height()).contains(point))
        m_points.insert(iPointId, point);
    else
        m_points.remove(iPointId);
    update();
}

void RegistrationPointDrawer::startSetPoint(int iPointId)
{
    // A negative id ends placing. Another id stays chosen after a click, so further clicks move
    // the same point.
    m_currentId = iPointId < 0 ? -1 : iPointId;
}

void RegistrationPointDrawer::clearPoint(int iPointId)
{
    m_points.remove(iPointId);
    update();
}

QImage RegistrationPointDrawer::getPointImage(int iPointId) const
{
    if (!m_points.contains(iPointId) || m_image.isNull())
        return QImage();
    const QPoint w = CommonFunction::mapPointToSize(m_points.value(iPointId), m_image.size(), size());
    // The 100 pixel window is pushed back inside the widget: with width 640, a point at x = 600
    // gives left = 540 and its marker sits at 60, not at 50.
    const int left = qMax(0, qMin(width() - 100, w.x() - 50));
    const int top = qMax(0, qMin(height() - 100, w.y() - 50));
    const QRect source = CommonFunction::mapRectToSize(QRect(left, top, 100, 100), size(), m_image.size());
    QImage closeUp = m_image.copy(source).scaled(100, 100, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // QPainter cannot draw on indexed pictures, so the copy gets a paintable format first.
    closeUp = closeUp.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&closeUp);
    p.setPen(QPen(Qt::green, 2));
    drawPointMarker(p, QPoint(w.x() - left, w.y() - top), iPointId);
    return closeUp;
}

bool RegistrationPointDrawer::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_currentId != -1 && !m_image.isNull() && mouse->button() == Qt::LeftButton) {
            m_cursor = mouse->pos();
            // The stored and signalled position is in picture pixels, while m_cursor stays in
            // widget pixels.
            const QPoint at = CommonFunction::mapPointToSize(mouse->pos(), size(), m_image.size());
            m_points.insert(m_currentId, at);
            emit sigPointChanged(m_currentId, at);
        }
        update();
        return true;
    }
    case QEvent::MouseMove:
        m_cursor = static_cast<QMouseEvent *>(event)->pos();
        update();
        return true;
    case QEvent::Leave:
        m_cursor = kNoCursor;
        update();
        return true;
    case QEvent::Paint:
        // Painting has to happen while the paint event is handled, as a QPainter on a widget is
        // not allowed outside it.
        paint();
        return true;
    default:
        return QWidget::event(event);
    }
}

void RegistrationPointDrawer::paint()
{
    if (m_image.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_image.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    p.setPen(QPen(Qt::green, 2));
    for (auto it = m_points.cbegin(); it != m_points.cend(); ++it)
        drawPointMarker(p, CommonFunction::mapPointToSize(it.value(), m_image.size(), size()), it.key());
    // Drawn last, so the cursor marker lies over the points.
    if (m_cursor != kNoCursor) {
        p.setPen(QPen(Qt::darkGreen, 2));
        drawCursorMarker(p, m_cursor);
    }
}
