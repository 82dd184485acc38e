// The one process-wide live camera: opens the 8-bit and radiometric streams of a camera,
// hands their frames to the caller's callbacks, measures, snapshots and records. Every
// export of the library forwards here.
//
// Threads: the 8-bit client's receive, decode and watchdog threads; the radiometric
// reader's capture thread; the Y16 processing thread; short-lived release threads (a stream
// that ends on its own is released off its reporting thread) and at most one teardown
// thread. All of them are joined by closeCamera, by the next open, or at the latest by a
// later close. Exports that open or close are refused on these threads.
#pragma once

#include "QLiveStream.h"

#include "camera_context.h"
#include "frame_record_writer.h"
#include "library_threads.h"
#include "mp4_recorder.h"
#include "stream_callbacks.h"
#include "y16_stream_reader.h"
#include "y8_rtsp_client.h"
#include "yuv_palette.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SwsContext;

namespace livestream {

class DeviceManager : public Y16CameraCallBack, public Y8CameraCallBack
{
public:
    static DeviceManager &instance();

    int openY8AndY16(const char *ip, StatusCallback status, YuvFrameCallback yuv, RgbFrameCallback rgb,
                     AudioFrameCallback audio, MeasureFrameCallback measure, CalibrationCacheCallback calibration,
                     bool keepRecording);
    int openY8(const char *ip, StatusCallback status, YuvFrameCallback yuv, RgbFrameCallback rgb,
               AudioFrameCallback audio);
    int openY8WithAddress(const char *address, StatusCallback status, YuvFrameCallback yuv, RgbFrameCallback rgb,
                          AudioFrameCallback audio, ParamBlockCallback paramBlock);
    int openY16(const char *ip, StatusCallback status, MeasureFrameCallback measure,
                CalibrationCacheCallback calibration);
    int close();

    const char *cameraType();
    bool supportsNewProtocol();
    int gps(::GpsRecord *out);
    bool reopenServer();
    bool setPalette(int palette);
    bool setFocusing(int action);
    bool shutter(int mode);

    int frameTemperatures(float *out, float emissivity, float distance, int humidity, float reflected);
    float pointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflected);
    float valueTemperature(unsigned short y16, float emissivity, float distance, int humidity, float reflected);

    int localParams(::LocalParamRecord *out);
    int setLocalParams(const ::LocalParamRecord *record);
    int setLocalParamEnabled(int enabled);
    int setCustomPalette(const unsigned char *y, const unsigned char *u, const unsigned char *v, int length);

    int slap(const char *path, SnapshotCallback callback);
    int scopeStart(const char *path, RecordFrameCallback callback, int type);
    int scopeStop();

    // Y16CameraCallBack
    int onCaptureState(int state) override;
    void onFrameArrived() override;
    // Y8CameraCallBack
    void onVideoFrame(AVCodecContext *context, AVFrame *frame, AVPacket *packet, bool deliver) override;
    void onAudioFrame(AVCodecContext *context, AVFrame *frame, AVPacket *packet) override;
    void stripParamBlock(const uint8_t *data, size_t size, int kind, AVPacket *packet) override;
    void onReceiveState(int state) override;
    void onProcessState(int state) override;

private:
    DeviceManager();
    ~DeviceManager() override;

    int closeLocked();
    void status(int code);
    std::shared_ptr<CameraContext> context() const;
    bool contextReady() const;
    // Releases the 8-bit side and waits for its threads.
    void releaseY8Side();
    // Stops the radiometric stream objects: reader, processing thread; the context stays
    // unless `withContext`.
    void releaseY16Side(bool withContext);
    void releaseVideoBuffers();
    void joinProcessingThread();
    void retire(std::function<void()> job);
    void joinHelpers();
    void startTeardown();
    void processingLoop(std::shared_ptr<Y16StreamReader> reader);
    void processFrame(Y16StreamReader *reader, std::vector<uint8_t> &frame);
    void completeSnapshot(CameraContext &context);
    void recordFrame(CameraContext &context);
    void endFailedRecording();
    void refreshGps(CameraContext &context);
    void cameraGps(CameraContext &context, GpsRecord &out);
    int frameRate(CameraContext &context);
    void endSnapshot();
    // No snapshot pending, under the snapshot lock.
    void resetSnapshot();
    // Forgets the camera context and its model text, under the context lock.
    void dropContext();
    uint16_t httpPort() const;
    std::string rtspBase(const std::string &ip) const;

    // Callbacks.
    std::atomic<StatusCallback> statusCallback_{nullptr};
    std::atomic<YuvFrameCallback> yuvCallback_{nullptr};
    std::atomic<RgbFrameCallback> rgbCallback_{nullptr};
    std::atomic<AudioFrameCallback> audioCallback_{nullptr};
    std::atomic<ParamBlockCallback> paramBlockCallback_{nullptr};
    std::atomic<MeasureFrameCallback> measureCallback_{nullptr};
    std::atomic<SnapshotCallback> snapshotCallback_{nullptr};
    std::atomic<RecordFrameCallback> recordCallback_{nullptr};

    YuvFrameRecord yuvRecord_{};
    LiveVideoStreamRGBCallBack rgbRecord_{};
    AudioFrameRecord audioRecord_{};
    MeasureStreamCallBack measureRecord_{};

    // Stream objects, created and released under streamLock_.
    std::recursive_mutex apiLock_;
    std::recursive_mutex streamLock_;
    std::unique_ptr<Y8RtspClient> videoClient_;
    // Shared with the processing thread, which may outlive a release on another thread.
    std::shared_ptr<Y16StreamReader> y16Reader_;
    std::atomic<bool> y8Present_{false}, y16Present_{false};
    // The 8-bit stream ended on its own: its end handling stops the radiometric stream and
    // keeps the camera context, so no teardown closes the camera.
    std::atomic<bool> y8Ended_{false};
    mutable std::mutex contextLock_;
    std::shared_ptr<CameraContext> cameraContext_;
    std::string modelText_;
    bool hasModelText_ = false;

    std::atomic<bool> closing_{false};
    std::atomic<bool> y8Running_{false}, y16Running_{false};
    std::atomic<int> cameraKind_{0};
    std::atomic<int> videoWidth_{0}, videoHeight_{0};

    // Snapshot and recording.
    std::recursive_mutex snapshotLock_, recordLock_, mp4Lock_;
    int snapshotState_ = 0;
    std::string snapshotPath_;
    std::atomic<int> recordState_{0};
    std::atomic<int> recordMode_{0};
    int32_t lastCurveKey_ = -1;
    Mp4Recorder mp4_;
    std::unique_ptr<FrameRecordWriter> recordWriter_;

    // Radiometric processing.
    BinarySignal y16Signal_;
    std::mutex y16ThreadLock_;
    std::thread y16Thread_;
    std::mutex gpsLock_;
    GpsRecord newGps_{};

    // 8-bit frame hand-over.
    YuvPalette palette_;
    SwsContext *scaler_ = nullptr;
    int scalerWidth_ = 0, scalerHeight_ = 0, scalerFormat_ = -1;
    std::vector<uint8_t> bgr_, yPlane_, uPlane_, vPlane_;
    size_t paramBlockSize_ = 0;
    std::vector<uint8_t> paramBlock_;
    bool paramBlockFilled_ = false;

    // Helper threads.
    std::mutex helperLock_;
    std::vector<std::thread> releasers_;
    std::thread teardown_;
    std::atomic<bool> teardownStarted_{false};
};

} // namespace livestream
