/*
 * Turns a left-button drag into signals that carry the offset from the press position, in this
 * widget's own coordinates.
 */
#include "UI/Common/custommoveable.h"

#include <QMouseEvent>

CustomMoveable::CustomMoveable(QWidget *parent)
    : QWidget(parent)
{
    // Without this attribute a plain QWidget subclass does not paint a style sheet's background.
    setAttribute(Qt::WA_StyledBackground);
}

void CustomMoveable::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        m_pressPos = event->pos();
        m_dragging = true;
    }
    QWidget::mousePressEvent(event);
}

void CustomMoveable::mouseMoveEvent(QMouseEvent *event)
{
    // Pressed at (10, 10) and moved to (15, 12), it emits (5, 2); the press position is not
    // updated, as the widget moves along with its dialog.
    if (m_dragging) {
        m_currentPos = event->pos();
        // The dialog follows, so the press position stays under the mouse.
        if (m_currentPos != m_pressPos)
            emit sglPositionChanged(m_currentPos - m_pressPos);
    }
    QWidget::mouseMoveEvent(event);
}

void CustomMoveable::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPos = QPoint(0, 0);
        m_currentPos = QPoint(0, 0);
        m_dragging = false;
    }
    QWidget::mouseReleaseEvent(event);
}
