#include "Common/Core/leftoverfiles.h"

#include "Common/Core/commonfunction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QtDebug>

#include <temprecord.h>

#include <cerrno>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string encoded(const QString &path)
{
    return QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
}

bool processRuns(qint64 pid)
{
    if (pid <= 0 || pid > 0x7fffffff || pid == qint64(::getpid()))
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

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
    for (int box = 0; box < 4096 && at + 8 <= size; ++box) {
        uchar head[16];
        if (!file.seek(at) || file.read(reinterpret_cast<char *>(head), 8) != 8)
            return false;
        quint64 length = bigEndian(head, 4);
        if (head[4] == 'm' && head[5] == 'o' && head[6] == 'o' && head[7] == 'v')
            return true;
        if (length == 1) {
            if (file.read(reinterpret_cast<char *>(head + 8), 8) != 8)
                return false;
            length = bigEndian(head + 8, 8);
        } else if (length == 0) {
            return false; // to the end of the file
        }
        if (length < 8 || length > quint64(size - at))
            return false;
        at += qint64(length);
    }
    return false;
}

struct Entry
{
    char op = 0;
    qint64 pid = 0;
    qint64 time = 0;
    QString path;
    QByteArray line;
};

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
    return pidOk && timeOk && QDir::isAbsolutePath(entry.path) && QString("+-Ss").contains(QLatin1Char(entry.op));
}

// Only a plain file, never a link or a folder, that holds no finished recording.
bool removeFile(const QString &path, QStringList &removed)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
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

// What QSaveFile leaves of an interrupted save to `target` begun at `since`: "<target>.XXXXXX"
// in the target's folder, made no earlier than the save began.
void removeSaveFileTemporaries(const QString &target, qint64 since, QStringList &removed)
{
    const QFileInfo info(target);
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    const QDir folder(info.absolutePath());
    const QString prefix = info.fileName();
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        const QString name = file.fileName();
        if (!name.startsWith(prefix) || !suffix.match(name.mid(prefix.size())).hasMatch())
            continue;
        if (file.lastModified().toSecsSinceEpoch() + 1 < since)
            continue;
        removeFile(file.filePath(), removed);
    }
}

} // namespace

namespace LeftoverFiles {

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
    if (file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly))
        return true;
    QFile::remove(file.fileName());
    TempRecord::closed(path);
    return false;
}

void noteSaving(const QString &target)
{
    if (!target.isEmpty())
        TempRecord::note('S', encoded(target));
}

void noteSaved(const QString &target)
{
    if (!target.isEmpty())
        TempRecord::note('s', encoded(target));
}

QStringList removeRecorded(const QString &record)
{
    QStringList removed;
    QFile file(record);
    if (record.isEmpty() || !file.open(QIODevice::ReadOnly))
        return removed;
    // Still open: an entry opened ('+' or 'S') and not closed by the same process.
    QList<Entry> open;
    QHash<QString, int> at;
    while (!file.atEnd()) {
        QByteArray line = file.readLine(64 * 1024);
        if (!line.endsWith('\n'))
            continue; // cut by a killed writer
        line.chop(1);
        Entry entry;
        if (!parse(line, entry))
            continue;
        const bool saveFile = entry.op == 'S' || entry.op == 's';
        const QString key = QString::number(entry.pid) + (saveFile ? QLatin1Char('S') : QLatin1Char('+')) + entry.path;
        if (entry.op == '+' || entry.op == 'S') {
            at.insert(key, open.size());
            open.append(entry);
        } else if (at.contains(key)) {
            open[at.take(key)].op = 0;
        }
    }
    file.close();

    QByteArray kept;
    for (const Entry &entry : qAsConst(open)) {
        if (entry.op == 0)
            continue;
        if (processRuns(entry.pid)) {
            kept += entry.line + '\n';
        } else if (entry.op == '+') {
            removeFile(entry.path, removed);
        } else {
            removeSaveFileTemporaries(entry.path, entry.time, removed);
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
    if (!record.isEmpty())
        qputenv(TempRecord::kEnvironment, QFile::encodeName(record));
    return removed;
}

} // namespace LeftoverFiles

RecordedSaveFile::~RecordedSaveFile()
{
    LeftoverFiles::noteSaved(m_noted);
}

bool RecordedSaveFile::open(OpenMode flags)
{
    if (!QSaveFile::open(flags))
        return false;
    const QString target = QFileInfo(fileName()).absoluteFilePath();
    if (target != m_noted) {
        LeftoverFiles::noteSaved(m_noted);
        m_noted = target;
        LeftoverFiles::noteSaving(m_noted);
    }
    return true;
}

bool RecordedSaveFile::commit()
{
    if (isOpen() && !flush())
        cancelWriting();
    return QSaveFile::commit();
}

RecordedTemporaryFile::~RecordedTemporaryFile()
{
    LeftoverFiles::noteClosed(m_noted);
}

bool RecordedTemporaryFile::open(OpenMode flags)
{
    if (!QTemporaryFile::open(flags))
        return false;
    const QString path = QFileInfo(fileName()).absoluteFilePath();
    if (path != m_noted) {
        LeftoverFiles::noteClosed(m_noted);
        m_noted = path;
        LeftoverFiles::noteOpened(m_noted);
    }
    return true;
}
