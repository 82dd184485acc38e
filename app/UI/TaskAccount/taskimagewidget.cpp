/*
 * Each tile paints its thumbnail and level tag straight onto the widget, while child widgets carry
 * the caption and the selection tint. The setters store state that paintTile reads at the next
 * paint event; a mouse press flips the selection, which the owner polls through isSelected and
 * getImagePath.
 */
#include "UI/TaskAccount/taskimagewidget.h"

#include "UI/TaskAccount/taskaccountpictures.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
constexpr int kCaptionRun = 17;
// The picture spans y 9 to 81 and the tag starts at y 0, so the tag sticks out 9 pixels above it.
const QRect kThumbnailRect(0, 9, 96, 72);
const QRect kTagRect(66, 0, 30, 30);
} // namespace

TaskImageWidget::TaskImageWidget(QWidget *parent) : QWidget(parent)
{
    initTaskAccountPictures();
    setObjectName(QStringLiteral("TaskImageWidget"));
    setFixedSize(96, 115);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    imageFrame = new QFrame(this);
    imageFrame->setObjectName(QStringLiteral("imageFrame"));
    auto *inner = new QVBoxLayout(imageFrame);
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    auto *placeholder = new QWidget(imageFrame);
    placeholder->setObjectName(QStringLiteral("widget"));
    // Reserves the painted area: 81 pixels here plus the 34 of the caption fill the tile's 115.
    placeholder->setFixedSize(96, 81);
    inner->addWidget(placeholder);
    labelImageName = new QLabel(imageFrame);
    labelImageName->setObjectName(QStringLiteral("labelImageName"));
    labelImageName->setFixedSize(96, 34);
    labelImageName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelImageName->setWordWrap(true);
    labelImageName->setOpenExternalLinks(false);
    inner->addWidget(labelImageName);
    outer->addWidget(imageFrame);
}

TaskImageWidget::~TaskImageWidget() = default;

void TaskImageWidget::setImage(const QImage &image)
{
    m_image = image;
    update();
}

// Schedules no repaint, unlike setImage, so the level shows at the next paint.
void TaskImageWidget::setImageLevel(const int &level)
{
    m_level = level;
}

void TaskImageWidget::setImageName(const QString &name)
{
    labelImageName->setText(captionText(name));
}

void TaskImageWidget::setImagePath(const QString &path)
{
    m_path = path;
}

QString TaskImageWidget::getImagePath() const
{
    return m_path;
}

bool TaskImageWidget::isSelected() const
{
    return m_selected;
}

QString TaskImageWidget::levelTagPath(int level)
{
    if (level < 0 || level > 4)
        return QString();
    return QStringLiteral(":/image/task/Account_node_Picture_tag_%1.png").arg(level);
}

QString TaskImageWidget::captionText(const QString &name)
{
    static const QRegularExpression ideograph(QStringLiteral("[\\x{4e00}-\\x{9fa5}]+"));
    if (name.contains(ideograph))
        return name; // the label's word wrap breaks such names
    QString text = name;
    // The step is one more than the run because each inserted break lengthens the text. A name of
    // 40 characters is broken at 17 and 35, giving lines of 17, 17 and 6.
    for (int position = kCaptionRun; position <= text.size(); position += kCaptionRun + 1)
        text.insert(position, QLatin1Char('\n'));
    return text;
}

bool TaskImageWidget::event(QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        paintTile();
    } else if (event->type() == QEvent::MouseButtonPress) {
        m_selected = !m_selected;
        // The frame is a child and so lies over what paintTile drew; its half-transparent blue
        // tints the picture instead of hiding it.
        imageFrame->setStyleSheet(m_selected ? QStringLiteral("QFrame {background-color:rgba(0,118,255,0.5);}")
                                             : QStringLiteral("QFrame {background-color:transparent;}"));
    }
    return QWidget::event(event);
}

void TaskImageWidget::paintTile()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A null image gives a black tile without a tag.
    if (m_image.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.drawImage(kThumbnailRect, m_image);
    const QString tag = levelTagPath(m_level);
    if (!tag.isEmpty()) {
        const QImage tagImage(tag);
        if (!tagImage.isNull())
            painter.drawImage(kTagRect, tagImage);
    }
}
