/*
 * Asks a question in a frameless box and reports the answer both by signal and by the result of
 * exec(). The setters store text IDs and write the label or button at once; updateWidgetsText()
 * writes them again from the stored IDs on every show, with default texts where the title or a
 * button has no ID. Drags of the title bar arrive as offsets and move the box.
 */
#include "UI/Common/customtipsbox.h"

#include "UI/Common/custommoveable.h"
#include "UI/Common/uiresources.h"

#include <QLabel>
#include <QPushButton>

namespace {

QString textIdOr(const QString &id, const char *fallback)
{
    return id.isEmpty() ? QString::fromLatin1(fallback) : id;
}

} // namespace

CustomTipsBox::CustomTipsBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CustomTipsBox"));
    setFixedSize(600, 320);
    // The order of the two button names fixes the indexes used below: 0 confirms, 1 cancels. The
    // destructor frees the struct.
    m_form = new BoxForm(buildBoxForm(this, {QStringLiteral("ctbTitleWidget"),
                                             QStringLiteral("labelCTBTitle"),
                                             QStringLiteral("btnCTBClose"),
                                             QStringLiteral("labelCTBText"),
                                             QStringLiteral("lineCTBSpacer"),
                                             {QStringLiteral("btnCTBConfirm"),
                                              QStringLiteral("btnCTBCancel")},
                                             -1, 18, 20}));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    updateWidgetsText();
    connect(m_form->titleWidget, &CustomMoveable::sglPositionChanged, this,
            &CustomTipsBox::onPositionChanged);
    connect(m_form->buttons.at(0), &QPushButton::clicked, this, &CustomTipsBox::onSelectConfirm);
    connect(m_form->buttons.at(1), &QPushButton::clicked, this, &CustomTipsBox::onSelectCancel);
    connect(m_form->btnClose, &QPushButton::clicked, this, &CustomTipsBox::onSelectClose);
}

CustomTipsBox::~CustomTipsBox()
{
    delete m_form;
}

void CustomTipsBox::setTitle(const QString &titleId)
{
    m_titleId = titleId;
    if (!titleId.isEmpty())
        m_form->labelTitle->setText(uiText(titleId));
}

void CustomTipsBox::setText(const QString &textId)
{
    m_textId = textId;
    // Without this reset the next show would run the new message through arg() with the old
    // argument.
    m_hasArgument = false;
    if (!textId.isEmpty())
        m_form->labelText->setText(uiText(textId));
}

void CustomTipsBox::setTextArg(const QString &textId, const QString &argument)
{
    // ID and argument are kept apart because updateWidgetsText() has to fill the freshly looked-up
    // text again.
    m_textId = textId;
    m_textArgument = argument;
    m_hasArgument = true;
    m_form->labelText->setText(uiText(textId).arg(argument));
}

void CustomTipsBox::setConfirmText(const QString &textId)
{
    m_confirmTextId = textId;
    if (!textId.isEmpty())
        m_form->buttons.at(0)->setText(uiText(textId));
}

void CustomTipsBox::setCancelText(const QString &textId)
{
    m_cancelTextId = textId;
    if (!textId.isEmpty())
        m_form->buttons.at(1)->setText(uiText(textId));
}

void CustomTipsBox::updateWidgetsText()
{
    m_form->labelTitle->setText(uiText(textIdOr(m_titleId, "PUBLIC_MODULE_MESSAGE_TIPS")));
    if (!m_textId.isEmpty())
        m_form->labelText->setText(m_hasArgument ? uiText(m_textId).arg(m_textArgument) : uiText(m_textId));
    m_form->buttons.at(0)->setText(uiText(textIdOr(m_confirmTextId, "PUBLIC_MODULE_APP_CONFIRM")));
    m_form->buttons.at(1)->setText(uiText(textIdOr(m_cancelTextId, "PUBLIC_MODULE_APP_CANCEL")));
}

int CustomTipsBox::exec()
{
    // Set on every run, since focus may have moved to the other button the last time.
    m_form->buttons.at(0)->setFocus(Qt::OtherFocusReason);
    return QDialog::exec();
}

void CustomTipsBox::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void CustomTipsBox::onSelectConfirm()
{
    // Directly connected slots run before accept() ends exec() with 1.
    emit sglSelectConfirm();
    accept();
}

// Escape goes straight to QDialog::reject(), so it gives the same 0 without passing here or
// emitting the signal.
void CustomTipsBox::onSelectCancel()
{
    emit sglSelectCancel();
    reject();
}

void CustomTipsBox::onSelectClose()
{
    emit sglSelectClose();
    // Differs from both standard QDialog results, 0 and 1.
    done(-1);
}

void CustomTipsBox::showEvent(QShowEvent *event)
{
    updateWidgetsText();
    QDialog::showEvent(event);
}
