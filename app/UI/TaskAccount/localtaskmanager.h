#pragma once

#include "Database/tabletaskwithsvseries.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class TaskDetailManager;
class TimeSearchWidget;

// The tasks stored on this computer: their names on the left, narrowed by a
// date range (whole local days) and a key word, on the right the add button
// or the detail view of the clicked task. Every change goes to the task table
// first and is followed by a refresh.
class LocalTaskManager : public QWidget
{
    Q_OBJECT

public:
    explicit LocalTaskManager(QWidget *parent = nullptr);
    ~LocalTaskManager() override;

    void refreshTaskList();

    // Whether a task time passes a range of whole local days [start, end].
    static bool isInDays(qint64 taskTime, const QDate &start, const QDate &end);

private slots:
    void updateWidgetsText();
    void onAddTask();
    void onDateSelected(QDate start_time, QDate end_time);
    void onClearDate();
    void onKeyFiter();
    void onDeleteTask();
    void onTaskClicked(QListWidgetItem *item);

private:
    void buildForm();
    void initConnections();

    QList<TaskDataWithSVSeries> m_tasks;
    bool m_dateSelected = false;
    QDate m_startDate;
    QDate m_endDate;
    QString m_keyWord;

    QLabel *labelTaskData = nullptr;
    QStackedWidget *stackedWidgetTaskNameList = nullptr;
    QLabel *imageNoTaskList = nullptr;
    QLabel *labelNoTaskList = nullptr;
    QPushButton *btnAddTask = nullptr;
    QWidget *widgetTimeFilter = nullptr;
    TimeSearchWidget *timeSearchWidget = nullptr;
    QLineEdit *lineEditKeyFilter = nullptr;
    QListWidget *widgetTaskList = nullptr;
    QPushButton *btnDeleteTask = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QPushButton *addTaskBtn = nullptr;
    TaskDetailManager *taskDetail = nullptr;
};
