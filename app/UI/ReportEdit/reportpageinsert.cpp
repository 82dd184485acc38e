// Inserting elements and arrows on a page widget, the acceptance of dragged
// geometries and the mouse events that reach the page itself.

#include "UI/ReportEdit/reportpagewidget.h"

#include "ReportDocument/reportelementarrow.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportpage.h"
#include "UI/ReportEdit/elementplaceholderwidget.h"
#include "UI/ReportEdit/reportelementarrowwidget.h"
#include "UI/ReportEdit/reportheaderfooterwidget.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>

namespace {

// Checked before an insertion starts, so with ten arrows on the page the next request is refused
// at once.
constexpr int kMaxArrows = 10;

// The range test relies on the order of the enumerators from ReportObjectCompare to
// ReportTemperatureRise. placeElement casts to ReportElementTable on this answer, so a type that
// is not a table must not be put between them.
bool isPlacedTable(int code)
{
    return code == ReportImageArguments || code == ReportObjectData || (code >= ReportObjectCompare && code <= ReportTemperatureRise);
}

// Keeps 3 points of clearance around an element: a row at (100, 100) of 50 by 20 becomes (97, 97)
// of 56 by 26. Placing and dragging both test against this.
QRectF grownRow(const QRectF &r)
{
    return QRectF(r.left() - 3, r.top() - 3, r.width() + 6, r.height() + 6);
}

} // namespace

// Qt passes the mouse events of a disabled child on to its parent, so switching the children off
// lets an arrow start and end on top of other elements.
void ReportPageWidget::setElementWidgetsEnabled(bool on)
{
    for (ReportElementBaseWidget *w : m_elementWidgets)
        w->setEnabled(on);
    m_headerWidget->setEnabled(on);
    m_footerWidget->setEnabled(on);
}

// Returns the page to idle and enables the element widgets again; leaving that out would keep them
// dead to the mouse. It emits nothing, so callers that end the insertion for good emit
// sigStopAddReportElement themselves.
void ReportPageWidget::cancelArrowInsert()
{
    m_arrowStart = m_arrowEnd = QPoint(-1, -1);
    m_state = 0;
    m_insertType = 0;
    m_drawingArrow = false;
    if (m_rubberBand)
        m_rubberBand->hide();
    setElementWidgetsEnabled(true);
}

// With notify false the insertion ends silently, as startAddReportElement needs when one insertion
// replaces another. With true the listeners are told that it has stopped.
void ReportPageWidget::cancelInsert(bool notify)
{
    if (m_insertType == ReportArrow) {
        cancelArrowInsert();
    } else {
        m_state = 0;
        m_insertType = 0;
        if (m_placeholder)
            m_placeholder->hide();
    }
    if (!notify)
        return;
    m_placeholderBlocked = false;
    update();
    emit sigStopAddReportElement();
}

// Enters insertion for one element type. m_state is 0 when idle, 1 while inserting and 2 while an
// element is selected, so a selection or an earlier insertion is ended first. A request that
// cannot start is answered with sigStopAddReportElement, so the caller can leave its insert mode
// too.
void ReportPageWidget::startAddReportElement(int report_element_type)
{
    if (!m_page) {
        emit sigStopAddReportElement();
        return;
    }
    if (m_state == 2)
        clearSelection();
    else if (m_state == 1)
        cancelInsert(false);
    if (report_element_type == ReportArrow) {
        if (arrowWidgets().size() >= kMaxArrows) {
            cancelArrowInsert();
            emit sigStopAddReportElement();
            return;
        }
        setElementWidgetsEnabled(false);
        m_insertType = ReportArrow;
        m_state = 1;
        return;
    }
    // Made on the first use and then kept as a child of the page. Code that runs in state 1 with a
    // type other than an arrow can therefore rely on the pointer.
    if (!m_placeholder) {
        m_placeholder = new ElementPlaceHolderWidget(this);
        m_placeholder->setFrameShape(QFrame::Box);
        m_placeholder->setWindowOpacity(0.5);
        m_placeholder->setMouseTracking(true);
        m_placeholder->installEventFilter(this);
        m_placeholder->hide();
    }
    m_state = 1;
    m_insertType = report_element_type;
    // 100 points a side, the same minimum that isGeometryRejected sets for resizing; at 1.5 pixels
    // per point this is 150 pixels.
    const int side = int(pixelsPerPoint() * 100.0);
    m_placeholder->resize(side, side);
    const QPoint pointer = QCursor::pos();
    // geometry() is in the parent's coordinates, so the pointer is mapped there; without a parent
    // it is in screen coordinates already. When the pointer is elsewhere, the placeholder waits
    // for enterEvent or the first move.
    if (parentWidget() ? geometry().contains(parentWidget()->mapFromGlobal(pointer)) : geometry().contains(pointer)) {
        centrePlaceholder(mapFromGlobal(pointer));
        m_placeholder->show();
        stackWidget(m_placeholder);
    }
}

// Ends a running insertion without a signal and leaves a selection alone, whereas resetPageState
// emits and also clears the selection.
void ReportPageWidget::cancelAddReportElement()
{
    if (m_state == 1)
        cancelInsert(false);
}

void ReportPageWidget::resetPageState()
{
    if (m_state == 1)
        cancelInsert(true);
    else if (m_state == 2)
        clearSelection();
}

void ReportPageWidget::centrePlaceholder(const QPoint &pos)
{
    const int w = m_placeholder->width(), h = m_placeholder->height();
    m_placeholder->setGeometry(QRect(pos.x() - w / 2, pos.y() - h / 2, w, h));
}

// Collects the parts of the placeholder that may not be used and returns whether there are any.
// Elements are compared in points and marked in page pixels. At 2 pixels per point, a placeholder
// at (100, 100) of 200 by 200 is (50, 50) of 100 by 100 in points; an element at (140, 60) of 40
// by 40 grows to start at (137, 57), and the overlap of 13 by 46 is marked as (274, 114) of 26 by
// 92.
bool ReportPageWidget::updatePlaceholderConflicts()
{
    if (!m_placeholder || !m_page)
        return false;
    m_placeholder->clearConflictRects();
    const double d = pixelsPerPoint();
    const QRect R = m_placeholder->geometry();
    const QRectF P(R.x() / d, R.y() / d, R.width() / d, R.height() / d);
    bool blocked = false;
    for (const ReportElementRow &row : m_page->elementRows()) {
        const QRectF hit = P.intersected(grownRow(row.rect));
        if (hit.isEmpty())
            continue;
        m_placeholder->addConflictRect(
            QRect(int(hit.x() * d), int(hit.y() * d), int(hit.width() * d), int(hit.height() * d)));
        blocked = true;
    }
    const QRect C = contentRect();
    // Each side that sticks out gets its own strip. QRect::right() is the last pixel inside, hence
    // the + 1: with the content ending at 499 and the placeholder covering 450 to 549, the strip
    // starts at 500 and is 50 wide. qMin and qMax keep a strip within the placeholder when it lies
    // wholly outside.
    if (!C.contains(R)) {
        blocked = true;
        if (R.left() < C.left())
            m_placeholder->addConflictRect(
                QRect(R.left(), R.top(), qMin(C.left() - R.left(), R.width()), R.height()));
        if (C.right() < R.right())
            m_placeholder->addConflictRect(QRect(qMax(R.left(), C.right() + 1), R.top(),
                                                 qMin(R.right() - C.right(), R.width()), R.height()));
        if (R.top() < C.top())
            m_placeholder->addConflictRect(QRect(R.left(), R.top(), R.width(), qMin(C.top() - R.top(), R.height())));
        if (C.bottom() < R.bottom())
            m_placeholder->addConflictRect(QRect(R.left(), qMax(C.bottom() + 1, R.top()), R.width(),
                                                 qMin(R.bottom() - C.bottom(), R.height())));
    }
    m_placeholder->update();
    return blocked;
}

// Turns the placeholder into an element of the page. A click on a blocked spot does nothing and
// the insertion goes on, so the user can move and try again.
void ReportPageWidget::placeElement()
{
    if (m_placeholderBlocked)
        return;
    ReportElementBase *element = m_page->createReportElement(m_insertType);
    if (!element)
        return;
    if (isPlacedTable(m_insertType))
        ReportElementTable::updateTableLayout(static_cast<ReportElementTable *>(element));
    const double d = pixelsPerPoint();
    const QRect r = m_placeholder->geometry();
    // Elements store points, not pixels, so their place does not depend on the zoom. Set after the
    // table layout, so the placeholder's rectangle is the last one applied.
    element->setGeometry(QRectF(r.x() / d, r.y() / d, r.width() / d, r.height() / d));
    ReportElementBaseWidget *widget = createElementWidget(element);
    if (!widget)
        return;
    widget->show();
    widget->updateWidget();
    m_currentWidget = widget;
    stackWidget(widget);
    widget->setSelectState(true);
    // The insertion is over before the signals go out, so a slot that starts another one finds a
    // selected element and not a half finished insertion.
    m_state = 2;
    m_insertType = 0;
    m_placeholder->hide();
    emit sigAddReportElement(widget);
    emit sigCurrentElementWidgetChanged(widget);
    emit sigPageContentsChanged();
}

// Moves a point outside the content area to just inside its edge, so an arrow dragged past the
// border ends there. With content from 50 to 549 across, x = 20 becomes 51 and x = 600 becomes
// 548.
QPoint ReportPageWidget::clampToContent(const QPoint &pos) const
{
    const QRect C = contentRect();
    QPoint p = pos;
    if (p.x() <= C.left())
        p.setX(C.left() + 1);
    else if (p.x() >= C.right())
        p.setX(C.right() - 1);
    if (p.y() <= C.top())
        p.setY(C.top());
    else if (p.y() >= C.bottom())
        p.setY(C.bottom() - 1);
    return p;
}

void ReportPageWidget::finishArrow(const QPoint &pos)
{
    m_arrowEnd = clampToContent(pos);
    const QRect r = QRect(m_arrowStart, m_arrowEnd).normalized();
    // Dropped only when it is short in both directions, so a plain click leaves no arrow: 10 by 12
    // pixels is cancelled, while 200 by 3 is kept as a flat arrow.
    if (r.width() < 16 && r.height() < 16) {
        cancelArrowInsert();
        update();
        emit sigStopAddReportElement();
        return;
    }
    auto *element = static_cast<ReportElementArrow *>(m_page->createReportElement(ReportArrow));
    if (!element) {
        cancelArrowInsert();
        emit sigStopAddReportElement();
        return;
    }
    const double d = pixelsPerPoint();
    element->setPositions(QPointF(m_arrowStart.x() / d, m_arrowStart.y() / d),
                          QPointF(m_arrowEnd.x() / d, m_arrowEnd.y() / d));
    ReportElementBaseWidget *widget = createElementWidget(element);
    widget->setSelectState(true);
    widget->show();
    widget->raise();
    m_arrowStart = m_arrowEnd = QPoint(-1, -1);
    m_currentWidget = widget;
    m_state = 2;
    m_insertType = 0;
    m_drawingArrow = false;
    // Present here because mouseReleaseEvent calls this only while m_drawingArrow is set, and the
    // press that sets it creates the rubber band first.
    m_rubberBand->hide();
    setElementWidgetsEnabled(true);
    emit sigAddReportElement(widget);
    emit sigCurrentElementWidgetChanged(widget);
    emit sigPageContentsChanged();
}

// Tests a dragged rectangle without changing anything. The frame margins come off first, as the
// limits apply to the element and not to its frame. Type 1 checks both sides against 100 points, 2
// the width and 3 the height; other types skip the size test. The widget's own row is left out of
// the comparison, or it would collide with itself.
bool ReportPageWidget::isGeometryRejected(ReportElementBaseWidget *widget, const QRect &rect, int type) const
{
    if (!widget)
        return false;
    const double d = pixelsPerPoint();
    const QRect A = rect - reportFrameMargins();
    const QRectF F(A.x() / d, A.y() / d, A.width() / d, A.height() / d);
    if ((type == 1 && (F.width() < 100.0 || F.height() < 100.0)) || (type == 2 && F.width() < 100.0)
        || (type == 3 && F.height() < 100.0))
        return true;
    if (!contentRect().contains(A))
        return true;
    if (m_page) {
        for (const ReportElementRow &row : m_page->elementRows(widget->reportElement())) {
            if (F.intersects(grownRow(row.rect)))
                return true;
        }
    }
    return false;
}

void ReportPageWidget::onChangeElementGeometry(ReportElementBaseWidget *widget, QRect new_geometry, int type)
{
    if (!widget)
        return;
    const QRect old = widget->geometry();
    // Tries the full change, then its horizontal part, then its vertical part, so a widget dragged
    // diagonally against a neighbour slides along it. When all three are rejected it keeps its old
    // geometry.
    const QRect tries[3] = {new_geometry, QRect(new_geometry.x(), old.y(), new_geometry.width(), old.height()),
                            QRect(old.x(), new_geometry.y(), old.width(), new_geometry.height())};
    for (const QRect &r : tries) {
        if (!isGeometryRejected(widget, r, type)) {
            widget->setWidgetGeometry(r);
            return;
        }
    }
}

// Arrows are left out because their rectangle is mostly empty; mousePressEvent tests them by
// shape. Where widgets overlap, the first in the list wins.
ReportElementBaseWidget *ReportPageWidget::elementWidgetAt(const QPoint &pos) const
{
    for (ReportElementBaseWidget *w : m_elementWidgets) {
        if (w->elementType() != ReportArrow && w->geometry().contains(pos))
            return w;
    }
    return nullptr;
}

// The position is mapped with mapFromParent, so the receiver has to be a direct child of the page.
// sendEvent returns after delivery, which lets the copy live on the stack. The original is
// accepted so that it does not travel on to the page's parent.
void ReportPageWidget::forward(QWidget *receiver, QMouseEvent *event)
{
    QMouseEvent copy(event->type(), receiver->mapFromParent(event->pos()), event->windowPos(), event->screenPos(),
                     event->button(), event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(receiver, &copy);
    event->accept();
}

// During an insertion the right button cancels, and the left one places the element or starts an
// arrow. With a selection, arrows are tried before other elements and a press on empty page clears
// the selection.
void ReportPageWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    if (m_state == 1) {
        if (event->button() == Qt::RightButton) {
            cancelInsert(true);
        } else if (event->button() == Qt::LeftButton) {
            if (m_insertType != ReportArrow) {
                placeElement();
            } else if (contentRect().contains(pos)) {
                if (!m_rubberBand) {
                    m_rubberBand = new ReportElementArrowWidget(this);
                    m_rubberBand->hide();
                }
                m_rubberBand->setStartPos(pos);
                m_drawingArrow = true;
                m_arrowStart = m_arrowEnd = pos;
            }
        }
        event->accept();
        return;
    }
    if (m_state == 2) {
        for (ReportElementArrowWidget *arrow : arrowWidgets()) {
            // The rectangle is a quick first test; the shape, in the arrow's own coordinates,
            // decides, so a press beside a diagonal line reaches what lies beneath.
            if (arrow->geometry().contains(pos) && arrow->shape().contains(arrow->mapFromParent(pos))) {
                forward(arrow, event);
                return;
            }
        }
        if (ReportElementBaseWidget *w = elementWidgetAt(pos)) {
            forward(w, event);
            return;
        }
        clearSelection();
        return;
    }
    if (ReportElementBaseWidget *w = elementWidgetAt(pos))
        forward(w, event);
}

void ReportPageWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    if (m_state == 1 && m_insertType == ReportArrow) {
        if (m_drawingArrow) {
            m_arrowEnd = clampToContent(pos);
            m_rubberBand->setEndPos(m_arrowEnd);
            const QRect r = QRect(m_arrowStart, m_arrowEnd).normalized();
            // The same limit as in finishArrow, so the arrow is visible just when releasing the
            // button would keep it.
            if (r.width() < 16 && r.height() < 16) {
                m_rubberBand->hide();
            } else {
                m_rubberBand->show();
                m_rubberBand->raise();
            }
            update();
        }
        return;
    }
    if (m_state == 1) {
        if (m_placeholder->isHidden()) {
            m_placeholder->show();
            stackWidget(m_placeholder);
        }
        centrePlaceholder(pos);
        // Worked out after the placeholder has moved, since it reads its geometry. placeElement
        // uses the stored result at the next click.
        m_placeholderBlocked = updatePlaceholderConflicts();
        update();
        return;
    }
    if (ReportElementBaseWidget *w = elementWidgetAt(pos))
        forward(w, event);
}

void ReportPageWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Elements are placed on the press, so here a release matters only for ending an arrow drag.
    // The release that follows placeElement finds state 2 and goes to the element under the
    // pointer.
    if (m_state == 1) {
        if (m_insertType == ReportArrow && m_drawingArrow && event->button() == Qt::LeftButton)
            finishArrow(event->pos());
        return;
    }
    if (ReportElementBaseWidget *w = elementWidgetAt(event->pos()))
        forward(w, event);
}

void ReportPageWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a quick double click arrives here instead of in mousePressEvent, and
    // during an insertion it is swallowed.
    if (m_state == 1)
        return;
    if (ReportElementBaseWidget *w = elementWidgetAt(event->pos()))
        forward(w, event);
}

void ReportPageWidget::enterEvent(QEvent *event)
{
    // Covers an insertion started while the pointer was off the page. The placeholder appears at
    // its last position until the first move centres it.
    if (m_state == 1 && m_insertType != ReportArrow && m_placeholder && m_placeholder->isHidden()) {
        m_placeholder->show();
        stackWidget(m_placeholder);
    }
    QWidget::enterEvent(event);
}

void ReportPageWidget::leaveEvent(QEvent *event)
{
    // The insertion stays active while the pointer is away. The blocked flag belongs to the
    // position just left, so it is reset and worked out again on the next move.
    if (m_state == 1 && m_insertType != ReportArrow && m_placeholder && m_placeholder->isVisible()) {
        m_placeholder->hide();
        m_placeholderBlocked = false;
        update();
    }
    QWidget::leaveEvent(event);
}
