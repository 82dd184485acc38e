/*
 * Maps a value range to handle positions on a horizontal track and turns mouse drags back into
 * values. The SliderGeometry functions are pure pixel arithmetic; the widget keeps the values, the
 * handle rectangles and the drag state. A press picks the drag target, each move passes shifted
 * values to layoutHandles and emits the result, and a release clears the target. The palette image
 * has its own mutex.
 */
#include "UI/ImageAnalyse/doubleslider.h"

#include "Common/Core/numbers.h"
#include "Database/tablecommonsetting.h"

#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace SliderGeometry {

bool isDegenerate(float rangeMin, float rangeMax, int width)
{
    // Equal range ends or a width that leaves the handle no travel would make handleX or
    // valuePerPixel divide by zero.
    return !(rangeMax - rangeMin != 0.0f) || width <= HandleWidth;
}

int handleX(float v, float rangeMin, float rangeMax, int width)
{
    if (isDegenerate(rangeMin, rangeMax, width))
        return 0;
    // With a range of 20 to 40 and 200 pixels of travel, 25 lands at x = 50. Values outside the
    // range give positions outside the travel; placePair and placeSingle pull those back.
    const float share = (v - rangeMin) / (rangeMax - rangeMin);
    return Numbers::truncSaturating(share * static_cast<float>(width - HandleWidth));
}

float valuePerPixel(float rangeMin, float rangeMax, int width)
{
    if (isDegenerate(rangeMin, rangeMax, width))
        return 0.0f;
    return (rangeMax - rangeMin) / static_cast<float>(width - HandleWidth);
}

QRect handleRect(int x)
{
    return QRect(x, TrackTop, HandleWidth, HandleHeight);
}

QRect emptyRect()
{
    // A rectangle without size contains no point and is skipped by drawHandles, so such a handle
    // can be neither grabbed nor seen.
    return QRect(HalfHandle, TrackTop, 0, 0);
}

QRect trackRect(int width)
{
    return QRect(HalfHandle, TrackTop, std::max(0, width - HandleWidth), TrackHeight);
}

QRect leftPart(int lowX)
{
    // The parts are measured between handle centres. For ordered handles within the travel, left,
    // middle and right add up to width - HandleWidth, the length of trackRect.
    return QRect(HalfHandle, TrackTop, std::max(0, lowX), TrackHeight);
}

QRect middlePart(int lowX, int highX)
{
    return QRect(lowX + HalfHandle, TrackTop, std::max(0, highX - lowX), TrackHeight);
}

QRect rightPart(int highX, int width)
{
    return QRect(highX + HalfHandle, TrackTop, std::max(0, width - highX - HandleWidth), TrackHeight);
}

Placement placePair(int lowX, int highX, int previousHighX, int width, int minGap)
{
    // store stays true only if neither handle had to be corrected.
    Placement p {lowX, highX, true};
    const int end = width - HandleWidth;
    if (p.lowX < 0) {
        p.lowX = 0;
        p.store = false;
    }
    if (p.highX > end) {
        p.highX = end;
        p.store = false;
    }
    if (p.highX - p.lowX < minGap) {
        // The handle that moved gives way. With low 95 and high 100, a high handle that was at 100
        // before stays and low goes back to 73; one that came down from 110 is put at 122. The
        // first case also needs high to be beyond HandleWidth.
        if (p.highX > HandleWidth && previousHighX <= p.highX)
            p.lowX = p.highX - 27;
        else
            p.highX = p.lowX + 27;
        p.store = false;
    }
    return p;
}

Placement placeSingle(int x, int width)
{
    const int end = width - HandleWidth;
    if (x > end)
        return {end, end, false};
    if (x < 0)
        return {0, 0, false};
    return {x, x, true};
}

int centredLabelX(int handleX, int textWidth, int width)
{
    // With a width of 200 and a text of 40, a centre at 190 is past 180, so the label starts at
    // 160 and ends at the edge.
    const int centre = handleX + HalfHandle;
    const int half = textWidth / 2;
    if (centre > width - half)
        return width - textWidth;
    if (centre < half)
        return 0;
    return centre - half;
}

LabelPlacement placePairLabels(int lowX, int highX, int lowWidth, int highWidth, int width)
{
    // Three cases: the low label would stick out on the left and starts at its handle instead;
    // both labels lack room on the right and are packed against that edge; or the low label is
    // centred and only the high one may shift.
    const int lowCentre = lowX + HalfHandle;
    const int highCentre = highX + HalfHandle;
    const int lowHalf = lowWidth / 2;
    const int highHalf = highWidth / 2;
    LabelPlacement p {0, 0};
    if (lowCentre < lowHalf) {
        p.lowX = lowX;
        if (highCentre < lowX + lowWidth + highHalf)
            p.highX = lowX + lowWidth;
        else if (highCentre > width - highHalf)
            p.highX = width - highWidth;
        else
            p.highX = highCentre - highHalf;
    } else if (lowCentre + lowWidth + highHalf > width) {
        p.highX = width - highWidth;
        p.lowX = width - highWidth - lowWidth;
    } else {
        p.lowX = lowCentre - lowHalf;
        // The overlap test below compares label edges, with HalfHandle cancelled out. With both
        // labels 40 wide, low 100 and high 120, 140 > 120 holds, so the high label starts where
        // the low one ends.
        if (highCentre > width - highHalf)
            p.highX = width - highWidth;
        else if (lowX + lowHalf + highHalf > highX)
            p.highX = lowCentre + lowHalf;
        else
            p.highX = highCentre - highHalf;
    }
    return p;
}

QImage horizontalPalette(const QImage &verticalBar)
{
    // A positive angle turns clockwise on screen, so the bottom of the vertical bar becomes the
    // left end.
    QTransform turn;
    turn.rotate(90);
    return verticalBar.transformed(turn, Qt::SmoothTransformation);
}

} // namespace SliderGeometry

using namespace SliderGeometry;

DoubleSliderBase::DoubleSliderBase(QWidget *parent)
    : QWidget(parent), m_lowHandle(emptyRect()), m_highHandle(emptyRect()), m_track(emptyRect())
{
}

void DoubleSliderBase::readUnitSettings()
{
    const TableCommonSetting settings;
    m_unit = settings.getSettingValue(QStringLiteral("temperature_unit")).toInt();
    m_precision = settings.getSettingValue(QStringLiteral("precision_level")).toInt();
}

void DoubleSliderBase::storePalette(const QImage &image)
{
    // The deep copy is made before locking, so the mutex is held only for the move.
    QImage copy = image.copy();
    QMutexLocker lock(&m_paletteMutex);
    m_palette = std::move(copy);
}

QImage DoubleSliderBase::paletteCopy() const
{
    QMutexLocker lock(&m_paletteMutex);
    // The returned image shares its pixels with m_palette; a later storePalette replaces the
    // member and leaves this copy intact.
    return m_palette;
}

bool DoubleSliderBase::isDegenerate() const
{
    return SliderGeometry::isDegenerate(m_rangeMin, m_rangeMax, width());
}

void DoubleSliderBase::drawHandles(QPainter &painter, const QString &picture) const
{
    const QPixmap handle(picture);
    for (const QRect &rect : {m_lowHandle, m_highHandle}) {
        if (!rect.isEmpty())
            painter.drawPixmap(rect, handle);
    }
}

void DoubleSliderBase::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_lastPos = event->pos();
    // The low handle is tested first, so it wins where the two overlap.
    if (m_lowHandle.contains(event->pos()))
        m_dragTarget = DragTarget::LowHandle;
    else if (m_highHandle.contains(event->pos()))
        m_dragTarget = DragTarget::HighHandle;
    else if (middleRect().contains(event->pos()))
        m_dragTarget = DragTarget::Middle;
    else
        m_dragTarget = DragTarget::None;
}

void DoubleSliderBase::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    m_mousePos = pos;
    // Outside this strip a drag pauses: m_lastPos stays put, so the first move back inside covers
    // the whole distance at once.
    if (!QRect(0, 2, width(), height() - 4).contains(pos))
        return;
    if (m_dragTarget != DragTarget::None) {
        dragStep(pos);
        return;
    }
    if (m_lowHandle.contains(pos) || m_highHandle.contains(pos))
        setCursor(Qt::PointingHandCursor);
    else if (middleRect().contains(pos))
        setCursor(Qt::SizeHorCursor);
    else
        setCursor(Qt::ArrowCursor);
    hoverMove(pos);
}

void DoubleSliderBase::dragStep(const QPoint &pos)
{
    if (isDegenerate())
        return;
    const float step =
        static_cast<float>(pos.x() - m_lastPos.x()) * valuePerPixel(m_rangeMin, m_rangeMax, width());
    float low = m_low;
    float high = m_high;
    // A middle drag passes both tests and shifts both values by the same step, which keeps their
    // distance.
    if (m_dragTarget != DragTarget::HighHandle)
        low += step;
    if (m_dragTarget != DragTarget::LowHandle)
        high += step;
    layoutHandles(low, high);
    update();
    // Sends the members as they stand after layoutHandles, not the requested low and high.
    emit sglUpdateSliderValue(m_low, m_high);
    m_lastPos = pos;
}

void DoubleSliderBase::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    m_dragTarget = DragTarget::None;
    m_lastPos = QPoint(0, 0);
    m_mousePos = QPoint(0, 0);
    setCursor(Qt::ArrowCursor);
}

void DoubleSliderBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The values do not depend on the width but the handle positions do, so they are laid out
    // again.
    layoutHandles(m_low, m_high);
}
