/*
 * Walks a folder tree for JPEG files on a worker thread and keeps the resulting records behind one
 * mutex. A scan draws a new generation number under the lock, and its worker stores the list only
 * while that number is still the newest. Readers get copies, so later scans and removals do not
 * change a list they already hold. The walk itself uses no member, so it can also run without the
 * object.
 */
#include "UI/Common/imagelistmanager.h"

#include "UI/Common/filenaming.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <atomic>
#include <climits>

namespace {

std::atomic<ImageListManager *> s_instance {nullptr};

std::mutex &instanceMutex()
{
    // Allocated and never freed, so the mutex still exists for code that runs during static
    // destruction.
    static std::mutex *mutex = new std::mutex;
    return *mutex;
}

FileSort recordOf(const QString &path, const QFileInfo &info)
{
    FileSort record;
    record.file_path = path;
    record.file_name = info.fileName();
    // Capped to fit the int field: a file of 3 GB is recorded as 2147483647 bytes.
    record.file_size = int(qMin<qint64>(info.size(), INT_MAX));
    record.modify_time = info.lastModified();
    return record;
}

const int s_registered = [] {
    qRegisterMetaType<FileSort>("FileSort");
    return 0;
}();

} // namespace

ImageListManager *ImageListManager::instance()
{
    ImageListManager *manager = s_instance.load();
    if (manager)
        return manager;
    std::lock_guard<std::mutex> lock(instanceMutex());
    // Loaded again under the lock, as another thread may have created the object while this one
    // waited.
    manager = s_instance.load();
    if (!manager) {
        manager = new ImageListManager;
        s_instance.store(manager);
        if (QCoreApplication::instance())
            qAddPostRoutine(&ImageListManager::shutdown);
    }
    return manager;
}

ImageListManager::ImageListManager()
{
    Q_UNUSED(s_registered)
}

void ImageListManager::shutdown()
{
    if (ImageListManager *manager = s_instance.load())
        manager->m_workers.joinAll();
}

void ImageListManager::startScan(const QString &path)
{
    quint64 generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_folderPath = path;
        ++m_listVersion;
        generation = ++m_scanGeneration;
    }
    m_workers.start([this, path, generation] {
        const QList<FileSort> records = scanFolder(path);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Compared under the lock that startScan() takes to raise the number, so no newer scan
            // can begin between this check and the store.
            if (generation != m_scanGeneration)
                return;
            m_fileList = records;
        }
        // Emitted after the lock is released: a directly connected slot may call fileList(), which
        // would deadlock on the non-recursive mutex.
        emit sigFinished();
    });
}

void ImageListManager::removeFile(const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_fileList.begin(); it != m_fileList.end();) {
        if (it->file_path == path)
            it = m_fileList.erase(it);
        else
            ++it;
    }
    ++m_listVersion;
}

QList<FileSort> ImageListManager::fileList() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fileList;
}

QString ImageListManager::folderPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_folderPath;
}

int ImageListManager::listVersion() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_listVersion;
}

int ImageListManager::runningScans() const
{
    return m_workers.running();
}

QList<FileSort> ImageListManager::scanFolder(const QString &folder)
{
    QList<FileSort> records;
    QList<QFileInfo> others;
    QSet<QString> claimed;
    if (folder.isEmpty())
        return records;
    QDirIterator it(folder, {QStringLiteral("*.jpg")}, QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Counts the files met, not the records made, so companions use up the limit too.
    for (int seen = 0; seen < MaxScannedFiles && it.hasNext(); ++seen) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (!FileNaming::isInfraredName(info.fileName())) {
            others.append(info);
            continue;
        }
        FileSort record = recordOf(path, info);
        const QString companion = FileNaming::companionPath(path);
        if (QFileInfo(companion).isFile()) {
            record.vis_path = companion;
            claimed.insert(companion);
        }
        records.append(record);
    }
    // Decided after the walk, since a companion can turn up before the image that claims it. A
    // companion-style name that no image claimed stays as a record of its own.
    for (const QFileInfo &info : qAsConst(others)) {
        const QString path = info.filePath();
        if (FileNaming::isCompanionName(info.fileName()) && claimed.contains(path))
            continue;
        records.append(recordOf(path, info));
    }
    return records;
}
