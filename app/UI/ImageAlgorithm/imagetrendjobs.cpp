// The trend page's jobs and the record order of the chart. The jobs run on the
// page's job thread while the busy box keeps the GUI thread off the records.

#include "UI/ImageAlgorithm/imagetrendanalyzepage.h"

#include <QDateTime>
#include <QSet>

// Appends a record even when the picture cannot be read, which lets calImageTrend() take
// imageRecords.last() as the new one. In that case wholeImageDone is not set.
void ImageTrendAnalyzePage::appendImageRecord(const QString &path)
{
    auto *record = new TrendImageRecord;
    record->imagePath = path;
    if (TrendRecords::readPicture(*record, QDateTime::currentMSecsSinceEpoch(), false)) {
        const TrendContourResult whole =
            TrendRecords::computeRegion(*record, QRect(0, 0, record->width, record->height));
        record->contours = whole.contours;
        if (whole.hasValues) {
            record->wholeMaxTemp = whole.values.maxTemp;
            record->wholeMinTemp = whole.values.minTemp;
            record->wholeAvgTemp = whole.values.avgTemp;
        }
        // Set even if the region had no values, so calImageTrend() does not read the picture
        // again.
        record->wholeImageDone = true;
    }
    imageRecords.append(record);
}

void ImageTrendAnalyzePage::calRegionTemp(const QString &path, QPoint leftTop, QPoint rightBottom, bool paintRect)
{
    ContourList contours;
    TrendImageRecord *record = nullptr;
    for (TrendImageRecord *candidate : imageRecords) {
        if (candidate->imagePath == path) {
            record = candidate;
            break;
        }
    }
    // A missing or unreadable record computes nothing, but the busy box still closes.
    if (record && record->width > 0) {
        const QRect region = TrendRecords::clampRegion(leftTop, rightBottom, record->width, record->height);
        const TrendContourResult result = TrendRecords::computeRegion(*record, region);
        // Without values the earlier region temperatures stay, whereas the contours are replaced
        // either way.
        if (result.hasValues) {
            record->regionMaxTemp = result.values.maxTemp;
            record->regionMinTemp = result.values.minTemp;
            record->regionAvgTemp = result.values.avgTemp;
        }
        record->contours = result.contours;
        contours = result.contours;
    }
    emit sigCalRegionTempFinished(paintRect, contours);
}

// Goes through the paths in order, makes sure each one has a record and numbers the records from
// 1. Empty paths use up no number: A, empty, B gives A number 1 and B number 2.
void ImageTrendAnalyzePage::calImageTrend()
{
    int n = 1;
    for (const QString &path : qAsConst(jobFramePaths)) {
        // Checked once per path, so a cancel takes effect after the current picture. This exit
        // emits no finished signal.
        if (cancelled)
            return;
        if (path.isEmpty())
            continue;
        TrendImageRecord *record = nullptr;
        for (TrendImageRecord *candidate : imageRecords) {
            if (candidate->imagePath == path) {
                record = candidate;
                break;
            }
        }
        if (record) {
            // In mode 0 a known picture is read again only while its whole-picture pass is
            // outstanding. A failed read leaves wholeImageDone false, so the next run tries again.
            if (jobMeasureMode == 0 && !record->wholeImageDone
                && TrendRecords::readPicture(*record, QDateTime::currentMSecsSinceEpoch(), false)) {
                const TrendContourResult whole =
                    TrendRecords::computeRegion(*record, QRect(0, 0, record->width, record->height));
                // Only the temperatures are taken over here; the record's contours stay as they
                // were, unlike in appendImageRecord().
                if (whole.hasValues) {
                    record->wholeMaxTemp = whole.values.maxTemp;
                    record->wholeMinTemp = whole.values.minTemp;
                    record->wholeAvgTemp = whole.values.avgTemp;
                }
                record->wholeImageDone = true;
            }
        } else {
            appendImageRecord(path);
            record = imageRecords.last();
            // A new record has no region calculated yet, so its region values start as those of
            // the whole picture.
            record->regionMaxTemp = record->wholeMaxTemp;
            record->regionMinTemp = record->wholeMinTemp;
            record->regionAvgTemp = record->wholeAvgTemp;
        }
        record->orderNumber = n++;
    }
    // A trend needs at least two records; with fewer, the page gets jobErrorText instead.
    if (imageRecords.size() >= 2)
        emit sigImageTrendCalFinished(true, QString());
    else
        emit sigImageTrendCalFinished(false, jobErrorText);
}

// Appends copies of the records to out and sorts only those, so the page's own list keeps its
// order. With a dateSort other than 0 or 1 the copies stay in list order.
void ImageTrendAnalyzePage::getSortedRecords(QList<TrendImageRecord> &out) const
{
    // Marks where the new copies begin, so entries the caller already had in out are not moved.
    const int first = out.size();
    for (const TrendImageRecord *record : imageRecords)
        out.append(*record);
    const auto sortBy = [&out, first](auto later) {
        // Bubble sort over adjacent pairs: equal keys keep their order.
        for (int end = out.size(); end > first + 1; --end) {
            // Each pass carries the largest remaining key to the end: 3, 1, 2 becomes 1, 2, 3 in
            // the first pass, and the next one stops one place earlier.
            for (int i = first; i + 1 < end; ++i) {
                if (later(out[i + 1], out[i]))
                    out.swapItemsAt(i, i + 1);
            }
        }
    };
    if (dateSort == 1) {
        sortBy([](const TrendImageRecord &a, const TrendImageRecord &b) {
            // Compared as unsigned, a negative time turns into a huge number: -1 sorts after every
            // time of zero or more.
            return quint64(a.captureTime) < quint64(b.captureTime);
        });
    } else if (dateSort == 0) {
        sortBy([](const TrendImageRecord &a, const TrendImageRecord &b) { return a.orderNumber < b.orderNumber; });
    }
}

// One pass with a set of the times seen so far, ending at the first repeat, instead of comparing
// each pair.
bool ImageTrendAnalyzePage::hasSameCaptureTime() const
{
    QSet<qint64> seen;
    for (const TrendImageRecord *record : imageRecords) {
        if (seen.contains(record->captureTime))
            return true;
        seen.insert(record->captureTime);
    }
    return false;
}
