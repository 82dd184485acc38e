// The gallery's lists: one page of rows, and the pages joined.
#pragma once

#include "QivraOss.h"

#include <QJsonObject>
#include <QVector>

#include <functional>

namespace CloudGallery {

constexpr int kPageSize = 100;

// The rows of a page reply, appended in order; false (vector unchanged) when "success" is not
// 1 or there are no rows. A row that is not an object reads as an empty one.
bool readDeviceRows(const QJsonObject &reply, QVector<DEVICE_INFO> &devices);
bool readAnalyseRows(const QJsonObject &reply, QVector<ANALYSE_INFO> &files);

// Fetches pages of kPageSize from start 0 while they come back full, appending every record
// to the caller's vector; a failed or short page ends the list. 0 when the vector then holds
// anything, -1 when it is empty.
template <typename Record>
int joinPages(const std::function<int(int start, int limit, QVector<Record> &page)> &fetch,
              QVector<Record> &records)
{
    QVector<Record> page;
    for (int start = 0;; start += kPageSize) {
        const int result = fetch(start, kPageSize, page);
        if (result != 0 || page.size() != kPageSize)
            break;
        records += page;
        page.clear(); // keeps its storage for the next page
    }
    records += page;
    return records.isEmpty() ? -1 : 0;
}

} // namespace CloudGallery
