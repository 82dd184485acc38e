#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

// The square of the colour picker: saturation grows to the right, value
// downwards, for one hue. A press and drag picks saturation and value. The
// picture is made once per hue and reused while only the marker moves.
class IColorSquare : public QWidget
{
    Q_OBJECT

public:
    explicit IColorSquare(QWidget *parent = nullptr);

    // Takes hue, saturation and value (a colour without hue gives hue 0) and
    // puts the marker at (saturation, value); emits nothing.
    void setColor(QColor color);
    QColor color() const;
    double hue() const { return m_hue; }
    double saturation() const { return m_saturation; }
    double value() const { return m_value; }
    QPointF markerFractions() const { return {m_xFraction, m_yFraction}; }
    // The colour of the marker's outline: black when the value is above 0.5.
    QColor markerColor() const;

    // The square's picture for a hue (0..1): pixel (i, j) has saturation
    // i / width and value j / height.
    static QImage buildPicture(double hue, const QSize &size);
    // The picture of the current hue, rebuilt only when the hue changed.
    const QImage &picture();

signals:
    void sigColorSelected(QColor color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void pick(const QPoint &pos);

    double m_hue = 0.0;
    double m_saturation = 0.0;
    double m_value = 0.0;
    double m_xFraction = 0.0;
    double m_yFraction = 0.0;
    bool m_pressed = false;
    QImage m_picture;
    double m_pictureHue = -1.0;
};
