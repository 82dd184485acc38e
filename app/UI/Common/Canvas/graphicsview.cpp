// Canvas view: owns the scene, forwards object operations, undo and zoom.

#include "UI/Common/Canvas/graphicsview.h"

#include "Common/Core/globalattribute.h"
#include "Database/tablecommonsetting.h"
#include "UI/Common/Canvas/graphicscommands.h"
#include "UI/Common/Canvas/graphicsscene.h"

#include <QAction>
#include <QCursor>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QUndoStack>

namespace {

constexpr qreal kZoomStep = 1.2;
constexpr qreal kZoomMin = 0.25;
constexpr qreal kZoomMax = 4.0;

// Turns the stored choice into a number of undo steps. Zero, also used for unknown values, means
// no recording in this class. QUndoStack itself reads a limit of 0 as unlimited, so the push sites
// must test for it.
int undoLimitFromSetting(int value)
{
    switch (value) {
    case 1:
        return 5;
    case 2:
        return 10;
    case 3:
        return 20;
    default:
        return 0;
    }
}

} // namespace

GraphicsView::GraphicsView(QWidget *parent) : QGraphicsView(parent)
{
    // Registering the names lets Qt carry these types as arguments through queued connections.
    qRegisterMetaType<QList<QPoint>>("QList<QPoint>");
    qRegisterMetaType<QMap<qint64, QVariant>>("QMap<qint64,QVariant>");

    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setMouseTracking(true);

    m_undoStack = new QUndoStack(this);
    m_undoAction = m_undoStack->createUndoAction(this, QStringLiteral("undo"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = m_undoStack->createRedoAction(this, QStringLiteral("redo"));
    m_redoAction->setShortcut(QKeySequence::Redo);
    // An action's shortcut responds only once the action belongs to a widget, so both are added to
    // the view although no menu shows them here.
    addAction(m_undoAction);
    addAction(m_redoAction);
    // Sets the initial limit by a direct call, which needs m_undoStack to exist. A missing or
    // non-numeric setting converts to 0 and so leaves recording off.
    onUpdateUndoStrokeSize(TableCommonSetting().getSettingValue(QStringLiteral("action_redo_count")).toInt());
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateRetractNum, this,
            &GraphicsView::onUpdateUndoStrokeSize);
}

// The base class handles the event first, so that the probe in updateViewportOpacity paints with
// the new style or palette and not the old one.
bool GraphicsView::event(QEvent *event)
{
    const bool handled = QGraphicsView::event(event);
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
        updateViewportOpacity();
        break;
    default:
        break;
    }
    return handled;
}

// Tells Qt whether the viewport's background covers it fully. If it does, Qt may skip its own
// background painting and paintEvent supplies it instead. One probed pixel with alpha below 255 is
// enough to leave the work to Qt. The probe covers the top left 8 by 8 pixels of the viewport.
void GraphicsView::updateViewportOpacity()
{
    // What the viewport's background paints on a transparent patch decides.
    QImage probe(8, 8, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&probe);
        paintViewportBackground(&painter, probe.rect());
    }
    bool opaque = true;
    for (int y = 0; y < probe.height() && opaque; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x)
            opaque = opaque && qAlpha(line[x]) == 255;
    }
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

// Shared by the probe and paintEvent, so that the opacity decision rests on the same drawing that
// later reaches the screen. The area is in viewport coordinates.
void GraphicsView::paintViewportBackground(QPainter *painter, const QRect &area) const
{
    // As Qt paints it otherwise: the viewport's own fill, then the view's styled background
    // beneath the viewport, in the view's coordinates.
    const QWidget *port = viewport();
    if (port->autoFillBackground())
        painter->fillRect(area, port->palette().brush(port->backgroundRole()));
    if (testAttribute(Qt::WA_StyledBackground)) {
        painter->save();
        painter->setClipRect(area);
        // Moves the origin from the viewport to the view. For a viewport at (1, 1) the shift is
        // (-1, -1), so the style draws the view's full rectangle and the part under the viewport
        // lands at (0, 0).
        painter->translate(-port->pos());
        QStyleOption option;
        option.initFrom(this);
        option.rect = rect();
        style()->drawPrimitive(QStyle::PE_Widget, &option, painter, this);
        painter->restore();
    }
}

// With WA_OpaquePaintEvent set, Qt no longer clears the viewport, and without this step old pixels
// would remain wherever the scene draws nothing.
void GraphicsView::paintEvent(QPaintEvent *event)
{
    if (viewport()->testAttribute(Qt::WA_OpaquePaintEvent)) {
        // The painter has to be gone before the base class opens its own on the same viewport,
        // hence the narrow scope.
        QPainter painter(viewport());
        painter.setClipRegion(event->region());
        paintViewportBackground(&painter, event->rect());
    }
    QGraphicsView::paintEvent(event);
}

GraphicsView::~GraphicsView()
{
    // The scene goes before the view's own members.
    if (m_scene) {
        // The scene is a child of the view, so it would otherwise live until the QObject base
        // destructor, when the members its signals lead to are already destroyed. Detaching it
        // first keeps the view from holding a pointer to a deleted scene.
        setScene(nullptr);
        delete m_scene;
        m_scene = nullptr;
    }
}

// The first valid image creates the scene and fixes its rectangle; later ones replace the picture
// without changing that rectangle, the zoom or the fit. A null image is ignored, so the previous
// picture stays.
void GraphicsView::setImage(const QImage &image)
{
    if (image.isNull())
        return;
    if (!m_scene) {
        // createScene emits sglGraphicsSceneExist before the image is set, so a directly connected
        // receiver sees a scene that has its size but no picture from here yet.
        createScene(image.rect());
        m_scene->setImage(image);
        if (m_fitToView)
            fitPicture();
        return;
    }
    m_scene->setImage(image);
}

// Follows the path of setImage but hands the image over through setSharedImage and leaves the
// view's transform alone.
void GraphicsView::setSharedImage(const QImage &image)
{
    if (image.isNull())
        return;
    if (!m_scene)
        createScene(image.rect());
    m_scene->setSharedImage(image);
}

// Makes the scene on demand and does nothing if one exists. The rectangle becomes the scene's
// coordinate system, so one scene unit equals one image pixel.
void GraphicsView::createScene(const QRect &rect)
{
    if (m_scene)
        return;
    m_scene = new GraphicsScene(this);
    m_scene->setSceneRect(rect);
    setScene(m_scene);
    // These values are kept in the view because they can be set before a scene exists and must
    // outlive clearScene; each new scene starts with them.
    m_scene->setTemperScaleType(m_scaleType);
    m_scene->setItemLimitMode(m_limitedMode);
    m_scene->setViewSelectedFlag(m_viewSelected);
    m_scene->setThreePhaseType(m_threePhaseType);

    connect(m_scene, &GraphicsScene::sglGraphicsSceneZoom, this, &GraphicsView::onGraphicsSceneZoom);
    // Most signals are passed straight on. Outside code connects once to the view and keeps its
    // connections when the scene is thrown away and made again.
    connect(m_scene, &GraphicsScene::sglGraphicsToolSelect, this, &GraphicsView::sglGraphicsToolSelect);
    connect(m_scene, &GraphicsScene::sglUpdateMousePosition, this, &GraphicsView::sglUpdateMousePosition);
    connect(m_scene, &GraphicsScene::sglGraphicsItemAreaParam, this, &GraphicsView::sglGraphicsItemAreaParam);
    connect(m_scene, &GraphicsScene::sglGraphicsItemCreated, this, &GraphicsView::sglGraphicsItemCreated);
    connect(m_scene, &GraphicsScene::sglGraphicsItemSelected, this, &GraphicsView::sglGraphicsItemSelected);
    connect(m_scene, &GraphicsScene::sglGraphicsItemUnselected, this, &GraphicsView::sglGraphicsItemUnselected);
    connect(m_scene, &GraphicsScene::sglGraphicsItemChanged, this, &GraphicsView::sglGraphicsItemChanged);
    connect(m_scene, &GraphicsScene::sglGraphicsSceneStroke, this, &GraphicsView::sglGraphicsSceneStroke);
    connect(m_scene, &GraphicsScene::sglGraphicsItemRemoved, this, &GraphicsView::sglGraphicsItemRemoved);
    connect(m_scene, &GraphicsScene::sglGraphicsItemCleared, this, &GraphicsView::sglGraphicsItemCleared);
    connect(m_scene, &GraphicsScene::sglGraphicsItemFull, this, &GraphicsView::sglGraphicsItemFull);
    connect(m_scene, &GraphicsScene::sglUpdateGraphicsItem, this, &GraphicsView::sglUpdateGraphicsItem);
    connect(m_scene, &GraphicsScene::sglGraphicsItemResize, this, &GraphicsView::onGraphicsItemResize);
    connect(m_scene, &GraphicsScene::sglGraphicsItemMoved, this, &GraphicsView::onGraphicsItemMoved);
    connect(m_scene, &GraphicsScene::sglUpdateThreePhaseType, this, &GraphicsView::onUpdateThreePhaseType);

    m_sceneExist = true;
    emit sglGraphicsSceneExist(true);
}

// Empties the scene, brings the view back to scale 1, then drops the scene. m_baseScale returns to
// 1.0 with the transform, otherwise the zoom limits for the next picture would still count from
// the old fit.
void GraphicsView::clearScene()
{
    if (!m_scene)
        return;
    m_scene->clearScene();
    releasePicturePlace();
    resetTransform();
    m_baseScale = 1.0;
    m_fitted = false;
    if (m_sceneExist) {
        GraphicsScene *old = m_scene;
        setScene(nullptr);
        // Deferred deletion lets a call that came from one of the scene's own signals finish.
        // m_scene becomes null at once, so the forwarding methods treat the scene as gone from
        // here on.
        old->deleteLater();
        m_scene = nullptr;
        m_sceneExist = false;
        emit sglGraphicsSceneExist(false);
    }
}

// From here on, many methods only pass the call to the scene. Without a scene, commands do nothing
// and queries return 0, an empty list or a null image, so callers need not check first.
qint64 GraphicsView::pasteGraphicsItem(int kind, const QString &name, const QList<QPoint> &points)
{
    return m_scene ? m_scene->pasteGraphicsItem(kind, name, points) : 0;
}

// The caller supplies the id here, whereas pasteGraphicsItem and addContourItem return one.
void GraphicsView::createGraphicsItem(qint64 id, int kind, const QString &name, const QList<QPoint> &points)
{
    if (m_scene)
        m_scene->createGraphicsItem(id, kind, name, points);
}

qint64 GraphicsView::addContourItem(int kind, const QString &name, const QList<QPoint> &points)
{
    return m_scene ? m_scene->addContourItem(kind, name, points) : 0;
}

// Without a scene the list is left as it was passed in, not emptied.
void GraphicsView::getAnalyseParamList(QVector<Analyser_T> &list)
{
    if (m_scene)
        m_scene->getAnalyseParamList(list);
}

QList<QPoint> GraphicsView::getGraphicsItemPoints(qint64 id) const
{
    return m_scene ? m_scene->getGraphicsItemPoints(id) : QList<QPoint>();
}

// The return value is 0 without a scene, and the map keeps whatever the caller had in it.
int GraphicsView::getGraphicsItemNames(QMap<qint64, QString> &names) const
{
    return m_scene ? m_scene->getGraphicsItemNames(names) : 0;
}

int GraphicsView::getGraphicsItemCount() const
{
    return m_scene ? m_scene->getGraphicsItemCount() : 0;
}

int GraphicsView::getSelectedItemCount() const
{
    return m_scene ? m_scene->getSelectedItemCount() : 0;
}

qint64 GraphicsView::getSelectedItemId() const
{
    return m_scene ? m_scene->getSelectedItemId() : 0;
}

void GraphicsView::unselectAllItems()
{
    if (m_scene)
        m_scene->unselectAllItems();
}

void GraphicsView::setGraphicsItemName(qint64 id, const QString &name)
{
    if (m_scene)
        m_scene->setGraphicsItemName(id, name);
}

void GraphicsView::setGraphicsTool(int tool)
{
    if (m_scene)
        m_scene->setGraphicsTool(tool);
    // Id 17 is the size reset button of the tool bar. The view returns to scale 1 and stops
    // following resizes. m_baseScale stays: after a fit at 0.5 the zoom range is still 0.125 to
    // 2.0.
    if (tool == 17) {
        releasePicturePlace();
        resetTransform();
        m_fitted = false;
        if (m_scene)
            m_scene->setOverlayUnit(1.0);
    }
}

void GraphicsView::setMeasureRange(float maximum, float minimum, int mode)
{
    if (m_scene)
        m_scene->setMeasureRange(maximum, minimum, mode);
}

void GraphicsView::updateGraphicsItemTemp(qint64 id, float maxTemp, QPointF maxPos, float minTemp, QPointF minPos,
                                          float avgTemp)
{
    if (m_scene)
        m_scene->updateGraphicsItemTemp(id, maxTemp, maxPos, minTemp, minPos, avgTemp);
}

void GraphicsView::setAnalyseAlarm(qint64 id, int type, float high, float low)
{
    if (m_scene)
        m_scene->setAnalyseAlarm(id, type, high, low);
}

void GraphicsView::setSelectedAnalyseAlarm(int type, float high, float low)
{
    if (m_scene)
        m_scene->setSelectedAnalyseAlarm(type, high, low);
}

void GraphicsView::setTemperScalePlace(qint64 id, int place)
{
    if (m_scene)
        m_scene->setTemperScalePlace(id, place);
}

void GraphicsView::setSelectedTemperScalePlace(int place)
{
    if (m_scene)
        m_scene->setSelectedTemperScalePlace(place);
}

int GraphicsView::getTemperScalePlace(qint64 id) const
{
    return m_scene ? m_scene->getTemperScalePlace(id) : 0;
}

// Stored for scenes made later, and applied to the current one. The scene's signal is emitted from
// here to tell whatever is connected to it.
void GraphicsView::setTemperScaleType(int style)
{
    m_scaleType = style;
    if (m_scene) {
        m_scene->setTemperScaleType(style);
        emit m_scene->sglUpdateTemperScaleType(style);
    }
}

void GraphicsView::setScaleFontSize(int index)
{
    if (m_scene)
        m_scene->setScaleFontSize(index);
    viewport()->update();
}

// Only stores the value; createScene passes it to the next scene.
void GraphicsView::setItemLimitMode(bool limited)
{
    m_limitedMode = limited;
}

void GraphicsView::setViewSelectedFlag(bool selected)
{
    m_viewSelected = selected;
    if (m_scene)
        m_scene->setViewSelectedFlag(selected);
}

void GraphicsView::setMeasureState(bool state)
{
    if (m_scene)
        m_scene->setMeasureState(state);
}

void GraphicsView::setFrameMeasureVisible(bool visible)
{
    if (m_scene)
        m_scene->setFrameMeasureVisible(visible);
}

void GraphicsView::updateFrameMeasure(QPointF maxPos, QPointF minPos)
{
    if (m_scene)
        m_scene->updateFrameMeasure(maxPos, minPos);
}

void GraphicsView::setMouseTemp(float temp)
{
    if (m_scene)
        m_scene->setMouseTemp(temp);
}

void GraphicsView::setChartPoint(QPoint point)
{
    if (m_scene)
        m_scene->setChartPoint(point);
}

void GraphicsView::setChartPointVisible(bool visible)
{
    if (m_scene)
        m_scene->setChartPointVisible(visible);
}

QImage GraphicsView::grabSceneImage()
{
    return m_scene ? m_scene->grabSceneImage() : QImage();
}

void GraphicsView::saveSceneImage(const QString &path)
{
    if (m_scene)
        m_scene->saveSceneImage(path);
}

void GraphicsView::writeAnalysersToJpg(const QString &path)
{
    if (m_scene)
        m_scene->writeAnalysersToJpg(path);
}

// ---- undo -------------------------------------------------------------------------------

void GraphicsView::onUpdateUndoStrokeSize(int index)
{
    // The stack must be cleared first, because QUndoStack accepts a new limit only while it is
    // empty. Changing the setting therefore discards the undo history.
    m_undoLimit = undoLimitFromSetting(index);
    m_undoStack->clear();
    m_undoStack->setUndoLimit(m_undoLimit);
}

// The limit test keeps a setting of 0 from becoming an endless history. The stack takes ownership
// of the command, and push calls its redo() at once.
void GraphicsView::onGraphicsItemMoved(qlonglong id, QPointF delta)
{
    if (m_scene && m_undoLimit != 0)
        m_undoStack->push(new MoveCommand(id, delta));
}

void GraphicsView::onGraphicsItemResize(qlonglong id, QPointF delta, int index)
{
    if (m_scene && m_undoLimit != 0)
        m_undoStack->push(new ResizeCommand(id, delta, index));
}

// Remembers what the scene reported, so that a scene created later starts with the same type.
void GraphicsView::onUpdateThreePhaseType(int type)
{
    m_threePhaseType = type;
}

// ---- zoom -------------------------------------------------------------------------------

void GraphicsView::applyZoom(qreal factor)
{
    // Callers make sure m_scene is set. A place held by keepPictureAt is given up first, so the
    // view scrolls over the scene's own rectangle again, even if the zoom is then refused.
    releasePicturePlace();
    QTransform candidate = transform();
    candidate.scale(factor, factor);
    // The new scale is tried on a copy and measured against the base. With a base of 0.5 and a
    // scale of 1.8, a step of 1.2 gives 2.16 / 0.5 = 4.32, above 4.0, and the view stays
    // unchanged.
    const qreal width = candidate.mapRect(QRectF(0, 0, 1, 1)).width() / m_baseScale;
    if (width < kZoomMin || width > kZoomMax)
        return;
    scale(factor, factor);
    // A zoom by hand ends the fitted state, so the next resize does not undo it.
    m_fitted = false;
    // The overlay unit is the length of one view pixel in scene units: at scale 2.0 it is 0.5.
    if (m_fitToView)
        m_scene->setOverlayUnit(1.0 / transform().m11());
    m_scene->update();
}

// Switching on fits at once if there is a scene. Switching off keeps the present transform and
// only stops later fitting.
void GraphicsView::setFitToView(bool fit)
{
    m_fitToView = fit;
    if (fit)
        fitPicture();
}

// Scales the picture to the view with its proportions kept and makes that scale the new base for
// the zoom limits. The fallback of 1.0 protects the divisions by m_baseScale here and in
// applyZoom. m_fitted tells resizeEvent to fit again.
void GraphicsView::fitPicture()
{
    if (!m_scene || m_scene->sceneRect().isEmpty())
        return;
    fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
    m_baseScale = transform().m11() > 0.0 ? transform().m11() : 1.0;
    m_scene->setOverlayUnit(1.0 / m_baseScale);
    m_fitted = true;
}

void GraphicsView::resizeEvent(QResizeEvent *event)
{
    // A panel that opens or closes beside the view while the pointer is on it (the chart
    // panel after the first object) leaves the picture where it was on the screen. The
    // pointer's place, not the enter and leave events: a busy box shown meanwhile takes those.
    const bool keep = !m_fitToView && m_scene && event->oldSize().isValid() && isVisible()
                      && QRect(QPoint(0, 0), event->oldSize()).contains(viewport()->mapFromGlobal(QCursor::pos()));
    // Read before the base class runs, because its resize handling may scroll or realign the
    // picture.
    const QPointF before = keep ? QPointF(mapFromScene(m_scene->sceneRect().topLeft())) : QPointF();
    QGraphicsView::resizeEvent(event);
    // Three outcomes: a fitted picture is fitted again, a picture under the pointer is held in
    // place, and otherwise a held place is released and the view aligns the picture as usual.
    if (m_fitToView && m_fitted)
        fitPicture();
    else if (keep)
        keepPictureAt(before);
    else
        releasePicturePlace();
}

// Takes the wanted position of the picture's top left corner in viewport pixels. Example at scale
// 1: a picture 640 wide at x = 80 in a view now 500 wide. The shown area starts at -80, the joined
// rectangle runs from -80 to 640, and a scroll value of -80 puts the picture back at 80.
void GraphicsView::keepPictureAt(QPointF topLeft)
{
    const QRectF picture = m_scene->sceneRect();
    const qreal sx = transform().m11();
    const qreal sy = transform().m22();
    // The scales are divisors below, and an empty picture has no place to keep.
    if (picture.isEmpty() || sx <= 0.0 || sy <= 0.0)
        return;
    const QSizeF view = viewport()->size();
    // The picture stays where it was (at least a pixel of it in the view); what then lies
    // beyond the view is reached by the scroll bars.
    const qreal x = qBound(1.0 - picture.width() * sx, topLeft.x(), view.width() - 1.0);
    // For a picture 480 high at scale 1 in a view 300 high, y is held between -479 and 299, which
    // leaves one pixel row visible at either end.
    const qreal y = qBound(1.0 - picture.height() * sy, topLeft.y(), view.height() - 1.0);
    // What the view may show, in scene units: the picture and the view's own size at its place
    // (a hair smaller, so no scroll bar appears for it alone).
    const QRectF shown(picture.left() - x / sx, picture.top() - y / sy, (view.width() - 0.5) / sx,
                       (view.height() - 0.5) / sy);
    m_placeKept = true;
    // Sets the view's own rectangle, which overrides the scene's for scrolling. The scene's
    // rectangle stays the size of the picture, and mouseMoveEvent relies on that.
    setSceneRect(picture.united(shown));
    horizontalScrollBar()->setValue(qRound(shown.left() * sx));
    verticalScrollBar()->setValue(qRound(shown.top() * sy));
    // The view places the scene on whole pixels of its own rounding: take out what is left.
    const QPointF now = mapFromScene(picture.topLeft());
    QRectF area = sceneRect();
    // Where the axis can scroll, the bar takes the correction: a picture found at 81 instead of 80
    // needs one more pixel of scroll. Where it cannot, shifting the rectangle by the same amount
    // in scene units has that effect.
    if (horizontalScrollBar()->maximum() > horizontalScrollBar()->minimum())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(now.x() - x));
    else
        area.translate((now.x() - x) / sx, 0);
    if (verticalScrollBar()->maximum() > verticalScrollBar()->minimum())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(now.y() - y));
    else
        area.translate(0, (now.y() - y) / sy);
    // Skips a further layout of the view when no shift was needed.
    if (area != sceneRect())
        setSceneRect(area);
}

// An empty rectangle makes the view follow the scene's own rectangle again. The flag keeps the
// call free of effect when no place is held, so it can be made from many paths.
void GraphicsView::releasePicturePlace()
{
    if (!m_placeKept)
        return;
    m_placeKept = false;
    setSceneRect(QRectF());
}

// Only the sign of the value counts: 1 and 120 both zoom in by one step. Zooming out uses the
// reciprocal, so one step in and one out cancel apart from rounding.
void GraphicsView::onGraphicsSceneZoom(int zoom)
{
    if (!m_scene || zoom == 0)
        return;
    applyZoom(zoom > 0 ? kZoomStep : 1.0 / kZoomStep);
}

// Takes the factor itself, not a direction: 2.0 doubles the present scale if the limits allow it.
// Zero is turned away before applyZoom can give up a held place.
void GraphicsView::zoomBy(float factor)
{
    if (!m_scene || factor == 0.0f)
        return;
    applyZoom(factor);
}

// ---- pointer leaving the image ------------------------------------------------------------

void GraphicsView::leaveImage()
{
    // Both callers check m_scene first. The calls repeat for each mouse move outside the image,
    // not just at the moment of crossing its edge.
    m_scene->finishDrawing();
    m_scene->hideMouseLabel();
}

void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    // Tests against the scene's rectangle and not the view's, which keepPictureAt may have widened
    // beyond the picture. The base class still gets the event afterwards.
    if (m_scene && !m_scene->sceneRect().contains(mapToScene(event->pos())))
        leaveImage();
    QGraphicsView::mouseMoveEvent(event);
}

// If the picture fills the view, the pointer can leave without a move outside the image, so the
// same ending is done here.
void GraphicsView::leaveEvent(QEvent *event)
{
    if (m_scene)
        leaveImage();
    QGraphicsView::leaveEvent(event);
}

// The base class is not called, so the drag is not passed on to the scene.
void GraphicsView::dragEnterEvent(QDragEnterEvent *event)
{
    Q_UNUSED(event)
}

// Likewise kept from the base class, so nothing is dropped into the scene.
void GraphicsView::dropEvent(QDropEvent *event)
{
    Q_UNUSED(event)
}
