#pragma once

#include <QList>
#include <QString>

// One exported report remembered for the report editor's history list.
struct ReportRecentData
{
    qint32 report_format = 0; // 0 Word (.docx), 1 PDF (.pdf)
    QString local_path;
    QString actual_path;
    qint64 save_time = 0; // milliseconds since 1970-01-01 UTC
};

// The table ReportRecentRecord: at most thirty recently exported reports.
class TableRecentRecord
{
public:
    static const QString TABLE_NAME; // "ReportRecentRecord"
    static const int RECORD_LIMIT = 30;

    static bool createTable();
    static bool exist();
    static bool loadData();
    static bool init();

    // Stores one record, first removing the oldest rows when the table is full.
    bool addReportRecent(const ReportRecentData record);
    // Removes the rows of the count - 29 smallest save times (nothing when
    // count is below 30).
    bool deleteLastReportRecent(const int count);
    // Reloads the cache and returns it, newest first.
    QList<ReportRecentData> getReportRecentList();
};
