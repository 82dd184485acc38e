/*
 * Turns a mouse press into a slider value by its share of the widget's width.
 */
#include "UI/VideoAnalyse/videoplayslider.h"

#include <QMouseEvent>
#include <QStyle>

VideoPlaySlider::VideoPlaySlider(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    setMouseTracking(true);
}

void VideoPlaySlider::mousePressEvent(QMouseEvent *event)
{
    // With a range of 0 to 1000 and a width of 200, x = 50 gives 250.
    const int value = QStyle::sliderValueFromPosition(minimum(), maximum(), event->x(), width());
    setValue(value);
    emit sglValueChanged(value);
    event->accept();
}
