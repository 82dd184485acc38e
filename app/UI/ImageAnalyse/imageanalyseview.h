#pragma once

#include "Common/Core/analyseparam.h"
#include "UI/ImageAnalyse/imageanalysetypes.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

class ImageAnalyseWidget;
class QGridLayout;

// The grid of the image analysis page: up to six pictures in two rows of
// three cells. Only the selected cell keeps its image data loaded; the others
// keep their picture and objects on the canvas. The selected cell's reports
// are re-emitted under the same names and the page's commands reach it
// through the slot* forwarders. A double click on the selected cell hands its
// picture to the page's single view.
//
// A save that fails never drops changes: the selection then stays on the
// cell (and a double click does not leave the grid); the cell has warned.
class ImageAnalyseView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int CellCount = 6;

    explicit ImageAnalyseView(QWidget *parent = nullptr);
    ~ImageAnalyseView() override;

    void openImages(const QStringList &uid_list);
    void returnFromSingleView(const QString &id);
    void closeSelected();
    bool canClose();
    // False when the selected picture's changes could not be saved (or the
    // user kept it at the save question): the grid then stays as it is.
    bool closeAll();

    QStringList uidList() const { return m_uidList; }
    QString selectedUid() const { return m_selectedUid; }
    ImageAnalyseWidget *cell(int index) const { return m_cells.value(index); }
    // The open cell of uid; null when the grid does not hold it.
    ImageAnalyseWidget *cellOf(const QString &uid) const;
    // Waits for the loads of every cell.
    void finishJobs();

signals:
    void sglImageDblClicked(QString id, QStringList uid_list);
    void sglImageOpenSuccess(bool audio_state, bool can_fusion, IMAGE_ADDITIONAL_PARAMETERS paren);
    void sglSetAttribute(QVariant image_param, QVariant temp_param, QString filePath, QImage vl_image,
                         QImage thumbnail);
    void sglSetAttributeWithIRImage(QVariant image_param, QVariant temp_param, QImage ir_image, QImage vl_image,
                                    QString filePath);
    void sglUpdateAttribute(QVariant temp_param);
    void sglCloseImage();
    void sglResetGraphicsTool();
    void sglClearImageInfo();
    void sglSetThumbnailIrImage(QImage ir_image);
    void sglThumbnailClicked(bool state, QImage vl_image, QImage ir_image, int fusion_type);
    void sglDiagramInfo(QString name, float tMin, float tMax, float tAvg, QList<QPointF> pointList);
    void sglHistogramInfo(QString name, float tMin, float tMax, float tAvg, QList<QPointF> pointList);
    void sglSetImportantLevel(bool state);
    void sglUpdateMappingSliderValue(float minT, float maxT, bool autoMapping);
    void sglUpdateMappingSliderRange(float minT, float maxT);
    void sglUpdatePaletteColor(QVariant variant);
    void sglCreatePaletteWidget(QVariant variant, int index);
    void sglSetIsoDoubleSlider(QVariant isoVariant, float minT, float maxT, QVariant infoVariant,
                               float fLowIsoPercentage, float fHighIsoPercentage, float fMidIsoPercentage);
    void sglSetIsoAvgValue(float avg1, float avg2);
    void sglUpdateBtnVoiceNotes(bool state);
    void sglUpdateBtnHistogram(bool state);
    void sglUpdateBtnDiagram(bool state);
    void sglUpdateBtnObjectData(bool state);
    void sglUpdateImageChart(bool histogram_show, bool diagram_show, bool object_show);
    void sglUpdateImageInfo(QString filename);

public slots:
    void slotShowScaleChanged(int index);
    void slotGraphicsToolChanged(int toolType);
    void slotSavePic();
    void slotSaveAsPic();
    void slotExportData();
    void slotSmartAnalyse();
    void slotExportReport();
    void slotPaletteChanged(bool custom_state, int index);
    void slotFakeColor();
    void slotHistogram();
    void slotDiagram();
    void slotObjectData();
    void slotImageFusion();
    void slotThreeDimen();
    void slotTextNotes();
    void slotVoiceNotes();
    void slotPosNotes();
    void slotAnalyseObject();
    void slotAnalyseBatch();
    void slotIsothermSet();
    void slotManualMapping(float lowValue, float highValue);
    void slotIsoChange(float lowValue, float highValue);
    void slotAutoMapping();
    void slotThumbnailClicked();
    void slotMeasureParamChange(QVariant param);

private slots:
    void onSelectAnalyseWidget(QString id);
    void onWidgetClose(QString id);
    void onWidgetDblClicked(QString id);

private:
    // The open cell of the selected uid, or null.
    ImageAnalyseWidget *selectedCell() const;
    int openIndex(const QString &uid) const;
    void connectForwarding(ImageAnalyseWidget *cell);
    void disconnectForwarding(ImageAnalyseWidget *cell);
    // True when the cell may let its picture go: saved, unchanged, or not open.
    static bool leaveCell(ImageAnalyseWidget *cell);

    QGridLayout *m_grid = nullptr;
    QVector<ImageAnalyseWidget *> m_cells;
    QStringList m_uidList;
    QVector<ImageAnalyseWidget *> m_openCells;
    QString m_selectedUid;
    QHash<ImageAnalyseWidget *, QList<QMetaObject::Connection>> m_forwarding;
};
