// Temperatures, gray images and BGRA conversion.
#include <algorithm>
#include <cstdint>

#include "numeric.h"
#include "palette_table.h"
#include "registry.h"

namespace {

// Answer of the functions that return a float and so have no status code. It lies far below
// absolute zero, so it cannot be mistaken for a measured value.
constexpr float kNoTemperature = -1000000.0f;

// The advanced queries store their measurement values in the image; the thermometry
// object is told only when one of them changed.
void updateMeasurement(ia::IRImageBase& image, float emissivity, float distance, int humidity,
                       float reflectedTemperature)
{
    // The image keeps these values as scaled integers: an emissivity of 0.5 is stored as 50, a
    // distance of 2.5 as 25 and a reflected temperature of 20.5 as 205. Humidity is stored as it
    // comes.
    const int32_t e = ia::roundToInt(double(emissivity) * 100.0);
    const int32_t d = ia::roundToInt(double(distance) * 10.0);
    const int32_t r = ia::roundToInt(double(reflectedTemperature) * 10.0);
    ImageMeasureParam& m = image.param().measure;
    // Compared after scaling, so a difference too small to change the stored integers counts as no
    // change and saves the call to SetThermometryInfo.
    if (m.emissivity == e && m.distance == d && m.humidity == humidity && m.reflectedTemperature == r)
        return;
    m.emissivity = e;
    m.distance = d;
    m.humidity = humidity;
    m.reflectedTemperature = r;
    SetThermometryInfo(image.thermometry(), &image.param());
}

// A grid image carries finished temperatures, which its thermometry object (it converts no
// raw values) cannot give back: they come from the image's own block. Null for other kinds
// or a block that does not cover the picture.
float* gridTemperatures(ia::IRImageBase& image, int64_t& pixels)
{
    if (image.kind() != ia::KindGrid)
        return nullptr;
    InfraredImageParam& p = image.param();
    const ImageFloatBuffer& t = p.measureData.temperatures;
    // Widened before multiplying, so large dimensions cannot overflow an int32. A 640 by 480
    // picture needs at least 307200 stored values; a block with more is accepted and the surplus
    // ignored.
    pixels = int64_t(p.attribute.width) * p.attribute.height;
    if (!t.data || pixels < 1 || int64_t(t.count) < pixels)
        return nullptr;
    return t.data;
}

} // namespace

extern "C" {

// out must have room for width times height floats, since no size is passed in. The stored block
// of a grid image is copied directly; every other case goes to the thermometry object.
int GetImageTemperature(ImageHandle handle, float* out)
{
    if (!out)
        return -1;
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return -1;
    int64_t pixels = 0;
    if (const float* stored = gridTemperatures(*image, pixels)) {
        std::copy(stored, stored + pixels, out);
        return 0;
    }
    // The thermometry functions report success as 1, while this interface uses 0 for success and
    // -1 for failure.
    return GetTemperatureMatrix(image->thermometry(), out) == 1 ? 0 : -1;
}

float GetPointTemperature(ImageHandle handle, int x, int y)
{
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return kNoTemperature;
    int64_t pixels = 0;
    if (const float* stored = gridTemperatures(*image, pixels)) {
        const int32_t width = image->param().attribute.width;
        const int32_t height = image->param().attribute.height;
        // Values lie row by row: with a width of 640, point (10, 2) is at index 2 * 640 + 10 =
        // 1290. A point outside the picture is not looked up here and goes on to the thermometry
        // object.
        if (x >= 0 && y >= 0 && x < width && y < height)
            return stored[int64_t(y) * width + x];
    }
    return GetTemperatureByPoint(image->thermometry(), x, y);
}

float GetTemperatureWithY16(ImageHandle handle, unsigned short y16)
{
    const ia::ImagePtr image = ia::findImage(handle);
    // The cast to short keeps the 16 bits but not the number: 40000 is passed on as -25536.
    return image ? GetTemperatureWithY16Value(image->thermometry(), short(y16)) : kNoTemperature;
}

// Has a lasting effect besides filling out: the measurement values stay in the image's parameters
// after the call. Unlike GetImageTemperature, it does not look at the stored block of a grid
// image.
int GetAdvancedImageTemperature(ImageHandle handle, float* out, float emissivity, float distance, int humidity,
                                float reflectedTemperature)
{
    if (!out)
        return -1;
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return -1;
    updateMeasurement(*image, emissivity, distance, humidity, reflectedTemperature);
    // The unrounded floats are passed as well, so the query does not depend on the scaled integers
    // alone.
    return GetAdvancedTemperatureMatrix(image->thermometry(), out, emissivity, distance, humidity,
                                        reflectedTemperature) == 1
               ? 0
               : -1;
}

float GetAdvancedPointTemperature(ImageHandle handle, int x, int y, float emissivity, float distance, int humidity,
                                  float reflectedTemperature)
{
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return kNoTemperature;
    updateMeasurement(*image, emissivity, distance, humidity, reflectedTemperature);
    return GetAdvancedTemperatureByPoint(image->thermometry(), x, y, emissivity, distance, humidity,
                                         reflectedTemperature);
}

// Needs no pixel position, only the raw value, yet it changes the image's measurement values like
// the other advanced queries.
float GetAdvancedTemperatureWithY16(ImageHandle handle, unsigned short y16, float emissivity, float distance,
                                    int humidity, float reflectedTemperature)
{
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return kNoTemperature;
    updateMeasurement(*image, emissivity, distance, humidity, reflectedTemperature);
    return GetAdvancedTemperatureWithY16Value(image->thermometry(), short(y16), emissivity, distance, humidity,
                                              reflectedTemperature);
}

// Starts from a temperature that the caller already has instead of a raw value or a point, and
// stores the measurement values in the same way first.
float GetSecondaryTemperature(ImageHandle handle, float temperature, float emissivity, float distance, int humidity,
                              float reflectedTemperature)
{
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return kNoTemperature;
    updateMeasurement(*image, emissivity, distance, humidity, reflectedTemperature);
    return GetTemperatureWithTempValue(image->thermometry(), temperature, emissivity, distance, humidity,
                                       reflectedTemperature);
}

// The two temperature pointers are required in both modes. The kind decides which mapping function
// does the work; out has to hold the whole picture, as its size is not passed.
int GetImageGrayData(ImageHandle handle, unsigned char* out, float* maxTemperature, float* minTemperature,
                     int autoRange)
{
    if (!out || !maxTemperature || !minTemperature)
        return -1;
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return -1;
    // One meaning for every kind: 1 maps between the caller's temperatures.
    const bool automatic = autoRange != 1;
    InfraredImageParam& p = image->param();
    const ThermometryHandle th = image->thermometry();
    int result = 0;
    switch (image->kind()) {
    case ia::KindProtobuf:
        // This kind alone also passes the contrast and brightness of the extra group to the
        // mapping.
        result = ImageMappingEx(th, out, p.extra.contrast, p.extra.brightness, maxTemperature, minTemperature,
                                automatic);
        break;
    case ia::KindGrid: {
        int64_t pixels = 0;
        float* stored = gridTemperatures(*image, pixels);
        // Without a block that covers the picture there is nothing to map, so the call ends before
        // out is written.
        if (!stored)
            return -1;
        result = ImageMappingByTemp(th, stored, out, maxTemperature, minTemperature, automatic);
        break;
    }
    default:
        result = ImageMapping(th, out, maxTemperature, minTemperature, automatic);
        break;
    }
    return result == 1 ? 0 : -1;
}

// Size and camera model come from the image, so gray and out must both cover its width times
// height pixels.
int ConvertGrayToBGRA(ImageHandle handle, uint32_t* out, const unsigned char* gray, int paletteIndex)
{
    if (!out || !gray)
        return -1;
    const ia::ImagePtr image = ia::findImage(handle);
    if (!image)
        return -1;
    const ImageAttributeParam& a = image->param().attribute;
    const std::string model = ia::fieldText(a.cameraModel, sizeof a.cameraModel);
    ia::PaletteTable::instance().convert(out, gray, a.width, a.height, model.c_str(), paletteIndex);
    return 0;
}

// Works without an image, so the caller supplies size and model, and the size must be checked
// here.
int ConvertGrayToBGRAStatic(uint32_t* out, const unsigned char* gray, int width, int height,
                            const char* cameraModel, int paletteIndex)
{
    if (!out || !gray || !cameraModel || width < 1 || height < 1)
        return -1;
    ia::PaletteTable::instance().convert(out, gray, width, height, cameraModel, paletteIndex);
    return 0;
}

} // extern "C"
