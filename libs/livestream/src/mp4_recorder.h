// Records the camera's 8-bit stream into an MP4 file (packets copied when the container's
// default codec is the stream's own, re-encoded otherwise) and writes single decoded frames
// as JPEG pictures. No lock of its own: the owner serialises the calls.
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
    void release();

    int state_ = 0;
    AVFormatContext *output_ = nullptr;
    Track video_, audio_;
    SwsContext *scaler_ = nullptr;
    AVFrame *videoConverted_ = nullptr;
    SwrContext *resampler_ = nullptr;
    AVFrame *audioConverted_ = nullptr;
    int audioCapacity_ = 0;
};

} // namespace livestream
