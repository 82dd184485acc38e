#pragma once

#include <QLinearGradient>
#include <QString>
#include <QSurfaceDataArray>

// What the 3-D temperature surface is built from: the temperature axis, the
// data rows and the colour gradient of a palette.
namespace SurfaceModel {

struct TemperatureAxis
{
    float min = 0.0f;
    float max = 0.0f;
    // Empty: the axis keeps its own format.
    QString labelFormat;
};

// The frame's range (Celsius) in the unit. Precision 0 labels whole numbers and
// widens the range outward to them (floor the minimum, ceil the maximum), so the
// surface stays inside; 1 and 2 label that many decimals. The unit symbol
// follows the number after a blank.
TemperatureAxis temperatureAxis(float minimum, float maximum, int unit, int precision,
                                const QString &unitSymbol);

// One data row per image column i, holding for each image row j the item
// (x = j, y = temperature of column i, row j in the unit, z = i). The matrix
// is row-major, width x height, Celsius. The caller owns the array.
QtDataVisualization::QSurfaceDataArray *buildRows(const float *temperatures, int width, int height, int unit);

// Palette entry k (bytes blue, green, red, unused) as the stop at k / 256;
// no stops without a palette.
QLinearGradient paletteGradient(const uchar *palette);

} // namespace SurfaceModel
