// QivraImageAnalysis: infrared image files of four container kinds (Exif JPEG, JPEG with
// a kept tail block, grid file with a float temperature block and JSON, protobuf record)
// behind opaque 64-bit image handles. Temperatures and gray images come from
// QivraThermometry.
//
// Calling order: OpenInfraredImage or CreateInfraredImage; getters and setters; save as
// often as wanted; DestroyInfraredImage. Integer results are 0 for success and -1 for
// failure unless a function says otherwise; float results that cannot be computed are
// -1000000.0. Calls on one handle must not run on two threads at once.
//
// Copies handed out by GetImageAnalyserArray and GetImageTextNote belong to the caller
// and are freed with FreeImageAnalysisBuffer: for an analyser array first each
// element's points, then the array.
#pragma once

#include <QivraThermometry.h>

#include <cstddef>
#include <cstdint>

#if defined(QIVRAIMAGEANALYSIS_BUILD)
#define QIVRAIMAGEANALYSIS_EXPORT __attribute__((visibility("default")))
#else
#define QIVRAIMAGEANALYSIS_EXPORT
#endif

typedef uint64_t ImageHandle;

#pragma pack(push, 1)

// A buffer of the parameter block: a count of values, then the owned pointer.
struct ImageByteBuffer {
  uint32_t length;
  unsigned char* data;
};
struct ImageShortBuffer {
  uint32_t count;
  unsigned short* data;
};
struct ImageFloatBuffer {
  uint32_t count;
  float* data;
};

struct ImageAttributeParam {
  int32_t width;
  int32_t height;
  int32_t year;
  int32_t month;
  int32_t day;
  int32_t hour;
  int32_t minute;
  int32_t second;
  int32_t lens;       // tenths of a degree when taken from a protobuf image
  int32_t starLevel;  // importance mark
  int32_t words[8];   // six of them travel in the radiometric JPEG sections
  uint16_t headerWord;
  uint16_t reserved;
  int32_t sectionWords[4];  // carried only by the radiometric JPEG sections
  char cameraModel[60];     // selects the thermometry converter and the palette family
  char serialNumber[60];
  char manufacturer[60];
  char fourthText[60];
};

struct ImagePaletteParam {
  int32_t paletteIndex;
  int32_t paletteIndexBase;
  int32_t h;
  int32_t b;
  int32_t s;
  int32_t reserved;
};

struct ImageMappingParam {
  int32_t manual;           // 1: the gray mapping uses the two temperatures below
  int32_t maxTemperature;   // tenths of a degree
  int32_t minTemperature;
};

struct ImageFusionParam {
  int32_t type;
  int32_t width;
  int32_t height;
  int32_t irZoomX;  // thousandths
  int32_t irZoomY;
  int32_t irOffsetX;
  int32_t irOffsetY;
  int32_t irOpacity;  // hundredths
  int32_t vlZoomX;
  int32_t vlZoomY;
  int32_t vlOffsetX;
  int32_t vlOffsetY;
  int32_t vlOpacity;
};

struct ImageISOParam {
  int32_t type;  // 0 none
  int32_t upperTemperature;  // tenths
  int32_t lowerTemperature;
  uint32_t color;  // 0xFF in bits 24-31, red 16-23, green 8-15, blue 0-7
  int32_t reserved1;
  uint32_t otherColor;
  int32_t reserved2;
};

struct ImageGPSParam {
  int32_t valid;
  double altitude;   // metres
  double latitude;   // degrees, negative south
  double longitude;  // degrees, negative west
};

struct ImageNoteParam {
  ImageByteBuffer textNote;  // UTF-8, no NUL
  ImageByteBuffer audioNote;
  ImageByteBuffer customData;
};

struct ImageVisibleParam {
  int32_t reserved;
  int32_t width;
  int32_t height;
  ImageByteBuffer picture;  // a JPEG file
};

struct ImageMeasureParam {
  int32_t emissivity;  // hundredths
  int32_t emissivityType;
  int32_t layoutWord;  // radiometric JPEG parameter block layout
  int32_t distance;    // tenths of a metre
  int32_t reserved16;
  int32_t humidity;
  int32_t reflectedTemperature;  // tenths
  int32_t reserved28;
  int32_t atmosphericTransmittance;
  int32_t opticalTransmittance;
  int32_t ambientTemperature;  // tenths
  int32_t atmosphericTemperature;
  int32_t reserved48[2];
  int32_t rangeMax;  // tenths
  int32_t rangeMin;
};

struct ImageMeasureData {
  ImageShortBuffer y16;
  ImageShortBuffer y16Head;
  int32_t sceneStartIndex;
  ImageShortBuffer curve;
  ImageFloatBuffer temperatures;  // degrees Celsius, width x height
  ImageByteBuffer tcoreConfig;
  ImageByteBuffer further[2];     // never filled, copied or freed here
};

struct ImageExtraParam {
  int32_t gear;  // "gears"
  int32_t word4;
  int32_t word8;
  int32_t reserved12[2];
  int32_t currentShutterTemp;   // tenths
  int32_t shutterStartTemp;     // "first_shutter_temp"
  int32_t realTimeShutterTemp;  // tenths
  int32_t lastShutterTemp;      // tenths
  int32_t shutterColdStartTemp;
  int32_t shutterDriftColdStartTemp;
  int32_t word44;
  int32_t shutterCorrection;
  int32_t currentLensTemp;   // tenths
  int32_t realTimeLensTemp;  // tenths
  int32_t lastLensTemp;      // tenths
  int32_t word64;
  int32_t lensCorrection;
  int32_t words72[3];
  int32_t realTimeFocusTemp;  // tenths
  int32_t distanceCompensate;
  int32_t emissCorrection;
  int32_t transCorrection;
  int32_t nucShutter;
  int32_t nucShutterStatus;
  int16_t lastShutterValue;
  int16_t currentShutterValue;
  float lastFocusTemp;
  float orinalShutterTemp;
  float highShutterCorrCoff;
  float lowShutterCorrCoff;
  float nearKf;
  float nearB;
  int32_t reserved136;
  float farKf;
  float farB;
  int32_t reserved148;
  float initHighLensCorrK;
  float initLowLensCorrK;
  float highLensCorrK;
  float lowLensCorrK;
  float realDistance;
  float coefA1;
  float coefA2;
  float coefB1;
  float coefB2;
  float coefC1;
  float coefC2;
  int32_t reserved196[16];
  int32_t focusGear;
  int32_t temp116;
  int32_t sdeltaY16;
  int32_t deltaY16z;
  int32_t transmittance;  // hundredths
  int32_t brightness;
  int32_t contrast;
  int32_t kf;
  int32_t kj;
  int32_t k[13];
  int32_t e[6];
  int32_t br;
  int32_t b1;
  int32_t b2;
  int32_t tk;
  int32_t a[9];
  int32_t reserved424[14];
  int32_t mtVersion;  // "ucMtVersion"
  unsigned char tail[364];
};

struct ImageSecondParam {
  int32_t flag;  // 0 not set
  int32_t emissivity;
  int32_t distance;
  int32_t humidity;
  int32_t reflectedTemperature;
};

struct ImagePoint {
  int32_t x;
  int32_t y;
};

struct ImageAnalyser {
  char name[60];
  int32_t type;
  int32_t displayType;
  int32_t emissivity;  // hundredths
  int32_t emissivityType;
  int32_t distance;  // tenths
  int32_t humidity;
  int32_t reflectedTemperature;  // tenths
  int32_t reserved[5];
  int32_t markType;
  int32_t maxTemperature;  // tenths
  int32_t avgTemperature;
  int32_t minTemperature;
  int32_t alarmType;
  int32_t alarmMax;
  int32_t alarmAvg;
  int32_t alarmMin;
  uint32_t pointCount;
  ImagePoint* points;
};

struct ImageDoodle {
  int32_t values[2];
  uint32_t pointCount;
  ImagePoint* points;
};

struct ImageVLMark {
  int32_t imageType;
  uint32_t length;
  unsigned char* data;
};

struct ImageAnalyserArray {
  uint32_t count;
  ImageAnalyser* items;
};
struct ImageDoodleArray {
  uint32_t count;
  ImageDoodle* items;
};
struct ImageVLMarkArray {
  uint32_t count;
  ImageVLMark* items;
};

struct InfraredImageParam {
  ImageAttributeParam attribute;
  ImagePaletteParam palette;
  ImageMappingParam mapping;
  ImageFusionParam fusion;
  ImageISOParam iso;
  ImageGPSParam gps;
  ImageNoteParam note;
  ImageVisibleParam visible;
  ImageMeasureParam measure;
  ImageMeasureData measureData;
  ImageExtraParam extra;
  ImageSecondParam second;
  ImageAnalyserArray analysers;
  ImageDoodleArray doodles;
  ImageVLMarkArray vlMarks;
  TcoreSceneData tcoreScene;
};

#pragma pack(pop)

static_assert(sizeof(ImageByteBuffer) == 12 && sizeof(ImageShortBuffer) == 12 && sizeof(ImageFloatBuffer) == 12,
              "buffers are 12 packed bytes");
static_assert(sizeof(ImageAttributeParam) == 332, "attribute group");
static_assert(offsetof(ImageAttributeParam, starLevel) == 36 && offsetof(ImageAttributeParam, headerWord) == 72 &&
                  offsetof(ImageAttributeParam, sectionWords) == 76 &&
                  offsetof(ImageAttributeParam, cameraModel) == 92 &&
                  offsetof(ImageAttributeParam, serialNumber) == 152 &&
                  offsetof(ImageAttributeParam, manufacturer) == 212 &&
                  offsetof(ImageAttributeParam, fourthText) == 272,
              "attribute group fields");
static_assert(sizeof(ImagePaletteParam) == 24, "palette group");
static_assert(sizeof(ImageMappingParam) == 12, "mapping group");
static_assert(sizeof(ImageFusionParam) == 52, "fusion group");
static_assert(sizeof(ImageISOParam) == 28 && offsetof(ImageISOParam, color) == 12 &&
                  offsetof(ImageISOParam, otherColor) == 20,
              "isotherm group");
static_assert(sizeof(ImageGPSParam) == 28 && offsetof(ImageGPSParam, altitude) == 4 &&
                  offsetof(ImageGPSParam, longitude) == 20,
              "GPS group");
static_assert(sizeof(ImageNoteParam) == 36, "note group");
static_assert(sizeof(ImageVisibleParam) == 24 && offsetof(ImageVisibleParam, picture) == 12, "visible group");
static_assert(sizeof(ImageMeasureParam) == 64 && offsetof(ImageMeasureParam, distance) == 12 &&
                  offsetof(ImageMeasureParam, humidity) == 20 &&
                  offsetof(ImageMeasureParam, reflectedTemperature) == 24 &&
                  offsetof(ImageMeasureParam, atmosphericTransmittance) == 32 &&
                  offsetof(ImageMeasureParam, ambientTemperature) == 40 &&
                  offsetof(ImageMeasureParam, rangeMax) == 56,
              "measurement group");
static_assert(sizeof(ImageMeasureData) == 88 && offsetof(ImageMeasureData, y16Head) == 12 &&
                  offsetof(ImageMeasureData, sceneStartIndex) == 24 && offsetof(ImageMeasureData, curve) == 28 &&
                  offsetof(ImageMeasureData, temperatures) == 40 &&
                  offsetof(ImageMeasureData, tcoreConfig) == 52 && offsetof(ImageMeasureData, further) == 64,
              "measurement data group");
static_assert(sizeof(ImageExtraParam) == 848, "extra group");
static_assert(offsetof(ImageExtraParam, currentShutterTemp) == 20 &&
                  offsetof(ImageExtraParam, realTimeShutterTemp) == 28 &&
                  offsetof(ImageExtraParam, word44) == 44 && offsetof(ImageExtraParam, word64) == 64 &&
                  offsetof(ImageExtraParam, realTimeFocusTemp) == 84 &&
                  offsetof(ImageExtraParam, lastShutterValue) == 108 &&
                  offsetof(ImageExtraParam, lastFocusTemp) == 112 && offsetof(ImageExtraParam, farKf) == 140 &&
                  offsetof(ImageExtraParam, initHighLensCorrK) == 152 &&
                  offsetof(ImageExtraParam, realDistance) == 168 && offsetof(ImageExtraParam, coefC2) == 192 &&
                  offsetof(ImageExtraParam, focusGear) == 260 &&
                  offsetof(ImageExtraParam, transmittance) == 276 &&
                  offsetof(ImageExtraParam, brightness) == 280 && offsetof(ImageExtraParam, kf) == 288 &&
                  offsetof(ImageExtraParam, k) == 296 && offsetof(ImageExtraParam, e) == 348 &&
                  offsetof(ImageExtraParam, br) == 372 && offsetof(ImageExtraParam, tk) == 384 &&
                  offsetof(ImageExtraParam, a) == 388 && offsetof(ImageExtraParam, mtVersion) == 480 &&
                  offsetof(ImageExtraParam, tail) == 484,
              "extra group fields");
static_assert(sizeof(ImageSecondParam) == 20, "secondary group");
static_assert(sizeof(ImageAnalyser) == 152 && offsetof(ImageAnalyser, reserved) == 88 &&
                  offsetof(ImageAnalyser, markType) == 108 && offsetof(ImageAnalyser, pointCount) == 140 &&
                  offsetof(ImageAnalyser, points) == 144,
              "analyser record");
static_assert(sizeof(ImageDoodle) == 20, "doodle record");
static_assert(sizeof(ImageVLMark) == 16, "visible-light mark record");
static_assert(sizeof(ImageAnalyserArray) == 12 && sizeof(ImageDoodleArray) == 12 && sizeof(ImageVLMarkArray) == 12,
              "arrays");
static_assert(sizeof(InfraredImageParam) == 1628, "the whole parameter block");
static_assert(offsetof(InfraredImageParam, palette) == 332 && offsetof(InfraredImageParam, mapping) == 356 &&
                  offsetof(InfraredImageParam, fusion) == 368 && offsetof(InfraredImageParam, iso) == 420 &&
                  offsetof(InfraredImageParam, gps) == 448 && offsetof(InfraredImageParam, note) == 476 &&
                  offsetof(InfraredImageParam, visible) == 512 && offsetof(InfraredImageParam, measure) == 536 &&
                  offsetof(InfraredImageParam, measureData) == 600 && offsetof(InfraredImageParam, extra) == 688 &&
                  offsetof(InfraredImageParam, second) == 1536 &&
                  offsetof(InfraredImageParam, analysers) == 1556 &&
                  offsetof(InfraredImageParam, doodles) == 1568 && offsetof(InfraredImageParam, vlMarks) == 1580 &&
                  offsetof(InfraredImageParam, tcoreScene) == 1592,
              "group offsets");

extern "C" {

// Images. kind: 1 Exif, 2 grid, 3 protobuf, 4 electric. Handles start at 1 and are never
// reused; 0 is a failure. Both saves take the leading picture from leadPath and delete
// that file after a successful save; a failed save leaves the old file as it was.
QIVRAIMAGEANALYSIS_EXPORT ImageHandle OpenInfraredImage(const char* path);
QIVRAIMAGEANALYSIS_EXPORT ImageHandle CreateInfraredImage(int kind, const char* cameraModel);
QIVRAIMAGEANALYSIS_EXPORT void DestroyInfraredImage(ImageHandle handle);
QIVRAIMAGEANALYSIS_EXPORT void CloseInfraredImage(ImageHandle handle);
QIVRAIMAGEANALYSIS_EXPORT int SaveInfraredImage(ImageHandle handle, const char* leadPath);
QIVRAIMAGEANALYSIS_EXPORT int SaveAsInfraredImage(ImageHandle handle, const char* leadPath, const char* destPath);

// Whole groups copied out.
QIVRAIMAGEANALYSIS_EXPORT int GetImageAttributeParam(ImageHandle handle, ImageAttributeParam* out);
QIVRAIMAGEANALYSIS_EXPORT int GetImagePaletteParam(ImageHandle handle, ImagePaletteParam* out);
QIVRAIMAGEANALYSIS_EXPORT int GetImageMappingParam(ImageHandle handle, ImageMappingParam* out);
QIVRAIMAGEANALYSIS_EXPORT int GetImageISOParam(ImageHandle handle, ImageISOParam* out);
QIVRAIMAGEANALYSIS_EXPORT int GetImageGPSParam(ImageHandle handle, ImageGPSParam* out);
QIVRAIMAGEANALYSIS_EXPORT int GetImageMeasureParam(ImageHandle handle, ImageMeasureParam* out);

// Buffers. The analyser array and the text note are new copies (FreeImageAnalysisBuffer);
// the audio note and the Y16 frame are the image's own, valid until it changes them.
QIVRAIMAGEANALYSIS_EXPORT ImageAnalyser* GetImageAnalyserArray(ImageHandle handle, int* count);
QIVRAIMAGEANALYSIS_EXPORT unsigned char* GetImageTextNote(ImageHandle handle, int* length);
QIVRAIMAGEANALYSIS_EXPORT unsigned char* GetImageAudioNote(ImageHandle handle, int* length);
QIVRAIMAGEANALYSIS_EXPORT unsigned short* GetImageY16Data(ImageHandle handle, int* count);
QIVRAIMAGEANALYSIS_EXPORT void FreeImageAnalysisBuffer(void* buffer);

// Temperatures (out: width x height floats) and images (out: width x height bytes or
// 32-bit BGRA pixels). autoRange 1 maps between the caller's temperatures, any other
// value ranges automatically and writes the range found back.
QIVRAIMAGEANALYSIS_EXPORT int GetImageTemperature(ImageHandle handle, float* out);
QIVRAIMAGEANALYSIS_EXPORT float GetPointTemperature(ImageHandle handle, int x, int y);
QIVRAIMAGEANALYSIS_EXPORT float GetTemperatureWithY16(ImageHandle handle, unsigned short y16);
QIVRAIMAGEANALYSIS_EXPORT int GetAdvancedImageTemperature(ImageHandle handle, float* out, float emissivity,
                                                          float distance, int humidity,
                                                          float reflectedTemperature);
QIVRAIMAGEANALYSIS_EXPORT float GetAdvancedPointTemperature(ImageHandle handle, int x, int y, float emissivity,
                                                            float distance, int humidity,
                                                            float reflectedTemperature);
QIVRAIMAGEANALYSIS_EXPORT float GetAdvancedTemperatureWithY16(ImageHandle handle, unsigned short y16,
                                                              float emissivity, float distance, int humidity,
                                                              float reflectedTemperature);
QIVRAIMAGEANALYSIS_EXPORT float GetSecondaryTemperature(ImageHandle handle, float temperature, float emissivity,
                                                        float distance, int humidity,
                                                        float reflectedTemperature);
QIVRAIMAGEANALYSIS_EXPORT int GetImageGrayData(ImageHandle handle, unsigned char* out, float* maxTemperature,
                                               float* minTemperature, int autoRange);
QIVRAIMAGEANALYSIS_EXPORT int ConvertGrayToBGRA(ImageHandle handle, uint32_t* out, const unsigned char* gray,
                                                int paletteIndex);
QIVRAIMAGEANALYSIS_EXPORT int ConvertGrayToBGRAStatic(uint32_t* out, const unsigned char* gray, int width,
                                                      int height, const char* cameraModel, int paletteIndex);

// Setters. Buffers and arrays are deep-copied; a buffer given without data keeps the old one.
QIVRAIMAGEANALYSIS_EXPORT int SetInfraredImageParam(ImageHandle handle, const InfraredImageParam* param);
QIVRAIMAGEANALYSIS_EXPORT int SetImageAttributeParam(ImageHandle handle, const ImageAttributeParam* param);
QIVRAIMAGEANALYSIS_EXPORT int SetImagePaletteParam(ImageHandle handle, const ImagePaletteParam* param);
QIVRAIMAGEANALYSIS_EXPORT int SetImageMappingParam(ImageHandle handle, const ImageMappingParam* param);
QIVRAIMAGEANALYSIS_EXPORT int SetImageFusionParam(ImageHandle handle, const ImageFusionParam* param);
QIVRAIMAGEANALYSIS_EXPORT int SetImageISOParam(ImageHandle handle, const ImageISOParam* param);
QIVRAIMAGEANALYSIS_EXPORT int SetImageGPSParam(ImageHandle handle, const ImageGPSParam* param);
QIVRAIMAGEANALYSIS_EXPORT int SetImageMeasureParam(ImageHandle handle, const ImageMeasureParam* param);
QIVRAIMAGEANALYSIS_EXPORT int SetImageExtraParam(ImageHandle handle, const ImageExtraParam* param);
QIVRAIMAGEANALYSIS_EXPORT int SetImageSecondParam(ImageHandle handle, const ImageSecondParam* param);
QIVRAIMAGEANALYSIS_EXPORT int SetImageMeasureData(ImageHandle handle, const ImageMeasureData* data);
QIVRAIMAGEANALYSIS_EXPORT int SetImageNoteParam(ImageHandle handle, const ImageNoteParam* param);
QIVRAIMAGEANALYSIS_EXPORT int SetImageTextNote(ImageHandle handle, const unsigned char* text, int length);
QIVRAIMAGEANALYSIS_EXPORT int SetImageVisibleParam(ImageHandle handle, const ImageVisibleParam* param);
QIVRAIMAGEANALYSIS_EXPORT int SetImageTcoreSceneData(ImageHandle handle, const TcoreSceneData* scene);
QIVRAIMAGEANALYSIS_EXPORT int SetImageAnalyserArray(ImageHandle handle, const ImageAnalyser* items, int count);
QIVRAIMAGEANALYSIS_EXPORT int SetImageDoodleArray(ImageHandle handle, const ImageDoodle* items, int count);
QIVRAIMAGEANALYSIS_EXPORT int SetImageVLMarkArray(ImageHandle handle, const ImageVLMark* items, int count);

}  // extern "C"
