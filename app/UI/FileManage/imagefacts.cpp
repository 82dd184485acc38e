/*
 * Reads shooting time, device model and importance level from infrared image files and remembers
 * them by path. factsOf answers from the cache while a file's modification time and size are
 * unchanged, and otherwise reads the file again. One mutex guards the shared hash and is not held
 * during the read, so a slow file doesn't block other callers.
 */
#include "UI/FileManage/imagefacts.h"

#include "Common/Image/infraredimage.h"

#include <QFileInfo>
#include <QHash>

#include <mutex>

namespace ImageFactsReader {

namespace {

struct Entry
{
    QDateTime modified;
    qint64 size = 0;
    ImageFacts facts;
};

// Enough for every file of many scans; the cache starts again beyond it.
const int kMaxEntries = 200000;

std::mutex &cacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

QHash<QString, Entry> &cache()
{
    static QHash<QString, Entry> entries;
    return entries;
}

QString two(int value)
{
    // 7 becomes "07", as the "MM" and "dd" of the parsing pattern need.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

ImageFacts readFacts(const QString &path)
{
    ImageFacts facts;
    InfraredImage image;
    // The default facts returned here are cached too, so an unreadable file is not tried again
    // until it changes.
    if (!image.setFilePath(path) || !image.openPictureStaticParam())
        return facts;
    const IMAGE_PARAMETERS param = image.getImageParam();
    const InfraredImageInfo &info = param.image_info;
    const QString text =
        QStringLiteral("%1-%2-%3 %4:%5:%6")
            .arg(info.year, 4, 10, QLatin1Char('0'))
            .arg(two(info.month), two(info.day), two(info.hour), two(info.minute), two(info.second));
    facts.read = true;
    facts.shootTime = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    facts.deviceModel = info.camera_model;
    facts.importantLevel = param.display_param.important_level;
    image.closePicture();
    return facts;
}

} // namespace

ImageFacts factsOf(const QString &path)
{
    const QFileInfo info(path);
    // Taken before the read: if the file changes meanwhile, the stored stamp no longer matches and
    // the next call reads it anew.
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    {
        std::lock_guard<std::mutex> lock(cacheMutex());
        const auto it = cache().constFind(path);
        if (it != cache().constEnd() && it->modified == modified && it->size == size)
            return it->facts;
    }
    const ImageFacts facts = readFacts(path);
    std::lock_guard<std::mutex> lock(cacheMutex());
    if (cache().size() >= kMaxEntries)
        cache().clear();
    cache().insert(path, {modified, size, facts});
    return facts;
}

void clearCache()
{
    std::lock_guard<std::mutex> lock(cacheMutex());
    cache().clear();
}

} // namespace ImageFactsReader
