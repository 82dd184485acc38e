#include "gallerylists.h"

#include "jsonvalues.h"

#include <QJsonArray>

namespace CloudGallery {

namespace {

// The rows of a successful page; empty otherwise.
QJsonArray pageRows(const QJsonObject &reply)
{
    if (!isSuccess(reply))
        return QJsonArray();
    return reply.value(QStringLiteral("rows")).toArray();
}

} // namespace

bool readDeviceRows(const QJsonObject &reply, QVector<DEVICE_INFO> &devices)
{
    const QJsonArray rows = pageRows(reply);
    if (rows.isEmpty())
        return false;
    for (const QJsonValue value : rows) {
        const QJsonObject row = value.toObject();
        DEVICE_INFO device;
        device.mac_address = utf8Text(row.value(QStringLiteral("mac_address")));
        device.bucket_name = utf8Text(row.value(QStringLiteral("bucket_name")));
        device.last_operate_time = wholeNumber(row.value(QStringLiteral("last_operate_time")));
        device.last_login_time = wholeNumber(row.value(QStringLiteral("last_login_time")));
        devices.append(device);
    }
    return true;
}

bool readAnalyseRows(const QJsonObject &reply, QVector<ANALYSE_INFO> &files)
{
    const QJsonArray rows = pageRows(reply);
    if (rows.isEmpty())
        return false;
    for (const QJsonValue value : rows) {
        const QJsonObject row = value.toObject();
        ANALYSE_INFO file;
        file.file_name = utf8Text(row.value(QStringLiteral("file_name")));
        file.storage_type = utf8Text(row.value(QStringLiteral("storage_type")));
        file.mark = utf8Text(row.value(QStringLiteral("mark")));
        files.append(file);
    }
    return true;
}

} // namespace CloudGallery
