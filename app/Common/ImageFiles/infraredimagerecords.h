#pragma once

#include "Common/Core/analyseparam.h"
#include "Common/Palette/custompaletteinfo.h"
#include "Common/Palette/loadpalettedata.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QtGlobal>

#include <QModuleMeasure.h>

#include <cfloat>

// Records of one in-memory infrared image. Temperatures are Celsius; stored
// measurement values are scaled integers (emissivity x100, temperatures x10,
// distance x10 or x100 by CommonFunction::getParamStoreScale).

// Measurement parameters: 23 ints in this order.
struct IMAGE_MEASURE_PARAM
{
    int distance = 0;
    int emiss = 0;
    int emiss_type = 0;
    int ambient_temp = 0;
    int humidity = 0;
    int reflect_temp = 0;
    int atmospheric_transmittance = -1;
    int optical_transmittance = 100;
    int first_shutter_temp = 0;
    int window_temp = 0;
    int gears = 0;
    int b2 = 0;
    int k3 = 0;
    int distance_a0 = 0;
    int distance_a1 = 0;
    int distance_a2 = 0;
    int distance_a3 = 0;
    int distance_a4 = 0;
    int distance_a5 = 0;
    // Y16 frame header words at bytes 174, 176 and 178, each / 100.
    int head_value_174 = 0;
    int head_value_176 = 0;
    int head_value_178 = 0;
    // Y16 frame header word at byte 154 shifted right by 12.
    int lens_code = 0;
};
static_assert(sizeof(IMAGE_MEASURE_PARAM) == 23 * sizeof(int), "IMAGE_MEASURE_PARAM is 23 ints");

// Facts of the picture.
struct InfraredImageInfo
{
    float temp_range_min = FLT_MIN;
    float temp_range_max = FLT_MAX;
    int fov = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ir_width = 0;
    int ir_height = 0;
    int vl_width = 0;
    int vl_height = 0;
    int vl_size = 0;
    int has_visible = 0;
    QString camera_model;
    QString serial_number;
    QString manufacturer;
    uchar has_gps = 0;
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;
    int audio_length = 0;
    int has_audio = 0;
    // 4 to 9 for the temperature-library models; 9 otherwise.
    int tcore_type = 9;
};

// Stores a capture time's parts; an invalid time gives 0 for the date parts and
// -1 for the time parts.
inline void setCaptureTime(InfraredImageInfo &info, const QDateTime &taken)
{
    info.year = taken.date().year();
    info.month = taken.date().month();
    info.day = taken.date().day();
    info.hour = taken.time().hour();
    info.minute = taken.time().minute();
    info.second = taken.time().second();
}

// Display settings of the picture.
struct InfraredImageDisplayParam
{
    int important_level = 0;
    int palette_index = 2;
    bool custom_palette = false;
    QList<PaletteColor> custom_colors;
    QList<PaletteColor> custom_key_colors;
    QString text_note;
    int analyser_count = 0;
    // 2, 3 and 9 select the embedded display picture.
    int fusion_type = 0;
};

struct IsoColor
{
    uchar red = 0;
    uchar green = 0;
    uchar blue = 0;
};

// Isotherm: 0 none, 1 above high, 2 below low, 3 between, 4 above high and below low.
struct IMAGE_ISO_PARAM
{
    int iso_type = 0;
    float iso_hightemperature = 0.0f;
    float iso_lowtemperature = 0.0f;
    IsoColor iso_color;
    IsoColor iso_othercolor;
};

struct IMAGE_MAPPING_PARAM
{
    bool manual_mapping = false;
    float tmax_mapping = 0.0f;
    float tmin_mapping = 0.0f;
};

// Secondary measurement parameters: state 0 none, 1 equal to the primary set, 2 different.
struct SecondaryMeasureParam
{
    int state = 0;
    int emiss = 0;
    int emiss_type = 0;
    int distance = 0;
    int humidity = 0;
    int reflect_temp = 0;
    int optical_transmittance = 100;
    int atmospheric_transmittance = -1;
};

struct ImageOtherInfos
{
    int lensID = -1;
    int stitchType = -1;
    QString stitchGroup;
    int stitchIndex = -1;
    int diagnose_type = 0;
    int defects = 0;
    QString characteristic;
    QString advise;
};

struct IMAGE_PARAMETERS
{
    IMAGE_MEASURE_PARAM measure_param;
    InfraredImageInfo image_info;
    InfraredImageDisplayParam display_param;
    IMAGE_ISO_PARAM iso_param;
    IMAGE_MAPPING_PARAM mapping_param;
    SecondaryMeasureParam secondary_param;
    ImageOtherInfos other_infos;
};

// Analysis object types.
enum AnalyserType {
    AnalyserPoint = 1,
    AnalyserRect = 2,
    AnalyserEllipse = 3,
    AnalyserPolyline = 4,
    AnalyserPolygon = 5,
    AnalyserLine = 6,
    AnalyserContour = 7,
};

// One analysis object of a picture; temperatures and thresholds x10.
struct Analyser_T
{
    QString name;
    int analyser_type = 0;
    int show_type = 0;
    int emiss = 0;
    int emiss_type = 0;
    int distance = 0;
    int humidity = 0;
    int reflect_temp = 0;
    int mark_type = 0;
    int max_temp = 0;
    int avg_temp = 0;
    int min_temp = 0;
    int alarm_type = 0;
    int alarm_maxt = 0;
    int alarm_avg = 0;
    int alarm_min = 0;
    QList<QPoint> point;
};

// Frame statistics with pixel positions.
struct IMAGE_MEASURE_TEMP_PARAM
{
    int max_x = 0;
    int max_y = 0;
    int min_x = 0;
    int min_y = 0;
    float max_temp = 0.0f;
    float min_temp = 0.0f;
    float avg_temp = 0.0f;
    float center_temp = 0.0f;
};

// The caption values of an object's measured statistics (no centre temperature).
inline IMAGE_MEASURE_TEMP_PARAM measureTempParam(const RegionTempStats &stats)
{
    IMAGE_MEASURE_TEMP_PARAM out;
    out.max_x = stats.maxPos.x();
    out.max_y = stats.maxPos.y();
    out.min_x = stats.minPos.x();
    out.min_y = stats.minPos.y();
    out.max_temp = stats.maxTemp;
    out.min_temp = stats.minTemp;
    out.avg_temp = stats.avgTemp;
    return out;
}

// Settings of the electrical fault analysis, kept unchanged and never saved:
// mode (0 automatic contour, 1 analysis objects), device type (0 nothing
// stored) and part, the temperatures T0, T1 and T2 in degrees Celsius, and
// the category, level and advice texts as shown.
struct SmartAnalysisInfo
{
    int mode = 0;
    int list_index1 = 0;
    int list_index2 = 0;
    float value1 = 0.0f;
    float value2 = 0.0f;
    float value3 = 0.0f;
    QString line1;
    QString line2;
    QString text;
};

// One entry of the palette previews: kind 1 the picture's own palette, 0 a
// palette of the family, 2 a custom palette.
struct PaletteImageItem
{
    int position = 0;
    int kind = 0;
    QList<PaletteColor> colors;
    int custom_mode = 0;
    QList<sRGB> key_colors;
    int custom_index = 0;
    int hue = 0;
    int saturation = 0;
    int value = 0;
    int family = 0;
    int index = 0;
    QImage image;
    const char *name = nullptr;
};

// The camera's measurement state of a protobuf-record picture; passed by value
// to the curve functions of QModuleMeasure.
using CameraMeasureParam = MeasureTempParam;
// Correction values handed to getNewTemperature_dll (13 words).
using TemperatureCorrectionParam = TempCorrectionParam;

// Curve configuration of a protobuf-record picture.
struct CurveConfiguration
{
    float fMinTemp = 0.0f;
    float fMaxTemp = 0.0f;
    float fEmissivity = 0.0f;
    float fReflectivity = 0.0f;
    float fTransmittance = 0.0f;
    uchar focus_count = 0;
    float distance_max = 0.0f;
    float distance_min = 0.0f;
    QVector<quint16> curve;
    float focus[10] = {};
    int family = 0;
    int curve_length = 0;
    uchar high_range = 0;
    uchar curve_count = 0;
    int contrast = 0;
    int brightness = 0;
};

Q_DECLARE_METATYPE(IMAGE_PARAMETERS)
Q_DECLARE_METATYPE(IMAGE_MEASURE_PARAM)
Q_DECLARE_METATYPE(IMAGE_MEASURE_TEMP_PARAM)
Q_DECLARE_METATYPE(IMAGE_ISO_PARAM)
Q_DECLARE_METATYPE(IMAGE_MAPPING_PARAM)
Q_DECLARE_METATYPE(Analyser_T)
Q_DECLARE_METATYPE(PaletteImageItem)

// The record a QVariant carries: a copy when it holds T, else what Qt's
// conversion gives, else the default-constructed record. An empty or foreign
// QVariant therefore yields the defaults, never an error.
template <typename T> T recordFromVariant(const QVariant &value)
{
    const int type = qMetaTypeId<T>();
    if (value.userType() == type)
        return *static_cast<const T *>(value.constData());
    QVariant converted(value);
    if (converted.isValid() && converted.convert(type))
        return *static_cast<const T *>(converted.constData());
    return T();
}
