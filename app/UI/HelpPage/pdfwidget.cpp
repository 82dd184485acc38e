/*
 * Shows a PDF as a column of page views that fill in while a worker renders. loadPdf stops an
 * earlier task, clears the old views, opens the new file, creates a sized view for each page and
 * then starts the loader. The loader's page signals come from the worker thread and arrive queued,
 * so setPageImage runs in the widget's own thread, possibly after the views have changed.
 */
#include "UI/HelpPage/pdfwidget.h"

#include "UI/HelpPage/pdfloader.h"
#include "UI/HelpPage/pdfpageview.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>

PdfWidget::PdfWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
}

PdfWidget::~PdfWidget()
{
    // The task must not outlive the views it feeds; queued page images for
    // this widget are dropped with it.
    if (m_loader)
        m_loader->stopLoadPdf();
}

void PdfWidget::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PdfWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(766, 590);

    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("PdfscrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Lets the scroll area resize m_pdfView with its viewport; that width is what viewSize gets as
    // the column width.
    m_scrollArea->setWidgetResizable(true);

    m_pdfView = new QWidget();
    m_pdfView->setObjectName(QStringLiteral("pdfView"));
    m_pdfView->setGeometry(QRect(0, 0, 752, 590));
    m_layoutPdfView = new QVBoxLayout(m_pdfView);
    m_layoutPdfView->setObjectName(QStringLiteral("layoutPdfView"));
    m_layoutPdfView->setSpacing(0);
    m_layoutPdfView->setContentsMargins(0, 0, 0, 0);
    m_scrollArea->setWidget(m_pdfView);

    m_verticalLayout->addWidget(m_scrollArea);
}

QSize PdfWidget::viewSize(int width, const QSize &pageSize)
{
    if (pageSize.width() <= 0 || pageSize.height() <= 0)
        return QSize();
    // Multiplying first in 64 bits keeps the product from overflowing and loses only the final
    // fraction: width 752 and a 595 x 842 page give 633184 / 595 = 1064.
    const qint64 height = static_cast<qint64>(width) * pageSize.height() / pageSize.width();
    return QSize(width, static_cast<int>(std::min<qint64>(height, QWIDGETSIZE_MAX)));
}

void PdfWidget::loadPdf(QString sPdfFile)
{
    if (sPdfFile.isEmpty() || sPdfFile == m_file)
        return;
    if (!m_loader) {
        m_loader = new PdfLoader(this);
        connect(m_loader, &PdfLoader::sigPageLoaded, this, &PdfWidget::setPageImage);
        connect(m_loader, &PdfLoader::sigPdfLoadFinished, this, &PdfWidget::onLoadPdfFinished);
    } else {
        if (m_loader->isLoading())
            m_loader->stopLoadPdf();
        // Pages of the earlier document still on their way are dropped.
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    }
    // reset clears m_file, so the new path is stored after it.
    reset();
    m_file = sPdfFile;

    if (!m_loader->setPdfFile(sPdfFile))
        return;
    m_pageCount = m_loader->getPageCount();
    m_pageSize = m_loader->getPageSize();

    const QSize size = viewSize(m_pdfView->width(), m_pageSize);
    for (int i = 0; i < m_pageCount; ++i) {
        auto *view = new PdfPageView(m_pdfView);
        view->setPageIndex(i);
        view->setPageSize(size);
        m_layoutPdfView->addWidget(view);
        m_pages.append(view);
    }
    // The worker reads the render size without a lock, so it must be set before the task starts.
    m_loader->setRenderSize(size);
    m_loader->startLoadPdf();

    if (!m_pages.isEmpty())
        m_scrollArea->ensureWidgetVisible(m_pages.first(), 50, 50);
}

void PdfWidget::reset()
{
    for (PdfPageView *view : qAsConst(m_pages)) {
        m_layoutPdfView->removeWidget(view);
        view->hide();
        // Deletion waits for the event loop; hiding takes the view off the screen at once.
        view->deleteLater();
    }
    m_pages.clear();
    m_pageCount = 0;
    m_file.clear();
}

void PdfWidget::setPageImage(int nPageIndex, QImage image)
{
    // An image can still arrive after reset has emptied the list.
    if (nPageIndex < 0 || nPageIndex >= m_pages.size())
        return;
    PdfPageView *view = m_pages.at(nPageIndex);
    if (view->getPageIndex() != nPageIndex) {
        qWarning() << "logical error" << nPageIndex << view->getPageIndex();
        return;
    }
    view->setPageImage(image);
}

void PdfWidget::onLoadPdfFinished()
{
    qDebug().noquote() << "load pdf finished" << m_file;
}

void PdfWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_pageSize.width() <= 0 || m_pageSize.height() <= 0)
        return;
    // Only the views change size here; the loader keeps its render size, and each view rescales
    // its image when it paints.
    const QSize size = viewSize(m_pdfView->width(), m_pageSize);
    for (PdfPageView *view : qAsConst(m_pages))
        view->setPageSize(size);
}
