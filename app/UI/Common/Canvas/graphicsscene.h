/*
 * Holds the state shared by the canvas's tools, setting slots and painters. Setters and slots
 * store values, and drawBackground and drawForeground read them at the next paint: the picture and
 * the gesture preview go below the items, the readout, marks and labels above them. The picture
 * comes in through setImage or setSharedImage and is handed over under m_imageMutex; the scene's
 * own painting waits for the first non-null one. Overlay sizes depend on m_overlayUnit, which the
 * exports set to 1 while they reuse the same overlay painters on an image in memory.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVector>

#include "Database/tablecommonsetting.h"

class GraphicsItem;
struct Analyser_T;
struct ItemAreaInfo;
struct ItemMarkInfo;
struct ItemScaleInfo;

// The model of one canvas: an infrared image with its analysis objects. Keeps
// the drawing tool and the gesture in progress, creates, names, selects and
// removes items, paints the overlays above them and exports the picture.
class GraphicsScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit GraphicsScene(QObject *parent = nullptr);
    ~GraphicsScene() override;

    // Tools and state.
    void setGraphicsTool(int tool);
    void setTemperScaleType(int type);
    void setItemLimitMode(bool limited);
    void setThreePhaseType(int type);
    void setViewSelectedFlag(bool selected) { m_viewSelected = selected; }
    // While set, the next picture turns the frame marks on and the next mouse position turns the
    // readout on. Clearing it hides neither; that takes setFrameMeasureVisible(false) and
    // hideMouseLabel().
    void setMeasureState(bool state) { m_measureState = state; }
    void setMeasureRange(float max, float min, int mode);
    void clearScene();
    void finishDrawing();

    // Items from data.
    qlonglong pasteGraphicsItem(int kind, const QString &name, const QList<QPoint> &points);
    void createGraphicsItem(qlonglong id, int kind, const QString &name, const QList<QPoint> &points);
    qlonglong addContourItem(int kind, const QString &name, const QList<QPoint> &points);

    void removeSelectedItem();
    void clearGraphicsItems();

    // Queries and per-item operations.
    bool canAddItem();
    int getGraphicsItemCount() const;
    int getSelectedItemCount() const;
    qlonglong getSelectedItemId() const;
    QList<QPoint> getGraphicsItemPoints(qlonglong id) const;
    int getGraphicsItemNames(QMap<qint64, QString> &names) const;
    int getTemperScalePlace(qlonglong id) const;
    void setGraphicsItemName(qlonglong id, const QString &name);
    void setTemperScalePlace(qlonglong id, int place);
    void setSelectedTemperScalePlace(int place);
    void setAnalyseAlarm(qlonglong id, int type, float high, float low);
    void setSelectedAnalyseAlarm(int type, float high, float low);
    void updateGraphicsItemTemp(qlonglong id, float tmax, QPointF maxPos, float tmin, QPointF minPos, float tavg);
    void setScaleFontSize(int index);
    void unselectAllItems();
    void getAnalyseParamList(QVector<Analyser_T> &list);

    // Overlays and export.
    // Scene units per screen pixel: labels, marks, handles and strokes keep their
    // size on screen when the view scales the picture (1, the default, draws them
    // in picture pixels).
    void setOverlayUnit(qreal unit);
    qreal overlayUnit() const { return m_overlayUnit; }
    void setImage(const QImage &image);
    // As setImage, for a picture that owns its pixels: it is shared, not copied.
    void setSharedImage(const QImage &image);
    // Both positions are in scene coordinates. The call moves the marks but does not make hidden
    // ones visible.
    void updateFrameMeasure(QPointF maxPos, QPointF minPos);
    // Takes effect at the next paint; the call itself asks for no repaint.
    void setFrameMeasureVisible(bool visible);
    void setMouseTemp(float temp);
    // The readout stays hidden until the next onUpdateMousePosition that comes while the measure
    // state is set.
    void hideMouseLabel();
    // The point (0, 0) counts as unset and is not drawn, even while the chart point is visible.
    void setChartPoint(QPoint point);
    void setChartPointVisible(bool visible);
    QImage grabSceneImage();
    void writeAnalysersToJpg(const QString &path);
    void saveSceneImage(const QString &path);
    // Text of the temperature readout at the mouse.
    QString getMouseLabelText() const;

signals:
    void sglUpdateTemperScaleType(int type);
    void sglGraphicsToolChanged(int type);
    void sglGraphicsToolSelect();
    void sglGraphicsItemCreated(qlonglong id, int type, QString name, QList<QPoint> point);
    void sglGraphicsItemResize(qlonglong id, QPointF delta, int index);
    void sglGraphicsItemMoved(qlonglong id, QPointF delta);
    void sglGraphicsItemChanged(qlonglong id);
    void sglGraphicsItemSelected(qlonglong id);
    void sglGraphicsItemRemoved(qlonglong id);
    void sglGraphicsItemUnselected();
    void sglGraphicsItemCleared();
    void sglGraphicsItemFull();
    void sglGraphicsSceneStroke(QRect area);
    void sglUpdateThreePhaseType(int type);
    void sglGraphicsSceneZoom(int zoom);
    void sglUpdateMousePosition(QPoint pos);
    void sglGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam);
    void sglUpdateGraphicsItem();

public slots:
    void onGraphicsItemUnselected();
    void onGraphicsItemSelected(qlonglong id);
    void onGraphicsItemAreaReady();
    void onGraphicsItemChanged(qlonglong id);
    void onUpdateMousePosition(QPoint pos);
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);
    void onUpdateTemperMarkType(int index);
    void onUpdateScaleFontColor(int index);
    void onUpdateScaleFontSize(int index);
    void onUpdateScaleTextColor(int index);
    void onUpdateMouseCurousShow(int index);
    void onUpdateTemperItemArea(int index);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

public:
    // The objects' label boxes as drawn, by object id: a label that would cover the label of
    // an older object is moved clear of it. Null for objects that show no label.
    QMap<qlonglong, QRectF> labelPlaces();

private:
    QList<GraphicsItem *> graphicsItems() const;
    // The label of each object, moved clear of the labels before it.
    QVector<ItemScaleInfo> placedLabels(const QList<GraphicsItem *> &items);
    GraphicsItem *findItem(qlonglong id) const;
    int itemCap() const;
    bool isDrawingTool() const;
    QRectF innerRect() const;
    static bool exceedsDragThreshold(const QPointF &a, const QPointF &b);
    void finishDrag();
    void finishMultiClick();
    bool multiClickCreates() const;
    bool dragCreates() const;
    void resetGesture();
    void emitStrokeArea();
    void createItemFromGesture();
    GraphicsItem *newItem(int kind);
    void setupGraphicsItem(GraphicsItem *item, bool assignId, bool assignName);
    void applyPointsToItem(GraphicsItem *item, int kind, const QList<QPoint> &points) const;
    QPointF adjustPointToScene(const QPointF &point) const;
    QString generateItemName();
    QString nextThreePhaseName();
    void unselectItemsForDrawing();
    void hideChartPoint();

    void loadDisplaySettings();
    void setScaleColor(int index);
    void setLabelTextColor(int index);
    void applyLabelFontSize(int index);
    QString rangeText(float value) const;
    void updateMouseLabelRect();
    void drawGesturePreview(QPainter *painter);
    void drawMouseLabel(QPainter *painter);
    void drawFrameMeasureMarks(QPainter *painter);
    void drawItemOverlays(QPainter *painter);
    void drawItemMarks(QPainter *painter, const ItemMarkInfo &info);
    void drawLabelBox(QPainter *painter, const QRectF &rect, const QString &text);
    void drawAreaTexts(QPainter *painter, const ItemAreaInfo &info);
    void drawChartPoint(QPainter *painter);
    void paintAnalysers(QPainter *painter);
    void paintExport(QImage &image);

    // Limits of the mouse readout. Except for version type 17, a temperature beyond them is shown
    // as ">" or "<" with the limit instead of its own value.
    float m_rangeUpper = 0.0f;
    float m_rangeLower = 0.0f;
    // The gesture preview needs both this flag and m_moved, so a press alone shows nothing.
    bool m_pressed = false;
    bool m_moved = false;
    // Shapes are stroked with m_outerPen first and this pen second along the same path, so a wider
    // outer pen shows as an edge on both sides. setScaleColor recolours only this one.
    QPen m_innerPen;
    QPen m_outerPen;
    QColor m_shapeColor;
    QPointF m_startPoint;
    QPointF m_currentPoint;
    QPointF m_firstPoint;
    QPointF m_lastClickedPoint;
    QPolygonF m_clickedPoints;
    // Set by the first non-null picture. Passing a null picture later leaves it, and the old
    // picture, in place.
    bool m_hasImage = false;
    QImage m_backgroundImage;
    // Second reference to the picture, taken under the lock and painted outside it. QImage shares
    // its pixels, so this costs no copy, and a picture set during the paint cannot take these
    // pixels away.
    QImage m_drawnImage;
    QMutex m_imageMutex;
    bool m_mouseLabelVisible = false;
    float m_mouseTemp = 0.0f;
    QPoint m_mousePos;
    // In scene units, already multiplied by m_overlayUnit; drawMouseLabel divides by the unit
    // again because it draws with a scaled painter.
    QRectF m_labelRect;
    QFont m_labelFont;
    QColor m_textColor;
    QColor m_backgroundColor;
    // In unscaled pixels: the font height plus 6. drawLabelBox uses it as the limit for the boxes
    // it accepts.
    int m_labelHeight = 0;
    // Stays above zero, because setOverlayUnit ignores other values; the label painters divide by
    // it.
    qreal m_overlayUnit = 1.0;
    bool m_showMouseCross = true;
    bool m_frameMarksVisible = false;
    QPointF m_frameMaxPos;
    QPointF m_frameMinPos;
    QPen m_maxPen;
    QPen m_minPen;
    QPen m_markOutlinePen;
    bool m_chartPointVisible = false;
    QPointF m_chartPoint;
    bool m_measureState = false;
    bool m_limitedMode = false;
    bool m_viewSelected = false;
    int m_threePhaseCounter = 0;
    int m_tempUnit = 0;
    int m_precision = 1;
    TableCommonSetting m_commonSetting;
    int m_currentKind = 0;
    // Chooses the preview shape: 2 a small circle, 3 an open polyline, 4 a dotted line, 5, 8 and 9
    // a rectangle, 6 an ellipse, 7 a closed polygon. Other values have no preview.
    int m_currentTool = 0;
    // 0 draws no frame mark, 1 the maximum, 2 the minimum, 3 both. The stored setting is numbered
    // differently and is converted by frameMarkTypeFromSetting.
    int m_frameMarkType = 0;
    int m_scaleType = 0;
    // Setting values outside 1 to 4 are stored as 0. With 3 and 4 the readout also shows the mouse
    // position.
    int m_areaMode = 0;
    bool m_justCreated = false;
};
