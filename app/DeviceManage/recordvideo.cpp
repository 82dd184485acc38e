/*
 * Plays one recorded file at a time, choosing between two paths by the file's suffix. Opening
 * fills in the size, frame count and rate, then emits sglRecordPlayOpened; the slot connected to
 * it sets Playing and starts either the decode timer or the record thread. Both poll about every
 * 10 ms, and frameDue() decides from the wall clock whether a pass shows a frame. Commands such as
 * pause, seek or speed only change atomic fields or call the decoder, and a later pass picks up
 * the result. Closing must end the timer or thread before the fields they read are reset.
 */
#include "recordvideo.h"

#include "Common/Core/filenames.h"
#include "Common/Palette/loadpalettedata.h"
#include "sourcecommon.h"
#include "sourcetypes.h"

#include <QFileAnalysis.h>
#include <StreamDecoder.h>

extern "C" {
#include <libavutil/frame.h>
}

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>
#include <new>
#include <vector>

using SourceCommon::guarded;

RecordVideo::RecordVideo(QObject *parent) : VideoSource(parent)
{
    registerVideoSourceTypes();
    StreamDecoder::globalInit();
    m_decodeTimer = new QTimer(this);
    // This is the polling period, not the frame rate: paced() turns away passes that come before
    // the next frame is due.
    m_decodeTimer->setInterval(10);
    connect(m_decodeTimer, &QTimer::timeout, this, &RecordVideo::onProcessMP4Video);
    // The default connection type matters here. When openVideo() runs on a worker thread, the slot
    // is queued to the thread this object lives in, where the timer may be started; a QTimer
    // cannot be started from another thread.
    connect(this, &RecordVideo::sglRecordPlayOpened, this, &RecordVideo::onRecordPlayOpened);
}

RecordVideo::~RecordVideo()
{
    // A std::thread that is still joinable ends the program when destroyed, so the record worker
    // has to be joined before the members go.
    closeVideo();
}

// A call while Playing returns false and leaves the path and the last failure reason as they were.
// A missing file, an unknown suffix or a record that does not open also gives false, but without a
// reason in openFailure().
bool RecordVideo::openVideo(const QString &path)
{
    if (m_playState == Playing)
        return false;
    m_path = path;
    setOpenFailure(QString());
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        m_playState = Stopped;
        return false;
    }
    if (FileNames::hasSuffix(path, QLatin1String("mp4"))) {
        // The kind is set before the file is opened because the slot behind sglRecordPlayOpened
        // chooses timer or thread by it.
        m_sourceKind = SourceMp4;
        return openMP4Video();
    }
    if (FileNames::hasSuffix(path, QLatin1String("irqz"))) {
        m_sourceKind = SourceRecord;
        return openIRQZVideo();
    }
    m_sourceKind = SourceNone;
    m_playState = Stopped;
    return false;
}

void RecordVideo::setOpenFailure(const QString &reason)
{
    // An empty reason only clears the stored text and logs nothing. Logging stays outside the
    // lock, so readers of openFailure() do not wait for it.
    if (!reason.isEmpty())
        qWarning().noquote() << "Open mp4 record video failed" << m_path << reason;
    QMutexLocker lock(&m_failureMutex);
    m_openFailure = reason;
}

QString RecordVideo::openFailure() const
{
    QMutexLocker lock(&m_failureMutex);
    return m_openFailure;
}

// The type of the decoder settings lives in a library opened on its first call, whose type
// information the program does not link: the sanitizer's dynamic type check is left out here.
__attribute__((no_sanitize("vptr"))) bool RecordVideo::openMP4Video()
{
    try {
        DecoderSettingsBase settings;
        settings.inputType = "file";
        settings.source = m_path.toLocal8Bit().toStdString();
        settings.maxQueuedFrames = 2;
        settings.saveStream = false;
        if (!m_decoder)
            m_decoder.reset(new StreamDecoder);
        const bool initialised = m_decoder->initDecoder(settings);
        if (!initialised || !m_decoder->start()) {
            // A failed initDecoder() and a failed start() keep their reasons in different places;
            // a fixed text replaces an empty one, since an empty openFailure() stands for success.
            const std::string reason = initialised ? m_decoder->lastError() : m_decoder->initFailure();
            setOpenFailure(QString::fromStdString(reason.empty() ? std::string("decoder not started") : reason));
            emit sglRecordPlayError();
            m_playState = Stopped;
            return false;
        }
        const VideoProperty property = m_decoder->videoProperty();
        m_frameCount = property.frameCount;
        // The rate is a divisor in seekFrame() and seekTime(), so the value from the file is not
        // used as it comes.
        m_frameRate = SourceCommon::usableFrameRate(property.fps);
        m_width = property.width;
        m_height = property.height;
        m_frameInterval = SourceCommon::frameInterval(m_frameRate);
        // Emitted last, so that receivers find the size, count and interval already filled in.
        emit sglRecordPlayOpened();
        return true;
    } catch (const std::exception &e) {
        setOpenFailure(QString::fromLocal8Bit(e.what()));
        emit sglRecordPlayError();
        m_playState = Stopped;
        return false;
    }
}

bool RecordVideo::openIRQZVideo()
{
    try {
        const QByteArray path = m_path.toLocal8Bit();
        if (openRecord(path.constData()) < 1)
            return false;
        // The header has to be read before the signal: the worker started by it uses the width,
        // height and palette, which are plain fields without a lock.
        readRecordHeader();
        emit sglRecordPlayOpened();
        return true;
    } catch (const std::exception &e) {
        closeRecord();
        qWarning() << "openRecord failed" << e.what();
        return false;
    }
}

void RecordVideo::readRecordHeader()
{
    // A newly opened record starts with the palette named in its own header, even if the user's
    // current palette was in use before.
    m_useCurrentPalette = false;
    RecordHeaderInfo header{};
    getRecordHeaderInfo(&header);
    // The name field has a fixed size and may fill it without a terminating zero, so the length is
    // bounded by the field.
    m_cameraName = QString::fromLatin1(header.deviceType, int(qstrnlen(header.deviceType, sizeof header.deviceType)));
    // A file without a usable frame rate plays at 25 frames per second.
    m_frameRate = SourceCommon::usableFrameRate(header.frameRate);
    m_frameCount = header.frameCount;
    m_width = header.width;
    m_height = header.height;
    m_paletteIndex = header.paletteIndex;
    m_maxTemperature = header.displayMax;
    m_minTemperature = header.displayMin;
    m_frameInterval = SourceCommon::frameInterval(m_frameRate);

    m_paletteFamily = LoadPaletteData::getModelPaletteType(m_cameraName);
    emit sglVideoPaletteInfo(m_paletteFamily, m_paletteIndex);

    const QDateTime recorded(QDate(header.year, header.month, header.day),
                             QTime(header.hour, header.minute, header.second, 0));
    emit sglVideoAttributeParam(m_cameraName, recorded.toString("yyyy-MM-dd hh:mm:ss"),
                                QString("%1*%2").arg(m_width).arg(m_height), m_maxTemperature,
                                m_minTemperature);

    RecordFrameParamData param{};
    getRecordCurrFrameParamData(&param);
    m_emissivity = param.emissivity;
    m_distance = param.distance;
    m_reflectedTemperature = param.reflectedTemperature;
    m_humidity = param.humidity;
    m_atmospheric = param.atmosphericTransmittance;
    m_opticalTransmittance = param.opticalTransmittance;
    emit sglVideoInfraredParam(m_cameraName, m_distance, m_emissivity, m_humidity, m_reflectedTemperature,
                               m_atmospheric, m_opticalTransmittance);
}

// Which clean-up runs depends on m_sourceKind, so it is reset only after the timer or worker has
// ended. Setting the start time to -1 makes paced() begin a new clock for the next file.
void RecordVideo::closeVideo()
{
    if (m_sourceKind == SourceMp4) {
        if (m_decodeTimer->isActive())
            m_decodeTimer->stop();
        if (m_decoder) {
            m_decoder->stop();
            m_decoder.reset();
        }
    } else if (m_sourceKind == SourceRecord) {
        closeIRQZVideo();
    }
    m_frameCount = 0;
    m_frameRate = 1.0;
    m_width = 0;
    m_height = 0;
    m_playStartTime = -1;
    m_tickCount = -1;
    m_frameInterval = 40;
    m_speed = 1.0f;
    m_frameIndex = 0;
    m_sourceKind = SourceNone;
    m_playState = Stopped;
}

void RecordVideo::closeIRQZVideo()
{
    // The order is fixed: signal the stop, wait for the worker, then close the record. The worker
    // reads the current frame through the library's record functions, so the record must stay open
    // until join() returns.
    m_stop.stop();
    if (m_worker) {
        m_worker->join();
        m_worker.reset();
    }
    guarded("closeRecord failed", [] { closeRecord(); });
    m_emissivity = 0;
    m_distance = 0;
    m_reflectedTemperature = 0;
    m_maxTemperature = 0;
    m_minTemperature = 0;
    m_paletteIndex = 0;
    m_paletteFamily = 0;
    m_cameraName.clear();
}

void RecordVideo::pause()
{
    if (m_playState != Playing)
        return;
    if (m_sourceKind == SourceMp4 && m_decoder) {
        m_decoder->pause();
        m_playState = Paused;
    } else if (m_sourceKind == SourceRecord) {
        m_playState = Paused;
    } else {
        return;
    }
    // Without this the pause would count as delay. After 10 s at a 40 ms interval, 250 ticks would
    // be overdue and playback would rush through frames at the polling rate.
    m_playStartTime = -1;
}

// An mp4 video resumes only from Paused. A record also resumes from Finished: if the user stepped
// or sought back it goes on from there, and if it still stands past the last frame it starts again
// at 0.
void RecordVideo::resume()
{
    if (m_sourceKind == SourceMp4) {
        if (m_playState == Paused && m_decoder) {
            m_decoder->resume();
            m_playState = Playing;
        }
        return;
    }
    if (m_sourceKind != SourceRecord)
        return;
    if (m_playState == Paused)
        m_playState = Playing;
    if (m_frameIndex < m_frameCount) {
        if (m_playState == Finished) {
            m_playStartTime = -1;
            m_playState = Playing;
        }
        return;
    }
    if (m_frameIndex == m_frameCount) {
        if (m_playState != Stopped && m_frameCount >= 0)
            m_frameIndex = 0;
        m_playStartTime = -1;
        m_playState = Playing;
    }
}

// Steps only while playback stands still. For a record the index moves here and the worker draws
// it on its next pass; for mp4 the decoder is asked, and m_frameIndex follows when
// processMP4Video() takes a frame.
void RecordVideo::previousFrame()
{
    if (m_frameIndex <= 0)
        return;
    if (m_sourceKind == SourceMp4 && m_playState == Paused && m_decoder)
        m_decoder->getLastFrame();
    else if (m_sourceKind == SourceRecord && (m_playState == Paused || m_playState == Finished))
        m_frameIndex = m_frameIndex - 1;
}

void RecordVideo::nextFrame()
{
    // With 100 frames the last step goes from 98 to 99. Index 100 is the position past the end
    // that playback itself reaches.
    if (m_frameIndex >= m_frameCount - 1)
        return;
    if (m_sourceKind == SourceMp4 && m_playState == Paused && m_decoder)
        m_decoder->getNextFrame();
    else if (m_sourceKind == SourceRecord && (m_playState == Paused || m_playState == Finished))
        m_frameIndex = m_frameIndex + 1;
}

void RecordVideo::seekFrame(qint64 frame)
{
    if (m_playState == Stopped || frame > m_frameCount)
        return;
    // The decoder seeks in microseconds: frame 50 at 25 frames per second is 2 s, passed as
    // 2000000.
    if (m_sourceKind == SourceMp4 && m_decoder)
        m_decoder->seek(int64_t(double(frame) / m_frameRate * 1000000.0));
    else if (m_sourceKind == SourceRecord)
        m_frameIndex = std::max<qint64>(0, frame);
}

void RecordVideo::seekTime(qint64 seconds)
{
    if (m_playState == Stopped)
        return;
    if (m_sourceKind == SourceMp4 && m_decoder) {
        if (double(seconds) <= double(m_frameCount) / m_frameRate)
            m_decoder->seek(int64_t(seconds) * 1000000);
    } else if (m_sourceKind == SourceRecord) {
        // Second 10 at 25 frames per second gives frame 250. A target past the end is ignored, not
        // moved to the last frame.
        const double frame = double(seconds) * m_frameRate;
        if (frame <= double(m_frameCount))
            m_frameIndex = std::max<qint64>(0, qint64(frame));
    }
}

void RecordVideo::setSpeed(float speed)
{
    if (m_sourceKind == SourceNone || speed <= 0.0f || speed == m_speed)
        return;
    // Due times are the start plus ticks times interval, so a new interval needs a new start.
    // After 100 ticks, going from 40 to 20 ms would move the due time from 4000 back to 2000 ms
    // and cause a burst of frames.
    m_playStartTime = -1;
    m_speed = speed;
    m_frameInterval = SourceCommon::frameInterval(m_frameRate, speed);
}

bool RecordVideo::screenshot(const QString &path, const QVector<Analyser_T> &analysers)
{
    if (path.isEmpty())
        return false;
    const bool automatic = m_autoMapping;
    // Manual limits are passed in tenths, high before low, so 36.5 becomes 365; automatic mapping
    // passes zeros in their place and in the flag before them.
    const int display[6] = {m_paletteIndex, automatic ? 0 : 1, automatic ? 0 : int(m_manualHigh * 10),
                            automatic ? 0 : int(m_manualLow * 10), m_emissivity, 0};
    const SourceCommon::FileAnalyserRecords records(analysers);
    int result = 0;
    const QByteArray target = path.toLocal8Bit();
    guarded("screenshot failed", [&] {
        result = getRecordCurrFrameJPGData(target.constData(), display, records.data(), records.count());
    });
    // Only a picture the library wrote counts.
    return result >= 1;
}

void RecordVideo::onRecordPlayOpened()
{
    // Playing is set before the worker starts, because a first pass that found Stopped would
    // report the playback as stopped. If the source was closed before this slot ran, the last
    // branch puts the state back.
    m_playState = Playing;
    if (m_sourceKind == SourceRecord)
        startRecordWorker();
    else if (m_sourceKind == SourceMp4) {
        if (!m_decodeTimer->isActive())
            m_decodeTimer->start();
    } else {
        m_playState = Stopped;
    }
}

void RecordVideo::startRecordWorker()
{
    // A running worker is kept; replacing a joinable std::thread would end the program.
    if (m_worker)
        return;
    // closeIRQZVideo() leaves the signal set, which would end the new loop after its first pass.
    m_stop.reset();
    m_worker.reset(new std::thread([this] { onProcessIRQZVideo(); }));
}

void RecordVideo::onProcessMP4Video()
{
    if (m_sourceKind == SourceMp4)
        processMP4Video();
}

void RecordVideo::onProcessIRQZVideo()
{
    if (m_sourceKind != SourceRecord)
        return;
    do {
        processIRQZVideo();
    } while (m_stop.sleep(10));
    emit sglResetMeasureBar();
}

// Tells whether a pass may go on. The first playing tick starts the clock and is due at once. With
// a 40 ms interval and an allowance of 10, the next ones are due 30 and 70 ms after the start. The
// count rises by one per accepted pass, so a late player catches up without skipping frames.
bool RecordVideo::paced(int allowanceMs)
{
    if (m_playState != Playing)
        return true;
    const qint64 now = SourceCommon::nowMs();
    if (m_playStartTime == -1) {
        m_playStartTime = now;
        m_tickCount = 1;
        return true;
    }
    if (now < m_playStartTime + qint64(m_tickCount) * m_frameInterval - allowanceMs)
        return false;
    ++m_tickCount;
    return true;
}

// Paused and Finished pass as due. The record worker therefore keeps redrawing the frame it stands
// on, which is how a step, a new palette or a changed emissivity becomes visible without playing.
bool RecordVideo::frameDue(int allowanceMs)
{
    if (!paced(allowanceMs))
        return false;
    if (m_playState == Stopped) {
        m_playStartTime = -1;
        emit sglRecordPlayStoped();
        return false;
    }
    return true;
}

void RecordVideo::processIRQZVideo()
{
    // The GUI thread may resume, pause or seek while this frame is drawn: the frame shown
    // is the one read here, and it only advances when it was a playing tick and nobody
    // moved the position meanwhile.
    const bool playingTick = m_playState == Playing;
    // The allowance equals the worker's 10 ms wait, so a frame falling due before the next pass is
    // drawn now and not late.
    if (!frameDue(10))
        return;
    const qint64 index = std::min<qint64>(m_frameIndex, m_frameCount);
    // Selects the frame that the library's "current frame" calls below read, so it must come
    // before drawing and measuring.
    setRecordIndex(int(index));
    guarded("processIRQZVideo failed", [this, index] {
        renderRecordFrame(index);
        measureRecordFrame();
    });
    // A failed exchange overwrites its expected value, hence the copy. If the user seeks to 300
    // while frame 120 is drawn, the exchange finds 300 instead of 120 and leaves it there.
    qint64 shown = index;
    if (playingTick && m_playState == Playing && index < m_frameCount
        && m_frameIndex.compare_exchange_strong(shown, index + 1)) {
        // Past the last frame: the record stays open at its end and says so once.
        int playing = Playing;
        // With 100 frames, drawing index 99 moves the position to 100 and finishes. The exchange
        // succeeds only from Playing, so a pause made meanwhile is not overwritten.
        if (index + 1 == m_frameCount && m_playState.compare_exchange_strong(playing, Finished))
            emit sglRecordPlayFinish();
    }
}

void RecordVideo::renderRecordFrame(qint64 index)
{
    const int width = m_width, height = m_height;
    if (width <= 0 || height <= 0)
        return;
    const size_t pixels = size_t(width) * size_t(height);
    // The worker's own buffers, kept from frame to frame.
    std::vector<uchar> &gray = m_grayBuffer;
    std::vector<uchar> &colour = m_colourBuffer;
    try {
        gray.resize(pixels);
        colour.resize(pixels * 4);
    } catch (const std::bad_alloc &) {
        return;
    }
    float high = m_manualHigh, low = m_manualLow;
    // Read once, so that the library call and the signal below agree even if the GUI switches the
    // mapping in between.
    const bool automatic = m_autoMapping;
    getRecordCurrFrameY8Data(gray.data(), int(pixels), &high, &low, automatic);
    if (automatic)
        emit sglUpdateAutoMapping(low, high);
    LoadPaletteData *palettes = LoadPaletteData::getInstance();
    if (m_useCurrentPalette)
        palettes->mapWithCurrentPalette(colour.data(), gray.data(), width, height);
    else
        palettes->mapWithPalette(colour.data(), gray.data(), width, height, m_paletteFamily, m_paletteIndex);
    // The palette writes blue, green, red, alpha: read as RGBA the red and blue are swapped;
    // the swap makes the source's own copy of the picture.
    m_currentImage = QImage(colour.data(), width, height, width * 4, QImage::Format_RGBA8888).rgbSwapped();
    if (!m_currentImage.isNull()) {
        emitFrame(m_currentImage, false);
        emit sglCurrentFrameID(int(index));
    }
}

void RecordVideo::measureRecordFrame()
{
    uint32_t length = 0;
    const uint16_t *y16 = getRecordCurrFrameY16Data(&length);
    const int width = m_width, height = m_height;
    // The measurement walks width times height values, so a buffer of another length is not
    // touched. The product is taken in 64 bits to avoid int overflow.
    if (!y16 || qint64(length) != qint64(width) * height)
        return;
    QMap<qint64, AnalyseParam> params;
    QPoint mouse;
    m_targets.read(params, mouse);
    // The stored integers are scaled: emissivity 95 becomes 0.95 and distance 50 becomes 5.0.
    const float emissivity = m_emissivity / 100.0f;
    const float distance = m_distance / 10.0f;
    const SourceCommon::FrameMeasure m = SourceCommon::measureFrame(
        y16, width, height, params, [&](quint16 v) {
            return getAdvancedRecordCurrFrameTemperatureWithY16(v, emissivity, distance, -1, -1000.0f);
        });
    if (m.frameValid)
        emit sglUpdateFrameMeasure(m.frame.maxT, m.frame.maxP, m.frame.minT, m.frame.minP, m.frame.avgT, m.cenT);
    // Milliseconds since the playback clock last started, not the position in the file. paced()
    // has already counted this tick, so at 40 ms the first gives 0 and the third 80; a pause or
    // speed change starts again from 0.
    const qlonglong pts = qlonglong(m_tickCount - 1) * m_frameInterval;
    for (const SourceCommon::RegionMeasure &r : m.objects)
        emit sglUpdateAnalyseMeasure(r.id, r.maxT, r.maxP, r.minT, r.minP, r.avgT, pts);
    const QPoint p = SourceCommon::clampToFrame(mouse, width, height);
    const float t = getAdvancedRecordCurrFramePointTemperature(p.x(), p.y(), emissivity, distance, -1, -1000.0f);
    if (SourceCommon::inRange(t))
        emit sglUpdateMouseMeasure(t);
}

void RecordVideo::processMP4Video()
{
    if (!frameDue(0))
        return;
    // m_frameIndex is the index of the last frame taken from the decoder, so with 100 frames the
    // end is reached once frame 99 has been taken.
    if (m_frameIndex >= m_frameCount - 1) {
        m_playState = Finished;
        emit sglRecordPlayFinish();
        return;
    }
    if (!m_decoder)
        return;
    const DecodeState state = m_decoder->state();
    if (state == StateError) {
        m_playStartTime = -1;
        emit sglRecordPlayError();
        m_playState = Stopped;
        return;
    }
    if (state == StateStopped) {
        m_playState = Finished;
        emit sglRecordPlayFinish();
        return;
    }
    // This runs on a timer tick, so it does not wait for the decoder; a later tick takes the
    // frame.
    if (!m_decoder->nextFrameReady())
        return;
    // The pointer owns the frame, so it is released on each of the early returns below.
    std::unique_ptr<VideoFrame> frame(m_decoder->nextFrame());
    if (!frame)
        return;
    m_frameIndex = frame->frameIndex;
    AVFrame *rgb = frame->getRgbImage();
    if (!rgb || !rgb->data[0] || rgb->width <= 0 || rgb->height <= 0)
        return;
    // A QImage built over foreign memory does not own it. copy() gives the picture its own pixels
    // before the decoded frame is released at the end of this call.
    m_currentImage = QImage(rgb->data[0], rgb->width, rgb->height, rgb->width * 3, QImage::Format_RGB888).copy();
    if (!m_currentImage.isNull()) {
        emitFrame(m_currentImage, false);
        emit sglCurrentFrameID(int(m_frameIndex));
    }
}

void RecordVideo::onUpdateMousePosition(QPoint pos)
{
    // Only stored here; the temperature under the mouse follows when the record worker measures
    // its next frame. The mp4 path does not read it.
    m_targets.setMousePosition(pos);
}

// The limits take effect with the next record frame drawn while automatic mapping is off, and in
// screenshot() under the same condition.
void RecordVideo::onUpdateManualMapping(float lowT, float highT)
{
    m_manualLow = lowT;
    m_manualHigh = highT;
}

void RecordVideo::onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam)
{
    m_targets.setAreas(analyseParam);
}
