// What the 3-D surface is built from, without a graph: the temperature axis
// in three units and precisions (whole numbers widen outward), the data rows
// of a 4 x 3 matrix, and the gradient of a palette table.

#include "charttestsupport.h"

#include "UI/ImageAnalyse/surfacemodel.h"

#include <memory>

using namespace QtDataVisualization;

namespace {

struct AxisCase
{
    float min;
    float max;
    int unit;
    int precision;
    float axisMin;
    float axisMax;
    const char *format;
};

TEST(SurfaceModel, TemperatureAxis)
{
    const AxisCase cases[] = {
        {0.0f, 100.0f, 2, 1, 32.0f, 212.0f, "%0.1f ℉"},
        {0.0f, 100.0f, 1, 2, 273.15f, 373.15f, "%0.2f K"},
        // Whole numbers widen outward, so the surface stays inside the axis.
        {20.7f, 35.9f, 0, 0, 20.0f, 36.0f, "%d ℃"},
        {20.7f, 35.9f, 2, 0, 69.0f, 97.0f, "%d ℉"}, // 69.26 .. 96.62
        {-5.5f, -0.2f, 0, 0, -6.0f, 0.0f, "%d ℃"},
        {20.0f, 30.0f, 0, 0, 20.0f, 30.0f, "%d ℃"}, // whole already
        {25.0f, 25.0f, 0, 1, 25.0f, 25.0f, "%0.1f ℃"}, // a uniform frame
        {20.7f, 35.9f, 0, 3, 20.7f, 35.9f, ""}, // the axis keeps its format
    };
    for (const AxisCase &c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.min << " .. " << c.max << ", unit " << c.unit << ", precision " << c.precision);
        const QString symbol = c.unit == 2 ? QStringLiteral("℉")
            : c.unit == 1                  ? QStringLiteral("K")
                                           : QStringLiteral("℃");
        const SurfaceModel::TemperatureAxis axis =
            SurfaceModel::temperatureAxis(c.min, c.max, c.unit, c.precision, symbol);
        EXPECT_NEAR(axis.min, c.axisMin, 1e-4);
        EXPECT_NEAR(axis.max, c.axisMax, 1e-4);
        EXPECT_EQ(axis.labelFormat, QString::fromUtf8(c.format));
    }
}

TEST(SurfaceModel, OneRowPerImageColumn)
{
    // 4 columns, 3 rows; the temperature of column i, row j is 10 j + i.
    const int width = 4;
    const int height = 3;
    float matrix[width * height];
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            matrix[j * width + i] = 10.0f * j + i;
    std::unique_ptr<QSurfaceDataArray> rows(SurfaceModel::buildRows(matrix, width, height, 0));
    ASSERT_EQ(rows->size(), 4);
    for (int i = 0; i < width; ++i) {
        ASSERT_EQ(rows->at(i)->size(), 3);
        for (int j = 0; j < height; ++j) {
            const QSurfaceDataItem &item = rows->at(i)->at(j);
            EXPECT_FLOAT_EQ(item.x(), float(j));
            EXPECT_FLOAT_EQ(item.z(), float(i));
            EXPECT_FLOAT_EQ(item.y(), 10.0f * j + i);
        }
    }
    // The item at x = 1, z = 2: image row 1, column 2.
    EXPECT_FLOAT_EQ(rows->at(2)->at(1).y(), 12.0f);
    qDeleteAll(*rows);

    std::unique_ptr<QSurfaceDataArray> fahrenheit(SurfaceModel::buildRows(matrix, width, height, 2));
    EXPECT_NEAR(fahrenheit->at(3)->at(2).y(), 23.0 * 1.8 + 32.0, 1e-4);
    qDeleteAll(*fahrenheit);

    for (const auto &empty : {std::make_pair(0, 3), std::make_pair(4, 0), std::make_pair(-1, 3)}) {
        std::unique_ptr<QSurfaceDataArray> none(
            SurfaceModel::buildRows(matrix, empty.first, empty.second, 0));
        EXPECT_TRUE(none->isEmpty());
    }
    std::unique_ptr<QSurfaceDataArray> none(SurfaceModel::buildRows(nullptr, width, height, 0));
    EXPECT_TRUE(none->isEmpty());
}

TEST(SurfaceModel, PaletteGradient)
{
    // Entry k: blue k, green 255 - k, red k / 2, and an alpha byte that is not read.
    uchar table[1024];
    for (int k = 0; k < 256; ++k) {
        table[4 * k] = uchar(k);
        table[4 * k + 1] = uchar(255 - k);
        table[4 * k + 2] = uchar(k / 2);
        table[4 * k + 3] = 7;
    }
    const QGradientStops stops = SurfaceModel::paletteGradient(table).stops();
    ASSERT_EQ(stops.size(), 256);
    EXPECT_DOUBLE_EQ(stops.first().first, 0.0);
    EXPECT_DOUBLE_EQ(stops.at(128).first, 0.5);
    EXPECT_DOUBLE_EQ(stops.last().first, 255.0 / 256.0);
    EXPECT_EQ(stops.at(0).second, QColor(0, 255, 0));
    EXPECT_EQ(stops.at(200).second, QColor(100, 55, 200));
    EXPECT_EQ(stops.at(255).second.alpha(), 255);
    // Without a table no stops are set (Qt then reports its black-to-white default).
    const QGradientStops none = SurfaceModel::paletteGradient(nullptr).stops();
    ASSERT_EQ(none.size(), 2);
    EXPECT_EQ(none.first().second, QColor(Qt::black));
    EXPECT_EQ(none.last().second, QColor(Qt::white));
}

} // namespace
