#pragma once

#include <QGraphicsView>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVector>

class GraphicsScene;
class QAction;
class QUndoStack;
struct Analyser_T;

// The canvas widget: shows one infrared image with its analysis objects. It
// owns its scene, forwards every object operation to it, re-emits its
// signals, keeps an undo stack of moves and resizes and zooms in steps.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsView(QWidget *parent = nullptr);
    ~GraphicsView() override;

    void setImage(const QImage &image);
    // As setImage, for a picture that owns its pixels (not one made on a
    // buffer its owner writes again): the scene shares it instead of a copy.
    void setSharedImage(const QImage &image);
    void createScene(const QRect &rect);
    void clearScene();

    qint64 pasteGraphicsItem(int kind, const QString &name, const QList<QPoint> &points);
    void createGraphicsItem(qint64 id, int kind, const QString &name, const QList<QPoint> &points);
    qint64 addContourItem(int kind, const QString &name, const QList<QPoint> &points);
    void getAnalyseParamList(QVector<Analyser_T> &list);
    QList<QPoint> getGraphicsItemPoints(qint64 id) const;
    int getGraphicsItemNames(QMap<qint64, QString> &names) const;
    int getGraphicsItemCount() const;
    int getSelectedItemCount() const;
    qint64 getSelectedItemId() const;
    void unselectAllItems();
    void setGraphicsItemName(qint64 id, const QString &name);
    void setGraphicsTool(int tool);
    void setMeasureRange(float maximum, float minimum, int mode);
    void updateGraphicsItemTemp(qint64 id, float maxTemp, QPointF maxPos, float minTemp, QPointF minPos,
                                float avgTemp);
    void setAnalyseAlarm(qint64 id, int type, float high, float low);
    void setSelectedAnalyseAlarm(int type, float high, float low);
    void setTemperScalePlace(qint64 id, int place);
    void setSelectedTemperScalePlace(int place);
    int getTemperScalePlace(qint64 id) const;
    void setTemperScaleType(int style);
    void setScaleFontSize(int index);
    void setItemLimitMode(bool limited);
    void setViewSelectedFlag(bool selected);
    void setMeasureState(bool state);
    void setFrameMeasureVisible(bool visible);
    void updateFrameMeasure(QPointF maxPos, QPointF minPos);
    void setMouseTemp(float temp);
    void setChartPoint(QPoint point);
    void setChartPointVisible(bool visible);
    void zoomBy(float factor);
    // The picture fills the view, keeping its aspect ratio, and is fitted again on
    // resizes and new scenes until a zoom step or the actual-size tool; the zoom steps
    // then range from a quarter to four times the fitted size.
    void setFitToView(bool fit);
    bool fitToView() const { return m_fitToView; }
    QImage grabSceneImage();
    void saveSceneImage(const QString &path);
    void writeAnalysersToJpg(const QString &path);

signals:
    void sglGraphicsSceneExist(bool exist);
    void sglGraphicsToolReset();
    void sglGraphicsItemCreated(qlonglong id, int type, QString name, QList<QPoint> point);
    void sglGraphicsItemSelected(qlonglong id);
    void sglGraphicsItemChanged(qlonglong id);
    void sglGraphicsItemRemoved(qlonglong id);
    void sglGraphicsItemUnselected();
    void sglGraphicsItemCleared();
    void sglGraphicsItemFull();
    void sglGraphicsSceneStroke(QRect area);
    void sglGraphicsToolSelect();
    void sglUpdateMousePosition(QPoint pos);
    void sglGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam);
    void sglUpdateGraphicsItem();

public slots:
    void onGraphicsItemMoved(qlonglong id, QPointF delta);
    void onGraphicsItemResize(qlonglong id, QPointF delta, int index);
    void onGraphicsSceneZoom(int zoom);
    void onUpdateUndoStrokeSize(int index);
    void onUpdateThreePhaseType(int type);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The viewport paints its own background when that is opaque, so that the widgets behind
    // it are not painted again with every picture.
    void updateViewportOpacity();
    void paintViewportBackground(QPainter *painter, const QRect &area) const;
    void applyZoom(qreal factor);
    void fitPicture();
    void leaveImage();
    // The view shows the picture with its top left at topLeft of the viewport, where it can.
    void keepPictureAt(QPointF topLeft);
    // Back to the picture centred by the view.
    void releasePicturePlace();

    bool m_limitedMode = false;
    bool m_viewSelected = false;
    bool m_sceneExist = false;
    GraphicsScene *m_scene = nullptr;
    QUndoStack *m_undoStack = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    int m_undoLimit = 0;
    int m_threePhaseType = 0;
    int m_scaleType = 0;
    bool m_fitToView = false;
    bool m_fitted = false;
    qreal m_baseScale = 1.0;
    bool m_placeKept = false;
};
