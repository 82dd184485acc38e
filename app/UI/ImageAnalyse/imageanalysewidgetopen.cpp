// Opening a picture: the entry points, the load on a worker thread and the
// restoring of the stored analysis objects onto the canvas.
#include "UI/ImageAnalyse/imageanalysewidget.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/AnalysePanels/thumbnailsource.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/Common/customloadbox.h"
#include "UI/ImageAnalyse/previewrenderers.h"

#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>
#include <system_error>

// Asks for a file and loads it by path alone, without a uid, so openImage lets the registry open
// it. A file already held by an image in openedImageIds is refused before any load starts.
void ImageAnalyseWidget::onLoadImage()
{
    // Cameras on some systems write the extension in capitals.
    const QString path = QFileDialog::getOpenFileName(this, Translator::getText("PUBLIC_MODULE_APP_OPEN"),
                                                      QString(), QStringLiteral("(*.jpg *.JPG)"));
    // getOpenFileName gives an empty string when the dialog is cancelled, which needs no warning.
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        showWarning(QStringLiteral("IMAGE_CANNOT_FIND_FILE"));
        return;
    }
    const QMap<QString, InfraredImage *> images = ImageManagement::instance()->getImageMap();
    for (const QString &uid : qAsConst(openedImageIds)) {
        // A uid that has left the registry yields nullptr and is passed over, so a stale entry in
        // openedImageIds cannot block a load.
        InfraredImage *image = images.value(uid, nullptr);
        if (image && image->getFilePath() == path) {
            showWarning(QStringLiteral("IMAGE_ANALYSE_IN_LIST"));
            return;
        }
    }
    startLoad(path);
}

// Resolves a uid for both openers below and checks that its file is still on disk. A null uid
// fails silently, whereas an unknown uid, an empty path or a missing file also shows the warning.
InfraredImage *ImageAnalyseWidget::handedImage(const QString &uid)
{
    InfraredImage *image = uid.isNull() ? nullptr : ImageManagement::instance()->getImageByUid(uid);
    const QString path = image ? image->getFilePath() : QString();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        if (!uid.isNull())
            showWarning(QStringLiteral("IMAGE_CANNOT_FIND_FILE"));
        return nullptr;
    }
    return image;
}

// True means only that a load was started. Whether it worked becomes known later, through the
// signals openImage emits.
bool ImageAnalyseWidget::openImageByUid(const QString &uid)
{
    InfraredImage *image = handedImage(uid);
    if (!image)
        return false;
    startLoad(image->getFilePath(), uid);
    return true;
}

// Runs the whole load on the calling thread, so all its signals have been emitted on return. True
// says that the image was found; if decoding fails, openImage shows the warning box and clears
// imageUid.
bool ImageAnalyseWidget::openImageByUidNow(const QString &uid)
{
    InfraredImage *image = handedImage(uid);
    if (!image)
        return false;
    LoadContext context;
    context.path = image->getFilePath();
    context.handedUid = uid;
    context.generation = jobs.nextGeneration();
    context.canvasSize = irCanvas->size();
    context.previousUid = imageUid;
    context.onGuiThread = true;
    // Without previews no palette job is built and createPaletteImages is not called, so the
    // palette list is whatever the image already holds.
    context.previews = false;
    openImage(context);
    return true;
}

// Unlike the other openers here, this one drops the request while a load is running, and it does
// not look for the path among the opened images. A null path is ignored silently; an empty but
// non-null one goes on to the file check and warns.
void ImageAnalyseWidget::openImageByPath(const QString &path)
{
    if (path.isNull())
        return;
    if (!QFileInfo::exists(path)) {
        showWarning(QStringLiteral("IMAGE_CANNOT_FIND_FILE"));
        return;
    }
    if (isLoading())
        return;
    startLoad(path);
}

// Passes imageUid as the handed uid while startLoad also records it as the previous one. openImage
// therefore first closes this very picture and then decodes it afresh from its file.
void ImageAnalyseWidget::reopenImage()
{
    if (InfraredImage *image = registeredImage())
        startLoad(image->getFilePath(), imageUid);
}

// Counterpart of releaseImage, which closes the picture but leaves the canvas filled. Opening it
// again on this thread is therefore enough, with no canvas rebuild; only the camera mode and the
// height bar are announced anew.
void ImageAnalyseWidget::ensureImageOpened()
{
    InfraredImage *image = registeredImage();
    if (!image || image->isOpened())
        return;
    image->openPicture();
    emit sglUpdateCameraMode(image->isColorImageModel(), image->getTcoreConfigType());
    emit sglUpdateHeightBar(image->getCentreRatio());
}

// Has to run on the GUI thread, since it reads the canvas and shows the load box. What the worker
// needs from the widget is copied into the context, and the job keeps its own copy of that.
void ImageAnalyseWidget::startLoad(const QString &path, const QString &handedUid)
{
    LoadContext context;
    context.path = path;
    context.handedUid = handedUid;
    context.generation = jobs.nextGeneration();
    context.canvasSize = irCanvas->size();
    context.previousUid = imageUid;
    // Raised here once per worker load and lowered only by finish in openImage, so each way out of
    // openImage after this must pass through finish exactly once.
    ++loadsRunning;
    jobs.start([this, context] { openImage(context); });
    // The load's results wait for this thread's event loop, so the box is
    // up before any of them is shown; the load need not wait for the box.
    if (!loadBox)
        loadBox = new CustomLoadBox(this);
    loadBox->startLoading();
}

// Runs the call at once for a direct load and otherwise posts it under the load's generation. A
// posted call can run after openImage has returned, so it must capture values and never references
// to locals.
void ImageAnalyseWidget::inGui(const LoadContext &context, std::function<void()> call)
{
    if (context.onGuiThread)
        call();
    else
        jobs.post(context.generation, std::move(call));
}

// Works on either thread: image access happens right here, while widget state and signals go
// through inGui. The order is to reset the panels, close the old picture, resolve and decode the
// new one, show it, restore its objects and finally fill the panels and report success.
void ImageAnalyseWidget::openImage(const LoadContext &context)
{
    const QString path = context.path;
    // The threads for the palette previews start now, so that they are
    // running by the time the picture is open.
    PreviewRenderers renderers(context.previews);
    inGui(context, [this] {
        emit sglClearImageInfo();
        emit sglResetWidget();
        clearChartFlags();
        emit sglResetGraphicsTool();
        emit sglResetAnalyPage();
    });
    // The previous picture, taken by uid when the load started.
    InfraredImage *previous = ImageManagement::instance()->getImageByUid(context.previousUid);
    if (previous && previous->isOpened())
        previous->closePicture();

    // The registered image handed over, never looked up again by its path: several images
    // may hold one path (a picture saved over another open one).
    InfraredImage *image = context.handedUid.isEmpty() ? ImageManagement::instance()->openImage(path)
                                                       : ImageManagement::instance()->getImageByUid(context.handedUid);
    const QString uid = image ? image->getUid() : QString();
    inGui(context, [this, uid] { imageUid = uid; });
    // The load's end, whatever it was: the busy box goes.
    auto finish = [this, &context](bool ok) {
        // imageUid was set before decoding, so a failed load has to take it back; otherwise the
        // widget would go on naming a picture it could not open.
        if (!ok)
            inGui(context, [this] { imageUid.clear(); });
        // A direct load neither raised loadsRunning nor showed the box, so it has nothing to undo.
        if (!context.onGuiThread) {
            // Posted with 0 instead of the load's own generation, because the count must come down
            // for each load started, even one that a newer load has overtaken.
            jobs.post(0, [this] {
                --loadsRunning;
                onLoadBoxHide();
            });
        }
    };
    // Removed from the registry since it was handed over.
    if (!image) {
        inGui(context, [this] { emit sglShowWarningBox(QStringLiteral("IMAGE_CANNOT_FIND_FILE")); });
        finish(false);
        return;
    }

    if (!image->setFilePath(path)) {
        inGui(context, [this] { emit sglShowWarningBox(QStringLiteral("IMAGE_CANNOT_FIND_FILE")); });
        finish(false);
        return;
    }
    if (!image->openPictureDecodingFilePicture()) {
        inGui(context, [this] { emit sglShowWarningBox(QStringLiteral("IMAGE_ANALYSE_OPEN_FAIL")); });
        finish(false);
        return;
    }

    const IMAGE_ISO_PARAM iso = image->getIsothermParam();
    const QVariant isoVariant = QVariant::fromValue(iso);
    image->setIsothermParam(iso);
    // The palette previews of the recoloured picture are mapped beside the
    // steps below and stored where the load sends them.
    const PalettePreviewJob previewJob = context.previews ? image->paletteImagesJob() : PalettePreviewJob();
    renderers.render(previewJob);
    // From here on, what the GUI needs is read into local values. The calls handed to inGui may
    // run later on the other thread and do not touch the image itself.
    const QImage irImage = image->getInfraredImage();
    const InfraredImageInfo info = image->getImageInfo();
    float irZoom = 0.0f;
    const bool irFits = CommonFunction::getFitScale(info.ir_width, info.ir_height, context.canvasSize.width(),
                                                    context.canvasSize.height(), irZoom);
    const IMAGE_PARAMETERS params = image->getImageParam();
    const IMAGE_MEASURE_TEMP_PARAM stats = image->getTemperatureStatistics();
    const IMAGE_MAPPING_PARAM mapping = image->getMappingParam();
    const QVariant paramVariant = QVariant::fromValue(params);
    const QVariant statsVariant = QVariant::fromValue(stats);
    const QString fileName = QFileInfo(path).fileName();

    inGui(context, [=] {
        emit sglUpdateIRImage(irImage);
        if (irFits)
            emit sglIRZoomIn(irZoom);
        emit sglSetMeasureState(true);
        emit sglSetImageName(fileName);
        emit sglUpdateImageInfo(path);
        emit sglSetMeasureRange(info.temp_range_max, info.temp_range_min);
        emit sglUpdateFrameMeasure(QPoint(stats.max_x, stats.max_y), QPoint(stats.min_x, stats.min_y));
    });

    QImage visible;
    // With a size below 1, visible stays a null image of width 0. That rules out fusion further
    // down and is also what the attribute signals receive.
    const int visibleSize = image->getVisibleImageSize();
    if (visibleSize >= 1) {
        visible = image->getVisibleImage();
        float vlZoom = 0.0f;
        const bool vlFits = visible.width() > 0
            && CommonFunction::getFitScale(visible.width(), visible.height(), context.canvasSize.width(),
                                           context.canvasSize.height(), vlZoom);
        inGui(context, [=] {
            visibleInMainView = false;
            if (visible.width() > 0) {
                emit sglUpdateVLImage(visible);
                if (vlFits)
                    emit sglVLZoomIn(vlZoom);
            }
        });
    }
    const bool audioState = image->getAudioDataLength() > 0;

    // Placed after the infrared image is handed over and before sglImageOpenSuccess, so the
    // objects come onto a canvas that has its picture and are there when success is reported.
    restoreAnalysers(image, &context);

    const int fusion = params.display_param.fusion_type;
    const int kind = image->getPictureKind();
    // Fusion is offered only for a picture with a visible part that is not fused yet. Kind 1,
    // fusion type 0 and a visible width of 640 give true; the same picture with fusion type 9
    // gives false, and fused is true instead.
    const bool canFusion = visible.width() > 0 && visibleSize != 0 && (kind == 1 || kind == 2) && fusion != 2
        && fusion != 9;
    const bool fused = fusion == 2 || fusion == 9;
    const bool colourModel = image->isColorImageModel();
    const int configType = image->getTcoreConfigType();

    QList<PaletteImageItem> rendered;
    // Three cases: the renderers deliver and their result is stored; they do not, and the image
    // creates the previews itself; or previews were not asked for and nothing is made. The list
    // must be read after this.
    const bool haveRendered = renderers.take(rendered);
    if (haveRendered)
        image->storePaletteImages(previewJob, rendered);
    else if (context.previews)
        image->createPaletteImages();
    const int paletteIndex = image->getCurrentPaletteIndex();
    const QList<PaletteImageItem> palettes = image->getPaletteImages();
    QList<PaletteImageItem> sent = palettes;
    // Colour models with config type 9 are sent only the first eight palettes. The current palette
    // is still looked up in the full list, which is what paletteIndex counts over.
    if (colourModel && configType == 9)
        sent = sent.mid(0, 8);
    const PaletteImageItem current = palettes.value(paletteIndex);
    // A tenth of the temperature span is added at either end of the isotherm slider: 20 to 40
    // gives a margin of 2 and a slider from 18 to 42.
    const float margin = (stats.max_temp - stats.min_temp) * 0.1f;
    const float lowPercent = image->getIsothermLowPercent();
    const float highPercent = image->getIsothermHighPercent();
    const float midPercent = image->getIsothermMiddlePercent();
    const float highAverage = image->getIsothermHighAverage();
    const float lowAverage = image->getIsothermLowAverage();
    const float centre = image->getCentreRatio();

    // Decoded beside the load.
    const FilePicture filePicture = image->getFilePicture();
    const bool readable = filePicture.decodes();
    const QImage thumbnail = ThumbnailSource::shownOrInfrared(filePicture, irImage);
    const bool important = params.display_param.important_level != 0;
    IMAGE_ADDITIONAL_PARAMETERS extra;
    extra.fusion_type = fusion;
    extra.iso_type = iso.iso_type;
    extra.camera_model = info.camera_model;
    const bool gps = info.has_gps != 0;

    inGui(context, [=] {
        emit sglUpdateMappingSliderRange(stats.min_temp, stats.max_temp);
        // A fused picture gets the slider over its full temperature range; otherwise the mapping
        // limits stored in the picture are used.
        if (fused)
            emit sglUpdateMappingSliderValue(stats.min_temp, stats.max_temp, false);
        else
            emit sglUpdateMappingSliderValue(mapping.tmin_mapping, mapping.tmax_mapping, false);
        emit sglUpdateCameraMode(colourModel, configType);
        emit sglCreatePaletteWidget(QVariant::fromValue(sent), paletteIndex);
        emit sglUpdatePaletteColor(QVariant::fromValue(current));
        emit sglSetIsoDoubleSlider(isoVariant, stats.min_temp - margin, stats.max_temp + margin,
                                   QVariant::fromValue(current), lowPercent, highPercent, midPercent);
        emit sglSetIsoAvgValue(highAverage, lowAverage);
        if (colourModel)
            emit sglUpdateHeightBar(centre);
        if (readable)
            emit sglSetAttribute(paramVariant, statsVariant, path, visible, thumbnail);
        else
            emit sglSetAttributeWithIRImage(paramVariant, statsVariant, irImage, visible, path);
        emit sglSetImportantLevel(important);
        emit sglImageOpenSuccess(audioState, canFusion, extra);
        // Reset after the panels were filled, so that anything their slots did to this flag
        // meanwhile does not count as a change by the user.
        modified = false;
        active = true;
        emit sglSetViewSelectedFlag(true);
        emit sglImagePos(gps);
        if (smartAnalyseOnOpen) {
            // Cleared before the signal, so the request holds for one picture only, even if a slot
            // opens another.
            smartAnalyseOnOpen = false;
            emit sglSmartAnalyse();
        }
    });
    finish(true);
}

// Puts the stored objects back on the canvas. With a context the signals go through inGui; with
// nullptr they are emitted directly, so such a call belongs on the GUI thread.
void ImageAnalyseWidget::restoreAnalysers(InfraredImage *image, const LoadContext *context)
{
    if (!image || !image->isOpened())
        return;
    // The records are taken out of the map: while the map is shared, every
    // temperature stored back would make the image copy its whole map.
    QList<qint64> ids;
    QList<Analyser_T> records;
    {
        const QMap<qint64, Analyser_T> analysers = image->getAnalysers();
        ids = analysers.keys();
        records = analysers.values();
    }
    // keys() and values() of a QMap come in the same order, so index n pairs an id with its
    // record.
    for (int n = 0; n < ids.size(); ++n) {
        const qint64 id = ids.at(n);
        const Analyser_T record = records.at(n);
        const int kind = CommonFunction::analyserTypeToItemType(record.analyser_type);
        // Records of a type outside 1 to 7, or without a canvas item type, get no item but stay in
        // the image's map.
        if (record.analyser_type < 1 || record.analyser_type > 7 || kind <= 0)
            continue;
        IMAGE_MEASURE_TEMP_PARAM measured;
        // Measured before the call is handed over, keeping this work off the GUI thread during a
        // worker load. If it fails, the item is still created, only without a temperature.
        const bool ok = measureObject(image, id, measured);
        auto restore = [=] {
            emit sglCreateGraphicsItem(id, kind, record.name, record.point);
            // The item must exist before its alarm is set. Limits are stored in tenths: 355 is
            // sent as 35.5.
            if (record.alarm_type != 0)
                emit sglUpdateAnalyseAlarm(id, record.alarm_type, record.alarm_maxt / 10.0f,
                                           record.alarm_min / 10.0f);
            if (ok)
                emit sglGetAnalyseTemp(id, QVariant::fromValue(measured));
            emit sglSetTemperScalePlace(id, record.show_type);
        };
        if (context)
            inGui(*context, restore);
        else
            restore();
    }
}
