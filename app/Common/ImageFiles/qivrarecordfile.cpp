/*
 * Converts between image files that carry a picture followed by a protobuf record and the
 * in-memory values of an image. The byte-level parsing and building belong to irimage; the code
 * here adapts its Qt types to it. Saving reads the source file's record, overwrites only the
 * fields the image owns and writes a new file, so unrelated fields survive. Loading goes the other
 * way: copyParameters comes first, because its upscaled answer and its measurement values are
 * inputs of analysersFromRecord. The record is the only state passed between the functions, and
 * apart from constant model lists nothing is kept between calls.
 */
#include "Common/ImageFiles/qivrarecordfile.h"

#include "Common/Core/numbers.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/Palette/loadpalettedata.h"

#include "record_file.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <cstring>

namespace QivraRecordFile {

bool parseRepairedRecord(QivraProto::QivraIrImageData &record, const QByteArray &content,
                         int from)
{
    // A negative start must be refused before the conversion to size_t, where -1 would turn into a
    // huge offset.
    if (from < 0)
        return false;
    return irimage::parseRepairedRecord(record, reinterpret_cast<const uint8_t *>(content.constData()),
                                        size_t(content.size()), size_t(from));
}

// Both output pointers may be null. jpegSize is written only on success, and since the message
// follows the picture directly, its offset is also the picture's length in bytes.
bool parseContent(const QByteArray &content, QivraProto::QivraIrImageData &record, int *jpegSize,
                  bool *repaired)
{
    int32_t offset = 0;
    if (!irimage::parseRecordContent(reinterpret_cast<const uint8_t *>(content.constData()),
                                     size_t(content.size()), record, true, &offset, repaired))
        return false;
    if (jpegSize)
        *jpegSize = offset;
    return true;
}

// Loads the whole file into memory and closes it before parsing. A false result does not tell a
// file that failed to open from one that failed to parse, and whether the repair was needed is not
// passed on.
bool readFile(const QString &path, QivraProto::QivraIrImageData &record, int *jpegSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    file.close();
    return parseContent(content, record, jpegSize);
}

QByteArray buildContent(const QByteArray &picture, const QivraProto::QivraIrImageData &record)
{
    // The bytes are copied into the returned QByteArray, because the vector holding them ends with
    // this function.
    const irimage::Bytes out = irimage::buildRecordContent(
        reinterpret_cast<const uint8_t *>(picture.constData()), size_t(picture.size()), record);
    return QByteArray(reinterpret_cast<const char *>(out.data()), int(out.size()));
}

bool writeFile(const QString &path, const QByteArray &picture,
               const QivraProto::QivraIrImageData &record)
{
    return ImageFileKinds::writeFileAtomically(path, buildContent(picture, record));
}

// Each array may be longer than its stored length but not shorter, so code that trusts the lengths
// stays inside the arrays. Curves, distances and focus entries may be absent, with length 0; the
// frame buffer may not.
bool arraysConsistent(const QivraProto::QivraIrImageData &record)
{
    const auto &m = record.imagemeasuredata();
    if (m.bufferlen() < 1 || m.bufferlen() % 2 != 0
        || static_cast<qint64>(m.bufferarray().size()) < m.bufferlen())
        return false;
    // The product is formed in 64 bits: 70000 x 40000 is 2.8 billion, which would overflow a
    // 32-bit int and could slip past the comparison.
    if (m.curvelength() < 0 || m.curvecount() < 0
        || static_cast<qint64>(m.curvearray().size())
               < static_cast<qint64>(m.curvelength()) * m.curvecount())
        return false;
    if (m.distancelength() < 0 || m.distancelength() > m.distancearray_size())
        return false;
    if (m.focuslength() < 0 || m.focuslength() > m.focusarray_size())
        return false;
    return true;
}

// Turns the image's scaled integers into the record's units, the reverse of copyParameters: an
// emissivity of 95 is stored as 0.95 and a reflected temperature of 255 as 25.5. The record should
// already be parsed from the source file, since its device name and JSON text are read here.
void applyImageValues(QivraProto::QivraIrImageData &record, const ImageValues &v)
{
    auto *base = record.mutable_imagebaseinfo();
    auto *measure = record.mutable_imagemeasuredata();
    base->set_irwidth(v.width);
    base->set_irheight(v.height);
    base->set_textnotes(v.textNote.toUtf8().toStdString());
    base->set_emiss(v.emissivity / 100.0f);
    base->set_emisstype(static_cast<float>(v.emissivityType));
    base->set_ambienttemp(v.ambient / 10.0f);
    // The scale must not be zero. With a scale of 10, a distance of 15 becomes 1.5; the same value
    // goes into the JSON text below, so the two places agree.
    const float metres = static_cast<float>(v.distance / v.distanceScale);
    base->set_distance(metres);
    base->set_humidity(v.humidity);
    base->set_reflecttemp(v.reflected / 10.0f);
    // The mapping depends on the device name already in the record, which this function leaves
    // unchanged. An index of 0 is valid, so only negative values select paletteNumber.
    const int palette = v.paletteIndex >= 0
                            ? LoadPaletteData::mapPaletteIndex(QString::fromStdString(base->devicename()),
                                                               v.paletteIndex)
                            : v.paletteNumber;
    base->set_paletteindex(palette);
    base->set_starlevel(v.starLevel);
    base->set_dimmingmode(v.manualMapping ? 1 : 0);
    // With automatic mapping the limits already in the record stay as they were; only the mode is
    // reset to 0.
    if (v.manualMapping) {
        base->set_dimmingmaunalmaxtemp(v.mappingMax);
        base->set_dimmingmaunalmintemp(v.mappingMin);
    }
    base->set_isotype(v.isoType);
    // Limits and colours are replaced only while an isotherm is active. Each colour part is a
    // string of exactly one byte, so a part of 0 is still a string of length one and differs from
    // an empty field when copyParameters reads it.
    if (v.isoType > 0) {
        base->set_isotmax(v.isoHigh);
        base->set_isotmin(v.isoLow);
        base->set_isocolor_r(std::string(1, char(v.isoColor[0])));
        base->set_isocolor_g(std::string(1, char(v.isoColor[1])));
        base->set_isocolor_b(std::string(1, char(v.isoColor[2])));
        base->set_isoothercolor_r(std::string(1, char(v.isoOtherColor[0])));
        base->set_isoothercolor_g(std::string(1, char(v.isoOtherColor[1])));
        base->set_isoothercolor_b(std::string(1, char(v.isoOtherColor[2])));
    }
    base->set_fusiontype(v.fusionType);

    // The text repeats three of the values set above, so it has to be updated with them. Its other
    // keys are kept. Text that does not parse gives an empty object, and the result then holds
    // just these three keys.
    QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(measure->measuretempparamjsonstring())).object();
    json.remove(QStringLiteral("fEmissivity"));
    json.remove(QStringLiteral("fRealDistance"));
    json.remove(QStringLiteral("fReflectivity"));
    // The division is done in float and then widened, so 95 is written as roughly 0.94999999 and
    // not as exactly 0.95.
    json.insert(QStringLiteral("fEmissivity"), double(v.emissivity / 100.0f));
    json.insert(QStringLiteral("fRealDistance"), double(metres));
    json.insert(QStringLiteral("fReflectivity"), double(v.reflected / 10.0f));
    measure->set_measuretempparamjsonstring(
        QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString());

    // The old list goes even when writeAnalysers is false; the record then ends up without
    // analysis objects.
    base->clear_analyserlist();
    if (v.writeAnalysers) {
        int written = 0;
        // QMap iterates in ascending key order, so with 40 objects the 35 with the lowest keys are
        // written.
        for (auto it = v.analysers.cbegin(); it != v.analysers.cend() && written < kMaxObjects;
             ++it, ++written) {
            const Analyser_T &a = it.value();
            auto *out = base->add_analyserlist();
            out->set_name(a.name.toUtf8().toStdString());
            out->set_analysertype(a.analyser_type);
            out->set_analysercursor(a.mark_type);
            out->set_showtype(a.show_type);
            out->set_emiss(a.emiss);
            out->set_emisstype(a.emiss_type);
            out->set_distance(a.distance);
            out->set_humidity(a.humidity);
            out->set_reflectt(a.reflect_temp);
            out->set_alarmtype(a.alarm_type);
            out->set_alarmmaxt(a.alarm_maxt);
            out->set_alarmavgt(a.alarm_avg);
            out->set_alarmmint(a.alarm_min);
            for (const QPoint &p : a.point) {
                auto *point = out->add_anapoints();
                // Points of an enlarged image go back to the stored frame's grid. The integer
                // division drops the remainder: 100 is stored as 33 and comes back as 99 on the
                // next load.
                point->set_pointx(v.upscaled ? p.x() / 3 : p.x());
                point->set_pointy(v.upscaled ? p.y() / 3 : p.y());
            }
        }
    }
    // Two bytes per sample, low byte first on every host. Array and length have to change
    // together, and the sample count has to equal the width x height set above, or frameFromRecord
    // refuses the record. An empty frame keeps the stored buffer.
    if (!v.frame.isEmpty()) {
        const int bytes = v.frame.size() * 2;
        std::string data(static_cast<size_t>(bytes), '\0');
        for (int i = 0; i < v.frame.size(); ++i)
            qToLittleEndian<qint16>(v.frame.at(i), reinterpret_cast<uchar *>(&data[size_t(i) * 2]));
        measure->set_bufferarray(data);
        measure->set_bufferlen(bytes);
    }
}

// The source is read completely and closed before anything is written, so both paths may name the
// same file.
bool saveRecord(const QString &sourcePath, const QString &targetPath, const QByteArray &picture,
                const ImageValues &values)
{
    QivraProto::QivraIrImageData record;
    if (!readFile(sourcePath, record))
        return false;
    applyImageValues(record, values);
    return writeFile(targetPath, picture, record);
}

// The name alone is not enough: a listed model with a 160 x 120 frame is not enlarged. Both sides
// are compared with 120, so a frame turned to 90 x 120 still counts.
bool isUpscaledModel(const QString &model, int irWidth, int irHeight)
{
    static const QStringList exact = {"120*90-R",  "120*90-RZ",  "120*90-S",  "120*90-SZ",
                                      "120*90-E",  "120*90-EZ",  "120*90-U",  "120*90-04",
                                      "120*90-04Z", "120*90-05", "120*90-05Z", "120*90-137",
                                      "120*90-139"};
    const bool listed = model.startsWith(QLatin1String("HU132")) || model.startsWith(QLatin1String("KA132"))
                        || exact.contains(model);
    return listed && irWidth <= 120 && irHeight <= 120;
}

// Full names and prefixes are mixed, so the comparison kind matters: "HU132C" is family 1, while
// "HU132", "HU132A" and "HU132V" reach the last test and are family 3. A name that matches nothing
// gives 1.
int curveFamily(const QString &model)
{
    static const QStringList family1 = {"HU132C",    "HU132NH",   "120*90-R",   "120*90-RZ",
                                        "120*90-S",  "120*90-SZ", "120*90-E",   "120*90-EZ",
                                        "120*90-U",  "120*90-137", "120*90-139"};
    static const QStringList family2 = {"120*90-04", "120*90-04Z", "120*90-05", "120*90-05Z"};
    if (model.startsWith(QLatin1String("KA132")))
        return 0;
    if (family1.contains(model))
        return 1;
    if (model.startsWith(QLatin1String("RX04")) || model.startsWith(QLatin1String("RX05"))
        || family2.contains(model))
        return 2;
    if (model == QLatin1String("HU132") || model == QLatin1String("HU132A")
        || model == QLatin1String("HU132V"))
        return 3;
    return 1;
}

// Returns false before touching any output when the record has no usable frame size. It reads only
// the base information; the frame and the analysis objects are fetched by the functions below.
bool copyParameters(const QivraProto::QivraIrImageData &record, double distanceScale,
                    IMAGE_PARAMETERS &out, bool &upscaled)
{
    const auto &b = record.imagebaseinfo();
    if (b.irwidth() < 1 || b.irheight() < 1)
        return false;
    const QString model = QString::fromStdString(b.devicename());
    auto &m = out.measure_param;
    m.distance = Numbers::truncOrZero(b.distance() * distanceScale);
    m.emiss = Numbers::truncOrZero(b.emiss() * 100.0f);
    m.emiss_type = Numbers::truncOrZero(b.emisstype());
    m.ambient_temp = Numbers::truncOrZero(b.ambienttemp() * 10.0f);
    m.humidity = b.humidity();
    m.reflect_temp = Numbers::truncOrZero(b.reflecttemp() * 10.0f);
    auto &info = out.image_info;
    info.fov = Numbers::truncOrZero(b.lensdegree());
    info.temp_range_max = b.temprangemax();
    info.temp_range_min = b.temprangemin();
    // The text carries no zone and is read as local time. Text in another layout gives an invalid
    // QDateTime, which is what setCaptureTime then receives.
    const QDateTime taken = QDateTime::fromString(QString::fromStdString(b.photocreatetime()),
                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    setCaptureTime(info, taken);
    info.manufacturer = QString::fromStdString(b.mnufactureron());
    info.camera_model = model;
    info.serial_number = QString::fromStdString(b.devicesn());
    // The decision uses the stored size, before the enlargement: 120 x 90 is reported as 360 x
    // 270, while frameFromRecord still delivers 120 x 90 samples.
    upscaled = isUpscaledModel(model, b.irwidth(), b.irheight());
    info.ir_width = upscaled ? b.irwidth() * 3 : b.irwidth();
    info.ir_height = upscaled ? b.irheight() * 3 : b.irheight();
    info.has_gps = b.gpson() ? 1 : 0;
    info.latitude = b.latitude();
    info.longitude = b.longitude();
    info.altitude = b.altitude();
    auto &display = out.display_param;
    display.palette_index = LoadPaletteData::unmapPaletteIndex(model, b.paletteindex());
    display.important_level = b.starlevel();
    display.text_note = QString::fromStdString(b.textnotes());
    display.analyser_count = b.analyserlist_size();
    display.fusion_type = b.fusiontype();
    auto &mapping = out.mapping_param;
    mapping.manual_mapping = b.dimmingmode() != 0;
    mapping.tmax_mapping = b.dimmingmaunalmaxtemp();
    mapping.tmin_mapping = b.dimmingmaunalmintemp();
    // Reversed limits, such as a maximum of 20 with a minimum of 30, switch manual mapping off.
    // Equal limits leave it on.
    if (mapping.tmax_mapping < mapping.tmin_mapping)
        mapping.manual_mapping = false;
    auto &iso = out.iso_param;
    iso.iso_type = b.isotype();
    iso.iso_hightemperature = b.isotmax();
    iso.iso_lowtemperature = b.isotmin();
    // An empty field leaves the target's existing value in place instead of setting it to 0.
    auto firstByte = [](const std::string &field, uchar &target) {
        if (!field.empty())
            target = uchar(field[0]);
    };
    firstByte(b.isocolor_r(), iso.iso_color.red);
    firstByte(b.isocolor_g(), iso.iso_color.green);
    firstByte(b.isocolor_b(), iso.iso_color.blue);
    firstByte(b.isoothercolor_r(), iso.iso_othercolor.red);
    firstByte(b.isoothercolor_g(), iso.iso_othercolor.green);
    firstByte(b.isoothercolor_b(), iso.iso_othercolor.blue);
    return true;
}

// The image parameter supplies the fallbacks, so it has to be filled, normally by copyParameters,
// before this call. The order of the record is kept.
QList<Analyser_T> analysersFromRecord(const QivraProto::QivraIrImageData &record, bool upscaled,
                                      const IMAGE_MEASURE_PARAM &image)
{
    QList<Analyser_T> out;
    const auto &list = record.imagebaseinfo().analyserlist();
    const int count = qMin(list.size(), kMaxObjects);
    for (int i = 0; i < count; ++i) {
        const QivraProto::QivraIrAnalyser &in = list.Get(i);
        Analyser_T a;
        a.name = QString::fromStdString(in.name());
        a.analyser_type = in.analysertype();
        a.mark_type = in.analysercursor();
        a.show_type = in.showtype();
        // A show type out of range is derived from the object's type: 1 for types 1, 2, 3 and 5,
        // otherwise 0.
        if (a.show_type < 0 || a.show_type > 4) {
            const int t = a.analyser_type;
            a.show_type = (t == 1 || t == 2 || t == 3 || t == 5) ? 1 : 0;
        }
        // A protobuf number that was not set reads as 0, hence the test below 1. The reflected
        // temperature has no such fallback; zero and negative values are taken as they are.
        a.emiss = in.emiss() < 1 ? image.emiss : in.emiss();
        a.emiss_type = in.emisstype();
        a.distance = in.distance() < 1 ? image.distance : in.distance();
        a.humidity = in.humidity() < 1 ? image.humidity : in.humidity();
        a.reflect_temp = in.reflectt();
        a.alarm_type = in.alarmtype();
        a.alarm_maxt = in.alarmmaxt();
        a.alarm_avg = in.alarmavgt();
        a.alarm_min = in.alarmmint();
        for (const auto &p : in.anapoints())
            a.point.append(upscaled ? QPoint(p.pointx() * 3, p.pointy() * 3)
                                    : QPoint(p.pointx(), p.pointy()));
        out.append(a);
    }
    return out;
}

// All checks come before the resize, so frame is unchanged when the result is false.
bool frameFromRecord(const QivraProto::QivraIrImageData &record, QVector<qint16> &frame)
{
    const auto &b = record.imagebaseinfo();
    const auto &m = record.imagemeasuredata();
    if (m.bufferlen() < 1 || qint64(m.bufferarray().size()) < m.bufferlen())
        return false;
    // An odd length loses its last byte here: 21601 gives 10800 samples, which still fits a 120 x
    // 90 frame. arraysConsistent is stricter and refuses odd lengths.
    const qint64 count = m.bufferlen() / 2;
    if (b.irwidth() < 1 || b.irheight() < 1 || count != qint64(b.irwidth()) * b.irheight())
        return false;
    frame.resize(int(count));
    const auto *bytes = reinterpret_cast<const uchar *>(m.bufferarray().data());
    for (qint64 i = 0; i < count; ++i)
        frame[int(i)] = qFromLittleEndian<qint16>(bytes + i * 2);
    return true;
}

} // namespace QivraRecordFile
