/*
 * Draws the report's pictures by filling a widget that is never shown and grabbing it into a
 * QImage. Each drawing function builds its own widget on the stack, so the calls share no state
 * here and can come in any order. reportPictureRenderer gathers their addresses, with the export
 * drawing function, into one bundle, and installReportPictureRenderer hands that to ReportBuilder.
 * The charts are QWidgets, so drawing needs a running application object and the GUI thread.
 */
#include "UI/ReportEdit/reportimagepicture.h"

#include "Common/Core/commonfunction.h"
#include "Common/ImageFiles/infraredimagerecords.h"
#include "UI/AnalysePanels/diagramimage.h"
#include "UI/AnalysePanels/histogramimage.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/ReportEdit/reportexportpicture.h"

#include <QPixmap>

QImage renderReportInfraredPicture(const ReportInfraredScene &scene)
{
    // Off screen, never shown. Nothing here hands control to the event loop, so no
    // other binding or deletion can run in the middle of this one.
    GraphicsView view;
    view.setImage(scene.picture);
    view.setTemperScaleType(scene.scaleType);
    view.setMeasureState(true);
    view.setFrameMeasureVisible(true);
    view.setMeasureRange(scene.rangeMax, scene.rangeMin, scene.moduleProduct ? 1 : 0);
    view.updateFrameMeasure(scene.maxPos, scene.minPos);
    // The id links the three calls, so an item has to be created before its scale place and
    // temperatures can be set.
    for (const ReportInfraredScene::Object &o : scene.objects) {
        const Analyser_T &a = o.object.analyser;
        const RegionTempStats &m = o.object.measure;
        view.createGraphicsItem(o.id, CommonFunction::analyserTypeToItemType(a.analyser_type), a.name, a.point);
        view.setTemperScalePlace(o.id, a.show_type);
        view.updateGraphicsItemTemp(o.id, m.maxTemp, m.maxPos, m.minTemp, m.minPos, m.avgTemp);
    }
    view.setScaleFontSize(scene.scaleFontSize);
    // Taken before clearScene, since the items must still be in the scene to appear in the
    // picture.
    const QImage grabbed = view.grabSceneImage();
    view.clearScene();
    return grabbed;
}

QImage renderReportHistogramPicture(const ReportChartData &chart)
{
    HistogramImage widget;
    widget.setGeometry(QRect(QPoint(0, 0), chart.size));
    const int series = widget.addBarSeries();
    widget.setTempRange(chart.measure.minTemp, chart.measure.maxTemp);
    widget.setTempPrecision(chart.precision);
    widget.setPercentPrecision(chart.precision);
    widget.setTemperUnit(chart.unit);
    widget.setHistogramData(series, chart.points);
    widget.setObjectInfo(chart.objectName, measureTempParam(chart.measure), chart.unit, chart.precision);
    // A size of -1 by -1 makes grab take everything from the origin to the widget's right and
    // bottom edges, here the chart.size set above.
    return widget.grab(QRect(QPoint(0, 0), QSize(-1, -1))).toImage();
}

QImage renderReportProfilePicture(const ReportChartData &chart)
{
    const int n = chart.points.size();
    // Without points n - 1 would be -1 and wrap to a huge quint64 as the end of the x axis, so the
    // caller gets a null image instead. With 5 points the axis ends at 4 and has 5 ticks.
    if (n == 0)
        return QImage();
    DiagramImage widget;
    const int series = widget.addLineSeries(QColor(Qt::red));
    widget.setAxisXRange(1, 0, quint64(n - 1));
    widget.setAxisXTickCount(n);
    widget.setAxisYTemperUnit(chart.unit);
    widget.setDiagramSeries(series, chart.unit, chart.measure.maxTemp, chart.measure.minTemp, chart.points);
    widget.setObjectInfo(chart.objectName, measureTempParam(chart.measure), chart.unit, 1);
    widget.setSeriesPointsVisible(series, false);
    return widget.grab(QRect(QPoint(0, 0), QSize(-1, -1))).toImage();
}

ReportBuilder::PictureRenderer reportPictureRenderer()
{
    ReportBuilder::PictureRenderer renderer;
    renderer.infrared = &renderReportInfraredPicture;
    renderer.histogram = &renderReportHistogramPicture;
    renderer.profile = &renderReportProfilePicture;
    renderer.exportPicture = &renderReportExportPicture;
    return renderer;
}

void installReportPictureRenderer()
{
    ReportBuilder::setPictureRenderer(reportPictureRenderer());
}
