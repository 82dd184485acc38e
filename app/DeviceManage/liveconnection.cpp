/*
 * Judges from numeric state codes whether a connection is up and, once it is lost, runs a thread
 * that closes and reopens it. handleState collects the codes as bits and decides by how many have
 * come; the worker clears both before a reopen, so the new connection is judged afresh. beginOpen
 * has to come before the codes of a first open, because codes are dropped while the open state is
 * negative.
 */
#include "liveconnection.h"

#include <chrono>

void StopSignal::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped = false;
}

void StopSignal::stop()
{
    {
        // The flag changes under the mutex so that a sleeper cannot miss it between testing the
        // flag and starting to wait.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_cond.notify_all();
}

bool StopSignal::sleep(int ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // wait_for returns the flag's state, so the negation gives true for a pause that ran its full
    // length. A negative ms counts as 0.
    return !m_cond.wait_for(lock, std::chrono::milliseconds(ms > 0 ? ms : 0),
                            [this] { return m_stopped.load(); });
}

LiveConnection::LiveConnection(std::vector<int> startCodes, Hooks hooks)
    : m_codes(std::move(startCodes)), m_hooks(std::move(hooks))
{
    // Each start code gets the lowest bit of its own byte: four codes give 0x01010101. A 32-bit
    // int has no room for a fifth.
    for (size_t i = 0; i < m_codes.size(); ++i)
        m_fullMask |= 1 << (8 * int(i));
}

LiveConnection::~LiveConnection()
{
    stopReconnect();
}

void LiveConnection::setIgnoredCodes(int low, int high)
{
    m_ignoredLow = low;
    m_ignoredHigh = high;
}

void LiveConnection::setReconnectDelays(int beforeRestartMs, int beforeReopenMs)
{
    m_beforeRestart = beforeRestartMs;
    m_beforeReopen = beforeReopenMs;
}

void LiveConnection::beginOpen()
{
    // The old worker must end before the flag is cleared, or it could miss the stop and reopen
    // alongside the new open.
    stopReconnect();
    m_cancel.reset();
    resetCounters();
    m_openState = 0;
    m_phase = Opening;
}

void LiveConnection::markClosed()
{
    m_openState = -1;
    m_phase = Idle;
}

void LiveConnection::resetCounters()
{
    m_flags = 0;
    m_count = 0;
    m_attempts = 0;
}

int LiveConnection::bitOf(int code) const
{
    for (size_t i = 0; i < m_codes.size(); ++i) {
        if (m_codes[i] == code)
            return 1 << (8 * int(i));
    }
    return 0;
}

void LiveConnection::handleState(int code)
{
    // The initial range 1 to 0 is empty, so no code is ignored until setIgnoredCodes is called.
    if (code >= m_ignoredLow && code <= m_ignoredHigh)
        return;
    if (m_openState < 0)
        return;
    const int count = ++m_count;
    const int bit = bitOf(code);
    // Any other code clears the bits but still counts. With four start codes, the sequence 7, 99,
    // 1, 4 reaches count 4 with two bits set, which is not the full mask.
    if (bit)
        m_flags |= bit;
    else
        m_flags = 0;
    const int flags = m_flags;
    const int needed = int(m_codes.size());
    const int phase = m_phase;

    if (count < needed) {
        if (flags == 0) {
            if (phase == Opening)
                m_hooks.failed();
            else if (phase == Reconnecting)
                reconnect();
        }
    } else if (count == needed) {
        if (flags == m_fullMask) {
            if (phase == Opening) {
                m_openState = 1;
                m_phase = Open;
            } else if (phase == Reconnecting) {
                m_phase = Reconnected;
                m_attempts = 0;
            }
            m_hooks.opened();
        } else if (m_openState == 0) {
            if (phase == Opening)
                m_hooks.failed();
            else if (phase == Reconnecting)
                reconnect();
        }
    } else if (flags == 0) {
        reconnect();
    }
}

void LiveConnection::reconnect()
{
    if (m_attempts >= kMaxAttempts) {
        m_hooks.reconnectFailed();
        return;
    }
    if (m_phase == Reconnecting)
        return;
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_running || m_cancel.stopped())
        return;
    // Assigning to a std::thread that is still joinable would terminate the program.
    if (m_thread.joinable())
        m_thread.join(); // the previous worker has finished its open
    m_phase = Reconnecting;
    m_running = true;
    m_thread = std::thread([this] { worker(); });
}

void LiveConnection::worker()
{
    for (;;) {
        if (!m_cancel.sleep(m_beforeRestart))
            break;
        if (!m_hooks.restartServer()) {
            m_hooks.reconnectFailed();
            break;
        }
        if (!m_hooks.closeLibrary())
            m_hooks.reconnectFailed();
        if (!m_cancel.sleep(m_beforeReopen))
            break;
        // Cleared before the call, since codes may arrive while the library is still opening.
        m_flags = 0;
        m_count = 0;
        ++m_attempts;
        const int result = m_hooks.reopenLibrary();
        if (result == ReopenThrew) {
            m_hooks.reconnectFailed();
            break;
        }
        // A plain failure is tried again, while an exception gives up at once. After a success the
        // phase stays Reconnecting until handleState has seen the start codes.
        if (result == ReopenFailedResult && !m_cancel.stopped()) {
            m_phase = ReopenFailed;
            if (m_attempts >= kMaxAttempts) {
                m_hooks.reconnectFailed();
                break;
            }
            m_phase = Reconnecting; // the next attempt
            continue;
        }
        break;
    }
    m_running = false;
}

void LiveConnection::stopReconnect()
{
    m_cancel.stop();
    std::thread done;
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        // The thread is taken out under the lock and joined outside it, because a hook on the
        // worker may need the same mutex.
        done.swap(m_thread);
    }
    if (done.joinable()) {
        if (done.get_id() == std::this_thread::get_id())
            done.detach(); // a hook of the worker itself: it ends on its own
        else
            done.join();
    }
}
