// Saving an image in the kind it was read from: the protobuf-record picture
// (kind 0), the float-block picture (kind 1) and the radiometric JPEG written
// through QFileAnalysis (kind 2).
//
// No save touches the file it replaces before the new content is complete:
// kinds 0 and 1 go through the container writers (temporary file, renamed
// over the target); kind 2 writes its picture into a temporary JPEG beside the
// target, lets the library add its sections there and renames it over the
// target. A save returns false when anything it wrote failed.

#include "Common/Image/infraredimage.h"
#include "Common/Image/infraredimage_p.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/leftoverfiles.h"
#include "Common/Core/numbers.h"
#include "Common/Image/fileanalysissession.h"
#include "Common/ImageFiles/fileanalyserrecords.h"
#include "Common/ImageFiles/floatblockfile.h"
#include "Common/ImageFiles/floatblockjson.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/Palette/loadpalettedata.h"
#include "Common/ImageFiles/qivrarecordfile.h"

#include <QFileAnalysis.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtEndian>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include <unistd.h>

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// Replacement frames of an image algorithm are at most this many pixels, so
// that every byte count of the writers fits a signed 32-bit field.
const quint64 kMaxPixels = 0x7FFFFFFFull / 4;

// A processed save needs its raw data, a size of at least one pixel and a picture.
bool replacementUsable(const void *data, int width, int height, const QImage &picture)
{
    // The sides are checked before they are cast, because a negative int turned into quint64 would
    // become a huge number. Two positive ints multiply without overflow in 64 bits. A 640 x 512
    // frame has 327680 pixels and passes; the limit is 536870911, so four bytes per pixel still
    // stay below 2^31.
    return data && width >= 1 && height >= 1 && !picture.isNull()
           && quint64(width) * quint64(height) <= kMaxPixels;
}

// The image format that the path's suffix names; JPEG for any other suffix.
QByteArray formatOf(const QString &path)
{
    // The suffix is the part behind the last dot, in lower case to match the names Qt lists:
    // "a.PNG" gives "png", while a name without a suffix falls through to "jpg".
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (!suffix.isEmpty() && QImageWriter::supportedImageFormats().contains(suffix))
        return suffix;
    return QByteArrayLiteral("jpg");
}

// The picture encoded at the default quality; empty when it cannot be.
QByteArray encoded(const QImage &picture, const QByteArray &format)
{
    QByteArray out;
    if (picture.isNull())
        return out;
    // The buffer writes straight into out, so out has to outlive it and is complete only after the
    // close below.
    QBuffer buffer(&out);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    QImageWriter writer(&buffer, format);
    // A failed write can leave part of a picture in out. Returning a new empty array keeps that
    // part from callers, which take an empty result as the sign of failure.
    if (!writer.write(picture))
        return QByteArray();
    buffer.close();
    return out;
}

// Writes each value as two bytes, low byte first, whatever the byte order of the host: 0x1234
// becomes 34 12. A null frame, a count of zero or a count whose doubled size would not fit an int
// gives an empty array.
QByteArray littleEndianFrame(const qint16 *data, quint64 count)
{
    QByteArray out;
    if (!data || count == 0 || count > quint64(0x7FFFFFFF) / 2)
        return out;
    out.resize(int(count * 2));
    auto *bytes = reinterpret_cast<uchar *>(out.data());
    for (quint64 i = 0; i < count; ++i)
        qToLittleEndian<qint16>(data[i], bytes + i * 2);
    return out;
}

// Everything of a float-block document that does not come from the parameter
// block as it is.
struct FloatBlockDocument
{
    // Held apart from the parameter block because saveEletricPictureWithImage writes 9 here while
    // the image keeps its own type in memory.
    int fusionType = 0;
    // Writes isotherm type 0 into the document without touching the image's own isotherm settings.
    bool isothermOff = false;
    QByteArray audio;
    // Stays empty for fusion types other than 2, 3 and 9, and also when the coloured frame does
    // not have enough bytes for the image size.
    QByteArray markJpeg;
    QList<Analyser_T> analysers; // ascending id order
    QByteArray tcoreCurve;
    QByteArray tcoreMeasure;
    QByteArray reverseTable;
    QByteArray tcoreConfig;
    // Little-endian bytes from littleEndianFrame; empty when a processed save brings no raw
    // replacement.
    QByteArray y16;
    QByteArray y16Header;
};

// Builds the JSON text that goes into the float block. The parameters come in as const and what
// differs for this save comes from d, so a save that fails later has changed nothing in them. The
// blobs have to be put into the measure object before the root is made, since the root takes a
// copy of it.
QByteArray documentOf(const IMAGE_PARAMETERS &p, const FloatBlockDocument &d)
{
    QJsonObject measure = FloatBlockJson::measureToJson(p.measure_param, p.image_info, d.fusionType);
    FloatBlockJson::putBlob(measure, QStringLiteral("curveBase64"), d.tcoreCurve);
    FloatBlockJson::putBlob(measure, QStringLiteral("tcoreMtParamBase64"), d.tcoreMeasure);
    FloatBlockJson::putBlob(measure, QStringLiteral("reverseBase64"), d.reverseTable);

    QJsonObject iso = FloatBlockJson::isoToJson(p.iso_param);
    // Inserting under an existing key replaces its value, so the type becomes 0 and the other
    // isotherm entries stay as isoToJson made them.
    if (d.isothermOff)
        iso.insert(QStringLiteral("iso_type"), 0);

    // The palette index in memory is mapped for the camera model before it is stored;
    // fillParamRecord does the same for the library's file.
    const int paletteNumber =
        LoadPaletteData::mapPaletteIndex(p.image_info.camera_model, p.display_param.palette_index);

    QJsonArray objects;
    for (const Analyser_T &a : d.analysers)
        objects.append(FloatBlockJson::analyserToJson(a));

    QJsonObject root{
        {QStringLiteral("measure_param"), measure},
        {QStringLiteral("iso_param"), iso},
        {QStringLiteral("mapping_param"), FloatBlockJson::mappingToJson(p.mapping_param)},
        {QStringLiteral("palette_param"), FloatBlockJson::paletteToJson(p.display_param, paletteNumber)},
        {QStringLiteral("mark_param"),
         FloatBlockJson::markToJson(p.display_param.important_level, p.display_param.text_note, d.audio,
                                    d.fusionType, d.markJpeg)},
        {QStringLiteral("analyser_param"), objects},
    };
    // State 0 means that no secondary correction is set, and the whole group is then left out of
    // the document.
    if (p.secondary_param.state != 0)
        root.insert(QStringLiteral("secondary_measure_param"),
                    FloatBlockJson::secondaryToJson(p.secondary_param));
    const QJsonObject other = FloatBlockJson::otherInfosToJson(p.other_infos, d.tcoreConfig);
    // A group that holds the lens id alone is not written.
    if (other.contains(QStringLiteral("stitchType")) || other.contains(QStringLiteral("diagnose_type"))
        || other.contains(QStringLiteral("tcoreConfig")))
        root.insert(QStringLiteral("otherInfos"), other);
    FloatBlockJson::putBlob(root, QStringLiteral("y16Data"), d.y16);
    FloatBlockJson::putBlob(root, QStringLiteral("y16HeadData"), d.y16Header);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The fresh fields of a float block; the copied ones come from the old file.
bool fillBlock(FloatBlock &block, const IMAGE_MEASURE_PARAM &m, double distanceScale, int width,
               int height, const float *temperatures, const QByteArray &json)
{
    // The block stores each side in 16 bits, so a side above 65535 is refused here instead of
    // being cut by the casts below.
    if (width < 1 || height < 1 || width > 0xFFFF || height > 0xFFFF || !temperatures)
        return false;
    const quint64 n = quint64(width) * quint64(height);
    // Two sides that each fit 16 bits can still give too many pixels: 65535 x 65535 is 4294836225,
    // far above the limit. Past this check n also fits the int that sizes the vector.
    if (n > kMaxPixels)
        return false;
    block.width = quint16(width);
    block.height = quint16(height);
    block.temperatures = QVector<float>(int(n));
    std::memcpy(block.temperatures.data(), temperatures, size_t(n) * sizeof(float));
    // The image holds emissivity in hundredths and temperatures in tenths, while the block holds
    // plain floats: 95 becomes 0.95 and an ambient value of 253 becomes 25.3.
    block.emissivity = float(m.emiss) / 100.0f;
    block.ambient = float(m.ambient_temp) / 10.0f;
    block.distance = FloatBlockFile::blockDistance(m.distance, distanceScale);
    // Clamped before it is narrowed to one byte; without that a value of 300 would wrap round to
    // 44.
    block.humidity = quint8(qBound(0, m.humidity, 255));
    block.reflected = float(m.reflect_temp) / 10.0f;
    block.json = json;
    return true;
}

// The parameter record of the library's file with the image's values.
void fillParamRecord(FileParamInfo &info, const IMAGE_PARAMETERS &p, int width, int height,
                     int fusionType)
{
    // Overwrites the fields below and no others. Callers first read the record with
    // getFileParamInfo, so what is not set here keeps the value of the open file. The measurement
    // values go over in the integer units of the image, unlike in fillBlock, which turns them into
    // floats.
    const IMAGE_MEASURE_PARAM &m = p.measure_param;
    info.width = width;
    info.height = height;
    info.emissivity = m.emiss;
    info.emissivityType = m.emiss_type;
    info.humidity = m.humidity;
    info.distance = m.distance;
    info.reflectedTemperature = m.reflect_temp;
    info.referenceTemperature = m.ambient_temp;

    FileImageInfo &image = info.image;
    image.paletteIndex =
        LoadPaletteData::mapPaletteIndex(p.image_info.camera_model, p.display_param.palette_index);
    const IMAGE_ISO_PARAM &iso = p.iso_param;
    image.isothermKind = iso.iso_type;
    image.isothermHigh = Numbers::tenthsRounded(iso.iso_hightemperature);
    image.isothermLow = Numbers::tenthsRounded(iso.iso_lowtemperature);
    image.isothermColor1 = FloatBlockJson::packColor(iso.iso_color);
    image.isothermColor2 = FloatBlockJson::packColor(iso.iso_othercolor);
    image.importance = p.display_param.important_level;
    const QByteArray note = ImageFileKinds::cutUtf8(p.display_param.text_note.toUtf8(), int(sizeof image.note));
    // The record still carries the note read from the file. Clearing the field first keeps the end
    // of a longer old note from showing up behind a shorter new one; the copy then fits because
    // the note was cut to the size of the field.
    std::memset(image.note, 0, sizeof image.note);
    std::memcpy(image.note, note.constData(), size_t(note.size()));
    const IMAGE_MAPPING_PARAM &map = p.mapping_param;
    image.mappingMode = map.manual_mapping ? 1 : 0;
    image.manualMax = Numbers::tenthsRounded(CommonFunction::roundToOneDecimal(map.tmax_mapping));
    image.manualMin = Numbers::tenthsRounded(CommonFunction::roundToOneDecimal(map.tmin_mapping));
    // Comes from the argument and not from p, because saving with a given picture passes 9 here
    // while the normal save passes the image's own type.
    image.fusionType = fusionType;
}


// A new, empty file beside target whose name ends in ".jpg" (the library
// takes no other); empty when none can be made.
QString newTemporaryJpeg(const QString &target)
{
    // The temporary file goes into the target's own folder, since a rename cannot cross from one
    // file system to another.
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    // Each try draws a new random number, written as eight hex digits, so a target "photo.jpg"
    // gives a name such as ".photo.0000a1f3.tmp.jpg". A name already taken costs one of the
    // sixteen tries.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = QStringLiteral(".%1.%2.tmp.jpg")
                                 .arg(info.completeBaseName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        // NewOnly makes the open fail when the file exists. Checking and creating are thus one
        // step, and two saves at the same time cannot end up with the same file.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // The note is taken back by noteClosed in writeThroughLibrary, which runs after
            // success and after failure alike.
            LeftoverFiles::noteOpened(path);
            return path;
        }
        // In a missing folder no other name would work either, so the loop ends early.
        if (!QFileInfo(folder).isDir())
            break;
    }
    return QString();
}

// A short write counts as failure. The flush hands Qt's buffer to the system while the result can
// still be checked, and leaving the function closes the file before the library opens it by name.
bool writeWhole(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size()
           && file.flush();
}

// Opens the finished file again, because by now the library has written to it through a handle of
// its own. Syncing before the rename keeps the target's name from pointing at content that has not
// reached the disk when the power fails.
bool syncFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && ::fsync(file.handle()) == 0;
}

// Writes the picture part into a temporary JPEG beside target, lets the
// library write its open file's sections into it, runs finish on it, then
// renames it over target. On failure the temporary file is removed and target
// is left as it was.
bool writeThroughLibrary(const QString &target, const QByteArray &jpeg,
                         const std::function<bool(const QString &)> &finish)
{
    // An empty picture is how encoded() reports failure; leaving here means that no temporary file
    // is made for it.
    if (jpeg.isEmpty())
        return false;
    const QString temporary = newTemporaryJpeg(target);
    if (temporary.isEmpty())
        return false;
    // The order matters: the JPEG must be there before the library adds its sections to it, and
    // finish may append data that belongs behind them. The chain stops at the first step that
    // fails.
    bool saved = writeWhole(temporary, jpeg)
                 && saveToAnotherFile(QFile::encodeName(temporary).constData()) == 1
                 && (!finish || finish(temporary));
    // The rename puts the temporary file in the target's place together with its permissions, so
    // those of the old target are copied over first.
    if (saved && QFileInfo::exists(target))
        QFile::setPermissions(temporary, QFileInfo(target).permissions());
    // On POSIX the rename replaces the target in one step: a reader finds either the old file or
    // the complete new one.
    saved = saved && syncFile(temporary)
            && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0;
    if (!saved)
        QFile::remove(temporary);
    LeftoverFiles::noteClosed(temporary);
    return saved;
}

} // namespace

// --- The four save operations ---

bool InfraredImage::savePicture()
{
    // The kind-specific methods below lock the same mutex again, which works because it is
    // recursive.
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return false;
    switch (m_kind) {
    case ImageFileKinds::KindQivraRecord:
        // With saveAs and processed both false, the empty path, the null frame, the -1 sizes and
        // the null picture are placeholders that are not used.
        return savePictureWithQivra(false, QString(), nullptr, -1, -1, false, QImage());
    case ImageFileKinds::KindFloatBlock:
        return savePictureWithEletric(false, QString(), nullptr, nullptr, -1, -1, false, QImage());
    case ImageFileKinds::KindFileAnalysis:
        return savePictureWithFileAnalysis(false, QString(), nullptr, -1, -1, false, QImage());
    default:
        return false;
    }
}

bool InfraredImage::savePictureAs(const QString &path)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return false;
    switch (m_kind) {
    case ImageFileKinds::KindQivraRecord:
        return savePictureWithQivra(true, path, nullptr, -1, -1, false, QImage());
    case ImageFileKinds::KindFloatBlock:
        return savePictureWithEletric(true, path, nullptr, nullptr, -1, -1, false, QImage());
    case ImageFileKinds::KindFileAnalysis:
        return savePictureWithFileAnalysis(true, path, nullptr, -1, -1, false, QImage());
    default:
        return false;
    }
}

bool InfraredImage::saveProcessedPicture(const QString &path, int width, int height, const short *y16,
                                         const float *temperatures, const QImage &picture)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return false;
    switch (m_kind) {
    case ImageFileKinds::KindQivraRecord:
        return savePictureWithQivra(true, path, y16, width, height, true, picture);
    case ImageFileKinds::KindFloatBlock:
        // The needs differ by kind: here the temperatures are required and y16 may be null, while
        // the other two kinds require y16 and are not given the temperatures.
        return savePictureWithEletric(true, path, y16, temperatures, width, height, true, picture);
    case ImageFileKinds::KindFileAnalysis:
        return savePictureWithFileAnalysis(true, path, y16, width, height, true, picture);
    default:
        return false;
    }
}

bool InfraredImage::saveWithImage(const QImage &picture, const QString &path)
{
    Guard guard(m_mutex);
    if (m_state != Loaded)
        return false;
    // Pictures of the protobuf-record kind have no case here, so they end in the default branch
    // with false.
    switch (m_kind) {
    case ImageFileKinds::KindFloatBlock:
        return saveEletricPictureWithImage(true, path, picture);
    case ImageFileKinds::KindFileAnalysis:
        return saveFileAnalysisPictureWithImage(true, path, picture);
    default:
        return false;
    }
}

// Chooses the picture that is written as the visible part of the file: the replacement for a
// processed save, else the overlay when there is one, else a freshly drawn picture. It reads the
// isotherm settings of m_param, and the savers set the new size there before they call it. A null
// result becomes an empty JPEG in encoded(), which makes the save fail.
QImage InfraredImage::savedPicturePart(bool processed, const QImage &replacement)
{
    Guard guard(m_mutex);
    QImage part;
    // A deep copy, since the bars are painted into part and must not appear in the caller's
    // picture. The overlay is copied for the same reason.
    if (processed)
        part = replacement.copy();
    else if (!m_overlayImage.isNull())
        part = m_overlayImage.copy();
    else
        part = getImageWithCursors(QImage());
    if (part.isNull())
        return part;
    if (m_settings.getSettingValue(QStringLiteral("palette_save")).toInt() == 0) {
        // Indexed and grey pictures cannot be painted on.
        switch (part.format()) {
        case QImage::Format_Mono:
        case QImage::Format_MonoLSB:
        case QImage::Format_Indexed8:
        case QImage::Format_Alpha8:
        case QImage::Format_Grayscale8:
        case QImage::Format_Grayscale16:
            part = part.convertToFormat(QImage::Format_RGB32);
            break;
        default:
            break;
        }
        drawColorBar(&part);
        if (m_param.iso_param.iso_type != 0)
            drawIsothermBar(&part);
    }
    return part;
}

// --- Kind 1: JPEG + float block with JSON ---

bool InfraredImage::savePictureWithEletric(bool saveAs, const QString &path, const short *y16,
                                           const float *temperatures, int width, int height,
                                           bool processed, const QImage &picture)
{
    Guard guard(m_mutex);
    if (m_state != Loaded || m_kind != ImageFileKinds::KindFloatBlock)
        return false;
    // The float temperatures are the required data of this kind; a missing y16 just leaves the raw
    // frame out of the document.
    if (processed && !replacementUsable(temperatures, width, height, picture))
        return false;
    // Needed for a save under another name too, as saveBlock takes the copied parts of the block
    // from the file that was read.
    const QString source = getFilePath();
    const QString target = saveAs ? path : source;
    if (source.isEmpty() || target.isEmpty())
        return false;

    // Remembered because m_param takes the new size before drawing and has to get the old one back
    // when the save fails.
    const int oldWidth = m_param.image_info.ir_width;
    const int oldHeight = m_param.image_info.ir_height;
    const int w = processed ? width : oldWidth;
    const int h = processed ? height : oldHeight;
    if (w < 1 || h < 1)
        return false;
    const quint64 pixels = quint64(w) * quint64(h);
    const float *matrix = temperatures;
    if (!processed) {
        // The count has to match exactly, because fillBlock copies one float for each pixel of the
        // size without knowing how long the matrix is.
        if (!m_fileTemperatures.present() || m_fileTemperatures.count != pixels)
            return false;
        matrix = m_fileTemperatures.data.get();
    }

    FloatBlockDocument doc;
    doc.fusionType = m_param.display_param.fusion_type;
    doc.isothermOff = processed;
    if (m_audio.present())
        doc.audio = QByteArray(m_audio.data.get(), int(m_audio.count));
    const int fusion = doc.fusionType;
    if (fusion == 2 || fusion == 3 || fusion == 9) {
        // The coloured frame at its own size, red and blue exchanged.
        const quint64 own = quint64(qMax(oldWidth, 0)) * quint64(qMax(oldHeight, 0));
        QImage mark;
        // The layout is told from the byte count. Four bytes per pixel are tested first, since
        // such a buffer would pass the test for three as well: a 640 x 512 frame needs 1310720
        // bytes with four and 983040 with three.
        if (own > 0 && m_rgb.present() && m_rgb.count >= own * 4)
            mark = infraredimage_p::swappedCopy(m_rgb.data.get(), oldWidth, oldHeight, oldWidth * 4,
                                                QImage::Format_RGBA8888);
        else if (own > 0 && m_rgb.present() && m_rgb.count >= own * 3)
            mark = QImage(m_rgb.data.get(), oldWidth, oldHeight, oldWidth * 3, QImage::Format_RGB888).copy();
        // When neither layout fits, mark is a null picture and the result is empty; the save then
        // goes on without a mark picture.
        doc.markJpeg = encoded(mark, QByteArrayLiteral("jpeg"));
    }
    // The objects' points belong to the old frame, so a processed save, whose size may differ,
    // writes none.
    if (!processed)
        doc.analysers = m_analysers.values();
    doc.tcoreCurve = m_tcoreCurve;
    doc.tcoreMeasure = m_tcoreMeasure;
    doc.reverseTable = m_reverseTable;
    doc.tcoreConfig = m_tcoreConfig;
    if (processed) {
        // The old frame no longer fits the new size: only a replacement is written.
        if (y16)
            doc.y16 = littleEndianFrame(y16, pixels);
    } else if (m_y16.present()) {
        doc.y16 = littleEndianFrame(m_y16.data.get(), m_y16.count);
    }
    doc.y16Header = m_y16Header;

    FloatBlock block;
    if (!fillBlock(block, m_param.measure_param, distanceScale(), w, h, matrix, documentOf(m_param, doc)))
        return false;

    // The picture part is drawn at the size it is saved with.
    m_param.image_info.ir_width = w;
    m_param.image_info.ir_height = h;
    const QByteArray jpeg = encoded(savedPicturePart(processed, picture), formatOf(target));
    const bool saved = !jpeg.isEmpty() && FloatBlockFile::saveBlock(source, target, jpeg, block);
    // After a failure the image still holds its old frames, so the size that describes them is put
    // back.
    if (!saved) {
        m_param.image_info.ir_width = oldWidth;
        m_param.image_info.ir_height = oldHeight;
    } else {
        fileRewritten(target);
    }
    return saved;
}

// Saves the image's unchanged temperatures and raw frame together with a given picture, which is
// used twice: as the mark picture inside the document and as the base of the visible part.
// Analysis objects are not written and the isotherm is switched off in the document. The size in
// m_param is not changed, so a failure leaves nothing to restore.
bool InfraredImage::saveEletricPictureWithImage(bool saveAs, const QString &path, const QImage &picture)
{
    Guard guard(m_mutex);
    if (m_state != Loaded || m_kind != ImageFileKinds::KindFloatBlock || picture.isNull())
        return false;
    const QString source = getFilePath();
    const QString target = saveAs ? path : source;
    if (source.isEmpty() || target.isEmpty())
        return false;
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    if (w < 1 || h < 1 || !m_fileTemperatures.present() || m_fileTemperatures.count != quint64(w) * quint64(h))
        return false;

    FloatBlockDocument doc;
    // One of the three types for which savePictureWithEletric also writes a mark picture.
    doc.fusionType = 9;
    doc.isothermOff = true;
    doc.markJpeg = encoded(picture, QByteArrayLiteral("jpeg"));
    // Here the mark picture is the point of the save, so failing to encode it ends the save,
    // unlike in savePictureWithEletric.
    if (doc.markJpeg.isEmpty())
        return false;
    if (m_audio.present())
        doc.audio = QByteArray(m_audio.data.get(), int(m_audio.count));
    doc.tcoreCurve = m_tcoreCurve;
    doc.tcoreMeasure = m_tcoreMeasure;
    doc.reverseTable = m_reverseTable;
    doc.tcoreConfig = m_tcoreConfig;
    if (m_y16.present())
        doc.y16 = littleEndianFrame(m_y16.data.get(), m_y16.count);
    doc.y16Header = m_y16Header;

    FloatBlock block;
    if (!fillBlock(block, m_param.measure_param, distanceScale(), w, h, m_fileTemperatures.data.get(),
                   documentOf(m_param, doc)))
        return false;
    const QByteArray jpeg = encoded(getImageWithCursors(picture), formatOf(target));
    if (jpeg.isEmpty() || !FloatBlockFile::saveBlock(source, target, jpeg, block))
        return false;
    fileRewritten(target);
    return true;
}

// --- Kind 0: JPEG + protobuf record ---

bool InfraredImage::savePictureWithQivra(bool saveAs, const QString &path, const short *y16, int width,
                                         int height, bool processed, const QImage &picture)
{
    Guard guard(m_mutex);
    if (m_state != Loaded || m_kind != ImageFileKinds::KindQivraRecord)
        return false;
    if (processed && !replacementUsable(y16, width, height, picture))
        return false;
    const QString source = getFilePath();
    const QString target = saveAs ? path : source;
    if (source.isEmpty() || target.isEmpty())
        return false;

    const int oldWidth = m_param.image_info.ir_width;
    const int oldHeight = m_param.image_info.ir_height;
    QivraRecordFile::ImageValues v;
    // The raw frame is always the image's current one, at the size it is stored with.
    const qint16 *frame = nullptr;
    quint64 frameCount = 0;
    if (processed) {
        v.width = width;
        v.height = height;
        frame = y16;
        frameCount = quint64(width) * quint64(height);
    } else if (m_upscaled) {
        // An enlarged image has three times the stored width and height. The small frame is what
        // gets saved: an image of 768 x 576 is written as 256 x 192 with 49152 values from
        // m_smallY16.
        v.width = oldWidth / 3;
        v.height = oldHeight / 3;
        frame = m_smallY16.data.get();
        frameCount = m_smallY16.count;
    } else {
        v.width = oldWidth;
        v.height = oldHeight;
        frame = m_y16.data.get();
        frameCount = m_y16.count;
    }
    // The copy below trusts frameCount, so it must equal the size that goes into the record. This
    // also catches a frame that is missing or was left over from another size.
    if (v.width < 1 || v.height < 1 || !frame || frameCount != quint64(v.width) * quint64(v.height)
        || frameCount > kMaxPixels)
        return false;
    v.frame = QVector<qint16>(int(frameCount));
    std::memcpy(v.frame.data(), frame, size_t(frameCount) * sizeof(qint16));

    const IMAGE_MEASURE_PARAM &m = m_param.measure_param;
    const InfraredImageDisplayParam &d = m_param.display_param;
    v.textNote = d.text_note;
    v.emissivity = m.emiss;
    v.emissivityType = m.emiss_type;
    v.ambient = m.ambient_temp;
    v.distance = m.distance;
    v.distanceScale = distanceScale();
    v.humidity = m.humidity;
    v.reflected = m.reflect_temp;
    v.paletteIndex = d.palette_index;
    v.starLevel = d.important_level;
    const IMAGE_MAPPING_PARAM &map = m_param.mapping_param;
    v.manualMapping = map.manual_mapping;
    v.mappingMax = map.tmax_mapping;
    v.mappingMin = map.tmin_mapping;
    const IMAGE_ISO_PARAM &iso = m_param.iso_param;
    v.isoType = iso.iso_type;
    v.isoHigh = iso.iso_hightemperature;
    v.isoLow = iso.iso_lowtemperature;
    v.isoColor[0] = iso.iso_color.red;
    v.isoColor[1] = iso.iso_color.green;
    v.isoColor[2] = iso.iso_color.blue;
    v.isoOtherColor[0] = iso.iso_othercolor.red;
    v.isoOtherColor[1] = iso.iso_othercolor.green;
    v.isoOtherColor[2] = iso.iso_othercolor.blue;
    v.fusionType = d.fusion_type;
    // Set only when the small frame is the one written; a processed frame is stored at the size it
    // came with.
    v.upscaled = m_upscaled && !processed;
    // A flag of its own is needed because the list is empty in two cases: a processed save, and an
    // image that has no objects.
    v.writeAnalysers = !processed;
    if (!processed)
        v.analysers = m_analysers;

    // For an enlarged image m_param keeps the large size, so the picture is drawn large while the
    // record holds a third of each side.
    if (processed) {
        m_param.image_info.ir_width = width;
        m_param.image_info.ir_height = height;
    }
    const QByteArray jpeg = encoded(savedPicturePart(processed, picture), formatOf(target));
    const bool saved = !jpeg.isEmpty() && QivraRecordFile::saveRecord(source, target, jpeg, v);
    if (!saved) {
        m_param.image_info.ir_width = oldWidth;
        m_param.image_info.ir_height = oldHeight;
    } else {
        fileRewritten(target);
    }
    return saved;
}

// --- Kind 2: radiometric JPEG through QFileAnalysis ---

bool InfraredImage::savePictureWithFileAnalysis(bool saveAs, const QString &path, const short *y16,
                                                int width, int height, bool processed,
                                                const QImage &picture)
{
    Guard guard(m_mutex);
    if (m_state != Loaded || m_kind != ImageFileKinds::KindFileAnalysis)
        return false;
    if (processed && !replacementUsable(y16, width, height, picture))
        return false;
    const QString target = saveAs ? path : getFilePath();
    if (target.isEmpty())
        return false;

    // Taken after the image's mutex, the same order as in the measuring methods; the reverse order
    // in one place could deadlock. It is held until the file is written, because the set calls
    // below change state inside the library that saveToAnotherFile then writes out.
    FileAnalysisSession::Lock session = FileAnalysisSession::lock();
    // The library may hold another image's file; this pushes this image's
    // size, raw frame and parameters to its own.
    if (!acquireFileAnalysis(true))
        return false;

    const int oldWidth = m_param.image_info.ir_width;
    const int oldHeight = m_param.image_info.ir_height;
    const int w = processed ? width : oldWidth;
    const int h = processed ? height : oldHeight;
    // The file's frame is the image's own, of the size it is saved with.
    if (!processed && (w < 1 || h < 1 || !m_y16.present() || m_y16.count != quint64(w) * quint64(h)))
        return false;
    FileParamInfo info{};
    if (getFileParamInfo(&info) != 1)
        return false;
    fillParamRecord(info, m_param, w, h, m_param.display_param.fusion_type);
    if (setFileParamInfo(&info) != 1)
        return false;

    if (processed) {
        // Set only for a processed save, as the image's own frame is already in the library by
        // now. The cast keeps the bits, so -1 is passed as 65535, and the count fits 32 bits
        // because replacementUsable limited it.
        if (setFileY16Info(reinterpret_cast<const uint16_t *>(y16), uint32_t(quint64(w) * quint64(h))) != 1)
            return false;
        if (setFileAnalysersInfo(nullptr, 0) != 1)
            return false;
    } else {
        // Declared outside the try block so that the memory behind data() is still there when the
        // library reads it. Running out of memory while building the records is reported as a
        // failed save.
        std::unique_ptr<FileAnalyserRecords> records;
        try {
            records = std::make_unique<FileAnalyserRecords>(m_analysers.values().toVector(),
                                                            FileAnalyserRecords::WithoutResults);
        } catch (const std::bad_alloc &) {
            return false;
        }
        if (setFileAnalysersInfo(records->data(), records->count()) != 1)
            return false;
    }

    m_param.image_info.ir_width = w;
    m_param.image_info.ir_height = h;
    // A save in place stays a JPEG whatever the file's suffix is; a save under a new name follows
    // the suffix of that name.
    const QByteArray jpeg = encoded(savedPicturePart(processed, picture), saveAs ? formatOf(target)
                                                                                  : QByteArrayLiteral("jpg"));
    // The kept float-block tail of an Exif-variant file goes behind the new JPEG.
    const bool saved =
        writeThroughLibrary(target, jpeg, [this](const QString &temporary) { return appendKeptTail(temporary); });
    if (!saved) {
        m_param.image_info.ir_width = oldWidth;
        m_param.image_info.ir_height = oldHeight;
    } else {
        fileRewritten(target);
    }
    return saved;
}

// Stores the given picture as the file's single mark and also uses it as the base of the visible
// part. The record gets fusion type 9 and an empty object list, while m_param itself stays as it
// is.
bool InfraredImage::saveFileAnalysisPictureWithImage(bool saveAs, const QString &path, const QImage &picture)
{
    Guard guard(m_mutex);
    if (m_state != Loaded || m_kind != ImageFileKinds::KindFileAnalysis || picture.isNull())
        return false;
    const QString target = saveAs ? path : getFilePath();
    if (target.isEmpty())
        return false;
    // Encoded before the session is locked, so a picture that cannot be encoded ends the save
    // before anything in the library has changed.
    QByteArray mark = encoded(picture, QByteArrayLiteral("jpeg"));
    if (mark.isEmpty())
        return false;

    FileAnalysisSession::Lock session = FileAnalysisSession::lock();
    if (!acquireFileAnalysis(true))
        return false;
    FileParamInfo info{};
    if (getFileParamInfo(&info) != 1)
        return false;
    fillParamRecord(info, m_param, m_param.image_info.ir_width, m_param.image_info.ir_height, 9);
    if (setFileParamInfo(&info) != 1)
        return false;
    if (setFileAnalysersInfo(nullptr, 0) != 1)
        return false;
    // The item points into mark's own memory, so mark must stay alive and unchanged until the call
    // below has returned.
    const FileVLMark item{uint32_t(mark.size()), reinterpret_cast<uint8_t *>(mark.data())};
    if (setFileVLMarksInfo(&item, 1) != 1)
        return false;

    const QByteArray jpeg = encoded(getImageWithCursors(picture), saveAs ? formatOf(target)
                                                                        : QByteArrayLiteral("jpg"));
    // The kept tail of an Exif-variant file is not appended here.
    if (!writeThroughLibrary(target, jpeg, nullptr))
        return false;
    fileRewritten(target);
    return true;
}
