/*
 * Connects the toolbar, side panels and chart to two picture holders: a single widget and a grid
 * of cells. Reports from both holders stay connected for the page's life, while commands go to one
 * holder at a time and are moved by bindCommandTarget whenever the view changes. Two flags carry
 * the state: batchMode says the pictures were opened as a grid, singleViewShown says the single
 * widget is in front. Opening a picture first lets the single widget save and close its current
 * one, then rebinds, opens and switches the stacked page. The holder's success report then enables
 * the controls that suit the picture.
 */
#include "UI/ImageAnalyse/imageanalysepage.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "UI/AnalysePanels/custombarruler.h"
#include "UI/AnalysePanels/imageattribute.h"
#include "UI/Common/Canvas/graphicstool.h"
#include "UI/Common/customcombobox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/ImageAnalyse/imageanalyseview.h"
#include "UI/ImageAnalyse/imageanalysewidget.h"
#include "UI/ImageAnalyse/imagechart.h"
#include "UI/ImageAnalyse/imagedoubleslider.h"
#include "UI/ImageAnalyse/imagepagepictures.h"
#include "UI/ImageAnalyse/isodoubleslider.h"
#include "UI/Palette/palettepictures.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMetaType>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {
// For these kinds the page turns off the palette, mapping and isotherm controls and the image
// tools.
bool isFusedKind(int fusionType)
{
    return fusionType == 2 || fusionType == 9;
}
} // namespace

ImageAnalysePage::ImageAnalysePage(QWidget *parent)
    : QWidget(parent)
{
    initPaletteWidgets();
    initImagePagePictures();
    // Has to come before the lines below, which use the form's widgets at once.
    buildForm();

    m_single->setSingleViewStyle();
    bindCommandTarget(true);
    imageAnalyseStackedWidget->setCurrentIndex(0);
    buildSaveMenu();
    setPaletteIcon(2, 2);
    for (int i = 0; i < 8; ++i)
        boxShowScale->insertItem(i, QIcon(), QString(), QVariant());
    // The box is not connected until makeConnections, so this first selection sends no scale
    // change to the holders.
    boxShowScale->setCurrentIndex(0);
    updateWidgetsText();
    m_chart->hide();
    leftShowWidget->hide();
    rightShowWidget->hide();
    customBarRuler->resetEditLock(false);
    imageAttribute->setInfraredParamEnabled(false, 0);
    buildPaletteMenu();
    setEdition(ConfigInfo::getVersionType());
    graphicsTool->setToolEnabled(false);
    setToolStripEnabled(false);
    // Comes last, so the setup above does not set off the page's own slots.
    makeConnections();
}

ImageAnalysePage::~ImageAnalysePage()
{
    // The panels are reset and both holders finish their jobs while the chart and panels they
    // report to still exist.
    onClosePic();
    m_single->finishJobs();
    m_grid->finishJobs();
    delete paletteMenu;
}

// Editions in the list lose the smart analysis controls: 8 hides them, 9 shows them. The chart is
// told the edition as well.
void ImageAnalysePage::setEdition(int edition)
{
    m_edition = edition;
    static const QList<int> withoutSmart{8, 14, 15, 19};
    smartAnalyseWidget->setVisible(!withoutSmart.contains(edition));
    m_chart->setEdition(edition);
}

void ImageAnalysePage::buildSaveMenu()
{
    saveMenu = new QMenu(btnSavePic);
    saveMenu->setToolTipsVisible(true);
    saveAction = saveMenu->addAction(QString());
    saveAsAction = saveMenu->addAction(QString());
    btnSavePic->setMenu(saveMenu);
    connect(saveAction, &QAction::triggered, this, &ImageAnalysePage::onSavePic);
    connect(saveAsAction, &QAction::triggered, this, &ImageAnalysePage::onSaveAsPic);
}

// Passing the menu action on as a signal lets bindCommandTarget redirect saving without touching
// the menu.
void ImageAnalysePage::onSavePic()
{
    emit sglSavePic();
}

void ImageAnalysePage::onSaveAsPic()
{
    emit sglSaveAsPic();
}

// Holder must offer every signal named here with fitting arguments, or the build fails. Both
// holders remain connected whichever one is in front, so the slots below may be called by either
// and some of them check the view flags.
template <typename Holder> void ImageAnalysePage::connectHolder(Holder *holder)
{
    // The single widget and the grid report under the same signal names.
    using P = ImageAnalysePage;
    connect(holder, &Holder::sglImageOpenSuccess, this, &P::onImageOpenSuccess);
    connect(holder, &Holder::sglSetAttribute, this, &P::onSetAttribute);
    connect(holder, &Holder::sglSetAttributeWithIRImage, this, &P::onSetAttributeWithIRImage);
    connect(holder, &Holder::sglUpdateAttribute, this, &P::onUpdateAttribute);
    connect(holder, &Holder::sglCloseImage, this, &P::onClosePic);
    connect(holder, &Holder::sglResetGraphicsTool, this, &P::onResetGraphicsTool);
    connect(holder, &Holder::sglClearImageInfo, this, &P::onClearImageInfo);
    connect(holder, &Holder::sglSetThumbnailIrImage, this, &P::onSetThumbnailIrImage);
    connect(holder, &Holder::sglThumbnailClicked, this, &P::onThumbnailClicked);
    connect(holder, &Holder::sglSetImportantLevel, this, &P::onSetImportantLevel);
    connect(holder, &Holder::sglUpdateBtnVoiceNotes, this, &P::onUpdateBtnVoiceNotes);
    connect(holder, &Holder::sglUpdateImageInfo, this, &P::onUpdateImageInfo);
    connect(holder, &Holder::sglUpdatePaletteColor, this, &P::onUpdatePaletteColor);
    connect(holder, &Holder::sglCreatePaletteWidget, this, &P::onCreatePaletteWidget);
    connect(holder, &Holder::sglUpdateMappingSliderRange, this, &P::onUpdateMappingSliderRange);
    connect(holder, &Holder::sglUpdateMappingSliderValue, this, &P::onUpdateMappingSliderValue);
    connect(holder, &Holder::sglSetIsoDoubleSlider, this, &P::onSetIsoDoubleSlider);
    connect(holder, &Holder::sglSetIsoAvgValue, this, &P::onSetIsoAvgValue);
    connect(holder, &Holder::sglDiagramInfo, m_chart, &ImageChart::onDiagramInfo);
    connect(holder, &Holder::sglHistogramInfo, m_chart, &ImageChart::onHistogramInfo);
}

// Called once, from the constructor. Connections that change with the view belong in
// bindCommandTarget instead. The type names are registered before the connects because Qt cannot
// deliver a queued signal whose argument types it does not know by name.
void ImageAnalysePage::makeConnections()
{
    // The single widget emits from its job queue; the reference types need names.
    qRegisterMetaType<QList<QPointF>>("QList<QPointF>&");
    qRegisterMetaType<QList<AnalysePointTemp>>("QList<AnalysePointTemp>&");
    qRegisterMetaType<IMAGE_ADDITIONAL_PARAMETERS>("IMAGE_ADDITIONAL_PARAMETERS");

    ImageManagement *registry = ImageManagement::instance();
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglDragJPGFileInApp, this,
            &ImageAnalysePage::onImageSingleAnalysisWithPath);
    connect(registry, QOverload<QString, bool>::of(&ImageManagement::sigImageSingleAnalysis), this,
            &ImageAnalysePage::onImageSingleAnalysisWithId);
    connect(registry, &ImageManagement::sigImageBatchAnalysis, this, &ImageAnalysePage::onImageBatchAnalysisWithId);
    connect(m_grid, &ImageAnalyseView::sglImageDblClicked, this, &ImageAnalysePage::onImageDblClicked);
    connect(m_single, &ImageAnalyseWidget::sglWidgetDblClicked, this, &ImageAnalysePage::onExitImageWidget);
    connectHolder(m_single);
    connectHolder(m_grid);
    connect(m_single, &ImageAnalyseWidget::sglUpdateThumbImg, this, &ImageAnalysePage::sglUpdateThumbImg);
    // The cells pass their thumbnails straight to the page's signal, not through the grid.
    for (int i = 0; i < ImageAnalyseView::CellCount; ++i)
        connect(m_grid->cell(i), &ImageAnalyseWidget::sglUpdateThumbImg, this, &ImageAnalysePage::sglUpdateThumbImg);

    using W = ImageAnalyseWidget;
    // From here on the reports come from the single widget alone; the chart's visibility, its
    // table and its temperature range follow that widget and not the grid.
    connect(m_single, &W::sglResetAnalyPage, this, &ImageAnalysePage::onResetAnalyPage);
    connect(m_single, &W::sglUpdateBtnHistogram, this, &ImageAnalysePage::onUpdateBtnHistogram);
    connect(m_single, &W::sglUpdateBtnDiagram, this, &ImageAnalysePage::onUPdateBtnDiagram);
    connect(m_single, &W::sglUpdateBtnObjectData, this, &ImageAnalysePage::onUpdateBtnObjectData);
    connect(m_single, &W::sglUpdateImageChart, this, &ImageAnalysePage::onUpdateImageChart);
    connect(m_single, &W::sglSetTableItem, this, &ImageAnalysePage::onSetTableItem);
    connect(m_single, &W::sglSetTempRange, this, &ImageAnalysePage::onSetTempRange);
    connect(m_single, &W::sglImagePos, this, &ImageAnalysePage::onImagePos);
    connect(m_single, &W::sglGraphicsToolSelect, this, &ImageAnalysePage::onGraphicsToolSelect);
    connect(m_single, &W::sglUpdateCameraMode, this, &ImageAnalysePage::onUpdateCameraMode);
    connect(m_single, &W::sglUpdateHeightBar, this, &ImageAnalysePage::onUpdateHeightBarValue);
    connect(m_single, &W::sglSetTempArray, m_chart, &ImageChart::onSetTempArray);
    connect(m_chart, &ImageChart::sigUpdatePointShow, m_single, &W::onUpdatePointShow);
    connect(boxShowScale, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ImageAnalysePage::onShowScaleChanged);
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ImageAnalysePage::updateWidgetsText);

    // The panel and the widget holding its show button replace each other, so one of the two is
    // visible and the user can always get the panel back. The attribute panel on the right works
    // the same way.
    connect(graphicsTool, &GraphicsTool::sglClickHideButton, this, [this] {
        graphicsTool->hide();
        leftShowWidget->show();
    });
    connect(btnLeftShow, &QPushButton::clicked, this, [this] {
        leftShowWidget->hide();
        graphicsTool->show();
    });
    connect(imageAttribute, &ImageAttribute::sglClickHideButton, this, [this] {
        imageAttribute->hide();
        rightShowWidget->show();
    });
    connect(btnRightShow, &QPushButton::clicked, this, [this] {
        rightShowWidget->hide();
        imageAttribute->show();
    });
}

// Makes one holder the receiver of the commands. Each command is taken off the other holder before
// it is connected, since a click would otherwise act on both. Call it before showing a holder, or
// the toolbar keeps acting on the one that went out of sight.
void ImageAnalysePage::bindCommandTarget(bool toSingle)
{
    // commandsBound marks whether a first binding was made; until then boundToSingle describes no
    // real connection and must not cause an early return.
    if (commandsBound && boundToSingle == toSingle)
        return;
    using W = ImageAnalyseWidget;
    using G = ImageAnalyseView;
    using P = ImageAnalysePage;
    W *w = m_single;
    G *g = m_grid;
    // One row per command: (connect to the single widget, connect to the grid);
    // the same call with disconnect removes it.
#define COMMAND(sender, signal, wslot, gslot)                                                                      \
    if (toSingle) {                                                                                                \
        disconnect(sender, signal, g, gslot);                                                                      \
        connect(sender, signal, w, wslot, Qt::UniqueConnection);                                                   \
    } else {                                                                                                       \
        disconnect(sender, signal, w, wslot);                                                                      \
        connect(sender, signal, g, gslot, Qt::UniqueConnection);                                                   \
    }
    // Disconnecting a pair that was not connected does nothing, so the first call needs no special
    // case. A new command needs a slot in both holders. The image input button below is the
    // exception: it has no grid slot and is merely disconnected when the grid takes over.
    COMMAND(this, &P::sglSavePic, &W::onSavePic, &G::slotSavePic)
    COMMAND(this, &P::sglSaveAsPic, &W::onSaveAsPic, &G::slotSaveAsPic)
    COMMAND(this, &P::sglPaletteChanged, &W::onPaletteChanged, &G::slotPaletteChanged)
    COMMAND(graphicsTool, &GraphicsTool::sglGraphicsToolChanged, &W::onGraphicsToolChanged,
            &G::slotGraphicsToolChanged)
    if (toSingle)
        connect(btnImageInput, &QPushButton::clicked, w, &W::onLoadImage, Qt::UniqueConnection);
    else
        disconnect(btnImageInput, &QPushButton::clicked, w, &W::onLoadImage);
    COMMAND(btnExportData, &QPushButton::clicked, &W::onExportData, &G::slotExportData)
    COMMAND(btnSmartAnalyse, &QPushButton::clicked, &W::onSmartAnalyse, &G::slotSmartAnalyse)
    COMMAND(btnExportReport, &QPushButton::clicked, &W::onExportReport, &G::slotExportReport)
    COMMAND(btnFakeColor, &QPushButton::clicked, &W::onFakeColor, &G::slotFakeColor)
    COMMAND(btnHistogram, &QPushButton::clicked, &W::onBtnHistogramClicked, &G::slotHistogram)
    COMMAND(btnDiagram, &QPushButton::clicked, &W::onBtnDiagramClicked, &G::slotDiagram)
    COMMAND(btnObjectData, &QPushButton::clicked, &W::onObjectData, &G::slotObjectData)
    COMMAND(btnImageFusion, &QPushButton::clicked, &W::onImageFusion, &G::slotImageFusion)
    COMMAND(btnThreeDimen, &QPushButton::clicked, &W::onThreeDimen, &G::slotThreeDimen)
    COMMAND(btnTextNotes, &QPushButton::clicked, &W::onTextNotes, &G::slotTextNotes)
    COMMAND(btnVoiceNotes, &QPushButton::clicked, &W::onVoiceNotes, &G::slotVoiceNotes)
    COMMAND(btnPosNotes, &QPushButton::clicked, &W::onPosNotes, &G::slotPosNotes)
    COMMAND(btnAnalyseObject, &QPushButton::clicked, &W::onAnalyseObject, &G::slotAnalyseObject)
    COMMAND(btnAnalyseBatch, &QPushButton::clicked, &W::onAnalyseBatch, &G::slotAnalyseBatch)
    COMMAND(btnIsothermSet, &QPushButton::clicked, &W::onIsothermSet, &G::slotIsothermSet)
    COMMAND(imageAttribute, &ImageAttribute::sglImageClicked, &W::onThumbnailClicked, &G::slotThumbnailClicked)
    COMMAND(imageAttribute, &ImageAttribute::sglMeasureParamChange, &W::onMeasureParamChange,
            &G::slotMeasureParamChange)
    COMMAND(customSlider, &ImageDoubleSlider::sglUpdateSliderValue, &W::onManualMapping, &G::slotManualMapping)
    COMMAND(btnCustomRuler, &QPushButton::clicked, &W::onAutoMapping, &G::slotAutoMapping)
    COMMAND(customBarRuler, &CustomBarRuler::sglUpdateManualMapping, &W::onManualMapping, &G::slotManualMapping)
    COMMAND(isoSlider, &IsoDoubleSlider::sglUpdateSliderValue, &W::onIsoChange, &G::slotIsoChange)
#undef COMMAND
    boundToSingle = toSingle;
    // Set together with boundToSingle once all rows are done, so the early return above reflects
    // finished work.
    commandsBound = true;
}

bool ImageAnalysePage::letSinglePictureGo()
{
    // Opening another picture in the single widget closes its picture: save it first.
    return m_single->closeAndSaveIfModified();
}

// Opens one picture by its ID, optionally with smart analysis. If the current picture cannot be
// let go, the slot returns before anything has changed. The grid is not closed here, which is why
// canLeavePage and closeImages also ask the grid outside batch mode.
void ImageAnalysePage::onImageSingleAnalysisWithId(QString imageId, bool isanalysis)
{
    if (!letSinglePictureGo())
        return;
    bindCommandTarget(true);
    m_single->setSmartAnalyseOnOpen(isanalysis);
    setSingleImageCommandsEnabled(true);
    m_single->openImageByUid(imageId);
    imageAnalyseStackedWidget->setCurrentIndex(0);
    // The flags take three combinations. batchMode false with singleViewShown true is a picture
    // opened on its own; true with false is the grid; true with true is a grid picture enlarged in
    // the single widget.
    batchMode = false;
    singleViewShown = true;
}

// Same order of steps as for an ID: let the old picture go, bind, open, show, then set the flags.
void ImageAnalysePage::onImageSingleAnalysisWithPath(QString filePath)
{
    if (!letSinglePictureGo())
        return;
    bindCommandTarget(true);
    setSingleImageCommandsEnabled(true);
    m_single->openImageByPath(filePath);
    imageAnalyseStackedWidget->setCurrentIndex(0);
    batchMode = false;
    singleViewShown = true;
}

void ImageAnalysePage::onImageBatchAnalysisWithId(QStringList uid_list)
{
    if (!letSinglePictureGo())
        return;
    bindCommandTarget(false);
    m_grid->openImages(uid_list);
    // Commands for one picture stay off until a picture is enlarged by double-click.
    setSingleImageCommandsEnabled(false);
    imageAnalyseStackedWidget->setCurrentIndex(1);
    batchMode = true;
    singleViewShown = false;
    // The grid holds six: the user learns that the rest of the selection is not open.
    if (uid_list.size() > ImageAnalyseView::CellCount) {
        // The box is made on first need and reused. With ten pictures chosen, the text receives 6
        // and 10.
        if (!m_batchLimitBox)
            m_batchLimitBox = new CustomWarningBox(this);
        m_batchLimitBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
        m_batchLimitBox->setTextArgs(QStringLiteral("IMAGE_ANALYSE_BATCH_FIRST_PICTURES"),
                                     ImageAnalyseView::CellCount, uid_list.size());
        m_batchLimitBox->open();
    }
}

// Enlarges a picture of the grid in the single widget. batchMode stays true, which is what lets
// onExitImageWidget lead back to the grid.
void ImageAnalysePage::onImageDblClicked(QString id, QStringList uid_list)
{
    if (!batchMode)
        return;
    bindCommandTarget(true);
    m_single->openImageByUid(id);
    m_single->setOpenedImageIds(uid_list);
    setSingleImageCommandsEnabled(true);
    imageAnalyseStackedWidget->setCurrentIndex(0);
    singleViewShown = true;
}

// Returns from the enlarged picture to the grid, with three outcomes: saved, not saved with
// changes pending, and not saved with nothing pending. The middle one leaves before the binding,
// page or flags change, so the user can try again.
void ImageAnalysePage::onExitImageWidget(QString id)
{
    if (!batchMode)
        return;
    if (m_single->onSavePic()) {
        m_single->closeAndSaveIfModified();
        // The commands go back to the grid before it takes over the picture with this ID.
        bindCommandTarget(false);
        m_grid->returnFromSingleView(id);
    } else if (m_single->isModified()) {
        // The save failed and the widget has warned: the picture and its
        // changes stay in the enlarged view.
        return;
    } else {
        // The save failed but no changes are pending, so the picture is closed without saving and
        // the grid closes its selected one too.
        m_single->closeImage();
        bindCommandTarget(false);
        m_grid->closeSelected();
    }
    setSingleImageCommandsEnabled(false);
    m_single->setOpenedImageIds(QStringList());
    imageAnalyseStackedWidget->setCurrentIndex(1);
    singleViewShown = false;
}

// Sets the toolbar controls one by one. The element type of the list is written out because the
// pointers are of different widget classes and no common type could be deduced.
void ImageAnalysePage::setToolStripEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             btnSavePic, btnFakeColor, toolFakeColor, btnExportData, btnSmartAnalyse, btnExportReport, btnHistogram,
             btnDiagram, btnObjectData, btnImageFusion, btnThreeDimen, btnTextNotes, btnVoiceNotes, btnPosNotes,
             boxShowScale, btnAnalyseObject, btnAnalyseBatch, btnIsothermSet})
        w->setEnabled(enabled);
    // Applies even when enabled is true: with the grid in front, the single-object editor stays
    // off.
    if (!singleViewShown)
        btnAnalyseObject->setEnabled(false);
}

// Mostly switches whole groups. Qt disables children along with their parent, and a child that was
// disabled itself stays off when the parent is enabled again, so this and setToolStripEnabled can
// be used side by side.
void ImageAnalysePage::setSingleImageCommandsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             imageInputWidget, exportDataWidget, smartAnalyseWidget, fakeColorWidget, dataAnalyseWidget,
             imageFusionWidget, threeDimenWidget, showNotesWidget, btnAnalyseObject, btnAnalyseBatch,
             isothermSetWidget})
        w->setEnabled(enabled);
}

// Fits the controls to a newly opened picture, for either holder. It first enables everything and
// then takes away what this picture does not allow, so the later lines must stay after the first
// two.
void ImageAnalysePage::onImageOpenSuccess(bool audio_state, bool can_fusion, IMAGE_ADDITIONAL_PARAMETERS paren)
{
    setToolStripEnabled(true);
    graphicsTool->setToolEnabled(true);
    btnVoiceNotes->setEnabled(audio_state);
    // True for a picture that is not of a fused kind.
    const bool c = !isFusedKind(paren.fusion_type);
    for (QWidget *w : std::initializer_list<QWidget *>{btnFakeColor, toolFakeColor, btnImageFusion, customBarRuler,
                                                        customSlider, isothermSetWidget})
        w->setEnabled(c);
    graphicsTool->setImageToolsEnabled(c);
    // Replaces the value the loop just gave this button. With fusion type 2 and can_fusion true,
    // the palette controls are off but the fusion button is on.
    btnImageFusion->setEnabled(can_fusion);
    // A grid cell reports here too, and setToolStripEnabled has just turned btnAnalyseBatch on, so
    // the single-picture commands must be switched off again.
    if (batchMode && !singleViewShown)
        setSingleImageCommandsEnabled(false);
    imageAttribute->setInfraredParamEnabled(
        true, CommonFunction::getParamEditMask(CommonFunction::getProductModelType(paren.camera_model)));
    // Automatic mapping needs iso_type 0 and a picture that is not fused: iso_type 0 with fusion
    // type 9 still disables it.
    btnCustomRuler->setEnabled(paren.iso_type == 0 && c);
}

// Puts panels and toolbar into the state without a picture. It runs when a holder reports a closed
// picture, at the end of closeImages and in the destructor; it does not close a picture itself.
void ImageAnalysePage::onClosePic()
{
    // Undoes what onImageOpenSuccess may have set; setToolStripEnabled does not cover this button.
    btnCustomRuler->setEnabled(true);
    sliderStackedWidget->setCurrentIndex(0);
    graphicsTool->uncheckAllTools();
    imageAttribute->onClearImageInfo();
    imageAttribute->setInfraredParamEnabled(false, 0);
    labelImageInfo->clear();
    graphicsTool->setToolEnabled(false);
    setToolStripEnabled(false);
}

// Turns off the tools only; unlike onClosePic it leaves the attribute panel and the image label as
// they are.
void ImageAnalysePage::onResetAnalyPage()
{
    graphicsTool->setToolEnabled(false);
    setToolStripEnabled(false);
}

void ImageAnalysePage::onImagePos(bool gps_on)
{
    btnPosNotes->setEnabled(gps_on);
}

// Asks both holders but leaves the binding, shown page and flags alone; closeImages is the one
// that resets them. The grid is not asked once the single widget has refused.
bool ImageAnalysePage::canLeavePage()
{
    if (!m_single->requestClose())
        return false;
    // The grid may hold a changed picture also when a single picture was opened after it.
    return m_grid->canClose();
}

// Closes the pictures of both holders and returns the page to its single-picture state. It returns
// false when a holder does not close, and the flags and view are reset only after the closing has
// succeeded.
bool ImageAnalysePage::closeImages()
{
    if (batchMode) {
        // The enlarged picture is the single widget's: save it before the grid goes.
        if (singleViewShown && !m_single->closeAndSaveIfModified())
            return false;
        if (!m_grid->closeAll())
            return false;
        imageAnalyseStackedWidget->setCurrentIndex(0);
        batchMode = false;
        bindCommandTarget(true);
    } else if (!m_single->closeAndSaveIfModified() || !m_grid->closeAll()) {
        // The single widget goes first, and if it does not close, the grid is not touched.
        return false;
    }
    m_single->setOpenedImageIds(QStringList());
    singleViewShown = true;
    // Must come before onClosePic: this call turns btnAnalyseObject and btnAnalyseBatch on, and
    // onClosePic turns them off again until a picture opens.
    setSingleImageCommandsEnabled(true);
    onClosePic();
    return true;
}

// Does nothing in batch mode, not even for an enlarged picture.
void ImageAnalysePage::reloadImage()
{
    if (!batchMode)
        m_single->reopenImage();
}

void ImageAnalysePage::onSetAttribute(QVariant image_param, QVariant temp_param, QString filePath, QImage vl_image,
                                      QImage thumbnail)
{
    imageAttribute->showOpenedImage(image_param, temp_param, thumbnail, filePath);
    // A null image has width 0; the thumbnail set by the call above is then kept.
    if (vl_image.width() > 0)
        imageAttribute->setThumbnailImage(vl_image);
    graphicsTool->setToolsDisabled(false);
}

void ImageAnalysePage::onSetAttributeWithIRImage(QVariant image_param, QVariant temp_param, QImage ir_image,
                                                 QImage vl_image, QString filePath)
{
    imageAttribute->onImageItemClickedWithIRImage(image_param, temp_param, ir_image, filePath);
    if (vl_image.width() > 0)
        imageAttribute->setThumbnailImage(vl_image);
    graphicsTool->setToolsDisabled(false);
}

void ImageAnalysePage::onUpdateAttribute(QVariant temp_param)
{
    imageAttribute->updateMeasureTemp(temp_param);
}

void ImageAnalysePage::onSetThumbnailIrImage(QImage ir_image)
{
    if (ir_image.width() > 0)
        imageAttribute->setThumbnailIrImage(ir_image);
}

// With state true the thumbnail becomes the visible-light image and the tools are usable; with
// false it becomes the infrared image and the tools are disabled. An empty image leaves the old
// thumbnail, but the tools follow state all the same.
void ImageAnalysePage::onThumbnailClicked(bool state, QImage vl_image, QImage ir_image, int fusion_type)
{
    if (state && vl_image.width() > 0)
        imageAttribute->setThumbnailImage(vl_image);
    else if (!state && ir_image.width() > 0)
        imageAttribute->setThumbnailImage(ir_image);
    graphicsTool->setToolsDisabled(!state);
    // Has to follow setToolsDisabled: for a fused kind the image tools stay off even when state is
    // true.
    if (isFusedKind(fusion_type))
        graphicsTool->setImageToolsEnabled(false);
}

void ImageAnalysePage::onClearImageInfo()
{
    imageAttribute->onClearImageInfo();
}

void ImageAnalysePage::onSetImportantLevel(bool state)
{
    imageAttribute->setImportantLevel(state);
}

void ImageAnalysePage::onUpdateBtnVoiceNotes(bool state)
{
    // setChecked does not emit clicked, and the commands hang on clicked, so showing the state
    // here does not run the command again. The same holds for the next three buttons that are set
    // this way.
    btnVoiceNotes->setChecked(state);
}

void ImageAnalysePage::onUpdateBtnHistogram(bool state)
{
    btnHistogram->setChecked(state);
}

void ImageAnalysePage::onUPdateBtnDiagram(bool state)
{
    btnDiagram->setChecked(state);
}

void ImageAnalysePage::onUpdateBtnObjectData(bool state)
{
    btnObjectData->setChecked(state);
}

void ImageAnalysePage::onUpdateImageChart(bool histogram_show, bool diagram_show, bool object_show)
{
    m_chart->showHistogram(histogram_show);
    m_chart->showDiagram(diagram_show);
    m_chart->showObjectData(object_show);
    // The chart area shows as long as one of its three parts does, and disappears when all are
    // off.
    m_chart->setVisible(histogram_show || diagram_show || object_show);
}

void ImageAnalysePage::onSetTableItem(QMap<qint64, Analyser_T> &analyse_map)
{
    m_chart->setTableItem(analyse_map);
}

void ImageAnalysePage::onSetTempRange(float tMax, float tMin, QString model)
{
    m_chart->setTempRange(tMax, tMin, model);
}

void ImageAnalysePage::onUpdateImageInfo(QString filename)
{
    labelImageInfo->setText(filename);
}

// Calls resetTool, whereas onResetGraphicsTool unchecks all tools; the two signals are not
// interchangeable.
void ImageAnalysePage::onGraphicsToolSelect()
{
    graphicsTool->resetTool();
}

void ImageAnalysePage::onResetGraphicsTool()
{
    graphicsTool->uncheckAllTools();
}

// Both holders get the new scale directly, not by way of bindCommandTarget, so the one out of
// sight already has it when the view changes.
void ImageAnalysePage::onShowScaleChanged(int index)
{
    boxShowScale->setToolTip(boxShowScale->currentText());
    m_single->onShowScaleChanged(index);
    m_grid->slotShowScaleChanged(index);
}
