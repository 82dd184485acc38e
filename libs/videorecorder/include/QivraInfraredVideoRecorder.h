#pragma once

// QivraInfraredVideoRecorder: writes one IR video file, an MP4 file with an H.264 video stream
// (stream 0), an optional AAC audio stream and an optional IR data stream of 40-byte-header
// packets (IR frames raw or in frame code 2 or 3, device information, stream parameters,
// curve, caller data).
//
// The records below are also those of the IR video file itself and of
// QivraInfraredVideoDecoder. The caller owns every buffer it passes; the recorder copies what
// it keeps. Methods return false on failure and print their diagnostics to standard output
// or standard error.
//
// Calling order: GlobalInit once per process; construct; setVideoFilePath, setRecordOptions,
// setIrStreamParams (with IR data), setDeviceInfo; initRecorderContext; the writes in any order
// (and setIrUserCustomParams, setIrStreamParams, setAnalysisObjects at any time); finishRecord.
// One object serves one recording. The file appears under its name when finishRecord has
// written it completely; until then it is written beside it under a temporary name. Room on
// the disk is held ahead for what the muxer has taken and for the index: a packet the disk
// has no room for ends the recording, the writes return false from then on, and finishRecord
// writes the index into the room held, keeps the file (an older file of its name stays and the
// cut one takes "name (2).ext", "name (3).ext"...) and returns false. A write that fails
// otherwise (or on a file system that holds no room) also ends the recording; finishRecord
// then removes the temporary file, which lacks its index, and returns false.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#if defined(QIVRAINFRAREDVIDEORECORDER_BUILD)
#define QIVRAINFRAREDVIDEORECORDER_EXPORT __attribute__((visibility("default")))
#else
#define QIVRAINFRAREDVIDEORECORDER_EXPORT
#endif

// Pixel format codes of video input (and of the decoder's output).
enum QivraPixelFormat : int32_t {
    QIVRA_PIX_RGB24 = 0,
    QIVRA_PIX_BGR24 = 1,
    QIVRA_PIX_ARGB = 2,
    QIVRA_PIX_RGBA = 3,
    QIVRA_PIX_ABGR = 4,
    QIVRA_PIX_BGRA = 5,
    QIVRA_PIX_YUV420P = 20, // I420: the three planes one after another
    QIVRA_PIX_H264 = 40,    // H.264 packets in Annex B form, recorder input only
    QIVRA_PIX_NONE = -1,
};

// Sample format codes of PCM audio; any other code means none.
enum QivraSampleFormat : int32_t {
    QIVRA_SAMPLE_U8 = 0,
    QIVRA_SAMPLE_S16 = 1,
    QIVRA_SAMPLE_S32 = 2,
    QIVRA_SAMPLE_FLT = 3,
    QIVRA_SAMPLE_U8P = 4,
    QIVRA_SAMPLE_S16P = 5,
    QIVRA_SAMPLE_S32P = 6,
    QIVRA_SAMPLE_FLTP = 7,
};

struct QivraVideoRecordOptions {
    int32_t pixelFormat = 0;       // code of the video input
    int32_t width = 0;             // frame size of the video stream
    int32_t height = 0;
    double frameRate = 0;          // the stream's average frame rate is its integer part
    uint8_t timingReserved[8] = {}; // carried, not used
    bool audioPresent = false;
    int32_t audioInputKind = -1;   // 0 ready AAC packets, 10 PCM samples to encode
    int32_t sampleFormat = -1;     // code of PCM input
    int32_t sampleRate = 0;
    int32_t channels = 0;          // 1 mono, otherwise stereo
    bool irDataPresent = false;
};
static_assert(offsetof(QivraVideoRecordOptions, frameRate) == 16, "layout");
static_assert(offsetof(QivraVideoRecordOptions, audioPresent) == 32, "layout");
static_assert(offsetof(QivraVideoRecordOptions, irDataPresent) == 52, "layout");
static_assert(sizeof(QivraVideoRecordOptions) == 56, "layout");

// One video frame or one H.264 packet (the decoder delivers its frames in the same record).
struct QivraVideoFrameData {
    int32_t pixelFormat = 0;
    int64_t timestamp = 0;        // pixel frames, microseconds
    int64_t presentationTime = 0; // H.264 packets, microseconds
    int64_t decodingTime = 0;     // as the caller got it; not used
    int32_t width = 0;
    int32_t height = 0;
    int32_t dataSize = 0;
    uint8_t* data = nullptr; // one plane, the three I420 planes, or an Annex B packet
};
static_assert(offsetof(QivraVideoFrameData, timestamp) == 8, "layout");
static_assert(offsetof(QivraVideoFrameData, width) == 32, "layout");
static_assert(offsetof(QivraVideoFrameData, data) == 48, "layout");
static_assert(sizeof(QivraVideoFrameData) == 56, "layout");

// One block of audio (the decoder delivers its audio in the same record).
struct QivraAudioFrameData {
    int32_t inputKind = 0;
    int64_t timestamp = 0; // microseconds; not used by the recorder
    int32_t sampleFormat = 0;
    int32_t sampleRate = 0;
    int32_t channels = 0;
    int32_t sampleCount = 0; // per channel
    int32_t dataSize = 0;
    uint8_t* data = nullptr; // interleaved samples (a planar format: one channel) or an AAC packet
};
static_assert(offsetof(QivraAudioFrameData, sampleFormat) == 16, "layout");
static_assert(offsetof(QivraAudioFrameData, data) == 40, "layout");
static_assert(sizeof(QivraAudioFrameData) == 48, "layout");

// One IR frame: `size` is bytes for data formats 1 and 2, 4-byte elements for data format 3.
struct QivraIrFrameData {
    int32_t dataType = 0;
    int32_t size = 0;
    uint8_t* data = nullptr;
};
static_assert(offsetof(QivraIrFrameData, data) == 8, "layout");
static_assert(sizeof(QivraIrFrameData) == 16, "layout");

// The five texts of the device-information packet.
struct QivraDeviceInfo {
    std::string device_name;
    std::string device_sn;
    std::string productor;
    std::string firmware_version;
    std::string version;
};

struct AnalysisObjectPoint {
    int32_t x = 0;
    int32_t y = 0;
};

struct AnalysisObjectInfo {
    std::string name;
    int32_t analyserType = 0;
    int32_t showType = 0;
    int32_t emiss = 0;
    int32_t emissType = 0;
    int32_t distance = 0;
    int32_t humidity = 0;
    int32_t reflectTemp = 0;
    int32_t markType = 0;
    int32_t maxTemp = 0;
    int32_t avgTemp = 0;
    int32_t minTemp = 0;
    int32_t alarmType = 0;
    int32_t alarmMaxTemp = 0;
    int32_t alarmAvgTemp = 0;
    int32_t alarmMinTemp = 0;
    std::vector<AnalysisObjectPoint> points;
};

// The nine groups of the stream-parameter packet. Every field starts at 0;
// initIrStreamParams sets the fields that have other defaults.
struct QivraIrStreamParam {
    int32_t ir_video_width = 0;
    int32_t ir_video_height = 0;        // image rows, without parameter lines
    int32_t ir_data_header_length = 0;  // 16-bit values of the parameter lines
    int32_t ir_data_header_type = 0;    // 1 parameter lines before the image, 0 after it
    int32_t data_format = 0;            // 1 or 2: frame size in bytes; 3: in 4-byte elements
    int32_t compress_format = 0;        // 0 raw, 2 delta block code, 3 range block code
};

struct QivraIrDetectorParam {
    int32_t K_F = 0;
    int32_t Distance_a0 = 0, Distance_a1 = 0, Distance_a2 = 0, Distance_a3 = 0, Distance_a4 = 0,
            Distance_a5 = 0, Distance_a6 = 0, Distance_a7 = 0, Distance_a8 = 0;
    int32_t K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0, K6 = 0, K7 = 0, K8 = 0, K9 = 0, K10 = 0, K11 = 0,
            K12 = 0, K13 = 0;
    int32_t E0 = 0, E1 = 0, E2 = 0, E3 = 0, E4 = 0, E5 = 0;
    int32_t KJ = 0;
    int32_t Br = 0;
    int32_t TK = 0;
    int32_t B1 = 0;
    int32_t B2 = 0;
    int32_t Shutter_temp = 0;
    int32_t Correction1 = 0;
    int32_t Correction2 = 0;
    int32_t JpmTemp = 0;
    int32_t JpmTempShutter = 0;
    int32_t ChangedRtemp = 0;
    int32_t DeltaY16 = 0;
    int32_t FID = 0;
    int32_t VSK = 0;
    int32_t Gain = 0;
    int32_t Int = 0;
    int32_t Last_shutter_temp = 0;
    int32_t Len_temp = 0;
    int32_t Last_len_temp = 0;
    int32_t humanAmbient = 0;
    bool isTempMapping = false;
    int32_t shutter_temp_init = 0;
    int32_t realtimeFocalPlaneTemperature = 0;
    int32_t shutter_realtimeTemp = 0;
    int32_t shutter_lastCalibrateTemp = 0;
    int32_t ShutterColdStartTemp = 0;
    int32_t DeltaY16z = 0;
    int32_t DriftColdStartTemp = 0;
    int32_t Temp116 = 0;
};

struct QivraIrMeasureParam {
    int32_t emiss = 0;
    int32_t emissType = 0;
    int32_t reserved1 = 0;
    int32_t distance = 0;
    int32_t ambientTemp = 0;
    int32_t humidity = 0;
    int32_t reflectTemp = 0;
    int32_t reserved2 = 0;
    int32_t atmosphericTransmittance = 0;
    int32_t opticalTransmittance = 0;
    int32_t reserved3[6] = {};
};

struct QivraIrPaletteParam {
    int32_t paletteIndex = 0;
    int32_t paletteIndexBase = 0;
    int32_t hueValue = 0;
    int32_t brightness = 0;
    int32_t saturation = 0;
};

struct QivraIrMappingParam {
    int32_t mappingType = 0;
    int32_t mappingMaxT = 0;
    int32_t mappingMinT = 0;
};

struct QivraIrIsoParam {
    int32_t isoType = 0;
    int32_t isoHighT = 0;
    int32_t isoLowT = 0;
    int32_t isoColor = 0;
    uint8_t isoColorR = 0;
    uint8_t isoColorG = 0;
    uint8_t isoColorB = 0;
    int32_t isoOtherColor = 0;
    uint8_t isoOtherColorR = 0;
    uint8_t isoOtherColorG = 0;
    uint8_t isoOtherColorB = 0;
};

struct QivraIrFusionParam {
    int32_t fusionType = 0;
    int32_t fusionWidth = 0;
    int32_t fusionHeight = 0;
    int32_t fusionIRZoomX = 0;
    int32_t fusionIRZoomY = 0;
    int32_t fusionIROffsetX = 0;
    int32_t fusionIROffsetY = 0;
    int32_t fusionIROpacity = 0;
    int32_t fusionVLZoomX = 0;
    int32_t fusionVLZoomY = 0;
    int32_t fusionVLOffsetX = 0;
    int32_t fusionVLOffsetY = 0;
    int32_t fusionVLOpacity = 0;
};

struct QivraIrGisParam {
    int32_t GPSOn = 0; // 0: the group's text holds GPSOn alone
    int32_t GPSLatitudeRef = 0;
    int32_t GPSLatitudeD = 0;
    int32_t GPSLatitudeM = 0;
    int32_t GPSLatitudeS = 0;
    int32_t GPSLongitudeRef = 0;
    int32_t GPSLongitudeD = 0;
    int32_t GPSLongitudeM = 0;
    int32_t GPSLongitudeS = 0;
    int32_t GPSAltitudeRef = 0;
    int32_t GPSAltitude = 0;
    int32_t GPSAltitudeT = 0;
    double GPSLatitudeT = 0;
    double GPSLongitudeT = 0;
};

struct QivraIrCurveParam {
    int32_t range = 0;
    int32_t lense = 0;
    int32_t gear = 0;
    int32_t curve_data_length = 0;
    uint16_t* curve_data = nullptr; // curve_data_length values, owned by whoever filled the record
};

struct QivraIrStreamAllParams {
    QivraIrStreamParam stream_param;
    QivraIrDetectorParam detector_param;
    QivraIrMeasureParam measure_param;
    QivraIrPaletteParam palette_param;
    QivraIrMappingParam mapping_param;
    QivraIrIsoParam iso_param;
    QivraIrFusionParam fusion_param;
    QivraIrGisParam gis_param;
    QivraIrCurveParam curve_param;
};

// Sets the fields that have defaults other than "left as they are": the three 2300 detector
// temperatures, the transmittances (-1), the palette (2, 2, -1, -1, -1), the isotherm colours
// (-1), the other measure, mapping, isotherm, fusion and GPS fields (0) and the curve pointer
// (null).
QIVRAINFRAREDVIDEORECORDER_EXPORT void initIrStreamParams(QivraIrStreamAllParams& params);

class QIVRAINFRAREDVIDEORECORDER_EXPORT QivraInfraredVideoRecorder {
public:
    // Initialises FFmpeg's network layer; once per process before the first recorder.
    static void GlobalInit();

    QivraInfraredVideoRecorder();
    // Finishes a running recording.
    ~QivraInfraredVideoRecorder();
    QivraInfraredVideoRecorder(const QivraInfraredVideoRecorder&) = delete;
    QivraInfraredVideoRecorder& operator=(const QivraInfraredVideoRecorder&) = delete;

    // Null stores an empty path. Ignored while recording.
    void setVideoFilePath(const char* path);
    // Ignored while recording.
    void setRecordOptions(const QivraVideoRecordOptions& options);
    void setDeviceInfo(const QivraDeviceInfo& info);
    // While recording with IR data also writes new stream-parameter and curve packets.
    void setIrStreamParams(const QivraIrStreamAllParams& params);
    // Their JSON text goes with every following IR frame.
    void setAnalysisObjects(std::vector<AnalysisObjectInfo> objects);

    // Creates the file and starts the recording.
    bool initRecorderContext();
    // Pixel format 40 only: the H.264 decoder configuration (SPS and PPS, Annex B).
    bool writeVideoH264Header(const uint8_t* data, int length);
    bool writeVideoFrame(const QivraVideoFrameData& frame);
    bool writeAudioFrame(const QivraAudioFrameData& frame);
    bool writeIrDataFrame(const QivraIrFrameData& frame);
    // While recording with IR data: the bytes as a user-data packet.
    void setIrUserCustomParams(const uint8_t* data, int length);
    // Ends the recording and closes the file; false when a write of the recording failed.
    bool finishRecord();

private:
    class Context;
    Context* m_context;
};
