#pragma once

#include "Common/Net/standingrecords.h"
#include "qftp.h"

#include <QDate>
#include <QEventLoop>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class CustomLoadBox;
class CustomWarningBox;
class PageNavigator;
class QEventLoop;
class QFile;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class RecordCheckTable;
class TimeSearchWidget;

// The camera view of the task and ledger page: the ledgers and tasks of a
// camera chosen by its address, in two paged check-box tables with a date
// filter, and their synchronisation to this computer: the checked records go
// to the local stores, then their image folders come from the camera's FTP
// server into the data folder.
//
// Each camera folder tree is fetched into a temporary sibling of its local
// folder and put in its place only when the listing and every file arrived;
// otherwise the old folder stays. A row is marked synchronised only when its
// folders arrived whole (a folder the camera does not have counts as arrived,
// empty, and leaves the local one as it is). Names sent by the camera never lead outside the data folder. FTP
// waits end after a time of inactivity (a setting); a time-out ends the
// synchronisation with the final count. Every wait runs a local event loop;
// the view may be deleted during one and then nothing more is touched.
class DeviceTaskManager : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceTaskManager(QWidget *parent = nullptr);
    ~DeviceTaskManager() override;

    // Asks for a camera address (modal) and connects to the camera confirmed.
    void selectDevice();
    QString deviceAddress() const { return m_deviceAddress; }
    void openDevice(QString address);

    // The model shown for a camera's reported device name in an edition.
    static QString modelText(int edition, const QString &deviceName);
    // Whether a "/"-separated name from the camera may become a local path below the data folder.
    static bool isSafeRelativePath(const QString &path);
    // Whether one listed name may become a file or folder name.
    static bool isSafeListedName(const QByteArray &rawName);
    // Paths from the top nodes down to each leaf, names joined by "/".
    static QStringList nodeLeafPaths(const QList<StandingNode> &nodes);

    // The bounds of fetching one camera folder tree: folders below its top, files, bytes
    // the listings announce, the whole time, and the transfers (each with its open file)
    // queued at once. A tree that reaches one is not put in place; the message says why.
    struct SyncLimits
    {
        int maxDepth = 16;
        int maxFiles = 20000;
        qint64 maxBytes = qint64(8) << 30;
        int totalMs = 30 * 60 * 1000;
        int transfersAtOnce = 4;
    };
    static SyncLimits syncLimits();
    static void setSyncLimits(const SyncLimits &limits);

private slots:
    void updateWidgetsText();
    void onStandingClicked();
    void onTaskClicked();
    void onStandingHeaderItemClicked(int column_index);
    void onTaskHeaderItemClicked(int column_index);
    void onStandingDoubleClicked(int row);
    void onTaskDoubleClicked(int row);
    void onStandingCheckBoxChange(int row);
    void onTaskCheckBoxChange(int row);
    void onCurrentPageChanged(int page);
    void onPageMaxNumChanged(int num);
    void onRefreshStandingOrTask();
    void onSynchronizeStandingOrTask();
    void onDisconnect();
    void onDateSelected(QDate start_time, QDate end_time);
    void onClearDate();
    void onCommandFinished(int id, bool error);
    void onListClicked(const FtpUrlInfo &info);
    void onDone(bool error);

private:
    // How the fetch of one camera folder tree ended.
    enum class Fetch { Whole, Failed, TimedOut, ViewGone };

    void buildForm();
    void initUi();
    void initConnections();
    bool loadStandings();
    bool loadTasks();
    void fillStandingTable(int page);
    void fillTaskTable(int page);
    void updateStandingPager(int page);
    void updateTaskPager(int page);
    void filterStandingsByDate(const QDate &start, const QDate &end);
    void filterTasksByDate(const QDate &start, const QDate &end);
    bool standingsActive() const;
    // Page 0 of the active list after loading it from the camera.
    void reloadActive();

    // Synchronisation (devicetasksync.cpp).
    void newFtpClient();
    void replaceFtpClient();
    // True when the command did not finish within ms.
    bool waitForCommand(int ms);
    // Waits for done; false when no FTP activity came for the inactivity limit.
    bool waitForDone();
    bool downloadDir();
    Fetch fetchTree(const QString &remoteFolder, const QString &localFolder);
    bool remoteFolderMissing(const QString &remoteFolder, int depth);
    bool treeFinished() const;
    // Closes and deletes the files of downloads that will not finish; counts them as failed.
    void dropTransfers();
    // Queues the next listed files while fewer than the limit's transfers run.
    void startTransfers();
    // Ends the tree being fetched early for reason (kept for the final message).
    void refuseTree(const QString &reason);
    // Connects and logs in; false on failure or time-out.
    bool connectCamera();
    void closeBusyBox();
    void showFinalMessage();
    static bool removeDir(const QString &path);
    static bool putInPlace(const QString &fetched, const QString &target);

    QString m_deviceAddress;
    QList<StandingWithSVSeries> m_standings;
    QList<TaskWithSVSeries> m_tasks;
    int m_rowsPerPage = 20;

    QPointer<QFtp> m_ftp;
    QString m_currentRemoteFolder;
    QString m_currentLocalFolder;
    // Camera folders still to list with the local folder of each.
    QList<QPair<QString, QString>> m_folderQueue;
    QMap<int, QFile *> m_transfers;
    // Listed files not yet asked for: camera path, local path, listed size.
    struct PendingFile
    {
        QString remote;
        QString local;
        qint64 size = -1;
    };
    QList<PendingFile> m_pendingFiles;
    int m_treeFiles = 0;
    qint64 m_treeBytes = 0;
    QString m_treeRefusal;
    QStringList m_syncReasons;
    int m_filesFetched = 0;
    int m_filesFailed = 0;
    bool m_lastCommandSucceeded = true;
    QPointer<CustomLoadBox> m_busyBox;
    CustomWarningBox *m_warningBox = nullptr;

    // State of the tree being fetched.
    int m_treeFetched = 0;
    int m_treeFailed = 0;
    bool m_treeBroken = false;
    bool m_timedOut = false;
    // While probing whether a folder exists: the names of the folders listed.
    bool m_probing = false;
    QStringList m_probeFolders;
    bool m_listInFlight = false;
    bool m_rootListed = false;
    QString m_rootRemote;
    QPointer<QEventLoop> m_treeLoop;

    QStackedWidget *stackedWidgetControl = nullptr;
    QWidget *DeviceWidget = nullptr;
    QPushButton *btnStanding = nullptr;
    QPushButton *btnDeviceTask = nullptr;
    QPushButton *btnRefreshStandingOrTask = nullptr;
    QPushButton *btnSynchronizeStandingOrTask = nullptr;
    QLabel *labelDeviceType = nullptr;
    QLabel *labelDeviceName = nullptr;
    QPushButton *btnDisconnect = nullptr;
    TimeSearchWidget *widgetTimeSearch = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QTableWidget *tableWidgetStanding = nullptr;
    QTableWidget *tableWidgetTask = nullptr;
    PageNavigator *pageNavigator = nullptr;
    RecordCheckTable *m_standingTable = nullptr;
    RecordCheckTable *m_taskTable = nullptr;
};
