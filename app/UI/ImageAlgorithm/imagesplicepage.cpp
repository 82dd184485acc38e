/*
 * Takes pictures dropped into nine cells, stitches them on a worker thread and shows or saves the
 * panorama. onImageSplice collects the paths in cell order and starts runSplice, which leaves its
 * outcome in workerOutcome and signals; the queued slot joins the thread, moves the data into
 * spliceInfo, colours it and turns the stack to the result. droppedPaths is kept beside the cells
 * to refuse a file that is already in use. Saving needs a non-null spliceInfo.image, which is set
 * once colouring has succeeded.
 */
#include "UI/ImageAlgorithm/imagesplicepage.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/startfolder.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/ImageAlgorithm/algorithmresult.h"
#include "UI/ImageAlgorithm/algorithmtoolform.h"
#include "UI/ImageAlgorithm/imagealogorithmpaintwidget.h"
#include "UI/ImageAlgorithm/mydragframe.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

ImageSplicePage::ImageSplicePage(QWidget *parent) : QWidget(parent)
{
    if (!QMetaType::isRegistered(QMetaType::type("spliceImageInfo")))
        qRegisterMetaType<spliceImageInfo>("spliceImageInfo");
    buildForm();
    initWidgets();
    initConnect();
    updateWidgetsText();
}

ImageSplicePage::~ImageSplicePage()
{
    // The worker writes into this page until it has signalled; its queued result is dropped
    // with the page.
    if (worker.joinable())
        worker.join();
    AlgorithmToolForm::closeLoadBox(loadBox, true);
}

void ImageSplicePage::buildForm()
{
    setObjectName(QStringLiteral("ImageSplicePage"));
    resize(1066, 976);
    auto *root = new QVBoxLayout(this);
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    imageSpliceTitleWidget = AlgorithmToolForm::titleStrip(this, QStringLiteral("imageSpliceTitleWidget"),
                                                           lbImageSpliceTitle, QStringLiteral("lbImageSpliceTitle"));
    root->addWidget(imageSpliceTitleWidget);

    // The stack is switched by index: the cells are page 0 and the panorama is page 1, in the
    // order they are added below.
    imageSpliceStackWidget = new QStackedWidget(this);
    imageSpliceStackWidget->setObjectName(QStringLiteral("imageSpliceStackWidget"));
    imageSpliceWidget = new QWidget;
    imageSpliceWidget->setObjectName(QStringLiteral("imageSpliceWidget"));
    auto *input = new QVBoxLayout(imageSpliceWidget);
    input->setSpacing(0);
    input->setContentsMargins(0, 0, 0, 0);
    imageFrameManage = new QFrame(imageSpliceWidget);
    imageFrameManage->setObjectName(QStringLiteral("imageFrameManage"));
    imageFrameManage->setStyleSheet(
        QStringLiteral("border:1px solid rgba(102,102,102,1);\nbackground-color:rgba(73,73,73,1);"));
    auto *grid = new QGridLayout(imageFrameManage);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // Cells fill the grid row by row: i = 5 goes to row 1, column 2. The order of creation is also
    // the order in which frames() returns them, and so the order of the paths handed to the
    // worker.
    for (int i = 0; i < 9; ++i) {
        auto *frame = new MyDragFrame(imageFrameManage);
        frame->setObjectName(QStringLiteral("imageFrame%1").arg(i + 1));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        if (i >= 6)
            frame->setStyleSheet(QStringLiteral("border:1px solid rgba(102, 102, 102, 1);"));
        grid->addWidget(frame, i / 3, i % 3);
    }
    input->addWidget(imageFrameManage);
    imageSpliceStackWidget->addWidget(imageSpliceWidget);

    splicePanoramaWidget = new QWidget;
    splicePanoramaWidget->setObjectName(QStringLiteral("splicePanoramaWidget"));
    const AlgorithmToolForm::ResultView view =
        AlgorithmToolForm::resultView(splicePanoramaWidget, QStringLiteral("imageSpliceScrollArea"),
                                      QStringLiteral("imageSpliceScrollWidget"), QStringLiteral("imagePaintWidget"));
    imageSpliceScrollArea = view.area;
    imagePaintWidget = view.paint;
    imageSpliceStackWidget->addWidget(splicePanoramaWidget);
    root->addWidget(imageSpliceStackWidget);

    imageSpliceBottom = new QWidget(this);
    imageSpliceBottom->setObjectName(QStringLiteral("imageSpliceBottom"));
    auto *bottom = new QVBoxLayout(imageSpliceBottom);
    bottom->setSpacing(0);
    bottom->setContentsMargins(0, 10, 0, 0);
    auto *tips = new QHBoxLayout;
    tips->setSpacing(0);
    tips->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    lbSpliceTips = new QLabel(imageSpliceBottom);
    lbSpliceTips->setObjectName(QStringLiteral("lbSpliceTips"));
    // Whole on a narrow page too: the advice breaks into lines there.
    lbSpliceTips->setWordWrap(true);
    lbSpliceTips->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tips->addWidget(lbSpliceTips);
    bottom->addLayout(tips);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->setContentsMargins(9, 50, 9, 50);
    // The result view hides only the check box inside. This holder stays and keeps its fixed
    // width, so the buttons do not shift sideways.
    autoCutWidget = new QWidget(imageSpliceBottom);
    autoCutWidget->setObjectName(QStringLiteral("autoCutWidget"));
    autoCutWidget->setFixedWidth(84);
    auto *cut = new QHBoxLayout(autoCutWidget);
    cut->setSpacing(0);
    cut->setContentsMargins(0, 0, 0, 0);
    checkBCut = new QCheckBox(autoCutWidget);
    checkBCut->setObjectName(QStringLiteral("checkBCut"));
    checkBCut->setFixedSize(100, 18);
    cut->addWidget(checkBCut);
    buttons->addWidget(autoCutWidget);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnImageSplice = AlgorithmToolForm::toolButton(imageSpliceBottom, QStringLiteral("btnImageSplice"));
    buttons->addWidget(btnImageSplice);
    btnReturn = AlgorithmToolForm::toolButton(imageSpliceBottom, QStringLiteral("btnReturn"));
    buttons->addWidget(btnReturn);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *balance = new QWidget(imageSpliceBottom);
    balance->setFixedWidth(100);
    buttons->addWidget(balance);
    bottom->addLayout(buttons);
    root->addWidget(imageSpliceBottom);
}

void ImageSplicePage::initWidgets()
{
    const QList<MyDragFrame *> cells = frames();
    for (int i = 0; i < cells.size(); ++i)
        cells[i]->setId(i + 1);
    btnImageSplice->show();
    btnReturn->hide();
    imageSpliceStackWidget->setCurrentIndex(0);
    warningBox = new CustomWarningBox(this);
    messageBox = new CustomMessageBox(this);
}

void ImageSplicePage::initConnect()
{
    connect(this, &ImageSplicePage::sigImageSpliceFinished, this, &ImageSplicePage::onImageSpliceFinished,
            Qt::QueuedConnection);
    for (MyDragFrame *frame : frames()) {
        connect(frame, &MyDragFrame::sigCheckedState, this, &ImageSplicePage::onSetCheckState);
        // The slot answers through a bool reference, so it must run before the emit returns; a
        // queued call would come too late for the cell to read the answer.
        connect(frame, &MyDragFrame::sigJudgeDropEnable, this, &ImageSplicePage::onJudgeDropEnable,
                Qt::DirectConnection);
        connect(frame, &MyDragFrame::sigDeleteImage, this, &ImageSplicePage::onDeleteImage);
        connect(frame, &MyDragFrame::sigSendReplaceImage, this, &ImageSplicePage::onReplaceImage);
    }
    connect(btnImageSplice, &QPushButton::clicked, this, &ImageSplicePage::onImageSplice);
    connect(btnReturn, &QPushButton::clicked, this, &ImageSplicePage::onReturnImageSplice);
    // setChecked does not emit clicked, so changing the box in code would neither update autoCut
    // nor drop the result.
    connect(checkBCut, &QCheckBox::clicked, this, &ImageSplicePage::onCutImage);
    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ImageSplicePage::updateWidgetsText);
}

void ImageSplicePage::updateWidgetsText()
{
    const QString title = Translator::getText("IMAGE_ALGORITHM_IMAGE_SPLIT");
    lbImageSpliceTitle->setText(title);
    lbImageSpliceTitle->setToolTip(title);
    lbSpliceTips->setText(Translator::getText("IMAGE_ALGORITHM_IMAGE_SPLIT_TIPS"));
    const QString cut = Translator::getText("PUBLIC_MODULE_AUTO_CUT");
    // Measured in the font of the style sheet, also when built in its language.
    checkBCut->ensurePolished();
    // The room for the text is the box's fixed width less twice its height: 100 - 2 * 18 = 64
    // pixels. The tool tip carries the whole text when it is cut short.
    checkBCut->setText(CommonFunction::getElidedText(
        checkBCut->font(), cut, checkBCut->maximumWidth() - 2 * checkBCut->maximumHeight()));
    checkBCut->setToolTip(cut);
    AlgorithmToolForm::setButtonTexts(
        {{btnImageSplice, "IMAGE_ALGORITHM_GENERATE_PANORAMA"}, {btnReturn, "PUBLIC_MODULE_APP_LAST_PROCESS"}});
}

QList<MyDragFrame *> ImageSplicePage::frames() const
{
    // Direct children come in the order they were created, which is grid order. Calling raise() or
    // lower() on a cell would change that, and with it the order of the paths.
    return imageFrameManage->findChildren<MyDragFrame *>(QString(), Qt::FindDirectChildrenOnly);
}

void ImageSplicePage::warn(const QString &textId)
{
    AlgorithmToolForm::warn(warningBox, textId);
}

void ImageSplicePage::resetSpliceResult()
{
    spliceInfo = spliceImageInfo();
}

void ImageSplicePage::onImageSplice()
{
    // The old panorama goes before the checks, so a click that ends in a warning leaves nothing to
    // save either.
    resetSpliceResult();
    QStringList paths;
    for (MyDragFrame *frame : frames()) {
        const QString path = frame->getPath();
        // Empty cells are passed over, so gaps in the grid are allowed, while one file name that
        // fails the test stops the whole run.
        if (path.isEmpty())
            continue;
        if (!isSpliceName(QFileInfo(path).fileName())) {
            warn(QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5"));
            return;
        }
        paths.append(path);
    }
    if (paths.size() < 2) {
        warn(QStringLiteral("IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2"));
        return;
    }
    if (worker.joinable())
        worker.join();
    loadBox = new CustomLoadBox(this);
    loadBox->startLoading();
    // paths and autoCut are copied into the thread, so later changes to the cells or the check box
    // cannot reach a run under way.
    worker = std::thread(&ImageSplicePage::runSplice, this, paths, autoCut);
}

void ImageSplicePage::runSplice(QStringList paths, bool cut)
{
    // Stored before the signal, as the slot takes the picture data from this member; the signal
    // carries only the two codes and the text.
    workerOutcome = runSpliceJob(paths, cut);
    emit sigImageSpliceFinished(workerOutcome.judgetRes, workerOutcome.errorText, workerOutcome.spliceRes);
}

void ImageSplicePage::onImageSpliceFinished(int judgetRes, QString errorText, int spliceRes)
{
    if (worker.joinable())
        worker.join();
    // Taken out after the join and before the checks, so that the early returns below leave no
    // planes behind in workerOutcome.
    SpliceOutcome outcome = std::move(workerOutcome);
    workerOutcome = SpliceOutcome();
    AlgorithmToolForm::closeLoadBox(loadBox);
    // judgetRes is looked at first and brings its own text; spliceRes counts only when judgetRes
    // is 0. On either failure the cells stay in view and spliceInfo is still empty.
    if (judgetRes != 0) {
        warn(errorText);
        return;
    }
    if (spliceRes != 0) {
        warn(QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_FAIL"));
        return;
    }
    static_cast<SpliceData &>(spliceInfo) = std::move(outcome.data);
    // Colouring y8Data needs the picture at spliceInfo.path to be open. If it does not open, or no
    // coloured image comes back, image is not set and savePicture warns.
    InfraredImage *picture = ImageManagement::instance()->openImage(spliceInfo.path);
    if (picture && picture->openPicture()) {
        const QImage coloured = AlgorithmResult::colouredWithCurrentPalette(picture, spliceInfo.y8Data.data(),
                                                                            spliceInfo.width, spliceInfo.height);
        picture->closePicture();
        if (!coloured.isNull()) {
            spliceInfo.image = QPixmap::fromImage(coloured);
            imagePaintWidget->setImage(0, spliceInfo.image, {}, QString());
        }
    }
    btnImageSplice->hide();
    btnReturn->show();
    imageSpliceStackWidget->setCurrentIndex(1);
    // A click on the box would drop the panorama on show, so it is out of reach until
    // onReturnImageSplice shows it again.
    checkBCut->hide();
}

void ImageSplicePage::onReturnImageSplice()
{
    // spliceInfo is left alone, so the panorama can still be saved after going back, until the
    // next splice or a click on the check box resets it.
    btnImageSplice->show();
    btnReturn->hide();
    imageSpliceStackWidget->setCurrentIndex(0);
    checkBCut->show();
}

void ImageSplicePage::onCutImage(bool checked)
{
    // The next onImageSplice reads this value; the present result was made under the old setting
    // and is dropped.
    autoCut = checked;
    resetSpliceResult();
}

void ImageSplicePage::savePicture()
{
    if (spliceInfo.image.isNull()) {
        warn(QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR"));
        return;
    }
    // The user's pictures folder (the home folder without one): a desktop folder need not exist.
    AlgorithmToolForm::saveToChosenFolder(this, StartFolder::userFolder(StartFolder::Pictures),
                                          warningBox, messageBox, QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_FAIL"),
                                          [this](const QString &folder, bool *writeFailed) { return saveSpliceImage(folder, writeFailed); });
}

QString ImageSplicePage::saveSpliceImage(const QString &folder, bool *writeFailed)
{
    if (spliceInfo.image.isNull() || !QFileInfo(folder).isDir())
        return QString();
    const std::size_t n = std::size_t(spliceInfo.width) * std::size_t(spliceInfo.height);
    const short *y16 = nullptr;
    std::vector<float> degrees;
    // Where the values lie depends on the kind. Kinds other than 1 pass a y16 plane and no
    // temperatures. Kind 1 with stitchType -1 keeps coded temperatures in y16Data itself, so no
    // y16 plane is passed; with any other stitchType y16Data is the y16 plane and tempData holds
    // the temperatures.
    if (spliceInfo.imageKind != 1) {
        if (spliceInfo.y16Data.size() == n)
            y16 = spliceInfo.y16Data.data();
    } else if (spliceInfo.stitchType == -1) {
        degrees = AlgorithmResult::decodedSplice(spliceInfo.y16Data);
    } else {
        if (spliceInfo.y16Data.size() == n)
            y16 = spliceInfo.y16Data.data();
        degrees = AlgorithmResult::decodedSplice(spliceInfo.tempData);
    }
    // A wrong length drops the temperatures rather than risking a read past the end: 2000 by 500
    // needs exactly 1000000 values. The pointer is into degrees, which has to outlive the call
    // below.
    const float *temperatures = degrees.size() == n ? degrees.data() : nullptr;
    return AlgorithmResult::saveProcessed(spliceInfo.path, folder, QStringLiteral("SPIR_"), spliceInfo.width,
                                          spliceInfo.height, y16, temperatures, spliceInfo.image.toImage(), writeFailed);
}

void ImageSplicePage::updateFrameMargins()
{
    const int M = AlgorithmToolForm::cellMargin(width(), height(), lbImageSpliceTitle->height(), btnImageSplice->height());
    if (M < 0)
        return;
    // Cells, panorama and bottom bar share the side margins, so their edges stay in line.
    imageSpliceWidget->layout()->setContentsMargins(M, 40, M, 0);
    splicePanoramaWidget->layout()->setContentsMargins(M, 40, M, 0);
    imageSpliceBottom->layout()->setContentsMargins(M, 0, M, 0);
}

void ImageSplicePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateFrameMargins();
}

void ImageSplicePage::onJudgeDropEnable(QString path, bool &dragEnable)
{
    // Asking also books the path: an accepted one is recorded at once. If a.jpg went into cell 1,
    // a drop of it on cell 2 is refused until onDeleteImage or onReplaceImage takes it off the
    // list.
    if (droppedPaths.contains(path)) {
        dragEnable = false;
        return;
    }
    dragEnable = true;
    droppedPaths.append(path);
}

void ImageSplicePage::onDeleteImage(QString path)
{
    // One removal is enough, since a path is added only after the list was found not to hold it.
    droppedPaths.removeOne(path);
}

void ImageSplicePage::onReplaceImage(int id, int replaceOrDel, QString path, QPixmap originalImage, QPixmap image,
                                     QList<QVector<QPoint>> contours)
{
    // The value picks one of two actions: 0 takes path off the list, so that the file can be
    // dropped again; 1 puts the given picture into the cell with this id and leaves the list
    // alone. Other values do nothing.
    if (replaceOrDel == 0) {
        droppedPaths.removeOne(path);
    } else if (replaceOrDel == 1) {
        for (MyDragFrame *frame : frames()) {
            if (frame->getId() == id) {
                frame->setImage(path, originalImage, image, contours);
                break;
            }
        }
    }
}

void ImageSplicePage::onSetCheckState(int id, bool /*state*/)
{
    // Every cell is set, so with distinct ids at most one is checked. The reported state is
    // ignored, and a signal from the checked cell leaves it checked.
    for (MyDragFrame *frame : frames())
        frame->setChecked(frame->getId() == id);
}
