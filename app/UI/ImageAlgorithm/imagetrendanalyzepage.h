#pragma once

#include "UI/ImageAlgorithm/trendimagerecord.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>
#include <thread>

class CustomLoadBox;
class CustomMessageBox;
class CustomWarningBox;
class MyDragFrame;
class QLabel;
class TempChartValueLabel;

// One picture's value of one trend line: x the chart abscissa (capture time in
// ms or order number), y the temperature in the display unit.
struct TrendValuePoint
{
    qint64 captureTime = 0;
    QPointF point;
};

// One line of the trend chart: the chart's series index and its points.
struct TrendSeries
{
    int seriesIndex = 0;
    QList<QPointF> points;
};

// The temperature trend of a series of up to 25 pictures: a 5 x 5 grid of
// picture cells filled by drag and drop (or setImageList), the drawing view of
// the Precision mode, and the chart of the maximum, minimum and mean of each
// picture in cell order or capture-time order, exported as PNG or CSV.
//
// The trend and region jobs run on a thread the page owns, one at a time,
// behind a modal busy box; the records are touched by the GUI thread only
// while no job runs. Destroying the page cancels a running job and waits for
// it; its result is dropped with the page.
class ImageTrendAnalyzePage : public QWidget
{
    Q_OBJECT

public:
    enum PageState { ImagePage = 0, RegionPage = 1, TrendPage = 2 };
    enum LineType { MaxLine = 0, MinLine = 1, AvgLine = 2 };

    explicit ImageTrendAnalyzePage(QWidget *parent = nullptr);
    ~ImageTrendAnalyzePage() override;

    // Loads the first 25 paths into the cells; a picture that does not load
    // leaves its cell as it was.
    void setImageList(const QStringList &paths);
    void hideTitleWidget();

    // Job bodies; each runs on the page's job thread.
    void appendImageRecord(const QString &path);
    void calRegionTemp(const QString &path, QPoint leftTop, QPoint rightBottom, bool paintRect);
    void calImageTrend();

    void getSortedRecords(QList<TrendImageRecord> &out) const;
    bool hasSameCaptureTime() const;
    void refreshTrendChart();

    // State for the program's own tests and the host dialog.
    const QList<TrendImageRecord *> &records() const { return imageRecords; }
    const QList<TrendValuePoint> &trendPoints(int lineType) const;
    const QList<int> &shownLineTypes() const { return lineTypes; }
    // The chart series of a line type.
    int seriesIndex(int lineType) const { return seriesMap.value(lineType).seriesIndex; }
    const QStringList &acceptedPaths() const { return droppedPaths; }
    int pageState() const;
    bool isJobRunning() const { return loadBox != nullptr; }

    static bool loadImagePixmap(const QString &path, QPixmap &pixmap);

signals:
    void sigImageTrendCalFinished(bool state, QString errorText);
    void sigCalRegionTempFinished(bool paintRect, QList<QVector<QPoint>> contours);

public slots:
    void updateWidgetsText();
    void updateFrameMargins();

private slots:
    void onSetCheckState(int id, bool state);
    void onDoubleClickPaintWidget(MyDragFrame *dragFrame, QPixmap image, QList<QVector<QPoint>> contours);
    void onJudgeDropEnable(QString path, bool &dragEnable);
    void onDeleteImage(QString path);
    void onReplaceImage(int id, int replaceOrDel, QString path, QPixmap originalImage, QPixmap image,
                        QList<QVector<QPoint>> contours);
    void onFinishPaintRect(QImage img, QList<QVector<QPoint>> contours);
    void onGenerateTrend();
    void onReturnImage();
    void onExportTrendData();
    void onSelectAllLineType(bool checked);
    void onSelectLineType(bool checked);
    void onSelectMeasureType();
    void onSortData();
    void onCalRegionTemp(bool paintRect, QImage img, QString path, QPoint leftTopP, QPoint rightBottomP);
    void onUpdateDataWatch(int data_index, QPoint current_mouse_pos);
    void onStopDataWatch();
    void onImageTrendCalFinished(bool state, QString errorText);
    void onCalRegionTempFinished(bool paintRect, QList<QVector<QPoint>> contours);
    void onUpdateTempUnit(int unit);
    void onUpdatePrecisionUnit(int precisionUnit);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Form;

    void buildForm();
    void initWidgets();
    void initTrendChart();
    void initConnect();
    void updateButtonsText();
    void setFramesRegionMode(int mode);
    void setPageState(PageState state);
    QList<MyDragFrame *> frames() const;
    TrendImageRecord *findRecord(const QString &path) const;
    void removeRecord(const QString &path);
    TrendImageRecord *readNewRecord(const QString &path, const ContourList &contours, bool useOpen);
    void readRecord(TrendImageRecord &record, qint64 fallbackTime);
    void startJob(std::function<void()> body);
    void finishJob();
    void showWarning(const char *textId);
    void showWarningText(const QString &text);
    QString unitText() const;
    bool writeCsv(const QString &fileName) const;
    bool writePng(const QString &fileName) const;

    Form *ui = nullptr;
    MyDragFrame *currentFrame = nullptr;
    QList<TrendImageRecord *> imageRecords;
    QList<TrendValuePoint> maxPoints;
    QList<TrendValuePoint> minPoints;
    QList<TrendValuePoint> avgPoints;
    QWidget *valuePanel = nullptr;
    QLabel *valueTitle = nullptr;
    QList<TempChartValueLabel *> valueRows;
    int shownValueRows = 0; // rows shown by the last value-panel update
    QList<int> shownValueTypes; // the line types they show
    QMap<int, TrendSeries> seriesMap;
    QList<int> lineTypes {0, 1, 2};
    int measureMode = 0;
    CustomWarningBox *warningBox = nullptr;
    CustomMessageBox *messageBox = nullptr;
    CustomLoadBox *loadBox = nullptr;
    QStringList droppedPaths;
    int dateSort = 0;
    int tempUnit = 0;
    int precisionLevel = 0;

    // What the trend job works on, taken on the GUI thread before it starts.
    QStringList jobFramePaths;
    int jobMeasureMode = 0;
    QString jobErrorText;
    std::thread job;
    std::atomic<bool> cancelled {false};
};
