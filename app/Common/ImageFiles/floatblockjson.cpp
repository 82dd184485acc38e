/*
 * Converts groups of a float-block file's JSON document to and from the in-memory image records,
 * one pair of functions per group in most cases. The functions hold no state: the writers return a
 * JSON object, and the readers fill records the caller owns. Number fields go through readInt, so
 * a damaged or missing value turns into a default instead of stopping the load. Order matters on
 * reading, because analysis objects and the secondary parameters take values from the primary
 * measurement parameters, which have to be filled first.
 */
#include "Common/ImageFiles/floatblockjson.h"

#include "Common/Core/numbers.h"
#include "Common/Core/commonfunction.h"
#include "Common/Core/jsonnumbers.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/ImageFiles/qivrarecordfile.h"

#include <QJsonValue>


namespace FloatBlockJson {

int readInt(const QJsonObject &object, const QString &key, int def)
{
    // A missing key comes out of value() as an undefined JSON value, so absence and a wrong type
    // take the same path to def.
    return JsonNumbers::wholeInt32(object.value(key), def);
}

QJsonObject analyserToJson(const Analyser_T &a)
{
    // Points are stored as x/y objects in list order, which the reader relies on to rebuild the
    // same outline.
    QJsonArray points;
    for (const QPoint &p : a.point)
        points.append(QJsonObject{{"x", p.x()}, {"y", p.y()}});
    return QJsonObject{{"name", a.name},
                       {"analyser_type", a.analyser_type},
                       {"show_type", a.show_type},
                       {"emiss", a.emiss},
                       {"emiss_type", a.emiss_type},
                       {"distance", a.distance},
                       {"humidity", a.humidity},
                       {"reflect_temp", a.reflect_temp},
                       {"mark_type", a.mark_type},
                       {"max_temp", a.max_temp},
                       {"avg_temp", a.avg_temp},
                       {"min_temp", a.min_temp},
                       {"alarm_type", a.alarm_type},
                       {"alarm_maxt", a.alarm_maxt},
                       {"alarm_avg", a.alarm_avg},
                       {"alarm_min", a.alarm_min},
                       {"point", points}};
}

// Turns each array element into one object, with image supplying the fallback values, so image
// must already hold the picture's own parameters. The measured maximum, average and minimum that
// analyserToJson writes are not read back; they stay 0 until the object is measured again.
QList<Analyser_T> analysersFromJson(const QJsonArray &array, const IMAGE_MEASURE_PARAM &image)
{
    QList<Analyser_T> out;
    for (const QJsonValue &element : array) {
        // Elements past the limit are dropped, so the first ones in file order survive.
        if (out.size() >= QivraRecordFile::kMaxObjects)
            break;
        // An element that is not an object becomes an empty one here and still yields an entry,
        // made of defaults and the image's values.
        const QJsonObject o = element.toObject();
        Analyser_T a;
        a.name = o.value("name").toString();
        a.analyser_type = readInt(o, "analyser_type", 0);
        a.mark_type = readInt(o, "mark_type", 0);
        a.emiss_type = readInt(o, "emiss_type", 0);
        a.reflect_temp = readInt(o, "reflect_temp", 0);
        a.alarm_type = readInt(o, "alarm_type", 0);
        a.alarm_maxt = readInt(o, "alarm_maxt", 0);
        const int emiss = readInt(o, "emiss", 0);
        const int distance = readInt(o, "distance", 0);
        const int humidity = readInt(o, "humidity", 0);
        // Zero stands for "not set" in these three: a stored emissivity of 0 with an image value
        // of 95 gives 95, while a stored 80 stays 80.
        a.emiss = emiss > 0 ? emiss : image.emiss;
        a.distance = distance > 0 ? distance : image.distance;
        a.humidity = humidity > 0 ? humidity : image.humidity;
        a.show_type = readInt(o, "show_type", 0);
        // An out-of-range show type is rebuilt from the object type: a rectangle (2) stored with
        // show type 7 gets 1, a polyline (4) gets 0.
        if (a.show_type < 0 || a.show_type > 4) {
            const int t = a.analyser_type;
            a.show_type = (t == 1 || t == 2 || t == 3 || t == 5) ? 1 : 0;
        }
        // Presence of the key decides, not its value: an "alarm_avgt" that is no whole number
        // gives 0 and does not fall back to "alarm_avg".
        a.alarm_avg = o.contains("alarm_avgt") ? readInt(o, "alarm_avgt", 0) : readInt(o, "alarm_avg", 0);
        a.alarm_min = o.contains("alarm_mint") ? readInt(o, "alarm_mint", 0) : readInt(o, "alarm_min", 0);
        for (const QJsonValue &p : o.value("point").toArray()) {
            const QJsonObject po = p.toObject();
            a.point.append(QPoint(readInt(po, "x", 0), readInt(po, "y", 0)));
        }
        out.append(a);
    }
    return out;
}

int packColor(const IsoColor &c)
{
    // The work is done unsigned because the top byte is always FF, which makes the stored number
    // negative: red 255, green 128, blue 0 is 0xFFFF8000, written as -32768.
    return int(0xFF000000u | (quint32(c.red) << 16) | (quint32(c.green) << 8) | quint32(c.blue));
}

IsoColor unpackColor(int value)
{
    // Going back to unsigned first keeps the shifts free of sign extension. The top byte is
    // dropped, as IsoColor has no alpha.
    const quint32 v = quint32(value);
    IsoColor c;
    c.red = uchar((v >> 16) & 0xFF);
    c.green = uchar((v >> 8) & 0xFF);
    c.blue = uchar(v & 0xFF);
    return c;
}

QJsonObject isoToJson(const IMAGE_ISO_PARAM &iso)
{
    return QJsonObject{{"iso_type", iso.iso_type},
                       {"iso_hightemperature", Numbers::tenthsRounded(iso.iso_hightemperature)},
                       {"iso_lowtemperature", Numbers::tenthsRounded(iso.iso_lowtemperature)},
                       {"iso_color", packColor(iso.iso_color)},
                       {"iso_othercolor", packColor(iso.iso_othercolor)}};
}

void isoFromJson(const QJsonObject &o, IMAGE_ISO_PARAM &iso)
{
    iso.iso_type = readInt(o, "iso_type", 0);
    // Limits are stored in tenths of a degree, so 365 reads as 36.5.
    iso.iso_hightemperature = readInt(o, "iso_hightemperature", 0) / 10.0f;
    iso.iso_lowtemperature = readInt(o, "iso_lowtemperature", 0) / 10.0f;
    // The default is opaque black in the packed form, so a missing colour unpacks to 0, 0, 0.
    iso.iso_color = unpackColor(readInt(o, "iso_color", int(0xFF000000u)));
    iso.iso_othercolor = unpackColor(readInt(o, "iso_othercolor", int(0xFF000000u)));
}

QJsonObject mappingToJson(const IMAGE_MAPPING_PARAM &m)
{
    // Both ends are brought to one decimal before the conversion to whole tenths.
    const float high = CommonFunction::roundToOneDecimal(m.tmax_mapping);
    const float low = CommonFunction::roundToOneDecimal(m.tmin_mapping);
    return QJsonObject{{"manual_mapping", m.manual_mapping ? 1 : 0},
                       {"tmax_mapping", Numbers::tenthsRounded(high)},
                       {"tmin_mapping", Numbers::tenthsRounded(low)}};
}

void mappingFromJson(const QJsonObject &o, IMAGE_MAPPING_PARAM &m)
{
    // Any non-zero number switches manual mapping on; the writer itself stores just 0 or 1.
    m.manual_mapping = readInt(o, "manual_mapping", 0) != 0;
    m.tmax_mapping = readInt(o, "tmax_mapping", 0) / 10.0f;
    m.tmin_mapping = readInt(o, "tmin_mapping", 0) / 10.0f;
}

QJsonObject otherInfosToJson(const ImageOtherInfos &infos, const QByteArray &tcoreConfig)
{
    QJsonObject o;
    // Each part is guarded by its own "not set" value, -1 for lens and stitch type and 0 for the
    // diagnosis. Stitch group and index go out only with a stitch type, and defects and texts only
    // with a diagnosis type.
    if (infos.lensID != -1)
        o.insert("lensID", infos.lensID);
    if (infos.stitchType != -1) {
        o.insert("stitchType", infos.stitchType);
        o.insert("stitchGroup", infos.stitchGroup);
        o.insert("stitchIndex", infos.stitchIndex);
    }
    if (infos.diagnose_type != 0) {
        o.insert("diagnose_type", infos.diagnose_type);
        o.insert("defects", infos.defects);
        o.insert("characteristic", infos.characteristic);
        o.insert("advise", infos.advise);
    }
    if (!tcoreConfig.isEmpty())
        o.insert("tcoreConfig", QString::fromLatin1(tcoreConfig.toBase64()));
    return o;
}

void otherInfosFromJson(const QJsonObject &o, int stitchDefault, ImageOtherInfos &infos)
{
    infos.lensID = readInt(o, "lensID", -1);
    // The caller chooses what a missing stitch type means, since the writer leaves the key out
    // when the type is -1. The tcoreConfig blob is not handled here; blobFromJson can decode it by
    // its key.
    infos.stitchType = readInt(o, "stitchType", stitchDefault);
    infos.stitchGroup = o.value("stitchGroup").toString();
    infos.stitchIndex = readInt(o, "stitchIndex", 0);
    infos.diagnose_type = readInt(o, "diagnose_type", 0);
    infos.defects = readInt(o, "defects", 0);
    infos.characteristic = o.value("characteristic").toString();
    infos.advise = o.value("advise").toString();
}

QJsonObject measureToJson(const IMAGE_MEASURE_PARAM &p, const InfraredImageInfo &info,
                          int fusionType)
{
    // Emissivity, humidity, ambient and reflected temperature are absent from this group;
    // FloatBlock has fields of its own for them.
    QJsonObject o{{"emiss_type", p.emiss_type},
                  {"distance", p.distance},
                  {"first_shutter_temp", p.first_shutter_temp},
                  {"gears", p.gears},
                  {"atmospheric_transmittance", p.atmospheric_transmittance},
                  {"optical_transmittance", p.optical_transmittance},
                  {"window_temp", p.window_temp},
                  {"k3", p.k3},
                  {"b2", p.b2},
                  {"distance_a0", p.distance_a0},
                  {"distance_a1", p.distance_a1},
                  {"distance_a2", p.distance_a2},
                  {"distance_a3", p.distance_a3},
                  {"distance_a4", p.distance_a4},
                  {"distance_a5", p.distance_a5},
                  {"fusion_type", fusionType}};
    // FLT_MAX and FLT_MIN are the record's initial values and mean "no range known". The exact
    // comparison works because an untouched field still holds that very constant; FLT_MIN is a
    // tiny positive number, not a lowest temperature.
    if (info.temp_range_max != FLT_MAX)
        o.insert("temp_max", Numbers::tenthsRounded(info.temp_range_max));
    if (info.temp_range_min != FLT_MIN)
        o.insert("temp_min", Numbers::tenthsRounded(info.temp_range_min));
    return o;
}

void measureFromJson(const QJsonObject &o, IMAGE_MEASURE_PARAM &p, InfraredImageInfo &info,
                     int &fusionType)
{
    p.emiss_type = readInt(o, "emiss_type", 0);
    // Absent or not an integral number: the distance stays as it was.
    p.distance = readInt(o, "distance", p.distance);
    // The two spellings are tried in turn and the later one wins: with both present,
    // "atmosphericT" overwrites the value. With neither, the record keeps what it had, unlike the
    // fields below, which fall to 0.
    if (o.contains("atmospheric_transmittance"))
        p.atmospheric_transmittance = readInt(o, "atmospheric_transmittance", 0);
    if (o.contains("atmosphericT"))
        p.atmospheric_transmittance = readInt(o, "atmosphericT", 0);
    p.first_shutter_temp = readInt(o, "first_shutter_temp", 0);
    p.gears = readInt(o, "gears", 0);
    p.optical_transmittance = readInt(o, "optical_transmittance", 0);
    p.window_temp = readInt(o, "window_temp", 0);
    p.k3 = readInt(o, "k3", 0);
    p.b2 = readInt(o, "b2", 0);
    p.distance_a0 = readInt(o, "distance_a0", 0);
    p.distance_a1 = readInt(o, "distance_a1", 0);
    p.distance_a2 = readInt(o, "distance_a2", 0);
    p.distance_a3 = readInt(o, "distance_a3", 0);
    p.distance_a4 = readInt(o, "distance_a4", 0);
    p.distance_a5 = readInt(o, "distance_a5", 0);
    // A missing range end leaves the field alone, so the "no range known" constant survives a
    // write and reload.
    if (o.contains("temp_max"))
        info.temp_range_max = readInt(o, "temp_max", 0) / 10.0f;
    if (o.contains("temp_min"))
        info.temp_range_min = readInt(o, "temp_min", 0) / 10.0f;
    fusionType = readInt(o, "fusion_type", 0);
}

void noteFromJson(const QJsonObject &mark, QString &note)
{
    // Presence alone selects "file_notes": an empty array there clears the note even if
    // "file_note" has text. Each entry adds its time, a colon, a line break, its text and another
    // line break, in array order.
    if (mark.contains("file_notes")) {
        QString text;
        for (const QJsonValue &v : mark.value("file_notes").toArray()) {
            const QJsonObject entry = v.toObject();
            text += entry.value("file_time").toString() + QStringLiteral(":\n")
                    + entry.value("file_note").toString() + QStringLiteral("\n");
        }
        note = text;
    } else if (mark.contains("file_note")) {
        note = mark.value("file_note").toString();
    }
}

void secondaryFromJson(const QJsonObject &document, const IMAGE_MEASURE_PARAM &primary,
                       SecondaryMeasureParam &s)
{
    if (!document.contains("secondary_measure_param")) {
        s.state = 0;
        return;
    }
    const QJsonObject o = document.value("secondary_measure_param").toObject();
    s.emiss = readInt(o, "emiss", 0);
    s.emiss_type = readInt(o, "emiss_type", 0);
    s.distance = readInt(o, "distance", 0);
    s.humidity = readInt(o, "humidity", 0);
    s.reflect_temp = readInt(o, "reflect_temp", 0);
    // The file's group has no transmittances, so both come from the primary set, which therefore
    // has to be read before this call.
    s.optical_transmittance = primary.optical_transmittance;
    s.atmospheric_transmittance = primary.atmospheric_transmittance;
    // The emissivity type is left out of the comparison, so sets that differ in nothing else still
    // count as equal.
    const bool equal = s.emiss == primary.emiss && s.distance == primary.distance
                       && s.humidity == primary.humidity && s.reflect_temp == primary.reflect_temp;
    s.state = equal ? 1 : 2;
}

QJsonObject secondaryToJson(const SecondaryMeasureParam &s)
{
    return QJsonObject{{"emiss", s.emiss},
                       {"emiss_type", s.emiss_type},
                       {"distance", s.distance},
                       {"humidity", s.humidity},
                       {"reflect_temp", s.reflect_temp}};
}

int packPaletteColor(const PaletteColor &c)
{
    // Red sits in the lowest byte, the reverse of packColor, so the two formats must not be mixed:
    // red 1, green 2, blue 3, alpha 0 gives 1 + 512 + 196608 = 197121.
    return int(quint32(c.red) | quint32(c.green) << 8 | quint32(c.blue) << 16 | quint32(c.alpha) << 24);
}

PaletteColor unpackPaletteColor(int value)
{
    const quint32 v = quint32(value);
    PaletteColor c;
    c.red = uchar(v & 0xFF);
    c.green = uchar((v >> 8) & 0xFF);
    c.blue = uchar((v >> 16) & 0xFF);
    c.alpha = uchar((v >> 24) & 0xFF);
    return c;
}

QJsonObject paletteToJson(const InfraredImageDisplayParam &d, int paletteNumber)
{
    QJsonArray colors;
    for (const PaletteColor &c : d.custom_colors)
        colors.append(packPaletteColor(c));
    QJsonArray keyColors;
    for (const PaletteColor &c : d.custom_key_colors)
        keyColors.append(packPaletteColor(c));
    return QJsonObject{{"palette_index", paletteNumber},
                       {"is_custom_palette", d.custom_palette ? 1 : 0},
                       {"palette_arr", colors},
                       {"palette_arr_img", keyColors}};
}

int paletteFromJson(const QJsonObject &o, InfraredImageDisplayParam &d)
{
    // The returned number is not stored in the display record; the caller has to translate it from
    // the file's numbering.
    const int number = o.contains("palette_standar_index") ? readInt(o, "palette_standar_index", 0)
                                                           : readInt(o, "palette_index", 0);
    d.custom_palette = readInt(o, "is_custom_palette", 0) != 0;
    // Both lists are emptied first so that loading into a used record does not append to old
    // colours.
    d.custom_colors.clear();
    // A value that is no integer becomes 0, a black with alpha 0, and keeps its place, so later
    // colours do not move up.
    for (const QJsonValue &v : o.value("palette_arr").toArray())
        d.custom_colors.append(unpackPaletteColor(v.toInt()));
    d.custom_key_colors.clear();
    for (const QJsonValue &v : o.value("palette_arr_img").toArray())
        d.custom_key_colors.append(unpackPaletteColor(v.toInt()));
    return number;
}

QJsonObject markToJson(int importantLevel, const QString &note, const QByteArray &audio,
                       int fusionType, const QByteArray &markJpeg)
{
    QJsonObject o{{"important_level", importantLevel},
                  {"file_note", note},
                  {"audio_data", QString::fromLatin1(audio.toBase64())}};
    // An empty key means the fusion type carries no marked picture, and markJpeg is then ignored.
    // For types 2, 3 and 9 the entry is written even when markJpeg is empty.
    QString key;
    if (fusionType == 2 || fusionType == 9)
        key = QStringLiteral("image_data");
    else if (fusionType == 3)
        key = QStringLiteral("mark_data");
    if (!key.isEmpty())
        o.insert("vl_mark", QJsonArray{QJsonObject{{key, QString::fromLatin1(markJpeg.toBase64())}}});
    return o;
}

QByteArray audioFromJson(const QJsonObject &mark)
{
    // A missing key passes through as an empty string and decodes to empty bytes. Qt's default
    // decoding skips characters outside the Base64 alphabet rather than failing.
    return QByteArray::fromBase64(mark.value("audio_data").toString().toLatin1());
}

void putBlob(QJsonObject &o, const QString &key, const QByteArray &blob)
{
    // With an empty blob the object is not touched, so a value already under key would remain.
    if (!blob.isEmpty())
        o.insert(key, QString::fromLatin1(blob.toBase64()));
}

QByteArray blobFromJson(const QJsonObject &o, const QString &key)
{
    return QByteArray::fromBase64(o.value(key).toString().toLatin1());
}

} // namespace FloatBlockJson
