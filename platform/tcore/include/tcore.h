/* tcore: temperature and image core.
 *
 * Our own build of the core that the thermometry and module-measurement libraries call: the
 * calls, codes and records they rely on, behind a deterministic model of our own.
 *
 * Every call returns a 32-bit status, TCORE_OK (0) for success. Handles are opaque 64-bit
 * values; 0 is never a valid one. A call with an unknown or released handle returns
 * TCORE_ERR_HANDLE and changes nothing. Calls on one handle must not overlap; different
 * handles are independent.
 *
 * Temperature model
 * -----------------
 * A registered instance holds a linear calibration: Y16 counts at 0 degrees (y0) and counts per
 * degree (g). At TCORE_Register it takes it, in this order of precedence, from
 *   1. the first 16 bytes of the second calibration data (reader slot 13), when they hold a
 *      TCORE_CALIBRATION_HEADER;
 *   2. the calibration data (reader slot 0), when it starts with a TCORE_CALIBRATION_HEADER;
 *   3. the curve (reader slot 18): n >= 2 int16 entries c[i] in tenths of a degree, c[0] <
 *      c[n-1], curve index i being Y16 value i: g = 10 (n - 1) / (c[n-1] - c[0]),
 *      y0 = -c[0] (n - 1) / (c[n-1] - c[0]).
 * TCORE_SetScene replaces it with the one the scene carries. All steps are in double precision:
 *   apparent  Ta = (y16 - y0) / g
 *   object    To = ((A - (1 - e) R) / e)^(1/4) - K, A = (Ta + K)^4, R = (Tr + K)^4, K = 273.15
 *             (To = Ta when e is 1; -K when A - (1 - e) R is not positive; Ta + K and
 *             Tr + K below 0 count as 0)
 *   result    T  = To + u, rounded to float
 * e: emissivity (measure control 1, 1.0 until set; values outside (0, 1] count as 1.0);
 * Tr: reflected temperature (measure control 3, 25.0 until set); u: user offset of the
 * current range type (TCORE_CalibrateByUser kinds 4 and 6, or reader slot 16 code 6).
 * TCORE_CalcY16ByTemp is the exact inverse: To = max(T - u, -K),
 * Ta = (e (To + K)^4 + (1 - e) R)^(1/4) - K, y16 = y0 + g Ta rounded to nearest, clamped to
 * -32768..32767. For g up to 1000 every Y16 whose temperature is above -K comes back unchanged.
 * Distance, humidity and every other control are kept (and carried by the scene) but do not
 * enter the model. Without a calibration the measuring calls return TCORE_ERR_NO_CALIBRATION.
 *
 * Readers
 * -------
 * TCORE_Register calls the registered readers at once, in slot order, each with the instance
 * handle first and the registry's context (slot 26) last, and always with the capacity of the
 * destination: slot 0 and slot 18 first with (NULL, 0) to learn the length, then with a
 * buffer of that length (at most 64 MiB); slot 13 with offset 0, count 16, capacity 16;
 * slot 16 with codes 6 and 7; slot 17 once; slot 24 with 16 bytes (read and not used).
 * A reader's status other than 0 means no data.
 *
 * Call log
 * --------
 * TCORE_CallLogEnable(1) clears the log and records every later call (also failing ones)
 * as a TCORE_CALL_RECORD: the handle passed (for TCORE_Init and TCORE_FireDRCInit the handle
 * returned), the status and a text such as "MeasureControl(1,0.95)". Texts:
 *   Init(a,b,w,h,c)  Register(slots...)  Uninit  Debugger(what,v)  UpdateParamLine(bytes)
 *   BaseControl(code,v)  MeasureControl(code,v)  ImageControl(code,v)   (v read by the code's
 *   type, floats with %g)  SetScene(len0,len1,len2)  GetScene  ISP(bytes)
 *   ISP_Y8(bytes,count)  GetParamInfo  DimmingType(mode,high,low)  MeasureTempPoint(y16)
 *   MeasureAnalysisTempPoint(y16,p0,p1,p2,p3)  MeasureTempMatrix(w,h,x,y,rw,rh,dist,flag,n)
 *   CalcY16ByTemp(t)  CalibrateByUser(range,kind,v)  GetTECInfo  SetTECInfo(sel,e,d,r)
 *   FireDRCInit(w,h,r)  FireDRCSetParams(p0,...,p10)
 *   DrcFireAdaptive2DifferentMode(w,h,high,low,mode,value,x0,x1,x2,x3)
 * Register lists the non-null reader slots.
 */
#pragma once

#include <stdint.h>

#if defined(TCORE_BUILD)
#define TCORE_EXPORT __attribute__((visibility("default")))
#else
#define TCORE_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef uint64_t TCORE_HANDLE;

enum {
  TCORE_OK = 0,
  TCORE_ERR_HANDLE = -1,         /* unknown or released handle */
  TCORE_ERR_ARGUMENT = -2,       /* null pointer, size or value out of range */
  TCORE_ERR_NO_CALIBRATION = -3, /* no model to measure with */
  TCORE_ERR_CODE = -4,           /* control code outside 0..63 */
  TCORE_ERR_SCENE = -5           /* malformed scene blob */
};

/* TCORE_Init: (2, 1, w, h, 3) with a calibration blob, (2, 3, w, h, 0) without; w and h in
 * 1..8192. */
enum { TCORE_MAX_SIDE = 8192 };

/* ---- reader table ------------------------------------------------------------------------ */

enum {
  TCORE_SLOT_CALIBRATION = 0,
  TCORE_SLOT_CALIBRATION_RANGE = 13,
  TCORE_SLOT_USER_VALUE = 16,
  TCORE_SLOT_NOTHING = 17,
  TCORE_SLOT_CURVE = 18,
  TCORE_SLOT_EXTRA = 24,
  TCORE_SLOT_CONTEXT = 26,
  TCORE_REGISTRY_SLOTS = 27
};

typedef void (*TCORE_PROC)(void);

/* 27 pointers: readers in slots 0..25 (cast to TCORE_PROC), the context in slot 26. */
typedef struct TCORE_REGISTRY {
  TCORE_PROC reader[TCORE_SLOT_CONTEXT];
  void* context;
} TCORE_REGISTRY;

/* Slot 0: the whole calibration data. Writes its length; copies it when dest is not null and
 * capacity holds it. */
typedef int32_t (*TCORE_ReadCalibration)(TCORE_HANDLE core, void* dest, int32_t capacity, int32_t* length,
                                         void* context);
/* Slot 13: count bytes of the second calibration data from offset. */
typedef int32_t (*TCORE_ReadCalibrationRange)(TCORE_HANDLE core, void* dest, int32_t offset, int32_t count,
                                              int32_t capacity, void* context);
/* Slot 16: a user calibration value by code (6, 7). */
typedef int32_t (*TCORE_ReadUserValue)(TCORE_HANDLE core, int32_t reserved, int32_t code, float* value,
                                       void* context);
/* Slot 17. */
typedef int32_t (*TCORE_ReadNothing)(TCORE_HANDLE core, void* context);
/* Slot 18: the curve, 2 bytes per point; length in bytes. */
typedef int32_t (*TCORE_ReadCurve)(TCORE_HANDLE core, void* dest, int32_t capacity, int32_t* length,
                                   int32_t reserved1, int32_t reserved2, int32_t reserved3, void* context);
/* Slot 24: count bytes of the third calibration data into a buffer of count bytes. */
typedef int32_t (*TCORE_ReadExtra)(TCORE_HANDLE core, void* dest, int32_t count, void* context);

/* Start of a calibration blob that carries our model (host order, little-endian). */
typedef struct TCORE_CALIBRATION_HEADER {
  char magic[4];            /* "TCAL" */
  int32_t y16AtZero;        /* y0 */
  float countsPerDegree;    /* g, above 0 */
  int32_t reserved;
} TCORE_CALIBRATION_HEADER;

/* ---- records ----------------------------------------------------------------------------- */

typedef struct TCORE_SCENE_BLOB {
  unsigned char* data;
  int32_t length;
  int32_t reserved;
} TCORE_SCENE_BLOB;

/* Three blobs. TCORE_GetScene hands out buffers of the instance, valid until its next
 * TCORE_GetScene or TCORE_Uninit; TCORE_SetScene copies. Formats (host order):
 *   blob 0, 272 bytes: "TSC0", int32 1, int32 range type (0..2), int32 0, the 64 measure
 *          controls as raw 32-bit values;
 *   blob 1, 32 bytes:  "TSC1", int32 1, int32 model present (0, 1), int32 0, double y0,
 *          double g (above 0 when present);
 *   blob 2, 32 bytes:  "TSC2", int32 1, float user offset[3], float user reference[3].
 * SetScene needs blobs 0 and 1 and takes blob 2 when it is given (else the user values are
 * reset to 0); a malformed blob changes nothing. GetScene right after SetScene gives the same
 * bytes back. */
typedef struct TCORE_SCENE {
  TCORE_SCENE_BLOB blob[3];
} TCORE_SCENE;

/* Filled by TCORE_ISP and TCORE_ISP_Y8. */
typedef struct TCORE_ISP_RESULT {
  uint32_t frameNumber; /* frames taken since TCORE_Init */
  int32_t pixels;
  int16_t minY16;
  int16_t maxY16;
  float meanY16;
  int32_t reserved[6];
} TCORE_ISP_RESULT;

/* Y16 range of a manual 8-bit mapping (values taken as signed 16-bit). */
typedef struct TCORE_DIMMING_RANGE {
  uint16_t high;
  uint16_t low;
} TCORE_DIMMING_RANGE;

typedef struct TCORE_PARAM_INFO {
  int32_t width;
  int32_t height;
  int32_t initMode;       /* second argument of TCORE_Init */
  int32_t dimmingMode;    /* byte 12: last mode of TCORE_DimmingType, 0 before */
  int32_t rangeType;      /* 0, 1, 2 */
  int32_t paramLineBytes; /* last TCORE_UpdateParamLine */
  uint32_t frameNumber;
  int32_t hasModel;
} TCORE_PARAM_INFO;

/* 136 bytes. The core reads bytes 0 (range selector: 1, 2, else range type 0), 88 (float
 * emissivity), 92 (float distance) and 96 (float reflected temperature) on TCORE_SetTECInfo,
 * and keeps the whole record; TCORE_GetTECInfo returns it with 72 (int32 y0 rounded), 76 (float
 * g), 88, 92 and 96 brought up to date. A new instance's record is zero apart from 112
 * (int32 1), 128 (int32 width) and 132 (int32 height). */
typedef struct TCORE_TEC_INFO {
  unsigned char bytes[136];
} TCORE_TEC_INFO;

enum {
  TCORE_TEC_RANGE = 0,
  TCORE_TEC_Y16_AT_ZERO = 72,
  TCORE_TEC_COUNTS_PER_DEGREE = 76,
  TCORE_TEC_EMISSIVITY = 88,
  TCORE_TEC_DISTANCE = 92,
  TCORE_TEC_REFLECT = 96,
  TCORE_TEC_VERSION = 112,
  TCORE_TEC_WIDTH = 128,
  TCORE_TEC_HEIGHT = 132
};

/* Eleven values, each 0..4096. */
typedef struct TCORE_DRC_PARAMS {
  int32_t value[11];
} TCORE_DRC_PARAMS;

typedef struct TCORE_DRC_EXTRA {
  int16_t value[4];
} TCORE_DRC_EXTRA;

/* ---- calls ------------------------------------------------------------------------------- */

/* New instance, or 0. */
TCORE_EXPORT TCORE_HANDLE TCORE_Init(int32_t kind, int32_t mode, int32_t width, int32_t height, int32_t blobs);
/* Keeps the table and reads the calibration through it (see Readers). TCORE_ERR_NO_CALIBRATION
 * when no reader gave a model; the table stays registered. */
TCORE_EXPORT int32_t TCORE_Register(TCORE_HANDLE core, const TCORE_REGISTRY* registry);
TCORE_EXPORT int32_t TCORE_Uninit(TCORE_HANDLE core);

/* Controls 0..63. Value types: base controls int32; measure controls float for codes 0, 1, 2, 3,
 * 4, 12 to 18, 22 and 25, int32 otherwise (16, 17, 18 also set range type 1, 2, 0); image
 * controls one byte for codes 22 and 23, int32 otherwise. */
TCORE_EXPORT int32_t TCORE_BaseControl(TCORE_HANDLE core, int32_t code, const void* value);
TCORE_EXPORT int32_t TCORE_MeasureControl(TCORE_HANDLE core, int32_t code, const void* value);
TCORE_EXPORT int32_t TCORE_ImageControl(TCORE_HANDLE core, int32_t code, const void* value);
TCORE_EXPORT int32_t TCORE_Debugger(TCORE_HANDLE core, int32_t what, const int32_t* value);

TCORE_EXPORT int32_t TCORE_SetScene(TCORE_HANDLE core, const TCORE_SCENE* scene);
TCORE_EXPORT int32_t TCORE_GetScene(TCORE_HANDLE core, TCORE_SCENE* scene);
TCORE_EXPORT int32_t TCORE_UpdateParamLine(TCORE_HANDLE core, const void* line, int32_t bytes);

/* Takes a frame of width x height values (bytes = 2 x width x height). */
TCORE_EXPORT int32_t TCORE_ISP(TCORE_HANDLE core, const int16_t* frame, int32_t bytes, TCORE_ISP_RESULT* result);
/* Also maps it to 8 bits (pixels = width x height): y <= low gives 0, y >= high 255, between
 * (y - low) 255 / (high - low) truncated; the range is the frame's own extremes in mode 2 (and
 * before any TCORE_DimmingType), the TCORE_DimmingType range in mode 3. */
TCORE_EXPORT int32_t TCORE_ISP_Y8(TCORE_HANDLE core, const int16_t* frame, int32_t bytes, TCORE_ISP_RESULT* result,
                               uint8_t* y8, int32_t pixels);
TCORE_EXPORT int32_t TCORE_GetParamInfo(TCORE_HANDLE core, TCORE_PARAM_INFO* info);
/* mode 2 automatic, 3 manual. */
TCORE_EXPORT int32_t TCORE_DimmingType(TCORE_HANDLE core, int32_t mode, TCORE_DIMMING_RANGE range);

TCORE_EXPORT int32_t TCORE_MeasureTempPoint(TCORE_HANDLE core, int16_t y16, float* temp);
/* params: emissivity, distance, a fourth value (kept), reflected temperature. */
TCORE_EXPORT int32_t TCORE_MeasureAnalysisTempPoint(TCORE_HANDLE core, int16_t y16, const float params[4],
                                                 float* temp);
/* Temperatures of the rectangle (x, y, rw, rh) of a width x height frame, row by row;
 * count >= rw x rh. */
TCORE_EXPORT int32_t TCORE_MeasureTempMatrix(TCORE_HANDLE core, const int16_t* frame, int32_t width, int32_t height,
                                          int32_t x, int32_t y, int32_t rw, int32_t rh, float distance,
                                          int32_t flag, float* out, int32_t count);
TCORE_EXPORT int32_t TCORE_CalcY16ByTemp(TCORE_HANDLE core, float temp, int16_t* y16);
/* range type 0..2; kind 4 and 6 set the user offset (degrees), 5 and 7 the user reference. */
TCORE_EXPORT int32_t TCORE_CalibrateByUser(TCORE_HANDLE core, int32_t rangeType, int32_t kind, float value);

TCORE_EXPORT int32_t TCORE_GetTECInfo(TCORE_HANDLE core, TCORE_TEC_INFO* info);
TCORE_EXPORT int32_t TCORE_SetTECInfo(TCORE_HANDLE core, const TCORE_TEC_INFO* info);

/* DRC client: a colour mapper of its own (no release call). The colour image is 3 bytes a
 * pixel: level v as in TCORE_ISP_Y8 between low and high; mode below 0 gives grey (v, v, v),
 * modes 0..5 the colours (v, v^2/255, 255 - v) turned by mode % 3 places. */
TCORE_EXPORT TCORE_HANDLE TCORE_FireDRCInit(int32_t width, int32_t height, int32_t reserved);
TCORE_EXPORT int32_t TCORE_FireDRCSetParams(TCORE_HANDLE client, const TCORE_DRC_PARAMS* params);
TCORE_EXPORT int32_t TCORE_DrcFireAdaptive2DifferentMode(TCORE_HANDLE client, const int16_t* frame, uint8_t* rgb,
                                                      int32_t width, int32_t height, int16_t high, int16_t low,
                                                      int32_t mode, int32_t value, TCORE_DRC_EXTRA extra);

/* ---- for tests --------------------------------------------------------------------------- */

typedef struct TCORE_CALL_RECORD {
  TCORE_HANDLE handle;
  int32_t status;
  char text[116];
} TCORE_CALL_RECORD;

/* 1: clear the log and record calls from now on; 0: stop recording (the log is kept). */
TCORE_EXPORT void TCORE_CallLogEnable(int32_t on);
TCORE_EXPORT int32_t TCORE_CallLogCount(void);
/* TCORE_ERR_ARGUMENT for an index out of range. */
TCORE_EXPORT int32_t TCORE_CallLogEntry(int32_t index, TCORE_CALL_RECORD* record);
/* While on, TCORE_Init returns 0. */
TCORE_EXPORT void TCORE_TestFailInit(int32_t on);

#ifdef __cplusplus
}  /* extern "C" */

static_assert(sizeof(TCORE_REGISTRY) == 27 * sizeof(void*), "TCORE_REGISTRY is 27 pointers");
static_assert(sizeof(TCORE_SCENE) == 48, "TCORE_SCENE is three pointer/length pairs");
static_assert(sizeof(TCORE_ISP_RESULT) == 40, "TCORE_ISP_RESULT is 40 bytes");
static_assert(sizeof(TCORE_DIMMING_RANGE) == 4, "TCORE_DIMMING_RANGE is two u16");
static_assert(sizeof(TCORE_TEC_INFO) == 136, "TCORE_TEC_INFO is 136 bytes");
static_assert(sizeof(TCORE_DRC_PARAMS) == 44, "TCORE_DRC_PARAMS is 11 ints");
static_assert(sizeof(TCORE_DRC_EXTRA) == 8, "TCORE_DRC_EXTRA is four int16");
static_assert(sizeof(TCORE_CALIBRATION_HEADER) == 16, "calibration header is 16 bytes");
static_assert(sizeof(TCORE_PARAM_INFO) == 32, "TCORE_PARAM_INFO is 32 bytes");
#endif
