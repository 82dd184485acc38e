/*
 * Shows the stored tasks as a list that can be narrowed by days and by a key word, with an add
 * button or the clicked task's details beside it. The filter slots only change the filter fields
 * and then call refreshTaskList, which reloads the table into m_tasks and applies both filters
 * while it creates the items. Adding and deleting change the table first and take the same route.
 * Items carry the task id, by which a click finds the cached row and a delete the table key.
 */
#include "UI/TaskAccount/localtaskmanager.h"

#include "Common/Core/translator.h"
#include "Common/Net/standingrecords.h"
#include "UI/Common/timesearchwidget.h"
#include "UI/TaskAccount/addtaskdialog.h"
#include "UI/TaskAccount/taskaccountform.h"
#include "UI/TaskAccount/taskdetailmanager.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTaskIdRole = Qt::UserRole + 1;

} // namespace

// Widgets have to exist before texts and tasks are put into them. The signals are connected last,
// so nothing emitted during the set-up, setDateMode included, starts a refresh.
LocalTaskManager::LocalTaskManager(QWidget *parent) : QWidget(parent)
{
    buildForm();
    updateWidgetsText();
    refreshTaskList();
    stackedWidget->setCurrentIndex(0);
    btnDeleteTask->setEnabled(false);
    timeSearchWidget->setDateMode(1);
    initConnections();
}

LocalTaskManager::~LocalTaskManager() = default;

// Page numbers follow the order of the addWidget calls and are used as plain numbers elsewhere:
// left 0 is "no data" and 1 the list, right 0 is the add button and 1 the task details.
void LocalTaskManager::buildForm()
{
    setObjectName(QStringLiteral("LocalTaskManager"));
    resize(1201, 751);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *left = namedWidget<QWidget>(this, "widgetTaskManager");
    left->setFixedWidth(318);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);

    auto *title = namedWidget<QWidget>(left, "frameTaskTitle");
    title->setFixedHeight(24);
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    labelTaskData = namedWidget<QLabel>(title, "labelTaskData");
    titleLayout->addWidget(labelTaskData);
    titleLayout->addStretch();
    leftLayout->addWidget(title);

    stackedWidgetTaskNameList = namedWidget<QStackedWidget>(left, "stackedWidgetTaskNameList");
    stackedWidgetTaskNameList->addWidget(
        emptyListPage(stackedWidgetTaskNameList, "widgetNoTaskList", "imageNoTaskList",
                      "labelNoTaskList", 104, &imageNoTaskList, &labelNoTaskList));

    auto *listPage = namedWidget<QWidget>(stackedWidgetTaskNameList, "widgetTaskNameList");
    auto *listLayout = new QVBoxLayout(listPage);
    listLayout->setSpacing(10);
    listLayout->setContentsMargins(0, 10, 0, 0);
    auto *addRow = new QHBoxLayout();
    addRow->setContentsMargins(14, 0, 0, 0);
    btnAddTask = namedWidget<QPushButton>(listPage, "btnAddTask");
    btnAddTask->setFixedSize(90, 30);
    addRow->addWidget(btnAddTask);
    addRow->addStretch();
    listLayout->addLayout(addRow);
    // Both filters sit on the list page, so they are hidden while the table holds no task at all.
    widgetTimeFilter = namedWidget<QWidget>(listPage, "widgetTimeFilter");
    widgetTimeFilter->setFixedHeight(24);
    auto *timeLayout = new QHBoxLayout(widgetTimeFilter);
    timeLayout->setSpacing(0);
    timeLayout->setContentsMargins(14, 0, 0, 0);
    timeSearchWidget = namedWidget<TimeSearchWidget>(widgetTimeFilter, "widgetTimeSearch");
    timeLayout->addWidget(timeSearchWidget);
    timeLayout->addStretch();
    listLayout->addWidget(widgetTimeFilter);
    auto *filter = namedWidget<QWidget>(listPage, "frameFilter");
    auto *filterLayout = new QHBoxLayout(filter);
    filterLayout->setSpacing(0);
    filterLayout->setContentsMargins(14, 0, 0, 0);
    lineEditKeyFilter = namedWidget<QLineEdit>(filter, "lineEditKeyFilter");
    lineEditKeyFilter->setFixedSize(290, 24);
    filterLayout->addWidget(lineEditKeyFilter);
    filterLayout->addStretch();
    listLayout->addWidget(filter);
    widgetTaskList = namedWidget<QListWidget>(listPage, "widgetTaskList");
    listLayout->addWidget(widgetTaskList, 1);
    stackedWidgetTaskNameList->addWidget(listPage);
    leftLayout->addWidget(stackedWidgetTaskNameList, 1);

    auto *deleteRow = namedWidget<QWidget>(left, "widgetTaskDelete");
    deleteRow->setFixedHeight(24);
    auto *deleteLayout = new QHBoxLayout(deleteRow);
    deleteLayout->setSpacing(0);
    deleteLayout->setContentsMargins(0, 0, 5, 0);
    deleteLayout->addStretch();
    btnDeleteTask = namedWidget<QPushButton>(deleteRow, "btnDeleteTask");
    btnDeleteTask->setFixedSize(22, 22);
    deleteLayout->addWidget(btnDeleteTask);
    leftLayout->addWidget(deleteRow);
    outer->addWidget(left);

    stackedWidget = namedWidget<QStackedWidget>(this, "stackedWidget");
    auto *addPage = namedWidget<QWidget>(stackedWidget, "pageAddTask");
    auto *addLayout = new QHBoxLayout(addPage);
    addLayout->addItem(new QSpacerItem(615, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *addColumn = new QVBoxLayout();
    addColumn->addItem(verticalStretch());
    addTaskBtn = namedWidget<QPushButton>(addPage, "addTaskBtn");
    addTaskBtn->setFixedSize(300, 360);
    addColumn->addWidget(addTaskBtn);
    addColumn->addItem(verticalStretch());
    addLayout->addLayout(addColumn);
    addLayout->addItem(new QSpacerItem(614, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    stackedWidget->addWidget(addPage);
    // Has no parent until the stack takes it in two lines below and becomes responsible for
    // deleting it.
    taskDetail = new TaskDetailManager();
    taskDetail->setObjectName(QStringLiteral("pageTaskDetail"));
    stackedWidget->addWidget(taskDetail);
    outer->addWidget(stackedWidget, 1);
}

void LocalTaskManager::initConnections()
{
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &LocalTaskManager::updateWidgetsText);
    connect(btnAddTask, &QPushButton::clicked, this, &LocalTaskManager::onAddTask);
    connect(addTaskBtn, &QPushButton::clicked, this, &LocalTaskManager::onAddTask);
    connect(timeSearchWidget, &TimeSearchWidget::sigDateSelected, this, &LocalTaskManager::onDateSelected);
    connect(timeSearchWidget, &TimeSearchWidget::sigClearDate, this, &LocalTaskManager::onClearDate);
    // editingFinished comes with Enter or when the field loses focus, so the table is not reloaded
    // at each key press.
    connect(lineEditKeyFilter, &QLineEdit::editingFinished, this, &LocalTaskManager::onKeyFiter);
    connect(btnDeleteTask, &QPushButton::clicked, this, &LocalTaskManager::onDeleteTask);
    connect(widgetTaskList, &QListWidget::itemClicked, this, &LocalTaskManager::onTaskClicked);
}

void LocalTaskManager::updateWidgetsText()
{
    const auto t = [](const char *id) { return Translator::getText(id); };
    for (QPushButton *b : {btnAddTask, addTaskBtn}) {
        b->setText(t("LEDGER_ADD_TASK"));
        b->setToolTip(t("LEDGER_ADD_TASK"));
    }
    labelTaskData->setText(t("TASK_DATA"));
    labelTaskData->setToolTip(t("TASK_DATA"));
    labelNoTaskList->setText(t("PUBLIC_NO_DATA"));
    labelNoTaskList->setToolTip(t("PUBLIC_NO_DATA"));
    lineEditKeyFilter->setPlaceholderText(t("TASK_PLEASE_ENTER_KEY"));
}

// Tests a time in milliseconds since the epoch against whole local days, both end days included.
// With start and end on the 5th, 23:59:59.999 on the 5th passes and 00:00 on the 6th does not. An
// end before the start matches nothing.
bool LocalTaskManager::isInDays(qint64 taskTime, const QDate &start, const QDate &end)
{
    // Day starts as the clock gives them: a day whose summer time begins at
    // midnight starts at 01:00, where a parsed "00:00:00" would not exist.
    const qint64 lower = start.startOfDay(Qt::LocalTime).toMSecsSinceEpoch();
    // The start of the following day is the excluded limit. Stepping by date rather than adding 24
    // hours keeps days of 23 or 25 hours right.
    const qint64 upper = end.addDays(1).startOfDay(Qt::LocalTime).toMSecsSinceEpoch();
    return lower <= taskTime && taskTime < upper;
}

// Rebuilds cache and list. m_tasks keeps every row of the table, while the list shows those that
// pass both filters, so list rows and cache indexes need not agree.
void LocalTaskManager::refreshTaskList()
{
    TableTaskWithSVSeries::reload();
    m_tasks = TableTaskWithSVSeries::getTaskList();
    widgetTaskList->clear();
    // Asks about the table, not about the filtered result: when the filters reject every task the
    // list page stays, empty, and the filters can still be changed.
    if (m_tasks.isEmpty()) {
        stackedWidgetTaskNameList->setCurrentIndex(0);
        return;
    }
    stackedWidgetTaskNameList->setCurrentIndex(1);
    stackedWidget->setCurrentIndex(0);
    for (const TaskDataWithSVSeries &row : m_tasks) {
        TaskWithSVSeries task;
        // Unreadable JSON only costs the task its place in the list; the row stays in the table
        // and in the cache.
        if (!jsonTextToTask(row.taskJson, &task))
            continue;
        if (m_dateSelected && !isInDays(task.taskTime, m_startDate, m_endDate))
            continue;
        if (!m_keyWord.isEmpty() && !task.taskName.contains(m_keyWord, Qt::CaseSensitive))
            continue;
        auto *item = new QListWidgetItem(task.taskName);
        item->setData(kTaskIdRole, task.taskId);
        widgetTaskList->addItem(item);
    }
}

// The filters stay in force after adding, so a new task that does not pass them is stored but not
// listed.
void LocalTaskManager::onAddTask()
{
    AddTaskDialog dialog;
    dialog.loadStandingList();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TaskWithSVSeries task = dialog.getTask();
    // The table's key is the id as decimal text; onTaskClicked and onDeleteTask convert between
    // this text and the number held by the item.
    TableTaskWithSVSeries::addTaskData({{QString::number(task.taskId), taskToJsonText(task)}});
    refreshTaskList();
}

void LocalTaskManager::onDateSelected(QDate start_time, QDate end_time)
{
    m_dateSelected = true;
    m_startDate = start_time;
    m_endDate = end_time;
    refreshTaskList();
}

// The flag is what turns the day filter off; the dates are reset as well so that no old range
// lingers.
void LocalTaskManager::onClearDate()
{
    m_dateSelected = false;
    m_startDate = QDate();
    m_endDate = QDate();
    refreshTaskList();
}

// Outer blanks are cut, so a field holding only blanks filters nothing.
void LocalTaskManager::onKeyFiter()
{
    m_keyWord = lineEditKeyFilter->text().trimmed();
    refreshTaskList();
}

// Takes the id from the item before the refresh, which deletes the item.
void LocalTaskManager::onDeleteTask()
{
    QListWidgetItem *item = widgetTaskList->currentItem();
    if (!item)
        return;
    TableTaskWithSVSeries::deleteTaskData(QString::number(item->data(kTaskIdRole).toLongLong()));
    refreshTaskList();
    // The refresh skips this stack when no task is left, so the add page is set here for that case
    // too.
    stackedWidget->setCurrentIndex(0);
}

void LocalTaskManager::onTaskClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const qint64 id = item->data(kTaskIdRole).toLongLong();
    for (const TaskDataWithSVSeries &row : m_tasks) {
        bool ok = false;
        // A key that is not a number converts to 0 and would match a task with id 0; ok rules that
        // out. It has to stand after the comparison, since the conversion sets it.
        if (row.taskId.toLongLong(&ok) == id && ok) {
            taskDetail->setTaskJson(row.taskJson);
            stackedWidget->setCurrentIndex(1);
        }
    }
    btnDeleteTask->setEnabled(true);
}
