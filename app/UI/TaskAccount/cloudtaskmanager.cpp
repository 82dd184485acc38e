/*
 * Builds the cloud page and ties its widgets to requests for the account's ledgers and tasks.
 * Control runs from a button, filter or pager signal through requestPage, which fills
 * m_standingList or m_taskList, to fillActive, which copies that list into its table and sets the
 * pager. The checked state of the two tab buttons decides which list a request, deletion or
 * download works on, so openTab sets it before it loads. Code that goes on after a request first
 * checks, through a QPointer or a returned false, that the view still exists. A download uses the
 * records already held and sends no request.
 */
#include "UI/TaskAccount/cloudtaskmanager.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/translator.h"
#include "Common/Net/cloudgalleryclient.h"
#include "Database/tablestandingwithsvseries.h"
#include "Database/tabletaskwithsvseries.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/pagenavigator.h"
#include "UI/Common/timesearchwidget.h"
#include "UI/TaskAccount/recordchecktable.h"
#include "UI/TaskAccount/taskaccountform.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// Tab buttons are checkable because their checked state is the only record of the active tab;
// action buttons pass false. No exclusive group is set here, so openTab has to keep the two tabs
// in step.
QPushButton *barButton(QWidget *parent, const char *name, bool checkable)
{
    auto *button = namedWidget<QPushButton>(parent, name);
    button->setFixedSize(100, 36);
    button->setCheckable(checkable);
    return button;
}

// Gives the local start of a day in epoch milliseconds. For the end of a range the callers pass
// the day after the last one, so the last day counts in full even when a clock change makes it 23
// or 25 hours long.
qint64 dayStartMs(const QDate &day)
{
    // The clock's own day start: where summer time begins at midnight, 00:00 does not exist.
    return day.startOfDay(Qt::LocalTime).toMSecsSinceEpoch();
}

} // namespace

// The order is fixed: initUi wraps the tables that buildForm creates, and initConnections connects
// to the wrappers that initUi creates.
CloudTaskManager::CloudTaskManager(QWidget *parent) : QWidget(parent)
{
    buildForm();
    initUi();
    initConnections();
}

CloudTaskManager::~CloudTaskManager() = default;

// Nests two stacks whose page order the other methods rely on. In stackedWidgetControl index 0 is
// the empty page and index 1 the list page; in stackedWidget index 0 holds the ledger table and
// index 1 the task table. Adding pages in another order would break the setCurrentIndex calls.
void CloudTaskManager::buildForm()
{
    setObjectName(QStringLiteral("CloudTaskManager"));
    resize(1182, 632);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    stackedWidgetControl = namedWidget<QStackedWidget>(this, "stackedWidgetControl");
    stackedWidgetControl->addWidget(namedWidget<QWidget>(stackedWidgetControl, "page"));
    auto *listPage = namedWidget<QWidget>(stackedWidgetControl, "page_2");
    stackedWidgetControl->addWidget(listPage);
    outer->addWidget(stackedWidgetControl);

    auto *pageLayout = new QVBoxLayout(listPage);
    pageLayout->setObjectName(QStringLiteral("verticalLayout"));
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *bar = namedWidget<QWidget>(listPage, "widget");
    bar->setFixedHeight(60);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(30, 0, 20, 0);
    btnStanding = barButton(bar, "btnStanding", true);
    btnCloudeTask = barButton(bar, "btnCloudeTask", true);
    btnDownloadStandingOrTask = barButton(bar, "btnDownloadStandingOrTask", false);
    btnRefreshStandingOrTask = barButton(bar, "btnRefreshStandingOrTask", false);
    btnDeleteStandingOrTask = barButton(bar, "btnDeleteStandingOrTask", false);
    barLayout->addWidget(btnStanding);
    barLayout->addWidget(btnCloudeTask);
    barLayout->addItem(new QSpacerItem(60, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    barLayout->addWidget(btnDownloadStandingOrTask);
    barLayout->addWidget(btnRefreshStandingOrTask);
    barLayout->addWidget(btnDeleteStandingOrTask);
    // Takes up the spare width, which keeps the buttons at the left and the filters at the right.
    barLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *filters = new QHBoxLayout;
    filters->setSpacing(4);
    widgetTimeSearch = namedWidget<TimeSearchWidget>(bar, "widgetTimeSearch");
    widgetTimeSearch->setFixedSize(233, 24);
    lineEditKeyFilter = namedWidget<QLineEdit>(bar, "lineEditKeyFilter");
    lineEditKeyFilter->setFixedSize(240, 24);
    filters->addWidget(widgetTimeSearch);
    filters->addWidget(lineEditKeyFilter);
    barLayout->addLayout(filters);
    pageLayout->addWidget(bar);

    stackedWidget = namedWidget<QStackedWidget>(listPage, "stackedWidget");
    for (const char *pageName : {"page_3", "page_4"}) {
        // QLatin1String makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        const bool ledgers = pageName == QLatin1String("page_3");
        auto *page = namedWidget<QWidget>(stackedWidget, pageName);
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *table = namedWidget<QTableWidget>(page, ledgers ? "tableWidgetStanding" : "tableWidgetTask");
        layout->addWidget(table);
        stackedWidget->addWidget(page);
        (ledgers ? tableWidgetStanding : tableWidgetTask) = table;
    }
    pageLayout->addWidget(stackedWidget);
    pageNavigator = namedWidget<PageNavigator>(listPage, "pageNavigator");
    pageNavigator->setFixedHeight(68);
    pageLayout->addWidget(pageNavigator);
}

// The table wrappers must exist before updateWidgetsText runs, since it writes their header
// captions. The outer stack stays on the empty page until a first load has ended.
void CloudTaskManager::initUi()
{
    widgetTimeSearch->setDateMode(2);
    m_standingTable = new RecordCheckTable(tableWidgetStanding, false, false);
    m_taskTable = new RecordCheckTable(tableWidgetTask, false, false);
    stackedWidgetControl->setCurrentIndex(0);
    updateWidgetsText();
    m_warningBox = new CustomWarningBox(this);
}

// The tab buttons are connected by clicked, which setChecked does not emit, so openTab can set
// their state without starting itself again.
void CloudTaskManager::initConnections()
{
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &CloudTaskManager::updateWidgetsText);
    connect(QivraOss::instance(), &QivraOss::sigLoginSuccess, this, &CloudTaskManager::onLoginSuccess);
    connect(btnStanding, &QPushButton::clicked, this, &CloudTaskManager::onStandingClicked);
    connect(btnCloudeTask, &QPushButton::clicked, this, &CloudTaskManager::onTaskClicked);
    connect(tableWidgetStanding->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CloudTaskManager::onStandingHeaderItemClicked);
    connect(tableWidgetTask->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CloudTaskManager::onTaskHeaderItemClicked);
    connect(tableWidgetStanding, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { onStandingDoubleClicked(row); });
    connect(tableWidgetTask, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { onTaskDoubleClicked(row); });
    connect(m_standingTable, &RecordCheckTable::sglRowCheckClicked, this, &CloudTaskManager::onStandingCheckBoxChange);
    connect(m_taskTable, &RecordCheckTable::sglRowCheckClicked, this, &CloudTaskManager::onTaskCheckBoxChange);
    connect(pageNavigator, &PageNavigator::sig_current_page_changed, this, &CloudTaskManager::onCurrentPageChanged);
    connect(pageNavigator, &PageNavigator::sigPageMaxNum, this, &CloudTaskManager::onPageMaxNumChanged);
    connect(btnRefreshStandingOrTask, &QPushButton::clicked, this, &CloudTaskManager::onRefreshStandingOrTask);
    connect(btnDownloadStandingOrTask, &QPushButton::clicked, this, &CloudTaskManager::onSynchronizeStandingOrTask);
    connect(btnDeleteStandingOrTask, &QPushButton::clicked, this, &CloudTaskManager::onDeleteStandingOrTask);
    connect(widgetTimeSearch, &TimeSearchWidget::sigDateSelected, this, &CloudTaskManager::onDateSelected);
    connect(widgetTimeSearch, &TimeSearchWidget::sigClearDate, this, &CloudTaskManager::onClearDate);
    // Qt emits editingFinished on Return and also when the field loses focus, so merely leaving
    // the field can send a request. Typing alone sends none.
    connect(lineEditKeyFilter, &QLineEdit::editingFinished, this, &CloudTaskManager::onKeyFilter);
}

// Runs once from initUi and again on each language change, so it may only set texts and must not
// depend on loaded data.
void CloudTaskManager::updateWidgetsText()
{
    const auto setText = [](QPushButton *button, const char *id) {
        button->setText(Translator::getText(id));
        button->setToolTip(Translator::getText(id));
    };
    setText(btnStanding, "PUBLIC_STANDING");
    setText(btnCloudeTask, "PUBLIC_TASK");
    // One font both measures and draws the captions. Were they different, the text shortened to
    // the limit of 50 would not fit the button as measured; the tool tip keeps the full wording.
    QFont font = btnDownloadStandingOrTask->font();
    font.setPixelSize(20);
    const std::pair<QPushButton *, const char *> actions[] = {
        {btnDownloadStandingOrTask, "PUBLIC_MODULE_DOWNLOAD"},
        {btnRefreshStandingOrTask, "PUBLIC_MODULE_APP_REFRESH"},
        {btnDeleteStandingOrTask, "PUBLIC_MODULE_APP_CLEAR"}};
    for (const auto &action : actions) {
        const QString text = Translator::getText(action.second);
        action.first->setFont(font);
        action.first->setText(CommonFunction::getElidedText(font, text, 50));
        action.first->setToolTip(text);
    }
    lineEditKeyFilter->setPlaceholderText(Translator::getText("TASK_PLEASE_ENTER_KEY"));
    m_standingTable->updateHeaderTexts("STANDING_NAME");
    m_taskTable->updateHeaderTexts("TASK_MY_TASK_LIST");
}

// Without a login this only asks for the dialog and returns; onLoginSuccess does the loading once
// the login has succeeded.
void CloudTaskManager::refreshPage()
{
    QivraOss *cloud = QivraOss::instance();
    if (!cloud->isLogin()) {
        emit cloud->sigShowLoginDialog();
        return;
    }
    // The list page is shown only after the load has ended. True means that the view still exists,
    // not that the request succeeded, so a failed load opens the page as well; after false no
    // member may be touched.
    if (openTab(true))
        stackedWidgetControl->setCurrentIndex(1);
}

void CloudTaskManager::onLoginSuccess()
{
    if (openTab(true))
        stackedWidgetControl->setCurrentIndex(1);
}

QString CloudTaskManager::key() const
{
    return lineEditKeyFilter->text().trimmed();
}

// Writes the outputs only when both texts parse as dates. For 2024-05-01 to 2024-05-03 the range
// runs from the start of 1 May to the start of 4 May, which is three whole days.
bool CloudTaskManager::dateRange(qint64 *start, qint64 *end) const
{
    QString startText;
    QString endText;
    if (!widgetTimeSearch->getDateText(startText, endText))
        return false;
    const QDate first = QDate::fromString(startText, QStringLiteral("yyyy-MM-dd"));
    const QDate last = QDate::fromString(endText, QStringLiteral("yyyy-MM-dd"));
    if (!first.isValid() || !last.isValid())
        return false;
    *start = dayStartMs(first);
    *end = dayStartMs(last.addDays(1));
    return true;
}

// The ledger button takes precedence: if both buttons were checked, tasksActive would be false.
// With neither checked, as before the first openTab, both methods return false and requestPage
// answers -1.
bool CloudTaskManager::standingsActive() const
{
    return btnStanding->isChecked();
}

bool CloudTaskManager::tasksActive() const
{
    return !btnStanding->isChecked() && btnCloudeTask->isChecked();
}

// Chooses the list by the active tab and the client call by whether a range is given. Returns the
// client's result, or -1 when no tab is active or the view was deleted during the wait.
int CloudTaskManager::requestPage(int page, const QString &key, const qint64 *range)
{
    // The request waits in an event loop: the view may be gone when it returns.
    QPointer<CloudTaskManager> self(this);
    QivraOss *cloud = QivraOss::instance();
    if (standingsActive()) {
        m_standingList.clear();
        // The client writes into locals, because a reference to a member would dangle if the view
        // were deleted during the wait. The members are assigned only after the check of self.
        QList<StandingWithSVSeries> list;
        // Starts from the known total, so that a call which leaves it unset does not change the
        // count.
        int total = m_standingTotal;
        const int result = range ? cloud->getStandings(page, m_nPageMaxNum, key, range[0], range[1], list, total)
                                 : cloud->getStandings(page, m_nPageMaxNum, key, list, total);
        if (!self)
            return -1;
        m_standingList = list;
        m_standingTotal = total;
        return result;
    }
    if (tasksActive()) {
        m_taskList.clear();
        QList<TaskWithSVSeries> list;
        int total = m_taskTotal;
        const int result = range ? cloud->getTasks(page, m_nPageMaxNum, key, range[0], range[1], list, total)
                                 : cloud->getTasks(page, m_nPageMaxNum, key, list, total);
        if (!self)
            return -1;
        m_taskList = list;
        m_taskTotal = total;
        return result;
    }
    return -1;
}

// Reads both filters from the widgets at the time of the call, so paging and a new page size keep
// the key and the dates. Missing or invalid dates become a null range, not an empty one.
int CloudTaskManager::requestFiltered(int page)
{
    qint64 range[2] = {0, 0};
    const bool withRange = dateRange(&range[0], &range[1]);
    return requestPage(page, key(), withRange ? range : nullptr);
}

// Asks for page 1 with the key but without dates. The list is chosen by requestPage from the tab
// buttons, not by this method's name, so the ledger tab must be active.
bool CloudTaskManager::getStandings()
{
    qInfo() << "m_nPageMaxNum" << m_nPageMaxNum;
    QPointer<CloudTaskManager> self(this);
    const int result = requestPage(1, key(), nullptr);
    if (!self)
        return false;
    if (result == 0)
        qInfo() << "m_standingList" << m_standingList.size();
    return result == 0;
}

bool CloudTaskManager::getTasks()
{
    QPointer<CloudTaskManager> self(this);
    const int result = requestPage(1, key(), nullptr);
    // The result is a local and stays readable after the view is gone; self is tested so that a
    // deleted view reports false.
    return self && result == 0;
}

// Row n of the table shows entry n of m_standingList. The id given to setRow comes back from
// checkedIds and is how deletion and download find the record, here as a string.
void CloudTaskManager::fillStandingTable()
{
    m_standingTable->clearRows();
    m_standingTable->setRowCount(m_standingList.size());
    for (int row = 0; row < m_standingList.size(); ++row) {
        const StandingWithSVSeries &standing = m_standingList.at(row);
        m_standingTable->setRow(row, standing.name, standing.standingId, standing.date);
    }
}

// Works like fillStandingTable, but the id is a number, which is why the readers of checkedIds use
// toLongLong for tasks.
void CloudTaskManager::fillTaskTable()
{
    m_taskTable->clearRows();
    m_taskTable->setRowCount(m_taskList.size());
    for (int row = 0; row < m_taskList.size(); ++row) {
        const TaskWithSVSeries &task = m_taskList.at(row);
        m_taskTable->setRow(row, task.taskName, task.taskId, task.taskTime);
    }
}

// Pages count from 1. The division drops the remainder and 1 is added: 45 ledgers at 20 per page
// give 45 / 20 + 1 = 3 pages, and an empty list still has one.
void CloudTaskManager::updateStandingPager(int page)
{
    pageNavigator->setMaxPage(m_standingTotal / m_nPageMaxNum + 1);
    pageNavigator->setTotalCount(m_standingTotal);
    pageNavigator->setCurrentPage(page, false);
}

void CloudTaskManager::updateTaskPager(int page)
{
    pageNavigator->setMaxPage(m_taskTotal / m_nPageMaxNum + 1);
    pageNavigator->setTotalCount(m_taskTotal);
    pageNavigator->setCurrentPage(page, false);
}

void CloudTaskManager::fillActive(int page)
{
    if (standingsActive()) {
        fillStandingTable();
        updateStandingPager(page);
    } else if (tasksActive()) {
        fillTaskTable();
        updateTaskPager(page);
    }
}

// QLineEdit::clear does not emit editingFinished, so emptying the key field does not itself start
// a request.
void CloudTaskManager::clearFilters()
{
    widgetTimeSearch->clearDateText();
    lineEditKeyFilter->clear();
}

// The filters are emptied first, so the key read by getStandings or getTasks is empty. The results
// are not tested: the table is filled from whatever the list then holds, and the pager goes to
// page 1.
bool CloudTaskManager::reloadActive()
{
    QPointer<CloudTaskManager> self(this);
    clearFilters();
    if (standingsActive())
        getStandings();
    else if (tasksActive())
        getTasks();
    if (!self)
        return false;
    fillActive(1);
    return true;
}

// Sets both buttons explicitly because a click on the tab already open has just unchecked it;
// without this no tab would be active. The state must be set before reloadActive, which reads it.
bool CloudTaskManager::openTab(bool standings)
{
    btnStanding->setChecked(standings);
    btnCloudeTask->setChecked(!standings);
    stackedWidget->setCurrentIndex(standings ? 0 : 1);
    return reloadActive();
}

void CloudTaskManager::onStandingClicked()
{
    openTab(true);
}

void CloudTaskManager::onTaskClicked()
{
    openTab(false);
}

// The button stays disabled while the request waits in its event loop, as a second click would
// otherwise start a nested request. It is enabled again whether or not the request succeeded.
void CloudTaskManager::onRefreshStandingOrTask()
{
    QPointer<CloudTaskManager> self(this);
    btnRefreshStandingOrTask->setEnabled(false);
    clearFilters();
    requestPage(1, QString(), nullptr);
    if (!self)
        return;
    fillActive(1);
    btnRefreshStandingOrTask->setEnabled(true);
}

// Passes a null range instead of reading the date fields, so the result does not depend on whether
// the widget has emptied them yet. The key still applies.
void CloudTaskManager::onClearDate()
{
    QPointer<CloudTaskManager> self(this);
    requestPage(1, key(), nullptr);
    if (self)
        fillActive(1);
}

// Takes the days from the signal rather than from the widget's texts. A single day, such as 1 May
// to 1 May, gives the range from its start to the start of 2 May.
void CloudTaskManager::onDateSelected(QDate start_time, QDate end_time)
{
    QPointer<CloudTaskManager> self(this);
    const qint64 range[2] = {dayStartMs(start_time), dayStartMs(end_time.addDays(1))};
    requestPage(1, key(), range);
    if (self)
        fillActive(1);
}

// Fills the table only on success, so a failed request leaves the shown rows and the pager as they
// are.
void CloudTaskManager::onKeyFilter()
{
    QPointer<CloudTaskManager> self(this);
    const int result = requestFiltered(1);
    if (self && result == 0)
        fillActive(1);
}

void CloudTaskManager::onCurrentPageChanged(int page)
{
    QPointer<CloudTaskManager> self(this);
    const int result = requestFiltered(page);
    if (self && result == 0)
        fillActive(page);
}

// The fallback to 20 keeps the page size above zero, since the pager methods divide by it. Loading
// restarts at page 1, because an old page number would stand for other records under the new size.
void CloudTaskManager::onPageMaxNumChanged(int num)
{
    m_nPageMaxNum = num > 0 ? num : 20;
    onKeyFilter();
}

void CloudTaskManager::onStandingHeaderItemClicked(int column_index)
{
    m_standingTable->headerClicked(column_index);
}

void CloudTaskManager::onTaskHeaderItemClicked(int column_index)
{
    m_taskTable->headerClicked(column_index);
}

// A double-click on a cell passes true and a click on the check box passes false; this flag is how
// refreshChecked tells the two apart. Tasks follow the same rule.
void CloudTaskManager::onStandingDoubleClicked(int row)
{
    m_standingTable->refreshChecked(row, true);
}

void CloudTaskManager::onTaskDoubleClicked(int row)
{
    m_taskTable->refreshChecked(row, true);
}

void CloudTaskManager::onStandingCheckBoxChange(int row)
{
    m_standingTable->refreshChecked(row, false);
}

void CloudTaskManager::onTaskCheckBoxChange(int row)
{
    m_taskTable->refreshChecked(row, false);
}

// Sends one request per checked id and checks the view after each, before the next member is used.
// The reload then shows what the account still holds; it also clears the filters and returns to
// page 1.
void CloudTaskManager::onDeleteStandingOrTask()
{
    QPointer<CloudTaskManager> self(this);
    QivraOss *cloud = QivraOss::instance();
    if (standingsActive()) {
        for (const QVariant &id : m_standingTable->checkedIds()) {
            cloud->deleteStanding(id.toString());
            if (!self)
                return;
        }
    } else if (tasksActive()) {
        for (const QVariant &id : m_taskTable->checkedIds()) {
            cloud->deleteTask(id.toLongLong());
            if (!self)
                return;
        }
    }
    reloadActive();
}

// Matches the checked ids with the records in memory, turns each match into JSON text and hands
// all rows to the local table in one call. Nothing checked ends the method without a message.
void CloudTaskManager::onSynchronizeStandingOrTask()
{
    bool stored = false;
    const char *message = nullptr;
    if (standingsActive()) {
        const QVariantList ids = m_standingTable->checkedIds();
        if (ids.isEmpty())
            return;
        QList<StandingDataWithSVSeries> rows;
        for (const QVariant &id : ids) {
            // qAsConst keeps the range loop from detaching the implicitly shared list, which could
            // copy it.
            for (const StandingWithSVSeries &standing : qAsConst(m_standingList)) {
                if (standing.standingId == id.toString()) {
                    rows.append({standing.standingId, standingToJsonText(standing)});
                    break;
                }
            }
        }
        stored = TableStandingWithSVSeries::addStandingData(rows);
        message = "DOWNLOAD_STANDING_SUCCESS";
    } else if (tasksActive()) {
        const QVariantList ids = m_taskTable->checkedIds();
        if (ids.isEmpty())
            return;
        QList<TaskDataWithSVSeries> rows;
        for (const QVariant &id : ids) {
            for (const TaskWithSVSeries &task : qAsConst(m_taskList)) {
                if (task.taskId == id.toLongLong()) {
                    // The local table is keyed by text, so the numeric task id is converted here.
                    rows.append({QString::number(task.taskId), taskToJsonText(task)});
                    break;
                }
            }
        }
        stored = TableTaskWithSVSeries::addTaskData(rows);
        message = "DOWNLOAD_TASK_SUCCESS";
    }
    // Only the two branches can set stored to true, and both also set message, so message is not
    // null below this point.
    if (!stored)
        return;
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_warningBox->setText(QString::fromLatin1(message));
    // Avoids a nested exec when the box is already open; in that case only its texts change.
    if (m_warningBox->isHidden())
        m_warningBox->exec();
}
