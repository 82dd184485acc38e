/*
 * Shows a scaled picture with its file name under a foldable title, and reports presses on the
 * picture. Pictures from a path, from a caller or from a bare image all pass through showPicture,
 * which falls back to the placeholder for a null image. Whether the placeholder is on show is read
 * from the label itself, not from a separate flag, and decides whether a press emits
 * sigImageClicked.
 */
#include "UI/AnalysePanels/thumbnailbar.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/translator.h"
#include "UI/AnalysePanels/attributepictures.h"
#include "UI/AnalysePanels/panelbar.h"
#include "UI/AnalysePanels/thumbnailsource.h"
#include "UI/Common/uiresources.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

ThumbnailBar::ThumbnailBar(QWidget *parent) : QFrame(parent)
{
    initAttributePictures();
    buildForm();
    updateWidgetsText();
    // The label exists once buildForm has run, and without this filter eventFilter would not see
    // its mouse presses.
    m_labelImage->installEventFilter(this);
    m_placeholder =
        QPixmap(editionPicture(ConfigInfo::getVersionType(), QStringLiteral("analyse/no_image.png")));
    m_labelImage->setPixmap(m_placeholder);
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ThumbnailBar::updateWidgetsText);
}

void ThumbnailBar::buildForm()
{
    setObjectName(QStringLiteral("ThumbnailBar"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMaximumHeight(201);
    resize(228, 201);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("ThumbnailLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    const PanelBarTitle title = addPanelBarTitle(this, outer, "tb", QSize(66, 20));
    m_labelTitle = title.label;

    auto *function = new QFrame(this);
    function->setObjectName(QStringLiteral("tb_FunctionFrame"));
    function->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *frameLayout = new QVBoxLayout(function);
    frameLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    frameLayout->setContentsMargins(11, 4, 11, 0);
    auto *pictureLayout = new QVBoxLayout();
    pictureLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pictureLayout->setSpacing(4);
    // The top margin is left at the style's default.
    pictureLayout->setContentsMargins(0, -1, 0, 3);
    frameLayout->addLayout(pictureLayout);
    outer->addWidget(function);
    m_fold = new PanelBarFold(title.fold, function);

    m_labelImage = new QLabel(function);
    m_labelImage->setObjectName(QStringLiteral("tb_labelImage"));
    m_labelImage->setMinimumHeight(kPictureHeight);
    m_labelImage->setMaximumSize(222, kPictureHeight);
    m_labelImage->setAlignment(Qt::AlignCenter);
    m_labelName = new QLabel(function);
    m_labelName->setObjectName(QStringLiteral("tb_labelImageName"));
    // setElidedText is called without a width and so elides to the label's own, which this fixes
    // at 200 pixels.
    m_labelName->setFixedWidth(200);
    m_labelName->setFrameShadow(QFrame::Sunken);
    m_labelName->setAlignment(Qt::AlignCenter);
    m_labelName->setWordWrap(false);
    pictureLayout->addWidget(m_labelImage, 0, Qt::AlignHCenter);
    pictureLayout->addWidget(m_labelName, 0, Qt::AlignHCenter);
}

bool ThumbnailBar::isFolded() const
{
    return !m_fold->isExpanded();
}

// Copies of a pixmap share its cache key, so the label's copy matches as long as the placeholder
// was the last pixmap set. Another pixmap loaded from the same file would have a different key.
bool ThumbnailBar::showsPlaceholder() const
{
    return m_labelImage->pixmap(Qt::ReturnByValue).cacheKey() == m_placeholder.cacheKey();
}

void ThumbnailBar::showPicture(const QImage &image)
{
    if (image.isNull()) {
        m_labelImage->setPixmap(m_placeholder);
        return;
    }
    // The width follows from the aspect ratio: a picture of 640 by 480 becomes a third wider than
    // kPictureHeight.
    m_labelImage->setPixmap(
        QPixmap::fromImage(image).scaledToHeight(kPictureHeight, Qt::SmoothTransformation));
}

// The infrared picture is asked for when the file gives no picture of its own. If both are null,
// the placeholder appears with the file name still under it.
void ThumbnailBar::setImagePath(const QString &path)
{
    QImage picture = ThumbnailSource::filePicture(path);
    if (picture.isNull())
        picture = ThumbnailSource::infraredPicture(path);
    setPicture(picture, path);
}

void ThumbnailBar::setPicture(const QImage &picture, const QString &path)
{
    // Nothing usable shows the placeholder, never the picture of the file before.
    showPicture(picture);
    setElidedText(m_labelName, QFileInfo(path).fileName());
}

// Replaces the picture alone; the name and tool tip of the last path stay.
void ThumbnailBar::setImage(const QImage &image)
{
    showPicture(image);
}

void ThumbnailBar::clearImage()
{
    m_labelImage->setPixmap(m_placeholder);
    m_labelName->clear();
    // QLabel::clear leaves the tool tip, which would otherwise still hold the previous file name.
    m_labelName->setToolTip(QString());
}

void ThumbnailBar::updateWidgetsText()
{
    const QString title = uiText(QStringLiteral("THUMBNAIL_BAR_TITLE_TEXT"));
    m_labelTitle->setText(title);
    m_labelTitle->setToolTip(title);
}

// QLabel has no click signal, so presses are caught here. The event then goes on to the base class
// and is not consumed.
bool ThumbnailBar::eventFilter(QObject *watched, QEvent *event)
{
    // The press can come from any mouse button, and the signal is sent on press, not on release.
    if (watched == m_labelImage && event->type() == QEvent::MouseButtonPress && !showsPlaceholder())
        emit sigImageClicked();
    return QFrame::eventFilter(watched, event);
}
