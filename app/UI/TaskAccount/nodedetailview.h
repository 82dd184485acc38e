#pragma once

#include <QString>
#include <QWidget>

class CustomWarningBox;

// What the ledger and task views share: their message box, the push to a camera chosen in
// the camera dialog, and the busy state of an upload or a push waiting for its answer, which
// disables the view's actions and keeps a record given meanwhile until the answer is shown.
class NodeDetailView : public QWidget
{
    Q_OBJECT

public:
    explicit NodeDetailView(QWidget *parent = nullptr);

protected:
    void showMessage(const char *textId);
    void setBusy(bool busy);
    // True while busy: json is kept and shown when the answer is in.
    bool keepWhileBusy(const QString &json);
    // The camera dialog, then pushToDevice to the address chosen.
    void askCameraAndPush();

    // The actions disabled while busy.
    virtual void setActionsEnabled(bool enabled) = 0;
    // Shows the record of json (the view's setter).
    virtual void showRecord(const QString &json) = 0;
    virtual void pushToDevice(QString fileUrl) = 0;

    CustomWarningBox *warningBox = nullptr;

private:
    bool m_busy = false;
    bool m_hasPendingJson = false;
    QString m_pendingJson;
};
