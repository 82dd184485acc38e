#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <vector>

struct ContourRegionStats;
struct InfraredImageInfo;

using ContourList = QList<QVector<QPoint>>;

// One picture of a temperature trend. The temperatures are hundredths of a
// degree Celsius, row by row; copies of a record share them (implicitly shared,
// never freed twice, freed with the last copy).
struct TrendImageRecord
{
    QString imagePath;
    ContourList contours;
    int width = 0;
    int height = 0;
    qint64 captureTime = 0; // ms since the epoch, local time
    QVector<qint16> temperatures;
    bool wholeImageDone = false;
    float regionMaxTemp = 0.0f;
    float regionMinTemp = 0.0f;
    float regionAvgTemp = 0.0f;
    float wholeMaxTemp = 0.0f;
    float wholeMinTemp = 0.0f;
    float wholeAvgTemp = 0.0f;
    int orderNumber = 0;
};

// Maximum, minimum and mean of a region in degrees Celsius.
struct TrendRegionValues
{
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    float avgTemp = 0.0f;
};

// What one region computation gave: the outlines of its hottest part and the
// values of the whole rectangle (what the lines MaxT, MinT and AvgT plot).
struct TrendContourResult
{
    ContourList contours;
    bool hasValues = false;
    TrendRegionValues values;
};

namespace TrendRecords {

// A temperature as hundredths of a degree, truncated toward zero and held at
// the ends of the 16-bit range (-327.68 and 327.67 degrees); NaN gives 0.
qint16 toHundredths(float celsius);
QVector<qint16> toHundredths(const float *celsius, int count);

// The capture time of a picture's date and time fields (the year's first four
// digits, the others' first two) as local time in ms since the epoch; fallback
// when they form no valid date and time.
qint64 captureTime(const InfraredImageInfo &info, qint64 fallback);

// Highest, lowest and mean temperature of a rectangle of the record's
// temperatures, in degrees. False for an empty rectangle.
bool rectangleValues(const TrendImageRecord &record, const QRect &region, TrendRegionValues &values);

// The rectangle of columns x0..x1-1 and rows y0..y1-1 kept inside a
// width x height picture; empty when nothing of it is inside.
QRect clampRegion(const QPoint &leftTop, const QPoint &rightBottom, int width, int height);

// The outlines of the hottest region of a rectangle of the record's
// temperatures and the rectangle's values; nothing for an empty rectangle or a
// record without temperatures.
TrendContourResult computeRegion(const TrendImageRecord &record, const QRect &region);

// Reads the picture of the record's path into it: size, capture time (fallback
// when the picture's date is no valid one) and temperatures. The picture is
// opened through the registry of open images and closed again; a picture that
// is already open elsewhere is read as it is and left open when useOpen is
// true, else counts as unreadable. False, changing nothing, when it cannot be
// read.
bool readPicture(TrendImageRecord &record, qint64 fallbackTime, bool useOpen);

} // namespace TrendRecords
