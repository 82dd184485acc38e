#include "objectdownload.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cstdio>

namespace CloudGallery {

namespace {

// Writes the content to the part file, opened when the object is found.
class PartFileSink : public ObjectStorage::ContentSink
{
public:
    PartFileSink(const QString &path, const DownloadLimits &limits) : m_file(path), m_limits(limits)
    {
        m_clock.start();
    }

    bool begin(int64_t contentLength) override
    {
        m_length = contentLength;
        const QStorageInfo disk(QFileInfo(m_file.fileName()).absolutePath());
        if (contentLength > 0 && disk.isValid() && contentLength > disk.bytesAvailable()) {
            m_limit = "not enough free disk space";
            return false;
        }
        m_opened = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        m_failed = !m_opened;
        return m_opened;
    }

    bool write(const char *data, size_t size) override
    {
        const int64_t most = m_length >= 0 ? m_length : m_limits.unannouncedBytes;
        if (static_cast<int64_t>(size) > most - m_written) {
            m_limit = m_length >= 0 ? "more bytes than announced" : "size limit for an object without a length";
            return false;
        }
        if (m_clock.elapsed() > m_limits.milliseconds) {
            m_limit = "time limit";
            return false;
        }
        if (m_file.write(data, static_cast<qint64>(size)) != static_cast<qint64>(size)) {
            m_failed = true;
            return false;
        }
        m_written += static_cast<int64_t>(size);
        return true;
    }

    // Flushed, closed and every announced byte there (a transfer without a length ended
    // cleanly, or the client would have failed it).
    bool finish()
    {
        if (!m_opened || m_failed)
            return false;
        const bool flushed = m_file.flush();
        m_file.close();
        return flushed && m_file.error() == QFileDevice::NoError && (m_length < 0 || m_written == m_length);
    }

    bool localFailure() const { return m_failed; }
    // The limit that ended the transfer; null when none did.
    const char *limit() const { return m_limit; }

    void discard()
    {
        m_file.close();
        if (m_opened)
            QFile::remove(m_file.fileName());
    }

private:
    QFile m_file;
    DownloadLimits m_limits;
    QElapsedTimer m_clock;
    const char *m_limit = nullptr;
    int64_t m_length = -1;
    int64_t m_written = 0;
    bool m_opened = false;
    bool m_failed = false;
};

} // namespace

bool objectFileName(const std::string &key, std::string &name)
{
    const size_t slash = key.rfind('/');
    name = slash == std::string::npos ? key : key.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

int downloadObject(const ObjectStorage::OssClient &client, const std::string &bucket, const std::string &key,
                   const QString &target, const DownloadLimits &limits)
{
    const QString partPath = target + QStringLiteral(".part");
    PartFileSink sink(partPath, limits);
    const ObjectStorage::GetObjectOutcome outcome = client.GetObject(bucket, key, sink);
    if (!outcome.isSuccess()) {
        if (sink.limit()) {
            qDebug("downloadFile failed: %s", sink.limit());
        } else if (!sink.localFailure()) {
            const std::string line =
                "downloadFile failed: " + outcome.error().Code() + " " + outcome.error().Message();
            qDebug("%s", line.c_str());
        }
        sink.discard();
        return -1;
    }
    if (!sink.finish()) {
        sink.discard();
        return -1;
    }
    if (std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(target).constData()) != 0) {
        sink.discard();
        return -1;
    }
    return 0;
}

} // namespace CloudGallery
