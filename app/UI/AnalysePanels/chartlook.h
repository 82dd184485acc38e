#pragma once

#include <QFont>
#include <QString>
#include <QtCharts/QChartGlobal>

QT_CHARTS_BEGIN_NAMESPACE
class QAbstractAxis;
class QChart;
class QChartView;
QT_CHARTS_END_NAMESPACE

// The look the temperature charts share: a dark view without margins, a
// hidden legend, 12 px light grey axis texts and no grid lines.
namespace ChartLook {

// The 12 px font of every axis label and title.
QFont axisFont();

// Antialiasing, the dark background, no margins or rounding, no chart
// background, the legend hidden at the bottom.
void applyViewLook(QtCharts::QChartView *view);

// Label and title font and colour; no grid or minor grid lines.
void styleAxis(QtCharts::QAbstractAxis *axis);

// Takes the axis out of the chart and frees it. Its labels leave the picture
// at once, not only when the chart frees their items later.
void removeAxis(QtCharts::QChart *chart, QtCharts::QAbstractAxis *axis);

// "PUBLIC_MODULE_Temp" translated, then the unit symbol in brackets:
// Celsius for 0, Kelvin for 1, Fahrenheit for 2.
QString temperatureTitle(int unit);

// A Celsius value in the unit (Kelvin x + 273.15, Fahrenheit x * 1.8 + 32),
// unrounded; any other code leaves it in Celsius.
float toUnit(int unit, float celsius);

} // namespace ChartLook
