/*
 * Builds a fixed-size frameless note and hides it after a delay. The box stores the text's ID
 * rather than the words, and looks the words up again in showMessage() and on every show event, so
 * each appearance uses what uiText() returns at that moment.
 */
#include "UI/Common/custommessagebox.h"

#include "UI/Common/uiresources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const int HideAfterMs = 2000;
}

CustomMessageBox::CustomMessageBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CustomMessageBox"));
    setWindowTitle(QStringLiteral("Dialog"));
    setFixedSize(600, 320);

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("ctbTitleWidget"));
    titleWidget->setFixedHeight(30);
    auto *titleLayout = new QHBoxLayout(titleWidget);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(9, 0, 0, 0);
    m_labelTitle = new QLabel(titleWidget);
    m_labelTitle->setObjectName(QStringLiteral("labelCTBTitle"));
    titleLayout->addWidget(m_labelTitle);
    titleLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addWidget(titleWidget);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(20, 20, 20, 20);
    m_labelText = new QLabel(body);
    m_labelText->setObjectName(QStringLiteral("labelCMBText"));
    m_labelText->setAlignment(Qt::AlignCenter);
    m_labelText->setWordWrap(true);
    bodyLayout->addWidget(m_labelText);
    outer->addWidget(body);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    updateWidgetsText();
    m_hideTimer = new QTimer(this);
    connect(m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void CustomMessageBox::setText(const QString &textId)
{
    // An empty ID leaves the label's present words in place, and later updates skip them too.
    m_textId = textId;
    if (!textId.isEmpty())
        m_labelText->setText(uiText(textId));
}

void CustomMessageBox::showMessage()
{
    // A box that is already visible gets no new show event, so the words are refreshed here as
    // well.
    updateWidgetsText();
    show();
    // Each call begins the wait anew: messages at 0 and 1500 ms keep the box up until 3500 ms. The
    // timer repeats, but hiding a hidden box does nothing.
    if (m_hideTimer->isActive())
        m_hideTimer->stop();
    m_hideTimer->start(HideAfterMs);
}

void CustomMessageBox::updateWidgetsText()
{
    m_labelTitle->setText(uiText(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS")));
    if (!m_textId.isEmpty())
        m_labelText->setText(uiText(m_textId));
}

void CustomMessageBox::showEvent(QShowEvent *event)
{
    updateWidgetsText();
    QDialog::showEvent(event);
}
