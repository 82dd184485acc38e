#pragma once

#include <QPoint>
#include <QWidget>

// Title bar of a frameless dialog: a left-button drag reports how far the
// mouse moved since the press; the dialog moves itself by that delta.
class CustomMoveable : public QWidget
{
    Q_OBJECT

public:
    explicit CustomMoveable(QWidget *parent = nullptr);

signals:
    void sglPositionChanged(QPoint delta);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_pressPos{0, 0};
    QPoint m_currentPos{0, 0};
};
