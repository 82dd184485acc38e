/*
 * Shows the ledgers and tasks held on a connected device. selectDevice leads to openDevice, which
 * queries the device over HTTP and stores its address in m_deviceAddress for the later loads. Each
 * load reads a whole list into m_standings or m_tasks; paging and date filtering then work in
 * memory, without another request. The exclusive tab buttons decide which list the shared handlers
 * use. Requests can outlive the view, so code that follows one tests a QPointer first, and
 * onDisconnect returns to the empty page.
 */
#include "UI/TaskAccount/devicetaskmanager.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/devicemodeltable.h"
#include "Common/Core/translator.h"
#include "Common/Net/httpinterface.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/pagenavigator.h"
#include "UI/Common/selectconnecttype.h"
#include "UI/Common/timesearchwidget.h"
#include "UI/TaskAccount/localtaskmanager.h"
#include "UI/TaskAccount/recordchecktable.h"
#include "UI/TaskAccount/taskaccountform.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Checkable buttons are also made auto-exclusive: the two tabs share one parent, so Qt unchecks
// one when the other is checked. The action buttons get neither property.
QPushButton *deviceBarButton(QWidget *parent, const char *name, bool checkable)
{
    auto *button = namedWidget<QPushButton>(parent, name);
    button->setFixedSize(100, 36);
    button->setCheckable(checkable);
    button->setAutoExclusive(checkable);
    return button;
}

} // namespace

DeviceTaskManager::DeviceTaskManager(QWidget *parent) : QWidget(parent)
{
    buildForm();
    initUi();
    initConnections();
}

// The FTP client is aborted before the files are deleted, because a transfer still under way could
// use them. Deleting a QFile also closes it. The client and the busy box go through deleteLater,
// so they are destroyed from the event loop and not inside a call of their own.
DeviceTaskManager::~DeviceTaskManager()
{
    if (m_ftp) {
        m_ftp->abort();
        m_ftp->deleteLater();
    }
    for (QFile *file : qAsConst(m_transfers))
        delete file;
    m_transfers.clear();
    if (m_busyBox) {
        m_busyBox->onCloseTimeOut();
        m_busyBox->deleteLater();
    }
}

// Nests two stacks with fixed indexes. In stackedWidgetControl 0 is the empty page shown without a
// device and 1 is DeviceWidget; in stackedWidget 0 is the ledger table and 1 the task table.
void DeviceTaskManager::buildForm()
{
    setObjectName(QStringLiteral("DeviceTaskManager"));
    resize(961, 633);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    stackedWidgetControl = namedWidget<QStackedWidget>(this, "stackedWidgetControl");
    stackedWidgetControl->addWidget(namedWidget<QWidget>(stackedWidgetControl, "page"));
    DeviceWidget = namedWidget<QWidget>(stackedWidgetControl, "DeviceWidget");
    stackedWidgetControl->addWidget(DeviceWidget);
    outer->addWidget(stackedWidgetControl);

    auto *deviceLayout = new QVBoxLayout(DeviceWidget);
    deviceLayout->setSpacing(0);
    deviceLayout->setContentsMargins(0, 0, 0, 0);

    auto *bar = namedWidget<QWidget>(DeviceWidget, "widget");
    bar->setFixedHeight(60);
    auto *barLayout = new QHBoxLayout(bar);
    // Only the top and bottom margins are set; the left and right ones keep the values the style
    // gave the layout.
    const QMargins margins = barLayout->contentsMargins();
    barLayout->setContentsMargins(margins.left(), 12, margins.right(), 12);
    btnStanding = deviceBarButton(bar, "btnStanding", true);
    // Makes the ledger tab active from the start, so standingsActive has a defined answer before
    // any click.
    btnStanding->setChecked(true);
    btnDeviceTask = deviceBarButton(bar, "btnDeviceTask", true);
    btnRefreshStandingOrTask = deviceBarButton(bar, "btnRefreshStandingOrTask", false);
    btnSynchronizeStandingOrTask = deviceBarButton(bar, "btnSynchronizeStandingOrTask", false);
    barLayout->addWidget(btnStanding);
    barLayout->addWidget(btnDeviceTask);
    barLayout->addWidget(btnRefreshStandingOrTask);
    barLayout->addWidget(btnSynchronizeStandingOrTask);
    barLayout->addItem(new QSpacerItem(210, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *group = new QHBoxLayout;
    group->setSpacing(15);
    group->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    labelDeviceType = namedWidget<QLabel>(bar, "labelDeviceType");
    labelDeviceName = namedWidget<QLabel>(bar, "labelDeviceName");
    btnDisconnect = namedWidget<QPushButton>(bar, "btnDisconnect");
    btnDisconnect->setFixedSize(78, 24);
    widgetTimeSearch = namedWidget<TimeSearchWidget>(bar, "widgetTimeSearch");
    widgetTimeSearch->setFixedSize(233, 24);
    group->addWidget(labelDeviceType);
    group->addWidget(labelDeviceName);
    group->addWidget(btnDisconnect);
    group->addItem(new QSpacerItem(8, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    group->addWidget(widgetTimeSearch);
    barLayout->addLayout(group);
    deviceLayout->addWidget(bar);

    stackedWidget = namedWidget<QStackedWidget>(DeviceWidget, "stackedWidget");
    for (const char *pageName : {"page_3", "page_4"}) {
        auto *page = namedWidget<QWidget>(stackedWidget, pageName);
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        // The comparison through QLatin1String looks at the characters, not at the pointers.
        auto *table = namedWidget<QTableWidget>(
            page, pageName == QLatin1String("page_3") ? "tableWidgetStanding" : "tableWidgetTask");
        layout->addWidget(table);
        stackedWidget->addWidget(page);
        (pageName == QLatin1String("page_3") ? tableWidgetStanding : tableWidgetTask) = table;
    }
    deviceLayout->addWidget(stackedWidget);
    pageNavigator = namedWidget<PageNavigator>(DeviceWidget, "pageNavigator");
    pageNavigator->setFixedHeight(68);
    deviceLayout->addWidget(pageNavigator);
}

// The wrappers are created before updateWidgetsText, which sets their headers, and before
// initConnections, which connects to their signals.
void DeviceTaskManager::initUi()
{
    widgetTimeSearch->setDateMode(2);
    m_standingTable = new RecordCheckTable(tableWidgetStanding, true, true);
    m_taskTable = new RecordCheckTable(tableWidgetTask, true, true);
    updateWidgetsText();
    stackedWidgetControl->setCurrentIndex(0);
    newFtpClient();
    m_warningBox = new CustomWarningBox(this);
}

// The tabs use clicked, which setChecked does not emit, so the handlers can set the tab state
// without calling each other.
void DeviceTaskManager::initConnections()
{
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &DeviceTaskManager::updateWidgetsText);
    connect(btnStanding, &QPushButton::clicked, this, &DeviceTaskManager::onStandingClicked);
    connect(btnDeviceTask, &QPushButton::clicked, this, &DeviceTaskManager::onTaskClicked);
    connect(tableWidgetStanding->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &DeviceTaskManager::onStandingHeaderItemClicked);
    connect(tableWidgetTask->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &DeviceTaskManager::onTaskHeaderItemClicked);
    connect(tableWidgetStanding, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { onStandingDoubleClicked(row); });
    connect(tableWidgetTask, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { onTaskDoubleClicked(row); });
    connect(m_standingTable, &RecordCheckTable::sglRowCheckClicked, this, &DeviceTaskManager::onStandingCheckBoxChange);
    connect(m_taskTable, &RecordCheckTable::sglRowCheckClicked, this, &DeviceTaskManager::onTaskCheckBoxChange);
    connect(pageNavigator, &PageNavigator::sig_current_page_changed, this, &DeviceTaskManager::onCurrentPageChanged);
    connect(pageNavigator, &PageNavigator::sigPageMaxNum, this, &DeviceTaskManager::onPageMaxNumChanged);
    connect(btnRefreshStandingOrTask, &QPushButton::clicked, this, &DeviceTaskManager::onRefreshStandingOrTask);
    connect(btnSynchronizeStandingOrTask, &QPushButton::clicked, this, &DeviceTaskManager::onSynchronizeStandingOrTask);
    connect(btnDisconnect, &QPushButton::clicked, this, &DeviceTaskManager::onDisconnect);
    connect(widgetTimeSearch, &TimeSearchWidget::sigDateSelected, this, &DeviceTaskManager::onDateSelected);
    connect(widgetTimeSearch, &TimeSearchWidget::sigClearDate, this, &DeviceTaskManager::onClearDate);
}

void DeviceTaskManager::updateWidgetsText()
{
    // QPushButton and QLabel have no common base class with setText, so the type is found by
    // qobject_cast. Any other widget would get the tool tip only.
    const auto setText = [](QWidget *widget, const char *id) {
        const QString text = Translator::getText(id);
        if (auto *button = qobject_cast<QPushButton *>(widget))
            button->setText(text);
        else if (auto *label = qobject_cast<QLabel *>(widget))
            label->setText(text);
        widget->setToolTip(text);
    };
    setText(btnStanding, "PUBLIC_STANDING");
    setText(btnDeviceTask, "PUBLIC_TASK");
    setText(btnSynchronizeStandingOrTask, "TASK_SYNC_TO_LOCAL");
    setText(labelDeviceType, "TASK_DEVICE_TYPE");
    setText(btnDisconnect, "VIDEO_ANALYSE_DEVICE_DISCONNECT");
    const QString refresh = Translator::getText("PUBLIC_MODULE_APP_REFRESH");
    // The caption is measured with a 20 pixel copy of the button's font and shortened to the limit
    // of 50; the tool tip carries the full word.
    QFont font = btnRefreshStandingOrTask->font();
    font.setPixelSize(20);
    btnRefreshStandingOrTask->setText(CommonFunction::getElidedText(font, refresh, 50));
    btnRefreshStandingOrTask->setToolTip(refresh);
    m_standingTable->updateHeaderTexts("STANDING_NAME");
    m_taskTable->updateHeaderTexts("TASK_MY_TASK_LIST");
}

// Picks the text shown for the connected device. The editions listed in the switch give "Camera"
// whatever the device name is, so edition 5 does not look at deviceName at all. Other editions use
// their own table if editionModelNames returns one, otherwise the general table. A name not found
// in the chosen table also gives "Camera", so the label is not left empty by an unknown device.
QString DeviceTaskManager::modelText(int edition, const QString &deviceName)
{
    const QString camera = QStringLiteral("Camera");
    switch (edition) {
    case 2:
    case 5:
    case 6:
    case 7:
    case 9:
    case 11:
    case 13:
    case 18:
    case 20:
        return camera;
    default:
        break;
    }
    if (const QMap<QString, QString> *table = editionModelNames(edition, EditionTableRules{true, true}))
        return table->value(deviceName, camera);
    return deviceModelTable.value(deviceName, camera);
}

// The signal is connected before exec, because exec does not return until the dialog has closed.
void DeviceTaskManager::selectDevice()
{
    SelectConnectType dialog(this);
    connect(&dialog, &SelectConnectType::sglSelectConfirm, this, &DeviceTaskManager::openDevice);
    dialog.exec();
}

// Queries the device first and treats a result of 0 as connected. Only then are the ledgers loaded
// and the tab and pages switched, so the device page appears with its table already filled.
void DeviceTaskManager::openDevice(QString address)
{
    QPointer<DeviceTaskManager> self(this);
    // Set before the query because loadStandings reads it later; the failure branch empties it
    // again, so a device that did not answer is not kept as the current one.
    m_deviceAddress = address;
    QString deviceName;
    int result = -1;
    {
        // No parent: the view may go away while the request waits.
        HttpInterface http(address, ConfigInfo::instance()->getCameraHttpPort());
        result = http.getDeviceInfo(deviceName);
    }
    // The view may have been deleted during the query; result and deviceName are locals, but
    // everything below uses members.
    if (!self)
        return;
    if (result != 0) {
        m_deviceAddress.clear();
        m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        m_warningBox->setText(QStringLiteral("NETWORK_ANOMALY"));
        if (m_warningBox->isHidden())
            m_warningBox->exec();
        return;
    }
    labelDeviceName->setText(modelText(ConfigInfo::getVersionType(), deviceName));
    loadStandings();
    if (!self)
        return;
    fillStandingTable(0);
    updateStandingPager(1);
    // The ledger button is checked first: Qt refuses to uncheck the checked button of an exclusive
    // group, so the reverse order would have no effect while the task tab is active.
    btnStanding->setChecked(true);
    btnDeviceTask->setChecked(false);
    stackedWidget->setCurrentIndex(0);
    stackedWidgetControl->setCurrentIndex(1);
}

// Returns true only when the list was read and the view still exists. The request fills a local
// list, so a failed call leaves m_standings as it was and a deleted view is not written to.
bool DeviceTaskManager::loadStandings()
{
    QList<StandingWithSVSeries> list;
    QPointer<DeviceTaskManager> self(this);
    HttpInterface http(m_deviceAddress, ConfigInfo::instance()->getCameraHttpPort());
    // The request has to come first in this condition: self tells whether the view survived the
    // wait only once the call has returned.
    if (http.getStandingListWithSVSeries(list) != 0 || !self)
        return false;
    m_standings = list;
    return true;
}

// The same steps as loadStandings, for the tasks. The connection object has no parent here either,
// so deleting the view does not delete it during its own call.
bool DeviceTaskManager::loadTasks()
{
    QList<TaskWithSVSeries> list;
    QPointer<DeviceTaskManager> self(this);
    HttpInterface http(m_deviceAddress, ConfigInfo::instance()->getCameraHttpPort());
    if (http.getTaskListWithSVSeries(list) != 0 || !self)
        return false;
    m_tasks = list;
    return true;
}

// Here page counts from 0, unlike in the pager. With 45 ledgers and 20 rows per page, page 1
// starts at 20 and shows 20 rows, while page 2 starts at 40 and shows the remaining 5, as 45 is
// less than 60. A page past the end leaves the table empty.
void DeviceTaskManager::fillStandingTable(int page)
{
    m_standingTable->clearRows();
    const int total = m_standings.size();
    const int first = page * m_rowsPerPage;
    if (total < first)
        return;
    const int rows = total < first + m_rowsPerPage ? total - first : m_rowsPerPage;
    m_standingTable->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const StandingWithSVSeries &standing = m_standings.at(first + row);
        m_standingTable->setRow(row, standing.name, standing.standingId, standing.date);
    }
}

// Takes its slice from m_tasks by the same calculation as fillStandingTable. The table is cleared
// before the early return, so rows of an earlier page do not stay visible.
void DeviceTaskManager::fillTaskTable(int page)
{
    m_taskTable->clearRows();
    const int total = m_tasks.size();
    const int first = page * m_rowsPerPage;
    if (total < first)
        return;
    const int rows = total < first + m_rowsPerPage ? total - first : m_rowsPerPage;
    m_taskTable->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const TaskWithSVSeries &task = m_tasks.at(first + row);
        m_taskTable->setRow(row, task.taskName, task.taskId, task.taskTime);
    }
}

// Takes the page counted from 1, so the first page is fillStandingTable(0) together with
// updateStandingPager(1). The added 1 gives an empty list one page, and 45 ledgers at 20 per page
// three.
void DeviceTaskManager::updateStandingPager(int page)
{
    pageNavigator->setMaxPage(m_standings.size() / m_rowsPerPage + 1);
    pageNavigator->setTotalCount(m_standings.size());
    pageNavigator->setCurrentPage(page, false);
}

void DeviceTaskManager::updateTaskPager(int page)
{
    pageNavigator->setMaxPage(m_tasks.size() / m_rowsPerPage + 1);
    pageNavigator->setTotalCount(m_tasks.size());
    pageNavigator->setCurrentPage(page, false);
}

bool DeviceTaskManager::standingsActive() const
{
    return btnStanding->isChecked();
}

// Reads the active list from the device again, which also brings back records removed by a date
// filter. If the load fails, the table is filled from the list already held. The shown page goes
// back to the first in both cases.
void DeviceTaskManager::reloadActive()
{
    QPointer<DeviceTaskManager> self(this);
    if (standingsActive()) {
        loadStandings();
        if (!self)
            return;
        fillStandingTable(0);
        updateStandingPager(1);
    } else if (btnDeviceTask->isChecked()) {
        loadTasks();
        if (!self)
            return;
        fillTaskTable(0);
        updateTaskPager(1);
    }
}

// The date texts are emptied because the reload brings the unfiltered list; left standing, they
// would name a filter that is not applied.
void DeviceTaskManager::onStandingClicked()
{
    widgetTimeSearch->clearDateText();
    btnStanding->setChecked(true);
    btnDeviceTask->setChecked(false);
    stackedWidget->setCurrentIndex(0);
    reloadActive();
}

void DeviceTaskManager::onTaskClicked()
{
    widgetTimeSearch->clearDateText();
    // When clicked arrives, Qt has already moved the check mark to the task button, so both calls
    // merely confirm the state that reloadActive reads.
    btnStanding->setChecked(false);
    btnDeviceTask->setChecked(true);
    stackedWidget->setCurrentIndex(1);
    reloadActive();
}

void DeviceTaskManager::onRefreshStandingOrTask()
{
    widgetTimeSearch->clearDateText();
    reloadActive();
}

// The filter cuts records out of the list itself, so removing it takes a new load from the device.
void DeviceTaskManager::onClearDate()
{
    reloadActive();
}

void DeviceTaskManager::onStandingHeaderItemClicked(int column_index)
{
    m_standingTable->headerClicked(column_index);
}

void DeviceTaskManager::onTaskHeaderItemClicked(int column_index)
{
    m_taskTable->headerClicked(column_index);
}

// The flag separates the two ways to pick a row: true for a double-click on a cell, false for the
// check box. Both tables use it alike.
void DeviceTaskManager::onStandingDoubleClicked(int row)
{
    m_standingTable->refreshChecked(row, true);
}

void DeviceTaskManager::onTaskDoubleClicked(int row)
{
    m_taskTable->refreshChecked(row, true);
}

void DeviceTaskManager::onStandingCheckBoxChange(int row)
{
    m_standingTable->refreshChecked(row, false);
}

void DeviceTaskManager::onTaskCheckBoxChange(int row)
{
    m_taskTable->refreshChecked(row, false);
}

// Converts the pager's count from 1 into the fill methods' count from 0: page 3 becomes 2 and
// starts at row 40 with 20 rows per page. No request is sent.
void DeviceTaskManager::onCurrentPageChanged(int page)
{
    if (standingsActive())
        fillStandingTable(page - 1);
    else if (btnDeviceTask->isChecked())
        fillTaskTable(page - 1);
}

// The fallback to 20 keeps m_rowsPerPage above zero, as the pager methods divide by it. The list
// in memory is divided anew and shown from the start, since the old page would begin at another
// record.
void DeviceTaskManager::onPageMaxNumChanged(int num)
{
    m_rowsPerPage = num > 0 ? num : 20;
    if (standingsActive()) {
        fillStandingTable(0);
        updateStandingPager(1);
    } else if (btnDeviceTask->isChecked()) {
        fillTaskTable(0);
        updateTaskPager(1);
    }
}

// The kept ledgers replace m_standings, so the page slices, page count and total all follow the
// filter without further code. The full list returns with the next successful load.
void DeviceTaskManager::filterStandingsByDate(const QDate &start, const QDate &end)
{
    QList<StandingWithSVSeries> kept;
    // Reading through qAsConst avoids a detach of the shared list; the result goes into a second
    // list, so nothing is removed while the loop runs.
    for (const StandingWithSVSeries &standing : qAsConst(m_standings)) {
        if (LocalTaskManager::isInDays(standing.date, start, end))
            kept.append(standing);
    }
    m_standings = kept;
}

// Tests taskTime with the same day check as the ledgers, so both tabs treat the limits of a range
// alike.
void DeviceTaskManager::filterTasksByDate(const QDate &start, const QDate &end)
{
    QList<TaskWithSVSeries> kept;
    for (const TaskWithSVSeries &task : qAsConst(m_tasks)) {
        if (LocalTaskManager::isInDays(task.taskTime, start, end))
            kept.append(task);
    }
    m_tasks = kept;
}

// Filters the active list only; the other tab's list stays whole. The pager is set after the
// filter because it takes its counts from the shortened list.
void DeviceTaskManager::onDateSelected(QDate start_time, QDate end_time)
{
    if (standingsActive()) {
        filterStandingsByDate(start_time, end_time);
        fillStandingTable(0);
        updateStandingPager(1);
    } else if (btnDeviceTask->isChecked()) {
        filterTasksByDate(start_time, end_time);
        fillTaskTable(0);
        updateTaskPager(1);
    }
}

// Empties the address, both lists and both tables, so no record of this device remains when
// another one is opened. No request is sent to the device; the view just returns to the empty
// page.
void DeviceTaskManager::onDisconnect()
{
    m_deviceAddress.clear();
    labelDeviceName->clear();
    m_standings.clear();
    m_tasks.clear();
    m_standingTable->clearRows();
    m_taskTable->clearRows();
    stackedWidgetControl->setCurrentIndex(0);
    widgetTimeSearch->clearDateText();
}
