#include "Common/Core/leftoverfiles.h"

#include "Common/Core/commonfunction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtDebug>

#include <cerrno>
#include <signal.h>

namespace {

// File kinds the program saves; a QSaveFile of one writes "<name>.<ext>.XXXXXX" first.
const QString kSavedKinds = QStringLiteral("ini|json|csv|png|jpg|jpeg|bmp|pdf|docx|txt|db|irqz|mp4|irgd|wav");

const QRegularExpression &recordingPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^.+\\.(irqz|mp4)\\.part(\\d{1,10})-\\d{1,3}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression &saveFilePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^.+\\.(?i:(%1))\\.([A-Za-z0-9]{6})$").arg(kSavedKinds));
    return pattern;
}

const QList<QRegularExpression> &otherPatterns()
{
    static const QList<QRegularExpression> patterns = {
        QRegularExpression(QStringLiteral("^.+\\.(jpg|jpeg|png|irqz|mp4|irgd)\\.part$"),
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^.+\\.(irqz|mp4)\\.[0-9a-z]{8}\\.part$"),
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^\\.export-[A-Za-z0-9]{6}\\.db$")),
        QRegularExpression(QStringLiteral("^\\.writable-[A-Za-z0-9]{6}$")),
        QRegularExpression(QStringLiteral("^\\.(paint|snapshot)-[A-Za-z0-9]{6}\\.jpg$")),
        QRegularExpression(QStringLiteral("^\\.ftpimport-[A-Za-z0-9]{6}\\.part$")),
        QRegularExpression(QStringLiteral("^fervista-voice-[A-Za-z0-9]{6}\\.wav$")),
    };
    return patterns;
}

bool processRuns(qint64 pid)
{
    if (pid <= 0 || pid > 0x7fffffff)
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

// Whether a leftover of that name may go: a recording only when its writer is gone and it
// was never finished.
bool mayRemove(const QFileInfo &info)
{
    const QRegularExpressionMatch recording = recordingPattern().match(info.fileName());
    if (recording.hasMatch()) {
        if (processRuns(recording.captured(2).toLongLong()))
            return false;
        if (hasMovieBox(info.filePath())) {
            qWarning().noquote() << "complete recording left under a temporary name:" << info.filePath();
            return false;
        }
        return true;
    }
    return LeftoverFiles::isLeftoverName(info.fileName());
}

} // namespace

namespace LeftoverFiles {

bool isLeftoverName(const QString &fileName)
{
    if (recordingPattern().match(fileName).hasMatch())
        return true;
    if (saveFilePattern().match(fileName).hasMatch())
        return true;
    for (const QRegularExpression &pattern : otherPatterns()) {
        if (pattern.match(fileName).hasMatch())
            return true;
    }
    return false;
}

QStringList removeIn(const QString &folder, int depth)
{
    QStringList removed;
    if (folder.isEmpty())
        return removed;
    const QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &info : files) {
        if (!isLeftoverName(info.fileName()) || !mayRemove(info))
            continue;
        if (QFile::remove(info.filePath()))
            removed.append(info.filePath());
        else
            qWarning().noquote() << "leftover temporary file not removed:" << info.filePath();
    }
    if (depth <= 0)
        return removed;
    const QFileInfoList folders =
        dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &info : folders)
        removed += removeIn(info.filePath(), depth - 1);
    return removed;
}

QStringList removeAtStart()
{
    const QStringList removed = removeIn(CommonFunction::getAppDataPath(), 2);
    for (const QString &path : removed)
        qInfo().noquote() << "removed the temporary file of an interrupted save:" << path;
    return removed;
}

} // namespace LeftoverFiles
