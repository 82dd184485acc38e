/*
 * Keeps track of the current document, page and element and shows the settings panel that fits the
 * element. The public setters work from the top down: a new document brings its current page, and
 * a page brings its current element. They store the pointers through setDocument, setPage and
 * setElement, which also register what happens when the widget goes away. Each change ends in
 * updateCurrentAttributes, which hands the stored pointers to the panels and picks the visible one
 * by the element's type code.
 */
#include "UI/ReportEdit/reportattributeswidget.h"

#include "Common/Core/translator.h"
#include "ReportDocument/reportsetups.h"
#include "UI/Common/buttontip.h"
#include "UI/ReportEdit/diagramattributeswidget.h"
#include "UI/ReportEdit/imageattributeswidget.h"
#include "UI/ReportEdit/pageattributeswidget.h"
#include "UI/ReportEdit/reportdocumentwidget.h"
#include "UI/ReportEdit/reportelementtablewidget.h"
#include "UI/ReportEdit/reportpagewidget.h"
#include "UI/ReportEdit/tableattributeswidget.h"
#include "UI/ReportEdit/textattributeswidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

ReportAttributesWidget::ReportAttributesWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ReportAttributesWidget"));
    resize(400, 615);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *title = new QFrame(this);
    title->setObjectName(QStringLiteral("attributeTitle"));
    title->setFixedHeight(24);
    title->setFrameShape(QFrame::StyledPanel);
    title->setFrameShadow(QFrame::Raised);
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setSpacing(0);
    // The style's own left margin is read before the margins are replaced, so the title text keeps
    // its indent while the other sides go to zero.
    const int left = titleLayout->contentsMargins().left();
    titleLayout->setContentsMargins(left, 0, 0, 0);
    m_titleText = new QLabel(title);
    m_titleText->setObjectName(QStringLiteral("attributeTitleText"));
    m_hide = new QPushButton(title);
    m_hide->setObjectName(QStringLiteral("btnRightHide"));
    m_hide->setFixedSize(22, 22);
    setHideTip(m_hide);
    m_hide->setIcon(m_hide->style()->standardIcon(QStyle::SP_ArrowRight));
    titleLayout->addWidget(m_titleText);
    titleLayout->addStretch(1);
    titleLayout->addWidget(m_hide);
    outer->addWidget(title);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollAreaAttributesContents"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The contents follow the width of the area, which matters because the horizontal scroll bar
    // is off.
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetReportAttributes"));
    contents->setGeometry(0, 0, 400, 591);
    // In the area while still empty: a tree is restyled whole when it gets a parent.
    scroll->setWidget(contents);
    auto *layout = new QVBoxLayout(contents);
    layout->setSpacing(0);
    layout->setContentsMargins(4, 0, 4, 0);
    m_pageAttributes = new PageAttributesWidget(contents);
    m_pageAttributes->setObjectName(QStringLiteral("widget_page_attributes"));
    m_tableAttributes = new TableAttributesWidget(contents);
    m_tableAttributes->setObjectName(QStringLiteral("widget_table_attributes"));
    m_imageAttributes = new ImageAttributesWidget(contents);
    m_imageAttributes->setObjectName(QStringLiteral("widget_image_attributes"));
    m_textAttributes = new TextAttributesWidget(contents);
    m_textAttributes->setObjectName(QStringLiteral("widget_text_attributes"));
    m_diagramAttributes = new DiagramAttributesWidget(contents);
    m_diagramAttributes->setObjectName(QStringLiteral("widget_diagram_attributes"));
    for (QWidget *w : std::initializer_list<QWidget *>{m_pageAttributes, m_tableAttributes, m_imageAttributes,
                                                       m_textAttributes, m_diagramAttributes}) {
        // With a Minimum vertical policy a panel is not squeezed below its size hint; when the
        // space runs out, the area scrolls instead.
        w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        layout->addWidget(w);
    }
    // Takes up the spare height, so the visible panels stay at the top when the others are hidden.
    layout->addStretch(1);
    outer->addWidget(scroll, 1);

    // Sets the title for the language in use now; the connection below repeats it after a language
    // change.
    updateWidgetsText();
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ReportAttributesWidget::updateWidgetsText);
    // The button's click is only forwarded; hiding the panel is left to whoever receives the
    // signal.
    connect(m_hide, &QPushButton::clicked, this, &ReportAttributesWidget::sigWidgetHide);
}

// Nothing to delete by hand: the child widgets belong to their Qt parents and go with them.
ReportAttributesWidget::~ReportAttributesWidget() = default;

void ReportAttributesWidget::updateWidgetsText()
{
    m_titleText->setText(Translator::getText("REPORT_ATTRIBUTES_SETTINGS"));
}

void ReportAttributesWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// A deleted document widget takes its pages and elements along; the panels then show what is left.
void ReportAttributesWidget::setDocument(ReportDocumentWidget *widget)
{
    m_document.set(widget, this, [this] {
        setPage(nullptr);
        setElement(nullptr);
        updateCurrentAttributes();
    });
}

// When the page goes away its element is dropped too, while the document stays current and the
// page settings remain in use.
void ReportAttributesWidget::setPage(ReportPageWidget *page)
{
    m_page.set(page, this, [this] {
        setElement(nullptr);
        updateCurrentAttributes();
    });
}

// Losing the element leaves document and page as they are; the refresh then hides the element
// panels.
void ReportAttributesWidget::setElement(ReportElementBaseWidget *widget)
{
    m_element.set(widget, this, [this] { updateCurrentAttributes(); });
}

void ReportAttributesWidget::setCurrentEditDocument(ReportDocumentWidget *widget)
{
    // Setting the same widget again changes nothing, so a page or element chosen in the meantime
    // is kept.
    if (widget == m_document)
        return;
    // A widget without a report document counts as none. Page and element then become null as
    // well, since each of the next lines reads what the one before has just stored.
    setDocument(widget && widget->reportDocument() ? widget : nullptr);
    setPage(m_document ? m_document->currentPageWidget() : nullptr);
    setElement(m_page ? m_page->currentElementWidget() : nullptr);
    updateCurrentAttributes();
}

void ReportAttributesWidget::setCurrentEditPage(ReportPageWidget *page)
{
    // For the page already shown the element is not read again; a new selection on it has to come
    // through setCurrentReportElement.
    if (page == m_page)
        return;
    setPage(page);
    setElement(page ? page->currentElementWidget() : nullptr);
    updateCurrentAttributes();
}

void ReportAttributesWidget::setCurrentReportElement(ReportElementBaseWidget *widget)
{
    if (widget == m_element)
        return;
    setElement(widget);
    updateCurrentAttributes();
}

// Resets the four element panels first and then fills at most one, so no panel keeps pointing at
// an element that is no longer current. The page panel is given the document each time, null
// included, and is not hidden here. Without an element, or with a type code outside the groups
// below, the four panels stay hidden.
void ReportAttributesWidget::updateCurrentAttributes()
{
    m_pageAttributes->setCurrentEditDocument(m_document);
    m_textAttributes->setCurrentReportElement(nullptr);
    m_tableAttributes->setCurrentReportElement(nullptr);
    m_imageAttributes->setCurrentReportElement(nullptr);
    m_diagramAttributes->setCurrentReportElement(nullptr);
    m_textAttributes->hide();
    m_tableAttributes->hide();
    m_imageAttributes->hide();
    m_diagramAttributes->hide();
    if (!m_element)
        return;
    const int code = m_element->elementType();
    // The groups are inclusive ranges of type codes, so the order of the enumerators counts: a
    // type added inside a range lands in that range's panel.
    if (code >= ReportText && code <= ReportImageNotes) {
        m_textAttributes->setCurrentReportElement(m_element);
        m_textAttributes->show();
    } else if (code >= ReportTable && code <= ReportTemperatureRise) {
        // The table panel is given the table class rather than the base class; the cast yields
        // null for an element that is not one.
        m_tableAttributes->setCurrentReportElement(qobject_cast<ReportElementTableWidget *>(m_element.get()));
        m_tableAttributes->show();
    } else if (code >= ReportImage && code <= ReportVlImage) {
        m_imageAttributes->setCurrentReportElement(m_element);
        m_imageAttributes->show();
    } else if (code == ReportHistogram || code == ReportDiagram) {
        m_diagramAttributes->setCurrentReportElement(m_element);
        m_diagramAttributes->show();
    }
}
