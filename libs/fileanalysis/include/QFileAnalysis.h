/* QFileAnalysis: radiometric JPEG files (open, sections, Exif, save,
 * temperatures, 8-bit mapping), frame-record files (playback and recording)
 * and real-time measurement sessions.
 *
 * The library keeps one open file, one open record and the real-time sessions
 * as process-wide state; there are no handles. Every function takes the
 * library lock, so callers on several threads cannot corrupt it. Buffers
 * handed out by the getters belong to the library and stay valid until the
 * section is replaced or the file is closed; setters copy. All records are
 * packed on 4-byte boundaries.
 */
#pragma once

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#if defined(QFILEANALYSIS_BUILD)
#define QFILEANALYSIS_EXPORT __attribute__((visibility("default")))
#else
#define QFILEANALYSIS_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 4)

/* The first 1164 bytes of the image part of the parameter block. */
typedef struct FileImageInfo {
    char deviceType[12];       /* NUL-padded; 12 characters leave no NUL */
    int32_t paletteIndex;
    int32_t maxTemperature;    /* x10 */
    int32_t maxX;
    int32_t maxY;
    int32_t minTemperature;    /* x10 */
    int32_t minX;
    int32_t minY;
    int32_t avgTemperature;    /* x10 */
    int32_t displayMax;        /* x10 */
    int32_t displayMin;        /* x10 */
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
    int32_t isothermKind;
    int32_t isothermHigh;      /* x10 */
    int32_t isothermLow;       /* x10 */
    int32_t isothermColor1;    /* 0x00RRGGBB */
    int32_t isothermColor2;    /* 0x00RRGGBB */
    int32_t importance;
    char note[1000];           /* NUL-terminated */
    int32_t mappingMode;       /* 1 = manual range */
    int32_t manualMax;         /* x10 */
    int32_t manualMin;         /* x10 */
    int32_t fusionType;
    uint8_t reserved[48];      /* carried unchanged */
} FileImageInfo;

typedef struct FileParamInfo {
    int32_t width;
    int32_t height;
    int32_t emissivity;             /* x100 */
    int32_t emissivityType;
    int32_t humidity;               /* percent */
    int32_t distance;               /* x10, tenths of a metre */
    int32_t reflectedTemperature;   /* x10 */
    int32_t referenceTemperature;   /* x10 */
    FileImageInfo image;
    int32_t atmosphericTransmittance; /* -1: not given */
    int32_t opticalTransmittance;     /* x100, -1: not given */
} FileParamInfo;

/* A text of the Exif block: length counts the terminating NUL. */
typedef struct FileExifText {
    int32_t length;
    const char* text;
} FileExifText;

typedef struct FileExifInfo {
    FileExifText imageDescription;
    FileExifText make;
    FileExifText model;
    int32_t orientation;
    int32_t xResolution;
    int32_t yResolution;
    int32_t resolutionUnit;
    FileExifText software;
    FileExifText dateTime;
    FileExifText marker;
    int32_t gpsPresent;
    FileExifText gpsVersion;        /* "a.b.c.d", length 8 */
    FileExifText latitudeRef;
    int32_t latitudeDegrees;
    int32_t latitudeMinutes;
    double latitudeSeconds;
    FileExifText longitudeRef;
    int32_t longitudeDegrees;
    int32_t longitudeMinutes;
    double longitudeSeconds;
    int32_t altitudeRef;
    double altitude;
} FileExifInfo;

typedef struct SaveExifInfo {
    const char* imageDescription;   /* null = leave out (likewise every text) */
    const char* make;
    const char* model;
    uint32_t orientation;           /* 0xFFFFFFFF = leave out */
    uint32_t xResolution;           /* 0xFFFFFFFF = leave out, 0 = 96 */
    uint32_t yResolution;
    uint32_t resolutionUnit;        /* 0xFFFFFFFF = leave out */
    const char* software;
    const char* dateTime;
    const char* marker;             /* not used: the marker written is always "****" */
    int32_t gpsPresent;             /* > 0: write the GPS directory */
    const char* gpsVersion;         /* exactly 7 characters, "a.b.c.d" */
    const char* latitudeRef;
    int32_t latitudeDegrees;
    int32_t latitudeMinutes;
    double latitudeSeconds;
    const char* longitudeRef;
    int32_t longitudeDegrees;
    int32_t longitudeMinutes;
    double longitudeSeconds;
    int32_t altitudeRef;            /* negative: leave out reference and altitude */
    double altitude;
} SaveExifInfo;

/* One visible-light item (the first carries the visible-light picture). */
typedef struct FileVLMark {
    uint32_t length;
    uint8_t* data;
} FileVLMark;

typedef struct FileAnalyserPoint {
    int32_t x;
    int32_t y;
} FileAnalyserPoint;

/* One analysis object: the 124-byte record as stored, then its points. */
typedef struct FileAnalyser {
    char name[60];                  /* NUL-terminated, NUL-padded */
    int32_t kind;
    int32_t displayMode;
    int32_t emissivity;             /* x100 */
    int32_t emissivityType;
    int32_t distance;               /* x10 */
    int32_t humidity;
    int32_t params[2];
    int32_t values[3];
    int32_t moreValues[4];
    uint32_t pointCount;
    FileAnalyserPoint* points;
} FileAnalyser;

typedef struct FileDoodle {
    uint32_t head[2];               /* carried unchanged */
    uint32_t valueCount;
    uint8_t* values;                /* valueCount x 8 bytes */
} FileDoodle;

/* The first 1068 bytes of a frame-record header. */
typedef struct RecordHeaderInfo {
    char deviceType[12];       /* NUL-padded */
    int32_t frameRate;         /* frames per second */
    int32_t frameCount;
    int32_t width;
    int32_t height;
    int32_t paletteIndex;
    int32_t displayMax;        /* x10 */
    int32_t displayMin;        /* x10 */
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
    uint8_t reserved[1004];    /* carried unchanged */
} RecordHeaderInfo;

/* Measurement values of the current record frame. */
typedef struct RecordFrameParamData {
    int32_t width;
    int32_t height;
    int32_t emissivity;               /* x100 */
    int32_t emissivityType;
    int32_t humidity;                 /* percent */
    int32_t distance;                 /* x10 */
    int32_t reflectedTemperature;     /* x10 */
    int32_t referenceTemperature;     /* x10 */
    int32_t atmosphericTransmittance;
    int32_t opticalTransmittance;     /* x100 */
} RecordFrameParamData;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(RecordHeaderInfo) == 1068 && offsetof(RecordHeaderInfo, year) == 40 &&
                  offsetof(RecordHeaderInfo, reserved) == 64,
              "RecordHeaderInfo");
static_assert(sizeof(RecordFrameParamData) == 40, "RecordFrameParamData");
static_assert(sizeof(FileImageInfo) == 1164, "FileImageInfo size");
static_assert(offsetof(FileImageInfo, note) == 100, "FileImageInfo note");
static_assert(offsetof(FileImageInfo, mappingMode) == 1100, "FileImageInfo mapping");
static_assert(sizeof(FileParamInfo) == 1204, "FileParamInfo size");
static_assert(offsetof(FileParamInfo, image) == 32, "FileParamInfo image");
static_assert(offsetof(FileParamInfo, atmosphericTransmittance) == 1196, "FileParamInfo +1196");
static_assert(offsetof(FileParamInfo, opticalTransmittance) == 1200, "FileParamInfo +1200");
static_assert(sizeof(FileExifInfo) == 172, "FileExifInfo size");
static_assert(offsetof(FileExifInfo, orientation) == 36, "FileExifInfo +36");
static_assert(offsetof(FileExifInfo, software) == 52, "FileExifInfo +52");
static_assert(offsetof(FileExifInfo, gpsPresent) == 88, "FileExifInfo +88");
static_assert(offsetof(FileExifInfo, gpsVersion) == 92, "FileExifInfo +92");
static_assert(offsetof(FileExifInfo, latitudeDegrees) == 116, "FileExifInfo +116");
static_assert(offsetof(FileExifInfo, latitudeSeconds) == 124, "FileExifInfo +124");
static_assert(offsetof(FileExifInfo, longitudeRef) == 132, "FileExifInfo +132");
static_assert(offsetof(FileExifInfo, longitudeSeconds) == 152, "FileExifInfo +152");
static_assert(offsetof(FileExifInfo, altitudeRef) == 160, "FileExifInfo +160");
static_assert(offsetof(FileExifInfo, altitude) == 164, "FileExifInfo +164");
static_assert(sizeof(SaveExifInfo) == 136, "SaveExifInfo size");
static_assert(offsetof(SaveExifInfo, orientation) == 24, "SaveExifInfo +24");
static_assert(offsetof(SaveExifInfo, software) == 40, "SaveExifInfo +40");
static_assert(offsetof(SaveExifInfo, gpsPresent) == 64, "SaveExifInfo +64");
static_assert(offsetof(SaveExifInfo, gpsVersion) == 68, "SaveExifInfo +68");
static_assert(offsetof(SaveExifInfo, latitudeDegrees) == 84, "SaveExifInfo +84");
static_assert(offsetof(SaveExifInfo, latitudeSeconds) == 92, "SaveExifInfo +92");
static_assert(offsetof(SaveExifInfo, longitudeRef) == 100, "SaveExifInfo +100");
static_assert(offsetof(SaveExifInfo, longitudeSeconds) == 116, "SaveExifInfo +116");
static_assert(offsetof(SaveExifInfo, altitudeRef) == 124, "SaveExifInfo +124");
static_assert(offsetof(SaveExifInfo, altitude) == 128, "SaveExifInfo +128");
static_assert(sizeof(FileVLMark) == 12 && offsetof(FileVLMark, data) == 4, "FileVLMark");
static_assert(sizeof(FileAnalyser) == 132, "FileAnalyser size");
static_assert(offsetof(FileAnalyser, kind) == 60, "FileAnalyser +60");
static_assert(offsetof(FileAnalyser, params) == 84, "FileAnalyser +84");
static_assert(offsetof(FileAnalyser, values) == 92, "FileAnalyser +92");
static_assert(offsetof(FileAnalyser, moreValues) == 104, "FileAnalyser +104");
static_assert(offsetof(FileAnalyser, pointCount) == 120, "FileAnalyser +120");
static_assert(offsetof(FileAnalyser, points) == 124, "FileAnalyser +124");
static_assert(sizeof(FileDoodle) == 20 && offsetof(FileDoodle, valueCount) == 8 &&
                  offsetof(FileDoodle, values) == 12,
              "FileDoodle");
#endif

/* Opening and closing. openFile: 2 radiometric, 1 plain marked Exif JPEG,
 * 0 busy or not ".jpg", -1 unreadable, -2 empty, -3 not a JPEG,
 * -4 no Exif head, -5 no radiometric marker. */
QFILEANALYSIS_EXPORT int openFile(const char* path);
QFILEANALYSIS_EXPORT int closeFile(void);

/* Saving. The close-and-save functions always close the file; a save whose
 * file could not be written returns a negative code, never 1. */
QFILEANALYSIS_EXPORT int closeFileAndSaveMeasureParams(void);
QFILEANALYSIS_EXPORT int closeFileAndSaveMeasureParamsWithExifInfo(const SaveExifInfo* exif);
QFILEANALYSIS_EXPORT int closeFileAndSaveExifInfo(const SaveExifInfo* exif);
QFILEANALYSIS_EXPORT int saveFileWithExifInfo(const char* path, const SaveExifInfo* exif);
QFILEANALYSIS_EXPORT int saveFileWithExifAndMeasureInfo(
    const char* path, const SaveExifInfo* exif, const uint8_t* imageParam, const uint8_t* measureParam,
    const uint16_t* curve, uint32_t curveCount, const uint16_t* y16, uint32_t y16Count,
    const FileVLMark* marks, uint32_t markCount, const uint8_t* audio, uint32_t audioSize,
    const FileAnalyser* analysers, uint32_t analyserCount, const FileDoodle* doodles,
    uint32_t doodleCount, const uint8_t* custom, uint32_t customSize);
QFILEANALYSIS_EXPORT int saveToAnotherFile(const char* path);

/* Parameters and Exif of the open file. */
QFILEANALYSIS_EXPORT int getFileParamInfo(FileParamInfo* info);
QFILEANALYSIS_EXPORT int setFileParamInfo(const FileParamInfo* info);
QFILEANALYSIS_EXPORT int getFileImageParamInfo(uint8_t* imagePart /* 1584 bytes */);
QFILEANALYSIS_EXPORT int getFileMeasureParamInfo(uint8_t* measurePart /* 652 bytes */);
QFILEANALYSIS_EXPORT int createFileParamInfo(const uint8_t* imageParam /* 1500 bytes */,
                                             const uint8_t* measureParam /* 524 bytes */);
QFILEANALYSIS_EXPORT int getFileExifInfo(FileExifInfo* info);

/* Sections of the open file. */
QFILEANALYSIS_EXPORT uint16_t* getFileY16Info(uint32_t* count);
QFILEANALYSIS_EXPORT uint16_t* getFileCurveInfo(uint32_t* count);
QFILEANALYSIS_EXPORT uint8_t* getFileAudioInfo(uint32_t* bytes);
QFILEANALYSIS_EXPORT FileVLMark* getFileVLMarksInfo(uint32_t* count);
QFILEANALYSIS_EXPORT FileAnalyser* getFileAnalysersInfo(uint32_t* count);
QFILEANALYSIS_EXPORT FileDoodle* getFileDoodlesInfo(uint32_t* count);
QFILEANALYSIS_EXPORT uint8_t* getFileCustomInfo(uint32_t* bytes);

QFILEANALYSIS_EXPORT int setFileY16Info(const uint16_t* values, uint32_t count);
QFILEANALYSIS_EXPORT int setFileCurveInfo(const uint16_t* values, uint32_t count);
QFILEANALYSIS_EXPORT int setFileAudioInfo(const uint8_t* bytes, uint32_t size);
QFILEANALYSIS_EXPORT int setFileCustomInfo(const uint8_t* bytes, uint32_t size);
QFILEANALYSIS_EXPORT int setFileVLMarksInfo(const FileVLMark* marks, uint32_t count);
QFILEANALYSIS_EXPORT int setFileAnalysersInfo(const FileAnalyser* analysers, uint32_t count);
QFILEANALYSIS_EXPORT int setFileDoodlesInfo(const FileDoodle* doodles, uint32_t count);

/* Temperatures of the open file (kind 2). startMeasure: 1; 0 kind not 2, no
 * parameter block, curve or Y16; -1 no file. Single values: -1.0 no file,
 * -1000.0 not started, outside the frame or an invalid pixel (0x8000).
 * Advanced queries: a negative emissivity, distance or humidity takes the
 * stored value; the reflected temperature is raised to at least -1000.0
 * (which means: the stored one). */
QFILEANALYSIS_EXPORT int startMeasure(void);
QFILEANALYSIS_EXPORT int stopMeasure(void);
QFILEANALYSIS_EXPORT float getTemperatureWithY16(uint16_t y16);
QFILEANALYSIS_EXPORT float getAdvancedTemperatureWithY16(uint16_t y16, float emissivity, float distance,
                                                         int humidity, float reflectedTemperature);
QFILEANALYSIS_EXPORT float getPointTemperature(int x, int y);
QFILEANALYSIS_EXPORT float getAdvancedPointTemperature(int x, int y, float emissivity, float distance,
                                                       int humidity, float reflectedTemperature);
QFILEANALYSIS_EXPORT int getImageTemperature(float* out /* width x height */);
QFILEANALYSIS_EXPORT int getAdvancedImageTemperature(float* out, float emissivity, float distance,
                                                     int humidity, float reflectedTemperature);
/* Corrects a skin temperature by the open file's measure part: 1, -1 no file or block. */
QFILEANALYSIS_EXPORT int HumanTempCorrection(float* temperature);

/* 8-bit image of the open file: 1; 0 kind not 2; -1 not started, no or short
 * Y16 or curve, no file. max/min: inputs of a manual range, outputs with autoRange. */
QFILEANALYSIS_EXPORT int imageMapping(uint8_t* out, float* maxTemperature, float* minTemperature,
                                      bool autoRange);
/* 2x enlargement of an 8-bit image into 2 width x 2 height bytes: 1; 0 kind not
 * 2; -1 not started or no file. */
QFILEANALYSIS_EXPORT int resizeMultiple(uint8_t* out, const uint8_t* in, int width, int height);

/* Frame-record files ("irqz"). openRecord: 1; 0 not ".irqz"; -1 busy;
 * -2 unreadable; -3 not longer than 21604 bytes; -4 no signature; -5 no frame. */
QFILEANALYSIS_EXPORT int openRecord(const char* path);
QFILEANALYSIS_EXPORT int closeRecord(void);
QFILEANALYSIS_EXPORT int setRecordIndex(int frame);
QFILEANALYSIS_EXPORT int getRecordHeaderInfo(RecordHeaderInfo* info);
QFILEANALYSIS_EXPORT int getRecordCurrFrameParamData(RecordFrameParamData* data);
QFILEANALYSIS_EXPORT int getRecordCurrFrameOtherParamData(int* values /* 8 */);
QFILEANALYSIS_EXPORT int getRecordCurrFrameGPSData(int* values /* 11 */);
QFILEANALYSIS_EXPORT uint16_t* getRecordCurrFrameY16Data(uint32_t* count);
QFILEANALYSIS_EXPORT uint16_t* getRecordCurrFrameCurveData(uint32_t* count);
QFILEANALYSIS_EXPORT FileAnalyser* getRecordCurrFrameAnalysersData(uint32_t* count);
/* display: palette, mapping mode, mapping max x10, min x10, emissivity x100,
 * emissivity type, or null. 1; 0 not ".jpg"; -10 no record; negative failures. */
QFILEANALYSIS_EXPORT int getRecordCurrFrameJPGData(const char* path, const int* display,
                                                   const FileAnalyser* analysers, uint32_t count);
QFILEANALYSIS_EXPORT float getRecordCurrFrameTemperatureWithY16(uint16_t y16);
QFILEANALYSIS_EXPORT float getAdvancedRecordCurrFrameTemperatureWithY16(
    uint16_t y16, float emissivity, float distance, int humidity, float reflectedTemperature);
QFILEANALYSIS_EXPORT float getRecordCurrFramePointTemperature(int x, int y);
QFILEANALYSIS_EXPORT float getAdvancedRecordCurrFramePointTemperature(
    int x, int y, float emissivity, float distance, int humidity, float reflectedTemperature);
QFILEANALYSIS_EXPORT int getRecordCurrFrameImageTemperature(float* out);
QFILEANALYSIS_EXPORT int getAdvancedRecordCurrFrameImageTemperature(
    float* out, float emissivity, float distance, int humidity, float reflectedTemperature);
/* 1; -1 no measure part, pixels not width x height, no or short Y16 or curve;
 * -2 no record stream; -10 no record. */
QFILEANALYSIS_EXPORT int getRecordCurrFrameY8Data(uint8_t* out, int pixels, float* maxTemperature,
                                                  float* minTemperature, bool autoRange);

/* Recording. measureParam: 524 bytes; otherParam: 8 ints; gps: 11 ints
 * (present, latitude ref, degrees, minutes, seconds x1000, longitude ref,
 * degrees, minutes, seconds x1000, altitude ref, altitude x1000) or null.
 * recordOneFrame returns the bytes written for the frame, -1 on failure. */
QFILEANALYSIS_EXPORT int startRecord(const char* path, const RecordHeaderInfo* header);
QFILEANALYSIS_EXPORT int recordOneFrame(const uint16_t* curve, uint32_t curveCount, const uint16_t* y16,
                                        uint32_t y16Count, const FileAnalyser* analysers,
                                        uint32_t analyserCount, const uint8_t* measureParam,
                                        const int* otherParam, const int* gps);
QFILEANALYSIS_EXPORT int stopRecord(void);

/* Real-time measurement: one single session and indexed sessions. The measure
 * record is the first 524 bytes of a measure part. Results: -1 (-1.0) no
 * session, bad index or empty slot; -1000.0 no measure object, invalid pixel
 * or outside the frame; -32768 Y16 queries without measure object. */
QFILEANALYSIS_EXPORT int startRealTimeMeasure(const char* model, const short* y16, int pixelCount,
                                              const short* curve, int curveCount,
                                              const void* measureRecord);
QFILEANALYSIS_EXPORT int refreshRealTimeMeasureParam(const short* y16, int pixelCount, const short* curve,
                                                     int curveCount, const void* measureRecord);
QFILEANALYSIS_EXPORT int stopRealTimeMeasure(void);
QFILEANALYSIS_EXPORT int getRealTimeImageTemperature(float* out);
QFILEANALYSIS_EXPORT int getAdvancedRealTimeImageTemperature(float* out, float emissivity, float distance,
                                                             int humidity, float reflectedTemperature);
QFILEANALYSIS_EXPORT int getRealTimeMaxY16Value(float temperature);
QFILEANALYSIS_EXPORT int getAdvancedRealTimeMaxY16Value(float temperature, float emissivity, float distance,
                                                        int humidity, float reflectedTemperature);
QFILEANALYSIS_EXPORT int getRealTimeMinY16Value(float temperature);
QFILEANALYSIS_EXPORT int getAdvancedRealTimeMinY16Value(float temperature, float emissivity, float distance,
                                                        int humidity, float reflectedTemperature);
QFILEANALYSIS_EXPORT float getRealTimePointTemperature(int x, int y);
QFILEANALYSIS_EXPORT float getAdvancedRealTimePointTemperature(int x, int y, float emissivity, float distance,
                                                               int humidity, float reflectedTemperature);
QFILEANALYSIS_EXPORT float getRealTimePointTemperatureWithoutCorrection(int x, int y);
QFILEANALYSIS_EXPORT float getRealTimeTemperatureWithY16(unsigned short y16);
QFILEANALYSIS_EXPORT float getAdvancedRealTimeTemperatureWithY16(unsigned short y16, float emissivity,
                                                                 float distance, int humidity,
                                                                 float reflectedTemperature);
QFILEANALYSIS_EXPORT int getRealTimeImageMapping(unsigned char* y8, float* maxTemperature,
                                                 float* minTemperature, bool autoRange);

QFILEANALYSIS_EXPORT int startMultiRealTimeMeasure(const char* model, const short* y16, int pixelCount,
                                                   const short* curve, int curveCount,
                                                   const void* measureRecord);
QFILEANALYSIS_EXPORT int refreshMultiRealTimeMeasureParam(int index, const short* y16, int pixelCount,
                                                          const short* curve, int curveCount,
                                                          const void* measureRecord);
QFILEANALYSIS_EXPORT int stopMultiRealTimeMeasure(int index);
QFILEANALYSIS_EXPORT int DisposeAllMultiRealTimeMeasure(void);
QFILEANALYSIS_EXPORT int getMultiRealTimeImageTemperature(int index, float* out);
QFILEANALYSIS_EXPORT int getMultiAdvancedRealTimeImageTemperature(int index, float* out, float emissivity,
                                                                  float distance, int humidity,
                                                                  float reflectedTemperature);
QFILEANALYSIS_EXPORT int getMultiRealTimeMaxY16Value(int index, float temperature);
QFILEANALYSIS_EXPORT int getMultiAdvancedRealTimeMaxY16Value(int index, float temperature, float emissivity,
                                                             float distance, int humidity,
                                                             float reflectedTemperature);
QFILEANALYSIS_EXPORT int getMultiRealTimeMinY16Value(int index, float temperature);
QFILEANALYSIS_EXPORT int getMultiAdvancedRealTimeMinY16Value(int index, float temperature, float emissivity,
                                                             float distance, int humidity,
                                                             float reflectedTemperature);
QFILEANALYSIS_EXPORT float getMultiRealTimePointTemperature(int index, int x, int y);
QFILEANALYSIS_EXPORT float getMultiAdvancedRealTimePointTemperature(int index, int x, int y, float emissivity,
                                                                    float distance, int humidity,
                                                                    float reflectedTemperature);
QFILEANALYSIS_EXPORT float getMultiRealTimePointTemperatureWithoutCorrection(int index, int x, int y);
QFILEANALYSIS_EXPORT float getMultiRealTimeTemperatureWithY16(int index, unsigned short y16);
QFILEANALYSIS_EXPORT float getMultiAdvancedRealTimeTemperatureWithY16(int index, unsigned short y16,
                                                                      float emissivity, float distance,
                                                                      int humidity,
                                                                      float reflectedTemperature);
QFILEANALYSIS_EXPORT int getMultiRealTimeImageMapping(int index, unsigned char* y8, float* maxTemperature,
                                                      float* minTemperature, bool autoRange);

#ifdef __cplusplus
}
#endif
