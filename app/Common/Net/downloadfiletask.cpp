/*
 * Fetches one URL into a temporary file beside the target and moves it over the target once the
 * body has arrived whole. startDownload opens the file, sends the request and starts the clock;
 * from then on the reply's signals drive the work, with onReadyRead writing chunks and onFinished
 * writing the rest, checking the length and renaming. A run that breaks a limit, fails or is
 * stopped goes through endRun, which resets the state before it emits the failure signal. m_idle
 * and m_reply tell whether a run is on.
 */
#include "Common/Net/downloadfiletask.h"

#include "Common/Core/leftoverfiles.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

qint64 DownloadFileTask::s_nextId = 0;

DownloadFileTask::DownloadFileTask(const QString &url, const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_id(s_nextId++)
    , m_url(url)
    , m_targetPath(filePath)
{
    // An existing target stays until a new download has fully arrived.
    m_manager = new QNetworkAccessManager(this);
    m_timeLimit = new QTimer(this);
    m_timeLimit->setSingleShot(true);
    m_timeLimit->setTimerType(Qt::PreciseTimer);
    connect(m_timeLimit, &QTimer::timeout, this, &DownloadFileTask::onTimeLimit);
}

void DownloadFileTask::setLimits(qint64 maxBytes, int timeLimitMs)
{
    // A negative maximum becomes 0, under which the first body byte ends the run; a time of 0 or
    // less becomes 1 ms.
    m_maxBytes = std::max<qint64>(0, maxBytes);
    m_timeLimitMs = std::max(1, timeLimitMs);
}

qint64 DownloadFileTask::allowedBytes() const
{
    if (!m_reply)
        return m_maxBytes;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // With a maximum of 1000, a reply announcing 800 may bring 800, and one without Content-Length
    // may bring 1000.
    return length.isValid() ? std::min(m_maxBytes, length.toLongLong()) : m_maxBytes;
}

DownloadFileTask::~DownloadFileTask()
{
    if (m_reply) {
        disconnectReply();
        m_reply = nullptr;
        discardTemporary();
    }
    // The manager is the parent of the reply it created, so deleting it also ends a transfer still
    // running.
    delete m_manager;
}

void DownloadFileTask::startDownload()
{
    if (!m_idle)
        return;
    m_idle = false;
    m_written = 0;
    m_writeFailed = false;

    // A new file every run: no file beside the target is ever written over.
    if (LeftoverFiles::createBeside(m_targetPath, m_file))
        m_temporaryPath = m_file.fileName();
    else
        m_writeFailed = true; // reported once the reply starts or ends

    QNetworkRequest request{QUrl(m_url, QUrl::TolerantMode)};
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/octet-stream"));
    // The body is stored as sent, so its length can be checked against Content-Length.
    request.setRawHeader("Accept-Encoding", "identity");
    m_reply = m_manager->get(request);
    // Qt stops reading from the socket while this much waits unread.
    m_reply->setReadBufferSize(kReadBufferBytes);
    // Started once per run and not restarted by arriving data, so it limits the whole transfer and
    // not a pause in it.
    m_timeLimit->start(m_timeLimitMs);

    m_connections = {
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &DownloadFileTask::onMetaDataChanged),
        connect(m_reply, &QNetworkReply::downloadProgress, this,
                &DownloadFileTask::onDownloadProgress),
        connect(m_reply, &QNetworkReply::readyRead, this, &DownloadFileTask::onReadyRead),
        connect(m_reply, &QNetworkReply::finished, this, &DownloadFileTask::onFinished),
        connect(m_reply, &QNetworkReply::errorOccurred, this, &DownloadFileTask::onError),
    };
}

void DownloadFileTask::stopDownload()
{
    endRun(true);
}

void DownloadFileTask::endRun(bool abortReply)
{
    m_idle = true;
    m_timeLimit->stop();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        // abort() emits errorOccurred and finished at once, so the handlers must be off and
        // m_reply cleared first, or onError would enter endRun again.
        disconnectReply();
        m_reply = nullptr;
        // A reply that reported its error or finished ends by itself.
        if (abortReply)
            reply->abort();
        reply->deleteLater();
    }
    discardTemporary();
    // Sent last, with the task already idle, so a slot may call startDownload again from here.
    emit sglDownloadFail(m_id);
}

void DownloadFileTask::onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    if (m_idle)
        return;
    emit sglDownloadProgress(bytesReceived, bytesTotal);
}

void DownloadFileTask::onReadyRead()
{
    if (m_idle || !m_reply)
        return;
    if (!m_writeFailed) {
        const QByteArray chunk = m_reply->read(kReadBufferBytes);
        // Checked before writing: with 800 bytes allowed and 700 written, a chunk of 150 would
        // make 850 and ends the run with nothing of it stored.
        if (m_written + chunk.size() > allowedBytes()) {
            qDebug() << "__________" << "body above" << allowedBytes() << "bytes";
            endRun(true);
            return;
        }
        // QFile buffers writes, so without the flush a full disk could go unnoticed until a later
        // chunk; m_written counts only bytes that got past it.
        if (m_file.write(chunk) != chunk.size() || !m_file.flush())
            m_writeFailed = true;
        else
            m_written += chunk.size();
    }
    if (m_writeFailed) {
        qDebug() << "__________" << "cannot write" << temporaryPath();
        endRun(true);
    }
}

void DownloadFileTask::onMetaDataChanged()
{
    if (m_idle || !m_reply)
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > m_maxBytes) {
        qDebug() << "__________" << "announced" << length.toLongLong() << "bytes, above" << m_maxBytes;
        endRun(true);
    }
}

void DownloadFileTask::onTimeLimit()
{
    if (m_idle || !m_reply)
        return;
    qDebug() << "__________" << "not done within" << m_timeLimitMs << "ms";
    endRun(true);
}

void DownloadFileTask::onFinished()
{
    m_idle = true;
    m_timeLimit->stop();
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    if (reply->error() != QNetworkReply::NoError) {
        qDebug() << "__________" << reply->errorString();
        endRun(false);
        return;
    }
    // Bytes still buffered when the reply ended.
    while (!m_writeFailed && reply->bytesAvailable() > 0) {
        const QByteArray rest = reply->read(kReadBufferBytes);
        if (m_written + rest.size() > allowedBytes())
            m_writeFailed = true;
        else if (m_file.write(rest) != rest.size())
            m_writeFailed = true;
        else
            m_written += rest.size();
    }
    // Only a complete 2xx body is the file: a redirect or error page is not.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A reply without an HTTP status counts as 200 and is judged by its error state and length
    // alone.
    const int code = status.isValid() ? status.toInt() : 200;
    bool complete = !m_writeFailed && code >= 200 && code < 300;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A connection cut early shows here: 1000 bytes announced and 600 written is a failure.
    if (complete && length.isValid() && length.toLongLong() != m_written)
        complete = false;
    if (complete) {
        // flush() hands QFile's buffer to the system and fsync() asks for it to be put on disk;
        // both come before the rename, so that a crash does not leave the target name on a file
        // whose data was never stored.
        complete = m_file.flush() && ::fsync(m_file.handle()) == 0;
        m_file.close();
        complete = complete && m_file.error() == QFileDevice::NoError;
        // rename() replaces an existing target in one step.
        complete = complete
                   && std::rename(QFile::encodeName(temporaryPath()).constData(),
                                  QFile::encodeName(m_targetPath).constData())
                          == 0;
        m_writeFailed = !complete;
    }
    if (!complete) {
        qDebug() << "__________" << "incomplete download, status" << code << "bytes" << m_written;
        endRun(false);
        return;
    }
    LeftoverFiles::noteClosed(m_temporaryPath);
    m_temporaryPath.clear();
    disconnectReply();
    m_reply = nullptr;
    reply->deleteLater();
    emit sglDownloadSuccess(m_id);
}

void DownloadFileTask::onError(QNetworkReply::NetworkError code)
{
    Q_UNUSED(code);
    if (m_reply)
        qDebug() << "__________" << m_reply->errorString();
    endRun(false);
}

void DownloadFileTask::discardTemporary()
{
    if (m_file.isOpen())
        m_file.close();
    if (m_temporaryPath.isEmpty())
        return;
    QFile::remove(m_temporaryPath);
    LeftoverFiles::noteClosed(m_temporaryPath);
    m_temporaryPath.clear();
}

void DownloadFileTask::disconnectReply()
{
    // Drops just the connections made for this reply; the timer's connection from the constructor
    // stays for the next run.
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}
