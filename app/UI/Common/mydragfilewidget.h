#pragma once

#include <QListWidget>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

// The list of image files the user drags onto the picture cells. Each entry
// holds the path (role 256), the thumbnail (257) and the full-size picture
// (258); a drag hands all three over as a file-item payload. The list itself
// takes no drops and never loses an entry to a drag.
class MyDragFileWidget : public QListWidget
{
    Q_OBJECT

public:
    enum Role { PathRole = Qt::UserRole, ThumbnailRole = Qt::UserRole + 1, PictureRole = Qt::UserRole + 2 };

    explicit MyDragFileWidget(QWidget *parent = nullptr);

    // Appends an entry: the file name as text, the path as tool tip; an empty path adds nothing.
    void addImageItem(const QString &path, const QPixmap &thumbnail, const QPixmap &picture,
                      const QSize &sizeHint);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QPoint pressPos;
};
