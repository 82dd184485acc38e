/*
 * Writes new contents to a temporary file beside the target and swaps it in with a rename. The
 * caller runs open, writes through device() and then calls commit. An empty m_path means that no
 * temporary file was made, and m_done tells the destructor whether the file has become the target
 * or must be removed.
 */
#include "safesave.h"

#include "temprecord.h"

#include <QDebug>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DocBuilder::detail {

namespace {

// An existing target keeps its permission bits; a new one gets the usual default, 0644 under a
// umask of 022. The umask can only be read by setting it, so it is put back at once.
mode_t modeForTarget(const QByteArray &target)
{
    struct stat info;
    if (::stat(target.constData(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

SafeSave::SafeSave(const QString &target) : m_target(target) {}

SafeSave::~SafeSave()
{
    if (m_file.isOpen())
        m_file.close();
    if (m_path.isEmpty())
        return;
    if (!m_done)
        ::unlink(QFile::encodeName(m_path).constData());
    // The record entry is closed after the unlink, so the file stays listed while it may still
    // exist.
    TempRecord::closed(QFile::encodeName(m_path).toStdString());
}

bool SafeSave::open()
{
    const QFileInfo info(m_target);
    if (m_target.isEmpty() || info.fileName().isEmpty()) {
        qWarning("DocBuilder: no file name to save to");
        return false;
    }
    std::string path;
    const int fd = TempRecord::createBeside(QFile::encodeName(info.absoluteFilePath()).toStdString(), path, 0600);
    if (fd < 0) {
        qWarning() << "DocBuilder: cannot write in the folder of" << m_target << ":" << std::strerror(errno);
        return false;
    }
    ::close(fd);
    // Set before the open below, so that the destructor removes the file if that open fails.
    m_path = QFile::decodeName(path.c_str());
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly)) {
        qWarning() << "DocBuilder: cannot write" << m_path << ":" << m_file.errorString();
        return false;
    }
    return true;
}

bool SafeSave::commit()
{
    if (m_path.isEmpty())
        return false;
    bool ok = true;
    if (m_file.isOpen()) {
        ok = m_file.flush() && m_file.error() == QFileDevice::NoError;
        m_file.close();
    }
    const QByteArray temporary = QFile::encodeName(m_path);
    const QByteArray target = QFile::encodeName(m_target);
    // The path is opened afresh because another writer may have put a new file there; sync and
    // permissions must reach the file that will be renamed.
    const int fd = ok ? ::open(temporary.constData(), O_RDONLY | O_CLOEXEC) : -1;
    if (fd >= 0) {
        ok = ::fsync(fd) == 0 && ::fchmod(fd, modeForTarget(target)) == 0;
        // The descriptor is closed even when the sync failed, hence ok comes last.
        ok = ::close(fd) == 0 && ok;
    } else {
        ok = false;
    }
    if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
        qWarning("DocBuilder: cannot replace %s: %s", target.constData(), std::strerror(errno));
        ok = false;
    }
    m_done = ok;
    if (!ok)
        qWarning("DocBuilder: saving %s failed; an old file there is unchanged", target.constData());
    return ok;
}

} // namespace DocBuilder::detail
