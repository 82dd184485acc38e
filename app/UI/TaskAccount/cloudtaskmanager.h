#pragma once

#include "Common/Net/standingrecords.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

class CustomWarningBox;
class PageNavigator;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class RecordCheckTable;
class TimeSearchWidget;

// The cloud view of the task and ledger page: the ledgers and tasks of the
// logged-in cloud account page by page, filtered on the server by a key word
// and a range of whole local days, deleted from the account or downloaded
// into the local stores (records only). Every request waits in a local event
// loop; the view may be deleted during one and then nothing more is touched.
class CloudTaskManager : public QWidget
{
    Q_OBJECT

public:
    explicit CloudTaskManager(QWidget *parent = nullptr);
    ~CloudTaskManager() override;

    // Opens the ledger tab afresh when logged in; otherwise asks for the login.
    void refreshPage();

private slots:
    void updateWidgetsText();
    void onLoginSuccess();
    void onStandingClicked();
    void onTaskClicked();
    void onStandingHeaderItemClicked(int column_index);
    void onTaskHeaderItemClicked(int column_index);
    void onStandingDoubleClicked(int row);
    void onTaskDoubleClicked(int row);
    void onStandingCheckBoxChange(int row);
    void onTaskCheckBoxChange(int row);
    void onRefreshStandingOrTask();
    void onSynchronizeStandingOrTask();
    void onDeleteStandingOrTask();
    void onCurrentPageChanged(int page);
    void onPageMaxNumChanged(int num);
    void onDateSelected(QDate start_time, QDate end_time);
    void onClearDate();
    void onKeyFilter();

private:
    void buildForm();
    void initUi();
    void initConnections();
    QString key() const;
    // The date fields as milliseconds from the start of the first day to the
    // start of the day after the last; false without both dates.
    bool dateRange(qint64 *start, qint64 *end) const;
    // Requests a page of the active list (emptied first) with the key and,
    // when range is given, the range [range[0], range[1]); 0 on success.
    int requestPage(int page, const QString &key, const qint64 *range);
    // Requests a page with the key and the date fields' range, if any.
    int requestFiltered(int page);
    bool getStandings();
    bool getTasks();
    void fillStandingTable();
    void fillTaskTable();
    void updateStandingPager(int page);
    void updateTaskPager(int page);
    bool standingsActive() const;
    bool tasksActive() const;
    void fillActive(int page);
    // Clears the filters, reads page 1 of the active list and shows it; false when the view went away.
    bool reloadActive();
    bool openTab(bool standings);
    void clearFilters();

    QList<StandingWithSVSeries> m_standingList;
    int m_standingTotal = 0;
    QList<TaskWithSVSeries> m_taskList;
    int m_taskTotal = 0;
    int m_nPageMaxNum = 20;
    CustomWarningBox *m_warningBox = nullptr;

    QStackedWidget *stackedWidgetControl = nullptr;
    QPushButton *btnStanding = nullptr;
    QPushButton *btnCloudeTask = nullptr;
    QPushButton *btnDownloadStandingOrTask = nullptr;
    QPushButton *btnRefreshStandingOrTask = nullptr;
    QPushButton *btnDeleteStandingOrTask = nullptr;
    TimeSearchWidget *widgetTimeSearch = nullptr;
    QLineEdit *lineEditKeyFilter = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QTableWidget *tableWidgetStanding = nullptr;
    QTableWidget *tableWidgetTask = nullptr;
    PageNavigator *pageNavigator = nullptr;
    RecordCheckTable *m_standingTable = nullptr;
    RecordCheckTable *m_taskTable = nullptr;
};
