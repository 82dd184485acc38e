// Analysis-object item: geometry, painting and mouse editing.

#include "UI/Common/Canvas/graphicsitem.h"
#include "UI/Common/Canvas/graphicsscene.h"

#include "Common/Core/globalattribute.h"
#include "Database/tablecommonsetting.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace {

// Half the side of a handle square: 8 x 8 scene units at unit 1, 16 x 16 at unit 2. The margin of
// 4 used around rectangles further down equals it, so handles at unit 1 fit inside the bounding
// rectangle.
constexpr qreal kHandleHalf = 4.0;

// unit: scene units per screen pixel, so that handles keep their size on screen.
QRectF handleRect(const QPointF &p, qreal unit = 1.0)
{
    const qreal half = kHandleHalf * unit;
    return QRectF(p.x() - half, p.y() - half, 2 * half, 2 * half);
}

// Twice the signed area of the triangle o, a, b: the sign tells which way the path turns at a, and
// zero means that the three points lie on one line.
qreal cross(const QPointF &o, const QPointF &a, const QPointF &b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Convex hull (monotone chain) of a few points.
QPolygonF convexHull(QVector<QPointF> pts)
{
    // The chain needs the points ordered by x, then y. The same order puts equal points side by
    // side, which std::unique needs to find duplicates.
    std::sort(pts.begin(), pts.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3)
        return QPolygonF(pts);
    QVector<QPointF> hull(2 * pts.size());
    int k = 0;
    for (const QPointF &p : pts) {
        // Drops the last hull point while it would make a wrong turn or lie on a straight edge.
        // With <= rather than <, points in the middle of an edge are left out.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // The way back builds the other side of the hull. t keeps the loop from removing points of the
    // finished first side.
    for (int i = pts.size() - 2, t = k + 1; i >= 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // The way back ends on the starting point again, so the last entry repeats the first and is
    // cut off.
    hull.resize(k - 1);
    return QPolygonF(hull);
}

// Outline of a band around the segment a-b. For (0, 0) and (10, 0) it is the rectangle from (-4,
// -4) to (14, 4). handleRect() is used with its default unit, so the band does not follow the
// zoom.
QPolygonF hullOfEndSquares(const QPointF &a, const QPointF &b)
{
    QVector<QPointF> corners;
    for (const QPointF &p : {a, b}) {
        const QRectF r = handleRect(p);
        corners << r.topLeft() << r.topRight() << r.bottomLeft() << r.bottomRight();
    }
    return convexHull(corners);
}

// Works for any drag direction: (10, 2) and (4, 8) give left 4, top 2, width 6, height 6.
QRectF spanned(const QPointF &a, const QPointF &b)
{
    return QRectF(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()),
                  std::abs(a.y() - b.y()));
}

QRectF grown(const QRectF &r, qreal d)
{
    return r.adjusted(-d, -d, d, d);
}

} // namespace

GraphicsItem::GraphicsItem(int kind, QGraphicsItem *parent)
    : QObject(nullptr), QGraphicsItem(parent), m_kind(kind)
{
    setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemAcceptsInputMethod);
    setAcceptHoverEvents(true);

    m_savedCursor = QCursor(Qt::ArrowCursor);
    m_pen = QPen(Qt::white, 1);
    // drawTwice() strokes this pen first and the white one over it, which leaves a black edge one
    // unit wide on both sides and keeps the object visible on light and dark pictures.
    m_outlinePen = QPen(Qt::black, 3);
    if (m_kind == KindLine) {
        m_pen.setStyle(Qt::DotLine);
        m_outlinePen.setStyle(Qt::DotLine);
    }
    m_color = QColor(255, 255, 255, 255);
    m_alarmColor = QColor(255, 0, 0, 255);
    m_font = QFont(QStringLiteral("Source Han Sans CN"));
    m_font.setPointSize(12);

    m_scalePlace = TableCommonSetting::settingValue(QStringLiteral("analyzeobj_curous_pos_default")).toInt();
    loadSettings();

    m_alarmTimer.setParent(this);
    m_alarmTimer.setInterval(500);
    m_alarmTimer.setSingleShot(false);

    // These signals come from one application-wide object and reach every item, so the move and
    // resize slots compare the id first. Qt drops the connections when the item is destroyed.
    GlobalAttribute *global = GlobalAttribute::instance();
    connect(global, &GlobalAttribute::sglGraphicsItemMoved, this, &GraphicsItem::onGraphicsItemMoved);
    connect(global, &GlobalAttribute::sglGraphicsItemResize, this, &GraphicsItem::onGraphicsItemResize);
    connect(global, &GlobalAttribute::sglUpdateTempUnit, this, &GraphicsItem::onUpdateTemperUnit);
    connect(global, &GlobalAttribute::sglUpdatePrecisionUnit, this, &GraphicsItem::onUpdatePrecisionUnit);
    connect(global, &GlobalAttribute::sglUpdatePicCurousType, this, &GraphicsItem::onUpdateTemperMarkType);
    connect(global, &GlobalAttribute::sglUpdateAnalyzeObjPosShow, this, &GraphicsItem::onUpdateTemperItemArea);
    connect(global, &GlobalAttribute::sglUpdateCurousColor, this, &GraphicsItem::onUpdateScaleFontColor);
    connect(global, &GlobalAttribute::sglUpdateCurousFontSize, this, &GraphicsItem::onUpdateScaleFontSize);
    connect(&m_alarmTimer, &QTimer::timeout, this, &GraphicsItem::onAnalyseAlarmTimeout);
}

GraphicsItem::~GraphicsItem()
{
    // The timer is a member: take it out of the child list before QObject
    // would delete it.
    m_alarmTimer.stop();
    m_alarmTimer.setParent(nullptr);
}

// The id is what a replayed move or resize is matched against, and what this item's own signals
// carry.
void GraphicsItem::setItemId(qint64 id)
{
    m_id = id;
}

qint64 GraphicsItem::getItemId() const
{
    return m_id;
}

void GraphicsItem::setItemName(const QString &name)
{
    m_name = name;
    update();
}

QString GraphicsItem::getItemName() const
{
    return m_name;
}

// The geometry setters just store their value. Call updateItemShape() after them, or the bounding
// rectangle, point list and outline path still describe the old geometry.
void GraphicsItem::setStartPoint(const QPointF &point)
{
    m_startPoint = point;
}

void GraphicsItem::setEndPoint(const QPointF &point)
{
    m_endPoint = point;
}

void GraphicsItem::setPolygon(const QPolygonF &polygon)
{
    m_polygon = polygon;
}

void GraphicsItem::updateItemShape()
{
    // These kinds are defined by two points, from which m_rect is derived. The polygon kinds work
    // from m_polygon, and a point needs its start point alone.
    if (m_kind == KindLine || m_kind == KindRect || m_kind == KindEllipse || m_kind == KindThreePhase)
        m_rect = spanned(m_startPoint, m_endPoint);
    rebuildShape();
    m_geometryReady = true;
    update();
}

QPainterPath GraphicsItem::getAreaPath() const
{
    return m_areaPath;
}

QList<QPoint> GraphicsItem::getPointList() const
{
    return m_pointList;
}

ItemGeometry GraphicsItem::getItemGeometry() const
{
    ItemGeometry geometry;
    geometry.polygon = m_polygon;
    geometry.startPoint = m_startPoint;
    geometry.endPoint = m_endPoint;
    geometry.rect = m_rect;
    return geometry;
}

// Bounding rectangle, point list and outline path from the geometry.
void GraphicsItem::rebuildShape()
{
    // Must come before m_boundingRect changes: the scene needs the old rectangle to update its
    // index and to repaint the area the item leaves.
    prepareGeometryChange();
    m_pointList.clear();
    m_areaPath = QPainterPath();
    switch (m_kind) {
    case KindPoint:
        m_boundingRect = QRectF(m_startPoint - QPointF(8, 8), m_startPoint + QPointF(8, 8));
        m_pointList << m_startPoint.toPoint();
        // A lone moveTo encloses no area, so whoever uses the path of a point has to take the
        // position itself.
        m_areaPath.moveTo(m_startPoint);
        break;
    case KindLine:
        m_boundingRect = grown(m_rect, 4);
        m_pointList << m_startPoint.toPoint() << m_endPoint.toPoint();
        m_areaPath.moveTo(m_startPoint);
        m_areaPath.lineTo(m_endPoint);
        break;
    case KindRect:
    case KindThreePhase:
    case KindEllipse:
        m_boundingRect = grown(m_rect, 4);
        // Two opposite corners stand for the whole rectangle, for an ellipse too. toPoint() rounds
        // to whole units: (10.6, 4.4) becomes (11, 4).
        m_pointList << m_rect.topLeft().toPoint() << m_rect.bottomRight().toPoint();
        if (m_kind == KindEllipse)
            m_areaPath.addEllipse(m_rect);
        else
            m_areaPath.addRect(m_rect);
        break;
    case KindPolyline:
    case KindPolygon:
    case KindContour:
        m_boundingRect = grown(m_polygon.boundingRect(), 4);
        for (const QPointF &p : m_polygon)
            m_pointList << p.toPoint();
        if (!m_polygon.isEmpty()) {
            m_areaPath.addPolygon(m_polygon);
            // A polyline stays open; a polygon or contour gets its closing edge.
            if (m_kind != KindPolyline)
                m_areaPath.closeSubpath();
        }
        break;
    default:
        m_boundingRect = QRectF();
        break;
    }
}

QRectF GraphicsItem::boundingRect() const
{
    return m_boundingRect;
}

// The area that reacts to the mouse, wider than the drawn lines. The handlers below test scene
// positions against it, which works because the geometry is held in scene coordinates and edits
// change the points rather than the item's position.
QPainterPath GraphicsItem::shape() const
{
    QPainterPath path;
    switch (m_kind) {
    case KindPoint:
        path.addEllipse(m_startPoint, 8, 8);
        break;
    case KindLine:
        path.addPolygon(hullOfEndSquares(m_startPoint, m_endPoint));
        path.closeSubpath();
        break;
    case KindPolyline:
        // Two points alone enclose no area and could hardly be hit, so they get the same band as a
        // line.
        if (m_polygon.size() == 2) {
            path.addPolygon(hullOfEndSquares(m_polygon.at(0), m_polygon.at(1)));
            path.closeSubpath();
            break;
        }
        // A polyline with more points is treated as closed here, so a press between its ends and
        // inside its bends also hits it.
        Q_FALLTHROUGH();
    case KindPolygon:
    case KindContour:
        if (!m_polygon.isEmpty()) {
            path.addPolygon(m_polygon);
            path.closeSubpath();
        }
        for (const QPointF &p : m_polygon)
            path.addRect(handleRect(p));
        break;
    case KindRect:
    case KindThreePhase:
        path.addRect(grown(m_rect, 4));
        break;
    case KindEllipse:
        path.addEllipse(grown(m_rect, 4));
        break;
    default:
        break;
    }
    return path;
}

int GraphicsItem::type() const
{
    return m_kind;
}

// Outside a GraphicsScene, or in no scene at all, the cast gives null and sizes are used unscaled.
qreal GraphicsItem::overlayUnit() const
{
    const auto *owner = dynamic_cast<const GraphicsScene *>(scene());
    return owner ? owner->overlayUnit() : 1.0;
}

void GraphicsItem::drawTwice(QPainter *painter, const std::function<void()> &stroke)
{
    const qreal unit = overlayUnit();
    // The loop works on copies of the pens, so the scaling does not add up from one paint to the
    // next. At unit 2 the widths 3 and 1 become 6 and 2.
    for (QPen pen : {m_outlinePen, m_pen}) {
        pen.setWidthF(pen.widthF() * unit);
        painter->setPen(pen);
        stroke();
    }
}

void GraphicsItem::paintHandles(QPainter *painter, const QList<QPointF> &points)
{
    const qreal unit = overlayUnit();
    drawTwice(painter, [&] {
        for (const QPointF &p : points)
            painter->drawRect(handleRect(p, unit));
    });
}

void GraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // Painting without a widget, as QGraphicsScene::render() does, leaves the item out.
    if (!painter || !option || !widget)
        return;
    painter->save();
    painter->setBrush(Qt::NoBrush);
    // Straight horizontal and vertical edges stay sharp without smoothing; the other kinds have
    // slanted or curved lines.
    painter->setRenderHint(QPainter::Antialiasing, m_kind != KindRect && m_kind != KindThreePhase);
    const bool selected = isSelected();
    switch (m_kind) {
    case KindPoint:
    {
        const qreal u = overlayUnit();
        drawTwice(painter, [&] {
            painter->drawPoint(m_startPoint);
            painter->drawEllipse(m_startPoint, 6 * u, 6 * u);
        });
        // Selection shows as four arms from 4 to 8 units off the centre, crossing the circle of
        // radius 6. A point has no handles to drag.
        if (selected) {
            const QPointF c = m_startPoint;
            drawTwice(painter, [&] {
                painter->drawLine(QPointF(c.x() - 8 * u, c.y()), QPointF(c.x() - 4 * u, c.y()));
                painter->drawLine(QPointF(c.x() + 4 * u, c.y()), QPointF(c.x() + 8 * u, c.y()));
                painter->drawLine(QPointF(c.x(), c.y() - 8 * u), QPointF(c.x(), c.y() - 4 * u));
                painter->drawLine(QPointF(c.x(), c.y() + 4 * u), QPointF(c.x(), c.y() + 8 * u));
            });
        }
    }
        break;
    case KindPolyline:
        drawTwice(painter, [&] { painter->drawPolyline(m_polygon); });
        if (selected)
            paintHandles(painter, m_polygon.toList());
        break;
    case KindLine:
        drawTwice(painter, [&] { painter->drawLine(m_startPoint, m_endPoint); });
        if (selected) {
            // Handles of a dotted line are drawn solid. drawTwice() reads the member pens, so they
            // are switched here and must be set back, or the line itself would be solid at the
            // next paint.
            m_pen.setStyle(Qt::SolidLine);
            m_outlinePen.setStyle(Qt::SolidLine);
            paintHandles(painter, {m_startPoint, m_endPoint});
            m_pen.setStyle(Qt::DotLine);
            m_outlinePen.setStyle(Qt::DotLine);
        }
        break;
    case KindRect:
    case KindThreePhase:
    case KindEllipse:
        if (m_kind == KindEllipse)
            drawTwice(painter, [&] { painter->drawEllipse(m_rect); });
        else
            drawTwice(painter, [&] { painter->drawRect(m_rect); });
        if (selected)
            paintHandles(painter, handlePoints());
        break;
    case KindPolygon:
    case KindContour:
        drawTwice(painter, [&] { painter->drawPolygon(m_polygon); });
        if (selected) {
            QList<QPointF> squares;
            const int count = m_polygon.size();
            if (m_kind == KindContour && count > 30) {
                int s = 1;
                // Thins the squares of a long contour. The largest s up to 20 with count / s above
                // 30 in whole numbers is taken, and every (s + 1)th point is marked: 200 points
                // give s = 6, since 200 / 6 is 33, and 28 squares at 6, 13 and so on to 195. From
                // 620 points up s stays at 20, so the number of squares grows again.
                for (int candidate = 20; candidate >= 1; --candidate) {
                    if (count / candidate > 30) {
                        s = candidate;
                        break;
                    }
                }
                for (int i = s; i < count; i += s + 1)
                    squares << m_polygon.at(i);
            } else {
                squares = m_polygon.toList();
            }
            paintHandles(painter, squares);
        }
        break;
    default:
        break;
    }
    painter->restore();
}

// Handle positions of the kind, in handle-index order.
QList<QPointF> GraphicsItem::handlePoints() const
{
    const QRectF &r = m_rect;
    switch (m_kind) {
    case KindLine:
        return {m_startPoint, m_endPoint};
    case KindRect:
    case KindThreePhase:
        return {r.topLeft(),
                QPointF(r.center().x(), r.top()),
                r.topRight(),
                QPointF(r.right(), r.center().y()),
                r.bottomRight(),
                QPointF(r.center().x(), r.bottom()),
                r.bottomLeft(),
                QPointF(r.left(), r.center().y())};
    case KindEllipse:
        return {QPointF(r.left(), r.center().y()), QPointF(r.center().x(), r.top()),
                QPointF(r.right(), r.center().y()), QPointF(r.center().x(), r.bottom())};
    case KindPolyline:
    case KindPolygon:
        return m_polygon.toList();
    default:
        return {};
    }
}

// Hover, press, move and release edit the item only while the tool is 1.
void GraphicsItem::onGraphicsToolChanged(int type)
{
    m_currentTool = type;
}

void GraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_currentTool == 1 && isSelected())
        setCursor(Qt::OpenHandCursor);
    QGraphicsItem::hoverEnterEvent(event);
}

void GraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (m_currentTool == 1 && isSelected()) {
        // Indexed by handle number, so both tables must keep the order and length of
        // handlePoints().
        static const Qt::CursorShape rectCursors[] = {
            Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
            Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor};
        static const Qt::CursorShape ellipseCursors[] = {Qt::SizeHorCursor, Qt::SizeVerCursor,
                                                         Qt::SizeHorCursor, Qt::SizeVerCursor};
        const QPointF pos = event->scenePos();
        setCursor(Qt::OpenHandCursor);
        // State 2 means that a drag moves the item, state 1 that it pulls a handle. The handle
        // loop runs afterwards, so a handle wins where it overlaps the body.
        if (shape().contains(pos))
            m_hoverState = 2;
        const QList<QPointF> handles = handlePoints();
        for (int i = 0; i < handles.size(); ++i) {
            if (!handleRect(handles.at(i), overlayUnit()).contains(pos))
                continue;
            m_hoverState = 1;
            m_handleIndex = i;
            if (m_kind == KindRect || m_kind == KindThreePhase)
                setCursor(rectCursors[i]);
            else if (m_kind == KindEllipse)
                setCursor(ellipseCursors[i]);
            else
                setCursor(Qt::SizeAllCursor);
            break;
        }
        // Remembered so that the release can bring this cursor back after the closed hand of a
        // drag.
        m_savedCursor = cursor();
    }
    QGraphicsItem::hoverMoveEvent(event);
}

void GraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_moved = false;
    // Ends a drag as well: later mouse moves change nothing until the next press.
    m_pressed = false;
    m_pressPos = m_lastPos = m_currentPos = QPointF();
    m_handleIndex = -1;
    m_hoverState = 0;
    m_savedCursor = QCursor(Qt::ArrowCursor);
    setCursor(Qt::ArrowCursor);
    QGraphicsItem::hoverLeaveEvent(event);
}

void GraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF pos = event->scenePos();
    if (event->button() == Qt::LeftButton && m_currentTool == 1 && shape().contains(pos)) {
        m_pressPos = m_lastPos = pos;
        m_pressed = true;
        // Hovering sets a state just for a selected item. A press that first selects the item
        // therefore usually finds state 0, and dragging on from it leaves the geometry alone.
        if (!isSelected()) {
            setSelected(true);
            if (m_hoverState == 2)
                setCursor(Qt::ClosedHandCursor);
            emit sglGraphicsItemSelected(m_id);
        }
    }
    QGraphicsItem::mousePressEvent(event);
}

void GraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_currentTool == 1 && m_pressed) {
        const QPointF p = event->scenePos();
        const QRectF sceneRect = scene() ? scene()->sceneRect() : QRectF();
        if (m_hoverState == 2) {
            const QPointF delta = p - m_lastPos;
            // The whole bounding rectangle, margin included, must stay in the scene. A refused
            // step leaves m_lastPos alone, so the next offset is measured from the last accepted
            // position: accepted at 10, refused at 20, then 12 moves by 2, and the item stays
            // under the pointer.
            if (sceneRect.contains(m_boundingRect.translated(delta))) {
                translateItem(delta);
                m_lastPos = m_currentPos = p;
                m_moved = true;
            }
        } else if (m_hoverState == 1 && sceneRect.contains(p)) {
            const QPointF delta = p - m_lastPos;
            if (resizeByKind(delta)) {
                m_lastPos = m_currentPos = p;
                m_moved = true;
            }
        }
        update();
    }
    QGraphicsItem::mouseMoveEvent(event);
}

void GraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_currentTool == 1) {
        // A click without an accepted step reports nothing.
        if (m_moved) {
            if (m_hoverState == 2) {
                // The sum of the accepted steps, not the way to the release position: pressed at
                // 10, accepted at 15, refused at 30 reports 5. The signals must go out before the
                // reset below clears the positions and the handle index.
                emit sglGraphicsItemMoved(m_id, m_currentPos - m_pressPos);
                emit sglGraphicsItemChanged(m_id);
            } else if (m_hoverState == 1) {
                emit sglGraphicsItemResize(m_id, m_currentPos - m_pressPos, m_handleIndex);
                emit sglGraphicsItemChanged(m_id);
            }
        }
        m_moved = false;
        m_pressed = false;
        m_handleIndex = -1;
        m_hoverState = 0;
        m_pressPos = m_lastPos = m_currentPos = QPointF();
        setCursor(m_savedCursor);
    }
    QGraphicsItem::mouseReleaseEvent(event);
}

// Applies the offset without testing the scene bounds. mouseMoveEvent() tests them beforehand; a
// replayed move is applied as it comes.
void GraphicsItem::translateItem(const QPointF &delta)
{
    switch (m_kind) {
    case KindPoint:
        m_startPoint += delta;
        break;
    case KindLine:
        m_startPoint += delta;
        m_endPoint += delta;
        m_rect.translate(delta);
        break;
    case KindRect:
    case KindEllipse:
    case KindThreePhase:
        m_rect.translate(delta);
        break;
    case KindPolyline:
    case KindPolygon:
    case KindContour:
        m_polygon.translate(delta);
        break;
    default:
        break;
    }
    rebuildShape();
}

bool GraphicsItem::isInsideScene(const QRectF &candidate) const
{
    // An empty polygon has this all-zero bounding rectangle and is refused here.
    if (candidate == QRectF(0, 0, 0, 0) || !scene())
        return false;
    // Uses the same margin of 4 as the bounding rectangle. In a scene starting at x = 0 a left
    // edge at 4 is accepted, one at 3 is not.
    return scene()->sceneRect().contains(grown(candidate, 4));
}

// Returns true when the new geometry was accepted and stored. On false the item is unchanged, and
// mouseMoveEvent() then keeps its last position.
bool GraphicsItem::resizeByKind(const QPointF &delta)
{
    switch (m_kind) {
    case KindLine:
        return resizeLine(delta);
    case KindRect:
    case KindThreePhase:
        return resizeRect(delta);
    case KindEllipse:
        return resizeEllipse(delta);
    case KindPolyline:
    case KindPolygon:
    case KindContour:
        return resizePolygon(delta);
    default:
        return false;
    }
}

bool GraphicsItem::resizeLine(const QPointF &delta)
{
    QPointF start = m_startPoint;
    QPointF end = m_endPoint;
    // The two ends keep their roles even when dragged past each other; just m_rect is put in order
    // by spanned().
    if (m_handleIndex == 0)
        start += delta;
    else if (m_handleIndex == 1)
        end += delta;
    const QRectF candidate = spanned(start, end);
    if (!isInsideScene(candidate))
        return false;
    m_startPoint = start;
    m_endPoint = end;
    m_rect = candidate;
    rebuildShape();
    return true;
}

bool GraphicsItem::resizeRect(const QPointF &delta)
{
    qreal l = m_rect.left(), t = m_rect.top(), r = m_rect.right(), b = m_rect.bottom();
    const qreal dx = delta.x(), dy = delta.y();
    // Handles run clockwise from the top left: even numbers are corners and move two sides, odd
    // numbers are edge centres and move one.
    switch (m_handleIndex) {
    case 0: l += dx; t += dy; break;
    case 1: t += dy; break;
    case 2: t += dy; r += dx; break;
    case 3: r += dx; break;
    case 4: r += dx; b += dy; break;
    case 5: b += dy; break;
    case 6: b += dy; l += dx; break;
    case 7: l += dx; break;
    default: break;
    }
    // Width and height must stay above 8. With left 10 and right 20, pulling handle 3 by -1 gives
    // 19 and passes, by -2 gives 18 and is refused. Sides thus cannot cross, and a handle number
    // keeps its meaning during a drag.
    if (r <= l + 8 || b <= t + 8)
        return false;
    const QRectF candidate = QRectF(QPointF(l, t), QPointF(r, b)).normalized();
    if (!isInsideScene(candidate))
        return false;
    m_rect = candidate;
    // updateItemShape() derives m_rect from these two points, so they have to follow the new
    // rectangle.
    m_startPoint = candidate.topLeft();
    m_endPoint = candidate.bottomRight();
    rebuildShape();
    return true;
}

bool GraphicsItem::resizeEllipse(const QPointF &delta)
{
    qreal l = m_rect.left(), t = m_rect.top(), r = m_rect.right(), b = m_rect.bottom();
    // Each handle moves one side; the part of the offset across that direction is ignored.
    switch (m_handleIndex) {
    case 0: l += delta.x(); break;
    case 1: t += delta.y(); break;
    case 2: r += delta.x(); break;
    case 3: b += delta.y(); break;
    default: break;
    }
    if (r <= l + 8 || b <= t + 8)
        return false;
    const QRectF candidate = QRectF(QPointF(l, t), QPointF(r, b)).normalized();
    if (!isInsideScene(candidate))
        return false;
    m_rect = candidate;
    m_startPoint = candidate.topLeft();
    m_endPoint = candidate.bottomRight();
    rebuildShape();
    return true;
}

bool GraphicsItem::resizePolygon(const QPointF &delta)
{
    // A contour can be moved as a whole, but its points cannot be dragged.
    if (m_kind == KindContour)
        return false;
    QPolygonF candidate = m_polygon;
    if (m_handleIndex >= 0 && m_handleIndex < candidate.size())
        candidate[m_handleIndex] += delta;
    // The closed copy serves the bounds test alone. m_polygon gets the unclosed candidate, so
    // handle numbers still match its points.
    QPolygonF closed = candidate;
    if (!closed.isEmpty() && !closed.isClosed())
        closed << closed.first();
    if (!isInsideScene(closed.boundingRect()))
        return false;
    m_polygon = candidate;
    rebuildShape();
    return true;
}

void GraphicsItem::onGraphicsItemMoved(qlonglong id, QPointF delta)
{
    if (id != m_id)
        return;
    // Emits the change signal but not sglGraphicsItemMoved of this item, so a replayed move is not
    // reported as a new drag.
    translateItem(delta);
    emit sglGraphicsItemChanged(m_id);
    update();
}

void GraphicsItem::onGraphicsItemResize(qlonglong id, QPointF delta, int index)
{
    if (id != m_id)
        return;
    // resizeByKind() takes the handle from this member, which a mouse drag sets by hovering. The
    // replay lends it the recorded number and then resets it to -1, no handle.
    m_handleIndex = index;
    resizeByKind(delta);
    m_handleIndex = -1;
    emit sglGraphicsItemChanged(m_id);
    update();
}
