/*
 * Paints the hue strip with its marker and turns mouse positions into hues. Press, drag and
 * release pass the pointer's y through hueAt into m_hue, and painting takes the marker's place
 * back from m_hue through markerY. setHue repaints but emits nothing, so a receiver of
 * sigHValueChange can call it without starting a loop.
 */
#include "UI/Palette/igradientslider.h"

#include <QColor>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

IGradientSlider::IGradientSlider(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(28, 176);
    setFocusPolicy(Qt::ClickFocus);
}

const QImage &IGradientSlider::stripPicture()
{
    // Built on the first call and then shared by all sliders.
    static const QImage strip = [] {
        QImage image(16, 360, QImage::Format_RGB32);
        for (int j = 0; j < 360; ++j) {
            const QRgb colour = QColor::fromHsv(j, 255, 255).rgb();
            for (int i = 0; i < 16; ++i)
                image.setPixel(i, j, colour);
        }
        return image;
    }();
    return strip;
}

void IGradientSlider::setHue(int hue)
{
    if (hue < 0 || hue > 359)
        return;
    m_hue = hue;
    update();
}

int IGradientSlider::markerY() const
{
    // The marker is 8 high, so its top edge travels height() - 8 = 168 pixels: hue 180 gives y 84,
    // and hue 359 gives 167.
    return m_hue * (height() - 8) / 360;
}

int IGradientSlider::hueAt(int y) const
{
    // The 4 is half the marker's height, which puts its middle under the pointer: y 88 gives 84 /
    // 168 * 360 = 180. A drag can leave the widget, hence the clamp; y 172 gives 360 and becomes
    // 359.
    const int hue = int(double(y - 4) / double(height() - 8) * 360.0);
    return std::clamp(hue, 0, 359);
}

void IGradientSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.drawImage(QRect(6, 4, 16, height() - 8), stripPicture());
    const int y = markerY();
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRect(0, y, 28, 8), 7, 7, Qt::RelativeSize);
    painter.setBrush(QColor::fromHsv(m_hue, 255, 255));
    painter.drawRoundedRect(QRect(2, y + 2, 24, 4), 2, 2, Qt::RelativeSize);
}

void IGradientSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        m_hue = hueAt(event->pos().y());
        m_pressed = true;
        update();
    }
    QWidget::mousePressEvent(event);
}

void IGradientSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed) {
        m_hue = hueAt(event->pos().y());
        emit sigHValueChange(m_hue);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void IGradientSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed) {
        m_hue = hueAt(event->pos().y());
        emit sigHValueChange(m_hue);
        update();
    }
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
}
