#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class CustomCloseBox;
class CustomLoadBox;
class CustomWarningBox;
class QTabWidget;
class QivraReportDocument;
class ReportDocumentWidget;
class ReportElementBaseWidget;
class ReportElementImageWidget;
class ReportHistoryManageWidget;
class ReportPageWidget;

// The report documents open on the report page, one tab each, with a last tab
// that creates a new report when clicked. Owns every document widget and its
// document. Closing asks about unsaved edits and never loses them.
class ReportDocumentsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ReportDocumentsWidget(QWidget *parent = nullptr);
    ~ReportDocumentsWidget() override;

    bool hasModifiedReports() const;
    // Asks about each modified document before the application closes; 0
    // keeps the application open.
    int confirmSaveReports();
    ReportDocumentWidget *currentReportDocumentWidget() const { return m_current; }
    ReportPageWidget *currentPageWidget() const;
    QList<ReportDocumentWidget *> documentWidgets() const { return m_documents; }
    QTabWidget *tabWidget() const { return m_tabs; }
    ReportHistoryManageWidget *historyDialog() const { return m_history; }

signals:
    void sigCurrentReportDocumentChanged(ReportDocumentWidget *widget);
    void sigSelectedPageChanged(ReportPageWidget *page);
    void sigSelectedPageItemChanged(ReportElementBaseWidget *element_widget);
    void sigAddReportElement(ReportElementBaseWidget *element_widget);
    void sigAddReportTemplatePage();
    void sigStopAddReportElement();

public slots:
    void createReportDocumentOnAllClose();
    void createEmptyReportDocument();
    void createNewReportDocument(QStringList ir_images, QString content_template_id, QString cover_template_id);
    void createNewReportDocument(QStringList ir_images, QString content_template_id);
    void openReportDocument(QString report_path, QString cache_path);
    void closeReportDocument(int report_document_index);
    void saveCurrentReport();
    void saveCurrentReportAs();
    void saveAllReports();
    void printReportDocument(int report_document_index);
    void printCurrentReportDocument();
    void importImage();
    void startAddReportElement(int report_element_type);
    void cancelAddReportElement();
    void deleteSelectedElement();

private slots:
    void onSaveReportFinished();
    void onSaveReportError(int error_code, const QString &folder);
    void onLoadHistoryReport(QString report_path, QString cache_path);
    void onLoadReportImage(QStringList imageList);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The document widget of a new tab; tests give one whose file dialogs they answer.
    virtual ReportDocumentWidget *newDocumentWidget();

private:
    ReportDocumentWidget *addDocument(QivraReportDocument *document);
    // The empty report made 100 ms after construction, or sooner when the widget is first
    // polished (to be shown) or a report is made or opened before; once.
    void createFirstDocument();
    void makeCurrent(ReportDocumentWidget *widget, bool resetPrevious);
    void replaceUntouched(QivraReportDocument *document);
    void onTabChanged(int index);
    void onIrImageDoubleClicked(ReportElementImageWidget *widget);
    void retitleNewDocuments();
    void retitle(ReportDocumentWidget *widget);
    QString numberedTitle(int number) const;
    void removeDocument(ReportDocumentWidget *widget);

    QTabWidget *m_tabs = nullptr;
    QWidget *m_newTab = nullptr;
    QList<ReportDocumentWidget *> m_documents;
    ReportDocumentWidget *m_current = nullptr;
    ReportHistoryManageWidget *m_history = nullptr;
    CustomWarningBox *m_warningBox = nullptr;
    CustomCloseBox *m_closeBox = nullptr;
    CustomLoadBox *m_loadBox = nullptr;
    QPointer<ReportElementImageWidget> m_analysedElement;
    bool m_switching = false;
    bool m_firstDocumentDue = true;
};
