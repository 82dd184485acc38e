#pragma once

#include <QListWidget>

// The list widget of the file list: reports when the user has scrolled to the
// bottom and when the Delete key is pressed. Other keys do nothing.
class ImageListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ImageListWidget(QWidget *parent = nullptr);

signals:
    void sigReachedBottom();
    void sigKeyBoardDelete();

public slots:
    void onScrollChanged(int value);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
