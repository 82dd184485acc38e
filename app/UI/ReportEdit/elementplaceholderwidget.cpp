/*
 * Draws the placeholder for an element being inserted, with its collisions filled in and a black
 * frame on top.
 */
#include "UI/ReportEdit/elementplaceholderwidget.h"

#include <QPainter>

ElementPlaceHolderWidget::ElementPlaceHolderWidget(QWidget *parent)
    : QLabel(parent)
{
}

void ElementPlaceHolderWidget::addConflictRect(const QRect &rect)
{
    // Stored relative to this widget: at position (100, 50) a corner at (110, 60) becomes (10,
    // 10). After a move the rectangles must be cleared and added again.
    m_conflicts.append(QRect(rect.topLeft() - pos(), rect.bottomRight() - pos()));
}

void ElementPlaceHolderWidget::clearConflictRects()
{
    m_conflicts.clear();
}

void ElementPlaceHolderWidget::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The frame is drawn last, so the filled areas do not cover it.
    QPainter painter(this);
    for (const QRect &r : m_conflicts)
        painter.fillRect(r, QColor(255, 155, 155));
    QPen pen(Qt::black);
    pen.setWidth(2);
    painter.setPen(pen);
    painter.drawRect(rect());
}
