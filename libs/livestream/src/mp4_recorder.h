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

    bool start(const std::string &path, AVCodecContext *video, AVCodecContext *audio);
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
    };

    bool writePacket(AVPacket *packet, Track &track, const char *kind);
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
};

} // namespace livestream
