#pragma once

#include <QImage>
#include <QWidget>

// The vertical hue strip of the colour picker (hue 0 at the top). A press
// moves the marker silently; dragging and releasing report the hue.
class IGradientSlider : public QWidget
{
    Q_OBJECT

public:
    explicit IGradientSlider(QWidget *parent = nullptr);

    // Takes 0..359; any other value (such as -1, the hue of a grey) is ignored.
    void setHue(int hue);
    int hue() const { return m_hue; }
    // y of the marker's top edge.
    int markerY() const;
    // The hue under y, limited to 0..359.
    int hueAt(int y) const;
    // 16 x 360 pixels, row j of hue j at full saturation and value.
    static const QImage &stripPicture();

signals:
    void sigHValueChange(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_hue = 0;
    bool m_pressed = false;
};
