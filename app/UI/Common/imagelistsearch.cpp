/*
 * Filters a copy of the scan's records by file name, fills in facts from the image files when the
 * sort mode needs them, and sorts the result. startSearch() takes the copy on the calling thread
 * and leaves the rest to a worker. An atomic generation number ties the two together: a worker
 * asks before each file read whether its number is still current, and once more under the lock
 * before it stores the result.
 */
#include "UI/Common/imagelistsearch.h"

#include "UI/Common/imagefacts.h"
#include "UI/Common/imagelistmanager.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

// An invalid capture time counts as the start of 1970, local time.
qint64 shootKey(const FileSort &record)
{
    static const qint64 epochStart =
        QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch();
    return record.shoot_time.isValid() ? record.shoot_time.toMSecsSinceEpoch() : epochStart;
}

// False when wanted() said to stop.
bool fillFacts(QList<FileSort> &records, const std::function<bool()> &wanted)
{
    for (FileSort &record : records) {
        // Only records still carrying the not-read mark cost a file access.
        if (record.device_model != FileSort::notRead())
            continue;
        if (wanted && !wanted())
            return false;
        const ImageFacts facts = ImageFactsReader::factsOf(record.file_path);
        // A failed read leaves the mark and the default facts in place, so the record stays in the
        // result and is sorted by those values.
        if (!facts.read)
            continue;
        record.shoot_time = facts.shootTime;
        record.device_model = facts.deviceModel;
        record.important_level = facts.importantLevel;
    }
    return true;
}

void sortByMode(QList<FileSort> &records, int mode)
{
    switch (mode) {
    case ImageListSearch::ByName: {
        // The "C" locale has no collation of its own, so no numeric mode either.
        QLocale locale = QLocale::system();
        if (locale.language() == QLocale::C)
            locale = QLocale(QLocale::English, QLocale::UnitedStates);
        QCollator collator(locale);
        // Compares digit runs as numbers, so "img2" comes before "img10".
        collator.setNumericMode(true);
        std::sort(records.begin(), records.end(), [&collator](const FileSort &a, const FileSort &b) {
            return collator.compare(a.file_name, b.file_name) < 0;
        });
        break;
    }
    case ImageListSearch::BySize:
        // Largest first. std::sort is not stable, so files of equal size may come out in any
        // order; the same holds for ties in the other modes.
        std::sort(records.begin(), records.end(),
                  [](const FileSort &a, const FileSort &b) { return a.file_size > b.file_size; });
        break;
    case ImageListSearch::ByModifyTime:
        std::sort(records.begin(), records.end(), [](const FileSort &a, const FileSort &b) {
            return a.modify_time.toMSecsSinceEpoch() > b.modify_time.toMSecsSinceEpoch();
        });
        break;
    case ImageListSearch::ByShootTime:
        std::sort(records.begin(), records.end(),
                  [](const FileSort &a, const FileSort &b) { return shootKey(a) > shootKey(b); });
        break;
    case ImageListSearch::ByDeviceModel:
        std::sort(records.begin(), records.end(), [](const FileSort &a, const FileSort &b) {
            // Compares by character code, so upper-case letters come before lower-case ones: "Z"
            // before "a".
            return QString::compare(a.device_model, b.device_model, Qt::CaseSensitive) < 0;
        });
        break;
    case ImageListSearch::ByImportance:
        std::sort(records.begin(), records.end(),
                  [](const FileSort &a, const FileSort &b) { return a.important_level > b.important_level; });
        break;
    default:
        break;
    }
}

} // namespace

ImageListSearch::ImageListSearch(QObject *parent) : QObject(parent)
{
}

ImageListSearch::~ImageListSearch()
{
    // Raised before the join, so a running search sees itself superseded at its next check and
    // ends early instead of reading its remaining files.
    ++m_generation;
    m_workers.joinAll();
}

void ImageListSearch::startSearch(int mode, const QString &text)
{
    const quint64 generation = ++m_generation;
    const QList<FileSort> records = ImageListManager::instance()->fileList();
    m_workers.start([this, records, text, mode, generation] {
        const QList<FileSort> result =
            searchAndSort(records, text, mode, [this, generation] { return generation == m_generation; });
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Needed although searchAndSort() asks too: modes below 3 never ask there, and a newer
            // search can start during the sort.
            if (generation != m_generation)
                return;
            m_fileList = result;
        }
        // Outside the lock, so a directly connected slot can call fileList() without deadlocking.
        emit sigSearchFinished();
    });
}

QList<FileSort> ImageListSearch::fileList() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fileList;
}

QList<FileSort> ImageListSearch::searchAndSort(QList<FileSort> records, const QString &text, int mode,
                                               const std::function<bool()> &wanted)
{
    if (!text.isEmpty()) {
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&text](const FileSort &r) { return !r.file_name.contains(text); }),
                      records.end());
    }
    // Relies on the enum order: the modes from ByShootTime upwards are those that need facts from
    // the files.
    if (mode >= ByShootTime && !fillFacts(records, wanted))
        return records;
    sortByMode(records, mode);
    return records;
}
