#pragma once

#include "UI/ReportEdit/attributepanelparts.h"

#include <QFont>
#include <QWidget>

class QComboBox;
class ReportElementBaseWidget;
class ReportIrImagesComboBox;

// Panel of a selected text element (free text, conclusion, notes): its text
// type, the infrared image it belongs to and its font. Loading sends nothing;
// each change goes at once to the element widget.
class TextAttributesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TextAttributesWidget(QWidget *parent = nullptr);
    ~TextAttributesWidget() override;

    void setCurrentReportElement(ReportElementBaseWidget *widget);
    ReportElementBaseWidget *currentReportElement() const { return m_widget; }

private slots:
    void setFont(QFont f);
    void setFontSize(QString s);
    void setBold(bool checked);
    void setItalic(bool checked);
    void setUnderline(bool checked);
    void setAlignment(int alignment);
    void setAlignLeft();
    void setAlignCenter();
    void setAlignRight();
    void setRelatedElementId(QString element_id);
    void setTextType(int index);
    void updateWidgetsText();

private:
    void connectSignals();
    void disconnectSignals();
    void showRelatedImages();

    AttributePanelFrame m_frame;
    AttributeFontControls m_font;
    QWidget *m_typeRow = nullptr;
    QWidget *m_relatedRow = nullptr;
    class QLabel *m_typeLabel = nullptr;
    class QLabel *m_relatedLabel = nullptr;
    QComboBox *m_textType = nullptr;
    ReportIrImagesComboBox *m_relatedImage = nullptr;
    WatchedWidget<ReportElementBaseWidget> m_widget;
};
