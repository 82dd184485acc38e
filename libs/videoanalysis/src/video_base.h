// IRVideoBase: what every video source shares: the caller's callbacks, the facts of the open
// stream, the two thermometry handles and the frame parameter record that always describes
// the newest IR frame. Every group getter and setter holds the frame mutex for itself only.
#pragma once

#include "camera_http_client.h"

#include <QivraVideoAnalysis.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace va {

class IRVideoBase
{
public:
    static constexpr double kNoSpeed = 131072.0;

    IRVideoBase();
    virtual ~IRVideoBase();
    IRVideoBase(const IRVideoBase&) = delete;
    IRVideoBase& operator=(const IRVideoBase&) = delete;

    virtual int open(const char* source) = 0;
    virtual int close() = 0;
    virtual int pause() = 0;
    virtual int resume() = 0;
    virtual int seek(int64_t microseconds);
    virtual void nextFrame() {}
    virtual void prevFrame() {}
    virtual void setSpeedRate(double) {}
    virtual double speedRate() const { return kNoSpeed; }
    // Writes the source's own record as a grid image file.
    virtual int screenshot(const char* path, const char* leadPicture, const ImageAnalyser* objects, int count);
    virtual int screenshotWithParam(const char* path, const char* leadPicture, const ImageAnalyser* objects,
                                    int count, const InfraredVideoParam& record);
    virtual int recordStart(const char* path, int mode);
    virtual int recordStop();
    // True on a thread of the source itself (a callback), where it must not be closed.
    virtual bool onOwnThread() const { return false; }

    // Whole record: value groups by copy, buffer groups by deep copy.
    void copyFrameParam(InfraredVideoParam& record);
    static void releaseFrameParam(InfraredVideoParam& record);

    VideoAttributeParam getAttributeParam();
    void setAttributeParam(const VideoAttributeParam& group);
    VideoPaletteParam getPaletteParam();
    void setPaletteParam(const VideoPaletteParam& group);
    VideoMappingParam getMappingParam();
    void setMappingParam(const VideoMappingParam& group);
    VideoISOParam getIsoParam();
    void setIsoParam(const VideoISOParam& group);
    VideoGPSParam getGpsParam();
    void setGpsParam(const VideoGPSParam& group);
    VideoMeasureParam getMeasureParam();
    void setMeasureParam(const VideoMeasureParam& group);
    VideoExtraParam getExtraParam();
    void setExtraParam(const VideoExtraParam& group);
    VideoNoteParam getNoteParam();
    VideoMeasureData getMeasureData();
    VideoAnalyserArray getAnalysisObjects();
    TcoreSceneData getTcoreScene();

    // Null data or a count below 1 keep the old buffer.
    void setY16Data(const uint16_t* data, int count);
    void setParamLineData(const uint16_t* data, int count);
    void setCurveData(const uint16_t* data, int count);
    void setTcoreConfig(const uint8_t* data, int length);
    void setByteBlockA(const uint8_t* data, int length);
    void setByteBlockB(const uint8_t* data, int length);
    // blob 1 measurement parameters, 2 curve, 3 reverse curve.
    void setTcoreSceneBlob(int blob, const uint8_t* data, int length);
    void setSceneStartIndex(int index);

    // Copies only when count is the video size and the held frame has count values.
    bool copyY16Frame(uint16_t* buffer, int64_t count);
    bool copyTcoreConfig(uint8_t* buffer, int length);
    int tcoreConfigLength();
    int paramLineCount();
    int sceneStartIndex();
    bool hasY16Data();
    bool hasCurveData();
    bool hasByteBlockA();
    bool hasTcoreScene();

    void freeFrameBuffers();
    void resetFrameState();

    // A text of exactly 14 digits "yyyyMMddHHmmss" becomes the capture time.
    void parseCaptureTime(const std::string& text);

    const std::string& modelName() const { return m_deviceType; }
    int streamFormat() const { return m_streamFormat; }
    bool audioEnabled() const { return m_audioPresent; }
    bool measureEnabled() const { return m_measurePresent; }
    ThermometryHandle temperatureHandle() const { return m_temperatureHandle; }
    ThermometryHandle mappingHandle() const { return m_mappingHandle; }
    void setTemperatureHandle(ThermometryHandle h) { m_temperatureHandle = h; }
    void setMappingHandle(ThermometryHandle h) { m_mappingHandle = h; }
    void setCallbacks(const InfraredVideoCallbacks* callbacks);
    const InfraredVideoCallbacks& callbacks() const { return m_callbacks; }
    void setCameraClient(const CameraHttpClient& client) { m_camera = client; }
    const CameraHttpClient& cameraClient() const { return m_camera; }

    // Camera commands; 0 and nothing sent unless the source is a live camera. The results are
    // those of the camera operations.
    int reopenServer();
    int setFocus(int operation);
    int setShutter(int operation);
    int setStreamMode(int mode);

    // An opened source that cannot be used after all: closed without reporting a stop, then
    // the failed state of each of its streams is reported.
    void failAfterOpen();

    int videoWidth() const { return m_videoWidth; }
    int videoHeight() const { return m_videoHeight; }

protected:
    // The state codes of each stream, sent to the state callback in the order video, audio
    // (with audio), IR (with IR data).
    void reportStates(int video, int audio, int ir);
    InfraredVideoAttribute videoAttribute();

    CameraHttpClient m_camera;
    InfraredVideoCallbacks m_callbacks{};
    int32_t m_videoWidth = 0;
    int32_t m_videoHeight = 0;
    double m_frameRate = 0;
    uint8_t m_timingReserved[8] = {};
    int64_t m_duration = 0;
    // States are reported from the decode thread and from pause and resume on the caller's.
    std::atomic<int32_t> m_videoState{1};
    bool m_audioPresent = false;
    int32_t m_sampleRate = 0;
    int32_t m_sampleFormat = 0;
    int32_t m_channels = 0;
    int32_t m_currentStreamMode = -1;
    std::atomic<int32_t> m_audioState{11};
    bool m_measurePresent = false;
    std::atomic<int32_t> m_irState{6};
    bool m_running = false;
    std::string m_deviceType;
    int32_t m_streamFormat = 0;
    ThermometryHandle m_temperatureHandle = 0;
    ThermometryHandle m_mappingHandle = 0;
    // Set while the source is being torn down after a failed open: no stop is reported.
    std::atomic<bool> m_quiet{false};

private:
    template <typename Group, typename Member>
    Group getGroup(Member InfraredVideoParam::*member);

    std::mutex m_frameMutex;
    InfraredVideoParam m_record;
};

// The defaults of an attribute record handed to videoAttributeCallback.
InfraredVideoAttribute initVideoAttribute();

VideoGPSParam gpsGroupFromCamera(const CameraGpsInfo& reply);

// The CRC of the live IR stream's chunks: the reflected CRC-32 of IEEE 802.3 without its
// final inversion.
class Crc32Table
{
public:
    Crc32Table();
    ~Crc32Table();
    Crc32Table(const Crc32Table&) = delete;
    Crc32Table& operator=(const Crc32Table&) = delete;
    // Over [begin, end); 0xFFFFFFFF without a table or for an empty range.
    uint32_t compute(const uint8_t* begin, const uint8_t* end) const;

private:
    uint32_t* m_table = nullptr;
};

} // namespace va
