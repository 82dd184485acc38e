// Records the camera's 8-bit stream into an MP4 file (packets copied when the container's
// default codec is the stream's own, re-encoded otherwise) and writes single decoded frames
// as JPEG pictures. No lock of its own: the owner serialises the calls.
// The MP4 is written in fragments, one from each key picture, each written out before the
// next begins: a write that fails (a full disk) cuts the file back to its last whole
// fragment, so that what was recorded before stays playable.
#pragma once

#include <cstdint>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;
struct SwrContext;

namespace livestream {

class Mp4Recorder
{
public:
    Mp4Recorder() = default;
    ~Mp4Recorder();
    Mp4Recorder(const Mp4Recorder &) = delete;
    Mp4Recorder &operator=(const Mp4Recorder &) = delete;

    // cameraRate: the frame rate the camera states (0 or less: none). The pictures keep the
    // times of the stream's own time stamps (microseconds on the packets); the file's rate is
    // the camera's, else the one the stream declares, else 25.
    bool start(const std::string &path, AVCodecContext *video, AVCodecContext *audio, double cameraRate = 0.0);
    bool writeVideo(AVFrame *frame, AVPacket *packet, AVCodecContext *video);
    bool writeAudio(AVFrame *frame, AVPacket *packet, AVCodecContext *audio);
    bool stop(bool drain = true);
    bool recording() const { return state_ > 0; }
    int state() const { return state_; }
    // A write of the current recording failed; stop() keeps the whole fragments only.
    bool failed() const { return failed_; }

    // One picture, converted to the picture encoder's pixel format when it takes another.
    static bool saveJpeg(const std::string &path, const AVFrame *frame, int pixelFormat);

private:
    enum class Mode { Copy, Encode };
    struct Track
    {
        AVStream *stream = nullptr;
        AVCodecContext *encoder = nullptr; // re-encode mode, or the time-base carrier in copy mode
        Mode mode = Mode::Copy;
        int64_t counter = 0;
        int64_t written = 0; // packets that reached the muxer
    };

    bool writePacket(AVPacket *packet, Track &track, const char *kind);
    bool emitPacket(AVPacket *packet, Track &track, const char *kind);
    bool flushHeldVideo();
    // A picture's time in the file's clock (1/90000 s) from its source time in microseconds:
    // counted from the first recorded picture and kept strictly increasing (a repeated or
    // backward time is one picture after the last, a jump of the source clock goes on one
    // picture after the last).
    int64_t pictureTime(int64_t sourceMicroseconds);
    bool drain(Track &track, const char *kind);
    bool cutFragment();
    bool outputFailed();
    void release();

    int state_ = 0;
    bool failed_ = false;
    bool fragmented_ = false;
    std::string path_;
    int64_t wholeSize_ = 0; // bytes up to the end of the last fragment on disk
    AVFormatContext *output_ = nullptr;
    Track video_, audio_;
    SwsContext *scaler_ = nullptr;
    AVFrame *videoConverted_ = nullptr;
    SwrContext *resampler_ = nullptr;
    AVFrame *audioConverted_ = nullptr;
    int audioCapacity_ = 0;
    int64_t frameTicks_ = 3600;            // one picture at the file's rate, in 1/90000 s
    int64_t timeOffset_ = 0;                // source time (1/90000 s) of the file's time 0
    int64_t lastTime_ = -1;                 // the last picture's time, -1 before the first
    int64_t lastSource_ = 0;                // the last picture's source time, in microseconds
    int64_t lastEncoderTime_ = -1;          // the last time handed to the re-encoder
    AVPacket *heldVideo_ = nullptr;         // the last picture, until the next one's time is known
    int64_t lastVideoStep_ = 0;             // the time between the last two pictures written
};

} // namespace livestream
