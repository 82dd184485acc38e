/*
 * Renders a PDF into page images on a worker thread. setPdfFile opens the document and records the
 * page count and the first page's size, setRenderSize may then change the output size, and
 * startLoadPdf runs loadPdfThreadFun in the thread pool. The atomic m_loading is both the busy
 * flag and the cancel request, while m_future is what the other methods wait on. The task closes
 * the document when it ends.
 */
#include "UI/HelpPage/pdfloader.h"

#include <poppler-qt5.h>

#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRenderDpi = 300.0;
// A page is never rasterised larger than this on either side; the image is
// scaled to the column afterwards, so only absurd page sizes are affected.
constexpr double kMaxRenderPixels = 12000.0;

// Resolution for one page: 300 dpi unless that would exceed the raster bound.
double renderDpi(const QSizeF &pointSize)
{
    const double longest = std::max(pointSize.width(), pointSize.height());
    if (!(longest > 0.0))
        return kRenderDpi;
    const double pixels = longest / 72.0 * kRenderDpi;
    if (pixels <= kMaxRenderPixels)
        return kRenderDpi;
    // Page sizes are in points, 72 to the inch: a 3600 point side would give 15000 pixels at 300
    // dpi, so the result drops to 300 * 12000 / 15000 = 240 dpi.
    return kRenderDpi * kMaxRenderPixels / pixels;
}

} // namespace

PdfLoader::PdfLoader(QObject *parent)
    : QObject(parent)
{
}

PdfLoader::~PdfLoader()
{
    // The task works on this object's members, so it has to end before they are destroyed.
    stopLoadPdf();
}

bool PdfLoader::openDocument(const QString &path)
{
    m_document.reset(Poppler::Document::load(path, QByteArray(), QByteArray()));
    if (!m_document)
        return false;
    // A document that needs a password still loads, but locked; no password is supplied, so it
    // counts as not opened.
    if (m_document->isLocked()) {
        m_document.reset();
        return false;
    }
    m_document->setRenderHint(Poppler::Document::Antialiasing, true);
    m_document->setRenderHint(Poppler::Document::TextAntialiasing, true);
    return true;
}

void PdfLoader::closeDocument()
{
    m_document.reset();
}

bool PdfLoader::setPdfFile(const QString &path)
{
    if (m_loading.load()) {
        qDebug() << "a loading procedure is in progress";
        return false;
    }
    // A cancelled task may still be closing its document.
    if (m_future.isRunning())
        m_future.waitForFinished();

    if (!openDocument(path)) {
        qWarning().noquote() << "open pdf file failed" << path;
        return false;
    }
    const int count = m_document->numPages();
    std::unique_ptr<Poppler::Page> first(count > 0 ? m_document->page(0) : nullptr);
    // The column's height is derived from the first page's proportions.
    if (!first || first->pageSize().width() <= 0 || first->pageSize().height() <= 0) {
        closeDocument();
        qWarning().noquote() << "open pdf file failed" << path;
        return false;
    }
    m_file = path;
    m_pageCount = count;
    m_pageSize = first->pageSize();
    m_renderSize = m_pageSize;
    return true;
}

void PdfLoader::startLoadPdf()
{
    if (m_loading.load()) {
        qDebug() << "a loading procedure is in progress";
        return;
    }
    if (m_future.isRunning())
        m_future.waitForFinished();
    // A finished or cancelled task has closed its document, so a repeated start opens m_file
    // again.
    if (!m_document && !openDocument(m_file)) {
        qWarning().noquote() << "open pdf file failed" << m_file;
        return;
    }
    m_loading.exchange(true);
    m_future = QtConcurrent::run(this, &PdfLoader::loadPdfThreadFun);
}

void PdfLoader::stopLoadPdf()
{
    // Clear the flag before waiting: the worker checks it between pages, and otherwise the wait
    // would last for the whole document.
    m_loading.exchange(false);
    if (m_future.isRunning())
        m_future.waitForFinished();
}

bool PdfLoader::isLoading() const
{
    return m_loading.load();
}

int PdfLoader::getPageCount() const
{
    return m_pageCount;
}

QSize PdfLoader::getPageSize() const
{
    return m_pageSize;
}

void PdfLoader::setRenderSize(QSize size)
{
    const bool inBounds = size.width() >= 300 && size.width() <= 3000 && size.height() >= 400
                          && size.height() <= 4000;
    m_renderSize = inBounds ? size : m_pageSize;
}

QSize PdfLoader::getRenderSize() const
{
    return m_renderSize;
}

void PdfLoader::loadPdfThreadFun()
{
    if (!m_document) {
        m_loading.exchange(false);
        return;
    }
    for (int i = 0; i < m_pageCount && m_loading.load(); ++i) {
        std::unique_ptr<Poppler::Page> page(m_document->page(i));
        if (!page) {
            qWarning() << "load pdf failed";
            break;
        }
        const double dpi = renderDpi(page->pageSizeF());
        QImage image = page->renderToImage(dpi, dpi, -1, -1, -1, -1, Poppler::Page::Rotate0);
        // Pages are stretched to one common size, whatever their own proportions; a null image is
        // still emitted.
        if (!image.isNull())
            image = image.scaled(m_renderSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        page.reset();
        emit sigPageLoaded(i, image);
    }
    closeDocument();
    emit sigPdfLoadFinished();
    // Comes last, so that in an uncancelled run setPdfFile and startLoadPdf refuse until the
    // document is closed.
    m_loading.exchange(false);
}
