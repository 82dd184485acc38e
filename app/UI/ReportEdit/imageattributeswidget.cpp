/*
 * Edits the selected image element: its type, the infrared image it is related to and its picture
 * file. setCurrentReportElement loads the element's values while the signals are disconnected,
 * then connects them, and from there each change goes straight to the element widget. The type
 * decides which of the two lower rows is visible. Slots that need an image widget cast the current
 * element each time and do nothing if it is another kind or gone.
 */
#include "UI/ReportEdit/imageattributeswidget.h"

#include "Common/Core/translator.h"
#include "UI/Common/customcombobox.h"
#include "UI/ReportEdit/reportelementimagewidget.h"
#include "UI/ReportEdit/reportirimagescombobox.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ImageAttributesWidget::ImageAttributesWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageAttributesWidget"));
    m_frame = buildAttributePanelFrame(this, QMargins(6, 6, 12, 9));
    m_imageType = new CustomComboBox;
    m_imageType->setObjectName(QStringLiteral("comboBox_image_type"));
    m_imageType->setFixedWidth(120);
    // Empty entries to be named by updateWidgetsText, since setItemText changes only entries that
    // exist. Their order is a rule of this class: 0 infrared, 1 visible light, 2 plain picture.
    for (int i = 0; i < 3; ++i)
        m_imageType->addItem(QString());
    m_typeLabel = new QLabel;
    m_typeLabel->setObjectName(QStringLiteral("label_image_type"));
    addAttributeRow(m_frame.content, "widget_image_type", m_typeLabel, 84, m_imageType);
    m_relatedImage = new ReportIrImagesComboBox;
    m_relatedImage->setObjectName(QStringLiteral("comboBox_related_image"));
    m_relatedImage->setFixedWidth(120);
    m_relatedLabel = new QLabel;
    m_relatedLabel->setObjectName(QStringLiteral("label_related_image"));
    // The row itself is kept, so that showRows can hide label and control together.
    m_relatedRow = addAttributeRow(m_frame.content, "widget_related_image", m_relatedLabel, 84, m_relatedImage);
    m_browse = new QPushButton;
    m_browse->setObjectName(QStringLiteral("btn_image_browser"));
    m_browse->setFixedWidth(120);
    m_pathLabel = new QLabel;
    m_pathLabel->setObjectName(QStringLiteral("label_image_path"));
    m_pathRow = addAttributeRow(m_frame.content, "widget_image_path", m_pathLabel, 84, m_browse);
    updateWidgetsText();
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ImageAttributesWidget::updateWidgetsText);
}

ImageAttributesWidget::~ImageAttributesWidget() = default;

// Runs once from the constructor and again on each language change. Renaming entries in place
// keeps the selected index.
void ImageAttributesWidget::updateWidgetsText()
{
    m_frame.labelTitle->setText(Translator::getText("REPORT_ATTRIBUTES_IMAGE_PARAMS"));
    setElidedCaption(m_typeLabel, Translator::getText("REPORT_ATTRIBUTES_IMAGE_TYPE"));
    setElidedCaption(m_relatedLabel, Translator::getText("REPORT_ATTRIBUTES_RELATED_IMAGE"));
    setElidedCaption(m_pathLabel, QStringLiteral("%1:").arg(Translator::getText("IMAGE_ANALYSE_IMAGE_INPUT")), false);
    m_browse->setText(Translator::getText("VIDEO_ANALYSE_PATH_BROWSER"));
    m_imageType->setItemText(0, Translator::getText("REPORT_ATTRIBUTES_IMAGE_TYPE_IR"));
    m_imageType->setItemText(1, Translator::getText("REPORT_ATTRIBUTES_IMAGE_TYPE_VL"));
    m_imageType->setItemText(2, Translator::getText("REPORT_ATTRIBUTES_IMAGE_TYPE_NORMAL"));
    // The tool tip is a copy of the entry's text and would otherwise stay in the old language.
    // With no selection there is nothing to copy.
    if (m_imageType->currentIndex() >= 0)
        m_imageType->setToolTip(m_imageType->currentText());
}

void ImageAttributesWidget::connectSignals()
{
    connect(m_relatedImage, &ReportIrImagesComboBox::sigElementSelected, this,
            &ImageAttributesWidget::setRelatedElementId, Qt::UniqueConnection);
    // currentIndexChanged also fires when code sets the index, which is why a load has to happen
    // while this is disconnected.
    connect(m_imageType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ImageAttributesWidget::setImageType, Qt::UniqueConnection);
    connect(m_browse, &QPushButton::clicked, this, &ImageAttributesWidget::setImagePath, Qt::UniqueConnection);
}

// Only connections from these three controls to the panel are dropped; the one to the translator
// remains.
void ImageAttributesWidget::disconnectSignals()
{
    disconnect(m_relatedImage, nullptr, this, nullptr);
    disconnect(m_imageType, nullptr, this, nullptr);
    disconnect(m_browse, nullptr, this, nullptr);
}

// Works without an element or a page too, passing a null page and an empty id.
void ImageAttributesWidget::showRelatedImages()
{
    ReportPageWidget *page = m_widget ? m_widget->pageWidget() : nullptr;
    m_relatedImage->setCurrentPage(page ? page->reportPage() : nullptr,
                                   m_widget ? m_widget->relatedKeyElementId() : QString());
}

// An infrared image shows neither row, a visible-light image the related image, and any other code
// the file row.
void ImageAttributesWidget::showRows(int code)
{
    m_relatedRow->setVisible(code == ReportVlImage);
    m_pathRow->setVisible(code != ReportIrImage && code != ReportVlImage);
}

// The order matters: disconnect, switch the element, load, connect. Setting the index while
// connected would run setImageType and write the type back to the element being loaded.
void ImageAttributesWidget::setCurrentReportElement(ReportElementBaseWidget *widget)
{
    disconnectSignals();
    // Runs after m_widget has become null, so the destroyed element leads to the empty branch
    // below.
    m_widget.set(widget, this, [this] { setCurrentReportElement(nullptr); });
    if (m_widget) {
        showRelatedImages();
        const int code = m_widget->elementType();
        // Codes other than infrared and visible light fall to index 2, the plain picture.
        // setImageType holds the reverse mapping, and the two must be changed together.
        m_imageType->setCurrentIndex(code == ReportIrImage ? 0 : code == ReportVlImage ? 1 : 2);
        showRows(code);
        m_imageType->setToolTip(m_imageType->currentText());
        m_frame.content->setEnabled(true);
    } else {
        // An index of -1 shows no entry at all. The rows keep their visibility and are merely
        // disabled with the content.
        m_imageType->setCurrentIndex(-1);
        m_imageType->setToolTip(QString());
        m_relatedImage->clear();
        m_frame.content->setEnabled(false);
    }
    connectSignals();
}

void ImageAttributesWidget::setImageType(int index)
{
    auto *image = qobject_cast<ReportElementImageWidget *>(m_widget.get());
    if (!image)
        return;
    m_imageType->setToolTip(m_imageType->currentText());
    // Index -1 would also count as a plain picture here, but the panel sets it only while this
    // slot is disconnected.
    const int code = index == 0 ? ReportIrImage : index == 1 ? ReportVlImage : ReportImage;
    image->setImageType(code);
    showRows(code);
    // Reloads the box from the element after the type has changed, so it shows the id the element
    // holds now.
    showRelatedImages();
}

void ImageAttributesWidget::setRelatedElementId(QString element_id)
{
    if (m_widget)
        m_widget->setRelatedKeyElementId(element_id);
}

// An empty result means the user cancelled. The empty directory argument leaves the starting
// folder to Qt.
QString ImageAttributesWidget::askImagePath(const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(this, caption, QString(), filter);
}

// The dialog runs its own event loop, in which the element can be destroyed. The pointer taken
// before it serves only as an early check and must not be used afterwards.
void ImageAttributesWidget::setImagePath()
{
    auto *image = qobject_cast<ReportElementImageWidget *>(m_widget.get());
    if (!image)
        return;
    const QString path = askImagePath(Translator::getText("PUBLIC_MODULE_APP_OPEN"),
                                      Translator::getText("VIDEO_ANALYSE_SAVE_IMAGE")
                                          + QStringLiteral("(*.jpg *.jpeg *.png *.bmp)"));
    if (path.isEmpty())
        return;
    const QImage picture(path);
    // The dialog may have outlived the element.
    image = qobject_cast<ReportElementImageWidget *>(m_widget.get());
    // An unreadable file gives a null QImage; the element then keeps its picture, and no message
    // is shown.
    if (picture.isNull() || !image)
        return;
    image->setImage(picture);
}
