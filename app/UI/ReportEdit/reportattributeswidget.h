/*
 * Declares the panel that follows the current report selection and gives access to its five
 * sub-panels. The selection comes in through three slots, one each for document, page and element,
 * and is held in watched pointers that the private setters fill.
 */
#pragma once

#include "UI/ReportEdit/attributepanelparts.h"

#include <QWidget>

class DiagramAttributesWidget;
class ImageAttributesWidget;
class PageAttributesWidget;
class QLabel;
class QPushButton;
class ReportDocumentWidget;
class ReportElementBaseWidget;
class ReportPageWidget;
class TableAttributesWidget;
class TextAttributesWidget;

// The attribute panel beside the report pages: the page settings of the
// current document always, below them the panel of the selected element.
// Follows the current document, page and element; forgets each when it is deleted.
class ReportAttributesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ReportAttributesWidget(QWidget *parent = nullptr);
    ~ReportAttributesWidget() override;

    // These three return null when nothing is current, so callers have to check.
    ReportDocumentWidget *currentEditDocument() const { return m_document; }
    ReportPageWidget *currentEditPage() const { return m_page; }
    ReportElementBaseWidget *currentReportElement() const { return m_element; }

    // The sub-panels are created in the constructor and stay owned by this widget; callers may
    // connect to them but must not delete them.
    PageAttributesWidget *pageAttributes() const { return m_pageAttributes; }
    TableAttributesWidget *tableAttributes() const { return m_tableAttributes; }
    ImageAttributesWidget *imageAttributes() const { return m_imageAttributes; }
    TextAttributesWidget *textAttributes() const { return m_textAttributes; }
    DiagramAttributesWidget *diagramAttributes() const { return m_diagramAttributes; }

signals:
    // Emitted when the button in the title bar is clicked.
    void sigWidgetHide();

public slots:
    // Null is accepted by all three slots and clears that level and the ones below it.
    void setCurrentEditDocument(ReportDocumentWidget *widget);
    void setCurrentEditPage(ReportPageWidget *page);
    void setCurrentReportElement(ReportElementBaseWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void updateWidgetsText();

private:
    void updateCurrentAttributes();
    // These three store and watch a pointer without refreshing the panels; the caller does that
    // once all levels are set.
    void setDocument(ReportDocumentWidget *widget);
    void setPage(ReportPageWidget *page);
    void setElement(ReportElementBaseWidget *widget);

    QLabel *m_titleText = nullptr;
    QPushButton *m_hide = nullptr;
    PageAttributesWidget *m_pageAttributes = nullptr;
    TableAttributesWidget *m_tableAttributes = nullptr;
    ImageAttributesWidget *m_imageAttributes = nullptr;
    TextAttributesWidget *m_textAttributes = nullptr;
    DiagramAttributesWidget *m_diagramAttributes = nullptr;
    // Ordered from the outside in: when an outer one is lost, the inner ones are cleared with it.
    WatchedWidget<ReportDocumentWidget> m_document;
    WatchedWidget<ReportPageWidget> m_page;
    WatchedWidget<ReportElementBaseWidget> m_element;
};
