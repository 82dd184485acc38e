#pragma once

#include "Common/Palette/custompaletteinfo.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

// A gradient of colour stops as a horizontal bar with one handle per stop.
// The end stops sit at palette entries 0 and 255; the inner handles can be
// dragged, always keeping 11 entries from their neighbours. A handle's x is
// its palette entry + 5, as the bar is drawn from x = 5. The four sliders of
// the palette editor differ only in the stop count and their defaults.
class ColorStopSlider : public QWidget
{
    Q_OBJECT

public:
    int stopCount() const { return m_colors.size(); }
    // The stops in handle order: (0; first), (x - 5; colour) per inner handle, (255; last).
    QList<sRGB> colorList() const;
    // Takes exactly stopCount() stops that make a gradient; false and no change otherwise.
    bool setColorList(const QList<sRGB> &list);
    // Default colours and positions.
    void resetColors();
    // Recolours the selected handle.
    void setSelectedColor(QColor color);
    int selectedHandle() const { return m_selected; }
    // x of a handle's centre (end handles at 5 and 260).
    int handlePosition(int handle) const;
    // The 256 x 24 gradient drawn under the handles.
    QImage gradientPicture() const;

signals:
    void sigSelectedColor(QColor color);

protected:
    ColorStopSlider(const QList<QColor> &colors, const QList<int> &innerPositions, QWidget *parent);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void select(int handle);

    QList<QColor> m_defaultColors;
    QList<int> m_defaultPositions;
    QList<QColor> m_colors;
    QList<int> m_positions; // inner handles only
    int m_selected = 0;
    bool m_dragging = false;
    int m_dragX = 0;
    int m_lastMoveX = 0;
};

// Black to white; no inner handle, no drag; a reset also selects the first handle.
class ITwoColorSlider : public ColorStopSlider
{
    Q_OBJECT
public:
    explicit ITwoColorSlider(QWidget *parent = nullptr);
};

// Black, red, white; the middle stop at 122.
class IThreeColorSlider : public ColorStopSlider
{
    Q_OBJECT
public:
    explicit IThreeColorSlider(QWidget *parent = nullptr);
};

// Black, red, orange, white; inner stops at 80 and 165.
class IFourColorSlider : public ColorStopSlider
{
    Q_OBJECT
public:
    explicit IFourColorSlider(QWidget *parent = nullptr);
};

// Black, red, orange, yellow, white; inner stops at 59, 123 and 187.
class IFiveColorSlider : public ColorStopSlider
{
    Q_OBJECT
public:
    explicit IFiveColorSlider(QWidget *parent = nullptr);
};
