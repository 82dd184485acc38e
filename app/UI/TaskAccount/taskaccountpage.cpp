#include "UI/TaskAccount/taskaccountpage.h"

#include "Common/Core/translator.h"
#include "UI/TaskAccount/cloudtaskmanager.h"
#include "UI/TaskAccount/devicetaskmanager.h"
#include "UI/TaskAccount/localaccountmanager.h"
#include "UI/TaskAccount/localtaskmanager.h"
#include "UI/TaskAccount/taskaccountform.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// One cell of the bar: the button and a short vertical line right of it.
QPushButton *addCell(QWidget *bar, QHBoxLayout *barLayout, const char *cellName, const char *layoutName,
                     const char *buttonName, int minimumWidth, const char *lineName)
{
    auto *cell = namedWidget<QWidget>(bar, cellName);
    auto *layout = new QHBoxLayout(cell);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(8);
    auto *button = namedWidget<QPushButton>(cell, buttonName);
    button->setMinimumSize(minimumWidth, 30);
    button->setMaximumSize(QWIDGETSIZE_MAX, 30);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    auto *line = namedWidget<QFrame>(cell, lineName);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedSize(1, 14);
    line->setStyleSheet(QStringLiteral("background-color:rgba(102,102,102,1);"));
    layout->addWidget(button);
    layout->addWidget(line);
    barLayout->addWidget(cell);
    return button;
}

} // namespace

TaskAccountPage::TaskAccountPage(QWidget *parent) : QWidget(parent)
{
    buildForm();
    updateWidgetsText();
    localAccountBtn->setChecked(true);
    workStackWidget->setCurrentIndex(0);
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &TaskAccountPage::updateWidgetsText);
    connect(localAccountBtn, &QPushButton::clicked, this, &TaskAccountPage::onLocalAccount);
    connect(localTaskBtn, &QPushButton::clicked, this, &TaskAccountPage::onLocalTask);
    connect(btnDeviceTaskAndStanding, &QPushButton::clicked, this, &TaskAccountPage::onDeviceTask);
    connect(btnCloudTaskAndStanding, &QPushButton::clicked, this, &TaskAccountPage::onCloudTask);
}

TaskAccountPage::~TaskAccountPage() = default;

void TaskAccountPage::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TaskAccountPage"));
    resize(1084, 669);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *frame = namedWidget<QFrame>(this, "functionalFrame");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setFixedHeight(34);
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout_6"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto *bar = namedWidget<QWidget>(frame, "functinalWidget");
    frameLayout->addWidget(bar);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setObjectName(QStringLiteral("horizontalLayout_5"));
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 0, 0, 0);
    localAccountBtn = addCell(bar, barLayout, "localAccountWidget", "horizontalLayout", "localAccountBtn", 100,
                              "lineLocalAccount");
    localTaskBtn = addCell(bar, barLayout, "localTaskWidget", "horizontalLayout_3", "localTaskBtn", 100, "lineLocalTask");
    btnDeviceTaskAndStanding = addCell(bar, barLayout, "deviceTaskWidget", "horizontalLayout_2",
                                       "btnDeviceTaskAndStanding", 90, "lineDeviceTask");
    btnCloudTaskAndStanding = addCell(bar, barLayout, "cloudTaskWidget", "horizontalLayout_4",
                                      "btnCloudTaskAndStanding", 90, "lineCloudTask");
    barLayout->addItem(new QSpacerItem(711, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(frame);

    auto *work = namedWidget<QWidget>(this, "workingWidget");
    auto *workLayout = new QHBoxLayout(work);
    workLayout->setObjectName(QStringLiteral("horizontalLayout_7"));
    workLayout->setSpacing(0);
    workLayout->setContentsMargins(0, 0, 0, 0);
    workStackWidget = namedWidget<QStackedWidget>(work, "workStackWidget");
    workLayout->addWidget(workStackWidget);
    layout->addWidget(work);

    // Built in the stack: a tree is restyled whole when it gets a parent.
    localAccountManager = new LocalAccountManager(workStackWidget);
    localAccountManager->setObjectName(QStringLiteral("localAccountManager"));
    localTaskManager = new LocalTaskManager(workStackWidget);
    localTaskManager->setObjectName(QStringLiteral("localTaskManager"));
    deviceTaskManager = new DeviceTaskManager(workStackWidget);
    deviceTaskManager->setObjectName(QStringLiteral("deviceTaskManager"));
    cloudTaskManager = new CloudTaskManager(workStackWidget);
    cloudTaskManager->setObjectName(QStringLiteral("cloudTaskManager"));
    for (QWidget *view : {static_cast<QWidget *>(localAccountManager), static_cast<QWidget *>(localTaskManager),
                          static_cast<QWidget *>(deviceTaskManager), static_cast<QWidget *>(cloudTaskManager)})
        workStackWidget->addWidget(view);
}

void TaskAccountPage::updateWidgetsText()
{
    const std::pair<QPushButton *, const char *> buttons[] = {
        {localAccountBtn, "LOCAL_STANDING_MANAGER"},
        {localTaskBtn, "LOCAL_TASK_MANAGER"},
        {btnDeviceTaskAndStanding, "DEVICE_TASK_STANDING_MANAGER"},
        {btnCloudTaskAndStanding, "CLOUD_TASK_STANDING_MANAGER"}};
    for (const auto &button : buttons) {
        button.first->setText(Translator::getText(button.second));
        button.first->setToolTip(Translator::getText(button.second));
    }
}

void TaskAccountPage::checkOnly(QPushButton *button)
{
    // Auto-exclusive buttons cannot be unchecked one by one: lift it for the change.
    for (QPushButton *each : {localAccountBtn, localTaskBtn, btnDeviceTaskAndStanding, btnCloudTaskAndStanding}) {
        each->setAutoExclusive(false);
        each->setChecked(each == button);
        each->setAutoExclusive(true);
    }
}

void TaskAccountPage::onLocalAccount()
{
    localAccountManager->refreshStandingList();
    workStackWidget->setCurrentIndex(0);
    checkOnly(localAccountBtn);
}

void TaskAccountPage::onLocalTask()
{
    localTaskManager->refreshTaskList();
    workStackWidget->setCurrentIndex(1);
    checkOnly(localTaskBtn);
}

void TaskAccountPage::onDeviceTask()
{
    workStackWidget->setCurrentIndex(2);
    checkOnly(btnDeviceTaskAndStanding);
    if (deviceTaskManager->deviceAddress().isEmpty())
        deviceTaskManager->selectDevice();
}

void TaskAccountPage::onCloudTask()
{
    workStackWidget->setCurrentIndex(3);
    checkOnly(btnCloudTaskAndStanding);
    cloudTaskManager->refreshPage();
}
