#pragma once

#include <QImage>
#include <QMutex>
#include <QPoint>
#include <QRect>
#include <QWidget>

// Geometry of the two-handle sliders drawn over a horizontal palette track:
// handles 26 x 41 px at y = 19, whose centres run from x = 13 (range minimum)
// to x = width - 13 (range maximum), and the 24 px high track parts between.
namespace SliderGeometry {

constexpr int HandleWidth = 26;
constexpr int HalfHandle = 13;
constexpr int HandleHeight = 41;
constexpr int TrackTop = 19;
constexpr int TrackHeight = 24;

// True when no position can be computed: equal range ends, or no room for
// the handle to move (a widget 26 px wide or less).
bool isDegenerate(float rangeMin, float rangeMax, int width);
// Left edge of the handle of value v, truncated in single precision; 0 when degenerate.
int handleX(float v, float rangeMin, float rangeMax, int width);
// Temperature change of one pixel of handle movement; 0 when degenerate.
float valuePerPixel(float rangeMin, float rangeMax, int width);

QRect handleRect(int x);
// The rectangle of a part that is not in use.
QRect emptyRect();
QRect trackRect(int width);
QRect leftPart(int lowX);
QRect middlePart(int lowX, int highX);
QRect rightPart(int highX, int width);

struct Placement
{
    int lowX;
    int highX;
    // The wanted values may be stored: nothing was clamped or pushed.
    bool store;
};

// Places two handles at the wanted left edges: clamps them to the track and,
// when their edges are less than minGap apart, pushes one of them 27 px away
// from the other (the lower one when the upper one did not move left).
Placement placePair(int lowX, int highX, int previousHighX, int width, int minGap);
// Places one handle, clamped to the track.
Placement placeSingle(int x, int width);

// Left x of a text of width textWidth centred on a handle, kept inside the widget.
int centredLabelX(int handleX, int textWidth, int width);

struct LabelPlacement
{
    int lowX;
    int highX;
};

// Left x of the low and the high threshold texts above two handles: centred
// where they fit, side by side where they would overlap or stick out.
LabelPlacement placePairLabels(int lowX, int highX, int lowWidth, int highWidth, int width);

// The vertical palette bar turned by 90 degrees clockwise: its top row at the right end.
QImage horizontalPalette(const QImage &verticalBar);

} // namespace SliderGeometry

// What the isotherm slider and the level and span slider share: range and
// thresholds in degrees Celsius, the two handles with their drag over the
// track, the palette bar under a lock, and the unit and precision of the texts.
class DoubleSliderBase : public QWidget
{
    Q_OBJECT

public:
    explicit DoubleSliderBase(QWidget *parent = nullptr);

    float lowValue() const { return m_low; }
    float highValue() const { return m_high; }
    float rangeMinimum() const { return m_rangeMin; }
    float rangeMaximum() const { return m_rangeMax; }
    QRect lowHandleRect() const { return m_lowHandle; }
    QRect highHandleRect() const { return m_highHandle; }
    int temperatureUnit() const { return m_unit; }
    int precisionLevel() const { return m_precision; }

signals:
    void sglUpdateSliderValue(float lowValue, float highValue);

protected:
    enum class DragTarget { None, LowHandle, HighHandle, Middle };

    // Places the handles for a wanted pair and stores it where the rules allow.
    virtual void layoutHandles(float low, float high) = 0;
    // The part between the handles that drags both of them.
    virtual QRect middleRect() const = 0;
    // A move without a drag inside the active area (cursor already set).
    virtual void hoverMove(const QPoint &) { }

    void readUnitSettings();
    void setUnit(int unit) { m_unit = unit; }
    void setPrecision(int precision) { m_precision = precision; }
    void storePalette(const QImage &image);
    QImage paletteCopy() const;
    bool isDegenerate() const;
    // Draws the handle picture into the handles in use.
    void drawHandles(QPainter &painter, const QString &picture) const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    float m_rangeMin = 0.0f;
    float m_rangeMax = 100.0f;
    float m_low = 10.0f;
    float m_high = 90.0f;
    QRect m_lowHandle;
    QRect m_highHandle;
    QRect m_track;
    DragTarget m_dragTarget = DragTarget::None;
    QPoint m_lastPos;
    QPoint m_mousePos;

private:
    void dragStep(const QPoint &pos);

    int m_unit = 0;
    int m_precision = 1;
    mutable QMutex m_paletteMutex;
    QImage m_palette;
};
