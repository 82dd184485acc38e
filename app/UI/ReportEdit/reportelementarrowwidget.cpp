/*
 * Shows one report arrow as a child widget of the page and lets the mouse select it, move it or
 * drag one of its ends. Both ends are kept as whole pixels in the page's coordinates; shape()
 * turns them into an outline, updateArrowGeometry() fits the widget around that outline, and
 * paintEvent() draws from the same two points. A hover move chooses what the next press will grab,
 * so the order is select, hover, press, move, release. The element, when there is one, stores the
 * ends divided by pixelsPerPoint() and receives the result of a drag at the release.
 */
#include "UI/ReportEdit/reportelementarrowwidget.h"

#include "ReportDocument/reportelementarrow.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

// Height of an equilateral triangle with side 16, about 13.86, to go with the head width of 16
// passed to sidePoints.
const double kHeadLength = std::sqrt(3.0) * 16.0 * 0.5;

// The two points at width/2 from the point at distance length from t toward s,
// on the perpendicular; always in the same order.
void sidePoints(const QPointF &s, const QPointF &t, double length, double width, QPointF &a, QPointF &b)
{
    const double half = width / 2.0;
    // This branch also takes s equal to t, so the division by n below never meets zero. For s
    // (0,0), t (100,0), length 10 and width 16 the points are (90,-8) and (90,8).
    if (s.y() == t.y()) {
        const double cx = t.x() + (s.x() >= t.x() ? length : -length);
        a = QPointF(cx, t.y() - half);
        b = QPointF(cx, t.y() + half);
        return;
    }
    if (s.x() == t.x()) {
        const double cy = t.y() + (s.y() >= t.y() ? length : -length);
        a = QPointF(t.x() - half, cy);
        b = QPointF(t.x() + half, cy);
        return;
    }
    const double dx = s.x() - t.x(), dy = s.y() - t.y();
    const double n = std::sqrt(dx * dx + dy * dy);
    const QPointF c(t.x() + dx / n * length, t.y() + dy / n * length);
    const QPointF perp(-dy / n * half, dx / n * half);
    a = c + perp;
    b = c - perp;
}

// A QRect made from two corners includes both, so the square is 9 by 9 pixels with p in the
// middle.
QRect endSquare(const QPoint &p)
{
    return QRect(p - QPoint(4, 4), p + QPoint(4, 4));
}

} // namespace

ReportElementArrowWidget::ReportElementArrowWidget(ReportElementArrow *element, QWidget *page)
    : ReportElementBaseWidget(element, page)
    , m_arrow(element)
{
    // The base constructor has placed the widget by the element's geometry; here it is placed
    // again, around the two ends.
    if (m_arrow && pageWidget()) {
        const double d = pixelsPerPoint();
        m_start = QPoint(int(m_arrow->startPos().x() * d), int(m_arrow->startPos().y() * d));
        m_end = QPoint(int(m_arrow->endPos().x() * d), int(m_arrow->endPos().y() * d));
        updateWidget();
    }
}

ReportElementArrowWidget::ReportElementArrowWidget(QWidget *page)
    : ReportElementBaseWidget(nullptr, page)
{
    setMouseTracking(true);
}

ReportElementArrowWidget::~ReportElementArrowWidget() = default;

// The element is held both here and in the base class, so both pointers are cleared. Afterwards
// the setters and the mouse release still work on the pixel points but write nothing back.
void ReportElementArrowWidget::releaseElement()
{
    m_arrow = nullptr;
    ReportElementBaseWidget::releaseElement();
}

// Without a page the rectangle is empty and contains no point, so mouseMoveEvent drops every drag
// step.
QRect ReportElementArrowWidget::contentRect() const
{
    return pageWidget() ? pageWidget()->contentRect() : QRect();
}

void ReportElementArrowWidget::setStartPos(const QPoint &point)
{
    m_start = point;
    if (m_arrow && pageWidget()) {
        const double d = pixelsPerPoint();
        m_arrow->setStartPos(QPointF(point.x() / d, point.y() / d));
    }
    if (m_followPoints) {
        updateArrowGeometry();
        update();
    }
}

void ReportElementArrowWidget::setEndPos(const QPoint &point)
{
    m_end = point;
    if (m_arrow && pageWidget()) {
        const double d = pixelsPerPoint();
        m_arrow->setEndPos(QPointF(point.x() / d, point.y() / d));
    }
    // Equal ends have an empty outline, so the widget keeps its last rectangle until they differ.
    if (m_end != m_start) {
        updateArrowGeometry();
        update();
    }
}

void ReportElementArrowWidget::updateWidget()
{
    if (m_arrow && pageWidget()) {
        const double d = pixelsPerPoint();
        // int() drops the fraction: 10.3 points at 2 pixels per point make 20.6 and become pixel
        // 20.
        m_start = QPoint(int(m_arrow->startPos().x() * d), int(m_arrow->startPos().y() * d));
        m_end = QPoint(int(m_arrow->endPos().x() * d), int(m_arrow->endPos().y() * d));
    }
    updateArrowGeometry();
}

void ReportElementArrowWidget::setSelectState(bool state)
{
    m_selected = state;
    ReportElementBaseWidget::setSelectState(state);
    setCursor(Qt::ArrowCursor);
    update();
}

QPainterPath ReportElementArrowWidget::shape() const
{
    const QPointF s = mapFromParent(m_start), t = mapFromParent(m_end);
    QPainterPath path;
    if (s == t)
        return path;
    QPointF a1, a2, b1, b2;
    // Both calls take the same branch for the same ends, so a1 and b1 lie on one side of the line
    // and a2 and b2 on the other. The body is a wedge, growing from a point at s to a width of 8
    // where the 16 wide head begins.
    sidePoints(s, t, kHeadLength, 8.0, a1, a2);
    sidePoints(s, t, kHeadLength, 16.0, b1, b2);
    path.moveTo(s);
    path.lineTo(a1);
    path.lineTo(b1);
    path.lineTo(t);
    path.lineTo(b2);
    path.lineTo(a2);
    path.closeSubpath();
    path.addRect(endSquare(s.toPoint()));
    path.addRect(endSquare(t.toPoint()));
    return path;
}

void ReportElementArrowWidget::updateArrowGeometry()
{
    // The rectangle is mapped to page coordinates before setGeometry, because mapToParent depends
    // on where the widget is now. Ends (100,100) and (200,100) give an outline at (96,92) sized
    // 109 by 16, and with the margin of 8 a frame at (88,84) sized 125 by 32.
    QRect r = shape().controlPointRect().toRect().adjusted(-8, -8, 8, 8);
    r = QRect(mapToParent(r.topLeft()), mapToParent(r.bottomRight()));
    m_frame = r;
    setGeometry(r);
}

void ReportElementArrowWidget::mousePressEvent(QMouseEvent *event)
{
    // The widget's rectangle covers more than the arrow, so a press beside the outline stays
    // ignored and goes on to the page.
    event->ignore();
    if (event->button() != Qt::LeftButton || !shape().contains(event->pos()))
        return;
    // The first press only selects; a drag needs another one.
    if (!m_selected) {
        m_selected = true;
        emit sigElementSelected(this);
        update();
        event->accept();
        return;
    }
    event->accept();
    m_pressed = true;
    m_pressPos = event->pos();
    if (m_dragMode == 0)
        setCursor(Qt::ClosedHandCursor);
}

void ReportElementArrowWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_selected) {
        event->ignore();
        return;
    }
    if (!m_pressed) {
        m_endIndex = -1;
        m_dragMode = -1;
        setCursor(Qt::ArrowCursor);
        const QPoint pos = event->pos();
        if (shape().contains(pos)) {
            m_dragMode = 0;
            setCursor(Qt::OpenHandCursor);
        }
        // The end squares are tested after the body so that they win where the two overlap.
        const QPoint s = mapFromParent(m_start), t = mapFromParent(m_end);
        if (endSquare(s).contains(pos)) {
            m_dragMode = 1;
            m_endIndex = 0;
            setCursor(Qt::SizeAllCursor);
        } else if (endSquare(t).contains(pos)) {
            m_dragMode = 1;
            m_endIndex = 1;
            setCursor(Qt::SizeAllCursor);
        }
        m_savedCursor = cursor();
        event->ignore();
        return;
    }
    const QPoint p = mapToParent(event->pos());
    const QRect content = contentRect();
    if (!content.contains(p))
        return;
    if (m_dragMode == 0) {
        // m_pressPos is local to the widget, which moves with the arrow, so the offset is only the
        // step since the last move. Pressed at (20,10) and now at (25,10) gives (5,0); once the
        // widget has followed, the mouse is at (20,10) again.
        const QPoint offset = p - mapToParent(m_pressPos);
        // Unless both ends stay inside the content area the whole step is dropped, so the arrow
        // keeps its length and direction.
        if (content.contains(m_start + offset) && content.contains(m_end + offset)) {
            m_start += offset;
            m_end += offset;
            updateArrowGeometry();
        }
    } else if (m_dragMode == 1 && m_endIndex == 0) {
        // QRect counts both corners: with m_end at (114,100), p (100,100) gives width 15 and is
        // taken, while p (101,100) gives 14 and is refused.
        const QRect r = QRect(p, m_end).normalized();
        if (r.width() >= 15 || r.height() >= 15) {
            m_start = p;
            updateArrowGeometry();
        }
    } else if (m_dragMode == 1 && m_endIndex == 1) {
        const QRect r = QRect(m_start, p).normalized();
        if (r.width() >= 15 || r.height() >= 15) {
            m_end = p;
            updateArrowGeometry();
        }
    }
    update();
}

void ReportElementArrowWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        event->ignore();
        return;
    }
    // Receivers run before the element is written: startPos() and endPos() already give the new
    // ends while the element still holds the old ones.
    emit sglChangeElementFinish(this);
    setCursor(m_savedCursor);
    m_pressed = false;
    m_pressPos = QPoint(0, 0);
    // With the target cleared, the next drag needs a hover move first.
    m_endIndex = -1;
    m_dragMode = -1;
    m_savedCursor = QCursor(Qt::ArrowCursor);
    if (m_arrow && pageWidget()) {
        const double d = pixelsPerPoint();
        m_arrow->setPositions(QPointF(m_start.x() / d, m_start.y() / d), QPointF(m_end.x() / d, m_end.y() / d));
    }
}

// By default QWidget handles a double click as another press; the empty override keeps it from
// starting a drag.
void ReportElementArrowWidget::mouseDoubleClickEvent(QMouseEvent *) {}

void ReportElementArrowWidget::paintEvent(QPaintEvent *)
{
    // m_frame stays invalid until updateArrowGeometry has run, and equal ends give the head no
    // direction.
    if ((m_start == QPoint(0, 0) && m_end == QPoint(0, 0)) || m_start == m_end || !m_frame.isValid())
        return;
    const QPointF s = mapFromParent(m_start), t = mapFromParent(m_end);
    QPointF b1, b2;
    sidePoints(s, t, kHeadLength, 16.0, b1, b2);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen = painter.pen();
    pen.setWidth(4);
    pen.setColor(Qt::red);
    painter.setPen(pen);
    painter.drawLine(s, t);
    painter.drawLine(t, b1);
    painter.drawLine(t, b2);
    if (m_selected) {
        painter.drawRect(endSquare(s.toPoint()));
        painter.drawRect(endSquare(t.toPoint()));
    }
}
