#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

// One thumbnail tile of the ledger and task views: the picture, the tag of its
// defect level over the top right corner and the file name below. A press
// toggles the selection.
class TaskImageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TaskImageWidget(QWidget *parent = nullptr);
    ~TaskImageWidget() override;

    void setImage(const QImage &image);
    void setImageLevel(const int &level);
    void setImageName(const QString &name);
    void setImagePath(const QString &path);
    QString getImagePath() const;
    bool isSelected() const;

    // The tile tag of a defect level 0 to 4; empty for any other level.
    static QString levelTagPath(int level);
    // The caption of a file name: a line break after every 17 characters,
    // none when the name holds a CJK ideograph.
    static QString captionText(const QString &name);

protected:
    bool event(QEvent *event) override;

private:
    void paintTile();

    QImage m_image;
    int m_level = 0;
    QString m_path;
    bool m_selected = false;
    QFrame *imageFrame = nullptr;
    QLabel *labelImageName = nullptr;
};
