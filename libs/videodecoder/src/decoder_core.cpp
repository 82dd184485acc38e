// The controls, the getters and the decode thread's loop.
#include "decoder_core.h"

#include <chrono>
#include <cstdio>

namespace irvideo {

namespace {

// Steers and runs the decode thread. start opens the file on the caller's thread, then threadMain
// repeats one pass: serve a seek, else a step while paused, else present what is due, then trim
// the queues and read on. The controls set atomics and call wake; the thread acts on them in a
// later pass. m_state is 1 while running, 3 at the end of the file with the thread still waiting,
// 0 before and after, -1 without video. m_recordMutex guards the records that the getters copy.
constexpr int64_t kEndPollMicros = 10000;
constexpr int64_t kIdleMicros = 5000;

} // namespace

DecoderCore::DecoderCore()
{
    initIrStreamParams(m_irParams);
}

DecoderCore::~DecoderCore()
{
    stop();
    if (m_thread.joinable())
        m_thread.join();
    release();
}

void DecoderCore::setPath(const char* path)
{
    if (m_state != 1 && m_state != 3)
        m_path = path != nullptr ? path : "";
}

void DecoderCore::setOptions(const QivraVideoDecodeOptions& options)
{
    if (m_state != 1 && m_state != 3)
        m_options = options;
}

void DecoderCore::setCallbacks(const QivraDecoderCallbacks& callbacks, void* user)
{
    m_callbacks = callbacks;
    m_user = user;
}

bool DecoderCore::start()
{
    if (m_state == 1 || m_state == 3)
        return false;
    // A thread that ended on its own (a fatal seek error) is joined first.
    if (m_thread.joinable()) {
        // The callbacks for states 0 and -1 run on the old thread after m_state has changed, so a
        // start from there gets this far; a thread cannot join itself.
        if (m_thread.get_id() == std::this_thread::get_id())
            return false;
        m_thread.join();
    }
    m_reference = 0;
    m_stop = m_paused = m_positioning = m_fallback = m_stepBack = m_stepForward = false;
    m_seekRequest = 0;
    m_positioningKind = Positioning::None;
    m_seekTarget = 0;
    clearEndFlags();
    m_readErrors = 0;
    m_firstIrSeen = false;
    m_firstIrTime = 0;
    // Each start plays at normal speed again, so setSpeed has to follow start, not precede it.
    m_speed = 1.0;
    emptyQueues();
    if (!open())
        return false;
    m_state = 1;
    emitState(1);
    m_thread = std::thread(&DecoderCore::threadMain, this);
    return true;
}

bool DecoderCore::stop()
{
    if (m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id()) {
        std::printf("stopVideoDecode called on the decode thread\n");
        return false;
    }
    m_stop = true;
    wake();
    if (m_thread.joinable())
        m_thread.join();
    return true;
}

void DecoderCore::clear()
{
    if (m_state == 1 || m_state == 3)
        return; // the decode thread owns everything while it runs
    // State 0 or -1 is set shortly before the thread returns; it may still be in its last
    // callback.
    if (m_thread.joinable())
        m_thread.join();
    release();
}

bool DecoderCore::pause()
{
    m_paused = true;
    wake();
    return true;
}

bool DecoderCore::resume()
{
    // Renewed before m_paused is cleared, so that playing does not go on with the reference from
    // before the pause.
    m_reference = now();
    m_paused = false;
    m_stepBack = false;
    m_stepForward = false;
    wake();
    return true;
}

bool DecoderCore::seek(int64_t micros)
{
    if (!m_opened)
        return false;
    // With a time base of 1/90000, 2000000 microseconds become 180000; a stream starting at 9000
    // then gets the target 189000.
    const int64_t t = av_rescale_q(micros, AVRational{1, 1000000}, m_videoTimeBase);
    if (t < 0 || t > m_videoDuration)
        return false;
    m_seekTarget = t + m_videoStart;
    m_positioning = false;
    m_fallback = false;
    // Stored last, so a thread that sees the request finds its target. Each request has its own
    // number: if 5 arrives while 4 is served, takeSeek(4) leaves 5 pending.
    m_seekRequest = ++m_seekCount;
    wake();
    return true;
}

void DecoderCore::nextIrFrame()
{
    m_stepForward = true;
    wake();
}

void DecoderCore::prevIrFrame()
{
    m_stepBack = true;
    wake();
}

void DecoderCore::setSpeed(double factor)
{
    // NaN fails both comparisons and is ignored too.
    if (factor >= 0.1 && factor <= 8.0)
        m_speed = factor;
}

int64_t DecoderCore::duration() const
{
    if (!m_opened)
        return -1;
    return av_rescale_q(m_videoDuration, m_videoTimeBase, AVRational{1, 1000000});
}

VideoStreamParams DecoderCore::videoParams() const
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    return m_videoParams;
}

AudioStreamParams DecoderCore::audioParams() const
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    return m_audioParams;
}

QivraIrStreamAllParams DecoderCore::irParams() const
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    return m_irParams;
}

QivraDeviceInfo DecoderCore::deviceInfo() const
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    return m_device;
}

std::vector<AnalysisObjectInfo> DecoderCore::analysisObjects() const
{
    std::lock_guard<std::mutex> lock(m_recordMutex);
    return m_objects;
}

void DecoderCore::setClock(std::function<int64_t()> clock)
{
    m_clock = std::move(clock);
}

int64_t DecoderCore::now() const
{
    if (m_clock)
        return m_clock();
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Waits until a control changes something or the time is up; the thread never sleeps through
// a control.
void DecoderCore::waitForWork(int64_t micros)
{
    // A clock of the caller's own may move at any moment: look at it often.
    if (m_clock)
        micros = std::min<int64_t>(micros, 200);
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    // A wake that came while the thread was busy left m_woken set, so it is not lost: the wait is
    // skipped.
    if (!m_woken)
        m_wakeCondition.wait_for(lock, std::chrono::microseconds(micros), [this] { return m_woken; });
    m_woken = false;
}

void DecoderCore::wake()
{
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_woken = true;
    }
    m_wakeCondition.notify_all();
}

void DecoderCore::backToPlaying()
{
    // Only 3 becomes 1, in one atomic step; 0 and -1 stay, and no callback reports the change.
    int ended = 3;
    m_state.compare_exchange_strong(ended, 1);
}

void DecoderCore::emitState(int state)
{
    if (m_callbacks.onState != nullptr)
        m_callbacks.onState(state, m_user);
}

void DecoderCore::emitError(int code)
{
    if (m_stop || m_callbacks.onError == nullptr)
        return;
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    m_callbacks.onError(code, text, m_user);
}

void DecoderCore::threadMain()
{
    if (m_videoIndex < 0) {
        m_state = -1;
        emitState(-1);
        return;
    }
    std::printf("QivraInfraredVideoDecoder::decodeThread started.\n");
    m_decoded = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    while (!m_stop && packet != nullptr && m_decoded != nullptr) {
        bool busy = false;
        m_waitHint = kIdleMicros;
        // Tested before the pause, so a seek is served while paused. Result 1 starts a new pass, 2
        // ends the thread, and anything else lets this pass go on to read more data.
        if (seekRequested()) {
            const int r = seekStep(now());
            if (r == 1) {
                backToPlaying();
                continue;
            }
            if (r == 2)
                break;
            busy = true;
        } else if (m_paused) {
            int r = 1;
            if (m_stepBack)
                r = stepBackStep(now());
            else if (m_stepForward)
                r = stepForwardStep();
            else {
                // A pause at the end of the file turns 3 into 1, so after resume the end test
                // below runs again and can report state 3 once more.
                backToPlaying();
                waitForWork(kEndPollMicros);
                continue;
            }
            if (r == 1) {
                backToPlaying();
                continue;
            }
            if (r == 2)
                break;
            busy = true;
        }
        // Paused, a step that needs more data only reads on; nothing is presented.
        if (!seekRequested() && !m_paused) {
            if (m_state == 1)
                busy = pacingStep(now()) || busy;
            // An empty queue counts as being at its last element, so a file without sound ends
            // too.
            if (m_state == 1 && m_allDrained && m_videoQueue.atLast() && m_audioQueue.atLast()) {
                m_state = 3;
                emitState(3);
                continue;
            }
            if (m_state == 3) {
                waitForWork(kEndPollMicros);
                continue;
            }
        }
        if (trimQueues()) {
            if (!busy)
                waitForWork(std::min(m_waitHint, kIdleMicros));
            continue;
        }
        // The call stands left of the || so that it runs even when busy is already true.
        busy = readAndDispatch(packet) || busy;
        if (!busy)
            waitForWork(std::min(m_waitHint, kIdleMicros));
    }
    av_packet_free(&packet);
    // Released before the state says so, so that the caller may set the next path at once.
    release();
    m_state = 0;
    emitState(0);
    std::printf("QivraInfraredVideoDecoder::decodeThread finished.\n");
}

} // namespace irvideo
