// The decoder's implementation: the demuxer, the decoders, the three frame queues and the
// decode thread that reads, decodes, paces and delivers.
#pragma once

#include "IrFrameCodec.h"
#include "ir_packet.h"
#include "QivraInfraredVideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace irvideo {

// The format the scaler is told for a decoded picture: full-range YUV by its limited-range
// twin, an unset format as YUV420P.
AVPixelFormat scalerInputFormat(int format);
// The format of delivered pictures for a pixel format code; RGB24 outside the table.
AVPixelFormat outputPixelFormat(int code);

// A queue with the position of its current element (-1: none, before the first).
template <typename T>
struct PositionedQueue {
    std::deque<T> items;
    int current = -1;
    int size() const { return int(items.size()); }
    bool empty() const { return items.empty(); }
    bool atLast() const { return items.empty() || current == size() - 1; }
};

struct QueuedFrame {
    AVFrame* frame = nullptr;
    int64_t time = 0;     // in the stream's time base
    int64_t duration = 0; // in the stream's time base
    int64_t micros = 0;   // the time in microseconds
};

struct IrRecord {
    int64_t time = 0; // in the video stream's time base
    std::string text;
    // The frame's values (raw length bytes, rounded up to whole values), and room behind them
    // for the padding rows a code decodes. The frame itself is always filled.
    std::unique_ptr<uint16_t[]> values;
    uint32_t capacity = 0; // values the buffer holds
    uint32_t rawLength = 0;
};

class __attribute__((visibility("hidden"))) DecoderCore {
public:
    // The IR queue holds at most this many records and bytes of frame values. Reading pauses
    // while it is over the bytes and pictures are still to be shown; beyond that (a file with
    // more IR frames between two pictures) new records are dropped.
    static constexpr int kIrQueueRecords = 256;
    static constexpr uint64_t kIrQueueBytes = uint64_t(256) << 20;

    DecoderCore();
    virtual ~DecoderCore();
    DecoderCore(const DecoderCore&) = delete;
    DecoderCore& operator=(const DecoderCore&) = delete;

    void setPath(const char* path);
    void setOptions(const QivraVideoDecodeOptions& options);
    void setCallbacks(const QivraDecoderCallbacks& callbacks, void* user);
    bool start();
    bool stop();
    void clear();
    bool pause();
    bool resume();
    bool seek(int64_t micros);
    void nextIrFrame();
    void prevIrFrame();
    void setSpeed(double factor);
    double speed() const { return m_speed; }

    int64_t duration() const;
    bool hasAudio() const { return m_hasAudio; }
    bool hasIr() const { return m_hasIr; }
    VideoStreamParams videoParams() const;
    AudioStreamParams audioParams() const;
    QivraIrStreamAllParams irParams() const;
    QivraDeviceInfo deviceInfo() const;
    std::vector<AnalysisObjectInfo> analysisObjects() const;

    // For tests and benchmarks: the clock in microseconds (default: the steady clock); pacing
    // off presents every frame as soon as it is decoded; the most video frames ever queued.
    void setClock(std::function<int64_t()> clock);
    void setPacing(bool on) { m_pacing = on; }
    int peakQueuedFrames() const { return m_peakQueued; }

private:
    enum class Positioning { None, Seek, StepBack };

    // Opening and release (decoder_open.cpp).
    bool open();
    bool openInput();
    bool irTrackCut() const;
    bool openDecoders();
    void closeInput();
    void release();
    static int interrupted(void* core);

    // The decode thread (decoder_core.cpp).
    void threadMain();
    int64_t now() const;
    void waitForWork(int64_t micros);
    void wake();
    void backToPlaying();
    void emitState(int state);
    void emitError(int code);

    // Reading and decoding (decoder_read.cpp).
    bool trimQueues();
    bool readAndDispatch(AVPacket* packet);
    void videoStep(const AVPacket* packet);
    void audioStep(const AVPacket* packet);
    void queueVideoFrame(AVFrame* frame);
    void clearEndFlags();
    void flushDecoders();
    void emptyQueues();
    void cutQueuesToCurrent();
    void endStepBackPositioning();

    // The IR data stream (decoder_ir.cpp).
    void irPacketStep(const AVPacket* packet);
    void decodeIrFrame(const IrPacketView& view, IrRecord& record);
    uint32_t irBufferValues(const IrPacketView& view, int code) const;
    void queueIrRecord(IrRecord record);
    bool makeIrRoom(uint64_t bytes);
    uint64_t irQueueBytes() const;
    void deliverIr(int index);
    void deliverIrAtOrAfter(int64_t time);
    // Buffers of freed records are used again: no page faults and no allocation per frame.
    void recycle(IrRecord& record);
    void takeBuffer(IrRecord& record, uint32_t values);

    // Presenting (decoder_present.cpp).
    bool pacingStep(int64_t now);
    void presentVideo(int index);
    void deliverAudio(int index);
    void alignAudio(int64_t micros);
    void alignVideoToIr(int64_t time);
    int64_t frameMicros(const QueuedFrame& f) const;

    // Seeking and stepping (decoder_seek.cpp).
    int seekStep(int64_t now);
    int stepForwardStep();
    int stepBackStep(int64_t now);
    bool seekRequested() const { return m_seekRequest != 0; }
    void takeSeek(uint64_t request) { m_seekRequest.compare_exchange_strong(request, 0); }

    std::string m_path;
    QivraVideoDecodeOptions m_options;
    QivraDecoderCallbacks m_callbacks;
    void* m_user = nullptr;

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_video = nullptr;
    AVCodecContext* m_audio = nullptr;
    SwsContext* m_scaler = nullptr;
    SwrContext* m_resampler = nullptr;
    int m_resamplerRate = 0;
    int m_resamplerFormat = -1;
    uint64_t m_resamplerLayout = 0;
    std::vector<uint8_t> m_picture;
    std::vector<uint8_t> m_sound;
    AVFrame* m_decoded = nullptr;
    int m_videoIndex = -1;
    int m_audioIndex = -1;
    int m_irIndex = -1;
    bool m_wholeIrTrack = false; // the file is read with its edit lists as plain offsets
    std::atomic<bool> m_opened{false};
    std::atomic<bool> m_hasAudio{false};
    std::atomic<bool> m_hasIr{false};
    // Copies of the video stream's timing, for the caller's thread.
    std::atomic<int64_t> m_videoDuration{0}; // time base units
    std::atomic<int64_t> m_videoStart{0};
    AVRational m_videoTimeBase{1, 90000};
    AVRational m_irTimeBase{1, 90000};
    AVRational m_audioTimeBase{1, 44100};
    int64_t m_audioStart = 0;

    mutable std::mutex m_recordMutex; // the stored records, read by the getters
    VideoStreamParams m_videoParams;
    AudioStreamParams m_audioParams;
    QivraDeviceInfo m_device;
    QivraIrStreamAllParams m_irParams;
    std::vector<uint16_t> m_curve;
    std::vector<AnalysisObjectInfo> m_objects;
    bool m_streamParamsRead = false;

    std::unique_ptr<IrDeltaBlockDecoder> m_deltaDecoder;
    std::unique_ptr<IrRangeBlockDecoder> m_rangeDecoder;

    std::atomic<int> m_state{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_paused{false};
    // The seek asked for last (0: none); the thread takes exactly the request it served.
    std::atomic<uint64_t> m_seekRequest{0};
    std::atomic<uint64_t> m_seekCount{0};
    std::atomic<bool> m_positioning{false};
    std::atomic<bool> m_fallback{false};
    std::atomic<bool> m_stepBack{false};
    std::atomic<bool> m_stepForward{false};
    std::atomic<int64_t> m_seekTarget{0};
    Positioning m_positioningKind = Positioning::None;
    bool m_videoPositioned = false;
    bool m_irPositioned = false;

    bool m_inputEnded = false;
    bool m_videoDrained = false;
    bool m_audioDrained = false;
    bool m_allDrained = false;
    int m_readErrors = 0;
    bool m_firstIrSeen = false;
    int64_t m_firstIrTime = 0;

    PositionedQueue<QueuedFrame> m_videoQueue;
    PositionedQueue<QueuedFrame> m_audioQueue;
    PositionedQueue<IrRecord> m_irQueue;
    int64_t m_irDropped = 0; // IR frames dropped since the queue was last found with room
    std::vector<IrRecord> m_spareRecords;
    std::atomic<int64_t> m_reference{0};
    std::atomic<double> m_speed{1.0};
    int64_t m_waitHint = 0;

    std::thread m_thread;
    std::mutex m_wakeMutex;
    std::condition_variable m_wakeCondition;
    bool m_woken = false;

    std::function<int64_t()> m_clock;
    std::atomic<bool> m_pacing{true};
    int m_peakQueued = 0;
};

} // namespace irvideo
