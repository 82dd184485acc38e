#pragma once

#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QtGlobal>

class QNetworkAccessManager;

// Downloads one file over HTTP without blocking. The body goes into a
// new temporary file beside the target ("<target>.fervista-<pid>-<n>.part"),
// which replaces the target only once the whole body has arrived; an existing
// file at the target stays until then. Failure, a short body, a non-2xx status
// or a stop all end in sglDownloadFail with the temporary file removed.
class DownloadFileTask : public QObject
{
    Q_OBJECT

public:
    DownloadFileTask(const QString &url, const QString &filePath, QObject *parent = nullptr);
    ~DownloadFileTask() override;

    // Starts the download; does nothing unless the task is idle.
    void startDownload();
    // Stops a running download, removes the temporary file and emits
    // sglDownloadFail, also when nothing runs.
    void stopDownload();

    qint64 id() const { return m_id; }
    QString targetPath() const { return m_targetPath; }
    QString temporaryPath() const { return m_temporaryPath; }

signals:
    void sglDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void sglDownloadSuccess(qlonglong id);
    void sglDownloadFail(qlonglong id);

private slots:
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onReadyRead();
    void onFinished();
    void onError(QNetworkReply::NetworkError code);

private:
    // Closes and removes the temporary file.
    void discardTemporary();
    void disconnectReply();
    // Ends a run as failed: forgets the reply, removes the temporary file,
    // emits sglDownloadFail.
    void endRun(bool abortReply);

    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_reply = nullptr;
    qint64 m_id = 0;
    QString m_url;
    QString m_targetPath;
    QString m_temporaryPath;
    bool m_idle = true;
    QFile m_file;
    qint64 m_written = 0;
    bool m_writeFailed = false;
    QList<QMetaObject::Connection> m_connections;

    static qint64 s_nextId;
};
