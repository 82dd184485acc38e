/*
 * Turns a picture's temperatures into a compact record and evaluates rectangles on it. readPicture
 * fills the record with hundredths of a degree as 16-bit values, in row order. computeRegion then
 * takes the outlines from GetContour and the maximum, minimum and mean from rectangleValues. Both
 * refuse a record whose sample count does not match its size. clampRegion makes a rectangle inside
 * the picture from two corners.
 */
#include "UI/ImageAlgorithm/trendimagerecord.h"

#include "Common/Core/commonfunction.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"

#include <IsoContour.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <limits>
#include <memory>
#include <new>

namespace TrendRecords {

// Cuts towards zero and saturates: 36.678 becomes 3667, and 500 degrees becomes 32767, which reads
// back as 327.67. The limits are tested before the cast because converting a double outside the
// target's range is undefined. NaN becomes 0.
qint16 toHundredths(float celsius)
{
    if (std::isnan(celsius))
        return 0;
    const double scaled = std::trunc(double(celsius) * 100.0);
    if (scaled >= double(std::numeric_limits<qint16>::max()))
        return std::numeric_limits<qint16>::max();
    if (scaled <= double(std::numeric_limits<qint16>::min()))
        return std::numeric_limits<qint16>::min();
    return qint16(scaled);
}

QVector<qint16> toHundredths(const float *celsius, int count)
{
    QVector<qint16> out(count);
    qint16 *data = out.data();
    for (int i = 0; i < count; ++i)
        data[i] = toHundredths(celsius[i]);
    return out;
}

// The date fields are cut to their leading digits and read as local time. If they form no valid
// date and time, the fallback is returned unchanged.
qint64 captureTime(const InfraredImageInfo &info, qint64 fallback)
{
    const auto digits = [](int value, int n) { return CommonFunction::getLeadingDigits(value, n); };
    const QDateTime taken(QDate(digits(info.year, 4), digits(info.month, 2), digits(info.day, 2)),
                          QTime(digits(info.hour, 2), digits(info.minute, 2), digits(info.second, 2)),
                          Qt::LocalTime);
    return taken.isValid() ? taken.toMSecsSinceEpoch() : fallback;
}

bool rectangleValues(const TrendImageRecord &record, const QRect &region, TrendRegionValues &values)
{
    // Parts of the region outside the picture are ignored; only a region wholly outside, or empty,
    // fails.
    const QRect inside = region.intersected(QRect(0, 0, record.width, record.height));
    if (inside.isEmpty() || record.temperatures.size() != qint64(record.width) * qint64(record.height))
        return false;
    const qint16 *samples = record.temperatures.constData();
    // Starting from a real sample instead of 0 keeps the maximum right when all temperatures are
    // below zero.
    qint16 highest = samples[qint64(inside.top()) * record.width + inside.left()];
    qint16 lowest = highest;
    double sum = 0.0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const qint16 *row = samples + qint64(y) * record.width;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            highest = qMax(highest, row[x]);
            lowest = qMin(lowest, row[x]);
            sum += row[x];
        }
    }
    values.maxTemp = float(highest) / 100.0f;
    values.minTemp = float(lowest) / 100.0f;
    // The mean keeps its fraction: samples 2000, 2001 and 2003 give 6004 / 3 / 100, about 20.013
    // degrees.
    values.avgTemp = float(sum / (double(inside.width()) * inside.height()) / 100.0);
    return true;
}

// rightBottom is exclusive and may equal width and height, while a QRect built from two points
// includes both. Hence the minus 1: (10, 10) and (20, 15) give 10 x 5 pixels. Corners in reversed
// order give an empty rectangle.
QRect clampRegion(const QPoint &leftTop, const QPoint &rightBottom, int width, int height)
{
    const int x0 = qBound(0, leftTop.x(), qMax(width, 0));
    const int y0 = qBound(0, leftTop.y(), qMax(height, 0));
    const int x1 = qBound(0, rightBottom.x(), qMax(width, 0));
    const int y1 = qBound(0, rightBottom.y(), qMax(height, 0));
    if (x1 <= x0 || y1 <= y0)
        return QRect();
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

TrendContourResult computeRegion(const TrendImageRecord &record, const QRect &region)
{
    TrendContourResult result;
    const qint64 samples = qint64(record.width) * qint64(record.height);
    if (region.isEmpty() || record.width <= 0 || record.height <= 0 || record.temperatures.size() != samples)
        return result;
    std::vector<ContourRegionStats> stats;
    std::vector<std::vector<cv::Point>> outlines;
    // Height goes before width, and the right and bottom ends are exclusive, hence the plus 1. The
    // region is passed on unclipped, so it should lie inside the picture, as results of
    // clampRegion do.
    GetContour(record.temperatures.constData(), record.height, record.width, region.left(), region.top(),
               region.right() + 1, region.bottom() + 1, &stats, &outlines);
    result.contours.reserve(int(outlines.size()));
    for (const std::vector<cv::Point> &outline : outlines) {
        QVector<QPoint> contour;
        contour.reserve(int(outline.size()));
        for (const cv::Point &p : outline)
            contour.append(QPoint(p.x, p.y));
        result.contours.append(contour);
    }
    // The lines are the rectangle's: its hottest region only outlines where the heat is.
    result.hasValues = rectangleValues(record, region, result.values);
    return result;
}

// Needs record.imagePath to be set. The other fields are written only after the temperatures were
// read, so a failed call leaves the record as it was.
bool readPicture(TrendImageRecord &record, qint64 fallbackTime, bool useOpen)
{
    ImageManagement *registry = ImageManagement::instance();
    InfraredImage *opened = registry->openImage(record.imagePath);
    if (!opened)
        return false;
    const ImageBorrow image = registry->borrow(opened->getUid(), ImageManagement::Full);
    // Without useOpen, a borrow that did not open the picture itself is refused.
    if (!image || !(useOpen || image.openedHere()))
        return false;
    bool ok = false;
    const int width = image->getWidth();
    const int height = image->getHeight();
    if (width > 0 && height > 0) {
        const size_t count = size_t(width) * size_t(height);
        // A failed allocation gives null here and ends in false instead of an exception.
        std::unique_ptr<float[]> celsius(new (std::nothrow) float[count]);
        if (celsius && image->getTemperatureData(celsius.get())) {
            record.width = width;
            record.height = height;
            record.captureTime = captureTime(image->getImageParam().image_info, fallbackTime);
            record.temperatures = toHundredths(celsius.get(), int(count));
            ok = true;
        }
    }
    return ok;
}

} // namespace TrendRecords
