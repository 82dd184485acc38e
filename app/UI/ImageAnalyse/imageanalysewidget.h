#pragma once

#include "Common/Core/analyseparam.h"
#include "UI/ImageAnalyse/imageanalysetypes.h"
#include "UI/ImageAnalyse/imagejobs.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class CustomAnalyserBox;
class CustomCloseBox;
class CustomLoadBox;
class CustomMessageBox;
class CustomWarningBox;
class GraphicsView;
class ImageFusion;
class InfraredImage;
class QAction;
class QLabel;
class QMediaPlayer;
class QPushButton;
class QStackedWidget;
class QTemporaryDir;
class QTimer;
class ThreeDimenDialog;

// One cell of the image analysis page: shows the infrared image registered
// under imageUid on its canvas (and its visible-light picture on a second
// one), keeps the canvas objects and the image's analysis records in step and
// carries every per-image command of the page. The widget owns no image data:
// it looks the image up in ImageManagement for every operation.
//
// Threads: the load and the histogram and profile jobs run on worker threads
// owned by the widget (ImageJobs). A job works on copies taken under the
// image's own lock (every InfraredImage call takes it) and answers only
// through the jobs' queue, whose calls run on the widget's thread in the order
// they were posted and emit the widget's signals there; a result for an image
// that was closed or replaced meanwhile is dropped (each load starts a new
// generation). The load's writes to members happen on the widget's thread, in
// the order of its signals. The load maps the palette previews on two more
// threads from a copy of the 8-bit frame taken under the image's lock, and
// waits for them before it stores them and sends its palette signals. The mouse temperature is looked up directly, never
// on a thread per move. finishJobs() waits for the workers; the destructor
// calls it, and the page calls it before it removes the widget's image from
// the registry (an image pointer held by a job stays valid until then).
class ImageAnalyseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageAnalyseWidget(QWidget *parent = nullptr);
    ~ImageAnalyseWidget() override;

    // Edits a text note; true and the new text when accepted. The default asks
    // with a plain multi-line input; the main window sets the file manager's editor.
    using TextNoteEditor = std::function<bool(QWidget *parent, QString &text)>;
    static void setTextNoteEditor(TextNoteEditor editor);
    // Asks for the file of Save As (caption, proposed path); empty when
    // cancelled. The default is the program's save file dialog.
    using SaveAsAsker = std::function<QString(QWidget *parent, const QString &caption, const QString &proposal)>;
    static void setSaveAsAsker(SaveAsAsker asker);

    bool openImageByUid(const QString &uid);
    // Opens on the calling thread, for a grid cell kept in the background:
    // the palette previews, shown only for the selected cell, are left out.
    bool openImageByUidNow(const QString &uid);
    void openImageByPath(const QString &path);
    void reopenImage();
    void ensureImageOpened();
    void setOpenedImageIds(const QStringList &ids);
    void setSmartAnalyseOnOpen(bool on);
    void setSelected(bool selected);
    void setSingleViewStyle();
    void finishJobs();
    // Starts the thread the next load will run on (see ImageJobs::prepare).
    void prepareLoad() { jobs.prepare(); }

    QString getImageUid() const { return imageUid; }
    bool isModified() const { return modified; }
    bool isActive() const { return active; }
    bool isVisibleInMainView() const { return visibleInMainView; }
    bool isLoading() const;
    GraphicsView *irView() const { return irCanvas; }
    GraphicsView *vlView() const { return vlCanvas; }
    // Folder of the voice note while it plays; empty when idle.
    QString voiceNotePath() const;
    // The address of the map page of the picture's position.
    QUrl positionUrl() const;

    // Operations the page and the tool bar use.
    void applyMappingParam(IMAGE_MAPPING_PARAM mapping);
    void reloadAfterTransform();
    void toggleFavourite();
    void showImageFusion(bool show);
    void showThreeDimen(bool show);

    // Saving and closing. The saves return true when the picture was written
    // (or had nothing to write); a failed write keeps the changes and warns. Closing
    // after a failed write offers Save As, closing without the changes and staying.
    bool saveAndCloseImage();
    void closeImage();
    void releaseImage();
    // False when the user kept the image (or its save failed).
    bool requestClose();
    bool closeAndSaveIfModified();
    // The smallest free number 1..998 among the names of objects of this type
    // ("O3" reads as 3); 0 when all are taken.
    static int nextObjectNumber(const QMap<qint64, Analyser_T> &map, int analyserType);
    // Writes an export on a worker thread behind the busy box (onExportData
    // runs it with the dialog's choices; unit and precision are read here).
    void startExport(int function, int fileType, const QList<qint64> &ids, const QString &folder);

signals:
    void sglWidgetClicked(QString id);
    void sglWidgetClose(QString id);
    void sglWidgetDblClicked(QString id);
    void sglImageOpenSuccess(bool audio_state, bool can_fusion, IMAGE_ADDITIONAL_PARAMETERS paren);
    // thumbnail: what the attribute panel shows of the picture (its file's own
    // picture, else the infrared one), taken from the load, not read from filePath.
    void sglSetAttribute(QVariant image_param, QVariant temp_param, QString filePath, QImage vl_image,
                         QImage thumbnail);
    void sglSetAttributeWithIRImage(QVariant image_param, QVariant temp_param, QImage ir_image,
                                    QImage vl_image, QString filePath);
    void sglUpdateAttribute(QVariant temp_param);
    void sglCloseImage();
    void sglResetGraphicsTool();
    void sglResetAnalyPage();
    void sglClearImageInfo();
    void sglSetThumbnailIrImage(QImage ir_image);
    void sglThumbnailClicked(bool state, QImage vl_image, QImage ir_image, int fusion_type);
    void sglDiagramInfo(QString name, float tMin, float tMax, float tAvg, QList<QPointF> pointList);
    void sglHistogramInfo(QString name, float tMin, float tMax, float tAvg, QList<QPointF> pointList);
    void sglSetTableItem(QMap<qint64, Analyser_T> &analyse_map);
    void sglSetTempArray(QList<AnalysePointTemp> &array);
    void sglSetTempRange(float tMax, float tMin, QString model);
    void sglSelectedAnalyserChanged();
    void sglDiagramFinished();
    void sglHistogramFinished();
    void sglDiagramFailed();
    void sglHistogramFailed();
    void sglLoadBoxHide();
    void sglAddContour(QVariant analyser);
    void sglGetHistogram(qlonglong id, QList<QPointF> showPoint, QString exportPath);
    void sglGetDiagram(qlonglong id, QList<QPointF> showPoint, QString exportPath);
    void sglGetAnalyseTemp(qlonglong id, QVariant variat);
    void sglUpdateMouseTemp(float temp);
    void sglSetImportantLevel(bool state);
    void sglUpdateMappingSliderValue(float minT, float maxT, bool autoMapping);
    void sglUpdateMappingSliderRange(float minT, float maxT);
    void sglUpdatePaletteColor(QVariant variant);
    void sglSetIsoDoubleSlider(QVariant isoVariant, float minT, float maxT, QVariant infoVariant,
                               float fLowIsoPercentage, float fHighIsoPercentage, float fMidIsoPercentage);
    void sglSetIsoAvgValue(float avg1, float avg2);
    void sglUpdateBtnVoiceNotes(bool state);
    void sglUpdateBtnHistogram(bool state);
    void sglUpdateBtnDiagram(bool state);
    void sglUpdateBtnObjectData(bool state);
    void sglUpdateImageChart(bool histogram_show, bool diagram_show, bool object_show);
    void sglImagePos(bool gps_on);
    void sglUpdateImageInfo(QString filename);
    void sglCreatePaletteWidget(QVariant variant, int index);
    void sglGraphicsToolSelect();
    void sglUpdateCameraMode(bool isTJ46Flag, int mode);
    void sglUpdateHeightBar(float value);
    void sglSmartAnalyse();
    void sglResetWidget();
    void sglUpdateIRImage(QImage image);
    void sglUpdateVLImage(QImage image);
    void sglIRZoomIn(float zoom);
    void sglVLZoomIn(float zoom);
    void sglSetMeasureState(bool state);
    void sglSetImageName(QString name);
    void sglSetMeasureRange(float maxValue, float minValue);
    void sglUpdateFrameMeasure(QPoint maxPos, QPoint minPos);
    void sglSetViewSelectedFlag(bool state);
    void sglShowWarningBox(QString message);
    void sglCreateGraphicsItem(qlonglong id, int type, QString name, QList<QPoint> areaPoint);
    void sglUpdateAnalyseAlarm(qlonglong id, int type, float maxT, float minT);
    void sglSetTemperScalePlace(qlonglong id, int place);
    // The picture files written; the file list renews their thumbnails.
    void sglUpdateThumbImg(QStringList path_list);
    // An export ended; failed lists the files that could not be written.
    void sglExportFinished(QStringList written, QStringList failed);

public slots:
    // Opening.
    void onLoadImage();

    // Frame.
    void onLoadBoxHide();
    void onImageChanged();
    void onResetWidget();
    void onUpdateIRImage(QImage image);
    void onUpdateVLImage(QImage image);
    void onIRZoomIn(float zoom);
    void onVLZoomIn(float zoom);
    void onSetMeasureState(bool state);
    void onSetImageName(QString name);
    void onSetMeasureRange(float maxValue, float minValue);
    void onSetViewSelectedFlag(bool state);
    void onShowWarningBox(QString message);
    void onSetTemperScalePlace(qlonglong id, int place);
    void onDiagramFinished();
    void onHistogramFinished();

    // Colour display.
    void onPaletteChanged(bool custom_state, int index);
    void onFakeColor();
    void onIsothermSet();
    void onIsoChange(float lowValue, float highValue);
    void onManualMapping(float lowValue, float highValue);
    void onAutoMapping();
    void onMeasureParamChange(QVariant param);
    void onThumbnailClicked();
    void onShowScaleChanged(int index);

    // Notes, fusion, 3-D view and smart analysis.
    void onTextNotes();
    void onVoiceNotes();
    void handleSoundPlay();
    void onPosNotes();
    void onImageFusion();
    void ImageFusionHide();
    void onThreeDimen();
    void threeDimenHide();
    void onFileSavePath(QString filePath);
    void onSmartAnalyse();
    void onSmartAnalyseWithoutBox();

    // Analysis objects and their temperatures.
    void onGraphicsItemCreated(qlonglong id, int type, QString name, QList<QPoint> point);
    void onGraphicsItemChanged(qlonglong id);
    void onGraphicsItemRemoved(qlonglong id);
    void onGraphicsItemSelected(qlonglong id);
    void onGraphicsItemUnSelected();
    void onSelectedAnalyserChanged();
    void onGetAnalyseTemp(qlonglong id, QVariant variat);
    void onGraphicsToolChanged(int toolType);
    void onAnalyserCountFull();
    void onAnalyseObject();
    void onAnalyseBatch();
    void onObjectData();
    void onUpdateAnalyseAlarm(qlonglong id, int type, float maxT, float minT);
    void onUpdateFrameMeasure(QPoint maxPos, QPoint minPos);
    void onCreateGraphicsItem(qlonglong id, int type, QString name, QList<QPoint> areaPoint);

    // Mouse temperature, histogram and profile.
    void onGetMouseTemp(QPoint pos);
    void updateMouseTemp(float temp);
    void onBtnHistogramClicked();
    void onBtnDiagramClicked();
    void onHistogram();
    void onDiagram();
    void onHistogramFailed();
    void onDiagramFailed();
    void onUpdatePointShow(int data_index);
    void onUpdateAnalyzeObjCurousShow(int isShow);

    // Automatic contour.
    void onGraphicsSceneStroke(QRect area);
    void onAddContour(QVariant analyser);

    // Data export; exportPath of the two chart slots is the picture's file.
    void onExportData();
    void onGetHistogram(qlonglong id, QList<QPointF> showPoint, QString exportPath);
    void onGetDiagram(qlonglong id, QList<QPointF> showPoint, QString exportPath);

    // Saving, closing, copy and paste.
    bool onSavePic();
    void onSaveAsPic();
    void onCloseWidget();
    void onExportReport();
    void onCopyAnalyser();
    void onPasteAnalyser();

protected:
    bool event(QEvent *event) override;

private:
    // Measurement objects one picture can hold.
    static constexpr int kMaxAnalysers = 35;

    struct LoadContext
    {
        QString path;
        // The registered image handed over (its uid); empty for a load by path, which
        // registers the file.
        QString handedUid;
        quint64 generation = 0;
        QSize canvasSize;
        QString previousUid;
        bool onGuiThread = false;
        // Off for the grid's cells in the background: their previews are never shown.
        bool previews = true;
    };

    // The open image of the widget, or null.
    InfraredImage *openedImage() const;
    InfraredImage *registeredImage() const;
    void buildForm();
    void makeConnections();
    void showWarning(const QString &textId);

    // Opening.
    void startLoad(const QString &path, const QString &handedUid = QString());
    // The registered image of the uid when its file is there; null after a warning.
    InfraredImage *handedImage(const QString &uid);
    void openImage(const LoadContext &context);
    void inGui(const LoadContext &context, std::function<void()> call);
    void restoreAnalysers(InfraredImage *image, const LoadContext *context);
    void refreshAnalyserTemp(qint64 id);
    bool measureObject(InfraredImage *image, qint64 id, IMAGE_MEASURE_TEMP_PARAM &out);

    // Colour display.
    void reapplyPalette(InfraredImage *image);
    void emitIsothermReport(InfraredImage *image);
    void emitAverageReport(InfraredImage *image);
    void emitHeightBar(InfraredImage *image);
    void refreshImage(InfraredImage *image);
    void emitPaletteList(InfraredImage *image, bool limitToEight);
    void emitAttribute(InfraredImage *image, const QString &path);

    // Charts.
    void startHistogramWorker();
    void startDiagramWorker();
    void showObjectInvalid(int page);
    void showBusyBox();
    void clearChartFlags();
    void stopVoiceNote();

    // Saving.
    void storeRenderedPicture(InfraredImage *image);
    // Saves the opened picture over its file (only when modified, unless evenUnchanged);
    // false with the warning shown when the file is gone or the save fails.
    // False when the picture's own file did not take it: with failure given, the text ID of
    // why goes there instead of into a warning.
    bool savePictureInPlace(InfraredImage *image, bool evenUnchanged, QString *failure = nullptr);
    // Save As; true when the picture was written.
    bool saveAsChosenFile();
    // The picture's file did not take the changes (failure says why): they are saved
    // elsewhere, let go or kept open, as the user chooses. True when the picture was closed.
    bool closeAfterFailedSave(const QString &failure);
    void clearCell();
    // The frame's border: "grey", "blue" (selected) or "yellow" (selected, Sardel).
    void setFrameColour(const char *colour);
    void showSaveFailed();
    // A brief note that the picture was written.
    void showSaved();

    // Form.
    QLabel *labelImageInfo = nullptr;
    QWidget *imageInfoWidget = nullptr;
    QPushButton *btnImageWidgetClose = nullptr;
    QStackedWidget *graphicsStackedWidget = nullptr;
    QWidget *imageAnalyseFrame = nullptr;
    GraphicsView *irCanvas = nullptr;
    GraphicsView *vlCanvas = nullptr;

    QString imageUid;
    bool modified = false;
    bool visibleInMainView = false;
    QTimer *soundTimer = nullptr;
    QMediaPlayer *mediaPlayer = nullptr;
    CustomLoadBox *loadBox = nullptr;
    ThreeDimenDialog *threeDimenDialog = nullptr;
    std::atomic<bool> histogramShown{false};
    std::atomic<bool> diagramShown{false};
    std::atomic<bool> objectDataShown{false};
    ImageFusion *imageFusionDialog = nullptr;
    // The boxes, built on their first showing (every showing sets their texts).
    template <typename Box> Box *box(Box *&made)
    {
        if (!made)
            made = new Box(this);
        return made;
    }
    CustomWarningBox *warningBox = nullptr;
    CustomAnalyserBox *analyserBox = nullptr;
    CustomMessageBox *messageBox = nullptr;
    CustomCloseBox *closeBox = nullptr;
    bool active = true;
    QString threeDimenSavePath;
    QString saveAsFolder;
    QStringList openedImageIds;
    bool chartPointEnabled = true;
    QAction *copyAction = nullptr;
    QAction *pasteAction = nullptr;
    bool smartAnalyseOnOpen = false;
    Analyser_T copyBuffer;

    std::unique_ptr<QTemporaryDir> voiceFolder;
    std::unique_ptr<uchar[]> threeDimenPalette;
    std::vector<float> threeDimenMatrix;
    int loadsRunning = 0;
    ImageJobs jobs;
};
