#pragma once

#include "ReportDocument/reportpicturerenderer.h"

#include <QImage>

// The pictures of report image elements: the infrared image with its objects
// drawn through the canvas, off screen, and the histogram and profile charts
// of one object.
QImage renderReportInfraredPicture(const ReportInfraredScene &scene);
QImage renderReportHistogramPicture(const ReportChartData &chart);
QImage renderReportProfilePicture(const ReportChartData &chart);

// The drawing functions of the report model's pictures: those above and the caption-bar
// export pictures (reportexportpicture.h).
ReportBuilder::PictureRenderer reportPictureRenderer();
// Makes the report model draw its pictures through them; the program does so as it starts.
void installReportPictureRenderer();
