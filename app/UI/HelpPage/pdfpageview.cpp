/*
 * Shows one page image at the widget's fixed size: setPageImage stores it and requests a repaint,
 * and paintEvent first fits it to the current size.
 */
#include "UI/HelpPage/pdfpageview.h"

#include <QPainter>
#include <QtDebug>

PdfPageView::PdfPageView(QWidget *parent)
    : QWidget(parent)
{
}

void PdfPageView::setPageIndex(int index)
{
    m_pageIndex = index;
}

int PdfPageView::getPageIndex() const
{
    return m_pageIndex;
}

void PdfPageView::setPageSize(const QSize &size)
{
    setFixedSize(size);
}

void PdfPageView::setPageImage(const QImage &image)
{
    if (image.isNull())
        return;
    m_image = image;
    update();
}

void PdfPageView::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    if (size() != m_image.size()) {
        // The scaled image replaces the stored one, so further paints at this size need no
        // scaling.
        m_image = m_image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        qDebug() << "pdf page resize" << m_pageIndex << size();
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
}
