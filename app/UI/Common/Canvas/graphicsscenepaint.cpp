// Canvas scene: background, gesture previews, overlays above the items, the
// mouse readout and the JPEG export.

#include "Common/Core/leftoverfiles.h"
#include "UI/Common/Canvas/graphicsscene.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/globaltables.h"
#include "UI/Common/Canvas/canvasjpeg.h"
#include "UI/Common/Canvas/graphicsitem.h"
#include "UI/Common/Canvas/labelplacement.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMutexLocker>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Turns the index of the setting into m_frameMarkType: index 0 means both marks (3), 1 the
// maximum, 2 the minimum, and other values no mark. Passing an index straight to m_frameMarkType
// would turn "both" into "none".
int frameMarkTypeFromSetting(int value)
{
    switch (value) {
    case 0:
        return 3;
    case 1:
        return 1;
    case 2:
        return 2;
    default:
        return 0;
    }
}

// The preview treats a current point at the origin as not set yet, and draws no line to it.
bool isZeroPoint(const QPointF &p)
{
    return std::abs(p.x()) <= 1e-12 && std::abs(p.y()) <= 1e-12;
}

// Runs draw with the painter moved to c and scaled so that one unit is one screen pixel.
template <typename Draw>
void atScreenScale(QPainter *painter, const QPointF &c, qreal unit, Draw draw)
{
    painter->save();
    // The move must come before the scaling, so that c is taken in scene coordinates. With unit 2
    // and c at (100, 50), the reverse order would put the mark at (200, 100).
    painter->translate(c);
    painter->scale(unit, unit);
    draw();
    painter->restore();
}

// Four ticks from 4 to 8 px around a position. The segments of a mark go to
// the painter in one call, which strokes them as one path.
void drawTicks(QPainter *painter, const QPointF &c)
{
    const QLineF ticks[4] = {
        QLineF(QPointF(c.x() - 8, c.y()), QPointF(c.x() - 4, c.y())),
        QLineF(QPointF(c.x() + 4, c.y()), QPointF(c.x() + 8, c.y())),
        QLineF(QPointF(c.x(), c.y() - 8), QPointF(c.x(), c.y() - 4)),
        QLineF(QPointF(c.x(), c.y() + 4), QPointF(c.x(), c.y() + 8)),
    };
    painter->drawLines(ticks, 4);
}

// The diagonal arms end 5 px away in x and in y, which is about 7.07 px from the centre, so they
// look as long as the straight arms of 7 px.
void drawStar(QPainter *painter, const QPointF &c)
{
    const QLineF star[4] = {
        QLineF(QPointF(c.x() + 5, c.y() + 5), QPointF(c.x() - 5, c.y() - 5)),
        QLineF(QPointF(c.x() + 5, c.y() - 5), QPointF(c.x() - 5, c.y() + 5)),
        QLineF(QPointF(c.x(), c.y() + 7), QPointF(c.x(), c.y() - 7)),
        QLineF(QPointF(c.x() + 7, c.y()), QPointF(c.x() - 7, c.y())),
    };
    painter->drawLines(star, 4);
}

// Encodes in memory, so a failed encoding shows up before the target file is touched. The quality
// of -1 selects Qt's default, and an empty result means failure.
QByteArray encodeJpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", -1))
        return QByteArray();
    return bytes;
}

// Returns true only after the open, the full write and the commit have all succeeded. A short
// write is cancelled instead of committed.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    RecordedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

// ---- display settings ---------------------------------------------------------------

void GraphicsScene::loadDisplaySettings()
{
    // Text that is not a number reads as 0 through toInt, which for the frame marks means both and
    // for the colours the first table entry.
    auto value = [this](const char *key) { return m_commonSetting.getSettingValue(QLatin1String(key)).toInt(); };
    m_tempUnit = value("temperature_unit");
    updateMouseLabelRect();
    m_precision = value("precision_level");
    // The box width follows the readout text, which changes with the unit and with the number
    // format, so the box is measured again after each of them.
    updateMouseLabelRect();
    m_frameMarkType = frameMarkTypeFromSetting(value("global_thermo_scale"));
    setScaleColor(value("thermo_scale_color"));
    applyLabelFontSize(value("thermo_scale_font_size"));
    setLabelTextColor(value("thermo_scale_font_color"));
    m_showMouseCross = value("mouse_curous_show") != 1;
    // Only 1 to 4 are accepted; a stored 5 or -1 becomes 0.
    const int area = value("analyzeobj_position_show");
    m_areaMode = area >= 1 && area <= 4 ? area : 0;
}

// An index outside the colour table keeps the present colour. The pen holds its own copy of the
// colour, so both must be set together.
void GraphicsScene::setScaleColor(int index)
{
    if (index < 0 || index >= objectColorTable.size())
        return;
    m_shapeColor = objectColorTable.value(index);
    m_innerPen.setColor(m_shapeColor);
}

// Colours the text of the mouse readout and of the label boxes; an index outside the table changes
// nothing.
void GraphicsScene::setLabelTextColor(int index)
{
    if (index < 0 || index >= objectColorTable.size())
        return;
    m_textColor = objectColorTable.value(index);
}

// An index without an entry in the size table gives 12 points. A font 15 px high gives a label
// height of 21, and this must be worked out again with each font change because drawLabelBox
// checks boxes against it.
void GraphicsScene::applyLabelFontSize(int index)
{
    m_labelFont.setPointSize(objectFontSizeTable.value(index, 12));
    m_labelHeight = QFontMetrics(m_labelFont).height() + 6;
}

// The readout box is measured again before the repaint, because another unit can make the text
// wider or narrower.
void GraphicsScene::onUpdateTemperUnit(int index)
{
    m_tempUnit = index;
    updateMouseLabelRect();
    update();
}

void GraphicsScene::onUpdatePrecisionUnit(int index)
{
    m_precision = index;
    updateMouseLabelRect();
    update();
}

// Takes the index in the numbering of the setting, not in that of m_frameMarkType.
void GraphicsScene::onUpdateTemperMarkType(int index)
{
    m_frameMarkType = frameMarkTypeFromSetting(index);
    update();
}

void GraphicsScene::onUpdateScaleFontColor(int index)
{
    setScaleColor(index);
    update();
}

void GraphicsScene::onUpdateScaleFontSize(int index)
{
    applyLabelFontSize(index);
    update();
}

void GraphicsScene::onUpdateScaleTextColor(int index)
{
    setLabelTextColor(index);
    update();
}

// Index 1 hides only the cross; the box with the temperature is still drawn.
void GraphicsScene::onUpdateMouseCurousShow(int index)
{
    m_showMouseCross = index != 1;
    update();
}

void GraphicsScene::onUpdateTemperItemArea(int index)
{
    m_areaMode = index >= 1 && index <= 4 ? index : 0;
    update();
}

// ---- image, marks and mouse readout ----------------------------------------------------

void GraphicsScene::setImage(const QImage &image)
{
    // A deep copy: the picture may lie in a buffer its owner writes again.
    setSharedImage(image.isNull() ? QImage() : image.copy());
}

// A null picture is not stored: the previous one stays on the canvas and is only repainted. The
// pixels are shared with the caller, so they must not be rewritten in place afterwards.
void GraphicsScene::setSharedImage(const QImage &image)
{
    if (!image.isNull()) {
        {
            // The lock covers just the exchange of the reference, so a paint or an export that
            // needs the picture waits only briefly.
            QMutexLocker locker(&m_imageMutex);
            m_backgroundImage = image;
        }
        m_hasImage = true;
        // This runs for each new picture, so during measuring the marks come back even if
        // setFrameMeasureVisible(false) was called in between.
        if (m_measureState)
            m_frameMarksVisible = true;
    }
    update();
}

void GraphicsScene::updateFrameMeasure(QPointF maxPos, QPointF minPos)
{
    m_frameMaxPos = maxPos;
    m_frameMinPos = minPos;
    update();
}

void GraphicsScene::setFrameMeasureVisible(bool visible)
{
    m_frameMarksVisible = visible;
}

// Temperature and position arrive in separate calls. Both measure the box again, since a longer
// number widens it and may push it over the edge of the scene.
void GraphicsScene::setMouseTemp(float temp)
{
    m_mouseTemp = temp;
    updateMouseLabelRect();
    update();
}

void GraphicsScene::hideMouseLabel()
{
    m_mouseLabelVisible = false;
    update();
}

void GraphicsScene::setChartPoint(QPoint point)
{
    m_chartPoint = point;
    update();
}

void GraphicsScene::setChartPointVisible(bool visible)
{
    m_chartPointVisible = visible;
    update();
}

// The position must be stored before the box is placed, because updateMouseLabelRect reads it.
// Outside the measure state the position is still tracked, but the readout is not switched on.
void GraphicsScene::onUpdateMousePosition(QPoint pos)
{
    m_mousePos = pos;
    updateMouseLabelRect();
    if (m_measureState)
        m_mouseLabelVisible = true;
    update();
}

QString GraphicsScene::rangeText(float value) const
{
    return CommonFunction::formatTemperatureWithUnit(m_tempUnit, m_precision, value);
}

// With limits of -20 and 150, a value of 163.2 gives ">" and the text for 150, and -31 gives "<"
// and the text for -20. A value equal to a limit is shown as it is. updateMouseLabelRect measures
// this same text, so box and content agree.
QString GraphicsScene::getMouseLabelText() const
{
    QString text = rangeText(m_mouseTemp);
    if (ConfigInfo::getVersionType() != 17) {
        if (m_mouseTemp > m_rangeUpper)
            text = QStringLiteral(">") + rangeText(m_rangeUpper);
        else if (m_mouseTemp < m_rangeLower)
            text = QStringLiteral("<") + rangeText(m_rangeLower);
    }
    // The position follows the temperature in brackets, for example "(120,45)".
    if (m_areaMode == 3 || m_areaMode == 4)
        text += QStringLiteral("(%1,%2)").arg(m_mousePos.x()).arg(m_mousePos.y());
    return text;
}

// Zero and negative units are ignored because the label painters divide by the unit. A practically
// equal unit returns early and saves a repaint.
void GraphicsScene::setOverlayUnit(qreal unit)
{
    if (unit <= 0.0 || qFuzzyCompare(unit, m_overlayUnit))
        return;
    m_overlayUnit = unit;
    update();
}

// Places the readout below and to the right of the mouse, in scene units. With unit 2, a text 48
// px wide and a font 14 px high, the box is (48 + 12) * 2 = 120 by (14 + 6) * 2 = 40 and the gap
// 32, so a mouse at (100, 100) gives a box at (132, 132).
void GraphicsScene::updateMouseLabelRect()
{
    const QFontMetrics metrics(m_labelFont);
    const qreal u = m_overlayUnit;
    const qreal w = (metrics.horizontalAdvance(getMouseLabelText()) + 12) * u;
    const qreal h = (metrics.height() + 6) * u;
    const qreal gap = 16 * u;
    const QRectF scene = sceneRect();
    qreal x = m_mousePos.x() + gap;
    // Where the box would cross the right edge, it goes to the left of the mouse. With the mouse
    // at x 300, the edge at 400 and the sizes above, 300 + 32 + 120 is 452, so x becomes 300 - 120
    // = 180. The vertical side is decided separately.
    if (m_mousePos.x() + gap + w > scene.right())
        x = m_mousePos.x() - w;
    qreal y = m_mousePos.y() + gap;
    if (m_mousePos.y() + gap + h > scene.bottom())
        y = m_mousePos.y() - h;
    m_labelRect = QRectF(x, y, w, h);
}

// ---- painting -------------------------------------------------------------------------

void GraphicsScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    if (painter && m_hasImage) {
        {
            // The scene's own copy is never changed in place (setImage replaces
            // it), so sharing it is enough to paint outside the lock.
            QMutexLocker locker(&m_imageMutex);
            m_drawnImage = m_backgroundImage;
        }
        if (!m_drawnImage.isNull())
            painter->drawImage(sceneRect().toRect(), m_drawnImage);
        // Being part of the background, the preview lies above the picture but below the finished
        // items.
        if (m_pressed && m_moved)
            drawGesturePreview(painter);
    }
    // The base class fills with the scene's background brush, so a brush set on the scene would be
    // painted over the picture.
    QGraphicsScene::drawBackground(painter, rect);
}

// Strokes the unfinished shape twice, with the outer and then the inner pen. The painter itself is
// not scaled here, since the points are scene coordinates; pen widths and radii are multiplied by
// the overlay unit instead.
void GraphicsScene::drawGesturePreview(QPainter *painter)
{
    painter->save();
    painter->setBrush(Qt::NoBrush);
    // A drag up or to the left gives a negative size, which normalized() turns round: from (50,
    // 40) to (20, 10) becomes a 30 by 30 rectangle at (20, 10).
    const QRectF spanned = QRectF(m_startPoint, m_currentPoint).normalized();
    const qreal u = m_overlayUnit;
    // The loop works on copies of the pens, so widening them does not add up in the members from
    // one paint to the next.
    for (QPen pen : {m_outerPen, m_innerPen}) {
        pen.setWidthF(pen.widthF() * u);
        painter->setPen(pen);
        switch (m_currentTool) {
        case 2:
            painter->drawPoint(m_startPoint);
            painter->drawEllipse(m_startPoint, 6 * u, 6 * u);
            break;
        case 3:
        case 7:
            if (m_currentTool == 3)
                painter->drawPolyline(m_clickedPoints);
            else
                painter->drawPolygon(m_clickedPoints, Qt::OddEvenFill);
            // The dotted line joins the last click to the mouse. It needs at least one click and a
            // current point that has been set.
            if (!m_clickedPoints.isEmpty() && !isZeroPoint(m_currentPoint)) {
                QPen dotted = pen;
                dotted.setStyle(Qt::DotLine);
                painter->setPen(dotted);
                painter->drawLine(m_lastClickedPoint, m_currentPoint);
                painter->setPen(pen);
            }
            break;
        // Dotted like the line objects in paintAnalysers.
        case 4: {
            QPen dotted = pen;
            dotted.setStyle(Qt::DotLine);
            painter->setPen(dotted);
            painter->drawLine(m_startPoint, m_currentPoint);
            break;
        }
        case 5:
        case 8:
        case 9:
            painter->drawRect(spanned);
            break;
        case 6:
            painter->drawEllipse(spanned);
            break;
        default:
            break;
        }
    }
    painter->restore();
}

// The order decides what covers what: the readout comes first, then the frame marks, the marks and
// labels of the objects, and the chart point on top.
void GraphicsScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    if (painter && m_hasImage) {
        if (m_mouseLabelVisible)
            drawMouseLabel(painter);
        if (m_frameMarksVisible)
            drawFrameMeasureMarks(painter);
        drawItemOverlays(painter);
        if (m_chartPointVisible)
            drawChartPoint(painter);
    }
    QGraphicsScene::drawForeground(painter, rect);
}

void GraphicsScene::drawMouseLabel(QPainter *painter)
{
    painter->save();
    const qreal u = m_overlayUnit;
    if (m_showMouseCross) {
        atScreenScale(painter, QPointF(m_mousePos), u, [&] {
            // The pens are used at their own width, because the painter is already scaled;
            // multiplying them as in the preview would apply the unit twice.
            for (const QPen &pen : {m_outerPen, m_innerPen}) {
                painter->setPen(pen);
                painter->setBrush(Qt::NoBrush);
                painter->drawPoint(QPointF());
                painter->drawEllipse(QPointF(), 6, 6);
                drawTicks(painter, QPointF());
            }
        });
    }
    // Dividing by the unit brings the box back to font pixels: 120 scene units at unit 2 are 60
    // px. The margins of 6 on each side then leave exactly the 48 px that were measured for the
    // text.
    atScreenScale(painter, m_labelRect.topLeft(), u, [&] {
        const QRectF box(0, 0, m_labelRect.width() / u, m_labelRect.height() / u);
        painter->fillRect(box, m_backgroundColor);
        painter->setFont(m_labelFont);
        painter->setPen(m_textColor);
        painter->drawText(box.adjusted(6, 2, -6, -2), getMouseLabelText(), QTextOption());
    });
    painter->restore();
}

// Each mark is drawn twice, first with the outline pen and then with its own pen, so it stands out
// from the picture. The pen set outside atScreenScale still holds inside it, because save() keeps
// the current state.
void GraphicsScene::drawFrameMeasureMarks(QPainter *painter)
{
    painter->save();
    auto reticle = [this, painter](const QPointF &c) {
        atScreenScale(painter, c, m_overlayUnit, [painter] {
            painter->drawPoint(QPointF());
            drawTicks(painter, QPointF());
        });
    };
    if (m_frameMarkType == 1 || m_frameMarkType == 3) {
        painter->setPen(m_markOutlinePen);
        reticle(m_frameMaxPos);
        painter->setPen(m_maxPen);
        reticle(m_frameMaxPos);
    }
    if (m_frameMarkType == 2 || m_frameMarkType == 3) {
        painter->setPen(m_markOutlinePen);
        reticle(m_frameMinPos);
        painter->setPen(m_minPen);
        reticle(m_frameMinPos);
    }
    painter->restore();
}

// Labels are placed in the order of the object ids but returned in the order of items, so callers
// may pair labels[i] with items[i]. Painting, export and labelPlaces all go through here and
// therefore get the same layout rules.
QVector<ItemScaleInfo> GraphicsScene::placedLabels(const QList<GraphicsItem *> &items)
{
    QVector<ItemScaleInfo> labels;
    labels.reserve(items.size());
    for (GraphicsItem *item : items)
        labels.append(item->getScaleInfo());
    // The older object keeps its label's place: placed in the order the objects were made.
    QVector<int> order(items.size());
    // Holds positions in items, sorted by id: ids 7, 3 and 5 give 1, 2, 0. From here on boxes[k]
    // belongs to items[order[k]], not to items[k].
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&items](int a, int b) { return items[a]->getItemId() < items[b]->getItemId(); });
    QVector<QRectF> boxes;
    boxes.reserve(items.size());
    for (int i : qAsConst(order)) {
        const ItemScaleInfo &scale = labels[i];
        // A label that is not drawn still gets a null box, so that boxes keeps the same indexes as
        // order.
        const bool drawn = scale.visible && scale.scaleType != 7 && !scale.text.isEmpty();
        boxes.append(drawn ? scale.rect : QRectF());
    }
    // Every label lies inside the picture, also for an object at its edge.
    const QVector<QRectF> placed = LabelPlacement::separate(boxes, sceneRect());
    for (int k = 0; k < order.size(); ++k) {
        // Labels without a box keep the rectangle their item reported.
        if (!boxes[k].isNull())
            labels[order[k]].rect = placed[k];
    }
    return labels;
}

QMap<qlonglong, QRectF> GraphicsScene::labelPlaces()
{
    QMap<qlonglong, QRectF> places;
    const QList<GraphicsItem *> all = graphicsItems();
    const QVector<ItemScaleInfo> labels = placedLabels(all);
    for (int i = 0; i < all.size(); ++i) {
        const ItemScaleInfo &label = labels[i];
        // Each object gets an entry, also one without a label. The test must stay the same as in
        // placedLabels, or a box would be reported that took no part in the placement.
        places.insert(all[i]->getItemId(),
                      label.visible && label.scaleType != 7 && !label.text.isEmpty() ? label.rect : QRectF());
    }
    return places;
}

void GraphicsScene::drawItemOverlays(QPainter *painter)
{
    const QList<GraphicsItem *> all = graphicsItems();
    const QVector<ItemScaleInfo> labels = placedLabels(all);
    for (int i = 0; i < all.size(); ++i) {
        GraphicsItem *item = all[i];
        // Point objects get no maximum and minimum marks, here and in the export.
        if (item->type() != GraphicsItem::KindPoint)
            drawItemMarks(painter, item->getMarkInfo());
        const ItemScaleInfo &scale = labels[i];
        // Scale type 7 hides the label only; the marks and area texts of the object are still
        // drawn.
        if (scale.visible && scale.scaleType != 7)
            drawLabelBox(painter, scale.rect, scale.text);
        if ((item->type() == GraphicsItem::KindRect || item->type() == GraphicsItem::KindThreePhase)
            && item->showsAreaTexts())
            drawAreaTexts(painter, item->getAreaInfo());
    }
}

// The mark type is numbered like m_frameMarkType: 1 is the maximum, 2 the minimum, 3 both, 0 none.
void GraphicsScene::drawItemMarks(QPainter *painter, const ItemMarkInfo &info)
{
    if (info.markType == 0 || !info.visible)
        return;
    painter->save();
    const auto star = [this, painter](const QPointF &c, const QPen &pen) {
        atScreenScale(painter, c, m_overlayUnit, [&] {
            painter->setPen(m_markOutlinePen);
            drawStar(painter, QPointF());
            painter->setPen(pen);
            drawStar(painter, QPointF());
        });
    };
    if (info.markType == 1 || info.markType == 3)
        star(info.maxPos, m_maxPen);
    if (info.markType == 2 || info.markType == 3)
        star(info.minPos, m_minPen);
    painter->restore();
}

// Takes the rectangle in scene units and turns it into font pixels. Boxes more than 4 px taller
// than the present label height are skipped: with a label height of 21, a box of 25 is drawn, but
// one of 42, measured at unit 2 and drawn at unit 1, is not.
void GraphicsScene::drawLabelBox(QPainter *painter, const QRectF &rect, const QString &text)
{
    const qreal u = m_overlayUnit;
    const QRectF box(0, 0, rect.width() / u, rect.height() / u);
    if (text.isEmpty() || !rect.isValid() || box.height() > m_labelHeight + 4)
        return;
    // The margins take 12 px of the width and 4 px of the height, so a box no larger than that has
    // no room for text and is left out altogether.
    const QRectF textRect = box.adjusted(6, 2, -6, -2);
    if (!textRect.isValid())
        return;
    atScreenScale(painter, rect.topLeft(), u, [&] {
        painter->fillRect(box, m_backgroundColor);
        painter->setFont(m_labelFont);
        painter->setPen(m_textColor);
        painter->drawText(textRect, text, QTextOption());
    });
}

// Only area modes 1 and 4 show these texts. Their boxes do not go through placedLabels, so they
// are drawn where the item put them.
void GraphicsScene::drawAreaTexts(QPainter *painter, const ItemAreaInfo &info)
{
    if (!info.visible || (info.areaMode != 1 && info.areaMode != 4))
        return;
    drawLabelBox(painter, info.posRect, info.posText);
    drawLabelBox(painter, info.widthRect, info.widthText);
    drawLabelBox(painter, info.heightRect, info.heightText);
}

void GraphicsScene::drawChartPoint(QPainter *painter)
{
    // isNull() is true for (0, 0), which stands for a point that was not set.
    if (m_chartPoint.isNull())
        return;
    painter->save();
    painter->setPen(Qt::NoPen);
    const qreal u = m_overlayUnit;
    // A white disc of radius 6 under a blue one of radius 5 leaves a white ring 1 px wide. The
    // outline is switched off because it would add to both radii.
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->drawEllipse(m_chartPoint, 6 * u, 6 * u);
    painter->setBrush(QBrush(Qt::blue, Qt::SolidPattern));
    painter->drawEllipse(m_chartPoint, 5 * u, 5 * u);
    painter->restore();
}

// ---- export ---------------------------------------------------------------------------

void GraphicsScene::paintAnalysers(QPainter *painter)
{
    // Draws the objects from their geometry instead of through the items' own painting, so a new
    // kind of item needs a case in the switch below or its outline is absent from exports. Pens
    // and point circles are not scaled here, which fits only an overlay unit of 1, as paintExport
    // sets it.
    const QList<GraphicsItem *> all = graphicsItems();
    const QVector<ItemScaleInfo> labels = placedLabels(all);
    for (int i = 0; i < all.size(); ++i) {
        GraphicsItem *item = all[i];
        const ItemGeometry g = item->getItemGeometry();
        const int kind = item->type();
        painter->save();
        painter->setBrush(Qt::NoBrush);
        for (const QPen &base : {m_outerPen, m_innerPen}) {
            // Copied because the line kind changes the style, which must not reach the member
            // pens.
            QPen pen = base;
            if (kind == GraphicsItem::KindLine)
                pen.setStyle(Qt::DotLine);
            painter->setPen(pen);
            switch (kind) {
            case GraphicsItem::KindPoint:
                painter->drawPoint(g.startPoint);
                painter->drawEllipse(g.startPoint, 6, 6);
                break;
            case GraphicsItem::KindPolyline:
                painter->drawPolyline(g.polygon);
                break;
            case GraphicsItem::KindLine:
                painter->drawLine(g.startPoint, g.endPoint);
                break;
            case GraphicsItem::KindEllipse:
                painter->drawEllipse(g.rect);
                break;
            case GraphicsItem::KindPolygon:
            case GraphicsItem::KindContour:
                painter->drawPolygon(g.polygon, Qt::OddEvenFill);
                break;
            case GraphicsItem::KindRect:
            case GraphicsItem::KindThreePhase:
                painter->drawRect(g.rect);
                break;
            default:
                break;
            }
        }
        painter->restore();

        if (kind != GraphicsItem::KindPoint)
            drawItemMarks(painter, item->getMarkInfo());
        const ItemScaleInfo &scale = labels[i];
        if (scale.visible && scale.scaleType != 7)
            drawLabelBox(painter, scale.rect, scale.text);
        if ((kind == GraphicsItem::KindRect || kind == GraphicsItem::KindThreePhase) && item->showsAreaTexts())
            drawAreaTexts(painter, item->getAreaInfo());
    }
}

void GraphicsScene::paintExport(QImage &image)
{
    if (image.isNull())
        return;
    // Exports are drawn in picture pixels: labels, marks and texts at their own size,
    // whatever the view's fit scale is.
    const qreal screenUnit = m_overlayUnit;
    m_overlayUnit = 1.0;
    {
        // The painter has no transformation, so scene coordinates are used directly as pixels of
        // the image. The block ends the painter before the image is handed on for encoding or
        // returned.
        QPainter painter(&image);
        if (m_frameMarksVisible)
            drawFrameMeasureMarks(&painter);
        paintAnalysers(&painter);
    }
    // Must be set back before the items are asked for their rectangles below, so that these are
    // worked out for the view again.
    m_overlayUnit = screenUnit;
    if (!qFuzzyCompare(screenUnit, 1.0)) {
        // The items keep their label rectangles; give them back their screen size.
        for (GraphicsItem *item : graphicsItems()) {
            item->getScaleInfo();
            item->getAreaInfo();
        }
        update();
    }
}

// Returns a picture of its own with the frame marks and objects painted in; the mouse readout and
// the chart point are not included. The deep copy is made under the lock, so the canvas picture is
// not drawn on. Without a picture the result is null.
QImage GraphicsScene::grabSceneImage()
{
    QImage image;
    {
        QMutexLocker locker(&m_imageMutex);
        image = m_backgroundImage.copy();
    }
    paintExport(image);
    return image;
}

// Paints the objects into an existing JPEG. The file's own segments in front
// of the picture (a radiometric file's measurement sections) are kept; a file
// whose other bytes a re-encode would lose is left as it is.
void GraphicsScene::writeAnalysersToJpg(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray original = file.readAll();
    // Closed by hand because the object lives to the end of the method, while writeWhole replaces
    // the same path; on Windows an open file can block that.
    file.close();

    const CanvasJpegLayout layout = analyseCanvasJpeg(original);
    // Checked before decoding. Only the bytes in front of the picture are carried over below, so
    // segments further on or data after the end would be dropped.
    if (!layout.parsed || layout.laterAppSegments || layout.trailingData) {
        qWarning() << "writeAnalysersToJpg refused, the file carries data a re-encode would lose:" << path;
        return;
    }
    QImage image = QImage::fromData(original, "JPEG");
    if (image.isNull())
        return;
    paintExport(image);

    QByteArray encoded = encodeJpeg(image);
    // A JPEG begins with a start marker of 2 bytes, so a smaller leading length means the new data
    // cannot be joined to the old segments.
    const int encodedLeading = canvasJpegLeadingLength(encoded);
    if (encoded.isEmpty() || encodedLeading < 2)
        return;
    // The old leading part takes the place of the new one, so the start marker appears once. With
    // leading lengths of 5000 in the file and 20 in the new data, the result is the first 5000 old
    // bytes followed by the new ones from offset 20. A length of 2 is the start marker alone, with
    // nothing to keep.
    if (layout.leadingLength > 2)
        encoded = original.left(layout.leadingLength) + encoded.mid(encodedLeading);
    if (!writeWhole(path, encoded))
        qWarning() << "writeAnalysersToJpg failed to save" << path;
}

// Saves the picture with the objects as a new JPEG. An existing file is only
// replaced when it is a plain JPEG: measurement data is never overwritten.
void GraphicsScene::saveSceneImage(const QString &path)
{
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path)) {
        // The file object belongs to this block, so it is closed before writeWhole replaces the
        // path.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "saveSceneImage cannot read the existing file" << path;
            return;
        }
        const CanvasJpegLayout layout = analyseCanvasJpeg(file.readAll());
        // Stricter than writeAnalysersToJpg, which tests laterAppSegments: nothing of the old file
        // is carried over here, so extra segments in any place are a reason to stop.
        if (!layout.parsed || layout.extraAppSegments || layout.trailingData) {
            qWarning() << "saveSceneImage refused to replace a file that is not a plain JPEG:" << path;
            return;
        }
    }
    QImage image = grabSceneImage();
    if (image.isNull())
        return;
    const QByteArray encoded = encodeJpeg(image);
    // Failures are only logged; the caller gets no result.
    if (encoded.isEmpty() || !writeWhole(path, encoded))
        qWarning() << "saveSceneImage failed to save" << path;
}
