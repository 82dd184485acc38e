#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A stop flag whose sleeps end as soon as it is set.
class StopSignal
{
public:
    void reset();
    void stop();
    bool stopped() const { return m_stopped.load(); }
    // Sleeps up to ms; false when the flag was set (at once or during the sleep).
    bool sleep(int ms);

private:
    std::atomic<bool> m_stopped{false};
    std::mutex m_mutex;
    std::condition_variable m_cond;
};

// The connection state machine of a live source and its reconnect worker. A connection
// counts as good when the first state callbacks after an open carry every start code,
// in any order; any other code clears the collected codes. A lost stream is reopened
// after a pause: the camera is asked to restart its stream server, the library is closed
// and opened again, at most three times. The library calls and the source's signals are
// given as hooks.
class LiveConnection
{
public:
    enum Phase { Idle = 0, Opening = 1, Open = 2, ReopenFailed = 3, Reconnecting = 4, Reconnected = 5 };
    enum ReopenResult { ReopenFailedResult = 0, ReopenOpened = 1, ReopenThrew = -1 };

    struct Hooks
    {
        std::function<bool()> restartServer;   // the camera restarted its stream server
        std::function<bool()> closeLibrary;    // false when the close threw
        std::function<int()> reopenLibrary;    // ReopenResult
        std::function<void()> opened;          // all start codes arrived
        std::function<void()> failed;          // the first open failed
        std::function<void()> reconnectFailed; // reconnecting gave up
    };

    static constexpr int kMaxAttempts = 3;

    LiveConnection(std::vector<int> startCodes, Hooks hooks);
    ~LiveConnection();

    // Codes in [low, high] carry no connection state.
    void setIgnoredCodes(int low, int high);
    // Pauses of the reconnect worker before the server restart and before the reopen.
    void setReconnectDelays(int beforeRestartMs, int beforeReopenMs);

    // A first open is under way: counters cleared, opening.
    void beginOpen();
    // Closed: no state callback counts any more.
    void markClosed();
    void resetCounters();

    void handleState(int code);
    void reconnect();
    // Ends a running reconnect worker (its sleeps end at once) and waits for it.
    void stopReconnect();
    bool reconnecting() const { return m_running.load(); }

    int openState() const { return m_openState.load(); }
    int phase() const { return m_phase.load(); }
    int stateCount() const { return m_count.load(); }
    int stateFlags() const { return m_flags.load(); }
    int reconnectAttempts() const { return m_attempts.load(); }

private:
    void worker();
    int bitOf(int code) const;

    const std::vector<int> m_codes;
    const Hooks m_hooks;
    int m_fullMask = 0;
    int m_ignoredLow = 1;
    int m_ignoredHigh = 0;
    std::atomic<int> m_beforeRestart{5000};
    std::atomic<int> m_beforeReopen{3000};

    std::atomic<int> m_openState{-1};
    std::atomic<int> m_phase{Idle};
    std::atomic<int> m_count{0};
    std::atomic<int> m_flags{0};
    std::atomic<int> m_attempts{0};

    std::mutex m_threadMutex;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    StopSignal m_cancel;
};
