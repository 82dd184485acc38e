#include "UI/Common/imagefacts.h"

#include "Common/Image/infraredimage.h"

#include <QFile>
#include <QHash>

#include <mutex>

#include <sys/stat.h>

namespace ImageFactsReader {

namespace {

// What tells a changed file: its modification time and its size.
struct Stamp
{
    qint64 modifiedMs = -1; // milliseconds, as the list keeps modification times
    qint64 size = -1;
    bool operator==(const Stamp &other) const { return modifiedMs == other.modifiedMs && size == other.size; }
};

struct Entry
{
    Stamp stamp;
    ImageFacts facts;
};

// One stat() call, no time zone work: the kept facts are checked in bulk.
Stamp stampOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000, qint64(st.st_size)};
}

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
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

ImageFacts readFacts(const QString &path)
{
    ImageFacts facts;
    InfraredImage image;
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
    const Stamp stamp = stampOf(path);
    if (stamp.size < 0)
        return {}; // gone or unreadable: nothing kept
    {
        std::lock_guard<std::mutex> lock(cacheMutex());
        const auto it = cache().constFind(path);
        if (it != cache().constEnd() && it->stamp == stamp)
            return it->facts;
    }
    const ImageFacts facts = readFacts(path);
    std::lock_guard<std::mutex> lock(cacheMutex());
    if (cache().size() >= kMaxEntries)
        cache().clear();
    cache().insert(path, {stamp, facts});
    return facts;
}

void clearCache()
{
    std::lock_guard<std::mutex> lock(cacheMutex());
    cache().clear();
}

} // namespace ImageFactsReader
