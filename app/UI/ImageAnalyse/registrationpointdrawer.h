#pragma once

#include <QImage>
#include <QMap>
#include <QPoint>
#include <QWidget>

// A picture stretched over the whole widget on which the registration points
// 1..3 are set by left clicks once a point id is chosen. Points are kept in
// picture pixels; the widget draws them, and a cursor marker, with the
// picture.
class RegistrationPointDrawer : public QWidget
{
    Q_OBJECT

public:
    explicit RegistrationPointDrawer(QWidget *parent = nullptr);

    void setImage(QImage picture);
    void resetPoints();
    // A point inside the picture becomes the position of that id; any other
    // point removes the id.
    void setPoint(int iPointId, QPoint point);
    // A 100 x 100 close-up of the picture around the point, with its marker;
    // null when the id has no point or there is no picture.
    QImage getPointImage(int iPointId) const;

    QMap<int, QPoint> points() const { return m_points; }
    int currentPointId() const { return m_currentId; }

signals:
    void sigPointChanged(int iPointId, QPoint point);

public slots:
    void startSetPoint(int iPointId);
    void clearPoint(int iPointId);

protected:
    bool event(QEvent *event) override;

private:
    void paint();

    QImage m_image;
    QMap<int, QPoint> m_points;
    int m_currentId = -1;
    QPoint m_cursor {-1, -1};
};
