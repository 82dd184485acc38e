/*
 * Shows one image, found by its id, as a small tile with a frame and a delete button while the
 * mouse is over it. setImageId looks the image up and picture() supplies the pixmap, from the
 * shared cache if one is set, else decoded from the file. The delete button only emits the id; the
 * tile is emptied by a call to clearImage.
 */
#include "UI/FileManage/imageitem.h"

#include "Common/Core/configinfo.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"

#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kPictureHeight = 66;
}

ImageItem::ImageItem(QWidget *parent) : QFrame(parent)
{
    setFixedSize(110, 90);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_imageFrame = new QFrame(this);
    m_imageFrame->setObjectName(QStringLiteral("ImageFrame"));
    layout->addWidget(m_imageFrame);
    m_labImage = new QLabel(m_imageFrame);
    m_labImage->setObjectName(QStringLiteral("lab_Image"));
    // Centred across the tile: 11 + 88 + 11 = 110. The height must match kPictureHeight.
    m_labImage->setGeometry(11, 11, 88, 66);
    m_labImage->setFocusPolicy(Qt::NoFocus);
    m_labImage->setAlignment(Qt::AlignCenter);
    m_btnDelete = new QPushButton(m_imageFrame);
    m_btnDelete->setObjectName(QStringLiteral("btn_Delete"));
    m_btnDelete->setGeometry(85, 2, 22, 22);
    m_btnDelete->setText(QStringLiteral("×"));
    // The button reaches over the right edge of the picture (85 against 99), so it has to lie on
    // top.
    m_btnDelete->raise();
    m_btnDelete->hide();
    connect(m_btnDelete, &QPushButton::clicked, this, &ImageItem::onDeleteButtonClicked);
}

ImageItem::~ImageItem() = default;

// The cache key is m_id, so m_id must already belong to the image passed in.
QPixmap ImageItem::picture(InfraredImage *image) const
{
    if (m_cache) {
        auto it = m_cache->constFind(m_id);
        if (it != m_cache->constEnd())
            return it.value();
    }
    // Decoded straight at the tile's height.
    QImageReader reader(image->getFilePath());
    const QSize size = reader.size();
    // 640 x 480 gives 640 * 66 / 480 = 88, so 88 x 66. The lower bound of 1 keeps a very narrow
    // picture from getting width 0.
    if (size.isValid() && size.height() > 0)
        reader.setScaledSize(QSize(qMax(1, size.width() * kPictureHeight / size.height()), kPictureHeight));
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    // Catches formats whose size is not known before decoding, or whose reader did not scale.
    if (!pixmap.isNull() && pixmap.height() != kPictureHeight)
        pixmap = pixmap.scaledToHeight(kPictureHeight, Qt::SmoothTransformation);
    // A failed decode is not stored, so the next request tries the file again.
    if (m_cache && !pixmap.isNull())
        m_cache->insert(m_id, pixmap);
    return pixmap;
}

void ImageItem::setImageId(const QString &id)
{
    // An id whose image was not found is looked up again on each call.
    if (id == m_id && m_image)
        return;
    m_id = id;
    m_image = ImageManagement::instance()->getImageByUid(id);
    m_labImage->clear();
    if (m_image)
        m_labImage->setPixmap(picture(m_image));
}

void ImageItem::clearImage()
{
    m_id.clear();
    m_image = nullptr;
    m_labImage->clear();
    m_labImage->setFrameShape(QFrame::NoFrame);
    m_labImage->setStyleSheet(QStringLiteral("border:none"));
    m_btnDelete->hide();
}

void ImageItem::onDeleteButtonClicked()
{
    emit sigDeleteButtonClicked(m_id);
}

void ImageItem::enterEvent(QEvent *event)
{
    // Depends on the id, not the image: a tile whose image was not found can still be deleted.
    if (!m_id.isEmpty()) {
        m_labImage->setFrameShape(QFrame::Box);
        if (ConfigInfo::getVersionType() == 8)
            m_labImage->setStyleSheet(QStringLiteral(
                "border-width:2px; border-style:solid; border-color:rgba(255, 204, 0, 1);"));
        else
            m_labImage->setStyleSheet(QStringLiteral(
                "border-width:3px; border-style:solid; border-color:rgba(0, 118, 255, 1);"));
        m_btnDelete->show();
    } else {
        m_imageFrame->setFrameShape(QFrame::NoFrame);
        m_imageFrame->setStyleSheet(QStringLiteral("border:none"));
        m_btnDelete->hide();
    }
    QFrame::enterEvent(event);
}

void ImageItem::leaveEvent(QEvent *event)
{
    m_labImage->setFrameShape(QFrame::NoFrame);
    m_labImage->setStyleSheet(QStringLiteral("border:none"));
    m_btnDelete->hide();
    QFrame::leaveEvent(event);
}
