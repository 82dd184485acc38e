// A folder on a disk of its own that holds only a little: a tmpfs of the given size mounted
// on a temporary folder for the life of the guard (the tests run as root). A write beyond
// its room fails as on a full disk (ENOSPC), for every thread and every library alike.
// Where no tmpfs can be mounted, isValid() is false and reason() says why: the test skips.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

class FullDiskFolder
{
public:
    explicit FullDiskFolder(qint64 bytes) : FullDiskFolder(bytes, QString()) {}
    // The disk mounted on the folder at, made when missing, in place of a temporary one.
    FullDiskFolder(qint64 bytes, const QString &at) : m_at(at)
    {
        if (!m_at.isEmpty())
            QDir().mkpath(m_at);
        const QByteArray target = QFile::encodeName(path());
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
        if (m_at.isEmpty() && !m_dir.isValid())
            m_reason = QStringLiteral("no temporary folder");
        else if (::mount("tmpfs", target.constData(), "tmpfs", 0, options.constData()) != 0)
            m_reason = QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
        else
            m_mounted = true;
    }
    ~FullDiskFolder()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
    }
    FullDiskFolder(const FullDiskFolder &) = delete;
    FullDiskFolder &operator=(const FullDiskFolder &) = delete;

    bool isValid() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString path() const { return m_at.isEmpty() ? m_dir.path() : m_at; }
    QString file(const QString &name) const { return QDir(path()).filePath(name); }

    qint64 freeBytes() const
    {
        struct statvfs s {};
        if (::statvfs(QFile::encodeName(path()).constData(), &s) != 0)
            return -1;
        return qint64(s.f_bavail) * qint64(s.f_frsize);
    }

    // A ballast file takes all room but about `leave` bytes (whole pages).
    bool fill(qint64 leave)
    {
        QFile ballast(file(QStringLiteral(".ballast")));
        if (!ballast.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        const QByteArray page(4096, 'b');
        while (freeBytes() > leave) {
            if (ballast.write(page) != page.size() || !ballast.flush())
                break;
        }
        return freeBytes() <= leave;
    }

    // The files in the folder but the ballast, by name.
    QStringList entries() const
    {
        QStringList names = QDir(path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        names.removeAll(QStringLiteral(".ballast"));
        return names;
    }

private:
    QString m_at;
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};
