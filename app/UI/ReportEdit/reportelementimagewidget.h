/*
 * Declares the page widget for image elements, whose setters change the report element and then
 * redraw from it, so the widget stores no picture itself. Loading results are reported through
 * signals that carry the widget and the file path.
 */
#pragma once

#include "UI/ReportEdit/reportelementbasewidget.h"

class ReportElementImage;

namespace Ui {
class ReportElementImageWidget;
}

// An image element: a placeholder picture, or the picture with its caption
// bar; image files from the file panels may be dropped on it.
class ReportElementImageWidget : public ReportElementBaseWidget
{
    Q_OBJECT

public:
    ReportElementImageWidget(ReportElementImage *element, QWidget *page);
    ~ReportElementImageWidget() override;

    virtual void setConcreteElement(ReportElementImage *element);
    void releaseElement() override;

    QString imagePath() const;
    void setImage(const QImage &image);
    void setImageId(const QString &id);
    void setImageType(int code);
    // Clears the path and sets it again, so content receivers are notified twice before
    // sigLoadIrImage follows.
    void reloadImage();
    void setPrintMode(bool on);
    QWidget *currentPage() const;

signals:
    void sigLoadIrImage(ReportElementImageWidget *pThis, QString path);
    void sigLoadIrImageError(ReportElementImageWidget *pThis, QString path);
    void sigIrImageDoubleClicked(ReportElementImageWidget *pThis);

public slots:
    void setWidgetGeometry(QRect rect) override;
    void updateWidget() override;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void showPlaceholderPicture();
    void bindDroppedFile(const QString &path);
    void changed();

    // Owned here and deleted in the destructor.
    Ui::ReportElementImageWidget *m_form;
    // Typed twin of the base class's element pointer; the two have to change together, through
    // setConcreteElement or releaseElement.
    ReportElementImage *m_image;
};
