#include "UI/Palette/icolorsquare.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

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

QImage IColorSquare::buildPicture(double hue, const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    const int w = size.width();
    const int h = size.height();
    for (int j = 0; j < h; ++j) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(j));
        const double value = double(j) / h;
        for (int i = 0; i < w; ++i)
            line[i] = QColor::fromHsvF(hue, double(i) / w, value, 1.0).rgb();
    }
    return picture;
}

const QImage &IColorSquare::picture()
{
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
    if (m_pressed)
        pick(event->pos());
    QWidget::mouseMoveEvent(event);
}

void IColorSquare::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed)
        pick(event->pos());
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
}

void IColorSquare::pick(const QPoint &pos)
{
    const double side = width();
    m_xFraction = std::clamp(pos.x() / side, 0.0, 1.0);
    m_yFraction = std::clamp(pos.y() / side, 0.0, 1.0);
    m_saturation = m_xFraction;
    m_value = m_yFraction;
    emit sigColorSelected(color());
    update();
}
