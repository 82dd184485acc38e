#pragma once

// QivraInfraredVideoDecoder: reads an IR video file (see QivraInfraredVideoRecorder.h for the
// file and its records) on one decode thread and hands its video frames, audio blocks, IR
// frames and side data to the caller through callbacks, paced by their timestamps and a speed
// factor. It pauses, resumes, seeks and, while paused, steps one IR frame forward or back.
//
// Calling order: GlobalInit once per process; construct; setVideoFilePath, setDecodeOptions,
// setDecoderCallbacks; startVideoDecode; the controls and getters; stopVideoDecode; clear.
// Every callback but onState(1) runs on the decode thread; the records it is handed belong to
// the decoder and are valid during the call only. When the thread ends, the path and the
// options are cleared: set them again before the next start. Diagnostics go to standard output.

#include "QivraInfraredVideoRecorder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(QIVRAINFRAREDVIDEODECODER_BUILD)
#define QIVRAINFRAREDVIDEODECODER_EXPORT __attribute__((visibility("default")))
#else
#define QIVRAINFRAREDVIDEODECODER_EXPORT
#endif

struct QivraVideoDecodeOptions {
    int32_t pixelFormat = 0;   // code of the delivered pictures; codes outside the table give RGB24
    int32_t sampleFormat = -1; // code of the delivered audio
    int32_t sampleRate = 0;    // carried, not applied: audio keeps the stream's rate
    int32_t channels = 0;      // 1 mono, otherwise stereo
};

// Seven callbacks, each given the user pointer last; a null one is not called.
struct QivraDecoderCallbacks {
    void (*onVideoFrame)(QivraVideoFrameData* frame, void* user) = nullptr;
    void (*onAudioFrame)(QivraAudioFrameData* frame, void* user) = nullptr;
    void (*onIrFrame)(QivraIrFrameData* frame, void* user) = nullptr;
    // 2 new stream parameters, 3 new curve, 4 the analysis objects changed.
    void (*onStreamInfo)(int32_t kind, void* user) = nullptr;
    void (*onUserCustomData)(uint8_t* data, int32_t length, void* user) = nullptr;
    // A seek or step back failed for good; the decode thread ends.
    void (*onError)(int32_t code, const char* text, void* user) = nullptr;
    // 1 started, 3 end of file reached, 0 finished, -1 no video stream.
    void (*onState)(int32_t state, void* user) = nullptr;
};

struct VideoStreamParams {
    int32_t width = 0;
    int32_t height = 0;
    double frameRate = 0; // average frame rate; the real one, or 25, when that has none
    uint8_t timingReserved[8] = {};
};
static_assert(offsetof(VideoStreamParams, frameRate) == 8, "layout");
static_assert(sizeof(VideoStreamParams) == 24, "layout");

// Filled only when the file has audio.
struct AudioStreamParams {
    int32_t sampleFormat = -1; // the stream's own format as a sample format code
    int32_t sampleRate = 0;
    int32_t channels = 0;
};

class QIVRAINFRAREDVIDEODECODER_EXPORT QivraInfraredVideoDecoder {
public:
    static void GlobalInit();

    QivraInfraredVideoDecoder();
    // Stops a running decode thread.
    ~QivraInfraredVideoDecoder();
    QivraInfraredVideoDecoder(const QivraInfraredVideoDecoder&) = delete;
    QivraInfraredVideoDecoder& operator=(const QivraInfraredVideoDecoder&) = delete;

    // Ignored while the decode thread runs; null stores an empty path.
    void setVideoFilePath(const char* path);
    // Ignored while the decode thread runs.
    void setDecodeOptions(const QivraVideoDecodeOptions& options);
    void setDecoderCallbacks(QivraDecoderCallbacks callbacks, void* user);

    // Opens the file and starts the decode thread; false while it runs or when the file does
    // not open.
    bool startVideoDecode();
    // Ends the decode thread and waits for it; not to be called from a callback.
    bool stopVideoDecode();
    // Releases the file at once; for use when no decode thread runs.
    void clear();

    bool pause();
    bool resume();
    // Microseconds from the start of the video stream; false beyond its duration.
    bool seek(int64_t microseconds);
    // One IR frame forward or back; take effect while paused.
    void nextIrFrame();
    void prevIrFrame();
    // 0.1 to 8; other factors are ignored.
    void setSpeedRate(double factor);
    double speedRate() const;

    // Microseconds; -1 without an open file.
    int64_t getVideoDuration() const;
    bool hasAudioStream() const;
    bool hasIrDataStream() const;
    VideoStreamParams getVideoStreamParams() const;
    AudioStreamParams getAudioStreamParams() const;
    // The stream parameters as read from the file; only stream_param and the curve come from
    // it. The curve belongs to the decoder.
    QivraIrStreamAllParams getIrStreamParams() const;
    QivraDeviceInfo getDeviceInfo() const;
    std::vector<AnalysisObjectInfo> getAnalysisObjects() const;

private:
    class Context;
    Context* m_context;
};
