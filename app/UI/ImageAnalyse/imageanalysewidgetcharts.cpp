// Read-outs: the temperature under the mouse, the histogram and the profile
// of the selected object, the chart point marker.
#include "UI/ImageAnalyse/imageanalysewidget.h"

#include "Common/Core/commonfunction.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/Common/customloadbox.h"
#include "UI/ImageAnalyse/customanalyserbox.h"

namespace {
// Stored results within the range the charts accept (tenths of a degree).
bool chartRange(const Analyser_T &rec, bool equalAllowed)
{
    // Limits are in tenths, so -500 to 25000 means -50.0 to 2500.0 degrees, both ends included; a
    // minimum of -501 is refused.
    if (rec.min_temp < -500 || rec.max_temp > 25000)
        return false;
    // A flat object, say minimum and maximum both 253, passes for the profile, which sends true,
    // but not for the histogram, which sends false.
    return equalAllowed ? rec.min_temp <= rec.max_temp : rec.min_temp < rec.max_temp;
}
} // namespace

void ImageAnalyseWidget::onGetMouseTemp(QPoint pos)
{
    // A direct lookup: one pixel, and at most 35 shapes to test.
    InfraredImage *image = openedImage();
    if (!image)
        return;
    // Row-major pixel index: with a width of 640, position (10, 2) gives 10 + 2 * 640 = 1290.
    const int index = pos.x() + pos.y() * image->getWidth();
    const QMap<qint64, Analyser_T> map = image->getAnalysers();
    const Analyser_T *winner = nullptr;
    // There is no break on a hit: QMap iterates in ascending id order, so where shapes overlap the
    // one with the largest id wins.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int type = it.value().analyser_type;
        if (type < 1 || type > 7)
            continue;
        AnalyseParam shape;
        shape.type = CommonFunction::analyserTypeToItemType(type);
        shape.points = it.value().point;
        shape.path = CommonFunction::createShapePath(shape.type, shape.points);
        if (shape.contains(pos))
            winner = &it.value();
    }
    // winner points into the local map copy, so map has to stay alive and unchanged until this
    // lookup is done. Outside every shape the plain pixel reading is used.
    const float t = winner ? image->getPointTemperature(index, *winner) : image->getPixelTemperature(index);
    emit sglUpdateMouseTemp(t);
}

void ImageAnalyseWidget::updateMouseTemp(float temp)
{
    irCanvas->setMouseTemp(temp);
}

void ImageAnalyseWidget::showBusyBox()
{
    if (!loadBox)
        loadBox = new CustomLoadBox(this);
    loadBox->startLoading();
}

void ImageAnalyseWidget::startHistogramWorker()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    // The selection is read here because the canvas is a widget and must not be touched from the
    // worker. The id, records and generation are captured by value, so later edits on the canvas
    // don't change what this job works on.
    const qint64 id = irCanvas->getSelectedItemId();
    const QMap<qint64, Analyser_T> map = image->getAnalysers();
    // Taken before the job starts; read inside the worker, it could already belong to a newer load
    // and let an outdated result through.
    const quint64 generation = jobs.generation();
    showBusyBox();
    jobs.start([this, image, id, map, generation] {
        const Analyser_T rec = map.value(id);
        QList<QPointF> list;
        // Needs at least two points and a real temperature spread. If the object has no record in
        // the copied map, value() yields a default one, and the range test is applied to that.
        const bool ok = image->getAnalyserTemperatureList(id, false, list) && list.size() > 1
            && chartRange(rec, false);
        jobs.post(generation, [this, ok, rec, list] {
            histogramShown = ok;
            if (ok) {
                // Records hold tenths, the signal carries degrees: 253 goes out as 25.3.
                emit sglHistogramInfo(rec.name, rec.min_temp / 10.0f, rec.max_temp / 10.0f, rec.avg_temp / 10.0f,
                                      list);
                emit sglUpdateBtnHistogram(true);
            } else {
                emit sglUpdateBtnHistogram(false);
                emit sglHistogramFailed();
            }
            emit sglHistogramFinished();
        });
    });
}

void ImageAnalyseWidget::startDiagramWorker()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    const qint64 id = irCanvas->getSelectedItemId();
    const QMap<qint64, Analyser_T> map = image->getAnalysers();
    const quint64 generation = jobs.generation();
    showBusyBox();
    jobs.start([this, image, id, map, generation] {
        const Analyser_T rec = map.value(id);
        QList<QPointF> list;
        QList<AnalysePointTemp> samples;
        // Same checks as for the histogram, except that a line of uniform temperature is accepted.
        // The samples are fetched only once the profile itself succeeded.
        const bool ok = image->getDiagram(id, false, list) && list.size() > 1 && chartRange(rec, true);
        if (ok)
            image->getProfileSamples(&samples);
        jobs.post(generation, [this, ok, rec, list, samples] {
            if (ok) {
                emit sglDiagramInfo(rec.name, rec.min_temp / 10.0f, rec.max_temp / 10.0f, rec.avg_temp / 10.0f,
                                    list);
                if (!samples.isEmpty()) {
                    diagramShown = true;
                    // The signal takes a non-const reference, while the captured samples are const
                    // inside this lambda, so a modifiable copy is needed.
                    QList<AnalysePointTemp> array = samples;
                    emit sglSetTempArray(array);
                    emit sglUpdateBtnDiagram(true);
                }
            } else {
                diagramShown = false;
                emit sglUpdateBtnDiagram(false);
                emit sglDiagramFailed();
            }
            emit sglDiagramFinished();
        });
    });
}

void ImageAnalyseWidget::onBtnHistogramClicked()
{
    if (histogramShown) {
        histogramShown = false;
        emit sglHistogramFinished();
    } else {
        // Set ahead of the attempt; onHistogram clears it again when the image is not opened or
        // the selection is unsuitable, and the worker's answer finally sets it to the outcome.
        histogramShown = true;
        onHistogram();
    }
}

void ImageAnalyseWidget::onBtnDiagramClicked()
{
    if (diagramShown) {
        diagramShown = false;
        emit sglDiagramFinished();
    } else {
        diagramShown = true;
        onDiagram();
    }
}

void ImageAnalyseWidget::onHistogram()
{
    InfraredImage *image = registeredImage();
    if (!image)
        return;
    if (!image->isOpened()) {
        histogramShown = false;
        emit sglUpdateBtnHistogram(false);
        return;
    }
    const qint64 sel = irCanvas->getSelectedItemId();
    const QMap<qint64, Analyser_T> map = image->getAnalysers();
    // An id of 0 counts as no selection, and the contains test catches an id without a record.
    // Points are excluded: a single temperature has no distribution to chart.
    if (sel != 0 && map.contains(sel) && map.value(sel).analyser_type != AnalyserPoint) {
        startHistogramWorker();
        return;
    }
    // Cleared before the box, because exec() blocks here while still processing events; the button
    // update below follows only after the box is closed.
    histogramShown = false;
    showObjectInvalid(0);
    emit sglUpdateBtnHistogram(false);
}

// The box that says the selected object cannot give this chart (page 0 histogram, 1 profile).
void ImageAnalyseWidget::showObjectInvalid(int page)
{
    // Built on its first showing; every text is set here each time.
    if (!analyserBox)
        analyserBox = new CustomAnalyserBox(this);
    analyserBox->setCurrentPage(page);
    analyserBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    analyserBox->setMessage(QStringLiteral("IMAGE_HISTOGRAM_OBJECT_INVALID"));
    analyserBox->setConfirmText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    // exec() runs a nested event loop, so this can be reached again while the box is open; then
    // only its page and texts change.
    if (!analyserBox->isVisible())
        analyserBox->exec();
}

void ImageAnalyseWidget::onDiagram()
{
    InfraredImage *image = registeredImage();
    if (!image)
        return;
    if (!image->isOpened()) {
        diagramShown = false;
        emit sglUpdateBtnDiagram(false);
        return;
    }
    const qint64 sel = irCanvas->getSelectedItemId();
    const QMap<qint64, Analyser_T> map = image->getAnalysers();
    // Only polylines have a profile along their course; any other type ends in the box below.
    if (sel != 0 && map.contains(sel) && map.value(sel).analyser_type == AnalyserPolyline) {
        startDiagramWorker();
        return;
    }
    diagramShown = false;
    showObjectInvalid(1);
    emit sglUpdateBtnDiagram(false);
}

void ImageAnalyseWidget::onHistogramFailed()
{
    showWarning(QStringLiteral("IMAGE_ANALYSE_HISTOGRAM_ERROR"));
}

void ImageAnalyseWidget::onDiagramFailed()
{
    showWarning(QStringLiteral("IMAGE_ANALYSE_DIAGRAM_ERROR"));
}

void ImageAnalyseWidget::onUpdatePointShow(int data_index)
{
    InfraredImage *image = openedImage();
    if (!image || !chartPointEnabled)
        return;
    QList<AnalysePointTemp> samples;
    // data_index counts in the profile samples, the list the diagram worker sends out with
    // sglSetTempArray; with 200 samples, 0 to 199 are accepted and anything else leaves the marker
    // alone.
    if (!image->getProfileSamples(&samples) || data_index < 0 || data_index >= samples.size())
        return;
    // Moved before it is shown, so the marker does not appear at its former place first.
    irCanvas->setChartPoint(samples.at(data_index).point);
    irCanvas->setChartPointVisible(true);
}

void ImageAnalyseWidget::onUpdateAnalyzeObjCurousShow(int isShow)
{
    // 1 hides the marker and blocks it, 0 lifts the block, other values do nothing. Lifting does
    // not bring the marker back by itself; the next onUpdatePointShow does.
    if (isShow == 1) {
        chartPointEnabled = false;
        irCanvas->setChartPointVisible(false);
    } else if (isShow == 0) {
        chartPointEnabled = true;
    }
}
