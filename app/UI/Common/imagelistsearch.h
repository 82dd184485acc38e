#pragma once

#include "UI/Common/filesort.h"
#include "UI/Common/workerthreads.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

// The search of one list view: keeps the scan's records whose file name holds
// a text and sorts them by one of six modes on a worker thread, then emits
// sigSearchFinished(). The newest search wins: a search superseded by a later
// startSearch() stores nothing and emits nothing. Destroying the object waits
// for its running searches.
class ImageListSearch : public QObject
{
    Q_OBJECT

public:
    // Sort modes: the index of the page's sort box.
    enum Mode {
        ByName = 0,
        BySize = 1,
        ByModifyTime = 2,
        ByShootTime = 3,
        ByDeviceModel = 4,
        ByImportance = 5
    };

    explicit ImageListSearch(QObject *parent = nullptr);
    ~ImageListSearch() override;

    // Searches the scan's current records; returns at once.
    void startSearch(int mode, const QString &text);
    // The result of the last finished search.
    QList<FileSort> fileList() const;

    // The search itself: the records whose file name contains text
    // (case-sensitive; all for an empty text), with the image facts read for
    // modes 3 and above, sorted by mode (no sort below 0 or above 5).
    // wanted, when given, is asked before each file read; false ends the search
    // early with an unsorted result.
    static QList<FileSort> searchAndSort(QList<FileSort> records, const QString &text, int mode,
                                         const std::function<bool()> &wanted = {});

signals:
    void sigSearchFinished();

private:
    mutable std::mutex m_mutex;
    QList<FileSort> m_fileList;
    std::atomic<quint64> m_generation {0};
    WorkerThreads m_workers;
};
