/*
 * Writes the facts of a bound infrared image to JSON and reads them back, so that a report can
 * show captions and measurements without measuring again. Temperatures pass through decimal() on
 * the way out and number() on the way in, which keeps each float unchanged across the round trip.
 * Object ids are not written; the order of the array carries the order of the objects.
 */
#include "ReportDocument/reportirimageinfo.h"

#include "Common/Core/jsonnumbers.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace {

// At most as many as an image can hold.
constexpr int kMaxObjects = 35;

// Numbers beyond the range of a float read as 0.
float number(const QJsonObject &json, const char *key)
{
    // A value that is missing or not a number gives 0. The range is tested before the cast because
    // converting a double that a float cannot hold is undefined; 1e39 therefore reads as 0.
    const double value = json.value(QLatin1String(key)).toDouble(0);
    return std::fabs(value) <= double(std::numeric_limits<float>::max()) ? float(value) : 0.0f;
}

// The shortest decimal that reads back as the same float (29.1, not 29.100000381469727).
double decimal(float value)
{
    // Tries 6, 7 and then 8 significant digits. 16777216 comes back as 16777200 with 6 and as
    // 16777220 with 7, so it is written with 8. If none of them reads back equal, the exact double
    // value is used.
    for (int digits = 6; digits < 9; ++digits) {
        const QString text = QString::number(double(value), 'g', digits);
        if (text.toFloat() == value)
            return text.toDouble();
    }
    return double(value);
}

QJsonArray position(const QPoint &p)
{
    return QJsonArray{p.x(), p.y()};
}

QPoint positionFrom(const QJsonValue &value)
{
    // Anything but an array of exactly two entries gives the point (0, 0).
    const QJsonArray a = value.toArray();
    if (a.size() != 2)
        return QPoint();
    return QPoint(JsonNumbers::wholeInt32(a.at(0)), JsonNumbers::wholeInt32(a.at(1)));
}

} // namespace

QJsonObject ReportIrImageInfo::toJson() const
{
    QJsonObject json;
    json.insert(QLatin1String("camera_name"), cameraName);
    json.insert(QLatin1String("capture_time"), captureTime);
    json.insert(QLatin1String("palette_index"), paletteIndex);
    json.insert(QLatin1String("max_temperature"), decimal(maxTemperature));
    json.insert(QLatin1String("min_temperature"), decimal(minTemperature));
    json.insert(QLatin1String("avg_temperature"), decimal(avgTemperature));
    json.insert(QLatin1String("range_max"), decimal(rangeMax));
    json.insert(QLatin1String("range_min"), decimal(rangeMin));
    json.insert(QLatin1String("scale_max"), decimal(scaleMax));
    json.insert(QLatin1String("scale_min"), decimal(scaleMin));
    QJsonArray list;
    // Written in list order, so the ascending id order holds after reading although the ids are
    // gone.
    for (const ReportIrImageObject &o : objects) {
        QJsonObject item;
        item.insert(QLatin1String("name"), o.analyser.name);
        item.insert(QLatin1String("type"), o.analyser.analyser_type);
        item.insert(QLatin1String("max_temperature"), decimal(o.measure.maxTemp));
        item.insert(QLatin1String("min_temperature"), decimal(o.measure.minTemp));
        item.insert(QLatin1String("avg_temperature"), decimal(o.measure.avgTemp));
        item.insert(QLatin1String("max_position"), position(o.measure.maxPos));
        item.insert(QLatin1String("min_position"), position(o.measure.minPos));
        list.append(item);
    }
    json.insert(QLatin1String("objects"), list);
    return json;
}

ReportIrImageInfo ReportIrImageInfo::fromJson(const QJsonObject &json)
{
    ReportIrImageInfo info;
    info.cameraName = json.value(QLatin1String("camera_name")).toString();
    info.captureTime = json.value(QLatin1String("capture_time")).toString();
    // Assigned even when the key is missing, so the default of -1 does not survive reading.
    info.paletteIndex = JsonNumbers::wholeInt32(json.value(QLatin1String("palette_index")));
    info.maxTemperature = number(json, "max_temperature");
    info.minTemperature = number(json, "min_temperature");
    info.avgTemperature = number(json, "avg_temperature");
    info.rangeMax = number(json, "range_max");
    info.rangeMin = number(json, "range_min");
    info.scaleMax = number(json, "scale_max");
    info.scaleMin = number(json, "scale_min");
    const QJsonArray list = json.value(QLatin1String("objects")).toArray();
    // Entries past the limit are dropped, which bounds the list whatever the file holds. An entry
    // that is not an object still counts and is added with an empty name and zero measurements.
    for (int i = 0; i < list.size() && info.objects.size() < kMaxObjects; ++i) {
        const QJsonObject item = list.at(i).toObject();
        ReportIrImageObject o;
        o.analyser.name = item.value(QLatin1String("name")).toString();
        o.analyser.analyser_type = JsonNumbers::wholeInt32(item.value(QLatin1String("type")));
        o.measure.maxTemp = number(item, "max_temperature");
        o.measure.minTemp = number(item, "min_temperature");
        o.measure.avgTemp = number(item, "avg_temperature");
        o.measure.maxPos = positionFrom(item.value(QLatin1String("max_position")));
        o.measure.minPos = positionFrom(item.value(QLatin1String("min_position")));
        info.objects.append(o);
    }
    return info;
}
