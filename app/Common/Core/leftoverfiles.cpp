/*
 * Tracks temporary files so that interrupted saves can be cleaned up, and replaces save targets by
 * renaming. Writers hand encoded absolute paths to TempRecord as files are opened and closed.
 * removeAtStart() replays the record through parse(), drops the entries that were closed, and
 * passes the rest to removeFile() or removeFolder() when processRuns() finds their process gone.
 * It must run before this process notes anything, since entries under its own pid count as stale.
 * A RecordedSaveFile goes through open(), writes and commit(); without a successful commit() it
 * ends in discard().
 */
#include "Common/Core/leftoverfiles.h"

#include "Common/Core/commonfunction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtDebug>

#include <temprecord.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes the path absolute, so that the opening and closing entries carry the same text. Links are
// not resolved and the file need not exist.
std::string encoded(const QString &path)
{
    return QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
}

// An entry with this process's own pid counts as gone: at start-up it can only come from an
// earlier process whose number was reused.
bool processRuns(qint64 pid)
{
    // Zero and negative numbers would make kill() address process groups, and larger ones do not
    // fit pid_t.
    if (pid <= 0 || pid > 0x7fffffff || pid == qint64(::getpid()))
        return false;
    // Signal 0 only tests for existence. EPERM means the process exists but belongs to another
    // user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// The first byte is the most significant: 00 00 00 18 gives 24. At most 8 bytes fit the result.
quint64 bigEndian(const uchar *p, int bytes)
{
    quint64 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

// A recording whose trailer was written has a top-level "moov" box.
bool hasMovieBox(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    qint64 at = 0;
    // Walks the top-level boxes by their lengths without reading their contents. The box limit
    // bounds the time spent on a file that is not a recording.
    for (int box = 0; box < 4096 && at + 8 <= size; ++box) {
        uchar head[16];
        if (!file.seek(at) || file.read(reinterpret_cast<char *>(head), 8) != 8)
            return false;
        quint64 length = bigEndian(head, 4);
        if (head[4] == 'm' && head[5] == 'o' && head[6] == 'o' && head[7] == 'v')
            return true;
        // A 32-bit length of 1 means that the real length follows the type as 64 bits; the file
        // position is already there.
        if (length == 1) {
            if (file.read(reinterpret_cast<char *>(head + 8), 8) != 8)
                return false;
            length = bigEndian(head + 8, 8);
        } else if (length == 0) {
            return false; // to the end of the file
        }
        // A length below 8 does not even cover the box's own header, and 0 would keep the loop in
        // place. One beyond the rest of the file means a cut or foreign file. The check also keeps
        // the cast below in range.
        if (length < 8 || length > quint64(size - at))
            return false;
        at += qint64(length);
    }
    return false;
}

// One line of the record. removeRecorded() sets op to 0 once the entry is closed; line keeps the
// raw bytes so that it can be written back unchanged.
struct Entry
{
    char op = 0;
    qint64 pid = 0;
    qint64 time = 0;
    QString path;
    QByteArray line;
};

// Splits a line into op, pid, time and escaped path at its first three tabs. For "+", 1234,
// 1700000000 and "/a/b" the tabs are at 1, 6 and 17, so the pid is the 4 characters from 2 and the
// path starts at 18. On false the entry may be partly filled and must not be used.
bool parse(const QByteArray &line, Entry &entry)
{
    const int first = line.indexOf('\t');
    const int second = first < 0 ? -1 : line.indexOf('\t', first + 1);
    const int third = second < 0 ? -1 : line.indexOf('\t', second + 1);
    if (first != 1 || third < 0 || third + 1 >= line.size())
        return false;
    bool pidOk = false;
    bool timeOk = false;
    entry.op = line.at(0);
    entry.pid = line.mid(first + 1, second - first - 1).toLongLong(&pidOk);
    entry.time = line.mid(second + 1, third - second - 1).toLongLong(&timeOk);
    entry.path = QFile::decodeName(TempRecord::unescape(line.mid(third + 1).toStdString()).c_str());
    entry.line = line;
    // A relative path is refused, since it would depend on the current folder of whoever reads the
    // record.
    return pidOk && timeOk && QDir::isAbsolutePath(entry.path) && QString("+-SsDd").contains(QLatin1Char(entry.op));
}

// Only a plain file, never a link or a folder, that holds no finished recording. With `since`
// (the time its entry was noted, before the file was made) a file whose last change is older
// than that is not the one made then, and stays; the margin covers file times that lag the
// clock (coarse kernel time, the 2 s steps of FAT).
bool removeFile(const QString &path, QStringList &removed, qint64 since = 0)
{
    struct stat info;
    // lstat() looks at a link itself instead of its target, so a link is not taken for a plain
    // file.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // With since at 1000, a change time of 998 still passes and 997 does not. The default of 0
    // turns the test off, as for files inside a folder.
    if (since > 0 && qint64(info.st_ctime) + 2 < since) {
        qWarning().noquote() << "file older than its entry in the record left alone:" << path;
        return false;
    }
    if (hasMovieBox(path)) {
        qWarning().noquote() << "complete recording left under a temporary name:" << path;
        return false;
    }
    if (!QFile::remove(path)) {
        qWarning().noquote() << "leftover temporary file not removed:" << path;
        return false;
    }
    removed.append(path);
    return true;
}

// Removes the folder `path` the program made, with the plain files in it.
void removeFolder(const QString &path, QStringList &removed)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return;
    const QFileInfoList files = QDir(path).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &file : files)
        removeFile(file.filePath(), removed);
    // rmdir() takes only an empty folder, so a subfolder, a link or a finished recording inside
    // keeps the folder in place.
    if (QDir().rmdir(path))
        removed.append(path);
    else
        qWarning().noquote() << "leftover temporary folder not removed:" << path;
}

} // namespace

namespace LeftoverFiles {

// An empty data folder gives an empty path, which removeRecorded() and removeAtStart() take as
// having no record.
QString recordPath(const QString &dataFolder)
{
    return dataFolder.isEmpty() ? QString() : dataFolder + QStringLiteral("/temporary-files.record");
}

void noteOpened(const QString &path)
{
    if (!path.isEmpty())
        TempRecord::opened(encoded(path));
}

void noteClosed(const QString &path)
{
    if (!path.isEmpty())
        TempRecord::closed(encoded(path));
}

bool createBeside(const QString &target, QFile &file)
{
    std::string path;
    const int fd = TempRecord::createBeside(encoded(target), path);
    if (fd < 0)
        return false;
    ::close(fd);
    file.setFileName(QFile::decodeName(path.c_str()));
    // The file already exists, and ExistingOnly keeps it that way: should it have vanished
    // meanwhile, the open fails instead of making a new one.
    if (file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly))
        return true;
    // Removed before its entry is closed, so that a kill between the two steps leaves an entry
    // without a file, not a file without an entry.
    QFile::remove(file.fileName());
    TempRecord::closed(path);
    return false;
}

void noteFolderGone(const QString &path)
{
    if (!path.isEmpty())
        TempRecord::note('d', encoded(path));
}

FolderBeside::FolderBeside(const QString &target)
{
    std::string path;
    if (!target.isEmpty() && TempRecord::makeFolderBeside(encoded(target), path))
        m_path = QFile::decodeName(path.c_str());
}

FolderBeside::~FolderBeside()
{
    if (m_path.isEmpty())
        return;
    QStringList removed;
    removeFolder(m_path, removed);
    // When the folder could not be removed, its entry stays open and a later start can try again.
    if (!QFileInfo::exists(m_path))
        noteFolderGone(m_path);
}

// Reads the whole record first and acts afterwards, because a closing entry further down cancels
// an opening one.
QStringList removeRecorded(const QString &record)
{
    QStringList removed;
    QFile file(record);
    if (record.isEmpty() || !file.open(QIODevice::ReadOnly))
        return removed;
    // Still open: an entry opened ('+' or 'D') and not closed by the same process. Entries of
    // older versions that name only a save's target ('S', 's') remove nothing.
    QList<Entry> open;
    // Position in open of the entry that a closing line would cancel.
    QHash<QString, int> at;
    while (!file.atEnd()) {
        QByteArray line = file.readLine(64 * 1024);
        if (!line.endsWith('\n'))
            continue; // cut by a killed writer
        line.chop(1);
        Entry entry;
        if (!parse(line, entry))
            continue;
        if (entry.op == 'S' || entry.op == 's')
            continue;
        const bool folder = entry.op == 'D' || entry.op == 'd';
        // The pid keeps apart processes that used the same path, and the letter keeps files apart
        // from folders, as in "1234+/a/b".
        const QString key = QString::number(entry.pid) + (folder ? QLatin1Char('D') : QLatin1Char('+')) + entry.path;
        if (entry.op == '+' || entry.op == 'D') {
            at.insert(key, open.size());
            open.append(entry);
        } else if (at.contains(key)) {
            // Marked instead of erased, since erasing would shift the positions stored in at.
            open[at.take(key)].op = 0;
        }
    }
    file.close();

    QByteArray kept;
    for (const Entry &entry : qAsConst(open)) {
        if (entry.op == 0)
            continue;
        // The files of a running process may still be in use; its lines go back in their old
        // order.
        if (processRuns(entry.pid)) {
            kept += entry.line + '\n';
        } else if (entry.op == '+') {
            // The entry leaves the record even when removeFile() refuses the file, so a finished
            // recording is not reported again at the next start.
            removeFile(entry.path, removed, entry.time);
        } else {
            removeFolder(entry.path, removed);
        }
    }
    if (kept.isEmpty()) {
        QFile::remove(record);
    } else if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(kept);
        file.close();
    }
    return removed;
}

QStringList removeAtStart()
{
    const QString record = recordPath(CommonFunction::getAppDataPath());
    const QStringList removed = removeRecorded(record);
    for (const QString &path : removed)
        qInfo().noquote() << "removed the temporary file of an interrupted save:" << path;
    // Set only after the clean-up, so that the entries just judged do not include this process's
    // own.
    if (!record.isEmpty())
        qputenv(TempRecord::kEnvironment, QFile::encodeName(record));
    return removed;
}

} // namespace LeftoverFiles

// The base class gets no file name, because open() attaches it to a descriptor instead of a path.
RecordedSaveFile::RecordedSaveFile(const QString &name, QObject *parent) : QFile(parent), m_target(name) {}

RecordedSaveFile::RecordedSaveFile(QObject *parent) : QFile(parent) {}

// The clean-up belongs here: once the base destructor runs, the descriptor and paths of this class
// no longer exist.
RecordedSaveFile::~RecordedSaveFile()
{
    discard();
}

void RecordedSaveFile::setFileName(const QString &name)
{
    if (isOpen())
        qWarning().noquote() << "RecordedSaveFile: the file name cannot change while it is open";
    else
        m_target = name;
}

bool RecordedSaveFile::open(OpenMode flags)
{
    unsetError();
    if (isOpen()) {
        qWarning().noquote() << "RecordedSaveFile: already open" << m_target;
        return false;
    }
    // ReadWrite contains the ReadOnly bit and is refused by the same test.
    if (!(flags & WriteOnly) || (flags & (Append | ReadOnly))) {
        setErrorString(QStringLiteral("Unsupported open mode"));
        return false;
    }
    if (m_target.isEmpty()) {
        setErrorString(QStringLiteral("No file name specified"));
        return false;
    }
    // Through a link to the file it names, so that the link stays a link.
    QFileInfo existing(QFileInfo(m_target).absoluteFilePath());
    // Follows one link per round; the limit ends a ring of links. A link to a missing file ends at
    // that missing path, where the save then creates the file.
    for (int depth = 0; depth < 128 && existing.isSymLink(); ++depth)
        existing.setFile(QFileInfo(existing.absolutePath(), existing.symLinkTarget()).absoluteFilePath());
    if (existing.isSymLink()) {
        setErrorString(QStringLiteral("Too many levels of symbolic links: %1").arg(m_target));
        return false;
    }
    m_final = existing.absoluteFilePath();
    struct stat target;
    const bool exists = ::stat(QFile::encodeName(m_final).constData(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) {
        setErrorString(QStringLiteral("Filename refers to a directory: %1").arg(m_final));
        return false;
    }
    // Renaming needs write permission on the folder only and would replace a read-only file, so
    // this check has to refuse it.
    if (exists && !existing.isWritable()) {
        setErrorString(QStringLiteral("Existing file %1 is not writable").arg(m_final));
        return false;
    }

    std::string path;
    // Private until it has the target's permissions.
    const int fd = TempRecord::createBeside(encoded(m_final), path, exists ? 0600 : 0666);
    if (fd < 0) {
        setErrorString(QStringLiteral("Cannot create a file beside %1: %2")
                           .arg(m_final, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    m_temporary = QFile::decodeName(path.c_str());
    // Stored before QFile opens it, so that discard() can close the descriptor and remove the file
    // if that fails.
    m_fd = fd;
    m_failed = false;
    // A file system without permissions (a FAT stick) may refuse them: the save goes on.
    if (exists)
        (void)::fchmod(fd, target.st_mode & 07777);
    // DontCloseHandle leaves the descriptor to this class: commit() still needs it for fsync() and
    // checks the result of closing it.
    if (!QFile::open(fd, flags, DontCloseHandle)) {
        setErrorString(QStringLiteral("Cannot write %1: %2").arg(m_temporary, QString::fromLocal8Bit(std::strerror(errno))));
        discard();
        return false;
    }
    return true;
}

// One short or failed write spoils the whole save: later writes are refused, so that no data
// follows a gap. Since QFile buffers, a full disk may show up only at the flush in commit().
qint64 RecordedSaveFile::writeData(const char *data, qint64 len)
{
    if (m_failed)
        return -1;
    const qint64 written = QFile::writeData(data, len);
    if (written != len)
        m_failed = true;
    return written;
}

// The file stays open and further writes fail; commit() or destruction then removes it.
void RecordedSaveFile::cancelWriting()
{
    if (!isOpen())
        return;
    m_failed = true;
    setErrorString(QStringLiteral("Writing canceled by application"));
}

// Still reachable through a QFile or QIODevice pointer, where it drops the save instead of
// completing it.
void RecordedSaveFile::close()
{
    if (isOpen())
        qWarning().noquote() << "RecordedSaveFile: closed without commit, not saved:" << m_target;
    discard();
}

// The order matters: flush moves QFile's buffer to the system, fsync moves the data to the disk,
// and only then does the rename expose it. Renaming earlier could leave an incomplete target after
// a power cut.
bool RecordedSaveFile::commit()
{
    if (!isOpen() || m_fd < 0) {
        discard();
        return false;
    }
    // Also true after a failed write, not only after cancelWriting().
    const bool canceled = m_failed;
    // Fetched now because QFile::close() clears the error text.
    QString reason = errorString();
    int code = 0;
    if (!m_failed && (!QFile::flush() || QFileDevice::error() != NoError)) {
        m_failed = true;
        reason = errorString();
    }
    if (!m_failed && ::fsync(m_fd) != 0)
        code = errno;
    // Qualified to bypass this class's own close(), which would discard the file.
    QFile::close();
    if (::close(m_fd) != 0 && !m_failed && code == 0)
        code = errno;
    // Cleared even when closing failed, so that discard() does not close a number that may already
    // belong to another file.
    m_fd = -1;
    // Both names are in the same folder, hence on one file system, where the rename replaces the
    // target in one step.
    if (!m_failed && code == 0
        && std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_final).constData()) != 0)
        code = errno;
    if (m_failed || code != 0) {
        // A system error takes its own text. A cancelled or failed write keeps the reason it
        // already had, and a failed flush gets the file name in front. EIO stands in when neither
        // a code nor a reason is known.
        if (code != 0 || reason.isEmpty())
            reason = QStringLiteral("Cannot write %1: %2").arg(m_final, QString::fromLocal8Bit(std::strerror(code ? code : EIO)));
        else if (!canceled)
            reason = QStringLiteral("Cannot write %1: %2").arg(m_final, reason);
        discard();
        setErrorString(reason);
        return false;
    }
    // From here the file is the target. Clearing the name keeps a later discard() from acting on
    // it.
    LeftoverFiles::noteClosed(m_temporary);
    m_temporary.clear();
    // The rename itself on its way to the disk.
    const int folder = ::open(QFile::encodeName(QFileInfo(m_final).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The result is not checked, since the target has already been replaced.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// May be called at any point and more than once, as it skips whatever is already released. QFile
// goes first because closing it can still flush into the descriptor.
void RecordedSaveFile::discard()
{
    if (QFile::isOpen())
        QFile::close();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        LeftoverFiles::noteClosed(m_temporary);
        m_temporary.clear();
    }
    m_failed = false;
}

RecordedTemporaryFile::~RecordedTemporaryFile()
{
    LeftoverFiles::noteClosed(m_noted);
}

bool RecordedTemporaryFile::open(OpenMode flags)
{
    if (!QTemporaryFile::open(flags))
        return false;
    // The template becomes a real name only in open(), so noting has to wait until here. Reopening
    // under the same name adds no second entry; a new name closes the old one first.
    const QString path = QFileInfo(fileName()).absoluteFilePath();
    if (path != m_noted) {
        LeftoverFiles::noteClosed(m_noted);
        m_noted = path;
        LeftoverFiles::noteOpened(m_noted);
    }
    return true;
}
