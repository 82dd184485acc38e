/*
 * Turns two events of the list into signals for its owner: the scroll bar arriving at its maximum
 * and the Delete key.
 */
#include "UI/FileManage/imagelistwidget.h"

#include <QKeyEvent>
#include <QScrollBar>

ImageListWidget::ImageListWidget(QWidget *parent) : QListWidget(parent)
{
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ImageListWidget::onScrollChanged);
}

void ImageListWidget::onScrollChanged(int value)
{
    if (value == verticalScrollBar()->maximum())
        emit sigReachedBottom();
}

void ImageListWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Delete) {
        // The base class is not called, so arrow keys don't move the selection; the event goes on
        // to the parent.
        event->ignore();
        return;
    }
    event->accept();
    emit sigKeyBoardDelete();
}
