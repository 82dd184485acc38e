#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QVector>
#include <QWidget>

// One picture of the algorithm tools at an adjustable zoom, sized to the zoomed
// picture (it sits in a scroll area). Mode 0 shows a splice result, mode 1 a
// rebuild result; in mode 2 the user drags a rectangle over the picture, the
// widget reports it in picture pixels and shows the region outlines it is given
// back. The wheel zooms in steps of 0.1, from 0.5 up to 3.0 in mode 2 and up to
// 1.0 in the other modes.
class imageAlogorithmPaintWidget : public QWidget
{
    Q_OBJECT

public:
    explicit imageAlogorithmPaintWidget(QWidget *parent = nullptr);

    void setImage(int mode, const QPixmap &pixmap, const QList<QVector<QPoint>> &contours,
                  const QString &path);
    void setContours(const QList<QVector<QPoint>> &contours);
    // In mode 2: sigUpdateImageInfo with the picture and its outlines.
    void returnImageInfo();

signals:
    void sigUpdateImageInfo(QImage img, QList<QVector<QPoint>> contours);
    // paintRect false: the whole picture, corners (0, 0) and (width, height).
    void sigPaintFinished(bool paintRect, QImage img, QString path, QPoint leftTopP, QPoint rightBottomP);

protected:
    bool event(QEvent *event) override;

private:
    QPoint clampedPosition(const QPoint &pos) const;
    void onRelease(const QMouseEvent *event);
    void reportRegion();
    void onWheel(const QWheelEvent *event);
    void paintPicture();

    int mode = 0;
    QImage image;
    bool pressed = false;
    bool released = false;
    QPoint startPoint {-1, -1};
    QPoint endPoint {-1, -1};
    QList<QPoint> rectPoints;
    double scale = 1.0;
    bool contoursShown = false;
    QString filePath;
    QList<QVector<QPoint>> contours;
};
