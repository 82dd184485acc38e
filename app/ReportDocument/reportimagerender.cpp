// The pictures of image elements: the infrared picture with its analysis
// objects, and the visible-light picture, histogram and profile of the related
// infrared image; the drawing is the installed renderer's.
#include "ReportDocument/reportelementimage.h"

#include "Common/Core/commonfunction.h"
#include "Common/Image/infraredimage.h"
#include "Database/tablecommonsetting.h"
#include "Database/tablereportsetting.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportpage.h"
#include "ReportDocument/reportpicturerenderer.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// Holds the drawing functions for the three kinds of picture. Each one may be unset, so it is
// tested before it is called.
ReportBuilder::PictureRenderer g_pictureRenderer;

QString captureText(const InfraredImageInfo &facts)
{
    // A date that is not valid, such as month 0, makes the whole time invalid, and the text is
    // then empty.
    const QDateTime taken(QDate(facts.year, facts.month, facts.day),
                          QTime(facts.hour, facts.minute, facts.second), Qt::LocalTime);
    return taken.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

namespace ReportBuilder {

void setPictureRenderer(const PictureRenderer &renderer)
{
    g_pictureRenderer = renderer;
}

PictureRenderer pictureRenderer()
{
    return g_pictureRenderer;
}

} // namespace ReportBuilder

// Collects the picture, the ranges and the measured objects into a scene, lets the renderer draw
// it, and keeps the same facts in m_info for captions and tables. The old object list is replaced
// on each run.
void ReportElementImage::renderInfrared(InfraredImage *image)
{
    const int scaleType = TableReportSetting().getSettingValue(QStringLiteral("reports_thermo_scale_type")).toInt();
    const QMap<qint64, Analyser_T> analysers = image->getAnalysers();
    const IMAGE_MEASURE_TEMP_PARAM stats = image->getTemperatureStatistics();
    const InfraredImageInfo facts = image->getImageInfo();
    const QImage picture = image->getInfraredImage();

    ReportInfraredScene scene;
    scene.picture = picture;
    scene.scaleType = scaleType;
    scene.rangeMax = facts.temp_range_max;
    scene.rangeMin = facts.temp_range_min;
    scene.moduleProduct = CommonFunction::isModuleProduct(facts.camera_model);
    scene.maxPos = QPointF(stats.max_x, stats.max_y);
    scene.minPos = QPointF(stats.min_x, stats.min_y);

    m_info.objects.clear();
    for (auto it = analysers.constBegin(); it != analysers.constEnd(); ++it) {
        RegionTempStats measure;
        // A failed measurement may leave values behind, so the measure is reset. The object is
        // still listed, which keeps both lists complete.
        if (!image->measureAnalyser(it.key(), &measure))
            measure = RegionTempStats();
        scene.objects.append({it.key(), {it.value(), measure}});
        m_info.objects.append({it.value(), measure});
    }
    // The records as measured (their stored temperatures are refreshed by measuring).
    const QMap<qint64, Analyser_T> measured = image->getAnalysers();
    // Both loops walk the same map copy and the first adds one entry per object, so index points
    // at the entry for it.key(). An object no longer found after measuring keeps its earlier
    // record.
    int index = 0;
    for (auto it = analysers.constBegin(); it != analysers.constEnd(); ++it, ++index) {
        if (measured.contains(it.key()))
            m_info.objects[index].analyser = measured.value(it.key());
    }
    scene.scaleFontSize = TableCommonSetting::settingValue(QStringLiteral("thermo_scale_font_size")).toInt();

    // With no infrared function set, or when it returns a null image, the plain infrared picture
    // is shown without drawn objects.
    const QImage drawn = g_pictureRenderer.infrared ? g_pictureRenderer.infrared(scene) : QImage();
    setImage(drawn.isNull() ? picture : drawn);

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

// Finds the analysis object this chart shows and returns its id, or -1 for none. An object with
// the stored name is preferred; otherwise one is picked by the element's position among its
// siblings and its name is stored, so later calls find it by name. The element must be on a page,
// since page() is used without a check.
qint64 ReportElementImage::chooseObject(InfraredImage *image)
{
    const bool histogram = elementType() == ReportHistogram;
    const auto accepted = [histogram](const Analyser_T &a) {
        return histogram ? ReportBuilder::acceptsHistogramObject(a.analyser_type)
                         : ReportBuilder::acceptsDiagramObject(a.analyser_type);
    };
    const QMap<qint64, Analyser_T> analysers = image->getAnalysers();
    for (auto it = analysers.constBegin(); it != analysers.constEnd(); ++it) {
        // The type is checked as well as the name, so an object of the same name that this chart
        // cannot show is passed over. The id -1 is refused because it means "none" to the caller.
        if (it.value().name == relatedAnalyzeObject() && accepted(it.value()) && it.key() != -1)
            return it.key();
    }
    // Not tied to an object yet: the n-th sibling of the same key takes the n-th accepted object.
    int n = 0;
    // Only elements of the same type are counted, so histograms and profiles are numbered
    // separately. The third histogram of an image counts two before itself, n = 2, and takes the
    // third accepted object.
    for (ReportElementImage *sibling : page()->imageElements(elementType())) {
        if (sibling == this)
            break;
        if (sibling->relatedKeyElementId() == relatedKeyElementId())
            ++n;
    }
    for (auto it = analysers.constBegin(); it != analysers.constEnd(); ++it) {
        if (!accepted(it.value()))
            continue;
        // The test uses n before lowering it: with n = 1 the first accepted object sees 1 and is
        // skipped, the second sees 0 and is taken.
        if (n-- == 0) {
            storeRelatedAnalyzeObject(it.value().name);
            return it.key();
        }
    }
    // Reached when there are fewer accepted objects than siblings that want one.
    return -1;
}

// Fills the element from the related infrared image, by element type. The early returns for a
// missing object or failed data come before setImage, so they leave the present picture and title
// alone.
void ReportElementImage::drawRelated(InfraredImage *image)
{
    const QString fileName = QFileInfo(image->getFilePath()).fileName();
    const int code = elementType();
    if (code == ReportVlImage) {
        setImage(image->getVisibleImage());
        // The visible picture is titled after the infrared file: "IRI_0001.jpg" becomes
        // "VIS_0001.jpg". Names that do not start with "IRI" are kept.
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
    ReportChartData chart;
    chart.objectName = image->getAnalysers().value(id).name;
    chart.measure = measure;
    chart.unit = TableCommonSetting::settingValue(QStringLiteral("temperature_unit")).toInt();
    QImage drawn;
    if (code == ReportHistogram) {
        if (!image->getAnalyserTemperatureList(id, false, chart.points))
            return;
        chart.precision = TableCommonSetting::settingValue(QStringLiteral("precision_level")).toInt();
        // Within the page, so that a rectangle read from a file cannot ask for a giant chart.
        chart.size = geometry().intersected(QRectF(0, 0, kReportPageWidth, kReportPageHeight)).toRect().size();
        if (g_pictureRenderer.histogram)
            drawn = g_pictureRenderer.histogram(chart);
    } else {
        // A profile needs at least one point, while a histogram is handed to the renderer even
        // when its list is empty.
        if (!image->getDiagram(id, false, chart.points) || chart.points.isEmpty())
            return;
        if (g_pictureRenderer.profile)
            drawn = g_pictureRenderer.profile(chart);
    }
    // With no matching drawing function set, drawn is still null here, so setImage is given a null
    // image and the title is set all the same.
    setImage(drawn);
    setImageTitle(fileName);
}
