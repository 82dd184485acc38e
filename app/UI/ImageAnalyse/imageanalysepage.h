#pragma once

#include "Common/Core/analyseparam.h"
#include "UI/ImageAnalyse/imageanalysetypes.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class CustomBarRuler;
class CustomComboBox;
class CustomWarningBox;
class GraphicsTool;
class ImageAnalyseView;
class ImageAnalyseWidget;
class ImageAttribute;
class ImageChart;
class ImageDoubleSlider;
class IsoDoubleSlider;
class PalettePreviewWidget;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;

// The image analysis page (page 1 of the main window): the tool strip, the
// drawing tool bar, the single view (one large picture) or the grid of six,
// the palette ruler and the mapping and isotherm sliders below them, the chart
// panel and the attribute panel. The page analyses nothing itself: it routes
// every command to the holder in front (the command set, bound to the single
// widget or to the grid) and mirrors what that holder reports.
//
// States: Single (batchMode false), Grid (batchMode, grid in front), Grid with
// one picture enlarged (batchMode, single view in front).
class ImageAnalysePage : public QWidget
{
    Q_OBJECT

public:
    explicit ImageAnalysePage(QWidget *parent = nullptr);
    ~ImageAnalysePage() override;

    // The icon number of a palette family and index; -1 for none (families
    // 18 and 19 beyond their lists).
    static int paletteIconNumber(int family, int index);
    void setPaletteIcon(int family, int index);
    void setCustomPaletteIcon(const QList<PaletteColor> &colours);
    bool updateIsoSliderPalette(const PaletteImageItem &palette);
    // Applies the rules of an edition (the build's at construction).
    void setEdition(int edition);

    bool isBatchMode() const { return batchMode; }
    bool isSingleViewShown() const { return singleViewShown; }
    bool isBoundToSingle() const { return boundToSingle; }
    ImageAnalyseWidget *singleWidget() const { return m_single; }
    ImageAnalyseView *gridView() const { return m_grid; }
    // Says how many of a batch were opened when it held more pictures than the grid; null
    // until the first such batch.
    CustomWarningBox *batchLimitBox() const { return m_batchLimitBox; }
    ImageChart *chart() const { return m_chart; }

signals:
    void sglSavePic();
    void sglSaveAsPic();
    void sglPaletteChanged(bool custom_state, int index);
    void sglSetPaletteInfo(QVariant variant, int index);
    // Picture files a holder wrote; the file list renews their thumbnails.
    void sglUpdateThumbImg(QStringList path_list);

public slots:
    bool canLeavePage();
    bool closeImages();
    void reloadImage();
    void updateWidgetsText();
    void onSavePic();
    void onSaveAsPic();

private slots:
    void onImageSingleAnalysisWithPath(QString filePath);
    void onImageSingleAnalysisWithId(QString imageId, bool isanalysis);
    void onImageBatchAnalysisWithId(QStringList uid_list);
    void onImageDblClicked(QString id, QStringList uid_list);
    void onExitImageWidget(QString id);
    void onImageOpenSuccess(bool audio_state, bool can_fusion, IMAGE_ADDITIONAL_PARAMETERS paren);
    void onSetAttribute(QVariant image_param, QVariant temp_param, QString filePath, QImage vl_image,
                        QImage thumbnail);
    void onSetAttributeWithIRImage(QVariant image_param, QVariant temp_param, QImage ir_image, QImage vl_image,
                                   QString filePath);
    void onUpdateAttribute(QVariant temp_param);
    void onClosePic();
    void onResetGraphicsTool();
    void onResetAnalyPage();
    void onClearImageInfo();
    void onSetThumbnailIrImage(QImage ir_image);
    void onThumbnailClicked(bool state, QImage vl_image, QImage ir_image, int fusion_type);
    void onSetImportantLevel(bool state);
    void onUpdateBtnVoiceNotes(bool state);
    void onUpdateBtnHistogram(bool state);
    void onUPdateBtnDiagram(bool state);
    void onUpdateBtnObjectData(bool state);
    void onUpdateImageChart(bool histogram_show, bool diagram_show, bool object_show);
    void onSetTableItem(QMap<qint64, Analyser_T> &analyse_map);
    void onSetTempRange(float tMax, float tMin, QString model);
    void onUpdateImageInfo(QString filename);
    void onImagePos(bool gps_on);
    void onGraphicsToolSelect();
    void onShowScaleChanged(int index);

    void onUpdatePaletteColor(QVariant variant);
    void onCreatePaletteWidget(QVariant variant, int index);
    void onPaletteChanged(bool custom_state, int index);
    void onUpdatePaletteBtnNmae(QString name);
    void onUpdateMappingSliderValue(float minT, float maxT, bool autoMapping);
    void onUpdateMappingSliderRange(float minT, float maxT);
    void onSetIsoDoubleSlider(QVariant isoVariant, float minT, float maxT, QVariant infoVariant,
                              float fLowIsoPercentage, float fHighIsoPercentage, float fMidIsoPercentage);
    void onSetIsoAvgValue(float avg1, float avg2);
    void onUpdateCameraMode(bool isTJ46Flag, int mode);
    void onUpdateHeightBarValue(float value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    QWidget *buildToolStrip();
    void fitToolStrip();
    QWidget *buildImageArea();
    void buildSaveMenu();
    void buildPaletteMenu();
    void makeConnections();
    template <typename Holder> void connectHolder(Holder *holder);
    void bindCommandTarget(bool toSingle);
    bool letSinglePictureGo();
    void setToolStripEnabled(bool enabled);
    void setSingleImageCommandsEnabled(bool enabled);
    void setPaletteButtonText(const QString &name);
    void applyColourBar(const uchar *bar, int width, int height);

    bool batchMode = false;
    bool singleViewShown = true;
    PaletteImageItem currentPalette;
    bool boundToSingle = false;
    bool commandsBound = false;
    int m_edition = 0;

    // Tool strip.
    QFrame *functionalFrame = nullptr;
    QWidget *imageSaveWidget = nullptr;
    QWidget *imageInputWidget = nullptr;
    QWidget *exportDataWidget = nullptr;
    QWidget *smartAnalyseWidget = nullptr;
    QWidget *exportReportWidget = nullptr;
    QWidget *fakeColorWidget = nullptr;
    QWidget *subFakeColorWidget = nullptr;
    QWidget *dataAnalyseWidget = nullptr;
    QWidget *imageFusionWidget = nullptr;
    QWidget *threeDimenWidget = nullptr;
    QWidget *showNotesWidget = nullptr;
    QWidget *showScaleWidget = nullptr;
    QWidget *analyseObjectWidget = nullptr;
    QWidget *analyseBatchWidget = nullptr;
    QWidget *isothermSetWidget = nullptr;
    QPushButton *btnSavePic = nullptr;
    QPushButton *btnImageInput = nullptr;
    QPushButton *btnExportData = nullptr;
    QPushButton *btnSmartAnalyse = nullptr;
    QPushButton *btnExportReport = nullptr;
    QLabel *labelFakeColor = nullptr;
    QToolButton *toolFakeColor = nullptr;
    QPushButton *btnFakeColor = nullptr;
    QPushButton *btnHistogram = nullptr;
    QPushButton *btnDiagram = nullptr;
    QPushButton *btnObjectData = nullptr;
    QPushButton *btnImageFusion = nullptr;
    QPushButton *btnThreeDimen = nullptr;
    QPushButton *btnTextNotes = nullptr;
    QPushButton *btnVoiceNotes = nullptr;
    QPushButton *btnPosNotes = nullptr;
    QLabel *labelShowScale = nullptr;
    CustomComboBox *boxShowScale = nullptr;
    QPushButton *btnAnalyseObject = nullptr;
    QPushButton *btnAnalyseBatch = nullptr;
    QPushButton *btnIsothermSet = nullptr;
    QMenu *saveMenu = nullptr;
    QAction *saveAction = nullptr;
    QAction *saveAsAction = nullptr;
    QMenu *paletteMenu = nullptr;
    PalettePreviewWidget *palettePreview = nullptr;

    // Image area.
    QWidget *leftShowWidget = nullptr;
    QPushButton *btnLeftShow = nullptr;
    GraphicsTool *graphicsTool = nullptr;
    QLabel *labelImageInfo = nullptr;
    QStackedWidget *imageAnalyseStackedWidget = nullptr;
    ImageAnalyseWidget *m_single = nullptr;
    ImageAnalyseView *m_grid = nullptr;
    CustomWarningBox *m_batchLimitBox = nullptr;
    CustomBarRuler *customBarRuler = nullptr;
    QWidget *sliderParentWidget = nullptr;
    QStackedWidget *sliderStackedWidget = nullptr;
    ImageDoubleSlider *customSlider = nullptr;
    IsoDoubleSlider *isoSlider = nullptr;
    QPushButton *btnCustomRuler = nullptr;
    ImageChart *m_chart = nullptr;
    ImageAttribute *imageAttribute = nullptr;
    QWidget *rightShowWidget = nullptr;
    QPushButton *btnRightShow = nullptr;
};
