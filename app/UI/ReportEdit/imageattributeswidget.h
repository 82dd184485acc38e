#pragma once

#include "UI/ReportEdit/attributepanelparts.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class ReportElementBaseWidget;
class ReportIrImagesComboBox;

// Panel of a selected image element: infrared, visible-light or plain
// picture; the infrared image a visible-light picture belongs to; the file
// of a plain picture. Loading sends nothing; each change goes at once to the
// element widget.
class ImageAttributesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageAttributesWidget(QWidget *parent = nullptr);
    ~ImageAttributesWidget() override;

    void setCurrentReportElement(ReportElementBaseWidget *widget);
    ReportElementBaseWidget *currentReportElement() const { return m_widget; }

private slots:
    void setImageType(int index);
    void setRelatedElementId(QString element_id);
    void setImagePath();
    void updateWidgetsText();

protected:
    // The picture file dialog; tests answer it without a window.
    virtual QString askImagePath(const QString &caption, const QString &filter);

private:
    void connectSignals();
    void disconnectSignals();
    void showRelatedImages();
    void showRows(int code);

    AttributePanelFrame m_frame;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_relatedLabel = nullptr;
    QLabel *m_pathLabel = nullptr;
    QComboBox *m_imageType = nullptr;
    ReportIrImagesComboBox *m_relatedImage = nullptr;
    QPushButton *m_browse = nullptr;
    QWidget *m_relatedRow = nullptr;
    QWidget *m_pathRow = nullptr;
    WatchedWidget<ReportElementBaseWidget> m_widget;
};
