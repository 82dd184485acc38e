// Opening an image by the kind of its file.

#include "Common/infraredimage.h"

#include "Common/commonfunction.h"
#include "Common/floatblockfile.h"
#include "Common/floatblockjson.h"
#include "Common/imagefilekinds.h"
#include "Common/qivrarecordfile.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include <mutex>

namespace {
using Guard = std::lock_guard<std::recursive_mutex>;

// Truncates toward zero; values outside int (or NaN) give 0.
int truncated(float value)
{
    // Converting a float that int cannot hold is undefined, so the range is tested first. The test
    // is written negated because NaN fails both comparisons and so ends up in the 0 branch.
    if (!(value > -2147483648.0f && value < 2147483648.0f))
        return 0;
    return int(value);
}
}

bool InfraredImage::getPictureType(const QString &path, int &kind)
{
    return ImageFileKinds::getPictureType(path, kind);
}

bool InfraredImage::isExifPicture(const QByteArray &content)
{
    return !content.isNull() && ImageFileKinds::isExifPicture(content);
}

// Kinds 0 and 1 have only their parameter-only loads so far: opening them fails.
bool InfraredImage::openPicture()
{
    Guard guard(m_mutex);
    const QString path = getFilePath();
    int kind = -1;
    // An object whose m_state is already above 0 is refused before the file is examined.
    if (m_state > 0 || path.isEmpty() || !getPictureType(path, kind))
        return false;
    switch (kind) {
    case ImageFileKinds::KindExifFloatBlock:
        // This kind shares its load with KindFileAnalysis, so the flag is set before the call and
        // is already in place while the load runs.
        m_exifVariant = true;
        return openPictureWithFileAnalysis(path);
    case ImageFileKinds::KindFileAnalysis:
        return openPictureWithFileAnalysis(path);
    default:
        return false;
    }
}

bool InfraredImage::openPictureWithoutAnalyser()
{
    Guard guard(m_mutex);
    const QString path = getFilePath();
    int kind = -1;
    if (m_state > 0 || path.isEmpty() || !getPictureType(path, kind))
        return false;
    switch (kind) {
    case ImageFileKinds::KindExifFloatBlock:
        m_exifVariant = true;
        return openFileAnalysisPictureWithoutAnalyser(path);
    case ImageFileKinds::KindFileAnalysis:
        return openFileAnalysisPictureWithoutAnalyser(path);
    default:
        return false;
    }
}

bool InfraredImage::openPictureStaticParam()
{
    // The loads called below lock m_mutex again on the same thread, which works only because the
    // mutex is recursive.
    Guard guard(m_mutex);
    const QString path = getFilePath();
    int kind = -1;
    // Unlike openPicture there is no m_state test, so the parameters can also be read for an
    // object that is already open.
    if (path.isEmpty() || !getPictureType(path, kind))
        return false;
    switch (kind) {
    case ImageFileKinds::KindQivraRecord:
        return openPictureWithQivraStaticParam(path);
    case ImageFileKinds::KindFloatBlock:
        return openPictureWithEletricStaticParam(path);
    case ImageFileKinds::KindFileAnalysis:
    case ImageFileKinds::KindExifFloatBlock:
        return openPictureWithFileAnalysisStaticParam(path);
    default:
        return false;
    }
}

// Reads the whole file, parses its float block and fills the measuring parameters and image
// information from it. JSON carried in the block is applied last and may replace the distance and
// the other infos.
bool InfraredImage::openPictureWithEletricStaticParam(const QString &path)
{
    Guard guard(m_mutex);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    file.close();
    if (content.size() < FloatBlockFile::kTrailerSize)
        return false;

    // An unreadable or too short file has returned by now with the current picture untouched. From
    // here on the old picture is gone, even when the parse below fails.
    resetPicture();
    FloatBlock block;
    if (!block.parse(content))
        return false;
    m_kind = 1;

    IMAGE_MEASURE_PARAM &measure = m_param.measure_param;
    InfraredImageInfo &info = m_param.image_info;
    const QString model = QString::fromUtf8(block.deviceName);
    // The factor for the stored distance depends on the camera model, which is why the model is
    // decoded first.
    measure.distance = FloatBlockFile::storedDistance(
        block.distance, CommonFunction::getParamStoreScale(QStringLiteral("distance"), model));
    // Emissivity is kept in hundredths and the temperatures in tenths, cut toward zero: 0.5
    // becomes 50, and 25.37 becomes 253.
    measure.emiss = truncated(block.emissivity * 100.0f);
    measure.ambient_temp = truncated(block.ambient * 10.0f);
    measure.humidity = block.humidity;
    measure.reflect_temp = truncated(block.reflected * 10.0f);
    info.fov = block.lensAngle;
    info.temp_range_max = FLT_MAX;
    info.temp_range_min = FLT_MIN;
    measure.emiss_type = 0;

    // Expects 14 digits, such as 20200131093000. Text that does not parse gives an invalid date
    // and time, so year, month and day become 0 and hour, minute and second become -1.
    const QDateTime taken = QDateTime::fromString(QString::fromLatin1(block.captureTime),
                                                  QStringLiteral("yyyyMMddHHmmss"));
    info.year = taken.date().year();
    info.month = taken.date().month();
    info.day = taken.date().day();
    info.hour = taken.time().hour();
    info.minute = taken.time().minute();
    info.second = taken.time().second();

    info.ir_width = block.width;
    info.ir_height = block.height;
    info.camera_model = model;
    info.serial_number = QString::fromUtf8(block.serialNumber);
    info.manufacturer = QString::fromUtf8(block.manufacturer);

    info.longitude = block.longitude;
    // Latitude goes through float and keeps about seven significant digits; longitude is taken as
    // it is.
    info.latitude = double(float(block.latitude));
    info.altitude = double(block.altitude);
    // Only the exact pair 0, 0 counts as having no position; latitude 0 with longitude 10 still
    // sets has_gps.
    info.has_gps = (info.latitude != 0.0 || info.longitude != 0.0) ? 1 : 0;

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(block.json, &error);
    // The JSON is optional: when it is absent or malformed, the load still succeeds with the
    // values of the block.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return true;
    const QJsonObject root = document.object();
    const QJsonObject measureJson = root.value(QStringLiteral("measure_param")).toObject();
    // A distance in the JSON takes precedence over the block's and does not go through the model's
    // scale.
    if (measureJson.contains(QStringLiteral("distance")))
        measure.distance = FloatBlockJson::readInt(measureJson, QStringLiteral("distance"),
                                                   measure.distance);
    if (root.contains(QStringLiteral("otherInfos")))
        FloatBlockJson::otherInfosFromJson(root.value(QStringLiteral("otherInfos")).toObject(), 0,
                                           m_param.other_infos);
    return true;
}

bool InfraredImage::openPictureWithQivraStaticParam(const QString &path)
{
    Guard guard(m_mutex);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    file.close();
    if (content.size() < QivraRecordFile::kTrailerSize)
        return false;
    m_kind = 0;
    QivraProto::QivraIrImageData record;
    if (!QivraRecordFile::parseContent(content, record))
        return false;
    // Reset only after the record has parsed, so content that cannot be parsed returns before the
    // picture is cleared.
    resetPicture();

    // copyParameters fills a copy, so a failure halfway leaves no partly written values in
    // m_param.
    IMAGE_PARAMETERS read = m_param;
    bool upscaled = false;
    if (!QivraRecordFile::copyParameters(record, 10.0, read, upscaled))
        return false;
    // Only the parameters of this load are taken over.
    m_param.measure_param = read.measure_param;
    m_param.image_info = read.image_info;
    m_param.display_param.palette_index = read.display_param.palette_index;
    m_param.display_param.important_level = read.display_param.important_level;
    m_param.display_param.text_note = read.display_param.text_note;
    if (upscaled)
        m_upscaled = true;

    const qint64 length = record.imagemeasuredata().bufferlen();
    if (length < 1)
        return false;
    // A sample takes two bytes, and upscaling triples both sides, giving nine samples for each
    // stored one. A length of 38400 is 19200 samples, or 172800 when upscaled, which matches an
    // image of 480 by 360. The product is formed in 64 bits so that large sizes cannot overflow
    // int.
    const qint64 count = upscaled ? length * 9 / 2 : length / 2;
    if (count != qint64(m_param.image_info.ir_width) * m_param.image_info.ir_height)
        return false;
    // The samples are not loaded here; just their number is recorded, after any earlier ones are
    // dropped.
    m_y16.reset();
    m_y16.count = quint32(count);
    return true;
}
