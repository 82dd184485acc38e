/*
 * Keeps an arrow as two pixel points on the page, from which the outline, the widget's rectangle
 * and the painting are derived. Setters write each point to the element at once, while a drag
 * writes both at its release.
 */
#pragma once

#include "UI/ReportEdit/reportelementbasewidget.h"

#include <QCursor>
#include <QPainterPath>

class ReportElementArrow;

// An arrow element: selected, moved and its ends dragged by mouse. Without
// element it is the rubber band of an arrow being drawn.
class ReportElementArrowWidget : public ReportElementBaseWidget
{
    Q_OBJECT

public:
    ReportElementArrowWidget(ReportElementArrow *element, QWidget *page);
    explicit ReportElementArrowWidget(QWidget *page);
    ~ReportElementArrowWidget() override;

    void releaseElement() override;
    void setStartPos(const QPoint &point);
    void setEndPos(const QPoint &point);
    QPoint startPos() const { return m_start; }
    QPoint endPos() const { return m_end; }
    void setGeometryFollowsPoints(bool on) { m_followPoints = on; }
    QPainterPath shape() const;
    void updateArrowGeometry();
    bool isArrowSelected() const { return m_selected; }

signals:
    void sglChangeElementFinish(ReportElementArrowWidget *m_pThis);

public slots:
    void setSelectState(bool state) override;
    void updateWidget() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect contentRect() const;

    ReportElementArrow *m_arrow = nullptr;
    QPoint m_start;
    QPoint m_end;
    QRect m_frame;
    QPoint m_pressPos;
    bool m_pressed = false;
    int m_endIndex = -1;
    // -1 is no target, 0 the whole arrow, 1 the end given by m_endIndex (0 start, 1 end).
    int m_dragMode = -1;
    QCursor m_savedCursor = QCursor(Qt::ArrowCursor);
    // Separate from the base class's flag of the same name; setSelectState sets both.
    bool m_selected = false;
    // While off, setStartPos stores the point without refitting the widget.
    bool m_followPoints = false;
};
