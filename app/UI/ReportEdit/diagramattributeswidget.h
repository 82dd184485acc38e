#pragma once

#include "UI/ReportEdit/attributepanelparts.h"

#include <QWidget>

class QLabel;
class ReportAnalyzeObjectComboBox;
class ReportElementBaseWidget;
class ReportIrImagesComboBox;

// Panel of a selected histogram or temperature diagram: the infrared image
// element it is drawn from and the analysis object it shows.
class DiagramAttributesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DiagramAttributesWidget(QWidget *parent = nullptr);
    ~DiagramAttributesWidget() override;

    void setCurrentReportElement(ReportElementBaseWidget *widget);
    ReportElementBaseWidget *currentReportElement() const { return m_widget; }

private slots:
    void setRelatedElementId(QString element_id);
    void setRelatedObject(QString object_id);
    void updateWidgetsText();

private:
    void connectSignals();
    void disconnectSignals();
    void showAnalyzeObjects();

    AttributePanelFrame m_frame;
    QLabel *m_relatedLabel = nullptr;
    QLabel *m_objectLabel = nullptr;
    ReportIrImagesComboBox *m_relatedImage = nullptr;
    ReportAnalyzeObjectComboBox *m_object = nullptr;
    WatchedWidget<ReportElementBaseWidget> m_widget;
};
