/*
 * Turns the plain callbacks of a camera library into Qt signals of one shared object. Pictures
 * become 32-bit RGB images, and a measure record becomes parameter signals followed by the matrix
 * of raw words. During a snapshot the library first asks for data to embed and later reports the
 * end: the objects stored by setAnalysers are packed at the first call and freed at the last, so
 * they have to be set before the snapshot starts. One mutex guards the stored parameters and
 * objects.
 */
#include "realtimeframe.h"

#include "realtimecallbacks.h"
#include "sourcecommon.h"
#include "sourcetypes.h"

#include "Common/ImageFiles/imagefilekinds.h"

#include <QDateTime>
#include <QMutexLocker>

#include <cstdlib>
#include <cstring>

RealTimeFrame *RealTimeFrame::instance()
{
    static RealTimeFrame *frame = new RealTimeFrame; // lives until exit, callbacks may still arrive
    return frame;
}

RealTimeFrame::RealTimeFrame()
{
    registerVideoSourceTypes();
}

void RealTimeFrame::setInfraredParam(int distance, int emissivity, int humidity, int reflectT,
                                     int atmospheric, int optical)
{
    {
        QMutexLocker lock(&m_mutex);
        // A first set equal to the initial values, 0 and -1, would look unchanged; m_paramEmitted
        // makes sure that it still goes out.
        if (m_paramEmitted && m_distance == distance && m_emissivity == emissivity && m_humidity == humidity
            && m_reflectedTemperature == reflectT && m_atmospheric == atmospheric
            && m_opticalTransmittance == optical)
            return;
        m_paramEmitted = true;
        m_distance = distance;
        m_emissivity = emissivity;
        m_humidity = humidity;
        m_reflectedTemperature = reflectT;
        m_atmospheric = atmospheric;
        m_opticalTransmittance = optical;
    }
    // Emitted after the lock is released: a directly connected slot may call back into this
    // object, and locking this mutex twice in one thread would deadlock.
    emit sglVideoInfraredParam(distance, emissivity, humidity, reflectT, atmospheric, optical);
}

void RealTimeFrame::forgetInfraredParam()
{
    QMutexLocker lock(&m_mutex);
    m_paramEmitted = false;
}

QVector<Analyser_T> RealTimeFrame::analysers()
{
    QMutexLocker lock(&m_mutex);
    return m_analysers;
}

void RealTimeFrame::setAnalysers(const QVector<Analyser_T> &analysers)
{
    QMutexLocker lock(&m_mutex);
    m_analysers = analysers;
    // The stamp comes from the last measure record. Before one has arrived, the objects get the
    // initial zeros.
    for (Analyser_T &a : m_analysers) {
        a.emiss = m_emissivity;
        a.distance = m_distance;
        a.humidity = m_humidity;
        a.reflect_temp = m_reflectedTemperature;
        a.emiss_type = 0;
    }
}

namespace {

// The library's B, G, R picture as 32-bit RGB, the form the canvas paints without converting,
// made here on the library's thread rather than at every paint on the GUI thread.
QImage rgb32FromBgr(const unsigned char *bgr, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // QImage is null when its memory cannot be allocated. The null image is still emitted, and
    // RealTimeVideo drops it.
    if (image.isNull())
        return image;
    for (int y = 0; y < height; ++y) {
        // The input rows follow each other without padding: at width 640, row 2 starts at byte 2 *
        // 640 * 3 = 3840. The output row comes from scanLine, which knows the image's own row
        // length.
        const unsigned char *in = bgr + size_t(y) * size_t(width) * 3;
        QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        // The bytes 10, 20, 30 are blue, green and red and give 0xFF1E140A.
        for (int x = 0; x < width; ++x, in += 3)
            out[x] = 0xFF000000u | (uint(in[2]) << 16) | (uint(in[1]) << 8) | uint(in[0]);
    }
    return image;
}

} // namespace

namespace RealTimeCallbacks {

int onState(int code)
{
    emit RealTimeFrame::instance()->sglRealTimeVideoState(code);
    return 0;
}

int onRgbFrame(const LiveVideoStreamRGBCallBack *record)
{
    if (!record || !record->data || record->width <= 0 || record->height <= 0)
        return 0;
    // An exception must not travel into the library that made the call; catching it costs just
    // this one picture.
    try {
        emit RealTimeFrame::instance()->sglRealTimeVideoFrame(
            rgb32FromBgr(record->data, record->width, record->height));
    } catch (...) {
    }
    return 0;
}

int onMeasure(const MeasureStreamCallBack *record)
{
    if (!record)
        return 0;
    RealTimeFrame *frame = RealTimeFrame::instance();
    // The facts' atmospheric row is a temperature: an older-protocol camera (the only one with a
    // lens key) sends it as the tenth measure word; the transmittance word is another quantity.
    const int atmosphericTemperature = record->lensCode >= 0 ? record->measureWord9 : -1;
    frame->setInfraredParam(record->distance, record->emissivity, record->humidity,
                            record->reflectedTemperature, atmosphericTemperature, record->opticalTransmittance);
    emit frame->sglVideoAttributeParam(QString("%1*%2").arg(record->width).arg(record->height),
                                       record->rangeMax, record->rangeMin);
    const qint64 pixels = qint64(record->width) * record->height;
    // The product is formed in 64 bits so that it cannot overflow. A record without a matching
    // matrix has already delivered its parameters above and returns -1 here.
    if (!record->y16 || record->y16Count <= 0 || record->y16Count != pixels)
        return -1;
    BufferPacket packet;
    packet.values = QVector<quint16>(record->y16Count);
    // The words are copied because a queued signal is delivered after this callback has returned,
    // when the library's buffer may hold something else.
    std::memcpy(packet.values.data(), record->y16, size_t(record->y16Count) * sizeof(quint16));
    emit frame->sglUpdateTemerMatrix(QVariant::fromValue(packet), record->width, record->height);
    return 0;
}

int onYuvPlaceholder(const YuvFrameRecord *record)
{
    // The content is not used: a record is answered with -1, a null pointer with 0.
    return record ? -1 : 0;
}

int onAudioPlaceholder(const AudioFrameRecord *record)
{
    return record ? -1 : 0;
}

void onCalibrationPlaceholder(int, int, char **)
{
}

void *packAnalysers(const QVector<Analyser_T> &analysers, int *length)
{
    *length = 0;
    if (analysers.isEmpty())
        return nullptr;
    const SourceCommon::FileAnalyserRecords records(analysers);
    constexpr size_t fixed = 124;
    // The size is summed first so that one block holds everything. Two objects with 1 and 4 points
    // need 124 + 8 + 124 + 32 = 288 bytes.
    size_t total = 0;
    for (quint32 i = 0; i < records.count(); ++i)
        total += fixed + size_t(records.data()[i].pointCount) * 8;
    // Comes from the malloc family because releaseSnapshot gives it back with free. If it fails,
    // the length stays 0, matching the null result.
    auto *bytes = static_cast<unsigned char *>(std::calloc(1, total));
    if (!bytes)
        return nullptr;
    size_t at = 0;
    for (quint32 i = 0; i < records.count(); ++i) {
        const FileAnalyser &r = records.data()[i];
        // Copies the leading 124 bytes of the record; the points reached through r.points are
        // written right behind them.
        std::memcpy(bytes + at, &r, fixed);
        at += fixed;
        for (quint32 p = 0; p < r.pointCount; ++p) {
            const qint32 xy[2] = {r.points[p].x, r.points[p].y};
            std::memcpy(bytes + at, xy, 8);
            at += 8;
        }
    }
    *length = int(total);
    return bytes;
}

namespace {

// The date text of the Exif record stays valid until the record is released.
struct OwnedExif
{
    // Must stay the first member: the library gets the address of the whole block as its record,
    // and one free then releases the record together with its date text.
    SnapshotExifRecord record;
    char dateTime[20];
};

void releaseSnapshot(void **extraData, int *extraLength, void **exifRecord)
{
    // Each pointer is tested and then set to null, so a second call for the same snapshot frees
    // nothing twice.
    if (exifRecord && *exifRecord) {
        std::free(*exifRecord);
        *exifRecord = nullptr;
    }
    if (extraData && *extraData) {
        std::free(*extraData);
        *extraData = nullptr;
    }
    if (extraLength)
        *extraLength = 0;
}

} // namespace

int onSnapshot(int code, const char *path, void **extraData, int *extraLength, void **exifRecord)
{
    try {
        if (code == 2) {
            // A record that is already there is kept; replacing it on a repeated code 2 would lose
            // the earlier block.
            if (exifRecord && !*exifRecord) {
                auto *owned = static_cast<OwnedExif *>(std::calloc(1, sizeof(OwnedExif)));
                if (owned) {
                    const QByteArray now =
                        QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss").toLatin1();
                    // The text has 19 characters. The limit leaves the last of the 20 bytes
                    // untouched, and calloc has set it to 0, so the text is terminated.
                    std::memcpy(owned->dateTime, now.constData(),
                                std::min<size_t>(size_t(now.size()), sizeof owned->dateTime - 1));
                    owned->record.dateTime = owned->dateTime;
                    owned->record.orientation = -1;
                    owned->record.xResolution = 72;
                    owned->record.yResolution = 72;
                    owned->record.resolutionUnit = 2;
                    owned->record.altitudeRef = -1;
                    owned->record.software = ImageFileKinds::kLiveScreenshotSoftware;
                    *exifRecord = owned;
                }
            }
            if (extraData && extraLength && !*extraData)
                *extraData = packAnalysers(RealTimeFrame::instance()->analysers(), extraLength);
        } else if (code == 4) {
            emit RealTimeFrame::instance()->sglWriteAnalysersToJPG(QString::fromLocal8Bit(path ? path : ""));
            releaseSnapshot(extraData, extraLength, exifRecord);
        } else if (code == -2 || code == 0) {
            // Frees the same blocks as code 4 but reports a failure. Codes not handled here leave
            // the blocks in place for a later call.
            releaseSnapshot(extraData, extraLength, exifRecord);
            emit RealTimeFrame::instance()->sglSnapshotWriteFailed(QString::fromLocal8Bit(path ? path : ""));
        }
    } catch (...) {
    }
    return 0;
}

int onRecordProgress(int code, void **, int *)
{
    // Other codes are passed over; -2 alone becomes a signal.
    if (code == -2)
        emit RealTimeFrame::instance()->sglRecordWriteFailed();
    return 0;
}

} // namespace RealTimeCallbacks
