#pragma once

#include <QImage>
#include <QWidget>

// One page of the manual viewer: paints its page image at the view's size,
// or nothing while the image has not arrived.
class PdfPageView : public QWidget
{
    Q_OBJECT

public:
    explicit PdfPageView(QWidget *parent = nullptr);

    void setPageIndex(int index);
    int getPageIndex() const;
    void setPageSize(const QSize &size);
    // Ignores a null image.
    void setPageImage(const QImage &image);
    QImage pageImage() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_pageIndex = -1;
    QImage m_image;
};
