/*
 * Declares one analysis shape on the canvas: its geometry, temperature label, extreme-value marks,
 * size texts and alarm blinking. The scene gives an item its points and then calls
 * updateItemShape, later feeding in results through updateTemp. Label, mark and area data leave as
 * plain structs, and the label and area getters recompute their texts and boxes on each call,
 * since unit, precision, font and place can change in between. Signals report selection, moves,
 * resizes and shape changes back to the scene, which relays them and rebuilds the analysis
 * parameters.
 */
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QGraphicsItem>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTimer>

#include <functional>

// Geometry of an item, handed to the scene for the export painting.
struct ItemGeometry
{
    QPolygonF polygon;
    QPointF startPoint;
    QPointF endPoint;
    QRectF rect;
};

// Marks at the positions of the maximum and the minimum.
struct ItemMarkInfo
{
    // Stays false until updateTemp has delivered the first values, so marks without a measured
    // position can be left out.
    bool visible = false;
    QPointF maxPos;
    QPointF minPos;
    int markType = 0;
};

// The label of an item: its text and box.
struct ItemScaleInfo
{
    // Turns true together with the marks on the first updateTemp.
    bool visible = false;
    QString text;
    QRectF rect;
    // Picks the text: 0 to 2 give the name with the maximum, minimum or average, 3 to 5 the value
    // alone, 6 the name alone.
    int scaleType = 0;
};

// Position and size texts of a rectangle.
struct ItemAreaInfo
{
    bool visible = false;
    // The three texts and their boxes are filled for KindRect only; for other kinds they stay
    // empty.
    QString posText;
    QString widthText;
    QString heightText;
    QRectF posRect;
    QRectF widthRect;
    QRectF heightRect;
    // 0 to 4, where 0 stands for any setting outside 1 to 4. Modes 2 and 4 also add the
    // coordinates to a point's label.
    int areaMode = 0;
};

// One analysis object on the canvas. Its position stays at the origin; every
// coordinate it holds is an image pixel coordinate in scene space.
class GraphicsItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    // The scene works with these numbers as plain integers: its drawing tool is the kind plus one,
    // so tool 5 draws kind 4, a rectangle. Changing a value means changing the scene's switches
    // and its name prefixes too.
    enum Kind {
        KindPoint = 1,
        KindPolyline = 2,
        KindLine = 3,
        KindRect = 4,
        KindEllipse = 5,
        KindPolygon = 6,
        KindContour = 7,
        KindThreePhase = 8,
    };

    explicit GraphicsItem(int kind, QGraphicsItem *parent = nullptr);
    ~GraphicsItem() override;

    void setItemId(qint64 id);
    qint64 getItemId() const;
    void setItemName(const QString &name);
    QString getItemName() const;

    void setStartPoint(const QPointF &point);
    void setEndPoint(const QPointF &point);
    void setPolygon(const QPolygonF &polygon);
    // Call this after the setters for start point, end point or polygon; the scene does so once
    // all points of an item are in place.
    void updateItemShape();

    QPainterPath getAreaPath() const;
    QList<QPoint> getPointList() const;
    ItemGeometry getItemGeometry() const;

    // Labels, marks and alarm.
    void setMeasureRange(float upper, float lower);
    // Type 1 watches the maximum against high, type 2 the minimum against low, type 3 both; any
    // other type switches the alarm off.
    void setAnalyseAlarm(int type, float high, float low);
    void updateTemp(float maxTemp, QPointF maxPos, float minTemp, QPointF minPos, float avgTemp);
    void setTemperScalePlace(int place);
    int getTemperScalePlace() const;
    void setScaleFontSize(int index);
    void setScaleColor(int index);

    float getMaxTemp() const;
    float getMinTemp() const;
    float getAvgTemp() const;
    int getAlarmType() const;
    float getAlarmHigh() const;
    float getAlarmLow() const;
    int getMarkType() const;
    ItemMarkInfo getMarkInfo() const;
    // Not const, because the text and the box are refreshed before they are copied out.
    ItemScaleInfo getScaleInfo();
    ItemAreaInfo getAreaInfo();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // The scene compares this result with kind numbers when it looks for a free name, and passes
    // it on in the analysis parameters.
    int type() const override;

signals:
    void sglGraphicsItemSelected(qlonglong id);
    void sglGraphicsItemMoved(qlonglong id, QPointF delta);
    void sglGraphicsItemResize(qlonglong id, QPointF delta, int index);
    // The scene answers with freshly collected areas of all items and hides its chart point.
    void sglGraphicsItemChanged(qlonglong id);

public slots:
    void onGraphicsToolChanged(int type);
    void onGraphicsItemMoved(qlonglong id, QPointF delta);
    void onGraphicsItemResize(qlonglong id, QPointF delta, int index);
    void onUpdateTemperScaleType(int type);
    void onAnalyseAlarmTimeout();
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);
    void onUpdateTemperMarkType(int index);
    void onUpdateTemperItemArea(int index);
    void onUpdateScaleFontColor(int index);
    void onUpdateScaleFontSize(int index);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void loadSettings();
    void rebuildShape();
    void translateItem(const QPointF &delta);
    bool resizeLine(const QPointF &delta);
    bool resizeRect(const QPointF &delta);
    bool resizeEllipse(const QPointF &delta);
    bool resizePolygon(const QPointF &delta);
    bool resizeByKind(const QPointF &delta);
    bool isInsideScene(const QRectF &candidate) const;
    QList<QPointF> handlePoints() const;
    // Scene units per screen pixel of the view showing the scene (1 unless the scene says otherwise).
    qreal overlayUnit() const;
    void drawTwice(QPainter *painter, const std::function<void()> &stroke);
    void paintHandles(QPainter *painter, const QList<QPointF> &points);
    void updateScaleText();
    void updateScaleRect();
    void updateAreaText();
    void evaluateAlarm();
    QString rangeChecked(float value) const;

    QPointF m_startPoint;
    QPointF m_endPoint;
    QPolygonF m_polygon;
    QRectF m_rect;
    QRectF m_boundingRect;
    QPen m_pen;
    QPen m_outlinePen;
    QColor m_color;
    QColor m_alarmColor;
    QFont m_font;
    // Cached box of the label; it keeps its last value when the place or the kind matches no case
    // in updateScaleRect.
    QRectF m_scaleRect;
    QString m_scaleText;
    QRectF m_posRect;
    QString m_posText;
    QRectF m_widthRect;
    QString m_widthText;
    QRectF m_heightRect;
    QString m_heightText;
    bool m_moved = false;
    bool m_pressed = false;
    QCursor m_savedCursor;
    QPointF m_pressPos;
    QPointF m_lastPos;
    QPointF m_currentPos;
    int m_handleIndex = -1;
    // Bounds for the displayed values. While both are 0 nearly every temperature would count as
    // out of range, so the scene sets them right after construction.
    float m_rangeUpper = 0.0f;
    float m_rangeLower = 0.0f;
    qint64 m_id = 0;
    QString m_name;
    float m_maxTemp = 0.0f;
    float m_minTemp = 0.0f;
    float m_avgTemp = 0.0f;
    QPointF m_maxPos;
    QPointF m_minPos;
    QPainterPath m_areaPath;
    QList<QPoint> m_pointList;
    // Runs exactly as long as the alarm condition holds; evaluateAlarm starts and stops it.
    QTimer m_alarmTimer;
    // True when the last blink step painted the normal colour, so the next step takes the alarm
    // colour.
    bool m_blinkPhase = false;
    float m_alarmHigh = 0.0f;
    float m_alarmLow = 0.0f;
    bool m_scaleShown = false;
    bool m_markShown = false;
    // Handed out as the visible flag of the area info.
    bool m_geometryReady = false;
    int m_tempUnit = 0;
    int m_precision = 1;
    int m_markType = 0;
    int m_alarmType = 0;
    int m_scaleType = 0;
    int m_scalePlace = 0;
    int m_areaMode = 0;
    int m_kind = 0;
    int m_currentTool = 1;
    int m_hoverState = 0;
};
