#pragma once

#include <QList>
#include <QString>

// One row of Task: a task (empty Pid) or one of its albums (Pid = the task's Id).
struct TaskData
{
    QString Id;
    QString Pid;
    QString Name;
    QString Time;
    QString Place;
};

// The table Task: simple inspection tasks and their albums as a two-level tree.
// Add and delete change only the table; the cache changes in loadData.
class TableTask
{
public:
    static const QString TABLE_NAME; // "Task"

    static bool createTable();
    static bool exist();
    static bool loadData();
    static bool init();
    static bool reload();

    // Inserts the rows; a row whose Id is stored already is skipped.
    static bool addTaskData(const QList<TaskData> rows);
    static bool deleteIdTaskData(const QString &id);
    static bool deletePidTaskData(const QString &pid);
    static QList<TaskData> getRootTaskData();
    static QList<TaskData> getChildTaskData(const QString &id);
};
