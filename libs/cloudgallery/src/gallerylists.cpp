/*
 * Converts the "rows" array of a gallery reply into records and supplies the per-record helpers
 * that joinPages calls for its limits and its repeat check. One template does the reading for both
 * record types and takes the row converter as a function pointer. Missing or mistyped members
 * become empty texts or zeros, so a bad row still yields a record.
 */
#include "gallerylists.h"

#include "jsonvalues.h"

#include <QJsonArray>

namespace CloudGallery {

namespace {

// The rows of a successful page, each read by fromRow, appended in order; false (vector
// unchanged) when the page failed or has no rows.
template <typename Record>
bool readRows(const QJsonObject &reply, QVector<Record> &records, Record (*fromRow)(const QJsonObject &row),
              int maxRows)
{
    if (!isSuccess(reply))
        return false;
    // A missing "rows", or one that is no array, turns into an empty array and is refused just
    // below.
    const QJsonArray rows = reply.value(QStringLiteral("rows")).toArray();
    if (rows.isEmpty())
        return false;
    int read = 0;
    for (const QJsonValue value : rows) {
        // The count is compared before it is raised: with maxRows 2 the third row finds 2 and
        // stops the loop, leaving two records appended.
        if (read++ == maxRows)
            break;
        records.append(fromRow(value.toObject()));
    }
    return true;
}

DEVICE_INFO deviceFromRow(const QJsonObject &row)
{
    DEVICE_INFO device;
    device.mac_address = utf8Text(row.value(QStringLiteral("mac_address")));
    device.bucket_name = utf8Text(row.value(QStringLiteral("bucket_name")));
    device.last_operate_time = wholeNumber(row.value(QStringLiteral("last_operate_time")));
    device.last_login_time = wholeNumber(row.value(QStringLiteral("last_login_time")));
    return device;
}

ANALYSE_INFO fileFromRow(const QJsonObject &row)
{
    ANALYSE_INFO file;
    file.file_name = utf8Text(row.value(QStringLiteral("file_name")));
    file.storage_type = utf8Text(row.value(QStringLiteral("storage_type")));
    file.mark = utf8Text(row.value(QStringLiteral("mark")));
    return file;
}

} // namespace

bool readDeviceRows(const QJsonObject &reply, QVector<DEVICE_INFO> &devices, int maxRows)
{
    return readRows(reply, devices, deviceFromRow, maxRows);
}

bool readAnalyseRows(const QJsonObject &reply, QVector<ANALYSE_INFO> &files, int maxRows)
{
    return readRows(reply, files, fileFromRow, maxRows);
}

qint64 textBytes(const DEVICE_INFO &device)
{
    // Only text counts, so records with empty texts add nothing; joinPages bounds those by its
    // record limit.
    return qint64(device.mac_address.size() + device.bucket_name.size());
}

qint64 textBytes(const ANALYSE_INFO &file)
{
    return qint64(file.file_name.size() + file.storage_type.size() + file.mark.size());
}

bool sameRecord(const DEVICE_INFO &a, const DEVICE_INFO &b)
{
    // Compares every field; a field added to the struct has to be added here, or pages differing
    // only in it would pass as repeats.
    return a.mac_address == b.mac_address && a.bucket_name == b.bucket_name
           && a.last_operate_time == b.last_operate_time && a.last_login_time == b.last_login_time;
}

bool sameRecord(const ANALYSE_INFO &a, const ANALYSE_INFO &b)
{
    return a.file_name == b.file_name && a.storage_type == b.storage_type && a.mark == b.mark;
}

void reportCutList(const char *reason, int records)
{
    // The number is what this call appended, not the size of the caller's vector.
    qWarning("gallery list ended early: %s, after %d records", reason, records);
}

} // namespace CloudGallery
