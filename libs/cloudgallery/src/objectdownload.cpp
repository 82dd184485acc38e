/*
 * Downloads one storage object into a part file beside the target and renames it over the target
 * once it is complete. GetObject drives the sink: begin makes the file, write takes the blocks,
 * and either can stop the transfer by returning false. Afterwards downloadObject calls finish,
 * then committed after the rename, or discard on any failure. The sink remembers whether a limit
 * or a local error stopped it, and that decides what is logged.
 */
#include "objectdownload.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include "temprecord.h"

#include <cstdio>
#include <unistd.h>

namespace CloudGallery {

namespace {

// Writes the content to a new part file beside the target, made when the object is found.
class PartFileSink : public ObjectStorage::ContentSink
{
public:
    PartFileSink(const QString &target, const DownloadLimits &limits) : m_target(target), m_limits(limits)
    {
        // The clock starts with the sink, so waiting for the service to answer counts toward the
        // time limit.
        m_clock.start();
    }

    bool begin(int64_t contentLength) override
    {
        m_length = contentLength;
        const QStorageInfo disk(QFileInfo(m_target).absolutePath());
        // An unannounced or zero length, or a disk that cannot be queried, skips this test.
        if (contentLength > 0 && disk.isValid() && contentLength > disk.bytesAvailable()) {
            m_limit = "not enough free disk space";
            return false;
        }
        std::string path;
        const int fd = TempRecord::createBeside(QFile::encodeName(m_target).toStdString(), path);
        m_path = QFile::decodeName(path.c_str());
        m_file.setFileName(m_path);
        m_opened = fd >= 0; // the file exists from here on; discard() removes it
        m_failed = !m_opened || !m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
        // When QFile did not take the descriptor over, nobody else would close it.
        if (m_opened && !m_file.isOpen())
            ::close(fd);
        return !m_failed;
    }

    bool write(const char *data, size_t size) override
    {
        const int64_t most = m_length >= 0 ? m_length : m_limits.unannouncedBytes;
        // Subtracting keeps the sum from overflowing: with 1000 bytes announced and 900 written, a
        // block of 101 exceeds the remaining 100 and is refused whole.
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
        // The error is read after closing, so a failure while closing counts as well.
        return flushed && m_file.error() == QFileDevice::NoError && (m_length < 0 || m_written == m_length);
    }

    bool localFailure() const { return m_failed; }
    QString path() const { return m_path; }
    // The limit that ended the transfer; null when none did.
    const char *limit() const { return m_limit; }

    void discard()
    {
        m_file.close();
        // False when begin never ran or could not create the file; then there is nothing to
        // remove.
        if (m_opened) {
            QFile::remove(m_path);
            TempRecord::closed(QFile::encodeName(m_path).toStdString());
        }
    }

    // The part file took the target's name.
    void committed() { TempRecord::closed(QFile::encodeName(m_path).toStdString()); }

private:
    QString m_target;
    QString m_path;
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
    // A key without a slash is taken whole; "a/b/" leaves an empty name, which is refused.
    name = slash == std::string::npos ? key : key.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
        // refused as control characters.
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

int downloadObject(const ObjectStorage::OssClient &client, const std::string &bucket, const std::string &key,
                   const QString &target, const DownloadLimits &limits)
{
    PartFileSink sink(target, limits);
    const ObjectStorage::GetObjectOutcome outcome = client.GetObject(bucket, key, sink);
    if (!outcome.isSuccess()) {
        if (sink.limit()) {
            qDebug("downloadFile failed: %s", sink.limit());
        } else if (!sink.localFailure()) {
            const std::string line =
                "downloadFile failed: " + outcome.error().Code() + " " + outcome.error().Message();
            // Passed through "%s" so that a percent sign in the service's text is not read as a
            // format.
            qDebug("%s", line.c_str());
        }
        sink.discard();
        return -1;
    }
    if (!sink.finish()) {
        sink.discard();
        return -1;
    }
    // Being in the same folder, the part file replaces an existing target in one step; it must be
    // finished and closed first.
    if (std::rename(QFile::encodeName(sink.path()).constData(), QFile::encodeName(target).constData()) != 0) {
        sink.discard();
        return -1;
    }
    sink.committed();
    return 0;
}

} // namespace CloudGallery
