/*
 * Plays infrared video from a file or a live address through one library handle and turns the
 * library's callbacks into Qt signals. The free functions check the callback arguments and forward
 * them to the handle methods, which keep the latest Y16 frame, its parameters and its size under
 * m_frameMutex. A worker thread copies that state and measures it: playLoop for files of format 2
 * or 3, measureLoop for live streams. m_isLive selects the path; live state sits in m_connection,
 * file state in m_playState. The worker passes the handle to the library, so it is joined before
 * closeStream closes the handle.
 */
#include "videoplayer.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/leftoverfiles.h"
#include "Common/Core/filenames.h"
#include "Common/Palette/loadpalettedata.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>
#include <new>

using SourceCommon::guarded;

namespace {

// A few pictures, so that decoding order between the data and video streams never counts.
constexpr int kFramesWithoutStreamInfo = 3;
// Pictures after the stream parameters without a measured IR frame: a file whose parameters
// calibrate none of its frames. More than a camera's IR frames lag behind its pictures.
constexpr int kFramesWithoutIrFrame = 10;

// The user pointer is the one callbacks() stored in userData, so the cast gives back the player
// that opened the stream.
VideoPlayer *player(void *user)
{
    return static_cast<VideoPlayer *>(user);
}

void onState(int code, void *user)
{
    if (user)
        player(user)->handleState(code);
}

void onVideoFrame(const unsigned char *data, int width, int height, int64_t pts, void *user)
{
    if (user && data && width > 0 && height > 0)
        player(user)->handleVideoFrame(data, width, height, pts);
}

void onAudioFrame(const unsigned char *data, int length, int64_t, void *user)
{
    if (user && data && length > 0)
        player(user)->handleAudioFrame(data, length);
}

void onInfraredFrame(const InfraredFrameInfo *info, const unsigned short *y16, int count, void *user)
{
    if (user && info && y16 && count > 0)
        player(user)->handleInfraredFrame(info, y16, count);
}

void onPalette(const void *palette, const void *mapping, void *user)
{
    if (user && palette && mapping)
        player(user)->handlePalette(static_cast<const VideoPaletteParam *>(palette),
                                    static_cast<const VideoMappingParam *>(mapping));
}

void onStreamInfo(const InfraredVideoAttribute *attribute, void *user)
{
    if (user && attribute)
        player(user)->handleStreamInfo(attribute);
}

void onStreamMode(int mode, void *user)
{
    if (user)
        player(user)->handleStreamMode(mode);
}

// The palette a height-bar model shows in a camera mode.
int paletteForCameraMode(int index, int mode)
{
    // A mode from 4 to 8 fixes the palette whatever the index says: index 2 in mode 4 gives 8.
    // Outside that range the index is kept.
    switch (mode) {
    case 4: return 8;
    case 5: return 11;
    case 6: return 9;
    case 7: return 10;
    case 8: return 11;
    default: return index;
    }
}

bool sameParameters(const InfraredFrameInfo &a, const InfraredFrameInfo &b)
{
    // Compares the raw bytes. A difference that does not matter would cost only one more
    // assignment in handleInfraredFrame.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

InfraredFrameInfo defaultParameters()
{
    // All fields are zero except the two transmittances, which start at -1. resetState goes back
    // to these same values.
    InfraredFrameInfo p{};
    p.atmosphericTransmittance = -1;
    p.opticalTransmittance = -1;
    return p;
}

} // namespace

VideoPlayer::VideoPlayer(QObject *parent) : VideoSource(parent), m_recordTime(QDateTime::currentDateTime())
{
    registerVideoSourceTypes();
    m_streamParameters = defaultParameters();
    LiveConnection::Hooks hooks;
    hooks.restartServer = [this] {
        // Starts as a failure, so a call that throws before assigning is reported as one.
        int result = -1;
        guarded("ReopenServer failed", [&] { result = ReopenVideoServer(m_handle); });
        return result == 0;
    };
    hooks.closeLibrary = [this] {
        // The exchange sets the member to 0 before the library closes the handle, so another
        // thread reading m_handle from then on does not pick up the one being closed.
        return guarded("Reconnect closeCamera failed", [this] { CloseInfraredVideo(m_handle.exchange(0)); });
    };
    hooks.reopenLibrary = [this] { return openLibrary(true); };
    hooks.opened = [this] { emit sglRealTimeVideoOpened(); };
    hooks.failed = [this] { emit sglRealTimeVideoFailed(); };
    hooks.reconnectFailed = [this] { emit sglReconnectServerFailed(); };
    m_connection.reset(new LiveConnection({VideoStatePlaying, IrStatePlaying}, hooks));
    // The audio states carry no connection state.
    m_connection->setIgnoredCodes(AudioStateFailed, AudioStateFinished);

    // A signal emitted from another thread reaches its slot queued, in the player's own thread.
    // The slots rely on this because they start, join and reset m_worker, which has no lock.
    connect(this, &VideoPlayer::sglRealTimeVideoOpened, this, &VideoPlayer::onRealTimeVideoOpened);
    connect(this, &VideoPlayer::sglRealTimeVideoFailed, this, &VideoPlayer::onRealTimeVideoFailed);
    connect(this, &VideoPlayer::sglReconnectServerFailed, this, &VideoPlayer::onReconnectServerFailed);
    connect(this, &VideoPlayer::sglRecordPlayOpened, this, &VideoPlayer::onRecordPlayOpened);
}

VideoPlayer::~VideoPlayer()
{
    // No callback of the library may reach this object once it is gone.
    stopMeasuring();
    closeStream();
    // closeStream returns early for a live connection already marked closed, so a handle that is
    // still held is closed here. After an ordinary close the exchange yields 0 and nothing is
    // done.
    if (VideoHandle handle = m_handle.exchange(0))
        CloseInfraredVideo(handle);
}

void VideoPlayer::setReconnectDelays(int beforeRestartMs, int beforeReopenMs)
{
    m_connection->setReconnectDelays(beforeRestartMs, beforeReopenMs);
}

bool VideoPlayer::isHeightBarModel(const QString &name)
{
    static const char *const models[] = {"KAY423", "KAY423-Z", "YR396",    "YR396-Z",   "QN-YR507",  "QN-YR507-Z",
                                         "KAY627", "KAY627-Z", "YR652",    "YR652-Z",   "QN-YR767",  "QN-YR767-Z"};
    // Matches by prefix, so a listed name followed by further characters counts too. An empty name
    // matches none, which is the case before the stream information arrives.
    for (const char *model : models) {
        if (name.startsWith(QLatin1String(model)))
            return true;
    }
    return false;
}

QDateTime VideoPlayer::recordTime() const
{
    // handleStreamInfo writes this from a library thread. Until a first file has reported its
    // date, the value is the time the player was constructed.
    std::lock_guard<std::mutex> lock(m_frameMutex);
    return m_recordTime;
}

QString VideoPlayer::deviceName() const
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    return m_cameraName;
}

InfraredVideoCallbacks VideoPlayer::callbacks(bool withStreamMode)
{
    // Value-initialised, so a callback not assigned here is null.
    InfraredVideoCallbacks c{};
    c.stateCallback = onState;
    c.videoFrameCallback = onVideoFrame;
    c.audioFrameCallback = onAudioFrame;
    c.irFrameCallback = onInfraredFrame;
    c.displayParamCallback = onPalette;
    c.videoAttributeCallback = onStreamInfo;
    c.streamModeCallback = withStreamMode ? onStreamMode : nullptr;
    c.userData = this;
    return c;
}

int VideoPlayer::openLibrary(bool reconnect)
{
    VideoHandle handle = 0;
    const QByteArray address = m_url.toLocal8Bit();
    // After a reconnect the stream-mode reports are no longer taken.
    const InfraredVideoCallbacks c = callbacks(!reconnect);
    const bool ok = guarded(reconnect ? "Reconnect openY8AndY16Camera failed" : "openY8AndY16Camera failed",
                            [&] { handle = OpenInfraredVideo(address.constData(), StreamURLLive, &c); });
    if (!ok)
        return LiveConnection::ReopenThrew;
    // Stored only when the call returned. Zero is stored as well and reported as a failed result,
    // which the reconnect logic can tell apart from an exception.
    m_handle = handle;
    return handle != 0 ? LiveConnection::ReopenOpened : LiveConnection::ReopenFailedResult;
}

bool VideoPlayer::open(const QString &address)
{
    // An existing file is played from disk; anything else, a path that does not exist included, is
    // tried as a live address.
    return openStream(address, QFileInfo(address).isFile() ? StreamURLFile : StreamURLLive);
}

bool VideoPlayer::openStream(const QString &address, StreamURLType type)
{
    if (type == StreamURLLive) {
        if (address.isEmpty())
            return false;
        // The live flag, the address and the connection state are set before the library is
        // called, because its callbacks read m_isLive and m_connection to decide what to do.
        m_isLive = 1;
        m_url = address;
        m_connection->beginOpen();
        if (openLibrary(false) == LiveConnection::ReopenOpened)
            return true;
        // Takes back beginOpen, so a failed attempt does not go on looking like a connection being
        // opened.
        m_connection->markClosed();
        return false;
    }

    // A file that is playing must be stopped or paused before another can be opened.
    if (m_playState == Playing)
        return false;
    if (address.isEmpty()) {
        m_playState = Stopped;
        return false;
    }
    if (!QFileInfo(address).isFile())
        m_playState = Stopped; // the library's open decides
    if (!FileNames::hasSuffix(address, QLatin1String("irqz"))) {
        m_playState = Stopped;
        return false;
    }
    m_isLive = 0;
    m_url = address;
    // These flags belong to one file and are cleared before the library opens it: the callbacks
    // set them, and clearing them afterwards could wipe out what was already reported.
    m_audioEnabled = false;
    m_haveStreamInfo = false;
    m_framesWithoutInfo = 0;
    m_haveIrFrame = false;
    m_framesWithoutIrFrame = 0;
    m_openTold = false;
    m_audioAnnounced = false;
    try {
        const QByteArray path = address.toLocal8Bit();
        const InfraredVideoCallbacks c = callbacks(true);
        const VideoHandle handle = OpenInfraredVideo(path.constData(), int(type), &c);
        if (handle == 0)
            return false;
        m_handle = handle;
        m_streamFormat = GetInfraredStreamFormat(handle);
        // Format 0 counts as unusable, so the handle just obtained is closed again before the
        // error is told.
        if (m_streamFormat == 0) {
            CloseInfraredVideo(m_handle.exchange(0));
            emit sglRecordPlayError();
            return false;
        }
        // For both queries a result of 0 counts as enabled. announceAudio comes after them because
        // m_audioEnabled is one of its conditions.
        m_audioEnabled = AudioStreamEnabled(handle) == 0;
        m_measureEnabled = InfraredMeasureEnabled(handle) == 0;
        announceAudio();
        // Reaches onRecordPlayOpened, which reads m_streamFormat to decide on a worker, so the
        // format must be known by now.
        emit sglRecordPlayOpened();
        return true;
    } catch (const std::exception &e) {
        emit sglRecordPlayError();
        m_playState = Stopped;
        qWarning() << "open stream failed" << e.what();
        return false;
    }
}

void VideoPlayer::closeStream()
{
    if (m_isLive) {
        // A second close of a live stream ends here, before the worker and the handle are touched
        // again.
        if (m_connection->openState() < 0)
            return;
        // The worker uses the handle in its library calls, so it is stopped and joined before the
        // handle is closed.
        m_stop.stop();
        if (m_worker) {
            m_worker->join();
            m_worker.reset();
        }
        // A flag left over from this stream would let the next measuring loop start before a frame
        // of its own has arrived.
        m_frameEvent.clear();
        // Marked before the library closes: frames delivered during the close then find the
        // connection down and are dropped by the callbacks.
        m_connection->markClosed();
        guarded("closeCamera failed", [this] { CloseInfraredVideo(m_handle.exchange(0)); });
    } else {
        m_stop.stop();
        if (m_worker) {
            m_worker->join();
            m_worker.reset();
        }
        guarded("closeCamera failed", [this] { CloseInfraredVideo(m_handle.exchange(0)); });
        // These are the formats the worker handles. Overrides, palette and mapping belong to one
        // file and would otherwise carry over to the next.
        if (m_streamFormat == 2 || m_streamFormat == 3) {
            {
                std::lock_guard<std::mutex> lock(m_frameMutex);
                m_currentImage = QImage();
                m_cameraName.clear();
            }
            m_emissivityOverridden = false;
            m_distanceOverridden = false;
            m_emissivity = 0;
            m_distance = 0;
            m_fileMaxTemperature = 0;
            m_fileMinTemperature = 0;
            // With -1 handlePalette takes the next file's report as its first and adopts that
            // file's palette and limits.
            m_paletteIndex = -1;
            m_paletteFamily = 0;
            m_mappingChanged = false;
        }
        m_duration = 0;
        m_frameRate = 1.0;
        {
            std::lock_guard<std::mutex> lock(m_frameMutex);
            m_width = 0;
            m_height = 0;
        }
        // 40 ms is the interval at the default 25 frames per second.
        m_frameInterval = 40;
        m_position = 0;
        m_playState = Stopped;
        m_streamFormat = 0;
    }
    std::lock_guard<std::mutex> lock(m_frameMutex);
    // Swapping with an empty vector frees the memory, which clear() would keep. An empty frame
    // also makes copyFrame return false, so no old frame is measured.
    std::vector<quint16>().swap(m_y16Frame);
}

void VideoPlayer::stopMeasuring()
{
    // Recording and reconnecting end first, while the handle is still in place. The handle itself
    // stays open here; closeStream releases it.
    stopRecord();
    m_connection->stopReconnect();
    m_stop.stop();
    if (m_worker) {
        m_worker->join();
        m_worker.reset();
    }
    resetState();
}

void VideoPlayer::resetState()
{
    // Applies only to a live connection not yet closed, so stopMeasuring has to run before
    // closeStream marks it closed. File state is reset in closeStream instead.
    if (!m_isLive || m_connection->openState() < 0)
        return;
    m_url.clear();
    m_connection->resetCounters();
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        m_streamParameters = defaultParameters();
        m_width = 0;
        m_height = 0;
        m_currentImage = QImage();
    }
    m_fileMaxTemperature = 0;
    m_fileMinTemperature = 0;
    m_targets.clear();
    m_paletteIndex = -1;
}

bool VideoPlayer::isOpened() const
{
    // Speaks of live connections only; a playing file gives false. State 0 counts as open here,
    // whereas pictures and measurements are passed on only above 0.
    return m_isLive && m_connection->openState() >= 0;
}

void VideoPlayer::pause()
{
    // The state changes only when the library confirms with 0.
    if (m_playState == Playing && PauseInfraredVideo(m_handle) == 0)
        m_playState = Paused;
}

void VideoPlayer::resume()
{
    if (m_playState != Paused)
        return;
    // After the end of a file the position equals the duration, so resuming starts again from the
    // beginning.
    if (m_position == m_duration)
        SeekInfraredVideo(m_handle, 0);
    if (ResumeInfraredVideo(m_handle) == 0)
        m_playState = Playing;
}

void VideoPlayer::previousFrame()
{
    // Stepping is accepted only while the picture stands still; during playback the call does
    // nothing.
    if (m_playState == Paused || m_playState == Finished)
        PrevInfraredVideoFrame(m_handle);
}

void VideoPlayer::nextFrame()
{
    if (m_playState == Paused || m_playState == Finished)
        NextInfraredVideoFrame(m_handle);
}

void VideoPlayer::seekPermille(qint64 value)
{
    if (m_playState == Stopped || value > 1000)
        return;
    // With a duration of 60,000,000 microseconds, a value of 250 seeks to about 15,000,000, a
    // quarter of the way.
    SeekInfraredVideo(m_handle, int64_t(float(m_duration) * float(value) / 1000.0f));
}

void VideoPlayer::seekTime(qint64 seconds)
{
    if (m_playState == Stopped)
        return;
    // Seconds become microseconds with a tenth of a second added: 3 gives about 3,100,000. Values
    // below 1 go to the start, and a target beyond the duration is ignored.
    const int64_t target = seconds < 1 ? 0 : int64_t((double(seconds) + 0.1) * 1000000.0);
    if (target <= m_duration)
        SeekInfraredVideo(m_handle, target);
}

void VideoPlayer::setSpeed(float speed)
{
    // Stays 0 if the query does not fill it in, and then a speed other than 0 is still set.
    double current = 0.0;
    GetInfraredVideoSpeed(m_handle, &current);
    if (double(speed) != current)
        SetInfraredVideoSpeed(m_handle, double(speed));
}

bool VideoPlayer::screenShot(const QString &path, const QImage &image, const QVector<Analyser_T> &analysers)
{
    if (path.isEmpty() || image.isNull())
        return false;
    // The records hold pointers to points owned by this object, so it has to outlive the library
    // call below.
    const SourceCommon::ImageAnalyserRecords records(analysers);
    if (m_isLive && m_connection->openState() < 0)
        return false;
    // The picture goes to a file of its own in the data folder, removed after the call.
    const QString folder = CommonFunction::getAppDataPath();
    RecordedTemporaryFile picture(QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath("screenshot-XXXXXX.jpg"));
    if (!picture.open() || !image.save(&picture, "JPG"))
        return false;
    // Closing writes out the buffered bytes, so the library finds the complete picture when it
    // opens the file by name.
    picture.close();
    // Remains -1 when the call throws, so the method then returns false.
    int result = -1;
    const QByteArray target = path.toLocal8Bit();
    const QByteArray lead = picture.fileName().toLocal8Bit();
    guarded("slap failed", [&] {
        result = InfraredScreenshot(m_handle, target.constData(), lead.constData(), records.data(), records.count());
    });
    QFile::remove(picture.fileName());
    return result == 0;
}

bool VideoPlayer::startRecord(const QString &path, int type)
{
    if (!m_isLive || m_connection->openState() < 0 || path.isEmpty())
        return false;
    // Type 1 gives mode 1, type 3 gives mode 2 and every other value gives mode 0.
    const int mode = type == 1 ? 1 : type == 3 ? 2 : 0;
    int result = -1;
    const QByteArray target = path.toLocal8Bit();
    if (!guarded("scopeStart failed", [&] { result = InfraredRecordStart(m_handle, target.constData(), mode); }))
        return false;
    if (result != 0)
        return false;
    // Set only after the library has accepted the start, so stopRecord does not try to stop a
    // recording that never began.
    m_recording = true;
    return true;
}

bool VideoPlayer::stopRecord()
{
    if (!m_recording)
        return false;
    // Cleared before the call, so a stop that fails is not tried again when stopMeasuring calls
    // this method later.
    m_recording = false;
    int result = -1;
    if (!guarded("scopeStop failed", [&] { result = InfraredRecordStop(m_handle); }))
        return false;
    return result == 0;
}

void VideoPlayer::setCompensateType(int type)
{
    // Here and in the two methods below, a command needs an open live connection and a value in
    // the accepted range; otherwise it is dropped without a report.
    if (!m_isLive || m_connection->openState() < 0 || (type != 0 && type != 1))
        return;
    guarded("Shutter failed", [&] { SetDeviceShutter(m_handle, type); });
}

void VideoPlayer::setFocusOperate(int operation)
{
    if (!m_isLive || m_connection->openState() < 0 || operation < 0 || operation > 3)
        return;
    guarded("Shutter failed", [&] { SetDeviceFocusing(m_handle, operation); });
}

void VideoPlayer::setStreamMode(int mode)
{
    if (!m_isLive || m_connection->openState() < 0 || mode < 0 || mode > 9)
        return;
    guarded("Shutter failed", [&] { SetStreamMode(m_handle, mode); });
}

void VideoPlayer::setAutoMapping(bool automatic)
{
    m_autoMapping = automatic;
    // Stays set until closeStream. From now on processIRFrame draws the file's pictures with this
    // mapping and handleVideoFrame holds back the library's own.
    m_mappingChanged = true;
}

void VideoPlayer::setManualRange(float low, float high)
{
    m_manualLow = low;
    m_manualHigh = high;
    m_mappingChanged = true;
}

void VideoPlayer::setPaletteIndex(int index)
{
    m_paletteIndex = index;
    // Choosing the palette the stream already uses clears the flag, so the library's own pictures
    // can be shown again.
    m_paletteChanged = index != m_streamPaletteIndex;
}

int VideoPlayer::streamParameter(int32_t InfraredFrameInfo::*field)
{
    // The parameters are replaced from a library thread, so even one field is read under the lock.
    std::lock_guard<std::mutex> lock(m_frameMutex);
    return m_streamParameters.*field;
}

void VideoPlayer::setEmissivity(int emissivity)
{
    // Only a value that differs from the stream's counts as an override. With 95 in the stream,
    // setting 90 holds 90 against later frames, and setting 95 lets the value follow the stream
    // again.
    m_emissivityOverridden = emissivity != streamParameter(&InfraredFrameInfo::emissivity);
    m_emissivity = emissivity;
}

void VideoPlayer::setDistance(int distance)
{
    m_distanceOverridden = distance != streamParameter(&InfraredFrameInfo::distance);
    m_distance = distance;
}

void VideoPlayer::onUpdateMousePosition(QPoint pos)
{
    m_targets.setMousePosition(pos);
}

void VideoPlayer::onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam)
{
    m_targets.setAreas(analyseParam);
}

void VideoPlayer::onUpdateManualMapping(float lowT, float highT)
{
    // Unlike setManualRange this leaves m_mappingChanged alone, so new limits by themselves do not
    // switch the display to pictures drawn by the worker.
    m_manualLow = lowT;
    m_manualHigh = highT;
}

void VideoPlayer::onRealTimeVideoOpened()
{
    // The signal may arrive queued, after the connection has already gone down again.
    if (m_connection->openState() <= 0)
        return;
    // The worker keeps running through a reconnect, so one is started only when there is none.
    if (!m_worker)
        startWorker(true);
    emit sglVideoConnectedState(true);
}

void VideoPlayer::onRealTimeVideoFailed()
{
    // stopMeasuring goes first because resetState needs the connection not yet marked closed. The
    // signal follows only when this call did the closing, so repeated failure reports tell the
    // page once.
    if (SourceCommon::closeAfterFailure(*m_connection, "onRealTimeVideoFailed failed", [this] {
            stopMeasuring();
            closeStream();
        }))
        emit sglVideoConnectedState(false);
}

void VideoPlayer::onReconnectServerFailed()
{
    if (SourceCommon::closeAfterFailure(*m_connection, "onReconnectServerFailed failed", [this] {
            stopMeasuring();
            closeStream();
        }))
        emit sglVideoReconnectFailed();
}

void VideoPlayer::onRecordPlayOpened()
{
    const int format = m_streamFormat;
    if (format == 1)
        return; // the library's own frames drive the display
    if (format == 2 || format == 3) {
        if (!m_worker)
            startWorker(false);
        return;
    }
    // For other formats there is no worker and nothing to play.
    m_playState = Stopped;
}

void VideoPlayer::startWorker(bool live)
{
    // The stop signal is still raised from the previous close and would end the new thread at
    // once. A last time of 0 makes the first live measurement due immediately.
    m_stop.reset();
    m_lastMeasureTime = 0;
    m_worker.reset(new std::thread([this, live] { live ? measureLoop() : playLoop(); }));
}

// --- Callbacks (library threads) ---

void VideoPlayer::handleState(int code)
{
    if (m_isLive) {
        // For a live stream the connection alone interprets the codes; m_playState is left to
        // files.
        m_connection->handleState(code);
        return;
    }
    switch (code) {
    case VideoStateStopped:
        m_playState = Stopped;
        m_position = qint64(m_duration);
        break;
    case VideoStatePlaying:
        m_playState = Playing;
        tellFileOpened();
        break;
    case VideoStatePaused:
        m_playState = Paused;
        break;
    case VideoStateFinished:
        m_playState = Finished;
        // The end of a file is turned into a pause, so that resume can act on it. If the library
        // refuses, the state stays Finished, in which stepping and seeking still work.
        if (PauseInfraredVideo(m_handle) == 0)
            m_playState = Paused;
        m_position = qint64(m_duration);
        emit sglRecordPlayFinish();
        break;
    default:
        break;
    }
}

void VideoPlayer::handleVideoFrame(const unsigned char *data, int width, int height, qint64 pts)
{
    // No exception may travel on into the library that called; the picture is dropped instead.
    try {
        // The position follows the pictures only once the duration is known.
        if (!m_isLive && m_duration != 0)
            m_position = pts;
        {
            std::lock_guard<std::mutex> lock(m_frameMutex);
            if (m_width != width || m_height != height) {
                m_width = width;
                m_height = height;
            }
        }
        // The stream parameters come first in a file: pictures without them are of a file that
        // has no temperatures and no length to show, which is said at once. So are pictures
        // without a measured IR frame after them: the parameters calibrate none of its frames.
        if (!m_isLive && !m_openTold) {
            if (!m_haveStreamInfo) {
                // Comparing for equality after the increment refuses the file at the third picture
                // and not again at the fourth.
                if (++m_framesWithoutInfo == kFramesWithoutStreamInfo)
                    refuseFile("no stream parameters before the pictures of");
            } else if (!m_haveIrFrame && ++m_framesWithoutIrFrame == kFramesWithoutIrFrame) {
                refuseFile("no IR frame can be measured with the stream parameters of");
            }
        }
        // Wraps the library's buffer without copying it, three bytes per pixel and no row padding.
        // The conversion and the copy below each own their pixels, so they may outlive this
        // callback.
        const QImage image(data, width, height, width * 3, QImage::Format_RGB888);
        if (m_isLive) {
            if (m_connection->openState() > 0)
                emitFrame(image.convertToFormat(QImage::Format_RGB32), true);
            return;
        }
        // processIRFrame tests the same conditions and then draws the picture itself. The two
        // tests must stay in step, or both sides would send pictures.
        if (m_paletteChanged || m_mappingChanged || m_useCurrentPalette || m_playState != Playing)
            return;
        const QImage copy = image.copy();
        {
            std::lock_guard<std::mutex> lock(m_frameMutex);
            m_currentImage = copy;
        }
        emitFrame(copy, false);
        emit sglCurrentFrameID(qlonglong(m_position));
    } catch (...) {
    }
}

void VideoPlayer::handleAudioFrame(const unsigned char *data, int length)
{
    // The byte array copies the samples, so the signal can be delivered after the library has
    // reused its buffer.
    if ((m_isLive && m_connection->openState() > 0) || (!m_isLive && m_playState == Playing))
        emit sglRecordAudioFrame(QByteArray(reinterpret_cast<const char *>(data), length), length);
}

void VideoPlayer::handleInfraredFrame(const InfraredFrameInfo *info, const unsigned short *y16, int count)
{
    if (m_isLive) {
        if (m_connection->openState() <= 0)
            return;
        QString name;
        {
            std::lock_guard<std::mutex> lock(m_frameMutex);
            if (!sameParameters(m_streamParameters, *info))
                m_streamParameters = *info;
            // Copied because the buffer belongs to the library. The count is not compared with the
            // picture size here; copyFrame does that.
            m_y16Frame.assign(y16, y16 + count);
            name = m_cameraName;
        }
        // Emitted after the lock is released: a directly connected slot that asks for deviceName()
        // would otherwise wait for a mutex its own thread holds.
        emit sglVideoInfraredParam(name, info->distance, info->emissivity, info->humidity,
                                   info->reflectedTemperature, info->atmosphericTemperature,
                                   info->opticalTransmittance);
        emit sglVideoTempRange(info->rangeMax, info->rangeMin, name);
        // Set after the frame is stored, so the measuring thread it wakes finds one.
        m_frameEvent.set();
        return;
    }
    m_fileMaxTemperature = info->rangeMax;
    m_fileMinTemperature = info->rangeMin;
    QString name;
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        m_streamParameters = *info;
        // An overridden value is kept; otherwise the measuring values follow each frame.
        if (!m_emissivityOverridden)
            m_emissivity = info->emissivity;
        if (!m_distanceOverridden)
            m_distance = info->distance;
        m_y16Frame.assign(y16, y16 + count);
        name = m_cameraName;
    }
    emit sglVideoTempRange(info->rangeMax, info->rangeMin, name);
    // Sends the distance and emissivity in effect, which may be overrides, and not those of the
    // frame.
    emit sglVideoInfraredParam(name, m_distance, m_emissivity, info->humidity, info->reflectedTemperature,
                               info->atmosphericTemperature, info->opticalTransmittance);
    m_haveIrFrame = true;
    tellFileOpened();
}

void VideoPlayer::handlePalette(const VideoPaletteParam *palette, const VideoMappingParam *mapping)
{
    const int family = m_paletteFamily;
    const int index = LoadPaletteData::unmapPaletteIndexByType(family, palette->paletteIndex);
    const bool heightBar = isHeightBarModel(deviceName());
    if (!m_isLive) {
        if (m_streamFormat != 2 && m_streamFormat != 3)
            return;
        if (heightBar) {
            m_cameraMode = palette->reserved;
            emit sglUpdateCameraMode(true, m_cameraMode);
            m_paletteIndex = paletteForCameraMode(index, m_cameraMode);
            emit sglVideoPaletteInfo(family, m_paletteIndex);
        }
        // The mapping limits come in tenths of a degree: 253 gives 25.3.
        const float low = mapping->minTemperature / 10.0f;
        const float high = mapping->maxTemperature / 10.0f;
        // Once a palette index is set, later reports no longer touch the mapping mode or the
        // manual limits; they pass on new limits only while the mapping is automatic.
        if (m_paletteIndex == -1) { // the first report
            m_paletteIndex = index;
            emit sglVideoPaletteInfo(family, index);
            emit sglUpdateAutoMapping(low, high);
            m_manualLow = low;
            m_manualHigh = high;
            m_autoMapping = mapping->manual == 0;
            emit sglUpdateMappingType(m_autoMapping);
        } else if (m_autoMapping) {
            emit sglUpdateAutoMapping(low, high);
        }
        // Kept for setPaletteIndex, which compares the user's choice with it.
        m_streamPaletteIndex = index;
        return;
    }
    if (heightBar) {
        emit sglUpdateCameraMode(true, palette->reserved);
        m_paletteIndex = paletteForCameraMode(index, palette->reserved);
        emit sglVideoPaletteInfo(family, m_paletteIndex);
    }
    if (index != m_paletteIndex) {
        m_paletteIndex = index;
        emit sglVideoPaletteInfo(family, index);
    }
}

void VideoPlayer::handleStreamInfo(const InfraredVideoAttribute *attribute)
{
    // The length is bounded by the array, since a device type that fills it would have no
    // terminating zero.
    const QString name = QString::fromLatin1(attribute->deviceType,
                                             int(qstrnlen(attribute->deviceType, sizeof attribute->deviceType)));
    const QString pixel = QString("%1*%2").arg(attribute->width).arg(attribute->height);
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        m_width = attribute->width;
        m_height = attribute->height;
        m_cameraName = name;
    }
    m_paletteFamily = LoadPaletteData::getModelPaletteType(name);
    if (!m_isLive) {
        m_duration = attribute->duration;
        // A file without a usable frame rate plays at 25 frames per second.
        m_frameRate = SourceCommon::usableFrameRate(attribute->frameRate);
        // A reported rate of 0 becomes 25 and gives 40 ms; 30 gives 33 ms.
        m_frameInterval = SourceCommon::frameInterval(m_frameRate);
        // If the fields form no valid date, the text sent below is empty.
        const QDateTime recorded(QDate(attribute->year, attribute->month, attribute->day),
                                 QTime(attribute->hour, attribute->minute, attribute->second, 0));
        {
            std::lock_guard<std::mutex> lock(m_frameMutex);
            m_recordTime = recorded;
        }
        emit sglVideoAttributeParamWithoutRange(name, recorded.toString("yyyy-MM-dd hh:mm:ss"), pixel);
    } else {
        emit sglVideoAttributeParamWithoutRange(name, QString(), pixel);
    }
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        m_audio.codec = attribute->word44;
        m_audio.sampleFormat = attribute->sampleFormat;
        m_audio.sampleRate = attribute->sampleRate;
        m_audio.channels = attribute->channels;
    }
    // Set only after the audio format is stored, because announceAudio reads the format as soon as
    // it sees this flag.
    m_haveStreamInfo = true;
    announceAudio();
    if (!m_isLive)
        tellFileOpened();
}

void VideoPlayer::tellFileOpened()
{
    // Called from the state, stream information and infrared frame callbacks, since the three
    // conditions can be met in any order. The exchange stands last, so the flag is taken only when
    // the others hold, and only one caller emits.
    if (m_haveStreamInfo && m_haveIrFrame && m_playState == Playing && !m_openTold.exchange(true))
        emit sglRecordOpened(true);
}

void VideoPlayer::refuseFile(const char *why)
{
    // Shares its flag with tellFileOpened, so a file is reported either as opened or as refused,
    // not both.
    if (m_openTold.exchange(true))
        return;
    qWarning().noquote() << why << m_url;
    emit sglRecordOpened(false);
}

// The stream information may arrive before the open has learnt that the file carries
// audio; the format is told once, by whichever comes last.
void VideoPlayer::announceAudio()
{
    // The exchange is evaluated last: an early call that lacks one of the conditions must not use
    // up the single announcement.
    if (!m_audioEnabled || !m_haveStreamInfo || m_audioAnnounced.exchange(true))
        return;
    AudioParam audio;
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        audio = m_audio;
    }
    emit sglAudioParam(QVariant::fromValue(audio));
}

void VideoPlayer::handleStreamMode(int mode)
{
    if (m_isLive)
        emit sglUpdateStreamMode(mode);
}

// --- Workers ---

float VideoPlayer::temperature(quint16 value, float emissivity, float distance, int humidity, float reflected) const
{
    return GetAdvancedTemperatureWithY16Ex(m_handle, short(value), emissivity, distance, humidity, reflected);
}

void VideoPlayer::playLoop()
{
    // Each pass takes the latest frame, even one already processed, so a changed palette, area or
    // mouse position shows while paused. An exception that guarded logs ends only that pass. The
    // loop ends when the sleep reports the stop.
    do {
        guarded("processIRVideo failed", [this] { processIRFrame(); });
    } while (m_stop.sleep(1));
    emit sglResetMeasureBar();
}

bool VideoPlayer::copyFrame(FrameCopy &copy) const
{
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        if (m_y16Frame.empty())
            return false;
        // Size, parameters and values are copied under one lock so that they belong together; the
        // slow measuring then runs without holding up the callbacks.
        copy.width = m_width;
        copy.height = m_height;
        copy.params = m_streamParameters;
        copy.y16 = m_y16Frame;
        copy.cameraName = m_cameraName;
    }
    // A picture of a new size can change the stored size before a matching Y16 frame arrives. At
    // 640 x 512 anything but 327,680 values skips the pass, which keeps the later pixel reads
    // within the frame.
    return qint64(copy.y16.size()) == qint64(copy.width) * copy.height;
}

void VideoPlayer::processIRFrame()
{
    FrameCopy copy;
    if (!copyFrame(copy))
        return;
    const int width = copy.width, height = copy.height;
    const InfraredFrameInfo &params = copy.params;
    std::vector<quint16> &frame = copy.y16;
    const QString &name = copy.cameraName;
    const size_t pixels = frame.size();
    const bool heightBar = isHeightBarModel(name);
    // Read once, so the picture and the object results of this pass carry the same position.
    const qint64 position = m_position;

    if (m_paletteChanged || m_mappingChanged || m_useCurrentPalette || m_playState != Playing) {
        QImage image;
        try {
            // Local copies, because the library receives their addresses and may write the limits
            // it used. The user's manual limits stay as they are.
            float high = m_manualHigh, low = m_manualLow;
            if (heightBar) {
                std::vector<uchar> rgb(pixels * 4);
                GetFrameRgbData(m_handle, reinterpret_cast<short *>(frame.data()), int(pixels * 2), rgb.data(),
                                &high, &low);
                // The image only wraps the local buffer, which is gone at the end of this block,
                // so a deep copy is taken.
                image = QImage(rgb.data(), width, height, width * 3, QImage::Format_RGB888).copy();
            } else {
                std::vector<uchar> gray(pixels);
                std::vector<uchar> colour(pixels * 4);
                const bool automatic = m_autoMapping;
                GetFrameGrayData(m_handle, reinterpret_cast<short *>(frame.data()), gray.data(), &high, &low,
                                 automatic ? 0 : 1);
                if (automatic)
                    emit sglUpdateAutoMapping(low, high);
                LoadPaletteData *palettes = LoadPaletteData::getInstance();
                if (m_useCurrentPalette)
                    palettes->mapWithCurrentPalette(colour.data(), gray.data(), width, height);
                else
                    palettes->mapWithPalette(colour.data(), gray.data(), width, height, m_paletteFamily,
                                             m_paletteIndex);
                image = QImage(colour.data(), width, height, width * 4, QImage::Format_RGBA8888).copy();
            }
        } catch (const std::bad_alloc &) {
            // Without memory for the picture the whole pass is given up, measurements included;
            // the next one tries again.
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_frameMutex);
            m_currentImage = image;
        }
        if (!image.isNull()) {
            emitFrame(image.rgbSwapped(), false);
            emit sglCurrentFrameID(qlonglong(position));
        }
    }

    QMap<qint64, AnalyseParam> areas;
    QPoint mouse;
    m_targets.read(areas, mouse);
    // Emissivity is held in hundredths, distance and reflected temperature in tenths: 95 gives
    // 0.95 and 15 gives 1.5. The first two are the values in effect, overrides included.
    const float emissivity = m_emissivity / 100.0f;
    const float distance = m_distance / 10.0f;
    const int humidity = params.humidity;
    const float reflected = params.reflectedTemperature / 10.0f;
    const SourceCommon::FrameMeasure m = SourceCommon::measureFrame(
        frame.data(), width, height, areas,
        [&](quint16 v) { return temperature(v, emissivity, distance, humidity, reflected); });
    if (heightBar) {
        // In mode 8 the bar is the centre's place between the frame's minimum and maximum; in
        // other modes the library derives it from the raw centre value.
        if (m_cameraMode == 8) {
            emit sglUpdateHeightBar(SourceCommon::heightBar(m.cenT, m.frame.minT, m.frame.maxT));
        } else {
            const quint16 centre = frame[size_t(width / 2 + (qint64(width) * height) / 2)];
            float value = 0.0f;
            if (GetTJ46HeighBarByHandle(m_handle, int(short(centre)), &value))
                emit sglUpdateHeightBar(value);
        }
    }
    if (m.frameValid)
        emit sglUpdateFrameMeasure(m.frame.maxT, m.frame.maxP, m.frame.minT, m.frame.minP, m.frame.avgT, m.cenT);
    for (const SourceCommon::RegionMeasure &r : m.objects)
        emit sglUpdateAnalyseMeasureWithPts(r.id, r.maxT, r.maxP, r.minT, r.minP, r.avgT, position);
    // The mouse position comes from the page and may lie outside this frame, so it is clamped
    // before the library looks up the pixel.
    const QPoint p = SourceCommon::clampToFrame(mouse, width, height);
    const float t = GetAdvancedPointTemperatureEx(m_handle, p.x(), p.y(), emissivity, distance, humidity, reflected);
    if (SourceCommon::inRange(t))
        emit sglUpdateMouseMeasure(t);
}

void VideoPlayer::measureLoop()
{
    // The connection may have gone down between the start of the thread and this point.
    if (m_connection->openState() <= 0)
        return;
    // The interval is passed by reference, so a change takes effect in the running loop.
    SourceCommon::runMeasureLoop(m_stop, m_frameEvent, m_lastMeasureTime, m_measureInterval,
                                [this] { guarded("processIRVideo failed", [this] { measureLive(); }); });
}

void VideoPlayer::measureLive()
{
    FrameCopy copy;
    if (!copyFrame(copy))
        return;
    const int width = copy.width, height = copy.height;
    const InfraredFrameInfo &params = copy.params;
    std::vector<quint16> &frame = copy.y16;
    const QString &name = copy.cameraName;
    QMap<qint64, AnalyseParam> areas;
    QPoint mouse;
    m_targets.read(areas, mouse);
    // Live measuring uses the stream's own emissivity and distance; the overrides set for files
    // are not consulted.
    const float emissivity = params.emissivity / 100.0f;
    const float distance = params.distance / 10.0f;
    const int humidity = params.humidity;
    const float reflected = params.reflectedTemperature / 10.0f;
    const SourceCommon::FrameMeasure m = SourceCommon::measureFrame(
        frame.data(), width, height, areas,
        [&](quint16 v) { return temperature(v, emissivity, distance, humidity, reflected); });
    if (isHeightBarModel(name)) {
        const quint16 centre = frame[size_t(width / 2 + (qint64(width) * height) / 2)];
        float value = 0.0f;
        if (GetTJ46HeighBarByHandle(m_handle, int(short(centre)), &value))
            emit sglUpdateHeightBar(value);
    }
    if (m.frameValid)
        emit sglUpdateFrameMeasure(m.frame.maxT, m.frame.maxP, m.frame.minT, m.frame.minP, m.frame.avgT, m.cenT);
    // Taken once, so all objects of a pass share one time. A live stream has no file position to
    // report instead.
    const QDateTime time = QDateTime::currentDateTime();
    for (const SourceCommon::RegionMeasure &r : m.objects)
        emit sglUpdateAnalyseMeasure(r.id, r.maxT, r.maxP, r.minT, r.minP, r.avgT, time);
    const QPoint p = SourceCommon::clampToFrame(mouse, width, height);
    const float t = GetAdvancedPointTemperatureEx(m_handle, p.x(), p.y(), emissivity, distance, humidity, reflected);
    if (SourceCommon::inRange(t))
        emit sglUpdateMouseMeasure(t);
}
