#pragma once

#include <QFrame>
#include <QHash>
#include <QPixmap>
#include <QString>

class InfraredImage;
class QLabel;
class QPushButton;

// An image tile of the quick report wizard: the picture and a delete button
// shown while the mouse is over a filled tile.
class ImageItem : public QFrame
{
    Q_OBJECT

public:
    explicit ImageItem(QWidget *parent = nullptr);
    ~ImageItem() override;

    // Pictures already decoded, by image id; shared by the tiles of one wizard.
    void setPictureCache(QHash<QString, QPixmap> *cache) { m_cache = cache; }
    void setImageId(const QString &id);
    QString imageId() const { return m_id; }
    void clearImage();

signals:
    void sigDeleteButtonClicked(QString id);

public slots:
    void onDeleteButtonClicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPixmap picture(InfraredImage *image) const;

    QFrame *m_imageFrame = nullptr;
    QLabel *m_labImage = nullptr;
    QPushButton *m_btnDelete = nullptr;
    QString m_id;
    InfraredImage *m_image = nullptr;
    QHash<QString, QPixmap> *m_cache = nullptr;
};
