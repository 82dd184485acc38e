// Export of analysis data: the request dialog, the writer on a worker thread
// and the chart pictures drawn on the widget's thread.
#include "UI/ImageAnalyse/imageanalysewidget.h"

#include "Common/ImageFiles/imagefilekinds.h"
#include "Common/Image/infraredimage.h"
#include "Database/tablecommonsetting.h"
#include "UI/AnalysePanels/diagramimage.h"
#include "UI/AnalysePanels/histogramimage.h"
#include "UI/ImageAnalyse/analysedataexport.h"
#include "UI/ImageAnalyse/exportanalysedata.h"

#include <QBuffer>
#include <QPixmap>

namespace {
// Text that is not a whole number gives 0.
int settingInt(const char *name)
{
    return TableCommonSetting::settingValue(QString::fromLatin1(name)).toInt();
}

bool savePixmap(QWidget *chart, const QString &path)
{
    // Encoded in memory, then written beside the old file and renamed over it when whole.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A size of -1 by -1 makes grab() take the whole widget, which need not be on screen. The
    // format is named because a buffer has no file name to derive it from.
    if (!buffer.open(QIODevice::WriteOnly) || !chart->grab(QRect(QPoint(0, 0), QSize(-1, -1))).save(&buffer, "PNG"))
        return false;
    return ImageFileKinds::writeFileAtomically(path, bytes);
}
} // namespace

void ImageAnalyseWidget::onExportData()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    ExportAnalyseData dialog;
    dialog.setAnalysers(image->getAnalysers());
    if (dialog.exec() != 1)
        return;
    startExport(dialog.getExportFunction(), dialog.getExportType(), dialog.getSelectedAnalysers(),
                dialog.getExportPath());
}

// Runs the export on a worker and hands the result back. The worker returns chart pictures as
// points and paths, because the charts are widgets and have to be drawn on the widget's thread.
void ImageAnalyseWidget::startExport(int function, int fileType, const QList<qint64> &ids, const QString &folder)
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    AnalyseDataExport::Request request;
    request.function = function;
    request.fileType = fileType;
    request.ids = ids;
    request.folder = folder;
    // Unit and precision are read before the job starts, so one export uses the same values
    // throughout.
    request.unit = settingInt("temperature_unit");
    request.precision = settingInt("precision_level");
    showBusyBox();
    const quint64 generation = jobs.generation();
    jobs.start([this, image, request, generation] {
        const AnalyseDataExport::Result result = AnalyseDataExport::run(image, request);
        jobs.post(generation, [this, result] {
            for (const AnalyseDataExport::Picture &picture : result.pictures) {
                if (picture.histogram)
                    emit sglGetHistogram(picture.id, picture.points, picture.path);
                else
                    emit sglGetDiagram(picture.id, picture.points, picture.path);
            }
            emit sglLoadBoxHide();
            emit sglExportFinished(result.written, result.failed);
            // These failures come from the writer. The charts are saved separately and give their
            // own warning.
            if (!result.failed.isEmpty())
                showWarning(QStringLiteral("IMAGE_ANALYSE_EXPORT_FAIL"));
        });
    });
}

void ImageAnalyseWidget::onGetDiagram(qlonglong id, QList<QPointF> showPoint, QString exportPath)
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    const int unit = settingInt("temperature_unit");
    RegionTempStats stats;
    // A line needs two points. The check also keeps n - 1 at 1 or more before it is converted to
    // an unsigned number.
    if (!image->measureAnalyser(id, &stats) || showPoint.size() <= 1)
        return;
    const int n = showPoint.size();
    DiagramImage chart;
    const int series = chart.addLineSeries(QColor(Qt::red));
    chart.setSeriesPointsVisible(series, false);
    // One tick for each point: five points give an axis from 0 to 4 with five ticks.
    chart.setAxisXRange(1, 0, quint64(n - 1));
    chart.setAxisXTickCount(n);
    chart.setAxisYTemperUnit(unit);
    // The maximum goes before the minimum here, while setTempRange of the histogram takes the
    // minimum first.
    chart.setDiagramSeries(series, unit, stats.maxTemp, stats.minTemp, showPoint);
    // The precision is fixed at 1 in the diagram; the histogram passes the user's setting.
    chart.setObjectInfo(image->getAnalysers().value(id).name, measureTempParam(stats), unit, 1);
    if (!savePixmap(&chart, exportPath))
        showWarning(QStringLiteral("IMAGE_ANALYSE_EXPORT_FAIL"));
}

void ImageAnalyseWidget::onGetHistogram(qlonglong id, QList<QPointF> showPoint, QString exportPath)
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    const int precision = settingInt("precision_level");
    const int unit = settingInt("temperature_unit");
    RegionTempStats stats;
    // Without a measurement no file is written and no warning appears.
    if (!image->measureAnalyser(id, &stats))
        return;
    HistogramImage chart;
    const int series = chart.addBarSeries();
    chart.setTempRange(stats.minTemp, stats.maxTemp);
    chart.setTempPrecision(precision);
    // Percentages use the same precision setting as temperatures.
    chart.setPercentPrecision(precision);
    chart.setTemperUnit(unit);
    chart.setHistogramData(series, showPoint);
    chart.setObjectInfo(image->getAnalysers().value(id).name, measureTempParam(stats), unit, precision);
    if (!savePixmap(&chart, exportPath))
        showWarning(QStringLiteral("IMAGE_ANALYSE_EXPORT_FAIL"));
}
