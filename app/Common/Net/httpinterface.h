#pragma once

#include "Common/Palette/custompaletteinfo.h"
#include "Common/Net/httpexchange.h"
#include "Common/Net/standingrecords.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

// FTP settings of a camera, named after the keys of its reply.
struct FtpConfigInfo
{
    QString thumb_image_uri;
    QString thumb_video_uri;
    QString source_image_uri;
    QString source_video_uri;
    QString irqz_source_video_uri;
    QString task_source_image_uri;
    QString ftp_server_addr;
    qint32 ftp_server_port = 0;
    QString ftp_user;
    QString ftp_passwd; // decoded; never logged
};

struct TaskAlbum
{
    qint32 sn = 0;
    QString name;
};

// One simple camera task.
struct TaskWithAlbums
{
    QString name;
    QString address;
    qint64 time = 0;
    QList<TaskAlbum> albums;
};

// Synchronous client of a camera's signed measurement interface and of the
// update server's package query. One object per use, bound to one host and
// port. Every operation waits in a local event loop (at most the request
// time-out, counted from the request, also while data flows) and returns 0 on
// success, -1 on failure; output arguments are written only on success. Only a
// 2xx reply of at most 16 MiB (decoded) is read as the answer; redirects are
// not followed.
//
// The host is validated before it is put into a URL: an IPv4 or IPv6 address
// or a DNS host name, and the port a decimal number from 1 to 65535. With an
// invalid host or port every operation fails without sending anything.
class HttpInterface : public QObject
{
    Q_OBJECT

public:
    HttpInterface(const QString &host, const QString &port, QObject *parent = nullptr);
    ~HttpInterface() override;

    int getDeviceInfo(QString &deviceName);
    int getFtpConfigInfo(FtpConfigInfo &info);
    int getStandingListWithSVSeries(QList<StandingWithSVSeries> &standings);
    int getTaskListWithSVSeries(QList<TaskWithSVSeries> &tasks);
    int setCustomPaletteId(const QList<QList<sRGB>> &palettes);
    int setStandingList(const QList<StandingWithSVSeries> &standings);
    int setTaskList(const QList<TaskWithAlbums> &tasks);
    int setTaskListWithNodes(const QList<TaskWithSVSeries> &tasks);
    int getUpdatePackage(const QString &code, QString &packageVersion, QString &comment,
                         QString &commentEnglish, QString &url);

    // 64 lower-case hex digits of the SHA-256 of the text's UTF-8 bytes.
    static QString sha256Hex(const QString &text);

    // The 8-digit application id of signed requests.
    static QString applicationId();
    // Signature of a request: the double digest of the canonical text.
    static QString requestSignature(const QString &path, const QString &timestamp,
                                    const QString &payload);

    // Whether a host text may go into a URL and a Host header.
    static bool isValidHost(const QString &host);
    static bool isValidPort(const QString &port);

    // Time-out of one request in milliseconds (3000 by default).
    static int requestTimeout();
    static void setRequestTimeout(int milliseconds);

private:
    // Sends a signed POST; on success *reply holds the parsed top-level object.
    int sendSigned(const QString &path, const QJsonObject &payload, const QByteArray &body,
                   QJsonObject *reply);
    // Sends the request and waits at most the request time-out for its reply,
    // then parses it. -1 on time-out, error, a status outside 2xx, a body over
    // the JSON limit, or a reply that is not a JSON document.
    int fetchJson(const HttpExchange::Request &request, bool logOutcome, QJsonObject *object);
    int setList(const QString &path, const QJsonObject &payload);
    bool makeUrl(const QString &path, const QString &query, QString *url) const;

    QString m_host;
    QString m_port;
};
