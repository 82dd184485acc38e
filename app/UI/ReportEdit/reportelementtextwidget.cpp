/*
 * Shows one report text element in a QTextEdit, in the element's font, colours and alignment, and
 * takes edits back. updateWidget carries data from the element to the edit, and updateElement
 * returns it as plain text. An event filter on the edit turns its focus changes into the selected
 * and content-changed signals. With no element attached, the edit is emptied and nothing is
 * stored.
 */
#include "UI/ReportEdit/reportelementtextwidget.h"

#include "Common/Core/translator.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementtext.h"
#include "ui_reportelementtextwidget.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

ReportElementTextWidget::ReportElementTextWidget(ReportElementText *element, QWidget *page)
    : ReportElementBaseWidget(element, page)
    , m_form(new Ui::ReportElementTextWidget)
    , m_text(element)
{
    m_form->setupUi(this);
    m_form->textEdit->installEventFilter(this);
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ReportElementTextWidget::updatePlaceholder);
    updateWidget();
}

QTextEdit *ReportElementTextWidget::textEdit() const
{
    return m_form->textEdit;
}

ReportElementTextWidget::~ReportElementTextWidget()
{
    delete m_form;
}

void ReportElementTextWidget::setConcreteElement(ReportElementText *element)
{
    if (element == m_text)
        return;
    m_text = element;
    setReportElement(element);
}

void ReportElementTextWidget::releaseElement()
{
    // Cleared first, so an updateWidget reached from the base call takes the empty path. From here
    // on updateElement, setTextType and updatePlaceholder return at once.
    m_text = nullptr;
    ReportElementBaseWidget::releaseElement();
}

void ReportElementTextWidget::setTextType(int code)
{
    if (!m_text)
        return;
    m_text->setTextType(code);
    updateWidget();
}

void ReportElementTextWidget::updateElement()
{
    if (m_text)
        m_text->setText(m_form->textEdit->toPlainText());
}

// Changes the hint alone on a language switch; a full updateWidget would also replace typed text
// that updateElement has not stored yet.
void ReportElementTextWidget::updatePlaceholder()
{
    if (!m_text)
        return;
    const int code = m_text->elementType();
    if (code == ReportSmartAnalyze)
        m_form->textEdit->setPlaceholderText(Translator::getText("REPORT_PLACEHOLDER_SMART_ANALYZE"));
    else if (code == ReportText || code == ReportImageNotes)
        m_form->textEdit->setPlaceholderText(Translator::getText("REPORT_PLACEHOLDER_TEXT_ELEMENT"));
}

void ReportElementTextWidget::updateWidget()
{
    applyBaseGeometry();
    if (!m_form)
        return;
    QTextEdit *edit = m_form->textEdit;
    if (!m_text) {
        edit->clear();
        return;
    }
    const int code = m_text->elementType();
    if (code == ReportSmartAnalyze)
        edit->setPlaceholderText(Translator::getText("REPORT_PLACEHOLDER_SMART_ANALYZE"));
    else if (code == ReportText)
        edit->setPlaceholderText(Translator::getText("REPORT_PLACEHOLDER_TEXT_ELEMENT"));
    const ReportFontSetup setup = m_text->fontSetup();
    QFont font = ReportBuilder::toFont(setup);
    // The size follows the page scale: 12 points at a scale of 0.5 become 6. updateElement reads
    // plain text only, so the scaled size never reaches the element.
    font.setPointSizeF(setup.fontSize * pageScale());
    edit->setFont(font);
    edit->setTextColor(setup.fontColor);
    edit->setTextBackgroundColor(setup.highlightColor);
    edit->setPlainText(m_text->text());
    // setAlignment works on the selected paragraphs; without the selection only the paragraph at
    // the cursor would be aligned.
    edit->selectAll();
    edit->setAlignment(setup.alignment == AlignCenter  ? Qt::AlignHCenter
                       : setup.alignment == AlignRight ? Qt::AlignRight
                                                       : Qt::AlignLeft);
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = cursor.blockFormat();
        format.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        cursor.setBlockFormat(format);
    }
    QTextCursor cursor = edit->textCursor();
    // A selection left in place would be replaced by the next key typed.
    cursor.clearSelection();
    edit->setTextCursor(cursor);
}

bool ReportElementTextWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The edit holds the focus, not this widget, so its focus events are handed to the handlers
    // here.
    if (watched == m_form->textEdit) {
        if (event->type() == QEvent::FocusIn)
            focusInEvent(static_cast<QFocusEvent *>(event));
        else if (event->type() == QEvent::FocusOut)
            focusOutEvent(static_cast<QFocusEvent *>(event));
    }
    return ReportElementBaseWidget::eventFilter(watched, event);
}

void ReportElementTextWidget::focusInEvent(QFocusEvent *event)
{
    emit sigElementSelected(this);
    QWidget::focusInEvent(event);
}

void ReportElementTextWidget::focusOutEvent(QFocusEvent *event)
{
    // Stored before the signal, so its slots find the new text in the element.
    updateElement();
    emit sigElementContentChanged(this);
    QWidget::focusOutEvent(event);
}
