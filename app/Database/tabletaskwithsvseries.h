#pragma once

#include <QList>
#include <QString>

// One inspection task: its id and its JSON document (compact).
struct TaskDataWithSVSeries
{
    QString taskId;
    QString taskJson;
};

// The table TaskWithSVSeries: inspection tasks, one JSON text each.
// Add and delete change only the table; the cache stays empty until the first reload.
class TableTaskWithSVSeries
{
public:
    static const QString TABLE_NAME; // "TaskWithSVSeries"

    static bool createTable();
    static bool exist();
    static bool loadData();
    static bool init();
    static bool reload();

    // Inserts each row, or replaces the stored text of an existing id.
    static bool addTaskData(const QList<TaskDataWithSVSeries> rows);
    static bool deleteTaskData(const QString &id);
    static QList<TaskDataWithSVSeries> getTaskList();
};
