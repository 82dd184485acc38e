// Loading float-block pictures: the parameter-only, full and analysis loads.

#include "Common/Image/infraredimage.h"
#include "Common/Core/numbers.h"
#include "Common/Image/infraredimage_p.h"

#include "Common/Core/commonfunction.h"
#include "Common/ImageFiles/floatblockfile.h"
#include "Common/ImageFiles/floatblockjson.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/Palette/loadpalettedata.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <cfloat>
#include <cstring>
#include <exception>
#include <mutex>

namespace {
using Guard = std::lock_guard<std::recursive_mutex>;

// The whole file; false for a file that cannot be read or is shorter than its trailer.
bool readBlockFile(const QString &path, QByteArray &content)
{
    // A failed read can leave bytes in content, but both callers declare a fresh array and drop it
    // on false, so nothing partial is kept.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    content = file.readAll();
    file.close();
    return content.size() >= FloatBlockFile::kTrailerSize;
}

// The block's measurement values, capture time, size, texts and position.
void takeBlockParameters(const FloatBlock &block, IMAGE_PARAMETERS &param)
{
    IMAGE_MEASURE_PARAM &measure = param.measure_param;
    InfraredImageInfo &info = param.image_info;
    // The model has to be decoded before the distance, because the distance's store scale is
    // looked up by parameter name and model.
    const QString model = QString::fromUtf8(block.deviceName);
    measure.distance = FloatBlockFile::storedDistance(
        block.distance, CommonFunction::getParamStoreScale(QStringLiteral("distance"), model));
    // The block holds a fraction and plain degrees, while the parameters hold hundredths and
    // tenths: an emissivity of 0.5 becomes 50 and an ambient value of 25.5 becomes 255.
    measure.emiss = Numbers::truncOrZero(block.emissivity * 100.0f);
    measure.ambient_temp = Numbers::truncOrZero(block.ambient * 10.0f);
    measure.humidity = block.humidity;
    measure.reflect_temp = Numbers::truncOrZero(block.reflected * 10.0f);
    info.fov = block.lensAngle;
    info.temp_range_max = FLT_MAX;
    info.temp_range_min = FLT_MIN;

    // Text that does not fit the pattern gives an invalid QDateTime, which is handed to
    // setCaptureTime as it is.
    const QDateTime taken = QDateTime::fromString(QString::fromLatin1(block.captureTime),
                                                  QStringLiteral("yyyyMMddHHmmss"));
    setCaptureTime(info, taken);

    info.ir_width = block.width;
    info.ir_height = block.height;
    info.camera_model = model;
    info.serial_number = QString::fromUtf8(block.serialNumber);
    info.manufacturer = QString::fromUtf8(block.manufacturer);

    info.longitude = block.longitude;
    // The round trip through float cuts the latitude to about seven significant digits; the
    // longitude is assigned without it.
    info.latitude = double(float(block.latitude));
    info.altitude = double(block.altitude);
    // Zero for both coordinates means no position. A point on the equator still counts as long as
    // its longitude is not zero.
    info.has_gps = (info.latitude != 0.0 || info.longitude != 0.0) ? 1 : 0;
}

// The JSON document as an object; false when it does not parse to one.
bool parseDocument(const QByteArray &json, QJsonObject &root)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A valid JSON array is refused too, since callers look up named groups. On failure root keeps
    // what it had.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    root = document.object();
    return true;
}

// "otherInfos" when present; false when the group is absent.
bool takeOtherInfos(const QJsonObject &root, int stitchDefault, ImageOtherInfos &infos)
{
    // An absent group leaves infos untouched; a present one is read even if it is not an object,
    // because toObject then gives an empty object.
    if (!root.contains(QStringLiteral("otherInfos")))
        return false;
    FloatBlockJson::otherInfosFromJson(root.value(QStringLiteral("otherInfos")).toObject(), stitchDefault,
                                       infos);
    return true;
}

// A Base64 blob replaces the kept one only when it decodes to something.
void takeBlob(const QJsonObject &object, const char *key, QByteArray &into)
{
    const QByteArray blob = FloatBlockJson::blobFromJson(object, QLatin1String(key));
    if (!blob.isEmpty())
        into = blob;
}

} // namespace

// The state test comes first, so the file is not read for a picture that is already loaded. The
// file content is kept only after loadEletric has succeeded.
bool InfraredImage::openPictureWithEletric(const QString &path)
{
    Guard guard(m_mutex);
    QByteArray content;
    if (m_state == Loaded || !readBlockFile(path, content) || !loadEletric(path, content, true))
        return false;
    keepFileContent(content);
    return true;
}

// Same path as openPictureWithEletric, but analysis objects are skipped and a block without a
// usable JSON document still loads.
bool InfraredImage::openEletricPictureWithoutAnalyser(const QString &path)
{
    Guard guard(m_mutex);
    QByteArray content;
    if (m_state == Loaded || !readBlockFile(path, content) || !loadEletric(path, content, false))
        return false;
    keepFileContent(content);
    return true;
}

// Fills the picture in dependent steps: block values, JSON values, companion, temperatures,
// statistics, then colours. It takes no lock itself; the open methods above hold m_mutex. A
// failure halfway leaves the members partly filled, and callers tell this from the false result,
// as m_state is set to Loaded only at the two successful exits.
bool InfraredImage::loadEletric(const QString &path, const QByteArray &content, bool withAnalysers)
{
    if (m_state == Loaded || content.size() < FloatBlockFile::kTrailerSize)
        return false;
    try {
        resetPicture();
        // Blobs left by an earlier load that failed must not steer this picture.
        m_tcoreConfig.clear();
        m_tcoreCurve.clear();
        m_tcoreMeasure.clear();
        m_reverseTable.clear();
        m_y16Header.clear();
        FloatBlock block;
        if (!block.parse(content))
            return false;
        m_kind = ImageFileKinds::KindFloatBlock;
        // The block's values go in before the JSON is read, so whatever measureFromJson writes to
        // the same fields wins. The picture size set here is also what addLoadedAnalysers later
        // uses to clamp contours.
        takeBlockParameters(block, m_param);

        IMAGE_MEASURE_PARAM &measure = m_param.measure_param;
        InfraredImageInfo &info = m_param.image_info;
        InfraredImageDisplayParam &display = m_param.display_param;
        // This is a reference, so the palette lookups below see the model as it stands after the
        // JSON has been applied.
        const QString &model = info.camera_model;
        const int w = block.width;
        const int h = block.height;
        // Both factors are widened before multiplying, so large sizes do not overflow int. A 640 x
        // 480 picture gives 307200.
        const quint64 pixels = quint64(w) * quint64(h);

        // The JSON document: the analysis load needs it, the full load goes on without it.
        QJsonObject root;
        const bool parsed = parseDocument(block.json, root);
        if (!parsed && withAnalysers)
            return false;
        // Stays null when there is no JSON document or no mark was decoded, and that selects the
        // palette route at the end.
        QImage mark;
        if (parsed) {
            const QJsonObject measureJson = root.value(QStringLiteral("measure_param")).toObject();
            FloatBlockJson::measureFromJson(measureJson, measure, info, display.fusion_type);
            takeBlob(measureJson, "curveBase64", m_tcoreCurve);
            takeBlob(measureJson, "tcoreMtParamBase64", m_tcoreMeasure);
            takeBlob(measureJson, "reverseBase64", m_reverseTable);

            FloatBlockJson::isoFromJson(root.value(QStringLiteral("iso_param")).toObject(), m_param.iso_param);
            FloatBlockJson::mappingFromJson(root.value(QStringLiteral("mapping_param")).toObject(),
                                            m_param.mapping_param);

            const int number =
                FloatBlockJson::paletteFromJson(root.value(QStringLiteral("palette_param")).toObject(), display);
            // The stored palette number depends on the camera model and is translated to the index
            // that mapWithPalette takes below.
            display.palette_index = LoadPaletteData::unmapPaletteIndex(model, number);

            const QJsonObject markJson = root.value(QStringLiteral("mark_param")).toObject();
            display.important_level = FloatBlockJson::readInt(markJson, QStringLiteral("important_level"), 0);
            FloatBlockJson::noteFromJson(markJson, display.text_note);
            // An absent voice note arrives as an empty array, which clears the old note and
            // succeeds. False here means that memory could not be allocated.
            if (!storeVoiceNote(FloatBlockJson::audioFromJson(markJson)))
                return false;
            decodeMarkImage(display.fusion_type, markJson.value(QStringLiteral("vl_mark")).toArray(), &mark);

            // Objects from an earlier picture are dropped before the new ones are added, since
            // addLoadedAnalysers only inserts. Without analysers m_analysers is not touched here.
            if (withAnalysers) {
                m_analysers.clear();
                addLoadedAnalysers(FloatBlockJson::analysersFromJson(
                    root.value(QStringLiteral("analyser_param")).toArray(), measure));
            }

            FloatBlockJson::secondaryFromJson(root, measure, m_param.secondary_param);

            // The two loads pass different stitch defaults, -1 with analysers and 0 without. The
            // blob is looked up only when the group exists.
            if (takeOtherInfos(root, withAnalysers ? -1 : 0, m_param.other_infos))
                takeBlob(root.value(QStringLiteral("otherInfos")).toObject(), "tcoreConfig", m_tcoreConfig);

            // Whole 16-bit values only: an odd last byte is dropped.
            const QByteArray raw = FloatBlockJson::blobFromJson(root, QStringLiteral("y16Data"));
            const quint64 values = quint64(raw.size()) / 2;
            // An absent or one-byte blob is no error: m_y16 is then left alone and the load goes
            // on with the stored temperatures.
            if (values > 0) {
                if (!m_y16.allocate(values, false))
                    return false;
                // The conversion gives the right values on hosts of either byte order. It fills
                // the whole buffer, which is why the allocation above need not zero it.
                qFromLittleEndian<qint16>(raw.constData(), qsizetype(values), m_y16.data.get());
            }
            takeBlob(root, "y16HeadData", m_y16Header);
        }

        // The result is ignored because a picture without a visible-light companion is still
        // complete.
        loadVisibleCompanion(path);

        // Temperatures as stored, the current ones from them, and the statistics.
        if (quint64(block.temperatures.size()) != pixels || !m_fileTemperatures.allocate(pixels, false)
            || !m_temperatures.allocate(pixels, false) || !m_y8.allocate(pixels))
            return false;
        // Two separate copies are kept, so m_fileTemperatures still holds the stored values when
        // the current ones are changed.
        std::memcpy(m_fileTemperatures.data.get(), block.temperatures.constData(), size_t(pixels) * sizeof(float));
        std::memcpy(m_temperatures.data.get(), block.temperatures.constData(), size_t(pixels) * sizeof(float));
        block.temperatures.clear();
        // Runs before the statistics, which would otherwise miss any change it makes to the
        // current temperatures.
        updateSecondaryTemperatures();
        refreshStatistics();

        // The colour-image route leaves a finished colour picture; no palette follows.
        m_colorImage = QImage();
        mapFloatBlockFrame();
        // On this exit neither m_paletteFamily nor m_rgb is set by this load; the picture is in
        // m_colorImage.
        if (!m_colorImage.isNull()) {
            m_state = Loaded;
            return true;
        }

        m_paletteFamily = LoadPaletteData::getModelPaletteType(model);
        if (mark.isNull()) {
            // Four bytes per pixel: 640 x 480 needs 1228800 bytes.
            if (!m_rgb.allocate(pixels * 4))
                return false;
            if (display.custom_palette)
                LoadPaletteData::mapWithColorList(m_rgb.data.get(), m_y8.data.get(), w, h, display.custom_colors);
            else
                LoadPaletteData::getInstance()->mapWithPalette(m_rgb.data.get(), m_y8.data.get(), w, h, m_paletteFamily,
                                         display.palette_index);
        } else {
            // The buffer takes the mark's own byte size, including any row padding of the QImage,
            // and not pixels * 4.
            const quint64 bytes = quint64(mark.sizeInBytes());
            if (!m_rgb.allocate(bytes, false))
                return false;
            std::memcpy(m_rgb.data.get(), mark.constBits(), size_t(bytes));
        }

        m_state = Loaded;
        return true;
    } catch (const std::exception &e) {
        infraredimage_p::logLoadException("OpenPictureWithEletric", e.what());
    } catch (...) {
        infraredimage_p::logLoadException("OpenPictureWithEletric", "");
    }
    return false;
}

// Locks m_mutex and then calls a method that locks it again, which works because the mutex is
// recursive.
bool InfraredImage::openPictureWithEletricStaticParam(const QString &path)
{
    Guard guard(m_mutex);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return eletricStaticParam(file);
}

// Fills the parameters without pixels, palettes or analysis objects, and does not mark the picture
// as loaded. A sequential device cannot seek to the trailer, so it is read whole; other devices go
// through readParameters.
bool InfraredImage::eletricStaticParam(QIODevice &file)
{
    Guard guard(m_mutex);
    try {
        // A sequential device is left out of this test because its size() does not give the total
        // length; its content is measured after reading.
        if (!file.isSequential() && file.size() < FloatBlockFile::kTrailerSize)
            return false;
        FloatBlock block;
        if (file.isSequential()) {
            const QByteArray content = file.readAll();
            if (content.size() < FloatBlockFile::kTrailerSize)
                return false;
            // The reset waits until the length is known to suffice, so input that is too short
            // leaves the current picture alone.
            resetPicture();
            if (!block.parse(content, nullptr, false))
                return false;
        } else {
            resetPicture();
            if (!FloatBlockFile::readParameters(file, block))
                return false;
        }
        m_kind = ImageFileKinds::KindFloatBlock;
        takeBlockParameters(block, m_param);
        // takeBlockParameters does not set this field, so it gets a definite value here.
        m_param.measure_param.emiss_type = 0;

        QJsonObject root;
        // The block's own values are enough for this load, so a missing or broken JSON document
        // still counts as success.
        if (!parseDocument(block.json, root))
            return true;
        const QJsonObject measureJson = root.value(QStringLiteral("measure_param")).toObject();
        // The JSON distance takes precedence; the block's distance is passed as the fallback for a
        // missing key.
        m_param.measure_param.distance =
            FloatBlockJson::readInt(measureJson, QStringLiteral("distance"), m_param.measure_param.distance);
        takeOtherInfos(root, 0, m_param.other_infos);
        return true;
    } catch (const std::exception &e) {
        infraredimage_p::logLoadException("OpenPictureWithEletric", e.what());
    } catch (...) {
        infraredimage_p::logLoadException("OpenPictureWithEletric", "");
    }
    return false;
}
