/*
 * Converts a Celsius matrix, its range and a colour palette into the objects a Qt surface graph
 * takes. Temperatures and axis limits go through the same unit conversion, so heights and axis
 * agree. The functions keep no state and can be called in any order.
 */
#include "UI/ImageAnalyse/surfacemodel.h"

#include "UI/AnalysePanels/chartlook.h"

#include <QColor>
#include <QVector3D>

#include <cmath>

using namespace QtDataVisualization;

namespace SurfaceModel {

TemperatureAxis temperatureAxis(float minimum, float maximum, int unit, int precision,
                                const QString &unitSymbol)
{
    TemperatureAxis axis;
    axis.min = ChartLook::toUnit(unit, minimum);
    axis.max = ChartLook::toUnit(unit, maximum);
    const QString suffix = QLatin1Char(' ') + unitSymbol;
    switch (precision) {
    case 0:
        // A converted range of 20.3 to 35.2 becomes 20 to 36.
        axis.min = std::floor(axis.min);
        axis.max = std::ceil(axis.max);
        axis.labelFormat = QStringLiteral("%d") + suffix;
        break;
    case 1:
        axis.labelFormat = QStringLiteral("%0.1f") + suffix;
        break;
    case 2:
        axis.labelFormat = QStringLiteral("%0.2f") + suffix;
        break;
    default:
        // Another precision leaves labelFormat empty and the range unrounded.
        break;
    }
    return axis;
}

QSurfaceDataArray *buildRows(const float *temperatures, int width, int height, int unit)
{
    auto *rows = new QSurfaceDataArray;
    // Bad input gives an empty array, not null, which the caller still owns.
    if (!temperatures || width <= 0 || height <= 0)
        return rows;
    rows->reserve(width);
    for (int i = 0; i < width; ++i) {
        auto *row = new QSurfaceDataRow(height);
        QSurfaceDataItem *item = row->data();
        for (int j = 0; j < height; ++j) {
            // With width 640, column 5 of row 2 is element 2 * 640 + 5 = 1285 and lands at x = 2,
            // z = 5. The index is widened before multiplying so that large matrices do not
            // overflow int.
            const float t = ChartLook::toUnit(unit, temperatures[qsizetype(j) * width + i]);
            item[j].setPosition(QVector3D(float(j), t, float(i)));
        }
        rows->append(row);
    }
    return rows;
}

QLinearGradient paletteGradient(const uchar *palette)
{
    QLinearGradient gradient;
    if (!palette)
        return gradient;
    QGradientStops stops;
    stops.reserve(256);
    for (int k = 0; k < 256; ++k) {
        const uchar *entry = palette + 4 * k;
        // The bytes are stored blue first, QColor takes red first. Entry 128 starts at byte 512
        // and becomes the stop at 0.5; the last stop is at 255 / 256, and its colour fills the
        // rest.
        stops.append({k / 256.0, QColor(entry[2], entry[1], entry[0])});
    }
    gradient.setStops(stops);
    return gradient;
}

} // namespace SurfaceModel
