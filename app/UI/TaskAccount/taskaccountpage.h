#pragma once

#include <QWidget>

class CloudTaskManager;
class DeviceTaskManager;
class LocalAccountManager;
class LocalTaskManager;
class QPushButton;
class QStackedWidget;

// The task and ledger page: four exclusive buttons over a stack of four
// views: the local ledgers, the local tasks, a camera's ledgers and tasks, the
// cloud account's. The local views are reloaded from their stores before they
// are shown, the cloud view after; the camera view asks for an address while
// it has none.
class TaskAccountPage : public QWidget
{
    Q_OBJECT

public:
    explicit TaskAccountPage(QWidget *parent = nullptr);
    ~TaskAccountPage() override;

private slots:
    void updateWidgetsText();
    void onLocalAccount();
    void onLocalTask();
    void onDeviceTask();
    void onCloudTask();

private:
    void buildForm();
    void checkOnly(QPushButton *button);

    QPushButton *localAccountBtn = nullptr;
    QPushButton *localTaskBtn = nullptr;
    QPushButton *btnDeviceTaskAndStanding = nullptr;
    QPushButton *btnCloudTaskAndStanding = nullptr;
    QStackedWidget *workStackWidget = nullptr;
    LocalAccountManager *localAccountManager = nullptr;
    LocalTaskManager *localTaskManager = nullptr;
    DeviceTaskManager *deviceTaskManager = nullptr;
    CloudTaskManager *cloudTaskManager = nullptr;
};
