// Canvas scene: tools, item creation from gestures and data, naming,
// selection and removal.

#include "UI/Common/Canvas/graphicsscene.h"

#include "Common/Core/analyseparam.h"
#include "Common/Core/commonfunction.h"
#include "Common/Core/globalattribute.h"
#include "Common/ImageFiles/infraredimagerecords.h"
#include "Common/Core/translator.h"
#include "UI/Common/Canvas/graphicsitem.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>

#include <cmath>
#include <exception>
#include <limits>

namespace {

// Most items the scene accepts. A new one is refused once the count has reached the cap, so the
// 35th still fits and the 36th does not. The limited mode uses the smaller value.
constexpr int kItemCap = 35;
constexpr int kLimitedItemCap = 15;
// Width of the margin along the scene edges where no drawing starts and into which no supplied
// point is placed.
constexpr qreal kBorder = 4.0;
// Distance in scene units that a drag must exceed to count as more than an unsteady click.
constexpr qreal kDragThreshold = 8.0;

// Tenths of a degree, truncated toward zero; out-of-range values saturate.
int truncatedTenths(float value)
{
    const float tenths = value * 10.0f;
    // NaN fails every comparison below and would reach the cast, whose result is then undefined.
    if (std::isnan(tenths))
        return 0;
    // As a float this constant is 2147483648, the first value an int cannot hold, which is why
    // equality saturates as well.
    if (tenths >= 2147483647.0f)
        return std::numeric_limits<int>::max();
    if (tenths <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    // The cast drops the fraction: 36.57 becomes 365 and -1.29 becomes -12.
    return static_cast<int>(tenths);
}

} // namespace

GraphicsScene::GraphicsScene(QObject *parent) : QGraphicsScene(parent)
{
    m_innerPen = QPen(Qt::white, 1);
    m_outerPen = QPen(Qt::black, 3);
    m_shapeColor = Qt::white;
    m_labelFont = QFont(QStringLiteral("Source Han Sans CN"));
    m_labelFont.setPointSize(12);
    m_textColor = QColor(255, 255, 255, 255);
    m_backgroundColor = QColor(0, 0, 0, 155);
    m_maxPen = QPen(Qt::red, 2);
    m_minPen = QPen(Qt::blue, 2);
    m_markOutlinePen = QPen(Qt::black, 3);
    // Called after the defaults above, so anything it assigns is not overwritten by them.
    loadDisplaySettings();

    connect(this, &QGraphicsScene::selectionChanged, this, &GraphicsScene::onGraphicsItemUnselected);
    connect(this, &GraphicsScene::sglUpdateMousePosition, this, &GraphicsScene::onUpdateMousePosition);
    // Creating, removing and clearing all end in the same slot, which collects the areas of the
    // items anew and ignores the signal arguments.
    connect(this, &GraphicsScene::sglGraphicsItemCreated, this, &GraphicsScene::onGraphicsItemAreaReady);
    connect(this, &GraphicsScene::sglGraphicsItemRemoved, this, &GraphicsScene::onGraphicsItemAreaReady);
    connect(this, &GraphicsScene::sglGraphicsItemCleared, this, &GraphicsScene::onGraphicsItemAreaReady);

    GlobalAttribute *global = GlobalAttribute::instance();
    connect(global, &GlobalAttribute::sglUpdateTempUnit, this, &GraphicsScene::onUpdateTemperUnit);
    connect(global, &GlobalAttribute::sglUpdatePrecisionUnit, this, &GraphicsScene::onUpdatePrecisionUnit);
    connect(global, &GlobalAttribute::sglUpdateGlobalCurousType, this, &GraphicsScene::onUpdateTemperMarkType);
    connect(global, &GlobalAttribute::sglUpdateCurousColor, this, &GraphicsScene::onUpdateScaleFontColor);
    connect(global, &GlobalAttribute::sglUpdateCurousFontSize, this, &GraphicsScene::onUpdateScaleFontSize);
    connect(global, &GlobalAttribute::sglUpdateFontColor, this, &GraphicsScene::onUpdateScaleTextColor);
    connect(global, &GlobalAttribute::sglUpdateMouseCurousShow, this, &GraphicsScene::onUpdateMouseCurousShow);
    connect(global, &GlobalAttribute::sglUpdateAnalyzeObjPosShow, this, &GraphicsScene::onUpdateTemperItemArea);
}

GraphicsScene::~GraphicsScene()
{
    // Items leave before the QObject children are deleted, so no item is
    // deleted twice and selectionChanged reaches no half-destroyed scene.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &GraphicsScene::onGraphicsItemUnselected);
    clear();
}

// Picks the analysis items out of everything in the scene. The result is a separate list in
// stacking order, topmost first, so callers may remove items while walking through it.
QList<GraphicsItem *> GraphicsScene::graphicsItems() const
{
    QList<GraphicsItem *> result;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (auto *graphicsItem = dynamic_cast<GraphicsItem *>(item))
            result << graphicsItem;
    }
    return result;
}

// Linear search by id, returning null when the id is unknown; callers have to check. The item
// count is capped, so the cost stays small.
GraphicsItem *GraphicsScene::findItem(qlonglong id) const
{
    const QList<GraphicsItem *> all = graphicsItems();
    for (GraphicsItem *item : all) {
        if (item->getItemId() == id)
            return item;
    }
    return nullptr;
}

int GraphicsScene::itemCap() const
{
    return m_limitedMode ? kLimitedItemCap : kItemCap;
}

// Tools 2 to 9 draw; with tool 1 the mouse events go to the items without any gesture handling
// here.
bool GraphicsScene::isDrawingTool() const
{
    return m_currentTool >= 2 && m_currentTool <= 9;
}

// For a scene of 640 x 480 at the origin this spans (4, 4) to (636, 476).
QRectF GraphicsScene::innerRect() const
{
    return sceneRect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
}

// Each axis is judged on its own and must be strictly above 8: an offset of (9, 0) passes, (8, 8)
// does not, although its diagonal is longer.
bool GraphicsScene::exceedsDragThreshold(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) > kDragThreshold || std::abs(a.y() - b.y()) > kDragThreshold;
}

// ---- tools and state --------------------------------------------------------

void GraphicsScene::setGraphicsTool(int tool)
{
    if (tool >= 1 && tool <= 9) {
        // Tool and kind are set before unselecting, because unselectItemsForDrawing does nothing
        // unless a drawing tool is already current. The kind is the tool minus one: tool 2 gives a
        // point, tool 9 a three-phase item.
        m_currentTool = tool;
        m_currentKind = tool - 1;
        if (tool >= 2)
            unselectItemsForDrawing();
        emit sglGraphicsToolChanged(tool);
    } else if (tool == 10) {
        // Tools 10 and 11 are one-time commands; the current tool stays selected and no tool
        // change is announced.
        removeSelectedItem();
    } else if (tool == 11) {
        clearGraphicsItems();
    }
}

// Applies to items set up from now on; those already on the canvas follow
// sglUpdateTemperScaleType.
void GraphicsScene::setTemperScaleType(int type)
{
    m_scaleType = type;
}

void GraphicsScene::setItemLimitMode(bool limited)
{
    m_limitedMode = limited;
}

// Any number is accepted here; nextThreePhaseName treats values outside 0 to 2 as 0.
void GraphicsScene::setThreePhaseType(int type)
{
    m_threePhaseCounter = type;
}

void GraphicsScene::setMeasureRange(float max, float min, int mode)
{
    // The limits derived from range and mode are kept, since newItem hands them to items created
    // later; existing items receive them in the loop below.
    m_rangeUpper = CommonFunction::getRangeUpperLimit(max, mode);
    m_rangeLower = CommonFunction::getRangeLowerLimit(min, mode);
    const QList<GraphicsItem *> all = graphicsItems();
    for (GraphicsItem *item : all)
        item->setMeasureRange(m_rangeUpper, m_rangeLower);
}

void GraphicsScene::clearScene()
{
    m_hasImage = false;
    m_measureState = false;
    m_frameMarksVisible = false;
    m_mouseLabelVisible = false;
    // The flags are reset before this call, so a repaint it causes already sees the cleared state.
    // It returns early on an empty scene, which is why the update below is still needed.
    clearGraphicsItems();
    update();
}

// ---- gestures -------------------------------------------------------------------

void GraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (isDrawingTool()) {
        // Checked on every press, so a full scene is reported before the user has drawn anything.
        // A gesture in progress does not count yet, because its item joins the scene only at the
        // end.
        if (items().size() >= itemCap()) {
            emit sglGraphicsItemFull();
        } else if (event->button() == Qt::LeftButton && innerRect().contains(event->scenePos())) {
            // Only a left press inside the margin starts or continues a gesture. Right presses add
            // no vertex; releasing the right button finishes polylines and polygons.
            m_startPoint = event->scenePos();
            if (!m_pressed) {
                m_pressed = true;
                // A point needs no movement, so its gesture counts as moved from the start. Other
                // tools wait for mouseMoveEvent to set the flag.
                m_moved = m_currentTool == 2;
                if (m_currentTool == 3 || m_currentTool == 7)
                    m_firstPoint = event->scenePos();
            }
            if (m_currentTool == 3 || m_currentTool == 7) {
                // Each left click adds a vertex. The first and the last one are also kept apart
                // for the distance check in multiClickCreates.
                m_clickedPoints << m_startPoint;
                m_lastClickedPoint = m_startPoint;
            }
        }
    }
    // The base class still gets the event, so items receive their own mouse handling.
    QGraphicsScene::mousePressEvent(event);
}

void GraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF pos = event->scenePos();
    // Positions in the margin or outside are ignored: a drag leaving the area keeps its last inner
    // point and the shape stays inside.
    if (innerRect().contains(pos)) {
        const QPoint pixel = pos.toPoint();
        // Several events can fall on the same pixel; the position is reported once per pixel, and
        // only while measuring is on.
        if (pixel != m_mousePos) {
            m_mousePos = pixel;
            if (m_measureState)
                emit sglUpdateMousePosition(pixel);
        }
        if (isDrawingTool() && m_pressed) {
            m_currentPoint = pos;
            m_moved = true;
        }
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void GraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (isDrawingTool()) {
        // Left release ends a drag, right release ends a multi-click shape. Each finish method
        // checks the tool itself, so a left release between two polygon vertices changes nothing.
        if (event->button() == Qt::LeftButton)
            finishDrag();
        else if (event->button() == Qt::RightButton)
            finishMultiClick();
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

void GraphicsScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // Zooming is left to whoever receives the signal; the scene itself only passes the wheel delta
    // on.
    emit sglGraphicsSceneZoom(event->delta());
    QGraphicsScene::wheelEvent(event);
}

// A point is created by a plain click. Any other shape needs a real drag: from (100, 100) to (105,
// 107) nothing is created, to (109, 100) it is.
bool GraphicsScene::dragCreates() const
{
    return m_moved && (m_currentTool == 2 || exceedsDragThreshold(m_currentPoint, m_startPoint));
}

// Decides whether the clicked vertices make a shape. One is never enough; two suffice for a
// polyline when they are more than the threshold apart, as on a double click they are not. A
// polygon needs three, and from three on no distance is checked.
bool GraphicsScene::multiClickCreates() const
{
    const int n = m_clickedPoints.size();
    return n > 1
           && (n != 2 || (exceedsDragThreshold(m_firstPoint, m_lastClickedPoint) && m_currentTool != 7));
}

// Ends a drag gesture. A release without an accepted press, for example one that began in the
// margin, returns early. The gesture data is cleared even when nothing was created, so the next
// press starts fresh.
void GraphicsScene::finishDrag()
{
    if (m_currentTool == 3 || m_currentTool == 7 || !m_pressed)
        return;
    m_pressed = false;
    if (dragCreates()) {
        if (m_currentTool == 8)
            emitStrokeArea();
        else
            createItemFromGesture();
    }
    resetGesture();
}

// Counterpart of finishDrag for tools 3 and 7, which collect vertices over several clicks.
void GraphicsScene::finishMultiClick()
{
    if ((m_currentTool != 3 && m_currentTool != 7) || !m_pressed)
        return;
    m_pressed = false;
    if (multiClickCreates())
        createItemFromGesture();
    resetGesture();
}

// Ends the running gesture without a mouse event, under the same conditions as the two release
// paths. Keep the three in step when a tool is added.
void GraphicsScene::finishDrawing()
{
    if (!isDrawingTool() || !m_pressed)
        return;
    m_pressed = false;
    if (m_currentTool == 3 || m_currentTool == 7) {
        if (multiClickCreates())
            createItemFromGesture();
    } else if (dragCreates()) {
        if (m_currentTool == 8)
            emitStrokeArea();
        else
            createItemFromGesture();
    }
    resetGesture();
}

// Must follow the creation step, which still reads the points cleared here.
void GraphicsScene::resetGesture()
{
    m_pressed = false;
    m_moved = false;
    m_startPoint = m_currentPoint = m_firstPoint = m_lastClickedPoint = QPointF();
    m_clickedPoints.clear();
}

// Tool 8 creates no item from the drag but reports the dragged area. Minimum and absolute
// difference make the direction irrelevant: from (50, 80) to (20, 30) gives x 20, y 30, width 30,
// height 50.
void GraphicsScene::emitStrokeArea()
{
    const QRectF rect(std::min(m_startPoint.x(), m_currentPoint.x()), std::min(m_startPoint.y(), m_currentPoint.y()),
                      std::abs(m_currentPoint.x() - m_startPoint.x()),
                      std::abs(m_currentPoint.y() - m_startPoint.y()));
    // Valid means that width and height are both above zero, so a perfectly horizontal or vertical
    // drag reports nothing.
    if (rect.isValid())
        emit sglGraphicsSceneStroke(rect.toRect());
}

// ---- item creation --------------------------------------------------------------

GraphicsItem *GraphicsScene::newItem(int kind)
{
    auto *item = new GraphicsItem(kind);
    // The scene becomes the QObject parent at once, so the item has an owner even before addItem
    // puts it on the canvas.
    item->setParent(this);
    // Without this the item would keep bounds of 0 and label any positive temperature as out of
    // range.
    item->setMeasureRange(m_rangeUpper, m_rangeLower);
    return item;
}

// Turns the collected gesture into an item. Geometry comes first, then id, name and connections,
// then the scene; only after that is the item selected and announced.
void GraphicsScene::createItemFromGesture()
{
    GraphicsItem *item = newItem(m_currentKind);
    if (m_currentTool == 3 || m_currentTool == 7) {
        item->setPolygon(m_clickedPoints);
    } else {
        item->setStartPoint(m_startPoint);
        item->setEndPoint(m_currentPoint);
    }
    item->updateItemShape();
    setupGraphicsItem(item, true, true);
    addItem(item);
    // Earlier items lose their selection first, so the new one ends up as the only one selected.
    unselectItemsForDrawing();
    item->setSelected(true);
    // Emitted after addItem, because the connected onGraphicsItemAreaReady lists the items in the
    // scene and has to find the new one among them.
    emit sglGraphicsItemCreated(item->getItemId(), item->type(), item->getItemName(), item->getPointList());
    // Set after setSelected, so the selection change caused there does not use it up. The next
    // change that leaves exactly one item selected does.
    m_justCreated = true;
}

// Gives the item its identity on request and wires it to the scene. Run it once per item: a second
// call would double the connections, and every signal would arrive twice.
void GraphicsScene::setupGraphicsItem(GraphicsItem *item, bool assignId, bool assignName)
{
    if (assignId)
        item->setItemId(CommonFunction::generateId());
    if (assignName)
        item->setItemName(generateItemName());
    // Passed directly, because an item connected only now has missed earlier scale type signals.
    item->onUpdateTemperScaleType(m_scaleType);

    connect(this, &GraphicsScene::sglGraphicsToolChanged, item, &GraphicsItem::onGraphicsToolChanged);
    connect(this, &GraphicsScene::sglUpdateTemperScaleType, item, &GraphicsItem::onUpdateTemperScaleType);
    connect(item, &GraphicsItem::sglGraphicsItemSelected, this, &GraphicsScene::onGraphicsItemSelected);
    // Slots run in the order of connection, so the refreshed analysis parameters are sent out
    // before the change itself is passed on.
    connect(item, &GraphicsItem::sglGraphicsItemChanged, this, &GraphicsScene::onGraphicsItemAreaReady);
    connect(item, &GraphicsItem::sglGraphicsItemChanged, this, &GraphicsScene::sglGraphicsItemChanged);
    connect(item, &GraphicsItem::sglGraphicsItemChanged, this, &GraphicsScene::onGraphicsItemChanged);
    connect(item, &GraphicsItem::sglGraphicsItemResize, this, &GraphicsScene::sglGraphicsItemResize);
    connect(item, &GraphicsItem::sglGraphicsItemMoved, this, &GraphicsScene::sglGraphicsItemMoved);
}

// Moves a point out of the margin into the drawable area. In a scene of 640 x 480 at the origin,
// (2, 100) becomes (4, 100) and (700, 200) becomes (636, 200); a point already within the margins
// is returned unchanged.
QPointF GraphicsScene::adjustPointToScene(const QPointF &point) const
{
    const QRectF r = sceneRect();
    const qreal left = r.left() + kBorder;
    const qreal right = r.right() - kBorder;
    const qreal top = r.top() + kBorder;
    const qreal bottom = r.bottom() - kBorder;
    if (r.contains(point))
        return QPointF(std::max(left, std::min(point.x(), right)), std::max(top, std::min(point.y(), bottom)));
    qreal x = point.x();
    qreal y = point.y();
    if (x < r.left())
        x = left;
    else if (x > r.right())
        x = right;
    if (y < r.top())
        y = top;
    else if (y > r.bottom())
        y = bottom;
    return QPointF(x, y);
}

// Sets the geometry from a point list, provided the count suits the kind: exactly one for a point,
// exactly two for line, rectangle, ellipse and three-phase, at least one for the polygon kinds.
void GraphicsScene::applyPointsToItem(GraphicsItem *item, int kind, const QList<QPoint> &points) const
{
    QPolygonF adjusted;
    for (const QPoint &p : points)
        adjusted << adjustPointToScene(QPointF(p));

    bool taken = false;
    switch (kind) {
    case 1:
        if (adjusted.size() == 1) {
            item->setStartPoint(adjusted.first());
            taken = true;
        }
        break;
    case 2:
    case 6:
    case 7:
        if (!adjusted.isEmpty()) {
            item->setPolygon(adjusted);
            taken = true;
        }
        break;
    case 3:
    case 4:
    case 5:
    case 8:
        if (adjusted.size() == 2) {
            item->setStartPoint(adjusted.at(0));
            item->setEndPoint(adjusted.at(1));
            taken = true;
        }
        break;
    default:
        break;
    }
    // The shape is built only from accepted points; with a wrong count or an unknown kind the item
    // keeps its empty geometry.
    if (taken)
        item->updateItemShape();
}

// Adds a copy with a new id but the name given by the caller, which is not checked for duplicates.
// Returns the new id, or 0 when the scene is full.
qlonglong GraphicsScene::pasteGraphicsItem(int kind, const QString &name, const QList<QPoint> &points)
{
    if (!canAddItem())
        return 0;
    GraphicsItem *item = newItem(kind);
    applyPointsToItem(item, kind, points);
    setupGraphicsItem(item, true, false);
    item->setItemName(name);
    // The item learns of tools only through later signals, so it is put into the state of tool 1
    // explicitly, whatever tool the scene has.
    item->onGraphicsToolChanged(1);
    addItem(item);
    // Unlike unselectItemsForDrawing, this works with any tool, since pasting does not require a
    // drawing tool.
    unselectAllItems();
    item->setSelected(true);
    emit sglGraphicsToolSelect();
    return item->getItemId();
}

// Recreates an item under a known id and name. It leaves the selection alone and sends no creation
// signal, which suits adding several in a row.
void GraphicsScene::createGraphicsItem(qlonglong id, int kind, const QString &name, const QList<QPoint> &points)
{
    if (!canAddItem())
        return;
    GraphicsItem *item = newItem(kind);
    applyPointsToItem(item, kind, points);
    setupGraphicsItem(item, false, false);
    // The id has to be unique within the scene: lookups return the first match, and the id-keyed
    // maps would keep just one of the items.
    item->setItemId(id);
    item->setItemName(name);
    item->onGraphicsToolChanged(1);
    addItem(item);
}

// Like pasting, with a new id and 0 on a full scene, but others are unselected only while a
// drawing tool is active, and no tool switch is requested.
qlonglong GraphicsScene::addContourItem(int kind, const QString &name, const QList<QPoint> &points)
{
    if (!canAddItem())
        return 0;
    GraphicsItem *item = newItem(kind);
    applyPointsToItem(item, kind, points);
    setupGraphicsItem(item, true, false);
    item->setItemName(name);
    item->onGraphicsToolChanged(1);
    addItem(item);
    unselectItemsForDrawing();
    item->setSelected(true);
    return item->getItemId();
}

// ---- naming ---------------------------------------------------------------------

QString GraphicsScene::generateItemName()
{
    static const char *const prefixes[] = {"", "P", "L", "D", "R", "C", "S", "O"};
    // Three-phase items are named by a rotating counter, not by the lowest free number.
    if (m_currentKind == 8)
        return nextThreePhaseName();
    const QString prefix = m_currentKind >= 1 && m_currentKind <= 7 ? QLatin1String(prefixes[m_currentKind])
                                                                    : QString();
    QList<int> used;
    const QList<GraphicsItem *> all = graphicsItems();
    for (GraphicsItem *item : all) {
        // Numbers are counted per kind, so R1 and L1 can exist side by side.
        if (item->type() != m_currentKind)
            continue;
        bool ok = false;
        // Drops the one-letter prefix and parses the rest: "R12" gives 12. Renamed items whose
        // remainder is no number do not block one.
        const int number = item->getItemName().mid(1).toInt(&ok, 10);
        if (ok)
            used << number;
    }
    int n = 0;
    // Takes the lowest free number, so gaps are refilled: with R1 and R3 present the next
    // rectangle is R2. The item cap lies far below 998, so the search ends early.
    for (int candidate = 1; candidate <= 998; ++candidate) {
        if (!used.contains(candidate)) {
            n = candidate;
            break;
        }
    }
    if (prefix.isEmpty())
        return prefix;
    return prefix + QString::number(n);
}

// Hands out the names for phases A, B and C in turn. Each call advances the counter, so call it
// once per item.
QString GraphicsScene::nextThreePhaseName()
{
    static const char *const phaseIds[] = {"GRAPHICS_TOOL_THREE_PHASE_A", "GRAPHICS_TOOL_THREE_PHASE_B",
                                           "GRAPHICS_TOOL_THREE_PHASE_C"};
    const int counter = m_threePhaseCounter >= 0 && m_threePhaseCounter <= 2 ? m_threePhaseCounter : 0;
    const QString name = Translator::getText(phaseIds[counter]);
    // Wraps from 2 back to 0; the signal tells listeners which phase comes next.
    m_threePhaseCounter = (counter + 1) % 3;
    emit sglUpdateThreePhaseType(m_threePhaseCounter);
    return name;
}

// ---- selection and removal ------------------------------------------------------

void GraphicsScene::onGraphicsItemSelected(qlonglong id)
{
    // Keeps the selection to a single item. The item that raised the signal is found through
    // sender(), so a direct call leaves the other selections as they are and just forwards the id.
    if (auto *source = qobject_cast<GraphicsItem *>(sender())) {
        const QList<GraphicsItem *> all = graphicsItems();
        for (GraphicsItem *item : all) {
            if (item != source)
                item->setSelected(false);
        }
    }
    emit sglGraphicsItemSelected(id);
}

// Runs on every selection change, not just on unselecting. An empty selection is reported as such;
// a single selected item triggers the update signal only once after a creation.
void GraphicsScene::onGraphicsItemUnselected()
{
    const int selected = selectedItems().size();
    if (selected == 0) {
        emit sglGraphicsItemUnselected();
    } else if (selected == 1 && m_justCreated) {
        m_justCreated = false;
        emit sglUpdateGraphicsItem();
    }
}

void GraphicsScene::unselectItemsForDrawing()
{
    // Outside the drawing tools the selection belongs to the user and is kept.
    if (!isDrawingTool())
        return;
    const QList<GraphicsItem *> all = graphicsItems();
    for (GraphicsItem *item : all)
        item->setSelected(false);
}

void GraphicsScene::unselectAllItems()
{
    const QList<GraphicsItem *> all = graphicsItems();
    for (GraphicsItem *item : all)
        item->setSelected(false);
}

void GraphicsScene::hideChartPoint()
{
    m_chartPointVisible = false;
    update();
}

void GraphicsScene::removeSelectedItem()
{
    // A copy of the selection, since removing an item changes the selection while the loop runs.
    const QList<QGraphicsItem *> selection = selectedItems();
    for (QGraphicsItem *selected : selection) {
        auto *item = dynamic_cast<GraphicsItem *>(selected);
        if (!item)
            continue;
        try {
            hideChartPoint();
            emit sglGraphicsItemRemoved(item->getItemId());
            // removeItem takes the item off the canvas and returns ownership to the caller, so it
            // must be released explicitly. deleteLater waits for the event loop, because an event
            // of this very item may still be in progress.
            removeItem(item);
            item->deleteLater();
        } catch (const std::exception &e) {
            qWarning() << "removeSelectedItem failed!" << e.what();
        }
    }
}

void GraphicsScene::clearGraphicsItems()
{
    // An empty scene sends no cleared signal, so calling this repeatedly is harmless to listeners.
    if (items().isEmpty())
        return;
    hideChartPoint();
    emit sglGraphicsItemCleared();
    const QList<GraphicsItem *> all = graphicsItems();
    for (GraphicsItem *item : all) {
        try {
            removeItem(item);
            item->deleteLater();
        } catch (const std::exception &e) {
            qWarning() << "clearGraphicsItems failed!" << e.what();
        }
    }
}

// The chart point refers to the shape as it was, so it disappears once an item of this scene has
// changed.
void GraphicsScene::onGraphicsItemChanged(qlonglong id)
{
    if (findItem(id))
        hideChartPoint();
}

// Sends a complete snapshot of type, area and points for all items, keyed by id. Receivers can
// replace their old state as a whole; an empty scene yields an empty map.
void GraphicsScene::onGraphicsItemAreaReady()
{
    QMap<qint64, QVariant> params;
    const QList<GraphicsItem *> all = graphicsItems();
    for (GraphicsItem *item : all) {
        AnalyseParam param;
        param.type = item->type();
        param.path = item->getAreaPath();
        param.points = item->getPointList();
        params.insert(item->getItemId(), QVariant::fromValue(param));
    }
    emit sglGraphicsItemAreaParam(params);
}

// ---- queries and per-item operations --------------------------------------------

bool GraphicsScene::canAddItem()
{
    if (items().size() < itemCap())
        return true;
    emit sglGraphicsItemFull();
    return false;
}

// Counts everything in the scene, the same number that is compared with the cap.
int GraphicsScene::getGraphicsItemCount() const
{
    return items().size();
}

int GraphicsScene::getSelectedItemCount() const
{
    return selectedItems().size();
}

// 0 means nothing is selected. With several selected items the first in the list is used, and its
// order is not defined.
qlonglong GraphicsScene::getSelectedItemId() const
{
    const QList<QGraphicsItem *> selection = selectedItems();
    if (selection.isEmpty())
        return 0;
    auto *item = dynamic_cast<GraphicsItem *>(selection.first());
    return item ? item->getItemId() : 0;
}

QList<QPoint> GraphicsScene::getGraphicsItemPoints(qlonglong id) const
{
    GraphicsItem *item = findItem(id);
    return item ? item->getPointList() : QList<QPoint>();
}

// Replaces the content of the map and returns the number of entries.
int GraphicsScene::getGraphicsItemNames(QMap<qint64, QString> &names) const
{
    names.clear();
    const QList<GraphicsItem *> all = graphicsItems();
    for (GraphicsItem *item : all)
        names.insert(item->getItemId(), item->getItemName());
    return names.size();
}

// An unknown id gives 0, which is also the value for a centred label.
int GraphicsScene::getTemperScalePlace(qlonglong id) const
{
    GraphicsItem *item = findItem(id);
    return item ? item->getTemperScalePlace() : 0;
}

void GraphicsScene::setGraphicsItemName(qlonglong id, const QString &name)
{
    if (GraphicsItem *item = findItem(id))
        item->setItemName(name);
}

void GraphicsScene::setTemperScalePlace(qlonglong id, int place)
{
    if (GraphicsItem *item = findItem(id))
        item->setTemperScalePlace(place);
}

void GraphicsScene::setSelectedTemperScalePlace(int place)
{
    const QList<QGraphicsItem *> selection = selectedItems();
    for (QGraphicsItem *selected : selection) {
        if (auto *item = dynamic_cast<GraphicsItem *>(selected))
            item->setTemperScalePlace(place);
    }
}

void GraphicsScene::setAnalyseAlarm(qlonglong id, int type, float high, float low)
{
    if (GraphicsItem *item = findItem(id))
        item->setAnalyseAlarm(type, high, low);
}

void GraphicsScene::setSelectedAnalyseAlarm(int type, float high, float low)
{
    const QList<QGraphicsItem *> selection = selectedItems();
    for (QGraphicsItem *selected : selection) {
        if (auto *item = dynamic_cast<GraphicsItem *>(selected))
            item->setAnalyseAlarm(type, high, low);
    }
}

// A result can arrive after its item has been removed; the lookup then finds nothing and the
// values are dropped.
void GraphicsScene::updateGraphicsItemTemp(qlonglong id, float tmax, QPointF maxPos, float tmin, QPointF minPos,
                                           float tavg)
{
    if (GraphicsItem *item = findItem(id))
        item->updateTemp(tmax, maxPos, tmin, minPos, tavg);
}

void GraphicsScene::setScaleFontSize(int index)
{
    const QList<GraphicsItem *> all = graphicsItems();
    for (GraphicsItem *item : all)
        item->setScaleFontSize(index);
    // The scene's own labels use a separate font and are changed along with the items. The items'
    // setter does not repaint, so one update at the end covers everything.
    applyLabelFontSize(index);
    update();
}

// Fills the list with one record per item, topmost first, replacing what it held. Temperatures and
// alarm limits are stored as integer tenths, so a limit of 80.5 is written as 805.
void GraphicsScene::getAnalyseParamList(QVector<Analyser_T> &list)
{
    list.clear();
    const QList<GraphicsItem *> all = graphicsItems();
    for (GraphicsItem *item : all) {
        Analyser_T analyser;
        analyser.name = item->getItemName();
        analyser.analyser_type = CommonFunction::itemTypeToAnalyserType(item->type());
        // This field carries the label place, not the scale type that selects the label text.
        analyser.show_type = item->getTemperScalePlace();
        // Items hold no values of their own for these quantities, so the fields are written as
        // zero instead of being left undefined.
        analyser.emiss = 0;
        analyser.emiss_type = 0;
        analyser.distance = 0;
        analyser.humidity = 0;
        analyser.reflect_temp = 0;
        analyser.mark_type = item->getMarkType();
        analyser.max_temp = truncatedTenths(item->getMaxTemp());
        analyser.avg_temp = truncatedTenths(item->getAvgTemp());
        analyser.min_temp = truncatedTenths(item->getMinTemp());
        analyser.alarm_type = item->getAlarmType();
        analyser.alarm_maxt = truncatedTenths(item->getAlarmHigh());
        analyser.alarm_avg = 0;
        analyser.alarm_min = truncatedTenths(item->getAlarmLow());
        analyser.point = item->getPointList();
        list.append(analyser);
    }
}
