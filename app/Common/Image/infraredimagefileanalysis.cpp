// Loading radiometric JPEG files through QFileAnalysis, the kept float-block
// tail of Exif-variant files, the visible-light companion picture and the
// steps that the loaders of every kind share.

#include "Common/Image/infraredimage.h"
#include "Common/Image/infraredimage_p.h"

#include "Common/Core/commonfunction.h"
#include "Common/Image/fileanalysissession.h"
#include "Common/ImageFiles/fileanalyserrecords.h"
#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/Palette/loadpalettedata.h"

#include <EdgeTrace.h>
#include <QFileAnalysis.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>

#include <cstring>
#include <vector>

using Guard = std::lock_guard<std::recursive_mutex>;

namespace {

// Upper bound on the analysis records taken from a radiometric file: of 40 reported records, the
// first 35 are used and analyser_count becomes 35.
const int kMaxAnalysers = 35;

// Stops at the first zero byte or at capacity, whichever comes first, so a field filled to its
// last byte without a terminator is not read past its end.
QString textOf(const char *text, size_t capacity)
{
    return QString::fromUtf8(text, int(qstrnlen(text, uint(capacity))));
}

// The length is an upper bound and a zero byte ends the text earlier, so a two-byte "N" with its
// terminator gives one character. The result is a copy and does not depend on the library's
// buffer.
QByteArray exifText(const FileExifText &t)
{
    if (t.length <= 0 || !t.text)
        return QByteArray();
    return QByteArray(t.text, int(qstrnlen(t.text, uint(t.length))));
}

// Unpacks red, green and blue from bits 16-23, 8-15 and 0-7; the top byte is ignored. 0x00FF8000
// gives 255, 128, 0. The cast to unsigned keeps the shifts well defined for negative values.
IsoColor colourOf(int32_t rgb)
{
    IsoColor c;
    c.red = uchar((uint32_t(rgb) >> 16) & 0xFF);
    c.green = uchar((uint32_t(rgb) >> 8) & 0xFF);
    c.blue = uchar(uint32_t(rgb) & 0xFF);
    return c;
}

// The extension test of QFileAnalysis::openFile, made before the library's
// file is taken from anyone.
bool mayBeRadiometric(const QString &path)
{
    // Upper or lower case does not matter, but the suffix must be jpg: a file ending in jpeg is
    // refused.
    const QFileInfo info(path);
    return info.isFile() && info.suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Clamps the stroke into the picture and lets MyContours trace an outline from it. The result can
// have a different number of points than the stroke.
QList<QPoint> infraredimage_p::retracedContour(const QList<QPoint> &stroke, int width, int height)
{
    QList<QPoint> out;
    // qBound needs a lower limit that is not above the upper one, which a width or height of zero
    // would break.
    if (width <= 0 || height <= 0)
        return out;
    std::vector<cv::Point> seeds;
    seeds.reserve(size_t(stroke.size()));
    // In a picture 640 wide, x = 700 becomes 639 and x = -5 becomes 0.
    for (const QPoint &p : stroke)
        seeds.emplace_back(qBound(0, p.x(), width - 1), qBound(0, p.y(), height - 1));
    std::vector<cv::Point> outline;
    // The size goes in as height, then width, the reverse of this function's own parameters.
    MyContours(seeds, &outline, height, width);
    for (const cv::Point &p : outline)
        out.append(QPoint(p.x, p.y));
    return out;
}

// Makes the library's single open file this image's file and, on the full path, gives it the
// image's current values and restarts measuring. With pushState false an image that already holds
// the library returns at once, and nothing changed since is passed on. False means the library
// cannot be used for this image.
bool InfraredImage::acquireFileAnalysis(bool pushState)
{
    // The session lock is held by the caller.
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    if (FileAnalysisSession::holder() == m_client && !pushState)
        return true;
    if (FileAnalysisSession::holder() == m_client) {
        // A file closed behind the session's back is reopened below.
        FileParamInfo probe{};
        // Clearing the holder makes the next test true, so a lost file goes through the same
        // reopening as one taken by another image.
        if (getFileParamInfo(&probe) != 1)
            FileAnalysisSession::setHolder(0);
    }
    if (FileAnalysisSession::holder() != m_client) {
        // Reopen this image's own file; whatever another image held is closed
        // and reopened by that image when it next needs it.
        const QString path = m_filePath.isEmpty() ? m_loadedPath : m_filePath;
        // Just a loaded picture of this kind has a file that the library can open again.
        if (m_kind != ImageFileKinds::KindFileAnalysis || m_state != Loaded || path.isEmpty())
            return false;
        FileAnalysisSession::takeOver(0);
        // openFile reports success with 2, while the other library calls here use 1. The file is
        // closed even after a failed open.
        if (openFile(QFile::encodeName(path).constData()) != 2) {
            closeFile();
            return false;
        }
        FileParamInfo info{};
        // The products are compared, not the sides, so 640 x 480 and 480 x 640 match. The 64-bit
        // multiplication avoids overflow.
        if (getFileParamInfo(&info) != 1 || qint64(info.width) * info.height != qint64(w) * h) {
            closeFile();
            return false;
        }
        // The holder is set after the checks, so the failing exits above can close the file
        // directly and leave no image registered.
        FileAnalysisSession::setHolder(m_client);
    }

    // The library's copy of what this image changed: size, raw frame and
    // measurement parameters.
    FileParamInfo info{};
    if (getFileParamInfo(&info) != 1) {
        releaseFileAnalysis(false);
        return false;
    }
    const IMAGE_MEASURE_PARAM &m = m_param.measure_param;
    info.width = w;
    info.height = h;
    info.distance = m.distance;
    info.emissivity = m.emiss;
    info.referenceTemperature = m.ambient_temp;
    info.humidity = m.humidity;
    info.reflectedTemperature = m.reflect_temp;
    setFileParamInfo(&info);
    // The cast passes the same 16-bit patterns as unsigned values. Without a raw frame the library
    // keeps the one from its file.
    if (m_y16.present())
        setFileY16Info(reinterpret_cast<const uint16_t *>(m_y16.data.get()), m_y16.count);
    // Comes after the parameters and the frame, so that measuring starts from the values just set.
    if (startMeasure() != 1) {
        releaseFileAnalysis(false);
        return false;
    }
    return true;
}

void InfraredImage::releaseFileAnalysis(bool stopFirst)
{
    FileAnalysisSession::release(m_client, stopFirst);
}

// Translates the library's record into the picture's parameters. With full false it stops after
// the measurement values, time and note; palette, isotherm, mapping and fusion keep their previous
// values.
void InfraredImage::copyFileParams(const FileParamInfo &info, bool full)
{
    InfraredImageInfo &ii = m_param.image_info;
    IMAGE_MEASURE_PARAM &m = m_param.measure_param;
    InfraredImageDisplayParam &d = m_param.display_param;
    const FileImageInfo &img = info.image;

    ii.ir_width = info.width;
    ii.ir_height = info.height;
    ii.camera_model = textOf(img.deviceType, sizeof img.deviceType);
    m.distance = info.distance;
    m.emiss = info.emissivity;
    m.emiss_type = info.emissivityType;
    m.humidity = info.humidity;
    m.reflect_temp = info.reflectedTemperature;
    m.ambient_temp = info.referenceTemperature;
    m.atmospheric_transmittance = info.atmosphericTransmittance;
    m.optical_transmittance = info.opticalTransmittance;
    // Limits are stored in tenths: 1500 becomes 150.0. The isotherm and mapping limits below are
    // scaled the same way.
    ii.temp_range_max = float(img.displayMax / 10.0);
    ii.temp_range_min = float(img.displayMin / 10.0);
    ii.year = img.year;
    ii.month = img.month;
    ii.day = img.day;
    ii.hour = img.hour;
    ii.minute = img.minute;
    ii.second = img.second;
    d.important_level = img.importance;
    d.text_note = textOf(img.note, sizeof img.note);
    if (!full)
        return;

    // Needs camera_model, which was set above, because the palette numbering depends on the model.
    d.palette_index = LoadPaletteData::unmapPaletteIndex(ii.camera_model, img.paletteIndex);
    IMAGE_ISO_PARAM &iso = m_param.iso_param;
    iso.iso_type = img.isothermKind;
    iso.iso_hightemperature = float(img.isothermHigh / 10.0);
    iso.iso_lowtemperature = float(img.isothermLow / 10.0);
    iso.iso_color = colourOf(img.isothermColor1);
    iso.iso_othercolor = colourOf(img.isothermColor2);
    IMAGE_MAPPING_PARAM &map = m_param.mapping_param;
    // Mode 1 is manual; any other mode counts as automatic.
    map.manual_mapping = img.mappingMode == 1;
    map.tmax_mapping = float(img.manualMax / 10.0);
    map.tmin_mapping = float(img.manualMin / 10.0);
    // A reversed range falls back to automatic mapping: stored limits of 200 and 300 give a
    // maximum of 20.0 below a minimum of 30.0. The load then replaces both with the limits that
    // imageMapping finds. Equal limits stay manual.
    if (map.tmax_mapping < map.tmin_mapping)
        map.manual_mapping = false;
    d.fusion_type = img.fusionType;
}

bool InfraredImage::openPictureWithFileAnalysis(const QString &path)
{
    Guard guard(m_mutex);
    return loadThroughFileAnalysis(path, true);
}

bool InfraredImage::openFileAnalysisPictureWithoutAnalyser(const QString &path)
{
    Guard guard(m_mutex);
    return loadThroughFileAnalysis(path, false);
}

// Shared by both open methods, which hold m_mutex. The session lock is taken after it and kept
// until return, so no other image can switch the library's file in between. A given content serves
// just the kept tail; the library still reads the picture from path.
bool InfraredImage::loadThroughFileAnalysis(const QString &path, bool withAnalysers, const QByteArray *content)
{
    if (m_state == Loaded)
        return false;
    // Done before the file is tested, so an Exif-variant file keeps its tail even when this load
    // fails.
    if (m_exifVariant) {
        if (content)
            keepExifTailOf(*content);
        else
            keepExifTail(path);
    }
    if (!mayBeRadiometric(path))
        return false;

    FileAnalysisSession::Lock session = FileAnalysisSession::lock();
    // Frees the library from whichever image held it; that image reopens its file through
    // acquireFileAnalysis.
    FileAnalysisSession::takeOver(0);
    if (openFile(QFile::encodeName(path).constData()) != 2) {
        closeFile();
        return false;
    }
    // Registered before the first use of fail, which gives the library back under this client's
    // name.
    FileAnalysisSession::setHolder(m_client);
    auto fail = [this] {
        releaseFileAnalysis(false);
        return false;
    };
    m_kind = ImageFileKinds::KindFileAnalysis;

    FileParamInfo info{};
    // Sizes must be positive before the cast to unsigned, where a negative one would turn into a
    // huge count.
    if (getFileParamInfo(&info) != 1 || info.width <= 0 || info.height <= 0)
        return fail();
    const int w = info.width;
    const int h = info.height;
    const quint64 pixels = quint64(w) * quint64(h);
    // Keeps pixels * 4, the size of the colour buffer, within 32 bits: at most 1073741823 pixels.
    if (pixels > 0xFFFFFFFFull / 4)
        return fail();
    resetPicture();
    copyFileParams(info, true);
    InfraredImageInfo &ii = m_param.image_info;

    // Voice note.
    uint32_t audioLength = 0;
    const uint8_t *audio = getFileAudioInfo(&audioLength);
    const int voiceLength = int(qMin<uint32_t>(audioLength, 0x7FFFFFFF));
    // A length without data is an error, but a null pointer with length zero simply means there is
    // no note.
    if (voiceLength > 0 && !audio)
        return fail();
    // fromRawData wraps the library's memory without copying; storeVoiceNote makes the lasting
    // copy.
    if (!storeVoiceNote(QByteArray::fromRawData(reinterpret_cast<const char *>(audio), voiceLength)))
        return fail();

    // GPS.
    FileExifInfo exif{};
    getFileExifInfo(&exif);
    m_liveScreenshot = exifText(exif.software) == QByteArray(ImageFileKinds::kLiveScreenshotSoftware);
    const QByteArray latRef = exifText(exif.latitudeRef);
    const QByteArray lonRef = exifText(exif.longitudeRef);
    // Both hemisphere letters are required, because without them the sign of a coordinate is
    // unknown.
    if (exif.gpsPresent == 1 && !latRef.isEmpty() && !lonRef.isEmpty()) {
        // Degrees and minutes are added in float and the seconds in double: 30 degrees, 30
        // minutes, 36 seconds give 30.5 + 0.01 = 30.51, and -30.51 for the southern hemisphere.
        const float latPart = float(exif.latitudeDegrees) + float(exif.latitudeMinutes) / 60.0f;
        double latitude = double(latPart) + exif.latitudeSeconds / 3600.0;
        if (latRef.toUpper().contains('S'))
            latitude = -latitude;
        const float lonPart = float(exif.longitudeDegrees) + float(exif.longitudeMinutes) / 60.0f;
        double longitude = double(lonPart) + exif.longitudeSeconds / 3600.0;
        if (lonRef.toUpper().contains('W'))
            longitude = -longitude;
        ii.latitude = latitude;
        ii.longitude = longitude;
        ii.altitude = exif.altitude;
        ii.has_gps = (latitude != 0.0 || longitude != 0.0) ? 1 : 0;
    } else {
        ii.has_gps = 0;
    }

    // Analysis objects.
    uint32_t recordCount = 0;
    const FileAnalyser *records = getFileAnalysersInfo(&recordCount);
    const int count = records ? int(qMin<uint32_t>(recordCount, kMaxAnalysers)) : 0;
    // The count is recorded even when the objects themselves are not loaded.
    m_param.display_param.analyser_count = count;
    if (withAnalysers) {
        QList<Analyser_T> loaded;
        // The picture's own emissivity, distance and humidity go along with each record, so
        // copyFileParams must have run by now.
        for (int i = 0; i < count; ++i) {
            loaded.append(analyserFromRecord(records[i], m_param.measure_param.emiss,
                                             m_param.measure_param.distance, m_param.measure_param.humidity));
        }
        addLoadedAnalysers(loaded);
    }

    // Raw frame: exactly width x height values.
    uint32_t y16Count = 0;
    const uint16_t *y16 = getFileY16Info(&y16Count);
    // Checked before the copy, which reads exactly pixels values from the library's buffer.
    if (!y16 || quint64(y16Count) != pixels)
        return fail();
    // Frames that a call below fills whole are not zeroed first.
    if (!m_y16.allocate(pixels, false) || !m_y8.allocate(pixels, false))
        return fail();
    std::memcpy(m_y16.data.get(), y16, size_t(pixels) * 2);

    // Measuring is started before the mapping and temperature calls below.
    if (startMeasure() != 1)
        return fail();

    IMAGE_MAPPING_PARAM &map = m_param.mapping_param;
    float maxT = 3.4028235e38f;
    float minT = 1.1754944e-38f;
    if (map.manual_mapping) {
        maxT = map.tmax_mapping;
        minT = map.tmin_mapping;
    }
    // maxT and minT go in and out. In automatic mode the limits found are stored back into the
    // mapping parameters; in manual mode the file's limits stay as they are.
    if (imageMapping(m_y8.data.get(), &maxT, &minT, !map.manual_mapping) != 1)
        return fail();
    if (!map.manual_mapping) {
        map.tmax_mapping = maxT;
        map.tmin_mapping = minT;
    }

    if (!m_temperatures.allocate(pixels, false) || getImageTemperature(m_temperatures.data.get()) != 1)
        return fail();

    refreshStatistics();

    m_paletteFamily = LoadPaletteData::getModelPaletteType(ii.camera_model);

    QImage mark;
    const int fusion = m_param.display_param.fusion_type;
    // Other fusion types never look for a mark. A mark that is missing or does not decode leaves
    // the image null, and the palette is used instead.
    if (fusion == 2 || fusion == 9) {
        uint32_t markCount = 0;
        const FileVLMark *marks = getFileVLMarksInfo(&markCount);
        if (marks && markCount > 0 && marks[0].data && marks[0].length > 0
            && marks[0].length <= 0x7FFFFFFFu) {
            const QImage decoded = QImage::fromData(marks[0].data, int(marks[0].length));
            // Scaling to w x h guarantees that the row copies below find enough data. Swapping red
            // and blue makes the bytes of each pixel blue, green, red, alpha.
            if (!decoded.isNull())
                mark = decoded.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           .convertToFormat(QImage::Format_RGBA8888)
                           .rgbSwapped();
        }
    }
    // Zeroed only where neither the mark nor a palette fills every pixel.
    const bool filled = !mark.isNull()
                        || LoadPaletteData::getInstance()->findPalette(m_paletteFamily,
                                                                       m_param.display_param.palette_index);
    if (!m_rgb.allocate(pixels * 4, !filled))
        return fail();
    if (mark.isNull()) {
        LoadPaletteData::getInstance()->mapWithPalette(m_rgb.data.get(), m_y8.data.get(), w, h,
                                                       m_paletteFamily,
                                                       m_param.display_param.palette_index);
    } else {
        // Copied row by row, so the result is packed without gaps whatever the row stride of the
        // QImage is.
        for (int y = 0; y < h; ++y)
            std::memcpy(m_rgb.data.get() + size_t(y) * size_t(w) * 4, mark.constScanLine(y), size_t(w) * 4);
    }

    loadVisibleCompanion(path);
    // Also reached when a companion exists but cannot be decoded, since clearVisiblePicture then
    // sets both sizes to zero.
    if (m_param.image_info.vl_width <= 0 || m_param.image_info.vl_height <= 0)
        readEmbeddedVisibleSize();
    // acquireFileAnalysis reopens this path when another image has taken the library and
    // m_filePath is empty.
    m_loadedPath = path;
    m_state = Loaded;
    return true;
}

// Without a companion file the visible-light picture the file holds gives the visible size;
// only its header is read.
void InfraredImage::readEmbeddedVisibleSize()
{
    // Sets nothing but the two size fields; has_visible and m_visibleImage stay unchanged. The
    // caller must still have the file open in the library.
    uint32_t count = 0;
    const FileVLMark *marks = getFileVLMarksInfo(&count);
    if (!marks || count == 0 || !marks[0].data || marks[0].length == 0 || marks[0].length > 0x7FFFFFFFu)
        return;
    // The bytes are read in place, so the library's buffer has to outlive the reader.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(marks[0].data), int(marks[0].length));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // A format that does not reveal its size from the header gives an invalid size, and the fields
    // then keep their values.
    if (size.isValid() && !size.isEmpty()) {
        m_param.image_info.vl_width = size.width();
        m_param.image_info.vl_height = size.height();
    }
}

// Reads parameters and checks the raw frame without keeping the file open or marking the picture
// as loaded. The parameters may already be filled in when the result is false.
bool InfraredImage::openPictureWithFileAnalysisStaticParam(const QString &path)
{
    Guard guard(m_mutex);
    if (m_state == Loaded || !mayBeRadiometric(path))
        return false;
    FileAnalysisSession::Lock session = FileAnalysisSession::lock();
    FileAnalysisSession::takeOver(0);
    bool result = false;
    if (openFile(QFile::encodeName(path).constData()) == 2) {
        m_kind = ImageFileKinds::KindFileAnalysis;
        FileParamInfo info{};
        if (getFileParamInfo(&info) == 1) {
            copyFileParams(info, false);
            uint32_t count = 0;
            const uint16_t *y16 = getFileY16Info(&count);
            // True needs a raw frame of exactly width x height values, the same condition that the
            // full load sets.
            result = y16 && info.width > 0 && info.height > 0
                     && quint64(info.width) * quint64(info.height) == quint64(count);
        }
    }
    // Runs after success and failure alike, so the library is left without an open file and
    // without a holder.
    closeFile();
    FileAnalysisSession::setHolder(0);
    return result;
}

void InfraredImage::keepExifTail(const QString &path)
{
    Guard guard(m_mutex);
    if (!m_exifVariant)
        return;
    QFile file(path);
    // Cleared before opening, so a file that cannot be read does not leave the tail of an earlier
    // one.
    m_exifTail.clear();
    if (!file.open(QIODevice::ReadOnly))
        return;
    const qint64 size = file.size();
    // Tested before reading, so a file above the limit is not brought into memory.
    if (size < 20 || size > infraredimage_p::kMaxWholeRead)
        return;
    const QByteArray content = file.readAll();
    // The tail's offset is found by counting from the end, so a short read would look in the wrong
    // place and is dropped.
    if (content.size() == size)
        keepExifTailOf(content);
}

void InfraredImage::keepExifTailOf(const QByteArray &content)
{
    m_exifTail.clear();
    const qint64 size = content.size();
    if (size < 20 || size > infraredimage_p::kMaxWholeRead)
        return;
    // The tail's start is a little-endian 32-bit value 20 bytes before the end. In a 1000-byte
    // file it sits at byte 980; a value of 600 keeps bytes 600 to 999, and values above 980 are
    // refused.
    const qint64 offset = qFromLittleEndian<qint32>(content.constData() + size - 20);
    if (offset < 0 || offset > size - 20 || size - offset < 20)
        return;
    m_exifTail = content.mid(int(offset));
}

// Adds the kept tail to a written file. Having nothing to append counts as success, so callers
// need not ask first.
bool InfraredImage::appendKeptTail(const QString &path)
{
    Guard guard(m_mutex);
    if (!m_exifVariant || m_exifTail.size() < ImageFileKinds::kKeptTrailerSize)
        return true;
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    // The tail contains its own position, so it is made anew for the present end of the file,
    // before anything is written.
    const QByteArray tail = ImageFileKinds::keptTailAt(m_exifTail, file.size());
    if (tail.isEmpty() || file.write(tail) != tail.size() || !file.flush())
        return false;
    // Replaced after a complete write; on failure the previous tail stays in memory.
    m_exifTail = tail;
    return true;
}

// Finds the companion by name in the same folder: IRI0001.jpg leads to VIS0001.jpg. Prefixes are
// case-sensitive. True means that the companion file exists, even if it could not be decoded and
// the visible picture was cleared.
bool InfraredImage::loadVisibleCompanion(const QString &path)
{
    Guard guard(m_mutex);
    const QFileInfo info(path);
    const QString name = info.fileName();
    QString companion;
    if (name.startsWith(QLatin1String("IRI")))
        companion = QLatin1String("VIS") + name.mid(3);
    else if (name.startsWith(QLatin1String("SRIR")))
        companion = QLatin1String("SRVI") + name.mid(4);
    else if (name.startsWith(QLatin1String("PIR")))
        companion = QLatin1String("PVI") + name.mid(3);
    else
        return false;
    const QString companionPath = info.path() + QLatin1Char('/') + companion;
    if (!QFileInfo(companionPath).isFile())
        return false;

    QImageReader reader(companionPath);
    // The format is taken from the content, so a companion with a misleading suffix can still be
    // read.
    reader.setDecideFormatFromContent(true);
    // With automatic turning off, the picture arrives as stored and the rotation below is applied
    // once.
    reader.setAutoTransform(false);
    InfraredImageInfo &ii = m_param.image_info;
    if (!reader.canRead()) {
        clearVisiblePicture();
        return true;
    }
    const QImageIOHandler::Transformations orientation = reader.transformation();
    QImage picture = reader.read();
    if (picture.isNull()) {
        clearVisiblePicture();
        return true;
    }
    int angle = 0;
    // A turn of 270 degrees is done as -90. Mirrored orientations match none of these cases and
    // stay as stored.
    if (orientation == QImageIOHandler::TransformationRotate270)
        angle = -90;
    else if (orientation == QImageIOHandler::TransformationRotate90)
        angle = 90;
    else if (orientation == QImageIOHandler::TransformationRotate180)
        angle = 180;
    if (angle != 0)
        picture = picture.transformed(QTransform().rotate(angle));
    // Sizes are taken after turning, since a quarter turn swaps width and height: 640 x 480
    // becomes 480 x 640.
    m_visibleSize = quint32(picture.sizeInBytes());
    ii.vl_size = int(m_visibleSize);
    ii.vl_width = picture.width();
    ii.vl_height = picture.height();
    m_visibleImage = picture.copy();
    ii.has_visible = 1;
    return true;
}

// Copies the note and keeps audio_length and has_audio in step with it. False means the allocation
// failed, and the two fields then still hold their former values.
bool InfraredImage::storeVoiceNote(const QByteArray &voice)
{
    InfraredImageInfo &ii = m_param.image_info;
    if (voice.isEmpty()) {
        m_audio.reset();
        ii.audio_length = 0;
        ii.has_audio = 0;
        return true;
    }
    if (!m_audio.allocate(quint64(voice.size()), false))
        return false;
    std::memcpy(m_audio.data.get(), voice.constData(), size_t(voice.size()));
    ii.audio_length = voice.size();
    ii.has_audio = 1;
    return true;
}

// Resets the picture together with its sizes and flag, so that none of them describes a picture
// that is gone.
void InfraredImage::clearVisiblePicture()
{
    InfraredImageInfo &ii = m_param.image_info;
    ii.vl_height = 0;
    ii.vl_size = 0;
    ii.vl_width = 0;
    ii.has_visible = 0;
    m_visibleSize = 0;
    m_visibleImage = QImage();
}

// Inserts under new keys and does not clear, so a caller that wants to replace the objects empties
// m_analysers first. The picture size must already be set: without it retracedContour returns no
// points.
void InfraredImage::addLoadedAnalysers(const QList<Analyser_T> &analysers)
{
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    // Taken by value, so retracing a contour does not alter the caller's list.
    for (Analyser_T a : analysers) {
        if (a.analyser_type == AnalyserContour)
            a.point = infraredimage_p::retracedContour(a.point, w, h);
        const qint64 key = CommonFunction::generateId();
        // A negative id means no key was obtained; that object is left out and the rest still
        // load.
        if (key >= 0)
            m_analysers.insert(key, a);
    }
}
