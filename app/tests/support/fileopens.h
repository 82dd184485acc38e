#pragma once

// How often a file is opened, as the kernel reports it (inotify), whatever the
// route: Qt, stdio or the file libraries' own POSIX calls. The kernel queues
// the event inside open(), so a count taken after the code under test returned
// is complete. It merges an event with the one queued just before when the two
// are alike, so reads and closes are watched too: only two opens with nothing
// read or closed between them count as one. The watch stays on the file's
// inode: write a replacement in place, not by renaming another file over it.

#include <QFile>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

class FileOpens
{
public:
    explicit FileOpens(const QString &path)
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS | IN_CLOSE);
    }
    ~FileOpens()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileOpens(const FileOpens &) = delete;
    FileOpens &operator=(const FileOpens &) = delete;

    bool isValid() const { return m_fd >= 0 && m_watch >= 0; }

    // The opens since the watch began or since the last call; -1 when events were lost.
    int take()
    {
        int opens = 0;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return opens;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->mask & IN_Q_OVERFLOW)
                    return -1;
                if (event->mask & IN_OPEN)
                    ++opens;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd = -1;
    int m_watch = -1;
};
