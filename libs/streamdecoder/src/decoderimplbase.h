// The decoder interface behind the StreamDecoder facade, and the members and operations that
// every decoder of the library shares: settings copy, input, codec, saver, frame queue,
// state, error text and the decode loop on the library's thread pool.
#pragma once

#include "StreamDecoder.h"
#include "framequeue.h"

#include <QFuture>

#include <rtspguard.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

class QThreadPool;

// The pool that runs every decode loop; created by StreamDecoder::globalInit.
extern QThreadPool *decoderThreadPool;

class DecoderImplBase
{
public:
    DecoderImplBase() = default;
    virtual ~DecoderImplBase() = default;
    DecoderImplBase(const DecoderImplBase &) = delete;
    DecoderImplBase &operator=(const DecoderImplBase &) = delete;

    virtual bool initDecoder(DecoderSettingsBase &settings) { return false; }
    virtual bool start() { return false; }
    virtual bool stop() { return false; }
    virtual bool pause() { return false; }
    virtual bool resume() { return false; }
    virtual void seek(int64_t microseconds) { }
    virtual void getLastFrame() { }
    virtual void getNextFrame() { }
    virtual bool nextFrameReady() { return false; }
    virtual VideoFrame *nextFrame() { return nullptr; }
    virtual void clear() { }

    DecodeState state() const;
    VideoProperty videoProperty() const;
    std::string lastError() const;

protected:
    _Decode_State_ currentState() const { return _Decode_State_(decodeState.load()); }
    void setState(_Decode_State_ value) { decodeState.store(value); }
    // Sets to when the state is from; true when it was.
    bool switchState(_Decode_State_ from, _Decode_State_ to);
    void setError(const std::string &text);
    void setProperty(const VideoProperty &value);
    void setFrameCount(int64_t count);

private:
    std::atomic<int> decodeState {StateStopped};
    mutable std::mutex fieldLock; // errorText and property
    std::string errorText;
    VideoProperty property;
};

// What the file and live decoders have in common.
class PooledDecoder : public DecoderImplBase
{
public:
    // name is the class name in debug lines ("FileDecoder", "RtspDecoder", ...).
    explicit PooledDecoder(const char *name);
    ~PooledDecoder() override;

    bool start() override;
    bool pause() override;
    bool resume() override;
    bool nextFrameReady() override;
    VideoFrame *nextFrame() override;
    void clear() override;

    // Frames waiting in the queue.
    std::size_t queuedFrames() const { return frameQueue.size(); }

protected:
    // The decode loop, run on the pool by start.
    virtual void decodeThread() = 0;

    // First step of every initDecoder: keeps a copy of the settings and takes their saver
    // over at once, so that a failing initDecoder deletes it with the decoder whatever step
    // failed. False (error text set) for a frameDecimation or maxQueuedFrames below 1, or
    // without a format context.
    bool beginInit(const DecoderSettingsBase &given);

    // Steps shared by every initDecoder, each setting the error text on failure.
    bool readStreamInfo();
    bool findVideoStream(); // sets videoStreamIndex; "video stream not find"
    bool openCodec(); // own codec context from the stream's parameters, 5 frame threads
    void fillProperty(bool averageRateFirst, int64_t frameCount);
    bool initSaver(); // the saver's output, when saveStream asks for one
    void markInitialised();

    // At loop start: writes "<loopName>::decodeThread started." and finds the video stream
    // again, or sets "video stream not find" and StateError and answers null.
    AVStream *loopVideoStream(const char *loopName);

    // Sends packet (null drains) and calls onPicture for every picture that comes out; the
    // callee owns the frame. Returns 0, or FFmpeg's code when decoding failed.
    int decode(const AVPacket *packet, const std::function<void(AVFrame *)> &onPicture);

    // Wraps a picture into a VideoFrame carrying the stream's metadata.
    VideoFrame *wrapPicture(AVFrame *picture);

    // Waits for the decode loop to end.
    void waitForLoop();
    // Ends a loop the caller left running (it should have stopped it); every decoder that
    // runs a loop calls it first in its destructor, while the loop's members still exist.
    void endLoop();

    bool savingStream() const { return settings.saveStream && streamSaver; }

    const char *className;
    DecoderSettingsBase settings;
    AVFormatContext *formatContext = nullptr;
    AVCodecContext *codecContext = nullptr;
    int videoStreamIndex = -1;
    VideoStreamSaverBase *streamSaver = nullptr;
    FrameQueue frameQueue;
    QFuture<void> decodeFuture;
    // Answered by FFmpeg's interrupt callback: a blocked network read gives up.
    std::atomic<bool> abortRequested {false};

    // One deadline for a whole operation (an open with its stream analysis), checked by the
    // interrupt callback between FFmpeg's reads: a peer that answers slowly but never quite
    // stops cannot hold the caller longer than this.
    void armDeadline(int64_t milliseconds);
    void disarmDeadline() { deadlineMs.store(0); }
    bool deadlinePassed() const;
    // Milliseconds left before an armed deadline (0 once passed).
    int64_t deadlineLeft() const;

    // Asked by the interrupt callback too: an armed open that grew the process too much ends.
    rtspguard::OpenGuard openGuard;

private:
    static int interruptCallback(void *opaque);
    std::atomic<int64_t> deadlineMs {0}; // steady clock, 0 when none is armed
};
