#pragma once

#include "UI/ImageAnalyse/doubleslider.h"

#include <QColor>
#include <QList>

// The level and span slider over the palette bar of the image analysis page:
// the palette stretched between a low and a high handle, the palette's end
// colours outside them and the two temperatures above. Dragging a handle or
// the span between them reports the manual mapping range; hovering the bar
// shows the temperature under the cursor.
class ImageDoubleSlider : public DoubleSliderBase
{
    Q_OBJECT

public:
    explicit ImageDoubleSlider(QWidget *parent = nullptr);

    // bar: the palette's vertical colour bar, highest colour at the top.
    void setPalette(QImage bar, QColor lowColour, QColor highColour);
    // The full range of the track; both handles go to its ends.
    void setSliderRange(float minimum, float maximum);
    // The handles; resetRange first returns the track to the full range. The
    // track widens to take values outside it. Emits nothing.
    void setSliderValue(float low, float high, bool resetRange);

    bool isHovering() const { return m_hover; }
    int hoverX() const { return m_hoverX; }
    QRect leftRegion() const { return m_leftPart; }
    QRect middleRegion() const { return m_middlePart; }
    QRect rightRegion() const { return m_rightPart; }

public slots:
    void onUpdateTempUnit(int index);
    void onUpdatePrecisionUnit(int index);

protected:
    void layoutHandles(float low, float high) override;
    QRect middleRect() const override { return m_middlePart; }
    void hoverMove(const QPoint &pos) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    float m_fullMin = 0.0f;
    float m_fullMax = 100.0f;
    QColor m_lowColour;
    QColor m_highColour;
    QList<QColor> m_defaultColours;
    bool m_hover = false;
    int m_hoverX = 0;
    QRect m_leftPart;
    QRect m_middlePart;
    QRect m_rightPart;
};
