// Colour display: palette, isotherm, mapping, measurement parameters, the
// swap of the infrared and visible pictures and the rebuild after a rotation.
#include "UI/ImageAnalyse/imageanalysewidget.h"

#include "Common/Image/infraredimage.h"
#include "UI/AnalysePanels/thumbnailsource.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/ImageAnalyse/isothermedit.h"
#include "UI/Palette/icustompalettedialog.h"

#include <QStackedWidget>

// Sets the palette the image reports as current once more. A nonzero kind marks an entry that is
// set by its colour list, a zero kind one that is set by its index. Callers run this after
// setMappingParam and before setIsothermParam.
void ImageAnalyseWidget::reapplyPalette(InfraredImage *image)
{
    const QList<PaletteImageItem> list = image->getPaletteImages();
    const int index = image->getCurrentPaletteIndex();
    // An empty list or an index outside it leaves the image as it is; at() must not be given such
    // a position.
    if (index < 0 || index >= list.size())
        return;
    const PaletteImageItem &item = list.at(index);
    if (item.kind != 0)
        image->setCustomPalette(item.colors);
    else
        image->setPaletteIndex(item.index);
}

// Sends the isotherm with a slider range one tenth of the temperature span wider at each end. With
// 20 to 40 degrees in the picture the margin is 2, so the slider runs from 18 to 42.
void ImageAnalyseWidget::emitIsothermReport(InfraredImage *image)
{
    const IMAGE_MEASURE_TEMP_PARAM stats = image->getTemperatureStatistics();
    const float margin = (stats.max_temp - stats.min_temp) * 0.1f;
    const QList<PaletteImageItem> list = image->getPaletteImages();
    // For an index outside the list value() gives a default entry, so the report still goes out
    // when no palette is current.
    const PaletteImageItem current = list.value(image->getCurrentPaletteIndex());
    emit sglSetIsoDoubleSlider(QVariant::fromValue(image->getIsothermParam()), stats.min_temp - margin,
                               stats.max_temp + margin, QVariant::fromValue(current),
                               image->getIsothermLowPercent(), image->getIsothermHighPercent(),
                               image->getIsothermMiddlePercent());
}

void ImageAnalyseWidget::emitAverageReport(InfraredImage *image)
{
    emit sglSetIsoAvgValue(image->getIsothermHighAverage(), image->getIsothermLowAverage());
}

void ImageAnalyseWidget::emitHeightBar(InfraredImage *image)
{
    if (image->isColorImageModel())
        emit sglUpdateHeightBar(image->getCentreRatio());
}

// Chooses where a new infrared picture goes. While the visible picture fills the main view the
// infrared one is sent out as the thumbnail, otherwise it is drawn on the infrared canvas. An
// image without a visible picture takes the canvas whatever the flag says.
void ImageAnalyseWidget::refreshImage(InfraredImage *image)
{
    if (image->getVisibleImageSize() > 0 && visibleInMainView)
        emit sglSetThumbnailIrImage(image->getInfraredImage());
    else
        irCanvas->setImage(image->getInfraredImage());
}

void ImageAnalyseWidget::emitPaletteList(InfraredImage *image, bool limitToEight)
{
    image->createPaletteImages();
    QList<PaletteImageItem> list = image->getPaletteImages();
    const int index = image->getCurrentPaletteIndex();
    // The cut needs all three conditions. It keeps entries 0 to 7, and a list of eight or fewer
    // passes whole.
    if (limitToEight && image->isColorImageModel() && image->getTcoreConfigType() == 9)
        list = list.mid(0, 8);
    emit sglCreatePaletteWidget(QVariant::fromValue(list), index);
}

// Common path of manual mapping, automatic mapping and the reload after a rotation. The setters
// run in the order mapping, palette, isotherm, and the reports and the picture are read after
// them, so they show the final state. The slider value and the modified mark are left to the
// callers.
void ImageAnalyseWidget::applyMappingParam(IMAGE_MAPPING_PARAM mapping)
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    image->setMappingParam(mapping);
    reapplyPalette(image);
    // Writes the isotherm back with its own values, after mapping and palette. onIsoChange and
    // onIsothermSet keep the same order with new values.
    image->setIsothermParam(image->getIsothermParam());
    emitIsothermReport(image);
    emitAverageReport(image);
    emitHeightBar(image);
    refreshImage(image);
}

void ImageAnalyseWidget::onManualMapping(float lowValue, float highValue)
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    IMAGE_MAPPING_PARAM mapping;
    mapping.manual_mapping = true;
    mapping.tmax_mapping = highValue;
    mapping.tmin_mapping = lowValue;
    applyMappingParam(mapping);
    // The slider gets the limits the image now holds, read back instead of taken from the
    // arguments. The last argument is false here and true after automatic mapping.
    const IMAGE_MAPPING_PARAM now = image->getMappingParam();
    emit sglUpdateMappingSliderValue(now.tmin_mapping, now.tmax_mapping, false);
    modified = true;
}

void ImageAnalyseWidget::onAutoMapping()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    // A default-constructed block is the request for automatic mapping; onManualMapping sets its
    // flag and both limits itself.
    applyMappingParam(IMAGE_MAPPING_PARAM());
    const IMAGE_MAPPING_PARAM now = image->getMappingParam();
    emit sglUpdateMappingSliderValue(now.tmin_mapping, now.tmax_mapping, true);
    modified = true;
}

void ImageAnalyseWidget::onPaletteChanged(bool custom_state, int index)
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    // The entry is copied before emitPaletteList builds the palette pictures again. The caller's
    // custom_state, not the entry's kind, decides how it is applied.
    const PaletteImageItem entry = image->getPaletteImages().value(index);
    if (custom_state)
        image->setCustomPalette(entry.colors);
    else
        image->setPaletteIndex(entry.index);
    emitPaletteList(image, true);
    // Read again in full, because the list just sent may have been cut to eight entries while the
    // current index counts in the whole list.
    const QList<PaletteImageItem> whole = image->getPaletteImages();
    emit sglUpdatePaletteColor(QVariant::fromValue(whole.value(image->getCurrentPaletteIndex())));
    image->setIsothermParam(image->getIsothermParam());
    emitIsothermReport(image);
    emitHeightBar(image);
    // Fetched once, after palette and isotherm are set. Unlike refreshImage, this path draws it on
    // the canvas in both cases and adds the thumbnail while the visible picture is in the main
    // view.
    const QImage ir = image->getInfraredImage();
    if (image->getVisibleImageSize() > 0 && visibleInMainView)
        emit sglSetThumbnailIrImage(ir);
    irCanvas->setImage(ir);
    modified = true;
}

void ImageAnalyseWidget::onFakeColor()
{
    // The editor stores the custom palettes itself; once it is accepted the
    // whole list, with them, is offered again.
    ICustomPaletteDialog dialog(this);
    if (dialog.exec() != 1)
        return;
    InfraredImage *image = openedImage();
    if (!image)
        return;
    emitPaletteList(image, false);
}

void ImageAnalyseWidget::onIsoChange(float lowValue, float highValue)
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    // Starts from the stored isotherm, so its other settings survive and just the two limits are
    // replaced.
    IMAGE_ISO_PARAM iso = image->getIsothermParam();
    iso.iso_hightemperature = highValue;
    iso.iso_lowtemperature = lowValue;
    image->setMappingParam(image->getMappingParam());
    reapplyPalette(image);
    image->setIsothermParam(iso);
    emitIsothermReport(image);
    emitAverageReport(image);
    refreshImage(image);
    modified = true;
}

void ImageAnalyseWidget::onIsothermSet()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    const IMAGE_MEASURE_TEMP_PARAM stats = image->getTemperatureStatistics();
    IsoThermEdit dialog(this);
    dialog.setIsoParam(image->getIsothermParam(), stats.min_temp, stats.max_temp);
    if (dialog.exec() != 1)
        return;
    // Reached after the dialog is accepted; a cancelled dialog leaves image and modified mark
    // alone. The new isotherm goes in last, after mapping and palette.
    image->setMappingParam(image->getMappingParam());
    reapplyPalette(image);
    image->setIsothermParam(dialog.getIsoParam());
    refreshImage(image);
    emitIsothermReport(image);
    emitHeightBar(image);
    emitAverageReport(image);
    modified = true;
}

void ImageAnalyseWidget::onMeasureParamChange(QVariant param)
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    image->setMeasureParam(recordFromVariant<IMAGE_MEASURE_PARAM>(param));
    // Read after the new parameters are set, so the slider range follows the temperatures they
    // give.
    const IMAGE_MEASURE_TEMP_PARAM stats = image->getTemperatureStatistics();
    emit sglUpdateMappingSliderRange(stats.min_temp, stats.max_temp);
    const int fusion = image->getImageParam().display_param.fusion_type;
    // For fusion types 2 and 9 the slider is set to the full range and the mapping stays
    // untouched. For other types onAutoMapping resets the mapping and sends the slider value
    // itself.
    if (fusion == 2 || fusion == 9)
        emit sglUpdateMappingSliderValue(stats.min_temp, stats.max_temp, false);
    else
        onAutoMapping();
    emit sglUpdateAttribute(QVariant::fromValue(image->getTemperatureStatistics()));
    modified = true;
}

void ImageAnalyseWidget::onThumbnailClicked()
{
    InfraredImage *image = openedImage();
    if (!image || image->getVisibleImageSize() <= 0)
        return;
    const int fusion = image->getImageParam().display_param.fusion_type;
    if (visibleInMainView) {
        // The flag has to change before onAutoMapping, because refreshImage reads it to decide
        // between canvas and thumbnail. With false the infrared picture is drawn on the canvas
        // that is about to be shown.
        visibleInMainView = false;
        onAutoMapping();
        emit sglThumbnailClicked(true, image->getVisibleImage(), QImage(), fusion);
        graphicsStackedWidget->setCurrentIndex(0);
    } else {
        visibleInMainView = true;
        emit sglThumbnailClicked(false, image->getInfraredImage(), QImage(), fusion);
        graphicsStackedWidget->setCurrentIndex(1);
    }
}

void ImageAnalyseWidget::onShowScaleChanged(int index)
{
    irCanvas->setTemperScaleType(index);
}

void ImageAnalyseWidget::emitAttribute(InfraredImage *image, const QString &path)
{
    const QVariant params = QVariant::fromValue(image->getImageParam());
    const QVariant stats = QVariant::fromValue(image->getTemperatureStatistics());
    const QImage visible = image->getVisibleImageSize() > 0 ? image->getVisibleImage() : QImage();
    const FilePicture filePicture = image->getFilePicture();
    const QImage infrared = image->getInfraredImage();
    // A file picture that decodes is offered to ThumbnailSource together with the infrared
    // picture. Otherwise the second signal carries the infrared picture itself; its arguments come
    // in a different order.
    if (filePicture.decodes())
        emit sglSetAttribute(params, stats, path, visible, ThumbnailSource::shownOrInfrared(filePicture, infrared));
    else
        emit sglSetAttributeWithIRImage(params, stats, infrared, visible, path);
}

void ImageAnalyseWidget::reloadAfterTransform()
{
    InfraredImage *image = openedImage();
    if (!image)
        return;
    // Copied before the calls below write to the image, so mapping and measurement values come
    // from the state right after the rotation.
    const IMAGE_PARAMETERS block = image->getImageParam();
    irCanvas->clearScene();
    applyMappingParam(block.mapping_param);
    irCanvas->setMeasureState(true);
    irCanvas->setFrameMeasureVisible(true);
    IMAGE_MEASURE_PARAM measure = block.measure_param;
    // A nonzero state lets the five secondary values replace those of the main block; the
    // remaining fields keep what the main block holds.
    if (block.secondary_param.state != 0) {
        measure.emiss = block.secondary_param.emiss;
        measure.emiss_type = block.secondary_param.emiss_type;
        measure.distance = block.secondary_param.distance;
        measure.humidity = block.secondary_param.humidity;
        measure.reflect_temp = block.secondary_param.reflect_temp;
    }
    image->setMeasureParam(measure);
    const IMAGE_MEASURE_TEMP_PARAM stats = image->getTemperatureStatistics();
    const InfraredImageInfo info = image->getImageInfo();
    irCanvas->setMeasureRange(info.temp_range_max, info.temp_range_min, 0);
    irCanvas->updateFrameMeasure(QPointF(stats.max_x, stats.max_y), QPointF(stats.min_x, stats.min_y));
    if (image->getVisibleImageSize() > 0) {
        visibleInMainView = false;
        const QImage visible = image->getVisibleImage();
        if (visible.width() >= 1)
            vlCanvas->setImage(visible);
    }
    emitAttribute(image, image->getFilePath());
    // Runs after clearScene and after the measurement parameters are set, so the objects are
    // restored on an emptied scene.
    restoreAnalysers(image, nullptr);
    modified = true;
}
