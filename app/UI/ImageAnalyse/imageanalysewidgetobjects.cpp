// Analysis objects: canvas items and the image's records kept in step, their
// temperatures, the object editors and the tool commands that act on the image.
#include "UI/ImageAnalyse/imageanalysewidget.h"

#include "Common/Core/commonfunction.h"
#include "Common/Image/infraredimage.h"
#include "Database/tablecommonsetting.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/ImageAnalyse/ianalyseobjectbatchedit.h"
#include "UI/ImageAnalyse/ianalyseobjectedit.h"

namespace {
// Tenths of a degree as stored: rounded to 0.1, scaled in single precision, truncated.
int storedTenths(float celsius)
{
    // 36.52 is rounded to 36.5 and stored as 365. The conversion to int cuts towards zero.
    return int(CommonFunction::roundToOneDecimal(celsius) * 10.0f);
}
} // namespace

// Measures one object, stores the result in its record and returns it in out. If the id has no
// record or the measurement fails, it returns false and leaves both record and out as they were.
bool ImageAnalyseWidget::measureObject(InfraredImage *image, qint64 id, IMAGE_MEASURE_TEMP_PARAM &out)
{
    Analyser_T record;
    {
        // No copy of the image's map is kept while the record is stored back
        // (the image would have to copy its whole map).
        const QMap<qint64, Analyser_T> map = image->getAnalysers();
        const auto found = map.constFind(id);
        if (found == map.cend())
            return false;
        record = found.value();
    }
    RegionTempStats stats;
    if (!image->measureAnalyser(id, &stats))
        return false;
    // The record keeps whole tenths, while out carries the measured values from stats.
    record.max_temp = storedTenths(stats.maxTemp);
    record.min_temp = storedTenths(stats.minTemp);
    record.avg_temp = storedTenths(stats.avgTemp);
    image->updateAnalyser(id, record);
    out = measureTempParam(stats);
    return true;
}

void ImageAnalyseWidget::refreshAnalyserTemp(qint64 id)
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    IMAGE_MEASURE_TEMP_PARAM measured;
    if (measureObject(image, id, measured))
        emit sglGetAnalyseTemp(id, QVariant::fromValue(measured));
}

void ImageAnalyseWidget::onGetAnalyseTemp(qlonglong id, QVariant variat)
{
    InfraredImage *image = openedImage();
    // An id that has no record in the image is ignored, so the canvas is not asked to label it.
    if (!image || !image->getAnalysers().contains(id))
        return;
    const auto rec = recordFromVariant<IMAGE_MEASURE_TEMP_PARAM>(variat);
    irCanvas->updateGraphicsItemTemp(id, rec.max_temp, QPointF(rec.max_x, rec.max_y), rec.min_temp,
                                     QPointF(rec.min_x, rec.min_y), rec.avg_temp);
}

// Brings the image's records in line with a canvas item. A known id gets just its new points and
// keeps name, settings and alarm; an unknown id gets a full record with the image's measurement
// values.
void ImageAnalyseWidget::onGraphicsItemCreated(qlonglong id, int type, QString name, QList<QPoint> point)
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    QMap<qint64, Analyser_T> map = image->getAnalysers();
    if (map.contains(id)) {
        map[id].point = point;
    } else {
        Analyser_T record;
        record.name = name;
        // Item types outside 1 to 8 are stored as type 0 and are not passed to the conversion.
        const int analyserType = type >= 1 && type <= 8 ? CommonFunction::itemTypeToAnalyserType(type) : 0;
        record.analyser_type = analyserType;
        record.show_type = TableCommonSetting::settingValue(QStringLiteral("analyzeobj_curous_pos_default")).toInt();
        const IMAGE_MEASURE_PARAM measure = image->getMeasureParam();
        record.emiss = measure.emiss;
        record.emiss_type = measure.emiss_type;
        record.distance = measure.distance;
        record.humidity = measure.humidity;
        record.reflect_temp = measure.reflect_temp;
        const SecondaryMeasureParam secondary = image->getImageParam().secondary_param;
        // In state 2 the secondary values replace the image's own for the new object, and the
        // emissivity type is set to 0.
        if (secondary.state == 2) {
            record.emiss = secondary.emiss;
            record.emiss_type = 0;
            record.distance = secondary.distance;
            record.humidity = secondary.humidity;
            record.reflect_temp = secondary.reflect_temp;
        }
        record.point = point;
        map.insert(id, record);
        irCanvas->setTemperScalePlace(id, record.show_type);
    }
    // The map is a copy, so it has to be stored before refreshAnalyserTemp looks the id up in the
    // image.
    image->setAnalysers(map);
    refreshAnalyserTemp(id);
    emit sglSelectedAnalyserChanged();
    modified = true;
}

void ImageAnalyseWidget::onGraphicsItemChanged(qlonglong id)
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    const QMap<qint64, Analyser_T> map = image->getAnalysers();
    if (!map.contains(id))
        return;
    Analyser_T record = map.value(id);
    // The canvas decides the shape: its points replace the stored ones, while the other fields of
    // the record stay.
    record.point = irCanvas->getGraphicsItemPoints(id);
    image->updateAnalyser(id, record);
    refreshAnalyserTemp(id);
    emit sglSelectedAnalyserChanged();
    modified = true;
}

void ImageAnalyseWidget::onGraphicsItemRemoved(qlonglong id)
{
    InfraredImage *image = openedImage();
    if (image) {
        QMap<qint64, Analyser_T> map = image->getAnalysers();
        if (map.contains(id)) {
            map.remove(id);
            image->setAnalysers(map);
            modified = true;
        }
    }
    // Sent even without an open image or a matching record, so listeners still learn of the
    // change.
    emit sglSelectedAnalyserChanged();
}

void ImageAnalyseWidget::onGraphicsItemSelected(qlonglong id)
{
    Q_UNUSED(id)
    emit sglSelectedAnalyserChanged();
    emit sglWidgetClicked(imageUid);
}

void ImageAnalyseWidget::onGraphicsItemUnSelected()
{
    emit sglSelectedAnalyserChanged();
}

// Brings the table and the charts in line with the selection. Without objects the chart flags are
// cleared; with objects the data table is switched on, whether or not one is selected.
void ImageAnalyseWidget::onSelectedAnalyserChanged()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    QMap<qint64, Analyser_T> map = image->getAnalysers();
    if (map.isEmpty()) {
        clearChartFlags();
        return;
    }
    objectDataShown = true;
    const InfraredImageInfo info = image->getImageInfo();
    emit sglSetTempRange(info.temp_range_max, info.temp_range_min, info.camera_model);
    emit sglSetTableItem(map);
    emit sglUpdateBtnObjectData(true);

    const qint64 sel = irCanvas->getSelectedItemId();
    const Analyser_T rec = map.value(sel);
    // value() gives an empty record for an unknown id, so the name test also catches a selected
    // item that has no record.
    if (sel != 0 && !rec.name.isEmpty()) {
        // A point gets no histogram; the other types do. The diagram further down is for polylines
        // alone, so a selected polyline turns on both.
        if (rec.analyser_type == AnalyserPoint) {
            histogramShown = false;
            emit sglUpdateBtnHistogram(false);
        } else {
            histogramShown = true;
            startHistogramWorker();
        }
        if (rec.analyser_type == AnalyserPolyline) {
            diagramShown = true;
            startDiagramWorker();
        } else {
            diagramShown = false;
            emit sglUpdateBtnDiagram(false);
        }
    } else {
        histogramShown = false;
        diagramShown = false;
        emit sglUpdateBtnHistogram(false);
        emit sglUpdateBtnDiagram(false);
    }
    emit sglUpdateImageChart(histogramShown, diagramShown, objectDataShown);
}

void ImageAnalyseWidget::onGraphicsToolChanged(int toolType)
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    switch (toolType) {
    case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
        // The limit is checked before the canvas gets the drawing tool. The early return leaves
        // the canvas tool as it was and asks the tool bar to reset.
        if (image->getAnalysers().size() >= kMaxAnalysers) {
            showWarning(QStringLiteral("VIDEO_ANALYSE_OBJECT_FULL"));
            emit sglResetGraphicsTool();
            return;
        }
        break;
    case 11:
        image->clearAnalysers();
        clearChartFlags();
        modified = true;
        break;
    case 12: case 13: case 14: case 15: case 16: {
        // Translates tools 12 to 16 into the image's rotation codes: 12 gives 5, 13 gives 4, 14
        // gives 2, 15 gives 1 and 16 gives 3. A new rotation tool needs an entry here as well as a
        // case label.
        static const int kRotation[] = {5, 4, 2, 1, 3};
        image->rotatePicture(kRotation[toolType - 12]);
        reloadAfterTransform();
        break;
    }
    case 18:
        toggleFavourite();
        break;
    case 19: {
        const qint64 sel = irCanvas->getSelectedItemId();
        if (sel == 0) {
            showWarning(QStringLiteral("VIDEO_ANALYSE_SELECT_OBJECT"));
        } else {
            const QMap<qint64, Analyser_T> map = image->getAnalysers();
            // Maps the colours to the temperature range of the selected object. The record holds
            // tenths, so 215 becomes 21.5 degrees.
            if (map.contains(sel))
                onManualMapping(map.value(sel).min_temp / 10.0f, map.value(sel).max_temp / 10.0f);
        }
        break;
    }
    default:
        break;
    }
    // Apart from a refused drawing tool, each command reaches the canvas too, after the image has
    // been changed.
    irCanvas->setGraphicsTool(toolType);
}

void ImageAnalyseWidget::onAnalyserCountFull()
{
    showWarning(QStringLiteral("VIDEO_ANALYSE_OBJECT_FULL"));
    emit sglResetGraphicsTool();
}

void ImageAnalyseWidget::onAnalyseObject()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    const qint64 sel = irCanvas->getSelectedItemId();
    if (sel == 0) {
        showWarning(QStringLiteral("VIDEO_ANALYSE_SELECT_OBJECT"));
        return;
    }
    IAnalyseObjectEdit dialog(this);
    dialog.setAnalyseParam(image->getAnalysers().value(sel));
    if (dialog.exec() != 1)
        return;
    const Analyser_T rec = dialog.getAnalyseParam();
    // Stored before onGraphicsItemChanged, which loads the record again, takes the points from the
    // canvas and measures with the new settings.
    image->updateAnalyser(sel, rec);
    irCanvas->setSelectedTemperScalePlace(rec.show_type);
    irCanvas->setGraphicsItemName(sel, rec.name);
    // Alarm limits are kept in tenths and shown in degrees: 805 becomes 80.5.
    irCanvas->setSelectedAnalyseAlarm(rec.alarm_type, rec.alarm_maxt / 10.0f, rec.alarm_min / 10.0f);
    onGraphicsItemChanged(sel);
    modified = true;
}

void ImageAnalyseWidget::onAnalyseBatch()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    IAnalyseObjectBatchEdit dialog;
    dialog.setAnalysers(image->getAnalysers());
    if (dialog.exec() != 1)
        return;
    const QList<qint64> ids = dialog.getCheckedIds();
    for (qint64 id : ids) {
        // Read anew in each round, since updateAnalyser changes the image's records. An id without
        // a record is skipped.
        const QMap<qint64, Analyser_T> map = image->getAnalysers();
        if (!map.contains(id))
            continue;
        // Only the settings the user changed are written.
        const Analyser_T record = dialog.applyChangedSettings(map.value(id));
        irCanvas->setTemperScalePlace(id, record.show_type);
        irCanvas->setAnalyseAlarm(id, record.alarm_type, record.alarm_maxt / 10.0f, record.alarm_min / 10.0f);
        image->updateAnalyser(id, record);
        refreshAnalyserTemp(id);
    }
    // Sent once after the loop, so table and charts are rebuilt one time for the whole batch.
    emit sglSelectedAnalyserChanged();
    modified = true;
}

void ImageAnalyseWidget::onObjectData()
{
    InfraredImage *image = registeredImage();
    if (!image)
        return;
    // A registered image that is not open is treated like one without objects.
    const QMap<qint64, Analyser_T> map = image->isOpened() ? image->getAnalysers() : QMap<qint64, Analyser_T>();
    if (map.isEmpty()) {
        objectDataShown = false;
        showWarning(QStringLiteral("IMAGE_ANALYSE_NO_OBJECT"));
        emit sglUpdateBtnObjectData(false);
        return;
    }
    QMap<qint64, Analyser_T> table = map;
    const InfraredImageInfo info = image->getImageInfo();
    emit sglSetTempRange(info.temp_range_max, info.temp_range_min, info.camera_model);
    emit sglSetTableItem(table);
    // Switches the table on or off; the two chart flags are sent along unchanged.
    objectDataShown = !objectDataShown;
    emit sglUpdateImageChart(histogramShown, diagramShown, objectDataShown);
}

// Passes the limits on as they are, so they must already be in degrees, not in the tenths of a
// record.
void ImageAnalyseWidget::onUpdateAnalyseAlarm(qlonglong id, int type, float maxT, float minT)
{
    irCanvas->setAnalyseAlarm(id, type, maxT, minT);
}

void ImageAnalyseWidget::onUpdateFrameMeasure(QPoint maxPos, QPoint minPos)
{
    irCanvas->updateFrameMeasure(QPointF(maxPos), QPointF(minPos));
}

// Makes the canvas item alone; no record is stored here.
void ImageAnalyseWidget::onCreateGraphicsItem(qlonglong id, int type, QString name, QList<QPoint> areaPoint)
{
    irCanvas->createGraphicsItem(id, type, name, areaPoint);
}
