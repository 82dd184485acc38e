// Loading protobuf-record pictures: the parameter-only, full and analysis loads.

#include "Common/Image/infraredimage.h"
#include "Common/Image/infraredimage_p.h"

#include "Common/Core/commonfunction.h"
#include "Common/ImageFiles/floatblockjson.h"
#include "Common/Palette/loadpalettedata.h"
#include "Common/ImageFiles/qivrarecordfile.h"

#include <QModuleMeasure.h>

#include <QDebug>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>
#include <QtEndian>

#include <cfloat>
#include <climits>
#include <cstring>
#include <exception>
#include <mutex>

namespace {
using Guard = std::lock_guard<std::recursive_mutex>;
using Record = QivraProto::QivraIrImageData;

// Parses the record of a file's content (with the "RX04-" repair). The kind is
// set to 0 once the content holds at least a trailer.
bool readRecord(const QByteArray &content, Record &record, int &kind)
{
    // Content too short for a trailer, including the empty array readWholeFile() gives on a failed
    // open, ends here with kind as it was.
    if (content.size() < QivraRecordFile::kTrailerSize)
        return false;
    // Set before parsing, so a record that then fails to parse has still changed the caller's
    // kind. Both loads pass m_kind here directly.
    kind = ImageFileKinds::KindQivraRecord;
    return QivraRecordFile::parseContent(content, record);
}

// Reads from the device's current position to its end, so the device must be open and stand at the
// start of the record's file.
bool readRecord(QIODevice &file, Record &record, int &kind)
{
    return readRecord(file.readAll(), record, kind);
}

// The whole file; null when it cannot be opened.
QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses the device name inside the record, because m_param may still describe an earlier picture
// when the loads ask for the scale.
double distanceScaleOf(const Record &record)
{
    return CommonFunction::getParamStoreScale(
        QStringLiteral("distance"), QString::fromStdString(record.imagebaseinfo().devicename()));
}

// A number key as a float; missing, not a number or beyond float: 0.
float readFloat(const QJsonObject &object, const char *key)
{
    // NaN fails both comparisons and so gives 0 as well. The range test comes before the cast
    // because converting a double that float cannot hold, such as 1e39, is undefined.
    const double d = object.value(QLatin1String(key)).toDouble(0.0);
    return (d >= -double(FLT_MAX) && d <= double(FLT_MAX)) ? float(d) : 0.0f;
}

int readInteger(const QJsonObject &object, const char *key)
{
    return FloatBlockJson::readInt(object, QLatin1String(key), 0);
}

// The camera's measurement state and the five curve floats of the record's JSON text.
void measureStateFromJson(const std::string &text, CameraMeasureParam &camera, CurveConfiguration &curve)
{
    // Text that is not a JSON object gives an empty object here rather than an error, so the float
    // readings below all become 0.
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    camera = CameraMeasureParam{};
    camera.ucMtVersion = readInteger(o, "ucMtVersion");
    camera.bLensCorrection = readInteger(o, "bLensCorrection");
    camera.bShutterCorrection = readInteger(o, "bShutterCorrection");
    camera.bDistanceCompensate = readInteger(o, "bDistanceCompensate");
    camera.bEmissCorrection = readInteger(o, "bEmissCorrection");
    camera.bTranssCorrection = readInteger(o, "bTranssCorrection");
    camera.bNUCShutter = readInteger(o, "bNUCShutter");
    camera.nucshutter_status = readInteger(o, "nucshutter_status");
    // The cast narrows to 16 bits: -120 stays -120, while 40000 would turn into -25536.
    camera.sLastShutterValue = qint16(readInteger(o, "sLastShutterValue"));
    camera.sCurrentShutterValue = qint16(readInteger(o, "sCurrentShutterValue"));
    camera.fOrinalShutterTemp = readFloat(o, "fOrinalShutterTemp");
    camera.fLastShutterTemp = readFloat(o, "fLastShutterTemp");
    camera.fCurrentShutterTemp = readFloat(o, "fCurrentShutterTemp");
    camera.fRealTimeShutterTemp = readFloat(o, "fRealTimeShutterTemp");
    camera.fRealTimeLensTemp = readFloat(o, "fRealTimeLensTemp");
    camera.fCurrentLensTemp = readFloat(o, "fCurrentLensTemp");
    camera.fLastLensTemp = readFloat(o, "fLastLensTemp");
    camera.fRealTimeFocusTemp = readFloat(o, "fRealTimeFocusTemp");
    camera.fHighShutterCorrCoff = readFloat(o, "fHighShutterCorrCoff");
    camera.fLowShutterCorrCoff = readFloat(o, "fLowShutterCorrCoff");
    camera.fNearKf = readFloat(o, "fNearKf");
    camera.fNearB = readFloat(o, "fNearB");
    camera.fFarKf = readFloat(o, "fFarKf");
    camera.fFarB = readFloat(o, "fFarB");
    camera.fInitHighLensCorrK = readFloat(o, "fInitHighLensCorrK");
    camera.fInitLowLensCorrK = readFloat(o, "fInitLowLensCorrK");
    camera.fHighLensCorrK = readFloat(o, "fHighLensCorrK");
    camera.fLowLensCorrK = readFloat(o, "fLowLensCorrK");
    camera.fLastFocusTemp = readFloat(o, "fLastFocusTemp");
    camera.ucFocusGear = uchar(readInteger(o, "ucFocusGear"));
    camera.fRealDistance = readFloat(o, "fRealDistance");
    camera.fCoefA1 = readFloat(o, "fCoefA1");
    camera.fCoefA2 = readFloat(o, "fCoefA2");
    camera.fCoefB1 = readFloat(o, "fCoefB1");
    camera.fCoefB2 = readFloat(o, "fCoefB2");
    camera.fCoefC1 = readFloat(o, "fCoefC1");
    camera.fCoefC2 = readFloat(o, "fCoefC2");
    // These five are the only curve fields written here. Whatever curveFromRecord() put into the
    // others therefore survives when this runs after it.
    curve.fMinTemp = readFloat(o, "fMinTemp");
    curve.fMaxTemp = readFloat(o, "fMaxTemp");
    curve.fEmissivity = readFloat(o, "fEmissivity");
    curve.fReflectivity = readFloat(o, "fReflectivity");
    curve.fTransmittance = readFloat(o, "fTransmittance");
}

// Curve table, focus table, distance range, counts and the mapping controls of
// a record whose arrays agree with their lengths.
bool curveFromRecord(const Record &record, CurveConfiguration &curve)
{
    // The reads below trust the record's lengths and do not compare them with the real array
    // sizes, so QivraRecordFile::arraysConsistent() must have accepted the record first.
    const auto &m = record.imagemeasuredata();
    // curvelength counts bytes and each value takes two: 3 curves of 1000 bytes make 3 * 1000 / 2
    // = 1500 values. The product is formed in 64 bits so that it can be checked against INT_MAX
    // before the resize.
    const qint64 values = qint64(m.curvecount()) * m.curvelength() / 2;
    if (values < 0 || values > INT_MAX)
        return false;
    curve.curve.resize(int(values));
    // Reading through byte pointers with an explicit little-endian conversion gives the same
    // values on any host and needs no 16-bit alignment of the string's data.
    const auto *bytes = reinterpret_cast<const uchar *>(m.curvearray().data());
    for (qint64 i = 0; i < values; ++i)
        curve.curve[int(i)] = qFromLittleEndian<quint16>(bytes + i * 2);

    std::memset(curve.focus, 0, sizeof curve.focus);
    // At most ten entries are copied. Later ones are dropped, and with fewer the rest stay at the
    // 0 just written.
    const int focusEntries = qMin(m.focusarray_size(), 10);
    for (int i = 0; i < focusEntries; ++i)
        curve.focus[i] = m.focusarray(i);
    // Both extremes start from element 0, which needs at least one distance. With none,
    // distance_max and distance_min keep what the caller had in them.
    if (m.distancelength() > 0) {
        float largest = m.distancearray(0);
        float smallest = m.distancearray(0);
        for (int i = 0; i < m.distancelength(); ++i) {
            largest = qMax(largest, m.distancearray(i));
            smallest = qMin(smallest, m.distancearray(i));
        }
        curve.distance_max = largest;
        curve.distance_min = smallest;
    }
    curve.family = QivraRecordFile::curveFamily(QString::fromStdString(record.imagebaseinfo().devicename()));
    curve.focus_count = uchar(m.focuslength());
    // Stored in values, not bytes: a record length of 1000 becomes 500, matching the 16-bit
    // elements of curve.curve.
    curve.curve_length = m.curvelength() / 2;
    curve.high_range = m.measurerange() != 0 ? 1 : 0;
    curve.curve_count = uchar(m.curvecount());
    curve.contrast = record.imagebaseinfo().contrast();
    curve.brightness = record.imagebaseinfo().brightness();
    return true;
}

} // namespace

bool InfraredImage::openPictureWithQivra(const QString &path)
{
    Guard guard(m_mutex);
    // loadQivra() refuses a picture that is already loaded, so the file is not read in that case
    // and the empty content is never parsed.
    const QByteArray content = m_state != Loaded ? readWholeFile(path) : QByteArray();
    if (!loadQivra(path, content, true))
        return false;
    // The content is kept only after the whole load has succeeded, so a failed one does not
    // replace the content kept before.
    keepFileContent(content);
    return true;
}

// Same path as openPictureWithQivra(), except that the record's analysis objects are not built.
bool InfraredImage::openQivraPictureWithoutAnalyser(const QString &path)
{
    Guard guard(m_mutex);
    const QByteArray content = m_state != Loaded ? readWholeFile(path) : QByteArray();
    if (!loadQivra(path, content, false))
        return false;
    keepFileContent(content);
    return true;
}

// Fills the picture in dependency order: parameters give the frame size, the raw frame and curve
// give the 8-bit picture and temperatures, and those come before the colours. It takes no lock
// itself, so callers hold m_mutex. A failure part way returns false with earlier steps already
// stored but without marking the picture Loaded.
bool InfraredImage::loadQivra(const QString &path, const QByteArray &content, bool withAnalysers)
{
    if (m_state == Loaded)
        return false;
    try {
        Record record;
        // Parsing comes before resetPicture(), so unreadable content leaves the previous picture's
        // data in place, apart from m_kind.
        if (!readRecord(content, record, m_kind))
            return false;
        resetPicture();
        m_smallY16.reset();

        // Parameters; the distance in the model's store scale whichever load runs.
        const double scale = distanceScaleOf(record);
        // copyParameters() works on a copy, so a refusal cannot leave m_param half overwritten.
        IMAGE_PARAMETERS read = m_param;
        bool upscaled = false;
        if (!QivraRecordFile::copyParameters(record, scale, read, upscaled))
            return false;
        m_param = read;
        // The flag describes the frame this load keeps, so a stale one is not carried over.
        m_upscaled = upscaled;
        const QivraProto::QivraIrImageBaseInfo &base = record.imagebaseinfo();
        // A reference into m_param: the visible-picture fields set below go straight into the
        // picture's parameters.
        InfraredImageInfo &info = m_param.image_info;
        const int w = info.ir_width;
        const int h = info.ir_height;

        // Visible-light picture: the companion file, else the record's own.
        if (!loadVisibleCompanion(path)) {
            const QByteArray encoded = QByteArray::fromStdString(base.vispicturedata());
            // Embedded data that is present but does not decode to an image leaves the visible
            // picture as it is. Only a record with no embedded data at all clears it.
            if (!encoded.isEmpty()) {
                const QByteArray bytes = QByteArray::fromBase64(encoded);
                const QImage picture = QImage::fromData(bytes);
                if (picture.width() > 0) {
                    m_visibleSize = quint32(bytes.size());
                    info.vl_size = bytes.size();
                    info.vl_width = base.viswidth();
                    info.vl_height = base.visheight();
                    info.has_visible = 1;
                    m_visibleImage = picture.copy();
                }
            } else {
                clearVisiblePicture();
            }
        }

        // Voice note.
        if (!storeVoiceNote(QByteArray::fromBase64(QByteArray::fromStdString(base.voicenotes()))))
            return false;

        // Analysis objects.
        if (withAnalysers) {
            // Comes after m_param has been replaced, because the objects are built with the
            // measurement parameters of this record.
            m_analysers.clear();
            addLoadedAnalysers(QivraRecordFile::analysersFromRecord(record, upscaled, m_param.measure_param));
        }

        // Raw frame, enlarged three times for the smallest sensors.
        if (!QivraRecordFile::arraysConsistent(record))
            return false;
        QVector<qint16> frame;
        if (!QivraRecordFile::frameFromRecord(record, frame))
            return false;
        // The operands are widened before multiplying so that a large width and height cannot
        // overflow int.
        const quint64 pixels = quint64(w) * quint64(h);
        if (upscaled) {
            // Three times in each direction is nine times the samples: an 80 x 60 frame has 4800,
            // and the enlarged 240 x 180 picture has 43200. A mismatch is refused before anything
            // is copied or resized.
            if (quint64(frame.size()) * 9 != pixels || !m_y16.allocate(pixels, false)
                || !m_smallY16.allocate(quint64(frame.size()), false))
                return false;
            // The frame in its own size is kept beside the enlarged one; rotatePicture() later
            // turns both.
            std::memcpy(m_smallY16.data.get(), frame.constData(), size_t(frame.size()) * sizeof(qint16));
            // The source size comes from the record, height first, because w and h already
            // describe the enlarged picture.
            image_resize_dll(reinterpret_cast<unsigned short *>(m_y16.data.get()), m_smallY16.data.get(),
                             base.irheight(), base.irwidth(), 3);
        } else {
            if (quint64(frame.size()) != pixels || !m_y16.allocate(pixels, false))
                return false;
            std::memcpy(m_y16.data.get(), frame.constData(), size_t(pixels) * sizeof(qint16));
        }

        // Curve, measurement state and the curve functions' configuration.
        m_curve = CurveConfiguration();
        if (!curveFromRecord(record, m_curve))
            return false;
        // Runs after m_curve has been reset and filled from the record; any earlier, the reset
        // would wipe the five floats it adds.
        measureStateFromJson(record.imagemeasuredata().measuretempparamjsonstring(), m_cameraParam, m_curve);

        // 8-bit picture, temperatures, statistics and colours.
        if (!m_y8.allocate(pixels))
            return false;
        // Needs the raw frame and curve from above as well as the memory just allocated for m_y8.
        mapCurveFrame();
        if (!m_temperatures.allocate(pixels))
            return false;
        fillCurveTemperatures();
        refreshStatistics();
        m_paletteFamily = LoadPaletteData::getModelPaletteType(info.camera_model);
        // Four bytes for each pixel, the amount renderWithPalette() and mapsPreviewsFromY8() later
        // demand before they use the 8-bit frame.
        if (!m_rgb.allocate(pixels * 4))
            return false;
        paletteStep();

        // Set last, so methods that test for Loaded, such as rotatePicture(), do not work on a
        // partly filled picture.
        m_state = Loaded;
        return true;
    } catch (const std::exception &e) {
        infraredimage_p::logLoadException("OpenPictureWithQivra", e.what());
    } catch (...) {
        infraredimage_p::logLoadException("OpenPictureWithQivra", "");
    }
    return false;
}

// Holds m_mutex while qivraStaticParam() locks it again, which works because the mutex is
// recursive.
bool InfraredImage::openPictureWithQivraStaticParam(const QString &path)
{
    Guard guard(m_mutex);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return qivraStaticParam(file);
}

// Takes parameters and the sample count from the record without decoding its frame. Unlike
// loadQivra() it does not test m_state first, and it does not set it to Loaded.
bool InfraredImage::qivraStaticParam(QIODevice &file)
{
    Guard guard(m_mutex);
    try {
        QivraProto::QivraIrImageData record;
        if (!readRecord(file, record, m_kind))
            return false;
        resetPicture();

        const double scale = distanceScaleOf(record);
        IMAGE_PARAMETERS read = m_param;
        bool upscaled = false;
        if (!QivraRecordFile::copyParameters(record, scale, read, upscaled))
            return false;
        // Only the parameters of this load are taken over.
        m_param.measure_param = read.measure_param;
        m_param.image_info = read.image_info;
        m_param.display_param.palette_index = read.display_param.palette_index;
        m_param.display_param.important_level = read.display_param.important_level;
        m_param.display_param.text_note = read.display_param.text_note;
        // The flag belongs to the frame size this load reports, never to an earlier load.
        m_upscaled = upscaled;

        const qint64 length = record.imagemeasuredata().bufferlen();
        if (length < 1)
            return false;
        // bufferlen is in bytes, two for each sample. For an 80 x 60 sensor that is enlarged, 9600
        // * 9 / 2 = 43200, which must equal the reported 240 x 180; without enlarging it would be
        // 9600 / 2 = 4800.
        const qint64 count = upscaled ? length * 9 / 2 : length / 2;
        if (count != qint64(m_param.image_info.ir_width) * m_param.image_info.ir_height)
            return false;
        // The buffer is released and then given a count without any memory behind it. Code using
        // m_y16 must therefore test present() and not rely on the count alone.
        m_y16.reset();
        m_y16.count = quint32(count);
        return true;
    } catch (const std::exception &e) {
        infraredimage_p::logLoadException("OpenPictureWithQivra", e.what());
    } catch (...) {
        infraredimage_p::logLoadException("OpenPictureWithQivra", "");
    }
    return false;
}
