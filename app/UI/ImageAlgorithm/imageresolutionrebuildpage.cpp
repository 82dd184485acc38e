/*
 * Lets the user drop one picture into a cell, enlarges it on a worker thread and shows or saves
 * the result. onImageRebuild loads the picture into rebuildInfo on the GUI thread and starts the
 * worker; runRebuild leaves its picture in workerImage and emits a signal, whose queued slot joins
 * the thread and turns the stack to the result. currentPath names the picture that rebuildInfo
 * belongs to. Saving works from rebuildInfo and needs a non-null image in it.
 */
#include "UI/ImageAlgorithm/imageresolutionrebuildpage.h"

#include "Common/Core/translator.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/ImageAlgorithm/algorithmresult.h"
#include "UI/ImageAlgorithm/algorithmtoolform.h"
#include "UI/ImageAlgorithm/imagealogorithmpaintwidget.h"
#include "UI/ImageAlgorithm/mydragframe.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

ImageResolutionRebuildPage::ImageResolutionRebuildPage(QWidget *parent) : QWidget(parent)
{
    buildForm();
    initWidgets();
    updateWidgetsText();
    initConnect();
}

ImageResolutionRebuildPage::~ImageResolutionRebuildPage()
{
    // The worker uses members of this page, and destroying a std::thread that is still joinable
    // ends the program, so the wait comes before the members go.
    if (worker.joinable())
        worker.join();
    AlgorithmToolForm::closeLoadBox(loadBox, true);
}

void ImageResolutionRebuildPage::buildForm()
{
    setObjectName(QStringLiteral("ImageResolutionRebuildPage"));
    // A hidden widget gets its resize event only before it is shown, so resizeEvent does not run
    // in the middle of this method, while the label and button it reads are still null.
    resize(608, 416);
    auto *root = new QVBoxLayout(this);
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    root->addWidget(AlgorithmToolForm::titleStrip(this, QStringLiteral("imageRebuildTitleWidget"), lbImageRebuildTitle,
                                                  QStringLiteral("lbImageRebuildTitle"),
                                                  QStringLiteral("horizontalLayout_3")));

    auto *center = new QWidget(this);
    center->setObjectName(QStringLiteral("imageRebuildCenterWidget"));
    auto *centerLayout = new QHBoxLayout(center);
    centerLayout->setSpacing(0);
    centerLayout->setContentsMargins(0, 0, 0, 0);
    // Later code picks the pages by index: originalPage is added first and is 0, resultPage is 1,
    // so the order of the two addWidget calls matters.
    rebuildStackedWidget = new QStackedWidget(center);
    rebuildStackedWidget->setObjectName(QStringLiteral("rebuildStackedWidget"));
    originalPage = new QWidget;
    originalPage->setObjectName(QStringLiteral("originalPage"));
    auto *input = new QVBoxLayout(originalPage);
    input->setObjectName(QStringLiteral("verticalLayout_3"));
    input->setSpacing(0);
    input->setContentsMargins(0, 0, 0, 0);
    originalImageFrame = new MyDragFrame(originalPage);
    originalImageFrame->setObjectName(QStringLiteral("originalImageFrame"));
    originalImageFrame->setStyleSheet(
        QStringLiteral("border:1px solid rgba(102,102,102,1);\nbackground-color:rgba(73,73,73,1);"));
    originalImageFrame->setFrameShape(QFrame::StyledPanel);
    originalImageFrame->setFrameShadow(QFrame::Raised);
    input->addWidget(originalImageFrame);
    rebuildStackedWidget->addWidget(originalPage);

    resultPage = new QWidget;
    resultPage->setObjectName(QStringLiteral("resultPage"));
    const AlgorithmToolForm::ResultView view =
        AlgorithmToolForm::resultView(resultPage, QStringLiteral("imageRebuildScrollArea"),
                                      QStringLiteral("imageRebuildScrollWidget"), QStringLiteral("imageZoomWidget"));
    imageRebuildScrollArea = view.area;
    imageRebuildScrollWidget = view.scrollWidget;
    imageZoomWidget = view.paint;
    rebuildStackedWidget->addWidget(resultPage);
    centerLayout->addWidget(rebuildStackedWidget);
    root->addWidget(center);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("imageRebuildBottom"));
    auto *buttons = new QHBoxLayout(bottom);
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 50, 0, 50);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnRebuild = AlgorithmToolForm::toolButton(bottom, QStringLiteral("btnRebuild"));
    buttons->addWidget(btnRebuild);
    btnReturn = AlgorithmToolForm::toolButton(bottom, QStringLiteral("btnReturn"));
    buttons->addWidget(btnReturn);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    root->addWidget(bottom);
}

void ImageResolutionRebuildPage::initWidgets()
{
    originalImageFrame->setId(1);
    btnRebuild->show();
    btnReturn->hide();
    rebuildStackedWidget->setCurrentIndex(0);
    warningBox = new CustomWarningBox(this);
    messageBox = new CustomMessageBox(this);
}

void ImageResolutionRebuildPage::initConnect()
{
    // The signal is emitted on the worker. The queued connection runs the slot on the GUI thread,
    // where widgets may be touched; run directly, it would make the worker join itself.
    connect(this, &ImageResolutionRebuildPage::sigRebuildFinished, this, &ImageResolutionRebuildPage::onRebuildFinished,
            Qt::QueuedConnection);
    connect(btnRebuild, &QPushButton::clicked, this, &ImageResolutionRebuildPage::onImageRebuild);
    connect(btnReturn, &QPushButton::clicked, this, &ImageResolutionRebuildPage::onReturnRebuild);
    connect(originalImageFrame, &MyDragFrame::sigDeleteImage, this, &ImageResolutionRebuildPage::onDeleteImage);
    connect(originalImageFrame, &MyDragFrame::sigSendReplaceImage, this, &ImageResolutionRebuildPage::onReplaceImage);
    connect(originalImageFrame, &MyDragFrame::sigCheckedState, this, [this](int id, bool) {
        for (MyDragFrame *frame : originalPage->findChildren<MyDragFrame *>())
            frame->setChecked(frame->getId() == id);
    });
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &ImageResolutionRebuildPage::updateWidgetsText);
}

void ImageResolutionRebuildPage::updateWidgetsText()
{
    const QString title = Translator::getText("IMAGE_ALGORITHM_SUPER_REBUILD");
    lbImageRebuildTitle->setText(title);
    lbImageRebuildTitle->setToolTip(title);
    updateButtonsText();
}

void ImageResolutionRebuildPage::updateButtonsText()
{
    AlgorithmToolForm::setButtonTexts(
        {{btnRebuild, "IMAGE_ALGORITHM_REBUILD_IMAGE"}, {btnReturn, "PUBLIC_MODULE_APP_LAST_PROCESS"}});
}

void ImageResolutionRebuildPage::warn(const QString &textId)
{
    AlgorithmToolForm::warn(warningBox, textId);
}

void ImageResolutionRebuildPage::resetRebuildData()
{
    // Assigning new vectors gives the old memory back, which clear() would not. Path, size, kind
    // and scale keep their values, so a null image is what tells the save methods that there is no
    // result.
    rebuildInfo.image = QPixmap();
    rebuildInfo.y8Data = std::vector<uchar>();
    rebuildInfo.y16Data = std::vector<qint16>();
    rebuildInfo.tempData = std::vector<float>();
    rebuildInfo.y16Result = std::vector<qint16>();
    rebuildInfo.tempResult = std::vector<qint16>();
}

void ImageResolutionRebuildPage::onImageRebuild()
{
    if (!originalImageFrame->hasImage()) {
        warn(QStringLiteral("IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR"));
        return;
    }
    const QString path = originalImageFrame->getPath();
    if (path.isEmpty())
        return;
    // This picture was the last one rebuilt, so its stored result is shown again without loading
    // or a thread. That relies on currentPath being cleared when the cell's picture is deleted or
    // replaced.
    if (path == currentPath) {
        imageZoomWidget->setImage(1, rebuildInfo.image, {}, QString());
        btnRebuild->hide();
        btnReturn->show();
        rebuildStackedWidget->setCurrentIndex(1);
        return;
    }
    currentPath = path;
    resetRebuildData();
    const int loaded = RebuildJob::loadImage(path, rebuildInfo);
    // Any value below 1 is a failure, and -3 has its own text: 0 would warn with the open error,
    // -3 with the load error, and 1 goes on.
    if (loaded < 1) {
        warn(loaded == -3 ? QStringLiteral("IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR")
                          : QStringLiteral("IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR"));
        // Cleared so that the next click tries the file again; left set, it would take the
        // shortcut above and show an empty result.
        currentPath.clear();
        resetRebuildData();
        return;
    }
    // Assigning to a std::thread that is still joinable calls std::terminate, so an earlier run is
    // joined first.
    if (worker.joinable())
        worker.join();
    loadBox = new CustomLoadBox(imageRebuildScrollWidget);
    loadBox->startLoading();
    worker = std::thread(&ImageResolutionRebuildPage::runRebuild, this);
}

void ImageResolutionRebuildPage::runRebuild()
{
    // Runs on the worker, so the result is kept as a QImage: a QPixmap belongs to the GUI thread.
    workerImage = RebuildJob::run(rebuildInfo);
    emit sigRebuildFinished();
}

void ImageResolutionRebuildPage::onRebuildFinished()
{
    // Emitting the signal is the worker's last step, so the wait is short, and after it
    // workerImage can be read without a lock.
    if (worker.joinable())
        worker.join();
    AlgorithmToolForm::closeLoadBox(loadBox);
    rebuildInfo.image = workerImage.isNull() ? QPixmap() : QPixmap::fromImage(workerImage);
    workerImage = QImage();
    imageZoomWidget->setImage(1, rebuildInfo.image, {}, QString());
    btnRebuild->hide();
    btnReturn->show();
    rebuildStackedWidget->setCurrentIndex(1);
}

void ImageResolutionRebuildPage::onReturnRebuild()
{
    // Only the view changes. rebuildInfo and currentPath stay, so a click on btnRebuild with the
    // same picture brings the result back at once.
    btnRebuild->show();
    btnReturn->hide();
    rebuildStackedWidget->setCurrentIndex(0);
}

void ImageResolutionRebuildPage::onDeleteImage(QString /*path*/)
{
    currentPath.clear();
    resetRebuildData();
}

void ImageResolutionRebuildPage::onReplaceImage(int, int replaceOrDel, QString, QPixmap, QPixmap,
                                                QList<QVector<QPoint>>)
{
    // Only 0 drops the result. With other values it stays, and a path that differs from
    // currentPath still leads to a new run in onImageRebuild.
    if (replaceOrDel != 0)
        return;
    currentPath.clear();
    resetRebuildData();
}

void ImageResolutionRebuildPage::savePicture()
{
    if (rebuildInfo.image.isNull()) {
        warn(QStringLiteral("IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR"));
        return;
    }
    AlgorithmToolForm::saveToChosenFolder(this, QString(), warningBox, messageBox,
                                          QStringLiteral("IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR"),
                                          [this](const QString &folder, bool *writeFailed) { return saveRebuildImage(folder, writeFailed); });
}

QString ImageResolutionRebuildPage::saveRebuildImage(const QString &folder, bool *writeFailed)
{
    const rebuildImageInfo &r = rebuildInfo;
    if (r.image.isNull() || !QFileInfo(folder).isDir())
        return QString();
    // Widened before the product: 50000 by 50000 is 2500000000, more than a 32-bit int holds.
    const std::size_t n = std::size_t(r.rebuildWidth) * std::size_t(r.rebuildHeight);
    const RebuildJob::Passes passes = RebuildJob::passesFor(r.imageKind, r.hasY16, r.hasTemp);
    // A plane is used only if the picture's kind calls for it and its length matches the enlarged
    // size exactly, so a short plane is left out rather than read past its end.
    const short *y16 = passes.y16 && r.y16Result.size() == n ? r.y16Result.data() : nullptr;
    std::vector<float> degrees;
    // The 16-bit results are decoded with tempScale into floats. degrees must live until
    // saveProcessed returns, because temperatures points into it.
    if (passes.temperature && r.tempResult.size() == n)
        degrees = AlgorithmResult::decodedRebuild(r.tempResult, r.tempScale);
    const float *temperatures = degrees.empty() ? nullptr : degrees.data();
    // Every plane the picture's kind needs must be there.
    if (r.imageKind == 1 ? !temperatures : !(y16 || temperatures))
        return QString();
    // Kind 1 gets here only with temperatures, its y16 plane being optional; any other kind needs
    // just one of the two.
    return AlgorithmResult::saveProcessed(r.path, folder, QStringLiteral("SRIR_"), r.rebuildWidth, r.rebuildHeight, y16,
                                          temperatures, r.image.toImage(), writeFailed);
}

void ImageResolutionRebuildPage::updateFrameMargins()
{
    const int M = AlgorithmToolForm::cellMargin(width(), height(), lbImageRebuildTitle->height(), btnRebuild->height());
    if (M < 0)
        return;
    // Both pages get the same margins, so the picture area keeps its place when the stack turns. A
    // negative margin was not applied at all.
    originalPage->layout()->setContentsMargins(M, 40, M, 0);
    resultPage->layout()->setContentsMargins(M, 40, M, 0);
}

void ImageResolutionRebuildPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateFrameMargins();
}
