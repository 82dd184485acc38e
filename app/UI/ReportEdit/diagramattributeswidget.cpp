/*
 * Lets the user tie a selected diagram element to an infrared image on its page and to an analysis
 * object within that image. setCurrentReportElement fills both boxes with their signals
 * disconnected, so that loading is not taken for a user's choice. After that a choice in the first
 * box is stored in the element and refills the second, whose choice is stored as well. With no
 * element the boxes are empty and the content is disabled.
 */
#include "UI/ReportEdit/diagramattributeswidget.h"

#include "Common/Core/translator.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportpage.h"
#include "UI/ReportEdit/reportanalyzeobjectcombobox.h"
#include "UI/ReportEdit/reportelementbasewidget.h"
#include "UI/ReportEdit/reportirimagescombobox.h"
#include "UI/ReportEdit/reportpagewidget.h"

#include <QLabel>
#include <QVBoxLayout>

// The boxes get their parents from addAttributeRow. Their signals stay unconnected until the first
// call of setCurrentReportElement.
DiagramAttributesWidget::DiagramAttributesWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DiagramAttributesWidget"));
    m_frame = buildAttributePanelFrame(this, QMargins(6, 6, 12, 9));
    m_relatedImage = new ReportIrImagesComboBox;
    m_relatedImage->setObjectName(QStringLiteral("comboBox_related_image"));
    m_relatedImage->setFixedWidth(120);
    m_relatedLabel = new QLabel;
    m_relatedLabel->setObjectName(QStringLiteral("label_related_image"));
    addAttributeRow(m_frame.content, "widget_related_image", m_relatedLabel, 84, m_relatedImage);
    m_object = new ReportAnalyzeObjectComboBox;
    m_object->setObjectName(QStringLiteral("comboBox_analyze_object"));
    m_object->setFixedWidth(120);
    m_objectLabel = new QLabel;
    m_objectLabel->setObjectName(QStringLiteral("label_analyze_object"));
    addAttributeRow(m_frame.content, "widget_analyze_object", m_objectLabel, 84, m_object);
    // Needs the rows above, since the captions are elided to the label width of 84 set there.
    updateWidgetsText();
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &DiagramAttributesWidget::updateWidgetsText);
}

DiagramAttributesWidget::~DiagramAttributesWidget() = default;

void DiagramAttributesWidget::updateWidgetsText()
{
    m_frame.labelTitle->setText(Translator::getText("REPORT_ATTRIBUTES_CHART_PARAMS"));
    setElidedCaption(m_relatedLabel, Translator::getText("REPORT_ATTRIBUTES_RELATED_IMAGE"), false);
    setElidedCaption(m_objectLabel, Translator::getText("REPORT_ATTRIBUTES_ANALYZE_OBJECT"), false);
}

// UniqueConnection keeps a repeated call from making a slot run twice. It works with member
// functions only, so these slots cannot become lambdas.
void DiagramAttributesWidget::connectSignals()
{
    connect(m_relatedImage, &ReportIrImagesComboBox::sigElementSelected, this,
            &DiagramAttributesWidget::setRelatedElementId, Qt::UniqueConnection);
    connect(m_object, &ReportAnalyzeObjectComboBox::sigAnalyzeObjectSelected, this,
            &DiagramAttributesWidget::setRelatedObject, Qt::UniqueConnection);
}

// Drops whatever the two boxes send to this panel; the language connection has another sender and
// stays.
void DiagramAttributesWidget::disconnectSignals()
{
    disconnect(m_relatedImage, nullptr, this, nullptr);
    disconnect(m_object, nullptr, this, nullptr);
}

// Needs a current element: m_widget is used without a check, and both callers make sure of it.
void DiagramAttributesWidget::showAnalyzeObjects()
{
    m_object->clear();
    ReportPageWidget *pageWidget = m_widget->pageWidget();
    ReportPage *page = pageWidget ? pageWidget->reportPage() : nullptr;
    const QString id = m_widget->relatedKeyElementId();
    // The cast gives null when the id belongs to an element that is not an image, and the object
    // box then stays empty.
    auto *image = page && !id.isEmpty() ? dynamic_cast<ReportElementImage *>(page->findReportElement(id)) : nullptr;
    if (!image || image->imagePath().isEmpty())
        return;
    m_object->setCurrentIrImage(image->imagePath(), m_widget->elementType());
    // The stored object can be looked up only once the list is filled. If it is not found, the
    // selection stays as the fill left it.
    const int index = m_object->findText(m_widget->relatedAnalyzeObject());
    if (index >= 0)
        m_object->setCurrentIndex(index);
}

void DiagramAttributesWidget::setCurrentReportElement(ReportElementBaseWidget *widget)
{
    disconnectSignals();
    // If the element widget is destroyed, m_widget is already null when this callback runs, so the
    // panel empties itself without touching the dying widget.
    m_widget.set(widget, this, [this] { setCurrentReportElement(nullptr); });
    if (!m_widget) {
        m_relatedImage->clear();
        m_object->clear();
        m_frame.content->setEnabled(false);
        // Connected on this path too, so that the signals are in the same state after either way
        // out.
        connectSignals();
        return;
    }
    ReportPageWidget *page = m_widget->pageWidget();
    m_relatedImage->setCurrentPage(page ? page->reportPage() : nullptr, m_widget->relatedKeyElementId());
    showAnalyzeObjects();
    m_frame.content->setEnabled(true);
    connectSignals();
}

void DiagramAttributesWidget::setRelatedElementId(QString element_id)
{
    if (!m_widget)
        return;
    m_widget->setRelatedKeyElementId(element_id);
    // Comes after the id is stored, because showAnalyzeObjects reads it back from the element.
    showAnalyzeObjects();
}

void DiagramAttributesWidget::setRelatedObject(QString object_id)
{
    if (m_widget)
        m_widget->setRelatedAnalyzeObject(object_id);
}
