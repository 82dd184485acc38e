#pragma once

#include "UI/ReportEdit/reportelementbasewidget.h"

class QHBoxLayout;
class QTextEdit;
class ReportElementText;

// A text element edited in place; the text reaches the element when the edit
// loses the focus or the page flushes it.
class ReportElementTextWidget : public ReportElementBaseWidget
{
    Q_OBJECT

public:
    struct Form
    {
        QHBoxLayout *horizontalLayout = nullptr;
        QTextEdit *textEdit = nullptr;
    };

    ReportElementTextWidget(ReportElementText *element, QWidget *page);
    ~ReportElementTextWidget() override;

    virtual void setConcreteElement(ReportElementText *element);
    void setTextType(int code);
    void updateElement() override;
    void releaseElement() override;
    QTextEdit *textEdit() const { return m_form->textEdit; }
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void updateWidget() override;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void updatePlaceholder();

    Form *m_form;
    ReportElementText *m_text;
};
