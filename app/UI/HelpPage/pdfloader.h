#pragma once

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>

namespace Poppler {
class Document;
}

// Opens a PDF document and renders its pages, one after another, on a worker
// of the global thread pool. Each finished page image is handed out through
// sigPageLoaded (emitted from the worker, in page order).
//
// While a render task runs, the task alone uses the document, the page count
// and the render size; setPdfFile and startLoadPdf refuse to run then.
class PdfLoader : public QObject
{
    Q_OBJECT

public:
    explicit PdfLoader(QObject *parent = nullptr);
    ~PdfLoader() override;

    bool setPdfFile(const QString &path);
    void startLoadPdf();
    // Cancels a running task before its next page and waits until it has ended.
    void stopLoadPdf();
    bool isLoading() const;

    int getPageCount() const;
    // The first page's size in points.
    QSize getPageSize() const;
    // Sizes outside 300..3000 x 400..4000 select the page size in points.
    void setRenderSize(QSize size);
    QSize getRenderSize() const;

signals:
    void sigPageLoaded(int nPageIndex, QImage pageImage);
    void sigPdfLoadFinished();

private:
    void loadPdfThreadFun();
    bool openDocument(const QString &path);
    void closeDocument();

    QString m_file;
    int m_pageCount = 0;
    QSize m_pageSize;
    QSize m_renderSize;
    QFuture<void> m_future;
    std::unique_ptr<Poppler::Document> m_document;
    std::atomic<bool> m_loading{false};
};
