#pragma once

#include <QImage>

struct ReportChartData;
struct ReportInfraredScene;

// The pictures of report image elements: the infrared image with its objects
// drawn through the canvas, off screen, and the histogram and profile charts
// of one object.
QImage renderReportInfraredPicture(const ReportInfraredScene &scene);
QImage renderReportHistogramPicture(const ReportChartData &chart);
QImage renderReportProfilePicture(const ReportChartData &chart);

// Makes the report model draw its image elements through the functions above.
void installReportImagePictureRenderer();
