// The camera's 8-bit stream: H.264 video and optional AAC audio over RTSP (RTP over UDP),
// read with FFmpeg's RTSP demuxer on a receive thread, assembled into access units by
// presentation time, queued, decoded on a decode thread and handed to a Y8CameraCallBack.
// A watchdog restarts a stalled session twice and ends the stream at the third stall.
// One client runs at a time in the process.
#pragma once

#include "access_unit_queue.h"
#include "stream_callbacks.h"

#include <rtspguard.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct AVCodecParameters;
struct AVFormatContext;

namespace livestream {

// Marks one decoded picture in n for the display. n grows by one after five delivery
// checks with more than 25 units waiting and the queue not shrinking, and falls back by one
// after five checks with at most 25 waiting and the queue not growing.
class DeliveryThinning
{
public:
    // Counts one picture; true when it goes to the display (`queued`: units waiting).
    bool next(size_t queued);
    int every() const { return n_; }

private:
    int n_ = 1, counter_ = 0, grow_ = 0, shrink_ = 0;
    size_t last_ = 0;
};

class Y8RtspClient
{
public:
    Y8RtspClient();
    ~Y8RtspClient();
    Y8RtspClient(const Y8RtspClient &) = delete;
    Y8RtspClient &operator=(const Y8RtspClient &) = delete;

    void setUrl(const std::string &url);
    // 1 started; -1 another session is active or no callback.
    int start(Y8CameraCallBack *callback);
    // Ends the session and waits for every thread of the client (except the calling one).
    void stop();
    void waitForDecodeThread();

    // Valid while the client exists (the decoders are freed with it).
    AVCodecContext *videoCodecContext() const { return videoContext_; }
    AVCodecContext *audioCodecContext() const { return audioContext_; }
    bool hasAudio() const { return hasAudio_; }

    // Time-outs, for loopback tests of the same behaviour in less time.
    void setConnectTimeoutMs(int ms) { connectTimeoutMs_ = ms; }
    void setWatchdogPeriodMs(int ms) { watchdogPeriodMs_ = ms; }

    size_t queuedUnits() const { return queue_ ? queue_->count() : 0; }

private:
    struct Assembly
    {
        std::vector<uint8_t> data;
        size_t length = 0;
        int64_t pts = INT64_MIN;
        bool overflow = false;
    };

    void receiveLoop();
    // One session; false when it could not be opened.
    bool runSession(bool firstRound);
    void handlePacket(int stream, const uint8_t *data, size_t size, int64_t ptsUs, Assembly &assembly);
    void decodeLoop();
    void watchdogLoop();
    void report(int state);
    void reportEnd();
    bool waitWatchdog(int ms);
    static int interrupted(void *opaque);

    std::string url_;
    Y8CameraCallBack *callback_ = nullptr;
    std::atomic<bool> forwarding_{false};
    std::unique_ptr<AccessUnitQueue> queue_;

    std::thread receiveThread_, decodeThread_, watchdogThread_, failureThread_;
    std::mutex threadLock_; // the decode, watchdog and failure thread objects

    std::atomic<bool> active_{false};
    std::atomic<bool> shutdown_{false};
    std::atomic<bool> roundStop_{false};
    std::atomic<bool> reconnect_{false};
    std::atomic<bool> awaitingFirst_{true};
    std::atomic<bool> sessionStarted_{false};
    std::atomic<bool> watchdogRunning_{false};
    std::atomic<bool> reportedStart_{false};
    std::atomic<bool> reportedEnd_{false};
    std::atomic<bool> hasAudio_{false};
    std::atomic<int64_t> unitCounter_{0};
    std::atomic<bool> opening_{false};
    std::atomic<int64_t> openDeadline_{0};
    // Ends an open that makes the process grow beyond its bound.
    rtspguard::OpenGuard openGuard_;
    std::mutex watchdogMutex_;
    std::condition_variable watchdogWake_;

    int connectTimeoutMs_ = 5000;
    int watchdogPeriodMs_ = 1000;

    // Stream parameters of the first session (from the SDP), for the decoders.
    std::mutex paramsLock_;
    AVCodecParameters *videoParams_ = nullptr;
    AVCodecParameters *audioParams_ = nullptr;
    AVCodecContext *videoContext_ = nullptr;
    AVCodecContext *audioContext_ = nullptr;
};

} // namespace livestream
