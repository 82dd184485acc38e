/*
 * Paints a square of saturation against value for one hue and turns mouse positions on it into
 * colours. The mouse handlers share m_pressed and leave the work to pick(), where a position
 * becomes saturation and value and sigColorSelected goes out; setColor() takes the opposite way,
 * silently. Painting lays the marker over an image cached by hue and size, so a drag does not
 * compute the gradient again.
 */
#include "UI/Palette/icolorsquare.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <vector>

IColorSquare::IColorSquare(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(176, 176);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void IColorSquare::setColor(QColor color)
{
    const QColor hsv = color.toHsv();
    // Qt reports hue -1 for greys; raising it to 0 keeps the sector in buildPicture() from going
    // negative.
    m_hue = std::max(0.0, double(hsv.hsvHueF()));
    m_saturation = hsv.hsvSaturationF();
    m_value = hsv.valueF();
    m_xFraction = m_saturation;
    m_yFraction = m_value;
    update();
}

QColor IColorSquare::color() const
{
    return QColor::fromHsvF(m_hue, m_saturation, m_value, 1.0);
}

QColor IColorSquare::markerColor() const
{
    return m_value > 0.5 ? Qt::black : Qt::white;
}

namespace {

// Qt's HSV to RGB conversion, done per channel as QColor does it (16-bit
// channels, rounded, then to 8 bits), without making a QColor per pixel.
inline int to16(double x)
{
    // Adding 0.5 rounds to the nearest integer, as x is not negative here: 0.5 gives 32768.
    return int(x * 65535.0 + 0.5);
}

inline int to8(int x)
{
    // 65535 / 255 is 257, and adding 128 first rounds to nearest: 32768 becomes 32896 / 257 = 128.
    return (x + 128) / 257;
}

} // namespace

QImage IColorSquare::buildPicture(double hue, const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    const int w = size.width();
    const int h = size.height();
    // Hundredths of a degree, 6000 to a sector: hue 0.5 gives 18000, so k = 3 and f = 0. Hue 1.0
    // gives 36000 and wraps to sector 0.
    const int hue16 = int(hue * 36000.0 + 0.5);
    const double sector = hue16 == 36000 ? 0.0 : hue16 / 6000.0;
    const int k = int(sector);
    const double f = sector - k;
    // Saturation depends on the column only: its 16-bit value and the factors of the three channels.
    std::vector<int> saturation16(size_t(std::max(w, 0)));
    std::vector<double> low(saturation16.size()), falling(saturation16.size()), rising(saturation16.size());
    for (int i = 0; i < w; ++i) {
        // Dividing by w, not w - 1, matches pick(): column 88 of 176 means 0.5 in both.
        saturation16[i] = to16(double(i) / w);
        const double s = saturation16[i] / 65535.0;
        low[i] = 1.0 - s;
        falling[i] = 1.0 - s * f;
        rising[i] = 1.0 - s * (1.0 - f);
    }
    for (int j = 0; j < h; ++j) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(j));
        const int value16 = to16(double(j) / h);
        const double v = value16 / 65535.0;
        const int top = to8(value16);
        for (int i = 0; i < w; ++i) {
            if (saturation16[i] == 0) {
                line[i] = qRgb(top, top, top);
                continue;
            }
            const int p = to8(to16(v * low[i]));
            const int q = to8(to16(v * falling[i]));
            const int t = to8(to16(v * rising[i]));
            switch (k) {
            case 0: line[i] = qRgb(top, t, p); break;
            case 1: line[i] = qRgb(q, top, p); break;
            case 2: line[i] = qRgb(p, top, t); break;
            case 3: line[i] = qRgb(p, q, top); break;
            case 4: line[i] = qRgb(t, p, top); break;
            default: line[i] = qRgb(top, p, q); break;
            }
        }
    }
    return picture;
}

const QImage &IColorSquare::picture()
{
    // Exact comparison works because m_pictureHue is a copy of m_hue, not a value computed again.
    if (m_picture.isNull() || m_pictureHue != m_hue || m_picture.size() != size()) {
        m_picture = buildPicture(m_hue, size());
        m_pictureHue = m_hue;
    }
    return m_picture;
}

void IColorSquare::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(rect(), picture());
    painter.setPen(QPen(markerColor(), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(width() * m_xFraction, height() * m_yFraction), 7, 7);
}

void IColorSquare::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void IColorSquare::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking delivers moves without a button too; the flag limits picking to a drag.
    if (m_pressed)
        pick(event->pos());
    QWidget::mouseMoveEvent(event);
}

void IColorSquare::mouseReleaseEvent(QMouseEvent *event)
{
    // The press only sets the flag, so a click without movement picks its colour here.
    if (m_pressed)
        pick(event->pos());
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
}

void IColorSquare::pick(const QPoint &pos)
{
    const double side = width();
    // A drag goes on outside the widget, so positions are clamped: x = -20 gives 0 and x = 200
    // gives 1.
    m_xFraction = std::clamp(pos.x() / side, 0.0, 1.0);
    m_yFraction = std::clamp(pos.y() / side, 0.0, 1.0);
    m_saturation = m_xFraction;
    m_value = m_yFraction;
    emit sigColorSelected(color());
    update();
}
