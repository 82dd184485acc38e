/*
 * Finds the picture files that belong to node paths and turns such files into records with a
 * defect level and a thumbnail. A path is checked and mapped to a folder, its sub-folders with
 * numeric names are scanned, and their pictures are listed. NodeImageLoader then runs readOne over
 * a file list on worker threads and reports once, when the whole list is done. Its m_watcher
 * doubles as the running state: it is null whenever no run is under way.
 */
#include "UI/TaskAccount/nodeimages.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/globaltables.h"
#include "Common/Image/infraredimage.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentMap>

namespace NodeImages {

QSize thumbnailSize()
{
    return QSize(96, 72);
}

QString nodeFolder(const QString &nodePath)
{
    if (nodePath.isEmpty() || nodePath.startsWith(QLatin1Char('/')) || nodePath.contains(QLatin1Char('\\')))
        return QString();
    // Splitting keeps empty parts, so "a//b" and "a/" are refused as well as "a/../b"; "a/b"
    // passes.
    const QStringList parts = nodePath.split(QLatin1Char('/'));
    for (const QString &part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return QString();
    const QString data = CommonFunction::getAppDataPath();
    if (data.isEmpty())
        return QString();
    return data + QLatin1Char('/') + albumTaskFolder + nodePath;
}

namespace {

// With onlyTime, only the first folder of each path with that number.
QList<CaptureFolder> scanFolders(const QStringList &nodePaths, const qint64 *onlyTime)
{
    QList<CaptureFolder> found;
    for (const QString &nodePath : nodePaths) {
        const QString folder = nodeFolder(nodePath);
        if (folder.isEmpty())
            continue;
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        const QStringList subFolders =
            dir.entryList(QDir::Dirs | QDir::Readable | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &name : subFolders) {
            bool ok = false;
            const qint64 time = name.toLongLong(&ok, 10);
            // Names are compared as numbers, so "007" and "7" both match a time of 7. "007" sorts
            // first and is the one taken when onlyTime is set, even if it holds no pictures.
            if (!ok || (onlyTime && time != *onlyTime))
                continue;
            CaptureFolder capture;
            capture.time = time;
            const QDir sub(folder + QLatin1Char('/') + name);
            // Without QDir::CaseSensitive the name filter ignores letter case.
            for (const QString &file :
                 sub.entryList({QStringLiteral("*.jpg")}, QDir::Files | QDir::Readable, QDir::Name))
                capture.files.append(sub.path() + QLatin1Char('/') + file);
            found.append(capture);
            if (onlyTime)
                break;
        }
    }
    return found;
}

} // namespace

QList<CaptureFolder> captureFolders(const QStringList &nodePaths)
{
    return scanFolders(nodePaths, nullptr);
}

QStringList taskFiles(const QStringList &nodePaths, qint64 taskTime)
{
    QStringList files;
    for (const CaptureFolder &capture : scanFolders(nodePaths, &taskTime))
        files += capture.files;
    return files;
}

QDate captureDay(qint64 time)
{
    return QDateTime::fromMSecsSinceEpoch(time, Qt::LocalTime).date();
}

bool readRecord(const QString &path, TaskImageRecord &record)
{
    InfraredImage image;
    if (!image.setFilePath(path) || !image.openPictureStaticParam())
        return false;
    record.level = image.getOtherInfos().defects;
    image.closePicture();
    QImageReader reader(path);
    reader.setScaledSize(thumbnailSize());
    // A thumbnail that cannot be decoded comes back as a null image and the record still counts as
    // read; only the infrared part above decides about failure.
    record.image = reader.read();
    record.fileName = QFileInfo(path).fileName();
    record.filePath = path;
    return true;
}

} // namespace NodeImages

namespace {

// The mapping yields exactly one result per file, so a failure is handed back as an empty
// filePath, which onFinished filters out.
TaskImageRecord readOne(const QString &path)
{
    TaskImageRecord record;
    if (!NodeImages::readRecord(path, record))
        record.filePath.clear();
    return record;
}

} // namespace

NodeImageLoader::NodeImageLoader(QObject *parent) : QObject(parent) {}

NodeImageLoader::~NodeImageLoader()
{
    cancel();
}

void NodeImageLoader::start(const QStringList &files)
{
    cancel();
    m_files = files;
    m_watcher = new QFutureWatcher<TaskImageRecord>(this);
    // Connected before setFuture, so that even a run that ends at once is reported.
    connect(m_watcher, &QFutureWatcherBase::finished, this, &NodeImageLoader::onFinished);
    m_watcher->setFuture(QtConcurrent::mapped(m_files, readOne));
}

void NodeImageLoader::cancel()
{
    if (!m_watcher)
        return;
    // Disconnecting first keeps a dropped run from reaching onFinished. Files not yet begun are
    // then skipped, but the wait blocks the caller until those being read are done.
    m_watcher->disconnect(this);
    m_watcher->cancel();
    m_watcher->waitForFinished();
    m_watcher->deleteLater();
    m_watcher = nullptr;
}

bool NodeImageLoader::isRunning() const
{
    return m_watcher != nullptr;
}

void NodeImageLoader::onFinished()
{
    QFutureWatcher<TaskImageRecord> *watcher = m_watcher;
    // Cleared before the signal goes out, so a receiver sees isRunning() as false and may call
    // start() right away without cancelling this watcher.
    m_watcher = nullptr;
    QList<TaskImageRecord> records;
    QList<int> indexes;
    const QList<TaskImageRecord> results = watcher->future().results();
    for (int i = 0; i < results.size(); ++i) {
        if (results.at(i).filePath.isEmpty())
            continue;
        records.append(results.at(i));
        // With four files of which the second is unreadable, indexes becomes 0, 2, 3.
        indexes.append(i);
    }
    watcher->deleteLater();
    emit finished(records, indexes);
}
