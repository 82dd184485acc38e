#pragma once

#include "Common/Core/analyseparam.h"

#include <QDebug>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <cstddef>

// Frame scans and region helpers of InfraredImage, free of the image.
namespace infraredimage_p {

// Files are read whole only up to this size.
constexpr qint64 kMaxWholeRead = qint64(256) << 20;

// Rows [rowBegin, rowEnd) and columns [colBegin, colEnd) that the frame
// statistics scan; empty when either range is.
struct ScanRegion
{
    int rowBegin = 0;
    int rowEnd = 0;
    int colBegin = 0;
    int colEnd = 0;

    bool isEmpty() const { return rowBegin >= rowEnd || colBegin >= colEnd; }
};

// The whole frame when margin <= 0 or reaches the width or height; else the
// frame less the margin, and for file-analysis pictures ten more rows and
// columns at the bottom and the right.
ScanRegion statisticsRegion(int width, int height, int margin, bool fileAnalysis);

// Index of the centre pixel of a frame: (height / 2) x width + width / 2;
// -1 for an empty frame.
qint64 centreIndex(int width, int height);

// Extremes and mean of a temperature frame; ties keep the first pixel in scan
// order. The average is 0 when nothing was scanned.
struct TemperatureScan
{
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    QPoint maxPos;
    QPoint minPos;
    float average = 0.0f;
    qint64 count = 0;
};
TemperatureScan scanTemperatures(const float *temps, int width, const ScanRegion &region);

// Extremes and mean of a raw frame as signed values; the mean is the 64-bit sum
// divided by the count (truncated), 0 when nothing was scanned.
struct RawScan
{
    qint16 maxValue = -32768;
    qint16 minValue = 32767;
    QPoint maxPos;
    QPoint minPos;
    qint16 average = 0;
    qint64 count = 0;
};
RawScan scanRaw(const qint16 *y16, int width, const ScanRegion &region);

// The pixels an area can cover within a width x height frame: its points'
// bounding box widened by two pixels, clipped to the frame; empty without points.
QRect areaBox(const AnalyseParam &area, int width, int height);

// CommonFunction's region functions run over the area's bounding box only:
// the same pixels, order and results as over the whole frame.
bool boxedTempStats(const float *temps, int width, int height, const AnalyseParam &area,
                    RegionTempStats &out);
bool boxedY16Stats(const qint16 *frame, int width, int height, const AnalyseParam &area,
                   RegionY16Stats &out);
void boxedPointTemps(const float *temps, int width, int height, const AnalyseParam &area,
                     QList<AnalysePointTemp> &out);
void boxedPointY16(const qint16 *frame, int width, int height, const AnalyseParam &area,
                   QList<AnalysePointY16> &out);

// A new picture with red and blue exchanged, copied from width x height pixels
// of the given layout; the source is only read.
inline QImage swappedCopy(const uchar *data, int width, int height, int bytesPerLine,
                          QImage::Format format)
{
    const QImage view(data, width, height, bytesPerLine, format);
    return view.rgbSwapped();
}

// The outline that the contour tracer finds from a stroke, each stroke point
// first clamped into the width x height frame; empty when nothing is found.
QList<QPoint> retracedContour(const QList<QPoint> &stroke, int width, int height);

// The debug line of a load that threw: the loader's label and the exception's text.
inline void logLoadException(const char *label, const char *what)
{
    qDebug().noquote() << QString::fromLatin1(label) + QString::fromLocal8Bit(what);
}

// True when name starts with one of the entries (case-sensitive).
bool startsWithAny(const QString &name, const char *const *entries, size_t count);

} // namespace infraredimage_p
