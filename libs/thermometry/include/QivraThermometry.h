// QivraThermometry: raw detector values (Y16) to temperatures and back, per camera model.
//
// A caller opens a measure object for a camera model name, hands it the image or stream
// parameters, asks temperatures of points, values or whole frames, and closes it.
// Every function takes the handle returned by OpenThermometry first.
//
// A handle this library did not hand out, or one already closed, is refused: value and
// point queries answer -1000.0, matrix queries -1, and setters do nothing.
#pragma once

#include <cstdint>

#if defined(QIVRATHERMOMETRY_BUILD)
#define QIVRATHERMOMETRY_EXPORT __attribute__((visibility("default")))
#else
#define QIVRATHERMOMETRY_EXPORT
#endif

// Address of a measure object; 0 is never a valid handle.
typedef uint64_t ThermometryHandle;

// Kind of the source an object is opened for. Grid and protobuf fix the measure class;
// the others let the model name choose it.
enum ImageFormat : int32_t {
  ImageFormatStream = 0,
  ImageFormatExif = 1,
  ImageFormatGrid = 2,
  ImageFormatProtobuf = 3,
  ImageFormatElectric = 4,
};

#pragma pack(push, 1)
// Three temperature-core scene blobs: measurement parameters, curve, reverse curve.
struct TcoreSceneData {
  unsigned char* blob0;
  int32_t blob0Length;
  unsigned char* blob1;
  int32_t blob1Length;
  unsigned char* blob2;
  int32_t blob2Length;
};
#pragma pack(pop)
static_assert(sizeof(TcoreSceneData) == 36, "TcoreSceneData is 36 packed bytes");

// Parameter records of the image-file library (at least 1484 bytes) and of the video
// analysis library (at least 1528 bytes). Their layouts belong to those libraries; this
// library reads the fields it needs at fixed byte offsets.
struct InfraredImageParam;
struct InfraredVideoParam;

QIVRATHERMOMETRY_EXPORT ThermometryHandle OpenThermometry(const char* modelName, ImageFormat format);
QIVRATHERMOMETRY_EXPORT void CloseThermometry(ThermometryHandle handle);

QIVRATHERMOMETRY_EXPORT void SetThermometryInfo(ThermometryHandle handle, InfraredImageParam* param);
QIVRATHERMOMETRY_EXPORT void SetThermometryInfoEx(ThermometryHandle handle, InfraredVideoParam* param);

QIVRATHERMOMETRY_EXPORT float GetTemperatureByPoint(ThermometryHandle handle, int x, int y);
QIVRATHERMOMETRY_EXPORT float GetAdvancedTemperatureByPoint(ThermometryHandle handle, int x, int y,
                                                          float emissivity, float distance,
                                                          int humidity, float reflectTemp);
QIVRATHERMOMETRY_EXPORT float GetTemperatureWithY16Value(ThermometryHandle handle, short y16);
QIVRATHERMOMETRY_EXPORT float GetAdvancedTemperatureWithY16Value(ThermometryHandle handle, short y16,
                                                               float emissivity, float distance,
                                                               int humidity, float reflectTemp);
QIVRATHERMOMETRY_EXPORT float GetTemperatureWithTempValue(ThermometryHandle handle, float temp,
                                                        float emissivity, float distance,
                                                        int humidity, float reflectTemp);

// Whole frames: out holds width x height floats. 1 on success, 0 before the first parameter
// set, -1 for a handle that is not open.
QIVRATHERMOMETRY_EXPORT int GetTemperatureMatrix(ThermometryHandle handle, float* out);
QIVRATHERMOMETRY_EXPORT int GetAdvancedTemperatureMatrix(ThermometryHandle handle, float* out,
                                                       float emissivity, float distance,
                                                       int humidity, float reflectTemp);
QIVRATHERMOMETRY_EXPORT int GetTemperatureMatrixFast(ThermometryHandle handle, float* out);

// Copies the stored scene blobs into new buffers that the caller frees with free().
QIVRATHERMOMETRY_EXPORT int GetTcoreScene(ThermometryHandle handle, TcoreSceneData& scene);

// Image mappings: out receives width x height bytes, row-major, for the frame size of the
// parameters. The camera model chooses the mapping. With autoRange the mapping finds the
// range in the frame and writes it back as temperatures into *maxTemp and *minTemp; without
// it *maxTemp and *minTemp are the range to show and stay unchanged (ImageMappingByTemp
// rewrites them in both modes as the hundredths of a kelvin it used).
// 1 on success; -1 for a handle that is not open, a null frame, output or temperature
// pointer, or (ImageMapping, ImageMappingEx) no stored frame of width x height values; 0 when
// the object cannot give this image (no parameters yet, or no such mapping for its model).
// Nothing is written unless the result is 1.
QIVRATHERMOMETRY_EXPORT int ImageMapping(ThermometryHandle handle, unsigned char* out, float* maxTemp,
                                       float* minTemp, bool autoRange);
// temps: width x height temperatures in degrees Celsius.
QIVRATHERMOMETRY_EXPORT int ImageMappingByTemp(ThermometryHandle handle, float* temps, unsigned char* out,
                                             float* maxTemp, float* minTemp, bool autoRange);
// y16: the caller's frame of width x height values.
QIVRATHERMOMETRY_EXPORT int ImageMappingByY16(ThermometryHandle handle, short* y16, unsigned char* out,
                                            float* maxTemp, float* minTemp, bool autoRange);
// Colour image of the models that have one; the temperatures are not used.
QIVRATHERMOMETRY_EXPORT int ImageMappingByY16ToRgb(ThermometryHandle handle, short* y16, int tag,
                                                 unsigned char* out, float* maxTemp, float* minTemp);
// Contrast and brightness are the span and centre of the mapping.
QIVRATHERMOMETRY_EXPORT int ImageMappingEx(ThermometryHandle handle, unsigned char* out, int contrast,
                                         int brightness, float* maxTemp, float* minTemp, bool autoRange);

// Place of a Y16 value on the height bar of the TJ46 models (0 at its foot, 1 at its top).
// 0 without writing for a handle that is not open, a null result and any other model name;
// otherwise 1 when the object's scale gave a result, 0 when its scale is not rising.
QIVRATHERMOMETRY_EXPORT int GetTJ46HeightBar(ThermometryHandle handle, int y16, float* result);
