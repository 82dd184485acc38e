/*
 * Converts palette settings to and from JSON, and expands key colours into a 256-entry colour
 * table. toJson and fromJson share the same key names, so what one writes the other can read, up
 * to kMaxKeyColours key colours. interpolatePalette is independent of the JSON code: it sorts raw
 * key colours and blends between neighbours with rampChannel.
 */
#include "Common/Palette/custompaletteinfo.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cstring>

QJsonObject CustomPaletteInfo::toJson() const
{
    QJsonArray keys;
    for (const sRGB &key : info_list) {
        QJsonObject object;
        object.insert(QStringLiteral("index"), int(key.index));
        object.insert(QStringLiteral("r"), int(key.r));
        object.insert(QStringLiteral("g"), int(key.g));
        object.insert(QStringLiteral("b"), int(key.b));
        keys.append(object);
    }
    QJsonObject object;
    object.insert(QStringLiteral("palette_mode"), palette_mode);
    object.insert(QStringLiteral("info_list"), keys);
    object.insert(QStringLiteral("palette_index"), palette_index);
    object.insert(QStringLiteral("h_value"), h_value);
    object.insert(QStringLiteral("s_value"), s_value);
    object.insert(QStringLiteral("v_value"), v_value);
    return object;
}

// Replaces the whole state: a missing or non-numeric value becomes 0, and a missing list leaves
// info_list empty.
void CustomPaletteInfo::fromJson(const QJsonObject &object)
{
    palette_mode = object.value(QStringLiteral("palette_mode")).toInt(0);
    palette_index = object.value(QStringLiteral("palette_index")).toInt(0);
    h_value = object.value(QStringLiteral("h_value")).toInt(0);
    s_value = object.value(QStringLiteral("s_value")).toInt(0);
    v_value = object.value(QStringLiteral("v_value")).toInt(0);

    info_list.clear();
    const QJsonArray keys = object.value(QStringLiteral("info_list")).toArray();
    for (const QJsonValue &value : keys) {
        // A palette has 256 entries; no editor writes more key colours than that.
        if (info_list.size() >= kMaxKeyColours)
            break;
        // A non-object element reads as an empty object: an all-zero key colour.
        const QJsonObject key = value.toObject();
        sRGB colour;
        // The mask keeps the low byte, so values out of range wrap instead of being clamped: 300
        // becomes 44.
        colour.index = uchar(key.value(QStringLiteral("index")).toInt(0) & 0xFF);
        colour.r = uchar(key.value(QStringLiteral("r")).toInt(0) & 0xFF);
        colour.g = uchar(key.value(QStringLiteral("g")).toInt(0) & 0xFF);
        colour.b = uchar(key.value(QStringLiteral("b")).toInt(0) & 0xFF);
        info_list.append(colour);
    }
}

namespace {

uchar rampChannel(int k, int d, uchar c1, uchar c2)
{
    const float slope = float(int(c2) - int(c1)) / float(d);
    const float linear = float(k) * slope + float(c1);
    double v = double(linear) + 0.5;
    if (v < 0.0)
        v = 0.0;
    else if (v > 255.0)
        v = 255.0;
    return uchar(v);
}

} // namespace

// The table must hold 1024 bytes, four per entry in the order blue, green, red, 255. The caller's
// keyColours are reordered in place. Entries outside the first and last key index stay all zero,
// and fewer than two keys leave the table untouched.
void interpolatePalette(uchar *table, sRGB *keyColours, int count)
{
    if (!table || !keyColours || count < 2)
        return;

    // By index, colours of equal index in list order.
    std::stable_sort(keyColours, keyColours + count,
                     [](const sRGB &a, const sRGB &b) { return a.index < b.index; });

    std::memset(table, 0, 1024);
    for (int s = 0; s + 1 < count; ++s) {
        const sRGB &k1 = keyColours[s];
        const sRGB &k2 = keyColours[s + 1];
        const int i1 = k1.index;
        const int d = int(k2.index) - i1;
        // Equal indexes would divide by zero in rampChannel. The earlier key is written here, and
        // a following segment overwrites it with the later one.
        if (d == 0) {
            uchar *e = table + i1 * 4;
            e[0] = k1.b;
            e[1] = k1.g;
            e[2] = k1.r;
            e[3] = 255;
            continue;
        }
        // Both ends are included, so the last key's own entry is written too.
        for (int k = 0; k <= d; ++k) {
            uchar *e = table + (i1 + k) * 4;
            e[0] = rampChannel(k, d, k1.b, k2.b);
            e[1] = rampChannel(k, d, k1.g, k2.g);
            e[2] = rampChannel(k, d, k1.r, k2.r);
            e[3] = 255;
        }
    }
}
