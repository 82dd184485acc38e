// The camera's radiometric stream: a data stream of an RTSP session read with FFmpeg on a
// capture thread, cut into frames (Y16Framer) and kept as the latest frame, which the
// owner takes after onFrameArrived. Read errors reopen the stream; the fourth read error
// in a row, or three failed reopens, end the capture as failed.
#pragma once

#include "stream_callbacks.h"
#include "y16_framer.h"

#include <rtspguard.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct AVFormatContext;
struct AVPacket;

namespace livestream {

class Y16StreamReader
{
public:
    Y16StreamReader();
    ~Y16StreamReader();
    Y16StreamReader(const Y16StreamReader &) = delete;
    Y16StreamReader &operator=(const Y16StreamReader &) = delete;

    void setUrl(const std::string &url) { url_ = url; }
    void setTransport(const std::string &transport) { transport_ = transport; }
    void setModelName(const std::string &model) { model_ = model; }
    // A read that gets no data for this long fails (seconds); an open is bounded the same way.
    void setReadTimeoutSeconds(int seconds) { readTimeoutSeconds_ = seconds; }

    bool start(Y16CameraCallBack *callback);
    // Waits for the capture thread (unless called on it).
    void stop();
    // A stop was asked for, or the capture thread has ended.
    bool stopping() const { return stop_ || captureEnded_; }
    bool captureEnded() const { return captureEnded_; }
    bool failed() const { return failed_; }

    // Swaps the latest frame into `frame` when a new one arrived since the last take.
    bool takeLatestFrame(std::vector<uint8_t> &frame);

    // Counters for tests and diagnostics.
    size_t framesDelivered() const { return delivered_; }
    size_t resyncs() const { return resyncs_; }

private:
    void captureLoop();
    // Opens the stream and reads its first radiometric packet into `first` (see firstRead_).
    bool openStream(AVPacket *first);
    // One transport; `silent`: the server took the session but nothing arrived in time.
    int openStreamWith(const char *transport, AVPacket *first, bool &silent);
    void closeStream();
    void handlePacket(const uint8_t *data, size_t size);
    void publish(const uint8_t *frame, size_t length);
    static int interrupted(void *opaque);

    std::string url_, transport_ = "tcp", model_;
    int readTimeoutSeconds_ = 5;
    Y16CameraCallBack *callback_ = nullptr;
    std::thread thread_;
    std::atomic<int> state_{-1};
    std::atomic<bool> stop_{false}, failed_{false}, captureEnded_{false};
    std::mutex stopMutex_;
    std::condition_variable stopWake_;

    AVFormatContext *input_ = nullptr;
    int dataStream_ = -1;
    int firstRead_ = 0; // the open's read of the first packet (negative: it failed)
    std::atomic<int64_t> deadlineMs_{0};
    // Ends an open that makes the process grow beyond its bound.
    rtspguard::OpenGuard openGuard_;

    Y16Framer framer_;
    bool numbered_ = false;
    uint16_t expectedSequence_ = 0;

    std::mutex storeLock_;
    std::vector<uint8_t> published_, back_;
    bool fresh_ = false;
    std::atomic<size_t> delivered_{0}, resyncs_{0};
};

} // namespace livestream
