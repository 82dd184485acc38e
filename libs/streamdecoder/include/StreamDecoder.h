// StreamDecoder: decodes the video of a local file or a network stream (RTSP, RTP) on a
// library-wide thread pool into a bounded queue of frames that the caller takes one by one;
// copies the compressed video packets into a file or an RTMP server while decoding; cuts
// clips out of video files without decoding.
//
// Use: StreamDecoder::globalInit() once, then per input a StreamDecoder with
// initDecoder(settings), start(), and a loop of nextFrameReady()/nextFrame(). Frames handed
// out by nextFrame() belong to the caller, who deletes them. Stop a running decoder before
// calling initDecoder again or destroying it. Diagnostics go to Qt's debug channel.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/pixfmt.h>
}

#if defined(STREAMDECODER_BUILD)
#define STREAMDECODER_EXPORT __attribute__((visibility("default")))
#else
#define STREAMDECODER_EXPORT
#endif

struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

class DecoderImplBase;
class StreamCopyWriter;
class VideoStreamSaverBase;

// What to decode and how. Each decoder keeps its own copy.
class STREAMDECODER_EXPORT DecoderSettingsBase
{
public:
    DecoderSettingsBase();
    DecoderSettingsBase(const DecoderSettingsBase &other);
    DecoderSettingsBase &operator=(const DecoderSettingsBase &other);
    virtual ~DecoderSettingsBase();

    // The registered input types in byte order: "avi", "file", "mpfour", "rtp", "rtsp".
    static std::vector<std::string> surportedInputTypes();

    std::string inputType; // registered decoder name, case-sensitive
    std::string source; // file path or stream URL
    int32_t rtpPort = 0; // local UDP port of the "rtp" decoder
    int32_t frameDecimation = 1; // queue every N-th picture (N >= 1)
    int32_t maxQueuedFrames = 50; // capacity of the frame queue
    bool saveStream = false; // hand the video packets to streamSaver
    VideoStreamSaverBase *streamSaver = nullptr; // taken over by the decoder
    bool reservedFlag = false; // read by no decoder
    std::string reservedText; // read by no decoder
    int64_t reservedValue = 0; // read by no decoder
    int64_t stopTime = 0; // live decoders end here (epoch ms); <= 0: never
};

enum _Decode_State_ {
    StateError = -1, // the loop ended on an error, or found no video stream
    StateStopped = 0, // initialised and idle; start is allowed
    StateRunning = 1, // the loop runs
    StatePaused = 2, // the loop is paused; single steps are allowed
    StateFinished = 3, // stopped or at the end of the input; frames may still wait
};

class STREAMDECODER_EXPORT DecodeState
{
public:
    DecodeState();
    DecodeState(const DecodeState &other);
    DecodeState(DecodeState &&other) noexcept;
    DecodeState &operator=(const DecodeState &other);
    DecodeState &operator=(DecodeState &&other) noexcept;
    DecodeState &operator=(_Decode_State_ value);
    bool operator==(_Decode_State_ value) const;
    bool operator!=(_Decode_State_ value) const;
    operator int() const;

private:
    _Decode_State_ state; // StateStopped when default-constructed
};

// The decoded input: frame size, frames per second and frame count as the decoder computes
// them. A file whose duration is unknown has a frameCount of -1.
class STREAMDECODER_EXPORT VideoProperty
{
public:
    VideoProperty();
    VideoProperty(const VideoProperty &other);
    VideoProperty(VideoProperty &&other) noexcept;
    VideoProperty &operator=(const VideoProperty &other);
    VideoProperty &operator=(VideoProperty &&other) noexcept;

    int32_t width;
    int32_t height;
    double fps;
    int64_t frameCount;
};

// One decoded picture. Conversions are made on request, once per target format, and stay
// owned by the frame; every pointer returned stays valid until the frame is deleted.
class STREAMDECODER_EXPORT VideoFrame
{
public:
    // Takes ownership of frame. The full-range J formats are recorded as their plain
    // counterparts; conversions still read them as full range.
    VideoFrame(AVFrame *frame, AVPixelFormat format);
    ~VideoFrame();
    VideoFrame(const VideoFrame &) = delete;
    VideoFrame &operator=(const VideoFrame &) = delete;

    AVFrame *getOriginFrame();
    AVFrame *getCustomFormatImage(AVPixelFormat format); // null on failure
    AVFrame *getRgbImage(); // RGB24, rows of exactly 3 x width bytes
    AVFrame *getYuvImage(); // YUV420P
    AVFrame *getGrayImage(); // always null

    int64_t frameIndex = 0; // presentation time x frames per second, set by the decoder

private:
    AVFrame *originFrame;
    AVPixelFormat pixelFormat;
    bool fullRange;
    std::map<AVPixelFormat, AVFrame *> convertedFrames;
    SwsContext *scaler;
};

// The exported decoder: one per input, forwarding to the decoder that initDecoder creates.
class STREAMDECODER_EXPORT StreamDecoder
{
public:
    StreamDecoder();
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder &) = delete;
    StreamDecoder &operator=(const StreamDecoder &) = delete;

    // FFmpeg's log level and network set-up, and the pool of 30 decode threads. Call once
    // before the first start; later calls keep the existing pool.
    static void globalInit();

    bool initDecoder(DecoderSettingsBase &settings);
    bool start();
    bool stop(); // returns once the decode loop has ended
    bool pause();
    bool resume();
    void seek(int64_t position); // microseconds on the input's time line
    void getLastFrame(); // one frame back while paused
    void getNextFrame(); // one frame forward while paused
    bool nextFrameReady();
    VideoFrame *nextFrame(); // owned by the caller; null when none waits
    DecodeState state();
    VideoProperty videoProperty();
    std::string lastError(); // "invalid decoder" without a decoder
    // Why the last initDecoder failed (the decoder's own error text, which lastError no
    // longer shows once the decoder is gone); empty after a successful one.
    std::string initFailure();

private:
    DecoderImplBase *impl;
    std::string failureText;
};

// Copies a decoder's compressed video packets into a second output. A decoder given one in
// its settings owns it: it calls initFormatContext from initDecoder, writeVideoPacket from
// its loop, and stop and delete when it is cleared.
class STREAMDECODER_EXPORT VideoStreamSaverBase
{
public:
    VideoStreamSaverBase();
    VideoStreamSaverBase(const VideoStreamSaverBase &other);
    VideoStreamSaverBase &operator=(const VideoStreamSaverBase &other);
    virtual ~VideoStreamSaverBase();

    virtual bool initFormatContext(AVFormatContext *input);
    virtual bool writeVideoPacket(const AVPacket *packet) = 0;
    virtual void stop() = 0;
    virtual std::string lastError() const;

    // 0 not writing, 1 output open and accepting packets, -1 initFormatContext failed.
    int32_t state() const { return saveState; }

protected:
    std::string saverErrorText;
    int32_t saveState = 0;
};

// Writes the packets into a file whose container follows from the file name. The file is
// written beside the target under a temporary name and renamed over it by stop(). A write that
// fails (a full disk) ends the saving: state() turns -1, lastError() names the file, and what
// reached the disk whole up to the last key picture is kept, playable, under the target's name.
class STREAMDECODER_EXPORT VideoStreamSaverFile : public VideoStreamSaverBase
{
public:
    VideoStreamSaverFile();
    ~VideoStreamSaverFile() override;
    VideoStreamSaverFile(const VideoStreamSaverFile &) = delete;
    VideoStreamSaverFile &operator=(const VideoStreamSaverFile &) = delete;

    void setVideoFilePath(const std::string &path);
    bool initFormatContext(AVFormatContext *input) override; // false on failure
    bool writeVideoPacket(const AVPacket *packet) override;
    void stop() override;

private:
    StreamCopyWriter *writer;
};

// Publishes the packets to an RTMP server as FLV. The URL must begin with "rtmp://".
class STREAMDECODER_EXPORT VideoStreamSaverRtmpPush : public VideoStreamSaverBase
{
public:
    VideoStreamSaverRtmpPush();
    ~VideoStreamSaverRtmpPush() override;
    VideoStreamSaverRtmpPush(const VideoStreamSaverRtmpPush &) = delete;
    VideoStreamSaverRtmpPush &operator=(const VideoStreamSaverRtmpPush &) = delete;

    void setRtmpUrl(const std::string &url);
    bool initFormatContext(AVFormatContext *input) override; // false on failure
    bool writeVideoPacket(const AVPacket *packet) override;
    void stop() override;

private:
    StreamCopyWriter *writer;
};

// Forwards to one owned saver. Its own lastError stays empty; the inner saver keeps its own.
class STREAMDECODER_EXPORT VideoStreamSaverDecorator : public VideoStreamSaverBase
{
public:
    explicit VideoStreamSaverDecorator(VideoStreamSaverBase *saver);
    ~VideoStreamSaverDecorator() override;
    VideoStreamSaverDecorator(const VideoStreamSaverDecorator &) = delete;
    VideoStreamSaverDecorator &operator=(const VideoStreamSaverDecorator &) = delete;

    bool initFormatContext(AVFormatContext *input) override;
    bool writeVideoPacket(const AVPacket *packet) override;
    void stop() override;
    std::string lastError() const override;

protected:
    VideoStreamSaverBase *innerSaver;
};

// Feeds two owned savers; true only when both succeed, both are always called.
class STREAMDECODER_EXPORT VideoStreamSaverCombinedDecorator : public VideoStreamSaverDecorator
{
public:
    VideoStreamSaverCombinedDecorator(VideoStreamSaverBase *first, VideoStreamSaverBase *second);
    ~VideoStreamSaverCombinedDecorator() override;

    bool initFormatContext(AVFormatContext *input) override;
    bool writeVideoPacket(const AVPacket *packet) override;
    void stop() override;

private:
    VideoStreamSaverBase *secondSaver;
};

// Copies a time range of a video file into a new file without decoding, from the key frame
// at or before startSeconds to the last packet at or before endSeconds; every stream starts
// at timestamp 0. The output is written beside outputPath and renamed over it on success.
class STREAMDECODER_EXPORT VideoClip
{
public:
    // Reports failures on the standard error stream only.
    static void videoCut(int startSeconds, int endSeconds, const char *inputPath, const char *outputPath);
    // The same, with the outcome: true when the clip was written; errorText says why not.
    static bool videoCut(int startSeconds, int endSeconds, const char *inputPath, const char *outputPath,
                         std::string &errorText);
};
