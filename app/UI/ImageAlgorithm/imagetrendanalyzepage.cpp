/*
 * Plots how the highest, lowest and mean temperature run through a grid of pictures, and lets a
 * region be drawn in a picture first when only part of it counts. Pictures go into the cells, and
 * a TrendImageRecord found by its path keeps what is read from each. Slow steps share one cycle: a
 * slot returns if loadBox is set, otherwise raises the box and calls startJob; the closing signal
 * leads to a slot that calls finishJob and shows the result. loadBox is thus the busy flag as well
 * as the window. Raw temperatures stay in the records, so a change of unit or precision rebuilds
 * the points without a new job.
 */
#include "UI/ImageAlgorithm/imagetrendanalyzepage.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagemanagement.h"
#include "Database/tablecommonsetting.h"
#include "UI/AnalysePanels/customchartwidget.h"
#include "UI/Common/customloadbox.h"
#include "UI/Common/custommessagebox.h"
#include "UI/Common/customwarningbox.h"
#include "UI/Common/wholetext.h"
#include "UI/ImageAlgorithm/filelistloader.h"
#include "UI/ImageAlgorithm/imagealogorithmpaintwidget.h"
#include "UI/ImageAlgorithm/imagetrendform_p.h"
#include "UI/ImageAlgorithm/mydragframe.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLayout>
#include <QMetaType>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

ImageTrendAnalyzePage::ImageTrendAnalyzePage(QWidget *parent) : QWidget(parent)
{
    // The registry of open images lives on the GUI thread, not on the first job's.
    ImageManagement::instance();
    // buildForm has to come first, because the three steps after it dereference ui.
    buildForm();
    initWidgets();
    initConnect();
    updateWidgetsText();
}

ImageTrendAnalyzePage::~ImageTrendAnalyzePage()
{
    // A running job stops between two pictures; its result dies with the page.
    cancelled = true;
    // Destroying a std::thread that is still joinable ends the program, and the job may still be
    // using the records and members released below, so the join precedes every delete.
    if (job.joinable())
        job.join();
    // The box of a region job has no parent, so Qt would not delete it along with the page.
    if (loadBox) {
        loadBox->onCloseTimeOut();
        delete loadBox;
        loadBox = nullptr;
    }
    qDeleteAll(imageRecords);
    imageRecords.clear();
    delete ui;
}

void ImageTrendAnalyzePage::initWidgets()
{
    Form &f = *ui;
    // Ids count from 1 in cell order; onSetCheckState and onReplaceImage find a cell by this id,
    // not by its index.
    int id = 1;
    for (MyDragFrame *frame : f.imageFrames)
        frame->setId(id++);
    setFramesRegionMode(0);
    f.radioBCustomMode->setChecked(true);
    setPageState(ImagePage);
    f.cbAllSelectLineType->setCheckState(Qt::Checked);
    f.checkBMaxT->setChecked(true);
    f.checkBMinT->setChecked(true);
    f.checkBAvgT->setChecked(true);
    lineTypes = {MaxLine, MinLine, AvgLine};
    measureMode = 0;
    warningBox = new CustomWarningBox(this);
    messageBox = new CustomMessageBox(this);
    // A queued signal can carry the contours from the job thread only if their type is registered
    // under this name.
    if (!QMetaType::type("QList<QVector<QPoint>>"))
        qRegisterMetaType<QList<QVector<QPoint>>>("QList<QVector<QPoint>>");
    // Both settings are read before initTrendChart, which already labels the temperature axis with
    // tempUnit. A value that is no number becomes 0, which unitText treats as Celsius.
    const TableCommonSetting settings;
    tempUnit = settings.getSettingValue(QStringLiteral("temperature_unit")).toInt();
    precisionLevel = settings.getSettingValue(QStringLiteral("precision_level")).toInt();
    initTrendChart();
}

void ImageTrendAnalyzePage::initConnect()
{
    Form &f = *ui;
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &ImageTrendAnalyzePage::updateWidgetsText);
    for (MyDragFrame *frame : f.imageFrames) {
        connect(frame, &MyDragFrame::sigCheckedState, this, &ImageTrendAnalyzePage::onSetCheckState);
        connect(frame, &MyDragFrame::sigDoubleClick, this, &ImageTrendAnalyzePage::onDoubleClickPaintWidget);
        // Direct: the answer travels back through the reference.
        connect(frame, &MyDragFrame::sigJudgeDropEnable, this, &ImageTrendAnalyzePage::onJudgeDropEnable,
                Qt::DirectConnection);
        connect(frame, &MyDragFrame::sigDeleteImage, this, &ImageTrendAnalyzePage::onDeleteImage);
        connect(frame, &MyDragFrame::sigSendReplaceImage, this, &ImageTrendAnalyzePage::onReplaceImage);
    }
    connect(f.imagePaintWidget, &imageAlogorithmPaintWidget::sigUpdateImageInfo, this,
            &ImageTrendAnalyzePage::onFinishPaintRect);
    connect(f.btnGenetateTrend, &QPushButton::clicked, this, &ImageTrendAnalyzePage::onGenerateTrend);
    connect(f.btnReturn, &QPushButton::clicked, this, &ImageTrendAnalyzePage::onReturnImage);
    connect(f.btnExportTrend, &QPushButton::clicked, this, &ImageTrendAnalyzePage::onExportTrendData);
    // The boxes and radio buttons are connected through clicked, which setChecked does not emit.
    // The slots can therefore set the boxes from code without calling one another.
    connect(f.cbAllSelectLineType, &QCheckBox::clicked, this, &ImageTrendAnalyzePage::onSelectAllLineType);
    for (QCheckBox *box : {f.checkBMaxT, f.checkBMinT, f.checkBAvgT})
        connect(box, &QCheckBox::clicked, this, &ImageTrendAnalyzePage::onSelectLineType);
    connect(f.radioBCustomMode, &QRadioButton::clicked, this, &ImageTrendAnalyzePage::onSelectMeasureType);
    connect(f.radioBPreciseMode, &QRadioButton::clicked, this, &ImageTrendAnalyzePage::onSelectMeasureType);
    connect(f.checkBDateSore, &QCheckBox::clicked, this, &ImageTrendAnalyzePage::onSortData);
    connect(f.imagePaintWidget, &imageAlogorithmPaintWidget::sigPaintFinished, this,
            &ImageTrendAnalyzePage::onCalRegionTemp);
    connect(f.tempChartView, &CustomChartWidget::sigUpdateDataWatch, this,
            &ImageTrendAnalyzePage::onUpdateDataWatch);
    connect(f.tempChartView, &CustomChartWidget::sigStopDataWatch, this, &ImageTrendAnalyzePage::onStopDataWatch);
    // The two finish signals use the default connection: emitted from the job thread they are
    // queued, so their slots run on the GUI thread and may touch widgets.
    connect(this, &ImageTrendAnalyzePage::sigImageTrendCalFinished, this,
            &ImageTrendAnalyzePage::onImageTrendCalFinished);
    connect(this, &ImageTrendAnalyzePage::sigCalRegionTempFinished, this,
            &ImageTrendAnalyzePage::onCalRegionTempFinished);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &ImageTrendAnalyzePage::onUpdateTempUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &ImageTrendAnalyzePage::onUpdatePrecisionUnit);
}

void ImageTrendAnalyzePage::updateWidgetsText()
{
    Form &f = *ui;
    const struct
    {
        QWidget *widget;
        const char *id;
    } whole[] = {
        {f.lbTrendAnalyzeTitle, "IMAGE_ALGORITHM_TREND_ANALYSE"},
        {f.cbAllSelectLineType, "PUBLIC_MODULE_SELECTED_ALL"},
        {f.checkBMaxT, "IMAGE_ANALYSE_SHOW_HIGH"},
        {f.checkBMinT, "IMAGE_ANALYSE_SHOW_LOW"},
        {f.checkBAvgT, "IMAGE_ANALYSE_SHOW_AVERAGE"},
    };
    // Labels and check boxes have no common setText, hence the two casts. The tooltip repeats the
    // caption, so it can still be read where the widget cuts it short.
    for (const auto &w : whole) {
        const QString text = Translator::getText(w.id);
        if (auto *label = qobject_cast<QLabel *>(w.widget))
            label->setText(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(w.widget))
            button->setText(text);
        w.widget->setToolTip(text);
    }
    updateButtonsText();
}

void ImageTrendAnalyzePage::updateButtonsText()
{
    Form &f = *ui;
    // The page has room for them whole: each widget is widened to its text.
    const std::pair<QWidget *, const char *> captions[] = {
        {f.lbMode, "IMAGE_ALGORITHM_MODE"},
        {f.radioBCustomMode, "IMAGE_ALGORITHM_CUSTOM_MODE"},
        {f.checkBDateSore, "IMAGE_ALGORITHM_TREND_DATE_SORE"},
        {f.radioBPreciseMode, "IMAGE_ALGORITHM_PRECISE_MODE"},
        {f.btnGenetateTrend, "IMAGE_ALGORITHM_GENERATE_IMAGE_TREND"},
        {f.btnReturn, "PUBLIC_MODULE_APP_LAST_PROCESS"},
        {f.btnExportTrend, "IMAGE_ANALYSE_EXPORT_DATA"},
    };
    for (const auto &c : captions)
        showWholeText(c.first, Translator::getText(c.second));
}

void ImageTrendAnalyzePage::hideTitleWidget()
{
    ui->ImageTrendTitleWidget->hide();
}

void ImageTrendAnalyzePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateFrameMargins();
}

void ImageTrendAnalyzePage::updateFrameMargins()
{
    Form &f = *ui;
    // Width of a 4:3 area in the height left over. With a page 800 high, a title and a button of
    // 40 each, 640 remain; 640 / 3 gives 213 and side is 852. On a page 1200 wide each margin is
    // then (1200 - 852) / 2 = 174.
    const int side = ((height() - f.lbTrendAnalyzeTitle->height() - f.btnGenetateTrend->height() - 80) / 3) * 4;
    // A page too narrow for that area keeps the margins it had, since m would become negative.
    if (side > width())
        return;
    const int m = (width() - side) / 2;
    for (QWidget *page : {f.imageManagePage, f.imagePaintPage, f.imageTrendPage})
        page->layout()->setContentsMargins(m, 40, m, 0);
    f.imageTrendBottom->layout()->setContentsMargins(m, 0, m, 0);
}

int ImageTrendAnalyzePage::pageState() const
{
    return ui->trendStackedWidget->currentIndex();
}

void ImageTrendAnalyzePage::setPageState(PageState state)
{
    Form &f = *ui;
    // The enum value is used directly as the stack index, so the order of the pages in the stack
    // must match PageState.
    f.trendStackedWidget->setCurrentIndex(state);
    f.btnGenetateTrend->setEnabled(state == ImagePage);
    f.btnReturn->setVisible(state != ImagePage);
    f.btnExportTrend->setEnabled(state == TrendPage);
    for (QWidget *w : {static_cast<QWidget *>(f.lbMode), static_cast<QWidget *>(f.radioBCustomMode),
                       static_cast<QWidget *>(f.radioBPreciseMode), static_cast<QWidget *>(f.checkBDateSore)})
        w->setVisible(state == ImagePage);
}

QList<MyDragFrame *> ImageTrendAnalyzePage::frames() const
{
    return ui->imageFrames;
}

// Any mode other than 0 lets a double click on a cell open the drawing view through
// onDoubleClickPaintWidget.
void ImageTrendAnalyzePage::setFramesRegionMode(int mode)
{
    for (MyDragFrame *frame : frames())
        frame->setDoubleClickEnabled(mode != 0);
}

void ImageTrendAnalyzePage::onSelectMeasureType()
{
    // Mode 0 plots the values of the whole picture, mode 1 those of its region. The radio buttons
    // show only on the picture page, so the mode cannot be clicked over while a chart made with it
    // is displayed.
    if (ui->radioBCustomMode->isChecked()) {
        measureMode = 0;
        setFramesRegionMode(0);
    } else if (ui->radioBPreciseMode->isChecked()) {
        measureMode = 1;
        setFramesRegionMode(1);
    }
}

void ImageTrendAnalyzePage::onSortData()
{
    // Only noted here; onImageTrendCalFinished applies the order when it next builds the points.
    dateSort = ui->checkBDateSore->isChecked() ? 1 : 0;
}

// --- Cells ---

void ImageTrendAnalyzePage::setImageList(const QStringList &paths)
{
    const QList<MyDragFrame *> cells = ui->imageFrames;
    // Paths beyond the number of cells are ignored.
    const int n = qMin(paths.size(), cells.size());
    for (int i = 0; i < n; ++i) {
        QPixmap pixmap;
        if (!loadImagePixmap(paths[i], pixmap))
            continue;
        // The thumbnail fits inside 118 x 90 with its proportions kept: a picture of 1180 x 450
        // becomes 118 x 45. The cell receives the full picture as well.
        const QPixmap thumbnail = pixmap.scaled(QSize(118, 90), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (thumbnail.isNull())
            continue;
        cells[i]->setImage(paths[i], pixmap, thumbnail, ContourList());
    }
}

bool ImageTrendAnalyzePage::loadImagePixmap(const QString &path, QPixmap &pixmap)
{
    QImage picture;
    if (!FileListLoader::loadPicture(path, picture))
        return false;
    // QPixmap belongs to the GUI thread, so this must not be called from a job. When loading
    // fails, the caller's pixmap is left as it was.
    pixmap = QPixmap::fromImage(picture);
    return !pixmap.isNull();
}

void ImageTrendAnalyzePage::onJudgeDropEnable(QString path, bool &dragEnable)
{
    // A path is refused as long as it is listed, which keeps one picture from being dropped into
    // two cells. It is listed as soon as it is accepted, and removeRecord takes it off again.
    if (droppedPaths.contains(path)) {
        dragEnable = false;
        return;
    }
    dragEnable = true;
    droppedPaths.append(path);
}

// The record stays owned by imageRecords; the pointer is valid until removeRecord is called for
// the same path. Null means that the picture has not been read yet.
TrendImageRecord *ImageTrendAnalyzePage::findRecord(const QString &path) const
{
    for (TrendImageRecord *record : imageRecords) {
        if (record->imagePath == path)
            return record;
    }
    return nullptr;
}

void ImageTrendAnalyzePage::removeRecord(const QString &path)
{
    // Taking the path off the list allows the picture to be dropped again, even if no record was
    // ever made for it.
    droppedPaths.removeOne(path);
    for (int i = 0; i < imageRecords.size(); ++i) {
        if (imageRecords[i]->imagePath == path) {
            delete imageRecords.takeAt(i);
            return;
        }
    }
}

void ImageTrendAnalyzePage::onReplaceImage(int id, int replaceOrDel, QString path, QPixmap originalImage,
                                           QPixmap image, QList<QVector<QPoint>> contours)
{
    // With 0 the path's record is discarded, with 1 the picture is put into the cell with this id;
    // other values do nothing.
    if (replaceOrDel == 0) {
        removeRecord(path);
    } else if (replaceOrDel == 1) {
        for (MyDragFrame *frame : frames()) {
            if (frame->getId() == id) {
                frame->setImage(path, originalImage, image, contours);
                break;
            }
        }
    }
}

void ImageTrendAnalyzePage::onDeleteImage(QString path)
{
    removeRecord(path);
}

void ImageTrendAnalyzePage::onSetCheckState(int id, bool)
{
    // Checking is exclusive: the cell with this id ends checked and the others unchecked, whatever
    // state was reported.
    for (MyDragFrame *frame : frames())
        frame->setChecked(frame->getId() == id);
}

// --- Region flow ---

void ImageTrendAnalyzePage::readRecord(TrendImageRecord &record, qint64 fallbackTime)
{
    TrendRecords::readPicture(record, fallbackTime, false);
}

TrendImageRecord *ImageTrendAnalyzePage::readNewRecord(const QString &path, const ContourList &contours,
                                                       bool useOpen)
{
    auto *record = new TrendImageRecord;
    record->imagePath = path;
    // An unreadable picture: size 0, capture time 0, no temperatures.
    TrendRecords::readPicture(*record, 0, useOpen);
    record->contours = contours;
    // The record is kept even when the picture could not be read. Its width of 0 marks it, and
    // onCalRegionTemp tries such a record again.
    imageRecords.append(record);
    return record;
}

void ImageTrendAnalyzePage::onDoubleClickPaintWidget(MyDragFrame *dragFrame, QPixmap image,
                                                     QList<QVector<QPoint>> contours)
{
    if (!dragFrame || !dragFrame->hasImage()) {
        showWarning("IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR1");
        return;
    }
    setPageState(RegionPage);
    // Remembered so that onFinishPaintRect can hand the drawn contours back to the cell they came
    // from.
    currentFrame = dragFrame;
    ui->imagePaintWidget->setImage(2, image, contours, dragFrame->getPath());
    // A picture already read only gets the cell's current contours, which spares reading the file
    // again.
    if (TrendImageRecord *record = findRecord(dragFrame->getPath()))
        record->contours = contours;
    else
        readNewRecord(dragFrame->getPath(), contours, true);
}

void ImageTrendAnalyzePage::onCalRegionTemp(bool paintRect, QImage, QString path, QPoint leftTopP,
                                            QPoint rightBottomP)
{
    if (loadBox)
        return;
    // The job is given only the path, so the record is created or reread here on the GUI thread
    // before the job starts, while nothing else uses the list.
    TrendImageRecord *record = findRecord(path);
    if (!record)
        readNewRecord(path, ContourList(), false);
    else if (record->width == 0)
        readRecord(*record, 0);
    loadBox = new CustomLoadBox;
    loadBox->startLoading();
    // The arguments are captured by value because this slot returns long before the job has
    // finished with them.
    startJob([this, path, leftTopP, rightBottomP, paintRect] {
        calRegionTemp(path, leftTopP, rightBottomP, paintRect);
    });
}

void ImageTrendAnalyzePage::onCalRegionTempFinished(bool paintRect, QList<QVector<QPoint>> contours)
{
    finishJob();
    // Without paintRect the view receives an empty list, which removes the contours it had.
    ui->imagePaintWidget->setContours(paintRect ? contours : ContourList());
}

void ImageTrendAnalyzePage::onFinishPaintRect(QImage, QList<QVector<QPoint>> contours)
{
    if (currentFrame)
        currentFrame->setContours(contours);
    setPageState(ImagePage);
}

void ImageTrendAnalyzePage::onReturnImage()
{
    // Only the drawing view has something to hand back; from the chart the button merely returns
    // to the grid.
    if (pageState() == RegionPage)
        ui->imagePaintWidget->returnImageInfo();
    setPageState(ImagePage);
}

// --- Jobs ---

void ImageTrendAnalyzePage::startJob(std::function<void()> body)
{
    // A thread that has ended stays joinable until joined, and assigning over a joinable
    // std::thread ends the program. The callers check loadBox first, so this does not wait for a
    // job in progress.
    if (job.joinable())
        job.join();
    // Cleared before the thread exists, so that the new job cannot see an earlier cancellation.
    cancelled = false;
    job = std::thread(std::move(body));
}

void ImageTrendAnalyzePage::finishJob()
{
    // The joinable test lets this run without any job, as happens when a unit change calls
    // onImageTrendCalFinished directly.
    if (job.joinable())
        job.join();
    if (loadBox) {
        loadBox->onCloseTimeOut();
        loadBox->deleteLater();
        // Clearing the pointer opens the guards in onGenerateTrend and onCalRegionTemp again.
        loadBox = nullptr;
    }
}

void ImageTrendAnalyzePage::onGenerateTrend()
{
    if (loadBox)
        return;
    // One entry is taken for each cell, so a position in the list is the position in the grid. The
    // job works on these copies and need not touch a widget.
    jobFramePaths.clear();
    for (MyDragFrame *frame : ui->imageFrames)
        jobFramePaths.append(frame->getPath());
    jobMeasureMode = measureMode;
    jobErrorText = Translator::getText("IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2");
    loadBox = new CustomLoadBox(this);
    loadBox->startLoading();
    startJob([this] { calImageTrend(); });
}

void ImageTrendAnalyzePage::onImageTrendCalFinished(bool state, QString errorText)
{
    finishJob();
    if (!state) {
        showWarningText(errorText);
        return;
    }
    // The three lists are filled together, one entry per record, so index i means the same picture
    // in each. onUpdateDataWatch and writeCsv depend on this.
    maxPoints.clear();
    minPoints.clear();
    avgPoints.clear();
    bool sameTimes = false;
    // Capture times that coincide cannot spread the points along a time axis, so the order numbers
    // are used instead, and the user is told once the chart is up.
    if (dateSort == 1 && hasSameCaptureTime()) {
        dateSort = 0;
        sameTimes = true;
    }
    QList<TrendImageRecord> sorted;
    getSortedRecords(sorted);
    QList<QPointF> lines[3];
    for (const TrendImageRecord &record : sorted) {
        const double x = dateSort == 1 ? double(record.captureTime) : double(record.orderNumber);
        const float raw[3] = {
            measureMode == 0 ? record.wholeMaxTemp : record.regionMaxTemp,
            measureMode == 0 ? record.wholeMinTemp : record.regionMinTemp,
            measureMode == 0 ? record.wholeAvgTemp : record.regionAvgTemp,
        };
        QList<TrendValuePoint> *lists[3] = {&maxPoints, &minPoints, &avgPoints};
        for (int t = 0; t < 3; ++t) {
            // Conversion starts from the raw value each time, so repeated unit changes do not add
            // up rounding errors.
            const QPointF point(x, double(CommonFunction::convertTemperature(tempUnit, precisionLevel, raw[t])));
            lines[t].append(point);
            lists[t]->append(TrendValuePoint {record.captureTime, point});
        }
    }
    // The keys 0 to 2 are the LineType values. Only the points are replaced; the series index from
    // initTrendChart must survive.
    for (int t = 0; t < 3; ++t)
        seriesMap[t].points = lines[t];
    refreshTrendChart();
    setPageState(TrendPage);
    // exec blocks until the box is closed, so the warning waits until the chart is visible. The
    // box is then unchecked to agree with dateSort.
    if (sameTimes) {
        showWarning("IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR4");
        ui->checkBDateSore->setChecked(false);
    }
}

// --- Unit and precision ---

void ImageTrendAnalyzePage::onUpdateTempUnit(int unit)
{
    tempUnit = unit;
    ui->tempChartView->setAxisYTemperUnit(unit);
    // The chart on display is rebuilt at once, but not during a job, which may be changing the
    // records. On the other pages the new unit takes effect with the next trend.
    if (pageState() == TrendPage && !loadBox)
        onImageTrendCalFinished(true, QString());
}

void ImageTrendAnalyzePage::onUpdatePrecisionUnit(int precisionUnit)
{
    precisionLevel = precisionUnit;
    if (pageState() == TrendPage && !loadBox)
        onImageTrendCalFinished(true, QString());
}

// --- Boxes ---

void ImageTrendAnalyzePage::showWarning(const char *textId)
{
    showWarningText(QString::fromLatin1(textId));
}

// Callers pass either a text id, as showWarning does, or text already translated, as with the
// job's error.
void ImageTrendAnalyzePage::showWarningText(const QString &text)
{
    warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    warningBox->setText(text);
    // If the box is already open, only its text changes; a second exec would nest another event
    // loop.
    if (!warningBox->isVisible())
        warningBox->exec();
}
