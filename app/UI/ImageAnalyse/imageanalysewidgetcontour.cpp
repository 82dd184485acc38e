// Automatic contour: the outline of the warm or cold region inside a stroke
// rectangle, found on a worker thread and added as a new object.
#include "UI/ImageAnalyse/imageanalysewidget.h"

#include "Common/Core/commonfunction.h"
#include "Common/Image/infraredimage.h"
#include "Database/tablecommonsetting.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/ImageAnalyse/imagecontour.h"


#include <vector>

namespace {
// Used both for the new record and for the search for a free number, so a contour is numbered
// among contours alone.
constexpr int kContourType = 7;
} // namespace

// Gives the lowest free number from 1 to 998 among objects of one type. With O1, O2 and O4 present
// the result is 3; 0 means that all of them are taken.
int ImageAnalyseWidget::nextObjectNumber(const QMap<qint64, Analyser_T> &map, int analyserType)
{
    QVector<bool> taken(999, false);
    for (const Analyser_T &rec : map) {
        if (rec.analyser_type != analyserType)
            continue;
        // Drops the leading letter, so O12 gives 12. A name without a number there gives 0, which
        // the range check below ignores.
        const int n = rec.name.mid(1).toInt();
        if (n >= 1 && n <= 998)
            taken[n] = true;
    }
    for (int i = 1; i <= 998; ++i)
        if (!taken[i])
            return i;
    return 0;
}

void ImageAnalyseWidget::onGraphicsSceneStroke(QRect area)
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    showBusyBox();
    const QMap<qint64, Analyser_T> map = image->getAnalysers();
    const quint64 generation = jobs.generation();
    jobs.start([this, image, area, map, generation] {
        std::vector<int16_t> frame;
        if (!ImageContour::frameOf(image, frame)) {
            // The busy box was shown before the job started, so this early exit has to hide it
            // too.
            jobs.post(generation, [this] { emit sglLoadBoxHide(); });
            return;
        }
        const int width = image->getWidth();
        const int height = image->getHeight();
        std::vector<ContourRegionStats> stats;
        std::vector<std::vector<cv::Point>> outlines;
        // Height goes before width here. The bottom right corner of a QRect is inclusive: an area
        // at (10, 20) of size 30 by 40 passes 10, 20, 39 and 59.
        GetContour(frame.data(), height, width, area.topLeft().x(), area.topLeft().y(), area.bottomRight().x(),
                   area.bottomRight().y(), &stats, &outlines);
        bool found = !outlines.empty();
        Analyser_T rec;
        if (found) {
            const size_t index = ImageContour::chooseOutline(stats, outlines.size());
            const IMAGE_MEASURE_PARAM measure = image->getMeasureParam();
            rec.name = QStringLiteral("O") + QString::number(nextObjectNumber(map, kContourType));
            rec.analyser_type = kContourType;
            // Provisional value; onAddContour replaces it with the stored default.
            rec.show_type = 1;
            rec.emiss = measure.emiss;
            rec.emiss_type = measure.emiss_type;
            rec.distance = measure.distance;
            rec.humidity = measure.humidity;
            rec.reflect_temp = measure.reflect_temp;
            for (const cv::Point &p : outlines[index])
                rec.point.append(QPoint(p.x, p.y));
        }
        jobs.post(generation, [this, found, rec] {
            if (found)
                emit sglAddContour(QVariant::fromValue(rec));
            emit sglHistogramFinished();
            emit sglLoadBoxHide();
        });
    });
    // Sent at once, while the worker may still be searching; it does not wait for the contour.
    emit sglSelectedAnalyserChanged();
}

void ImageAnalyseWidget::onAddContour(QVariant analyser)
{
    InfraredImage *image = registeredImage();
    if (!image)
        return;
    Analyser_T rec = analyser.value<Analyser_T>();
    // The canvas item comes first because its id becomes the key of the record. An id of 0 means
    // no item was made, and then no record is stored either.
    const qint64 id = irCanvas->addContourItem(CommonFunction::analyserTypeToItemType(rec.analyser_type), rec.name,
                                               rec.point);
    if (id == 0)
        return;
    rec.show_type = TableCommonSetting::settingValue(QStringLiteral("analyzeobj_curous_pos_default")).toInt();
    irCanvas->setTemperScalePlace(id, rec.show_type);
    QMap<qint64, Analyser_T> map = image->getAnalysers();
    map.insert(id, rec);
    image->setAnalysers(map);
    // Needs the record in the image already, as it returns early for an unknown id. It reads the
    // points back from the canvas, measures the object and sets the modified mark.
    onGraphicsItemChanged(id);
}
