/*
 * Builds the form of one picture cell, wires it up and answers the reports that come back to it.
 * The form is a header above a stack of pages for irCanvas, vlCanvas and the empty state. Many of
 * the widget's signals lead to its own slots, so that code in another thread can emit and leave
 * the canvases and labels to the widget's thread. The form and the actions have to exist before
 * the connections are made, as these use both.
 */
#include "UI/ImageAnalyse/imageanalysewidget.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/Common/Canvas/graphicsview.h"
#include "UI/Common/customclosebox.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/ImageAnalyse/customanalyserbox.h"
#include "UI/ImageAnalyse/threedimendialog.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// One sheet for the frame's three borders, chosen by its "frameColour"
// property: a selection change then restyles the frame alone, not every
// widget of the cell as a new sheet would.
const char kFrameSheet[] =
    "QFrame#ImageAnalyseFrame{border: 1px solid rgba(153, 153, 153, 1);}"
    "QFrame#ImageAnalyseFrame[frameColour=\"yellow\"]{border: 1px solid rgba(255, 204, 0, 1);}"
    "QFrame#ImageAnalyseFrame[frameColour=\"blue\"]{border: 1px solid rgba(0, 118, 255, 1);}";
const char kSingleFrame[] = "QFrame#ImageAnalyseFrame{border: 0px solid rgba(51, 51, 51, 1);}";

QVBoxLayout *tightColumn(QWidget *owner)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}
} // namespace

ImageAnalyseWidget::ImageAnalyseWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();

    soundTimer = new QTimer(this);
    soundTimer->setInterval(1000);
    connect(soundTimer, &QTimer::timeout, this, &ImageAnalyseWidget::handleSoundPlay);

    graphicsStackedWidget->setCurrentIndex(0);
    copyAction = new QAction(tr("copy"), this);
    copyAction->setShortcut(QKeySequence::Copy);
    pasteAction = new QAction(tr("paste"), this);
    pasteAction->setShortcut(QKeySequence::Paste);
    // A shortcut works only for an action that has been added to a widget, so creating the actions
    // is not enough.
    addAction(copyAction);
    addAction(pasteAction);

    makeConnections();
    qRegisterMetaType<IMAGE_ADDITIONAL_PARAMETERS>("IMAGE_ADDITIONAL_PARAMETERS");
}

// The child widgets, canvases included, are deleted after this body by the QWidget destructor. The
// unselect signal is cut first, because the canvas could still raise it then and call a slot on a
// half-destroyed widget. The jobs are ended before the voice note and the boxes go.
ImageAnalyseWidget::~ImageAnalyseWidget()
{
    disconnect(irCanvas, &GraphicsView::sglGraphicsItemUnselected, this,
               &ImageAnalyseWidget::onGraphicsItemUnSelected);
    jobs.nextGeneration();
    jobs.discard();
    jobs.finish();
    stopVoiceNote();
    if (loadBox)
        loadBox->deleteLater();
    if (threeDimenDialog)
        threeDimenDialog->deleteLater();
}

void ImageAnalyseWidget::buildForm()
{
    setObjectName(QStringLiteral("ImageAnalyseWidget"));
    resize(895, 693);
    setWindowTitle(QStringLiteral("Form"));
    QVBoxLayout *outer = tightColumn(this);

    auto *frame = new QFrame(this);
    // The style sheets select the frame by this exact name; with another name no border rule would
    // match.
    frame->setObjectName(QStringLiteral("ImageAnalyseFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    // Before the frame holds anything: a style sheet set on a widget restyles all it holds.
    frame->setStyleSheet(QString::fromLatin1(kFrameSheet));
    imageAnalyseFrame = frame;
    outer->addWidget(frame);
    QVBoxLayout *column = tightColumn(frame);

    imageInfoWidget = new QWidget(frame);
    imageInfoWidget->setObjectName(QStringLiteral("imageInfoWidget"));
    imageInfoWidget->setFixedHeight(24);
    auto *row = new QHBoxLayout(imageInfoWidget);
    row->setSpacing(0);
    row->setContentsMargins(9, 0, 0, 0);
    labelImageInfo = new QLabel(imageInfoWidget);
    labelImageInfo->setObjectName(QStringLiteral("labelImageInfo"));
    row->addWidget(labelImageInfo);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnImageWidgetClose = new QPushButton(imageInfoWidget);
    btnImageWidgetClose->setObjectName(QStringLiteral("btnImageWidgetClose"));
    btnImageWidgetClose->setFixedSize(22, 22);
    row->addWidget(btnImageWidgetClose);
    column->addWidget(imageInfoWidget);

    graphicsStackedWidget = new QStackedWidget(frame);
    graphicsStackedWidget->setObjectName(QStringLiteral("graphicsStackedWidget"));
    auto *irPage = new QWidget;
    irPage->setObjectName(QStringLiteral("irImageAnalyseStackedPage"));
    irCanvas = new GraphicsView(irPage);
    irCanvas->setObjectName(QStringLiteral("graphicsView"));
    irCanvas->viewport()->setProperty("cursor", QVariant(QCursor(Qt::ArrowCursor)));
    tightColumn(irPage)->addWidget(irCanvas);
    auto *vlPage = new QWidget;
    vlPage->setObjectName(QStringLiteral("vlImageAnalyseStackedPage"));
    vlCanvas = new GraphicsView(vlPage);
    vlCanvas->setObjectName(QStringLiteral("vlGraphicsView"));
    tightColumn(vlPage)->addWidget(vlCanvas);
    auto *emptyPage = new QWidget;
    emptyPage->setObjectName(QStringLiteral("noImageAnalyseStackedPage"));
    QVBoxLayout *emptyColumn = tightColumn(emptyPage);
    auto *emptyRow = new QHBoxLayout;
    auto *noImage = new QFrame(emptyPage);
    noImage->setObjectName(QStringLiteral("noimageFrame"));
    noImage->setFixedSize(62, 56);
    emptyColumn->addStretch();
    emptyRow->addStretch();
    emptyRow->addWidget(noImage);
    emptyRow->addStretch();
    emptyColumn->addLayout(emptyRow);
    emptyColumn->addStretch();
    // The order fixes the page indices: 0 is the irCanvas page, 1 the vlCanvas page, 2 the empty
    // one. The constructor and onResetWidget choose page 0 by number.
    graphicsStackedWidget->addWidget(irPage);
    graphicsStackedWidget->addWidget(vlPage);
    graphicsStackedWidget->addWidget(emptyPage);
    column->addWidget(graphicsStackedWidget);
}

void ImageAnalyseWidget::makeConnections()
{
    GlobalAttribute *global = GlobalAttribute::instance();
    connect(global, &GlobalAttribute::sglUpdateTempUnit, this, &ImageAnalyseWidget::onImageChanged);
    connect(global, &GlobalAttribute::sglUpdatePrecisionUnit, this, &ImageAnalyseWidget::onImageChanged);
    connect(global, &GlobalAttribute::sglUpdateAnalyzeObjCurousShow, this,
            &ImageAnalyseWidget::onUpdateAnalyzeObjCurousShow);

    GraphicsView *v = irCanvas;
    connect(v, &GraphicsView::sglUpdateMousePosition, this, &ImageAnalyseWidget::onGetMouseTemp);
    connect(v, &GraphicsView::sglGraphicsItemCreated, this, &ImageAnalyseWidget::onGraphicsItemCreated);
    connect(v, &GraphicsView::sglGraphicsItemChanged, this, &ImageAnalyseWidget::onGraphicsItemChanged);
    connect(v, &GraphicsView::sglGraphicsItemSelected, this, &ImageAnalyseWidget::onGraphicsItemSelected);
    connect(v, &GraphicsView::sglGraphicsItemRemoved, this, &ImageAnalyseWidget::onGraphicsItemRemoved);
    connect(v, &GraphicsView::sglGraphicsItemUnselected, this, &ImageAnalyseWidget::onGraphicsItemUnSelected);
    connect(v, &GraphicsView::sglGraphicsItemFull, this, &ImageAnalyseWidget::onAnalyserCountFull);
    connect(v, &GraphicsView::sglGraphicsToolSelect, this, &ImageAnalyseWidget::sglGraphicsToolSelect);

    using W = ImageAnalyseWidget;
    // These use the default connection type, so Qt decides at each emit: from the widget's own
    // thread the slot runs at once, from another thread it is queued and runs in the widget's
    // thread, where touching widgets is allowed.
    connect(this, &W::sglDiagramFinished, this, &W::onDiagramFinished);
    connect(this, &W::sglHistogramFinished, this, &W::onHistogramFinished);
    connect(this, &W::sglLoadBoxHide, this, &W::onLoadBoxHide);
    connect(this, &W::sglGetAnalyseTemp, this, &W::onGetAnalyseTemp);
    connect(this, &W::sglUpdateMouseTemp, this, &W::updateMouseTemp);
    connect(this, &W::sglHistogramFailed, this, &W::onHistogramFailed);
    connect(this, &W::sglDiagramFailed, this, &W::onDiagramFailed);
    connect(this, &W::sglSelectedAnalyserChanged, this, &W::onSelectedAnalyserChanged);
    connect(this, &W::sglResetWidget, this, &W::onResetWidget);
    connect(this, &W::sglUpdateIRImage, this, &W::onUpdateIRImage);
    connect(this, &W::sglUpdateVLImage, this, &W::onUpdateVLImage);
    connect(this, &W::sglIRZoomIn, this, &W::onIRZoomIn);
    connect(this, &W::sglVLZoomIn, this, &W::onVLZoomIn);
    connect(this, &W::sglSetMeasureState, this, &W::onSetMeasureState);
    connect(this, &W::sglSetImageName, this, &W::onSetImageName);
    connect(this, &W::sglSetMeasureRange, this, &W::onSetMeasureRange);
    connect(this, &W::sglUpdateFrameMeasure, this, &W::onUpdateFrameMeasure);
    connect(this, &W::sglSetViewSelectedFlag, this, &W::onSetViewSelectedFlag);
    connect(this, &W::sglShowWarningBox, this, &W::onShowWarningBox);
    // A queued delivery stores copies of the arguments, so Qt has to know their types before the
    // first such emit.
    qRegisterMetaType<QList<QPoint>>("QList<QPoint>");
    connect(this, &W::sglCreateGraphicsItem, this, &W::onCreateGraphicsItem);
    connect(this, &W::sglUpdateAnalyseAlarm, this, &W::onUpdateAnalyseAlarm);
    connect(this, &W::sglSetTemperScalePlace, this, &W::onSetTemperScalePlace);
    connect(this, &W::sglSmartAnalyse, this, &W::onSmartAnalyseWithoutBox);

    qRegisterMetaType<Analyser_T>("Analyser_T");
    qRegisterMetaType<QList<QPointF>>("QList<QPointF>");
    connect(v, &GraphicsView::sglGraphicsSceneStroke, this, &W::onGraphicsSceneStroke);
    // Queued even within one thread: the slot runs after the emitting code has returned to the
    // event loop, not in the middle of it.
    connect(this, &W::sglAddContour, this, &W::onAddContour, Qt::QueuedConnection);
    connect(this, &W::sglGetHistogram, this, &W::onGetHistogram, Qt::QueuedConnection);
    connect(this, &W::sglGetDiagram, this, &W::onGetDiagram, Qt::QueuedConnection);
    connect(btnImageWidgetClose, &QPushButton::clicked, this, &W::onCloseWidget);
    connect(copyAction, &QAction::triggered, this, &W::onCopyAnalyser);
    connect(pasteAction, &QAction::triggered, this, &W::onPasteAnalyser);
}

// Looked up by uid at each call, not kept in the cell. An empty uid gives null without asking the
// manager, and callers have to check the result.
InfraredImage *ImageAnalyseWidget::registeredImage() const
{
    if (imageUid.isEmpty())
        return nullptr;
    return ImageManagement::instance()->getImageByUid(imageUid);
}

InfraredImage *ImageAnalyseWidget::openedImage() const
{
    InfraredImage *image = registeredImage();
    return image && image->isOpened() ? image : nullptr;
}

// exec runs its own event loop, so another warning can arrive while the box is open. Then only the
// title and text are set again; a second exec on the same box would nest.
void ImageAnalyseWidget::showWarning(const QString &textId)
{
    box(warningBox)->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box(warningBox)->setText(textId);
    if (!box(warningBox)->isVisible())
        box(warningBox)->exec();
}

// The view calls this before it saves a cell that is still loading, and from its destructor. The
// destructor of this class discards instead of draining.
void ImageAnalyseWidget::finishJobs()
{
    jobs.finish();
    jobs.drain();
}

bool ImageAnalyseWidget::isLoading() const
{
    return loadsRunning > 0;
}

void ImageAnalyseWidget::setOpenedImageIds(const QStringList &ids)
{
    openedImageIds = ids;
}

void ImageAnalyseWidget::setSmartAnalyseOnOpen(bool on)
{
    smartAnalyseOnOpen = on;
}

// Switches measuring, the selected flag, the close button and the border together, so that they
// agree. The name "grey" has no rule of its own in kFrameSheet: neither property selector matches,
// and the base rule with 153, 153, 153 applies.
void ImageAnalyseWidget::setSelected(bool selected)
{
    irCanvas->setMeasureState(selected);
    irCanvas->setViewSelectedFlag(selected);
    btnImageWidgetClose->setVisible(selected);
    if (!selected)
        setFrameColour("grey");
    else if (ConfigInfo::getVersionType() == ConfigInfo::SardelEdition)
        setFrameColour("yellow");
    else
        setFrameColour("blue");
}

// An unchanged colour returns early and saves the restyling. The first call gets through even for
// grey, as the unset property reads as an empty string.
void ImageAnalyseWidget::setFrameColour(const char *colour)
{
    const QString name = QString::fromLatin1(colour);
    if (imageAnalyseFrame->property("frameColour").toString() == name)
        return;
    imageAnalyseFrame->setProperty("frameColour", name);
    // Qt does not re-evaluate property selectors when a property changes; unpolish and polish make
    // it apply the sheet again.
    imageAnalyseFrame->style()->unpolish(imageAnalyseFrame);
    imageAnalyseFrame->style()->polish(imageAnalyseFrame);
    // Only the border changes colour.
    const QRect all = imageAnalyseFrame->rect();
    // Leaves a ring one pixel wide: of a frame 895 by 693, the inner 893 by 691 is cut out of the
    // region this call marks for repainting.
    imageAnalyseFrame->update(QRegion(all).subtracted(QRegion(all.adjusted(1, 1, -1, -1))));
}

// Replaces the frame's whole sheet, so the colours of kFrameSheet are gone afterwards.
// setFrameColour would still set the property, but no rule in the new sheet reads it.
void ImageAnalyseWidget::setSingleViewStyle()
{
    imageInfoWidget->hide();
    irCanvas->setMeasureState(true);
    imageAnalyseFrame->setStyleSheet(QString::fromLatin1(kSingleFrame));
}

// Reports clicks only while the cell has a registered image and is active. Qt sends a press before
// a double click, so the view can select the cell and connect its relay before sglWidgetDblClicked
// follows. The event goes on to QWidget in either case.
bool ImageAnalyseWidget::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        InfraredImage *image = registeredImage();
        if (image && active) {
            // Copied before the emit, because a slot may close or release the image.
            const QString uid = image->getUid();
            if (type == QEvent::MouseButtonPress)
                emit sglWidgetClicked(uid);
            else
                emit sglWidgetDblClicked(uid);
        }
    }
    return QWidget::event(event);
}

// The load's pictures are copies the image model handed out: shared, not copied again.
void ImageAnalyseWidget::onUpdateIRImage(QImage image)
{
    irCanvas->setSharedImage(image);
}

void ImageAnalyseWidget::onUpdateVLImage(QImage image)
{
    vlCanvas->setSharedImage(image);
}

void ImageAnalyseWidget::onIRZoomIn(float zoom)
{
    irCanvas->zoomBy(zoom);
}

void ImageAnalyseWidget::onVLZoomIn(float zoom)
{
    vlCanvas->zoomBy(zoom);
}

void ImageAnalyseWidget::onSetMeasureState(bool state)
{
    irCanvas->setMeasureState(state);
    irCanvas->setFrameMeasureVisible(state);
}

void ImageAnalyseWidget::onSetImageName(QString name)
{
    labelImageInfo->setText(name);
}

// The maximum comes first here. Both are floats, so swapped arguments would still compile.
void ImageAnalyseWidget::onSetMeasureRange(float maxValue, float minValue)
{
    irCanvas->setMeasureRange(maxValue, minValue, 0);
}

void ImageAnalyseWidget::onSetViewSelectedFlag(bool state)
{
    irCanvas->setViewSelectedFlag(state);
}

void ImageAnalyseWidget::onSetTemperScalePlace(qlonglong id, int place)
{
    irCanvas->setTemperScalePlace(id, place);
}

void ImageAnalyseWidget::onShowWarningBox(QString message)
{
    showWarning(message);
}

void ImageAnalyseWidget::onResetWidget()
{
    labelImageInfo->clear();
    graphicsStackedWidget->setCurrentIndex(0);
    vlCanvas->clearScene();
    irCanvas->clearScene();
}

// The flags are cleared before the emits, so a slot that runs at once finds them already false. In
// the grid, the page hears these signals only from a cell whose relay is connected.
void ImageAnalyseWidget::clearChartFlags()
{
    histogramShown = false;
    diagramShown = false;
    objectDataShown = false;
    emit sglUpdateImageChart(false, false, false);
    emit sglUpdateBtnHistogram(false);
    emit sglUpdateBtnDiagram(false);
    emit sglUpdateBtnObjectData(false);
}

void ImageAnalyseWidget::onImageChanged()
{
    clearChartFlags();
}

// Setting the pointer to null makes a second call harmless; deleteLater keeps the box alive until
// the event loop runs again.
void ImageAnalyseWidget::onLoadBoxHide()
{
    if (loadBox) {
        loadBox->deleteLater();
        loadBox = nullptr;
    }
}

// The box goes first, then the page gets the three flags together, since one signal carries the
// state of every chart. Histograms end here too, as the flags tell which chart is shown.
void ImageAnalyseWidget::onDiagramFinished()
{
    onLoadBoxHide();
    emit sglUpdateImageChart(histogramShown, diagramShown, objectDataShown);
}

void ImageAnalyseWidget::onHistogramFinished()
{
    onDiagramFinished();
}
