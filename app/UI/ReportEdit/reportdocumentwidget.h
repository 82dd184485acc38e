#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class CustomLoadBox;
class CustomTipsBox;
class CustomWarningBox;
class QPrinter;
class QScrollArea;
class QStackedWidget;
class QivraReportDocument;
class ReportElementBaseWidget;
class ReportElementImageWidget;
class ReportPageManageWidget;
class ReportPageWidget;

// One open report in its tab: the current page centred in a scroll area and
// the page bar beside it. Adds, deletes and selects pages, holds the page
// attributes of the whole document, fills empty infrared image elements with
// imported images, saves to .docx or .pdf with the cache file and the
// recent-report row, and prints. Never deletes its document.
class ReportDocumentWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ReportDocumentWidget(QWidget *parent = nullptr);
    ~ReportDocumentWidget() override;

    void setReportDocument(QivraReportDocument *document);
    QivraReportDocument *reportDocument() const { return m_document; }
    QString reportName() const;
    QString reportPath() const;
    bool isModified() const;
    bool isNewDocument() const;
    int newDocumentNumber() const { return m_newNumber; }
    void setNewDocumentNumber(int number) { m_newNumber = number; }
    // True while a save or print of this report runs; no second save or print
    // of any report starts meanwhile.
    bool isBusy() const { return m_busy; }

    ReportPageWidget *currentPageWidget() const { return m_currentPage; }
    QList<ReportPageWidget *> pageWidgets() const { return m_pages; }
    ReportPageManageWidget *pageManageWidget() const { return m_pageBar; }
    float pageScale() const { return m_scale; }

    int pageHorizonMargin() const;
    int pageVerticalMargin() const;
    int headerLogoPosition() const;
    bool isShowPageNumber() const;
    bool isLogoEnabled() const;
    QImage logoImage() const;
    QString pageHeaderText() const;
    QString pageFooterText() const;

    QImage pagePrintView(int page_index);
    // Prints every page, or the printer's page range (counted from 1), on
    // the printer; false when nothing could be painted.
    bool printPages(QPrinter *printer);

    // Where the cache of a report path lies: "ReportCache/<md5>.qzc" in the data folder.
    static QString reportCachePath(const QString &reportPath);

signals:
    void sigSelectedPageChanged(ReportPageWidget *page);
    void sigSelectedPageItemChanged(ReportElementBaseWidget *element_widget);
    void sigAddReportElement(ReportElementBaseWidget *element_widget);
    void sigAddReportTemplatePage();
    void sigStopAddReportElement();
    void sigUpdatePageContents();
    void sigSaveReportFinished();
    // folder: where the report (or its cache) could not be written; empty when nothing was tried.
    void sigSaveReportError(int error_code, const QString &folder);
    void sigPageAttributesChanged();
    void sigIrImageDoubleClicked(ReportElementImageWidget *widget);

public slots:
    void addEmptyReportPage();
    void addDefaultTemplatePage();
    void addLastTemplatePage();
    void addTemplatePage(QString page_template_id);
    void onDeletePage(int page_index);
    void deletePage(int page_index);
    void onSelectPage(int page_index);
    void startAddReportElement(int report_element_type);
    void cancelAddReportElement();
    void onAddReportElement(ReportElementBaseWidget *element_widget);
    void onSelectPageElement(ReportElementBaseWidget *element_widget);
    void deleteSelectedElement();
    void resetPageState();
    void setPageHorizonMargin(int margin);
    void setPageVerticalMargin(int margin);
    void setPageHeaderText(QString text);
    void setPageFooterText(QString text);
    void setLogoImage(QImage image);
    void setHeaderLogoPosition(int position);
    void setShowPageNumber(bool show);
    void setEnableLogo(bool enable);
    void importImage(QStringList image_list);
    // True when the report and its cache were written.
    bool save();
    bool saveAs();
    void print();

private slots:
    void onPageContentsChanged();

protected:
    // The file dialogs of save and save as; tests answer them without a window.
    virtual QString askSavePath(const QString &caption, const QString &start, const QString &filter);

private:
    ReportPageWidget *createPageWidget(class ReportPage *page);
    void removeAllPages();
    void showNewPage(class ReportPage *page);
    void setScale(float scale);
    void changePageSetup(const struct ReportPageSetup &setup);
    void flushCurrentPage();
    QString formatFilter() const;
    bool writeReport(const QString &reportPath);

    ReportPageManageWidget *m_pageBar = nullptr;
    QScrollArea *m_scroll = nullptr;
    QStackedWidget *m_stack = nullptr;
    QList<ReportPageWidget *> m_pages;
    ReportPageWidget *m_currentPage = nullptr;
    ReportPageWidget *m_printPage = nullptr;
    float m_scale = 1.0f;
    QivraReportDocument *m_document = nullptr;
    CustomWarningBox *m_warningBox = nullptr;
    CustomTipsBox *m_tipsBox = nullptr;
    CustomLoadBox *m_loadBox = nullptr;
    int m_newNumber = -1;
    bool m_busy = false;
};
