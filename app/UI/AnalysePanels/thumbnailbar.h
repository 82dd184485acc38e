#pragma once

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QString>

class PanelBarFold;
class QLabel;

// The thumbnail bar, top of the attribute panel: the current image's picture,
// 150 px high, with its file name under it, or a placeholder when no image is
// selected. A press on a real picture is reported.
class ThumbnailBar : public QFrame
{
    Q_OBJECT

public:
    explicit ThumbnailBar(QWidget *parent = nullptr);

    // The picture of the file (its own, else the rendering of its infrared
    // data, else the placeholder) and its name.
    void setImagePath(const QString &path);
    // The same with the picture given, the file not read: a null picture shows
    // the placeholder.
    void setPicture(const QImage &picture, const QString &path);
    // Shows image; the name stays.
    void setImage(const QImage &image);
    // The placeholder and no name.
    void clearImage();

    bool showsPlaceholder() const;
    bool isFolded() const;

    // Height of a shown picture.
    static constexpr int kPictureHeight = 150;

signals:
    void sigImageClicked();

public slots:
    void updateWidgetsText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void showPicture(const QImage &image);

    QPixmap m_placeholder;
    PanelBarFold *m_fold = nullptr;
    QLabel *m_labelTitle = nullptr;
    QLabel *m_labelImage = nullptr;
    QLabel *m_labelName = nullptr;
};
