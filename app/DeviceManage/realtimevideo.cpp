/*
 * Drives a live camera from opening to closing: it starts the library's stream, has LiveConnection
 * judge the state codes, passes on pictures and parameters, and measures temperatures in a thread
 * of its own. A matrix that arrives is stored under m_frameMutex and wakes the measuring thread,
 * which works on a copy and emits the results. A successful openStream means just that the library
 * has started; frames and parameters are dropped until the start codes are complete and the open
 * state is above 0. On the way down, both threads end before the stream is closed.
 */
#include "realtimevideo.h"

#include "realtimecallbacks.h"
#include "realtimeframe.h"
#include "sourcetypes.h"

#include <QLiveStream.h>

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

using SourceCommon::guarded;

RealTimeVideo::RealTimeVideo(QObject *parent) : VideoSource(parent)
{
    registerVideoSourceTypes();
    LiveConnection::Hooks hooks;
    hooks.restartServer = [] {
        // Stays false when the call throws, so an exception counts as a failed restart.
        bool restarted = false;
        guarded("ReopenServer failed", [&] { restarted = ReopenServer(); });
        return restarted;
    };
    hooks.closeLibrary = [] { return guarded("Reconnect closeCamera failed", [] { closeCamera(); }); };
    hooks.reopenLibrary = [this] { return openLibrary(true); };
    hooks.opened = [this] { emit sglRealTimeVideoOpened(); };
    hooks.failed = [this] { emit sglRealTimeVideoFailed(); };
    // This hook can run on the reconnect worker. Through the signal, an automatic connection moves
    // the work to this object's thread, where stopReconnect can join that worker.
    hooks.reconnectFailed = [this] { emit sglReconnectServerFailed(); };
    // The order just assigns the bits: 7 gets bit 0, 10 bit 8, 1 bit 16 and 4 bit 24. The codes
    // themselves may arrive in any order.
    m_connection.reset(new LiveConnection({7, 10, 1, 4}, hooks));

    connect(this, &RealTimeVideo::sglRealTimeVideoOpened, this, &RealTimeVideo::onRealTimeVideoOpened);
    connect(this, &RealTimeVideo::sglRealTimeVideoFailed, this, &RealTimeVideo::onRealTimeVideoFailed);
    connect(this, &RealTimeVideo::sglReconnectServerFailed, this, &RealTimeVideo::onReconnectServerFailed);
    RealTimeFrame *frame = RealTimeFrame::instance();
    connect(frame, &RealTimeFrame::sglRealTimeVideoState, this, &RealTimeVideo::onRealTimeVideoState);
    connect(frame, &RealTimeFrame::sglRealTimeVideoFrame, this, &RealTimeVideo::onRealTimeVideoFrame);
    connect(frame, &RealTimeFrame::sglUpdateTemerMatrix, this, &RealTimeVideo::onUpdateTemerMatrix);
    connect(frame, &RealTimeFrame::sglVideoInfraredParam, this, &RealTimeVideo::onVideoInfraredParam);
    connect(frame, &RealTimeFrame::sglVideoAttributeParam, this, &RealTimeVideo::onVideoAttributeParam);
    connect(frame, &RealTimeFrame::sglWriteAnalysersToJPG, this, &RealTimeVideo::sglWriteAnalysersToJPG);
    connect(frame, &RealTimeFrame::sglSnapshotWriteFailed, this, &RealTimeVideo::sglScreenshotWriteFailed);
    // exchange reads and clears the flag in one step, so one recording is reported at most once,
    // and not at all after stopRecord has cleared it.
    connect(frame, &RealTimeFrame::sglRecordWriteFailed, this, [this] {
        if (m_recording.exchange(false))
            emit sglRecordingWriteFailed();
    });
    resetState();
}

RealTimeVideo::~RealTimeVideo()
{
    // No callback of the library may reach this object once it is gone.
    stopMeasuring();
    // stopMeasuring has joined the reconnect worker, so nothing can reopen the library after this
    // close.
    closeStream();
}

void RealTimeVideo::setReconnectDelays(int beforeRestartMs, int beforeReopenMs)
{
    m_connection->setReconnectDelays(beforeRestartMs, beforeReopenMs);
}

int RealTimeVideo::openLibrary(bool reconnect)
{
    int result = -1;
    const QByteArray address = m_url.toUtf8();
    const bool ok = guarded(reconnect ? "Reconnect openY8AndY16Camera failed" : "openY8AndY16Camera failed", [&] {
        result = openY8AndY16Camera(address.constData(), RealTimeCallbacks::onState,
                                    RealTimeCallbacks::onYuvPlaceholder, RealTimeCallbacks::onRgbFrame,
                                    RealTimeCallbacks::onAudioPlaceholder, RealTimeCallbacks::onMeasure,
                                    RealTimeCallbacks::onCalibrationPlaceholder, reconnect);
    });
    // An exception is kept apart from a plain failure because the reconnect worker gives up on the
    // first and retries the second.
    if (!ok)
        return LiveConnection::ReopenThrew;
    if (reconnect) // a reopen counts 0 as success
        return result >= 0 ? LiveConnection::ReopenOpened : LiveConnection::ReopenFailedResult;
    // A first open needs a positive result: 0 fails here, although the same 0 passes for a reopen.
    return result > 0 ? LiveConnection::ReopenOpened : LiveConnection::ReopenFailedResult;
}

bool RealTimeVideo::openStream(const QString &address)
{
    if (address.isEmpty())
        return false;
    {
        QMutexLocker lock(&m_mutex);
        m_url = address;
        // An empty list differs from any set of six values, so the new stream's first parameters
        // are passed on even if they equal the old ones.
        m_passedParams.clear();
    }
    // Counted as opening before the library starts calling back.
    m_connection->beginOpen();
    RealTimeFrame::instance()->forgetInfraredParam();
    if (openLibrary(false) == LiveConnection::ReopenOpened)
        return true;
    // Back to the closed state, so that codes still arriving from the failed open are ignored.
    m_connection->markClosed();
    return false;
}

void RealTimeVideo::closeStream()
{
    // Makes a repeated close harmless: after the first one the state is negative and closeCamera
    // is not called again.
    if (m_connection->openState() < 0)
        return;
    // Marked before the library call, so callbacks that arrive while it is closing no longer
    // count.
    m_connection->markClosed();
    guarded("closeCamera failed", [] { closeCamera(); });
}

void RealTimeVideo::stopMeasuring()
{
    stopRecord();
    // The reconnect worker reads m_url when it reopens, so it has to end before resetState clears
    // the address.
    m_connection->stopReconnect();
    m_stop.stop();
    // The stop flag is set before the join; otherwise the join would wait for a loop that has no
    // reason to end.
    if (m_worker) {
        m_worker->join();
        m_worker.reset();
    }
    // Has an effect just while the connection is opening or open, so callers run stopMeasuring
    // before closeStream.
    resetState();
}

bool RealTimeVideo::isOpened() const
{
    // True from the start of opening (0), not just once connected (1).
    return m_connection->openState() >= 0;
}

void RealTimeVideo::resetState()
{
    if (m_connection->openState() < 0)
        return;
    QMutexLocker lock(&m_mutex);
    m_url.clear();
    m_connection->resetCounters();
    {
        // Taken while m_mutex is held; code that needs both has to lock them in this order.
        std::lock_guard<std::mutex> frame(m_frameMutex);
        m_frameWidth = 0;
        m_frameHeight = 0;
        m_maxTemperature = 0;
        m_minTemperature = 0;
    }
    m_targets.clear();
}

QString RealTimeVideo::getDeviceName()
{
    QString name;
    if (m_connection->openState() >= 0) {
        // Up to three tries with 500 ms between them, so the caller may be blocked for about a
        // second. An exception ends the tries at once; an empty name leads to another.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const bool ok = guarded("GetCameraType failed", [&] { name = QString::fromLatin1(GetCameraType()); });
            if (!ok || !name.isEmpty())
                break;
            if (attempt < 2)
                QThread::msleep(500);
        }
    }
    // Kept even when empty, because the parameter signals carry this name.
    m_deviceName = name;
    return name;
}

bool RealTimeVideo::supportNewProtocol()
{
    if (m_connection->openState() < 0)
        return false;
    bool result = false;
    if (!guarded("GetWhetherSupportNewProtocol failed", [&] { result = GetWhetherSupportNewProtocol(); }))
        return false;
    return result;
}

bool RealTimeVideo::screenshot(const QString &path, const QVector<Analyser_T> &analysers)
{
    // Unlike the device queries, this needs a completed connection: a state of 0, still opening,
    // is refused.
    if (m_connection->openState() <= 0 || path.isEmpty())
        return false;
    // Must come before slap, since onSnapshot packs these objects when the library asks for the
    // extra data.
    RealTimeFrame::instance()->setAnalysers(analysers);
    int result = 0;
    // The local 8-bit form matches onSnapshot, which turns the path back with fromLocal8Bit.
    const QByteArray target = path.toLocal8Bit();
    if (!guarded("slap failed", [&] { result = slap(target.constData(), RealTimeCallbacks::onSnapshot); }))
        return false;
    return result > 0;
}

bool RealTimeVideo::startRecord(const QString &path, int type)
{
    if (m_connection->openState() <= 0 || path.isEmpty())
        return false;
    int result = 0;
    const QByteArray target = path.toLocal8Bit();
    if (!guarded("scopeStart failed",
                 [&] { result = scopeStart(target.constData(), RealTimeCallbacks::onRecordProgress, type); }))
        return false;
    if (result <= 0)
        return false;
    // Set after the library has accepted the start, so a refused recording leaves nothing for
    // stopRecord to end.
    m_recording = true;
    return true;
}

bool RealTimeVideo::stopRecord()
{
    if (!m_recording)
        return false;
    // Cleared before the library call, so a write failure reported from here on is not announced
    // as a recording that broke off.
    m_recording = false;
    int result = 0;
    if (!guarded("scopeStop failed", [&] { result = scopeStop(); }))
        return false;
    return result > 0;
}

void RealTimeVideo::setCompensateType(int type)
{
    if (m_connection->openState() < 0 || (type != 0 && type != 1))
        return;
    guarded("Shutter failed", [&] { Shutter(type); });
}

void RealTimeVideo::setFocusOperate(int operation)
{
    if (m_connection->openState() < 0 || operation < 0 || operation > 3)
        return;
    guarded("SetFocusing failed", [&] { SetFocusing(operation); });
}

void RealTimeVideo::onRealTimeVideoOpened()
{
    if (m_connection->openState() <= 0)
        return;
    // Parameters that came while opening were not passed on; the next ones are.
    RealTimeFrame::instance()->forgetInfraredParam();
    // The opened signal also comes after a reconnect; the running worker is then kept and goes on
    // with the new frames.
    startMeasureWorker();
    emit sglVideoConnectedState(true);
}

void RealTimeVideo::onRealTimeVideoFailed()
{
    // Stopping comes before closing, as in the destructor. The signal goes out just when the
    // helper returns true.
    if (SourceCommon::closeAfterFailure(*m_connection, "onRealTimeVideoFailed failed", [this] {
            stopMeasuring();
            closeStream();
        }))
        emit sglVideoConnectedState(false);
}

void RealTimeVideo::onReconnectServerFailed()
{
    if (SourceCommon::closeAfterFailure(*m_connection, "onReconnectServerFailed failed", [this] {
            stopMeasuring();
            closeStream();
        }))
        emit sglVideoReconnectFailed();
}

void RealTimeVideo::onRealTimeVideoState(int state)
{
    // Passed on without a test of the open state, since the codes are what completes an opening;
    // LiveConnection drops those that come while closed.
    m_connection->handleState(state);
}

void RealTimeVideo::onRealTimeVideoFrame(QImage image)
{
    if (m_connection->openState() <= 0 || image.isNull())
        return;
    int width = 0, height = 0;
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        // Both sizes are 0 until the first matrix has arrived, so earlier pictures are held back.
        width = m_frameWidth;
        height = m_frameHeight;
    }
    // The picture is shown only when it matches the radiometric frame.
    if (width > 0 && height > 0 && width == image.width() && height == image.height())
        emitFrame(image, true);
}

void RealTimeVideo::onUpdateTemerMatrix(QVariant matrix, int width, int height)
{
    if (m_connection->openState() <= 0)
        return;
    // Stays empty when the variant holds another type; measureOnce then finds no words and skips
    // the frame.
    BufferPacket packet;
    if (matrix.canConvert<BufferPacket>())
        packet = matrix.value<BufferPacket>();
    {
        // Sizes and words change under one lock, so the worker cannot pair a new size with old
        // words.
        std::lock_guard<std::mutex> lock(m_frameMutex);
        m_frameWidth = width;
        m_frameHeight = height;
        m_y16Frame.assign(packet.values.cbegin(), packet.values.cend());
    }
    // Set after the data is in place, so the woken worker finds this frame or a newer one.
    m_frameEvent.set();
}

void RealTimeVideo::onVideoAttributeParam(QString pixel, int maxT, int minT)
{
    if (m_connection->openState() <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        m_maxTemperature = maxT;
        m_minTemperature = minT;
    }
    emit sglVideoAttributeParam(m_deviceName, QString(), pixel, maxT, minT);
}

void RealTimeVideo::onVideoInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric,
                                         int optical)
{
    if (m_connection->openState() <= 0)
        return;
    // Once a connection, and again when they change: a picture decoded while the open was
    // being completed may bring the same values twice.
    const QVector<int> params {distance, emiss, humidity, reflectT, atmospheric, optical};
    {
        QMutexLocker lock(&m_mutex);
        if (params == m_passedParams)
            return;
        m_passedParams = params;
    }
    emit sglVideoInfraredParam(m_deviceName, distance, emiss, humidity, reflectT, atmospheric, optical);
}

void RealTimeVideo::onUpdateMousePosition(QPoint pos)
{
    m_targets.setMousePosition(pos);
}

void RealTimeVideo::onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam)
{
    m_targets.setAreas(analyseParam);
}

void RealTimeVideo::startMeasureWorker()
{
    // A worker that already exists is kept; replacing the pointer would destroy a joinable thread
    // and end the program.
    if (m_worker)
        return;
    // The last stopMeasuring left the flag set. It has to be cleared before the thread starts, or
    // the new loop would see a stop that was meant for the old one.
    m_stop.reset();
    m_frameEvent.clear();
    m_lastMeasureTime = 0;
    m_worker.reset(new std::thread([this] { measureLoop(); }));
}

void RealTimeVideo::measureLoop()
{
    if (m_connection->openState() <= 0)
        return;
    SourceCommon::runMeasureLoop(m_stop, m_frameEvent, m_lastMeasureTime, m_measureInterval,
                                [this] { measureOnce(); });
}

void RealTimeVideo::measureOnce()
{
    int width = 0, height = 0;
    std::vector<quint16> frame;
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        width = m_frameWidth;
        height = m_frameHeight;
        // Measuring a copy keeps the lock short, so new frames can be stored while this one is
        // evaluated.
        frame = m_y16Frame;
    }
    // A 640 by 512 frame needs 327680 words. After resetState the sizes are 0 while the old words
    // remain, and this test rejects them.
    if (frame.empty() || qint64(frame.size()) != qint64(width) * height)
        return;
    guarded("onRealTimeVideoMeasure failed", [&] {
        QMap<qint64, AnalyseParam> params;
        QPoint mouse;
        m_targets.read(params, mouse);
        const SourceCommon::FrameMeasure m = SourceCommon::measureFrame(
            frame.data(), width, height, params, [](quint16 v) { return getFrameTemperatureWithY16(v); });
        if (m.frameValid)
            emit sglUpdateFrameMeasure(m.frame.maxT, m.frame.maxP, m.frame.minT, m.frame.minP, m.frame.avgT, m.cenT);
        // Taken once, so all objects of a frame carry the same time.
        const QDateTime time = QDateTime::currentDateTime();
        for (const SourceCommon::RegionMeasure &r : m.objects)
            emit sglUpdateAnalyseMeasure(r.id, r.maxT, r.maxP, r.minT, r.minP, r.avgT, time);
        // The mouse may lie outside the frame; the library is asked for a point within it.
        const QPoint p = SourceCommon::clampToFrame(mouse, width, height);
        // The library gets just the coordinates, so this reading is not tied to the copied frame.
        const float t = getFramePointTemperature(p.x(), p.y());
        if (SourceCommon::inRange(t))
            emit sglUpdateMouseMeasure(t);
    });
}
