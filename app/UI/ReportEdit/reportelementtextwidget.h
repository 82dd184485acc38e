#pragma once

#include "UI/ReportEdit/reportelementbasewidget.h"

class QTextEdit;
class ReportElementText;

namespace Ui {
class ReportElementTextWidget;
}

// A text element edited in place; the text reaches the element when the edit
// loses the focus or the page flushes it.
class ReportElementTextWidget : public ReportElementBaseWidget
{
    Q_OBJECT

public:
    ReportElementTextWidget(ReportElementText *element, QWidget *page);
    ~ReportElementTextWidget() override;

    virtual void setConcreteElement(ReportElementText *element);
    void setTextType(int code);
    void updateElement() override;
    void releaseElement() override;
    QTextEdit *textEdit() const;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void updateWidget() override;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void updatePlaceholder();

    Ui::ReportElementTextWidget *m_form;
    ReportElementText *m_text;
};
