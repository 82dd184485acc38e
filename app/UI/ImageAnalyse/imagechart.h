#pragma once

#include "Common/Core/analyseparam.h"
#include "Common/ImageFiles/infraredimagerecords.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QWidget>

class CustomChartWidget;
class HistogramWidget;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

// The data panel beside the picture of the image analysis page: the histogram
// of the selected object, the temperature profile along the selected line and
// the table of every object with its highest, lowest and average temperature.
// Each section is hidden, shown expanded or shown collapsed to its title bar;
// the data of a section stay until new data arrive.
class ImageChart : public QWidget
{
    Q_OBJECT

public:
    explicit ImageChart(QWidget *parent = nullptr);
    ~ImageChart() override;

    void onHistogramInfo(QString name, float tMin, float tMax, float tAvg, QList<QPointF> pointList);
    void onDiagramInfo(QString name, float tMin, float tMax, float tAvg, QList<QPointF> pointList);
    // One row per object in ascending id order; values beyond the camera's
    // widened measuring range show as ">" or "<" the limit (not in edition 17).
    void setTableItem(QMap<qint64, Analyser_T> &analyse_map);
    void setTempRange(float tMax, float tMin, QString model);
    void showHistogram(bool show);
    void showDiagram(bool show);
    void showObjectData(bool show);
    void setTemperUnit(int unit);
    // The edition whose rules the table follows (the build's by default).
    void setEdition(int edition) { m_edition = edition; }

    bool isHistogramCollapsed() const { return m_histogramCollapsed; }
    bool isDiagramCollapsed() const { return m_diagramCollapsed; }
    bool isObjectDataCollapsed() const { return m_objectDataCollapsed; }

signals:
    void sigUpdatePointShow(int data_index);

public slots:
    void onSetTempArray(QList<AnalysePointTemp> &array);
    void updateWidgetsText();

private slots:
    void diagramGenerate();
    void histogramGenerate();
    void onHideDiagram();
    void onHideHistogram();
    void onHideObjectData();
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);
    void onCellEntered(int row, int column);
    void onUpdateAnalyzeObjCurousShow(int isShow);

private:
    struct Section
    {
        QFrame *frame = nullptr;
        QFrame *inner = nullptr;
        QLabel *title = nullptr;
        QPushButton *hide = nullptr;
        QLabel *object = nullptr;
        QLabel *captions[3] = {nullptr, nullptr, nullptr};
        QLabel *values[3] = {nullptr, nullptr, nullptr};
        int height = 300;
    };

    void buildForm();
    void buildSection(Section &s, QWidget *parent, const char *prefix, const char *letter, int height);
    void init();
    void initTable();
    void initDiagram();
    void fillInfo(Section &s, const QString &name, float tMin, float tMax, float tAvg);
    QString cellText(float celsius, float upper, float lower) const;
    static void toggle(Section &s, bool &collapsed);
    static void expand(Section &s, bool &collapsed, bool show);

    bool m_histogramCollapsed = false;
    bool m_diagramCollapsed = false;
    bool m_objectDataCollapsed = false;
    int m_seriesIndex = 0;
    float m_histogramMax = 0.0f;
    float m_histogramMin = 0.0f;
    float m_diagramMax = 0.0f;
    float m_diagramMin = 0.0f;
    float m_rangeMax = 0.0f;
    float m_rangeMin = 0.0f;
    QString m_model;
    QList<QPointF> m_histogramPoints;
    QList<QPointF> m_diagramPoints;
    int m_unit = 0;
    int m_precision = 0;
    bool m_cursorShown = true;
    QList<AnalysePointTemp> m_pointTemps;
    int m_edition = 0;

    Section m_histogram;
    Section m_diagram;
    Section m_objectData;
    HistogramWidget *m_histogramWidget = nullptr;
    CustomChartWidget *m_diagramWidget = nullptr;
    QTableWidget *m_table = nullptr;
};
