#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class PdfLoader;
class PdfPageView;
class QScrollArea;
class QVBoxLayout;

// The manual viewer: a PDF document as one column of page images in a
// vertical scroll area. Every page gets its view, at the first page's
// proportions and the column's width, as soon as the document is opened;
// the images arrive one by one from the loader's worker.
class PdfWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PdfWidget(QWidget *parent = nullptr);
    ~PdfWidget() override;

    QString file() const { return m_file; }
    int pageCount() const { return m_pageCount; }
    QSize pageSize() const { return m_pageSize; }
    QList<PdfPageView *> pages() const { return m_pages; }
    PdfLoader *loader() const { return m_loader; }

    // Width x (width x page height / page width), integer arithmetic; the
    // height is bounded to what a widget can be.
    static QSize viewSize(int width, const QSize &pageSize);

public slots:
    void loadPdf(QString sPdfFile);
    void reset();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void setPageImage(int nPageIndex, QImage image);
    void onLoadPdfFinished();

private:
    void buildForm();

    QVBoxLayout *m_verticalLayout = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_pdfView = nullptr;
    QVBoxLayout *m_layoutPdfView = nullptr;

    QString m_file;
    int m_pageCount = 0;
    QSize m_pageSize;
    PdfLoader *m_loader = nullptr;
    QList<PdfPageView *> m_pages;
};
