#pragma once

#include "ReportDocument/reportirimageinfo.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

// What the infrared picture of an image element shows: the false-colour
// image with its frame measurement and its analysis objects, labelled with
// their measurements.
struct ReportInfraredScene
{
    struct Object
    {
        qint64 id = -1;
        ReportIrImageObject object;
    };

    QImage picture;
    int scaleType = 0; // the place of the temperature labels
    int scaleFontSize = 0;
    float rangeMax = 0.0f;
    float rangeMin = 0.0f;
    bool moduleProduct = false;
    QPointF maxPos;
    QPointF minPos;
    QList<Object> objects;
};

// The chart of one analysis object: its histogram or its profile.
struct ReportChartData
{
    QString objectName;
    RegionTempStats measure;
    QList<QPointF> points;
    int unit = 0;
    int precision = 1;
    // The histogram's size: the element's within the page.
    QSize size;
};

class ReportElementImage;

namespace ReportBuilder {

// Draws the pictures of image elements that take the canvas, the charts or the
// caption bars. Installed by the report editing page as the program starts;
// without it an infrared image element shows the plain picture, histograms and
// profiles stay empty and the export takes the element's plain picture.
struct PictureRenderer
{
    QImage (*infrared)(const ReportInfraredScene &scene) = nullptr;
    QImage (*histogram)(const ReportChartData &chart) = nullptr;
    QImage (*profile)(const ReportChartData &chart) = nullptr;
    // The export picture of an image element, by its caption bar, of the given pixel size.
    QImage (*exportPicture)(ReportElementImage *element, const QSize &pixels) = nullptr;
};
void setPictureRenderer(const PictureRenderer &renderer);
PictureRenderer pictureRenderer();

} // namespace ReportBuilder
