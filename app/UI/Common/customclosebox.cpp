/*
 * Asks a three-way question in a frameless dialog built by buildBoxForm and reports the answer as
 * the result of exec(). The setters store a text ID and show its text at once; updateWidgetsText
 * looks the stored IDs up again at construction and on each show, so a language change made while
 * the box was hidden is picked up. Buttons are addressed by position: 0 save, 1 don't save, 2
 * cancel.
 */
#include "UI/Common/customclosebox.h"

#include "UI/Common/custommoveable.h"
#include "UI/Common/uiresources.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

QString idOr(const QString &id, const char *fallback)
{
    return id.isEmpty() ? QString::fromLatin1(fallback) : id;
}

} // namespace

CustomCloseBox::CustomCloseBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CustomCloseBox"));
    setFixedHeight(320);
    setMinimumWidth(600);
    setMaximumWidth(QWIDGETSIZE_MAX);
    // The order of the three names fixes the button indexes used throughout the class. The numbers
    // ask for the style's bottom margin, 18 pixels around the message parts and 20 between
    // buttons.
    m_form = new BoxForm(buildBoxForm(this, {QStringLiteral("ctbTitleWidget"),
                                             QStringLiteral("labelCTBTitle"),
                                             QStringLiteral("btnCTBClose"),
                                             QStringLiteral("labelCTBText"),
                                             QStringLiteral("lineCTBSpacer"),
                                             {QStringLiteral("btnCTBSave"),
                                              QStringLiteral("btnCTBUnSave"),
                                              QStringLiteral("btnCTBCancel")},
                                             -1, 18, 20}));
    // The form's text of the don't-save button until an ID is set.
    m_form->buttons.at(1)->setText(QStringLiteral("不保存"));
    // Added to the existing flags so that the window stays a dialog. It is done before the first
    // show, because changing the flags hides a visible window.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    updateWidgetsText();
    // A frameless window has no system title bar to drag, so the title widget reports the movement
    // instead.
    connect(m_form->titleWidget, &CustomMoveable::sglPositionChanged, this,
            &CustomCloseBox::onPositionChanged);
    connect(m_form->buttons.at(0), &QPushButton::clicked, this, &CustomCloseBox::onSelectSave);
    connect(m_form->buttons.at(1), &QPushButton::clicked, this, &CustomCloseBox::onSelectUnSave);
    connect(m_form->buttons.at(2), &QPushButton::clicked, this, &CustomCloseBox::onSelectCancel);
    connect(m_form->btnClose, &QPushButton::clicked, this, &CustomCloseBox::onSelectReject);
}

CustomCloseBox::~CustomCloseBox()
{
    // Frees only the struct; the widgets it points to are children of the dialog and go with it.
    delete m_form;
}

void CustomCloseBox::setTitle(const QString &titleId)
{
    // An empty ID leaves the shown title alone for now, but the next updateWidgetsText replaces it
    // with the default.
    m_titleId = titleId;
    if (!titleId.isEmpty())
        m_form->labelTitle->setText(uiText(titleId));
}

void CustomCloseBox::setText(const QString &textId)
{
    m_textId = textId;
    if (!textId.isEmpty())
        m_form->labelText->setText(uiText(textId));
}

void CustomCloseBox::setSaveText(const QString &textId)
{
    m_saveTextId = textId;
    if (!textId.isEmpty())
        m_form->buttons.at(0)->setText(uiText(textId));
}

void CustomCloseBox::setUnSaveText(const QString &textId)
{
    m_unSaveTextId = textId;
    if (!textId.isEmpty())
        m_form->buttons.at(1)->setText(uiText(textId));
}

void CustomCloseBox::setCancelText(const QString &textId)
{
    m_cancelTextId = textId;
    if (!textId.isEmpty())
        m_form->buttons.at(2)->setText(uiText(textId));
}

void CustomCloseBox::updateWidgetsText()
{
    // Title, save and cancel have a default ID. The message and the don't-save button have none
    // and keep their current text while their ID is empty.
    m_form->labelTitle->setText(uiText(idOr(m_titleId, "PUBLIC_MODULE_MESSAGE_TIPS")));
    if (!m_textId.isEmpty())
        m_form->labelText->setText(uiText(m_textId));
    m_form->buttons.at(0)->setText(uiText(idOr(m_saveTextId, "PUBLIC_MODULE_APP_CONFIRM")));
    if (!m_unSaveTextId.isEmpty())
        m_form->buttons.at(1)->setText(uiText(m_unSaveTextId));
    m_form->buttons.at(2)->setText(uiText(idOr(m_cancelTextId, "PUBLIC_MODULE_APP_CANCEL")));
}

int CustomCloseBox::exec()
{
    // Set on every run, so that the focus starts on save even if the previous run left it on
    // another button.
    m_form->buttons.at(0)->setFocus(Qt::OtherFocusReason);
    return QDialog::exec();
}

void CustomCloseBox::onPositionChanged(QPoint delta)
{
    // The delta is added to the current position, so it has to be a relative step, not a screen
    // position.
    move(pos() + delta);
}

void CustomCloseBox::onSelectSave()
{
    done(Save);
}

void CustomCloseBox::onSelectUnSave()
{
    done(UnSave);
}

void CustomCloseBox::onSelectCancel()
{
    done(Cancel);
}

void CustomCloseBox::onSelectReject()
{
    // This is the class's own Rejected, which hides the one of QDialog; both are 0.
    done(Rejected);
}

void CustomCloseBox::showEvent(QShowEvent *event)
{
    updateWidgetsText();
    QDialog::showEvent(event);
}
