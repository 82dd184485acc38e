// Temperatures, gray and colour images of the newest IR frame, and screenshots.
#include "export_guard.h"
#include "frame_param.h"
#include "model_table.h"
#include "registry.h"

#include <QivraImageAnalysis.h>
#include <QivraThermometry.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace va {

namespace {

// Serves the exported C calls for temperatures, gray and colour images and screenshots of a video
// source. Each export runs inside guarded and opens a VideoCall on its handle, failing if there is
// none. Most then load the newest frame into one of the source's two thermometry objects before
// querying it: the mapping object for images, the plain matrix and screenshots, the temperature
// object for points, single y16 values and the advanced matrix. The library's success value 1
// becomes 0 in the int exports, and the float exports use kNoTemperature as their failure value.
constexpr float kNoTemperature = -1000000.0f;

// The newest frame and its parameters made current in a thermometry object.
void applyFrame(IRVideoBase& source, ThermometryHandle thermometry)
{
    // The record is a temporary copy of the frame. It must stay alive until SetThermometryInfoEx
    // has read it, and its blocks must be released afterwards, as every call makes a new copy.
    InfraredVideoParam record;
    source.copyFrameParam(record);
    SetThermometryInfoEx(thermometry, &record);
    IRVideoBase::releaseFrameParam(record);
}

std::string deviceTypeOf(const VideoAttributeParam& attribute)
{
    // The model is a fixed-size array that may fill its space without a terminating zero, so the
    // length is bounded by the array's size.
    return std::string(attribute.cameraModel, strnlen(attribute.cameraModel, sizeof attribute.cameraModel));
}

// Camera model group 3 uses the fast matrix function, every other group the normal one; callers
// treat 1 as success from both. out needs room for one float per pixel of the frame.
int temperatureMatrix(ThermometryHandle thermometry, const std::string& deviceType, float* out)
{
    return cameraModelGroup(deviceType) == 3 ? GetTemperatureMatrixFast(thermometry, out)
                                             : GetTemperatureMatrix(thermometry, out);
}

int32_t scaledValue(float value, double factor) { return int32_t(std::lround(double(value) * factor)); }

// The caller's measure values become the source's own when they differ.
void updateMeasureGroup(IRVideoBase& source, float emissivity, float distance, int humidity, float reflected)
{
    // Emissivity is held in hundredths, distance and reflected temperature in tenths, humidity as
    // given: 0.95 becomes 95 and a distance of 2.5 becomes 25.
    const int32_t e = scaledValue(emissivity, 100.0);
    const int32_t d = scaledValue(distance, 10.0);
    const int32_t r = scaledValue(reflected, 10.0);
    // The whole set is fetched and only four values are replaced, so the source's other measure
    // settings survive the write back.
    VideoMeasureParam m = source.getMeasureParam();
    // Comparing the scaled integers ignores differences below one step: 0.951 still equals a
    // stored 95, and the source is not written.
    if (m.emissivity == e && m.distance == d && m.humidity == humidity && m.reflectedTemperature == r)
        return;
    m.emissivity = e;
    m.distance = d;
    m.humidity = humidity;
    m.reflectedTemperature = r;
    source.setMeasureParam(m);
}

// The screenshot of a record completed with its temperatures and tcore scene; -1 when the
// record holds no frame or its temperatures cannot be computed.
int screenshotOfRecord(IRVideoBase& source, InfraredVideoParam& record, const char* path, const char* lead,
                       const ImageAnalyser* objects, int count)
{
    // Widening first makes the product 64-bit. A zero width or height is caught by the pixels test
    // below, before the buffer is allocated.
    const int64_t pixels = int64_t(record.attribute.width) * record.attribute.height;
    if (record.measureData.y16.data == nullptr || record.measureData.y16.count == 0 || pixels <= 0)
        return -1;
    std::vector<float> temperatures(static_cast<size_t>(pixels), 0.0f);
    TcoreSceneData scene{};
    const ThermometryHandle mapping = source.mappingHandle();
    // The record itself is loaded here, not through applyFrame, which would fetch the newest frame
    // again; the temperatures thus belong to the very frame being saved.
    SetThermometryInfoEx(mapping, &record);
    GetTcoreScene(mapping, scene);
    int result = -1;
    if (temperatureMatrix(mapping, deviceTypeOf(record.attribute), temperatures.data()) == 1) {
        // The record owns this block, so the old one is freed before its pointer is replaced.
        std::free(record.measureData.temperatures.data);
        record.measureData.temperatures.data =
            static_cast<float*>(copyBlock(temperatures.data(), pixels, sizeof(float)));
        // If copyBlock yields no block, the count is 0 as well, so the pointer and the count
        // always agree.
        record.measureData.temperatures.count = record.measureData.temperatures.data ? uint32_t(pixels) : 0;
        freeTcoreScene(record.tcoreScene);
        // The record gets its own copy because scene is freed at the end of this function, while
        // the record is released later by the caller.
        record.tcoreScene = copyTcoreScene(scene);
        result = source.screenshotWithParam(path, lead, objects, count, record);
    }
    freeTcoreScene(scene);
    return result;
}

} // namespace

} // namespace va

using namespace va;

extern "C" {

int GetFrameGrayData(VideoHandle handle, short* y16, unsigned char* gray, float* maxTemp, float* minTemp, int range)
{
    return guarded(-1, [&] {
        if (y16 == nullptr || gray == nullptr || maxTemp == nullptr || minTemp == nullptr)
            return -1;
        VideoCall call(handle);
        if (!call)
            return -1;
        applyFrame(call.source(), call->mappingHandle());
        // The caller's y16 values are mapped with the newest frame's parameters. A range of 1
        // passes false as the last argument; any other value passes true.
        return ImageMappingByY16(call->mappingHandle(), y16, gray, maxTemp, minTemp, range != 1) == 1 ? 0 : -1;
    });
}

int GetFrameRgbData(VideoHandle handle, short* y16, int length, unsigned char* rgb, float* maxTemp, float* minTemp)
{
    return guarded(-1, [&] {
        if (y16 == nullptr || length == 0 || rgb == nullptr || maxTemp == nullptr || minTemp == nullptr)
            return -1;
        VideoCall call(handle);
        if (!call)
            return -1;
        applyFrame(call.source(), call->mappingHandle());
        return ImageMappingByY16ToRgb(call->mappingHandle(), y16, length, rgb, maxTemp, minTemp) == 1 ? 0 : -1;
    });
}

int GetVideoTemperature(VideoHandle handle, float* temperatures)
{
    return guarded(-1, [&] {
        if (temperatures == nullptr)
            return -1;
        VideoCall call(handle);
        if (!call)
            return -1;
        // Without a frame the thermometry object would answer for a frame it does not hold.
        if (!call->hasY16Data())
            return -1;
        // applyFrame discards its record, so the camera model that selects the matrix function is
        // fetched separately.
        const std::string deviceType = deviceTypeOf(call->getAttributeParam());
        applyFrame(call.source(), call->mappingHandle());
        return temperatureMatrix(call->mappingHandle(), deviceType, temperatures) == 1 ? 0 : -1;
    });
}

int GetAdvancedVideoTemperature(VideoHandle handle, float* temperatures, float emissivity, float distance,
                                int humidity, float reflectedTemperature)
{
    return guarded(-1, [&] {
        if (temperatures == nullptr)
            return -1;
        VideoCall call(handle);
        if (!call)
            return -1;
        // This runs before the frame check, so the new measure values stay with the source even
        // when there is no frame yet and the call returns -1.
        updateMeasureGroup(call.source(), emissivity, distance, humidity, reflectedTemperature);
        if (!call->hasY16Data())
            return -1;
        applyFrame(call.source(), call->temperatureHandle());
        return GetAdvancedTemperatureMatrix(call->temperatureHandle(), temperatures, emissivity, distance, humidity,
                                            reflectedTemperature) == 1
                   ? 0
                   : -1;
    });
}

float GetPointTemperatureEx(VideoHandle handle, int x, int y)
{
    return guarded(kNoTemperature, [&] {
        VideoCall call(handle);
        if (!call)
            return kNoTemperature;
        applyFrame(call.source(), call->temperatureHandle());
        return GetTemperatureByPoint(call->temperatureHandle(), x, y);
    });
}

float GetAdvancedPointTemperatureEx(VideoHandle handle, int x, int y, float emissivity, float distance, int humidity,
                                    float reflectedTemperature)
{
    return guarded(kNoTemperature, [&] {
        VideoCall call(handle);
        if (!call)
            return kNoTemperature;
        // The values are stored in the source before its frame is loaded, and they stay in force
        // for later calls on the same handle.
        updateMeasureGroup(call.source(), emissivity, distance, humidity, reflectedTemperature);
        applyFrame(call.source(), call->temperatureHandle());
        return GetAdvancedTemperatureByPoint(call->temperatureHandle(), x, y, emissivity, distance, humidity,
                                             reflectedTemperature);
    });
}

float GetTemperatureWithY16Ex(VideoHandle handle, short y16)
{
    return guarded(kNoTemperature, [&] {
        VideoCall call(handle);
        if (!call)
            return kNoTemperature;
        applyFrame(call.source(), call->temperatureHandle());
        // The value comes from the caller, not from a pixel; the frame just loaded only supplies
        // the parameters for the conversion.
        return GetTemperatureWithY16Value(call->temperatureHandle(), y16);
    });
}

float GetAdvancedTemperatureWithY16Ex(VideoHandle handle, short y16, float emissivity, float distance, int humidity,
                                      float reflectedTemperature)
{
    return guarded(kNoTemperature, [&] {
        VideoCall call(handle);
        if (!call)
            return kNoTemperature;
        updateMeasureGroup(call.source(), emissivity, distance, humidity, reflectedTemperature);
        applyFrame(call.source(), call->temperatureHandle());
        return GetAdvancedTemperatureWithY16Value(call->temperatureHandle(), y16, emissivity, distance, humidity,
                                                  reflectedTemperature);
    });
}

bool GetTJ46HeighBarByHandle(VideoHandle handle, int value, float* out)
{
    return guarded(false, [&] {
        if (out == nullptr)
            return false;
        VideoCall call(handle);
        if (!call)
            return false;
        applyFrame(call.source(), call->mappingHandle());
        // Success is reported as true here, unlike in the int exports, where it is 0.
        return GetTJ46HeightBar(call->mappingHandle(), value, out) == 1;
    });
}

int ConvertGrayToBGRAEx(VideoHandle handle, unsigned char* bgra, const unsigned char* gray, int palette)
{
    return guarded(-1, [&] {
        if (bgra == nullptr || gray == nullptr)
            return -1;
        VideoCall call(handle);
        if (!call)
            return -1;
        // No frame is loaded: only the size and the camera model are needed. Both buffers must
        // match this width and height, with four bytes per pixel in bgra, which is accessed as
        // 32-bit values.
        const VideoAttributeParam attribute = call->getAttributeParam();
        const std::string deviceType = deviceTypeOf(attribute);
        ConvertGrayToBGRAStatic(reinterpret_cast<uint32_t*>(bgra), gray, attribute.width, attribute.height,
                                deviceType.c_str(), palette);
        return 0;
    });
}

int InfraredScreenshot(VideoHandle handle, const char* path, const char* leadPicture, const ImageAnalyser* objects,
                       int count)
{
    return guarded(-1, [&] {
        if (path == nullptr || leadPicture == nullptr)
            return -1;
        VideoCall call(handle);
        if (!call)
            return -1;
        // This function owns the record from the copy until its release. screenshotOfRecord may
        // replace blocks inside it, so the release has to come after that call.
        InfraredVideoParam record;
        call->copyFrameParam(record);
        int result = -1;
        try {
            result = screenshotOfRecord(call.source(), record, path, leadPicture, objects, count);
        } catch (...) {
            // guarded turns the exception into -1 but knows nothing of the record, so its blocks
            // are released here before the exception is passed on.
            IRVideoBase::releaseFrameParam(record);
            throw;
        }
        IRVideoBase::releaseFrameParam(record);
        return result;
    });
}

} // extern "C"
