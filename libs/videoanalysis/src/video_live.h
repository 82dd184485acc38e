// IRVideoKRtsp: a live camera. Its measurement parameters come over the camera's HTTP
// interface when it opens; the picture stream (H.264, optional audio) and the radiometric
// stream (chunks of code-3 frames) come over RTSP. Three threads of its own: the picture
// reader, the IR reader (reassembly, decoding and frame processing) and the decode worker
// (pictures, audio, IR delivery, recording); a fourth refreshes the camera's transmittances
// and GPS position on a timer so that frames never wait for the camera.
#pragma once

#include "camera_records.h"
#include "ir_chunks.h"
#include "video_base.h"

#include <rtspguard.h>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;
struct SwsContext;
class IrRangeBlockDecoder;
class QivraInfraredVideoRecorder;
struct QivraVideoRecordOptions;

namespace va {

// 8554, or the port named by the environment variable FERVISTA_CAMERA_RTSP_PORT (read once).
int32_t defaultRtspPort();

class IRVideoKRtsp : public IRVideoBase
{
public:
    // Base64 texts of the camera longer than this are refused (the bytes stay as they were).
    static constexpr size_t kMaxBase64Text = 16u << 20;
    static constexpr size_t kQueueLimit = 25;
    static constexpr int64_t kY16Capacity = 2626560;
    static constexpr int kPcmBytes = 88200;
    // Transmittances: one of the two each second; the GPS position once a minute.
    static constexpr int kCameraPollMs = 1000;
    static constexpr int kGpsPollTicks = 60;
    static constexpr int32_t kNoCameraValue = INT32_MIN;

    IRVideoKRtsp();
    ~IRVideoKRtsp() override;

    int open(const char *source) override;
    int close() override;
    int pause() override { return 0; }
    int resume() override { return 0; }
    int recordStart(const char *path, int mode) override;
    int recordStop() override;
    bool onOwnThread() const override;

    // False only when the camera's base measurement parameters cannot be read.
    bool loadCameraParams();
    void applyMeasureContent(uint8_t range, const CameraMeasureContent &content);

    virtual bool openIrStream();
    // One packet of the radiometric stream.
    virtual void receiveIrPacket(const uint8_t *data, int size);
    virtual void applyParamLineMapping(const uint16_t *area, int64_t count);
    // The newest Y16 frame to the caller and, while recording, into the radiometric file.
    virtual void deliverIrFrame();
    // Parameter lines of the newest decoded frame (image followed by its parameter area).
    void processIrFrame(const uint16_t *frame, int64_t count);
    // The IR data frame a radiometric recording gets for the newest frame: the image, the
    // parameter line and, for the tcore models, the scene blobs; empty without a frame.
    std::vector<uint8_t> irDataFrame();
    // 16-bit values of an IR data frame after the image.
    int32_t headerLength();

    const std::vector<CameraMeasureContent> &contents() const { return m_contents; }
    const std::vector<CameraMeasureCurve> &curves() const { return m_curves; }
    const std::vector<CameraMeasurePackage> &packages() const { return m_packages; }
    const std::vector<CameraCorrectionParam> &corrections() const { return m_corrections; }
    int32_t currentRange() const { return m_currentRange; }
    const std::string &pictureUrl() const { return m_pictureUrl; }
    const std::string &irUrl() const { return m_irUrl; }

    // The live source's picture size (tests feed frames without a camera).
    void setVideoSize(int width, int height);
    void setDeviceType(const std::string &model) { m_deviceType = model; }
    // The camera's RTSP port for this source (defaultRtspPort() unless set before open).
    void setRtspPort(int port) { m_rtspPort = port; }
    // Requests the camera poller has made.
    int cameraRequests() const { return m_cameraRequests; }

private:
    bool openInput(AVFormatContext *&input, const std::string &url);
    int openInputWith(AVFormatContext *&input, const std::string &url, const char *transport);
    bool openPictureStream();
    bool openPictureDecoder();
    void openAudioDecoder();
    void releasePictureStream();
    void releaseIrStream();
    void reportStreamAttribute();
    void startThreads();
    void stopThreads();

    void pictureReaderLoop();
    void irReaderLoop();
    void decodeLoop();
    void cameraPollLoop();
    void pushPacket(std::deque<AVPacket *> &queue, std::mutex &mutex, AVPacket *packet);
    AVPacket *popPacket(std::deque<AVPacket *> &queue, std::mutex &mutex);
    void clearQueue(std::deque<AVPacket *> &queue, std::mutex &mutex);
    void decodePicturePacket(AVPacket *packet);
    void decodeAudioPacket(AVPacket *packet);
    void onIrFrameDecoded(int valueCount);

    bool startRadiometricRecording(const std::string &path);
    bool startPlainRecording(const std::string &path);
    // Closes the recordings; false when one of them could not be written completely.
    bool finishRecorders();
    void writePicturePacket(const AVPacket *packet);
    void writePcmBlock(int byteCount);
    QivraVideoRecordOptions recordOptions(bool irData) const;
    // The recordings' frame rate: the camera's when it is one, else the picture stream's,
    // else 25 (a clock such as RTP's 90 kHz is no frame rate).
    double recordFrameRate() const;
    // A picture's time on the recording's time line, in microseconds: the stream's own
    // timestamps, kept strictly increasing (servers repeat them and jump them).
    int64_t recordPresentationTime(const AVPacket *packet);
    void writeCameraH264Header(QivraInfraredVideoRecorder &recorder);

    static int interrupted(void *opaque);

    // Ends the guard of an open; says so when it ended the open.
    void reportOvergrown();

    int m_rtspPort = defaultRtspPort();
    // Ends blocking FFmpeg calls: on close, and when an open takes too long.
    std::atomic<bool> m_abort{false};
    std::atomic<int64_t> m_openDeadline{0};
    // Ends an open that makes the process grow beyond its bound.
    rtspguard::OpenGuard m_openGuard;
    std::atomic<int> m_cameraRequests{0};
    std::string m_pictureUrl;
    std::string m_irUrl;
    std::atomic<int32_t> m_recordStatus{0};
    std::atomic<bool> m_waitKeyFrame{true};
    std::atomic<bool> m_recording{false};
    std::atomic<bool> m_irFrameReady{false};
    std::atomic<bool> m_stop{true};
    std::thread m_pictureThread;
    std::thread m_irThread;
    std::thread m_decodeThread;
    std::thread m_pollThread;
    int32_t m_pictureIndex = -1;
    int32_t m_audioIndex = -1;
    int32_t m_irIndex = -1;
    AVFormatContext *m_pictureInput = nullptr;
    AVFormatContext *m_irInput = nullptr;
    AVCodecContext *m_pictureDecoder = nullptr;
    AVCodecContext *m_audioDecoder = nullptr;
    std::mutex m_pictureQueueMutex;
    std::mutex m_audioQueueMutex;
    std::deque<AVPacket *> m_pictureQueue;
    std::deque<AVPacket *> m_audioQueue;
    // The decode worker sleeps on this until a packet arrives or the source stops.
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    int32_t m_lastPcmBytes = 0;
    AVFrame *m_rgbPicture = nullptr;
    AVFrame *m_audioFrame = nullptr;
    AVFrame *m_decodedPicture = nullptr;
    uint8_t *m_rgbBuffer = nullptr;
    uint8_t *m_pcmBuffer = nullptr;
    SwsContext *m_scaler = nullptr;
    int m_scalerWidth = 0;
    int m_scalerHeight = 0;
    int m_scalerFormat = -1;
    SwrContext *m_resampler = nullptr;
    bool m_firstIrFrame = true;
    IrChunkAssembler m_assembler;
    int64_t m_y16Capacity = 0;
    std::vector<uint16_t> m_y16;
    int64_t m_recordStart = 0;
    int64_t m_recordElapsed = 0;
    int m_timeBaseNum = 1;
    int m_timeBaseDen = 1000000;
    int64_t m_recordLastTime = -1; // presentation time of the last written picture
    int64_t m_recordTimeOffset = 0; // added to the stream's times after a jump
    int32_t m_currentLens = -1;
    int32_t m_currentGear = -1;
    int32_t m_currentRange = -1;
    std::vector<CameraMeasureContent> m_contents;
    std::vector<CameraMeasureCurve> m_curves;
    std::vector<CameraMeasurePackage> m_packages;
    std::vector<CameraCorrectionParam> m_corrections;
    std::unique_ptr<IrRangeBlockDecoder> m_irDecoder;
    int32_t m_recordMode = 0;
    // Guards the two recorders: the writers hold it while they write, recordStop while it
    // finishes the files.
    std::mutex m_recordMutex;
    std::unique_ptr<QivraInfraredVideoRecorder> m_radiometricRecorder;
    std::unique_ptr<QivraInfraredVideoRecorder> m_plainRecorder;
    // The camera's values of its last successful answers.
    std::atomic<int32_t> m_atmosphericTransmittance{kNoCameraValue};
    std::atomic<int32_t> m_opticalTransmittance{kNoCameraValue};
    std::mutex m_pollMutex;
    std::condition_variable m_pollWake;
};

} // namespace va
