#pragma once

#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QtGlobal>

class QNetworkAccessManager;
class QTimer;

// Downloads one file over HTTP without blocking. The body goes into a
// new temporary file beside the target ("<target>.fervista-<pid>-<n>.part"),
// which replaces the target only once the whole body has arrived; an existing
// file at the target stays until then. Failure, a short body, a non-2xx status
// or a stop all end in sglDownloadFail with the temporary file removed.
// A download is bounded: at most a stated number of bytes (a reply announcing more is
// refused at once, one sending more than it announced is cut), a total time, and a read
// buffer of kReadBufferBytes, so a server that sends without end takes neither memory nor
// disk nor time beyond them, and a stop takes effect at the next turn of the event loop.
class DownloadFileTask : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kDefaultMaxBytes = qint64(1) << 30;
    static constexpr int kDefaultTimeLimitMs = 30 * 60 * 1000;
    static constexpr qint64 kReadBufferBytes = 256 * 1024;

    DownloadFileTask(const QString &url, const QString &filePath, QObject *parent = nullptr);
    ~DownloadFileTask() override;

    // The bounds of the next start: the most bytes the file may have and the time the whole
    // transfer may take (from the start to the last byte).
    void setLimits(qint64 maxBytes, int timeLimitMs);
    qint64 maxBytes() const { return m_maxBytes; }

    // Starts the download; does nothing unless the task is idle.
    void startDownload();
    // Stops a running download, removes the temporary file and emits
    // sglDownloadFail, also when nothing runs.
    void stopDownload();

    qint64 id() const { return m_id; }
    // The last run failed because its file could not be written (a full disk, a folder that
    // takes no file), not because of the transfer.
    bool writeFailed() const { return m_writeFailed; }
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
    void onMetaDataChanged();
    void onTimeLimit();

private:
    // Closes and removes the temporary file.
    void discardTemporary();
    void disconnectReply();
    // Ends a run as failed: forgets the reply, removes the temporary file,
    // emits sglDownloadFail.
    void endRun(bool abortReply);
    // The most bytes this reply may bring: the stated maximum, or less when it announced less.
    qint64 allowedBytes() const;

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
    qint64 m_maxBytes = kDefaultMaxBytes;
    int m_timeLimitMs = kDefaultTimeLimitMs;
    QTimer *m_timeLimit = nullptr;
    QList<QMetaObject::Connection> m_connections;

    static qint64 s_nextId;
};
