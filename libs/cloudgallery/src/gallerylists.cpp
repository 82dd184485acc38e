#include "gallerylists.h"

#include "jsonvalues.h"

#include <QJsonArray>

namespace CloudGallery {

namespace {

// The rows of a successful page, each read by fromRow, appended in order; false (vector
// unchanged) when the page failed or has no rows.
template <typename Record>
bool readRows(const QJsonObject &reply, QVector<Record> &records, Record (*fromRow)(const QJsonObject &row))
{
    if (!isSuccess(reply))
        return false;
    const QJsonArray rows = reply.value(QStringLiteral("rows")).toArray();
    if (rows.isEmpty())
        return false;
    for (const QJsonValue value : rows)
        records.append(fromRow(value.toObject()));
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

bool readDeviceRows(const QJsonObject &reply, QVector<DEVICE_INFO> &devices)
{
    return readRows(reply, devices, deviceFromRow);
}

bool readAnalyseRows(const QJsonObject &reply, QVector<ANALYSE_INFO> &files)
{
    return readRows(reply, files, fileFromRow);
}

} // namespace CloudGallery
