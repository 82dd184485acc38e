// Receives RTP datagrams on a local UDP port and keeps their payloads, in arrival order, in
// a bounded byte buffer that FFmpeg reads as one continuous stream.
#pragma once

#include <QFuture>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

class RtpStreamReader
{
public:
    RtpStreamReader();
    ~RtpStreamReader(); // stops and waits for the receive loop
    RtpStreamReader(const RtpStreamReader &) = delete;
    RtpStreamReader &operator=(const RtpStreamReader &) = delete;

    // Binds the UDP socket on every IPv4 address at port (0: a free port); false when the
    // socket cannot be set up (a debug line says why).
    bool init(int port);
    int boundPort() const { return port; }

    // Runs the receive loop on the decoder pool; stop ends it within one receive time-out.
    void start();
    void stop();
    bool isRunning() const { return running.load(); }

    // Moves up to maximum bytes from the head of the buffer into data, waiting up to
    // waitMilliseconds for the first byte; 0 when none came or the reader was stopped.
    int64_t read(char *data, int64_t maximum, int waitMilliseconds);

    // Where the stream read so far has a discontinuity: the offset (in bytes handed out by
    // read) after which lost data lies, and how many such places there were.
    struct Gap
    {
        int64_t offset = -1;
        uint64_t count = 0;
    };
    Gap lastGap() const;
    // Records a gap after the bytes read so far: the consumer took the stream as ended there
    // (it completes what it has half read), so what it reads later does not continue it.
    void markCut();

    static constexpr int64_t maxBufferedBytes = 10485760;

private:
    void readDatagrams();
    void acceptDatagram(const uint8_t *data, int64_t size);
    void append(const uint8_t *data, int64_t size);
    void markGap(int64_t offset);

    int port = -1;
    int socketFd = -1;
    std::atomic<bool> running {false};
    QFuture<void> loop;

    // Receive-loop fields.
    bool haveSender = false;
    std::string sender; // address and port of the first sender
    bool haveSequence = false;
    uint16_t lastSequence = 0;

    mutable std::mutex bufferLock;
    std::condition_variable dataReady;
    std::deque<char> buffer;
    int64_t deliveredBytes = 0;
    Gap gap;
};
