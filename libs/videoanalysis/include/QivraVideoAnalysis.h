// QivraVideoAnalysis: infrared videos (recorded IR video files, live cameras) behind opaque
// 64-bit video handles. A handle plays, pauses, seeks, steps and changes speed, hands its
// frames, audio and events to the caller's callbacks, gives temperatures and gray or colour
// images of its newest IR frame, records, saves screenshots and sends camera commands.
//
// Integer results are 0 for success, -1 for an unknown handle or a null argument, or one of
// the status codes below; float temperatures are -1000000.0 for an unknown handle. Buffers
// handed to a callback are valid during the call only. A callback must not close its own
// handle.
#pragma once

#include <QivraImageAnalysis.h>
#include <QivraThermometry.h>

#include <cstddef>
#include <cstdint>

#if defined(QIVRAVIDEOANALYSIS_BUILD)
#define QIVRAVIDEOANALYSIS_EXPORT __attribute__((visibility("default")))
#else
#define QIVRAVIDEOANALYSIS_EXPORT
#endif

typedef uint64_t VideoHandle;

// States given to stateCallback: one range per stream.
enum InfraredVideoState : int32_t {
  VideoStateFailed = 0,
  VideoStateStopped = 1,
  VideoStatePlaying = 2,
  VideoStatePaused = 3,
  VideoStateFinished = 4,
  IrStateFailed = 5,
  IrStateStopped = 6,
  IrStatePlaying = 7,
  IrStatePaused = 8,
  IrStateFinished = 9,
  AudioStateFailed = 10,
  AudioStateStopped = 11,
  AudioStatePlaying = 12,
  AudioStatePaused = 13,
  AudioStateFinished = 14,
};

// Stream formats of GetInfraredStreamFormat.
enum InfraredStreamFormat : int32_t {
  StreamFormatNone = 0,
  StreamFormatFile = 1,        // recorded file without IR data
  StreamFormatFileWithIr = 3,  // recorded file with IR data
  StreamFormatLive = 4,
};

// Status codes.
enum InfraredVideoStatus : int32_t {
  VideoStatusEmptySource = 0x20001,
  VideoStatusOpenFailed = 0x20003,
  VideoStatusResumeFailed = 0x20004,
  VideoStatusPauseFailed = 0x20005,
  VideoStatusSeekFailed = 0x20006,
  VideoStatusRecordFailed = 0x20007,
  VideoStatusScreenshotFailed = 0x20008,
};

#pragma pack(push, 1)

// Nine values of the measure group at the moment a Y16 frame is delivered.
struct InfraredFrameInfo {
  int32_t emissivity;  // hundredths
  int32_t distance;    // tenths of a metre
  int32_t humidity;
  int32_t reflectedTemperature;  // tenths of a degree
  int32_t atmosphericTemperature;
  int32_t atmosphericTransmittance;
  int32_t opticalTransmittance;
  int32_t rangeMax;  // tenths of a degree
  int32_t rangeMin;
};

struct InfraredVideoAttribute {
  int32_t width;
  int32_t height;
  int32_t word8;
  double frameRate;
  unsigned char timingReserved[8];
  unsigned char reserved28[8];
  int64_t duration;  // microseconds
  int32_t word44;
  // The format of the blocks the audio callback hands out (sample format code, interleaved).
  int32_t sampleFormat;
  int32_t sampleRate;
  int32_t channels;
  int32_t year;
  int32_t month;
  int32_t day;
  int32_t hour;
  int32_t minute;
  int32_t second;
  char deviceType[60];
};

struct InfraredVideoCallbacks {
  void (*stateCallback)(int state, void* userData);
  // Packed RGB, three bytes per pixel.
  void (*videoFrameCallback)(const unsigned char* pixels, int width, int height, int64_t pts, void* userData);
  void (*audioFrameCallback)(const unsigned char* samples, int byteCount, int64_t pts, void* userData);
  void (*irFrameCallback)(const InfraredFrameInfo* info, const unsigned short* y16, int pixelCount,
                          void* userData);
  // The palette group and the mapping group of the frame parameter record.
  void (*displayParamCallback)(const void* paletteGroup, const void* mappingGroup, void* userData);
  void (*videoAttributeCallback)(const InfraredVideoAttribute* attribute, void* userData);
  void (*streamModeCallback)(int streamMode, void* userData);
  void* userData;
};

// The groups of the frame parameter record. Those shared with the image record have its
// layouts; the measure group's third field is set to 1 with every frame.
typedef ImageAttributeParam VideoAttributeParam;
typedef ImagePaletteParam VideoPaletteParam;  // the last field is the stream mode
typedef ImageMappingParam VideoMappingParam;
typedef ImageISOParam VideoISOParam;
typedef ImageGPSParam VideoGPSParam;
typedef ImageNoteParam VideoNoteParam;
typedef ImageMeasureParam VideoMeasureParam;
typedef ImageSecondParam VideoSecondParam;
typedef ImageAnalyserArray VideoAnalyserArray;

struct VideoMeasureData {
  ImageShortBuffer y16;
  ImageShortBuffer paramLine;
  int32_t sceneStartIndex;  // byte offset of the tcore scene blocks in a parameter area
  ImageShortBuffer curve;
  ImageFloatBuffer temperatures;
  ImageByteBuffer tcoreConfig;
  ImageByteBuffer blockA;
  ImageByteBuffer blockB;
};

// Model parameters; field n (counted from 1) is fields[n - 1].
struct VideoExtraParam {
  int32_t fields[212];
};

struct InfraredVideoParam {
  VideoAttributeParam attribute;
  VideoPaletteParam palette;
  VideoMappingParam mapping;
  VideoISOParam iso;
  VideoGPSParam gps;
  VideoNoteParam note;
  VideoMeasureParam measure;
  VideoMeasureData measureData;
  VideoExtraParam extra;
  VideoSecondParam second;
  VideoAnalyserArray analysers;
  TcoreSceneData tcoreScene;
};

#pragma pack(pop)

static_assert(sizeof(InfraredFrameInfo) == 36, "frame info");
static_assert(sizeof(InfraredVideoAttribute) == 144 && offsetof(InfraredVideoAttribute, frameRate) == 12 &&
                  offsetof(InfraredVideoAttribute, duration) == 36 &&
                  offsetof(InfraredVideoAttribute, word44) == 44 &&
                  offsetof(InfraredVideoAttribute, year) == 60 &&
                  offsetof(InfraredVideoAttribute, deviceType) == 84,
              "video attribute");
static_assert(sizeof(InfraredVideoCallbacks) == 64 && offsetof(InfraredVideoCallbacks, userData) == 56,
              "callback record");
static_assert(sizeof(VideoMeasureData) == 88 && offsetof(VideoMeasureData, sceneStartIndex) == 24 &&
                  offsetof(VideoMeasureData, curve) == 28 && offsetof(VideoMeasureData, tcoreConfig) == 52 &&
                  offsetof(VideoMeasureData, blockB) == 76,
              "measure-data group");
static_assert(sizeof(VideoExtraParam) == 848, "extra group");
static_assert(sizeof(InfraredVideoParam) == 1528, "frame parameter record");
static_assert(offsetof(InfraredVideoParam, palette) == 332 && offsetof(InfraredVideoParam, mapping) == 356 &&
                  offsetof(InfraredVideoParam, iso) == 368 && offsetof(InfraredVideoParam, gps) == 396 &&
                  offsetof(InfraredVideoParam, note) == 424 && offsetof(InfraredVideoParam, measure) == 460 &&
                  offsetof(InfraredVideoParam, measureData) == 524 &&
                  offsetof(InfraredVideoParam, extra) == 612 && offsetof(InfraredVideoParam, second) == 1460 &&
                  offsetof(InfraredVideoParam, analysers) == 1480 &&
                  offsetof(InfraredVideoParam, tcoreScene) == 1492,
              "group offsets");

extern "C" {

// mode 0: a recorded file (.mp4, or .irqz that is not a frame-record file); 1: a live
// camera by its address (an IPv4 address or a host name). 0 on any failure; handles start
// at 1 and are never reused.
// The camera's HTTP port is 23021; the environment variable FERVISTA_CAMERA_HTTP_PORT, read
// once at the first live open of the process, names another one (for loopback tests).
// Its RTSP streams are "/video" and "/ir" on port 8554; FERVISTA_CAMERA_RTSP_PORT, read once
// when the first live source is made, names another one.
QIVRAVIDEOANALYSIS_EXPORT VideoHandle OpenInfraredVideo(const char* source, int mode,
                                                       const InfraredVideoCallbacks* callbacks);
// Waits for calls still running on the handle; an unknown handle is ignored.
QIVRAVIDEOANALYSIS_EXPORT void CloseInfraredVideo(VideoHandle handle);

QIVRAVIDEOANALYSIS_EXPORT int PauseInfraredVideo(VideoHandle handle);
QIVRAVIDEOANALYSIS_EXPORT int ResumeInfraredVideo(VideoHandle handle);
QIVRAVIDEOANALYSIS_EXPORT int SeekInfraredVideo(VideoHandle handle, int64_t microseconds);
QIVRAVIDEOANALYSIS_EXPORT int NextInfraredVideoFrame(VideoHandle handle);
QIVRAVIDEOANALYSIS_EXPORT int PrevInfraredVideoFrame(VideoHandle handle);
// Factors outside 0.1 to 8 are ignored by a file; 0 or below gives -1.
QIVRAVIDEOANALYSIS_EXPORT int SetInfraredVideoSpeed(VideoHandle handle, double speed);
QIVRAVIDEOANALYSIS_EXPORT int GetInfraredVideoSpeed(VideoHandle handle, double* speed);

QIVRAVIDEOANALYSIS_EXPORT int GetInfraredStreamFormat(VideoHandle handle);
QIVRAVIDEOANALYSIS_EXPORT int AudioStreamEnabled(VideoHandle handle);
QIVRAVIDEOANALYSIS_EXPORT int InfraredMeasureEnabled(VideoHandle handle);

// range 1: *maxTemp and *minTemp are the mapping range; otherwise the frame's range is
// written back.
QIVRAVIDEOANALYSIS_EXPORT int GetFrameGrayData(VideoHandle handle, short* y16, unsigned char* gray, float* maxTemp,
                                              float* minTemp, int range);
QIVRAVIDEOANALYSIS_EXPORT int GetFrameRgbData(VideoHandle handle, short* y16, int length, unsigned char* rgb,
                                             float* maxTemp, float* minTemp);
// width x height temperatures in degrees Celsius of the newest IR frame.
QIVRAVIDEOANALYSIS_EXPORT int GetVideoTemperature(VideoHandle handle, float* temperatures);
// The measure values given are also kept for later calls and screenshots.
QIVRAVIDEOANALYSIS_EXPORT int GetAdvancedVideoTemperature(VideoHandle handle, float* temperatures, float emissivity,
                                                         float distance, int humidity,
                                                         float reflectedTemperature);
QIVRAVIDEOANALYSIS_EXPORT float GetPointTemperatureEx(VideoHandle handle, int x, int y);
QIVRAVIDEOANALYSIS_EXPORT float GetAdvancedPointTemperatureEx(VideoHandle handle, int x, int y, float emissivity,
                                                             float distance, int humidity,
                                                             float reflectedTemperature);
QIVRAVIDEOANALYSIS_EXPORT float GetTemperatureWithY16Ex(VideoHandle handle, short y16);
QIVRAVIDEOANALYSIS_EXPORT float GetAdvancedTemperatureWithY16Ex(VideoHandle handle, short y16, float emissivity,
                                                               float distance, int humidity,
                                                               float reflectedTemperature);
QIVRAVIDEOANALYSIS_EXPORT bool GetTJ46HeighBarByHandle(VideoHandle handle, int value, float* out);
QIVRAVIDEOANALYSIS_EXPORT int ConvertGrayToBGRAEx(VideoHandle handle, unsigned char* bgra, const unsigned char* gray,
                                                 int palette);

// mode 0 radiometric IR video file, 1 plain MP4, any other value both (live cameras).
QIVRAVIDEOANALYSIS_EXPORT int InfraredRecordStart(VideoHandle handle, const char* path, int mode);
QIVRAVIDEOANALYSIS_EXPORT int InfraredRecordStop(VideoHandle handle);
// Saves the newest IR frame as a grid image file at path, with leadPicture (a JPEG file,
// deleted when read) in front and the given analysis objects.
QIVRAVIDEOANALYSIS_EXPORT int InfraredScreenshot(VideoHandle handle, const char* path, const char* leadPicture,
                                                const ImageAnalyser* objects, int count);

// Camera commands: act on live cameras only; any other source answers 0.
QIVRAVIDEOANALYSIS_EXPORT int SetDeviceFocusing(VideoHandle handle, int operation);
QIVRAVIDEOANALYSIS_EXPORT int SetDeviceShutter(VideoHandle handle, int operation);
QIVRAVIDEOANALYSIS_EXPORT int SetStreamMode(VideoHandle handle, int mode);
QIVRAVIDEOANALYSIS_EXPORT int ReopenVideoServer(VideoHandle handle);

}  // extern "C"
