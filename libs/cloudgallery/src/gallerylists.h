// The gallery's lists: one page of rows, and the pages joined.
#pragma once

#include "QivraOss.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QVector>

#include <algorithm>
#include <functional>

namespace CloudGallery {

constexpr int kPageSize = 100;

// Bounds of a joined list, whatever the server answers.
struct ListLimits
{
    int pages = 1000;
    int records = 100000;
    qint64 textBytes = qint64(64) << 20; // of the records' texts together
    qint64 milliseconds = 120000; // checked before each page; a page may add its 3000 ms
};

// The rows of a page reply, appended in order, at most maxRows of them; false (vector
// unchanged) when "success" is not 1 or there are no rows. A row that is not an object reads
// as an empty one.
bool readDeviceRows(const QJsonObject &reply, QVector<DEVICE_INFO> &devices, int maxRows = ListLimits().records);
bool readAnalyseRows(const QJsonObject &reply, QVector<ANALYSE_INFO> &files, int maxRows = ListLimits().records);

qint64 textBytes(const DEVICE_INFO &device);
qint64 textBytes(const ANALYSE_INFO &file);
bool sameRecord(const DEVICE_INFO &a, const DEVICE_INFO &b);
bool sameRecord(const ANALYSE_INFO &a, const ANALYSE_INFO &b);

// Why a joined list ended early; written to the log.
void reportCutList(const char *reason, int records);

// Fetches pages of kPageSize from start 0 while they come back full, appending every record
// to the caller's vector; a failed or short page ends the list, and so do a page equal to the
// one before (not appended) and the limits (the records up to the limit are kept). 0 when the
// vector then holds anything, -1 when it is empty.
template <typename Record>
int joinPages(const std::function<int(int start, int limit, QVector<Record> &page)> &fetch,
              QVector<Record> &records, const ListLimits &limits = ListLimits())
{
    QElapsedTimer clock;
    clock.start();
    QVector<Record> page;
    QVector<Record> previous;
    int added = 0;
    qint64 bytes = 0;
    const auto append = [&](const QVector<Record> &rows) {
        for (const Record &r : rows) {
            if (added == limits.records) {
                reportCutList("record limit", added);
                return false;
            }
            bytes += textBytes(r);
            if (bytes > limits.textBytes) {
                reportCutList("text size limit", added);
                return false;
            }
            records.append(r);
            ++added;
        }
        return true;
    };
    for (int pages = 0, start = 0;; ++pages, start += kPageSize) {
        if (pages == limits.pages) {
            reportCutList("page limit", added);
            break;
        }
        if (clock.elapsed() >= limits.milliseconds) {
            reportCutList("time limit", added);
            break;
        }
        const int result = fetch(start, kPageSize, page);
        if (result != 0 || page.size() != kPageSize) {
            append(page);
            break;
        }
        if (pages > 0
            && std::equal(page.begin(), page.end(), previous.begin(),
                          [](const Record &a, const Record &b) { return sameRecord(a, b); })) {
            reportCutList("a page repeated the one before", added);
            break;
        }
        if (!append(page))
            break;
        previous.swap(page);
        page.clear(); // keeps its storage for the next page
    }
    return records.isEmpty() ? -1 : 0;
}

} // namespace CloudGallery
