// QLiveStream: one live thermal camera at a time. The camera's 8-bit H.264 video over RTSP,
// its radiometric 16-bit stream, temperatures per camera model, snapshots and recordings,
// and the camera's HTTP controls. Everything reaches the caller through plain callbacks
// that run on the library's own threads; the records they get belong to the library and
// are valid only during the call. A callback must not open or close the camera (such a
// call is refused with -1).
//
// Ports: the camera answers HTTP on 23021 and RTSP on 8554; the environment variables
// QLIVESTREAM_CAMERA_PORT and QLIVESTREAM_RTSP_PORT replace them (loopback cameras).
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(QLIVESTREAM_BUILD)
#define QLIVESTREAM_EXPORT __attribute__((visibility("default")))
#else
#define QLIVESTREAM_EXPORT
#endif

#pragma pack(push, 4)
// Packed 24-bit pixels, blue, green, red, rows without padding.
struct LiveVideoStreamRGBCallBack
{
    unsigned char *data;
    int32_t width;
    int32_t height;
};

// The planes of a decoded 4:2:0 frame.
struct YuvFrameRecord
{
    unsigned char *y;
    unsigned char *u;
    unsigned char *v;
    int32_t width;
    int32_t height;
};

// The first sample plane of a decoded audio frame.
struct AudioFrameRecord
{
    unsigned char *data;
    int32_t lineSize;
    int32_t sampleRate;
    int32_t channels;
};

// One decoded radiometric frame and its parameters.
struct MeasureStreamCallBack
{
    unsigned short *y16;
    int32_t y16Count;
    int32_t paletteCode;
    int32_t emissivity;          // x100
    int32_t measureWord3;
    int32_t measureWord9;
    int32_t humidity;            // percent
    int32_t distance;            // x10
    int32_t reflectedTemperature; // x10
    int32_t width;
    int32_t height;
    int32_t isothermEnabled;
    int32_t isothermWord1;
    int32_t isothermWord2;
    int32_t isothermMode;
    int32_t isothermHigh;
    int32_t isothermLow;
    int32_t isothermColour1;
    int32_t isothermColour2;
    int32_t rangeIndex;
    int32_t rangeMax;            // tenths of a degree
    int32_t rangeMin;
    int32_t lensCode;
    int32_t atmosphericTransmittance;
    int32_t opticalTransmittance;
    int32_t palette;
    int32_t hue;
    int32_t brightness;
    int32_t saturability;
};

// Camera position: references non-zero for south, west; seconds and altitude x 1000.
struct GpsRecord
{
    int32_t valid;
    int32_t latitudeRef;
    int32_t latitudeDegrees;
    int32_t latitudeMinutes;
    int32_t latitudeSeconds;
    int32_t longitudeRef;
    int32_t longitudeDegrees;
    int32_t longitudeMinutes;
    int32_t longitudeSeconds;
    int32_t altitudeRef;
    int32_t altitude;
};

// Replacements for the camera's emissivity x100, fourth measure word, humidity,
// distance x10 and reflected temperature while local parameters are enabled.
struct LocalParamRecord
{
    int32_t emissivity;
    int32_t measureWord3;
    int32_t humidity;
    int32_t distance;
    int32_t reflectedTemperature;
};

// The Exif record a snapshot callback may hand back (pointers stay the caller's). Text
// pointers that are null, and int fields of -1, are not written; resolutions of 0 mean 96.
struct SnapshotExifRecord
{
    const char *imageDescription;
    const char *make;
    const char *model;
    int32_t orientation;
    int32_t xResolution;
    int32_t yResolution;
    int32_t resolutionUnit;
    const char *software;
    const char *dateTime;
    void *reserved;
    int32_t gpsValid;
    const char *gpsVersion;        // "2.2.0.0": the four digits
    const char *latitudeRef;       // "N" or "S"
    int32_t latitudeDegrees;
    int32_t latitudeMinutes;
    double latitudeSeconds;
    const char *longitudeRef;      // "E" or "W"
    int32_t longitudeDegrees;
    int32_t longitudeMinutes;
    double longitudeSeconds;
    int32_t altitudeRef;
    double altitude;
};
#pragma pack(pop)

static_assert(sizeof(LiveVideoStreamRGBCallBack) == 16, "LiveVideoStreamRGBCallBack");
static_assert(sizeof(YuvFrameRecord) == 32 && offsetof(YuvFrameRecord, height) == 28, "YuvFrameRecord");
static_assert(sizeof(AudioFrameRecord) == 20 && offsetof(AudioFrameRecord, channels) == 16, "AudioFrameRecord");
static_assert(sizeof(MeasureStreamCallBack) == 120 && offsetof(MeasureStreamCallBack, y16Count) == 8
                  && offsetof(MeasureStreamCallBack, saturability) == 116,
              "MeasureStreamCallBack");
static_assert(sizeof(GpsRecord) == 44, "GpsRecord");
static_assert(sizeof(LocalParamRecord) == 20, "LocalParamRecord");
static_assert(sizeof(SnapshotExifRecord) == 136 && offsetof(SnapshotExifRecord, gpsVersion) == 68
                  && offsetof(SnapshotExifRecord, latitudeSeconds) == 92
                  && offsetof(SnapshotExifRecord, altitude) == 128,
              "SnapshotExifRecord");

// Status codes: 1 8-bit receive started, 2 it failed to start, 3 it ended; 4 8-bit decode
// started, 6 ended; 7 radiometric capture started, 8 failed, 9 ended; 10 radiometric
// processing started, 12 ended.
typedef int (*StatusCallback)(int code);
typedef int (*YuvFrameCallback)(const YuvFrameRecord *record);
typedef int (*RgbFrameCallback)(const LiveVideoStreamRGBCallBack *record);
typedef int (*AudioFrameCallback)(const AudioFrameRecord *record);
typedef int (*ParamBlockCallback)(const void *data, int length);
typedef int (*MeasureFrameCallback)(const MeasureStreamCallBack *record);
// Steps 0 and 2 offer a path slot (load, save the calibration cache); 1 and 3 follow them.
typedef void (*CalibrationCacheCallback)(int step, int efficacy, char **path);
// Codes: 0 the picture could not be saved; 1 saved (8-bit only), 3 Exif written, -1 no Exif;
// 2 radiometric completion begins, 4 radiometric JPEG saved, -2 it failed. At 1 and 2 the
// caller may set *exifRecord to a SnapshotExifRecord and *extraData / *extraLength to
// analysis-object records (each 124 bytes, the int32 at 120 its point count, then that
// many doubles; the length in bytes).
typedef int (*SnapshotCallback)(int code, const char *path, void **extraData, int *extraLength, void **exifRecord);
// Code 2 for every recorded radiometric frame (extra data as for snapshots); -2 the
// frame-record file could not be written and its recording has ended.
typedef int (*RecordFrameCallback)(int code, void **extraData, int *extraLength);

extern "C" {
QLIVESTREAM_EXPORT int openY8AndY16Camera(const char *ip, StatusCallback status, YuvFrameCallback yuv,
                                          RgbFrameCallback rgb, AudioFrameCallback audio,
                                          MeasureFrameCallback measure, CalibrationCacheCallback calibration,
                                          bool keepRecording);
QLIVESTREAM_EXPORT int openY8Camera(const char *ip, StatusCallback status, YuvFrameCallback yuv, RgbFrameCallback rgb,
                                    AudioFrameCallback audio);
QLIVESTREAM_EXPORT int openY8CameraWithRTSPAddress(const char *address, StatusCallback status, YuvFrameCallback yuv,
                                                   RgbFrameCallback rgb, AudioFrameCallback audio,
                                                   ParamBlockCallback paramBlock);
QLIVESTREAM_EXPORT int openY16Camera(const char *ip, StatusCallback status, MeasureFrameCallback measure,
                                     CalibrationCacheCallback calibration);
QLIVESTREAM_EXPORT int closeCamera();

QLIVESTREAM_EXPORT const char *GetCameraType();
QLIVESTREAM_EXPORT bool GetWhetherSupportNewProtocol();
QLIVESTREAM_EXPORT int GetGPS(GpsRecord *gps);
QLIVESTREAM_EXPORT bool ReopenServer();
QLIVESTREAM_EXPORT bool SetColorPallete(int palette);
QLIVESTREAM_EXPORT bool SetFocusing(int action);
QLIVESTREAM_EXPORT bool Shutter(int mode);

QLIVESTREAM_EXPORT int getFrameTemperature(float *out);
QLIVESTREAM_EXPORT int getAdvancedFrameTemperature(float *out, float emissivity, float distance, int humidity,
                                                   float reflected);
QLIVESTREAM_EXPORT float getFramePointTemperature(int x, int y);
QLIVESTREAM_EXPORT float getAdvancedFramePointTemperature(int x, int y, float emissivity, float distance,
                                                          int humidity, float reflected);
QLIVESTREAM_EXPORT float getFrameTemperatureWithY16(unsigned short y16);
QLIVESTREAM_EXPORT float getAdvancedFrameTemperatureWithY16(unsigned short y16, float emissivity, float distance,
                                                            int humidity, float reflected);

QLIVESTREAM_EXPORT int getCurrentLocalParam(LocalParamRecord *record);
QLIVESTREAM_EXPORT int setCurrentLocalParam(const LocalParamRecord *record);
QLIVESTREAM_EXPORT int setLocalParamEnabled(int enabled);
QLIVESTREAM_EXPORT int setCustomPalette(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                                        int length);

QLIVESTREAM_EXPORT int slap(const char *path, SnapshotCallback callback);
QLIVESTREAM_EXPORT int scopeStart(const char *path, RecordFrameCallback callback, int type);
QLIVESTREAM_EXPORT int scopeStop();
}

namespace QivraSDK {
QLIVESTREAM_EXPORT int openCamera(const char *ip, StatusCallback status, RgbFrameCallback rgb,
                                  MeasureFrameCallback measure);
QLIVESTREAM_EXPORT int closeCamera();
QLIVESTREAM_EXPORT const char *getCameraType();
QLIVESTREAM_EXPORT bool GetWhetherSupportNewProtocol();
QLIVESTREAM_EXPORT int setColorPallete(int palette);
QLIVESTREAM_EXPORT int setFocusing(int action);
QLIVESTREAM_EXPORT int shutter(int mode);
QLIVESTREAM_EXPORT int getImageTemperature(float *out);
QLIVESTREAM_EXPORT int getImageTemperature(float *out, float emissivity, float distance, int humidity,
                                           float reflected);
QLIVESTREAM_EXPORT float getPointTemperature(int x, int y);
QLIVESTREAM_EXPORT float getPointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                             float reflected);
QLIVESTREAM_EXPORT int captureImage(const char *path);
QLIVESTREAM_EXPORT int startRecordVideo(const char *path);
QLIVESTREAM_EXPORT int stopRecordVideo();
} // namespace QivraSDK
