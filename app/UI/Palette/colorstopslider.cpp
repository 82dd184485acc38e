/*
 * Draws a colour gradient with handles and converts between handle positions and palette stops.
 * Inner handles are stored as widget x coordinates, so colorList() subtracts kOffset and
 * setColorList() adds it, while the two end handles have no stored position. A press selects a
 * handle and emits its colour, a drag shifts an inner handle between its neighbours, and
 * setSelectedColor() recolours whichever handle was selected last. The derived sliders supply only
 * colours, positions and a size.
 */
#include "UI/Palette/colorstopslider.h"

#include "UI/Palette/palettepictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const int kOffset = 5;     // x of palette entry 0
const int kHalfHandle = 5; // an inner handle is hit within 5 pixels of its centre
const int kEndZone = 10;   // end handles are hit within 10 pixels of the ends
const int kMinGap = 10;    // positions must differ by more than this

const QColor kOrange(255, 120, 0);

} // namespace

// innerPositions are x values, not palette entries, and must hold two values fewer than colors,
// because handle k is looked up at m_positions[k - 1].
ColorStopSlider::ColorStopSlider(const QList<QColor> &colors, const QList<int> &innerPositions,
                                 QWidget *parent)
    : QWidget(parent)
    , m_defaultColors(colors)
    , m_defaultPositions(innerPositions)
    , m_colors(colors)
    , m_positions(innerPositions)
{
    setMouseTracking(false);
}

int ColorStopSlider::handlePosition(int handle) const
{
    if (handle <= 0)
        return kOffset;
    if (handle >= stopCount() - 1)
        return 255 + kOffset;
    return m_positions.at(handle - 1);
}

QList<sRGB> ColorStopSlider::colorList() const
{
    QList<sRGB> list;
    for (int k = 0; k < stopCount(); ++k) {
        const QColor &c = m_colors.at(k);
        // A middle handle at x 127 becomes entry 122; the ends at 5 and 260 become 0 and 255, so
        // the result always fits a uchar.
        list.append(sRGB{uchar(handlePosition(k) - kOffset), uchar(c.red()), uchar(c.green()), uchar(c.blue())});
    }
    return list;
}

bool ColorStopSlider::setColorList(const QList<sRGB> &list)
{
    if (!colorStopsValid(list, stopCount()))
        return false;
    for (int k = 0; k < stopCount(); ++k) {
        const sRGB &stop = list.at(k);
        m_colors[k] = QColor(stop.r, stop.g, stop.b);
        // The index of an end stop is not stored, since handlePosition() fixes both ends.
        if (k > 0 && k < stopCount() - 1)
            m_positions[k - 1] = stop.index + kOffset;
    }
    update();
    return true;
}

void ColorStopSlider::resetColors()
{
    m_colors = m_defaultColors;
    m_positions = m_defaultPositions;
    // With more than two stops the selection stays, which is valid because the stop count never
    // changes. No signal tells listeners about the restored colour.
    if (stopCount() == 2)
        m_selected = 0;
    update();
}

void ColorStopSlider::setSelectedColor(QColor color)
{
    m_colors[m_selected] = color;
    update();
}

void ColorStopSlider::select(int handle)
{
    m_selected = handle;
    emit sigSelectedColor(m_colors.at(handle));
}

void ColorStopSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        const int x = event->pos().x();
        bool hit = false;
        // Inner handles are tested from left to right and the first match wins: one at 127 takes x
        // 122 to 132. Only they start a drag.
        for (int k = 1; k < stopCount() - 1 && !hit; ++k) {
            const int p = m_positions.at(k - 1);
            if (x >= p - kHalfHandle && x <= p + kHalfHandle) {
                select(k);
                m_dragging = true;
                m_dragX = x;
                hit = true;
            }
        }
        if (!hit) {
            // At a width of 266 the ends take x up to 10 and from 256. A press anywhere else keeps
            // the selection.
            if (x <= kEndZone)
                select(0);
            else if (x >= width() - kEndZone)
                select(stopCount() - 1);
        }
        update();
    }
    QWidget::mousePressEvent(event);
}

void ColorStopSlider::mouseMoveEvent(QMouseEvent *event)
{
    const int k = m_selected;
    if (m_dragging && k > 0 && k < stopCount() - 1) {
        const int x = event->pos().x();
        const int moved = m_positions.at(k - 1) + (x - m_dragX);
        m_lastMoveX = x;
        // A move too close to a neighbour is dropped, not clamped, and m_dragX stays put, so the
        // handle picks up the pointer again at the same grip point. A single inner handle can
        // reach x 16 to 249.
        if (moved > handlePosition(k - 1) + kMinGap && moved < handlePosition(k + 1) - kMinGap) {
            m_positions[k - 1] = moved;
            m_dragX = x;
            update();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void ColorStopSlider::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    m_dragX = 0;
    m_lastMoveX = 0;
    QWidget::mouseReleaseEvent(event);
}

QImage ColorStopSlider::gradientPicture() const
{
    return colorStopPicture(colorList());
}

void ColorStopSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // At the fixed width of 266 the bar is 256 pixels wide, one per palette entry.
    painter.drawImage(QRect(kOffset, 6, width() - 2 * kOffset, 24), gradientPicture());
    for (int k = 0; k < stopCount(); ++k) {
        int outer;
        int inner;
        if (k == 0) {
            outer = 0;
            inner = 2;
        } else if (k == stopCount() - 1) {
            outer = width() - 10;
            inner = width() - 8;
        } else {
            outer = m_positions.at(k - 1) - 5;
            inner = m_positions.at(k - 1) - 3;
        }
        // The colour patch painted over this block leaves a border, black for the selected handle
        // and white for the others.
        painter.fillRect(QRect(outer, 0, 10, 36), k == m_selected ? Qt::black : Qt::white);
        painter.fillRect(QRect(inner, 6, 6, 24), m_colors.at(k));
    }
}

ITwoColorSlider::ITwoColorSlider(QWidget *parent)
    : ColorStopSlider({Qt::black, Qt::white}, {}, parent)
{
    setFixedSize(266, 36);
}

IThreeColorSlider::IThreeColorSlider(QWidget *parent)
    : ColorStopSlider({Qt::black, Qt::red, Qt::white}, {127}, parent)
{
    setFixedSize(266, 28);
}

IFourColorSlider::IFourColorSlider(QWidget *parent)
    : ColorStopSlider({Qt::black, Qt::red, kOrange, Qt::white}, {85, 170}, parent)
{
    setFixedSize(266, 28);
}

IFiveColorSlider::IFiveColorSlider(QWidget *parent)
    : ColorStopSlider({Qt::black, Qt::red, kOrange, QColor(255, 255, 0), Qt::white}, {64, 128, 192},
                      parent)
{
    setFixedSize(266, 28);
}
