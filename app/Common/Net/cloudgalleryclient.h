#pragma once

#include "Common/Net/standingrecords.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QtGlobal>

// One cloud file as a file list gives it.
struct CloudFileInfo
{
    qint64 id = 0;
    QString username;
    QString deviceId;
    QString deviceType;
    QString irFile;
    QString irFileSnap;
    QString irFileName;
    QString irFileType;
    qint32 irFileSize = 0;
    QString vlFile;
    QString vlFileSnap;
    QString vlFileName;
    QString vlFileType;
    qint32 vlFileSize = 0;
    qint32 size = 0;
    QString upTime;
    QString storageType;
};

// One cloud folder with its sub-folders.
struct CloudFileNode
{
    qint64 id = 0;
    QString name;
    qint64 pid = 0;
    qint32 size = 0;
    qint32 userId = 0;
    QString createTime;
    QString updateTime;
    QList<CloudFileNode> children;
};

// Folder trees are read down to this many levels; deeper folders are left out.
constexpr int CLOUD_FOLDER_MAX_DEPTH = 64;

// Fervista's client of the cloud gallery: one login state (kept in memory
// only, the password never) and synchronous requests that wait in a local
// event loop, at most their time-out counted from the request; only a 2xx
// reply of at most 16 MiB (decoded) is read as an answer. Results: 0 success,
// -1 not logged in / no answer in time / transfer failure / reply not JSON,
// -2 refused by the server (non-zero "msg_code"). A refused or failed reply changes neither the login state nor
// the caller's lists and totals.
class QivraOss : public QObject
{
    Q_OBJECT

public:
    static QivraOss *instance();

    // A client of its own; the program uses instance().
    explicit QivraOss(QObject *parent = nullptr);
    ~QivraOss() override;

    // "host:port" (an IPv6 host in brackets); requests fail while it is not valid.
    void setServer(const QString &server);
    bool isLogin() const;
    QString userName() const;
    int getSpaceInfo(double &used, double &capacity) const;

    int login(const QString &userName, const QString &password);
    int logout();
    int getFolderTree(int rows, QList<CloudFileNode> &nodes);
    int createFolder(const QString &name, qint64 parentId);
    int deleteFolders(const QList<qint64> &folderIds);
    int getFolderFiles(int page, int rows, qint64 folderId, const QString &deviceType,
                       const QString &startTime, const QString &endTime, int &total,
                       QList<CloudFileInfo> &files);
    int getAllFolderFiles(qint64 folderId, QList<CloudFileInfo> &files);
    int moveFiles(qint64 folderId, const QList<qint64> &fileIds);
    int deleteFiles(const QList<qint64> &fileIds);
    // Writes the stored file to localPath as it arrives (into a temporary file
    // beside it, renamed over it at the end), only when the whole 2xx body
    // arrived within the download time-out and is not a reply of the server;
    // an existing file stays until then. A body above maxBytes (the size the
    // listing gave, or at most kMaxDownloadBytes) fails the download, as does a
    // disk without room for maxBytes, checked first.
    static constexpr qint64 kMaxDownloadBytes = qint64(16) << 30;
    int downloadFile(const QString &filePath, const QString &storageType, const QString &localPath,
                     qint64 maxBytes = kMaxDownloadBytes);
    int getStandings(int page, int rows, const QString &name, QList<StandingWithSVSeries> &standings,
                     int &total);
    int getStandings(int page, int rows, const QString &name, qint64 startTime, qint64 endTime,
                     QList<StandingWithSVSeries> &standings, int &total);
    int getTasks(int page, int rows, const QString &taskName, QList<TaskWithSVSeries> &tasks,
                 int &total);
    int getTasks(int page, int rows, const QString &taskName, qint64 startTime, qint64 endTime,
                 QList<TaskWithSVSeries> &tasks, int &total);
    int addStanding(StandingWithSVSeries standing);
    int deleteStanding(const QString &standingId);
    int addTask(TaskWithSVSeries task);
    int deleteTask(qint64 taskId);

    // Time limits in milliseconds: 3000 for a request, 30000 for a download.
    static void setRequestTimeouts(int requestMilliseconds, int downloadMilliseconds);

    using FormFields = QList<QPair<QString, QString>>;
    // application/x-www-form-urlencoded text of the fields, in order.
    static QByteArray encodeForm(const FormFields &fields);

    static CloudFileInfo jsonToCloudFileInfo(const QJsonValue &value);
    static CloudFileNode jsonToCloudFileNode(const QJsonValue &value);

signals:
    void sigShowLoginDialog();
    void sigLoginSuccess();

private:
    // Sends one POST and waits. 0 with *data set to the reply's "data" member,
    // -1 or -2 as the results above.
    int post(const QString &path, const QByteArray &body, const QByteArray &contentType,
             bool withToken, QJsonValue *data);
    int postForm(const QString &path, const FormFields &fields, QJsonValue *data = nullptr);
    int postJson(const QString &path, const QJsonObject &object);
    bool makeUrl(const QString &path, QString *url) const;
    int listStandingsOrTasks(const QString &path, const FormFields &fields, bool standings,
                             QList<StandingWithSVSeries> *standingList,
                             QList<TaskWithSVSeries> *taskList, int &total);

    QString m_server;
    bool m_isLogin = false;
    QString m_userName;
    qint64 m_userId = 0;
    QString m_token;
    double m_used = 0.0;
    double m_capacity = 0.0;
};
