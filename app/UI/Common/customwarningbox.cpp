/*
 * Shows a warning that either of its two buttons merely hides. The message is kept in parts: a
 * text ID, one string or two integers to fill in, and an optional detail line. messageText() joins
 * them for the setters that take arguments or a detail, and for updateWidgetsText(), which runs on
 * every show. The two argument setters switch each other's mode off, so one kind of argument
 * applies at a time.
 */
#include "UI/Common/customwarningbox.h"

#include "UI/Common/custommoveable.h"
#include "UI/Common/uiresources.h"

#include <QLabel>
#include <QPushButton>

CustomWarningBox::CustomWarningBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CustomWarningBox"));
    setFixedSize(600, 320);
    m_form = new BoxForm(buildBoxForm(this, {QStringLiteral("cwbTitleWidget"),
                                             QStringLiteral("labelCWBTitle"),
                                             QStringLiteral("btnCWBClose"),
                                             QStringLiteral("labelCWBText"),
                                             QStringLiteral("lineCWBSpacer"),
                                             {QStringLiteral("btnCWBConfirm")},
                                             0, 9, 0}));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    updateWidgetsText();
    connect(m_form->titleWidget, &CustomMoveable::sglPositionChanged, this,
            &CustomWarningBox::onPositionChanged);
    // QDialog leaves its exec() loop when hidden, and as neither accept() nor done() is called the
    // result stays 0.
    connect(m_form->btnClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_form->buttons.at(0), &QPushButton::clicked, this, &QWidget::hide);
}

CustomWarningBox::~CustomWarningBox()
{
    delete m_form;
}

void CustomWarningBox::setTitle(const QString &titleId)
{
    m_titleId = titleId;
    if (titleId.isEmpty())
        return;
    const QString text = uiText(titleId);
    setWindowTitle(text);
    m_form->labelTitle->setText(text);
}

void CustomWarningBox::setText(const QString &textId)
{
    m_textId = textId;
    m_detail.clear();
    if (!textId.isEmpty())
        m_form->labelText->setText(uiText(textId));
}

void CustomWarningBox::setTextArgs(const QString &textId, int first, int second)
{
    m_textArgMode = false;
    m_argumentMode = true;
    m_firstArg = first;
    m_secondArg = second;
    m_detail.clear();
    // Has to be stored before messageText() runs, which reads the ID, the modes and the arguments
    // from the members.
    m_textId = textId;
    if (!textId.isEmpty())
        m_form->labelText->setText(messageText());
}

void CustomWarningBox::setTextArg(const QString &textId, const QString &argument)
{
    m_argumentMode = false;
    m_textArgMode = true;
    m_textArg = argument;
    m_detail.clear();
    m_textId = textId;
    if (!textId.isEmpty())
        m_form->labelText->setText(messageText());
}

void CustomWarningBox::setDetail(const QString &detail)
{
    // Without a message ID the detail is kept but not shown.
    m_detail = detail;
    if (!m_textId.isEmpty())
        m_form->labelText->setText(messageText());
}

QString CustomWarningBox::messageText() const
{
    // Each arg() fills the lowest-numbered marker left: "%1 to %2" with 3 and 8 becomes "3 to %2",
    // then "3 to 8".
    QString text = uiText(m_textId);
    if (m_textArgMode)
        text = text.arg(m_textArg);
    else if (m_argumentMode)
        text = text.arg(m_firstArg).arg(m_secondArg);
    // Added after the arguments are filled in, so a "%1" inside the detail stays as it is.
    return m_detail.isEmpty() ? text : text + QLatin1Char('\n') + m_detail;
}

void CustomWarningBox::updateWidgetsText()
{
    m_form->buttons.at(0)->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM")));
    // The default title goes in first; a title set for this box then replaces it.
    m_form->labelTitle->setText(uiText(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN")));
    if (!m_titleId.isEmpty())
        m_form->labelTitle->setText(uiText(m_titleId));
    if (!m_textId.isEmpty())
        m_form->labelText->setText(messageText());
}

void CustomWarningBox::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void CustomWarningBox::showEvent(QShowEvent *event)
{
    updateWidgetsText();
    QDialog::showEvent(event);
}
