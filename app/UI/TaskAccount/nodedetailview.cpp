/*
 * Shows the view's messages, opens the camera dialog before a push, and holds back a record that
 * arrives while a request is running.
 */
#include "UI/TaskAccount/nodedetailview.h"

#include "UI/Common/customwarningbox.h"
#include "UI/Common/selectconnecttype.h"

NodeDetailView::NodeDetailView(QWidget *parent) : QWidget(parent) {}

void NodeDetailView::showMessage(const char *textId)
{
    warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    warningBox->setText(QString::fromLatin1(textId));
    if (warningBox->isHidden())
        warningBox->exec();
}

void NodeDetailView::setBusy(bool busy)
{
    m_busy = busy;
    setActionsEnabled(!busy);
    // m_busy is already false here, so a showRecord that first asks keepWhileBusy is not made to
    // park the same record again.
    if (!busy && m_hasPendingJson) {
        m_hasPendingJson = false;
        showRecord(m_pendingJson);
    }
}

bool NodeDetailView::keepWhileBusy(const QString &json)
{
    if (!m_busy)
        return false;
    // The record of a running request stays until its answer is shown.
    m_hasPendingJson = true;
    // Only the latest record survives: a second one given while busy replaces the first.
    m_pendingJson = json;
    return true;
}

void NodeDetailView::askCameraAndPush()
{
    SelectConnectType dialog(this);
    dialog.setModal(true);
    connect(&dialog, &SelectConnectType::sglSelectConfirm, this, [this](QString fileUrl) { pushToDevice(fileUrl); });
    dialog.exec();
}
