// The exported functions: each forwards to the one device manager.
#include "QLiveStream.h"

#include "device_manager.h"
#include "frame_measure_data.h"

using livestream::DeviceManager;

namespace {
// Both interfaces in this file end at the same instance, so they share one camera state: a camera
// opened with QivraSDK::openCamera can be closed by either closeCamera.
DeviceManager &manager() { return DeviceManager::instance(); }
// Stands in for emissivity and distance, with a plain -1 for humidity, in the calls that take no
// measuring parameters. An Advanced call given the same values reaches the manager as the
// identical request.
constexpr float kCameraValue = -1.0f;
// Reflected temperature has a marker of its own, because -1 is a possible temperature while -1000
// lies below absolute zero in Celsius and in Fahrenheit.
constexpr float kCameraReflected = -1000.0f;
} // namespace

extern "C" {

// Callbacks go on unchecked. QivraSDK::openCamera uses the same manager method with null for yuv,
// audio and calibration, so a change there must keep accepting null for those three.
int openY8AndY16Camera(const char *ip, StatusCallback status, YuvFrameCallback yuv, RgbFrameCallback rgb,
                       AudioFrameCallback audio, MeasureFrameCallback measure, CalibrationCacheCallback calibration,
                       bool keepRecording)
{
    return manager().openY8AndY16(ip, status, yuv, rgb, audio, measure, calibration, keepRecording);
}

int openY8Camera(const char *ip, StatusCallback status, YuvFrameCallback yuv, RgbFrameCallback rgb,
                 AudioFrameCallback audio)
{
    return manager().openY8(ip, status, yuv, rgb, audio);
}

int openY8CameraWithRTSPAddress(const char *address, StatusCallback status, YuvFrameCallback yuv, RgbFrameCallback rgb,
                                AudioFrameCallback audio, ParamBlockCallback paramBlock)
{
    return manager().openY8WithAddress(address, status, yuv, rgb, audio, paramBlock);
}

int openY16Camera(const char *ip, StatusCallback status, MeasureFrameCallback measure,
                  CalibrationCacheCallback calibration)
{
    return manager().openY16(ip, status, measure, calibration);
}

int closeCamera() { return manager().close(); }

// The manager's pointer is handed on without a copy, so how long the text stays valid is decided
// by the manager.
const char *GetCameraType() { return manager().cameraType(); }

bool GetWhetherSupportNewProtocol() { return manager().supportsNewProtocol(); }

int GetGPS(GpsRecord *gps) { return manager().gps(gps); }

bool ReopenServer() { return manager().reopenServer(); }

bool SetColorPallete(int palette) { return manager().setPalette(palette); }

bool SetFocusing(int action) { return manager().setFocusing(action); }

bool Shutter(int mode) { return manager().shutter(mode); }

// No length travels with out, so the caller must have made the buffer large enough before the
// call.
int getFrameTemperature(float *out)
{
    return manager().frameTemperatures(out, kCameraValue, kCameraValue, -1, kCameraReflected);
}

int getAdvancedFrameTemperature(float *out, float emissivity, float distance, int humidity, float reflected)
{
    return manager().frameTemperatures(out, emissivity, distance, humidity, reflected);
}

float getFramePointTemperature(int x, int y)
{
    return manager().pointTemperature(x, y, kCameraValue, kCameraValue, -1, kCameraReflected);
}

float getAdvancedFramePointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflected)
{
    return manager().pointTemperature(x, y, emissivity, distance, humidity, reflected);
}

// Converts a raw value that the caller already holds, so unlike the point calls it needs no pixel
// position.
float getFrameTemperatureWithY16(unsigned short y16)
{
    return manager().valueTemperature(y16, kCameraValue, kCameraValue, -1, kCameraReflected);
}

float getAdvancedFrameTemperatureWithY16(unsigned short y16, float emissivity, float distance, int humidity,
                                         float reflected)
{
    return manager().valueTemperature(y16, emissivity, distance, humidity, reflected);
}

int getCurrentLocalParam(LocalParamRecord *record) { return manager().localParams(record); }

int setCurrentLocalParam(const LocalParamRecord *record) { return manager().setLocalParams(record); }

int setLocalParamEnabled(int enabled) { return manager().setLocalParamEnabled(enabled); }

// The one length covers all three arrays, so each must hold at least that many entries.
int setCustomPalette(const unsigned char *y, const unsigned char *u, const unsigned char *v, int length)
{
    return manager().setCustomPalette(y, u, v, length);
}

int slap(const char *path, SnapshotCallback callback) { return manager().slap(path, callback); }

int scopeStart(const char *path, RecordFrameCallback callback, int type)
{
    return manager().scopeStart(path, callback, type);
}

int scopeStop() { return manager().scopeStop(); }

} // extern "C"

namespace QivraSDK {

// The reduced interface: yuv, audio and calibration callbacks are null and keepRecording is false.
int openCamera(const char *ip, StatusCallback status, RgbFrameCallback rgb, MeasureFrameCallback measure)
{
    return manager().openY8AndY16(ip, status, nullptr, rgb, nullptr, measure, nullptr, false);
}

// Has C++ linkage inside the namespace, so it can exist beside the extern "C" function of the same
// name. Declared extern "C" as well, both would name one function.
int closeCamera() { return manager().close(); }

const char *getCameraType() { return manager().cameraType(); }

bool GetWhetherSupportNewProtocol() { return manager().supportsNewProtocol(); }

// The manager's bool becomes 1 for success and 0 for failure, unlike the open and close calls,
// whose int is passed through unchanged.
int setColorPallete(int palette) { return manager().setPalette(palette) ? 1 : 0; }

int setFocusing(int action) { return manager().setFocusing(action) ? 1 : 0; }

int shutter(int mode) { return manager().shutter(mode) ? 1 : 0; }

// C++ linkage allows the two overloads here, where the C interface needs a separate Advanced name.
// The leading :: selects the global function.
int getImageTemperature(float *out) { return ::getFrameTemperature(out); }

int getImageTemperature(float *out, float emissivity, float distance, int humidity, float reflected)
{
    return ::getAdvancedFrameTemperature(out, emissivity, distance, humidity, reflected);
}

float getPointTemperature(int x, int y) { return ::getFramePointTemperature(x, y); }

float getPointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflected)
{
    return ::getAdvancedFramePointTemperature(x, y, emissivity, distance, humidity, reflected);
}

// With a null callback the return value is all the caller gets back.
int captureImage(const char *path) { return manager().slap(path, nullptr); }

// Recording type is fixed at 1 and no frame callback is given; scopeStart offers both choices.
int startRecordVideo(const char *path) { return manager().scopeStart(path, nullptr, 1); }

int stopRecordVideo() { return manager().scopeStop(); }

} // namespace QivraSDK
