#pragma once

#include <QSlider>

// The position slider of the player strip: a press jumps to the pressed
// place and reports it; the handle cannot be dragged, and values set by the
// program report nothing.
class VideoPlaySlider : public QSlider
{
    Q_OBJECT

public:
    explicit VideoPlaySlider(QWidget *parent = nullptr);

signals:
    void sglValueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
