// The recorder's implementation object: the muxer, the encoders and the IR packet writer.
#pragma once

#include "IrFrameCodec.h"
#include "QivraInfraredVideoRecorder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class __attribute__((visibility("hidden"))) QivraInfraredVideoRecorder::Context {
public:
    Context();
    ~Context();

    void setPath(const char* path);
    void setOptions(const QivraVideoRecordOptions& options);
    void setDeviceInfo(const QivraDeviceInfo& info);
    void setIrStreamParams(const QivraIrStreamAllParams& params);
    void setAnalysisObjects(std::vector<AnalysisObjectInfo> objects);

    bool init();
    bool writeH264Header(const uint8_t* data, int length);
    bool writeVideo(const QivraVideoFrameData& frame);
    bool writeAudio(const QivraAudioFrameData& frame);
    bool writeIr(const QivraIrFrameData& frame);
    void writeUserData(const uint8_t* data, int length);
    bool finish();

private:
    // Set-up steps of init(); each prints its own failure.
    bool createOutput();
    bool openVideoStream();
    bool openAudioStream();
    bool openIrStream();
    bool openFile();
    void createFrameEncoders();
    void release();
    // After a write of the muxer (the mutex held): false, and the recording failed, when it
    // or an earlier one did not reach the disk.
    bool written(int result);
    // Before a packet goes to the muxer (the mutex held): holds the room on the disk for it
    // and for its share of the index. False when the disk has no room left: the recording
    // ends there, its file still whole up to the last packet taken.
    bool holdRoom(const AVPacket* packet, bool video);
    bool holdRoomUpTo(int64_t bytes);
    // The name a cut recording is kept under when an older file has the target's name.
    bool keepCutRecording();

    // Video (video_writer.cpp).
    bool writePassThrough(const QivraVideoFrameData& frame);
    void writePending();
    bool encodePicture(const QivraVideoFrameData& frame);
    void drainVideoEncoder(bool flush);
    bool writeVideoPacket(AVPacket* packet);

    // Audio (audio_writer.cpp).
    bool encodeAudio(AVFrame* frame, int durationEach);
    bool writeAudioPacket(AVPacket* packet);

    // IR data stream (ir_writer.cpp); the callers hold the mutex.
    int writeIrPacketLocked(uint32_t kind, uint32_t dataType, uint32_t rawLength, const uint8_t* payload,
                             size_t storedLength, const std::string& text, bool key);
    void writeStartPacketsLocked();
    void writeStreamParamPacketsLocked();

    std::string m_path;
    std::string m_tempPath;
    QivraVideoRecordOptions m_options;
    QivraDeviceInfo m_device;
    QivraIrStreamAllParams m_params;
    std::vector<uint16_t> m_curve; // the values m_params.curve_param.curve_data points to
    std::vector<AnalysisObjectInfo> m_objects;

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_videoCodec = nullptr;
    AVCodecContext* m_audioCodec = nullptr;
    AVBSFContext* m_filter = nullptr;
    bool m_filterOn = false;
    SwsContext* m_scaler = nullptr;
    SwrContext* m_resampler = nullptr;
    AVAudioFifo* m_fifo = nullptr;
    int m_videoIndex = -1;
    int m_audioIndex = -1;
    int m_irIndex = -1;

    std::atomic<bool> m_recording{false};
    std::atomic<bool> m_started{false};
    // A write failed (a full disk): the recording has ended, every write refuses.
    std::atomic<bool> m_failed{false};
    // It ended because the disk had no room for the next packet: the room held for the
    // index takes the trailer, and the file is kept.
    bool m_cut = false;
    // The temporary file, on which room is held ahead of the muxer's writes (-1: the file
    // system holds none, and a full disk loses the file as a failed write does).
    int m_roomFd = -1;
    int64_t m_roomHeld = 0;   // bytes from the start of the file
    int64_t m_roomNeeded = 0; // what the file can grow to with what the muxer has taken
    bool m_keyPending = false;
    int64_t m_lastVideoPts = 0;

    // H.264 pass-through.
    int64_t m_baseTime = 0;
    AVPacket* m_pending = nullptr;
    std::vector<uint8_t> m_h264Config; // written in front of the first packet
    bool m_anyVideoWritten = false;

    int64_t m_sampleCounter = 0;

    std::unique_ptr<IrDeltaBlockEncoder> m_deltaEncoder;
    std::unique_ptr<IrRangeBlockEncoder> m_rangeEncoder;
    std::vector<uint16_t> m_aligned; // an IR frame whose values do not lie on 2-byte boundaries

    std::mutex m_mutex;
};
