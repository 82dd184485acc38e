#pragma once

#include "Common/Core/analyseparam.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>

class QFont;

// One colour of a 256-entry palette.
struct PaletteEntry
{
    uchar red = 0;
    uchar green = 0;
    uchar blue = 0;
};

// One key colour of a gradient bar: its position (0 to 255) and colour.
struct GradientKey
{
    uchar position = 0;
    uchar red = 0;
    uchar green = 0;
    uchar blue = 0;
};

// Static helpers shared by every page.
class CommonFunction
{
public:
    // --- Data folder, files, version, ids, small functions ---

    // Per-user data folder of this edition, created when missing; empty when it
    // cannot be created. Recomputed on every call.
    static QString getAppDataPath();
    // True when the directory exists afterwards; missing levels are created
    // one "/"-separated segment at a time, from the root.
    static bool createDirectory(const QString &path);
    // Folder name of the data folder for an edition number.
    static QString dataFolderName(int edition);
    static QDateTime getFileLastModified(const QString &path);
    static qint64 getFileSize(const QString &path);
    // The program's file version, "<numbers>_<edition code>".
    static QString getFileVersion();
    // Next process-wide id; the first is 1.
    static qint64 generateId();
    static bool getFitScale(int width, int height, int areaWidth, int areaHeight, float &scale);
    static QString getElidedText(const QFont &font, const QString &text, int width);
    static int getLanguageIndex(const QString &name);

    // --- Units, rounding and number formatting ---

    static float celsiusToFahrenheit(float c);
    static float celsiusToKelvin(float c);
    static float fahrenheitToCelsius(float f);
    static float kelvinToCelsius(float k);
    static float inchToMeter(float x);
    static float yardToMeter(float x);

    static float roundHalfAway(float x);
    static float roundToOneDecimal(float x);
    static float roundToTwoDecimals(float x);
    static int toTenths(float x);
    static int roundToInt(double x);

    static float convertTemperature(int unit, int precision, float celsius);
    static QString formatTemperature(int unit, int precision, float celsius);
    static QString formatTemperatureWithUnit(int unit, int precision, float celsius);
    // A temperature difference in degrees Celsius: the same number in kelvin, x 1.8 in Fahrenheit.
    static QString formatTemperatureDifferenceWithUnit(int unit, int precision, float celsius);
    static QString formatDistance(int unit, int precision, float metres);
    static QString formatGpsDegrees(double degrees);

    static int getLeadingDigits(int value, int n);
    static bool isInRange(float x, int highTenths, int lowTenths);
    static bool isAllInRange(float a, float b, float c, int highTenths, int lowTenths);
    static double getParamStoreScale(const QString &parameterName, const QString &cameraModel);

    // --- Camera models ---

    static int getProductModelType(const QString &name);
    static int getParamEditMask(int productModelType);
    static bool isModuleProduct(const QString &model);

    // --- Shape geometry and region statistics ---

    static int analyserTypeToItemType(int analyserType);
    static int itemTypeToAnalyserType(int itemType);
    static QPainterPath createShapePath(int type, const QList<QPoint> &points);
    static QList<QPoint> rasterizeShapePath(QPainterPath path, uint width, uint height);
    static bool isPointInEllipse(const QList<QPoint> &points, const QPoint &pixel);
    static bool isPointInRect(const QList<QPoint> &points, const QPoint &pixel);
    static bool isPointInPolygon(const QList<QPoint> &points, const QPoint &pixel);
    static bool isPointOnSegment(const QPointF &a, const QPointF &b, const QPointF &pixel);

    static void getRegionPointTemps(const float *temps, uint width, uint height,
                                    const AnalyseParam &area, QList<AnalysePointTemp> &out);
    static bool calcRegionTempStats(const float *temps, uint width, uint height,
                                    const AnalyseParam &area, RegionTempStats &out);
    static void getRegionPointY16(const short *frame, uint width, uint height,
                                  const AnalyseParam &area, QList<AnalysePointY16> &out);
    static bool calcRegionY16Stats(const short *frame, uint width, uint height,
                                   const AnalyseParam &area, RegionY16Stats &out);
    static void calcRegionsY16Stats(const short *frame, uint width, uint height,
                                    QMap<qint64, AnalyseParam> areas, AreaY16Stats &whole,
                                    QMap<qint64, AreaY16Stats> &perArea, bool wholeFrame);

    static void thinOutTempPoints(const QList<AnalysePointTemp> &in, QList<AnalysePointTemp> &out,
                                  int n, float maxTemp, float minTemp);
    static void samplePoints(const QList<QPointF> &in, QList<QPointF> &out, int n);
    static QPoint mapPointToSize(const QPoint &point, const QSize &from, const QSize &to);
    static QRect mapRectToSize(const QRect &rect, const QSize &from, const QSize &to);

    // --- Colour bars and display ranges ---

    static QImage createPaletteBarImage(const QList<PaletteEntry> &colours);
    static QImage createGradientBarImage(const QList<GradientKey> &keys);
    static float getRangeUpperLimit(float maximum, int mode);
    static float getRangeLowerLimit(float minimum, int mode);
};
