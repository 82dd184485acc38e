/*
 * Ties a rectangular widget on the page to a report element: it places the widget by the element's
 * geometry, draws a frame with eight handles while selected, and turns mouse drags into proposed
 * rectangles. A drag does not resize the widget here; the rectangle goes out through
 * sigElementChanged, and setWidgetGeometry() applies one to widget and element together. Content
 * setters write the element first, then call the virtual updateWidget(), then emit
 * sigElementContentChanged, so overrides and receivers read the new values. Hovering picks the
 * handle and drag mode that the following press and moves rely on.
 */
#include "UI/ReportEdit/reportelementbasewidget.h"

#include "Common/Core/configinfo.h"
#include "ReportDocument/reportelementbase.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

// Scales the element's rectangle to pixels, dropping fractions, and then grows it by the frame
// margins, which are not scaled. At d = 2 an element at (10,20) sized 30 by 40 becomes (20,40)
// sized 60 by 80 before the margins.
QRect reportElementToWidgetRect(const QRectF &e, double d)
{
    QRect r(int(e.x() * d), int(e.y() * d), int(e.width() * d), int(e.height() * d));
    r += reportFrameMargins();
    return r;
}

// The inverse of reportElementToWidgetRect, so the margins come off before the division. Fractions
// dropped on the way to pixels do not come back: x 10.3 at d = 2 becomes pixel 20 and returns as
// 10.
QRectF reportWidgetToElementRect(const QRect &widget, double d)
{
    const QRectF f(widget - reportFrameMargins());
    return QRectF(f.x() / d, f.y() / d, f.width() / d, f.height() / d);
}

// A page of another class leaves m_pageWidget null; the scale is then 1 and the element's geometry
// is not applied.
ReportElementBaseWidget::ReportElementBaseWidget(ReportElementBase *element, QWidget *page)
    : QWidget(page)
    , m_pageWidget(qobject_cast<ReportPageWidget *>(page))
    , m_element(element)
{
    // Moves must arrive without a pressed button too, since hover() runs on them.
    setAttribute(Qt::WA_MouseTracking);
    // Overrides are out of reach while the base part is being built, so a derived class has to run
    // its own updateWidget in its constructor.
    ReportElementBaseWidget::updateWidget();
}

ReportElementBaseWidget::~ReportElementBaseWidget() = default;

int ReportElementBaseWidget::elementType() const
{
    return m_element ? m_element->elementType() : 0;
}

ReportFontSetup ReportElementBaseWidget::fontSetup() const
{
    return m_element ? m_element->fontSetup() : ReportFontSetup();
}

QString ReportElementBaseWidget::relatedKeyElementId() const
{
    return m_element ? m_element->relatedKeyElementId() : QString();
}

QString ReportElementBaseWidget::relatedAnalyzeObject() const
{
    return m_element ? m_element->relatedAnalyzeObject() : QString();
}

float ReportElementBaseWidget::pageScale() const
{
    return m_pageWidget ? m_pageWidget->scale() : 1.0f;
}

double ReportElementBaseWidget::pixelsPerPoint() const
{
    return reportPixelsPerPoint(pageScale());
}

// Only forgets the element and does not delete it; the getters then return defaults and the
// setters leave it alone.
void ReportElementBaseWidget::releaseElement()
{
    m_element = nullptr;
}

// While the widget is busy the request is only noted, and endBusy() carries it out.
void ReportElementBaseWidget::requestDelete()
{
    if (m_busy)
        m_deleteRequested = true;
    else
        deleteLater();
}

// Returns false when a postponed deletion has now been scheduled, so the caller can tell that the
// widget is going away.
bool ReportElementBaseWidget::endBusy()
{
    m_busy = false;
    if (!m_deleteRequested)
        return true;
    deleteLater();
    return false;
}

// Handles run clockwise from the top left corner (0) to the middle of the left side (7), each 7 by
// 7 pixels. Only the size of r counts, not its position: for 100 by 50, handle 4 spans (93,43) to
// (99,49). Handles 2, 3, 6 and 7 are given bottom first and so have a negative height until
// normalized.
QRect ReportElementBaseWidget::handleRect(const QRect &r, int index)
{
    const int l = 0, t = 0, w = r.width(), h = r.height();
    const int rr = w - 1, b = h - 1;
    switch (index) {
    case 0: return QRect(QPoint(l, t), QPoint(l + 6, t + 6));
    case 1: return QRect(QPoint(l + w / 2 - 3, t), QPoint(l + w / 2 + 3, t + 6));
    case 2: return QRect(QPoint(rr - 6, t + 6), QPoint(rr, t));
    case 3: return QRect(QPoint(rr - 6, t + h / 2 + 3), QPoint(rr, t + h / 2 - 3));
    case 4: return QRect(QPoint(rr - 6, b - 6), QPoint(rr, b));
    case 5: return QRect(QPoint(l + w / 2 - 3, b - 6), QPoint(l + w / 2 + 3, b));
    case 6: return QRect(QPoint(l, b), QPoint(l + 6, b - 6));
    case 7: return QRect(QPoint(l, t + h / 2 + 3), QPoint(l + 6, t + h / 2 - 3));
    default: return QRect();
    }
}

bool ReportElementBaseWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    // QObject's version returns false, so the watched object still gets the event.
    return QObject::eventFilter(watched, event);
}

void ReportElementBaseWidget::setReportElement(ReportElementBase *element)
{
    m_element = element;
    updateWidget();
}

// The change works on a copy and returns false when the value is already set, so setting bold on
// bold text neither refreshes nor signals. Without an element the changed copy is dropped.
template <typename Change>
void ReportElementBaseWidget::changeFontSetup(Change change)
{
    ReportFontSetup setup = fontSetup();
    if (!change(setup) || !m_element)
        return;
    m_element->setFontSetup(setup);
    updateWidget();
    emit sigElementContentChanged(this);
}

// Unlike the single field setters, this does not compare, so an equal setup also refreshes and
// signals.
void ReportElementBaseWidget::setFontSetup(ReportFontSetup setup)
{
    if (!m_element)
        return;
    m_element->setFontSetup(setup);
    updateWidget();
    emit sigElementContentChanged(this);
}

// Defines one setter per font field. The lambda may capture value by reference because
// changeFontSetup runs it before the setter returns.
#define REPORT_FONT_SETTER(name, type, field)                                                                    \
    void ReportElementBaseWidget::name(type value)                                                               \
    {                                                                                                            \
        changeFontSetup([&](ReportFontSetup &s) {                                                                \
            if (s.field == value)                                                                                \
                return false;                                                                                    \
            s.field = value;                                                                                     \
            return true;                                                                                         \
        });                                                                                                      \
    }

REPORT_FONT_SETTER(setFontFamily, QString, fontFamily)
REPORT_FONT_SETTER(setFontSize, int, fontSize)
REPORT_FONT_SETTER(setFontColor, QColor, fontColor)
REPORT_FONT_SETTER(setHighLightColor, QColor, highlightColor)
REPORT_FONT_SETTER(setBold, bool, bold)
REPORT_FONT_SETTER(setItalic, bool, italic)
REPORT_FONT_SETTER(setUnderline, bool, underline)
REPORT_FONT_SETTER(setStrike, bool, strike)

void ReportElementBaseWidget::setElementAlignment(ReportElementAlignment alignment)
{
    changeFontSetup([&](ReportFontSetup &s) {
        if (s.alignment == int(alignment))
            return false;
        s.alignment = int(alignment);
        return true;
    });
}

void ReportElementBaseWidget::setRelatedKeyElementId(QString id)
{
    if (!m_element)
        return;
    m_element->setRelatedKeyElementId(id);
    updateWidget();
    emit sigElementContentChanged(this);
}

void ReportElementBaseWidget::setRelatedAnalyzeObject(QString id)
{
    if (!m_element)
        return;
    m_element->setRelatedAnalyzeObject(id);
    updateWidget();
    emit sigElementContentChanged(this);
}

// Takes a rectangle in page pixels with the frame margins included; the element gets it without
// them and in its own units.
void ReportElementBaseWidget::setWidgetGeometry(QRect rect)
{
    setGeometry(rect);
    if (m_element)
        m_element->setGeometry(reportWidgetToElementRect(rect, pixelsPerPoint()));
}

// Goes the other way from setWidgetGeometry: the element decides, and it is not written.
void ReportElementBaseWidget::applyBaseGeometry()
{
    if (m_element && m_pageWidget)
        setGeometry(reportElementToWidgetRect(m_element->geometry(), pixelsPerPoint()));
}

void ReportElementBaseWidget::updateWidget()
{
    applyBaseGeometry();
}

void ReportElementBaseWidget::setSelectState(bool selected)
{
    m_selected = selected;
    onSelectStateChanged();
}

// Leaves a band 8 pixels wide along each side, which holds the 7 pixel handles. For 100 by 50 the
// inner part spans (8,8) to (91,41).
static QRect innerRect(const QRect &r)
{
    return QRect(QPoint(r.left() + 8, r.top() + 8), QPoint(r.right() - 8, r.bottom() - 8));
}

void ReportElementBaseWidget::hover(const QPoint &pos)
{
    setCursor(Qt::ArrowCursor);
    const QRect r = rect();
    // Inside the band the drag mode may keep an old value, but mousePressEvent starts no drag from
    // there.
    if (!r.contains(pos) || innerRect(r).contains(pos))
        return;
    // The whole band moves the element; a handle under the mouse turns this into resizing below.
    m_dragMode = 0;
    setCursor(Qt::SizeAllCursor);
    // Must follow the index order of handleRect; opposite handles, i and i + 4, share a cursor.
    static const Qt::CursorShape shapes[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                              Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                              Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    for (int i = 0; i < 8; ++i) {
        if (handleRect(r, i).normalized().contains(pos)) {
            m_handleIndex = i;
            m_dragMode = 1;
            setCursor(shapes[i]);
            return;
        }
    }
}

void ReportElementBaseWidget::mousePressEvent(QMouseEvent *event)
{
    // The flag is not set here but by setSelectState, so this press starts no drag.
    if (!m_selected) {
        emit sigElementSelected(this);
        return;
    }
    const QRect r = rect();
    if (r.contains(event->pos()) && !innerRect(r).contains(event->pos())) {
        m_pressPos = event->pos();
        m_pressed = true;
    }
}

void ReportElementBaseWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_selected)
        return;
    if (!m_pressed) {
        hover(event->pos());
        return;
    }
    if (event->pos() == m_pressPos)
        return;
    const QRect current = geometry();
    if (m_dragMode == 0) {
        // Both positions are local to the widget, so the difference is the step still to be made
        // from its present place.
        const QRect moved = current.translated(event->pos() - m_pressPos);
        if (moved.isValid() && moved != current)
            emit sigElementChanged(this, moved, 0);
        return;
    }
    if (m_dragMode != 1)
        return;
    // geometry() is in the parent's coordinates, so the mouse position has to be mapped to them as
    // well.
    const QPoint p = mapToParent(event->pos());
    const int px = p.x(), py = p.y();
    QRect r = current;
    // The type tells receivers what changed: 0 position only, 1 a corner, 2 the width, 3 the
    // height.
    int type = 1;
    switch (m_handleIndex) {
    // setX and setY keep the opposite edge in place. From (100,100) sized 50 by 40, dragging to
    // (90,95) gives (90,95) sized 60 by 45.
    case 0: r.setX(px); r.setY(py); break;
    case 1: r.setY(py); type = 3; break;
    case 2: r.setY(py); r.setWidth(px - r.x()); break;
    case 3: r.setWidth(px - r.x()); type = 2; break;
    case 4: r.setWidth(px - r.x()); r.setHeight(py - r.y()); break;
    case 5: r.setHeight(py - r.y()); type = 3; break;
    case 6: r.setX(px); r.setHeight(py - r.y()); break;
    case 7: r.setX(px); type = 2; break;
    default: return;
    }
    // A handle pulled past the opposite edge gives an invalid rectangle, which is not sent.
    if (r.isValid() && r != current)
        emit sigElementChanged(this, r, type);
}

void ReportElementBaseWidget::mouseReleaseEvent(QMouseEvent *)
{
    if (m_pressed)
        emit sigElementRelease(this);
    m_pressed = false;
    m_pressPos = QPoint(0, 0);
    // Cleared after the signal; the next drag has to be set up by hover() again.
    m_handleIndex = -1;
    m_dragMode = -1;
}

void ReportElementBaseWidget::paintEvent(QPaintEvent *event)
{
    if (m_selected) {
        QPainter painter(this);
        const QColor frame = ConfigInfo::getVersionType() == 8 ? QColor(255, 204, 0) : QColor(0, 118, 255);
        QPen pen(frame);
        pen.setWidth(4);
        painter.setPen(pen);
        // The pen is centred on the widget's edge, so about half of its 4 pixels is clipped away.
        painter.drawRect(rect());
        pen.setWidth(1);
        painter.setPen(pen);
        for (int i = 0; i < 8; ++i)
            painter.drawRect(handleRect(rect(), i));
    }
    QWidget::paintEvent(event);
}
