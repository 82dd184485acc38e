#pragma once

#include <QListWidget>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

// The list of image files the user drags onto the picture cells. Each entry
// holds the path (role 256), the thumbnail (257) and the full-size picture
// (258) when its owner keeps one; a drag hands all three over as a file-item
// payload, the picture read through the picture source when the entry holds
// none. The list itself takes no drops and never loses an entry to a drag.
class MyDragFileWidget : public QListWidget
{
    Q_OBJECT

public:
    enum Role { PathRole = Qt::UserRole, ThumbnailRole = Qt::UserRole + 1, PictureRole = Qt::UserRole + 2 };

    explicit MyDragFileWidget(QWidget *parent = nullptr);

    using PictureSource = std::function<QPixmap(const QString &path)>;
    // Reads the full-size picture of an entry that holds none, when it is dragged.
    void setPictureSource(PictureSource source) { m_pictureSource = std::move(source); }

    // The full-size picture a drag of the entry carries.
    QPixmap pictureOf(const QListWidgetItem *item) const;

    // Appends an entry: the file name as text, the path as tool tip; an empty path adds nothing.
    void addImageItem(const QString &path, const QPixmap &thumbnail, const QPixmap &picture,
                      const QSize &sizeHint);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QPoint pressPos;
    PictureSource m_pictureSource;
};
