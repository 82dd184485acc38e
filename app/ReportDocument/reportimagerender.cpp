// The pictures of image elements: the infrared picture with its analysis
// objects drawn through the canvas, and the visible-light picture, histogram
// and profile of the related infrared image.
#include "ReportDocument/reportelementimage.h"

#include "Common/Core/commonfunction.h"
#include "Common/Image/infraredimage.h"
#include "Database/tablecommonsetting.h"
#include "Database/tablereportsetting.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportpage.h"
#include "UI/AnalysePanels/diagramimage.h"
#include "UI/AnalysePanels/histogramimage.h"
#include "UI/Common/Canvas/graphicsview.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

QString captureText(const InfraredImageInfo &facts)
{
    const QDateTime taken(QDate(facts.year, facts.month, facts.day),
                          QTime(facts.hour, facts.minute, facts.second), Qt::LocalTime);
    return taken.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

void ReportElementImage::renderInfrared(InfraredImage *image)
{
    const int scaleType = TableReportSetting().getSettingValue(QStringLiteral("reports_thermo_scale_type")).toInt();
    const QMap<qint64, Analyser_T> analysers = image->getAnalysers();
    const IMAGE_MEASURE_TEMP_PARAM stats = image->getTemperatureStatistics();
    const InfraredImageInfo facts = image->getImageInfo();
    const QImage picture = image->getInfraredImage();

    // Off screen, never shown. Nothing here hands control to the event loop, so no
    // other binding or deletion can run in the middle of this one.
    GraphicsView view;
    view.setImage(picture);
    view.setTemperScaleType(scaleType);
    view.setMeasureState(true);
    view.setFrameMeasureVisible(true);
    view.setMeasureRange(facts.temp_range_max, facts.temp_range_min,
                         CommonFunction::isModuleProduct(facts.camera_model) ? 1 : 0);
    view.updateFrameMeasure(QPointF(stats.max_x, stats.max_y), QPointF(stats.min_x, stats.min_y));

    m_info.objects.clear();
    for (auto it = analysers.constBegin(); it != analysers.constEnd(); ++it) {
        const Analyser_T &a = it.value();
        RegionTempStats measure;
        if (!image->measureAnalyser(it.key(), &measure))
            measure = RegionTempStats();
        view.createGraphicsItem(it.key(), CommonFunction::analyserTypeToItemType(a.analyser_type), a.name, a.point);
        view.setTemperScalePlace(it.key(), a.show_type);
        view.updateGraphicsItemTemp(it.key(), measure.maxTemp, measure.maxPos, measure.minTemp, measure.minPos,
                                    measure.avgTemp);
        m_info.objects.append({a, measure});
    }
    // The records as measured (their stored temperatures are refreshed by measuring).
    const QMap<qint64, Analyser_T> measured = image->getAnalysers();
    int index = 0;
    for (auto it = analysers.constBegin(); it != analysers.constEnd(); ++it, ++index) {
        if (measured.contains(it.key()))
            m_info.objects[index].analyser = measured.value(it.key());
    }
    view.setScaleFontSize(TableCommonSetting::settingValue(QStringLiteral("thermo_scale_font_size")).toInt());

    const QImage grabbed = view.grabSceneImage();
    setImage(grabbed.isNull() ? picture : grabbed);
    view.clearScene();

    const IMAGE_PARAMETERS param = image->getImageParam();
    m_info.cameraName = param.image_info.camera_model;
    m_info.captureTime = captureText(param.image_info);
    m_info.paletteIndex = param.display_param.palette_index;
    m_info.maxTemperature = stats.max_temp;
    m_info.minTemperature = stats.min_temp;
    m_info.avgTemperature = stats.avg_temp;
    m_info.rangeMax = param.image_info.temp_range_max;
    m_info.rangeMin = param.image_info.temp_range_min;
    const IMAGE_MAPPING_PARAM mapping = image->getMappingParam();
    m_info.scaleMax = mapping.tmax_mapping;
    m_info.scaleMin = mapping.tmin_mapping;
}

qint64 ReportElementImage::chooseObject(InfraredImage *image)
{
    const bool histogram = elementType() == ReportHistogram;
    const auto accepted = [histogram](const Analyser_T &a) {
        return histogram ? ReportBuilder::acceptsHistogramObject(a.analyser_type)
                         : ReportBuilder::acceptsDiagramObject(a.analyser_type);
    };
    const QMap<qint64, Analyser_T> analysers = image->getAnalysers();
    for (auto it = analysers.constBegin(); it != analysers.constEnd(); ++it) {
        if (it.value().name == relatedAnalyzeObject() && accepted(it.value()) && it.key() != -1)
            return it.key();
    }
    // Not tied to an object yet: the n-th sibling of the same key takes the n-th accepted object.
    int n = 0;
    for (ReportElementImage *sibling : page()->imageElements(elementType())) {
        if (sibling == this)
            break;
        if (sibling->relatedKeyElementId() == relatedKeyElementId())
            ++n;
    }
    for (auto it = analysers.constBegin(); it != analysers.constEnd(); ++it) {
        if (!accepted(it.value()))
            continue;
        if (n-- == 0) {
            storeRelatedAnalyzeObject(it.value().name);
            return it.key();
        }
    }
    return -1;
}

void ReportElementImage::drawRelated(InfraredImage *image)
{
    const QString fileName = QFileInfo(image->getFilePath()).fileName();
    const int code = elementType();
    if (code == ReportVlImage) {
        setImage(image->getVisibleImage());
        QString title = fileName;
        if (title.startsWith(QLatin1String("IRI")))
            title.replace(QLatin1String("IRI"), QLatin1String("VIS"));
        setImageTitle(title);
        return;
    }
    if (code != ReportHistogram && code != ReportDiagram)
        return;
    const qint64 id = chooseObject(image);
    if (id == -1)
        return;
    RegionTempStats measure;
    if (!image->measureAnalyser(id, &measure))
        return;
    const QString name = image->getAnalysers().value(id).name;
    const int unit = TableCommonSetting::settingValue(QStringLiteral("temperature_unit")).toInt();
    QList<QPointF> points;
    if (code == ReportHistogram) {
        if (!image->getAnalyserTemperatureList(id, false, points))
            return;
        const int precision = TableCommonSetting::settingValue(QStringLiteral("precision_level")).toInt();
        HistogramImage chart;
        // Within the page, so that a rectangle read from a file cannot ask for a giant chart.
        chart.setGeometry(geometry().intersected(QRectF(0, 0, kReportPageWidth, kReportPageHeight)).toRect());
        const int series = chart.addBarSeries();
        chart.setTempRange(measure.minTemp, measure.maxTemp);
        chart.setTempPrecision(precision);
        chart.setPercentPrecision(precision);
        chart.setTemperUnit(unit);
        chart.setHistogramData(series, points);
        chart.setObjectInfo(name, measureTempParam(measure), unit, precision);
        setImage(chart.grab(QRect(QPoint(0, 0), QSize(-1, -1))).toImage());
    } else {
        if (!image->getDiagram(id, false, points) || points.isEmpty())
            return;
        const int n = points.size();
        DiagramImage chart;
        const int series = chart.addLineSeries(QColor(Qt::red));
        chart.setAxisXRange(1, 0, quint64(n - 1));
        chart.setAxisXTickCount(n);
        chart.setAxisYTemperUnit(unit);
        chart.setDiagramSeries(series, unit, measure.maxTemp, measure.minTemp, points);
        chart.setObjectInfo(name, measureTempParam(measure), unit, 1);
        chart.setSeriesPointsVisible(series, false);
        setImage(chart.grab(QRect(QPoint(0, 0), QSize(-1, -1))).toImage());
    }
    setImageTitle(fileName);
}
