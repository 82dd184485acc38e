#pragma once

#include <QImage>
#include <QSize>

class ReportElementImage;

// The export picture of an image element: its caption bar (the infrared bar
// for an infrared image, the simple bar for other pictures) at five times its
// size, grabbed whole.
QImage renderReportExportPicture(ReportElementImage *element, const QSize &pixels);
