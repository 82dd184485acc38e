/*
 * Passes each change in the text panel straight on to the selected element.
 * setCurrentReportElement cuts the control connections, loads the controls from the element and
 * connects them again, so values set while loading do not come back as edits. The setters reach
 * the element through m_widget and send nothing while it is empty. The text type also decides
 * which rows show, both on loading and in setTextType.
 */
#include "UI/ReportEdit/textattributeswidget.h"

#include "Common/Core/translator.h"
#include "UI/Common/customcombobox.h"
#include "UI/ReportEdit/reportelementtextwidget.h"
#include "UI/ReportEdit/reportirimagescombobox.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TextAttributesWidget::TextAttributesWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TextAttributesWidget"));
    m_frame = buildAttributePanelFrame(this, QMargins(6, 6, 12, 9));
    m_textType = new CustomComboBox;
    m_textType->setObjectName(QStringLiteral("comboBox_text_type"));
    m_textType->setFixedWidth(120);
    // Two empty items hold the places for the texts that updateWidgetsText sets: index 0 stands
    // for ReportText and index 1 for ReportImageNotes. Loading and setTextType both count on this
    // order.
    m_textType->addItem(QString());
    m_textType->addItem(QString());
    m_typeLabel = new QLabel;
    m_typeLabel->setObjectName(QStringLiteral("label_text_type"));
    m_typeRow = addAttributeRow(m_frame.content, "widget_text_type", m_typeLabel, 84, m_textType);
    m_relatedImage = new ReportIrImagesComboBox;
    m_relatedImage->setObjectName(QStringLiteral("comboBox_related_image"));
    m_relatedImage->setFixedWidth(120);
    m_relatedLabel = new QLabel;
    m_relatedLabel->setObjectName(QStringLiteral("label_related_image"));
    m_relatedRow = addAttributeRow(m_frame.content, "widget_related_image", m_relatedLabel, 84, m_relatedImage);
    m_font.build(m_frame.content);
    // Must come after the labels and both items exist, as their texts are set without a null
    // check.
    updateWidgetsText();
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &TextAttributesWidget::updateWidgetsText);
}

TextAttributesWidget::~TextAttributesWidget() = default;

void TextAttributesWidget::updateWidgetsText()
{
    m_frame.labelTitle->setText(Translator::getText("REPORT_ATTRIBUTES_TEXT_PARAMS"));
    setElidedCaption(m_relatedLabel, Translator::getText("REPORT_ATTRIBUTES_RELATED_IMAGE"));
    m_typeLabel->setText(Translator::getText("REPORT_ATTRIBUTES_TEXT_TYPE"));
    // Retexting items in place keeps the selection and emits nothing.
    m_textType->setItemText(0, Translator::getText("REPORT_ATTRIBUTES_TEXT_NORMAL"));
    m_textType->setItemText(1, Translator::getText("REPORT_ATTRIBUTES_TEXT_REMARK"));
    // The tool tip repeats the chosen text, so it has to follow a language change; index -1 means
    // that nothing is chosen.
    if (m_textType->currentIndex() >= 0)
        m_textType->setToolTip(m_textType->currentText());
}

// Qt::UniqueConnection refuses a second identical connection, so a repeated call cannot make one
// change run a setter twice. This works only with member function slots; a lambda here would not
// be recognised as a duplicate.
void TextAttributesWidget::connectSignals()
{
    connect(m_relatedImage, &ReportIrImagesComboBox::sigElementSelected, this, &TextAttributesWidget::setRelatedElementId,
            Qt::UniqueConnection);
    connect(m_font.font, &QFontComboBox::currentFontChanged, this, &TextAttributesWidget::setFont, Qt::UniqueConnection);
    connect(m_font.fontSize, &QComboBox::currentTextChanged, this, &TextAttributesWidget::setFontSize,
            Qt::UniqueConnection);
    // QPushButton::clicked follows user action and is not emitted by setChecked, unlike the change
    // signals of the boxes.
    connect(m_font.bold, &QPushButton::clicked, this, &TextAttributesWidget::setBold, Qt::UniqueConnection);
    connect(m_font.italic, &QPushButton::clicked, this, &TextAttributesWidget::setItalic, Qt::UniqueConnection);
    connect(m_font.underline, &QPushButton::clicked, this, &TextAttributesWidget::setUnderline, Qt::UniqueConnection);
    connect(m_font.left, &QPushButton::clicked, this, &TextAttributesWidget::setAlignLeft, Qt::UniqueConnection);
    connect(m_font.center, &QPushButton::clicked, this, &TextAttributesWidget::setAlignCenter, Qt::UniqueConnection);
    connect(m_font.right, &QPushButton::clicked, this, &TextAttributesWidget::setAlignRight, Qt::UniqueConnection);
    connect(m_textType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TextAttributesWidget::setTextType,
            Qt::UniqueConnection);
}

// The null signal and null slot act as wildcards: each link from these controls to this panel
// goes, while their links to other receivers stay. A control added to connectSignals must be added
// here too, or loading it would write to the element.
void TextAttributesWidget::disconnectSignals()
{
    disconnect(m_relatedImage, nullptr, this, nullptr);
    disconnect(m_font.font, nullptr, this, nullptr);
    disconnect(m_font.fontSize, nullptr, this, nullptr);
    for (QPushButton *b : {m_font.bold, m_font.italic, m_font.underline, m_font.left, m_font.center, m_font.right})
        disconnect(b, nullptr, this, nullptr);
    disconnect(m_textType, nullptr, this, nullptr);
}

// Without an element the image box gets a null page and an empty id.
void TextAttributesWidget::showRelatedImages()
{
    ReportPageWidget *page = m_widget ? m_widget->pageWidget() : nullptr;
    m_relatedImage->setCurrentPage(page ? page->reportPage() : nullptr, m_widget ? m_widget->relatedKeyElementId() : QString());
}

void TextAttributesWidget::setCurrentReportElement(ReportElementBaseWidget *widget)
{
    // Comes before m_widget changes, so no control can write a loaded value to the old or the new
    // element.
    disconnectSignals();
    // The callback clears the panel on the same path as a call with no element.
    m_widget.set(widget, this, [this] { setCurrentReportElement(nullptr); });
    if (m_widget) {
        m_font.load(m_widget->fontSetup());
        const int code = m_widget->elementType();
        // Only these two types have an item. For ReportSmartAnalyze the box keeps its index, and
        // its row is hidden below.
        if (code == ReportText || code == ReportImageNotes) {
            m_textType->setCurrentIndex(code == ReportText ? 0 : 1);
            m_textType->setToolTip(m_textType->currentText());
        }
        m_typeRow->setVisible(code != ReportSmartAnalyze);
        m_relatedRow->setVisible(code != ReportText);
        showRelatedImages();
        m_frame.content->setEnabled(true);
    } else {
        m_textType->setCurrentIndex(-1);
        m_textType->setToolTip(QString());
        m_relatedImage->clear();
        m_frame.content->setEnabled(false);
    }
    // Runs in both cases, with or without an element; the setters check m_widget themselves.
    connectSignals();
}

void TextAttributesWidget::setFont(QFont f)
{
    m_font.font->setToolTip(m_font.font->currentText());
    if (m_widget)
        m_widget->setFontFamily(f.family());
}

void TextAttributesWidget::setFontSize(QString s)
{
    if (m_widget)
        m_widget->setFontSize(s.toInt());
}

void TextAttributesWidget::setBold(bool checked)
{
    if (m_widget)
        m_widget->setBold(checked);
}

void TextAttributesWidget::setItalic(bool checked)
{
    if (m_widget)
        m_widget->setItalic(checked);
}

void TextAttributesWidget::setUnderline(bool checked)
{
    if (m_widget)
        m_widget->setUnderline(checked);
}

// The three alignment slots end here; the number is turned back into a ReportElementAlignment for
// the element.
void TextAttributesWidget::setAlignment(int alignment)
{
    if (m_widget)
        m_widget->setElementAlignment(ReportElementAlignment(alignment));
}

void TextAttributesWidget::setAlignLeft()
{
    setAlignment(AlignLeft);
}

void TextAttributesWidget::setAlignCenter()
{
    setAlignment(AlignCenter);
}

void TextAttributesWidget::setAlignRight()
{
    setAlignment(AlignRight);
}

void TextAttributesWidget::setRelatedElementId(QString element_id)
{
    if (m_widget)
        m_widget->setRelatedKeyElementId(element_id);
}

void TextAttributesWidget::setTextType(int index)
{
    // The cast gives null for no element as well as for an element of another class, so only a
    // ReportElementTextWidget can change its type here.
    auto *text = qobject_cast<ReportElementTextWidget *>(m_widget.get());
    if (!text)
        return;
    m_textType->setToolTip(m_textType->currentText());
    // The related image row follows the rule used on loading: hidden for ReportText, shown for
    // ReportImageNotes. Index -1 fits neither case and changes no type.
    if (index == 0) {
        text->setTextType(ReportText);
        m_relatedRow->hide();
    } else if (index == 1) {
        text->setTextType(ReportImageNotes);
        m_relatedRow->show();
    }
    showRelatedImages();
}
